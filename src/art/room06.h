// Art of room 6 (screens 150 to 180), of its laptop puzzle and of the paper's clue. The clues
// are drawn from the room's content, so what the room shows is always what its locks accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room06_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room6Content;  // the room's answers, in the rooms layer (rooms/room06_content.h)

// The five colours of the password clue, in the order the paper lists them: the paper gives
// the order, the inked sheet the digit written in each colour.
struct ClueColour {
  std::string_view name;
  rt::Rgb rgb;
};
const std::array<ClueColour, 5>& passwordColours();

// Captions, backgrounds and placed things of screens 150 to 180 (puzmc_6 on screen 174).
void room6(rt::Stage& stage, const Room6Content& content, const rt::WidgetClass& laptopPuzzle);
// Class puzmc_6_532, four states: 1 the start hotspot openpuz_6; 2 the keypad (pass6_txt,
// num1_6 ... num9_6, passresetbtn_6, passokbtn_6, wp_6 at opacity 0); 3 the tiles puz1_6 ...
// puz16_6 in their placed turns; 4 the solved picture with drawer 4's combination.
void laptopPuzzle(rt::WidgetClass& cls, const Room6Content& content);
// The paper's clue, drawn into the close-up's clue slot.
void paperClue(rt::StateDef& state, rt::Rect slot, const Room6Content& content);

}  // namespace art
