// Room 6: its content against its locks and clues, and the edge cases its walkthrough does not
// play, through real taps.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/room06.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room06.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

// The strings keep the order textsOf gives them. The clue tests below depend on it, since they
// pair a text with its neighbour or read on from a label.
std::vector<std::string> texts(const rt::Look& look) {
  std::vector<std::string> out;
  for (const auto& t : textsOf(look)) out.push_back(t.text);
  return out;
}
std::vector<std::string> texts(const rt::LookSource& look) { return texts(look.get()); }
std::vector<std::string> texts(rt::LookSource& look) { return texts(look.ensure()); }

// Matches a whole string against the palette's names, so a colour mentioned inside a longer
// sentence does not count.
bool isColour(const std::string& s) {
  for (const auto& c : art::passwordColours())
    if (c.name == s) return true;
  return false;
}

TEST(Room6Content, PasswordTypeableLockReachableWithoutAWrapAndTilesToTurn) {
  const auto& c = rooms::room6Content();
  ASSERT_EQ(c.laptopPassword.size(), 5u);
  for (char d : c.laptopPassword) EXPECT_TRUE(d >= '1' && d <= '9') << "the keypad has keys 1 to 9 only";
  ASSERT_EQ(c.drawerCombination.size(), 3u);
  ASSERT_EQ(c.drawerStart.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Strictly greater, not just free of a wrap: a wheel placed on '3' with '3' as its digit would
    // fail too, because each wheel must need at least one step.
    EXPECT_GT(c.drawerCombination[i], c.drawerStart[i]) << "wheel " << i + 1 << " must reach its digit by stepping up";
    EXPECT_LE(c.drawerCombination[i], '9');
  }
  int turned = 0;
  for (int t : c.tileTurns) {
    EXPECT_EQ(t % 90, 0) << t;
    // The comparison adds 1 for a tile that stands turned and 0 for one whose turn normalises to
    // nothing.
    turned += rt::normaliseRotation(t) != 0;
  }
  EXPECT_GE(turned, 8) << "most tiles should need turning";
}

// ---- the clues, read from what the screens draw ----------------------------------------------

class Room6 : public GameTest {
 protected:
  // Unlike a start through the level select, this resets the game and jumps straight to screen
  // 150, so no stored progress is needed.
  void SetUp() override {
    launch();
    root().resetGame();
    root().showScreen(150);
  }
  rt::Node& laptop() { return thing("puzmc_6"); }
  // Taps one key per digit: "62" taps num6_6 and then num2_6. The keypad must already be showing.
  void typeOnLaptop(std::string_view digits) {
    for (char d : digits) tap(std::string("num") + d + "_6");
  }
};

TEST_F(Room6, ThePaperOrdersTheSheetsColouredDigitsIntoThePassword) {
  // The sheet after the ink: each digit is drawn just before the name of its colour.
  const rt::ScreenDef* sheet = root().stage().ensureScreenMade(171);
  ASSERT_NE(sheet, nullptr);
  std::vector<std::string> drawn = texts(sheet->background);
  for (const auto& t : sheet->things) {
    auto more = texts(t.look);
    drawn.insert(drawn.end(), more.begin(), more.end());
  }
  std::map<std::string, std::string> digitOf;
  // Starts at 1 because each colour name looks back at the text before it.
  for (std::size_t i = 1; i < drawn.size(); ++i)
    if (isColour(drawn[i])) digitOf[drawn[i]] = drawn[i - 1];
  ASSERT_EQ(digitOf.size(), 5u) << "five colours on the sheet";

  // The paper's close-up lists the colours in order.
  std::string read;
  // Each colour on the paper adds the digit found for it on the sheet. A colour the sheet lacks
  // adds an empty string, so the result comes out too short and the comparison fails.
  for (auto& part : inventory::overlayState(root(), inventory::Overlay::exPaper_6, 1).parts)
    for (const auto& t : texts(part.look))
      if (isColour(t)) read += digitOf[t];
  EXPECT_EQ(read, rooms::room6Content().laptopPassword);
}

TEST_F(Room6, TheSolvedLaptopShowsDrawerFoursCombination) {
  const rt::WidgetClass& cls = root().stage().ensureClass(root().classNamed("puzmc_6_532"));
  ASSERT_EQ(cls.states.size(), 4u);
  std::string digits;
  bool after = false;
  for (const auto& part : cls.states[3].parts)
    for (const auto& t : texts(part.look)) {
      // The label is noted only after the test for a digit, so collecting begins with the next
      // text: "Drawer 4", "1", "2", "3" gives "123". The flag lives outside both loops, so label
      // and digits may sit in different parts.
      if (after && t.size() == 1) digits += t;
      after = after || t == "Drawer 4";
    }
  EXPECT_EQ(digits, rooms::room6Content().drawerCombination);
}

// ---- edge cases ----------------------------------------------------------------------------------

TEST_F(Room6, StickFirstShowsStateOneAndTheCardMakesItWholeAndUsable) {
  tap("desk1_6");
  tap("drwrs_6");
  tap("opendrwr2_6");
  tap("getflash_6");
  EXPECT_EQ(thing("Flash_6").state, 1);
  tap("Flash6_foc");
  EXPECT_FALSE(flag(focusFlash_6)) << "the stick alone only highlights";
  root().showScreen(172);
  tap("lap2_6");
  EXPECT_EQ(screen(), 172) << "the stick without its card does not go in";
  EXPECT_FALSE(flag(testFlash_6));

  root().showScreen(153);
  tap("openbook_6");
  tap("getsd_6");
  // The completed stick has its own state and its own focus button, Flash6b_foc; only that one
  // sets the selection flag.
  EXPECT_EQ(thing("Flash_6").state, 5);
  tap("Flash6b_foc");
  EXPECT_TRUE(flag(focusFlash_6));
}

TEST_F(Room6, LockedPlacesPlayClosedAndLeaveTheWrongItemSelected) {
  // Both items are held from the start so that each case can select one that does not fit its
  // lock.
  hold(Ink_6, iInk_6);
  hold(Key2_6, iKey2_6);
  struct Case {
    int screen;
    const char* hotspot;
    const char* focus;
    shell::Flag focusFlag;
  };
  const Case cases[] = {
      {156, "opencloset1_6", "Key26_foc", focusKey2_6},  // the door's key on closet 1
      {178, "opendoor_6", "Ink6_foc", focusInk_6},
  };
  for (const auto& c : cases) {
    root().showScreen(c.screen);
    tap(c.focus);
    expectLocked(c.screen, c.hotspot);
    EXPECT_TRUE(flag(c.focusFlag)) << c.hotspot;
  }
  EXPECT_FALSE(flag(testKey1_6));
  EXPECT_FALSE(flag(testKey2_6));
}

TEST_F(Room6, EmptyPasswordIsWrongAndLeavingTheLaptopForgetsTypingAndTheIndicator) {
  // Stands in for having put the stick in, so the test can begin at the laptop.
  root().set(testFlash_6);
  root().showScreen(173);
  tap("lap3_6");
  tap("openpuz_6");
  EXPECT_EQ(laptop().state, 2);
  tap("passokbtn_6");
  EXPECT_EQ(thing("wp_6").opacity, 1.0) << "an empty password is wrong";
  // Three of the five digits are typed and then abandoned. If they survived leaving, the full
  // password typed further down would follow them and be wrong.
  typeOnLaptop(rooms::room6Content().laptopPassword.substr(0, 3));
  tap("back_btn19");
  EXPECT_EQ(screen(), 173);
  tap("lap3_6");
  EXPECT_EQ(laptop().state, 1);
  tap("openpuz_6");
  EXPECT_EQ(laptop().state, 2) << "not solved yet";
  EXPECT_EQ(thing("pass6_txt").text, "");
  EXPECT_EQ(thing("wp_6").opacity, 0.0);
  typeOnLaptop(rooms::room6Content().laptopPassword);
  tap("passokbtn_6");
  EXPECT_EQ(laptop().state, 3);
  EXPECT_TRUE(flag(ilap_6));
  // The password sets only ilap_6; the tiles, tracked by ipuz_6, are still to be solved.
  EXPECT_FALSE(flag(ipuz_6));
}

TEST_F(Room6, TilesStartInTheirPlacedTurnsOnEveryEntry) {
  root().set(testFlash_6);
  // With the password already accepted, openpuz_6 leads straight to the tiles in state 3.
  root().set(ilap_6);
  const auto& c = rooms::room6Content();
  for (int round = 0; round < 2; ++round) {
    root().showScreen(174);
    tap("openpuz_6");
    ASSERT_EQ(laptop().state, 3);
    for (int n = 1; n <= 16; ++n)
      EXPECT_EQ(thing("puz" + std::to_string(n) + "_6").rotation,
                rt::normaliseRotation(c.tileTurns[static_cast<std::size_t>(n - 1)]))
          << "tile " << n << ", entry " << round + 1;
    // These turns matter to the next round, which must find tiles 1 and 2 back in their placed
    // turns. A first entry alone could not show that.
    tap("puz1_6");
    tap("puz2_6");
  }
}

TEST(Room6Art, ContentTheLocksCannotTakeIsRefused) {
  const rooms::Room6Content good = rooms::room6Content();
  // Each copy of the good content is spoilt in a single field, so a refusal can come only from
  // that field. The unchanged content is checked at the end to show that it passes.
  std::vector<rooms::Room6Content> bad(6, good);
  bad[0].laptopPassword = "6284";     // too short
  bad[1].laptopPassword = "62047";    // no key for 0
  bad[2].drawerCombination = "39";    // two wheels only
  bad[3].drawerCombination = "3a5";
  bad[4].tileTurns.fill(0);           // already solved: no turn could ever solve it
  bad[5].tileTurns[3] = 45;           // not a quarter
  for (const auto& c : bad) {
    rt::WidgetClass cls;
    EXPECT_THROW(art::laptopPuzzle(cls, c), std::invalid_argument);
  }
  rt::WidgetClass cls;
  EXPECT_NO_THROW(art::laptopPuzzle(cls, good));
}

}  // namespace
