// Room 1 (level 1) as it is drawn: the box's tile panel, once its pattern has opened the box,
// stays lit wherever the box is seen.
#include <string>
#include <vector>

#include "art/props.h"
#include "rooms/room01.h"
#include "rooms/rooms.h"
#include "screen_art.h"

namespace {

using enum shell::Flag;
using testing_support::GameTest;
using testing_support::shapesFilled;

class Room1 : public GameTest {
 protected:
  void SetUp() override {
    launch();
    tap("play_btn");
    ASSERT_EQ(screen(), 10);
  }
  int litTiles() { return shapesFilled(root(), art::kLitTileFace); }
  int designated() { return static_cast<int>(rooms::room1Content().gridTiles.size()); }
};

// Solved by its pattern, the box's panel shows that pattern on every screen that draws the box
// afterwards: open with the key, open, and shut again.
TEST_F(Room1, TheSolvedBoxKeepsItsPanelLitOnEveryScreenThatDrawsIt) {
  tap("boxbtn_1");
  ASSERT_EQ(screen(), 22);
  EXPECT_EQ(litTiles(), 0) << "the shut box's panel is dark until solved";
  tap("openbox_1");
  ASSERT_EQ(screen(), 25);
  for (int t : rooms::room1Content().gridTiles) tap("box1btn_" + std::to_string(t));
  ASSERT_TRUE(flag(ibox_1));

  struct Visit {
    const char* tap;  // nullptr: the screen the solving led to
    int screen;
  };
  const std::vector<Visit> visits{{nullptr, 23}, {"getkey2btn_1", 24}, {"closebox_1", 22}, {"back_btn1", 10},
                                  {"boxbtn_1", 22}, {"openbox_1", 24}};
  for (const Visit& v : visits) {
    if (v.tap) tap(v.tap);
    ASSERT_EQ(screen(), v.screen) << (v.tap ? v.tap : "solved");
    if (v.screen != 10) {
      EXPECT_EQ(litTiles(), designated()) << "screen " << v.screen;
    }
  }
}

}  // namespace
