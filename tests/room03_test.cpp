// Room 3 (level 3): its content against its lock and clue, and the edge cases its walkthrough
// does not play, through real taps.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/layout.h"
#include "art/room03.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/room03.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using inventory::Overlay;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;

constexpr int kLockScreen = 69;

class Room3Test : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level3=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl3_btn");
    ASSERT_EQ(screen(), 55);
  }
  std::string wheel(int w) { return "lockbtn" + std::to_string(w) + "_3"; }
  std::string display(int w) { return thing("locktxt" + std::to_string(w) + "_3").text; }
  // Steps wheel w until it shows `digit`, stopping early if the lock opens.
  void turnTo(int w, char digit) {
    for (int i = 0; i < 10 && screen() == kLockScreen && display(w) != std::string(1, digit); ++i) tap(wheel(w));
  }
  void openLock() {
    tap("boxz_3");
    tap("openbox_3");
    ASSERT_EQ(screen(), kLockScreen);
  }
};

// ---- content ---------------------------------------------------------------------------------

TEST(Room3Content, TheCombinationIsReachedFromThePlacedWheelsWithoutAWrap) {
  const auto& c = rooms::room3Content();
  ASSERT_EQ(c.combination.size(), 4u);
  ASSERT_EQ(c.placed.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_GE(c.combination[i], c.placed[i]) << "wheel " << i + 1 << " would wrap";
  EXPECT_NO_THROW(art::checkRoom3Content(c));
}

TEST(Room3Content, TheCheckRefusesALockThatCannotBeOpenedAsDrawn) {
  const rooms::Room3Content bad[] = {
      {"734", "2015"},   // three digits
      {"73a0", "2015"},  // not a digit
      {"7340", "201"},   // placed wheels missing
      {"1340", "2015"},  // wheel 1 would have to wrap past 9
      {"2010", "2015"},  // open as the screen is entered
  };
  for (const auto& c : bad) EXPECT_THROW(art::checkRoom3Content(c), std::invalid_argument) << c.combination;
}

// The cloth's clue carries the combination's digits, in wheel order, at a size a phone shows.
TEST(Room3Content, TheWashedClothShowsTheCombinationInWheelOrder) {
  const auto& c = rooms::room3Content();
  const auto slot = inventory::clueSlot(Overlay::exCloth_3, 1);
  ASSERT_TRUE(slot);
  const rt::Look clue = art::clothClue(*slot, c);
  std::vector<DrawnText> digits;
  for (const auto& t : textsOf(clue))
    if (t.fontSize >= 24) digits.push_back(t);
  ASSERT_EQ(digits.size(), 4u);
  std::sort(digits.begin(), digits.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
  std::string shown;
  for (const auto& t : digits) {
    shown += t.text;
    EXPECT_TRUE(t.box.inside(*slot));
  }
  EXPECT_EQ(shown, c.combination);
}

// ---- the screens -----------------------------------------------------------------------------

// Every hotspot a screen binds is what a finger at its centre reaches, off the item bar and the
// banner.
TEST_F(Room3Test, EveryBoundHotspotIsTheTopmostThingAtItsCentre) {
  expectBoundHotspotsReachable(55, 73);
}

// ---- the lock --------------------------------------------------------------------------------

// Solving the lock before the cloth is found hides nothing; the cloth arrives as usual later.
TEST_F(Room3Test, SolvingTheLockBeforeTheClothIsTakenLeavesTheClothToBeTakenAsUsual) {
  openLock();
  const std::string comb(rooms::room3Content().combination);
  for (int w = 1; w <= 3; ++w) turnTo(w, comb[static_cast<std::size_t>(w - 1)]);
  ASSERT_EQ(screen(), 67);
  EXPECT_EQ(soundsSince(0).back(), "sndOpenbox");
  EXPECT_FALSE(inventory::item(root(), Cloth_3).visible);
  tap("back_btn6");
  tap("bin_3");
  tap("getcloth_3");
  EXPECT_TRUE(inventory::item(root(), Cloth_3).visible);
  EXPECT_EQ(inventory::item(root(), Cloth_3).state, 1);
  tap("back_btn6");
  tap("boxz_3");
  EXPECT_EQ(tapped("openbox_3"), std::vector<std::string>{"sndOpenbox"}) << "the lock is never shown again";
  EXPECT_EQ(screen(), 67);
}

// ---- the screw pieces ------------------------------------------------------------------------

TEST_F(Room3Test, TheBoxPieceFirstShowsStageOneAndTheToolboxPieceThenCompletesIt) {
  root().set(ilock_3);
  tap("boxz_3");
  tap("openbox_3");
  tap("getscrew1_3");
  EXPECT_EQ(screen(), 68);
  EXPECT_TRUE(inventory::item(root(), Screw_3).visible);
  EXPECT_EQ(inventory::item(root(), Screw_3).state, 1);
  tap("Screw3b_foc");  // one piece lights up and selects nothing
  EXPECT_EQ(inventory::item(root(), Screw_3).state, 2);
  EXPECT_FALSE(flag(focusScrew_3));
  tap("back_btn6");
  tap("toolbox_3");
  tap("getscrew2_3");
  EXPECT_EQ(screen(), 71);
  EXPECT_EQ(inventory::item(root(), Screw_3).state, 5) << "the whole tool, shown plain";
  tap("back_btn6");
  tap("radio_3");
  tap("openradio1_3");
  EXPECT_EQ(screen(), 62) << "not selected yet";
  tap("Screw3c_foc");
  tap("openradio1_3");
  EXPECT_EQ(screen(), 63);
}

}  // namespace
