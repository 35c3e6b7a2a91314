// The browser host's C++ half: the platform services handed to the game, each a thin call
// into the JavaScript host (library.js), and a small C API the JavaScript host drives the
// game through: start, display refreshes, the finger, and the scene as records in the heap.
//
// The scene goes to JavaScript as records in the wasm heap (heap_layout.h), rebuilt only when
// the stage's revision moved on; JavaScript finds every field by the name fr_layout gives it.
// Strings are not copied: a record gives where their bytes lie in the heap and how many there
// are. A look never changes once made (it is made when first drawn), so JavaScript asks for a
// def's record (and its look's) once and keeps it under the def's address.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "rooms/game.h"
#include "shell/build_settings.h"
#include "heap_layout.h"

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

struct Host {
  WebPlatform platform;
  std::unique_ptr<shell::GameRoot> root;
  rt::Scene scene;
  webhost::SceneRecord sceneRecord{};
  std::unique_ptr<webhost::ThingRecord[]> thingRecords;
  std::size_t thingRoom = 0;
  webhost::DefRecord defRecord{};
  webhost::LookRecord lookRecord{};
  webhost::AheadRecord aheadRecord{};
  std::vector<rt::SceneThing> aheadThings;
  std::uint64_t sentRevision = 0;
};

Host* host = nullptr;

}  // namespace

extern "C" {

// The layout of everything JavaScript reads from the heap, by name (heap_layout.h).
EMSCRIPTEN_KEEPALIVE const webhost::HeapLayout* fr_layout() { return &webhost::kHeapLayout; }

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
// background's look and the things that show, their looks made. Null once nothing is left for
// now.
EMSCRIPTEN_KEEPALIVE const webhost::AheadRecord* fr_make_ahead() {
  const std::optional<int> n = host->root->makeAhead();
  if (!n) return nullptr;
  rt::Stage& stage = host->root->stage();
  host->aheadThings = stage.ensureFirstPlaced(*n);  // made already: listed
  host->aheadRecord = {*n, &stage.screenDef(*n)->background, host->aheadThings.data(),
                       static_cast<std::uint32_t>(host->aheadThings.size())};
  return &host->aheadRecord;
}
EMSCRIPTEN_KEEPALIVE void fr_pointer_down(float x, float y) { host->root->stage().pointerDown(x, y); }
EMSCRIPTEN_KEEPALIVE void fr_pointer_up(float x, float y) { host->root->stage().pointerUp(x, y); }
EMSCRIPTEN_KEEPALIVE void fr_pointer_cancel() { host->root->stage().pointerCancel(); }
// The screen's shape: how far right of the stage's edge the item bar stands (GameRoot).
EMSCRIPTEN_KEEPALIVE void fr_set_item_bar_shift(float dx) { host->root->setItemBarShift(dx); }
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
EMSCRIPTEN_KEEPALIVE const webhost::SceneRecord* fr_scene() {
  rt::Stage& stage = host->root->stage();
  if (stage.revision() == host->sentRevision) return nullptr;
  host->sentRevision = stage.revision();
  stage.buildScene(host->scene);
  const rt::Scene& scene = host->scene;
  const std::size_t count = scene.things.size();
  if (host->thingRoom < count) {
    host->thingRecords.reset(new webhost::ThingRecord[count]);
    host->thingRoom = count;
  }
  webhost::ThingRecord* things = host->thingRecords.get();
  for (std::size_t i = 0; i < count; ++i) {
    const rt::SceneThing& t = scene.things[i];
    const rt::Node& n = *t.node;
    things[i] = {t.def, static_cast<float>(t.opacity), n.rotation, n.tint.value_or(0), n.text.data(),
                 static_cast<std::uint32_t>(n.text.size()), t.offset.x, t.offset.y, t.visible, t.tappable,
                 n.tint.has_value()};
  }
  host->sceneRecord = {scene.screen, scene.caption.data(), static_cast<std::uint32_t>(scene.caption.size()),
                       scene.background, things, static_cast<std::uint32_t>(count)};
  return &host->sceneRecord;
}

// A placed thing's def. A look still to be made is made when first asked for (fr_thing_look).
EMSCRIPTEN_KEEPALIVE const webhost::DefRecord* fr_def(const rt::NodeDef* def) {
  host->defRecord = {static_cast<std::int32_t>(def->kind), def->name.data(), static_cast<std::uint32_t>(def->name.size()),
                     def->rect, def->textStyle.fontSize, def->textStyle.ink,
                     static_cast<std::uint8_t>(def->textStyle.align), def->textStyle.bold};
  return &host->defRecord;
}

// The look of thing i of the last scene sent, made when first asked for: only a thing about to
// be drawn asks.
EMSCRIPTEN_KEEPALIVE const rt::Look* fr_thing_look(int i) {
  return &host->root->stage().ensureLook(*host->scene.things[static_cast<std::size_t>(i)].node);
}
// The look of a def that a screen first places, made when that screen was made ahead.
EMSCRIPTEN_KEEPALIVE const rt::Look* fr_def_look(const rt::NodeDef* def) { return &def->look.get(); }

// A look's stores, read by JavaScript straight from the heap.
EMSCRIPTEN_KEEPALIVE const webhost::LookRecord* fr_look(const rt::Look* look) {
  host->lookRecord = {look->prims.data(), static_cast<std::uint32_t>(look->prims.size()), look->points.data(),
                      look->chars.data(), look->gradients.data(), look->shadows.data()};
  return &host->lookRecord;
}

}  // extern "C"

// The one layout JavaScript knows by itself: where the table's names and entries lie, and how
// many entries there are, a word each.
static_assert(sizeof(webhost::HeapLayout) == 12 && offsetof(webhost::HeapLayout, entries) == 4 &&
                  offsetof(webhost::HeapLayout, count) == 8,
              "the layout table as hosts/web/host/heap.js reads it");
