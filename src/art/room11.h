// Art of room 11 (screens 315 to 344), a winter living room, and of the two clues that open
// its locks. The clues are drawn from the room's content, so the coin and the inked paper
// always show what the closet and the red box accept.
#pragma once

#include <string_view>

#include "rooms/room11_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room11Content;  // the room's answers, in the rooms layer (rooms/room11_content.h)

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
