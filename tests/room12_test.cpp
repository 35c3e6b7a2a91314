// Room 12: its content against its locks and clues, and the edge cases its walkthrough does not
// play, through real taps.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/room12.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room12.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

// Gathers the strings of a look in the order textsOf yields them, which the laptop test depends on
// to read digits after their label. The two LookSource overloads forward here and differ by
// constness: a const source is read with get(), a mutable one goes through ensure() first.
std::vector<std::string> texts(const rt::Look& look) {
  std::vector<std::string> out;
  for (const auto& t : textsOf(look)) out.push_back(t.text);
  return out;
}
std::vector<std::string> texts(const rt::LookSource& look) { return texts(look.get()); }
std::vector<std::string> texts(rt::LookSource& look) { return texts(look.ensure()); }

// Looks n up in the content's own list, so the tests below follow the room's data if other tiles
// are exempted.
bool untested(int n) {
  const auto& u = rooms::room12Content().untestedTiles;
  return std::find(u.begin(), u.end(), n) != u.end();
}

std::string tile(int n) { return "puz" + std::to_string(n) + "_12"; }

// Holds the room's shipped content to what the wheels, hands and tiles can reach by taps.
TEST(Room12Content, LockReachableWithoutAWrapHandsOnTheirStepsAndTilesToTurn) {
  const auto& c = rooms::room12Content();
  ASSERT_EQ(c.drawerCombination.size(), 4u);
  ASSERT_EQ(c.drawerStart.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Strictly greater, so each wheel needs at least one step. The characters compare directly
    // because the digits '0' to '9' are in ascending order.
    EXPECT_GT(c.drawerCombination[i], c.drawerStart[i]) << "wheel " << i + 1 << " must reach its digit by stepping up";
    EXPECT_LE(c.drawerCombination[i], '9');
  }
  // Targets are kept above -180 and up to 180, the form in which a hand's rotation is compared
  // later; a target outside that range would never equal it.
  for (int target : {art::hourTarget(c), art::minuteTarget(c)}) {
    EXPECT_EQ(target % 30, 0) << "a hand moves by twelfths";
    EXPECT_GT(target, -180);
    EXPECT_LE(target, 180);
  }
  // 7 hours at 30 degrees each is 210, less a full turn is -150. The minute hand moves 6 degrees a
  // minute, so 25 minutes is 150 and needs no wrap.
  EXPECT_EQ(art::hourTarget(c), -150) << "7 o'clock, past the half turn";
  EXPECT_EQ(art::minuteTarget(c), 150) << "25 minutes";
  // Compared as a pair: one hand may start on its mark, but not both, or the clock would already
  // show the time.
  EXPECT_NE(std::make_pair(rt::normaliseRotation(c.hourStart), rt::normaliseRotation(c.minuteStart)),
            std::make_pair(art::hourTarget(c), art::minuteTarget(c)));

  EXPECT_NE(c.untestedTiles[0], c.untestedTiles[1]);
  int turned = 0;
  for (std::size_t i = 0; i < art::kLaptop12Tiles.size(); ++i) {
    EXPECT_EQ(c.tileTurns[i] % 90, 0) << "tile " << art::kLaptop12Tiles[i];
    // Adds 1 for a tested tile that does not start upright. Normalising first keeps a whole turn
    // such as 360 from counting as turned.
    turned += !untested(art::kLaptop12Tiles[i]) && rt::normaliseRotation(c.tileTurns[i]) != 0;
  }
  for (int u : c.untestedTiles)
    EXPECT_NE(std::find(art::kLaptop12Tiles.begin(), art::kLaptop12Tiles.end(), u), art::kLaptop12Tiles.end()) << u;
  EXPECT_GE(turned, 20) << "most tested tiles should need turning";
}

TEST(Room12Art, ContentTheLocksCannotTakeIsRefused) {
  const rooms::Room12Content good = rooms::room12Content();
  // Eight copies of content that passes, each then spoilt in one respect, so a refusal can be put
  // down to that change alone. The last needs two fields, since the clock is already right only
  // with both hands on target.
  std::vector<rooms::Room12Content> bad(8, good);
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
    // A fresh class for each attempt, so nothing a throwing call left in it reaches the next one.
    rt::WidgetClass cls;
    EXPECT_THROW(art::laptop12Puzzle(cls, c), std::invalid_argument);
  }
  rt::WidgetClass cls;
  EXPECT_NO_THROW(art::laptop12Puzzle(cls, good));
}

class Room12 : public GameTest {
 protected:
  // Goes straight to the room's main view, 345, on a reset game, without playing the earlier rooms
  // or the level menu.
  void SetUp() override {
    launch();
    root().resetGame();
    root().showScreen(345);
  }
  rt::Node& laptop() { return thing("laptop12_mc"); }
  // Sets the CD's flag directly instead of finding and inserting the disc, then taps through to
  // the tile puzzle. The laptop widget's state 2 is the unsolved puzzle and state 3 the solved
  // one; the tests read progress from that number.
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
    // A tap adds a quarter turn, and rotation may be negative, so it is first brought into 0 to
    // 359. At -90 that gives 270, leaving 90 degrees or one tap; at 90 it takes three; at 0 the
    // outer remainder turns 360 into no taps. The count is fixed before the loop because the tile
    // may no longer exist after the last tap.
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
  // Pads the minutes to two digits, as the paper writes them: 7 and 25 give "7:25", while 7 and 5
  // would give "7:05". The whole string must match one drawn text.
  const std::string time = std::to_string(c.clockHour) + ":" + (c.clockMinute < 10 ? "0" : "") + std::to_string(c.clockMinute);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), time), drawn.end()) << "the sprayed paper shows " << time;
  for (auto& part : inventory::overlayState(root(), inventory::Overlay::exHint_12, 1).parts)
    for (const auto& t : texts(part.look)) EXPECT_NE(t, time) << "the paper shows nothing before the spray";
}

TEST_F(Room12, TheSolvedLaptopShowsDrawerTwosCombination) {
  // Reads the clue from the widget class, with no need to solve the puzzle. States count from 1 on
  // a node but from 0 in this list, so states[2] is the solved picture.
  const rt::WidgetClass& cls = root().stage().ensureClass(root().classNamed("laptop12_mc_718"));
  ASSERT_EQ(cls.states.size(), 3u);
  std::string digits;
  bool after = false;
  for (const auto& part : cls.states[2].parts)
    for (const auto& t : texts(part.look)) {
      // Collects only one-character texts drawn after the "Drawer 2" label, so digits drawn
      // earlier are ignored. Each wheel's digit must be a text of its own, in wheel order.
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
  // One piece gives state 1 whichever it is, and cannot be selected; both give state 3 in either
  // order.
  const Case cases[] = {
      {{"getpointer2_12"}, 1, false},
      {{"getpointer1_12"}, 1, false},
      {{"getpointer2_12", "getpointer1_12"}, 3, true},
      {{"getpointer1_12", "getpointer2_12"}, 3, true},
  };
  for (const auto& c : cases) {
    // Without the reset, pieces taken in an earlier case would still count in this one.
    root().resetGame();
    for (const char* take : c.order) {
      root().showScreen(std::string(take) == "getpointer1_12" ? 348 : 354);
      tap(take);
    }
    EXPECT_EQ(thing("Pointers_12").state, c.state) << c.order.size() << " pieces, first " << c.order[0];
    // The item's hotspot has a different name for a single piece than for the complete pair, so
    // the tap has to follow the state.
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
  // Selects the complete hands in the room first, to show that even a selected item is not fitted
  // by merely walking up to the clock.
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

// The clock reads where the time is set: its two dials stand apart, every numeral inside the
// marks round its dial, and each hand short of the numerals whichever way it points. A digit is
// taken as 0.62 of its size wide and 0.74 tall, round the middle of its box.
TEST_F(Room12, TheClocksNumeralsStandClearOfItsMarksAndHandsAndItsDialsApart) {
  root().set(testPointers_12);
  root().showScreen(367);
  const rt::Look& bg = root().stage().screenDef(367)->background;
  std::vector<rt::Rect> rims;
  // Keeps only large, near-circular ellipses. The checks rely on draw order: bezel then face for
  // one dial, then the same for the other, which is why the bezels are entries 0 and 2.
  for (const rt::Prim& p : bg)
    if (p.kind == rt::PrimKind::Ellipse && p.box.w > 150 && std::abs(p.box.w - p.box.h) < 1) rims.push_back(p.box);
  ASSERT_EQ(rims.size(), 4u) << "two dials, each a bezel round a face";
  const rt::Rect a = rims[0], b = rims[2];  // the bezels, the outer circle of each dial
  const float apart = std::hypot(a.centre().x - b.centre().x, a.centre().y - b.centre().y);
  // Half the summed widths is the sum of the two radii, the distance at which the bezels would
  // touch; 10 more is the smallest gap allowed.
  EXPECT_GT(apart, (a.w + b.w) / 2 + 10) << "the dials keep a gap between them";
  for (const char* name : {"phrs_12", "pmins_12"}) {
    const rt::Node& hand = thing(name);
    const rt::Point c = hand.rect().centre();  // the pivot
    // A hand belongs to the dial whose centre lies within one unit of its pivot.
    const rt::Rect dial = std::hypot(a.centre().x - c.x, a.centre().y - c.y) < 1 ? a : b;
    float reach = 0;
    // Takes the farthest corner of the hand from its pivot. Turning does not change that distance,
    // so one measurement covers every angle the hand can take.
    for (const rt::Prim& p : hand.def->look.get())
      for (const rt::Point q : hand.def->look.get().corners(p)) reach = std::max(reach, std::hypot(q.x - c.x, q.y - c.y));
    // Finds how close to the pivot the marks come: the nearest start point of a line within this
    // dial, less half its stroke, since the stroke spreads to both sides.
    float innerMark = 1e9f;
    for (const rt::Prim& p : bg)
      if (p.kind == rt::PrimKind::Line && std::hypot(p.box.x - c.x, p.box.y - c.y) < dial.w / 2)
        innerMark = std::min(innerMark, std::hypot(p.box.x - c.x, p.box.y - c.y) - p.strokeWidth / 2);
    int numerals = 0;
    for (const rt::Prim& p : bg) {
      const std::string_view t = bg.text(p);
      if (t.empty() || !std::all_of(t.begin(), t.end(), [](char d) { return d >= '0' && d <= '9'; })) continue;
      const rt::Point m = p.box.centre();
      // Both dials share one background, so numerals beyond this dial's radius belong to the
      // other.
      if (std::hypot(m.x - c.x, m.y - c.y) > dial.w / 2) continue;
      ++numerals;
      // Half extents from the digit proportions given above. A "12" at size 20 has hw 0.31 * 20 *
      // 2 = 12.4 and hh 0.37 * 20 = 7.4.
      const float hw = 0.31f * p.fontSize * static_cast<float>(t.size()), hh = 0.37f * p.fontSize;
      // The numeral's far corner stays inside the marks, its nearest point beyond the hand's tip.
      const float fx = std::abs(m.x - c.x) + hw, fy = std::abs(m.y - c.y) + hh;
      // Clamped at zero for a numeral that straddles the pivot's vertical or horizontal axis.
      // Straight above the pivot nx is 0, and the distance is simply ny.
      const float nx = std::max(0.0f, std::abs(m.x - c.x) - hw), ny = std::max(0.0f, std::abs(m.y - c.y) - hh);
      EXPECT_LT(std::hypot(fx, fy), innerMark) << name << " dial's numeral " << t << " touches its marks";
      EXPECT_GT(std::hypot(nx, ny), reach + 2) << name << " reaches numeral " << t;
    }
    EXPECT_EQ(numerals, 12) << name;
  }
}

TEST_F(Room12, AHandTurnedTwelveTimesIsBackAndTheOtherDoesNotMove) {
  const auto& c = rooms::room12Content();
  root().set(testPointers_12);
  root().showScreen(367);
  for (int i = 1; i <= 12; ++i) {
    tap("pmins_12");
    // Twelve steps of 30 make 360, so the last pass expects the starting angle again. Normalising
    // covers the wrap on the way.
    EXPECT_EQ(thing("pmins_12").rotation, rt::normaliseRotation(c.minuteStart + 30 * i)) << i << " taps";
    EXPECT_EQ(thing("phrs_12").rotation, rt::normaliseRotation(c.hourStart));
  }
  // The minute hand has passed over all its marks, the right one included, and the clock is still
  // shut: one correct hand is not enough.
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
  // Stops one step short of the target, so the opening tap can be examined alone. With the target
  // at -150 the step before is -180, which has to be normalised to match the form the node stores.
  while (thing("phrs_12").rotation != rt::normaliseRotation(art::hourTarget(c) - 30)) {
    const std::size_t from = rec().calls().size();
    tap("phrs_12");
    EXPECT_EQ(soundsSince(from), std::vector<std::string>{"sndLock"});
    // Twelve taps are a full turn, so a hand that never reaches the mark fails here instead of
    // looping for ever.
    ASSERT_LT(++taps, 12);
  }
  EXPECT_EQ(screen(), 367);
  EXPECT_FALSE(flag(iclock_12));
  EXPECT_TRUE(thing("Hint_12").visible);
  // Remembers how many calls were recorded before the tap, so only this tap's sounds are compared:
  // the usual click first, then the opening.
  const std::size_t from = rec().calls().size();
  tap("phrs_12");
  EXPECT_EQ(soundsSince(from), (std::vector<std::string>{"sndLock", "sndOpenbox"}));
  EXPECT_EQ(screen(), 369);
  EXPECT_TRUE(flag(iclock_12));
  EXPECT_FALSE(thing("Hint_12").visible) << "the clue leaves the bar with the clock open";
  root().showScreen(345);
  // Once solved, the clock is entered at 368 from the room and the hands on 367 need not be set
  // again.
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
  // Unlike the locked drawer and door, the laptop gives no sound at all for a wrong item.
  EXPECT_TRUE(soundsSince(from).empty());
  EXPECT_TRUE(flag(focusKey1_12)) << "the key stays selected";
  EXPECT_FALSE(flag(testCD_12));
}

TEST_F(Room12, SolvedWhateverTheUntestedTilesShow) {
  openTiles();
  const auto& u = rooms::room12Content().untestedTiles;
  // The untested tiles turned off upright on purpose, then every tested one upright.
  for (int n : u) {
    // An upright tile gets one tap and stands at 90; one already turned is left alone. These tiles
    // stay wrong to the end of the test.
    if (thing(tile(n)).rotation == 0) tap(tile(n));
    ASSERT_NE(thing(tile(n)).rotation, 0);
  }
  std::vector<int> tested;
  for (int n : art::kLaptop12Tiles)
    if (!untested(n) && thing(tile(n)).rotation != 0) tested.push_back(n);
  // tested.back() below needs at least one entry.
  ASSERT_FALSE(tested.empty());
  // Uprights all but the last tested tile, so the checks that follow see a puzzle one tile from
  // solved.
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
      // Four taps take a tile through all its quarter turns and back to its start, so no position
      // of it, upright included, solves the puzzle while the tested tiles are untouched.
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
  // Each place is tried with the other one's key, while both keys are held: having the right key
  // in the bar must not open it, only selecting it.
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
  // Neither attempt may mark a key as used, or the place would count as unlocked later.
  EXPECT_FALSE(flag(testKey1_12));
  EXPECT_FALSE(flag(testKey2_12));
}

}  // namespace
