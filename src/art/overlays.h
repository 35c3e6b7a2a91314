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

// How a panel is laid out: a title strip over the picture with the close button at its end
// (roomy or slim), or, for a low close-up, the close button in a column beside the picture.
enum class PanelKind : std::uint8_t { Titled, Slim, Side };
rt::Rect panelView(rt::Rect area, PanelKind kind);
rt::Rect panelClose(rt::Rect area, PanelKind kind);
// Where an action's name stands: in the title strip before the close button, or in the side
// column under it.
rt::Rect panelMark(rt::Rect area, PanelKind kind);

// The panel behind every state of a close-up: frame, backdrop and title.
rt::Look overlayPanel(rt::Rect area, std::string_view title, PanelKind kind);
// What the close-up shows, fitted in `box`.
rt::Look closeUp(rt::Rect box, CloseUp what);
// The place of a clue that a room has not drawn yet: an empty frame, so a missing clue shows.
rt::Look emptyClueSlot(rt::Rect r);
// Where the player can act on a close-up: a soft ring round the place `r`, and the action's
// name in `label` (outside the thing, so nothing of it is hidden).
rt::Look actionMark(rt::Rect r, rt::Rect label, std::string_view name);

}  // namespace art
