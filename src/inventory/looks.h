// How the item bar and the close-ups look and where their buttons sit: the art side of the
// inventory tables, kept apart so the tables stay checkable against the game's design.
#pragma once

#include <optional>
#include <string_view>

#include "art/items.h"
#include "art/overlays.h"
#include "inventory/inventory.h"

namespace inventory {

// The slot in position `index` (0-based) of the bar of a room of `count` items.
rt::Rect slotRect(int index, int count);

using StageLook = art::ItemLook;
// The look of a stage, by its button prefix; throws for a prefix without one.
const StageLook& stageLook(std::string_view prefix);

// Where the count of Coins_5 is drawn on its tile.
rt::Rect coinCountRect(rt::Rect slot);

enum class Spot {
  Close,  // the close button, top right of every close-up
  Thing,  // the thing itself: a use on it, or a take of all of it
  Inner,  // something small inside it (the key in the cube, the coin in the toy)
  Power,  // the tablet's power button
};

struct OverlayLook {
  rt::Rect rect;
  std::string_view title;
  art::CloseUp states[4];
  bool clue[4];  // which states hold a room's clue
  art::PanelKind kind = art::PanelKind::Titled;
  float clueInset = 0.15f;  // the clue's place inside the view, as a share of it on each side
};
const OverlayLook& overlayLook(Overlay o);
// The close-up's picture inside the panel.
rt::Rect viewRect(Overlay o);
rt::Rect spotRect(Overlay o, Spot spot);
// Where a close-up's action is named (the "use here" of a use), clear of the thing itself.
rt::Rect markRect(Overlay o);
// How far a close-up stands from its place on a screen where that place would hide the puzzle
// it is the clue for (room 10's notebook on the closet lock); nothing elsewhere.
rt::Point shiftOn(Overlay o, int screen);

}  // namespace inventory
