// How long the game takes to start and to answer a tap, on a platform that does nothing, so
// the figures are the game's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "sounds/sounds.h"
#include "headless/quiet_platform.h"
#include "rooms/game.h"

namespace {

// Level 2 unlocked, as a player who has finished level 1 has it.
struct QuietPlatform : headless::QuietPlatform {
  QuietPlatform() : headless::QuietPlatform({{"level2", true}}) {}
};

void settle(shell::GameRoot& root) {
  while (!root.stage().stopped()) root.frame();
}

// From nothing to the main menu: building the game's tables, screen 1's start-up and the
// passage through screens 2 to 4 (the refreshes themselves are not waited for).
void BM_StartUpToMainMenu(benchmark::State& state) {
  QuietPlatform p;
  for (auto _ : state) {
    auto root = game::make(p.platform());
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

// Every sound recipe turned into PCM: no longer paid at start-up, but spread over first plays
// (or a browser's idle time after the main menu is drawn).
void BM_SynthesiseEverySound(benchmark::State& state) {
  for (auto _ : state)
    for (std::string_view name : sounds::soundAssetNames()) benchmark::DoNotOptimize(sounds::synthesize(name));
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

// The effect that takes longest to synthesise, found by timing each a few times: what the first
// play of an effect can cost at worst.
std::string_view slowestSound() {
  using Clock = std::chrono::steady_clock;
  std::string_view slowest;
  Clock::duration most{};
  for (std::string_view name : sounds::soundAssetNames()) {
    Clock::duration best = Clock::duration::max();
    for (int k = 0; k < 5; ++k) {
      const auto from = Clock::now();
      benchmark::DoNotOptimize(sounds::synthesize(name));
      best = std::min(best, Clock::now() - from);
    }
    if (best > most) {
      most = best;
      slowest = name;
    }
  }
  return slowest;
}

void BM_SynthesiseSlowestSound(benchmark::State& state) {
  const std::string_view name = slowestSound();
  for (auto _ : state) benchmark::DoNotOptimize(sounds::synthesize(name));
  state.SetLabel(std::string(name));
}
BENCHMARK(BM_SynthesiseSlowestSound)->Unit(benchmark::kMicrosecond);

rt::Point centreOf(shell::GameRoot& root, std::string_view name) { return root.at(name).rect().centre(); }

// Primitives drawn for the screen on show: its background and every thing placed on it, the
// inventory's widgets included, whether on show or not.
std::size_t primitivesOnShow(shell::GameRoot& root) {
  rt::Scene scene;
  root.stage().buildScene(scene);
  std::size_t n = scene.background ? scene.background->size() : 0;
  for (const rt::SceneThing& t : scene.things) n += root.stage().ensureLook(*t.node).size();
  return n;
}

// The screen with the most primitives, found by visiting every screen that stops in one game.
int largestScreen(QuietPlatform& p, std::size_t& primitives) {
  auto root = game::make(p.platform());
  root->launch();
  settle(*root);
  int largest = 0;
  primitives = 0;
  for (int n = 1; n <= rt::Stage::kScreens; ++n) {
    const rt::ScreenDef* def = root->stage().ensureScreenMade(n);
    if (!def || !(def->hasScript && def->stops)) continue;
    root->showScreen(n);
    if (root->currentScreen() != n) continue;
    const std::size_t count = primitivesOnShow(*root);
    if (count > primitives) {
      primitives = count;
      largest = n;
    }
  }
  return largest;
}

// A fresh game's first visit of its largest screen, from the main menu: what the slowest tap
// that changes screen costs a host, which shows the screen and reads every placed thing's look
// to draw it, so the art is included wherever it is made when first wanted.
void BM_FirstVisitOfLargestScreen(benchmark::State& state) {
  QuietPlatform p;
  std::size_t primitives = 0;
  const int screen = largestScreen(p, primitives);
  for (auto _ : state) {
    state.PauseTiming();
    auto root = game::make(p.platform());
    root->launch();
    settle(*root);
    state.ResumeTiming();
    root->showScreen(screen);
    benchmark::DoNotOptimize(primitivesOnShow(*root));
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.SetLabel("screen " + std::to_string(screen) + ", " + std::to_string(primitives) + " primitives");
}
// Each iteration makes a whole game first (untimed, but far longer than the visit), so the
// count is fixed rather than grown until the timed part alone fills the usual half second.
BENCHMARK(BM_FirstVisitOfLargestScreen)->Unit(benchmark::kMicrosecond)->Iterations(300);

// Main menu to options and back: each tap shows another screen.
void BM_TapThatChangesScreen(benchmark::State& state) {
  QuietPlatform p;
  auto root = game::make(p.platform());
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
  auto root = game::make(p.platform());
  root->launch();
  settle(*root);
  const rt::Point at = centreOf(*root, "resume_btn");
  for (auto _ : state) root->stage().tapAt(at.x, at.y);
  if (root->currentScreen() != 5) state.SkipWithError("the tap changed screen");
}
BENCHMARK(BM_TapThatDoesNotChangeScreen);

}  // namespace

BENCHMARK_MAIN();
