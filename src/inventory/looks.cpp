#include "inventory/looks.h"

#include <algorithm>
#include <array>

#include "art/layout.h"

namespace inventory {

namespace {

using art::CloseUp;
using enum art::PanelKind;

// Each close-up stands where it leaves its room's puzzle in view while it is open: the lock it
// is the clue for, the places its item is used on. Most stand in the close-up area's upper
// part; these keep clear of particular puzzles.
constexpr rt::Rect kUsual{art::kOverlayArea.x, 48, art::kOverlayArea.w, 368};
// Room 7b: the note lies under drawer 3's wheels, the tablet to the right of the tube rack
// (the pad's order) and above the door, the card holder above everything the room has to tap.
constexpr rt::Rect kHint7b{art::kOverlayArea.x, 322, art::kOverlayArea.w, 108};
constexpr rt::Rect kIpad7b{532, 0, 192, 214};
constexpr rt::Rect kSd7b{art::kOverlayArea.x, 0, 200, 150};
// Room 12's paper under the clock's two dials; room 14's flower right of the plants and under
// the cloth's place, its hint at the area's right edge, beside the moved flowers, the box and
// its tiles.
constexpr rt::Rect kHint12{art::kOverlayArea.x, 262, art::kOverlayArea.w, 168};
constexpr rt::Rect kFlower14{art::kOverlayArea.x, 252, art::kOverlayArea.w, 178};
constexpr rt::Rect kHint14{art::kOverlayArea.x + art::kOverlayArea.w - 222, 146, 222, 284};

const std::array<OverlayLook, kOverlayCount>& overlayLooks() {
  static const std::array<OverlayLook, kOverlayCount> looks = {
      OverlayLook{kUsual, "Washed cloth", {CloseUp::ClothWashed}, {true}},
      OverlayLook{kUsual, "Chocolate", {CloseUp::ChocolateBaked, CloseUp::ChocolateClean}, {false, false}},
      OverlayLook{kUsual, "Paper", {CloseUp::Paper}, {true}},
      OverlayLook{kHint7b,
                  "Note",
                  {CloseUp::HintLeftHalf, CloseUp::HintRightHalf, CloseUp::HintWhole},
                  {true, true, true},
                  Side},
      OverlayLook{kIpad7b,
                  "Tablet",
                  {CloseUp::TabletNoCard, CloseUp::TabletOff, CloseUp::TabletOn, CloseUp::TabletUnlocked},
                  {false, false, false, false},
                  Slim},
      OverlayLook{kSd7b, "SD card", {CloseUp::MemoryCard}, {false}},
      OverlayLook{kUsual, "Cube", {CloseUp::CubeWhole, CloseUp::CubeCut, CloseUp::CubeEmpty}, {false, false, false}},
      OverlayLook{kUsual, "Note", {CloseUp::HintPaper}, {true}},
      OverlayLook{kUsual, "Notebook", {CloseUp::Notebook}, {true}},
      OverlayLook{kUsual, "Paper", {CloseUp::PaperBlank, CloseUp::PaperInked}, {false, true}},
      OverlayLook{kUsual, "Toy", {CloseUp::ToyWhole, CloseUp::ToyBroken, CloseUp::ToyEmpty}, {false, false, false}},
      OverlayLook{kHint12, "Paper", {CloseUp::PaperBlank, CloseUp::PaperSprayed}, {false, true}, Side, 0.04f},
      OverlayLook{kFlower14, "Flower", {CloseUp::Flower}, {false}, Side},
      OverlayLook{kHint14, "Note", {CloseUp::HintRevealed}, {true}, Slim, 0.03f},
  };
  return looks;
}

// Room 10's closet lock takes the note's two digits on its left wheels and the notebook's on
// its right ones, and no place in the close-up area leaves both right wheels free: there the
// notebook stands over the left wheels instead.
struct Shift {
  Overlay overlay;
  int screen;
  rt::Point by;
};
constexpr std::array kShifts = {Shift{Overlay::exNotebook_10, 275, {40 - kUsual.x, 0}}};

}  // namespace

rt::Rect slotRect(int index, int count) {
  const float step = std::min(art::kItemSlotMaxStep, (art::kItemBarBottom - art::kItemBarTop) / static_cast<float>(std::max(count, 1)));
  return {art::kItemBar.x, art::kItemBarTop + step * static_cast<float>(index), art::kItemBar.w, step - art::kItemSlotGap};
}

const StageLook& stageLook(std::string_view prefix) { return art::itemLook(prefix); }

rt::Rect coinCountRect(rt::Rect slot) { return {slot.x + slot.w - 24, slot.y + 2, 22, 20}; }

const OverlayLook& overlayLook(Overlay o) { return overlayLooks()[static_cast<std::size_t>(o)]; }

rt::Rect viewRect(Overlay o) { return art::panelView(overlayLook(o).rect, overlayLook(o).kind); }

rt::Rect markRect(Overlay o) { return art::panelMark(overlayLook(o).rect, overlayLook(o).kind); }

rt::Rect spotRect(Overlay o, Spot spot) {
  const rt::Rect v = viewRect(o);
  switch (spot) {
    case Spot::Close: return art::panelClose(overlayLook(o).rect, overlayLook(o).kind);
    case Spot::Thing: return {v.x + v.w * 0.1f, v.y + v.h * 0.1f, v.w * 0.8f, v.h * 0.8f};
    case Spot::Inner: return {v.x + v.w * 0.35f, v.y + v.h * 0.35f, v.w * 0.3f, v.h * 0.3f};
    case Spot::Power: return {v.x + v.w / 2 - 32, v.y + v.h - 34, 64, 30};
  }
  return v;
}

rt::Point shiftOn(Overlay o, int screen) {
  for (const Shift& s : kShifts)
    if (s.overlay == o && s.screen == screen) return s.by;
  return {};
}

}  // namespace inventory
