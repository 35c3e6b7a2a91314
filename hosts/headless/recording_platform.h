// A platform that does nothing but remember: every call the game makes, in order, as one
// stable line each, so tests and the script player can say what was played, stored, opened.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace headless {

class RecordingPlatform : public platform::SoundService,
                          public platform::WebView,
                          public platform::Browser,
                          public platform::BannerService,
                          public platform::InterstitialService,
                          public platform::Interstitial {
 public:
  // The store service is lent: the same one outlives a relaunch, as a device's storage does.
  explicit RecordingPlatform(platform::StoreService& store);
  ~RecordingPlatform() override;
  RecordingPlatform(const RecordingPlatform&) = delete;
  RecordingPlatform& operator=(const RecordingPlatform&) = delete;

  platform::Platform& platform() { return platform_; }

  // ---- what was recorded ----------------------------------------------------------------
  [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
  // The calls with every screen change among them (`screen 150`), in the order they came.
  [[nodiscard]] const std::vector<std::string>& trace() const { return trace_; }
  // Plays of sound effects, by effect name, and pages opened, each with the index of the
  // call at which it happened.
  struct Play {
    std::size_t call;
    std::string effect;
  };
  [[nodiscard]] const std::vector<Play>& plays() const { return plays_; }
  [[nodiscard]] const std::vector<std::pair<std::size_t, std::string>>& opened() const { return opened_; }
  [[nodiscard]] double volume() const { return volume_; }
  [[nodiscard]] const std::optional<rt::Rect>& webViewRect() const { return webRect_; }
  [[nodiscard]] const std::string& webViewAddress() const { return webAddress_; }
  [[nodiscard]] bool webViewAttached() const { return webAttached_; }
  [[nodiscard]] int interstitialsShown() const { return interstitials_; }
  [[nodiscard]] std::size_t effectCount() const { return effects_.size(); }
  [[nodiscard]] const platform::SoundAsset& effect(std::size_t i) const { return effects_[i]; }

  // ---- platform::SoundService -----------------------------------------------------------
  platform::EffectId createEffect(const platform::SoundAsset& asset) override;
  void play(platform::EffectId effect) override;
  void setVolume(double volume) override;
  // ---- platform::WebView ----------------------------------------------------------------
  void ready() override;
  void attach() override;
  void place(std::optional<rt::Rect> rect) override;
  void load(std::string_view address) override;
  // ---- platform::Browser ----------------------------------------------------------------
  void openPage(std::string_view address) override;
  // ---- adverts --------------------------------------------------------------------------
  void init(std::string_view unitId) override;
  void showBottomCentre() override;
  platform::Interstitial& instance() override;
  void startSession(std::string_view appId, std::string_view signature) override;
  void show() override;

  void record(std::string line) {
    trace_.push_back(line);
    calls_.push_back(std::move(line));
  }
  // A screen change is no platform call: it goes into the trace only.
  void recordScreen(int screen) { trace_.push_back("screen " + std::to_string(screen)); }

 private:
  class RecordingStoreService;

  std::unique_ptr<RecordingStoreService> store_;
  platform::Platform platform_;
  std::vector<std::string> calls_;
  std::vector<std::string> trace_;
  std::vector<Play> plays_;
  std::vector<std::pair<std::size_t, std::string>> opened_;
  std::vector<platform::SoundAsset> effects_;
  double volume_ = 1;  // as on a device: full volume until the game says otherwise
  std::optional<rt::Rect> webRect_;
  std::string webAddress_;
  bool webAttached_ = false;
  int interstitials_ = 0;
};

}  // namespace headless
