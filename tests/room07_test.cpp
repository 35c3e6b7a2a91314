// Room 7 (level 9), the games room: its content against its keypad, and the places whose
// screen depends on the room's progress, through real taps. The walkthrough level09.txt
// plays the room's chain itself.
#include <string>
#include <vector>

#include "art/room07.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room07.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using Sounds = std::vector<std::string>;

class Room7Test : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level9=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl9_btn");
    ASSERT_EQ(screen(), 185);
  }
  void type(std::string_view digits) {
    for (char d : digits) tap(std::string("num") + d + "_7");
  }
  std::string password() { return art::treadmillPassword(rooms::room7Content()); }
};

// The balls spell a code the keypad can type.
TEST_F(Room7Test, TheBallsSpellACodeTheKeypadCanType) {
  EXPECT_EQ(password().size(), 5u);
  for (char d : password()) EXPECT_TRUE(d >= '0' && d <= '9') << password();
}

// Every key types its digit; only 4 and 0 do it in silence.
TEST_F(Room7Test, EveryKeyTypesItsDigitAndOnlyFourAndZeroAreSilent) {
  root().showScreen(203);
  std::string typed;
  for (char d : std::string("1234567890")) {
    const Sounds played = tapped(std::string("num") + d + "_7");
    typed += d;
    EXPECT_EQ(played, (d == '4' || d == '0') ? Sounds{} : Sounds{"sndBeep"}) << "key " << d;
    EXPECT_EQ(thing("pass7_txt").text, typed);
  }
}

TEST_F(Room7Test, AWrongCodeKeepsItsDigitsInFrontAndAnEmptyOneIsWrong) {
  root().showScreen(203);
  EXPECT_EQ(tapped("passokbtn_7"), Sounds{"sndBeepok"});
  EXPECT_EQ(thing("wp_7").opacity, 1.0) << "an empty code is wrong";

  root().showScreen(203);
  type("9");
  type(password());
  tap("passokbtn_7");
  EXPECT_EQ(screen(), 203);
  EXPECT_FALSE(flag(irun_7));
  EXPECT_EQ(thing("wp_7").opacity, 1.0);

  tap("passresetbtn_7");
  type(password());
  tap("passokbtn_7");
  EXPECT_EQ(screen(), 202);
  EXPECT_TRUE(flag(irun_7));
}

// The treadmill from the main view and from the billiard close-up: running with the blade only
// between the code and the take; its console leads to the keypad until the blade is taken.
TEST_F(Room7Test, TheTreadmillShowsTheBladeOnlyBetweenTheCodeAndTheTake) {
  struct Case {
    bool running, bladeTaken;
    int treadmill;    // what running1_7 shows
    int console;      // what running2_7 then shows (0: nothing happens)
  };
  const Case cases[] = {{false, false, 201, 203}, {true, false, 202, 0}, {true, true, 201, 201}, {false, true, 201, 201}};
  for (const Case& k : cases) {
    for (int from : {185, 186}) {
      SCOPED_TRACE("irun_7 " + std::to_string(k.running) + ", iCutter1_7 " + std::to_string(k.bladeTaken) + ", from " +
                   std::to_string(from));
      root().set(irun_7, k.running);
      root().set(iCutter1_7, k.bladeTaken);
      root().showScreen(from);
      tap("running1_7");
      ASSERT_EQ(screen(), k.treadmill);
      if (k.treadmill != 201) continue;
      EXPECT_EQ(tapped("running2_7"), Sounds{});
      EXPECT_EQ(screen(), k.console);
    }
  }
}

TEST_F(Room7Test, TheTrampolineShowsWholeThenCutWithTheKeyThenEmpty) {
  struct Case {
    bool cut, keyTaken;
    int shown;
  };
  const Case cases[] = {{false, false, 204}, {true, false, 205}, {true, true, 206}};
  for (const Case& k : cases) {
    for (int from : {185, 186}) {
      root().set(testCutter_7, k.cut);
      root().set(iKey1_7, k.keyTaken);
      root().showScreen(from);
      tap("trampoline1_7");
      EXPECT_EQ(screen(), k.shown) << "testCutter_7 " << k.cut << ", iKey1_7 " << k.keyTaken << ", from " << from;
    }
  }
}

// The grip first, then the blade: the cutter shows the grip alone, then is complete, and only
// the complete cutter cuts the trampoline.
TEST_F(Room7Test, TheCutterPiecesInTheOtherOrder) {
  tap("billiard1_7");
  tap("billiard2_7");
  tap("getcutter2_7");
  EXPECT_EQ(screen(), 188);
  EXPECT_EQ(thing("Cutter_7").state, 3);
  tap("Cutter7b_foc");
  EXPECT_FALSE(flag(focusCutter_7)) << "the grip alone cuts nothing";
  tap("back_btn21");
  tap("trampoline1_7");
  EXPECT_EQ(tapped("cuttrampoline_7"), Sounds{});
  EXPECT_EQ(screen(), 204);

  root().set(irun_7);
  root().showScreen(202);
  tap("getcutter1_7");
  EXPECT_EQ(screen(), 201);
  EXPECT_EQ(thing("Cutter_7").state, 5) << "complete and shown plain, though the grip was highlighted";
  tap("Cutter7c_foc");
  EXPECT_TRUE(flag(focusCutter_7));
  root().showScreen(204);
  EXPECT_EQ(tapped("cuttrampoline_7"), Sounds{"sndScissors"});
  EXPECT_EQ(screen(), 205);
}

// A wrong item on the closet and the door: locked, and the item stays selected; the darts
// ignore anything but the pliers.
TEST_F(Room7Test, TheWrongItemOpensNothingAndStaysSelected) {
  root().set(iKey2_7);
  inventory::showPickedUp(root(), Key2_7);
  tap("Key27_foc");
  root().showScreen(191);
  EXPECT_EQ(tapped("opencloset_7"), Sounds{"sndClosed"});
  EXPECT_EQ(screen(), 191);
  EXPECT_TRUE(flag(focusKey2_7));
  root().showScreen(194);
  EXPECT_EQ(tapped("movedarts1_7"), Sounds{});
  EXPECT_EQ(screen(), 194);
  EXPECT_TRUE(flag(focusKey2_7));
  EXPECT_FALSE(flag(testPliers_7));
}

// The billiard close-up keeps the main view's ways to the balls, the treadmill and the door.
TEST_F(Room7Test, TheBilliardCloseUpLeadsStraightOn) {
  const std::pair<const char*, int> ways[] = {{"balls1_7", 189}, {"running1_7", 201}, {"door1_7", 207}, {"back_btn20", 185}};
  for (const auto& [hotspot, shown] : ways) {
    root().showScreen(186);
    tap(hotspot);
    EXPECT_EQ(screen(), shown) << hotspot;
  }
}

}  // namespace
