// Art of room 3 (screens 55 to 73), a laundry room, and of the clue on its washed cloth. The
// clue is drawn from the room's content, so the cloth always shows what the box's lock takes.
#pragma once

#include <string_view>

#include "runtime/stage.h"

namespace art {

struct Room3Content {
  // The box's combination, wheel 1 first. The lock screen turns wheel 4 to 0 each time it
  // opens, and wheels 1 to 3 never open the lock on their wrap from 9 to 0, so each of their
  // digits is at least the one placed.
  std::string_view combination;
  // The four wheels as the lock screen's art places them (the fourth is turned to 0 on entry).
  std::string_view placed;
};

// Throws std::invalid_argument for content the lock could not be opened with as drawn.
void checkRoom3Content(const Room3Content& content);

// Captions, backgrounds and placed things of screens 55 to 73.
void room3(rt::Stage& stage, const Room3Content& content);

// The combination as it shows through the washed cloth, fitted in `slot` (the close-up's clue
// place).
rt::Look clothClue(rt::Rect slot, const Room3Content& content);

}  // namespace art
