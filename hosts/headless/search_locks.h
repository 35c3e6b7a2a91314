// The locks of each level, as the state search enters them: a lock's own buttons (wheels,
// keys, tiles, dials, hands) are never tapped one by one, since what they show is lost as
// soon as the screen is left; instead the search enters the room's solution, or one wrong
// combination, as a finger would, from whatever the lock shows when the move starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/game_root.h"

namespace headless::search {

struct Lock {
  std::string label;  // what the road's comments call it
  // The things a finger turns; a widget's name stands for every part of it.
  std::vector<std::string> controls;
  // The taps, by name (each at the centre of the thing of that name on the stage, as the
  // script player's `tap`), that enter the solution or a wrong combination from the lock as
  // it stands. Either may be missing: a decoy has no solution.
  std::function<std::vector<std::string>(shell::GameRoot&)> solve;
  std::function<std::vector<std::string>(shell::GameRoot&)> wrong;
};

// The lock a record describes, as a finger enters it.
Lock lockOf(const shell::LockRecord& record);
// The locks of a level, as its room recorded them when it was made: the level's room must
// have been made (entering its main view makes it).
std::vector<Lock> locksOfLevel(const shell::GameRoot& root, int level);

}  // namespace headless::search
