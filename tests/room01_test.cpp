// Room 1 (level 1) as it is drawn: key 2 lies on the floor inside the opened box. (Its solved
// panel staying lit is one row of the opened locks' table.)
#include <algorithm>
#include <string>
#include <vector>

#include "art/items.h"
#include "art/props.h"
#include "rooms/room01.h"
#include "screen_art.h"

namespace {

using enum shell::Flag;
using testing_support::GameTest;

class Room1 : public GameTest {
 protected:
  void SetUp() override {
    launch();
    tap("play_btn");
    ASSERT_EQ(screen(), 10);
  }
};

// Key 2 lies inside the opened box, on its floor: within the box's outline as it stood shut, below
// the raised lid and above the lock panel on its front, and a finger there picks it up.
TEST_F(Room1, KeyTwoLiesInsideTheOpenBox) {
  tap("boxbtn_1");
  const rt::Rect box = thing("openbox_1").rect(), panel = thing("boxsolved_1").rect();
  tap("openbox_1");
  for (int t : rooms::room1Content().gridTiles) tap("box1btn_" + std::to_string(t));
  ASSERT_EQ(screen(), 23);
  const rt::Rect key = thing("getkey2btn_1").rect(), lid = thing("closebox_1").rect();
  EXPECT_TRUE(key.inside(box));
  EXPECT_GE(key.y, lid.y + lid.h) << "the key lies below the raised lid";
  EXPECT_LE(key.y + key.h, panel.y) << "the key lies behind the box's front, not on it";
  const rt::Point c = key.centre();
  const rt::Node* hit = root().stage().hitTest(c.x, c.y);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "getkey2btn_1");
  // Lying on the floor, seen from above and in front, it is flatter than the bar draws it
  // standing: drawn upright it floats.
  const auto aspect = [](const rt::Look& look, std::size_t from) {
    float y0 = 1e9f, y1 = -1e9f, x0 = 1e9f, x1 = -1e9f;
    for (std::size_t i = from; i < look.size(); ++i) {
      const rt::Rect& b = look[i].box;
      x0 = std::min(x0, b.x), x1 = std::max(x1, b.x + b.w), y0 = std::min(y0, b.y), y1 = std::max(y1, b.y + b.h);
    }
    return (y1 - y0) / (x1 - x0);
  };
  const rt::Look upright = art::item({0, 0, 100, 100}, "Key2");
  const rt::Look& lying = thing("getkey2btn_1").def->look.get();
  EXPECT_LT(aspect(lying, lying.size() - upright.size()), aspect(upright, 0) * 0.75f);
}

}  // namespace
