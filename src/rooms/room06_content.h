// Room 6's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room6Content {
  std::string_view laptopPassword;     // five digits 1 to 9
  std::string_view drawerCombination;  // three digits: drawer 4's wheels, left to right
  std::string_view drawerStart;        // the three digits the wheels show on each entry
  std::array<int, 16> tileTurns;       // placed rotation of puz1_6 ... puz16_6 (row by row), multiples of 90
};

}  // namespace rooms
