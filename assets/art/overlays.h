// The close-up overlays' art: a framed panel with a title, the thing seen up close in each of
// its states, and the empty place where a room's clue is drawn once the room supplies it.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/look.h"

namespace art {

enum class CloseUp : std::uint8_t {
  ClothWashed,
  ChocolateBaked,
  ChocolateClean,
  Paper,
  HintLeftHalf,
  HintRightHalf,
  HintWhole,
  TabletNoCard,
  TabletOff,
  TabletOn,
  TabletUnlocked,
  MemoryCard,
  CubeWhole,
  CubeCut,
  CubeEmpty,
  HintPaper,
  Notebook,
  PaperBlank,
  PaperInked,
  ToyWhole,
  ToyBroken,
  ToyEmpty,
  PaperSprayed,
  Flower,
  HintRevealed,
};

// The panel behind every state of a close-up: frame, backdrop and title.
rt::Look overlayPanel(rt::Rect area, std::string_view title);
// What the close-up shows, fitted in `box`.
rt::Look closeUp(rt::Rect box, CloseUp what);
// The place of a clue that a room has not drawn yet: an empty frame, so a missing clue shows.
rt::Look emptyClueSlot(rt::Rect r);
// A soft outline marking where the player can act on a close-up (use, take, power).
rt::Look actionMark(rt::Rect r, std::string_view label);

}  // namespace art
