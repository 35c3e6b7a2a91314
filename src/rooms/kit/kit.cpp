/*
 * Supplies the building blocks of the rooms: tap handlers for moving about, picking up and using
 * items, the several kinds of lock, and the end of a level. A handler is a Form, a closure that
 * keeps its own copy of its settings and gets the game root and the tapped node at each tap. What
 * the player has done lives in the root's flags and in the nodes' text, opacity, rotation and
 * tint, which the locks read back to see whether they are solved. Flags and items are changed
 * before the next screen is shown, because targets are picked from the flags.
 */
#include "rooms/kit/kit.h"

#include <algorithm>

#include "runtime/fault.h"
#include "shell/build_settings.h"

namespace kit {

using enum Flag;
using enum Sound;

namespace {

// Keeps the order of the names: the locks compare element i of the result with target i.
std::vector<rt::NameId> ids(const std::vector<std::string>& names) {
  std::vector<rt::NameId> out;
  out.reserve(names.size());
  for (const auto& n : names) out.push_back(rt::intern(n));
  return out;
}

}  // namespace

// ---- targets and rooms -------------------------------------------------------------------

int Target::pick(const GameRoot& root) const {
  // The cases are tried in the order they were given and the first that fits wins, so a narrower
  // case has to stand before a wider one. A case without conditions fits at once.
  for (const auto& c : cases_) {
    bool all = true;
    for (const auto& [flag, value] : c.when) all = all && root.flag(flag) == value;
    if (all) return c.screen;
  }
  return otherwise_;
}

// byFlag(f, 12, 13) leads to 13 while f is set and to 12 otherwise; the flag is read at each pick,
// not when the target is made.
Target byFlag(Flag flag, int whenFalse, int whenTrue) { return Target({{{{flag, true}}, whenTrue}}, whenFalse); }

Room::Room(GameRoot& root, int level) : root_(root), level_(root.level(level).number) {}

rt::ScreenDef& Room::mainView(int n, std::vector<rt::Binding> bindings) {
  // The handler named here is the one addSharedHandlers registers once for all rooms.
  bindings.push_back(shell::on("menu_btn", "menu"));
  const int level = level_;
  GameRoot& root = root_;
  // Captures the level by value and the root by reference instead of the Room, so the script does
  // not need the Room object to outlive this call.
  return root_.stoppingScreen(n, std::move(bindings), [&root, level] {
    // Leaves exactly one of these flags set: on entering level 3, flag 3 goes up and the others go
    // down, whichever room was open before.
    for (int l = 1; l <= shell::kLevelCount; ++l) root.set(shell::reachedFlag(l), l == level);
  });
}

rt::ScreenDef& Room::screen(int n, std::vector<rt::Binding> bindings, std::function<void()> entry) {
  return root_.stoppingScreen(n, std::move(bindings), std::move(entry));
}

void Room::handler(std::string_view name, Form form) {
  GameRoot& root = root_;
  // Adapts a Form, which wants the root as well, to the root's own handlers, which are given just
  // the tapped node.
  root_.handler(name, [&root, form = std::move(form)](rt::Node& tapped) { form(root, tapped); });
}

void Room::handler(const char* name, Form form) { handler(std::string_view(name), std::move(form)); }

std::vector<std::string> series(std::string_view stem, int count, std::string_view tail) {
  std::vector<std::string> out;
  // Numbers from 1: stem "a", count 3 and tail "_b" give a1_b, a2_b, a3_b. A count of 0 gives an
  // empty list.
  for (int k = 1; k <= count; ++k) out.push_back(std::string(stem) + std::to_string(k) + std::string(tail));
  return out;
}

std::vector<rt::Binding> joined(std::vector<rt::Binding> first, const std::vector<rt::Binding>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

void addSharedHandlers(GameRoot& root) {
  root.handler("menu", [&root](rt::Node&) { root.showScreen(shell::kMainMenu); });
}

// ---- navigation --------------------------------------------------------------------------

Form go(Target to) {
  // The target is picked at the tap, so one binding can lead to different screens as the flags
  // change.
  return [to = std::move(to)](GameRoot& root, rt::Node&) { root.showScreen(to.pick(root)); };
}

Form goWithSound(Sound sound, Target to) {
  return [sound, to = std::move(to)](GameRoot& root, rt::Node&) {
    root.play(sound);
    root.showScreen(to.pick(root));
  };
}

Form choose(Flag flag, int whenFalse, int whenTrue) { return go(byFlag(flag, whenFalse, whenTrue)); }

Form chooseWithSound(Sound sound, Flag flag, int whenFalse, int whenTrue) {
  return goWithSound(sound, byFlag(flag, whenFalse, whenTrue));
}

Form guardedGo(Flag flag, bool value, Target to, std::optional<Sound> sound) {
  return [=](GameRoot& root, rt::Node&) {
    // With the flag at the other value the tap does nothing and plays nothing.
    if (root.flag(flag) != value) return;
    if (sound) root.play(*sound);
    root.showScreen(to.pick(root));
  };
}

// ---- pick-up -----------------------------------------------------------------------------

Form pickUpItem(Item item, Flag found, Target next) {
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndGetitem);
    // Set before the target is picked, so a `next` that depends on this flag already leads to the
    // picture without the item.
    root.set(found);
    inventory::showPickedUp(root, item);
    root.showScreen(next.pick(root));
  };
}

Form pickUpCoin(Flag found, Target next) {
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndGetitem);
    root.set(found);
    // Coins have no tile of their own: each pick-up shows the shared Coins_5 item and then counts
    // one more on it.
    inventory::showItem(root, inventory::Item::Coins_5);
    inventory::addCoin(root);
    root.showScreen(next.pick(root));
  };
}

// ---- using items -------------------------------------------------------------------------

void consume(GameRoot& root, const Use& use) {
  // Setting `used` and clearing `focus` together is what sends later taps down the already-used
  // branch of handlers such as useOpener.
  root.set(use.used);
  inventory::hideItem(root, use.item);
  root.clear(use.focus);
}

Form useOpener(Use use, Sound open, Target opened) {
  return [=](GameRoot& root, rt::Node&) {
    // The first use needs the item selected and spends it. Once `used` is set, the same tap opens
    // again without the item; before that, an unselected item gets the closed sound and the screen
    // stays.
    if (root.flag(use.focus)) {
      root.play(open);
      consume(root, use);
      root.showScreen(opened.pick(root));
    } else if (root.flag(use.used)) {
      root.play(open);
      root.showScreen(opened.pick(root));
    } else {
      root.play(sndClosed);
    }
  };
}

Form useOnce(Use use, std::optional<Sound> sound, Target after, OnceOptions options) {
  // Caught when the handler is made, because the closure below dereferences `sound` without a test
  // when it plays first.
  if (options.soundFirst && !sound) FR_FAULT(std::logic_error, "a sound played first needs a sound");
  return [=](GameRoot& root, rt::Node&) {
    // Ahead of the guard on purpose of the option: with soundFirst the sound is heard even when
    // the tap then does nothing.
    if (options.soundFirst) root.play(*sound);
    // Both conditions have to hold before anything is spent, so a tap made too early leaves the
    // item selected and in the bar.
    if (!root.flag(use.focus) || (options.alsoNeeds && !root.flag(*options.alsoNeeds))) return;
    if (sound && !options.soundFirst) root.play(*sound);
    consume(root, use);
    root.showScreen(after.pick(root));
  };
}

Form useOnceTwoWay(Use use, std::optional<Sound> sound, Target after, Target later, OnceOptions options) {
  Form first = useOnce(use, sound, after, options);
  return [=](GameRoot& root, rt::Node& tapped) {
    // Repeats useOnce's own condition, so that `first` is called just when it will go through;
    // otherwise its silent return would hide the way to `later`.
    const bool canUse = root.flag(use.focus) && (!options.alsoNeeds || root.flag(*options.alsoNeeds));
    if (canUse) {
      first(root, tapped);
    } else if (root.flag(use.used)) {
      // Without soundFirst the sound belongs to the use itself, so going through again later is
      // silent.
      if (sound && options.soundFirst) root.play(*sound);
      root.showScreen(later.pick(root));
    }
  };
}

Form useLeadsOn(Use use, Sound sound, Target next, bool clearsFocus) {
  return [=](GameRoot& root, rt::Node&) {
    // Unlike useOnce, this neither sets `used` nor hides the item: it stays in the bar, and with
    // clearsFocus false its focus flag is left set too.
    if (!root.flag(use.focus)) return;
    root.play(sound);
    if (clearsFocus) root.clear(use.focus);
    root.showScreen(next.pick(root));
  };
}

Form takeConsuming(Item item, Flag found, Use consumed, bool clearsFocus, Target next) {
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndGetitem);
    root.set(found);
    inventory::showPickedUp(root, item);
    // The same three steps as `consume`, except that clearing the focus is optional. The tap is
    // not guarded by that focus, so the consumed item leaves the bar whether or not it is
    // selected.
    root.set(consumed.used);
    inventory::hideItem(root, consumed.item);
    if (clearsFocus) root.clear(consumed.focus);
    root.showScreen(next.pick(root));
  };
}

Form useToGet(Use use, std::optional<Sound> sound, Item got, Flag found, Target after) {
  return [=](GameRoot& root, rt::Node&) {
    if (!root.flag(use.focus)) return;
    if (sound) root.play(*sound);
    consume(root, use);
    // Comes on top of the use's own sound, if there is one: a new playback overlaps what is still
    // playing.
    root.play(sndGetitem);
    root.set(found);
    inventory::showPickedUp(root, got);
    root.showScreen(after.pick(root));
  };
}

Form useKeepRestage(Use use, std::optional<Sound> sound, int stage, inventory::Overlay overlay) {
  return [=](GameRoot& root, rt::Node&) {
    if (!root.flag(use.focus)) return;
    if (sound) root.play(*sound);
    root.set(use.used);
    root.clear(use.focus);
    // The item is kept in the bar at another stage, so `consume`, which would hide it, is not
    // called. The close-up opens over the present screen.
    inventory::showStage(root, use.item, stage);
    inventory::showOverlay(root, overlay);
  };
}

Form useTwoItemDoor(Use use, Flag otherUsed, std::optional<Sound> sound, Sound open, int opened,
                    std::optional<int> waiting) {
  return [=](GameRoot& root, rt::Node&) {
    if (!root.flag(use.focus)) return;
    if (sound) root.play(*sound);
    consume(root, use);
    // Tested after this item is spent. With two such handlers, each naming the other's `used`
    // flag, the items can go in either order: the first finds the flag down and shows `waiting`,
    // or stays put if there is none, and the second opens the door.
    if (root.flag(otherUsed)) {
      root.play(open);
      root.showScreen(opened);
    } else if (waiting) {
      root.showScreen(*waiting);
    }
  };
}

Form whileSelected(Flag focus, Form act) {
  return [=](GameRoot& root, rt::Node& tapped) {
    // Wraps another handler, so everything `act` does, its sounds included, depends on the
    // selection.
    if (root.flag(focus)) act(root, tapped);
  };
}

// ---- locks -------------------------------------------------------------------------------

void Room::keep(shell::LockRecord lock) {
  // Filled in here, over whatever the record holds, so the lock builders leave the level out.
  lock.level = level_;
  root_.registerLock(std::move(lock));
}

// ---- digit locks -------------------------------------------------------------------------

namespace {

// What a wheel's step keeps of its lock.
struct Opening {
  // In wheel order, so that displays[i] is compared with combination[i].
  std::vector<rt::NameId> displays;
  std::string combination;
  std::optional<Flag> solved;
  std::optional<Sound> success;
  std::vector<Item> clues;
  // `opened` is the screen shown on success. `checksAfterWrap` is the number, counted from 1, of
  // the one wheel that is still checked when it turns from 9 to 0; a value that matches no wheel,
  // such as 0, leaves that check out for all.
  int opened, checksAfterWrap;
};

Form stepLockWheel(const Opening& lock, int wheel) {
  // Wheels are numbered from 1 and the list from 0.
  const rt::NameId own = lock.displays[static_cast<std::size_t>(wheel - 1)];
  return [lock, own, wheel](GameRoot& root, rt::Node&) {
    root.play(sndLock);
    rt::Node& d = root.at(own);
    if (d.text == "9") {
      d.text = "0";
      // Turning 9 to 0 normally ends the tap. With combination 305 and the wheels at 395, a tap on
      // wheel 2 shows 305 but opens the lock only if checksAfterWrap is 2; otherwise the lock
      // opens when another wheel steps onto its digit last.
      if (wheel != lock.checksAfterWrap) return;
    } else {
      // A display that is not a digit (damaged art) starts again from 0.
      const long v = shell::parseNumber(d.text).value_or(-1);
      // "8" becomes "9" and "0" becomes "1". A number outside 0 to 8, or the -1 that stands for
      // unreadable text, gives 0.
      d.text = std::to_string(v >= 0 && v < 9 ? v + 1 : 0);
    }
    if (lock.combination.empty()) return;  // the decoy never opens
    // Compares text with text, one character per wheel, and stops at the first that differs.
    // digitLock has made sure the two lists are equally long.
    for (std::size_t i = 0; i < lock.displays.size(); ++i)
      if (root.at(lock.displays[i]).text != std::string(1, lock.combination[i])) return;
    if (lock.solved) root.set(*lock.solved);
    if (lock.success) root.play(*lock.success);
    for (Item clue : lock.clues) inventory::hideItem(root, clue);
    root.showScreen(lock.opened);
  };
}

}  // namespace

void digitLock(Room& r, int screen, rt::Binding back, const DigitLock& lock) {
  const std::vector<std::string> names = series(lock.wheels.stem, lock.wheels.count, lock.wheels.tail);
  // stepLockWheel indexes the combination by wheel, so a shorter one would be read past its end.
  // An empty one is let through, as it marks a lock that never opens.
  if (!lock.combination.empty() && lock.combination.size() != names.size())
    FR_FAULT(std::logic_error, "a combination needs one digit per wheel");
  shell::DigitWheels what{{}, {}, std::string(lock.start), std::string(lock.combination), lock.checksAfterWrap,
                          lock.zeroedOnEntry};
  // Copies the combination while `what` still holds it; the displays are added in the loop below.
  Opening opening{{}, what.combination, lock.solved, lock.success, lock.clues, lock.opened, lock.checksAfterWrap};
  std::vector<rt::Binding> bindings{back};
  std::vector<std::string> handlers;
  for (const std::string& n : names) {
    std::string handler = "lockbtn" + n;
    // Drops the last underscore: the name "1_10" gives the button lockbtn1_10 and the handler
    // lockbtn110.
    if (const auto cut = handler.rfind('_'); cut != std::string::npos) handler.erase(cut, 1);
    what.displays.push_back("locktxt" + n);
    what.buttons.push_back("lockbtn" + n);
    opening.displays.push_back(rt::intern(what.displays.back()));
    bindings.push_back(shell::on(what.buttons.back(), handler));
    // Moved only after the binding above has used it.
    handlers.push_back(std::move(handler));
  }
  std::function<void()> entry;
  // The wheel to zero is counted from 1, and 0 means none, which leaves the entry script empty.
  if (lock.zeroedOnEntry)
    entry = setsDisplay(r.root(), what.displays.at(static_cast<std::size_t>(lock.zeroedOnEntry - 1)), "0");
  r.screen(screen, std::move(bindings), std::move(entry));
  // Has to follow the loop above: each wheel's handler copies `opening`, and a copy taken earlier
  // would check just the displays added so far.
  for (std::size_t k = 0; k < handlers.size(); ++k)
    r.handler(handlers[k], stepLockWheel(opening, static_cast<int>(k) + 1));
  // Moves `what` into the record, so nothing after this may read it.
  r.recordLock([&] {
    return shell::LockRecord{.label = std::string(lock.label), .kind = std::move(what), .screen = screen,
                             .solved = lock.solved, .success = lock.success, .opened = lock.opened};
  });
}

std::function<void()> setsDisplay(GameRoot& root, std::string_view display, std::string text) {
  const rt::NameId id = rt::intern(display);
  // The node is looked up on each run, and whatever it showed before is overwritten.
  return [&root, id, text = std::move(text)] { root.at(id).text = text; };
}

std::function<void()> showsWhenSolved(GameRoot& root, std::string_view picture, Flag solved) {
  const rt::NameId id = rt::intern(picture);
  // Works in both directions: the picture is also hidden again if the flag is down on a later
  // entry.
  return [&root, id, solved] { root.at(id).visible = root.flag(solved); };
}

Form lockGuarded(Flag solved, int lockScreen, Sound open, Target opened) {
  return [=](GameRoot& root, rt::Node&) {
    // Until the lock is solved, the tap leads to the lock's screen without a sound; after that it
    // opens straight away.
    if (!root.flag(solved)) {
      root.showScreen(lockScreen);
      return;
    }
    root.play(open);
    root.showScreen(opened.pick(root));
  };
}

// ---- password keypads --------------------------------------------------------------------

namespace {

// Room "9" gives pass9_txt. The digit, reset and OK handlers share this node, whose text is the
// one place the typed digits are kept.
std::string keypadDisplay(const Keypad& pad) { return "pass" + pad.room + "_txt"; }

}  // namespace

std::vector<rt::Binding> keypad(Room& r, const Keypad& pad) {
  const std::string tail = "_" + pad.room;
  // Builds the key's node name, such as num3_9 for key 3 of room "9". The handler's name is built
  // apart from it, with the pad's own tail.
  auto key = [&tail](char d) { return std::string("num") + d + tail; };
  std::vector<rt::Binding> bindings{shell::on("passokbtn" + tail, "passokbtn" + pad.room),
                                    shell::on("passresetbtn" + tail, "passresetbtn" + pad.room)};
  r.handler("passokbtn" + pad.room, keypadOk(pad));
  r.handler("passresetbtn" + pad.room, keypadReset(pad));
  for (char d : pad.keys) {
    const std::string handler = std::string("num") + d + pad.keyHandlerTail;
    // A silent key still types its digit; it just gets no sound.
    const bool silent = pad.silentKeys.find(d) != std::string::npos;
    bindings.push_back(shell::on(key(d), handler));
    r.handler(handler, keypadDigit(pad, d, silent ? std::nullopt : std::optional<Sound>(sndBeep)));
  }
  r.recordLock([&] {
    shell::KeypadKeys what{keypadDisplay(pad), "passresetbtn" + tail, "passokbtn" + tail, pad.keys, {}, pad.password};
    for (char d : pad.keys) what.keys.push_back(key(d));
    // A pad that leads to no screen is recorded with 0.
    return shell::LockRecord{.label = pad.label, .kind = std::move(what), .solved = pad.solved,
                             .opened = pad.screen.value_or(0)};
  });
  // Just returned, not placed: the caller puts these bindings on the screen or widget that holds
  // the pad.
  return bindings;
}

Form keypadDigit(const Keypad& pad, char digit, std::optional<Sound> sound) {
  const rt::NameId text = rt::intern(keypadDisplay(pad));
  return [=](GameRoot& root, rt::Node&) {
    if (sound) root.play(*sound);
    // Added to whatever is there, and a refused entry is not cleared by the OK key, so after a
    // mistake the player has to press reset first.
    root.at(text).text += digit;
  };
}

Form keypadReset(const Keypad& pad) {
  const rt::NameId text = rt::intern(keypadDisplay(pad));
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndBeepreset);
    root.at(text).text.clear();
  };
}

Form keypadOk(const Keypad& pad) {
  const rt::NameId text = rt::intern(keypadDisplay(pad));
  const rt::NameId indicator = rt::intern("wp_" + pad.room);
  return [pad, text, indicator](GameRoot& root, rt::Node& key) {
    root.play(sndBeepok);
    // The whole text has to match, so digits typed before or after the right ones are refused.
    if (root.at(text).text != pad.password) {
      root.at(indicator).opacity = 1;
      return;
    }
    root.set(pad.solved);
    // The OK key's parent is taken to be the pad's widget, so a pad with a widgetState needs its
    // OK key inside one.
    if (pad.widgetState) root.stage().showState(*key.parent, *pad.widgetState);
    if (pad.screen) root.showScreen(*pad.screen);
  };
}

// ---- light-tile grids --------------------------------------------------------------------

namespace {

bool isDesignated(const Grid& grid, int n) {
  return std::find(grid.designated.begin(), grid.designated.end(), n) != grid.designated.end();
}

std::string tileHandler(const Grid& grid, int n) {
  if (!isDesignated(grid, n)) return grid.ordinaryHandler;
  // With a handler per tile, the base "tile" and tile 4 give "tile4"; otherwise all designated
  // tiles share the base name.
  return grid.handlerPerDesignatedTile ? grid.designatedHandler + std::to_string(n) : grid.designatedHandler;
}

// Tiles are numbered from 1. `at` throws for a number outside the grid, so a wrong designated
// number shows up while the grid is built.
const std::string& tileOf(const Grid& grid, int n) { return grid.tiles.at(static_cast<std::size_t>(n - 1)); }

}  // namespace

void tileGrid(Room& r, int screen, rt::Binding back, const Grid& grid) {
  const int count = static_cast<int>(grid.tiles.size());
  std::vector<rt::Binding> bindings{back};
  for (int n = 1; n <= count; ++n)
    if (!grid.designatedBoundLast || !isDesignated(grid, n))
      bindings.push_back(shell::on(tileOf(grid, n), tileHandler(grid, n)));
  // Second pass for the tiles the loop above skipped, so that each tile is bound once, with the
  // designated ones last and in their own listed order.
  if (grid.designatedBoundLast)
    for (int n : grid.designated) bindings.push_back(shell::on(tileOf(grid, n), tileHandler(grid, n)));
  GameRoot& root = r.root();
  // Set on each entry, since toggleDesignatedTile refuses to open while the flag is down and
  // otherwise only an ordinary tile going dark raises it.
  r.screen(screen, std::move(bindings), [&root, flag = grid.gridFlag] { root.set(flag); });

  r.handler(grid.ordinaryHandler, toggleOrdinaryTile(grid.gridFlag));
  if (grid.handlerPerDesignatedTile) {
    for (int n : grid.designated) r.handler(tileHandler(grid, n), toggleDesignatedTile(grid));
  } else {
    r.handler(grid.designatedHandler, toggleDesignatedTile(grid));
  }
  r.recordLock([&] {
    shell::LightTiles what{grid.tiles, {}};
    for (int n : grid.designated) what.designated.push_back(tileOf(grid, n));
    return shell::LockRecord{.label = grid.label, .kind = std::move(what), .screen = screen, .solved = grid.solved,
                             .success = grid.success, .opened = grid.opened};
  });
}

Form toggleOrdinaryTile(Flag gridFlag) {
  return [gridFlag](GameRoot& root, rt::Node& tile) {
    root.play(sndBeep);
    // Opacity is the tile's state: 0 is dark, 0.5 is lit. Lighting an ordinary tile clears the
    // flag and darkening one sets it, but neither checks the solution.
    if (tile.opacity == 0) {
      root.clear(gridFlag);
      tile.opacity = 0.5;
    } else {
      root.set(gridFlag);
      tile.opacity = 0;
    }
  };
}

Form toggleDesignatedTile(const Grid& grid) {
  std::vector<rt::NameId> designated;
  for (int n : grid.designated) designated.push_back(rt::intern(tileOf(grid, n)));
  return [gridFlag = grid.gridFlag, success = grid.success, solved = grid.solved, opened = grid.opened,
          designated](GameRoot& root, rt::Node& tile) {
    root.play(sndBeep);
    // Darkening a tile cannot complete the pattern, so the check is left out.
    if (tile.opacity != 0) {
      tile.opacity = 0;
      return;
    }
    // Lit before the check, so the tapped tile counts as one of the designated.
    tile.opacity = 0.5;
    // The lock opens only on the lighting of a designated tile. If an ordinary tile is darkened
    // last, a designated one has to be put out and lit again.
    if (!root.flag(gridFlag)) return;
    // Comparing with 0.5 exactly is fine: the value has an exact binary form and is the one the
    // handlers write.
    for (rt::NameId id : designated)
      if (root.at(id).opacity != 0.5) return;
    root.play(success);
    root.set(solved);
    root.showScreen(opened);
  };
}

// ---- turned things -----------------------------------------------------------------------

Form turnThing(const Turners& t) {
  // Without a list of its own, the test covers the very things that are turned.
  const std::vector<rt::NameId> tested = ids(t.tested.empty() ? t.turned : t.tested);
  if (tested.size() != t.targets.size()) FR_FAULT(std::logic_error, "turned things need one target each");
  return [t, tested](GameRoot& root, rt::Node& tapped) {
    // Stands before the sound and the turn, so a tap outside that time changes nothing.
    if (t.onlyWhile && !root.flag(*t.onlyWhile)) return;
    if (t.everyTap) root.play(*t.everyTap);
    tapped.rotateBy(t.step);
    for (std::size_t i = 0; i < tested.size(); ++i) {
      // Inside a widget, the tested things are the widget's parts as they now stand.
      const rt::Node* n = tapped.parent ? tapped.parent->child(tested[i]) : &root.at(tested[i]);
      // A part the widget does not have at the moment counts as unsolved. Rotations are compared
      // exactly, so each target has to be a value that turning by `step` really reaches.
      if (!n || n->rotation != t.targets[i]) return;
    }
    if (t.then) t.then(root, tapped);
  };
}

std::vector<rt::Binding> turners(Room& r, const Turners& t) {
  std::vector<rt::Binding> bindings;
  // One handler serves them all, because it turns whichever node was tapped.
  for (const auto& thing : t.turned) bindings.push_back(shell::on(thing, t.handler));
  r.handler(t.handler, turnThing(t));
  r.recordLock([&] {
    const std::vector<std::string>& tested = t.tested.empty() ? t.turned : t.tested;
    return shell::LockRecord{.label = t.label, .kind = shell::TurnedThings{t.turned, tested, t.step, t.targets}};
  });
  return bindings;
}

Form solvesWidget(Flag solved, int solvedState) {
  return [solved, solvedState](GameRoot& root, rt::Node& tapped) {
    root.set(solved);
    // Needs the tapped thing to sit directly inside the widget whose state is to change.
    root.stage().showState(*tapped.parent, solvedState);
  };
}

// ---- colour-tile locks -------------------------------------------------------------------

rt::Rgb nextTint(rt::Rgb tint) {
  for (std::size_t i = 0; i < kTintCycle.size(); ++i)
    if (kTintCycle[i] == tint) return kTintCycle[(i + 1) % kTintCycle.size()];
  // A tint outside the cycle stays as it is, so such a tile does not move on when tapped.
  return tint;
}

void colourTiles(Room& r, int screen, rt::Binding back, const ColourLock& lock) {
  std::vector<rt::Binding> bindings{back};
  for (const auto& tile : lock.tiles) bindings.push_back(shell::on(tile, lock.handler));
  r.screen(screen, std::move(bindings));
  r.handler(lock.handler, stepColourTile(lock));
  r.recordLock([&] {
    return shell::LockRecord{.label = lock.label, .kind = shell::TintedTiles{lock.tiles, lock.targets},
                             .screen = screen, .solved = lock.solved, .success = lock.success};
  });
}

Form stepColourTile(const ColourLock& lock) {
  // Tile i is held against target i at each tap, so unequal lists are refused here, before a
  // handler exists.
  if (lock.tiles.size() != lock.targets.size()) FR_FAULT(std::logic_error, "a colour lock needs one target per tile");
  const std::vector<rt::NameId> tiles = ids(lock.tiles);
  return [lock, tiles](GameRoot& root, rt::Node& tile) {
    if (lock.everyTap) root.play(*lock.everyTap);
    tile.tint = nextTint(tile.tintRgb());  // an untinted tile reads as black, the cycle's first
    // Runs after the tapped tile has taken its new tint, so the tap that brings the last tile
    // right also opens the lock.
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (root.at(tiles[i]).tintRgb() != lock.targets[i]) return;
    root.play(lock.success);
    root.set(lock.solved);
    for (Item clue : lock.clues) inventory::hideItem(root, clue);
    root.showScreen(lock.opened.pick(root));
  };
}

// ---- level end ---------------------------------------------------------------------------

namespace {

void addLevelEnd(GameRoot& root, const shell::Level& l) {
  const shell::LevelEnd& e = l.end;
  const int level = l.number;
  const int next = level + 1;
  const int shows = levelEndScreen(root, level);
  if (e.save) {
    // Finishing level 3 writes the key "level4": the save names the level that is opened, not the
    // one completed.
    const std::string key = "level" + std::to_string(next);
    root.handler(e.save, [&root, key](rt::Node&) {
      // Without a store nothing is written, but the `go` handler still sets the unlock flag, so
      // the next level is open for this run.
      if (auto* store = root.savedstuff()) {
        store->write(key, true);
        store->flush();
      }
    });
  }
  root.handler(e.go, [&root, e, level, next, shows](rt::Node&) {
    // A level without a save handler leaves the unlock flags alone.
    if (e.save) root.set(shell::unlockFlag(next));
    inventory::hideLevelItems(root, level);
    inventory::closeLevelOverlays(root, level);
    root.showScreen(shows);
    // Asked for after the new screen is in place, and skipped when there is no interstitial to
    // show.
    if (e.interstitial && root.acb()) root.acb()->show();
  });
}

}  // namespace

void addLevelEnds(GameRoot& root) {
  for (const shell::Level& l : root.levels()) addLevelEnd(root, l);
}

int levelEndScreen(const GameRoot& root, int level) {
  const shell::Level& l = root.level(level);
  // An interlude of 0 means none, and the next level's main view is used. A level that has no
  // successor therefore needs an interlude.
  return l.end.interlude ? l.end.interlude : root.level(level + 1).mainView;
}

std::vector<rt::Binding> Room::levelEndBindings() const {
  const shell::LevelEnd& e = root_.level(level_).end;
  if (!e.save) return {shell::on(e.hotspot, e.go)};
  // Both handlers hang on the same hotspot; goFirst just decides which binding is listed first.
  if (e.goFirst) return {shell::on(e.hotspot, e.go), shell::on(e.hotspot, e.save)};
  return {shell::on(e.hotspot, e.save), shell::on(e.hotspot, e.go)};
}

void alsoOnEntry(rt::ScreenDef& screen, std::function<void()> more) {
  // The old script is moved into the new closure before the assignment replaces it, so repeated
  // calls build a chain that runs in the order it was added.
  screen.script = [first = std::move(screen.script), more = std::move(more)] {
    // A screen may have no script yet, and calling an empty std::function throws. `more` is called
    // untested, so it must not be empty.
    if (first) first();
    more();
  };
}

}  // namespace kit
