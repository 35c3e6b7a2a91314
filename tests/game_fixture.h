// A headless game over a store folder of its own, for tests that play through real taps.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "art/layout.h"
#include "headless/script_player.h"
#include "inventory/inventory.h"
#include "shell/game_root.h"

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fr-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A text a look draws, as a test reads it: its bytes, where it stands and how large.
struct DrawnText {
  std::string text;
  rt::Rect box;
  float fontSize = 0;
};
inline std::vector<DrawnText> textsOf(const rt::Look& look) {
  std::vector<DrawnText> out;
  for (const rt::Prim& p : look)
    if (p.kind == rt::PrimKind::Text) out.push_back({std::string(look.text(p)), p.box, p.fontSize});
  return out;
}
inline std::vector<DrawnText> textsOf(const rt::LookSource& look) { return textsOf(look.get()); }
// A look still to be made (a close-up's part not yet shown) is made to be read.
inline std::vector<DrawnText> textsOf(rt::LookSource& look) { return textsOf(look.ensure()); }
inline bool isOneDigit(const DrawnText& t) { return t.text.size() == 1 && t.text[0] >= '0' && t.text[0] <= '9'; }

class GameTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::ostringstream errors;
  std::unique_ptr<headless::HeadlessGame> game;

  void writeStore(const std::string& contents) {
    std::ofstream(dir.path() / "myStuff.store") << contents;
  }
  void launch(std::vector<shell::Module> extra = {}) {
    game = std::make_unique<headless::HeadlessGame>(dir.path(), errors, std::move(extra));
    game->launch();
  }
  void restart() { game->launch(); }
  shell::GameRoot& root() { return game->root(); }
  headless::RecordingPlatform& rec() { return game->rec(); }
  int screen() { return root().currentScreen(); }
  void tap(std::string_view name) { ASSERT_TRUE(game->tap(name)) << name << " is not on screen " << screen(); }
  void press(std::string_view name) { ASSERT_TRUE(game->press(name)) << name << " is not on screen " << screen(); }
  rt::Node& thing(std::string_view name) { return root().at(name); }

  // The sound effects played since the platform call `fromCall`, by effect name.
  std::vector<std::string> soundsSince(std::size_t fromCall) {
    std::vector<std::string> out;
    for (const auto& p : rec().plays())
      if (p.call >= fromCall) out.push_back(p.effect);
    return out;
  }
  // Taps a thing and returns the sounds that tap played.
  std::vector<std::string> tapped(std::string_view name) {
    const std::size_t from = rec().calls().size();
    tap(name);
    return soundsSince(from);
  }
  // A locked place tapped on its screen only clicks shut: sndClosed alone, and the screen stays.
  void expectLocked(int onScreen, std::string_view hotspot) {
    root().showScreen(onScreen);
    EXPECT_EQ(tapped(hotspot), std::vector<std::string>{"sndClosed"}) << hotspot;
    EXPECT_EQ(screen(), onScreen) << hotspot;
  }
  // The item in the bar as a pick-up would leave it: its found flag set, shown at its stage.
  void hold(inventory::Item item, shell::Flag found) {
    root().set(found);
    inventory::showPickedUp(root(), item);
  }

  // Every thing these bindings name is what a finger at its centre reaches (when it is shown
  // and takes taps), and lies off the item bar and the banner.
  void expectBindingsReachable(const std::vector<rt::Binding>& bindings, const std::string& where) {
    auto& stage = root().stage();
    for (const auto& b : bindings) {
      rt::Node* node = stage.find(rt::nameOf(b.thing));
      ASSERT_TRUE(node) << where << " binds " << rt::nameOf(b.thing);
      const rt::Rect r = node->rect();
      if (node->visible && node->tapEnabled) {
        const rt::Point c = r.centre();
        EXPECT_EQ(stage.hitTest(c.x, c.y), node) << where << ": " << node->name() << " is covered at its centre";
      }
      EXPECT_LE(r.x + r.w, art::kItemBar.x) << where << ": " << node->name() << " reaches the item bar";
      const rt::Rect& banner = art::kBannerArea;
      const bool underBanner = r.x < banner.x + banner.w && r.x + r.w > banner.x && r.y + r.h > banner.y;
      EXPECT_FALSE(underBanner) << where << ": " << node->name() << " lies under the banner";
    }
  }
  // The same for every screen from `first` to `last` that has a role, each entered afresh.
  void expectBoundHotspotsReachable(int first, int last) {
    for (int n = first; n <= last; ++n) {
      const rt::ScreenDef* def = root().stage().ensureScreenMade(n);
      if (!def || !def->hasScript) continue;
      root().showScreen(n);
      expectBindingsReachable(def->bindings, "screen " + std::to_string(n));
    }
  }
  bool flag(shell::Flag f) { return root().flag(f); }
};

}  // namespace testing_support
