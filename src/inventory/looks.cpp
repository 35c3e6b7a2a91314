#include "inventory/looks.h"

#include <array>
#include <stdexcept>
#include <string>

#include "assets/art/layout.h"

namespace inventory {

namespace {

using art::CloseUp;
using art::ItemIcon;

constexpr rt::Rgb kKey1 = 0xE2B13C;   // brass
constexpr rt::Rgb kKey2 = 0xB8C2CC;   // steel
constexpr rt::Rgb kKey3 = 0xC07A3A;   // copper
constexpr rt::Rgb kRed = 0xC94C4C;
constexpr rt::Rgb kBlue = 0x5B7DB1;
constexpr rt::Rgb kGreen = 0x4E9A5B;
constexpr rt::Rgb kOrange = 0xE58E3A;
constexpr rt::Rgb kGrey = 0x8A939C;
constexpr rt::Rgb kChoc = 0x6B3E22;
constexpr rt::Rgb kCloth = 0x8C7A5B;
constexpr rt::Rgb kPaper = 0xFFF8E7;

struct Entry {
  std::string_view prefix;
  StageLook look;
};

// Pieces of one tool are labelled by their part, the whole tool by its name.
constexpr std::array kStageLooks = {
    // room 1
    Entry{"CD1", {ItemIcon::Cd, 0xC0C8D8, "CD"}},
    Entry{"Key1", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key2", {ItemIcon::Key, kKey2, "key 2"}},
    // room 2
    Entry{"Key2g", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Scissors2", {ItemIcon::Scissors, kRed, "scissors"}},
    Entry{"Tool2", {ItemIcon::Screwdriver, kOrange, "tool"}},
    // room 3
    Entry{"Cloth3", {ItemIcon::Cloth, kCloth, "dirty cloth"}},
    Entry{"Cloth3b", {ItemIcon::ClothWashed, kBlue, "clean cloth"}},
    Entry{"Key3", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Screw3b", {ItemIcon::Screw, kGrey, "screw 1"}},
    Entry{"Screw3", {ItemIcon::Screw, kGrey, "screw 2"}},
    Entry{"Screw3c", {ItemIcon::Screws, kGrey, "2 screws"}},
    Entry{"Wire3", {ItemIcon::Wire, 0xB87333, "wire"}},
    // room 4
    Entry{"Bat14", {ItemIcon::Battery, kGreen, "battery"}},
    Entry{"Bat24", {ItemIcon::Batteries, kGreen, "batteries"}},
    Entry{"Card4", {ItemIcon::Card, kBlue, "card"}},
    Entry{"Hammer4", {ItemIcon::Hammer, kGrey, "hammer"}},
    Entry{"Key14", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key24", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pencil4", {ItemIcon::Pencil, 0xF2C14E, "pencil"}},
    // room 5
    Entry{"Card5", {ItemIcon::Card, kRed, "card"}},
    Entry{"Choc15", {ItemIcon::ChocolatePiece, kChoc, "choc 1"}},
    Entry{"Choc25", {ItemIcon::ChocolatePiece, kChoc, "choc 2"}},
    Entry{"Choc35", {ItemIcon::ChocolateBar, kChoc, "chocolate"}},
    Entry{"Choc45", {ItemIcon::ChocolateBaked, kChoc, "baked"}},
    Entry{"Choc55", {ItemIcon::ChocolateClean, kChoc, "wiped"}},
    Entry{"Cloth5", {ItemIcon::Cloth, kBlue, "cloth"}},
    Entry{"Coins5", {ItemIcon::Coins, kKey1, "coins"}},
    Entry{"Key5", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Knife5", {ItemIcon::Knife, 0x9C6B3C, "knife"}},
    // room 6
    Entry{"Flash6", {ItemIcon::MemoryStick, kRed, "USB stick"}},
    Entry{"Flash6c", {ItemIcon::MemoryCard, kBlue, "SD card"}},
    Entry{"Flash6b", {ItemIcon::StickAndCard, kRed, "stick+SD"}},
    Entry{"Ink6", {ItemIcon::Ink, 0x2F3F8F, "ink"}},
    Entry{"Key16", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key26", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Paper6", {ItemIcon::Paper, kPaper, "paper"}},
    // room 7
    Entry{"Cutter7", {ItemIcon::CutterBlade, kOrange, "blade"}},
    Entry{"Cutter7b", {ItemIcon::CutterGrip, kOrange, "grip"}},
    Entry{"Cutter7c", {ItemIcon::Cutter, kOrange, "cutter"}},
    Entry{"Key17", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key27", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers7", {ItemIcon::Pliers, kRed, "pliers"}},
    // room 7b
    Entry{"Hint7b1", {ItemIcon::PaperHalfLeft, kPaper, "note 1/2"}},
    Entry{"Hint7b2", {ItemIcon::PaperHalfRight, kPaper, "note 2/2"}},
    Entry{"Hint7b3", {ItemIcon::Paper, kPaper, "note"}},
    Entry{"Ipad7b1", {ItemIcon::MemoryCard, kBlue, "SD card"}},
    Entry{"Ipad7b2", {ItemIcon::Tablet, kGrey, "tablet"}},
    Entry{"Ipad7b3", {ItemIcon::TabletWithCard, kGrey, "tablet+SD"}},
    Entry{"Key17b", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key27b", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers7b", {ItemIcon::Pliers, kBlue, "pliers"}},
    Entry{"Sd7b", {ItemIcon::Card, kGrey, "holder"}},
    // room 8
    Entry{"Cloth8", {ItemIcon::Cloth, kGreen, "cloth"}},
    Entry{"Cube8", {ItemIcon::Cube, kRed, "cube"}},
    Entry{"Cube8b", {ItemIcon::CubeCut, kRed, "cut cube"}},
    Entry{"Cube8c", {ItemIcon::CubeEmpty, kRed, "empty"}},
    Entry{"Key18", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key28", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers8a", {ItemIcon::PliersJaw, kRed, "jaws"}},
    Entry{"Pliers8b", {ItemIcon::PliersGrip, kRed, "grips"}},
    Entry{"Pliers8c", {ItemIcon::Pliers, kRed, "pliers"}},
    Entry{"Scissors8", {ItemIcon::Scissors, kBlue, "scissors"}},
    Entry{"Spray8", {ItemIcon::Spray, kGreen, "spray"}},
    // room 10
    Entry{"CD10", {ItemIcon::Cd, 0xC0C8D8, "CD"}},
    Entry{"Hint10", {ItemIcon::Paper, kPaper, "note"}},
    Entry{"Key110", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key210", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Magnet10a", {ItemIcon::Magnet, kRed, "magnet"}},
    Entry{"Magnet10b", {ItemIcon::WireCoil, 0xB87333, "wire"}},
    Entry{"Magnet10c", {ItemIcon::MagnetOnWire, kRed, "magnet+wire"}},
    Entry{"Notebook10", {ItemIcon::Notebook, kBlue, "notebook"}},
    Entry{"Screw10a", {ItemIcon::Screw, kGrey, "screw 1"}},
    Entry{"Screw10b", {ItemIcon::Screw, kKey3, "screw 2"}},
    Entry{"Screw10c", {ItemIcon::Screws, kGrey, "screws"}},
    // room 11
    Entry{"Coin11", {ItemIcon::Coin, kKey1, "coin"}},
    Entry{"Hammer11", {ItemIcon::HammerHead, kGrey, "head"}},
    Entry{"Hammer11b", {ItemIcon::HammerHandle, kGrey, "handle"}},
    Entry{"Hammer11c", {ItemIcon::Hammer, kGrey, "hammer"}},
    Entry{"Hint11", {ItemIcon::Paper, kPaper, "paper"}},
    Entry{"Ink11", {ItemIcon::Ink, 0x2F3F8F, "ink"}},
    Entry{"Key111", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key211", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Toy11", {ItemIcon::Toy, kOrange, "toy"}},
    // room 12
    Entry{"CD12", {ItemIcon::Cd, 0xC0C8D8, "CD"}},
    Entry{"Eraser12", {ItemIcon::Eraser, 0xE88BA8, "eraser"}},
    Entry{"Hint12", {ItemIcon::Paper, kPaper, "paper"}},
    Entry{"Key112", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key212", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pointers112", {ItemIcon::ClockHand, 0x333333, "clock hand"}},
    Entry{"Pointers12", {ItemIcon::ClockHands, 0x333333, "2 hands"}},
    Entry{"Spray12", {ItemIcon::Spray, kBlue, "spray"}},
    // room 13
    Entry{"Cutter113", {ItemIcon::CutterBlade, kGreen, "blade"}},
    Entry{"Cutter213", {ItemIcon::CutterGrip, kGreen, "grip"}},
    Entry{"Cutter313", {ItemIcon::Cutter, kGreen, "cutter"}},
    Entry{"Key113", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key213", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Key313", {ItemIcon::Key, kKey3, "key 3"}},
    Entry{"Lamp13", {ItemIcon::Lamp, kOrange, "lamp"}},
    Entry{"Tool13", {ItemIcon::Screwdriver, kBlue, "tool"}},
    // room 14
    Entry{"Cloth14", {ItemIcon::Cloth, kRed, "cloth"}},
    Entry{"Flower14", {ItemIcon::Flower, 0xE0559B, "flower"}},
    Entry{"Hint14", {ItemIcon::Paper, 0xF2EEE4, "blank paper"}},
    Entry{"Hintb14", {ItemIcon::Paper, kPaper, "hint"}},
    Entry{"Key114", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key214", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Key314", {ItemIcon::Key, kKey3, "key 3"}},
    Entry{"Scissors14", {ItemIcon::Scissors, kGreen, "scissors"}},
    Entry{"Stick14", {ItemIcon::Stick, 0x9C6B3C, "stick"}},
    Entry{"Unlocker14", {ItemIcon::Unlocker, kRed, "pick"}},
};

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

const StageLook& stageLook(std::string_view prefix) {
  for (const auto& e : kStageLooks)
    if (e.prefix == prefix) return e.look;
  throw std::logic_error("no look for the item stage " + std::string(prefix));
}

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
