// Room 7's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room7Content {
  // Billiard balls (1 to 15, all different) lying in a row; their numbers read left to right
  // make the treadmill's five-digit password.
  std::array<int, 4> passwordBalls;
  std::string_view safeCombination;  // four digits, chalked on the felt under the balls
  std::string_view safeStart;        // the four digits the safe's wheels show as placed
};

}  // namespace rooms
