// Room 7b, level 7: a small lab with a tube cabinet, a pin board, a bench of test tubes, a
// closet, a unit of three drawers (the third behind a digit lock), a skeleton whose bone hides
// key 2, and the door. The tablet in drawer 3 holds a button-sequence pad.
#include "rooms/room07b.h"

#include "art/room07b.h"
#include "inventory/looks.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The torn note's two halves carry the lock's combination, two digits on each half (drawn in
// exHint_7b's clue place); the open tube cabinet shows the pad's order on its 3 x 3 tube rack.
// The lock's last digit is 0 and wheel 4 starts at 7: its wrap from 9 is the step that opens.
constexpr Room7bContent kRoom7b{.lockCombination = "4830", .lockStart = "2507", .padOrder = {7, 2, 9, 4, 3}};

namespace {

constexpr int kPadStates = 5;
constexpr const char* kPad = "ipad_mc";

std::string padButton(int n) { return "ipadbtn" + std::to_string(n) + "_7b"; }

// The pad's states bind all nine buttons: the state's advance button to its own handler
// (ipad2 ... ipad6), the other eight to the reset handler ipad1.
void bindPad(rt::WidgetClass& pad) {
  for (int k = 1; k <= kPadStates; ++k) {
    auto& bindings = pad.states[static_cast<std::size_t>(k - 1)].bindings;
    const int advance = kRoom7b.padOrder[static_cast<std::size_t>(k - 1)];
    for (int b = 1; b <= 9; ++b)
      bindings.push_back(on(padButton(b), b == advance ? "ipad" + std::to_string(k + 1) : "ipad1"));
  }
}

// The pad's handlers act on the pad they sit in (the tapped button's widget); no kit form
// covers a widget that counts a sequence and marks the last wrong button.
Form padReset() {
  return [](GameRoot& root, rt::Node& button) {
    root.play(sndBeep);
    rt::Node& pad = *button.parent;
    if (button.opacity == 0.5) {
      button.opacity = 1;
    } else {
      for (int b = 1; b <= 9; ++b) pad.child(rt::intern(padButton(b)))->opacity = 1;
      button.opacity = 0.5;
    }
    root.stage().showState(pad, 1);
  };
}

Form padAdvance(int next) {
  return [next](GameRoot& root, rt::Node& button) {
    root.play(sndBeep);
    root.stage().showState(*button.parent, next);
  };
}

Form padDone() {
  return [](GameRoot& root, rt::Node&) {
    root.play(sndBeep);
    root.set(testIpad_7b);
    root.stage().showState(inventory::overlay(root, inventory::Overlay::exIpad_7b), 4);
  };
}

}  // namespace

const Room7bContent& room7bContent() { return kRoom7b; }

void buildRoom7b(GameRoot& root, int level) {
  Room r(root, level);

  // The tablet's pad lives in the third state of its close-up, and the note's halves in the
  // note's close-up.
  const rt::Rect tablet = inventory::viewRect(inventory::Overlay::exIpad_7b);
  rt::WidgetClass& pad = root.widgetClass("ipad_mc_9", kPadStates);
  pad.art = [tablet](rt::WidgetClass& c) { art::tabletPad(c, tablet); };
  bindPad(pad);
  r.recordLock([] {
    shell::ButtonSequence sequence{kPad, {}, {kRoom7b.padOrder.begin(), kRoom7b.padOrder.end()}};
    for (int b = 1; b <= 9; ++b) sequence.buttons.push_back(padButton(b));
    return shell::LockRecord{.label = "the tablet's pad", .kind = std::move(sequence), .solved = testIpad_7b};
  });
  inventory::overlayState(root, inventory::Overlay::exIpad_7b, 3)
      .parts.push_back(rt::widgetNode(kPad, tablet, pad, rt::LookSource::later([tablet] { return art::tabletPadLook(tablet); })));
  for (int s = 1; s <= 3; ++s)
    if (auto slot = inventory::clueSlot(inventory::Overlay::exHint_7b, s))
      inventory::overlayState(root, inventory::Overlay::exHint_7b, s)
          .parts.push_back(rt::picture("noteclue_7b", *slot, rt::LookSource::later([r = *slot, s] { return art::noteClue(r, s, kRoom7b); })));
  art::room7b(root.stage(), kRoom7b);

  // ---- screens --------------------------------------------------------------------------
  const auto back25 = on("back_btn25", "back25");
  const auto closeCloset = on("closecloset_7b", "closecloset7b");
  const auto closeDrawer = on("closedrwr_7b", "closedrwr7b");
  r.mainView(210, {on("tubeboard_7b", "tubeboard7b"), on("board_7b", "board7b"), on("tubes_7b", "tubes7b"),
                   on("closet_7b", "closet7b"), on("drwrs_7b", "drwrs7b"), on("skeleton_7b", "skeleton7b"),
                   on("door_7b", "door7b")});
  // Once open, drawer 3's lock shows the digits that opened it wherever the drawer is seen shut.
  const auto showsOpenLock = showsWhenSolved(root, "lockopen_7b", ilock_7b);
  r.screen(211, {back25, on("opentubeboard_7b", "opentubeboard7b")});
  r.screen(212, {back25, on("closetubeboard_7b", "closetubeboard7b")});
  r.screen(213, {back25, on("getkey1_7b1", "getkey17b1"), on("gethint1_7b1", "gethint17b1")});
  r.screen(214, {back25, on("gethint1_7b2", "gethint17b2")});
  r.screen(215, {back25, on("getkey1_7b2", "getkey17b2")});
  r.screen(216, {back25});
  r.screen(217, {back25});
  r.screen(218, {back25, on("opencloset_7b", "opencloset7b")});
  r.screen(219, {back25, closeCloset, on("getpliers_7b1", "getpliers7b1"), on("gethint2_7b1", "gethint27b1")});
  r.screen(220, {back25, closeCloset, on("gethint2_7b2", "gethint27b2")});
  r.screen(221, {back25, closeCloset, on("getpliers_7b2", "getpliers7b2")});
  r.screen(222, {back25, closeCloset});
  r.screen(223, {back25, on("opendrwr1_7b", "opendrwr17b"), on("opendrwr2_7b", "opendrwr27b"),
                 on("opendrwr3_7b", "opendrwr37b")}, showsOpenLock);
  r.screen(224, {back25, on("opendrwr3_7b", "opendrwr37b"), closeDrawer, on("getsd_7b", "getsd7b")}, showsOpenLock);
  r.screen(225, {back25, on("opendrwr3_7b", "opendrwr37b"), closeDrawer}, showsOpenLock);
  r.screen(226, {back25, on("opendrwr3_7b", "opendrwr37b"), on("opendrwr1_7b", "opendrwr17b"), closeDrawer},
           showsOpenLock);
  r.screen(227, {back25, on("opendrwr2_7b", "opendrwr27b"), on("opendrwr1_7b", "opendrwr17b"), closeDrawer,
                 on("getipad_7b", "getipad7b")});
  r.screen(228, {back25, on("opendrwr2_7b", "opendrwr27b"), on("opendrwr1_7b", "opendrwr17b"), closeDrawer});
  digitLock(r, 229, on("back_btn26", "back26"),
            {.label = "drawer 3's lock", .wheels = {4, "_7b"}, .start = kRoom7b.lockStart,
             .combination = kRoom7b.lockCombination, .solved = ilock_7b, .success = sndOpendrwr1,
             .clues = {Hint_7b}, .opened = 227, .checksAfterWrap = 4, .zeroedOnEntry = 3});
  r.screen(230, {back25, on("bone_7b", "bone7b")});
  r.screen(231, {back25, on("getkey2_7b", "getkey27b")});
  r.screen(232, {back25, on("bone2_7b", "bone27b")});
  r.screen(233, {back25, on("opendoor_7b", "opendoor7b")});
  r.screen(234, joined({back25}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  const Target boardVariant({{{{iKey1_7b, true}, {iHint1_7b, true}}, 216},
                             {{{iKey1_7b, true}}, 214},
                             {{{iHint1_7b, true}}, 215}},
                            213);
  const Target closetVariant({{{{iPliers_7b, true}, {iHint2_7b, true}}, 222},
                              {{{iPliers_7b, true}}, 220},
                              {{{iHint2_7b, true}}, 221}},
                             219);
  const Target boneOpen = byFlag(iKey2_7b, 231, 232);

  r.handler("tubeboard7b", go(211));
  r.handler("board7b", go(boardVariant));
  r.handler("tubes7b", go(217));
  r.handler("closet7b", go(218));
  r.handler("drwrs7b", go(223));
  r.handler("skeleton7b", go(230));
  r.handler("door7b", go(233));
  r.handler("back25", back(210));
  r.handler("back26", back(223));
  r.handler("opentubeboard7b", goWithSound(sndOpenwardrobe, 212));
  r.handler("closetubeboard7b", goWithSound(sndClosewardrobe, 211));
  r.handler("getkey17b1", pickUpItem(Key1_7b, iKey1_7b, 214));
  r.handler("getkey17b2", pickUpItem(Key1_7b, iKey1_7b, 216));
  r.handler("gethint17b1", pickUpItem(Hint_7b, iHint1_7b, 215));
  r.handler("gethint17b2", pickUpItem(Hint_7b, iHint1_7b, 216));
  r.handler("opencloset7b", useOpener({Key1_7b, focusKey1_7b, testKey1_7b}, sndOpencloset, closetVariant));
  r.handler("closecloset7b", goWithSound(sndClosecloset, 218));
  r.handler("getpliers7b1", pickUpItem(Pliers_7b, iPliers_7b, 220));
  r.handler("getpliers7b2", pickUpItem(Pliers_7b, iPliers_7b, 222));
  r.handler("gethint27b1", pickUpItem(Hint_7b, iHint2_7b, 221));
  r.handler("gethint27b2", pickUpItem(Hint_7b, iHint2_7b, 222));
  r.handler("opendrwr17b", goWithSound(sndOpendrwr1, byFlag(iSd_7b, 224, 225)));
  r.handler("opendrwr27b", goWithSound(sndOpendrwr1, 226));
  r.handler("opendrwr37b", lockGuarded(ilock_7b, 229, sndOpendrwr1, byFlag(iIpad_7b, 227, 228)));
  r.handler("closedrwr7b", goWithSound(sndClosedrwr1, 223));
  r.handler("getsd7b", pickUpItem(Sd_7b, iSd_7b, 225));
  r.handler("getipad7b", pickUpItem(Ipad_7b, iIpad_7b, 228));
  {
    // The two-way use with the pad as an extra guard; written out because the kit's two-way
    // form plays no sound when it opens again, and the bone opens again with the pliers' sound.
    const Use pliers{Pliers_7b, focusPliers_7b, testPliers_7b};
    Form firstUse = useOnce(pliers, sndPliers, boneOpen, {.soundFirst = false, .alsoNeeds = testIpad_7b});
    Form openAgain = goWithSound(sndPliers, boneOpen);
    r.handler("bone7b", [firstUse, openAgain](GameRoot& g, rt::Node& tapped) {
      if (g.flag(focusPliers_7b) && g.flag(testIpad_7b)) {
        firstUse(g, tapped);
      } else if (g.flag(testPliers_7b)) {
        openAgain(g, tapped);
      }
    });
  }
  r.handler("getkey27b", pickUpItem(Key2_7b, iKey2_7b, 232));
  r.handler("bone27b", goWithSound(sndPliers, 230));
  r.handler("opendoor7b", useOpener({Key2_7b, focusKey2_7b, testKey2_7b}, sndOpendoor, 234));

  r.handler("ipad1", padReset());
  for (int k = 2; k <= kPadStates; ++k) r.handler("ipad" + std::to_string(k), padAdvance(k));
  r.handler("ipad6", padDone());
}

}  // namespace rooms
