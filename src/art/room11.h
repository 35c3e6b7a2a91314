// Art of room 11 (screens 315 to 344), a winter living room, and of the two clues that open
// its locks. The clues are drawn from the room's content, so the coin and the inked paper
// always show what the closet and the red box accept.
#pragma once

#include <string_view>

#include "runtime/stage.h"

namespace art {

struct Room11Content {
  // Each lock's wheels as its screen's art places them, and the combination, wheel 1 first.
  // A wheel's wrap from 9 to 0 never opens these locks, so every digit of a combination is at
  // least the one placed.
  std::string_view closetPlaced;
  std::string_view closetCombination;  // engraved on the coin
  std::string_view redBoxPlaced;
  std::string_view redBoxCombination;  // brought out on the paper by the ink
  std::string_view whiteBoxPlaced;     // the decoy: its wheels turn and nothing opens it
};

// Throws std::invalid_argument for content the locks could not be opened with as drawn.
void checkRoom11Content(const Room11Content& content);

// Captions, backgrounds and placed things of screens 315 to 344.
void room11(rt::Stage& stage, const Room11Content& content);

// The inked paper: the red box's combination in wheel order, fitted in `slot` (the paper's
// clue place once inked).
rt::Look paperClue(rt::Rect slot, const Room11Content& content);
// Where the coin lies in the toy's close-up picture `view`, and the coin itself with the
// closet's combination engraved, fitted in `coin`.
rt::Rect coinClueRect(rt::Rect view);
rt::Look coinClue(rt::Rect coin, const Room11Content& content);

}  // namespace art
