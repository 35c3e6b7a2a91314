// Art of room 1 (screens 10 to 28) and of its laptop keypad. The clues are drawn from the
// room's content, so what the pictures show is always what the laptop and the box accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room01_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room1Content;  // the room's answers, in the rooms layer (rooms/room01_content.h)

// Captions, backgrounds and placed things of screens 10 to 28 (laptop_mc on screen 21).
void room1(rt::Stage& stage, const Room1Content& content, const rt::WidgetClass& laptopKeypad);
// Class laptop_mc_366, one state: pass1_txt, num1_1 ... num9_1, passresetbtn_1, passokbtn_1
// and the wrong-password indicator wp_1 (placed at opacity 0).
void laptopKeypad(rt::WidgetClass& cls);

}  // namespace art
