// Room 1's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room1Content {
  std::string_view laptopPassword;  // four digits 1 to 9
  std::array<int, 5> gridTiles;     // the designated tiles of the box's 25-tile grid, 1..25
};

}  // namespace rooms
