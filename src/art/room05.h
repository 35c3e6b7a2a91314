// Art of room 5 (screens 115 to 148), a kitchen, and of the clue in the wiped chocolate's
// close-up. The clue is drawn from the room's content, so what the chocolate shows is always
// what the drawer lock accepts.
#pragma once

#include <string_view>

#include "rooms/room05_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room5Content;  // the room's answers, in the rooms layer (rooms/room05_content.h)

// Captions, backgrounds and placed things of screens 115 to 139 and 141 to 148.
void room5(rt::Stage& stage, const Room5Content& content);
// The combination pressed into the wiped chocolate: parts added to the close-up's state that
// shows the clean chocolate, laid inside `panel` (the close-up's rectangle).
void chocolateClue(rt::StateDef& cleanState, rt::Rect panel, const Room5Content& content);

}  // namespace art
