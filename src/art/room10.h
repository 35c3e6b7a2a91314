// Art of room 10 (screens 240 to 277), a living room with an aquarium and a media rack, of its
// television's five states and of the clues in the note's and the notebook's close-ups. The
// clues are drawn from the room's content, so what the papers and the television show is always
// what the closet lock and the box's colour tiles accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room10_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room10Content;  // the room's answers, in the rooms layer (rooms/room10_content.h)

// The name a player reads beside a tint of the colour tiles ("green"); throws for a tint that
// is not one of the eight.
std::string_view tintName(rt::Rgb tint);

// Captions, backgrounds and placed things of screens 240 to 277 (tv10_mc on screen 257).
void room10(rt::Stage& stage, const Room10Content& content, const rt::WidgetClass& television);
// Class tv10_mc_619, five states: 1 off (turntv1_10), 2 to 4 a picture each (turntv_10), 5 the
// last picture (turntv2_10). Picture k shows colour tile k's target with its name.
void television(rt::WidgetClass& cls, const Room10Content& content);
// The first half of the closet's combination, on the note; the second half, in the notebook.
// Each is one picture laid in the close-up's clue slot.
void noteClue(rt::StateDef& state, rt::Rect slot, const Room10Content& content);
void notebookClue(rt::StateDef& state, rt::Rect slot, const Room10Content& content);

}  // namespace art
