// The room kit: the small forms every room is written in. A room file binds each screen's
// hotspots by name and gives each handler as one form with its arguments, so it reads like
// the room's tables, and a fix to a form fixes every room at once.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inventory/inventory.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"

namespace kit {

using shell::Flag;
using shell::GameRoot;
using shell::Sound;
using inventory::Item;

// A handler as the room tables give it: what it does with the root and the tapped thing.
using Form = std::function<void(GameRoot&, rt::Node& tapped)>;

// A screen picked by flags: the first case whose flags all hold, else `otherwise`.
class Target {
 public:
  struct Case {
    std::vector<std::pair<Flag, bool>> when;
    int screen;
  };
  Target(int screen) : otherwise_(screen) {}  // NOLINT: a plain screen number reads best
  Target(std::vector<Case> cases, int otherwise) : cases_(std::move(cases)), otherwise_(otherwise) {}
  [[nodiscard]] int pick(const GameRoot& root) const;

 private:
  std::vector<Case> cases_;
  int otherwise_;
};

// `whenFalse` until the flag is set, then `whenTrue` (the variant after the step).
Target byFlag(Flag flag, int whenFalse, int whenTrue);

// One room: its level, its screens and its handlers.
class Room {
 public:
  Room(GameRoot& root, int level);

  [[nodiscard]] GameRoot& root() { return root_; }
  [[nodiscard]] int level() const { return level_; }

  // The main view: reached-level flags, the room's bindings in order, then menu_btn -> menu.
  rt::ScreenDef& mainView(int n, std::vector<rt::Binding> bindings);
  // Any other screen of the room: it stops, runs its entry settings, binds in order.
  rt::ScreenDef& screen(int n, std::vector<rt::Binding> bindings, std::function<void()> entry = {});
  void handler(std::string_view name, Form form);
  void handler(const char* name, Form form);  // out of line: a table line stays small
  // The bindings of the level-end hotspot, in the order the level table gives them.
  [[nodiscard]] std::vector<rt::Binding> levelEndBindings() const;
  // Records a lock of this room's level, as `record()` gives it: the kit's forms record theirs,
  // a room the locks it makes of its own widgets. Where records are left out (the browser's
  // build), `record` is never called and costs nothing.
  template <class Record>
  void recordLock(Record record) {
    if constexpr (settings::kRecordsLocks) keep(record());
  }

 private:
  void keep(shell::LockRecord lock);

  GameRoot& root_;
  int level_;
};

// The names <stem>1<tail> … <stem><count><tail>, as a room numbers its tiles and dials.
std::vector<std::string> series(std::string_view stem, int count, std::string_view tail);

// Bindings one list after another: a screen's own buttons, then a lock's or a level end's.
std::vector<rt::Binding> joined(std::vector<rt::Binding> first, const std::vector<rt::Binding>& then);

// Registers the handlers every room shares (menu); called once by the rooms module.
void addSharedHandlers(GameRoot& root);

// ---- navigation ----------------------------------------------------------------------------
Form go(Target to);
Form goWithSound(Sound sound, Target to);
Form choose(Flag flag, int whenFalse, int whenTrue);
Form chooseWithSound(Sound sound, Flag flag, int whenFalse, int whenTrue);
// Shows `to` only while `flag` has `value`; otherwise nothing happens.
Form guardedGo(Flag flag, bool value, Target to, std::optional<Sound> sound = std::nullopt);
inline Form back(Target parent) { return go(std::move(parent)); }

// ---- pick-up -------------------------------------------------------------------------------
// sndGetitem, the found flag, the item visible at the stage its pieces give, then `next`.
Form pickUpItem(Item item, Flag found, Target next);
// A coin of the counted item: as a pick-up, and one more in its count.
Form pickUpCoin(Flag found, Target next);

// ---- using items ---------------------------------------------------------------------------
// The item a use tests and consumes, with its focus and used flags.
struct Use {
  Item item;
  Flag focus;
  Flag used;
};
// Used flag set, item hidden, focus flag cleared.
void consume(GameRoot& root, const Use& use);

Form useOpener(Use use, Sound open, Target opened);

struct OnceOptions {
  bool soundFirst = false;        // the sound plays on every tap, before the test
  std::optional<Flag> alsoNeeds = std::nullopt;  // an extra guard besides the focus flag
};
Form useOnce(Use use, std::optional<Sound> sound, Target after, OnceOptions options = {});
// The hotspot stays bound after the use: a later tap without the item shows `later`.
Form useOnceTwoWay(Use use, std::optional<Sound> sound, Target after, Target later, OnceOptions options = {});

// A use that only leads on: while selected, its sound and the next screen; the take there
// consumes the item (`takeConsuming`). Some of these uses clear the focus flag, some leave it.
Form useLeadsOn(Use use, Sound sound, Target next, bool clearsFocus);
// A pick-up that also consumes the item used to reach it: used flag set, widget hidden (and,
// where the room says so, its focus flag cleared).
Form takeConsuming(Item item, Flag found, Use consumed, bool clearsFocus, Target next);
// Consumes the item and hands out another as a pick-up does, then shows `after`.
Form useToGet(Use use, std::optional<Sound> sound, Item got, Flag found, Target after);
// The item stays: used flag set, focus cleared, moved to `stage` and its close-up shown; no
// screen change.
Form useKeepRestage(Use use, std::optional<Sound> sound, int stage, inventory::Overlay overlay);
// One of a door's two items: consumed; the door opens once the other is in too, else
// `waiting` (or the screen stays).
Form useTwoItemDoor(Use use, Flag otherUsed, std::optional<Sound> sound, Sound open, int opened,
                    std::optional<int> waiting);
// Acts on every tap while the item is selected (the item is consumed by `act` when it is done).
Form whileSelected(Flag focus, Form act);

// ---- locks -------------------------------------------------------------------------------------
// Each lock is declared once, by one of the forms below: it binds the lock's things to their
// handlers, registers the handlers and records what the lock is on the root (kind, things,
// solution), where the state search and the tests read it. `label` is what a road's comments
// call the lock.

// ---- digit locks -----------------------------------------------------------------------------
// A declaration is a plain value, read while its form runs: what the form keeps it copies, so a
// room's table line costs no more code than the values it gives.

// A lock's wheels, named as the rooms name them: display k is locktxt<stem><k><tail>, over the
// button lockbtn<stem><k><tail>, whose handler is the button's name without its last underscore.
struct Wheels {
  int count = 0;
  std::string_view tail = {};
  std::string_view stem = {};
};

struct DigitLock {
  std::string_view label = {};
  Wheels wheels = {};
  std::string_view start = {};        // what the wheels show as placed, one digit each
  std::string_view combination = {};  // one digit per wheel; empty for a decoy that never compares
  std::optional<Flag> solved = std::nullopt;
  std::optional<Sound> success = std::nullopt;
  std::initializer_list<Item> clues = {};  // hidden when solved
  int opened = 0;
  int checksAfterWrap = 0;  // the wheel (1-based) that compares even after 9 -> 0
  int zeroedOnEntry = 0;    // the wheel (1-based) the lock's screen turns to 0 on each entry
};
// The lock on its own screen: `back`, then each wheel's button bound to its step.
void digitLock(Room& r, int screen, rt::Binding back, const DigitLock& lock);
// The entry setting of the lock screens that set one display ("0") each time they are shown.
std::function<void()> setsDisplay(GameRoot& root, std::string_view display, std::string text);
// The locked container's hotspot: the lock until solved, then the opened variant.
Form lockGuarded(Flag solved, int lockScreen, Sound open, Target opened);
// The entry setting of a screen that draws a lock: the picture of the lock at its solution
// shows while the lock stands solved, so an opened lock never reads as reset.
std::function<void()> showsWhenSolved(GameRoot& root, std::string_view picture, Flag solved);

// ---- password keypads ------------------------------------------------------------------------
struct Keypad {
  std::string label;
  // The suffix of its things: the display pass<room>_txt, the wrong-password mark wp_<room>,
  // the keys num<d>_<room>, passokbtn_<room> and passresetbtn_<room>, whose handlers are their
  // names without the underscore.
  std::string room;
  std::string keys;                 // the digits of its keys, in the order they are bound
  std::string keyHandlerTail = {};  // a key's handler is num<d><tail> (room 1's keys are bare: num1 …)
  std::string silentKeys = {};      // the keys that type without a beep
  std::string password;
  Flag solved;
  // What a right password does: a screen, or a state of the keypad's own widget.
  std::optional<int> screen = std::nullopt;
  std::optional<int> widgetState = std::nullopt;
};
// Registers the keypad's handlers and records it; returns the bindings of OK, reset and the
// keys, in that order, for the screen or widget state that places them.
std::vector<rt::Binding> keypad(Room& r, const Keypad& pad);
Form keypadDigit(const Keypad& pad, char digit, std::optional<Sound> sound = Sound::sndBeep);
Form keypadReset(const Keypad& pad);
Form keypadOk(const Keypad& pad);

// ---- light-tile grids ------------------------------------------------------------------------
struct Grid {
  std::string label;
  std::vector<std::string> tiles;  // in order: tile 1 first
  std::vector<int> designated;     // the tiles lit to open it, in the order the clue gives them
  Flag gridFlag;                   // true on entry; the ordinary tile toggled last sets it
  Sound success;
  Flag solved;
  int opened;
  std::string ordinaryHandler;     // the handler of every ordinary tile
  std::string designatedHandler;   // the handler of every designated tile …
  bool handlerPerDesignatedTile = false;  // … or of each, this name with the tile's number
  bool designatedBoundLast = false;       // bound after every ordinary tile, not in tile order
};
// The grid on its own screen: `back`, then its tiles; the grid flag is set on each entry.
void tileGrid(Room& r, int screen, rt::Binding back, const Grid& grid);
Form toggleOrdinaryTile(Flag gridFlag);
Form toggleDesignatedTile(const Grid& grid);

// ---- turned things: dials, clock hands, picture tiles ----------------------------------------
struct Turners {
  std::string label;
  std::vector<std::string> turned;  // what a tap turns, in the order bound
  std::vector<std::string> tested;  // what is compared (inside the tapped thing's widget, if any)
  std::vector<int> targets;         // the rotation each tested thing opens at
  int step;                         // degrees a tap turns
  std::optional<Sound> everyTap = std::nullopt;  // played first, on every tap
  std::optional<Flag> onlyWhile = std::nullopt;  // nothing turns unless this holds (an item selected)
  std::string handler = {};
  Form then = {};                   // what the tap that brings the last tested thing home does
};
// Registers the handler and records the lock; returns the bindings of the turned things.
std::vector<rt::Binding> turners(Room& r, const Turners& t);
// The form every turned thing is bound to: turn by the step, then compare.
Form turnThing(const Turners& t);
// What solving a widget's picture puzzle does: the solved flag set, the widget's solved state.
Form solvesWidget(Flag solved, int solvedState);

// ---- colour-tile locks ---------------------------------------------------------------------------
// The eight tints a tile steps through, in order; after the last comes the first.
inline constexpr std::array<rt::Rgb, 8> kTintCycle = {0x000000, 0xFF0000, 0x4B0082, 0x87CEFA,
                                                     0xFFFFFF, 0xFF6A6A, 0x228B22, 0xFBDB0C};
// The cycle's tint after `tint`, or `tint` itself when it is not on the cycle.
rt::Rgb nextTint(rt::Rgb tint);

struct ColourLock {
  std::string label;
  std::vector<std::string> tiles;    // tiles 1 to 4
  std::vector<rt::Rgb> targets;      // one per tile
  std::optional<Sound> everyTap;     // played first, on every tap
  Flag solved;
  Sound success;
  std::vector<Item> clues;           // hidden when solved
  Target opened;
  std::string handler;               // the one handler every tile is bound to
};
// The tiles on their own screen: `back`, then each tile.
void colourTiles(Room& r, int screen, rt::Binding back, const ColourLock& lock);
// Steps the tapped tile along the cycle, then compares every tile with its target.
Form stepColourTile(const ColourLock& lock);

// ---- level end -------------------------------------------------------------------------------
// Registers the save and go handlers of every level's end (as the level table gives them),
// once; each room binds its own level-end hotspot (Room::levelEndBindings).
void addLevelEnds(GameRoot& root);
// The screen the level's end shows: the next level's main view, or the screen between the two
// (the rate prompt after level 4, the end screen after level 14).
int levelEndScreen(const GameRoot& root, int level);

// ---- entry settings added to a screen's own --------------------------------------------------
// Runs `more` after what the screen's entry already does (a main view's reached-level flags), as
// a main view that draws a lock shows it solved.
void alsoOnEntry(rt::ScreenDef& screen, std::function<void()> more);

}  // namespace kit
