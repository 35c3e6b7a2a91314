// Room 13's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room13Content {
  // Commode drawer 2's four wheels: what they show as placed, and the combination that opens
  // them, written on the wall behind the painting. Each wheel of the combination lies ahead of
  // its start without passing 9 (a wheel turned from 9 to 0 never opens the lock).
  std::string_view lockStart;
  std::string_view lockCombination;
  // The eight designated tiles (1 to 16, row by row) of the closet's grid: the squares filled
  // in on the wardrobe's door.
  std::array<int, 8> gridTiles;
  // The lamp's switches: for states 1 to 10, the state a tap on switch 1 and on switch 2 leads
  // to (11 is the lit lamp with key 2). The note on the mirror lists the taps of the shortest
  // way from state 1 to 11.
  std::array<std::array<int, 2>, 10> switchTargets;
};

}  // namespace rooms
