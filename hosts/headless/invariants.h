// What must hold after every tap, whatever road a finger took: the script player checks it
// after each tap of a script, the state search in every state it reaches.
#pragma once

#include <string>

#include "shell/game_root.h"

namespace headless {

// Empty while everything holds; otherwise what broke, in a sentence:
//   - the current screen has a role;
//   - whatever can take a finger and is bound lies on the stage;
//   - at most one item of a room is selected (focus flags end in their room's suffix);
//   - every item in the bar belongs to the room being played (the level whose main view was
//     entered last); before any level is entered, the bar is empty.
std::string brokenInvariant(shell::GameRoot& root);

}  // namespace headless
