#include "headless/search_locks.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "rooms/kit/kit.h"

namespace headless::search {

namespace {

using Plan = std::vector<std::string>;
using shell::GameRoot;

void tapTimes(Plan& plan, const std::string& name, int times) {
  for (int i = 0; i < times; ++i) plan.push_back(name);
}

rt::Node* thing(GameRoot& root, const std::string& name) { return root.stage().find(name); }

// ---- digit locks: each wheel steps on to its digit ---------------------------------------

Plan wheelsTo(GameRoot& root, const std::vector<std::string>& displays, const std::vector<std::string>& buttons,
              const std::string& digits) {
  Plan plan;
  for (std::size_t i = 0; i < displays.size(); ++i) {
    const rt::Node* d = thing(root, displays[i]);
    if (!d) return {};
    // A display that shows no digit steps to 0 first, as the wheel does.
    const long shown = shell::parseNumber(d->text).value_or(-1);
    const int target = digits[i] - '0';
    const int taps = shown >= 0 && shown <= 9 ? (target - static_cast<int>(shown) + 10) % 10 : target + 1;
    tapTimes(plan, buttons[i], taps);
  }
  return plan;
}

// The wrong combination differs in the first wheel, which is turned first: the lock cannot
// open on the way while the other wheels still show what they showed. A decoy, which has no
// combination, is tried with every wheel one on from where it is placed.
std::string oneOn(char digit) { return std::string(1, static_cast<char>('0' + (digit - '0' + 1) % 10)); }

Lock digitLock(std::string label, const shell::DigitWheels& w) {
  if (w.displays.size() != w.buttons.size()) throw std::logic_error("a digit lock needs one button per wheel");
  std::string wrong;
  if (w.combination.empty()) {
    for (char d : w.start) wrong += oneOn(d);
  } else {
    wrong = oneOn(w.combination[0]) + w.combination.substr(1);
  }
  Lock lock{std::move(label), w.buttons, {}, {}};
  if (!w.combination.empty())
    lock.solve = [w](GameRoot& root) { return wheelsTo(root, w.displays, w.buttons, w.combination); };
  lock.wrong = [w, wrong](GameRoot& root) { return wheelsTo(root, w.displays, w.buttons, wrong); };
  return lock;
}

// ---- password keypads: cleared, keyed, confirmed -----------------------------------------

Lock keypad(std::string label, const shell::KeypadKeys& k) {
  if (k.digits.size() != k.keys.size()) throw std::logic_error("a keypad needs one key per digit");
  auto key = [k](char d) { return k.keys.at(k.digits.find(d)); };
  std::vector<std::string> controls{k.reset, k.ok};
  controls.insert(controls.end(), k.keys.begin(), k.keys.end());
  std::string wrong = k.password;
  for (char d : k.digits)
    if (d != k.password.back()) {
      wrong.back() = d;
      break;
    }
  auto enter = [=](const std::string& code) {
    return [=](GameRoot& root) {
      const rt::Node* shown = thing(root, k.display);
      if (!shown) return Plan{};
      Plan plan;
      if (!shown->text.empty()) plan.push_back(k.reset);
      for (char d : code) plan.push_back(key(d));
      plan.push_back(k.ok);
      return plan;
    };
  };
  return {std::move(label), controls, enter(k.password), enter(wrong)};
}

// ---- light-tile grids: everything dark, then the designated tiles lit --------------------

Lock grid(std::string label, const shell::LightTiles& g) {
  const std::vector<std::string>& tiles = g.tiles;
  const std::vector<std::string>& lit = g.designated;
  std::string ordinary;
  for (const auto& t : tiles)
    if (std::find(lit.begin(), lit.end(), t) == lit.end()) {
      ordinary = t;
      break;
    }
  // Darkening a tile never opens the grid, and once no ordinary tile is lit the grid's flag
  // stands as it does on entry; the designated tiles then open it as the last one lights.
  auto light = [=](bool wrong) {
    return [=](GameRoot& root) {
      Plan plan;
      for (const auto& t : tiles) {
        const rt::Node* n = thing(root, t);
        if (!n) return Plan{};
        if (n->opacity != 0) plan.push_back(t);
      }
      if (wrong) plan.push_back(ordinary);
      for (const auto& t : lit) plan.push_back(t);
      return plan;
    };
  };
  return {std::move(label), tiles, light(false), light(true)};
}

// ---- colour tiles: each stepped along the cycle to its tint ------------------------------

int tintIndex(rt::Rgb tint) {
  for (std::size_t i = 0; i < kit::kTintCycle.size(); ++i)
    if (kit::kTintCycle[i] == tint) return static_cast<int>(i);
  return -1;
}

Lock colourTiles(std::string label, const shell::TintedTiles& c) {
  const std::vector<std::string>& tiles = c.tiles;
  std::vector<int> right;
  for (rt::Rgb t : c.targets) right.push_back(tintIndex(t));
  std::vector<int> wrong = right;
  wrong[0] = (wrong[0] + 1) % static_cast<int>(kit::kTintCycle.size());
  auto stepTo = [=](const std::vector<int>& want) {
    return [=](GameRoot& root) {
      Plan plan;
      const int cycle = static_cast<int>(kit::kTintCycle.size());
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        const rt::Node* n = thing(root, tiles[i]);
        if (!n) return Plan{};
        const int now = tintIndex(n->tintRgb());
        if (now < 0 || want[i] < 0) continue;  // off the cycle: no tap brings it on
        tapTimes(plan, tiles[i], (want[i] - now + cycle) % cycle);
      }
      return plan;
    };
  };
  return {std::move(label), tiles, stepTo(right), stepTo(wrong)};
}

// ---- things turned by a fixed step: dials, clock hands, picture tiles --------------------

Lock turners(std::string label, const shell::TurnedThings& t) {
  const std::vector<std::string>& tested = t.tested;
  const int step = t.step;
  const std::vector<int>& targets = t.targets;
  std::vector<int> wrong = targets;
  wrong[0] = rt::normaliseRotation(wrong[0] + step);
  auto turnTo = [=](const std::vector<int>& want) {
    return [=](GameRoot& root) {
      Plan plan;
      for (std::size_t i = 0; i < tested.size(); ++i) {
        const rt::Node* n = thing(root, tested[i]);
        if (!n) return Plan{};
        const int degrees = ((want[i] - n->rotation) % 360 + 360) % 360;
        if (degrees % step == 0) tapTimes(plan, tested[i], degrees / step);
      }
      return plan;
    };
  };
  return {std::move(label), t.turned, turnTo(targets), turnTo(wrong)};
}

// ---- dials: widgets stepped through their states -----------------------------------------

Lock safeDials(std::string label, const shell::SteppedDials& d) {
  const int states = d.states;
  auto after = [d](int state) { return state < d.states ? state + 1 : d.wrapsTo; };
  const std::vector<std::string>& dials = d.dials;
  std::vector<int> right = d.stops;
  std::vector<int> wrong = right;
  wrong[0] = after(wrong[0]);
  auto stepTo = [=](const std::vector<int>& want) {
    return [=](GameRoot& root) {
      Plan plan;
      for (std::size_t i = 0; i < dials.size(); ++i) {
        const rt::Node* n = thing(root, dials[i]);
        if (!n) return Plan{};
        int state = n->state;
        for (int taps = 0; state != want[i] && taps < states; ++taps) {
          plan.push_back(dials[i]);
          state = after(state);
        }
      }
      return plan;
    };
  };
  return {std::move(label), dials, stepTo(right), stepTo(wrong)};
}

// ---- button sequences --------------------------------------------------------------------

Lock sequencePad(std::string label, const shell::ButtonSequence& p) {
  const std::string& pad = p.pad;
  auto button = [buttons = p.buttons](int b) { return buttons.at(static_cast<std::size_t>(b - 1)); };
  std::vector<int> right = p.order;
  std::vector<int> wrong = right;
  wrong.back() = right.back() == 1 ? 2 : 1;
  auto press = [=](const std::vector<int>& sequence) {
    return [=](GameRoot& root) {
      const rt::Node* p = thing(root, pad);
      if (!p) return Plan{};
      Plan plan;
      // Part way through the sequence, any button but the awaited one starts it again.
      if (p->state > 1) {
        const int awaited = right.at(static_cast<std::size_t>(p->state - 1));
        plan.push_back(button(awaited == 1 ? 2 : 1));
      }
      for (int b : sequence) plan.push_back(button(b));
      return plan;
    };
  };
  return {std::move(label), {pad}, press(right), press(wrong)};
}

}  // namespace

Lock lockOf(const shell::LockRecord& record) {
  return std::visit(
      [&record](const auto& kind) {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, shell::DigitWheels>) return digitLock(record.label, kind);
        if constexpr (std::is_same_v<Kind, shell::KeypadKeys>) return keypad(record.label, kind);
        if constexpr (std::is_same_v<Kind, shell::LightTiles>) return grid(record.label, kind);
        if constexpr (std::is_same_v<Kind, shell::TintedTiles>) return colourTiles(record.label, kind);
        if constexpr (std::is_same_v<Kind, shell::TurnedThings>) return turners(record.label, kind);
        if constexpr (std::is_same_v<Kind, shell::SteppedDials>) return safeDials(record.label, kind);
        if constexpr (std::is_same_v<Kind, shell::ButtonSequence>) return sequencePad(record.label, kind);
      },
      record.kind);
}

std::vector<Lock> locksOfLevel(const shell::GameRoot& root, int level) {
  std::vector<Lock> out;
  for (const shell::LockRecord& r : root.locks())
    if (r.level == level) out.push_back(lockOf(r));
  return out;
}

}  // namespace headless::search
