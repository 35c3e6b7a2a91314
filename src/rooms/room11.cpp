// Room 11, level 11: a winter living room with a snowman holding a paper, a decorated tree, a
// sofa with two pillows, a box of toys, a chest of three drawers, a closet shut by a digit
// lock with two gifts inside (a white decoy box that never opens, a red box with the door
// key), and the door.
#include "rooms/room11.h"

#include <string>

#include "art/room11.h"
#include "inventory/inventory.h"
#include "inventory/looks.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using inventory::Overlay;
using shell::on;

// The closet's combination is engraved on the coin that the hammer breaks out of the toy (the
// coin's close-up, the toy's third state); the red box's is what the ink brings out on the
// snowman's paper (the paper's inked state). Every digit lies at or above its wheel's placed
// digit, so no wheel has to wrap past 9, whose wrap never opens either lock. The white box is a
// decoy: its wheels turn and nothing is compared.
constexpr Room11Content kRoom11{.closetPlaced = "0000",
                                     .closetCombination = "3708",
                                     .redBoxPlaced = "1021",
                                     .redBoxCombination = "5047",
                                     .whiteBoxPlaced = "2580"};

const Room11Content& room11Content() { return kRoom11; }

// The clues, drawn from the content into the two close-ups.
void addRoom11Clues(GameRoot& root) {
  if (auto slot = inventory::clueSlot(Overlay::exHint_11, 2))
    inventory::overlayState(root, Overlay::exHint_11, 2)
        .parts.push_back(rt::picture("paperclue_11", *slot, rt::LookSource::later([r = *slot] { return art::paperClue(r, kRoom11); })));
  // The toy's close-up keeps no clue place of its own: the coin lies over the emptied toy in
  // the state that the coin opens.
  const rt::Rect coin = art::coinClueRect(inventory::viewRect(Overlay::exToy_11));
  inventory::overlayState(root, Overlay::exToy_11, 3)
      .parts.push_back(rt::picture("coinclue_11", coin, rt::LookSource::later([coin] { return art::coinClue(coin, kRoom11); })));
}

void buildRoom11(GameRoot& root, int level) {
  Room r(root, level);
  art::room11(root.stage(), kRoom11);

  // ---- screens --------------------------------------------------------------------------
  const rt::Binding back36 = on("back_btn36", "back36");
  const rt::Binding back38 = on("back_btn38", "back38");
  r.mainView(315, {on("iceman_11", "iceman11"), on("tree_11", "tree11"), on("sofa_11", "sofa11"),
                   on("toys_11", "toys11"), on("drwrs_11", "drwrs11"), on("closet_11", "closet11"),
                   on("door_11", "door11")});
  r.screen(316, {back36, on("gethint_11", "gethint11")});
  r.screen(317, {back36});
  r.screen(318, {back36, on("pillowr1_11", "pillowr111"), on("pillowl1_11", "pillowl111")});
  r.screen(319, {back36, on("pillowr1_11", "pillowr111"), on("pillowl2_11", "pillowb11")});
  r.screen(320, {back36, on("pillowl1_11", "pillowl111"), on("pillowr2_11", "pillowb11"),
                 on("gethammer2_11", "gethammer211")});
  r.screen(321, {back36, on("pillowl1_11", "pillowl111"), on("pillowr2_11", "pillowb11")});
  r.screen(322, {back36, on("getkey1_11", "getkey111")});
  r.screen(323, {back36});
  r.screen(324, {back36, on("gethammer1_11", "gethammer111")});
  r.screen(325, {back36});
  r.screen(326, {back36, on("opendrwr2_11", "opendrwr211"), on("opendrwr3_11", "opendrwr311"),
                 on("opendrwr1_11", "opendrwr111")});
  r.screen(327, {back36, on("opendrwr3_11", "opendrwr311"), on("closedrwr_11", "closedrwr11")});
  r.screen(328, {back36, on("opendrwr1_11", "opendrwr111"), on("closedrwr_11", "closedrwr11"),
                 on("gettoy_11", "gettoy11")});
  r.screen(329, {back36, on("opendrwr1_11", "opendrwr111"), on("closedrwr_11", "closedrwr11")});
  r.screen(330, {back36, on("opendrwr1_11", "opendrwr111"), on("opendrwr2_11", "opendrwr211"),
                 on("closedrwr_11", "closedrwr11"), on("getink_11", "getink11")});
  r.screen(331, {back36, on("opendrwr1_11", "opendrwr111"), on("opendrwr2_11", "opendrwr211"),
                 on("closedrwr_11", "closedrwr11")});
  r.screen(332, {back36, on("opencloset_11", "opencloset11")}, showsWhenSolved(root, "closetsolved_11", ilock_11));
  r.screen(333, {back36, on("giftw_11", "giftw11"), on("giftr_11", "giftr11"), on("closecloset_11", "closecloset11")});
  digitLock(r, 334, on("back_btn37", "back37"),
            {.label = "the closet's lock", .wheels = {4, "_11"}, .start = kRoom11.closetPlaced,
             .combination = kRoom11.closetCombination, .solved = ilock_11, .success = sndOpencloset,
             .clues = {Coin_11}, .opened = 333});
  r.screen(335, {back38, on("opengiftw_11", "opengiftw11")});
  r.screen(336, {back38, on("closegiftw_11", "closegiftw11"), on("openboxw_11", "openboxw11")});
  // No combination: the white box's wheels only turn.
  digitLock(r, 337, on("back_btn39", "back39"),
            {.label = "the white box's wheels", .wheels = {4, "_11", "box"},
             .start = kRoom11.whiteBoxPlaced});
  r.screen(338, {back38, on("opengift_11", "opengift11")});
  r.screen(339, {back38, on("closegift_11", "closegift11"), on("openbox_11", "openbox11")},
           showsWhenSolved(root, "boxsolved_11", ibox_11));
  digitLock(r, 340, on("back_btn40", "back40"),
            {.label = "the red box's lock", .wheels = {4, "b_11", "box"},
             .start = kRoom11.redBoxPlaced, .combination = kRoom11.redBoxCombination,
             .solved = ibox_11, .success = sndOpenbox, .clues = {Hint_11}, .opened = 341});
  r.screen(341, {back38, on("closebox_11", "closebox11"), on("getkey2_11", "getkey211")});
  r.screen(342, {back38, on("closebox_11", "closebox11")});
  r.screen(343, {back36, on("opendoor_11", "opendoor11")});
  r.screen(344, joined({back36}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("iceman11", choose(iHint_11, 316, 317));
  r.handler("tree11", choose(iHammer1_11, 324, 325));
  r.handler("sofa11", go(318));
  r.handler("toys11", choose(iKey1_11, 322, 323));
  r.handler("drwrs11", go(326));
  r.handler("closet11", go(332));
  r.handler("door11", go(343));
  r.handler("back36", back(315));
  r.handler("back37", back(332));
  r.handler("back38", back(333));
  r.handler("back39", back(336));
  r.handler("back40", back(339));
  r.handler("gethint11", pickUpItem(Hint_11, iHint_11, 317));
  r.handler("pillowr111", chooseWithSound(sndMoveball, iHammer2_11, 320, 321));
  r.handler("pillowl111", goWithSound(sndMoveball, 319));
  r.handler("pillowb11", go(318));
  // The two pieces of Hammer_11: the pick-up shows the stage that the pieces now held give.
  r.handler("gethammer111", pickUpItem(Hammer_11, iHammer1_11, 325));
  r.handler("gethammer211", pickUpItem(Hammer_11, iHammer2_11, 321));
  r.handler("getkey111", pickUpItem(Key1_11, iKey1_11, 323));
  r.handler("opendrwr111", goWithSound(sndOpendrwr1, 327));
  r.handler("opendrwr211", useOpener({Key1_11, focusKey1_11, testKey1_11}, sndOpendrwr1, byFlag(iToy_11, 328, 329)));
  r.handler("opendrwr311", chooseWithSound(sndOpendrwr1, iInk_11, 330, 331));
  r.handler("closedrwr11", goWithSound(sndClosedrwr1, 326));
  r.handler("gettoy11", pickUpItem(Toy_11, iToy_11, 329));
  r.handler("getink11", pickUpItem(Ink_11, iInk_11, 331));
  r.handler("opencloset11", lockGuarded(ilock_11, 334, sndOpencloset, 333));
  r.handler("closecloset11", goWithSound(sndClosecloset, 332));
  r.handler("giftw11", go(335));
  r.handler("giftr11", go(338));
  r.handler("opengiftw11", goWithSound(sndOpenbox, 336));
  r.handler("closegiftw11", goWithSound(sndClosebox, 335));
  r.handler("openboxw11", go(337));
  r.handler("opengift11", goWithSound(sndOpenbox, 339));
  r.handler("closegift11", goWithSound(sndClosebox, 338));
  r.handler("openbox11", lockGuarded(ibox_11, 340, sndOpenbox, byFlag(iKey2_11, 341, 342)));
  r.handler("closebox11", goWithSound(sndClosebox, 339));
  r.handler("getkey211", pickUpItem(Key2_11, iKey2_11, 342));
  r.handler("opendoor11", useOpener({Key2_11, focusKey2_11, testKey2_11}, sndOpendoor, 344));
}

}  // namespace rooms
