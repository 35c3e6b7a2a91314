// What a level is, to every layer: its room, its screens, its main view, its end, and how its
// room is made. The rooms layer holds the one table of the fourteen (rooms/rooms.cpp) and hands
// it to the root as it builds; the menus, the inventory, the kit and the hosts read it there.
#pragma once

#include <string_view>

namespace shell {

class GameRoot;

// The level select's buttons, the reached and unlock flags and the walkthrough videos are
// fourteen each.
inline constexpr int kLevelCount = 14;

// A level's end: the hotspot on the room's last screen that stores the next level's unlock and
// goes on.
struct LevelEnd {
  const char* hotspot;
  const char* save;  // the handler that stores level<N+1>; nullptr: nothing is stored
  const char* go;    // the handler that unlocks the next level, hides the room and goes on
  bool goFirst = false;  // the go handler is bound before the save handler
  // The screen shown between this level and the next (the rate prompt, the end screen); 0: the
  // next level's main view.
  int interlude = 0;
  bool interstitial = false;  // an interstitial advert follows the screen change
};

struct Level {
  int number;
  std::string_view room;  // the suffix of its room's names: "1" … "7", "7b", "8", "10" … "14"
  int mainView;           // the room's first screen
  int lastScreen;         // its screens run from the main view to this one
  LevelEnd end;
  void (*build)(GameRoot& root, int level);  // the room's tables, made when first wanted
  // What the room puts into the close-ups of its items (its clues): they are there from start-up.
  void (*clues)(GameRoot& root) = nullptr;
  // Made at start-up, with the close-ups, for a close-up whose widget binds the room's handlers.
  bool madeAtStart = false;
};

}  // namespace shell
