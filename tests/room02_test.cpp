// Room 2 through real taps: its content against its clues, and the edge cases of the safe's
// dials that the level's walkthrough does not show. Its locks' wheels and the solved pictures
// are tested with every room's, in locks_test.cpp.
#include "rooms/room02.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/room02.h"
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

constexpr std::array kDialPositions{0, 72, 144, -144, -72};

std::string dial(int k) { return "safecom" + std::to_string(k) + "_2"; }

// How many taps bring a dial from one of its positions to another.
int turnsBetween(int from, int to) {
  const auto at = [](int a) {
    return std::find(kDialPositions.begin(), kDialPositions.end(), a) - kDialPositions.begin();
  };
  return static_cast<int>((at(to) - at(from) + 5) % 5);
}

class Room2 : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level2=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl2_btn");
    ASSERT_EQ(screen(), 31);
  }
  void toDials() {
    tap("safezoom_2");
    tap("opensafe_2");
    ASSERT_EQ(screen(), 48);
  }
  const rooms::Room2Content& content = rooms::room2Content();
};

TEST(Room2Content, TheLockOpensWithoutAWrapAndEveryDialStandsOnAPlaceItReaches) {
  const auto& c = rooms::room2Content();
  ASSERT_EQ(c.boxCombination.size(), 4u);
  ASSERT_EQ(c.boxStart.size(), 4u);
  EXPECT_NE(c.boxCombination, c.boxStart) << "a lock that starts solved only opens after a wrap, which never checks";
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_GE(c.boxCombination[i], c.boxStart[i]) << "wheel " << i + 1 << " would have to wrap past 9";
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NE(std::find(kDialPositions.begin(), kDialPositions.end(), c.dialStarts[i]), kDialPositions.end()) << i;
    EXPECT_NE(std::find(kDialPositions.begin(), kDialPositions.end(), c.dialTargets[i]), kDialPositions.end()) << i;
  }
}

TEST_F(Room2, TheNumberPlateShowsTheCombinationTheLockAccepts) {
  tap("carplate_2");
  std::string shown;
  for (const auto& t : textsOf(root().stage().ensureScreenMade(37)->background)) shown += t.text;
  shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
  EXPECT_NE(shown.find(content.boxCombination), std::string::npos) << "the plate reads " << shown;
}

TEST_F(Room2, ADialStepsThroughItsFivePlacesAndBack) {
  hold(Tool_2, iTool_2);
  toDials();
  tap("Tool2_foc");
  for (int k = 1; k <= 4; ++k) {
    const int start = content.dialStarts[static_cast<std::size_t>(k - 1)];
    ASSERT_EQ(thing(dial(k)).rotation, start) << "dial " << k << " as placed";
    // The other dials stand where they were placed, off their targets: nothing opens here.
    ASSERT_NE(start, content.dialTargets[static_cast<std::size_t>(k - 1)]);
    std::vector<int> seen;
    for (int t = 0; t < 5; ++t) {
      EXPECT_EQ(tapped(dial(k)), Sounds{"sndValve"});
      seen.push_back(thing(dial(k)).rotation);
    }
    EXPECT_EQ(seen.back(), start) << "five fifths are a whole turn";
    std::sort(seen.begin(), seen.end());
    std::vector<int> all(kDialPositions.begin(), kDialPositions.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(seen, all) << "dial " << k << " visits every place once";
  }
  EXPECT_EQ(screen(), 48);
  EXPECT_FALSE(flag(testTool_2));
}

TEST_F(Room2, DialsTurnOnlyWhileTheToolItselfIsSelected) {
  hold(Tool_2, iTool_2);
  hold(Key_2, iKey_2);
  toDials();
  // Everything but dial 4 at its target, by taps with the tool.
  tap("Tool2_foc");
  for (int k = 1; k <= 3; ++k)
    for (int n = turnsBetween(content.dialStarts[k - 1], content.dialTargets[k - 1]); n > 0; --n) tap(dial(k));
  const int last = turnsBetween(content.dialStarts[3], content.dialTargets[3]);
  ASSERT_GT(last, 0) << "the last dial must need a turn for this test";
  for (int n = last; n > 1; --n) tap(dial(4));

  // Another item selected, or none: the dials neither turn nor sound, and nothing opens.
  for (const char* other : {"Key2g_foc", "Key2g_dis"}) {
    tap(other);
    const int before = thing(dial(4)).rotation;
    EXPECT_EQ(tapped(dial(4)), Sounds{}) << other;
    EXPECT_EQ(thing(dial(4)).rotation, before) << other;
    EXPECT_EQ(screen(), 48);
  }
  EXPECT_FALSE(flag(focusTool_2));
  EXPECT_TRUE(inventory::item(root(), Tool_2).visible);

  // The tool again: the last turn opens the safe and uses the tool up.
  tap("Tool2_foc");
  EXPECT_EQ(tapped(dial(4)), (Sounds{"sndValve", "sndOpenbox"}));
  EXPECT_EQ(screen(), 46);
  EXPECT_TRUE(flag(testTool_2));
  EXPECT_FALSE(flag(focusTool_2));
  EXPECT_FALSE(inventory::item(root(), Tool_2).visible);
  EXPECT_TRUE(inventory::item(root(), Key_2).visible) << "the key held stays";
}

TEST_F(Room2, OnceSolvedTheSafeOpensDirectlyAndTheDialsAreNeverShownAgain) {
  root().set(testTool_2);
  tap("safezoom_2");
  EXPECT_EQ(tapped("opensafe_2"), Sounds{"sndOpenbox"});
  EXPECT_EQ(screen(), 46);
  tap("getkey_2");
  tap("closesafe_2");
  EXPECT_EQ(tapped("opensafe_2"), Sounds{"sndOpenbox"});
  EXPECT_EQ(screen(), 47);
}

}  // namespace
