// Room 14 through real taps: the clues against the locks, the colour tiles' comparison after
// every step, the lock solved before key 1 is taken, wrong keys at the openers, and every
// bound hotspot reachable by a finger.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "art/layout.h"
#include "art/room14.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"
#include "rooms/room14.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;
using Sounds = std::vector<std::string>;

constexpr int kLockScreen = 428, kTileScreen = 442;

class Room14 : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level14=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl14_btn");
    ASSERT_EQ(screen(), 410);
  }
  std::string tile(int k) { return "boxmc14_" + std::to_string(k); }
  // Steps each wheel from its placed digit to the combination's; the last step opens the lock.
  void solveLock() {
    const auto& c = rooms::room14Content();
    root().showScreen(422);
    tap("drwr3_14");
    ASSERT_EQ(screen(), kLockScreen);
    for (int k = 1; k <= 3; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      for (int s = c.lockStart[i]; s < c.lockCombination[i]; ++s) tap("lockbtn" + std::to_string(k) + "_14");
    }
  }
};

// ---- content -------------------------------------------------------------------------------

TEST(Room14Content, TheColoursAreOnTheCycleAndNamedAndTheBoxIsShutAsPlaced) {
  const auto& c = rooms::room14Content();
  auto onCycle = [](rt::Rgb t) { return std::find(kit::kTintCycle.begin(), kit::kTintCycle.end(), t) != kit::kTintCycle.end(); };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(onCycle(c.tilesPlaced[i])) << i;
    EXPECT_TRUE(onCycle(c.tilesTarget[i])) << i;
  }
  EXPECT_NE(c.tilesPlaced, c.tilesTarget);
  std::vector<std::string_view> names;
  for (rt::Rgb t : kit::kTintCycle) names.push_back(art::tileColourName(t));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "two colours share a name";
}

// The shade's close-up shows the combination in digits large enough to read.
TEST_F(Room14, TheShadeShowsTheCombination) {
  const auto& c = rooms::room14Content();
  std::string shown;
  for (const auto& t : textsOf(root().stage().ensureScreenMade(436)->background))
    if (isOneDigit(t)) {
      shown += t.text;
      EXPECT_GE(t.fontSize, 24);
    }
  EXPECT_EQ(shown, c.lockCombination);
}

// The hint lists the four tiles' colours with their names, in tile order, and stepping each
// tile from its placed colour to its target opens the box on the last tap only.
TEST_F(Room14, TheHintNamesTheColoursThatOpenTheBoxOnTheLastTap) {
  const auto& c = rooms::room14Content();
  rt::Node* clue = inventory::overlay(root(), inventory::Overlay::exHint_14).child(rt::intern("hintclue_14"));
  ASSERT_NE(clue, nullptr);
  std::vector<DrawnText> names;
  for (const auto& t : textsOf(root().stage().ensureLook(*clue)))
    if (t.text.size() > 1 && t.text != "Box lid") names.push_back(t);
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.box.y < b.box.y; });
  ASSERT_EQ(names.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(names[i].text, art::tileColourName(c.tilesTarget[i])) << "tile " << i + 1;

  hold(Hint_14, iHint_14);
  root().set(testUnlocker_14);
  root().showScreen(439);
  tap("openbox2_14");
  ASSERT_EQ(screen(), kTileScreen);
  std::vector<int> taps;
  for (int k = 1; k <= 4; ++k) {
    rt::Node& t = thing(tile(k));
    EXPECT_EQ(t.tintRgb(), c.tilesPlaced[static_cast<std::size_t>(k - 1)]) << tile(k);
    EXPECT_TRUE(std::any_of(t.def->look.begin(), t.def->look.end(), [](const rt::Prim& p) { return p.tintable; }))
        << tile(k) << " has no face that takes its colour";
    for (rt::Rgb tint = t.tintRgb(); tint != c.tilesTarget[static_cast<std::size_t>(k - 1)]; tint = kit::nextTint(tint))
      taps.push_back(k);
  }
  ASSERT_FALSE(taps.empty());
  for (std::size_t i = 0; i + 1 < taps.size(); ++i) {
    EXPECT_TRUE(tapped(tile(taps[i])).empty()) << "a tile step is silent";
    ASSERT_EQ(screen(), kTileScreen) << "opened early, on tap " << i + 1;
  }
  EXPECT_EQ(tapped(tile(taps.back())), (Sounds{"sndOpencover"}));
  EXPECT_EQ(screen(), 440);
  EXPECT_TRUE(flag(ibox_14));
  EXPECT_FALSE(thing("Hint_14").visible);
  EXPECT_TRUE(flag(iHint_14));
}

// The comparison follows the step: tiles standing at the targets open nothing until a tap,
// and that tap moves its tile off its target; a tap that brings the last tile there opens it.
TEST_F(Room14, TheTilesAreComparedAfterEachStep) {
  const auto& c = rooms::room14Content();
  root().set(testUnlocker_14);
  root().showScreen(kTileScreen);
  for (int k = 1; k <= 4; ++k) thing(tile(k)).tint = c.tilesTarget[static_cast<std::size_t>(k - 1)];
  EXPECT_TRUE(tapped(tile(2)).empty());
  EXPECT_EQ(screen(), kTileScreen);
  EXPECT_FALSE(flag(ibox_14));
  EXPECT_EQ(thing(tile(2)).tintRgb(), kit::nextTint(c.tilesTarget[1]));
  // Seven more steps bring tile 2 round to its target again.
  for (int i = 0; i < 6; ++i) tap(tile(2));
  ASSERT_EQ(screen(), kTileScreen);
  EXPECT_EQ(tapped(tile(2)), (Sounds{"sndOpencover"}));
  EXPECT_EQ(screen(), 440);
}

// ---- the digit lock's other places ---------------------------------------------------------

// Solving drawer 3 before key 1 is fished out closes that road for good: the cage opens on
// the screen where key 2 is used, and the plants on the flower's place although the cloth
// was used on them.
TEST_F(Room14, TheLockSolvedFirstSkipsKey1AndTheShade) {
  root().set(testCloth_14);
  tap("plants_14");
  EXPECT_EQ(screen(), 434);
  tap("back_btn48");
  solveLock();
  ASSERT_TRUE(flag(ilock_14));
  tap("back_btn48");
  tap("cage_14");
  EXPECT_EQ(screen(), 416);
  tap("back_btn48");
  tap("plants_14");
  EXPECT_EQ(screen(), 433);
  EXPECT_FALSE(flag(iKey1_14));
}

// ---- openers -------------------------------------------------------------------------------

// A lock tapped with another item selected only clicks shut; that item stays selected.
TEST_F(Room14, AWrongKeyAtAnOpenerLeavesItSelected) {
  struct Case {
    int screen;
    const char* hotspot;
  };
  const Case cases[] = {{416, "opencage_14"}, {422, "drwr2_14"}, {443, "opendoor_14"}};
  hold(Unlocker_14, iUnlocker_14);
  tap("Unlocker14_foc");
  ASSERT_TRUE(flag(focusUnlocker_14));
  for (const Case& k : cases) {
    expectLocked(k.screen, k.hotspot);
    EXPECT_TRUE(flag(focusUnlocker_14)) << k.hotspot;
    EXPECT_TRUE(thing("Unlocker_14").visible) << k.hotspot;
  }
}

// ---- the cage's padlock ---------------------------------------------------------------------

// Once key 2 has turned it, the cage's padlock hangs open on every screen that draws it, the
// cage shut again included; until then it is shut. The open padlock takes no tap from the cage.
TEST_F(Room14, TheCagesPadlockHangsOpenOnceKeyTwoHasTurnedIt) {
  for (int n : {410, 416}) {
    root().showScreen(n);
    EXPECT_TRUE(thing("cagelock_14").visible) << "screen " << n << " before";
    EXPECT_FALSE(thing("cageunlocked_14").visible) << "screen " << n << " before";
  }
  hold(Key2_14, iKey2_14);
  tap("Key214_foc");
  tap("opencage_14");
  ASSERT_EQ(screen(), 417);
  EXPECT_TRUE(flag(testKey2_14));
  for (int n : {410, 416, 419}) {
    root().showScreen(n);
    EXPECT_TRUE(thing("cageunlocked_14").visible) << "screen " << n;
    if (n != 419) {
      EXPECT_FALSE(thing("cagelock_14").visible) << "screen " << n;
    }
  }
  root().showScreen(416);
  const rt::Node& padlock = thing("cageunlocked_14");
  const rt::Node* hit = root().stage().hitTest(padlock.rect().centre().x, padlock.rect().centre().y);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "opencage_14");
}

// A colour tile is its tint all over: every part of its look takes the tint, and none has an
// outline or is a line or a text, which would keep colours of their own.
TEST_F(Room14, EveryPartOfAColourTileTakesItsTint) {
  root().set(testUnlocker_14);
  root().showScreen(kTileScreen);
  for (int k = 1; k <= 4; ++k) {
    const rt::Look& look = thing(tile(k)).def->look.get();
    ASSERT_FALSE(look.empty()) << tile(k);
    for (const rt::Prim& p : look) {
      EXPECT_TRUE(p.tintable) << tile(k);
      EXPECT_EQ(p.strokeWidth, 0) << tile(k);
      EXPECT_EQ(p.gradient, 0) << tile(k);
      EXPECT_NE(p.kind, rt::PrimKind::Line) << tile(k);
      EXPECT_NE(p.kind, rt::PrimKind::Text) << tile(k);
    }
  }
}

// ---- the screens -----------------------------------------------------------------------------

// Every hotspot a screen binds is what a finger at its centre reaches, off the item bar and the
// banner.
TEST_F(Room14, EveryBoundHotspotIsTheTopmostThingAtItsCentre) {
  EXPECT_EQ(root().stage().ensureScreenMade(414), nullptr) << "screen 414 has no role";
  expectBoundHotspotsReachable(410, 444);
}

}  // namespace
