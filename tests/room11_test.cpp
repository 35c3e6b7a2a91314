// Room 11 (level 11): its content against its locks and clues, and the edge cases its
// walkthrough does not play, through real taps.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/layout.h"
#include "art/room11.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "inventory/looks.h"
#include "rooms/room11.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using inventory::Overlay;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

// The two locks that open, as their screens name their wheels and displays.
struct Lock {
  const char* name;
  int screen;
  std::string wheelPrefix, displayPrefix, suffix;
  std::string_view (*combination)();
  std::string_view (*placed)();
};

const Lock kCloset{"closet", 334, "lockbtn", "locktxt", "_11", [] { return rooms::room11Content().closetCombination; },
                   [] { return rooms::room11Content().closetPlaced; }};
const Lock kRedBox{"red box", 340, "lockbtnbox", "locktxtbox", "b_11",
                   [] { return rooms::room11Content().redBoxCombination; },
                   [] { return rooms::room11Content().redBoxPlaced; }};

class Room11Test : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level11=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl11_btn");
    ASSERT_EQ(screen(), 315);
  }
  static std::string wheel(const Lock& l, int w) { return l.wheelPrefix + std::to_string(w) + l.suffix; }
  std::string display(const Lock& l, int w) { return thing(l.displayPrefix + std::to_string(w) + l.suffix).text; }
  // Steps wheel w until it shows `digit`, stopping early if the lock opens.
  void turnTo(const Lock& l, int w, char digit) {
    for (int i = 0; i < 10 && screen() == l.screen && display(l, w) != std::string(1, digit); ++i) tap(wheel(l, w));
  }
  bool visible(inventory::Item i) { return inventory::item(root(), i).visible; }
};

// ---- content ---------------------------------------------------------------------------------

TEST(Room11Content, BothCombinationsAreReachedFromThePlacedWheelsWithoutAWrap) {
  const auto& c = rooms::room11Content();
  EXPECT_NO_THROW(art::checkRoom11Content(c));
  for (const Lock* l : {&kCloset, &kRedBox}) {
    const std::string_view comb = l->combination(), placed = l->placed();
    ASSERT_EQ(comb.size(), 4u) << l->name;
    ASSERT_EQ(placed.size(), 4u) << l->name;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(comb[i], placed[i]) << l->name << " wheel " << i + 1 << " would wrap";
  }
}

TEST(Room11Content, TheCheckRefusesLocksThatCannotBeOpenedAsDrawn) {
  const rooms::Room11Content bad[] = {
      {"0000", "370", "1021", "5047", "2580"},    // three digits
      {"0000", "37a8", "1021", "5047", "2580"},   // not a digit
      {"0000", "3708", "1021", "0047", "2580"},   // red box wheel 1 would wrap past 9
      {"0000", "0000", "1021", "5047", "2580"},   // the closet would need a full turn
      {"0000", "3708", "1021", "5047", "258"},    // the white box has four wheels
  };
  for (const auto& c : bad)
    EXPECT_THROW(art::checkRoom11Content(c), std::invalid_argument) << c.closetCombination << " " << c.redBoxCombination;
}

// Each clue carries its lock's digits in wheel order, at a size a phone shows, inside its place.
TEST(Room11Content, TheCoinAndTheInkedPaperShowTheirLocksCombinations) {
  const auto& c = rooms::room11Content();
  const auto slot = inventory::clueSlot(Overlay::exHint_11, 2);
  ASSERT_TRUE(slot);
  const rt::Rect coin = art::coinClueRect(inventory::viewRect(Overlay::exToy_11));
  EXPECT_TRUE(coin.inside(inventory::viewRect(Overlay::exToy_11)));
  const struct {
    rt::Look look;
    rt::Rect place;
    std::string_view want;
  } clues[] = {{art::paperClue(*slot, c), *slot, c.redBoxCombination}, {art::coinClue(coin, c), coin, c.closetCombination}};
  for (const auto& clue : clues) {
    std::vector<DrawnText> digits;
    for (const auto& t : textsOf(clue.look))
      if (t.fontSize >= 24 && isOneDigit(t)) digits.push_back(t);
    ASSERT_EQ(digits.size(), 4u) << clue.want;
    std::sort(digits.begin(), digits.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
    std::string shown;
    for (const auto& t : digits) {
      shown += t.text;
      EXPECT_TRUE(t.box.inside(clue.place)) << clue.want;
    }
    EXPECT_EQ(shown, clue.want);
  }
}

// ---- the screens -----------------------------------------------------------------------------

// Every hotspot a screen binds is what a finger at its centre reaches, off the item bar and the
// banner.
TEST_F(Room11Test, EveryBoundHotspotIsTheTopmostThingAtItsCentre) {
  expectBoundHotspotsReachable(315, 344);
}

// The clue stays open beside the wheels it opens: no wheel lies under its close-up.
TEST_F(Room11Test, TheWheelsStayClearOfTheOpenClue) {
  const struct {
    const Lock* lock;
    Overlay clue;
  } cases[] = {{&kCloset, Overlay::exToy_11}, {&kRedBox, Overlay::exHint_11}};
  for (const auto& c : cases) {
    root().showScreen(c.lock->screen);
    inventory::showOverlay(root(), c.clue);
    for (int w = 1; w <= 4; ++w) {
      rt::Node& node = thing(wheel(*c.lock, w));
      const rt::Point p = node.rect().centre();
      EXPECT_EQ(root().stage().hitTest(p.x, p.y), &node) << wheel(*c.lock, w);
    }
    inventory::hideOverlay(root(), c.clue);
  }
}

// ---- items -----------------------------------------------------------------------------------

TEST_F(Room11Test, TheHandleFirstShowsStageTwoAndTheHeadThenCompletesTheHammer) {
  tap("sofa_11");
  tap("pillowr1_11");
  tap("gethammer2_11");
  EXPECT_EQ(inventory::item(root(), Hammer_11).state, 3);
  tap("Hammer11b_foc");
  EXPECT_FALSE(flag(focusHammer_11)) << "one piece only lights up";
  tap("back_btn36");
  tap("tree_11");
  tap("gethammer1_11");
  EXPECT_EQ(screen(), 325);
  EXPECT_EQ(inventory::item(root(), Hammer_11).state, 5);
  tap("Hammer11c_foc");
  EXPECT_TRUE(flag(focusHammer_11));
}

// The door and drawer 2 test only their own key: another selected item stays selected.
TEST_F(Room11Test, ALockedPlaceWithAnotherItemSelectedPlaysClosedAndKeepsTheSelection) {
  tap("drwrs_11");
  tap("opendrwr3_11");
  tap("getink_11");
  tap("Ink11_foc");
  ASSERT_TRUE(flag(focusInk_11));
  tap("closedrwr_11");
  EXPECT_EQ(tapped("opendrwr2_11"), std::vector<std::string>{"sndClosed"});
  EXPECT_EQ(screen(), 326);
  tap("back_btn36");
  tap("door_11");
  EXPECT_EQ(tapped("opendoor_11"), std::vector<std::string>{"sndClosed"});
  EXPECT_EQ(screen(), 343);
  EXPECT_TRUE(flag(focusInk_11));
  EXPECT_TRUE(visible(Ink_11));
  EXPECT_FALSE(flag(testKey2_11));
}

// Solving the red box before key 2 was ever taken shows the key; the lock is never shown again.
TEST_F(Room11Test, OnceSolvedTheRedBoxOpensWithItsSoundAndNeverShowsTheLockAgain) {
  root().set(ilock_11);
  root().set(iHint_11);
  inventory::showItem(root(), Hint_11);
  tap("closet_11");
  tap("opencloset_11");
  tap("giftr_11");
  tap("opengift_11");
  tap("openbox_11");
  const std::string comb(kRedBox.combination());
  for (int w = 1; w <= 4; ++w) turnTo(kRedBox, w, comb[static_cast<std::size_t>(w - 1)]);
  ASSERT_EQ(screen(), 341);
  EXPECT_FALSE(visible(Hint_11));
  EXPECT_TRUE(flag(iHint_11));
  tap("closebox_11");
  EXPECT_EQ(tapped("openbox_11"), std::vector<std::string>{"sndOpenbox"});
  EXPECT_EQ(screen(), 341) << "the key is still there";
  tap("getkey2_11");
  tap("back_btn38");
  tap("giftr_11");
  tap("opengift_11");
  EXPECT_EQ(tapped("openbox_11"), std::vector<std::string>{"sndOpenbox"});
  EXPECT_EQ(screen(), 342);
}

// The door's hotspot saves before it goes on; menu and resume keep the room as it was left.
TEST_F(Room11Test, TheLevelEndSavesThenGoesOnAndResumeKeepsTheRoom) {
  const rt::ScreenDef* door = root().stage().ensureScreenMade(344);
  ASSERT_TRUE(door);
  std::vector<std::string> onEnd;
  for (const auto& b : door->bindings)
    if (rt::nameOf(b.thing) == "golevel12_11") onEnd.emplace_back(rt::nameOf(b.handlerName));
  EXPECT_EQ(onEnd, (std::vector<std::string>{"SaveData12", "golevel12"}));

  tap("toys_11");
  tap("getkey1_11");
  tap("back_btn36");
  tap("menu_btn");
  ASSERT_EQ(screen(), 5);
  tap("resume_btn");
  EXPECT_EQ(screen(), 315);
  EXPECT_TRUE(flag(iKey1_11));
  EXPECT_TRUE(visible(Key1_11));
  tap("toys_11");
  EXPECT_EQ(screen(), 323) << "the key is not there to take twice";
}

// The open closet keeps its shelf and both gifts in view while the toy's close-up (or the
// coin in it) is open over the screen: a player reads the coin and picks a gift.
TEST_F(Room11Test, TheToysCloseUpLeavesTheClosetsGiftsInView) {
  root().showScreen(333);
  rt::Node& toy = inventory::overlay(root(), Overlay::exToy_11);
  for (int st = 1; st <= 3; ++st) {
    inventory::showOverlay(root(), Overlay::exToy_11, st);
    for (const char* name : {"giftw_11", "giftr_11", "closecloset_11"}) {
      rt::Node& n = thing(name);
      EXPECT_FALSE(overlaps(n.rect(), toy.rect())) << name << " under the toy, state " << st;
      const rt::Point c = n.rect().centre();
      EXPECT_EQ(root().stage().hitTest(c.x, c.y), &n) << name << ", state " << st;
    }
    inventory::hideOverlay(root(), Overlay::exToy_11);
  }
}

// A close-up left open at the door closes with the level: the coin it still offers is handed
// out neither in room 12 nor later, and no later room's bar shows it.
TEST_F(Room11Test, TheToysCloseUpLeftOpenAtTheDoorClosesWithTheLevel) {
  hold(Toy_11, iToy_11);
  root().set(iHammer1_11);
  hold(Hammer_11, iHammer2_11);
  tap("Toy11_foc");
  tap("Hammer11c_foc");
  tap("usehammer_11");
  rt::Node& toy = inventory::overlay(root(), Overlay::exToy_11);
  ASSERT_TRUE(toy.visible);
  ASSERT_EQ(toy.state, 2) << "the coin is there to take";
  const rt::Point coin = thing("getcoin_11").def->rect.centre();

  root().showScreen(344);
  tap("golevel12_11");
  ASSERT_EQ(screen(), 345);
  EXPECT_FALSE(toy.visible);
  EXPECT_EQ(root().stage().find("getcoin_11"), nullptr);
  game->tapAt(coin.x, coin.y);  // where the coin was offered
  EXPECT_FALSE(flag(iCoin_11));
  EXPECT_FALSE(visible(Coin_11));
  for (int mainView : {345, 375}) {  // rooms 12 and 13
    root().showScreen(mainView);
    EXPECT_FALSE(visible(Coin_11)) << mainView;
    EXPECT_FALSE(toy.visible) << mainView;
  }
}

}  // namespace
