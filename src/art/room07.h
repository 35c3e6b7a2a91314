// Art of room 7 (screens 185 to 208): a games room. The clues are drawn from the room's
// content, so the balls and the chalk on the felt always show what the treadmill's keypad and
// the safe's wheels accept.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rooms/room07_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room7Content;  // the room's answers, in the rooms layer (rooms/room07_content.h)

// The password the balls spell: their numbers one after another.
std::string treadmillPassword(const Room7Content& content);

// Captions, backgrounds and placed things of screens 185 to 208, the treadmill's keypad on
// screen 203 (pass7_txt, num0_7 ... num9_7, passresetbtn_7, passokbtn_7, wp_7 at opacity 0)
// and the safe's wheels on screen 200 (locktxt1_7 ... locktxt4_7 under lockbtn1_7 ...).
// Throws std::invalid_argument for content the art cannot draw or a player cannot reach.
void room7(rt::Stage& stage, const Room7Content& content);

}  // namespace art
