// Room 12, level 12: an office with a waste bin, a pin board, a desk (chair, book, laptop), a
// window, a sideboard with two drawers, a two-dial wall clock and the door.
#include "rooms/room12.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/room12.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The sprayed paper (the paper's close-up, second state) shows the time 7:25 for the clock's
// two dials; the solved laptop shows drawer 2's combination. The clock's hands start at twelve
// and need no more than a turn; no wheel of the lock needs to pass 9. The laptop's tiles 2
// (the sun) and 11 (the tower's dial without hands) look the same whichever way they stand.
constexpr Room12Content kRoom12{
    .drawerCombination = "4719",
    .drawerStart = "0000",
    .clockHour = 7,
    .clockMinute = 25,
    .hourStart = 0,
    .minuteStart = 0,
    .tileTurns = {90, 180, 270, 180, 90,                //  1  2  3  4  5
                  270, 90, 180, 90, 0, 180, 270,        //  8 ... 14
                  180, 90, 270, 90, 180, 0, 90,         // 15 ... 21
                  270, 180, 90, 270, 180, 90,           // 23 ... 28
                  90, 270, 180, 0, 270},                // 31 ... 35
    .untestedTiles = {2, 11},
};

namespace {

std::string tile(int n) { return "puz" + std::to_string(n) + "_12"; }

}  // namespace

const Room12Content& room12Content() { return kRoom12; }

void addRoom12Clues(GameRoot& root) {
  const inventory::Overlay paper = inventory::Overlay::exHint_12;
  if (auto slot = inventory::clueSlot(paper, 2))
    art::sprayedPaperClue(inventory::overlayState(root, paper, 2), *slot, kRoom12);
}

void buildRoom12(GameRoot& root, int level) {
  Room r(root, level);

  rt::WidgetClass& laptop = root.widgetClass("laptop12_mc_718", 3);
  laptop.art = [](rt::WidgetClass& c) { art::laptop12Puzzle(c, kRoom12); };
  laptop.states[0].bindings = {on("openpuz_12", "openpuz12")};
  {
    // Every tile turns; the two whose piece looks the same whichever way it stands are not
    // compared.
    Turners tiles{.label = "the laptop's picture tiles", .turned = {}, .tested = {}, .targets = {}, .step = 90,
                  .handler = "puz12", .then = solvesWidget(ilap_12, 3)};
    for (int n : art::kLaptop12Tiles) {
      tiles.turned.push_back(tile(n));
      if (std::find(kRoom12.untestedTiles.begin(), kRoom12.untestedTiles.end(), n) == kRoom12.untestedTiles.end())
        tiles.tested.push_back(tile(n));
    }
    tiles.targets.assign(tiles.tested.size(), 0);
    laptop.states[1].bindings = turners(r, tiles);
  }
  art::room12(root.stage(), kRoom12, laptop);

  // ---- screens --------------------------------------------------------------------------
  r.mainView(345, {on("bin_12", "bin12"), on("board_12", "board12"), on("desk_12", "desk12"),
                   on("window_12", "window12"), on("table_12", "table12"), on("clock_12", "clock12"),
                   on("door_12", "door12")});
  r.screen(346, {on("back_btn41", "back41"), on("gethint_12", "gethint12")});
  r.screen(347, {on("back_btn41", "back41")});
  r.screen(348, {on("back_btn41", "back41"), on("getpointer1_12", "getpointer112")});
  r.screen(349, {on("back_btn41", "back41")});
  r.screen(350, {on("back_btn41", "back41"), on("chair_12", "chair12"), on("book_12", "book12"),
                 on("laptop_12", "laptop12")});
  r.screen(351, {on("back_btn41", "back41"), on("chair2_12", "chair212"), on("book_12", "book12"),
                 on("laptop_12", "laptop12"), on("geteraser_12", "geteraser12")});
  r.screen(352, {on("back_btn41", "back41"), on("chair2_12", "chair212"), on("book_12", "book12"),
                 on("laptop_12", "laptop12")});
  r.screen(353, {on("back_btn42", "back42"), on("openbook_12", "openbook12")});
  r.screen(354, {on("back_btn42", "back42"), on("closebook_12", "closebook12"), on("getpointer2_12", "getpointer212")});
  r.screen(355, {on("back_btn42", "back42"), on("closebook_12", "closebook12")});
  r.screen(356, {on("back_btn42", "back42"), on("openlaptop_12", "openlaptop12")});
  r.screen(357, {on("back_btn42", "back42")});
  r.screen(358, {on("back_btn41", "back41"), on("useeraser_12", "useeraser12")});
  r.screen(359, {on("back_btn41", "back41"), on("getkey1_12", "getkey112")});
  r.screen(360, {on("back_btn41", "back41")});
  const auto lockSolved = showsWhenSolved(root, "locksolved_12", ilock_12);
  r.screen(361, {on("back_btn41", "back41"), on("opendrwr1_12", "opendrwr112"), on("opendrwr2_12", "opendrwr212")},
           lockSolved);
  r.screen(362, {on("back_btn41", "back41"), on("opendrwr2_12", "opendrwr212"), on("closedrwr_12", "closedrwr12"),
                 on("getspray_12", "getspray12")}, lockSolved);
  r.screen(363, {on("back_btn41", "back41"), on("closedrwr_12", "closedrwr12"), on("opendrwr2_12", "opendrwr212")},
           lockSolved);
  r.screen(364, {on("back_btn41", "back41"), on("opendrwr1_12", "opendrwr112"), on("closedrwr_12", "closedrwr12"),
                 on("getkey2_12", "getkey212")});
  r.screen(365, {on("back_btn41", "back41"), on("opendrwr1_12", "opendrwr112"), on("closedrwr_12", "closedrwr12")});
  digitLock(r, 366, on("back_btn43", "back43"),
            {.label = "drawer 2's lock", .wheels = {4, "_12"}, .start = kRoom12.drawerStart,
             .combination = kRoom12.drawerCombination, .solved = ilock_12, .success = sndOpendrwr1,
             .opened = 364});
  {
    // The clock's hands turn a twelfth at a tap and open it at the sprayed paper's time.
    Turners hands{.label = "the clock's hands", .turned = {"phrs_12", "pmins_12"}, .tested = {},
                  .targets = {art::hourTarget(kRoom12), art::minuteTarget(kRoom12)}, .step = 30,
                  .everyTap = sndLock, .handler = "setclock12",
                  .then = [](GameRoot& g, rt::Node&) {
                    g.set(iclock_12);
                    g.play(sndOpenbox);
                    inventory::hideItem(g, Hint_12);
                    g.showScreen(369);
                  }};
    r.screen(367, joined({on("back_btn41", "back41")}, turners(r, hands)));
  }
  r.screen(368, {on("back_btn41", "back41"), on("openclock_12", "openclock12")});
  r.screen(369, {on("back_btn41", "back41"), on("getcd_12", "getcd12")});
  r.screen(370, {on("back_btn41", "back41"), on("closeclock_12", "closeclock12")});
  r.screen(371, {on("back_btn41", "back41"), on("opendoor_12", "opendoor12")});
  r.screen(372, joined({on("back_btn41", "back41")}, r.levelEndBindings()));
  r.screen(373, {on("back_btn41", "back41"), on("useclock_12", "useclock12")});

  // ---- handlers -------------------------------------------------------------------------
  r.handler("bin12", choose(iHint_12, 346, 347));
  r.handler("board12", choose(iPointers1_12, 348, 349));
  r.handler("desk12", go(350));
  r.handler("window12", choose(iKey1_12, 358, 360));
  r.handler("table12", go(361));
  r.handler("clock12", go(Target({{{{iclock_12, true}}, 368}, {{{testPointers_12, true}}, 367}}, 373)));
  r.handler("door12", go(371));
  r.handler("back41", back(345));
  r.handler("back42", back(350));
  r.handler("back43", back(361));
  r.handler("gethint12", pickUpItem(Hint_12, iHint_12, 347));
  r.handler("getpointer112", pickUpItem(Pointers_12, iPointers1_12, 349));
  r.handler("getpointer212", pickUpItem(Pointers_12, iPointers2_12, 355));
  r.handler("chair12", chooseWithSound(sndMovechair, iEraser_12, 351, 352));
  r.handler("chair212", goWithSound(sndMovechair, 350));
  r.handler("book12", go(353));
  r.handler("laptop12", go(356));
  r.handler("geteraser12", pickUpItem(Eraser_12, iEraser_12, 352));
  r.handler("openbook12", chooseWithSound(sndOpenbook, iPointers2_12, 354, 355));
  r.handler("closebook12", goWithSound(sndClosebook, 353));
  r.handler("openlaptop12", useOnceTwoWay({CD_12, focusCD_12, testCD_12}, sndInsertcd, 357, 357));
  {
    const Use eraser{Eraser_12, focusEraser_12, testEraser_12};
    r.handler("useeraser12", useLeadsOn(eraser, sndMagnet, 359, true));
    // The use has already cleared the eraser's focus flag; the take only uses it up.
    r.handler("getkey112", takeConsuming(Key1_12, iKey1_12, eraser, false, 360));
  }
  r.handler("opendrwr112", useOpener({Key1_12, focusKey1_12, testKey1_12}, sndOpendrwr1, byFlag(iSpray_12, 362, 363)));
  r.handler("opendrwr212", lockGuarded(ilock_12, 366, sndOpendrwr1, byFlag(iKey2_12, 364, 365)));
  r.handler("closedrwr12", goWithSound(sndClosedrwr1, 361));
  r.handler("getspray12", pickUpItem(Spray_12, iSpray_12, 363));
  r.handler("getkey212", pickUpItem(Key2_12, iKey2_12, 365));
  r.handler("useclock12", useOnce({Pointers_12, focusPointers_12, testPointers_12}, sndInsertcd, 367));
  r.handler("openclock12", chooseWithSound(sndOpenbox, iCD_12, 369, 370));
  r.handler("getcd12", pickUpItem(CD_12, iCD_12, 370));
  r.handler("closeclock12", goWithSound(sndClosebox, 368));
  r.handler("opendoor12", useOpener({Key2_12, focusKey2_12, testKey2_12}, sndOpendoor, 372));

  // ---- the laptop -----------------------------------------------------------------------
  // The start hotspot shows one of its own widget's states by the solved flag; no kit form
  // shows a widget state, so it is written here.
  r.handler("openpuz12", [](GameRoot& g, rt::Node& start) { g.stage().showState(*start.parent, g.flag(ilap_12) ? 3 : 2); });
}

}  // namespace rooms
