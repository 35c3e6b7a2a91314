// The inventory: the 80 item widgets of the item bar and the 14 close-up overlays. One item
// widget kind is driven by per-room tables (stages, kinds, flags, selection group, stage rules);
// this header is what the rooms use to put items in the bar, move their stages and take them out.
//
// Stage k of an item is shown by widget state 2k-1 (plain, with the focus button `<p_k>_foc`)
// and 2k (highlighted, with the defocus button `<p_k>_dis`). Code outside the inventory only
// ever shows plain states: `showStage` is the one way to set an item's stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/game_root.h"

namespace inventory {

// The item widgets by instance name: `using enum inventory::Item;` makes `Key1_1` usable bare.
enum class Item : std::uint8_t {
#define ITEM(name, room) name,
#include "inventory/items.def"
#undef ITEM
};
inline constexpr std::size_t kItemCount = 0
#define ITEM(name, room) +1
#include "inventory/items.def"
#undef ITEM
    ;

// The close-up overlays by instance name (`exChoc_5`).
enum class Overlay : std::uint8_t {
#define OVERLAY(name, room, states) name,
#include "inventory/overlays.def"
#undef OVERLAY
};
inline constexpr std::size_t kOverlayCount = 0
#define OVERLAY(name, room, states) +1
#include "inventory/overlays.def"
#undef OVERLAY
    ;

// ---- names and tables ------------------------------------------------------------------------

std::string_view itemName(Item item);        // "Key1_1"
std::string_view overlayName(Overlay o);     // "exChoc_5"
// The room suffix: "1" … "7", "7b", "8", "10" … "14".
std::string_view roomOf(Item item);
std::string_view roomOf(Overlay o);
// A room's items in bar order (their slot in the bar); empty for an unknown suffix. The room
// a level is played in is the level table's (GameRoot::level).
std::vector<Item> itemsOfRoom(std::string_view room);

// The item's widget class (`Key1_4_64`) and number of stages (1, 2, 3 or 5; `Sd_7b`: 1, with a
// single widget state).
std::string_view className(Item item);
int stageCount(Item item);
// Found flags in piece order (piece A first); focus flag (items with a usable stage only) and
// used flag (items that have one).
std::span<const shell::Flag> foundFlags(Item item);
std::optional<shell::Flag> focusFlag(Item item);
std::optional<shell::Flag> usedFlag(Item item);

// ---- the module ------------------------------------------------------------------------------

// Adds every item widget and overlay to the root (persistent, registered with it, so screen 4
// and resetGame act on them) with all their buttons, hotspots and handlers.
void build(shell::GameRoot& root);

// Lays the bar out for what it holds (each item held in the next slot, in bar order) and puts
// each close-up where the screen shown wants it. The stage runs it whenever the game settles
// after a tap or a refresh; the item and close-up calls below run it too.
void layOut(shell::GameRoot& root);

// ---- the widgets -----------------------------------------------------------------------------

rt::Node& item(shell::GameRoot& root, Item item);
rt::Node& overlay(shell::GameRoot& root, Overlay o);

// The item's stage rule, a function of the found and used flags alone: the stage (1-based)
// that the pieces held and the steps done give. One-stage items always give 1. Nothing
// (`std::nullopt`) means "the widget is not touched": `Screw_3` and `Choc_5` with no piece
// held, and `Sd_7b`, which has no rule. This is the rule by which selecting another item of
// the room puts the item back in a plain state.
std::optional<int> stageOf(const shell::GameRoot& root, Item item);

// Shows the plain state of stage `stage` (widget state 2*stage-1); visibility is left alone.
// Throws std::out_of_range for a stage the item does not have.
void showStage(shell::GameRoot& root, Item item, int stage);

// What a pick-up does to the widget once its found flag is set: makes it visible and, for an
// item of several pieces, shows the plain state of the stage that the pieces now held give.
// `Bat_4` and `Pointers_12` move (to stage 2) only once both pieces are held and are otherwise
// left in their state; one-piece items keep their state (state 1 after resetGame).
void showPickedUp(shell::GameRoot& root, Item item);

// Visibility only; the widget state and every flag are left as they are. A use that consumes
// an item hides it this way (and clears its focus flag itself); so do the locks that hide their
// clue items.
void showItem(shell::GameRoot& root, Item item);
void hideItem(shell::GameRoot& root, Item item);

// The level end: hides every item widget of the room `level` is played in; states and flags
// stay as they are.
void hideLevelItems(shell::GameRoot& root, int level);
// The level end closes the finished room's close-ups too: one left open would stand over the
// next room's hotspots and could still hand out its item there. Their states stay, as the
// items' do, until the next new game.
void closeLevelOverlays(shell::GameRoot& root, int level);

// Makes an overlay visible, first showing `state` when one is given (else as it was left).
// For the room steps that open a close-up themselves (`washcloth3`, `usehint14`).
void showOverlay(shell::GameRoot& root, Overlay o, std::optional<int> state = std::nullopt);
void hideOverlay(shell::GameRoot& root, Overlay o);

// Where a room draws the clue of a close-up that belongs to its puzzle (the washed cloth, the
// papers, the notebook), in stage units; nothing for states that show no clue. The inventory
// leaves the place visibly empty: the clue comes from the room's own content.
std::optional<rt::Rect> clueSlot(Overlay o, int state);
// A state of a close-up's class, for the room to add what it places there (its clue picture,
// room 7b's button-sequence pad in the tablet's state 3). Only while the game is being built,
// after `build` and before the root finishes building.
rt::StateDef& overlayState(shell::GameRoot& root, Overlay o, int state);

// ---- room 5's coins --------------------------------------------------------------------------

// The number in `Coins_5`'s display `coins5_txt` (0 when it holds no plain number).
int coinCount(shell::GameRoot& root);
// One coin more in the display; the widget's state and visibility are left alone.
void addCoin(shell::GameRoot& root);
// The display holds exactly this text when the coins can be used.
inline constexpr std::string_view kAllCoins = "4";

}  // namespace inventory
