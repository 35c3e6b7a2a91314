// Art of room 8 (screens 280 to 309): a study with an armchair, a plant, a chest of three
// drawers, a toy, a board on an easel, a safe and the door. The clues are drawn from the
// room's content, so the wiped sheet and the toy always show what drawer 3's lock and the
// safe's tile grid accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room08_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room8Content;  // the room's answers, in the rooms layer (rooms/room08_content.h)

// Throws std::invalid_argument for content the art cannot draw or a player cannot reach: a
// combination that is not four digits, a wheel that would have to pass 9, a lock open as
// placed, grid tiles off the grid or given twice.
void checkRoom8Content(const Room8Content& content);

// Captions, backgrounds and placed things of screens 280 to 309: drawer 3's lock on screen
// 293 (locktxt1_8 ... locktxt4_8 under lockbtn1_8 ... lockbtn4_8) and the safe's grid on
// screen 304 (box1btn_8 ... box25btn_8, all placed dark at opacity 0). Checks the content first.
void room8(rt::Stage& stage, const Room8Content& content);

}  // namespace art
