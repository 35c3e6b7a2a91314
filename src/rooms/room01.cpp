// Room 1, level 1: pictures, a sofa with three pillows, a lamp table with a drawer, a laptop,
// a box with a light-tile grid, and the door.
#include "rooms/room01.h"

#include "art/room01.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The pictures on screen 11 show the laptop's password and, on the box's lid, the pattern of
// tiles that opens it. Tiles 8 and 13 stay ordinary: their handler names belong to other rooms.
constexpr Room1Content kRoom1{.laptopPassword = "5286", .gridTiles = {4, 7, 12, 19, 23}};

// Hands out the same constant that buildRoom1 passes to the art, the keypad and the tile grid, so
// a changed answer reaches clue and lock together.
const Room1Content& room1Content() { return kRoom1; }

// Each on(instance, handler) pair in the screen list refers by name to an r.handler call further
// down, so renaming one side means renaming the other. Where an item can be taken, two screens
// show the place with and without it, and its flag picks between them.
void buildRoom1(GameRoot& root, int level) {
  Room r(root, level);

  // The class has a single state, so its bindings go in states[0]. It is set up first because
  // art::room1 takes it below.
  rt::WidgetClass& laptop = root.widgetClass("laptop_mc_366", 1);
  laptop.art = [](rt::WidgetClass& c) { art::laptopKeypad(c); };
  laptop.states[0].bindings = keypad(r, {.label = "the laptop's keypad", .room = "1", .keys = "123456789",
                                         .password = std::string(kRoom1.laptopPassword), .solved = ilap_1, .screen = 27});
  art::room1(root.stage(), kRoom1, laptop);

  // ---- screens --------------------------------------------------------------------------
  r.mainView(10, {on("picsbtn_1", "picsbtn1"), on("sofabtn_1", "sofabtn1"), on("lampbtn_1", "lampbbtn1"),
                  on("doorbtn_1", "doorbtn1"), on("laptopbtn_1", "laptopbtn1"), on("boxbtn_1", "boxbtn1")});
  r.screen(11, {on("back_btn1", "back1")});
  r.screen(12, {on("back_btn1", "back1"), on("pillow1btn_1", "pillow1_1"), on("pillow2btn_1", "pillow2_1"),
                on("pillow3btn_1", "pillow3_1")});
  // Screens 13 and 14 differ only in the key's hotspot, so the key cannot be taken again once 14
  // is showing.
  r.screen(13, {on("back_btn1", "back1"), on("pillow1btn_1b", "pillow1b_1"), on("pillow2btn_1", "pillow2_1"),
                on("pillow3btn_1", "pillow3_1"), on("getkey1btn_1", "getkey1_1")});
  r.screen(14, {on("back_btn1", "back1"), on("pillow1btn_1b", "pillow1b_1"), on("pillow2btn_1", "pillow2_1"),
                on("pillow3btn_1", "pillow3_1")});
  // The moved pillow has the "b" instance. All three such instances share the handler pillow1b_1,
  // since each just leads back to screen 12.
  r.screen(15, {on("back_btn1", "back1"), on("pillow1btn_1", "pillow1_1"), on("pillow2btn_1b", "pillow1b_1"),
                on("pillow3btn_1", "pillow3_1")});
  r.screen(16, {on("back_btn1", "back1"), on("pillow1btn_1", "pillow1_1"), on("pillow2btn_1", "pillow2_1"),
                on("pillow3btn_1b", "pillow1b_1")});
  r.screen(17, {on("back_btn1", "back1"), on("opendrwr1btn_1", "opendrwr1_1")});
  r.screen(18, {on("back_btn1", "back1"), on("closedrwr1btn_1", "closedrwr1_1"), on("getcdbtn_1", "getcd_1")});
  r.screen(19, {on("back_btn1", "back1"), on("closedrwr1btn_1", "closedrwr1_1")});
  r.screen(20, {on("back_btn1", "back1"), on("openlap_1", "openlap1")});
  r.screen(21, {on("back_btn1", "back1")});
  // The box's tile panel stays lit once its pattern has opened it.
  r.screen(22, {on("back_btn1", "back1"), on("openbox_1", "openbox1")},
           showsWhenSolved(root, "boxsolved_1", ibox_1));
  r.screen(23, {on("back_btn1", "back1"), on("closebox_1", "closebox1"), on("getkey2btn_1", "getkey2_1")});
  r.screen(24, {on("back_btn1", "back1"), on("closebox_1", "closebox1")});
  // Opening straight to 23, the screen with the key, needs no flag check: Key2_1 is picked up only
  // there, behind this lock.
  tileGrid(r, 25, on("back_btn2", "back2"),
           {.label = "the box's tile grid", .tiles = series("box1btn_", 25, ""),
            .designated = {kRoom1.gridTiles.begin(), kRoom1.gridTiles.end()}, .gridFlag = boxTest,
            .success = sndOpencloset, .solved = ibox_1, .opened = 23, .ordinaryHandler = "focbox",
            .designatedHandler = "focbox", .handlerPerDesignatedTile = true, .designatedBoundLast = true});
  r.screen(26, {on("back_btn1", "back1"), on("opendoor_1", "opendoor1")});
  r.screen(27, {on("back_btn1", "back1")});
  r.screen(28, joined(joined({on("back_btn1", "back1")}, r.levelEndBindings()), {on("closedoor_1", "closedoor1")}));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("picsbtn1", go(11));
  r.handler("sofabtn1", go(12));
  r.handler("lampbbtn1", go(17));
  r.handler("doorbtn1", go(26));
  r.handler("laptopbtn1", go(20));
  r.handler("boxbtn1", go(22));
  // Shared by each screen with back_btn1. The tile grid alone uses back2, which steps back to the
  // box instead of the main view.
  r.handler("back1", back(10));
  r.handler("back2", back(22));
  // While ikey1_1 is unset this leads to 13, with the key; afterwards to 14.
  r.handler("pillow1_1", chooseWithSound(sndMoveball, ikey1_1, 13, 14));
  r.handler("pillow2_1", goWithSound(sndMoveball, 15));
  r.handler("pillow3_1", goWithSound(sndMoveball, 16));
  r.handler("pillow1b_1", go(12));
  r.handler("getkey1_1", pickUpItem(Key1_1, ikey1_1, 14));
  // The flag is tested on each opening: 18 while the CD is still inside, 19 once iCD_1 is set.
  // Closing returns to 17, where the drawer can be opened again.
  r.handler("opendrwr1_1", useOpener({Key1_1, focusKey1_1, testKey1_1}, sndOpendrwr1, byFlag(iCD_1, 18, 19)));
  r.handler("closedrwr1_1", goWithSound(sndClosedrwr1, 17));
  r.handler("getcd_1", pickUpItem(CD_1, iCD_1, 19));
  // ilap_1 is the flag the keypad sets as solved, so a later visit shows 21 before that and 27
  // after it.
  r.handler("openlap1", useOnceTwoWay({CD_1, focusCD_1, testCD_1}, sndInsertcd, 21, byFlag(ilap_1, 21, 27)));
  // Until ibox_1 is set the tap leads to the grid on 25; from then on the box opens directly, to
  // 23 or, with the key gone, 24.
  r.handler("openbox1", lockGuarded(ibox_1, 25, sndOpencloset, byFlag(ikey2_1, 23, 24)));
  r.handler("closebox1", goWithSound(sndClosecloset, 22));
  r.handler("getkey2_1", pickUpItem(Key2_1, ikey2_1, 24));
  r.handler("opendoor1", useOpener({Key2_1, focusKey2_1, testKey2_1}, sndOpendoor, 28));
  r.handler("closedoor1", goWithSound(sndClosedrwr1, 26));
}

}  // namespace rooms
