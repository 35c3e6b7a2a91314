// Art of room 7b (screens 210 to 234), of the tablet's button-sequence pad and of the torn
// note's clue. The clues are drawn from the room's content, so what the note and the tube
// cabinet show is always what the drawer lock and the pad accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room07b_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room7bContent;  // the room's answers, in the rooms layer (rooms/room07b_content.h)

// Captions, backgrounds and placed things of screens 210 to 234.
void room7b(rt::Stage& stage, const Room7bContent& content);

// Class ipad_mc_9: the nine buttons ipadbtn1_7b ... ipadbtn9_7b, three rows of three over the
// tablet's glass in `view`; they are common to the pad's states, so a marked button stays
// marked while the sequence goes on.
void tabletPad(rt::WidgetClass& cls, rt::Rect view);
// The switched-on tablet behind the pad's buttons.
rt::Look tabletPadLook(rt::Rect view);

// The note's clue in the note close-up's clue place: the first half's digits (state 1), the
// second half's (state 2) or both (state 3).
rt::Look noteClue(rt::Rect slot, int state, const Room7bContent& content);

}  // namespace art
