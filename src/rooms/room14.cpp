// Room 14, level 14, the last: a drying rack, a bird cage, a table with a cup, a chest of
// drawers with a vase of flowers and a box on top, a single plant, a group of plants and the
// door, which leads to the end screen.
#include "rooms/room14.h"

#include <string>

#include "art/room14.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using inventory::Overlay;
using shell::on;

// Drawer 3's combination glows on the flower pot in the shade of the cloth (screen 436), in
// wheel order; every digit lies at or above its wheel's placed digit, so no wheel has to wrap.
// The box's four tile colours are written, with their names, on the hint once it has been held
// over the candle behind the flowers (exHint_14's clue place); the tiles' placed colours differ
// from them, and the lock screen lists the colour cycle beside the tiles.
constexpr Room14Content kRoom14{
    .lockStart = "130",
    .lockCombination = "583",
    .tilesPlaced = {0x000000, 0xFFFFFF, 0xFF0000, 0x4B0082},
    .tilesTarget = {0xFBDB0C, 0xFF0000, 0x87CEFA, 0x228B22},
};

const Room14Content& room14Content() { return kRoom14; }

namespace {

// The cage's padlock hangs open once key 2 has turned it, though the door be shut again.
std::function<void()> cagePadlock(GameRoot& root) {
  const rt::NameId locked = rt::intern("cagelock_14"), open = rt::intern("cageunlocked_14");
  return [&root, locked, open] {
    root.at(locked).visible = !root.flag(testKey2_14);
    root.at(open).visible = root.flag(testKey2_14);
  };
}

}  // namespace

void addRoom14Clues(GameRoot& root) {
  if (auto slot = inventory::clueSlot(Overlay::exHint_14, 1))
    inventory::overlayState(root, Overlay::exHint_14, 1)
        .parts.push_back(rt::picture("hintclue_14", *slot, rt::LookSource::later([r = *slot] { return art::hintClue(r, kRoom14); })));
}

void buildRoom14(GameRoot& root, int level) {
  Room r(root, level);

  art::room14(root.stage(), kRoom14, kTintCycle);

  // ---- screens --------------------------------------------------------------------------
  const auto lockSolved = showsWhenSolved(root, "locksolved_14", ilock_14);
  const auto padlock = cagePadlock(root);
  rt::ScreenDef& main = r.mainView(410, {on("dryer_14", "dryer14"), on("cage_14", "cage14"), on("table_14", "table14"),
                                         on("drwrs_14", "drwrs14"), on("flowers_14", "flowers14"),
                                         on("plant1_14", "plant114"), on("door_14", "door14"), on("plants_14", "plants14")});
  alsoOnEntry(main, lockSolved);
  alsoOnEntry(main, padlock);
  r.screen(411, {on("back_btn48", "back48"), on("getstick_14", "getstick14")});
  r.screen(412, {on("back_btn48", "back48"), on("usescissors2_14", "usescissors214")});
  r.screen(413, {on("back_btn48", "back48")});
  r.screen(415, {on("back_btn48", "back48"), on("getkey1_14", "getkey114")});
  r.screen(416, {on("back_btn48", "back48"), on("opencage_14", "opencage14")}, padlock);
  r.screen(417, {on("back_btn48", "back48"), on("getunlocker_14", "getunlocker14"), on("closecage_14", "closecage14")});
  r.screen(418, {on("back_btn48", "back48"), on("closecage2_14", "closecage214")});
  r.screen(419, {on("back_btn48", "back48"), on("opencage2_14", "opencage214")});
  r.screen(420, {on("back_btn48", "back48"), on("cup_14", "cup14")});
  r.screen(421, {on("back_btn48", "back48"), on("cup2_14", "cup214")});
  r.screen(422, {on("back_btn48", "back48"), on("flowers2_14", "flowers14"), on("box1_14", "box114"),
                 on("drwr1_14", "drwr114"), on("drwr2_14", "drwr214"), on("drwr3_14", "drwr314")}, lockSolved);
  r.screen(423, {on("back_btn48", "back48"), on("flowers2_14", "flowers14"), on("box1_14", "box114"),
                 on("drwr3_14", "drwr314"), on("closedrwr_14", "closedrwr14")}, lockSolved);
  r.screen(424, {on("back_btn48", "back48"), on("flowers2_14", "flowers14"), on("box1_14", "box114"),
                 on("drwr1_14", "drwr114"), on("closedrwr_14", "closedrwr14"), on("getscissors_14", "getscissors14")});
  r.screen(425, {on("back_btn48", "back48"), on("flowers2_14", "flowers14"), on("box1_14", "box114"),
                 on("drwr1_14", "drwr114"), on("closedrwr_14", "closedrwr14")});
  r.screen(426, {on("back_btn48", "back48"), on("flowers2_14", "flowers14"), on("box1_14", "box114"),
                 on("drwr1_14", "drwr114"), on("drwr2_14", "drwr214"), on("closedrwr_14", "closedrwr14"),
                 on("getflower_14", "getflower14")});
  r.screen(427, {on("back_btn48", "back48"), on("flowers2_14", "flowers14"), on("box1_14", "box114"),
                 on("drwr1_14", "drwr114"), on("drwr2_14", "drwr214"), on("closedrwr_14", "closedrwr14")});
  digitLock(r, 428, on("back_btn49", "back49"),
            {.label = "drawer 3's lock", .wheels = {3, "_14"}, .start = kRoom14.lockStart,
             .combination = kRoom14.lockCombination, .solved = ilock_14, .success = sndOpendrwr1,
             .opened = 426});
  r.screen(429, {on("back_btn48", "back48"), on("moveflowers_14", "moveflowers14")});
  r.screen(430, {on("back_btn48", "back48"), on("moveflowers2_14", "moveflowers214"), on("usehint_14", "usehint14")});
  r.screen(431, {on("back_btn48", "back48"), on("gethint_14", "gethint14")});
  r.screen(432, {on("back_btn48", "back48")});
  r.screen(433, {on("back_btn48", "back48"), on("useflower_14", "useflower14"), on("usecloth_14", "usecloth14")});
  r.screen(434, {on("back_btn48", "back48"), on("shade_14", "shade14")});
  r.screen(435, {on("back_btn48", "back48"), on("getkey2_14", "getkey214")});
  r.screen(436, {on("back_btn50", "back50")});
  r.screen(437, {on("back_btn49", "back49"), on("useunlocker_14", "useunlocker14")});
  r.screen(438, {on("back_btn49", "back49"), on("openbox1_14", "openbox114")});
  r.screen(439, {on("back_btn49", "back49"), on("closebox1_14", "closebox114"), on("openbox2_14", "openbox214")},
           showsWhenSolved(root, "boxsolved_14", ibox_14));
  r.screen(440, {on("back_btn49", "back49"), on("closebox1_14", "closebox114"), on("closebox2_14", "closebox214"),
                 on("getkey3_14", "getkey314")});
  r.screen(441, {on("back_btn49", "back49"), on("closebox1_14", "closebox114"), on("closebox2_14", "closebox214")});
  colourTiles(r, 442, on("back_btn51", "back51"),
              {.label = "the box's colour tiles", .tiles = series("boxmc14_", 4, ""),
               .targets = {kRoom14.tilesTarget.begin(), kRoom14.tilesTarget.end()}, .everyTap = std::nullopt,
               .solved = ibox_14, .success = sndOpencover, .clues = {Hint_14}, .opened = 440, .handler = "boxbtns14"});
  r.screen(443, {on("back_btn48", "back48"), on("opendoor_14", "opendoor14")});
  r.screen(444, joined({on("back_btn48", "back48")}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("dryer14", go(Target({{{{iStick_14, false}}, 411}, {{{iCloth_14, false}}, 412}}, 413)));
  // Key 1 can be fished out only while the lock is unsolved; once drawer 3 is open the cage
  // skips straight to the unlocker.
  r.handler("cage14", go(Target({{{{iKey1_14, false}, {ilock_14, false}}, 415}, {{{iUnlocker_14, false}}, 416}}, 419)));
  r.handler("table14", go(420));
  r.handler("drwrs14", go(422));
  r.handler("flowers14", go(429));
  r.handler("plant114", choose(iHint_14, 431, 432));
  r.handler("door14", go(443));
  r.handler("plants14", go(Target({{{{testCloth_14, true}, {ilock_14, false}}, 434}}, 433)));
  r.handler("back48", back(410));
  r.handler("back49", back(422));
  r.handler("back50", back(434));
  r.handler("back51", back(439));

  // Dryer and cage.
  r.handler("getstick14", pickUpItem(Stick_14, iStick_14, 412));
  r.handler("getkey114", useToGet({Stick_14, focusStick_14, testStick_14}, std::nullopt, Key1_14, iKey1_14, 416));
  r.handler("usescissors214",
            useToGet({Scissors_14, focusScissors_14, testScissors_14}, std::nullopt, Cloth_14, iCloth_14, 413));
  r.handler("opencage14", useOpener({Key2_14, focusKey2_14, testKey2_14}, sndMoveball, 417));
  r.handler("getunlocker14", pickUpItem(Unlocker_14, iUnlocker_14, 418));
  r.handler("closecage14", goWithSound(sndValve, 416));
  r.handler("closecage214", goWithSound(sndValve, 419));
  r.handler("opencage214", goWithSound(sndMoveball, 418));

  // Table.
  r.handler("cup14", goWithSound(sndMoveball, 421));
  r.handler("cup214", goWithSound(sndClosecover, 420));

  // Chest of drawers.
  r.handler("drwr114", goWithSound(sndOpendrwr1, 423));
  r.handler("drwr214", useOpener({Key1_14, focusKey1_14, testKey1_14}, sndOpendrwr1, byFlag(iScissors_14, 424, 425)));
  r.handler("drwr314", lockGuarded(ilock_14, 428, sndOpendrwr1, byFlag(iFlower_14, 426, 427)));
  r.handler("closedrwr14", goWithSound(sndClosedrwr1, 422));
  r.handler("getscissors14", pickUpItem(Scissors_14, iScissors_14, 425));
  r.handler("getflower14", pickUpItem(Flower_14, iFlower_14, 427));

  // Flowers and plant 1: the hint, blank until it is held over the candle.
  r.handler("moveflowers14", go(430));
  r.handler("moveflowers214", go(429));
  r.handler("usehint14", useKeepRestage({Hint_14, focusHint_14, testHint_14}, sndGetitem, 2, Overlay::exHint_14));
  r.handler("gethint14", pickUpItem(Hint_14, iHint_14, 432));

  // The plants.
  r.handler("useflower14", useLeadsOn({Flower_14, focusFlower_14, testFlower_14}, sndMovechair, 435, false));
  r.handler("usecloth14", useOnce({Cloth_14, focusCloth_14, testCloth_14}, std::nullopt, 434));
  r.handler("shade14", go(436));
  r.handler("getkey214", takeConsuming(Key2_14, iKey2_14, {Flower_14, focusFlower_14, testFlower_14}, true, 433));

  // The box and its inner lid.
  r.handler("useunlocker14", useOnce({Unlocker_14, focusUnlocker_14, testUnlocker_14}, sndInsertcd, 438));
  r.handler("box114", choose(testUnlocker_14, 437, 438));
  r.handler("openbox114", goWithSound(sndOpencover, 439));
  r.handler("closebox114", goWithSound(sndClosebox, 438));
  r.handler("openbox214", lockGuarded(ibox_14, 442, sndOpencover, byFlag(iKey3_14, 440, 441)));
  r.handler("closebox214", goWithSound(sndClosebox, 439));
  r.handler("getkey314", pickUpItem(Key3_14, iKey3_14, 441));

  // The door; its level-end hotspot leads to the end screen.
  r.handler("opendoor14", useOpener({Key3_14, focusKey3_14, testKey3_14}, sndOpendoor, 444));
}

}  // namespace rooms
