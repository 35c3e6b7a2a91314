// Room 2, level 2: a garage with a car, a spare tyre, an extinguisher, a cardboard box with a
// locked inner box, a safe with four combination dials, and the door.
#include "rooms/room02.h"

#include <string>

#include "art/room02.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The number plate (screen 37) shows the inner box's combination; the tag on the spare tyre
// (screen 32) draws the red and blue dials as they must stand, the extinguisher's label
// (screen 33) the green and yellow ones. Every combination digit differs from the digit the
// lock starts at, and each start is below its target, so no wheel has to wrap.
constexpr Room2Content kRoom2{
    .boxCombination = "3718",
    .boxStart = "0000",
    .dialStarts = {0, 72, -144, -72},
    .dialTargets = {144, -72, 72, 0},
};

const Room2Content& room2Content() { return kRoom2; }

void buildRoom2(GameRoot& root, int level) {
  Room r(root, level);
  art::room2(root.stage(), kRoom2);

  // ---- screens --------------------------------------------------------------------------
  // The shut safe shows its dials where they opened it, once they have.
  alsoOnEntry(
      r.mainView(31, {on("tire_2", "tire2"), on("firex_2", "firex2"), on("carzoom_2", "carzoom2"),
                      on("carplate_2", "carplate2"), on("boxzoom_2", "boxzoom2"), on("safezoom_2", "safezoom2"),
                      on("doorzoom_2", "doorzoom2")}),
      showsWhenSolved(root, "safesolved_2", testTool_2));
  r.screen(32, {on("back_btn3", "back3")});
  r.screen(33, {on("back_btn3", "back3")});
  r.screen(34, {on("back_btn3", "back3"), on("getscissors_2", "getscissors2"), on("wheel_2", "wheel2")});
  r.screen(35, {on("back_btn3", "back3"), on("wheel_2", "wheel2")});
  r.screen(36, {on("back_btn4", "back4")});
  r.screen(37, {on("back_btn3", "back3")});
  r.screen(38, {on("back_btn3", "back3"), on("openbox1_2", "openbox1of2")});
  r.screen(39, {on("back_btn3", "back3"), on("openbox2_2", "openbox2of2")});
  r.screen(40, {on("back_btn3", "back3"), on("openbox3_2", "openbox3of2")});
  r.screen(41, {on("back_btn5", "back5"), on("openboxb1_2", "openboxb12")});
  r.screen(42, {on("back_btn5", "back5"), on("openboxb2_2", "openboxb22")});
  r.screen(43, {on("back_btn5", "back5"), on("closeboxb_2", "closeboxb2"), on("gettool_2", "gettool2")});
  r.screen(44, {on("back_btn5", "back5"), on("closeboxb_2", "closeboxb2")});
  r.screen(45, {on("back_btn3", "back3"), on("opensafe_2", "opensafe2")}, showsWhenSolved(root, "safesolved_2", testTool_2));
  r.screen(46, {on("back_btn3", "back3"), on("closesafe_2", "closesafe2"), on("getkey_2", "getkey2")});
  r.screen(47, {on("back_btn3", "back3"), on("closesafe_2", "closesafe2")});
  {
    // The dials turn a fifth at a tap, only while the tool is selected; the tool is used up
    // once all four stand at their targets.
    Turners dials{.label = "the safe's dials", .turned = series("safecom", 4, "_2"), .tested = {},
                  .targets = {kRoom2.dialTargets.begin(), kRoom2.dialTargets.end()}, .step = 72,
                  .everyTap = sndValve, .onlyWhile = focusTool_2, .handler = "saferot2",
                  .then = [](GameRoot& g, rt::Node&) {
                    g.play(sndOpenbox);
                    consume(g, {Tool_2, focusTool_2, testTool_2});
                    g.showScreen(46);
                  }};
    r.screen(48, joined({on("back_btn3", "back3")}, turners(r, dials)));
  }
  r.screen(49, {on("back_btn3", "back3"), on("opendoor_2", "opendoor2")});
  digitLock(r, 50, on("back_btn3", "back3"),
            {.label = "the inner box's lock", .wheels = {4, "_2"}, .start = kRoom2.boxStart,
             .combination = kRoom2.boxCombination, .solved = ilock_2, .opened = 42});
  r.screen(51, joined({on("back_btn3", "back3")}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("tire2", go(32));
  r.handler("firex2", go(33));
  r.handler("carplate2", go(37));
  r.handler("safezoom2", go(45));
  r.handler("doorzoom2", go(49));
  r.handler("wheel2", go(36));
  r.handler("carzoom2", choose(iScissors_2, 34, 35));
  r.handler("boxzoom2", choose(testScissors_2, 38, 39));
  r.handler("back3", back(31));
  r.handler("back4", back(byFlag(iScissors_2, 34, 35)));
  r.handler("back5", back(40));
  r.handler("getscissors2", pickUpItem(Scissors_2, iScissors_2, 35));
  r.handler("openbox1of2", useOnce({Scissors_2, focusScissors_2, testScissors_2}, sndScissors, 39));
  r.handler("openbox2of2", goWithSound(sndOpencover, 40));
  r.handler("openbox3of2", choose(ilock_2, 41, 42));
  r.handler("openboxb12", go(50));
  r.handler("openboxb22", chooseWithSound(sndOpenbox, iTool_2, 43, 44));
  r.handler("closeboxb2", goWithSound(sndClosebox, 42));
  r.handler("gettool2", pickUpItem(Tool_2, iTool_2, 44));
  r.handler("opensafe2", lockGuarded(testTool_2, 48, sndOpenbox, byFlag(iKey_2, 46, 47)));
  r.handler("closesafe2", goWithSound(sndClosecloset, 45));
  r.handler("getkey2", pickUpItem(Key_2, iKey_2, 47));
  r.handler("opendoor2", useOpener({Key_2, focusKey_2, testKey_2}, sndOpendoor, 51));
}

}  // namespace rooms
