// A platform that does nothing and keeps only its store, in memory: for programs that play the
// game a great many times (the state search, the benchmarks), where recording every call would
// cost more than the game itself.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace headless {

class QuietPlatform : public platform::SoundService,
                      public platform::StoreService,
                      public platform::WebView,
                      public platform::Browser,
                      public platform::BannerService,
                      public platform::InterstitialService,
                      public platform::Interstitial {
 public:
  using Keys = std::map<std::string, bool, std::less<>>;
  // The store starts with `keys`, as if an earlier run had written them.
  explicit QuietPlatform(Keys keys = {}) : keys_(std::move(keys)) {}
  platform::Platform& platform() { return platform_; }

  platform::EffectId createEffect(const platform::SoundAsset&) override { return effects_++; }
  void play(platform::EffectId) override {}
  void setVolume(double) override {}
  std::unique_ptr<platform::KeyValueStore> open(std::string_view) override { return std::make_unique<Store>(keys_); }
  void ready() override {}
  void attach() override {}
  void place(std::optional<rt::Rect>) override {}
  void load(std::string_view) override {}
  void openPage(std::string_view) override {}
  void init(std::string_view) override {}
  void showBottomCentre() override {}
  platform::Interstitial& instance() override { return *this; }
  void startSession(std::string_view, std::string_view) override {}
  void show() override {}

 private:
  struct Store : platform::KeyValueStore {
    explicit Store(Keys& keys) : keys(keys) {}
    std::size_t size() override { return keys.size(); }
    std::optional<bool> read(std::string_view key) override {
      auto it = keys.find(key);
      return it == keys.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    void write(std::string_view key, bool value) override { keys[std::string(key)] = value; }
    void flush() override {}
    Keys& keys;
  };

  Keys keys_;
  platform::EffectId effects_ = 0;
  platform::Platform platform_{*this, *this, *this, *this, *this, *this};
};

}  // namespace headless
