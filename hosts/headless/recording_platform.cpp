/*
 * Turns the calls the game makes on its platform into lines of text handed to record(). One object
 * plays the part of the sound, web view, browser, banner and interstitial services, which act on
 * nothing outside it. Only the store does real work: a wrapper records each call and passes it on
 * to the store service lent to the constructor. Sound plays and opened pages also keep the index
 * of their own line in calls_, so they must call record() first and take the index straight after.
 */
#include "headless/recording_platform.h"

#include <cstdio>

#include "shell/game_root.h"

namespace headless {

namespace {

// The first sound using the asset wins if several share it; an asset that matches none is shown
// under its own name.
std::string effectNameOf(std::string_view asset) {
  for (std::size_t i = 0; i < shell::kSoundCount; ++i) {
    auto s = static_cast<shell::Sound>(i);
    if (shell::soundAsset(s) == asset) return std::string(shell::soundName(s));
  }
  return std::string(asset);
}

// %g keeps six significant digits and drops trailing zeros, so 0.50 reads "0.5" and 100.0 reads
// "100".
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Wraps the lent store so that its calls are recorded too.
class RecordingPlatform::RecordingStoreService : public platform::StoreService {
 public:
  RecordingStoreService(platform::StoreService& inner, RecordingPlatform& rec) : inner_(inner), rec_(rec) {}

  std::unique_ptr<platform::KeyValueStore> open(std::string_view name) override {
    rec_.record("store.open " + std::string(name));
    // The lent service may return null. The game still gets a wrapper, which then reports size 0,
    // finds every key absent and drops writes, all of it recorded as usual.
    return std::make_unique<Store>(inner_.open(name), rec_);
  }

 private:
  class Store : public platform::KeyValueStore {
   public:
    Store(std::unique_ptr<platform::KeyValueStore> inner, RecordingPlatform& rec)
        : inner_(std::move(inner)), rec_(rec) {}
    std::size_t size() override {
      const std::size_t n = inner_ ? inner_->size() : 0;
      rec_.record("store.size " + std::to_string(n));
      return n;
    }
    std::optional<bool> read(std::string_view key) override {
      // Reads and sizes are recorded after the lent store has answered, because the answer is part
      // of the line; writes and flushes are recorded before they are passed on.
      auto v = inner_ ? inner_->read(key) : std::nullopt;
      rec_.record("store.read " + std::string(key) + " " + (v ? (*v ? "true" : "false") : "absent"));
      return v;
    }
    void write(std::string_view key, bool value) override {
      rec_.record("store.write " + std::string(key) + " " + (value ? "true" : "false"));
      if (inner_) inner_->write(key, value);
    }
    void flush() override {
      rec_.record("store.flush");
      if (inner_) inner_->flush();
    }

   private:
    std::unique_ptr<platform::KeyValueStore> inner_;
    // A plain reference, so an opened store must not be used after the platform is gone.
    RecordingPlatform& rec_;
  };

  platform::StoreService& inner_;
  RecordingPlatform& rec_;
};

// platform_ is built from *store_, so store_ has to be declared before it in the class: members
// are initialised in declaration order, whatever the order written here. The lent store service
// must outlive this object.
RecordingPlatform::RecordingPlatform(platform::StoreService& store)
    : store_(std::make_unique<RecordingStoreService>(store, *this)),
      platform_{*this, *store_, *this, *this, *this, *this} {}

// Defined here because RecordingStoreService is a complete type only in this file, and a
// unique_ptr needs the complete type to delete what it owns.
RecordingPlatform::~RecordingPlatform() = default;

platform::EffectId RecordingPlatform::createEffect(const platform::SoundAsset& asset) {
  record("sound.create " + std::string(asset.name) + " " + std::to_string(asset.sampleCount) + " samples");
  effects_.push_back(asset);
  // The id is the effect's index in effects_, the first being 0, so entries must keep their places
  // for play() to find them.
  return static_cast<platform::EffectId>(effects_.size() - 1);
}

void RecordingPlatform::play(platform::EffectId effect) {
  const auto i = static_cast<std::size_t>(effect);
  // An id that was never handed out is recorded as "?" instead of reading past the end of
  // effects_.
  std::string name = i < effects_.size() ? effectNameOf(effects_[i].name) : "?";
  record("sound.play " + name + (volume_ == 0 ? " (muted)" : ""));
  // The name is moved away only now, after the line above has used it. A muted play is kept like
  // any other.
  plays_.push_back({calls_.size() - 1, std::move(name)});
}

void RecordingPlatform::setVolume(double volume) {
  volume_ = volume;
  record("sound.volume " + number(volume));
}

void RecordingPlatform::ready() {
  // Forgets the rectangle and the address but leaves webAttached_ as it was.
  webRect_.reset();
  webAddress_.clear();
  record("webview.ready");
}

void RecordingPlatform::attach() {
  webAttached_ = true;
  record("webview.attach");
}

void RecordingPlatform::place(std::optional<rt::Rect> rect) {
  webRect_ = rect;
  if (rect) {
    record("webview.place " + number(rect->x) + "," + number(rect->y) + "," + number(rect->w) + "x" + number(rect->h));
  } else {
    record("webview.place none");
  }
}

void RecordingPlatform::load(std::string_view address) {
  webAddress_ = address;
  record("webview.load " + std::string(address));
}

void RecordingPlatform::openPage(std::string_view address) {
  record("browser.open " + std::string(address));
  opened_.emplace_back(calls_.size() - 1, std::string(address));
}

void RecordingPlatform::init(std::string_view unitId) { record("banner.init " + std::string(unitId)); }
void RecordingPlatform::showBottomCentre() { record("banner.show bottom-centre"); }
platform::Interstitial& RecordingPlatform::instance() {
  record("interstitial.instance");
  // The platform is its own interstitial, so startSession() and show() on the result land in the
  // same trace.
  return *this;
}
// The signature authenticates the game to the advert network: it never goes into a trace.
void RecordingPlatform::startSession(std::string_view appId, std::string_view signature) {
  record("interstitial.start " + std::string(appId) + " signature(" + std::to_string(signature.size()) +
         " chars)");
}
void RecordingPlatform::show() {
  ++interstitials_;
  record("interstitial.show");
}

}  // namespace headless
