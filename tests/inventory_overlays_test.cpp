// The close-up overlays: their states and hotspots, the uses with and without the needed item
// selected, the takes, the tablet's power button and how each room's close button leaves the item.
#include <gtest/gtest.h>

#include <optional>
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

// Casts each index below kOverlayCount to an Overlay, so the enumerators must run from zero
// without a gap. The close-ups come out in enum order, and several tests walk this list so that an
// overlay added to the enum is covered without being named again.
std::vector<Overlay> allOverlays() {
  std::vector<Overlay> out;
  for (std::size_t i = 0; i < kOverlayCount; ++i) out.push_back(static_cast<Overlay>(i));
  return out;
}

// Every hotspot by state, written out from the design's table.
struct HotspotLine {
  Overlay overlay;
  int state;
  // The order counts: the list is compared as a whole vector with the parts in the order they
  // stand in the close-up.
  std::vector<std::pair<std::string, std::string>> hotspots;  // name, handler
};

// A state with no row here is taken to have no hotspots, so a hotspot added to a close-up without
// its row fails the comparison. A handler may serve several states: closeipad2 closes the tablet
// in states 2, 3 and 4, while the power button ipad2_7b stands in state 2 alone.
const std::vector<HotspotLine> kHotspots = {
    {exCloth_3, 1, {{"closecloth_btn", "closecloth"}}},
    {exChoc_5, 1, {{"closechoc_btn", "closechoc"}, {"cleanchoc_5", "cleanchoc5"}}},
    {exChoc_5, 2, {{"closechoc2_btn", "closechoc2"}}},
    {exPaper_6, 1, {{"closepaper_btn", "closepaper"}}},
    {exHint_7b, 1, {{"closehint_btn", "closehint"}}},
    {exHint_7b, 2, {{"closehint2_btn", "closehint2"}}},
    {exHint_7b, 3, {{"closehint3_btn", "closehint3"}}},
    {exIpad_7b, 1, {{"closeipad1_btn", "closeipad1"}}},
    {exIpad_7b, 2, {{"closeipad2_btn", "closeipad2"}, {"ipad2_7b", "ipad27b"}}},
    {exIpad_7b, 3, {{"closeipad2_btn", "closeipad2"}}},
    {exIpad_7b, 4, {{"closeipad2_btn", "closeipad2"}}},
    {exSd_7b, 1, {{"getsdcard_7b", "getsdcard7b"}}},
    {exCube_8, 1, {{"closecube8_btn", "closecube8"}, {"cutcube_8", "cutcube8"}}},
    {exCube_8, 2, {{"closecube8_btn", "closecube8"}, {"getkey1_8", "getkey18"}}},
    {exCube_8, 3, {{"closecube8_btn", "closecube8"}}},
    {exHint_10, 1, {{"closehint10_btn", "closehint10"}}},
    {exNotebook_10, 1, {{"closenb10_btn", "closenb10"}}},
    {exHint_11, 1, {{"closehint11_btn", "closehint11"}, {"useink_11", "useink11"}}},
    {exHint_11, 2, {{"closehint11_btn", "closehint11"}}},
    {exToy_11, 1, {{"closetoy11_btn", "closetoy11"}, {"usehammer_11", "usehammer11"}}},
    {exToy_11, 2, {{"closetoy11_btn", "closetoy11"}, {"getcoin_11", "getcoin11"}}},
    {exToy_11, 3, {{"closetoy11_btn", "closetoy11"}}},
    {exHint_12, 1, {{"closehint12_btn", "closehint12"}, {"usespray_12", "usespray12"}}},
    {exHint_12, 2, {{"closehint12_btn", "closehint12"}}},
    {exFlower_14, 1, {{"closeflower14_btn", "closeflower14"}}},
    {exHint_14, 1, {{"closehint14_btn", "closehint14"}}},
};

TEST_F(InventoryTest, EveryOverlayStandsWithItsClassAndStates) {
  // The name of each overlay's widget class and its number of states. exIpad_7b, for one, has
  // states 1 to 4.
  const std::vector<std::tuple<Overlay, std::string, int>> classes = {
      {exCloth_3, "exCloth_3_1", 1},   {exChoc_5, "exChoc_5_3", 2},         {exPaper_6, "exPaper_6_5", 1},
      {exHint_7b, "exHint_7b_6", 3},   {exIpad_7b, "exIpad_7b_7", 4},       {exSd_7b, "exSd_7b_11", 1},
      {exCube_8, "exCube_8_15", 3},    {exHint_10, "exHint_10_13", 1},      {exNotebook_10, "exNotebook_10_14", 1},
      {exHint_11, "exHint_11_18", 2},  {exToy_11, "exToy_11_20", 3},        {exHint_12, "exHint_12_22", 2},
      {exFlower_14, "exFlower_14_24", 1}, {exHint_14, "exHint_14_23", 1},
  };
  ASSERT_EQ(root().overlays().size(), 14u);
  // Holds the table to the enum: an overlay added without a row here stops the test before the
  // loop could pass over it.
  ASSERT_EQ(classes.size(), kOverlayCount);
  for (const auto& [o, cls, states] : classes) {
    rt::Node& n = thing(overlayName(o));
    // The lookup by name and the lookup by enum value must reach the same node, since the tests
    // use both.
    EXPECT_EQ(&n, &node(o));
    EXPECT_EQ(n.def->widget->name, cls);
    EXPECT_EQ(n.stateCount(), states);
    EXPECT_FALSE(n.visible);
    EXPECT_TRUE(n.def->blocksTaps) << overlayName(o);
  }
}

TEST_F(InventoryTest, EachOverlayStateCarriesExactlyItsHotspots) {
  for (Overlay o : allOverlays()) {
    for (int st = 1; st <= node(o).stateCount(); ++st) {
      // Starts empty for each state, so a state that matches no row is compared with an empty list
      // and not with the hotspots of the state before.
      std::vector<std::pair<std::string, std::string>> expected;
      for (const auto& line : kHotspots)
        if (line.overlay == o && line.state == st) expected = line.hotspots;
      // The state is shown before its parts are read, because node(o).parts holds the parts of the
      // state on show.
      root().stage().showState(node(o), st);
      std::vector<std::pair<std::string, std::string>> actual;
      for (const auto& part : node(o).parts) {
        // Checked before the hotspot filter, so that pictures and other parts must lie in the
        // close-up area too.
        EXPECT_TRUE(part.def->rect.inside(art::kOverlayArea)) << part.name();
        if (part.def->kind != rt::NodeKind::Hotspot) continue;
        // Exactly one handler is asserted and not merely expected, because the next line
        // dereferences begin(), which an empty set would not allow.
        ASSERT_EQ(part.onTap.size(), 1u) << part.name();
        actual.emplace_back(part.name(), root().stage().handlerName(*part.onTap.begin()));
      }
      EXPECT_EQ(actual, expected) << overlayName(o) << " state " << st;
    }
    EXPECT_TRUE(node(o).def->rect.inside(art::kOverlayArea));
  }
}

TEST_F(InventoryTest, AnOverlaysBackdropSwallowsTaps) {
  inventory::showOverlay(root(), exPaper_6);
  const rt::Rect r = node(exPaper_6).def->rect;
  // A point 10 in from the left edge and 10 up from the bottom, where the tap meets the panel
  // itself and none of its hotspots. Once the overlay is hidden, the same point must no longer
  // find it.
  EXPECT_EQ(root().stage().hitTest(r.x + 10, r.y + r.h - 10), &node(exPaper_6));
  inventory::hideOverlay(root(), exPaper_6);
  EXPECT_NE(root().stage().hitTest(r.x + 10, r.y + r.h - 10), &node(exPaper_6));
}

TEST_F(InventoryTest, ClueSlotsStandEmptyUntilTheirRoomDrawsThem) {
  int slots = 0;
  for (Overlay o : allOverlays()) {
    for (int st = 1; st <= node(o).stateCount(); ++st) {
      root().stage().showState(node(o), st);
      const auto slot = clueSlot(o, st);
      // Cleared for each state: the pointer goes into the parts of the state on show and must not
      // be carried over to the next one.
      const rt::Node* drawn = nullptr;
      for (const auto& part : node(o).parts)
        if (part.name() == std::string(overlayName(o)) + "_clue") drawn = &part;
      // Checks both ways: a state with a slot has a part named after the overlay with _clue added,
      // and a state without one has no such part.
      EXPECT_EQ(slot.has_value(), drawn != nullptr) << overlayName(o) << " state " << st;
      if (!slot) continue;
      ++slots;
      EXPECT_TRUE(slot->inside(node(o).def->rect));
      for (const auto& prim : root().stage().ensureLook(*drawn)) EXPECT_NE(prim.kind, rt::PrimKind::Text) << overlayName(o);
    }
  }
  // Guards against an empty pass: if clueSlot gave nothing for every state, and no clue part were
  // drawn, the checks above would all hold without testing a slot.
  EXPECT_GT(slots, 0);
  // exChoc_5 has two states, so 3 is out of range. clueSlot answers this with an empty optional,
  // where overlayState throws.
  EXPECT_FALSE(clueSlot(exChoc_5, 3).has_value());
}

// A room adds what it places in a close-up (its clue, the tablet's pad) while the game is built.
TEST_F(InventoryTest, ARoomCanPlaceItsOwnPartsInACloseUp) {
  // The part is added to the state's definition inside the callback given to launch. The overlay
  // is shown afterwards, and its part is then found on the stage by name, even though its look is
  // empty.
  launch({[](shell::GameRoot& r) {
    const rt::Rect slot = *inventory::clueSlot(exCloth_3, 1);
    inventory::overlayState(r, exCloth_3, 1).parts.push_back(rt::picture("roomclue_3", slot, rt::Look{}));
  }});
  inventory::showOverlay(root(), exCloth_3);
  EXPECT_NE(root().stage().find("roomclue_3"), nullptr);
  EXPECT_THROW(inventory::overlayState(root(), exCloth_3, 2), std::out_of_range);
}

// ---- uses -------------------------------------------------------------------------------------------

struct UseCase {
  Item examined;          // its selection opens the close-up
  Overlay overlay;
  Item used;              // selected to be used on the close-up
  std::string hotspot;
  std::vector<std::string> sound;
  Flag usedFlag;
  // Left empty, the examined item's state is not checked after the use. For Choc_5 it is 9, the
  // plain look of the wiped chocolate.
  std::optional<int> examinedState;  // what the use sets, where it sets one
};

const std::vector<UseCase> kUses = {
    {Choc_5, exChoc_5, Cloth_5, "cleanchoc_5", {"sndClean"}, testCloth_5, 9},
    {Cube_8, exCube_8, Scissors_8, "cutcube_8", {"sndScissors"}, testScissors_8, 3},
    {Hint_11, exHint_11, Ink_11, "useink_11", {}, testInk_11, std::nullopt},
    {Toy_11, exToy_11, Hammer_11, "usehammer_11", {"sndCoin"}, testHammer_11, std::nullopt},
    {Hint_12, exHint_12, Spray_12, "usespray_12", {"sndSpray"}, testSpray_12, std::nullopt},
};

class InventoryUse : public InventoryTest {
 protected:
  // The close-up open through its item, and the item to use on it in the bar.
  void open(const UseCase& c) {
    // Both items are in the bar before the first tap. Tapping the examined one opens its close-up,
    // which must be in state 1, the state that carries the hotspot for the use.
    give(c.examined);
    give(c.used);
    tapItem(c.examined);
    ASSERT_TRUE(shown(c.overlay));
    ASSERT_EQ(state(c.overlay), 1);
  }
};

TEST_F(InventoryUse, WorksWithTheItemSelected) {
  for (const auto& c : kUses) {
    SCOPED_TRACE(c.hotspot);
    // The rows share one game, so each starts from a reset; otherwise flags, items and overlay
    // states from the row before would carry over.
    root().resetGame();
    open(c);
    tapItem(c.used);
    ASSERT_TRUE(shown(c.overlay)) << "selecting the item to use leaves its close-up open";
    // Marked just before the tap, so that played() is compared with the sounds of the use alone
    // and not with those of the pick-ups and selections.
    mark();
    tap(c.hotspot);
    EXPECT_EQ(played(), c.sound);
    EXPECT_TRUE(flag(c.usedFlag));
    EXPECT_FALSE(shown(c.used));
    EXPECT_FALSE(flag(*focusFlag(c.used)));
    // A use that works moves the close-up from state 1 to 2 and leaves it open. For the cube,
    // state 2 is the one that offers getkey1_8.
    EXPECT_EQ(state(c.overlay), 2);
    EXPECT_TRUE(shown(c.overlay));
    if (c.examinedState) {
      EXPECT_EQ(state(c.examined), *c.examinedState);
    }
  }
}

TEST_F(InventoryUse, DoesNothingWithoutTheItemSelected) {
  for (const auto& c : kUses) {
    SCOPED_TRACE(c.hotspot);
    root().resetGame();
    open(c);
    tapItem(c.used);
    tapItem(c.used);  // deselected again
    // Read after the two taps on the other item, so that the comparison below shows what the
    // hotspot did and not what selecting did.
    const int examinedBefore = state(c.examined);
    mark();
    tap(c.hotspot);
    EXPECT_TRUE(played().empty());
    EXPECT_FALSE(flag(c.usedFlag));
    EXPECT_TRUE(shown(c.used));
    EXPECT_EQ(state(c.overlay), 1);
    EXPECT_EQ(state(c.examined), examinedBefore);
  }
}

TEST_F(InventoryTest, AHammerOfOnePieceKeepsTheToyOpenButCannotBreakIt) {
  give(Toy_11);
  // The hammer is given with one piece's flag alone. It can still be selected, but the use leaves
  // the close-up in state 1 and testHammer_11 unset.
  give(Hammer_11, {iHammer1_11});
  tapItem(Toy_11);
  tapItem(Hammer_11);
  EXPECT_TRUE(shown(exToy_11));
  tap("usehammer_11");
  EXPECT_EQ(state(exToy_11), 1);
  EXPECT_FALSE(flag(testHammer_11));
}

// ---- takes ------------------------------------------------------------------------------------------

TEST_F(InventoryTest, TakingKey1OutOfTheCutCube) {
  give(Cube_8);
  give(Scissors_8);
  tapItem(Cube_8);
  tapItem(Scissors_8);
  tap("cutcube_8");
  mark();
  tap("getkey1_8");
  EXPECT_EQ(played(), sounds({"sndGetitem"}));
  EXPECT_TRUE(flag(iKey1_8));
  EXPECT_TRUE(shown(Key1_8));
  EXPECT_EQ(state(Cube_8), 5);
  EXPECT_EQ(state(exCube_8), 3);
  // From then on the cube opens its emptied close-up.
  tap("closecube8_btn");
  // The close button left the cube highlighted, so a tap on it now would only deselect it.
  // Selecting the key first takes the highlight off the cube; the tap on the cube then selects it,
  // going from state 5 to 6, and opens the close-up in state 3.
  tapItem(Key1_8);
  tapItem(Cube_8);
  EXPECT_EQ(state(exCube_8), 3);
  EXPECT_EQ(state(Cube_8), 6);
}

TEST_F(InventoryTest, TakingTheCoinOutOfTheBrokenToy) {
  give(Toy_11);
  give(Hammer_11);
  tapItem(Toy_11);
  tapItem(Hammer_11);
  tap("usehammer_11");
  mark();
  tap("getcoin_11");
  EXPECT_EQ(played(), sounds({"sndGetitem"}));
  EXPECT_TRUE(flag(iCoin_11));
  EXPECT_TRUE(shown(Coin_11));
  EXPECT_EQ(state(Coin_11), 1);
  // The toy leaves the bar while its close-up stays open in state 3. The coin's own tap opens that
  // same close-up later, as the closing cases for Coin_11 show.
  EXPECT_FALSE(shown(Toy_11));
  EXPECT_EQ(state(exToy_11), 3);
  EXPECT_TRUE(shown(exToy_11));
}

TEST_F(InventoryTest, TakingTheMemoryCardBeforeAndAfterTheTablet) {
  // Tablet and card share the item Ipad_7b. Taken first, the card alone shows it in state 1; with
  // the tablet's flag already set, the take completes the pair and gives state 5. The key is
  // selected beforehand to show that the take does not change the selection.
  for (bool tablet : {false, true}) {
    root().resetGame();
    if (tablet) give(Ipad_7b, {iIpad_7b});
    give(Sd_7b);
    give(Key2_7b);
    tapItem(Key2_7b);
    tap("Sd7b_foc");
    mark();
    tap("getsdcard_7b");
    EXPECT_EQ(played(), sounds({"sndGetitem"}));
    EXPECT_TRUE(flag(iSdcard_7b));
    EXPECT_TRUE(shown(Ipad_7b));
    EXPECT_EQ(state(Ipad_7b), tablet ? 5 : 1);
    EXPECT_FALSE(shown(exSd_7b));
    EXPECT_FALSE(shown(Sd_7b));
    EXPECT_TRUE(flag(focusKey2_7b)) << "the take leaves the selection alone";
  }
}

// ---- the tablet -------------------------------------------------------------------------------------

TEST_F(InventoryTest, TheTabletsPowerButtonBeforeAndAfterThePadIsSolved) {
  give(Ipad_7b);  // tablet and card: stage 3
  tapItem(Ipad_7b);
  EXPECT_EQ(state(exIpad_7b), 2);
  mark();
  tap("ipad2_7b");
  EXPECT_EQ(played(), sounds({"sndTurntv"}));
  EXPECT_EQ(state(exIpad_7b), 3);
  root().set(testIpad_7b);  // the pad solved
  // The flag and the state are set by hand in place of playing the pad. The flag is what the power
  // button goes by: from state 2 it brings up state 3 while testIpad_7b is unset, and state 4 once
  // it is set.
  root().stage().showState(node(exIpad_7b), 4);
  tap("closeipad2_btn");
  EXPECT_FALSE(shown(exIpad_7b));
  EXPECT_EQ(state(Ipad_7b), 5);
  tapItem(Ipad_7b);
  EXPECT_EQ(state(exIpad_7b), 2) << "each opening starts switched off";
  mark();
  tap("ipad2_7b");
  EXPECT_EQ(played(), sounds({"sndTurntv"}));
  EXPECT_EQ(state(exIpad_7b), 4);
}

TEST_F(InventoryTest, TheTabletWithoutItsCardShowsOnlyAClose) {
  give(Ipad_7b, {iIpad_7b});
  tapItem(Ipad_7b);
  EXPECT_EQ(state(exIpad_7b), 1);
  // Parts of other states are not on the stage: the power button belongs to state 2, so find gives
  // null while state 1 is shown.
  EXPECT_EQ(root().stage().find("ipad2_7b"), nullptr);
  tap("closeipad1_btn");
  EXPECT_EQ(state(Ipad_7b), 3);
}

// ---- closing ----------------------------------------------------------------------------------------

struct CloseCase {
  Item item;
  std::vector<Flag> flags;  // pieces and steps, before the item is put in the bar
  int overlayState;         // set while hidden, where the close-up opens as left
  Overlay overlay;
  std::string close;
  int itemAfter;            // the item's state after the close
};

TEST_F(InventoryTest, ClosingShowsTheItemPlainInRooms3To7b) {
  // Plain item states are odd, each followed by its highlighted twin. Three chocolate pieces open
  // exChoc_5 with closechoc_btn and close to 7; with testCloth_5 set as well, the item opens the
  // wiped state with closechoc2_btn and closes to 9.
  const std::vector<CloseCase> cases = {
      {Cloth_3, {iCloth_3, testCloth_3}, 1, exCloth_3, "closecloth_btn", 3},
      {Choc_5, {iChoc1_5, iChoc2_5, iChoc3_5}, 1, exChoc_5, "closechoc_btn", 7},
      {Choc_5, {iChoc1_5, iChoc2_5, iChoc3_5, testCloth_5}, 1, exChoc_5, "closechoc2_btn", 9},
      {Paper_6, {iPaper_6}, 1, exPaper_6, "closepaper_btn", 1},
      {Hint_7b, {iHint1_7b}, 1, exHint_7b, "closehint_btn", 1},
      {Hint_7b, {iHint2_7b}, 1, exHint_7b, "closehint2_btn", 3},
      {Hint_7b, {iHint1_7b, iHint2_7b}, 1, exHint_7b, "closehint3_btn", 5},
      {Ipad_7b, {iIpad_7b}, 1, exIpad_7b, "closeipad1_btn", 3},
      {Ipad_7b, {iIpad_7b, iSdcard_7b}, 1, exIpad_7b, "closeipad2_btn", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.close);
    root().resetGame();
    // The flags go first because stageOf works out the item's stage from them, and its result is
    // dereferenced straight away.
    for (Flag f : c.flags) root().set(f);
    inventory::showItem(root(), c.item);
    inventory::showStage(root(), c.item, *stageOf(root(), c.item));
    tapItem(c.item);
    ASSERT_TRUE(shown(c.overlay));
    tap(c.close);
    EXPECT_FALSE(shown(c.overlay));
    EXPECT_EQ(state(c.item), c.itemAfter);
    tapItem(c.item);
    EXPECT_TRUE(shown(c.overlay)) << "the next tap opens it again";
  }
}

TEST_F(InventoryTest, ClosingTheTabletFromItsLaterStatesShowsItWithItsCard) {
  for (int st : {3, 4}) {
    root().resetGame();
    give(Ipad_7b);
    tapItem(Ipad_7b);
    root().stage().showState(node(exIpad_7b), st);
    tap("closeipad2_btn");
    EXPECT_EQ(state(Ipad_7b), 5);
  }
}

TEST_F(InventoryTest, ClosingLeavesTheItemHighlightedInRooms8To14) {
  // Here the states after closing are even, the highlighted ones, so reopening takes two taps.
  // Hint_14 closes at 4, the next tap makes it plain at 3 with the close-up still shut, and the
  // tap after that opens it again.
  const std::vector<CloseCase> cases = {
      {Cube_8, {iCube_8}, 1, exCube_8, "closecube8_btn", 2},
      {Hint_10, {iHint_10}, 1, exHint_10, "closehint10_btn", 2},
      {Notebook_10, {iNotebook_10}, 1, exNotebook_10, "closenb10_btn", 2},
      {Hint_11, {iHint_11}, 2, exHint_11, "closehint11_btn", 2},
      {Toy_11, {iToy_11}, 1, exToy_11, "closetoy11_btn", 2},
      {Coin_11, {iCoin_11}, 3, exToy_11, "closetoy11_btn", 2},
      {Hint_12, {iHint_12}, 1, exHint_12, "closehint12_btn", 2},
      {Flower_14, {iFlower_14}, 1, exFlower_14, "closeflower14_btn", 2},
      {Hint_14, {iHint_14, testHint_14}, 1, exHint_14, "closehint14_btn", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.close);
    root().resetGame();
    for (Flag f : c.flags) root().set(f);
    // Set after the reset, which puts every overlay back in state 1, and before the item is
    // tapped. The toy's close-up needs it for Coin_11: it must open in state 3, where the coin is
    // gone.
    root().stage().showState(node(c.overlay), c.overlayState);
    inventory::showItem(root(), c.item);
    inventory::showStage(root(), c.item, *stageOf(root(), c.item));
    tapItem(c.item);
    ASSERT_TRUE(shown(c.overlay));
    tap(c.close);
    EXPECT_FALSE(shown(c.overlay));
    EXPECT_EQ(state(c.item), c.itemAfter);
    tapItem(c.item);  // its defocus: plain again, the close-up still closed
    EXPECT_EQ(state(c.item), c.itemAfter - 1);
    EXPECT_FALSE(shown(c.overlay));
    tapItem(c.item);
    EXPECT_TRUE(shown(c.overlay));
  }
}

TEST_F(InventoryTest, AWipedChocolateNeverGoesBackToItsUnwipedCloseUp) {
  give(Choc_5);
  give(Cloth_5);
  tapItem(Choc_5);
  tapItem(Cloth_5);
  tap("cleanchoc_5");
  tap("closechoc2_btn");
  EXPECT_EQ(state(Choc_5), 9);
  tapItem(Choc_5);
  // Reopening goes by the chocolate's wiped stage, so the close-up comes up in state 2, which has
  // no cleanchoc_5 hotspot.
  EXPECT_EQ(state(exChoc_5), 2);
}

TEST_F(InventoryTest, ResetHidesEveryOverlayInStateOne) {
  for (Overlay o : allOverlays()) {
    // Each overlay is opened in its last state, so that for those with more than one the reset has
    // a state to put back as well as a panel to hide.
    inventory::showOverlay(root(), o, node(o).stateCount());
  }
  root().showScreen(6);
  // A change of screen must not close them, which also proves they are still open when the reset
  // comes.
  for (Overlay o : allOverlays()) EXPECT_TRUE(shown(o)) << "kept across screens";
  root().resetGame();
  for (Overlay o : allOverlays()) {
    EXPECT_FALSE(shown(o)) << overlayName(o);
    EXPECT_EQ(state(o), 1) << overlayName(o);
  }
}

}  // namespace
