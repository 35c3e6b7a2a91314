// Room 14's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

#include "runtime/look.h"

namespace rooms {

struct Room14Content {
  std::string_view lockStart;        // what drawer 3's three wheels show on entry
  std::string_view lockCombination;  // three digits, each at or above its wheel's start
  std::array<rt::Rgb, 4> tilesPlaced;  // the box's tiles 1 to 4 as placed, each a tint of the cycle
  std::array<rt::Rgb, 4> tilesTarget;  // the tints that open the box, each a tint of the cycle
};

}  // namespace rooms
