#include "inventory/looks.h"

#include <array>
#include <stdexcept>
#include <string>

#include "assets/art/layout.h"

namespace inventory {

namespace {

using art::CloseUp;

constexpr float kTitle = 44;  // the title strip of a close-up panel

// Room 7b's clue and tablet can stand open together, so they share the area one above the
// other; the card holder's close-up lies over both.
constexpr rt::Rect kHint7bRect{art::kOverlayArea.x, art::kOverlayArea.y, art::kOverlayArea.w, 140};
constexpr rt::Rect kIpad7bRect{art::kOverlayArea.x, art::kOverlayArea.y + 144, art::kOverlayArea.w,
                               art::kOverlayArea.h - 144};
constexpr rt::Rect kSd7bRect{art::kOverlayArea.x + 60, art::kOverlayArea.y + 70, 220, 220};

const std::array<OverlayLook, kOverlayCount>& overlayLooks() {
  static const std::array<OverlayLook, kOverlayCount> looks = {
      OverlayLook{art::kOverlayArea, "Washed cloth", {CloseUp::ClothWashed}, {true}},
      OverlayLook{art::kOverlayArea, "Chocolate", {CloseUp::ChocolateBaked, CloseUp::ChocolateClean}, {false, false}},
      OverlayLook{art::kOverlayArea, "Paper", {CloseUp::Paper}, {true}},
      OverlayLook{kHint7bRect,
                  "Note",
                  {CloseUp::HintLeftHalf, CloseUp::HintRightHalf, CloseUp::HintWhole},
                  {true, true, true}},
      OverlayLook{kIpad7bRect,
                  "Tablet",
                  {CloseUp::TabletNoCard, CloseUp::TabletOff, CloseUp::TabletOn, CloseUp::TabletUnlocked},
                  {false, false, false, false}},
      OverlayLook{kSd7bRect, "Card holder", {CloseUp::MemoryCard}, {false}},
      OverlayLook{art::kOverlayArea, "Cube", {CloseUp::CubeWhole, CloseUp::CubeCut, CloseUp::CubeEmpty},
                  {false, false, false}},
      OverlayLook{art::kOverlayArea, "Note", {CloseUp::HintPaper}, {true}},
      OverlayLook{art::kOverlayArea, "Notebook", {CloseUp::Notebook}, {true}},
      OverlayLook{art::kOverlayArea, "Paper", {CloseUp::PaperBlank, CloseUp::PaperInked}, {false, true}},
      OverlayLook{art::kOverlayArea, "Toy", {CloseUp::ToyWhole, CloseUp::ToyBroken, CloseUp::ToyEmpty},
                  {false, false, false}},
      OverlayLook{art::kOverlayArea, "Paper", {CloseUp::PaperBlank, CloseUp::PaperSprayed}, {false, true}},
      OverlayLook{art::kOverlayArea, "Flower", {CloseUp::Flower}, {false}},
      OverlayLook{art::kOverlayArea, "Hint", {CloseUp::HintRevealed}, {true}},
  };
  return looks;
}

}  // namespace

rt::Rect slotRect(int index) {
  return {art::kItemSlotX, art::kItemSlotTop + art::kItemSlotStep * static_cast<float>(index), art::kItemSlotW,
          art::kItemSlotH};
}

const StageLook& stageLook(std::string_view prefix) { return art::itemLook(prefix); }

rt::Rect coinCountRect(rt::Rect slot) { return {slot.x + slot.w - 22, slot.y + 2, 20, 18}; }

const OverlayLook& overlayLook(Overlay o) { return overlayLooks()[static_cast<std::size_t>(o)]; }

rt::Rect viewRect(Overlay o) {
  const rt::Rect r = overlayLook(o).rect;
  return {r.x + 16, r.y + kTitle, r.w - 32, r.h - kTitle - 14};
}

rt::Rect spotRect(Overlay o, Spot spot) {
  const rt::Rect r = overlayLook(o).rect;
  const rt::Rect v = viewRect(o);
  switch (spot) {
    case Spot::Close: return {r.x + r.w - 54, r.y + 6, 48, 36};
    case Spot::Thing: return {v.x + v.w * 0.1f, v.y + v.h * 0.1f, v.w * 0.8f, v.h * 0.8f};
    case Spot::Inner: return {v.x + v.w * 0.35f, v.y + v.h * 0.35f, v.w * 0.3f, v.h * 0.3f};
    case Spot::Power: return {v.x + v.w / 2 - 32, v.y + v.h - 34, 64, 30};
  }
  return v;
}

}  // namespace inventory
