// Room 13, level 13: a bedroom with a bed of two pillows, a painting, a standing mirror with a
// drawer, a commode of two drawers (a key and a digit lock) under a lamp with two switches, a
// wardrobe holding a screwed-shut closet with a tile grid, and the door.
#include "rooms/room13.h"

#include "art/room13.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The wall behind the painting (screen 395) shows drawer 2's combination; the inside of the
// wardrobe's left door (screens 397 and 398) the tiles of the closet's grid; the note on the
// mirror (screens 382 to 384) the switch taps that light the lamp. The lamp's way: 1 2 2 1 2
// 1 1 2 1 through states 2 to 9; switch 2 in state 1 leads to the dead end 10, and the other
// switch of every state on the way back to 1.
constexpr Room13Content kRoom13{
    .lockStart = "0000",
    .lockCombination = "3850",
    .gridTiles = {1, 4, 6, 7, 10, 11, 13, 16},
    .switchTargets = {{{2, 10}, {1, 3}, {1, 4}, {5, 1}, {1, 6}, {7, 1}, {8, 1}, {1, 9}, {11, 1}, {1, 1}}},
};

namespace {

constexpr int kLampStates = 11;

std::string switchHandler(int target) { return "lampto" + std::to_string(target) + "_13"; }

// A switch of the lamp moves its own widget to a fixed state; no kit form steps a widget by a
// table without a test.
Form lampTo(int target) {
  return [target](GameRoot& root, rt::Node& sw) {
    root.play(sndTurntv);
    root.stage().showState(*sw.parent, target);
  };
}

}  // namespace

const Room13Content& room13Content() { return kRoom13; }

void buildRoom13(GameRoot& root, int level) {
  Room r(root, level);

  rt::WidgetClass& lamp = root.widgetClass("lampmc_13_782", kLampStates);
  lamp.art = [](rt::WidgetClass& c) { art::lampSwitches(c, kRoom13); };
  for (int s = 1; s < kLampStates; ++s) {
    const auto& row = kRoom13.switchTargets[static_cast<std::size_t>(s - 1)];
    auto& bindings = lamp.states[static_cast<std::size_t>(s - 1)].bindings;
    for (int w = 1; w <= 2; ++w) {
      const int target = row[static_cast<std::size_t>(w - 1)];
      bindings.push_back(on(art::switchHotspot(w, target), switchHandler(target)));
    }
  }
  lamp.states[kLampStates - 1].bindings = {on("getkey2_13", "getkey213")};
  art::room13(root.stage(), kRoom13, lamp);

  // ---- screens --------------------------------------------------------------------------
  const auto back44 = on("back_btn44", "back44");
  const auto back47 = on("back_btn47", "back47");
  const auto lamp2 = on("lamp2_13", "lamp113");
  const auto closeDrawer = on("closedrwr_13", "closedrwr13");
  const auto drawer1 = on("opendrwr1_13", "opendrwr113");
  const auto pillowL = on("uppillowl_13", "uppillowl13");
  const auto pillowR = on("uppillowr_13", "uppillowr13");
  const auto pillowDown = on("downpillow_13", "downpillow13");
  const auto closeWardrobe = on("closewardrobe_13", "closewardrobe13");
  const auto closeCloset = on("closecloset_13", "closecloset13");
  const auto lockSolved = showsWhenSolved(root, "locksolved_13", ilock_13);
  rt::ScreenDef& main = r.mainView(375, {on("bed_13", "bed13"), on("painting_13", "painting13"), on("mirror_13", "mirror13"),
                                         on("commode_13", "commode13"), on("lamp1_13", "lamp113"),
                                         on("wardrobe_13", "wardrobe13"), on("door_13", "door13")});
  alsoOnEntry(main, lockSolved);
  r.screen(376, {back44, pillowL, pillowR});
  r.screen(377, {back44, pillowR, pillowDown, on("getcutter2_13", "getcutter213")});
  r.screen(378, {back44, pillowR, pillowDown});
  r.screen(379, {back44, pillowL, pillowDown, on("usecutter_13", "usecutter13")});
  r.screen(380, {back44, pillowL, pillowDown, on("getkey1_13", "getkey113")});
  r.screen(381, {back44, pillowL, pillowDown});
  r.screen(382, {back44, on("opendrwrm_13", "opendrwrm13")});
  r.screen(383, {back44, on("getcutter1_13", "getcutter113")});
  r.screen(384, {back44, on("closedrwrm_13", "closedrwrm13")});
  r.screen(385, {back44, lamp2, drawer1, on("opendrwr2_13", "opendrwr213")}, lockSolved);
  r.screen(386, {back44, closeDrawer, on("getlamp_13", "getlamp13"), lamp2});
  r.screen(387, {back44, closeDrawer, lamp2});
  r.screen(388, {back44, closeDrawer, drawer1, on("gettool_13", "gettool13"), lamp2});
  r.screen(389, {back44, closeDrawer, drawer1, lamp2});
  // The tool cannot have been taken before the lock opens: always the drawer with the tool.
  digitLock(r, 390, on("back_btn45", "back45"),
            {.label = "commode drawer 2's lock", .wheels = {4, "_13"},
             .start = kRoom13.lockStart, .combination = kRoom13.lockCombination,
             .solved = ilock_13, .success = sndOpendrwr1, .opened = 388});
  r.screen(391, {back44, on("uselamp_13", "uselamp13")});
  r.screen(392, {back44});
  r.screen(393, {back44});
  r.screen(394, {back44, on("movepainting_13", "movepainting13")});
  r.screen(395, {back44, on("backpainting_13", "backpainting13")});
  r.screen(396, {back44, on("openwardrobe_13", "openwardrobe13")});
  r.screen(397, {back44, closeWardrobe, on("closet_13", "closet13")});
  r.screen(398, {back44, closeWardrobe, on("closet2_13", "closet213")}, showsWhenSolved(root, "closetsolved_13", icloset_13));
  r.screen(399, {on("back_btn46", "back46"), on("usetool_13", "usetool13")});
  tileGrid(r, 400, back47,
           {.label = "the closet's tile grid", .tiles = series("closetb", 16, "_13"),
            .designated = {kRoom13.gridTiles.begin(), kRoom13.gridTiles.end()}, .gridFlag = boxTest13,
            .success = sndOpenbox, .solved = icloset_13, .opened = 402, .ordinaryHandler = "focbox13",
            .designatedHandler = "focboxb13"});
  r.screen(401, {back47, on("opencloset_13", "opencloset13")});
  r.screen(402, {back47, closeCloset, on("getkey3_13", "getkey313")});
  r.screen(403, {back47, closeCloset});
  r.screen(404, {back44, on("opendoor_13", "opendoor13")});
  r.screen(405, joined({back44}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("bed13", go(376));
  r.handler("painting13", go(394));
  r.handler("mirror13", go(382));
  r.handler("commode13", go(385));
  r.handler("lamp113", go(Target({{{{iKey2_13, true}}, 393}, {{{testLamp_13, true}}, 392}}, 391)));
  r.handler("wardrobe13", go(396));
  r.handler("door13", go(404));
  r.handler("back44", back(375));
  r.handler("back45", back(385));
  r.handler("back46", back(397));
  r.handler("back47", back(398));

  r.handler("uppillowl13", chooseWithSound(sndMoveball, iCutter2_13, 377, 378));
  r.handler("uppillowr13",
            goWithSound(sndMoveball, Target({{{{iKey1_13, true}}, 381}, {{{testCutter_13, true}}, 380}}, 379)));
  r.handler("downpillow13", go(376));
  r.handler("getcutter213", pickUpItem(Cutter_13, iCutter2_13, 378));
  r.handler("usecutter13", useOnce({Cutter_13, focusCutter_13, testCutter_13}, sndScissors, 380));
  r.handler("getkey113", pickUpItem(Key1_13, iKey1_13, 381));

  r.handler("opendrwrm13", chooseWithSound(sndOpendrwr1, iCutter1_13, 383, 384));
  r.handler("getcutter113", pickUpItem(Cutter_13, iCutter1_13, 384));
  r.handler("closedrwrm13", goWithSound(sndClosedrwr1, 382));

  r.handler("opendrwr113", useOpener({Key1_13, focusKey1_13, testKey1_13}, sndOpendrwr1, byFlag(iLamp_13, 386, 387)));
  r.handler("opendrwr213", lockGuarded(ilock_13, 390, sndOpendrwr1, byFlag(iTool_13, 388, 389)));
  r.handler("closedrwr13", goWithSound(sndClosedrwr1, 385));
  r.handler("getlamp13", pickUpItem(Lamp_13, iLamp_13, 387));
  r.handler("gettool13", pickUpItem(Tool_13, iTool_13, 389));

  r.handler("uselamp13", useOnce({Lamp_13, focusLamp_13, testLamp_13}, sndInsertcd, 392));
  for (int t = 1; t <= kLampStates; ++t) r.handler(switchHandler(t), lampTo(t));
  r.handler("getkey213", pickUpItem(Key2_13, iKey2_13, 393));

  r.handler("movepainting13", goWithSound(sndOpencover, 395));
  r.handler("backpainting13", goWithSound(sndMovechair, 394));

  {
    // The opener with a variant screen: key 2's first turn always shows the closet before the
    // tool (the tool is only used inside), later taps show the closet as the tool left it.
    const Use key2{Key2_13, focusKey2_13, testKey2_13};
    Form firstOpen = useOpener(key2, sndOpencloset, 397);
    Form openAgain = useOpener(key2, sndOpencloset, byFlag(testTool_13, 397, 398));
    r.handler("openwardrobe13", [firstOpen, openAgain](GameRoot& g, rt::Node& tapped) {
      if (g.flag(focusKey2_13)) firstOpen(g, tapped);
      else openAgain(g, tapped);
    });
  }
  r.handler("closewardrobe13", goWithSound(sndClosecloset, 396));
  r.handler("closet13", go(399));
  r.handler("closet213", choose(icloset_13, 400, 401));
  r.handler("usetool13", useOnce({Tool_13, focusTool_13, testTool_13}, sndPliers, 400));
  r.handler("opencloset13", chooseWithSound(sndOpenbox, iKey3_13, 402, 403));
  r.handler("closecloset13", goWithSound(sndClosebox, 401));
  r.handler("getkey313", pickUpItem(Key3_13, iKey3_13, 403));

  r.handler("opendoor13", useOpener({Key3_13, focusKey3_13, testKey3_13}, sndOpendoor, 405));
}

}  // namespace rooms
