// Room 5, the kitchen: its content against its clue, and the coin count and door slot cases
// that the level-5 walkthrough does not play.
#include "rooms/room05.h"

#include <algorithm>

#include "game_fixture.h"
#include "inventory/inventory.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;
using Sounds = std::vector<std::string>;

// Every test starts on screen 115, reached through the level select. After that the helpers jump
// with showScreen and tap a real hotspot, so a test can take things in whatever order it needs
// without walking there.
class Room5Test : public GameTest {
 protected:
  void SetUp() override { enterLevel5(); }
  // Kept apart from SetUp so that a test can start the level over halfway through. The ASSERT
  // leaves only this helper: when called from a test body, a failure is recorded but the caller
  // carries on.
  void enterLevel5() {
    writeStore("level5=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl5_btn");
    ASSERT_EQ(screen(), 115);
  }
  void take(int onScreen, std::string_view hotspot) {
    root().showScreen(onScreen);
    tap(hotspot);
  }
  void rackCoin() { take(141, "getcoin1_5"); }
  void sinkCoin() { take(143, "getcoin2_5"); }
  void portraitCoin() { take(119, "getcoin3_5"); }
  void ovenCoin() { take(139, "oven4_5"); }
  void allCoins() {
    rackCoin();
    sinkCoin();
    portraitCoin();
    ovenCoin();
  }
  std::string coins() { return thing("coins5_txt").text; }
};

// The digits in the wiped chocolate's close-up, left to right.
std::string clueDigits(shell::GameRoot& root) {
  // Only the part named chocclue_5 is read, so other writing in the close-up cannot slip into the
  // digits.
  auto& state = inventory::overlayState(root, inventory::Overlay::exChoc_5, 2);
  std::vector<DrawnText> texts;
  for (auto& part : state.parts)
    if (part.name == "chocclue_5")
      for (const auto& t : textsOf(part.look)) texts.push_back(t);
  // Drawing order need not be reading order, so the digits are put in order by their left edges
  // before they are joined.
  std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
  std::string out;
  for (const auto& t : texts) {
    EXPECT_GE(t.fontSize, 24) << "a clue digit must read at phone size";
    out += t.text;
  }
  return out;
}

TEST_F(Room5Test, TheWipedChocolateShowsTheCombination) {
  EXPECT_EQ(clueDigits(root()), rooms::room5Content().lockCombination);
}

TEST_F(Room5Test, TheCoinCountRisesByOneWhateverOrderTheCoinsAreFoundIn) {
  struct Coin {
    int screen;
    const char* take;
  };
  const Coin rack{141, "getcoin1_5"}, sink{143, "getcoin2_5"}, portrait{119, "getcoin3_5"}, oven{139, "oven4_5"};
  // Each order starts and ends with a different coin, so a count tied to one particular coin would
  // show up. The portrait's coin, for example, is third, second and then last.
  const std::vector<std::vector<Coin>> orders = {
      {rack, sink, portrait, oven},
      {oven, portrait, sink, rack},
      {sink, oven, rack, portrait},
  };
  for (std::size_t o = 0; o < orders.size(); ++o) {
    // SetUp has already entered the level for the first order. The later ones start over, or the
    // count would go on from 4 instead of 0.
    if (o > 0) enterLevel5();
    EXPECT_EQ(coins(), "0");
    EXPECT_FALSE(inventory::item(root(), Coins_5).visible);
    for (std::size_t i = 0; i < orders[o].size(); ++i) {
      take(orders[o][i].screen, orders[o][i].take);
      EXPECT_EQ(coins(), std::to_string(i + 1)) << "order " << o << ", coin " << i + 1;
      EXPECT_TRUE(inventory::item(root(), Coins_5).visible);
    }
  }
}

TEST_F(Room5Test, CoinsSelectedAtThreeMustBeSelectedAgainAfterTheFourth) {
  rackCoin();
  sinkCoin();
  portraitCoin();
  tap("Coins5_foc");
  // With three coins the tap changes only the widget's look, to the state 2 checked below; the
  // selection flag stays false.
  EXPECT_FALSE(flag(focusCoins_5));
  ovenCoin();
  EXPECT_EQ(coins(), "4");
  EXPECT_EQ(thing("Coins_5").state, 2) << "the fourth coin leaves the widget as it stood";

  root().showScreen(146);
  // The slot goes by the flag and not by the look: the widget still appears selected, yet the tap
  // is silent and the coins stay in the bar.
  EXPECT_EQ(tapped("insertcoins_5"), Sounds{});
  EXPECT_FALSE(flag(testCoins_5));
  EXPECT_TRUE(inventory::item(root(), Coins_5).visible);

  tap("Coins5_dis");
  tap("Coins5_foc");
  EXPECT_TRUE(flag(focusCoins_5));
  EXPECT_EQ(tapped("insertcoins_5"), Sounds{"sndCoin"});
  // Coins without the card are accepted, but the door stays shut and the screen does not change.
  EXPECT_EQ(screen(), 146);
  EXPECT_TRUE(flag(testCoins_5));
}

TEST_F(Room5Test, CardFirstThenTheCoinsOpenTheDoorOnTheCoins) {
  take(133, "getcard_5");
  allCoins();
  // Collecting the coins leaves the game on the oven's screen, so the test has to return to the
  // door before opening it.
  root().showScreen(145);
  tap("opendoor_5");
  ASSERT_EQ(screen(), 146);
  tap("Card5_foc");
  EXPECT_EQ(tapped("insertcard_5"), Sounds{});
  EXPECT_EQ(screen(), 147);
  tap("Coins5_foc");
  // Whichever payment comes second opens the door; here that is the coins, so their own sound must
  // come before the door's. The card went in silently.
  EXPECT_EQ(tapped("insertcoins_5"), (Sounds{"sndCoin", "sndOpendoor"}));
  EXPECT_EQ(screen(), 148);
  EXPECT_FALSE(inventory::item(root(), Card_5).visible);
  EXPECT_FALSE(inventory::item(root(), Coins_5).visible);
}

// The slot's back hands back only a card that was found, plain, with its selection as it was.
TEST_F(Room5Test, TheSlotsBackGivesAFoundCardBackPlainAndKeepsItsSelection) {
  root().showScreen(146);
  tap("back_btn15");
  EXPECT_EQ(screen(), 145);
  EXPECT_FALSE(inventory::item(root(), Card_5).visible) << "no card found, none handed back";

  take(133, "getcard_5");
  tap("Card5_foc");
  ASSERT_EQ(thing("Card_5").state, 2);
  root().showScreen(146);
  tap("back_btn15");
  EXPECT_EQ(screen(), 145);
  // Look and selection part here: the widget goes back to state 1 while focusCard_5 stays true.
  // That is why the card goes in below without being selected again.
  EXPECT_EQ(thing("Card_5").state, 1);
  EXPECT_TRUE(flag(focusCard_5));
  EXPECT_FALSE(flag(testCard_5));
  tap("opendoor_5");
  tap("insertcard_5");
  EXPECT_EQ(screen(), 147);
  EXPECT_TRUE(flag(testCard_5));
}

// The recipe card says that the chocolate melts in the oven and that the cloth wipes it clean:
// it shows on the fridge door the player opens first and by the oven where the chocolate goes,
// clear of the item bar and the banner.
TEST_F(Room5Test, TheRecipeCardShowsOnTheFridgeAndByTheOven) {
  for (int n : {116, 136, 137, 138, 139}) {
    const rt::ScreenDef* def = root().stage().ensureScreenMade(n);
    ASSERT_NE(def, nullptr);
    std::vector<DrawnText> texts = textsOf(def->background);
    // The card may be drawn in the background or by one of the screen's things, so the texts of
    // both are searched.
    for (const auto& t : def->things)
      for (const auto& more : textsOf(t.look)) texts.push_back(more);
    const auto card = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "Recipe"; });
    ASSERT_NE(card, texts.end()) << "screen " << n;
    EXPECT_TRUE(card->box.inside(rt::kStage)) << "screen " << n;
    EXPECT_LE(card->box.x + card->box.w, art::kItemBar.x) << "screen " << n;
    EXPECT_LE(card->box.y + card->box.h, art::kBannerArea.y) << "screen " << n;
  }
}

}  // namespace
