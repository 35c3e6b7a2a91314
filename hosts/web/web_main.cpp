// The browser host's C++ half: the platform services handed to the game, each a thin call
// into the JavaScript host (library.js), and a small C API the JavaScript host drives the
// game through: start, display refreshes, the finger, and the scene as a flat buffer.
//
// The scene goes to JavaScript as 32-bit words in the wasm heap, rebuilt only when the stage's
// revision moved on. Strings are not copied: a word pair gives where their bytes lie in the heap
// and how many there are. A look never changes once made (it is made when first drawn), so
// JavaScript asks for a def's record (and its look's) once and keeps it under the def's address.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "rooms/game.h"
#include "shell/build_settings.h"

extern "C" {
// ---- library.js ------------------------------------------------------------------------------
void frjs_configure(const char* videoHost, int videoHostLen);
int frjs_sound_create(int count, int sampleRate, const char* name, int nameLen);
void frjs_sound_play(int effect, const std::int16_t* samples);
void frjs_sound_volume(double volume);
int frjs_store_open(const char* name, int nameLen);
int frjs_store_size(int store);
int frjs_store_read(int store, const char* key, int keyLen);  // -1 absent, 0 false, 1 true
void frjs_store_write(int store, const char* key, int keyLen, int value);
void frjs_store_flush(int store);
void frjs_web_ready();
void frjs_web_attach();
void frjs_web_place(int shown, float x, float y, float w, float h);
void frjs_web_load(const char* address, int addressLen);
void frjs_browser_open(const char* address, int addressLen);
void frjs_banner_init(const char* unitId, int unitIdLen);
void frjs_banner_show();
void frjs_interstitial_start(const char* appId, int appIdLen, const char* signature, int signatureLen);
void frjs_interstitial_show();
}

namespace {

int len(std::string_view s) { return static_cast<int>(s.size()); }

class WebStore : public platform::KeyValueStore {
 public:
  explicit WebStore(int handle) : handle_(handle) {}
  std::size_t size() override { return static_cast<std::size_t>(frjs_store_size(handle_)); }
  std::optional<bool> read(std::string_view key) override {
    const int v = frjs_store_read(handle_, key.data(), len(key));
    if (v < 0) return std::nullopt;
    return v == 1;
  }
  void write(std::string_view key, bool value) override { frjs_store_write(handle_, key.data(), len(key), value); }
  void flush() override { frjs_store_flush(handle_); }

 private:
  int handle_;
};

class WebPlatform : public platform::SoundService,
                    public platform::StoreService,
                    public platform::WebView,
                    public platform::Browser,
                    public platform::BannerService,
                    public platform::InterstitialService,
                    public platform::Interstitial {
 public:
  platform::Platform& platform() { return platform_; }

  // JavaScript numbers the effects in the order made, as this list does.
  platform::EffectId createEffect(const platform::SoundAsset& a) override {
    sounds_.push_back(a);
    return frjs_sound_create(static_cast<int>(a.sampleCount), a.sampleRate, a.name.data(), len(a.name));
  }
  // The samples go along with the play: the first play of an effect that JavaScript has not
  // yet asked for synthesises it here, before JavaScript reads the heap.
  void play(platform::EffectId effect) override { frjs_sound_play(effect, samples(effect)); }
  const std::int16_t* samples(platform::EffectId effect) {
    const auto i = static_cast<std::size_t>(effect);
    return i < sounds_.size() ? sounds_[i].samples().data() : nullptr;
  }
  void setVolume(double volume) override { frjs_sound_volume(volume); }

  std::unique_ptr<platform::KeyValueStore> open(std::string_view name) override {
    return std::make_unique<WebStore>(frjs_store_open(name.data(), len(name)));
  }

  void ready() override { frjs_web_ready(); }
  void attach() override { frjs_web_attach(); }
  void place(std::optional<rt::Rect> r) override {
    if (r) {
      frjs_web_place(1, r->x, r->y, r->w, r->h);
    } else {
      frjs_web_place(0, 0, 0, 0, 0);
    }
  }
  void load(std::string_view address) override { frjs_web_load(address.data(), len(address)); }

  void openPage(std::string_view address) override { frjs_browser_open(address.data(), len(address)); }

  void init(std::string_view unitId) override { frjs_banner_init(unitId.data(), len(unitId)); }
  void showBottomCentre() override { frjs_banner_show(); }
  platform::Interstitial& instance() override { return *this; }
  void startSession(std::string_view appId, std::string_view signature) override {
    frjs_interstitial_start(appId.data(), len(appId), signature.data(), len(signature));
  }
  void show() override { frjs_interstitial_show(); }

 private:
  platform::Platform platform_{*this, *this, *this, *this, *this, *this};
  std::vector<platform::SoundAsset> sounds_;
};

// Words of a record under construction; addresses are 32-bit in wasm32.
class Words {
 public:
  void clear() { w_.clear(); }
  void u(std::uint32_t v) { w_.push_back(v); }
  void i(int v) { w_.push_back(static_cast<std::uint32_t>(v)); }
  void f(float v) {
    std::uint32_t bits = 0;  // std::bit_cast is missing from Emscripten's libc++
    std::memcpy(&bits, &v, sizeof bits);
    w_.push_back(bits);
  }
  void p(const void* ptr) { w_.push_back(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ptr))); }
  void s(std::string_view sv) {
    p(sv.data());
    i(len(sv));
  }
  void rect(const rt::Rect& r) {
    f(r.x);
    f(r.y);
    f(r.w);
    f(r.h);
  }
  [[nodiscard]] const std::uint32_t* data() const { return w_.data(); }

 private:
  std::vector<std::uint32_t> w_;
};

struct Host {
  WebPlatform platform;
  std::unique_ptr<shell::GameRoot> root;
  rt::Scene scene;
  Words sceneWords, recordWords;
  std::uint64_t sentRevision = 0;
};

Host* host = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void fr_start() {
  if (host) return;
  frjs_configure(settings::kVideoHost.data(), len(settings::kVideoHost));
  host = new Host;  // lives as long as the page
  host->root = game::make(host->platform.platform());
  host->root->launch();
}

// One display refresh; returns 1 once the game waits for the player.
EMSCRIPTEN_KEEPALIVE int fr_frame() {
  host->root->frame();
  return host->root->stage().stopped() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int fr_stopped() { return host->root->stage().stopped() ? 1 : 0; }
// Idle time: makes the next screen the player may want (GameRoot::makeAhead keeps the queue)
// and returns what it first places, for JavaScript to draw once unseen: the screen, its
// background's look, the number of things that show, then their defs (their looks made).
// Null once nothing is left for now.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fr_make_ahead() {
  const std::optional<int> n = host->root->makeAhead();
  if (!n) return nullptr;
  rt::Stage& stage = host->root->stage();
  const std::vector<rt::SceneThing> placed = stage.ensureFirstPlaced(*n);  // made already: listed
  Words& w = host->recordWords;
  w.clear();
  w.i(*n);
  w.p(&stage.screenDef(*n)->background);
  w.i(static_cast<int>(placed.size()));
  for (const rt::SceneThing& t : placed) w.p(t.def);
  return w.data();
}
EMSCRIPTEN_KEEPALIVE void fr_pointer_down(float x, float y) { host->root->stage().pointerDown(x, y); }
EMSCRIPTEN_KEEPALIVE void fr_pointer_up(float x, float y) { host->root->stage().pointerUp(x, y); }
EMSCRIPTEN_KEEPALIVE void fr_pointer_cancel() { host->root->stage().pointerCancel(); }
// For the browser tests, which look at every screen: whether screen n has a role (its room's
// tables are made to answer).
EMSCRIPTEN_KEEPALIVE int fr_has_screen(int n) { return host->root->stage().ensureTables(n) ? 1 : 0; }
// For the screenshots of places no finger reaches quickly (the rate prompt after level 4).
EMSCRIPTEN_KEEPALIVE void fr_show_screen(int n) {
  if (host->root->stage().ensureTables(n)) host->root->showScreen(n);
}

// For the browser tests that look at every state of a widget (its texts): the number of states
// of thing i of the last scene sent (0 for a thing that is no widget), the one on show, and
// showing another.
// The scene lends read-only views of the stage's own nodes; the stage changes them here as a
// handler would.
EMSCRIPTEN_KEEPALIVE int fr_thing_states(int i) {
  const auto& things = host->scene.things;
  if (i < 0 || static_cast<std::size_t>(i) >= things.size() || !things[static_cast<std::size_t>(i)].def->widget) return 0;
  return things[static_cast<std::size_t>(i)].node->stateCount();
}
EMSCRIPTEN_KEEPALIVE int fr_thing_state(int i) {
  return fr_thing_states(i) ? host->scene.things[static_cast<std::size_t>(i)].node->state : 0;
}
EMSCRIPTEN_KEEPALIVE void fr_show_thing_state(int i, int k) {
  if (k < 1 || k > fr_thing_states(i)) return;
  rt::Stage& stage = host->root->stage();
  stage.showState(stage.own(*host->scene.things[static_cast<std::size_t>(i)].node), k);
}

// An effect's samples (as many as its creation said), synthesised now if nobody asked before:
// JavaScript makes its sound buffers from them in idle time after the main menu is drawn.
EMSCRIPTEN_KEEPALIVE const std::int16_t* fr_sound_samples(int effect) { return host->platform.samples(effect); }

// The scene, or null when nothing changed since the last one sent.
//   screen, caption (address, length), background look's address, thing count, then per thing:
//   def address, flags (1 visible, 2 tappable, 4 tinted), opacity, rotation, tint, text (2 words),
//   offset (2: how far a layout moved the thing from where its def places it)
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fr_scene() {
  rt::Stage& stage = host->root->stage();
  if (stage.revision() == host->sentRevision) return nullptr;
  host->sentRevision = stage.revision();
  stage.buildScene(host->scene);
  Words& w = host->sceneWords;
  w.clear();
  w.i(host->scene.screen);
  w.s(host->scene.caption);
  w.p(host->scene.background);
  w.i(static_cast<int>(host->scene.things.size()));
  for (const rt::SceneThing& t : host->scene.things) {
    const rt::Node& n = *t.node;
    w.p(t.def);
    w.u((t.visible ? 1u : 0u) | (t.tappable ? 2u : 0u) | (n.tint ? 4u : 0u));
    w.f(static_cast<float>(t.opacity));
    w.i(n.rotation);
    w.u(n.tint.value_or(0));
    w.s(n.text);
    w.f(t.offset.x);
    w.f(t.offset.y);
  }
  return w.data();
}

// A placed thing's def: kind, name (2 words), rect (4), text style (font size, ink,
// align | bold << 8), its look's address. A look still to be made is made now.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fr_def(const rt::NodeDef* def) {
  Words& w = host->recordWords;
  w.clear();
  w.i(static_cast<int>(def->kind));
  w.s(def->name);
  w.rect(def->rect);
  w.f(def->textStyle.fontSize);
  w.u(def->textStyle.ink);
  w.u(static_cast<std::uint32_t>(def->textStyle.align) | (def->textStyle.bold ? 0x100u : 0u));
  return w.data();
}

// The look of thing i of the last scene sent, made when first asked for: only a thing about to
// be drawn asks.
EMSCRIPTEN_KEEPALIVE const rt::Look* fr_thing_look(int i) {
  return &host->root->stage().ensureLook(*host->scene.things[static_cast<std::size_t>(i)].node);
}
// The look of a def that a screen first places, made when that screen was made ahead.
EMSCRIPTEN_KEEPALIVE const rt::Look* fr_def_look(const rt::NodeDef* def) { return &def->look.get(); }

// A look's stores, read by JavaScript straight from the heap: primitives (address, count),
// corners, text bytes, gradients, shadows (addresses; primitives index into them).
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fr_look(const rt::Look* look) {
  Words& w = host->recordWords;
  w.clear();
  w.p(look->prims.data());
  w.i(static_cast<int>(look->prims.size()));
  w.p(look->points.data());
  w.p(look->chars.data());
  w.p(look->gradients.data());
  w.p(look->shadows.data());
  return w.data();
}

}  // extern "C"

// JavaScript reads the stores of a look in place, at these offsets (hosts/web/host/scene.js).
static_assert(sizeof(rt::Point) == 2 * sizeof(float), "JavaScript reads polygon corners as float pairs");
static_assert(sizeof(rt::Prim) == 60 && offsetof(rt::Prim, gradient) == 0 && offsetof(rt::Prim, shadow) == 2 &&
                  offsetof(rt::Prim, kind) == 4 && offsetof(rt::Prim, align) == 5 && offsetof(rt::Prim, filled) == 6 &&
                  offsetof(rt::Prim, bold) == 7 && offsetof(rt::Prim, tintable) == 8 && offsetof(rt::Prim, box) == 12 &&
                  offsetof(rt::Prim, fill) == 28 && offsetof(rt::Prim, stroke) == 32 &&
                  offsetof(rt::Prim, strokeWidth) == 36 && offsetof(rt::Prim, radius) == 40 &&
                  offsetof(rt::Prim, alpha) == 44 && offsetof(rt::Prim, fontSize) == 48 &&
                  offsetof(rt::Prim, first) == 52 && offsetof(rt::Prim, count) == 56,
              "the primitive's layout JavaScript reads");
static_assert(sizeof(rt::Gradient) == 36 && offsetof(rt::Gradient, a) == 4 && offsetof(rt::Gradient, b) == 12 &&
                  offsetof(rt::Gradient, from) == 20 && offsetof(rt::Gradient, fromAlpha) == 28,
              "the gradient's layout JavaScript reads");
static_assert(sizeof(rt::Shadow) == 20 && offsetof(rt::Shadow, alpha) == 4 && offsetof(rt::Shadow, blur) == 8 &&
                  offsetof(rt::Shadow, dx) == 12,
              "the shadow's layout JavaScript reads");
static_assert(rt::kBleed == 160 && rt::kStageWidth == 800 && rt::kStageHeight == 480,
              "the stage's size and its scenery's bleed as the JavaScript host has them");
