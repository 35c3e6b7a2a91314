// Room 12: its content against its locks and clues, and the edge cases its walkthrough does not
// play, through real taps.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/room12.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room12.h"
#include "shown_digits.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

std::vector<std::string> texts(const rt::Look& look) {
  std::vector<std::string> out;
  for (const auto& t : textsOf(look)) out.push_back(t.text);
  return out;
}
std::vector<std::string> texts(const rt::LookSource& look) { return texts(look.get()); }
std::vector<std::string> texts(rt::LookSource& look) { return texts(look.ensure()); }

bool untested(int n) {
  const auto& u = rooms::room12Content().untestedTiles;
  return std::find(u.begin(), u.end(), n) != u.end();
}

std::string tile(int n) { return "puz" + std::to_string(n) + "_12"; }

TEST(Room12Content, LockReachableWithoutAWrapHandsOnTheirStepsAndTilesToTurn) {
  const auto& c = rooms::room12Content();
  ASSERT_EQ(c.drawerCombination.size(), 4u);
  ASSERT_EQ(c.drawerStart.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_GT(c.drawerCombination[i], c.drawerStart[i]) << "wheel " << i + 1 << " must reach its digit by stepping up";
    EXPECT_LE(c.drawerCombination[i], '9');
  }
  for (int target : {art::hourTarget(c), art::minuteTarget(c)}) {
    EXPECT_EQ(target % 30, 0) << "a hand moves by twelfths";
    EXPECT_GT(target, -180);
    EXPECT_LE(target, 180);
  }
  EXPECT_EQ(art::hourTarget(c), -150) << "7 o'clock, past the half turn";
  EXPECT_EQ(art::minuteTarget(c), 150) << "25 minutes";
  EXPECT_NE(std::make_pair(rt::normaliseRotation(c.hourStart), rt::normaliseRotation(c.minuteStart)),
            std::make_pair(art::hourTarget(c), art::minuteTarget(c)));

  EXPECT_NE(c.untestedTiles[0], c.untestedTiles[1]);
  int turned = 0;
  for (std::size_t i = 0; i < art::kLaptop12Tiles.size(); ++i) {
    EXPECT_EQ(c.tileTurns[i] % 90, 0) << "tile " << art::kLaptop12Tiles[i];
    turned += !untested(art::kLaptop12Tiles[i]) && rt::normaliseRotation(c.tileTurns[i]) != 0;
  }
  for (int u : c.untestedTiles)
    EXPECT_NE(std::find(art::kLaptop12Tiles.begin(), art::kLaptop12Tiles.end(), u), art::kLaptop12Tiles.end()) << u;
  EXPECT_GE(turned, 20) << "most tested tiles should need turning";
}

TEST(Room12Art, ContentTheLocksCannotTakeIsRefused) {
  const art::Room12Content good = rooms::room12Content();
  std::vector<art::Room12Content> bad(8, good);
  bad[0].drawerCombination = "471";   // three wheels only
  bad[1].drawerCombination = "47a9";
  bad[2].clockMinute = 27;            // the minute hand steps in fives
  bad[3].clockHour = 13;
  bad[4].hourStart = 45;              // between two marks
  bad[5].tileTurns.fill(0);           // already solved: no turn could ever solve it
  bad[6].untestedTiles = {6, 11};     // 6 is a fixed piece, not a tile
  bad[7].hourStart = art::hourTarget(good);
  bad[7].minuteStart = art::minuteTarget(good);
  for (const auto& c : bad) {
    rt::WidgetClass cls;
    EXPECT_THROW(art::laptop12Puzzle(cls, c), std::invalid_argument);
  }
  rt::WidgetClass cls;
  EXPECT_NO_THROW(art::laptop12Puzzle(cls, good));
}

class Room12 : public GameTest {
 protected:
  void SetUp() override {
    launch();
    root().resetGame();
    root().showScreen(345);
  }
  rt::Node& laptop() { return thing("laptop12_mc"); }
  void openTiles() {
    root().set(testCD_12);
    root().showScreen(356);
    tap("openlaptop_12");
    tap("openpuz_12");
    ASSERT_EQ(laptop().state, 2);
  }
  // Taps a tile as often as it takes to stand upright (the last tap may solve the puzzle, and
  // then the tiles are gone).
  void upright(int n) {
    const int taps = (360 - (thing(tile(n)).rotation + 360) % 360) % 360 / 90;
    for (int i = 0; i < taps; ++i) tap(tile(n));
  }
};

// ---- the clues, read from what the game draws ------------------------------------------------

TEST_F(Room12, TheSprayedPaperShowsTheTimeTheHandsMustShow) {
  const auto& c = rooms::room12Content();
  std::vector<std::string> drawn;
  for (auto& part : inventory::overlayState(root(), inventory::Overlay::exHint_12, 2).parts)
    for (const auto& t : texts(part.look)) drawn.push_back(t);
  const std::string time = std::to_string(c.clockHour) + ":" + (c.clockMinute < 10 ? "0" : "") + std::to_string(c.clockMinute);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), time), drawn.end()) << "the sprayed paper shows " << time;
  for (auto& part : inventory::overlayState(root(), inventory::Overlay::exHint_12, 1).parts)
    for (const auto& t : texts(part.look)) EXPECT_NE(t, time) << "the paper shows nothing before the spray";
}

TEST_F(Room12, TheSolvedLaptopShowsDrawerTwosCombination) {
  const rt::WidgetClass& cls = root().stage().ensureClass(root().classNamed("laptop12_mc_718"));
  ASSERT_EQ(cls.states.size(), 3u);
  std::string digits;
  bool after = false;
  for (const auto& part : cls.states[2].parts)
    for (const auto& t : texts(part.look)) {
      if (after && t.size() == 1) digits += t;
      after = after || t == "Drawer 2";
    }
  EXPECT_EQ(digits, rooms::room12Content().drawerCombination);
}

// ---- the clock hand pieces -------------------------------------------------------------------

TEST_F(Room12, HandPiecesInEitherOrderMakeTheHandsUsable) {
  struct Case {
    std::vector<const char*> order;  // pick-up hotspots, each on its own screen
    int state;
    bool usable;
  };
  const Case cases[] = {
      {{"getpointer2_12"}, 1, false},
      {{"getpointer1_12"}, 1, false},
      {{"getpointer2_12", "getpointer1_12"}, 3, true},
      {{"getpointer1_12", "getpointer2_12"}, 3, true},
  };
  for (const auto& c : cases) {
    root().resetGame();
    for (const char* take : c.order) {
      root().showScreen(std::string(take) == "getpointer1_12" ? 348 : 354);
      tap(take);
    }
    EXPECT_EQ(thing("Pointers_12").state, c.state) << c.order.size() << " pieces, first " << c.order[0];
    tap(c.state == 1 ? "Pointers112_foc" : "Pointers12_foc");
    EXPECT_EQ(flag(focusPointers_12), c.usable) << c.order.size() << " pieces, first " << c.order[0];
  }
}

// ---- the clock ---------------------------------------------------------------------------------

TEST_F(Room12, TheClockShowsNoHandsUntilTheyAreFittedWhateverIsHeld) {
  hold(Pointers_12, iPointers1_12);
  hold(Pointers_12, iPointers2_12);
  tap("clock_12");
  EXPECT_EQ(screen(), 373);
  root().showScreen(345);
  tap("Pointers12_foc");
  tap("clock_12");
  EXPECT_EQ(screen(), 373) << "held but not fitted";
  root().showScreen(373);
  hold(Key1_12, iKey1_12);
  tap("Key112_foc");
  tap("useclock_12");
  EXPECT_EQ(screen(), 373) << "the wrong item does not go on";
  EXPECT_FALSE(flag(testPointers_12));
}

TEST_F(Room12, AHandTurnedTwelveTimesIsBackAndTheOtherDoesNotMove) {
  const auto& c = rooms::room12Content();
  root().set(testPointers_12);
  root().showScreen(367);
  for (int i = 1; i <= 12; ++i) {
    tap("pmins_12");
    EXPECT_EQ(thing("pmins_12").rotation, rt::normaliseRotation(c.minuteStart + 30 * i)) << i << " taps";
    EXPECT_EQ(thing("phrs_12").rotation, rt::normaliseRotation(c.hourStart));
  }
  EXPECT_EQ(screen(), 367);
  EXPECT_FALSE(flag(iclock_12));
}

TEST_F(Room12, TheClockOpensOnTheTapThatBringsTheSecondHandHome) {
  const auto& c = rooms::room12Content();
  hold(Hint_12, iHint_12);
  root().set(testPointers_12);
  root().showScreen(367);
  // The minute hand first this time, then the hour hand; every tap off target changes nothing.
  while (thing("pmins_12").rotation != art::minuteTarget(c)) tap("pmins_12");
  EXPECT_EQ(screen(), 367);
  int taps = 0;
  while (thing("phrs_12").rotation != rt::normaliseRotation(art::hourTarget(c) - 30)) {
    const std::size_t from = rec().calls().size();
    tap("phrs_12");
    EXPECT_EQ(soundsSince(from), std::vector<std::string>{"sndLock"});
    ASSERT_LT(++taps, 12);
  }
  EXPECT_EQ(screen(), 367);
  EXPECT_FALSE(flag(iclock_12));
  EXPECT_TRUE(thing("Hint_12").visible);
  const std::size_t from = rec().calls().size();
  tap("phrs_12");
  EXPECT_EQ(soundsSince(from), (std::vector<std::string>{"sndLock", "sndOpenbox"}));
  EXPECT_EQ(screen(), 369);
  EXPECT_TRUE(flag(iclock_12));
  EXPECT_FALSE(thing("Hint_12").visible) << "the clue leaves the bar with the clock open";
  root().showScreen(345);
  tap("clock_12");
  EXPECT_EQ(screen(), 368);
}

// ---- the laptop --------------------------------------------------------------------------------

TEST_F(Room12, TheLaptopTakesOnlyTheCd) {
  hold(Key1_12, iKey1_12);
  root().showScreen(356);
  tap("Key112_foc");
  const std::size_t from = rec().calls().size();
  tap("openlaptop_12");
  EXPECT_EQ(screen(), 356);
  EXPECT_TRUE(soundsSince(from).empty());
  EXPECT_TRUE(flag(focusKey1_12)) << "the key stays selected";
  EXPECT_FALSE(flag(testCD_12));
}

TEST_F(Room12, SolvedWhateverTheUntestedTilesShow) {
  openTiles();
  const auto& u = rooms::room12Content().untestedTiles;
  // The untested tiles turned off upright on purpose, then every tested one upright.
  for (int n : u) {
    if (thing(tile(n)).rotation == 0) tap(tile(n));
    ASSERT_NE(thing(tile(n)).rotation, 0);
  }
  std::vector<int> tested;
  for (int n : art::kLaptop12Tiles)
    if (!untested(n) && thing(tile(n)).rotation != 0) tested.push_back(n);
  ASSERT_FALSE(tested.empty());
  for (std::size_t i = 0; i + 1 < tested.size(); ++i) upright(tested[i]);
  EXPECT_EQ(laptop().state, 2);
  EXPECT_FALSE(flag(ilap_12));
  upright(tested.back());
  EXPECT_EQ(laptop().state, 3);
  EXPECT_TRUE(flag(ilap_12));
  EXPECT_EQ(screen(), 357) << "the laptop never changes the screen";
}

TEST_F(Room12, UntestedTilesAloneSolveNothing) {
  openTiles();
  for (int n : rooms::room12Content().untestedTiles)
    for (int i = 0; i < 4; ++i) {
      tap(tile(n));
      EXPECT_EQ(laptop().state, 2);
    }
  EXPECT_FALSE(flag(ilap_12));
}

// ---- locked places -----------------------------------------------------------------------------

TEST_F(Room12, LockedPlacesPlayClosedAndLeaveTheWrongItemSelected) {
  hold(Key1_12, iKey1_12);
  hold(Key2_12, iKey2_12);
  struct Case {
    int screen;
    const char* hotspot;
    const char* focus;
    shell::Flag focusFlag;
  };
  const Case cases[] = {
      {361, "opendrwr1_12", "Key212_foc", focusKey2_12},  // the door's key on drawer 1
      {371, "opendoor_12", "Key112_foc", focusKey1_12},
  };
  for (const auto& c : cases) {
    root().showScreen(c.screen);
    tap(c.focus);
    expectLocked(c.screen, c.hotspot);
    EXPECT_TRUE(flag(c.focusFlag)) << c.hotspot;
  }
  EXPECT_FALSE(flag(testKey1_12));
  EXPECT_FALSE(flag(testKey2_12));
}

TEST_F(Room12, TheLockOpensInAnyWheelOrderAndNeverOnAWrap) {
  const auto& c = rooms::room12Content();
  root().showScreen(366);
  for (int i = 0; i < 10; ++i) tap("lockbtn2_12");
  EXPECT_EQ(thing("locktxt2_12").text, std::string(1, c.drawerStart[1]));
  EXPECT_FALSE(flag(ilock_12));
  for (int k : {4, 2, 3, 1}) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    for (int s = c.drawerStart[i]; s < c.drawerCombination[i]; ++s) {
      EXPECT_EQ(screen(), 366);
      tap("lockbtn" + std::to_string(k) + "_12");
    }
  }
  EXPECT_EQ(screen(), 364);
  EXPECT_TRUE(flag(ilock_12));
  root().showScreen(361);
  tap("opendrwr2_12");
  EXPECT_EQ(screen(), 364) << "solved: straight to the drawer with the key";
}

// Drawer 2's little lock shows its wheels as placed on every screen that draws it shut, and once
// solved, its combination there and on the drawer pulled out.
TEST_F(Room12, TheOpenedDrawerLockShowsItsCombinationOnEveryScreenThatDrawsIt) {
  const auto& c = rooms::room12Content();
  // The lock sits in the middle of the drawer's front, clear of the drawer's number.
  auto lockDigits = [&](std::string_view front) {
    const rt::Rect f = thing(front).rect();
    return testing_support::shownDigits(root(), {f.x + f.w * 0.25f, f.y, f.w * 0.5f, f.h * 0.5f});
  };
  for (int n : {361, 362, 363}) {
    root().showScreen(n);
    EXPECT_EQ(lockDigits("opendrwr2_12"), c.drawerStart) << "screen " << n << " before";
  }
  root().showScreen(366);
  for (int k = 1; k <= 4; ++k)
    for (int s = c.drawerStart[static_cast<std::size_t>(k - 1)]; s < c.drawerCombination[static_cast<std::size_t>(k - 1)]; ++s)
      tap("lockbtn" + std::to_string(k) + "_12");
  ASSERT_TRUE(flag(ilock_12));
  for (int n : {361, 362, 363}) {
    root().showScreen(n);
    EXPECT_EQ(lockDigits("opendrwr2_12"), c.drawerCombination) << "screen " << n;
  }
  for (int n : {364, 365}) {
    root().showScreen(n);
    EXPECT_EQ(lockDigits("closedrwr_12"), c.drawerCombination) << "screen " << n;
  }
}

}  // namespace
