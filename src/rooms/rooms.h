// The rooms module: every room, the rate prompt and the end screen.
#pragma once

#include "shell/game_root.h"

namespace rooms {

// Hands the level table to the root, then adds every room (each made when first wanted), the
// rate prompt and the end screen.
void build(shell::GameRoot& root);

// The screens between levels: the rate prompt after level 4, the end screen after level 14.
inline constexpr int kRatePrompt = 113;
inline constexpr int kEndScreen = 310;

void buildRoom1(shell::GameRoot& root, int level);
void buildRoom2(shell::GameRoot& root, int level);
void buildRoom3(shell::GameRoot& root, int level);
void buildRoom4(shell::GameRoot& root, int level);
void buildRoom5(shell::GameRoot& root, int level);
void buildRoom6(shell::GameRoot& root, int level);
void buildRoom7(shell::GameRoot& root, int level);
void buildRoom7b(shell::GameRoot& root, int level);
void buildRoom8(shell::GameRoot& root, int level);
void buildRoom10(shell::GameRoot& root, int level);
void buildRoom11(shell::GameRoot& root, int level);
void buildRoom12(shell::GameRoot& root, int level);
void buildRoom13(shell::GameRoot& root, int level);
void buildRoom14(shell::GameRoot& root, int level);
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

}  // namespace rooms
