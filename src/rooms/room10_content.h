// Room 10's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

#include "runtime/look.h"

namespace rooms {

struct Room10Content {
  std::string_view lockStart;        // what the closet lock's four wheels show on entry
  std::string_view lockCombination;  // four digits, each at or above its wheel's start
  std::array<rt::Rgb, 4> tileTargets;  // the box's colour tiles 1 to 4; each one of the eight tints
};

}  // namespace rooms
