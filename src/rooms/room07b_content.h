// Room 7b's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room7bContent {
  std::string_view lockCombination;  // drawer 3's four wheels, digits "0" to "9"
  std::string_view lockStart;        // the digits placed on the four wheels (the third reads 0 on entry)
  std::array<int, 5> padOrder;       // the pad's buttons (1 to 9, row by row) in the order to press
};

}  // namespace rooms
