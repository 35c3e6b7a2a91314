// The browser host's C++ half: the platform services handed to the game, each a thin call
// into the JavaScript host (library.js), and a small C API the JavaScript host drives the
// game through: start, display refreshes, the finger, and the scene as a flat buffer.
//
// The scene goes to JavaScript as 32-bit words in the wasm heap, rebuilt only when the stage's
// revision moved on. Strings are not copied: a word pair gives where their bytes lie in the heap
// and how many there are. Looks never change once the game is built, so JavaScript asks for a
// def's record (and its look's) once and keeps it under the def's address.
#include <emscripten/emscripten.h>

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
int frjs_sound_create(const std::int16_t* samples, int count, int sampleRate, const char* name, int nameLen);
void frjs_sound_play(int effect);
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

  platform::EffectId createEffect(const platform::SoundAsset& a) override {
    return frjs_sound_create(a.samples.data(), static_cast<int>(a.samples.size()), a.sampleRate, a.name.data(),
                             len(a.name));
  }
  void play(platform::EffectId effect) override { frjs_sound_play(effect); }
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
EMSCRIPTEN_KEEPALIVE void fr_pointer_down(float x, float y) { host->root->stage().pointerDown(x, y); }
EMSCRIPTEN_KEEPALIVE void fr_pointer_up(float x, float y) { host->root->stage().pointerUp(x, y); }
EMSCRIPTEN_KEEPALIVE void fr_pointer_cancel() { host->root->stage().pointerCancel(); }
EMSCRIPTEN_KEEPALIVE int fr_has_screen(int n) { return host->root->stage().screenDef(n) != nullptr ? 1 : 0; }
// For the screenshots of places no finger reaches quickly (the rate prompt after level 4).
EMSCRIPTEN_KEEPALIVE void fr_show_screen(int n) {
  if (host->root->stage().screenDef(n)) host->root->showScreen(n);
}

// The scene, or null when nothing changed since the last one sent.
//   screen, caption (address, length), background look's address, thing count, then per thing:
//   def address, flags (1 visible, 2 tappable, 4 tinted), opacity, rotation, tint, text (2 words)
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
  }
  return w.data();
}

// A placed thing's def: kind, name (2 words), rect (4), text style (font size, ink,
// align | bold << 8), its look's address.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fr_def(const rt::NodeDef* def) {
  Words& w = host->recordWords;
  w.clear();
  w.i(static_cast<int>(def->kind));
  w.s(def->name);
  w.rect(def->rect);
  w.f(def->textStyle.fontSize);
  w.u(def->textStyle.ink);
  w.u(static_cast<std::uint32_t>(def->textStyle.align) | (def->textStyle.bold ? 0x100u : 0u));
  w.p(&def->look);
  return w.data();
}

// A look: primitive count, then per primitive: kind | align << 8 | bold << 16 | filled << 17 |
// tintable << 18, box (4), fill, stroke, stroke width, radius, alpha, font size, text (2),
// points (address of x,y float pairs, count).
EMSCRIPTEN_KEEPALIVE const std::uint32_t* fr_look(const rt::Look* look) {
  Words& w = host->recordWords;
  w.clear();
  w.i(static_cast<int>(look->size()));
  for (const rt::Prim& p : *look) {
    w.u(static_cast<std::uint32_t>(p.kind) | static_cast<std::uint32_t>(p.align) << 8 | (p.bold ? 1u << 16 : 0u) |
        (p.filled ? 1u << 17 : 0u) | (p.tintable ? 1u << 18 : 0u));
    w.rect(p.box);
    w.u(p.fill);
    w.u(p.stroke);
    w.f(p.strokeWidth);
    w.f(p.radius);
    w.f(p.alpha);
    w.f(p.fontSize);
    w.s(p.text);
    w.p(p.points.data());
    w.i(static_cast<int>(p.points.size()));
  }
  return w.data();
}

}  // extern "C"

static_assert(sizeof(rt::Point) == 2 * sizeof(float), "JavaScript reads polygon corners as float pairs");
