// The state search: every state a finger can reach in a level, breadth first from the level's
// start on the level select, then a proof that each of them can still reach the level's end.
//
// A state is known by its key: the current screen, every flag but the unlock flags, and every
// value that the stage's things hold (the screen's things and widgets, every item widget and
// close-up with its state), so two states with the same key are the same game. The moves from
// a state are what a finger can do there: a tap at each thing that takes one (at its centre
// and near its corners, so that a close-up over it or a thing over a corner meets the finger
// as it would), the room's solution and one wrong combination on each lock on show, and the
// menu with the resume button. Each state is reached again by playing its road from the
// level's start, and its key must come out the same.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shell/game_root.h"

namespace headless::search {

struct Options {
  int level = 1;
  // More states than this is a failure: a change that lets the states run away is caught
  // without waiting for it.
  std::size_t stateCap = 250'000;
  // Modules added after the game's own (test fixtures).
  std::vector<shell::Module> extra;
  // Every so many states, the road is also played on a game launched afresh, through the
  // main menu, to hold the search's shortcut (going back to the level's start by restoring
  // it) to what a player's game does.
  std::size_t freshReplayEvery = 1000;
  // How many roads to keep for each kind of failure.
  std::size_t roadsKept = 3;
};

struct Failure {
  enum class Kind { Stuck, Invariant, Mismatch, Cap };
  Kind kind;
  std::string what;
  // A script for the script player (`escape-cli --store DIR FILE` plays it from a fresh
  // store) that plays the shortest road to the state from the launch.
  std::string road;
};

struct Report {
  int level = 0;
  int goal = 0;  // the screen the level's end shows
  std::size_t states = 0;
  std::size_t transitions = 0;
  std::size_t stuck = 0;             // states from which the goal cannot be reached
  std::size_t brokenInvariants = 0;  // states (and moves) in which an invariant broke
  std::size_t keyMismatches = 0;     // roads played again whose key came out different
  bool capHit = false;
  double seconds = 0;
  std::vector<Failure> failures;  // the first few of each kind, with their roads

  [[nodiscard]] bool passed() const { return !capHit && stuck == 0 && brokenInvariants == 0 && keyMismatches == 0; }
  // One line of figures.
  [[nodiscard]] std::string summary() const;
  // The summary, then each failure with its road.
  [[nodiscard]] std::string text() const;
};

Report searchLevel(const Options& options);

}  // namespace headless::search
