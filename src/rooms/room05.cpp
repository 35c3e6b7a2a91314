// Room 5, level 5: a kitchen with a fridge, a portrait, a table with a chair and a cake, a
// closet, two drawers (the upper one under a three-wheel lock), an oven, a rack, a sink and a
// door whose slot takes a card and four coins.
#include "rooms/room05.h"

#include "art/room05.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The combination is pressed into the chocolate that comes out of the oven; the cloth wipes it
// clean in the chocolate's close-up, where the three digits show in wheel order. Every digit
// lies at or above its wheel's start, so no wheel has to wrap past 9.
constexpr Room5Content kRoom5{.lockStart = "000", .lockCombination = "736"};

const Room5Content& room5Content() { return kRoom5; }

void addRoom5Clues(GameRoot& root) {
  art::chocolateClue(inventory::overlayState(root, inventory::Overlay::exChoc_5, 2),
                     inventory::overlay(root, inventory::Overlay::exChoc_5).def->rect, kRoom5);
}

void buildRoom5(GameRoot& root, int level) {
  Room r(root, level);
  art::room5(root.stage(), kRoom5);

  // ---- screens --------------------------------------------------------------------------
  // The drawer lock, once solved, stands on its combination wherever it can be read.
  const auto lockSolved = showsWhenSolved(root, "lockopen_5", ilock_5);
  r.mainView(115, {on("rack_5", "rack5"), on("sink_5", "sink5"), on("closet1_5", "closet15"), on("drwrs1_5", "drwrs15"),
                   on("oven1_5", "oven15"), on("door1_5", "door15"), on("fridge1_5", "fridge15"),
                   on("portrait_5", "portrait5"), on("table1_5", "table15")});
  r.screen(116, {on("back_btn12", "back12"), on("openfridge_5", "openfridge5")});
  r.screen(117, {on("back_btn12", "back12"), on("getchoc1_5", "getchoc15"), on("closefridge_5", "closefridge5")});
  r.screen(118, {on("back_btn12", "back12"), on("closefridge_5", "closefridge5")});
  r.screen(119, {on("back_btn12", "back12"), on("getcoin3_5", "getcoin35")});
  r.screen(120, {on("back_btn12", "back12")});
  r.screen(121, {on("back_btn12", "back12"), on("chair_5", "chair5"), on("cakeplate_5", "cakeplate5")});
  r.screen(122, {on("back_btn12", "back12"), on("cakeplate_5", "cakeplate5"), on("getcloth_5", "getcloth5")});
  r.screen(123, {on("back_btn12", "back12"), on("cakeplate_5", "cakeplate5"), on("chair2_5", "chair25")});
  r.screen(124, {on("back_btn13", "back13"), on("cutcake_5", "cutcake5")});
  r.screen(125, {on("back_btn13", "back12"), on("getkey_5", "getkey5")});
  r.screen(126, {on("back_btn13", "back12")});
  r.screen(127, {on("back_btn12", "back12"), on("opencloset_5", "opencloset5")});
  r.screen(128, {on("back_btn12", "back12"), on("closecloset_5", "closecloset5"), on("getchoc2_5", "getchoc25")});
  r.screen(129, {on("back_btn12", "back12"), on("closecloset_5", "closecloset5")});
  r.screen(130, {on("back_btn12", "back12"), on("opendrwr1_5", "opendrwr15"), on("opendrwr2_5", "opendrwr25")},
           lockSolved);
  r.screen(131, {on("back_btn12", "back12"), on("opendrwr1_5", "opendrwr15"), on("closedrwr_5", "closedrwr5"),
                 on("getknife_5", "getknife5")}, lockSolved);
  r.screen(132, {on("back_btn12", "back12"), on("opendrwr1_5", "opendrwr15"), on("closedrwr_5", "closedrwr5")},
           lockSolved);
  r.screen(133, {on("back_btn12", "back12"), on("closedrwr_5", "closedrwr5"), on("getcard_5", "getcard5")});
  r.screen(134, {on("back_btn12", "back12"), on("closedrwr_5", "closedrwr5")});
  digitLock(r, 135, on("back_btn14", "back14"),
            {.label = "the upper drawer's lock", .wheels = {3, "_5"},
             .start = kRoom5.lockStart, .combination = kRoom5.lockCombination,
             .solved = ilock_5, .success = sndOpendrwr1, .opened = 133});
  r.screen(136, {on("back_btn12", "back12"), on("openoven_5", "openoven5")});
  r.screen(137, {on("back_btn12", "back12"), on("oven2_5", "oven25"), on("closeoven_5", "closeoven5")});
  r.screen(138, {on("back_btn12", "back12"), on("closeoven_5", "closeoven5"), on("oven3_5", "oven35")});
  r.screen(139, {on("back_btn12", "back12"), on("closeoven_5", "closeoven5"), on("oven4_5", "oven45")});
  r.screen(141, {on("back_btn12", "back12"), on("getcoin1_5", "getcoin15")});
  r.screen(142, {on("back_btn12", "back12")});
  r.screen(143, {on("back_btn12", "back12"), on("getcoin2_5", "getcoin25")});
  r.screen(144, {on("back_btn12", "back12")});
  r.screen(145, {on("back_btn12", "back12"), on("opendoor_5", "opendoor5")});
  r.screen(146, {on("back_btn15", "back15"), on("insertcard_5", "insertcard5"), on("insertcoins_5", "insertcoins5")});
  r.screen(147, {on("back_btn15", "back12"), on("insertcoins_5", "insertcoins5")});
  r.screen(148, joined({on("back_btn12", "back12")}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("rack5", choose(iCoin1_5, 141, 142));
  r.handler("sink5", choose(iCoin2_5, 143, 144));
  r.handler("portrait5", choose(iCoin3_5, 119, 120));
  r.handler("closet15", go(127));
  r.handler("drwrs15", go(130));
  r.handler("oven15", go(136));
  r.handler("door15", go(145));
  r.handler("fridge15", go(116));
  r.handler("table15", go(121));
  r.handler("back12", back(115));
  r.handler("back13", back(121));
  r.handler("back14", back(130));

  r.handler("openfridge5", chooseWithSound(sndOpenfridge, iChoc1_5, 117, 118));
  r.handler("closefridge5", goWithSound(sndClosefridge, 116));
  r.handler("getchoc15", pickUpItem(Choc_5, iChoc1_5, 118));
  r.handler("getchoc25", pickUpItem(Choc_5, iChoc2_5, 129));
  r.handler("getcoin15", pickUpCoin(iCoin1_5, 142));
  r.handler("getcoin25", pickUpCoin(iCoin2_5, 144));
  r.handler("getcoin35", pickUpCoin(iCoin3_5, 120));

  r.handler("chair5", chooseWithSound(sndMovechair, iCloth_5, 122, 123));
  r.handler("chair25", goWithSound(sndMovechair, 121));
  r.handler("getcloth5", pickUpItem(Cloth_5, iCloth_5, 123));
  r.handler("cakeplate5", go(Target({{{{testKnife_5, false}}, 124}, {{{iKey_5, false}}, 125}}, 126)));
  r.handler("cutcake5", useOnce({Knife_5, focusKnife_5, testKnife_5}, sndKnife, 125));
  r.handler("getkey5", pickUpItem(Key_5, iKey_5, 126));

  r.handler("opencloset5", useOpener({Key_5, focusKey_5, testKey_5}, sndOpencloset, byFlag(iChoc2_5, 128, 129)));
  r.handler("closecloset5", goWithSound(sndClosecloset, 127));

  r.handler("opendrwr15", lockGuarded(ilock_5, 135, sndOpendrwr1, byFlag(iCard_5, 133, 134)));
  r.handler("opendrwr25", chooseWithSound(sndOpendrwr1, iKnife_5, 131, 132));
  r.handler("closedrwr5", goWithSound(sndClosedrwr1, 130));
  r.handler("getknife5", pickUpItem(Knife_5, iKnife_5, 132));
  r.handler("getcard5", pickUpItem(Card_5, iCard_5, 134));

  r.handler("openoven5", chooseWithSound(sndOpenoven, testChoc_5, 137, 139));
  r.handler("oven25", useOnce({Choc_5, focusChoc_5, testChoc_5}, std::nullopt, 138));
  r.handler("oven35", go(139));
  // No form takes two things out at once: the melted chocolate comes back into the bar in its
  // baked stage and the fourth coin goes onto the count, and the chocolate is out of the oven.
  r.handler("oven45", [](GameRoot& g, rt::Node&) {
    g.play(sndGetitem);
    g.set(iCoin4_5);
    g.set(iChoc3_5);
    g.clear(testChoc_5);
    inventory::showItem(g, Coins_5);
    inventory::showItem(g, Choc_5);
    inventory::addCoin(g);
    inventory::showStage(g, Choc_5, 4);
    g.showScreen(137);
  });
  r.handler("closeoven5", goWithSound(sndCloseoven, 136));

  // The door plays its sound only when it opens; a decision list would play it on both ways.
  r.handler("opendoor5", [](GameRoot& g, rt::Node&) {
    if (g.flag(testCoins_5) && g.flag(testCard_5)) {
      g.play(sndOpendoor);
      g.showScreen(148);
    } else {
      g.showScreen(146);
    }
  });
  r.handler("insertcard5",
            useTwoItemDoor({Card_5, focusCard_5, testCard_5}, testCoins_5, std::nullopt, sndOpendoor, 148, 147));
  r.handler("insertcoins5",
            useTwoItemDoor({Coins_5, focusCoins_5, testCoins_5}, testCard_5, sndCoin, sndOpendoor, 148, std::nullopt));
  // A back that first hands the card left in the slot back to the bar, un-highlighted; its
  // focus flag is left as it is.
  r.handler("back15", [](GameRoot& g, rt::Node&) {
    if (g.flag(iCard_5)) {
      g.clear(testCard_5);
      inventory::showItem(g, Card_5);
      inventory::showStage(g, Card_5, 1);
    }
    g.showScreen(145);
  });
}

}  // namespace rooms
