// Art of room 4 (screens 75 to 112) and of its four safe dials. The clues are drawn from the
// room's content, so the rubbed book page and the projection always show what the drawer lock
// and the safe accept.
#pragma once

#include <array>
#include <string_view>

#include "rooms/room04_content.h"
#include "runtime/stage.h"

namespace art {

using rooms::Room4Content;  // the room's answers, in the rooms layer (rooms/room04_content.h)

// The number a safe dial shows in its window in widget state s: state 1 (the start) shows 0,
// states 2 to 8 the positions 1 to 7.
constexpr int dialNumber(int state) { return state - 1; }

// The hotspot that each of a dial's eight states carries, in state order.
using DialHotspots = std::array<std::string_view, 8>;

// A safe dial's class (dial 1 to 4): eight states, each the dial turned to its position with
// the one hotspot of that state over the whole dial.
void safeDial(rt::WidgetClass& cls, int dial, const DialHotspots& hotspots);

// Captions, backgrounds and placed things of screens 75 to 112 (the dials on screen 112).
void room4(rt::Stage& stage, const Room4Content& content, const std::array<const rt::WidgetClass*, 4>& dials);

}  // namespace art
