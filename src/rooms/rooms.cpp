#include "rooms/rooms.h"

#include "rooms/kit/kit.h"

namespace rooms {

namespace {

using shell::Level;

// Every level, in play order: the room it is played in (room 7b plays level 7, room 7 level
// 9), the room's screens, its end, and how its room is made. A room's tables are made the
// first time one of its screens is wanted, or earlier when the host has time to spare, in
// level order; its clues go into the close-ups at start-up, since the close-ups are there
// from then.
constexpr Level kLevels[] = {
    {1, "1", 10, 28, {"golevel2_1", "SaveData", "golevel2", true}, buildRoom1},
    {2, "2", 31, 51, {"golevel3_2", "SaveData3", "golevel3"}, buildRoom2},
    {3, "3", 55, 73, {"golevel4_3", "SaveData4", "golevel4"}, buildRoom3, addRoom3Clues},
    {4, "4", 75, 112, {"golevel5_4", "SaveData5", "golevel5", false, kRatePrompt}, buildRoom4},
    {5, "5", 115, 148, {"golevel6_5", "SaveData6", "golevel6", false, 0, true}, buildRoom5, addRoom5Clues},
    {6, "6", 150, 180, {"golevel7_6", "SaveData7", "golevel7"}, buildRoom6, addRoom6Clues},
    // Room 7b's tablet pad is a widget of its close-up, bound to the room's own handlers.
    {7, "7b", 210, 234, {"golevel8_7b", "SaveData8", "golevel8"}, buildRoom7b, nullptr, true},
    {8, "8", 280, 309, {"golevel9_8", "SaveData9", "golevel9"}, buildRoom8},
    {9, "7", 185, 208, {"golevel10_7", "SaveData10", "golevel10"}, buildRoom7},
    {10, "10", 240, 277, {"endlevel_10", "SaveData11", "golevel11", false, 0, true}, buildRoom10, addRoom10Clues},
    {11, "11", 315, 344, {"golevel12_11", "SaveData12", "golevel12"}, buildRoom11, addRoom11Clues},
    {12, "12", 345, 373, {"endlevel_12", "SaveData13", "endlevel12"}, buildRoom12, addRoom12Clues},
    {13, "13", 375, 405, {"golevel14_13", "SaveData14", "fgolevel14"}, buildRoom13},
    {14, "14", 410, 444, {"endlevel_14", nullptr, "endlevel14", true, kEndScreen}, buildRoom14, addRoom14Clues},
};

}  // namespace

void build(shell::GameRoot& root) {
  root.setLevels(kLevels);
  kit::addSharedHandlers(root);
  kit::addLevelEnds(root);
  for (const Level& l : kLevels)
    if (l.madeAtStart) l.build(root, l.number);
  for (const Level& l : kLevels) {
    if (l.madeAtStart) continue;
    if (l.clues) l.clues(root);
    root.stage().laterScreens(l.mainView, l.lastScreen, [&root, build = l.build, level = l.number] { build(root, level); });
  }
  buildPrompts(root);
}

}  // namespace rooms
