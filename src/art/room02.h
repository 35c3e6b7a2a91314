// Art of room 2 (screens 31 to 51), a garage. The clues are drawn from the room's content, so
// the number plate always shows what the inner box's lock accepts and the dial pictures always
// show where the safe's dials open it.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room02_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room2Content;  // the room's answers, in the rooms layer (rooms/room02_content.h)

// Captions, backgrounds and placed things of screens 31 to 51.
void room2(rt::Stage& stage, const Room2Content& content);

}  // namespace art
