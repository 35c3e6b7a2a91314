// Room 10, level 10: a living room with a hanger and its hat, a sofa with two pillows, a window
// with a screwed cover, an aquarium, a media rack (speaker, CD player, two drawers, a closet
// with a digit lock and, inside it, a box with four colour tiles), a television and the door.
#include "rooms/room10.h"

#include "art/room10.h"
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

// The note on the sofa shows the closet lock's first two digits, the notebook in drawer 1 the
// last two; every digit lies at or above its wheel's start, so no wheel has to wrap past 9.
// The television, once the CD plays, pages through the box's four tiles, one picture per tile
// with its colour and the colour's name. The tiles stand untinted on entry.
constexpr Room10Content kRoom10{
    .lockStart = "0000",
    .lockCombination = "5830",
    .tileTargets = {0x228B22, 0xFF0000, 0xFBDB0C, 0x87CEFA},
};

// Returns the file's own constant, so what a caller compares is exactly what the locks and the
// clues are built from.
const Room10Content& room10Content() { return kRoom10; }

// Draws the combination in two halves, one on each close-up: of "5830", the note carries 5 and 8
// and the notebook 3 and 0. A close-up without a clue slot is passed over, and the slot is
// dereferenced only inside its own test.
void addRoom10Clues(GameRoot& root) {
  if (auto slot = inventory::clueSlot(Overlay::exHint_10, 1))
    art::noteClue(inventory::overlayState(root, Overlay::exHint_10, 1), *slot, kRoom10);
  if (auto slot = inventory::clueSlot(Overlay::exNotebook_10, 1))
    art::notebookClue(inventory::overlayState(root, Overlay::exNotebook_10, 1), *slot, kRoom10);
}

// The items form a chain that a change of screens must not break. The wire and the magnet give the
// aquarium's screw piece, the speaker gives the other, and the screw opens the window with key 1.
// Key 1 opens drawer 1 with the notebook, which with the note solves the closet. The closet holds
// the CD, the CD brings up the colours on the television, the colours open the box, and the box
// holds key 2 for the door.
void buildRoom10(GameRoot& root, int level) {
  Room r(root, level);

  // The television has five states: the first is the idle screen and the other four are the
  // pictures, one per tile. The states array counts from 0 while showState counts from 1, so
  // states[0] is state 1 and states[4] is state 5. With the CD in, taps run 1, 2, 3, 4, 5 and back
  // to 1.
  rt::WidgetClass& tv = root.widgetClass("tv10_mc_619", 5);
  // The lambda needs no capture, because kRoom10 is a constant at namespace scope; it therefore
  // stays valid whenever the runtime calls it after this function has returned.
  tv.art = [](rt::WidgetClass& c) { art::television(c, kRoom10); };
  tv.states[0].bindings = {on("turntv1_10", "turntv110")};
  // Indices 1 to 3 are the first three pictures, which step forward; the fourth has its own
  // handler because it has to return to the idle state.
  for (std::size_t s = 1; s <= 3; ++s) tv.states[s].bindings = {on("turntv_10", "turntv10")};
  tv.states[4].bindings = {on("turntv2_10", "turntv210")};
  art::room10(root.stage(), kRoom10, tv);

  // ---- screens --------------------------------------------------------------------------
  r.mainView(240, {on("rack_10", "rack10"), on("hanger_10", "hanger10"), on("door_10", "door10"),
                   on("aquarium_10", "aquarium10"), on("sofa_10", "sofa10")});
  r.screen(241, {on("back_btn27", "back27"), on("hat1_10", "hat110")});
  r.screen(242, {on("back_btn27", "back27"), on("hat2_10", "hat210"), on("getwire_10", "getwire10")});
  r.screen(243, {on("back_btn27", "back27"), on("hat2_10", "hat210")});
  // Screens 244 to 251 cover the sofa's combinations of note, pillows and magnet. Even numbers
  // still have the note and odd ones do not, so taking it adds one: 244 to 245, 248 to 249. Both
  // pillows are down on 244 and 245, the left is up on 246 and 247, and the right is up on 248 to
  // 251. Of these last four, 248 and 249 still show the magnet, and taking it adds two: 248 to
  // 250, 249 to 251.
  r.screen(244, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowl1_10", "pillowl110"),
                 on("pillowr1_10", "pillowr110"), on("gethint1_10", "gethint110")});
  r.screen(245, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowl2_10", "pillowl210"),
                 on("pillowr2_10", "pillowr210")});
  r.screen(246, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowl3_10", "pillowl310"),
                 on("pillowr1_10", "pillowr110"), on("gethint2_10", "gethint210")});
  r.screen(247, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowr2_10", "pillowr210"),
                 on("pillowl4_10", "pillowl410")});
  r.screen(248, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowl1_10", "pillowl110"),
                 on("gethint3_10", "gethint310"), on("pillowr3_10", "pillowr310"), on("getmagneta_10", "getmagneta10")});
  // The right pillow borrows pillowl410 here, since lowering either pillow once the note is gone
  // ends on 245.
  r.screen(249, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowr4_10", "pillowl410"),
                 on("pillowl2_10", "pillowl210"), on("getmagnetb_10", "getmagnetb10")});
  r.screen(250, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowr3_10", "pillowl310"),
                 on("pillowl1_10", "pillowl110"), on("gethint4_10", "gethint410")});
  r.screen(251, {on("back_btn27", "back27"), on("flower1_10", "flower110"), on("pillowr3_10", "pillowl410"),
                 on("pillowl2_10", "pillowl210")});
  r.screen(252, {on("back_btn28", "back28"), on("usescrew_10", "usescrew10")});
  r.screen(253, {on("back_btn28", "back28"), on("getkey1_10", "getkey110"), on("closewindow_10", "closewindow10")});
  r.screen(254, {on("back_btn28", "back28"), on("closewindow_10", "closewindow10")});
  r.screen(255, {on("back_btn27", "back27"), on("usemag_10", "usemag10")});
  r.screen(256, {on("back_btn27", "back27"), on("getscrew2_10", "getscrew210")});
  // closetSolved belongs to the screens where the closet is seen shut (257 to 259 and 267), and
  // boxSolved to those where the box is seen shut inside it (268 and 273).
  const auto closetSolved = showsWhenSolved(root, "closetsolved_10", ilock_10);
  const auto boxSolved = showsWhenSolved(root, "boxsolved_10", icode_10);
  // The CD player has three screens: shut on 257, open and empty on 258, open with the CD in on
  // 259. Closing it returns to 257 either way, and testCD_10 remembers which open screen comes
  // next.
  r.screen(257, {on("back_btn27", "back27"), on("speaker_10", "speaker10"), on("drwrs_10", "drwrs10"),
                 on("closet_10", "closet10"), on("opencdplayer_10", "opencdplayer10")}, closetSolved);
  r.screen(258, {on("back_btn27", "back27"), on("drwrs_10", "drwrs10"), on("closet_10", "closet10"),
                 on("speaker_10", "speaker10"), on("closecdplayer_10", "closecdplayer10"),
                 on("insertcd_10", "insertcd10")}, closetSolved);
  r.screen(259, {on("back_btn27", "back27"), on("drwrs_10", "drwrs10"), on("closet_10", "closet10"),
                 on("speaker_10", "speaker10"), on("closecdplayer_10", "closecdplayer10")}, closetSolved);
  r.screen(260, {on("back_btn29", "back29"), on("openspeaker_10", "openspeaker10")});
  r.screen(261, {on("back_btn29", "back29"), on("closespeaker_10", "closespeaker10"), on("getscrew1_10", "getscrew110")});
  r.screen(262, {on("back_btn29", "back29"), on("closespeaker_10", "closespeaker10")});
  r.screen(263, {on("back_btn29", "back29"), on("opendrwr1_10", "opendrwr110"), on("opendrwr2_10", "opendrwr210")});
  r.screen(264, {on("back_btn29", "back29"), on("closedrwr_10", "closedrwr10"), on("getnb_10", "getnb10")});
  r.screen(265, {on("back_btn29", "back29"), on("closedrwr_10", "closedrwr10")});
  r.screen(266, {on("back_btn29", "back29"), on("opendrwr1_10", "opendrwr110"), on("closedrwr_10", "closedrwr10")});
  r.screen(267, {on("back_btn29", "back29"), on("opencloset_10", "opencloset10")}, closetSolved);
  // Screens 268 to 273 combine the box with what is left to take. The box is shut on 268 with the
  // CD still there and on 273 with it gone. Open, it shows CD and key on 269, the CD alone on 270,
  // the key alone on 272 and neither on 271. Each pick-up has to land on the matching screen: from
  // 269, the CD leads to 272 and the key to 270.
  r.screen(268, {on("back_btn29", "back29"), on("closecloset_10", "closecloset10"), on("openbox1_10", "openbox110"),
                 on("getcd1_10", "getcd110")}, boxSolved);
  r.screen(269, {on("back_btn29", "back29"), on("closecloset_10", "closecloset10"), on("closebox1_10", "closebox110"),
                 on("getcd2_10", "getcd210"), on("getkey21_10", "getkey2110")});
  r.screen(270, {on("back_btn29", "back29"), on("closecloset_10", "closecloset10"), on("closebox1_10", "closebox110"),
                 on("getcd3_10", "getcd310")});
  r.screen(271, {on("back_btn29", "back29"), on("closecloset_10", "closecloset10"), on("closebox2_10", "closebox210")});
  r.screen(272, {on("back_btn29", "back29"), on("closecloset_10", "closecloset10"), on("closebox2_10", "closebox210"),
                 on("getkey22_10", "getkey2210")});
  r.screen(273, {on("back_btn29", "back29"), on("closecloset_10", "closecloset10"), on("openbox2_10", "openbox210")},
           boxSolved);
  // The CD can be taken before or after the box is solved, so the opened screen depends on iCD_10.
  // The key needs no such choice: it lies in the box and is still there when the box first opens.
  // The clues list is empty because the colours come from the television, not from an item.
  colourTiles(r, 274, on("back_btn30", "back30"),
              {.label = "the box's colour tiles", .tiles = series("boxbtn", 4, "_mc"),
               .targets = {kRoom10.tileTargets.begin(), kRoom10.tileTargets.end()}, .everyTap = sndLock,
               .solved = icode_10, .success = sndOpenbox, .clues = {}, .opened = byFlag(iCD_10, 269, 272),
               .handler = "boxbtns"});
  // From "0000" to "5830" the wheels need 5, 8, 3 and 0 steps, so the last already stands right.
  // Solving leads to 268, the screen with the CD, which cannot have been taken while the closet
  // was locked.
  digitLock(r, 275, on("back_btn31", "back31"),
            {.label = "the closet's lock", .wheels = {4, "_10"}, .start = kRoom10.lockStart,
             .combination = kRoom10.lockCombination, .solved = ilock_10, .success = sndOpencloset,
             .clues = {Hint_10, Notebook_10}, .opened = 268});
  r.screen(276, {on("back_btn27", "back27"), on("opendoor_10", "opendoor10")});
  r.screen(277, joined({on("back_btn27", "back27")}, r.levelEndBindings()));

  // ---- handlers -------------------------------------------------------------------------
  r.handler("rack10", go(257));
  r.handler("hanger10", go(241));
  r.handler("door10", go(276));
  r.handler("aquarium10", go(255));
  r.handler("sofa10", choose(iHint_10, 244, 245));
  r.handler("back27", back(240));
  // The window is reached from the sofa by flower110, so going back shows the sofa with both
  // pillows down, with or without the note.
  r.handler("back28", back(byFlag(iHint_10, 244, 245)));
  r.handler("back29", back(257));
  // The tiles are reached from 268 or 273, and iCD_10 tells which; a fixed screen would bring back
  // a CD already taken or hide one still there.
  r.handler("back30", back(byFlag(iCD_10, 268, 273)));
  r.handler("back31", back(267));

  // Hanger: the hat hides the wire.
  r.handler("hat110", chooseWithSound(sndMoveball, iWire_10, 242, 243));
  r.handler("hat210", goWithSound(sndMoveball, 241));
  // The wire counts as a piece of Magnet_10, as does the magnet under the pillow. Each has its own
  // flag, so taking one leaves the other in place.
  r.handler("getwire10", pickUpItem(Magnet_10, iWire_10, 243));

  // Sofa: at most one pillow up; the note lies on the seat, the magnet under the right pillow.
  r.handler("flower110", go(252));
  r.handler("pillowl110", goWithSound(sndMoveball, 246));
  // Also bound on 246, where the left pillow is up: both targets show only the right one raised,
  // so lifting one pillow lowers the other.
  r.handler("pillowr110", chooseWithSound(sndMoveball, iMagnet_10, 248, 250));
  r.handler("pillowl210", goWithSound(sndMoveball, 247));
  r.handler("pillowr210", chooseWithSound(sndMoveball, iMagnet_10, 249, 251));
  r.handler("pillowl310", goWithSound(sndMoveball, 244));
  r.handler("pillowl410", goWithSound(sndMoveball, 245));
  r.handler("pillowr310", goWithSound(sndMoveball, 244));
  r.handler("gethint110", pickUpItem(Hint_10, iHint_10, 245));
  r.handler("gethint210", pickUpItem(Hint_10, iHint_10, 247));
  r.handler("gethint310", pickUpItem(Hint_10, iHint_10, 249));
  r.handler("gethint410", pickUpItem(Hint_10, iHint_10, 251));
  r.handler("getmagneta10", pickUpItem(Magnet_10, iMagnet_10, 250));
  r.handler("getmagnetb10", pickUpItem(Magnet_10, iMagnet_10, 251));

  // Window: the whole screw opens its cover.
  r.handler("usescrew10", useOpener({Screw_10, focusScrew_10, testScrew_10}, sndOpencover, byFlag(iKey1_10, 253, 254)));
  r.handler("getkey110", pickUpItem(Key1_10, iKey1_10, 254));
  r.handler("closewindow10", goWithSound(sndClosecover, 252));

  // Aquarium: the magnet on its wire fishes the second screw piece and stays down there.
  const Use magnet{Magnet_10, focusMagnet_10, testMagnet_10};
  r.handler("usemag10", useLeadsOn(magnet, sndMagnet, 256, false));
  // The magnet is given up here, with the piece, and not at usemag10. A player who leaves 256
  // without taking the piece comes back through aquarium10 to 255, where the magnet is needed
  // again.
  r.handler("getscrew210", takeConsuming(Screw_10, iScrew2_10, magnet, true, 255));

  // Rack: speaker, CD player, drawers, closet.
  r.handler("speaker10", go(260));
  r.handler("drwrs10", go(263));
  r.handler("closet10", go(267));
  r.handler("opencdplayer10", chooseWithSound(sndEject, testCD_10, 258, 259));
  r.handler("closecdplayer10", goWithSound(sndClosecover, 257));
  r.handler("insertcd10", useOnce({CD_10, focusCD_10, testCD_10}, sndInsertcd, 259));
  r.handler("openspeaker10", chooseWithSound(sndOpencover, iScrew1_10, 261, 262));
  r.handler("closespeaker10", goWithSound(sndClosecover, 260));
  r.handler("getscrew110", pickUpItem(Screw_10, iScrew1_10, 262));
  r.handler("opendrwr110",
            useOpener({Key1_10, focusKey1_10, testKey1_10}, sndOpendrwr1, byFlag(iNotebook_10, 264, 265)));
  r.handler("opendrwr210", goWithSound(sndOpendrwr1, 266));
  r.handler("closedrwr10", goWithSound(sndClosedrwr1, 263));
  r.handler("getnb10", pickUpItem(Notebook_10, iNotebook_10, 265));

  // Closet and the box inside it.
  r.handler("opencloset10", lockGuarded(ilock_10, 275, sndOpencloset, byFlag(iCD_10, 268, 273)));
  r.handler("closecloset10", goWithSound(sndClosecloset, 267));
  r.handler("openbox110", lockGuarded(icode_10, 274, sndOpencloset, byFlag(iKey2_10, 269, 270)));
  r.handler("openbox210", lockGuarded(icode_10, 274, sndOpenbox, byFlag(iKey2_10, 272, 271)));
  r.handler("closebox110", goWithSound(sndClosebox, 268));
  r.handler("closebox210", goWithSound(sndClosebox, 273));
  r.handler("getcd110", pickUpItem(CD_10, iCD_10, 273));
  r.handler("getcd210", pickUpItem(CD_10, iCD_10, 272));
  r.handler("getcd310", pickUpItem(CD_10, iCD_10, 271));
  r.handler("getkey2110", pickUpItem(Key2_10, iKey2_10, 270));
  r.handler("getkey2210", pickUpItem(Key2_10, iKey2_10, 271));

  // The television's own handlers: no form pages a widget through its states, so each is
  // written here; they act on the widget that holds the tapped button.
  r.handler("turntv110", [](GameRoot& g, rt::Node& button) {
    g.play(sndTurntv);
    // Without the CD the tap is heard but the screen stays idle. testCD_10 is the flag of the CD's
    // use in insertcd10, so merely holding the CD is not enough.
    if (g.flag(testCD_10)) g.stage().showState(*button.parent, 2);
  });
  r.handler("turntv10", [](GameRoot& g, rt::Node& button) {
    g.play(sndTurntv);
    g.stage().showNextState(*button.parent);
  });
  r.handler("turntv210", [](GameRoot& g, rt::Node& button) {
    g.play(sndTurntv);
    // Back to the idle state, from which the next tap tests testCD_10 again and starts over at the
    // first tile's picture.
    g.stage().showState(*button.parent, 1);
  });

  r.handler("opendoor10", useOpener({Key2_10, focusKey2_10, testKey2_10}, sndOpendoor, 277));
}

}  // namespace rooms
