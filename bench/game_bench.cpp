// How long the game takes to start and to answer a tap, on a platform that does nothing, so
// the figures are the game's own.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/sounds/sounds.h"
#include "rooms/game.h"

namespace {

class QuietPlatform : public platform::SoundService,
                      public platform::StoreService,
                      public platform::WebView,
                      public platform::Browser,
                      public platform::BannerService,
                      public platform::InterstitialService,
                      public platform::Interstitial {
 public:
  platform::Platform platform{*this, *this, *this, *this, *this, *this};

  platform::EffectId createEffect(const platform::SoundAsset&) override { return effects_++; }
  void play(platform::EffectId) override {}
  void setVolume(double) override {}
  std::unique_ptr<platform::KeyValueStore> open(std::string_view) override { return std::make_unique<Store>(); }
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
    std::size_t size() override { return 12; }
    std::optional<bool> read(std::string_view key) override { return key == "level2"; }
    void write(std::string_view, bool) override {}
    void flush() override {}
  };
  int effects_ = 0;
};

void settle(shell::GameRoot& root) {
  while (!root.stage().stopped()) root.frame();
}

// From nothing to the main menu: building the game's tables, screen 1's start-up and the
// passage through screens 2 to 4 (the refreshes themselves are not waited for).
void BM_StartUpToMainMenu(benchmark::State& state) {
  QuietPlatform p;
  for (auto _ : state) {
    auto root = game::make(p.platform);
    root->launch();
    settle(*root);
    benchmark::DoNotOptimize(root->currentScreen());
    // Tearing the game down again is no part of starting it.
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMicrosecond);

// The sound recipes turned into PCM: paid once per process, by the first start-up.
void BM_SynthesiseEverySound(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view name : assets::soundAssetNames()) benchmark::DoNotOptimize(assets::synthesize(name));
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

rt::Point centreOf(shell::GameRoot& root, std::string_view name) { return root.at(name).rect().centre(); }

// Main menu to options and back: each tap shows another screen.
void BM_TapThatChangesScreen(benchmark::State& state) {
  QuietPlatform p;
  auto root = game::make(p.platform);
  root->launch();
  settle(*root);
  const rt::Point options = centreOf(*root, "options_btn");
  root->showScreen(7);
  const rt::Point back = centreOf(*root, "menu2_btn");
  root->showScreen(5);
  bool onMenu = true;
  for (auto _ : state) {
    const rt::Point at = onMenu ? options : back;
    root->stage().tapAt(at.x, at.y);
    onMenu = !onMenu;
  }
  if (root->currentScreen() != 5 && root->currentScreen() != 7) state.SkipWithError("taps went astray");
}
BENCHMARK(BM_TapThatChangesScreen);

// A tap on the dimmed resume panel: hit-tested, and nothing happens.
void BM_TapThatDoesNotChangeScreen(benchmark::State& state) {
  QuietPlatform p;
  auto root = game::make(p.platform);
  root->launch();
  settle(*root);
  const rt::Point at = centreOf(*root, "resume_btn");
  for (auto _ : state) root->stage().tapAt(at.x, at.y);
  if (root->currentScreen() != 5) state.SkipWithError("the tap changed screen");
}
BENCHMARK(BM_TapThatDoesNotChangeScreen);

}  // namespace

BENCHMARK_MAIN();
