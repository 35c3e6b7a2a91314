// Room 4 through real taps: the content against its locks, the projector's other roads, the
// safe dials' flags over whole turns, and the safe opened by whichever dial comes last.
#include <array>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room04.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using testing_support::GameTest;
using Sounds = std::vector<std::string>;

constexpr std::array<shell::Flag, 4> kDialFlags{safe1_4, safe2_4, safe3_4, safe4_4};

class Room4 : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level4=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl4_btn");
    ASSERT_EQ(screen(), 75);
  }
  // The dials share their hotspots' names, so a dial is tapped where it stands.
  Sounds turnDial(int dial) {
    const std::size_t from = rec().calls().size();
    const rt::Point c = thing("safebtn" + std::to_string(dial) + "_4").rect().centre();
    game->tapAt(c.x, c.y);
    return soundsSince(from);
  }
  int dialState(int dial) { return thing("safebtn" + std::to_string(dial) + "_4").state; }
  int stop(int dial) { return rooms::room4Content().dialStops[static_cast<std::size_t>(dial - 1)]; }
  // Turns a dial from its start to its stop.
  void setDial(int dial) {
    for (int s = 1; s < stop(dial); ++s) turnDial(dial);
  }
};

// ---- content -------------------------------------------------------------------------------

TEST(Room4Content, DialStopsLieInTheCycleAndTheCodeIsFourDigits) {
  const auto& c = rooms::room4Content();
  ASSERT_EQ(c.drawerCode.size(), 4u);
  ASSERT_EQ(c.drawerStart.size(), 4u);
  for (char d : c.drawerCode) EXPECT_TRUE(d >= '0' && d <= '9') << d;
  for (int s : c.dialStops) EXPECT_TRUE(s >= 2 && s <= 8) << s;
}

// ---- pick-ups ------------------------------------------------------------------------------

TEST_F(Room4, TheSecondBatteryFirstLeavesOneBatteryThenTheFirstCompletesThePair) {
  root().showScreen(83);
  tap("ball1_4");
  tap("getbat2_4");
  EXPECT_TRUE(thing("Bat_4").visible);
  EXPECT_EQ(thing("Bat_4").state, 1);
  tap("Bat14_foc");
  EXPECT_FALSE(flag(focusBat_4)) << "one battery is not usable";
  root().showScreen(76);
  tap("pillow1_4");
  tap("getbat1_4");
  EXPECT_EQ(screen(), 78);
  EXPECT_EQ(thing("Bat_4").state, 3);
  tap("Bat24_foc");
  EXPECT_TRUE(flag(focusBat_4));
}

// ---- the projector -------------------------------------------------------------------------

// Roads through the projector's screens: each step is a hotspot and the screen it shows; an
// empty item is a tap with nothing selected, a focus button selects first.
struct ProjectorStep {
  const char* select;  // focus button tapped first, or nullptr
  const char* hotspot;
  int screen;
  Sounds sounds;
};

TEST_F(Room4, CardFirstAndEveryOtherOrderReachThePlayingProjector) {
  const std::vector<std::vector<ProjectorStep>> roads{
      // card, then cover and batteries; play is silent until the batteries are in
      {{nullptr, "insertcard1_4", 99, {}},
       {"Card4_foc", "insertcard1_4", 100, {"sndInsertcd"}},
       {nullptr, "playpro1_4", 100, {}},
       {nullptr, "probat2_4", 101, {"sndOpencover"}},
       {nullptr, "insertbats1_4", 101, {}},
       {"Bat24_foc", "insertbats1_4", 104, {"sndInsertcd"}},
       {nullptr, "closebats1_4", 100, {"sndClosecover"}},
       {nullptr, "playpro1_4", 105, {"sndBeepok"}},
       {nullptr, "closepro1_4", 100, {"sndTurntv"}}},
      // cover first, card through the open cover, then the batteries
      {{nullptr, "probat1_4", 102, {"sndOpencover"}},
       {"Card4_foc", "insertcard2_4", 101, {"sndInsertcd"}},
       {"Bat24_foc", "insertbats1_4", 104, {"sndInsertcd"}},
       {nullptr, "playpro1_4", 105, {"sndBeepok"}}},
      // batteries first, cover closed again, card from outside
      {{nullptr, "probat1_4", 102, {"sndOpencover"}},
       {"Bat24_foc", "insertbats2_4", 103, {"sndInsertcd"}},
       {nullptr, "closebats2_4", 99, {"sndClosecover"}},
       {nullptr, "probat1_4", 103, {"sndOpencover"}},
       {nullptr, "closebats2_4", 99, {"sndClosecover"}},
       {"Card4_foc", "insertcard1_4", 100, {"sndInsertcd"}},
       {nullptr, "playpro1_4", 105, {"sndBeepok"}}},
  };
  for (std::size_t r = 0; r < roads.size(); ++r) {
    SCOPED_TRACE("road " + std::to_string(r + 1));
    root().resetGame();
    hold(Card_4, iCard_4);
    hold(Bat_4, iBat1_4);
    hold(Bat_4, iBat2_4);
    root().showScreen(94);
    tap("projector1_4");
    ASSERT_EQ(screen(), 99);
    for (const auto& step : roads[r]) {
      if (step.select) tap(step.select);
      EXPECT_EQ(tapped(step.hotspot), step.sounds) << step.hotspot;
      ASSERT_EQ(screen(), step.screen) << step.hotspot;
    }
    EXPECT_TRUE(flag(testCard_4));
    EXPECT_TRUE(flag(testBat_4));
    EXPECT_FALSE(thing("Card_4").visible);
    EXPECT_FALSE(thing("Bat_4").visible);
    tap("back_btn9");
    tap("projector1_4");
    EXPECT_EQ(screen(), 100) << "the projector is entered with the cover closed and the card in";
  }
}

// ---- the safe dials ------------------------------------------------------------------------

// Two full turns of each dial alone: its flag is true exactly while it shows its stop, and the
// dial runs 1, 2 ... 8, 2 ... without ever opening the safe on its own.
TEST_F(Room4, EachDialsFlagFollowsItsPositionOverWholeTurns) {
  for (int d = 1; d <= 4; ++d) {
    SCOPED_TRACE("dial " + std::to_string(d));
    root().showScreen(112);
    EXPECT_EQ(dialState(d), 1);
    int expected = 1;
    for (int t = 0; t < 15; ++t) {
      EXPECT_EQ(turnDial(d), Sounds{"sndLock"});
      expected = expected == 8 ? 2 : expected + 1;
      ASSERT_EQ(dialState(d), expected) << "tap " << t + 1;
      EXPECT_EQ(flag(kDialFlags[static_cast<std::size_t>(d - 1)]), expected == stop(d)) << "state " << expected;
    }
    EXPECT_EQ(screen(), 112);
    EXPECT_FALSE(flag(isafe_4));
  }
}

TEST_F(Room4, WhicheverDialComesLastOpensTheSafeAtOnceAndOnlyDialOneSoundsIt) {
  for (int last = 1; last <= 4; ++last) {
    SCOPED_TRACE("dial " + std::to_string(last) + " last");
    root().resetGame();
    root().showScreen(96);
    tap("box2_4");
    ASSERT_EQ(screen(), 112);
    for (int d = 1; d <= 4; ++d)
      if (d != last) setDial(d);
    for (int s = 1; s < stop(last) - 1; ++s) turnDial(last);
    ASSERT_EQ(screen(), 112);
    const Sounds want = last == 1 ? Sounds{"sndLock", "sndOpencloset"} : Sounds{"sndLock"};
    EXPECT_EQ(turnDial(last), want);
    EXPECT_EQ(screen(), 106);
    EXPECT_TRUE(flag(isafe_4));
    tap("back_btn10");
    EXPECT_EQ(tapped("box2_4"), Sounds{});
    EXPECT_EQ(screen(), 106) << "a solved safe skips the dials";
  }
}

TEST_F(Room4, EnteringTheDialsClearsFlagsSetBeforeAndStartsEveryDialAfresh) {
  root().showScreen(112);
  setDial(1);
  setDial(2);
  setDial(3);
  for (int d = 1; d <= 3; ++d) EXPECT_TRUE(flag(kDialFlags[static_cast<std::size_t>(d - 1)]));
  tap("back_btn10");
  EXPECT_EQ(screen(), 96);
  root().set(safe4_4);  // whatever the flags say, entering starts a fresh attempt
  tap("box2_4");
  for (int d = 1; d <= 4; ++d) {
    EXPECT_FALSE(flag(kDialFlags[static_cast<std::size_t>(d - 1)])) << d;
    EXPECT_EQ(dialState(d), 1) << d;
  }
  setDial(4);
  EXPECT_EQ(screen(), 112) << "the three dials set before count for nothing now";
}

}  // namespace
