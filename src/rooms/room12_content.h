// Room 12's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <array>
#include <string_view>

namespace rooms {

struct Room12Content {
  std::string_view drawerCombination;  // four digits: drawer 2's wheels, left to right
  std::string_view drawerStart;        // the four digits the wheels show on each entry
  int clockHour;                       // the time on the sprayed paper: 1 to 12 ...
  int clockMinute;                     // ... and 0 to 55 in fives
  int hourStart;                       // placed rotation of the hour hand, a multiple of 30
  int minuteStart;                     // placed rotation of the minute hand, a multiple of 30
  std::array<int, 30> tileTurns;       // placed rotation of each tile of art::kLaptop12Tiles, multiples of 90
  std::array<int, 2> untestedTiles;    // the two tiles whose piece looks the same whichever way it turns
};

}  // namespace rooms
