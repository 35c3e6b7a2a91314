// Where the inventory stands on the stage: the bar closing up round the items held, its tiles
// legible on a phone, and each close-up leaving its room's puzzle in view while it is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/layout.h"
#include "inventory/looks.h"
#include "inventory_fixture.h"

namespace {

using namespace inventory;
using enum inventory::Item;
using enum inventory::Overlay;
using testing_support::InventoryTest;

bool overlaps(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class BarTest : public InventoryTest {
 protected:
  // The item's button as a finger meets it: what the hit-testing finds at the middle of the
  // room's slot `k`.
  rt::Node* atSlot(int k, int count) {
    const rt::Point c = slotRect(k, count).centre();
    return root().stage().hitTest(c.x, c.y);
  }
  // The items held stand in exactly these slots, top to bottom, and nothing stands below them.
  void expectBar(const std::vector<Item>& shown) {
    const int count = static_cast<int>(itemsOfRoom(roomOf(shown.front())).size());
    for (std::size_t k = 0; k < shown.size(); ++k) {
      rt::Node& part = node(shown[k]).parts.at(0);
      EXPECT_NEAR(part.rect().y, slotRect(static_cast<int>(k), count).y, 0.01) << itemName(shown[k]);
      EXPECT_EQ(atSlot(static_cast<int>(k), count), &part) << itemName(shown[k]) << " in slot " << k;
    }
    const rt::Node* below = atSlot(static_cast<int>(shown.size()), count);
    EXPECT_TRUE(below == nullptr || below->name() == "itembar") << below->name() << " below the last item";
  }
};

TEST_F(BarTest, TheItemsHeldStandOneAfterAnotherInTheRoomsBarOrder) {
  // Picked up in another order than the bar's; each pick-up closes up at once.
  give(Screw_10);
  expectBar({Screw_10});
  give(CD_10);
  give(Key2_10);
  expectBar({CD_10, Key2_10, Screw_10});
  hideItem(root(), CD_10);
  expectBar({Key2_10, Screw_10});
  showItem(root(), CD_10);
  expectBar({CD_10, Key2_10, Screw_10});
}

TEST_F(BarTest, AnItemUsedUpLeavesNoGap) {
  for (Item i : {Card_5, Choc_5, Cloth_5, Key_5, Knife_5}) give(i);
  root().set(shell::Flag::focusCloth_5);
  tapItem(Choc_5);
  tapItem(Cloth_5);
  tap("cleanchoc_5");  // the cloth wipes the chocolate and is used up
  ASSERT_FALSE(shown(Cloth_5));
  expectBar({Card_5, Choc_5, Key_5, Knife_5});
  tapItem(Knife_5);  // the knife is reached in its new place
  EXPECT_TRUE(flag(shell::Flag::focusKnife_5));
}

TEST_F(BarTest, RoomFourteensNineItemsFitWithTapTargetsAFingerMeets) {
  const std::vector<Item> nine = itemsOfRoom("14");
  ASSERT_EQ(nine.size(), 9u);
  for (Item i : nine) give(i);
  expectBar(nine);
  float bottom = 0;
  for (Item i : nine) {
    const rt::Rect r = node(i).parts.at(0).rect();
    EXPECT_TRUE(r.inside(art::kItemBar)) << itemName(i);
    EXPECT_GE(r.h, 44) << itemName(i);
    EXPECT_GE(r.y, bottom) << itemName(i);
    bottom = r.y + r.h;
  }
  for (Item i : nine) {
    tapItem(i);
    EXPECT_EQ(state(i) % 2, 0) << itemName(i) << " is selected by a tap on it";
  }
}

// At 844 x 390 the stage is drawn at 390 / 480 of its size: a label of 11 CSS pixels is 13.6
// stage units. Every label stands inside its tile in one or two lines; room 14's, with nine
// tiles to the bar, in one.
TEST_F(BarTest, EveryLabelIsLargeEnoughAndStaysOnItsTile) {
  for (std::size_t n = 0; n < kItemCount; ++n) {
    const Item i = static_cast<Item>(n);
    for (int st = 1; st <= node(i).stateCount(); ++st) {
      root().stage().showState(node(i), st);
      const rt::NodeDef& tile = *node(i).parts.at(0).def;
      // The label's lines span the tile (an icon may carry a small text of its own: "INK").
      std::vector<testing_support::DrawnText> texts;
      for (const auto& t : testing_support::textsOf(root().stage().ensureLook(node(i).parts.at(0))))
        if (t.box.w == tile.rect.w) texts.push_back(t);
      ASSERT_FALSE(texts.empty()) << tile.name;
      EXPECT_LE(texts.size(), roomOf(i) == "14" ? 1u : 2u) << tile.name;
      for (const auto& t : texts) {
        EXPECT_GE(t.fontSize, 13.6f) << tile.name << " '" << t.text << "'";
        EXPECT_TRUE(t.box.inside(tile.rect)) << tile.name << " '" << t.text << "'";
        EXPECT_LE(t.text.size(), 9u) << tile.name << " '" << t.text << "' is too long for a line";
      }
    }
  }
}

TEST_F(BarTest, TheFrameStandsOnLevelScreensAndWheneverAnItemIsHeld) {
  rt::Node& frame = thing("itembar");
  EXPECT_FALSE(frame.visible) << "the main menu with nothing held";
  tap("play_btn");
  EXPECT_TRUE(frame.visible) << "level 1's main view";
  tap("menu_btn");
  EXPECT_FALSE(frame.visible);
  give(Key1_1);
  EXPECT_TRUE(frame.visible);
}

// ---- close-ups out of the way ------------------------------------------------------------------

// What an open close-up leaves to the player: the lock it is the clue for (every wheel reached
// and wholly in view, so its digits show) and the places where its item is used or the room
// goes on.
struct KeepClear {
  Overlay overlay;
  std::vector<int> states;
  int screen;
  std::vector<std::string> hotspots;  // none: every hotspot the screen binds
  bool whole = false;                 // each one wholly in view, not only reached
  std::string first = {};             // tapped before, to bring up the puzzle on the screen
};

std::vector<std::string> wheels(const std::string& stem, const std::string& room, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k) + room);
  return out;
}

std::vector<KeepClear> keepClear() {
  std::vector<KeepClear> rows = {
      {exCloth_3, {1}, 69, wheels("lockbtn", "_3", 1, 4), true},
      {exChoc_5, {2}, 135, wheels("lockbtn", "_5", 1, 3), true},
      // The paper's colours are typed on the laptop's keypad, left of the close-up area.
      {exPaper_6, {1}, 174,
       {"num1_6", "num2_6", "num3_6", "num4_6", "num5_6", "num6_6", "num7_6", "num8_6", "num9_6", "passresetbtn_6",
        "passokbtn_6"},
       false, "openpuz_6"},
      {exHint_7b, {1, 2, 3}, 229, wheels("lockbtn", "_7b", 1, 4), true},
      {exIpad_7b, {1, 2, 3, 4}, 210, {"closet_7b", "door_7b"}},
      // The pad's order stands on the tube rack, left of the cabinet's right door.
      {exIpad_7b, {3}, 212, {"closetubeboard_7b"}},
      {exHint_10, {1}, 275, wheels("lockbtn", "_10", 1, 2), true},
      {exNotebook_10, {1}, 275, wheels("lockbtn", "_10", 3, 4), true},
      {exHint_11, {2}, 340, wheels("lockbtnbox", "b_11", 1, 4), true},
      {exToy_11, {3}, 334, wheels("lockbtn", "_11", 1, 4), true},
      {exHint_12, {1, 2}, 367, {"phrs_12", "pmins_12"}, true},
      {exFlower_14, {1}, 433, {"useflower_14", "usecloth_14"}, true},
      {exFlower_14, {1}, 435, {"getkey2_14"}},
      {exHint_14, {1}, 430, {"moveflowers2_14"}},
      {exHint_14, {1}, 433, {"useflower_14", "usecloth_14"}},
      {exHint_14, {1}, 442, {"boxmc14_1", "boxmc14_2", "boxmc14_3", "boxmc14_4"}, true},
  };
  // The card holder has no close button: it stays open until its card is taken, so it leaves
  // every place of its room to the finger. (The cube's close-up is the one place its scissors
  // and its key are used; it keeps nothing else from the player.)
  for (int n = 210; n <= 234; ++n) rows.push_back({exSd_7b, {1}, n, {}});
  return rows;
}

TEST_F(InventoryTest, AnOpenCloseUpLeavesItsPuzzleToTheFinger) {
  auto& stage = root().stage();
  for (const KeepClear& row : keepClear()) {
    for (int st : row.states) {
      const std::string where =
          std::string(overlayName(row.overlay)) + " state " + std::to_string(st) + " on " + std::to_string(row.screen);
      SCOPED_TRACE(where);
      stage.showScreen(row.screen);
      if (!row.first.empty()) tap(row.first);
      for (std::size_t o = 0; o < kOverlayCount; ++o) hideOverlay(root(), static_cast<Overlay>(o));
      showOverlay(root(), row.overlay, st);
      const rt::Rect panel = node(row.overlay).rect();
      std::vector<std::string> names = row.hotspots;
      if (names.empty())
        for (const auto& b : stage.screenDef(row.screen)->bindings) names.emplace_back(rt::nameOf(b.thing));
      for (const auto& name : names) {
        rt::Node* n = stage.find(name);
        ASSERT_TRUE(n && n->visible) << name;
        const rt::Point c = n->rect().centre();
        const bool reached = stage.hitTest(c.x, c.y) == n;
        const bool free = reached && (!row.whole || !overlaps(n->rect(), panel));
        EXPECT_TRUE(free) << name << (reached ? " is partly covered" : " is not reached");
      }
    }
  }
}

TEST_F(InventoryTest, ACloseUpMovedOffItsPlaceIsBackInItOnEveryOtherScreen) {
  root().stage().showScreen(275);
  showOverlay(root(), exNotebook_10);
  const rt::Rect moved = node(exNotebook_10).rect();
  EXPECT_NE(moved, node(exNotebook_10).def->rect);
  EXPECT_TRUE(moved.inside(rt::kStage));
  tap("back_btn31");
  EXPECT_EQ(node(exNotebook_10).rect(), node(exNotebook_10).def->rect);
  EXPECT_TRUE(node(exNotebook_10).rect().inside(art::kOverlayArea));
}

// A close-up's close button and the name of what can be done on it sit in the panel's frame,
// clear of the picture of the thing.
TEST_F(InventoryTest, CloseButtonsAndActionNamesKeepOffTheThing) {
  for (std::size_t n = 0; n < kOverlayCount; ++n) {
    const Overlay o = static_cast<Overlay>(n);
    const rt::Rect panel = overlayLook(o).rect;
    const rt::Rect view = viewRect(o);
    EXPECT_TRUE(view.inside(panel)) << overlayName(o);
    for (const rt::Rect r : {spotRect(o, Spot::Close), markRect(o)}) {
      EXPECT_TRUE(r.inside(panel)) << overlayName(o);
      EXPECT_FALSE(overlaps(r, view)) << overlayName(o);
    }
    EXPECT_FALSE(overlaps(spotRect(o, Spot::Close), markRect(o))) << overlayName(o);
    EXPECT_GE(spotRect(o, Spot::Close).h, 34) << overlayName(o);
  }
}

}  // namespace
