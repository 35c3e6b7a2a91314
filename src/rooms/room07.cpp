// Room 7, level 9: a games room with a billiard table and its balls, a closet, a dartboard
// with a safe behind it, a treadmill with a keypad on its console, a trampoline and the door.
#include "rooms/room07.h"

#include <string>

#include "art/room07.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The balls on the billiard table (screen 189) carry the treadmill's password: their numbers
// read left to right, under a chalked arrow to the treadmill. Pushed aside (screen 190) they
// uncover the safe's combination chalked on the felt beside a drawing of the safe. The safe's
// wheels start at 0000, and no digit of the combination is 0, so every wheel reaches its digit
// by plain steps.
constexpr Room7Content kRoom7{.passwordBalls = {8, 4, 10, 6}, .safeCombination = "3852", .safeStart = "0000"};

const Room7Content& room7Content() { return kRoom7; }

void buildRoom7(GameRoot& root, int level) {
  Room r(root, level);
  art::room7(root.stage(), kRoom7);

  // ---- screens --------------------------------------------------------------------------
  r.mainView(185, {on("billiard1_7", "billiard17"), on("balls1_7", "balls17"), on("closet1_7", "closet17"),
                   on("darts1_7", "darts17"), on("running1_7", "running17"), on("trampoline1_7", "trampoline17"),
                   on("door1_7", "door17")});
  r.screen(186, {on("back_btn20", "back20"), on("balls1_7", "balls17"), on("running1_7", "running17"),
                 on("trampoline1_7", "trampoline17"), on("door1_7", "door17"), on("billiard2_7", "billiard27")});
  r.screen(187, {on("back_btn21", "back21"), on("getcutter2_7", "getcutter27")});
  r.screen(188, {on("back_btn21", "back21")});
  r.screen(189, {on("back_btn20", "back20"), on("moveball_7", "moveball7")});
  r.screen(190, {on("back_btn20", "back20"), on("moveball2_7", "moveball27")});
  r.screen(191, {on("back_btn20", "back20"), on("opencloset_7", "opencloset7")});
  r.screen(192, {on("back_btn20", "back20"), on("closecloset_7", "closecloset7"), on("getpliers_7", "getpliers7")});
  r.screen(193, {on("back_btn20", "back20"), on("closecloset_7", "closecloset7")});
  r.screen(194, {on("back_btn20", "back20"), on("movedarts1_7", "movedarts17")});
  r.screen(195, {on("back_btn20", "back20"), on("movedarts2_7", "movedarts27")});
  // Once open, the safe's wheels show its combination wherever it is seen shut, and the
  // treadmill's screen the code typed in.
  const auto openSafe = showsWhenSolved(root, "safeopen_7", isafe_7);
  r.screen(196, {on("back_btn20", "back20"), on("backdarts_7", "backdarts7"), on("safe_7", "safe7")}, openSafe);
  r.screen(197, {on("back_btn22", "back22"), on("opensafe_7", "opensafe7")}, openSafe);
  r.screen(198, {on("back_btn22", "back22"), on("getkey2_7", "getkey27"), on("closesafe_7", "closesafe7")});
  r.screen(199, {on("back_btn22", "back22"), on("closesafe_7", "closesafe7")});
  digitLock(r, 200, on("back_btn23", "back23"),
            {.label = "the safe's lock", .wheels = {4, "_7"}, .start = kRoom7.safeStart,
             .combination = kRoom7.safeCombination, .solved = isafe_7, .success = sndOpenbox,
             .opened = 198});
  r.screen(201, {on("back_btn20", "back20"), on("running2_7", "running27")},
           showsWhenSolved(root, "consoleopen_7", irun_7));
  r.screen(202, {on("back_btn20", "back20"), on("getcutter1_7", "getcutter17")});
  // Keys 4 and 0 of the treadmill's console are silent.
  r.screen(203, joined({on("back_btn24", "back24")},
                       keypad(r, {.label = "the treadmill's keypad", .room = "7", .keys = "1234567890",
                                  .keyHandlerTail = "7", .silentKeys = "40", .password = art::treadmillPassword(kRoom7),
                                  .solved = irun_7, .screen = 202})));
  r.screen(204, {on("back_btn20", "back20"), on("cuttrampoline_7", "cuttrampoline7")});
  r.screen(205, {on("back_btn20", "back20"), on("getkey1_7", "getkey17")});
  r.screen(206, {on("back_btn20", "back20")});
  r.screen(207, {on("back_btn20", "back20"), on("opendoor_7", "opendoor7")});
  r.screen(208, joined({on("back_btn20", "back20")}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("billiard17", go(186));
  r.handler("balls17", go(189));
  r.handler("closet17", go(191));
  r.handler("door17", go(207));
  r.handler("safe7", go(197));
  r.handler("billiard27", choose(iCutter2_7, 187, 188));
  r.handler("darts17", choose(testPliers_7, 194, 195));
  // The running treadmill with the cutter piece only between the password and the take.
  r.handler("running17", go(Target({{{{irun_7, true}, {iCutter1_7, false}}, 202}}, 201)));
  r.handler("trampoline17", go(Target({{{{testCutter_7, false}}, 204}, {{{iKey1_7, false}}, 205}}, 206)));
  r.handler("running27", guardedGo(iCutter1_7, false, 203));
  r.handler("back20", back(185));
  r.handler("back21", back(186));
  r.handler("back22", back(196));
  r.handler("back23", back(197));
  r.handler("back24", back(201));
  r.handler("getcutter27", pickUpItem(Cutter_7, iCutter2_7, 188));
  r.handler("getcutter17", pickUpItem(Cutter_7, iCutter1_7, 201));
  r.handler("moveball7", goWithSound(sndMoveball, 190));
  r.handler("moveball27", goWithSound(sndMoveball, 189));
  r.handler("opencloset7", useOpener({Key1_7, focusKey1_7, testKey1_7}, sndOpencloset, byFlag(iPliers_7, 192, 193)));
  r.handler("closecloset7", goWithSound(sndClosecloset, 191));
  r.handler("getpliers7", pickUpItem(Pliers_7, iPliers_7, 193));
  r.handler("movedarts17", useOnce({Pliers_7, focusPliers_7, testPliers_7}, sndPliers, 195));
  r.handler("movedarts27", goWithSound(sndOpencover, 196));
  r.handler("backdarts7", goWithSound(sndClosecover, 195));
  r.handler("opensafe7", lockGuarded(isafe_7, 200, sndOpenbox, byFlag(iKey2_7, 198, 199)));
  r.handler("getkey27", pickUpItem(Key2_7, iKey2_7, 199));
  r.handler("closesafe7", goWithSound(sndClosebox, 197));
  r.handler("cuttrampoline7", useOnce({Cutter_7, focusCutter_7, testCutter_7}, sndScissors, 205));
  r.handler("getkey17", pickUpItem(Key1_7, iKey1_7, 206));
  r.handler("opendoor7", useOpener({Key2_7, focusKey2_7, testKey2_7}, sndOpendoor, 208));
}

}  // namespace rooms
