// Room 8 (level 8): its content against drawer 3's lock, the sheet and the safe's grid, and
// the edge cases its walkthrough does not play, through real taps.
#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/layout.h"
#include "art/room08.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room08.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

constexpr int kMainView = 280, kGridScreen = 304;

class Room8Test : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level8=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl8_btn");
    ASSERT_EQ(screen(), kMainView);
  }
  static std::string tile(int k) { return "box" + std::to_string(k) + "btn_8"; }
  static bool designated(int k) {
    const auto& t = rooms::room8Content().gridTiles;
    return std::find(t.begin(), t.end(), k) != t.end();
  }
  static int firstOrdinary(int after = 0) {
    for (int k = after + 1; k <= 25; ++k)
      if (!designated(k)) return k;
    return 0;
  }
  // The grid as the player reaches it: the safe freed, its cover open.
  void toGrid() {
    root().showScreen(kMainView);
    root().set(testPliers_8);
    tap("safe1_8");
    tap("safe2_8");
    tap("safe4_8");
    ASSERT_EQ(screen(), kGridScreen);
  }
};

// ---- content ---------------------------------------------------------------------------------

TEST(Room8Content, TheCombinationIsReachedFromThePlacedWheelsWithoutAWrap) {
  const auto& c = rooms::room8Content();
  ASSERT_EQ(c.drawerCombination.size(), 4u);
  ASSERT_EQ(c.drawerStart.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(c.drawerCombination[i], c.drawerStart[i]) << "wheel " << i + 1;
  EXPECT_NE(c.drawerCombination, c.drawerStart);
  std::set<int> tiles(c.gridTiles.begin(), c.gridTiles.end());
  EXPECT_EQ(tiles.size(), 5u);
  EXPECT_GE(*tiles.begin(), 1);
  EXPECT_LE(*tiles.rbegin(), 25);
}

TEST(Room8Content, TheCheckRefusesContentThatCannotBeDrawnOrOpened) {
  const rooms::Room8Content bad[] = {
      {"0000", "472", {2, 9, 11, 18, 25}},    // three digits
      {"0000", "47a5", {2, 9, 11, 18, 25}},   // not a digit
      {"000", "4725", {2, 9, 11, 18, 25}},    // a wheel without its start
      {"5000", "4725", {2, 9, 11, 18, 25}},   // wheel 1 would wrap past 9
      {"4725", "4725", {2, 9, 11, 18, 25}},   // open as the screen is entered
      {"0000", "4725", {2, 9, 11, 18, 26}},   // off the grid
      {"0000", "4725", {0, 9, 11, 18, 25}},   // off the grid
      {"0000", "4725", {2, 9, 9, 18, 25}},    // a tile twice
  };
  for (const auto& c : bad) EXPECT_THROW(art::checkRoom8Content(c), std::invalid_argument) << c.drawerCombination;
  EXPECT_NO_THROW(art::checkRoom8Content(rooms::room8Content()));
}

// The wiped sheet carries the combination's digits, left to right, at a size a phone shows.
TEST_F(Room8Test, TheWipedSheetShowsTheCombinationTheLockAccepts) {
  const rt::ScreenDef* sheet = root().stage().ensureScreenMade(298);
  ASSERT_TRUE(sheet);
  std::vector<DrawnText> digits;
  for (const auto& t : textsOf(sheet->background))
    if (isOneDigit(t)) digits.push_back(t);
  ASSERT_EQ(digits.size(), 4u);
  std::sort(digits.begin(), digits.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
  std::string shown;
  for (const auto& t : digits) {
    shown += t.text;
    EXPECT_GE(t.fontSize, 24);
  }
  EXPECT_EQ(shown, rooms::room8Content().drawerCombination);
}

// ---- the screens -----------------------------------------------------------------------------

// Every hotspot a screen binds is what a finger at its centre reaches, off the item bar and the
// banner.
TEST_F(Room8Test, EveryBoundHotspotIsTheTopmostThingAtItsCentre) {
  expectBoundHotspotsReachable(280, 309);
}

// An open drawer covers the front of the one beneath it: only the fronts left in sight are
// placed, so the art never shows a drawer the finger cannot reach or the other way round.
TEST_F(Room8Test, EachOpenDrawerLeavesExactlyTheOtherFrontsInSightTappable) {
  struct Case {
    int screen;
    std::set<std::string> drawers;
  };
  const Case cases[] = {
      {286, {"drwr1_8", "drwr2_8", "drwr3_8"}},
      {287, {"drwr3_8"}}, {288, {"drwr3_8"}},
      {289, {"drwr1_8"}}, {290, {"drwr1_8"}},
      {291, {"drwr1_8", "drwr2_8"}}, {292, {"drwr1_8", "drwr2_8"}},
  };
  for (const auto& c : cases) {
    root().showScreen(c.screen);
    std::set<std::string> placed;
    for (const char* d : {"drwr1_8", "drwr2_8", "drwr3_8"})
      if (root().stage().find(d)) placed.insert(d);
    EXPECT_EQ(placed, c.drawers) << "screen " << c.screen;
    EXPECT_EQ(root().stage().find("closedrwr_8") != nullptr, c.screen != 286 && c.screen != 291) << c.screen;
  }
}

// ---- the pliers --------------------------------------------------------------------------------

// The grips first (drawer 3), then the jaws: stage 2, then the whole pliers, never highlighted.
TEST_F(Room8Test, TheGripsFirstShowStageTwoAndTheJawsThenCompleteThePliers) {
  root().set(ilock_8);
  tap("drwrs_8");
  tap("drwr3_8");
  ASSERT_EQ(screen(), 291);
  tap("getpliers2_8");
  EXPECT_EQ(thing("Pliers_8").state, 3);
  tap("Pliers8b_foc");
  EXPECT_EQ(thing("Pliers_8").state, 4);
  EXPECT_FALSE(flag(focusPliers_8));
  tap("back_btn32");
  tap("board1_8");
  tap("backboard_8");
  ASSERT_EQ(screen(), 299);
  tap("getpliers1_8");
  EXPECT_EQ(screen(), 300);
  EXPECT_EQ(thing("Pliers_8").state, 5) << "the plain state of the whole pliers";
  EXPECT_FALSE(flag(focusPliers_8));
}

// ---- the grid ----------------------------------------------------------------------------------

TEST_F(Room8Test, TheGridOpensOnTheLastDesignatedTileInAnyOrder) {
  toGrid();
  std::vector<int> order(rooms::room8Content().gridTiles.begin(), rooms::room8Content().gridTiles.end());
  std::reverse(order.begin(), order.end());
  for (std::size_t i = 0; i + 1 < order.size(); ++i) {
    tap(tile(order[i]));
    EXPECT_EQ(screen(), kGridScreen);
  }
  tap(tile(order.back()));
  EXPECT_EQ(screen(), 305);
  EXPECT_TRUE(flag(icode_8));
}

TEST_F(Room8Test, AnOrdinaryTileLeftLitDoesNotBlockOnceAnotherWasSwitchedOff) {
  toGrid();
  const int a = firstOrdinary(), b = firstOrdinary(a);
  tap(tile(a));
  tap(tile(b));
  tap(tile(b));  // a stays lit, yet the flag follows b
  EXPECT_EQ(thing(tile(a)).opacity, 0.5);
  EXPECT_TRUE(flag(boxTest8));
  const auto& t = rooms::room8Content().gridTiles;
  tap(tile(t[0]));
  tap(tile(t[0]));  // dark again: the flag stays as it was
  EXPECT_TRUE(flag(boxTest8));
  EXPECT_EQ(screen(), kGridScreen);
  for (int k : t) tap(tile(k));
  EXPECT_EQ(screen(), 305) << "the ordinary tile left lit does not block the opening";
}

TEST_F(Room8Test, LeavingTheGridPutsEveryTileBackAndTheFlagTrue) {
  toGrid();
  tap(tile(firstOrdinary()));
  tap(tile(rooms::room8Content().gridTiles[0]));
  EXPECT_FALSE(flag(boxTest8));
  tap("back_btn35");
  EXPECT_EQ(screen(), 303);
  tap("safe4_8");
  ASSERT_EQ(screen(), kGridScreen);
  EXPECT_TRUE(flag(boxTest8));
  for (int k = 1; k <= 25; ++k) EXPECT_EQ(thing(tile(k)).opacity, 0.0) << k;
}

// box1btn_8 is also the eighth tile of room 1's grid on screen 25: there it keeps room 1's
// handler and flag, and room 8's grid flag is not touched.
TEST_F(Room8Test, RoomOnesTileOfTheSameNameStaysRoomOnes) {
  root().showScreen(25);
  root().set(boxTest);
  tap("box1btn_8");
  EXPECT_FALSE(flag(boxTest));
  EXPECT_TRUE(flag(boxTest8));
  toGrid();
  root().set(boxTest);
  tap("box1btn_8");
  EXPECT_EQ(designated(1), flag(boxTest8)) << "screen 304's own handler";
  EXPECT_TRUE(flag(boxTest));
}

// ---- the board ---------------------------------------------------------------------------------

// Turned over, the sheet shows the furthest step reached: wiped over sprayed over plain.
TEST_F(Room8Test, TheSheetShowsTheFurthestStepReachedEachTimeItIsTurned) {
  tap("board1_8");
  struct Step {
    shell::Flag done;
    int shows;
  };
  tap("board2_8");
  EXPECT_EQ(screen(), 296);
  for (const Step s : {Step{testSpray_8, 297}, Step{testCloth_8, 298}}) {
    root().set(s.done);
    tap("board3_8");
    EXPECT_EQ(screen(), 295);
    tap("board2_8");
    EXPECT_EQ(screen(), s.shows);
  }
}

// The wire round the safe, once the pliers have cut it, is gone from the main view too.
TEST_F(Room8Test, TheCutWireIsGoneFromTheMainView) {
  auto shown = [&] { return thing("wirecut_8").visible; };
  EXPECT_FALSE(shown()) << "the safe still tied";
  hold(Pliers_8, iPliers1_8);
  hold(Pliers_8, iPliers2_8);
  root().showScreen(301);
  tap("Pliers8c_foc");
  tap("usepliers_8");
  ASSERT_EQ(screen(), 302);
  tap("back_btn32");
  ASSERT_EQ(screen(), kMainView);
  EXPECT_TRUE(shown());
}

}  // namespace
