// The rooms module: every room, the rate prompt and the end screen.
#pragma once

#include "art/room01.h"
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
// What rooms put into the close-ups of their items (the clues drawn from their content): the
// close-ups are there from start-up on, so this is made then, while the rest of a room waits.
void addRoom3Clues(shell::GameRoot& root);
void addRoom5Clues(shell::GameRoot& root);
void addRoom6Clues(shell::GameRoot& root);
void addRoom10Clues(shell::GameRoot& root);
void addRoom11Clues(shell::GameRoot& root);
void addRoom12Clues(shell::GameRoot& root);
void addRoom14Clues(shell::GameRoot& root);

// Room content, for the tests that check the clues against the locks.
const art::Room1Content& room1Content();

}  // namespace rooms
