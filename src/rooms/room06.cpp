// Room 6, level 6: a study with an ashtray, a shelf of books, a portrait, two closets, a desk
// (four drawers, a sheet under a book, a laptop), a sofa with a pillow, and the door.
#include "rooms/room06.h"

#include "art/room06.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The paper from the ashtray lists five colours in order and the inked sheet (screen 171)
// writes one digit in each colour: read in the paper's order they are the laptop's password.
// The portrait (screen 180) is the picture the laptop's tiles make when upright, and the
// solved laptop shows drawer 4's combination. No wheel needs to pass 9 to reach its digit.
constexpr Room6Content kRoom6{
    .laptopPassword = "62847",
    .drawerCombination = "395",
    .drawerStart = "000",
    .tileTurns = {90, 180, 270, 90,   //
                  0, 270, 90, 180,    //
                  180, 90, 180, 270,  //
                  270, 90, 0, 180},
};

const Room6Content& room6Content() { return kRoom6; }

// Draws the colour-order clue into state 1 of the paper's close-up. The state number goes to both
// calls and must match, since the slot says where on that state the clue belongs. When there is no
// slot, nothing is drawn.
void addRoom6Clues(GameRoot& root) {
  const inventory::Overlay paper = inventory::Overlay::exPaper_6;
  if (auto slot = inventory::clueSlot(paper, 1)) art::paperClue(inventory::overlayState(root, paper, 1), *slot, kRoom6);
}

// Builds the laptop's widget class first, because the room's art takes it as an argument, then
// binds the screens and the handlers their names refer to. The puzzles form a chain: the pillow's
// key opens closet 1, its ink brings out the sheet's digits, these unlock the laptop, the laptop
// gives drawer 4's combination, and drawer 4 holds the door's key.
void buildRoom6(GameRoot& root, int level) {
  Room r(root, level);

  // The array counts from 0 but the widget's states count from 1: states[1] is state 2, the
  // keypad, and states[2] is state 3, the tiles. State 4, the solved picture, gets no bindings
  // here.
  rt::WidgetClass& laptop = root.widgetClass("puzmc_6_532", 4);
  laptop.art = [](rt::WidgetClass& c) { art::laptopPuzzle(c, kRoom6); };
  laptop.states[0].bindings = {on("openpuz_6", "openpuz6")};
  // There is no 0 key, so the password may use only the digits 1 to 9. Solving moves the widget on
  // to state 3 instead of changing the room's screen.
  laptop.states[1].bindings = keypad(r, {.label = "the laptop's keypad", .room = "6", .keys = "123456789",
                                         .keyHandlerTail = "6", .password = std::string(kRoom6.laptopPassword),
                                         .solved = ilap_6, .widgetState = 3});
  // All sixteen targets are 0 and a tile turns by 90, so each placed rotation has to be a multiple
  // of 90; one placed at 45 could never come upright. The fifth and fifteenth tiles are placed at
  // 0 and start on their target.
  laptop.states[2].bindings = turners(r, {.label = "the laptop's picture tiles", .turned = series("puz", 16, "_6"),
                                          .tested = {}, .targets = std::vector<int>(16, 0), .step = 90,
                                          .handler = "puz6", .then = solvesWidget(ipuz_6, 4)});
  art::room6(root.stage(), kRoom6, laptop);

  // ---- screens --------------------------------------------------------------------------
  r.mainView(150, {on("ashtray1_6", "ashtray16"), on("books1_6", "books16"), on("portrait_6", "portrait6"),
                   on("closets1_6", "closets16"), on("desk1_6", "desk16"), on("door1_6", "door16"),
                   on("sofa1_6", "sofa16")});
  // Pickup places come as a pair of screens, the first with the item and the second without it.
  // The item's flag chooses between them on entry, and the pickup handler moves from the first to
  // the second.
  r.screen(151, {on("back_btn16", "back16"), on("getpaper_6", "getpaper6")});
  r.screen(152, {on("back_btn16", "back16")});
  r.screen(153, {on("back_btn16", "back16"), on("openbook_6", "openbook6")});
  r.screen(154, {on("back_btn16", "back16"), on("getsd_6", "getsd6")});
  r.screen(155, {on("back_btn16", "back16"), on("closebook_6", "closebook6")});
  // Screen 156 has both closets shut, 157 has closet 2 open, and 158 and 159 have closet 1 open
  // with and without the ink. Opening one closet from the other's screen shows the other shut
  // again.
  r.screen(156, {on("back_btn16", "back16"), on("opencloset2_6", "opencloset26"), on("opencloset1_6", "opencloset16")});
  r.screen(157, {on("back_btn16", "back16"), on("opencloset1_6", "opencloset16"), on("closecloset2_6", "closecloset6")});
  r.screen(158, {on("back_btn16", "back16"), on("opencloset2_6", "opencloset26"), on("getink_6", "getink6"),
                 on("closecloset1_6", "closecloset6")});
  r.screen(159, {on("back_btn16", "back16"), on("opencloset2_6", "opencloset26"), on("closecloset1_6", "closecloset6")});
  r.screen(160, {on("back_btn16", "back16"), on("drwrs_6", "drwrs6"), on("lap1_6", "lap16"), on("sheet2_6", "sheet26")});
  // Once solved, drawer 4's lock stands on its combination wherever it is seen.
  const auto lockSolved = showsWhenSolved(root, "lockopen_6", ilock_6);
  r.screen(161, {on("back_btn17", "back17"), on("opendrwr1_6", "opendrwr16"), on("opendrwr2_6", "opendrwr26"),
                 on("opendrwr3_6", "opendrwr36"), on("opendrwr4_6", "opendrwr46")}, lockSolved);
  r.screen(162, {on("back_btn17", "back17"), on("opendrwr3_6", "opendrwr36"), on("opendrwr4_6", "opendrwr46"),
                 on("closedrwr_6", "closedrwr6")}, lockSolved);
  r.screen(163, {on("back_btn17", "back17"), on("opendrwr1_6", "opendrwr16"), on("opendrwr4_6", "opendrwr46"),
                 on("closedrwr_6", "closedrwr6"), on("getflash_6", "getflash6")}, lockSolved);
  r.screen(164, {on("back_btn17", "back17"), on("opendrwr1_6", "opendrwr16"), on("opendrwr4_6", "opendrwr46"),
                 on("closedrwr_6", "closedrwr6")}, lockSolved);
  r.screen(165, {on("back_btn17", "back17"), on("opendrwr1_6", "opendrwr16"), on("opendrwr2_6", "opendrwr26"),
                 on("closedrwr_6", "closedrwr6")}, lockSolved);
  // Screens 166 and 167 show drawer 4 itself open, so they take no lockSolved, unlike 161 to 165.
  r.screen(166, {on("back_btn17", "back17"), on("opendrwr1_6", "opendrwr16"), on("opendrwr2_6", "opendrwr26"),
                 on("opendrwr3_6", "opendrwr36"), on("closedrwr_6", "closedrwr6"), on("getkey2_6", "getkey26")});
  r.screen(167, {on("back_btn17", "back17"), on("opendrwr1_6", "opendrwr16"), on("opendrwr2_6", "opendrwr26"),
                 on("opendrwr3_6", "opendrwr36"), on("closedrwr_6", "closedrwr6")});
  // Solving leads straight to 166, the drawer with the key still in it: the key cannot have been
  // taken before the first opening.
  digitLock(r, 168, on("back_btn18", "back18"),
            {.label = "drawer 4's lock", .wheels = {3, "_6"}, .start = kRoom6.drawerStart,
             .combination = kRoom6.drawerCombination, .solved = ilock_6, .success = sndOpendrwr1,
             .opened = 166});
  r.screen(169, {on("back_btn17", "back17"), on("movebook_6", "movebook6")});
  r.screen(170, {on("back_btn17", "back17"), on("sheetink_6", "sheetink6"), on("movebook2_6", "movebook26")});
  r.screen(171, {on("back_btn17", "back17"), on("movebook2_6", "movebook26")});
  r.screen(172, {on("back_btn17", "back17"), on("lap2_6", "lap26")});
  r.screen(173, {on("back_btn17", "back17"), on("lap3_6", "lap36")});
  r.screen(174, {on("back_btn19", "back19")});
  r.screen(175, {on("back_btn16", "back16"), on("pillow1_6", "pillow16")});
  r.screen(176, {on("back_btn16", "back16"), on("getkey1_6", "getkey16"), on("pillow2_6", "pillow26")});
  r.screen(177, {on("back_btn16", "back16"), on("pillow2_6", "pillow26")});
  r.screen(178, {on("back_btn16", "back16"), on("opendoor_6", "opendoor6")});
  r.screen(179, joined({on("back_btn16", "back16")}, r.levelEndBindings()));
  r.screen(180, {on("back_btn16", "back16")});

  // ---- handlers -------------------------------------------------------------------------
  r.handler("ashtray16", choose(iPaper_6, 151, 152));
  r.handler("books16", go(153));
  r.handler("portrait6", go(180));
  r.handler("closets16", go(156));
  r.handler("desk16", go(160));
  r.handler("door16", go(178));
  r.handler("sofa16", go(175));
  r.handler("back16", back(150));
  r.handler("back17", back(160));
  // Leaving the lock shows 161 with every drawer shut, even when it was entered from a screen with
  // another drawer open.
  r.handler("back18", back(161));
  r.handler("back19", back(173));
  r.handler("getpaper6", pickUpItem(Paper_6, iPaper_6, 152));
  r.handler("openbook6", chooseWithSound(sndOpenbook, iSD_6, 154, 155));
  // The book and drawer 2 both give Flash_6, but each has its own flag, iSD_6 or iFlash_6, so
  // emptying one place leaves the other full.
  r.handler("getsd6", pickUpItem(Flash_6, iSD_6, 155));
  r.handler("closebook6", goWithSound(sndClosebook, 153));
  r.handler("opencloset26", goWithSound(sndOpencloset, 157));
  r.handler("opencloset16", useOpener({Key1_6, focusKey1_6, testKey1_6}, sndOpencloset, byFlag(iInk_6, 158, 159)));
  r.handler("closecloset6", goWithSound(sndClosecloset, 156));
  r.handler("getink6", pickUpItem(Ink_6, iInk_6, 159));
  r.handler("drwrs6", go(161));
  r.handler("lap16", choose(testFlash_6, 172, 173));
  r.handler("sheet26", go(169));
  r.handler("opendrwr16", goWithSound(sndOpendrwr1, 162));
  r.handler("opendrwr26", chooseWithSound(sndOpendrwr1, iFlash_6, 163, 164));
  r.handler("opendrwr36", goWithSound(sndOpendrwr1, 165));
  // Until ilock_6 is set this leads to the lock on 168. Afterwards it opens the drawer directly,
  // on 166 or 167 depending on whether the key was taken.
  r.handler("opendrwr46", lockGuarded(ilock_6, 168, sndOpendrwr1, byFlag(iKey2_6, 166, 167)));
  r.handler("closedrwr6", goWithSound(sndClosedrwr1, 161));
  r.handler("getflash6", pickUpItem(Flash_6, iFlash_6, 164));
  r.handler("getkey26", pickUpItem(Key2_6, iKey2_6, 167));
  // testInk_6 keeps the sheet inked: covering it with the book and moving the book away again
  // shows 171, not the blank 170.
  r.handler("movebook6", chooseWithSound(sndMoveball, testInk_6, 170, 171));
  r.handler("movebook26", goWithSound(sndMoveball, 169));
  r.handler("sheetink6", useOnce({Ink_6, focusInk_6, testInk_6}, sndClean, 171));
  r.handler("lap26", useOnce({Flash_6, focusFlash_6, testFlash_6}, sndInsertcd, 173));
  r.handler("lap36", goWithSound(sndBeepok, 174));
  r.handler("pillow16", chooseWithSound(sndMoveball, iKey1_6, 176, 177));
  r.handler("pillow26", go(175));
  r.handler("getkey16", pickUpItem(Key1_6, iKey1_6, 177));
  r.handler("opendoor6", useOpener({Key2_6, focusKey2_6, testKey2_6}, sndOpendoor, 179));

  // ---- the laptop -----------------------------------------------------------------------
  // The start hotspot picks one of its own widget's states by two flags; no kit form shows a
  // widget state chosen that way, so it is written here.
  r.handler("openpuz6", [](GameRoot& g, rt::Node& start) {
    // The password is tested first, so ipuz_6 counts only once ilap_6 is set. With the password
    // entered but the tiles unsolved this gives 3, so a player who left midway resumes at the
    // tiles without typing again.
    const int state = !g.flag(ilap_6) ? 2 : !g.flag(ipuz_6) ? 3 : 4;
    // The tapped hotspot must be a direct child of the laptop widget, since its parent is the node
    // whose state changes.
    g.stage().showState(*start.parent, state);
  });
}

}  // namespace rooms
