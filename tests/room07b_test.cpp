// Room 7b (level 7): the clues against the lock and the pad, and the room's edge cases that its
// walkthrough does not play, through real taps.
#include <algorithm>
#include <string>
#include <vector>

#include "art/room07b.h"
#include "game_fixture.h"
#include "screen_art.h"
#include "inventory/inventory.h"
#include "rooms/room07b.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using enum inventory::Overlay;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;
using Sounds = std::vector<std::string>;

const rooms::Room7bContent& content() { return rooms::room7bContent(); }

// The pad's buttons count from 1 to 9, so button 5 is ipadbtn5_7b; the content's padOrder uses the
// same numbers.
std::string padButton(int b) { return "ipadbtn" + std::to_string(b) + "_7b"; }

// The texts a look draws, in drawing order, with where they stand.
std::vector<DrawnText> texts(rt::LookSource& look) { return textsOf(look); }
std::vector<DrawnText> texts(const rt::Look& look) { return textsOf(look); }

class Room7bTest : public GameTest {
 protected:
  // The store is written before the launch so that the game starts with level 7's entry in it. A
  // failed assertion here keeps the test's body from running.
  void SetUp() override {
    writeStore("level7=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl7_btn");
    ASSERT_EQ(screen(), 210);
  }
  // Stands in for tapping the item's hotspot: the found flag and the item bar are set separately,
  // so a test needs both.
  void give(inventory::Item item, shell::Flag found) {
    root().set(found);
    inventory::showPickedUp(root(), item);
  }
  // The tablet with its card, switched on: the pad in its first state.
  void switchOnTablet() {
    // Card and tablet share one bar item, Ipad_7b, and differ only in their flags; both must be
    // given before the hotspot Ipad7b3_foc is tapped.
    give(Ipad_7b, iSdcard_7b);
    give(Ipad_7b, iIpad_7b);
    tap("Ipad7b3_foc");
    tap("ipad2_7b");
    // A fatal assertion in a helper returns from the helper alone, so the calling test would still
    // go on after a failure.
    ASSERT_EQ(thing("exIpad_7b").state, 3);
  }
  // Presses the first count buttons of the order, from its beginning on each call, so the pad must
  // be in state 1. A count above 5 would read past the order.
  void pressOrder(int count) {
    for (int i = 0; i < count; ++i) tap(padButton(content().padOrder[static_cast<std::size_t>(i)]));
  }
  // State k waits for the k-th button of the order: 1 after opening, 3 after two right presses.
  int padState() { return thing("ipad_mc").state; }
};

// ---- content -----------------------------------------------------------------------------------

TEST(Room7bContent, TheLockNeedsNoWrapOfWheelsOneToThreeAndThePadHasFiveDistinctButtons) {
  const auto& c = content();
  ASSERT_EQ(c.lockCombination.size(), 4u);
  ASSERT_EQ(c.lockStart.size(), 4u);
  EXPECT_EQ(c.lockStart[2], '0') << "display 3 reads 0 on every entry; the placed digit agrees";
  // The digits are compared as characters, which keep the order of their values. Wheel 4 is left
  // out, so its digit may be lower than its start.
  for (std::size_t w = 0; w < 3; ++w)
    EXPECT_GE(c.lockCombination[w], c.lockStart[w]) << "wheel " << w + 1 << " would need a wrap, which never opens";
  std::vector<int> seen;
  for (int b : c.padOrder) {
    EXPECT_TRUE(b >= 1 && b <= 9) << b;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), b), 0) << "button " << b << " twice: one tube cannot carry two turns";
    seen.push_back(b);
  }
}

TEST_F(Room7bTest, TheNoteHalvesShowTheCombinationAndTheTubeTagsThePadOrder) {
  // The note: first half two digits, second half the other two, whole note all four.
  const std::string code(content().lockCombination);
  // Indexed by note state less one: a code 1234 would give 12, 34 and 1234.
  const std::string shown[] = {code.substr(0, 2), code.substr(2), code};
  for (int s = 1; s <= 3; ++s) {
    std::string all;
    for (auto& part : inventory::overlayState(root(), exHint_7b, s).parts)
      for (const auto& t : texts(part.look)) all += t.text;
    EXPECT_EQ(all, shown[s - 1]) << "note state " << s;
  }

  // The open cabinet: tags 1 to 5 stand where the pad's buttons of those turns stand.
  std::vector<rt::Point> tag(5);
  // Kept apart from the points, since a tag that was never met would otherwise pass for one
  // standing at the default point.
  std::vector<bool> found(5, false);
  for (const auto& t : texts(root().stage().ensureScreenMade(212)->background))
    if (t.text.size() == 1 && t.text[0] >= '1' && t.text[0] <= '5') {
      // Tag 3 goes to index 2, the same index its turn has in padOrder.
      const auto i = static_cast<std::size_t>(t.text[0] - '1');
      tag[i] = t.box.centre();
      found[i] = true;
    }
  for (std::size_t i = 0; i < 5; ++i) ASSERT_TRUE(found[i]) << "no tag " << i + 1;
  // Offsets up to 20 either way count as the same row or column, so the tags need not line up
  // exactly: 15 gives 0, 25 gives 1, -25 gives -1.
  auto sign = [](float d) { return d > 20 ? 1 : d < -20 ? -1 : 0; };
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t j = 0; j < 5; ++j) {
      // Counted from 0, a button's column is the remainder by 3 and its row the quotient. Button 6
      // becomes 5, column 2 and row 1; button 2 becomes 1, column 1 and row 0. So the tag of 6
      // must stand to the right of and below the tag of 2.
      const int bi = content().padOrder[i] - 1, bj = content().padOrder[j] - 1;
      EXPECT_EQ(sign(tag[i].x - tag[j].x), (bi % 3 > bj % 3) - (bi % 3 < bj % 3)) << "columns of tags " << i + 1 << ", " << j + 1;
      EXPECT_EQ(sign(tag[i].y - tag[j].y), (bi / 3 > bj / 3) - (bi / 3 < bj / 3)) << "rows of tags " << i + 1 << ", " << j + 1;
    }
}

// ---- the tablet's close-up over the room ----------------------------------------------------------

// The tablet may stay open while the player walks the lab: on the main view it covers none of
// the things to tap nor anything drawn for them, and on the open cabinet none of the rack's
// tags that it is read with.
TEST_F(Room7bTest, TheOpenTabletCoversNothingOfTheLabNorOfTheRackItIsReadWith) {
  for (int st = 1; st <= 4; ++st) {
    SCOPED_TRACE("tablet state " + std::to_string(st));
    root().showScreen(210);
    inventory::showOverlay(root(), exIpad_7b, st);
    // Read afresh for each state, as the panel's rectangle may differ between them.
    const rt::Rect panel = thing("exIpad_7b").rect();
    for (const auto& b : root().stage().screenDef(210)->bindings) {
      const rt::Node& n = thing(std::string(rt::nameOf(b.thing)));
      EXPECT_FALSE(overlaps(n.rect(), panel)) << rt::nameOf(b.thing);
      // Checked besides the touch rectangle, because a drawing can reach beyond it.
      EXPECT_FALSE(overlaps(testing_support::reachOf(n.def->look.get(), 0, SIZE_MAX, false), panel)) << rt::nameOf(b.thing) << " as drawn";
    }
    inventory::hideOverlay(root(), exIpad_7b);
  }
  root().showScreen(212);
  inventory::showOverlay(root(), exIpad_7b, 3);
  const rt::Rect panel = thing("exIpad_7b").rect();
  int tags = 0;
  for (const auto& t : texts(root().stage().screenDef(212)->background)) {
    EXPECT_FALSE(overlaps(t.box, panel)) << t.text;
    ++tags;
  }
  // Without this count the loop would also pass on a background with no texts at all.
  EXPECT_GE(tags, 5);
}

// ---- pick-ups in the other order -----------------------------------------------------------------

TEST_F(Room7bTest, BoardAndClosetPickUpsInTheOtherOrderEndOnTheSameVariantsAndTheNoteComesWhole) {
  tap("board_7b");
  tap("getkey1_7b1");
  EXPECT_EQ(screen(), 214);
  EXPECT_FALSE(thing("Hint_7b").visible);

  root().set(testKey1_7b);  // the closet was opened once: it opens without the key
  root().showScreen(218);
  tap("opencloset_7b");
  ASSERT_EQ(screen(), 219);
  EXPECT_EQ(tapped("gethint2_7b1"), Sounds{"sndGetitem"});
  EXPECT_EQ(screen(), 221);
  EXPECT_TRUE(thing("Hint_7b").visible);
  EXPECT_EQ(thing("Hint_7b").state, 3) << "the second half alone";
  tap("Hint7b2_foc");
  EXPECT_EQ(thing("exHint_7b").state, 2);
  tap("closehint2_btn");
  tap("getpliers_7b2");
  EXPECT_EQ(screen(), 222);

  root().showScreen(210);
  // With the key already gone, the board opens on 214 instead of the screen with both things on
  // it.
  tap("board_7b");
  EXPECT_EQ(screen(), 214);
  tap("gethint1_7b2");
  EXPECT_EQ(screen(), 216);
  EXPECT_EQ(thing("Hint_7b").state, 5) << "both halves";
}

// ---- the pad -----------------------------------------------------------------------------------

TEST_F(Room7bTest, AWrongButtonInAnyStateRestartsThePadAndTakesTheMark) {
  for (int k = 1; k <= 5; ++k) {
    root().resetGame();
    root().showScreen(210);
    switchOnTablet();
    // k - 1 right presses bring the pad to state k, so the wrong press is tried once in each of
    // the five states.
    pressOrder(k - 1);
    ASSERT_EQ(padState(), k);
    // The lowest button that is not due: 1, or 2 when 1 is due. It may be one already pressed,
    // which is just as wrong out of its turn.
    int wrong = 1;
    while (wrong == content().padOrder[static_cast<std::size_t>(k - 1)]) ++wrong;
    EXPECT_EQ(tapped(padButton(wrong)), Sounds{"sndBeep"}) << "state " << k;
    EXPECT_EQ(padState(), 1) << "state " << k;
    // Only the wrong button stays at half opacity; the right presses before it leave no mark.
    for (int b = 1; b <= 9; ++b) EXPECT_EQ(thing(padButton(b)).opacity, b == wrong ? 0.5 : 1.0) << "state " << k << " button " << b;
    EXPECT_FALSE(flag(testIpad_7b));
    EXPECT_EQ(tapped(padButton(wrong)), Sounds{"sndBeep"});
    EXPECT_EQ(thing(padButton(wrong)).opacity, 1.0) << "the marked button unmarks";
  }
}

TEST_F(Room7bTest, ThePadKeepsItsStepsAcrossScreensButStartsAfreshOnEachOpening) {
  switchOnTablet();
  // The second button of the order is surely wrong first, since the order has no button twice.
  tap(padButton(content().padOrder[1]));  // wrong in state 1: marked
  pressOrder(2);
  ASSERT_EQ(padState(), 3);
  tap("drwrs_7b");
  tap("back_btn25");
  EXPECT_EQ(padState(), 3) << "the close-up stays open across screens, and so does the pad";
  // This button was pressed wrongly and then rightly as step 2, and still stands at half opacity.
  EXPECT_EQ(thing(padButton(content().padOrder[1])).opacity, 0.5);

  tap("closeipad2_btn");
  tap("Ipad7b3_foc");
  EXPECT_EQ(thing("exIpad_7b").state, 2) << "switched off again";
  tap("ipad2_7b");
  EXPECT_EQ(padState(), 1);
  for (int b = 1; b <= 9; ++b) EXPECT_EQ(thing(padButton(b)).opacity, 1.0) << b;
  // Five presses suffice only because reopening put the pad back to state 1; from state 3 the
  // first of them would be wrong.
  pressOrder(5);
  EXPECT_TRUE(flag(testIpad_7b));
  EXPECT_EQ(thing("exIpad_7b").state, 4) << "no sixth press needed";
}

// ---- the bone ----------------------------------------------------------------------------------

TEST_F(Room7bTest, TheBoneOpensOnlyWithThePadSolvedAndThePliersSelectedThenForGood) {
  // consumedNow means that this very tap uses up the pliers: they leave the bar, lose their
  // selection and set testPliers_7b. In the last case that flag alone opens the bone, with the pad
  // unsolved and nothing selected.
  struct Case {
    bool padSolved, pliersSelected, usedBefore;
    int screen;
    Sounds sounds;
    bool consumedNow;
  } cases[] = {
      {false, false, false, 230, {}, false},
      {false, true, false, 230, {}, false},
      {true, false, false, 230, {}, false},
      {true, true, false, 231, {"sndPliers"}, true},
      {false, false, true, 231, {"sndPliers"}, false},
  };
  for (const auto& c : cases) {
    root().resetGame();
    give(Pliers_7b, iPliers_7b);
    root().set(testIpad_7b, c.padSolved);
    root().set(testPliers_7b, c.usedBefore);
    root().showScreen(230);
    if (c.pliersSelected) tap("Pliers7b_foc");
    const std::string label = std::string("pad ") + (c.padSolved ? "solved" : "not solved") + ", pliers " +
                              (c.pliersSelected ? "selected" : "not selected") + (c.usedBefore ? ", used before" : "");
    // The tap happens inside this check, so the checks after it see its result and must stay below
    // it.
    EXPECT_EQ(tapped("bone_7b"), c.sounds) << label;
    EXPECT_EQ(screen(), c.screen) << label;
    // Pliers tried on an unsolved pad stay selected.
    EXPECT_EQ(flag(focusPliers_7b), c.pliersSelected && !c.consumedNow) << label;
    EXPECT_EQ(thing("Pliers_7b").visible, !c.consumedNow) << label;
    EXPECT_EQ(flag(testPliers_7b), c.usedBefore || c.consumedNow) << label;
  }
}

}  // namespace
