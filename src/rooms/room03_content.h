// Room 3's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <string_view>

namespace rooms {

struct Room3Content {
  // The box's combination, wheel 1 first. The lock screen turns wheel 4 to 0 each time it
  // opens, and wheels 1 to 3 never open the lock on their wrap from 9 to 0, so each of their
  // digits is at least the one placed.
  std::string_view combination;
  // The four wheels as the lock screen's art places them (the fourth is turned to 0 on entry).
  std::string_view placed;
};

}  // namespace rooms
