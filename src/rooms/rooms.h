// The rooms module: every room, the rate prompt and the end screen.
#pragma once

#include "assets/art/room01.h"
#include "shell/game_root.h"

namespace rooms {

void build(shell::GameRoot& root);

void buildRoom1(shell::GameRoot& root);
void buildPrompts(shell::GameRoot& root);

// Room content, for the tests that check the clues against the locks.
const art::Room1Content& room1Content();

}  // namespace rooms
