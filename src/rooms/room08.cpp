// Room 8, level 8: an armchair with a cloth under its pillow, a plant holding the cube with
// key 1, a chest of three drawers (key 1, free, a digit lock), a toy, a board whose sheet is
// turned, sprayed and wiped, a safe tied shut that the pliers free, with a tile grid under its
// cover, and the door.
#include "rooms/room08.h"

#include "art/room08.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The wiped sheet on the board (screen 298) shows drawer 3's combination; the toy's peg board
// (screen 294) shows which tiles of the safe's grid to light.
constexpr Room8Content kRoom8{.drawerStart = "0000", .drawerCombination = "4725", .gridTiles = {2, 9, 11, 18, 25}};

// The reference stays valid for the whole run, since kRoom8 has static storage and its string
// views point at literals.
const Room8Content& room8Content() { return kRoom8; }

// A place whose contents can be taken has one screen with the thing and a twin without it, and the
// item's flag picks between them on later visits. The plant, for example, opens on 284 until
// getcube8 has taken the cube and moved on to 285; from then on iCube_8 sends plant8 straight to
// 285. Bindings and handlers meet by string alone, so the second argument of on() must match the
// name given to r.handler letter for letter; the compiler does not check it.
void buildRoom8(GameRoot& root, int level) {
  Room r(root, level);
  // The art receives the same kRoom8 that the lock and the grid below compare with, so a digit or
  // tile changed there moves the clue and the answer together.
  art::room8(root.stage(), kRoom8);

  // ---- screens --------------------------------------------------------------------------
  const rt::Binding back32 = on("back_btn32", "back32");
  // The cut wire hangs on testPliers_8, the flag that also sends safe18 to 302 instead of 301, so
  // the main view and the safe's close-up agree.
  alsoOnEntry(r.mainView(280, {on("chair1_8", "chair18"), on("plant_8", "plant8"), on("drwrs_8", "drwrs8"),
                                on("toy_8", "toy8"), on("board1_8", "board18"), on("safe1_8", "safe18"),
                                on("door1_8", "door18")}),
              showsWhenSolved(root, "wirecut_8", testPliers_8));
  // Drawer 3's lock, once open, shows the digits that opened it; the grid, once solved, stays
  // lit under the safe's cover.
  const auto openLock = showsWhenSolved(root, "lockopen_8", ilock_8);
  r.screen(281, {back32, on("pillow1_8", "pillow18")});
  r.screen(282, {back32, on("pillow2_8", "pillow28"), on("getcloth_8", "getcloth8")});
  r.screen(283, {back32, on("pillow2_8", "pillow28")});
  r.screen(284, {back32, on("getcube_8", "getcube8")});
  r.screen(285, {back32});
  // openLock goes to 286, 287 and 288, the screens that offer drawer 3 while it is still shut; a
  // new screen of that kind needs it too.
  r.screen(286, {back32, on("drwr1_8", "drwr18"), on("drwr2_8", "drwr28"), on("drwr3_8", "drwr38")}, openLock);
  r.screen(287, {back32, on("drwr3_8", "drwr38"), on("closedrwr_8", "closedrwr8"), on("getspray_8", "getspray8")},
           openLock);
  r.screen(288, {back32, on("drwr3_8", "drwr38"), on("closedrwr_8", "closedrwr8")}, openLock);
  r.screen(289, {back32, on("drwr1_8", "drwr18"), on("closedrwr_8", "closedrwr8"), on("getscissors_8", "getscissors8")});
  r.screen(290, {back32, on("drwr1_8", "drwr18"), on("closedrwr_8", "closedrwr8")});
  r.screen(291, {back32, on("drwr1_8", "drwr18"), on("drwr2_8", "drwr28"), on("getpliers2_8", "getpliers28")});
  r.screen(292, {back32, on("drwr1_8", "drwr18"), on("drwr2_8", "drwr28"), on("closedrwr_8", "closedrwr8")});
  // The pliers piece cannot have been taken before the lock opens: always the full drawer.
  digitLock(r, 293, on("back_btn33", "back33"),
            {.label = "drawer 3's lock", .wheels = {4, "_8"}, .start = kRoom8.drawerStart,
             .combination = kRoom8.drawerCombination, .solved = ilock_8, .success = sndOpendrwr1,
             .opened = 291});
  r.screen(294, {back32});
  r.screen(295, {back32, on("backboard_8", "backboard8"), on("board2_8", "board28")});
  r.screen(296, {back32, on("backboard_8", "backboard8"), on("board3_8", "board38"), on("usespray_8", "usespray8")});
  r.screen(297, {back32, on("backboard_8", "backboard8"), on("usecloth_8", "usecloth8"), on("board3_8", "board38")});
  r.screen(298, {back32, on("backboard_8", "backboard8"), on("board3_8", "board38")});
  r.screen(299, {on("back_btn34", "back34"), on("getpliers1_8", "getpliers18")});
  r.screen(300, {on("back_btn34", "back34")});
  r.screen(301, {back32, on("usepliers_8", "usepliers8")});
  r.screen(302, {back32, on("safe2_8", "safe28")});
  r.screen(303, {back32, on("safe3_8", "safe38"), on("safe4_8", "safe48")},
           showsWhenSolved(root, "safeopen_8", icode_8));
  // This call declares screen 304 itself and names the tile handlers, so neither appears among the
  // r.screen and r.handler calls. Solving leads to 305, the safe with the key, with no choice by
  // iKey2_8: the key lies behind this grid and cannot have been taken yet.
  tileGrid(r, 304, on("back_btn35", "back35"),
           {.label = "the safe's tile grid", .tiles = series("box", 25, "btn_8"),
            .designated = {kRoom8.gridTiles.begin(), kRoom8.gridTiles.end()}, .gridFlag = boxTest8,
            .success = sndOpenbox, .solved = icode_8, .opened = 305, .ordinaryHandler = "focbox8",
            .designatedHandler = "focboxb8", .designatedBoundLast = true});
  r.screen(305, {on("back_btn35", "back35"), on("safe5_8", "safe58"), on("getkey2_8", "getkey28")});
  r.screen(306, {on("back_btn35", "back35"), on("safe5_8", "safe58")});
  r.screen(307, {back32, on("opendoor_8", "opendoor8")});
  r.screen(308, joined({back32}, r.levelEndBindings()));
  r.screen(309, {on("back_btn35", "back35"), on("opensafe_8", "opensafe8")});

  // ---- handlers -------------------------------------------------------------------------
  r.handler("chair18", go(281));
  r.handler("plant8", choose(iCube_8, 284, 285));
  r.handler("drwrs8", go(286));
  r.handler("toy8", go(294));
  r.handler("board18", go(295));
  r.handler("safe18", choose(testPliers_8, 301, 302));
  r.handler("door18", go(307));
  r.handler("back32", back(280));
  r.handler("back33", back(286));
  r.handler("back34", back(295));
  r.handler("back35", back(303));

  r.handler("pillow18", chooseWithSound(sndMoveball, iCloth_8, 282, 283));
  r.handler("pillow28", goWithSound(sndMoveball, 281));
  r.handler("getcloth8", pickUpItem(Cloth_8, iCloth_8, 283));
  r.handler("getcube8", pickUpItem(Cube_8, iCube_8, 285));

  r.handler("drwr18", useOpener({Key1_8, focusKey1_8, testKey1_8}, sndOpendrwr1, byFlag(iSpray_8, 287, 288)));
  r.handler("drwr28", chooseWithSound(sndOpendrwr1, iScissors_8, 289, 290));
  // Until ilock_8 is set, a tap leads to the wheels on 293. Afterwards it opens the drawer
  // directly, on 291 while the pliers piece is there and on 292 once iPliers2_8 is set.
  r.handler("drwr38", lockGuarded(ilock_8, 293, sndOpendrwr1, byFlag(iPliers2_8, 291, 292)));
  r.handler("closedrwr8", goWithSound(sndClosedrwr1, 286));
  r.handler("getspray8", pickUpItem(Spray_8, iSpray_8, 288));
  r.handler("getscissors8", pickUpItem(Scissors_8, iScissors_8, 290));
  // Pliers_8 is picked up in two places, here and behind the board, so each place keeps its own
  // flag (iPliers2_8 and iPliers1_8); one shared flag would empty both places at the first
  // pick-up.
  r.handler("getpliers28", pickUpItem(Pliers_8, iPliers2_8, 292));

  r.handler("backboard8", choose(iPliers1_8, 299, 300));
  // The order of the cases matters. The cloth is used on 297, which is reached by spraying, so a
  // wiped sheet has both flags set; with the spray case first, it would turn up on 297 again,
  // unwiped. With neither flag set the sheet shows 296, where the spray can be used.
  r.handler("board28",
            goWithSound(sndPaperflip, Target({{{{testCloth_8, true}}, 298}, {{{testSpray_8, true}}, 297}}, 296)));
  r.handler("board38", goWithSound(sndPaperflip, 295));
  r.handler("usespray8", useOnce({Spray_8, focusSpray_8, testSpray_8}, sndSpray, 297, {.soundFirst = true, .alsoNeeds = std::nullopt}));
  r.handler("usecloth8", useOnce({Cloth_8, focusCloth_8, testCloth_8}, sndClean, 298));
  r.handler("getpliers18", pickUpItem(Pliers_8, iPliers1_8, 300));

  r.handler("usepliers8", useOnce({Pliers_8, focusPliers_8, testPliers_8}, sndPliers, 302));
  r.handler("safe28", goWithSound(sndOpencover, 303));
  r.handler("safe38", goWithSound(sndClosecover, 302));
  // A solved grid is not shown again: with icode_8 set, the tap goes to the shut safe on 309, and
  // opensafe8 then picks 305 or 306 by whether the key is gone.
  r.handler("safe48", choose(icode_8, 304, 309));
  r.handler("opensafe8", chooseWithSound(sndOpenbox, iKey2_8, 305, 306));
  r.handler("safe58", goWithSound(sndClosebox, 309));
  r.handler("getkey28", pickUpItem(Key2_8, iKey2_8, 306));

  r.handler("opendoor8", useOpener({Key2_8, focusKey2_8, testKey2_8}, sndOpendoor, 308));
}

}  // namespace rooms
