// Room 3, level 3: a laundry room with a cardboard box, a bin, a washing machine, a radio, a
// box with a digit lock, a toolbox and the door.
#include "rooms/room03.h"

#include "art/room03.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using inventory::Overlay;
using shell::on;

// The combination shows through the washed cloth, in its close-up (exCloth_3's clue place).
// Its last digit is 0, the digit the lock screen turns wheel 4 to, so the wheel's wrap from 9
// is one of the ways the lock opens.
constexpr Room3Content kRoom3{.combination = "7340", .placed = "2015"};

const Room3Content& room3Content() { return kRoom3; }

void addRoom3Clues(GameRoot& root) {
  if (auto slot = inventory::clueSlot(Overlay::exCloth_3, 1))
    inventory::overlayState(root, Overlay::exCloth_3, 1)
        .parts.push_back(rt::picture("clothclue_3", *slot, rt::LookSource::later([r = *slot] { return art::clothClue(r, kRoom3); })));
}

void buildRoom3(GameRoot& root, int level) {
  Room r(root, level);

  art::room3(root.stage(), kRoom3);

  // ---- screens --------------------------------------------------------------------------
  // The shut box's plate shows the digits that opened it, once they have.
  alsoOnEntry(r.mainView(55, {on("toolbox_3", "toolbox3"), on("cardboard_3", "cardboard3"), on("door_3", "door3"),
                               on("bin_3", "bin3"), on("radio_3", "radio3"), on("boxz_3", "boxz3"),
                               on("washer_3", "washer3")}),
              showsWhenSolved(root, "platesolved_3", ilock_3));
  r.screen(56, {on("back_btn6", "back6"), on("getwire_3", "getwire3")});
  r.screen(57, {on("back_btn6", "back6")});
  r.screen(58, {on("back_btn6", "back6"), on("getcloth_3", "getcloth3")});
  r.screen(59, {on("back_btn6", "back6")});
  r.screen(60, {on("back_btn6", "back6"), on("attachwire_3", "attachwire3")});
  r.screen(61, {on("back_btn6", "back6"), on("washcloth_3", "washcloth3")});
  r.screen(62, {on("back_btn6", "back6"), on("openradio1_3", "openradio13")});
  r.screen(63, {on("back_btn6", "back6"), on("openradio2_3", "openradio23")});
  r.screen(64, {on("back_btn6", "back6"), on("closeradio_3", "closeradio3"), on("getkey_3", "getkey3")});
  r.screen(65, {on("back_btn6", "back6"), on("closeradio_3", "closeradio3")});
  r.screen(66, {on("back_btn6", "back6"), on("openbox_3", "openbox3")}, showsWhenSolved(root, "platesolved_3", ilock_3));
  r.screen(67, {on("back_btn6", "back6"), on("closebox_3", "closebox3"), on("getscrew1_3", "getscrew13")});
  r.screen(68, {on("back_btn6", "back6"), on("closebox_3", "closebox3")});
  digitLock(r, 69, on("back_btn7", "back7"),
            {.label = "the box's lock", .wheels = {4, "_3"}, .start = kRoom3.placed,
             .combination = kRoom3.combination, .solved = ilock_3, .success = sndOpenbox,
             .clues = {Cloth_3}, .opened = 67, .checksAfterWrap = 4, .zeroedOnEntry = 4});
  r.screen(70, {on("back_btn6", "back6"), on("getscrew2_3", "getscrew23")});
  r.screen(71, {on("back_btn6", "back6")});
  r.screen(72, {on("back_btn6", "back6"), on("opendoor_3", "opendoor3")});
  r.screen(73, joined({on("back_btn6", "back6")}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("door3", go(72));
  r.handler("boxz3", go(66));
  r.handler("toolbox3", choose(iScrew2_3, 70, 71));
  r.handler("cardboard3", choose(iWire_3, 56, 57));
  r.handler("bin3", choose(iCloth_3, 58, 59));
  r.handler("radio3", choose(testScrew_3, 62, 63));
  r.handler("washer3", choose(testWire_3, 60, 61));
  r.handler("back6", back(55));
  r.handler("back7", back(66));
  r.handler("getwire3", pickUpItem(Wire_3, iWire_3, 57));
  r.handler("getcloth3", pickUpItem(Cloth_3, iCloth_3, 59));
  r.handler("attachwire3", useOnce({Wire_3, focusWire_3, testWire_3}, sndInsertcd, 61));
  r.handler("washcloth3", useKeepRestage({Cloth_3, focusCloth_3, testCloth_3}, std::nullopt, 2, Overlay::exCloth_3));
  r.handler("openradio13", useOnce({Screw_3, focusScrew_3, testScrew_3}, sndValve, 63));
  r.handler("openradio23", chooseWithSound(sndOpencover, iKey_3, 64, 65));
  r.handler("closeradio3", goWithSound(sndClosecover, 63));
  r.handler("getkey3", pickUpItem(Key_3, iKey_3, 65));
  r.handler("openbox3", lockGuarded(ilock_3, 69, sndOpenbox, byFlag(iScrew1_3, 67, 68)));
  r.handler("closebox3", goWithSound(sndClosebox, 66));
  // The two pieces of Screw_3: the pick-up shows the stage that the pieces now held give.
  r.handler("getscrew13", pickUpItem(Screw_3, iScrew1_3, 68));
  r.handler("getscrew23", pickUpItem(Screw_3, iScrew2_3, 71));
  r.handler("opendoor3", useOpener({Key_3, focusKey_3, testKey_3}, sndOpendoor, 73));
}

}  // namespace rooms
