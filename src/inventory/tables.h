// The shapes of the inventory's tables. Each room's items are one RoomTable and each close-up
// one OverlayTable, written so that they read like the design tables they come from: a
// reviewer holds a room's table next to its design and checks it line by line.
//
// The tables are constant data, in the download as they stand and checked when the game is
// compiled: a list in a row is a std::initializer_list, whose elements a constant table keeps
// for as long as it lives.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "inventory/inventory.h"

namespace inventory {

using shell::Flag;
using shell::GameRoot;
using shell::Sound;

// A name as a table writes it: a string literal, its length taken from the literal's type. (A
// string_view measured from a pointer is more than GCC 12 evaluates for a row inside a list of a
// constant table.)
struct Name {
  std::string_view text;
  constexpr Name() = default;
  template <std::size_t N>
  consteval Name(const char (&literal)[N]) : text(literal, N - 1) {}  // NOLINT: a table writes a bare literal
  constexpr operator std::string_view() const { return text; }       // NOLINT
};

// Each item's room and each close-up's number of states, as the lists give them: the tables are
// checked against these when the game is compiled.
inline constexpr std::array<std::string_view, kItemCount> kItemRooms = {
#define ITEM(name, room) room,
#include "inventory/items.def"
#undef ITEM
};
inline constexpr std::array<int, kOverlayCount> kOverlayStates = {
#define OVERLAY(name, room, states) states,
#include "inventory/overlays.def"
#undef OVERLAY
};

// Element `i` of a table's list.
template <class T>
constexpr const T& at(std::initializer_list<T> list, std::size_t i) {
  return list.begin()[i];
}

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
  Name prefix;                        // buttons <p>_foc / <p>_dis, handlers <p>f / <p>d
  Kind kind = Kind::Usable;
  std::optional<Sound> sound = std::nullopt;  // played by focusItem
  std::optional<Shows> shows = std::nullopt;  // the close-up that focusItem opens
  std::initializer_list<Overlay> hides = {};  // the close-ups that focusItem closes
  bool defocusKeepsOverlay = false;   // Hint_10, Hint_11: the defocus button leaves it open
};

struct ItemRow {
  Item item;
  Name cls;
  std::initializer_list<Flag> found;  // piece order, piece A first
  std::optional<Flag> focus;
  std::optional<Flag> used;
  std::initializer_list<StageRow> stages;
};

// One line of a stage rule: when every flag holds, this stage (closing a close-up with it,
// where the rule says so).
struct RuleTest {
  std::initializer_list<Flag> all = {};
  int stage = 1;
  std::optional<Overlay> alsoHides = std::nullopt;
};

struct StageRule {
  Item item;
  std::initializer_list<RuleTest> tests = {};
  std::optional<int> otherwise = std::nullopt;  // none: the widget is not touched
  bool pickUpOnlyWhenComplete = false;  // a lone piece's pick-up leaves the state alone
};

struct RoomTable {
  Name room;
  std::initializer_list<ItemRow> items;         // in bar order
  std::initializer_list<Flag> selectionGroup;   // every focus flag of the room
  std::initializer_list<StageRule> rules;
};

std::span<const RoomTable> roomTables();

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
  std::optional<Item> hidesItem = std::nullopt;  // an item that leaves the bar with the take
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
  Name hotspot;
  Name handler;
  Action action;
};

struct OverlayTable {
  Overlay overlay;
  Name cls;
  int states;
  std::initializer_list<OverlayHotspot> hotspots;
};

std::span<const OverlayTable> overlayTables();

}  // namespace inventory
