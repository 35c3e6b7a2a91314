// Art of room 3 (screens 55 to 73), a laundry room, and of the clue on its washed cloth. The
// clue is drawn from the room's content, so the cloth always shows what the box's lock takes.
#pragma once

#include <string_view>

#include "rooms/room03_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room3Content;  // the room's answers, in the rooms layer (rooms/room03_content.h)

// Throws std::invalid_argument for content the lock could not be opened with as drawn.
void checkRoom3Content(const Room3Content& content);

// Captions, backgrounds and placed things of screens 55 to 73.
void room3(rt::Stage& stage, const Room3Content& content);

// The combination as it shows through the washed cloth, fitted in `slot` (the close-up's clue
// place).
rt::Look clothClue(rt::Rect slot, const Room3Content& content);

}  // namespace art
