#include "rooms/kit/kit.h"

#include <stdexcept>

#include "shell/build_settings.h"

namespace kit {

using enum Flag;
using enum Sound;

namespace {

std::vector<rt::NameId> ids(const std::vector<std::string>& names) {
  std::vector<rt::NameId> out;
  out.reserve(names.size());
  for (const auto& n : names) out.push_back(rt::intern(n));
  return out;
}

}  // namespace

// ---- targets and rooms -------------------------------------------------------------------

int Target::pick(const GameRoot& root) const {
  for (const auto& c : cases_) {
    bool all = true;
    for (const auto& [flag, value] : c.when) all = all && root.flag(flag) == value;
    if (all) return c.screen;
  }
  return otherwise_;
}

Target byFlag(Flag flag, int whenFalse, int whenTrue) { return Target({{{{flag, true}}, whenTrue}}, whenFalse); }

Room::Room(GameRoot& root, int level) : root_(root), level_(root.level(level).number) {}

rt::ScreenDef& Room::mainView(int n, std::vector<rt::Binding> bindings) {
  bindings.push_back(shell::on("menu_btn", "menu"));
  const int level = level_;
  GameRoot& root = root_;
  return root_.stoppingScreen(n, std::move(bindings), [&root, level] {
    for (int l = 1; l <= shell::kLevelCount; ++l) root.set(shell::reachedFlag(l), l == level);
  });
}

rt::ScreenDef& Room::screen(int n, std::vector<rt::Binding> bindings, std::function<void()> entry) {
  return root_.stoppingScreen(n, std::move(bindings), std::move(entry));
}

void Room::handler(std::string_view name, Form form) {
  GameRoot& root = root_;
  root_.handler(name, [&root, form = std::move(form)](rt::Node& tapped) { form(root, tapped); });
}

void Room::handler(const char* name, Form form) { handler(std::string_view(name), std::move(form)); }

void addSharedHandlers(GameRoot& root) {
  root.handler("menu", [&root](rt::Node&) { root.showScreen(shell::kMainMenu); });
}

// ---- navigation --------------------------------------------------------------------------

Form go(Target to) {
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
    if (root.flag(flag) != value) return;
    if (sound) root.play(*sound);
    root.showScreen(to.pick(root));
  };
}

// ---- pick-up -----------------------------------------------------------------------------

Form pickUpItem(Item item, Flag found, Target next) {
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndGetitem);
    root.set(found);
    inventory::showPickedUp(root, item);
    root.showScreen(next.pick(root));
  };
}

Form pickUpCoin(Flag found, Target next) {
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndGetitem);
    root.set(found);
    inventory::showItem(root, inventory::Item::Coins_5);
    inventory::addCoin(root);
    root.showScreen(next.pick(root));
  };
}

// ---- using items -------------------------------------------------------------------------

void consume(GameRoot& root, const Use& use) {
  root.set(use.used);
  inventory::hideItem(root, use.item);
  root.clear(use.focus);
}

Form useOpener(Use use, Sound open, Target opened) {
  return [=](GameRoot& root, rt::Node&) {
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
  if (options.soundFirst && !sound) throw std::logic_error("a sound played first needs a sound");
  return [=](GameRoot& root, rt::Node&) {
    if (options.soundFirst) root.play(*sound);
    if (!root.flag(use.focus) || (options.alsoNeeds && !root.flag(*options.alsoNeeds))) return;
    if (sound && !options.soundFirst) root.play(*sound);
    consume(root, use);
    root.showScreen(after.pick(root));
  };
}

Form useOnceTwoWay(Use use, std::optional<Sound> sound, Target after, Target later, OnceOptions options) {
  Form first = useOnce(use, sound, after, options);
  return [=](GameRoot& root, rt::Node& tapped) {
    const bool canUse = root.flag(use.focus) && (!options.alsoNeeds || root.flag(*options.alsoNeeds));
    if (canUse) {
      first(root, tapped);
    } else if (root.flag(use.used)) {
      if (sound && options.soundFirst) root.play(*sound);
      root.showScreen(later.pick(root));
    }
  };
}

Form useLeadsOn(Use use, Sound sound, Target next, bool clearsFocus) {
  return [=](GameRoot& root, rt::Node&) {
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
    if (root.flag(focus)) act(root, tapped);
  };
}

// ---- digit locks -------------------------------------------------------------------------

Form stepLockWheel(const DigitLock& lock, int wheel) {
  if (wheel < 1 || wheel > static_cast<int>(lock.displays.size())) throw std::logic_error("no such wheel");
  if (!lock.combination.empty() && lock.combination.size() != lock.displays.size())
    throw std::logic_error("a combination needs one digit per wheel");
  const std::vector<rt::NameId> displays = ids(lock.displays);
  const rt::NameId own = displays[static_cast<std::size_t>(wheel - 1)];
  return [lock, displays, own, wheel](GameRoot& root, rt::Node&) {
    root.play(sndLock);
    rt::Node& d = root.at(own);
    if (d.text == "9") {
      d.text = "0";
      if (wheel != lock.checksAfterWrap) return;
    } else {
      // A display that is not a digit (damaged art) starts again from 0.
      const long v = shell::parseNumber(d.text).value_or(-1);
      d.text = std::to_string(v >= 0 && v < 9 ? v + 1 : 0);
    }
    if (lock.combination.empty()) return;  // the decoy never opens
    for (std::size_t i = 0; i < displays.size(); ++i)
      if (root.at(displays[i]).text != std::string(1, lock.combination[i])) return;
    if (lock.solved) root.set(*lock.solved);
    if (lock.success) root.play(*lock.success);
    for (Item clue : lock.clues) inventory::hideItem(root, clue);
    root.showScreen(lock.opened);
  };
}

std::function<void()> setsDisplay(GameRoot& root, std::string_view display, std::string text) {
  const rt::NameId id = rt::intern(display);
  return [&root, id, text = std::move(text)] { root.at(id).text = text; };
}

std::function<void()> showsWhenSolved(GameRoot& root, std::string_view picture, Flag solved) {
  const rt::NameId id = rt::intern(picture);
  return [&root, id, solved] { root.at(id).visible = root.flag(solved); };
}

Form lockGuarded(Flag solved, int lockScreen, Sound open, Target opened) {
  return [=](GameRoot& root, rt::Node&) {
    if (!root.flag(solved)) {
      root.showScreen(lockScreen);
      return;
    }
    root.play(open);
    root.showScreen(opened.pick(root));
  };
}

// ---- password keypads --------------------------------------------------------------------

Form keypadDigit(const Keypad& pad, char digit, std::optional<Sound> sound) {
  const rt::NameId text = rt::intern(pad.display);
  return [=](GameRoot& root, rt::Node&) {
    if (sound) root.play(*sound);
    root.at(text).text += digit;
  };
}

Form keypadReset(const Keypad& pad) {
  const rt::NameId text = rt::intern(pad.display);
  return [=](GameRoot& root, rt::Node&) {
    root.play(sndBeepreset);
    root.at(text).text.clear();
  };
}

Form keypadOk(const Keypad& pad) {
  const rt::NameId text = rt::intern(pad.display);
  const rt::NameId indicator = rt::intern(pad.indicator);
  return [pad, text, indicator](GameRoot& root, rt::Node& key) {
    root.play(sndBeepok);
    if (root.at(text).text != pad.password) {
      root.at(indicator).opacity = 1;
      return;
    }
    root.set(pad.solved);
    if (pad.widgetState) root.stage().showState(*key.parent, *pad.widgetState);
    if (pad.screen) root.showScreen(*pad.screen);
  };
}

// ---- light-tile grids and rotating tiles -------------------------------------------------

Form toggleOrdinaryTile(Flag gridFlag) {
  return [gridFlag](GameRoot& root, rt::Node& tile) {
    root.play(sndBeep);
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
  const std::vector<rt::NameId> designated = ids(grid.designated);
  return [grid, designated](GameRoot& root, rt::Node& tile) {
    root.play(sndBeep);
    if (tile.opacity != 0) {
      tile.opacity = 0;
      return;
    }
    tile.opacity = 0.5;
    if (!root.flag(grid.gridFlag)) return;
    for (rt::NameId id : designated)
      if (root.at(id).opacity != 0.5) return;
    root.play(grid.success);
    root.set(grid.solved);
    root.showScreen(grid.opened);
  };
}

Form turnTile(std::vector<std::string> tested, Flag solved, int solvedState) {
  const std::vector<rt::NameId> tiles = ids(tested);
  return [tiles, solved, solvedState](GameRoot& root, rt::Node& tile) {
    tile.rotateBy(90);
    rt::Node& widget = *tile.parent;
    for (rt::NameId id : tiles) {
      rt::Node* t = widget.child(id);
      if (!t || t->rotation != 0) return;
    }
    root.set(solved);
    root.stage().showState(widget, solvedState);
  };
}

// ---- colour-tile locks -------------------------------------------------------------------

rt::Rgb nextTint(rt::Rgb tint) {
  for (std::size_t i = 0; i < kTintCycle.size(); ++i)
    if (kTintCycle[i] == tint) return kTintCycle[(i + 1) % kTintCycle.size()];
  return tint;
}

Form stepColourTile(const ColourLock& lock) {
  if (lock.tiles.size() != lock.targets.size()) throw std::logic_error("a colour lock needs one target per tile");
  const std::vector<rt::NameId> tiles = ids(lock.tiles);
  return [lock, tiles](GameRoot& root, rt::Node& tile) {
    if (lock.everyTap) root.play(*lock.everyTap);
    tile.tint = nextTint(tile.tintRgb());  // an untinted tile reads as black, the cycle's first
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
    const std::string key = "level" + std::to_string(next);
    root.handler(e.save, [&root, key](rt::Node&) {
      if (auto* store = root.savedstuff()) {
        store->write(key, true);
        store->flush();
      }
    });
  }
  root.handler(e.go, [&root, e, level, next, shows](rt::Node&) {
    if (e.save) root.set(shell::unlockFlag(next));
    inventory::hideLevelItems(root, level);
    inventory::closeLevelOverlays(root, level);
    root.showScreen(shows);
    if (e.interstitial && root.acb()) root.acb()->show();
  });
}

}  // namespace

void addLevelEnds(GameRoot& root) {
  for (const shell::Level& l : root.levels()) addLevelEnd(root, l);
}

int levelEndScreen(const GameRoot& root, int level) {
  const shell::Level& l = root.level(level);
  return l.end.interlude ? l.end.interlude : root.level(level + 1).mainView;
}

std::vector<rt::Binding> Room::levelEndBindings() const {
  const shell::LevelEnd& e = root_.level(level_).end;
  if (!e.save) return {shell::on(e.hotspot, e.go)};
  if (e.goFirst) return {shell::on(e.hotspot, e.go), shell::on(e.hotspot, e.save)};
  return {shell::on(e.hotspot, e.save), shell::on(e.hotspot, e.go)};
}

void alsoOnEntry(rt::ScreenDef& screen, std::function<void()> more) {
  screen.script = [first = std::move(screen.script), more = std::move(more)] {
    if (first) first();
    more();
  };
}

}  // namespace kit
