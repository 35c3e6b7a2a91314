// Room 4, level 4: a bedroom with a bed (pillow and bear), a bicycle, a locker with three
// drawers and a ball, shelves with a book, a closet (projector, box with a safe, locked
// drawer) and the door.
#include "rooms/room04.h"

#include <array>
#include <string>

#include "art/room04.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"
#include "runtime/fault.h"

namespace rooms {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;

// The pencil rubbing of the book (screen 92) shows the closet drawer's code; the projection
// (screen 105) shows the number each safe dial must stand at. The wheels start at 0 and the
// code has no 0, so every wheel reaches its digit without passing 9. Dial 2's stop is its
// first position and dial 3's its last, so both ends of the dials' cycle are in play.
constexpr Room4Content kRoom4{.drawerCode = "3816", .drawerStart = "0000", .dialStops = {5, 2, 8, 4}};

namespace {

// The four safe dials: instance, class and the flag that is true while the dial stands at its
// stop.
struct Dial {
  const char* instance;
  const char* cls;
  Flag atStop;
};
constexpr std::array<Dial, 4> kDials{{{"safebtn1_4", "safebtn_4_462", safe1_4},
                                      {"safebtn2_4", "safebtn2_4_464", safe2_4},
                                      {"safebtn3_4", "safebtn3_4_465", safe3_4},
                                      {"safebtn4_4", "safebtn4_4_466", safe4_4}}};
constexpr int kDialStates = 8;

// The hotspot that state s of a dial with its stop in state c carries: state 8 always holds
// the wrap's hotspot; the state before the stop arrives, the stop departs, the rest step.
art::DialHotspots dialHotspots(int c) {
  art::DialHotspots out{};
  for (int s = 1; s <= kDialStates; ++s) {
    std::string_view name = "changesafe1_4";
    if (s == kDialStates) name = "changesafe3_4";
    else if (s == c - 1) name = "changesafe2_4";
    else if (s == c) name = "changesafe4_4";
    out[static_cast<std::size_t>(s - 1)] = name;
  }
  return out;
}

// The dial that holds a tapped hotspot.
std::size_t dialOf(const rt::Node& tapped) {
  if (tapped.parent)
    for (std::size_t i = 0; i < kDials.size(); ++i)
      if (tapped.parent->name() == kDials[i].instance) return i;
  FR_FAULT(std::logic_error, std::string(tapped.name()) + " is not a safe dial's hotspot");
}

// The dial reaches its stop: its flag is set, and the tap that completes the set opens the
// safe (dial 1 with a sound of its own) without turning; otherwise the dial turns on.
void arrive(GameRoot& root, rt::Node& dial, std::size_t i, int next) {
  root.set(kDials[i].atStop);
  for (const Dial& d : kDials)
    if (!root.flag(d.atStop)) {
      root.stage().showState(dial, next);
      return;
    }
  root.set(isafe_4);
  if (i == 0) root.play(sndOpencloset);
  root.showScreen(106);
}

}  // namespace

const Room4Content& room4Content() { return kRoom4; }

void buildRoom4(GameRoot& root, int level) {
  Room r(root, level);

  std::array<const rt::WidgetClass*, 4> dials{};
  for (std::size_t i = 0; i < kDials.size(); ++i) {
    rt::WidgetClass& cls = root.widgetClass(kDials[i].cls, kDialStates);
    const art::DialHotspots hotspots = dialHotspots(kRoom4.dialStops[i]);
    cls.art = [dial = static_cast<int>(i) + 1, hotspots](rt::WidgetClass& c) { art::safeDial(c, dial, hotspots); };
    for (int s = 0; s < kDialStates; ++s) {
      const std::string_view name = hotspots[static_cast<std::size_t>(s)];
      // The handler is the hotspot's name without its underscore (changesafe2_4 -> changesafe24).
      std::string handler(name);
      handler.erase(handler.rfind('_'), 1);
      cls.states[static_cast<std::size_t>(s)].bindings = {on(name, handler)};
    }
    dials[i] = &cls;
  }
  art::room4(root.stage(), kRoom4, dials);

  // ---- screens --------------------------------------------------------------------------
  r.mainView(75, {on("bed_4", "bed4"), on("bicycle_4", "bicycle4"), on("locker_4", "locker4"),
                  on("shelves_4", "shelves4"), on("closet_4", "closet4"), on("door_4", "door4")});
  r.screen(76, {on("back_btn8", "back8"), on("pillow1_4", "pillow14"), on("bear1_4", "bear14")});
  r.screen(77, {on("back_btn8", "back8"), on("bear1_4", "bear14"), on("getbat1_4", "getbat14"),
                on("pillow2_4", "pillow24")});
  r.screen(78, {on("back_btn8", "back8"), on("pillow2_4", "pillow24"), on("bear1_4", "bear14")});
  r.screen(79, {on("back_btn8", "back8"), on("pillow1_4", "pillow14"), on("bear2_4", "bear24"),
                on("getkey1_4", "getkey14")});
  r.screen(80, {on("back_btn8", "back8"), on("pillow1_4", "pillow14"), on("bear2_4", "bear24")});
  r.screen(81, {on("back_btn8", "back8"), on("getpencil_4", "getpencil4")});
  r.screen(82, {on("back_btn8", "back8")});
  r.screen(83, {on("back_btn8", "back8"), on("ball1_4", "ball14"), on("drwr2_4", "drwr24"), on("drwr3_4", "drwr34"),
                on("drwr1_4", "drwr14")});
  r.screen(84, {on("back_btn8", "back8"), on("ball2_4", "ball24"), on("drwr1_4", "drwr14"), on("drwr2_4", "drwr24"),
                on("drwr3_4", "drwr34"), on("getbat2_4", "getbat24")});
  r.screen(85, {on("back_btn8", "back8"), on("ball2_4", "ball24"), on("drwr1_4", "drwr14"), on("drwr2_4", "drwr24"),
                on("drwr3_4", "drwr34")});
  r.screen(86, {on("back_btn8", "back8"), on("ball1_4", "ball14"), on("drwr3_4", "drwr34"), on("drwr1b_4", "drwr1b4"),
                on("getcard_4", "getcard4")});
  r.screen(87, {on("back_btn8", "back8"), on("ball1_4", "ball14"), on("drwr1b_4", "drwr1b4"), on("drwr3_4", "drwr34")});
  r.screen(88, {on("back_btn8", "back8"), on("ball1_4", "ball14"), on("drwr2b_4", "drwr2b4"), on("drwr1_4", "drwr14")});
  r.screen(89, {on("back_btn8", "back8"), on("ball1_4", "ball14"), on("drwr3b_4", "drwr3b4"), on("drwr1_4", "drwr14"),
                on("drwr2_4", "drwr24")});
  r.screen(90, {on("back_btn8", "back8"), on("getbook_4", "getbook4")});
  r.screen(91, {on("back_btn8", "back8"), on("drawbook_4", "drawbook4"), on("closebook_4", "closebook4")});
  r.screen(92, {on("back_btn8", "back8"), on("closebook_4", "closebook4")});
  // Once solved, the closet drawer's lock stands on its code and the safe's lamp is green.
  const auto lockSolved = showsWhenSolved(root, "lockopen_4", ilock_4);
  const auto safeSolved = showsWhenSolved(root, "safeopen_4", isafe_4);
  r.screen(93, {on("back_btn8", "back8"), on("closetr1_4", "closetr14"), on("closetl1_4", "closetl14"),
                on("drwr4_4", "drwr44")}, lockSolved);
  r.screen(94, {on("back_btn8", "back8"), on("drwr4_4", "drwr44"), on("closetl1_4", "closetl14"),
                on("projector1_4", "projector14"), on("closetr2_4", "closetr24")}, lockSolved);
  r.screen(95, {on("back_btn8", "back8"), on("drwr4_4", "drwr44"), on("closetr1_4", "closetr14"),
                on("closetl2_4", "closetl24"), on("box1_4", "box14")}, lockSolved);
  r.screen(96, {on("back_btn8", "back8"), on("drwr4_4", "drwr44"), on("closetr1_4", "closetr14"),
                on("closetl2_4", "closetl24"), on("box2_4", "box24")}, [lockSolved, safeSolved] {
    lockSolved();
    safeSolved();
  });
  r.screen(97, {on("back_btn8", "back8"), on("closetl1_4", "closetl14"), on("closetr1_4", "closetr14"),
                on("drwr4b_4", "drwr4b4"), on("gethammer_4", "gethammer4")});
  r.screen(98, {on("back_btn8", "back8"), on("closetl1_4", "closetl14"), on("closetr1_4", "closetr14"),
                on("drwr4b_4", "drwr4b4")});
  r.screen(99, {on("back_btn9", "back9"), on("insertcard1_4", "insertcard14"), on("probat1_4", "probat14")});
  r.screen(100, {on("back_btn9", "back9"), on("probat2_4", "probat24"), on("playpro1_4", "playpro14")});
  r.screen(101, {on("back_btn9", "back9"), on("closebats1_4", "closebats14"), on("insertbats1_4", "insertbats14")});
  r.screen(102, {on("back_btn9", "back9"), on("closebats2_4", "closebats24"), on("insertbats2_4", "insertbats24"),
                 on("insertcard2_4", "insertcard24")});
  r.screen(103, {on("back_btn9", "back9"), on("closebats2_4", "closebats24"), on("insertcard3_4", "insertcard34")});
  r.screen(104, {on("back_btn9", "back9"), on("closebats1_4", "closebats14"), on("playpro1_4", "playpro14")});
  r.screen(105, {on("back_btn9", "back9"), on("closepro1_4", "closepro14")});
  r.screen(106, {on("back_btn10", "back10"), on("opensafe_4", "opensafe4")});
  r.screen(107, {on("back_btn10", "back10"), on("getkey2_4", "getkey24"), on("closesafe_4", "closesafe4")});
  r.screen(108, {on("back_btn10", "back10"), on("closesafe_4", "closesafe4")});
  r.screen(109, {on("back_btn8", "back8"), on("opendoor_4", "opendoor4")});
  r.screen(110, joined({on("back_btn8", "back8")}, r.levelEndBindings()));
  digitLock(r, 111, on("back_btn11", "back11"),
            {.label = "the closet drawer's lock", .wheels = {4, "_4"},
             .start = kRoom4.drawerStart, .combination = kRoom4.drawerCode,
             .solved = ilock_4, .success = sndOpendrwr1, .opened = 97});
  r.screen(112, {on("back_btn10", "back10")}, [&root] {
    for (const Dial& d : kDials) root.clear(d.atStop);
  });

  // ---- handlers -------------------------------------------------------------------------
  r.handler("bed4", go(76));
  r.handler("bicycle4", choose(iPencil_4, 81, 82));
  r.handler("locker4", go(83));
  r.handler("shelves4", go(90));
  r.handler("closet4", go(93));
  r.handler("door4", go(109));
  r.handler("back8", back(75));
  r.handler("back9", back(94));
  r.handler("back10", back(96));
  r.handler("back11", back(93));

  r.handler("pillow14", chooseWithSound(sndMoveball, iBat1_4, 77, 78));
  r.handler("pillow24", go(76));
  r.handler("bear14", chooseWithSound(sndMoveball, iKey1_4, 79, 80));
  r.handler("bear24", goWithSound(sndMoveball, 76));
  r.handler("getbat14", pickUpItem(Bat_4, iBat1_4, 78));
  r.handler("getkey14", pickUpItem(Key1_4, iKey1_4, 80));
  r.handler("getpencil4", pickUpItem(Pencil_4, iPencil_4, 82));

  r.handler("ball14", chooseWithSound(sndMoveball, iBat2_4, 84, 85));
  r.handler("ball24", goWithSound(sndMoveball, 83));
  r.handler("getbat24", pickUpItem(Bat_4, iBat2_4, 85));
  r.handler("drwr14", useOpener({Key1_4, focusKey1_4, testKey1_4}, sndOpendrwr1, byFlag(iCard_4, 86, 87)));
  r.handler("drwr24", goWithSound(sndOpendrwr1, 88));
  r.handler("drwr34", goWithSound(sndOpendrwr1, 89));
  r.handler("drwr1b4", goWithSound(sndClosedrwr1, 83));
  r.handler("drwr2b4", goWithSound(sndClosedrwr1, 83));
  r.handler("drwr3b4", goWithSound(sndClosedrwr1, 83));
  r.handler("getcard4", pickUpItem(Card_4, iCard_4, 87));

  r.handler("getbook4", chooseWithSound(sndOpenbook, testPencil_4, 91, 92));
  r.handler("drawbook4", useOnce({Pencil_4, focusPencil_4, testPencil_4}, sndPencil, 92, {.soundFirst = true, .alsoNeeds = std::nullopt}));
  r.handler("closebook4", goWithSound(sndClosebook, 90));

  r.handler("closetr14", goWithSound(sndOpenwardrobe, 94));
  r.handler("closetl14", chooseWithSound(sndOpenwardrobe, testHammer_4, 95, 96));
  r.handler("closetr24", goWithSound(sndClosewardrobe, 93));
  r.handler("closetl24", goWithSound(sndClosewardrobe, 93));
  r.handler("drwr44", lockGuarded(ilock_4, 111, sndOpendrwr1, byFlag(iHammer_4, 97, 98)));
  r.handler("drwr4b4", goWithSound(sndClosedrwr1, 93));
  r.handler("gethammer4", pickUpItem(Hammer_4, iHammer_4, 98));
  r.handler("box14", useOnce({Hammer_4, focusHammer_4, testHammer_4}, sndOpencover, 96));
  r.handler("box24", go(byFlag(isafe_4, 112, 106)));

  // The projector: the card and the batteries go in in either order, through the cover.
  const Use card{Card_4, focusCard_4, testCard_4};
  const Use bats{Bat_4, focusBat_4, testBat_4};
  r.handler("projector14", choose(testCard_4, 99, 100));
  r.handler("insertcard14", useOnce(card, sndInsertcd, 100));
  r.handler("insertcard24", useOnce(card, sndInsertcd, 101));
  r.handler("insertcard34", useOnce(card, sndInsertcd, 104));
  r.handler("probat14", chooseWithSound(sndOpencover, testBat_4, 102, 103));
  r.handler("probat24", chooseWithSound(sndOpencover, testBat_4, 101, 104));
  r.handler("closebats14", goWithSound(sndClosecover, 100));
  r.handler("closebats24", goWithSound(sndClosecover, 99));
  r.handler("insertbats14", useOnce(bats, sndInsertcd, 104));
  r.handler("insertbats24", useOnce(bats, sndInsertcd, 103));
  r.handler("playpro14", guardedGo(testBat_4, true, 105, sndBeepok));
  r.handler("closepro14", goWithSound(sndTurntv, 100));

  r.handler("opensafe4", chooseWithSound(sndOpencloset, iKey2_4, 107, 108));
  r.handler("getkey24", pickUpItem(Key2_4, iKey2_4, 108));
  r.handler("closesafe4", goWithSound(sndClosecloset, 106));
  r.handler("opendoor4", useOpener({Key2_4, focusKey2_4, testKey2_4}, sndOpendoor, 110));

  // The safe dials. The four dial classes share their handlers by name, so no kit form fits:
  // each handler finds its dial from the widget that holds the tapped hotspot, and reads that
  // dial's flag and stop. Every tap turns with sndLock first; after the last state comes 2.
  r.recordLock([] {
    shell::SteppedDials safe{{}, {kRoom4.dialStops.begin(), kRoom4.dialStops.end()}, kDialStates, 2};
    for (const Dial& d : kDials) safe.dials.emplace_back(d.instance);
    return shell::LockRecord{.label = "the safe's dials", .kind = std::move(safe), .screen = 112, .solved = isafe_4,
                             .opened = 106};
  });
  r.handler("changesafe14", [](GameRoot& g, rt::Node& tapped) {  // a step
    rt::Node& dial = *tapped.parent;
    g.play(sndLock);
    g.stage().showNextState(dial);
  });
  r.handler("changesafe24", [](GameRoot& g, rt::Node& tapped) {  // the arrival at the stop
    rt::Node& dial = *tapped.parent;
    const std::size_t i = dialOf(tapped);
    g.play(sndLock);
    arrive(g, dial, i, dial.state + 1);
  });
  r.handler("changesafe44", [](GameRoot& g, rt::Node& tapped) {  // the departure from it
    rt::Node& dial = *tapped.parent;
    const std::size_t i = dialOf(tapped);
    g.play(sndLock);
    g.clear(kDials[i].atStop);
    g.stage().showNextState(dial);
  });
  r.handler("changesafe34", [](GameRoot& g, rt::Node& tapped) {  // the wrap from the last state
    rt::Node& dial = *tapped.parent;
    const std::size_t i = dialOf(tapped);
    const int stop = kRoom4.dialStops[i];
    g.play(sndLock);
    if (stop == 2) {  // the wrap arrives
      arrive(g, dial, i, 2);
      return;
    }
    if (stop == kDialStates) g.clear(kDials[i].atStop);  // the wrap departs
    g.stage().showState(dial, 2);
  });
}

}  // namespace rooms
