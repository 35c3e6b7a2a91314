// Room 5's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <string_view>

namespace rooms {

struct Room5Content {
  std::string_view lockStart;        // what the drawer lock's three wheels show on entry
  std::string_view lockCombination;  // three digits, each at or above its wheel's start
};

}  // namespace rooms
