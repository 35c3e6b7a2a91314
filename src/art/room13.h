// Art of room 13 (screens 375 to 405) and of its lamp switches. The clues are drawn from the
// room's content, so what the note, the wall behind the painting and the wardrobe door show is
// always what the lamp, the commode lock and the closet's tile grid accept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/room13_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room13Content;  // the room's answers, in the rooms layer (rooms/room13_content.h)

// Throws std::invalid_argument for content the art cannot draw or a player cannot reach: a
// combination that is not four digits, a wheel that would have to pass 9, a lock open as
// placed, grid tiles off the grid or given twice, a switch table that is not of the lamp's
// form (targets 1 to 11, none to its own state, every state 2 to 11 reached, exactly one way
// to 11, more than one back to 1, twelve switch hotspots in all) or that never reaches 11.
void checkRoom13Content(const Room13Content& content);

// The switches (1 or 2) to tap, in order, on the shortest way from state 1 to state 11.
std::vector<int> lampPath(const Room13Content& content);

// The instance name of the switch hotspot on switch `which` (1 or 2) that leads to `target`.
// One hotspot stands in every state whose tap on that switch leads to the same state.
std::string switchHotspot(int which, int target);

// Captions, backgrounds and placed things of screens 375 to 405: the commode lock on screen 390
// (locktxt1_13 ... locktxt4_13 under lockbtn1_13 ... lockbtn4_13), lampmc_13 on screen 392 and
// the closet's grid on screen 400 (closetb1_13 ... closetb16_13, placed dark at opacity 0).
// Checks the content first.
void room13(rt::Stage& stage, const Room13Content& content, const rt::WidgetClass& lampSwitches);

// Class lampmc_13_782, eleven states: in states 1 to 10 the two switches as that state stands,
// each a hotspot named by switchHotspot; state 11 the lit lamp with key 2 (getkey2_13).
void lampSwitches(rt::WidgetClass& cls, const Room13Content& content);

}  // namespace art
