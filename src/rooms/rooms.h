// The rooms module: every room, the rate prompt and the end screen.
#pragma once

#include "assets/art/room01.h"
#include "shell/game_root.h"

namespace rooms {

void build(shell::GameRoot& root);

void buildRoom1(shell::GameRoot& root);
void buildRoom2(shell::GameRoot& root);
void buildRoom3(shell::GameRoot& root);
void buildRoom4(shell::GameRoot& root);
void buildRoom5(shell::GameRoot& root);
void buildRoom6(shell::GameRoot& root);
void buildRoom7(shell::GameRoot& root);
void buildRoom7b(shell::GameRoot& root);
void buildRoom8(shell::GameRoot& root);
void buildRoom10(shell::GameRoot& root);
void buildRoom11(shell::GameRoot& root);
void buildRoom12(shell::GameRoot& root);
void buildRoom13(shell::GameRoot& root);
void buildRoom14(shell::GameRoot& root);
void buildPrompts(shell::GameRoot& root);

// Room content, for the tests that check the clues against the locks.
const art::Room1Content& room1Content();

}  // namespace rooms
