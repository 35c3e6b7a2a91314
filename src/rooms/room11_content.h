// Room 11's content: the answers its locks take, from which its clues are drawn. Data
// only, with nothing but the runtime's types, so that the art (a layer below the rooms) can
// include it and draw each clue from the very constant the room's locks compare with.
#pragma once

#include <string_view>

namespace rooms {

struct Room11Content {
  // Each lock's wheels as its screen's art places them, and the combination, wheel 1 first.
  // A wheel's wrap from 9 to 0 never opens these locks, so every digit of a combination is at
  // least the one placed.
  std::string_view closetPlaced;
  std::string_view closetCombination;  // engraved on the coin
  std::string_view redBoxPlaced;
  std::string_view redBoxCombination;  // brought out on the paper by the ink
  std::string_view whiteBoxPlaced;     // the decoy: its wheels turn and nothing opens it
};

}  // namespace rooms
