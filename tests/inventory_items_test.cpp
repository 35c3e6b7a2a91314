// The item widgets: their tables, selection and deselection, each room's selection group,
// the stage rules and what a pick-up does to the stage.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/layout.h"
#include "inventory_fixture.h"

namespace {

using namespace inventory;
using enum inventory::Item;
using enum inventory::Overlay;
using enum shell::Flag;
using shell::Flag;
using testing_support::InventoryTest;
using testing_support::sounds;

// Relies on the Item enumerators running without a gap from 0 to kItemCount - 1, since each index
// is cast straight to an Item.
std::vector<Item> allItems() {
  std::vector<Item> out;
  for (std::size_t i = 0; i < kItemCount; ++i) out.push_back(static_cast<Item>(i));
  return out;
}

// Room names, not level numbers: level 7 is played in room "7b" and level 9 in room "7", so there
// is a "7b" here and no "9". A room left out of this list would make the placed count in the bar
// test fall short of kItemCount.
const std::vector<std::string> kRooms = {"1", "2", "3", "4", "5", "6", "7", "7b", "8", "10", "11", "12", "13", "14"};

// ---- the widgets as built ----------------------------------------------------------------------

TEST_F(InventoryTest, EveryItemStandsUnderItsNameWithItsClassAndStates) {
  ASSERT_EQ(kItemCount, 80u);
  ASSERT_EQ(root().items().size(), 80u);
  // Indexed by stage count, so slot 0 stays unused and an item with more than five stages would
  // write past the end; enlarge it if a longer item is added.
  int byStages[6] = {};
  for (Item i : allItems()) {
    rt::Node& n = thing(itemName(i));
    // Compares addresses: the lookup by name and the lookup by enumerator must reach the very same
    // node, not two nodes that look alike.
    EXPECT_EQ(&n, &node(i));
    ASSERT_NE(n.def->widget, nullptr);
    EXPECT_EQ(n.def->widget->name, className(i));
    EXPECT_TRUE(className(i).starts_with(std::string(itemName(i)) + "_")) << className(i);
    const int stages = stageCount(i);
    // Each stage has a plain state and a highlighted one: stage k stands in state 2k - 1 when
    // plain and 2k when highlighted. Choc_5 with five stages therefore has ten states. Sd_7b is
    // the exception with a single state, which is why many loops below step round it.
    EXPECT_EQ(n.stateCount(), i == Sd_7b ? 1 : 2 * stages) << itemName(i);
    if (i != Sd_7b) ++byStages[stages];
    EXPECT_FALSE(n.visible) << itemName(i) << " is in the bar before it is picked up";
    EXPECT_EQ(n.state, 1);
  }
  // The four counts add up to 79; Sd_7b, left out of the tally above, makes the 80th item. Adding
  // an item or a stage means changing these numbers as well.
  EXPECT_EQ(byStages[1], 63);
  EXPECT_EQ(byStages[2], 4);
  EXPECT_EQ(byStages[3], 11);
  EXPECT_EQ(byStages[5], 1);
}

// The state number picks the stage and the look: Screw_3 in state 4 is stage 2 highlighted, so its
// button is the deselecting one, Screw3_dis, while state 5 is stage 3 plain and shows Screw3c_foc.
// The names don't follow one pattern, hence the hand-written table.
TEST_F(InventoryTest, EachStateShowsItsOwnButtonBoundToItsHandler) {
  // Cross-checked against names written out by hand for a few items of different rooms.
  const std::vector<std::tuple<Item, int, std::string, std::string>> cases = {
      {Key1_1, 1, "Key1_foc", "Key1f"},        {Key1_1, 2, "Key1_dis", "Key1d"},
      {Key_2, 1, "Key2g_foc", "Key2gf"},       {Screw_3, 1, "Screw3b_foc", "Screw3bf"},
      {Screw_3, 4, "Screw3_dis", "Screw3d"},   {Screw_3, 5, "Screw3c_foc", "Screw3cf"},
      {Choc_5, 10, "Choc55_dis", "Choc55d"},   {Hint_14, 3, "Hintb14_foc", "Hintb14f"},
      {Sd_7b, 1, "Sd7b_foc", "Sd7bf"},         {Pointers_12, 1, "Pointers112_foc", "Pointers112f"},
  };
  for (const auto& [i, st, buttonName, handlerName] : cases) {
    root().stage().showState(node(i), st);
    ASSERT_EQ(node(i).parts.size(), 1u);
    const rt::Node& b = node(i).parts[0];
    EXPECT_EQ(b.name(), buttonName);
    // Exactly one handler may be bound, because begin() below looks at the first one alone and a
    // second would go unnoticed.
    ASSERT_EQ(b.onTap.size(), 1u) << buttonName;
    EXPECT_EQ(root().stage().handlerName(*b.onTap.begin()), handlerName);
  }
}

// Checks the layout of each room by itself, so items of different rooms may share a slot. Within a
// room the items are stacked: two rectangles count as clashing when their vertical spans overlap,
// whatever their x positions.
TEST_F(InventoryTest, ARoomsItemsTakeDistinctSlotsInsideTheBar) {
  std::set<Item> placed;
  for (const auto& room : kRooms) {
    const auto items = itemsOfRoom(room);
    ASSERT_FALSE(items.empty()) << room;
    EXPECT_LE(items.size(), 9u);
    std::vector<rt::Rect> rects;
    for (Item i : items) {
      placed.insert(i);
      EXPECT_EQ(roomOf(i), room);
      const rt::Rect r = node(i).def->rect;
      EXPECT_TRUE(r.inside(art::kItemBar)) << itemName(i);
      for (const auto& other : rects) {
        EXPECT_FALSE(other.y < r.y + r.h && r.y < other.y + other.h) << itemName(i);
      }
      rects.push_back(r);
      // The parts change with the state, so each state has to be shown in turn before its button
      // can be measured against the bar.
      for (int st = 1; st <= node(i).stateCount(); ++st) {
        root().stage().showState(node(i), st);
        for (const auto& part : node(i).parts) EXPECT_TRUE(part.def->rect.inside(art::kItemBar)) << part.name();
      }
    }
  }
  // The set drops duplicates, so equality means that each item turned up in one of the listed
  // rooms; together with the roomOf check above, no item is without a room or in two of them.
  EXPECT_EQ(placed.size(), kItemCount);
}

TEST_F(InventoryTest, PlainAndHighlightedLooksDiffer) {
  for (Item i : allItems()) {
    if (i == Sd_7b) continue;
    for (int k = 1; k <= stageCount(i); ++k) {
      root().stage().showState(node(i), 2 * k - 1);
      // The look is kept by value because the next showState replaces the part it was taken from.
      // The comparison below needs both looks at once.
      const rt::Look plain = root().stage().ensureLook(node(i).parts[0]);
      root().stage().showState(node(i), 2 * k);
      const rt::Look lit = root().stage().ensureLook(node(i).parts[0]);
      ASSERT_FALSE(plain.empty());
      EXPECT_NE(plain[0].fill, lit[0].fill) << itemName(i) << " stage " << k;
    }
  }
}

// Level numbers and room names are separate things: rooms 7 and 7b sit at levels 9 and 7, and
// asking for items of room "9" gives an empty list, not an error. Level numbers 0 and 15 are out
// of range and throw.
TEST_F(InventoryTest, LevelsMapToTheirRooms) {
  EXPECT_EQ(root().level(7).room, "7b");
  EXPECT_EQ(root().level(9).room, "7");
  EXPECT_EQ(root().level(8).room, "8");
  EXPECT_THROW((void)root().level(15), std::out_of_range);
  EXPECT_THROW((void)root().level(0), std::out_of_range);
  for (const shell::Level& l : root().levels()) EXPECT_FALSE(itemsOfRoom(l.room).empty()) << "level " << l.number;
  EXPECT_TRUE(itemsOfRoom("9").empty());
}

// ---- selecting and deselecting -------------------------------------------------------------------

TEST_F(InventoryTest, SelectingSetsTheFocusFlagAndDeselectingClearsItOnly) {
  give(Key1_1);
  give(CD_1);
  tapItem(Key1_1);
  EXPECT_TRUE(flag(focusKey1_1));
  EXPECT_EQ(state(Key1_1), 2);
  tapItem(CD_1);
  EXPECT_FALSE(flag(focusKey1_1));
  EXPECT_EQ(state(Key1_1), 1);
  EXPECT_TRUE(flag(focusCD_1));
  EXPECT_EQ(state(CD_1), 2);
  tapItem(CD_1);  // its defocus button
  EXPECT_FALSE(flag(focusCD_1));
  EXPECT_EQ(state(CD_1), 1);
  EXPECT_FALSE(flag(focusKey1_1));
}

// The leftover flag is set after the first tap on purpose, since selecting Key1_4 clears the other
// focus flags of its room. The second tap lands on the defocus button, which must clear its own
// flag and nothing more.
TEST_F(InventoryTest, DeselectingTouchesNoOtherItemOrFlag) {
  give(Key1_4);
  give(Card_4);
  tapItem(Key1_4);
  root().set(focusCard_4);  // as if left over: a defocus must not clear it
  tapItem(Key1_4);
  EXPECT_FALSE(flag(focusKey1_4));
  EXPECT_TRUE(flag(focusCard_4));
  EXPECT_EQ(state(Card_4), 1);
}

TEST_F(InventoryTest, SelectionSurvivesScreenChanges) {
  give(Key2_6);
  tapItem(Key2_6);
  root().showScreen(6);
  root().showScreen(5);
  EXPECT_EQ(state(Key2_6), 2);
  EXPECT_TRUE(shown(Key2_6));
  EXPECT_TRUE(flag(focusKey2_6));
}

// Hiding an item does not change its state: Key1_7 is still in highlighted state 2 after it has
// been used up. The next selection in the room puts it back to state 1 although it is hidden, so
// the put-back must not skip invisible items.
TEST_F(InventoryTest, AUsedUpItemIsPutBackPlainWhileHidden) {
  give(Key1_7);
  give(Pliers_7);
  tapItem(Key1_7);
  inventory::hideItem(root(), Key1_7);  // the use that consumes it
  root().clear(focusKey1_7);
  EXPECT_EQ(state(Key1_7), 2);
  tapItem(Pliers_7);
  EXPECT_EQ(state(Key1_7), 1);
  EXPECT_FALSE(shown(Key1_7));
}

// Every room, every item: selecting it clears the other focus flags of its room (and of no
// other room), and puts every other item of the room in the plain state its rule gives.
TEST_F(InventoryTest, EveryRoomsSelectionGroup) {
  for (const auto& room : kRooms) {
    const auto items = itemsOfRoom(room);
    for (Item chosen : items) {
      root().resetGame();
      for (Item i : items) give(i);
      // A pick-up does not set the stage for all items, so the chosen one is put plainly at the
      // stage its flags give. The optional can be dereferenced because all its pieces were given
      // just before; Sd_7b has no stage and would yield nullopt.
      if (chosen != Sd_7b) inventory::showStage(root(), chosen, *stageOf(root(), chosen));
      for (Item i : items)
        if (i != chosen && i != Sd_7b) root().stage().showState(node(i), 2);  // highlighted, to see them put back
      // All focus flags of the room are raised, though play would have one at most, so that a
      // selection which forgets to clear one of them is caught.
      for (Item i : items)
        if (auto f = focusFlag(i)) root().set(*f);
      const Flag foreign = room == "1" ? focusKey_2 : focusKey1_1;  // another room's selection
      root().set(foreign);
      // The coins take focus only when their count shows 4, and giving the item does not add to
      // that count, so four are added here.
      if (chosen == Coins_5)
        for (int c = 0; c < 4; ++c) inventory::addCoin(root());

      tapItem(chosen);

      SCOPED_TRACE("room " + room + ", selecting " + std::string(itemName(chosen)));
      for (Item i : items) {
        const auto f = focusFlag(i);
        if (i == chosen) {
          // Items with several stages may have some that highlight without setting a flag, so the
          // flag is demanded here of single-stage items alone. The staged ones have their own test
          // further down.
          if (f && stageCount(i) == 1) {
            EXPECT_TRUE(flag(*f)) << itemName(i);
          }
          if (chosen != Sd_7b) {
            EXPECT_EQ(state(i), 2 * *stageOf(root(), i));
          }
          continue;
        }
        // The card holder is no selection: tapping it leaves the other items of room 7b
        // highlighted in state 2 with their focus flags still set, the opposite of what the checks
        // after this branch expect.
        if (chosen == Sd_7b) {
          if (f) {
            EXPECT_TRUE(flag(*f)) << itemName(i) << " was deselected by the card holder";
          }
          EXPECT_EQ(state(i), i == Sd_7b ? 1 : 2);
          continue;
        }
        if (f) {
          EXPECT_FALSE(flag(*f)) << itemName(i);
        }
        if (i == Sd_7b) continue;
        // The plain state of the stage that the flags give, not simply one state back: an item
        // highlighted in state 2 whose rule gives stage 3 must end in state 5.
        EXPECT_EQ(state(i), 2 * *stageOf(root(), i) - 1) << itemName(i);
      }
      EXPECT_TRUE(flag(foreign));
    }
  }
}

// ---- the selection groups' close-ups, room by room --------------------------------------------------

struct CloseUpCase {
  Item selected;
  std::vector<Overlay> open;     // open before the tap
  std::vector<Overlay> closed;   // closed by it
  // May also name a close-up missing from the open list. Then the tap itself has to show it, as
  // with Flower_14, which closes exHint_14 and opens exFlower_14.
  std::vector<Overlay> kept;     // still open after it
};

TEST_F(InventoryTest, SelectingClosesTheRoomsOtherCloseUpsButNotTheOneTheItemIsUsedOn) {
  const std::vector<CloseUpCase> cases = {
      {Cloth_5, {exChoc_5}, {}, {exChoc_5}},
      {Knife_5, {exChoc_5}, {exChoc_5}, {}},
      {Card_5, {exChoc_5}, {exChoc_5}, {}},
      {Coins_5, {exChoc_5}, {exChoc_5}, {}},
      {Key_5, {exChoc_5}, {exChoc_5}, {}},
      {Ink_6, {exPaper_6}, {exPaper_6}, {}},
      {Flash_6, {exPaper_6}, {exPaper_6}, {}},
      {Key1_7b, {exHint_7b, exIpad_7b, exSd_7b}, {exHint_7b, exIpad_7b}, {exSd_7b}},
      {Pliers_7b, {exIpad_7b}, {exIpad_7b}, {}},
      {Scissors_8, {exCube_8}, {}, {exCube_8}},
      {Spray_8, {exCube_8}, {exCube_8}, {}},
      {Pliers_8, {exCube_8}, {exCube_8}, {}},
      {CD_10, {exHint_10, exNotebook_10}, {exHint_10, exNotebook_10}, {}},
      {Notebook_10, {exHint_10}, {exHint_10}, {exNotebook_10}},
      {Hint_10, {exNotebook_10}, {exNotebook_10}, {exHint_10}},
      {Hammer_11, {exToy_11, exHint_11}, {exHint_11}, {exToy_11}},
      {Ink_11, {exToy_11, exHint_11}, {exToy_11}, {exHint_11}},
      {Key1_11, {exToy_11, exHint_11}, {exToy_11, exHint_11}, {}},
      {Toy_11, {exHint_11}, {exHint_11}, {exToy_11}},
      {Coin_11, {exHint_11}, {exHint_11}, {exToy_11}},
      {Hint_11, {exToy_11}, {exToy_11}, {exHint_11}},
      {Spray_12, {exHint_12}, {}, {exHint_12}},
      {CD_12, {exHint_12}, {exHint_12}, {}},
      {Pointers_12, {exHint_12}, {exHint_12}, {}},
      {Flower_14, {exHint_14}, {exHint_14}, {exFlower_14}},
      {Unlocker_14, {exHint_14, exFlower_14}, {exHint_14, exFlower_14}, {}},
  };
  // Each item is given with all its pieces, so a staged item is tried at the stage those give. The
  // open close-ups are shown after the give and before the tap, which makes the tap the one step
  // that can close them.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(itemName(c.selected)));
    root().resetGame();
    give(c.selected);
    for (Overlay o : c.open) inventory::showOverlay(root(), o);
    tapItem(c.selected);
    for (Overlay o : c.closed) EXPECT_FALSE(shown(o)) << overlayName(o);
    for (Overlay o : c.kept) EXPECT_TRUE(shown(o)) << overlayName(o);
  }
}

// Stage 1 of the clue closes the tablet's close-up, stages 2 and 3 leave it open. With both pieces
// the clue is at stage 3, so the tap highlights it in state 6 and its close-up stands in state 3,
// the stage number itself, because close-ups have no highlighted twin.
TEST_F(InventoryTest, Room7bClueAndTabletMayStandOpenTogether) {
  for (auto [pieces, stage] : std::vector<std::pair<std::vector<Flag>, int>>{
           {{iHint1_7b}, 1}, {{iHint2_7b}, 2}, {{iHint1_7b, iHint2_7b}, 3}}) {
    root().resetGame();
    for (Flag f : pieces) root().set(f);
    inventory::showPickedUp(root(), Hint_7b);
    inventory::showOverlay(root(), exIpad_7b);
    mark();
    tapItem(Hint_7b);
    EXPECT_EQ(state(Hint_7b), 2 * stage);
    EXPECT_TRUE(shown(exHint_7b));
    EXPECT_EQ(state(exHint_7b), stage);
    EXPECT_EQ(shown(exIpad_7b), stage != 1) << "stage " << stage;
    EXPECT_EQ(played(), sounds({"sndPaper"}));
  }
}

TEST_F(InventoryTest, Room7bCardHolderOpensItsCloseUpAndTouchesNothingElse) {
  give(Key1_7b);
  give(Sd_7b);
  tapItem(Key1_7b);
  // Opened after Key1_7b is selected, since that selection would close it and the card holder's
  // tap would have nothing left to close.
  inventory::showOverlay(root(), exHint_7b);
  mark();
  tap("Sd7b_foc");
  EXPECT_TRUE(shown(exSd_7b));
  EXPECT_FALSE(shown(exHint_7b));
  EXPECT_TRUE(flag(focusKey1_7b));
  EXPECT_EQ(state(Key1_7b), 2);
  EXPECT_EQ(state(Sd_7b), 1);
  EXPECT_TRUE(played().empty());
  tapItem(Key1_7b);
  EXPECT_FALSE(flag(focusKey1_7b));
  EXPECT_TRUE(shown(exSd_7b));
}

// The card holder closes the clue's close-up but leaves the clue in state 2, still showing its
// defocus button. The next tap on the clue therefore puts it back to state 1 and does not open the
// close-up again; a further tap would be needed for that.
TEST_F(InventoryTest, Room7bCardHolderLeavesAHighlightedClueHighlighted) {
  give(Hint_7b, {iHint1_7b});
  give(Sd_7b);
  tapItem(Hint_7b);
  tap("Sd7b_foc");
  EXPECT_FALSE(shown(exHint_7b));
  EXPECT_EQ(state(Hint_7b), 2);
  tapItem(Hint_7b);
  EXPECT_EQ(state(Hint_7b), 1);
  EXPECT_FALSE(shown(exHint_7b));
}

TEST_F(InventoryTest, Room7bCardAloneOnlyHighlightsAndClosesTheClue) {
  give(Ipad_7b, {iSdcard_7b});
  inventory::showOverlay(root(), exHint_7b);
  tapItem(Ipad_7b);
  EXPECT_EQ(state(Ipad_7b), 2);
  EXPECT_FALSE(shown(exHint_7b));
  EXPECT_FALSE(shown(exIpad_7b));
  // Flags add up between gives, so the card and the tablet are now both held: stage 3, plain state
  // 5. This pick-up also drops the highlight that state 2 had, unlike the two-halves items tested
  // further down.
  give(Ipad_7b, {iIpad_7b});
  EXPECT_EQ(state(Ipad_7b), 5);
}

TEST_F(InventoryTest, UnhighlightingRoom10And11CluesLeavesTheirCloseUpsOpen) {
  for (auto [item, ov] : std::vector<std::pair<Item, Overlay>>{{Hint_10, exHint_10}, {Hint_11, exHint_11}}) {
    root().resetGame();
    give(item);
    mark();
    tapItem(item);
    EXPECT_TRUE(shown(ov));
    EXPECT_EQ(played(), sounds({"sndPaper"}));
    tapItem(item);
    EXPECT_EQ(state(item), 1);
    EXPECT_TRUE(shown(ov)) << overlayName(ov);
  }
  // The notebook closes the note's close-up, and its own defocus closes its own.
  root().resetGame();
  // Two taps on Hint_10 leave it plain with its close-up still open, the case in which the
  // notebook has to close something that no highlighted item accounts for.
  give(Hint_10);
  give(Notebook_10);
  tapItem(Hint_10);
  tapItem(Hint_10);
  tapItem(Notebook_10);
  EXPECT_TRUE(shown(exNotebook_10));
  EXPECT_FALSE(shown(exHint_10));
  tapItem(Notebook_10);
  EXPECT_FALSE(shown(exNotebook_10));
}

// Toy_11 and Coin_11 share the close-up exToy_11: the toy shows it in state 1, or 2 once
// testHammer_11 is set, and the coin in state 3 even with that flag set. Deselecting either one
// closes it. The state of exHint_11 is not chosen by the tap, so state 2 set while it was hidden
// must survive the opening.
TEST_F(InventoryTest, CloseUpsOpenInTheStateTheirStageNames) {
  // Toy_11 and Hint_12 choose by a flag; Coin_11 always 3; Hint_11 as it was left.
  give(Toy_11);
  tapItem(Toy_11);
  EXPECT_EQ(state(exToy_11), 1);
  tapItem(Toy_11);
  EXPECT_FALSE(shown(exToy_11));
  root().set(testHammer_11);
  tapItem(Toy_11);
  EXPECT_EQ(state(exToy_11), 2);
  give(Coin_11);
  tapItem(Coin_11);
  EXPECT_EQ(state(exToy_11), 3);
  EXPECT_TRUE(shown(exToy_11));
  tapItem(Coin_11);
  EXPECT_FALSE(shown(exToy_11));

  give(Hint_11);
  root().stage().showState(node(exHint_11), 2);  // inked
  tapItem(Hint_11);
  EXPECT_EQ(state(exHint_11), 2);

  give(Hint_12);
  mark();
  tapItem(Hint_12);
  EXPECT_EQ(state(exHint_12), 1);
  EXPECT_EQ(played(), sounds({"sndPaper"}));
  tapItem(Hint_12);
  EXPECT_FALSE(shown(exHint_12));
  root().set(testSpray_12);
  tapItem(Hint_12);
  EXPECT_EQ(state(exHint_12), 2);

  give(Cube_8);
  root().set(testScissors_8);
  // The flag alone does not move the widget, so the stage is set by hand: stage 2 plain is state
  // 3, and the tap then opens exCube_8 in state 2.
  inventory::showStage(root(), Cube_8, 2);
  tapItem(Cube_8);
  EXPECT_EQ(state(exCube_8), 2);
}

// Selecting the flower does two things in one tap, raising its focus flag and opening its
// close-up. Both must be undone together, whether by its own defocus or by selecting another item
// of the room.
TEST_F(InventoryTest, Room14FlowerIsUsableAndExaminedAtOnce) {
  give(Flower_14);
  give(Cloth_14);
  tapItem(Flower_14);
  EXPECT_TRUE(flag(focusFlower_14));
  EXPECT_TRUE(shown(exFlower_14));
  tapItem(Flower_14);
  EXPECT_FALSE(flag(focusFlower_14));
  EXPECT_FALSE(shown(exFlower_14));
  tapItem(Flower_14);
  tapItem(Cloth_14);
  EXPECT_FALSE(flag(focusFlower_14));
  EXPECT_FALSE(shown(exFlower_14));
  EXPECT_EQ(state(Flower_14), 1);
}

TEST_F(InventoryTest, Room14HintIsUsedFirstAndReadAfterwards) {
  give(Hint_14);
  inventory::showOverlay(root(), exFlower_14);
  inventory::showOverlay(root(), exHint_14);
  mark();
  tapItem(Hint_14);
  EXPECT_TRUE(flag(focusHint_14));
  EXPECT_TRUE(played().empty());
  EXPECT_FALSE(shown(exFlower_14));
  EXPECT_FALSE(shown(exHint_14));
  // Its use keeps it and moves it on.
  root().set(testHint_14);
  root().clear(focusHint_14);
  // Moves the widget from highlighted state 2 to plain state 3. Without this step the next tap
  // would land on the defocus button of stage 1 and nothing would be read. From state 3 the tap
  // leads to state 4 with no focus flag, as stage 2 is for reading.
  inventory::showStage(root(), Hint_14, 2);
  mark();
  tapItem(Hint_14);
  EXPECT_FALSE(flag(focusHint_14));
  EXPECT_TRUE(shown(exHint_14));
  EXPECT_EQ(played(), sounds({"sndPaper"}));
  EXPECT_EQ(state(Hint_14), 4);
}

TEST_F(InventoryTest, EightStagesPlayThePaperSoundAndNoDefocusPlaysAny) {
  std::set<std::string> withSound;
  for (Item i : allItems()) {
    if (i == Sd_7b) continue;
    for (int k = 1; k <= stageCount(i); ++k) {
      root().resetGame();
      // The state is set directly, without any found or test flags, so the sound is tied to the
      // button of that stage and not to what the player holds. The item must then be shown, as a
      // hidden one is not there to be tapped.
      root().stage().showState(node(i), 2 * k - 1);
      inventory::showItem(root(), i);
      mark();
      tapItem(i);
      const auto focusSounds = played();
      mark();
      tapItem(i);
      EXPECT_TRUE(played().empty()) << itemName(i) << " stage " << k << " plays on defocus";
      if (!focusSounds.empty()) {
        EXPECT_EQ(focusSounds, sounds({"sndPaper"}));
        withSound.insert(std::string(itemName(i)) + " " + std::to_string(k));
      }
      inventory::hideItem(root(), i);
    }
  }
  // The sound does not follow from opening a close-up: Toy_11 and Flower_14 open theirs in silence
  // and are absent here. Hint_14 plays at stage 2, where it is read, and not at stage 1, where it
  // is used.
  EXPECT_EQ(withSound, (std::set<std::string>{"Paper_6 1", "Hint_7b 1", "Hint_7b 2", "Hint_7b 3", "Hint_10 1",
                                              "Hint_11 1", "Hint_12 1", "Hint_14 2"}));
}

// ---- room 5's coins ---------------------------------------------------------------------------------

TEST_F(InventoryTest, CoinsAreUsableOnlyAtFour) {
  give(Coins_5, {iCoin1_5});
  for (int c = 0; c < 3; ++c) inventory::addCoin(root());
  EXPECT_EQ(thing("coins5_txt").text, "3");
  EXPECT_EQ(inventory::coinCount(root()), 3);
  tapItem(Coins_5);
  EXPECT_EQ(state(Coins_5), 2);
  EXPECT_FALSE(flag(focusCoins_5));
  // The fourth coin arrives while the item is highlighted but not focused. Neither the pick-up nor
  // the count grants the focus then: the first tap after it deselects, and the second selects
  // again and finds 4.
  give(Coins_5, {iCoin4_5});
  inventory::addCoin(root());
  EXPECT_EQ(thing("coins5_txt").text, "4");
  EXPECT_EQ(state(Coins_5), 2) << "a coin found leaves the selection as it was";
  EXPECT_FALSE(flag(focusCoins_5));
  tapItem(Coins_5);
  EXPECT_FALSE(flag(focusCoins_5));
  tapItem(Coins_5);
  EXPECT_TRUE(flag(focusCoins_5));
  EXPECT_EQ(thing("coins5_txt").text, "4") << "the count keeps its text in both states";
}

// The focus check compares the displayed text with "4", so "04" is refused although coinCount
// reads it as the number 4. Any change to how the count is written, such as padding, would stop
// the coins from working.
TEST_F(InventoryTest, CoinsCompareTheirDisplayAsText) {
  give(Coins_5);
  thing("coins5_txt").text = "04";
  tapItem(Coins_5);
  EXPECT_FALSE(flag(focusCoins_5));
  EXPECT_EQ(inventory::coinCount(root()), 4);
}

// ---- stage rules --------------------------------------------------------------------------------------

struct RuleCase {
  Item item;
  std::vector<Flag> flags;
  // nullopt means that none of the item's rules holds, so there is no stage to show.
  std::optional<int> stage;
};

// The fuller combinations have to be tested before the single pieces: with both screws held, a
// rule for iScrew2_3 tried first would give 2 instead of 3. What happens with no flag differs by
// item: Flash_6 falls back to stage 1, Screw_3 and Choc_5 give no stage. Choc_5 with testCloth_5
// but just the first piece stays at stage 1.
TEST_F(InventoryTest, StageRulesTestInOrder) {
  const std::vector<RuleCase> cases = {
      {Key1_1, {}, 1},
      {Sd_7b, {iSd_7b}, std::nullopt},
      {Cloth_3, {testCloth_3}, 2},
      {Cloth_3, {iCloth_3}, 1},
      {Screw_3, {iScrew1_3, iScrew2_3}, 3},
      {Screw_3, {iScrew1_3}, 1},
      {Screw_3, {iScrew2_3}, 2},
      {Screw_3, {}, std::nullopt},
      {Bat_4, {iBat1_4, iBat2_4}, 2},
      {Bat_4, {iBat2_4}, 1},
      {Bat_4, {iBat1_4}, 1},
      {Choc_5, {iChoc1_5, iChoc2_5, iChoc3_5, testCloth_5}, 5},
      {Choc_5, {iChoc1_5, iChoc2_5, iChoc3_5}, 4},
      {Choc_5, {iChoc1_5, iChoc2_5}, 3},
      {Choc_5, {iChoc1_5, testCloth_5}, 1},
      {Choc_5, {iChoc2_5}, 2},
      {Choc_5, {iChoc3_5}, std::nullopt},
      {Choc_5, {}, std::nullopt},
      {Flash_6, {iSD_6, iFlash_6}, 3},
      {Flash_6, {iSD_6}, 2},
      {Flash_6, {iFlash_6}, 1},
      {Flash_6, {}, 1},
      {Cutter_7, {iCutter1_7, iCutter2_7}, 3},
      {Cutter_7, {iCutter2_7}, 2},
      {Cutter_7, {iCutter1_7}, 1},
      {Hint_7b, {iHint1_7b, iHint2_7b}, 3},
      {Hint_7b, {iHint2_7b}, 2},
      {Hint_7b, {iHint1_7b}, 1},
      {Ipad_7b, {iIpad_7b, iSdcard_7b}, 3},
      {Ipad_7b, {iIpad_7b}, 2},
      {Ipad_7b, {iSdcard_7b}, 1},
      {Cube_8, {iKey1_8, testScissors_8}, 3},
      {Cube_8, {testScissors_8}, 2},
      {Cube_8, {iCube_8}, 1},
      {Pliers_8, {iPliers1_8, iPliers2_8}, 3},
      {Pliers_8, {iPliers2_8}, 2},
      {Pliers_8, {iPliers1_8}, 1},
      {Magnet_10, {iMagnet_10, iWire_10}, 3},
      {Magnet_10, {iWire_10}, 2},
      {Magnet_10, {iMagnet_10}, 1},
      {Screw_10, {iScrew1_10, iScrew2_10}, 3},
      {Screw_10, {iScrew2_10}, 2},
      {Screw_10, {iScrew1_10}, 1},
      {Hammer_11, {iHammer1_11, iHammer2_11}, 3},
      {Hammer_11, {iHammer2_11}, 2},
      {Hammer_11, {iHammer1_11}, 1},
      {Pointers_12, {iPointers1_12, iPointers2_12}, 2},
      {Pointers_12, {iPointers2_12}, 1},
      {Cutter_13, {iCutter1_13, iCutter2_13}, 3},
      {Cutter_13, {iCutter2_13}, 2},
      {Cutter_13, {iCutter1_13}, 1},
      {Hint_14, {testHint_14}, 2},
      {Hint_14, {iHint_14}, 1},
  };
  for (const auto& c : cases) {
    root().resetGame();
    for (Flag f : c.flags) root().set(f);
    EXPECT_EQ(stageOf(root(), c.item), c.stage) << itemName(c.item) << " with " << c.flags.size() << " flags";
  }
}

// The rule as another item's selection applies it, through taps, in the rooms whose design
// calls the case out.
struct PutBackCase {
  Item item;
  std::vector<Flag> flags;
  int shownBefore;  // the state the item stands in before the other item is selected
  Item other;
  // The plain state of the stage the flags give, 2 * stage - 1, or shownBefore unchanged when they
  // give no stage.
  int expected;
};

TEST_F(InventoryTest, OtherSelectionsPutItemsBackByTheirRule) {
  const std::vector<PutBackCase> cases = {
      {Screw_3, {iScrew2_3}, 4, Key_3, 3},
      {Screw_3, {iScrew1_3, iScrew2_3}, 2, Key_3, 5},
      {Screw_3, {}, 2, Key_3, 2},  // no screw held: the widget is not touched
      {Bat_4, {iBat1_4}, 2, Card_4, 1},
      {Choc_5, {iChoc1_5, iChoc2_5, iChoc3_5, testCloth_5}, 8, Key_5, 9},
      {Choc_5, {}, 4, Key_5, 4},
      {Flash_6, {iSD_6}, 4, Ink_6, 3},
      {Cutter_7, {iCutter2_7}, 2, Pliers_7, 3},
      {Ipad_7b, {iIpad_7b}, 4, Pliers_7b, 3},
      {Ipad_7b, {iIpad_7b, iSdcard_7b}, 6, Pliers_7b, 5},
      {Hint_7b, {iHint1_7b, iHint2_7b}, 2, Key2_7b, 5},
      {Cube_8, {iCube_8, testScissors_8, iKey1_8}, 4, Spray_8, 5},
      {Pliers_8, {iPliers2_8}, 2, Cloth_8, 3},
      {Magnet_10, {iWire_10}, 2, CD_10, 3},
      {Screw_10, {iScrew1_10, iScrew2_10}, 2, Key1_10, 5},
      {Hammer_11, {iHammer2_11}, 2, Key2_11, 3},
      {Pointers_12, {iPointers1_12}, 4, Eraser_12, 1},
      {Cutter_13, {iCutter1_13, iCutter2_13}, 2, Tool_13, 5},
      {Cutter_13, {iCutter1_13}, 4, Lamp_13, 1},
      {Hint_14, {testHint_14}, 2, Stick_14, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(itemName(c.item)) + " put back by " + std::string(itemName(c.other)));
    root().resetGame();
    for (Flag f : c.flags) root().set(f);
    // The item is set to a state that disagrees with its flags and is never shown, so the result
    // can come from the rule alone. Choc_5 stands in state 8, stage 4 highlighted, while its flags
    // give stage 5; selecting Key_5 must bring it to state 9.
    root().stage().showState(node(c.item), c.shownBefore);
    give(c.other);
    tapItem(c.other);
    EXPECT_EQ(state(c.item), c.expected);
  }
}

TEST_F(InventoryTest, Room3WashedClothCloseUpClosesWhenAnotherItemIsSelected) {
  for (Item other : {Key_3, Wire_3, Screw_3}) {
    root().resetGame();
    give(Cloth_3);
    give(other);
    root().set(testCloth_3);
    // Stage 2 is set by hand because the give above happened before the cloth was washed. Plain
    // state 3 is also where the cloth must return once the other item is selected.
    inventory::showStage(root(), Cloth_3, 2);
    tapItem(Cloth_3);
    EXPECT_TRUE(shown(exCloth_3));
    tapItem(other);
    EXPECT_FALSE(shown(exCloth_3)) << itemName(other);
    EXPECT_EQ(state(Cloth_3), 3);
  }
  // Its own stages leave the close-up alone: the unwashed cloth does not close it.
  root().resetGame();
  give(Cloth_3);
  inventory::showOverlay(root(), exCloth_3);
  tapItem(Cloth_3);
  EXPECT_TRUE(flag(focusCloth_3));
  EXPECT_TRUE(shown(exCloth_3));
}

// These stages hold an incomplete or unprepared item: the tap still moves it to an even,
// highlighted state, but the focus flag stays down, so code that tests the flag does not take the
// item as selected.
TEST_F(InventoryTest, HighlightOnlyStagesSetNoFlag) {
  const std::vector<std::pair<Item, std::vector<Flag>>> cases = {
      {Bat_4, {iBat2_4}},          {Screw_3, {iScrew1_3}},      {Screw_3, {iScrew2_3}},
      {Choc_5, {iChoc2_5}},        {Flash_6, {iSD_6}},          {Cutter_7, {iCutter1_7}},
      {Pliers_8, {iPliers1_8}},    {Pliers_8, {iPliers2_8}},    {Magnet_10, {iWire_10}},
      {Screw_10, {iScrew1_10}},    {Hammer_11, {iHammer2_11}},  {Pointers_12, {iPointers2_12}},
      {Cutter_13, {iCutter2_13}},
  };
  for (const auto& [item, flags] : cases) {
    root().resetGame();
    for (Flag f : flags) root().set(f);
    inventory::showPickedUp(root(), item);
    tapItem(item);
    EXPECT_EQ(state(item) % 2, 0) << itemName(item) << " is highlighted";
    EXPECT_FALSE(flag(*focusFlag(item))) << itemName(item);
  }
}

// ---- pick-ups -------------------------------------------------------------------------------------------

TEST_F(InventoryTest, APickUpShowsTheStageThePiecesGive) {
  // No reset stands between the gives, so pieces accumulate as in play: the second screw alone is
  // stage 2, state 3, and the first one added makes stage 3, state 5.
  give(Screw_3, {iScrew2_3});
  EXPECT_TRUE(shown(Screw_3));
  EXPECT_EQ(state(Screw_3), 3);
  give(Screw_3, {iScrew1_3});
  EXPECT_EQ(state(Screw_3), 5);

  give(Choc_5, {iChoc1_5});
  EXPECT_EQ(state(Choc_5), 1);
  give(Choc_5, {iChoc2_5});
  EXPECT_EQ(state(Choc_5), 5);

  give(Ipad_7b, {iIpad_7b});
  EXPECT_EQ(state(Ipad_7b), 3);
}

// For these two items a pick-up changes the state only when both halves are held. Giving the lone
// half again leaves it highlighted in state 2, whereas the second half moves it to stage 2, plain
// state 3, where a tap at last sets the focus flag.
TEST_F(InventoryTest, APickUpOfOneOfTwoHalvesLeavesTheStateAlone) {
  for (auto [item, first, second] : std::vector<std::tuple<Item, Flag, Flag>>{
           {Bat_4, iBat2_4, iBat1_4}, {Pointers_12, iPointers1_12, iPointers2_12}}) {
    root().resetGame();
    give(item, {first});
    EXPECT_EQ(state(item), 1);
    tapItem(item);  // the lone piece highlighted
    give(item, {});
    EXPECT_EQ(state(item), 2) << itemName(item);
    give(item, {second});
    EXPECT_EQ(state(item), 3);
    tapItem(item);
    EXPECT_TRUE(flag(*focusFlag(item)));
  }
}

// Setting a stage neither shows the item nor can highlight it: stage 4 gives state 7 and Choc_5
// stays hidden. Stages count from 1 to the item's own number, and Sd_7b accepts none, not even 1.
TEST_F(InventoryTest, ShowStageSetsOnlyPlainStates) {
  inventory::showStage(root(), Choc_5, 4);
  EXPECT_EQ(state(Choc_5), 7);
  EXPECT_FALSE(shown(Choc_5));
  EXPECT_THROW(inventory::showStage(root(), Choc_5, 6), std::out_of_range);
  EXPECT_THROW(inventory::showStage(root(), Key1_1, 0), std::out_of_range);
  EXPECT_THROW(inventory::showStage(root(), Sd_7b, 1), std::out_of_range);
}

// ---- registration -------------------------------------------------------------------------------------

TEST_F(InventoryTest, ResetHidesEveryItemInStateOneAndZeroCoins) {
  for (Item i : allItems()) {
    inventory::showItem(root(), i);
    // The last state is the highlighted one of the last stage, as far from state 1 as the item can
    // be, so a reset that merely removed the highlight would be noticed.
    root().stage().showState(node(i), node(i).stateCount());
  }
  inventory::addCoin(root());
  root().resetGame();
  for (Item i : allItems()) {
    EXPECT_FALSE(shown(i)) << itemName(i);
    EXPECT_EQ(state(i), 1) << itemName(i);
  }
  EXPECT_EQ(thing("coins5_txt").text, "0");
}

// The argument is a level number, and level 7 means room 7b, so Key1_7 of room 7 must stay. Hiding
// leaves both the highlighted state and the focus flag as they were; clearing those is not part of
// this call.
TEST_F(InventoryTest, TheLevelEndHidesItsRoomsItemsOnly) {
  give(Key1_7);
  give(Key1_7b);
  tapItem(Key1_7b);
  inventory::hideLevelItems(root(), 7);
  EXPECT_FALSE(shown(Key1_7b));
  EXPECT_EQ(state(Key1_7b), 2);
  EXPECT_TRUE(flag(focusKey1_7b));
  EXPECT_TRUE(shown(Key1_7));
}

// Screen 4 is the one that clears the bar: both the item and a close-up of a different room go,
// while screens 5 and 6 leave a held item shown, as the earlier screen-change test checks.
TEST_F(InventoryTest, ScreenFourHidesTheInventory) {
  give(Key1_1);
  inventory::showOverlay(root(), exHint_14);
  root().showScreen(4);
  EXPECT_FALSE(shown(Key1_1));
  EXPECT_FALSE(shown(exHint_14));
}

}  // namespace
