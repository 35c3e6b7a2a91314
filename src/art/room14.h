// Art of room 14 (screens 410 to 444), a conservatory, and of the clue on the revealed hint.
// The clues are drawn from the room's content, so what the shade and the hint show is always
// what drawer 3's lock and the box's colour tiles accept.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "rooms/room14_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room14Content;  // the room's answers, in the rooms layer (rooms/room14_content.h)

// The name the game writes beside a colour of the tile cycle ("light sky blue"); throws for a
// colour that has none.
std::string_view tileColourName(rt::Rgb colour);

// Captions, backgrounds and placed things of screens 410 to 413 and 415 to 444. `cycle` is
// the order the box's tiles step through, listed on the tile screen.
void room14(rt::Stage& stage, const Room14Content& content, std::span<const rt::Rgb> cycle);
// The four colours of the box's tiles, each with its name, as the hint shows them once it is
// revealed; laid inside `slot` (the hint close-up's clue place).
rt::Look hintClue(rt::Rect slot, const Room14Content& content);

}  // namespace art
