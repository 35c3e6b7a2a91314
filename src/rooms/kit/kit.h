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

 private:
  GameRoot& root_;
  int level_;
};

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

// ---- digit locks -----------------------------------------------------------------------------
struct DigitLock {
  std::vector<std::string> displays = {};  // locktxt1_<room> ... in wheel order
  std::string combination = {};            // one digit per wheel; empty for a decoy that never compares
  std::optional<Flag> solved = std::nullopt;
  std::optional<Sound> success = std::nullopt;
  std::vector<Item> clues = {};            // hidden when solved
  int opened = 0;
  int checksAfterWrap = 0;                 // the wheel (1-based) that compares even after 9 -> 0
};
Form stepLockWheel(const DigitLock& lock, int wheel);
// The entry setting of the lock screens that set one display ("0") each time they are shown.
std::function<void()> setsDisplay(GameRoot& root, std::string_view display, std::string text);
// The locked container's hotspot: the lock until solved, then the opened variant.
Form lockGuarded(Flag solved, int lockScreen, Sound open, Target opened);
// The entry setting of a screen that draws a lock: the picture of the lock at its solution
// shows while the lock stands solved, so an opened lock never reads as reset.
std::function<void()> showsWhenSolved(GameRoot& root, std::string_view picture, Flag solved);

// ---- password keypads ------------------------------------------------------------------------
struct Keypad {
  std::string display;    // pass1_txt ...
  std::string indicator;  // wp_1 ...
  std::string password;
  Flag solved;
  // What a right password does: a screen, or a state of the keypad's own widget.
  std::optional<int> screen;
  std::optional<int> widgetState;
};
Form keypadDigit(const Keypad& pad, char digit, std::optional<Sound> sound = Sound::sndBeep);
Form keypadReset(const Keypad& pad);
Form keypadOk(const Keypad& pad);

// ---- light-tile grids and rotating tiles -----------------------------------------------------
struct Grid {
  Flag gridFlag;
  std::vector<std::string> designated;  // tile instance names
  Sound success;
  Flag solved;
  int opened;
};
Form toggleOrdinaryTile(Flag gridFlag);
Form toggleDesignatedTile(const Grid& grid);
// Turns the tapped tile a quarter; when every tested tile stands at 0, the solved state.
Form turnTile(std::vector<std::string> tested, Flag solved, int solvedState);

// ---- colour-tile locks ---------------------------------------------------------------------------
// The eight tints a tile steps through, in order; after the last comes the first.
inline constexpr std::array<rt::Rgb, 8> kTintCycle = {0x000000, 0xFF0000, 0x4B0082, 0x87CEFA,
                                                     0xFFFFFF, 0xFF6A6A, 0x228B22, 0xFBDB0C};
// The cycle's tint after `tint`, or `tint` itself when it is not on the cycle.
rt::Rgb nextTint(rt::Rgb tint);

struct ColourLock {
  std::vector<std::string> tiles;    // tiles 1 to 4
  std::vector<rt::Rgb> targets;      // one per tile
  std::optional<Sound> everyTap;     // played first, on every tap
  Flag solved;
  Sound success;
  std::vector<Item> clues;           // hidden when solved
  Target opened;
};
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
