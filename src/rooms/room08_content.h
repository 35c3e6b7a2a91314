// Room 8's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room8Content {
  // Drawer 3's four wheels: what they show as placed, and the combination that opens them,
  // written on the back of the board's sheet once it is sprayed and wiped. Each wheel of the
  // combination lies ahead of its start without passing 9 (a wheel turned from 9 to 0 never
  // opens the lock).
  std::string_view drawerStart;
  std::string_view drawerCombination;
  // The five designated tiles (1 to 25, row by row) of the safe's grid: the pegs lit on the
  // toy's peg board.
  std::array<int, 5> gridTiles;
};

}  // namespace rooms
