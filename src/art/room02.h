// Art of room 2 (screens 31 to 51), a garage. The clues are drawn from the room's content, so
// the number plate always shows what the inner box's lock accepts and the dial pictures always
// show where the safe's dials open it.
#pragma once

#include <array>
#include <string_view>

#include "runtime/stage.h"

namespace art {

struct Room2Content {
  std::string_view boxCombination;  // the inner box's lock: four digits
  std::string_view boxStart;        // the four digits its wheels show on entry
  // The safe's four dials, left to right (red, blue, green, yellow): how each is placed on
  // entry and where it opens the safe, in degrees clockwise from upright. A dial turns by a
  // fifth of a turn, so each is one of 0, 72, 144, -144, -72.
  std::array<int, 4> dialStarts;
  std::array<int, 4> dialTargets;
};

// Captions, backgrounds and placed things of screens 31 to 51.
void room2(rt::Stage& stage, const Room2Content& content);

}  // namespace art
