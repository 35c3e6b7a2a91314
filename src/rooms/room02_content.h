// Room 2's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room2Content {
  std::string_view boxCombination;  // the inner box's lock: four digits
  std::string_view boxStart;        // the four digits its wheels show on entry
  // The safe's four dials, left to right (red, blue, green, yellow): how each is placed on
  // entry and where it opens the safe, in degrees clockwise from upright. A dial turns by a
  // fifth of a turn, so each is one of 0, 72, 144, -144, -72.
  std::array<int, 4> dialStarts;
  std::array<int, 4> dialTargets;
};

}  // namespace rooms
