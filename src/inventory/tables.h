// The shapes of the inventory's tables. Each room's items are one RoomTable and each close-up
// one OverlayTable, written so that they read like the design tables they come from: a
// reviewer holds a room's table next to its design and checks it line by line.
#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "inventory/inventory.h"

namespace inventory {

using shell::Flag;
using shell::GameRoot;
using shell::Sound;

// A state (of an overlay or an item) that is either fixed or chosen by one flag.
struct Pick {
  std::optional<Flag> flag;
  int ifFalse = 0;
  int ifTrue = 0;
  [[nodiscard]] int of(const GameRoot& root) const { return flag && root.flag(*flag) ? ifTrue : ifFalse; }
};
inline constexpr Pick state(int k) { return {std::nullopt, k, k}; }
inline constexpr Pick stateByFlag(Flag f, int whenFalse, int whenTrue) { return {f, whenFalse, whenTrue}; }

// What a stage's focusItem does beyond the selection group.
enum class Kind {
  Usable,          // sets the item's focus flag
  HighlightOnly,   // nothing more
  Examine,         // opens the item's close-up
  UsableExamine,   // both
  UsableAtFour,    // usable while coins5_txt reads "4", else highlight only
  OpensOnly,       // Sd_7b: a single state that opens its close-up and touches nothing else
};

struct Shows {
  Overlay overlay;
  std::optional<Pick> state = std::nullopt;  // none: as it was left
};

struct StageRow {
  std::string_view prefix;            // buttons <p>_foc / <p>_dis, handlers <p>f / <p>d
  Kind kind = Kind::Usable;
  std::optional<Sound> sound = std::nullopt;  // played by focusItem
  std::optional<Shows> shows = std::nullopt;  // the close-up that focusItem opens
  std::vector<Overlay> hides = {};            // the close-ups that focusItem closes
  bool defocusKeepsOverlay = false;   // Hint_10, Hint_11: the defocus button leaves it open
};

struct ItemRow {
  Item item;
  std::string_view cls;
  std::vector<Flag> found;            // piece order, piece A first
  std::optional<Flag> focus;
  std::optional<Flag> used;
  std::vector<StageRow> stages;
};

// One line of a stage rule: when every flag holds, this stage (closing a close-up with it,
// where the rule says so).
struct RuleTest {
  std::vector<Flag> all = {};
  int stage = 1;
  std::optional<Overlay> alsoHides = std::nullopt;
};

struct StageRule {
  Item item;
  std::vector<RuleTest> tests = {};
  std::optional<int> otherwise = std::nullopt;  // none: the widget is not touched
  bool pickUpOnlyWhenComplete = false;  // a lone piece's pick-up leaves the state alone
};

struct RoomTable {
  std::string_view room;
  std::vector<ItemRow> items;          // in bar order
  std::vector<Flag> selectionGroup;    // every focus flag of the room
  std::vector<StageRule> rules;
};

const std::vector<RoomTable>& roomTables();

// ---- close-ups ---------------------------------------------------------------------------------

struct ItemState {
  Item item;
  Pick state;
};

// Hides the close-up; the item shows the given (plain) state where the room's close does that.
struct Close {
  std::optional<ItemState> item = std::nullopt;
};
// Acts only while `guard` holds: the item used on the close-up is consumed and the close-up
// moves on.
struct Use {
  Flag guard;
  std::optional<Sound> sound = std::nullopt;
  Flag used;
  Item consumes;
  std::optional<ItemState> examined = std::nullopt;
  int next = 0;
};
// An item handed out of the close-up.
struct Take {
  Flag found;
  Item handsOut;
  std::optional<Pick> handsOutState = std::nullopt;  // none: its state is not set
  std::optional<ItemState> examined = std::nullopt;
  std::vector<Item> hidesItems = {};
  std::optional<int> next = std::nullopt;  // none: the close-up is hidden
};
// The tablet's power button.
struct Power {
  Sound sound;
  Pick to;
};

using Action = std::variant<Close, Use, Take, Power>;

struct OverlayHotspot {
  int state;
  std::string_view hotspot;
  std::string_view handler;
  Action action;
};

struct OverlayTable {
  Overlay overlay;
  std::string_view cls;
  int states;
  std::vector<OverlayHotspot> hotspots;
};

const std::vector<OverlayTable>& overlayTables();

}  // namespace inventory
