// What a lock is, as the room kit records it where a room declares the lock: its kind, the
// things a finger works, what shows how it stands and its solution. The root keeps the records
// of every room made so far; the state search enters the locks from them and the tests read
// them, so no one else repeats a room's locks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/look.h"

namespace shell {

enum class Flag : std::uint16_t;
enum class Sound : std::uint8_t;

// Wheels stepped 0 … 9, each under a display; the lock compares them after each step.
struct DigitWheels {
  std::vector<std::string> displays;  // in wheel order
  std::vector<std::string> buttons;   // the button that steps each wheel
  std::string start;                  // what the wheels show as placed, one digit each
  std::string combination;            // one digit per wheel; empty: a decoy that never opens
  int checksAfterWrap = 0;            // the wheel (1-based) that compares after 9 -> 0 too
  int zeroedOnEntry = 0;              // the wheel (1-based) its screen turns to 0 on each entry
};

// Keys typed into a display, then confirmed.
struct KeypadKeys {
  std::string display, reset, ok;
  std::string digits;             // the digits of its keys, in order
  std::vector<std::string> keys;  // the key of each digit
  std::string password;
};

// Light tiles toggled; the designated ones lit (and no ordinary one last) open it.
struct LightTiles {
  std::vector<std::string> tiles;       // in order
  std::vector<std::string> designated;  // in the order the clue gives them
};

// Tiles stepped along the kit's tint cycle, compared after each step.
struct TintedTiles {
  std::vector<std::string> tiles;
  std::vector<rt::Rgb> targets;  // one per tile
};

// Things turned a fixed step a tap (dials, clock hands, picture tiles).
struct TurnedThings {
  std::vector<std::string> turned;  // what a finger turns
  std::vector<std::string> tested;  // what is compared, each with its target
  int step = 0;                     // degrees a tap turns
  std::vector<int> targets;         // rotations, normalised as the things' are
};

// Widgets stepped through their states, each to a stop.
struct SteppedDials {
  std::vector<std::string> dials;
  std::vector<int> stops;  // the state each dial must stand at
  int states = 0;          // a dial's states; after the last comes `wrapsTo`
  int wrapsTo = 1;
};

// Buttons pressed in an order, counted by the pad widget's state.
struct ButtonSequence {
  std::string pad;
  std::vector<std::string> buttons;
  std::vector<int> order;  // the buttons (1-based) to press, in order
};

using LockKind = std::variant<DigitWheels, KeypadKeys, LightTiles, TintedTiles, TurnedThings, SteppedDials, ButtonSequence>;

struct LockRecord {
  int level = 0;
  std::string label;  // what a road's comments call it ("the box's lock")
  LockKind kind;
  // Where the kit knows them: the screen the lock is worked on, and what opening it does.
  int screen = 0;
  std::optional<Flag> solved = std::nullopt;
  std::optional<Sound> success = std::nullopt;
  int opened = 0;
};

}  // namespace shell
