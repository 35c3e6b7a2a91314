// Art of room 12 (screens 345 to 373), of its laptop's tile puzzle and of the sprayed paper's
// clue. The clues are drawn from the room's content, so what the room shows is always what its
// locks accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room12_content.h"
#include "runtime/stage.h"

namespace art {

// The laptop's thirty tiles, in the order their numbers run (a 7 x 5 grid numbered row by row
// from 1 to 35; the five cells left out are fixed pieces of the picture, drawn upright).
inline constexpr std::array<int, 30> kLaptop12Tiles{1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                                    18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35};
inline constexpr int kLaptop12Columns = 7;
inline constexpr int kLaptop12Rows = 5;

using rooms::Room12Content;  // the room's answers, in the rooms layer (rooms/room12_content.h)

// The hands' rotations at the paper's time: the hour hand on its own twelve-hour dial, the
// minute hand on the sixty-minute dial; 0 points straight up, normalised into (-180, 180].
int hourTarget(const Room12Content& c);
int minuteTarget(const Room12Content& c);

// Captions, backgrounds and placed things of screens 345 to 373 (laptop12_mc on screen 357).
void room12(rt::Stage& stage, const Room12Content& content, const rt::WidgetClass& laptopPuzzle);
// Class laptop12_mc_718, three states: 1 the start hotspot openpuz_12; 2 the thirty tiles
// puz1_12 ... puz35_12 in their placed turns over the fixed pieces; 3 the whole picture with
// drawer 2's combination.
void laptop12Puzzle(rt::WidgetClass& cls, const Room12Content& content);
// The sprayed paper's clue (the time for the clock), drawn into the close-up's clue slot.
void sprayedPaperClue(rt::StateDef& state, rt::Rect slot, const Room12Content& content);

}  // namespace art
