// Where the inventory stands on the stage: the bar closing up round the items held, its tiles
// legible on a phone, and each close-up leaving its room's puzzle in view while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/items.h"
#include "art/layout.h"
#include "inventory/looks.h"
#include "inventory_fixture.h"
#include "screen_art.h"

namespace {

using namespace inventory;
using enum inventory::Item;
using enum inventory::Overlay;
using testing_support::InventoryTest;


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

// On a screen wider than the stage the bar stands at the screen's edge: its frame and items go
// with it, a finger finds each where it is drawn and no longer where the stage kept it, and the
// bar stays there across the layouts that taps bring.
TEST_F(BarTest, TheBarAtAWiderScreensEdgeTakesTheFingerWhereItIsDrawn) {
  give(Screw_10);
  give(CD_10);
  constexpr float kShift = 119;  // 844 x 390
  root().setItemBarShift(kShift);
  const int count = static_cast<int>(itemsOfRoom(roomOf(CD_10)).size());
  const rt::Point c = slotRect(0, count).centre();
  rt::Stage& stage = root().stage();
  rt::Node& cd = node(CD_10).parts.at(0);
  EXPECT_NEAR(stage.find("itembar")->rect().x, art::kItemBar.x + kShift, 0.01);
  EXPECT_EQ(stage.hitTest(c.x + kShift, c.y), &cd);
  EXPECT_NE(stage.hitTest(c.x, c.y), &cd);
  stage.pointerDown(c.x + kShift, c.y);
  stage.pointerUp(c.x + kShift, c.y);
  EXPECT_TRUE(root().flag(*focusFlag(CD_10))) << "the tap at the bar's edge selects the item";
  rt::Node& selected = node(CD_10).parts.at(0);  // its state changed: a part of its own
  EXPECT_NEAR(selected.rect().x, slotRect(0, count).x + kShift, 0.01) << "the bar is laid out again after the tap";
  root().setItemBarShift(0);
  EXPECT_EQ(stage.hitTest(c.x, c.y), &selected);
  EXPECT_THROW(root().setItemBarShift(rt::kBleed + 1), std::invalid_argument);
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

bool within(const rt::Rect& r, const rt::Rect& box) {
  constexpr float e = 0.01f;
  return r.x >= box.x - e && r.y >= box.y - e && r.x + r.w <= box.x + box.w + e && r.y + r.h <= box.y + box.h + e;
}

// Every look of every item as its tile in the bar draws it, plain and selected. The icon's box
// is one size on every tile of a room's bar, whatever the label, and the icon fills it (a
// piece of a tool as large as a round thing) without leaving it. The label stands below,
// apart from it: the whole name in its one or two lines (room 14's, nine to a bar, in one),
// each inside the card by its margin, set smaller only as far as 10 CSS pixels at 844 x 390.
TEST_F(BarTest, EveryTileHasItsIconOfOneSizeClearOfALabelInsideTheCard) {
  for (const std::string_view room : {"1", "2", "3", "4", "5", "6", "7", "7b", "8", "10", "11", "12", "13", "14"}) {
    std::optional<rt::Rect> iconBox;
    for (Item i : itemsOfRoom(room)) {
      for (int st = 1; st <= node(i).stateCount(); ++st) {
        root().stage().showState(node(i), st);
        const rt::NodeDef& tile = *node(i).parts.at(0).def;
        const std::string prefix = tile.name.substr(0, tile.name.rfind('_'));
        SCOPED_TRACE(tile.name);
        const art::ItemLook& look = stageLook(prefix);
        const art::TileLayout t = art::tileLayout(tile.rect, look.label);
        if (!iconBox) iconBox = t.icon;
        EXPECT_EQ(t.icon.w, iconBox->w);
        EXPECT_EQ(t.icon.h, iconBox->h);
        EXPECT_TRUE(t.card.inside(tile.rect));

        // The card first, the label's lines last, the icon (and its shadow) between.
        const rt::Look& drawn = root().stage().ensureLook(node(i).parts.at(0));
        const auto n = static_cast<std::size_t>(t.lineCount);
        ASSERT_GE(drawn.size(), n + 2);
        const rt::Rect icon = testing_support::reachOf(drawn, 1, drawn.size() - n);
        EXPECT_TRUE(within(icon, t.icon)) << "the icon leaves its box";
        EXPECT_GE(std::max(icon.w / t.icon.w, icon.h / t.icon.h), 0.95f) << "the icon is smaller than its box";

        EXPECT_LE(t.lineCount, room == "14" ? 1 : 2);
        std::string words;
        for (std::size_t k = 0; k < n; ++k) {
          const rt::Prim& line = drawn[drawn.size() - n + k];
          ASSERT_EQ(line.kind, rt::PrimKind::Text);
          words += (k ? "\n" : "") + std::string(drawn.text(line));
          const rt::Rect inner{t.card.x + art::kTileMargin, t.card.y, t.card.w - 2 * art::kTileMargin, t.card.h};
          EXPECT_TRUE(line.box.inside(inner)) << "'" << drawn.text(line) << "' reaches the card's edge";
          EXPECT_GE(line.box.y, t.icon.y + t.icon.h + 1) << "'" << drawn.text(line) << "' touches the icon";
          EXPECT_GE(line.fontSize, 12.3f) << "'" << drawn.text(line) << "'";
          EXPECT_LE(line.fontSize, art::kLabelSize);
        }
        EXPECT_EQ(words, look.label);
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
// goes on, each with what is drawn for it there (the thing, the item lying, the lock), and the
// pictures the player reads there (a clue, a lock's chart).
struct KeepClear {
  Overlay overlay;
  std::vector<int> states;
  int screen;
  std::vector<std::string> hotspots;  // none: every hotspot the screen binds
  bool whole = false;                 // each one wholly in view, not only reached
  std::string first = {};             // tapped before, to bring up the puzzle on the screen
  std::vector<std::string> pictures = {};
  bool drawn = true;                  // what is drawn for each hotspot stays clear of the close-up too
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
      // The toy is opened where the closet's gifts are, and its coin used on the closet's lock.
      {exToy_11, {1, 2, 3}, 333, {}},
      {exToy_11, {3}, 334, wheels("lockbtn", "_11", 1, 4), true},
      {exHint_12, {1, 2}, 367, {"phrs_12", "pmins_12"}, true},
      {exFlower_14, {1}, 433, {"useflower_14", "usecloth_14"}, true},
      {exFlower_14, {1}, 435, {"getkey2_14"}, false, {}, {"plantmiddle_14"}},
      {exHint_14, {1}, 430, {"moveflowers2_14", "usehint_14"}},
      {exHint_14, {1}, 433, {"useflower_14", "usecloth_14"}},
      {exHint_14, {1}, 440, {"getkey3_14"}, false, {}, {"boxlock_14"}},
      {exHint_14, {1}, 442, {"boxmc14_1", "boxmc14_2", "boxmc14_3", "boxmc14_4"}, true, {}, {"boxcycle_14"}},
  };
  // The card holder has no close button: it stays open until its card is taken, so it leaves
  // every place of its room to the finger, though not every thing drawn there to the eye. (The
  // cube's close-up is the one place its scissors and its key are used; it keeps nothing else
  // from the player.)
  for (int n = 210; n <= 234; ++n) rows.push_back({exSd_7b, {1}, n, {}, false, {}, {}, false});
  return rows;
}

// Where a close-up covers what is drawn for a thing: the first of its shapes (not a shadow or a
// glow) that reaches under the panel by more than an outline's width, or nothing.
std::optional<rt::Rect> coveredShape(const rt::Node& n, const rt::Rect& panel) {
  const rt::Look& look = n.def->look.get();
  const rt::Point by{n.rect().x - n.def->rect.x, n.rect().y - n.def->rect.y};
  for (const rt::Prim& p : look) {
    if (testing_support::isFaint(look, p)) continue;
    const rt::Rect reach = testing_support::shapeReach(p);
    const rt::Rect r{reach.x + by.x + 2, reach.y + by.y + 2, reach.w - 4, reach.h - 4};
    if (overlaps(r, panel)) return r;
  }
  return std::nullopt;
}

// Close-ups that cover part of what is drawn for a thing, or still cover what the player needs:
// on 212 the tablet lies over the closet's swung-open door, drawn with the tube rack it opens
// onto (the rack and its tags stay clear: room 7b's own test reads them).
enum class Known { No, Drawn, Everything };
Known knownCover(Overlay o, int screen) {
  return o == exIpad_7b && screen == 212 ? Known::Drawn : Known::No;
}

TEST_F(InventoryTest, AnOpenCloseUpLeavesItsPuzzleToTheFinger) {
  auto& stage = root().stage();
  for (const KeepClear& row : keepClear()) {
    for (int st : row.states) {
      const std::string where =
          std::string(overlayName(row.overlay)) + " state " + std::to_string(st) + " on " + std::to_string(row.screen);
      SCOPED_TRACE(where);
      const Known known = knownCover(row.overlay, row.screen);
      if (known == Known::Everything) continue;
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
      if (!row.drawn || known == Known::Drawn) continue;
      std::vector<std::string> things = names;
      things.insert(things.end(), row.pictures.begin(), row.pictures.end());
      for (const auto& name : things) {
        rt::Node* n = stage.find(name);
        ASSERT_TRUE(n && n->visible) << name;
        if (const auto r = coveredShape(*n, panel))
          ADD_FAILURE() << "what is drawn for " << name << " lies under the close-up at " << r->x << ", " << r->y << " (" << r->w
                        << " x " << r->h << ")";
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
