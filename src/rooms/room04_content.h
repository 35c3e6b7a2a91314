// Room 4's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room4Content {
  std::string_view drawerCode;   // the closet drawer's four wheels, digits 0 to 9
  std::string_view drawerStart;  // the digits the wheels show each time the lock is entered
  std::array<int, 4> dialStops;  // the state (2 to 8) each safe dial must stand at
};

}  // namespace rooms
