// Room 13 (level 13): its content against the commode lock, the lamp's switches and the closet's
// grid, and the edge cases its walkthrough does not play, through real taps.
#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/layout.h"
#include "art/room13.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room13.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

constexpr int kMainView = 375, kLampScreen = 392, kGridScreen = 400;

const rooms::Room13Content& content() { return rooms::room13Content(); }

class Room13Test : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level13=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl13_btn");
    ASSERT_EQ(screen(), kMainView);
  }
  static std::string tile(int k) { return "closetb" + std::to_string(k) + "_13"; }
  static bool designated(int k) {
    const auto& t = content().gridTiles;
    return std::find(t.begin(), t.end(), k) != t.end();
  }
  static std::vector<int> ordinary() {
    std::vector<int> out;
    for (int k = 1; k <= 16; ++k)
      if (!designated(k)) out.push_back(k);
    return out;
  }
  rt::Node& lamp() { return thing("lampmc_13"); }
  // The switch hotspot the lamp shows on switch w (1 or 2) in its current state.
  std::string switchShown(int w) {
    const int s = lamp().state;
    return art::switchHotspot(w, content().switchTargets[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(w - 1)]);
  }
  // The lamp as the player reaches it: the lamp item put in.
  void toLamp() {
    root().showScreen(kMainView);
    root().set(testLamp_13);
    tap("lamp1_13");
    ASSERT_EQ(screen(), kLampScreen);
  }
  // The grid as the player reaches it: the wardrobe opened, the tool used.
  void toGrid() {
    root().showScreen(kMainView);
    root().set(testKey2_13);
    root().set(testTool_13);
    tap("wardrobe_13");
    tap("openwardrobe_13");
    tap("closet2_13");
    ASSERT_EQ(screen(), kGridScreen);
  }
};

// ---- content ---------------------------------------------------------------------------------

TEST(Room13Content, TheCombinationIsReachedFromThePlacedWheelsWithoutAWrap) {
  const auto& c = content();
  ASSERT_EQ(c.lockCombination.size(), 4u);
  ASSERT_EQ(c.lockStart.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(c.lockCombination[i], c.lockStart[i]) << "wheel " << i + 1;
  EXPECT_NE(c.lockCombination, c.lockStart);
  EXPECT_NO_THROW(art::checkRoom13Content(c));
}

TEST(Room13Content, TheCheckRefusesContentThatCannotBeDrawnOrSolved) {
  const rooms::Room13Content good = content();
  struct Case {
    const char* why;
    rooms::Room13Content c;
  };
  std::vector<Case> bad;
  auto with = [&](const char* why, auto change) {
    rooms::Room13Content c = good;
    change(c);
    bad.push_back({why, c});
  };
  with("three digits", [](auto& c) { c.lockCombination = "385"; });
  with("not a digit", [](auto& c) { c.lockCombination = "38a0"; });
  with("a wheel would wrap", [](auto& c) { c.lockStart = "4000"; });
  with("open as placed", [](auto& c) { c.lockStart = c.lockCombination; });
  with("a tile off the grid", [](auto& c) { c.gridTiles[0] = 17; });
  with("a tile twice", [](auto& c) { c.gridTiles[1] = c.gridTiles[0]; });
  with("a switch to no state", [](auto& c) { c.switchTargets[9][0] = 12; });
  with("a switch to its own state", [](auto& c) { c.switchTargets[1][0] = 2; });
  with("state 10 never shown", [](auto& c) { c.switchTargets[0][1] = 3; });
  with("two ways to the key", [](auto& c) { c.switchTargets[9][0] = 11; });
  with("a thirteenth hotspot", [](auto& c) { c.switchTargets[9][0] = 3; });
  for (const auto& b : bad) EXPECT_THROW(art::checkRoom13Content(b.c), std::invalid_argument) << b.why;
}

// The note lists the lamp's shortest way; the table's own form makes it the only tap to 11.
TEST(Room13Content, TheNotesWayLeadsFromTheStartToTheLitLamp) {
  const std::vector<int> way = art::lampPath(content());
  ASSERT_FALSE(way.empty());
  int s = 1;
  for (int w : way) {
    ASSERT_LE(s, 10);
    s = content().switchTargets[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(w - 1)];
  }
  EXPECT_EQ(s, 11);
}

std::vector<DrawnText> singleDigits(const rt::Look& look) {
  std::vector<DrawnText> out;
  for (const auto& t : textsOf(look))
    if (isOneDigit(t)) out.push_back(t);
  return out;
}

// The clues are drawn from the content, at a size a phone shows: the wall behind the painting
// the combination, the note on the mirror the switch taps, row by row.
TEST_F(Room13Test, TheCluesShowWhatTheLockAndTheLampAccept) {
  auto digits = singleDigits(root().stage().ensureScreenMade(395)->background);
  std::sort(digits.begin(), digits.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
  std::string shown;
  for (const auto& t : digits) {
    shown += t.text;
    EXPECT_GE(t.fontSize, 24);
  }
  EXPECT_EQ(shown, content().lockCombination);

  for (int n : {382, 383, 384}) {
    auto taps = singleDigits(root().stage().ensureScreenMade(n)->background);
    std::sort(taps.begin(), taps.end(),
              [](const auto& a, const auto& b) { return a.box.y != b.box.y ? a.box.y < b.box.y : a.box.x < b.box.x; });
    std::vector<int> read;
    for (const auto& t : taps) {
      read.push_back(t.text[0] - '0');
      EXPECT_GE(t.fontSize, 24);
    }
    EXPECT_EQ(read, art::lampPath(content())) << "screen " << n;
  }
}

// The wardrobe's door shows the eight designated squares lit, on both open screens.
TEST_F(Room13Test, TheWardrobeDoorLightsAsManySquaresAsTheGridDesignates) {
  for (int n : {397, 398}) {
    int lit = 0;
    for (const auto& p : root().stage().ensureScreenMade(n)->background)
      if (p.kind == rt::PrimKind::RoundRect && p.fill == 0xFFD84A) ++lit;
    EXPECT_EQ(lit, 8) << "screen " << n;
  }
}

// ---- the screens -----------------------------------------------------------------------------

// Every hotspot a screen (or a state of the lamp) binds is what a finger at its centre reaches,
// off the item bar and the banner.
TEST_F(Room13Test, EveryBoundHotspotIsTheTopmostThingAtItsCentre) {
  expectBoundHotspotsReachable(375, 405);
  root().showScreen(kLampScreen);
  const rt::WidgetClass& cls = root().classNamed("lampmc_13_782");
  for (int s = 1; s <= 11; ++s) {
    root().stage().showState(lamp(), s);
    expectBindingsReachable(cls.states[static_cast<std::size_t>(s - 1)].bindings, "lamp state " + std::to_string(s));
  }
}

// Drawer 1 out covers drawer 2's front; drawer 2 out leaves drawer 1 in reach.
TEST_F(Room13Test, AnOpenDrawerLeavesExactlyTheFrontsInSightTappable) {
  struct Case {
    int screen;
    bool drawer1, drawer2;
  };
  for (const Case c : {Case{385, true, true}, Case{386, false, false}, Case{387, false, false}, Case{388, true, false},
                       Case{389, true, false}}) {
    root().showScreen(c.screen);
    EXPECT_EQ(root().stage().find("opendrwr1_13") != nullptr, c.drawer1) << c.screen;
    EXPECT_EQ(root().stage().find("opendrwr2_13") != nullptr, c.drawer2) << c.screen;
    EXPECT_EQ(root().stage().find("closedrwr_13") != nullptr, c.screen != 385) << c.screen;
    EXPECT_TRUE(root().stage().find("lamp2_13")) << c.screen;
  }
}

// ---- the cutter ------------------------------------------------------------------------------

// The blade first this time: stage 1 alone, the plain complete stage once the grip joins it,
// and the cutter is put back by its rule when another item is chosen.
TEST_F(Room13Test, TheBladeFirstShowsStageOneAndTheGripThenCompletesTheCutter) {
  tap("mirror_13");
  tap("opendrwrm_13");
  tap("getcutter1_13");
  EXPECT_EQ(thing("Cutter_13").state, 1);
  tap("Cutter113_foc");
  EXPECT_FALSE(flag(focusCutter_13));
  tap("back_btn44");
  tap("bed_13");
  tap("uppillowl_13");
  tap("getcutter2_13");
  EXPECT_EQ(thing("Cutter_13").state, 5) << "the plain state of the whole cutter";
  root().set(iTool_13);
  inventory::showItem(root(), Tool_13);
  tap("Cutter313_foc");
  EXPECT_TRUE(flag(focusCutter_13));
  tap("Tool13_foc");
  EXPECT_FALSE(flag(focusCutter_13));
  EXPECT_EQ(thing("Cutter_13").state, 5);
}

// Before the cut the right pillow always shows the sewn pocket, whatever is held or selected.
TEST_F(Room13Test, TheRightPillowShowsTheSewnPocketUntilTheCut) {
  root().set(iCutter1_13);
  root().set(iCutter2_13);
  inventory::showPickedUp(root(), Cutter_13);
  tap("Cutter313_foc");
  tap("bed_13");
  tap("uppillowr_13");
  EXPECT_EQ(screen(), 379);
  EXPECT_TRUE(flag(focusCutter_13)) << "raising the pillow uses nothing";
  tap("downpillow_13");
  tap("uppillowl_13");
  tap("uppillowr_13");
  EXPECT_EQ(screen(), 379);
}

// ---- the lamp --------------------------------------------------------------------------------

// Every entry of the table, tapped by finger: the sound, the state the table gives, and nothing
// else changed; the key only in state 11.
TEST_F(Room13Test, EverySwitchGoesWhereTheTableSaysAndChangesNothingElse) {
  toLamp();
  for (int s = 1; s <= 10; ++s)
    for (int w = 1; w <= 2; ++w) {
      root().stage().showState(lamp(), s);
      EXPECT_FALSE(root().stage().find("getkey2_13")) << "state " << s;
      const auto flags = root().flags();
      const int target = content().switchTargets[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(w - 1)];
      EXPECT_EQ(tapped(switchShown(w)), std::vector<std::string>{"sndTurntv"}) << "state " << s << " switch " << w;
      EXPECT_EQ(lamp().state, target) << "state " << s << " switch " << w;
      EXPECT_EQ(screen(), kLampScreen);
      EXPECT_EQ(root().flags(), flags);
      EXPECT_FALSE(thing("Key2_13").visible);
    }
}

// The note's way, read off the note and tapped on whatever switch each state shows.
TEST_F(Room13Test, TheNotesWayHandsOutKeyTwoOnceAndTheLampNeverOffersTheSwitchesAgain) {
  toLamp();
  for (int w : art::lampPath(content())) tap(switchShown(w));
  ASSERT_EQ(lamp().state, 11);
  EXPECT_EQ(tapped("getkey2_13"), std::vector<std::string>{"sndGetitem"});
  EXPECT_EQ(screen(), 393);
  EXPECT_TRUE(flag(iKey2_13));
  EXPECT_TRUE(thing("Key2_13").visible);
  tap("back_btn44");
  tap("lamp1_13");
  EXPECT_EQ(screen(), 393);
}

// Leaving with the key shown but not taken means taking the way again.
TEST_F(Room13Test, LeavingTheLitLampWithoutTheKeyStartsTheSwitchesAgain) {
  toLamp();
  for (int w : art::lampPath(content())) tap(switchShown(w));
  ASSERT_EQ(lamp().state, 11);
  tap("back_btn44");
  tap("commode_13");
  tap("lamp2_13");
  EXPECT_EQ(screen(), kLampScreen);
  EXPECT_EQ(lamp().state, 1);
  EXPECT_FALSE(flag(iKey2_13));
}

// ---- the grid --------------------------------------------------------------------------------

TEST_F(Room13Test, TheGridOpensOnTheLastDesignatedTileInAnyOrder) {
  toGrid();
  std::vector<int> order(content().gridTiles.begin(), content().gridTiles.end());
  std::reverse(order.begin(), order.end());
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    tap(tile(order[i]));
    EXPECT_EQ(screen(), kGridScreen);
  }
  EXPECT_EQ(tapped(tile(order.back())), (std::vector<std::string>{"sndBeep", "sndOpenbox"}));
  EXPECT_EQ(screen(), 402);
  EXPECT_TRUE(flag(icloset_13));
}

// The flag follows the last ordinary tile: one switched off after another was lit lets the
// grid open although that other one is still lit; a designated tile going dark changes nothing.
TEST_F(Room13Test, AnOrdinaryTileLeftLitDoesNotBlockOnceAnotherWasSwitchedOff) {
  toGrid();
  const auto o = ordinary();
  tap(tile(o[0]));
  tap(tile(o[1]));
  tap(tile(o[1]));
  EXPECT_EQ(thing(tile(o[0])).opacity, 0.5);
  EXPECT_TRUE(flag(boxTest13));
  const auto& t = content().gridTiles;
  tap(tile(t[0]));
  tap(tile(t[0]));
  EXPECT_TRUE(flag(boxTest13));
  EXPECT_EQ(screen(), kGridScreen);
  for (int k : t) tap(tile(k));
  EXPECT_EQ(screen(), 402);
}

TEST_F(Room13Test, LeavingTheGridPutsEveryTileBackAndTheFlagTrue) {
  toGrid();
  tap(tile(ordinary()[0]));
  tap(tile(content().gridTiles[0]));
  EXPECT_FALSE(flag(boxTest13));
  tap("back_btn47");
  EXPECT_EQ(screen(), 398);
  tap("closet2_13");
  ASSERT_EQ(screen(), kGridScreen);
  EXPECT_TRUE(flag(boxTest13));
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(thing(tile(k)).opacity, 0.0) << k;
}

// ---- the level end ----------------------------------------------------------------------------

// The level end stores level 14 (and flushes) before the go handler unlocks it and moves on.
TEST_F(Room13Test, TheDoorSavesBeforeItUnlocksAndHidesTheRoomsItems) {
  const rt::ScreenDef* end = root().stage().ensureScreenMade(405);
  std::vector<std::string> onDoor;
  for (const auto& b : end->bindings)
    if (rt::nameOf(b.thing) == "golevel14_13") onDoor.emplace_back(rt::nameOf(b.handlerName));
  EXPECT_EQ(onDoor, (std::vector<std::string>{"SaveData14", "fgolevel14"}));
  for (auto item : {Key1_13, Key2_13, Key3_13, Cutter_13, Lamp_13, Tool_13}) inventory::showItem(root(), item);
  root().set(testKey3_13);
  tap("door_13");
  tap("opendoor_13");
  ASSERT_EQ(screen(), 405);
  tap("golevel14_13");
  EXPECT_EQ(screen(), 410);
  EXPECT_TRUE(flag(testLevel14));
  for (auto item : {Key1_13, Key2_13, Key3_13, Cutter_13, Lamp_13, Tool_13})
    EXPECT_FALSE(inventory::item(root(), item).visible) << inventory::itemName(item);
  restart();
  EXPECT_TRUE(flag(testLevel14)) << "the store holds level 14 across a launch";
}

}  // namespace
