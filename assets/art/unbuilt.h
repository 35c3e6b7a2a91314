// The main view that stands in for a level whose room is not in the game yet: the player is
// told so and can go back to the menu, instead of the game stopping on a screen that is not
// there.
#pragma once

#include "runtime/stage.h"

namespace art {

// menu_btn at the menu button's place, and a notice for the level.
void unbuiltRoom(rt::ScreenDef& screen, int level);

}  // namespace art
