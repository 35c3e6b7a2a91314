#include "headless/search_locks.h"

#include <algorithm>
#include <stdexcept>

#include "art/room12.h"
#include "rooms/kit/kit.h"
#include "rooms/room02.h"
#include "rooms/room03.h"
#include "rooms/room04.h"
#include "rooms/room05.h"
#include "rooms/room06.h"
#include "rooms/room07.h"
#include "rooms/room07b.h"
#include "rooms/room08.h"
#include "rooms/room10.h"
#include "rooms/room11.h"
#include "rooms/room12.h"
#include "rooms/room13.h"
#include "rooms/room14.h"
#include "rooms/rooms.h"

namespace headless::search {

namespace {

using Plan = std::vector<std::string>;
using shell::GameRoot;

std::string named(std::string_view stem, int k, std::string_view tail = "") {
  std::string s(stem);
  s += std::to_string(k);
  s += tail;
  return s;
}

std::vector<std::string> series(std::string_view stem, int count, std::string_view tail) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(named(stem, k, tail));
  return out;
}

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
// open on the way while the other wheels still show what they showed.
Lock digitLock(std::string label, std::vector<std::string> displays, std::vector<std::string> buttons,
               std::string combination, std::string wrong = {}) {
  if (displays.size() != buttons.size()) throw std::logic_error("a digit lock needs one button per wheel");
  if (wrong.empty()) {
    wrong = combination;
    wrong[0] = static_cast<char>('0' + (wrong[0] - '0' + 1) % 10);
  }
  Lock lock{std::move(label), buttons, {}, {}};
  if (!combination.empty())
    lock.solve = [=](GameRoot& root) { return wheelsTo(root, displays, buttons, combination); };
  lock.wrong = [=](GameRoot& root) { return wheelsTo(root, displays, buttons, wrong); };
  return lock;
}

Lock digitLock(std::string label, std::string_view room, int wheels, std::string_view combination) {
  const std::string tail = "_" + std::string(room);
  return digitLock(std::move(label), series("locktxt", wheels, tail), series("lockbtn", wheels, tail),
                   std::string(combination));
}

// ---- password keypads: cleared, keyed, confirmed -----------------------------------------

Lock keypad(std::string label, std::string display, std::string_view room, std::string digits, std::string password) {
  const std::string tail = "_" + std::string(room);
  auto key = [tail](char d) { return "num" + std::string(1, d) + tail; };
  const std::string reset = "passresetbtn" + tail;
  const std::string ok = "passokbtn" + tail;
  std::vector<std::string> controls{reset, ok};
  for (char d : digits) controls.push_back(key(d));
  std::string wrong = password;
  for (char d : digits)
    if (d != password.back()) {
      wrong.back() = d;
      break;
    }
  auto enter = [=](const std::string& code) {
    return [=](GameRoot& root) {
      const rt::Node* shown = thing(root, display);
      if (!shown) return Plan{};
      Plan plan;
      if (!shown->text.empty()) plan.push_back(reset);
      for (char d : code) plan.push_back(key(d));
      plan.push_back(ok);
      return plan;
    };
  };
  return {std::move(label), controls, enter(password), enter(wrong)};
}

// ---- light-tile grids: everything dark, then the designated tiles lit --------------------

template <std::size_t N>
Lock grid(std::string label, std::vector<std::string> tiles, const std::array<int, N>& designated) {
  std::vector<std::string> lit;
  for (int n : designated) lit.push_back(tiles.at(static_cast<std::size_t>(n - 1)));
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

template <std::size_t N>
Lock colourTiles(std::string label, std::vector<std::string> tiles, const std::array<rt::Rgb, N>& targets) {
  std::vector<int> right;
  for (rt::Rgb t : targets) right.push_back(tintIndex(t));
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

Lock turners(std::string label, std::vector<std::string> controls, std::vector<std::string> tested, int step,
             std::vector<int> targets) {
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
  return {std::move(label), std::move(controls), turnTo(targets), turnTo(wrong)};
}

// ---- room 4's safe dials: widgets stepped through their states ---------------------------

constexpr int kDialStates = 8;
constexpr int dialAfter(int state) { return state < kDialStates ? state + 1 : 2; }  // the last wraps to 2

template <std::size_t N>
Lock safeDials(std::string label, std::vector<std::string> dials, const std::array<int, N>& stops) {
  std::vector<int> right(stops.begin(), stops.end());
  std::vector<int> wrong = right;
  wrong[0] = dialAfter(wrong[0]);
  auto stepTo = [=](const std::vector<int>& want) {
    return [=](GameRoot& root) {
      Plan plan;
      for (std::size_t i = 0; i < dials.size(); ++i) {
        const rt::Node* n = thing(root, dials[i]);
        if (!n) return Plan{};
        int state = n->state;
        for (int taps = 0; state != want[i] && taps < kDialStates; ++taps) {
          plan.push_back(dials[i]);
          state = dialAfter(state);
        }
      }
      return plan;
    };
  };
  return {std::move(label), dials, stepTo(right), stepTo(wrong)};
}

// ---- room 7b's button-sequence pad -------------------------------------------------------

template <std::size_t N>
Lock sequencePad(std::string label, std::string pad, std::vector<std::string> buttons, const std::array<int, N>& order) {
  auto button = [buttons](int b) { return buttons.at(static_cast<std::size_t>(b - 1)); };
  std::vector<int> right(order.begin(), order.end());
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

std::vector<Lock> locksOfLevel(int level) {
  switch (level) {
    case 1: {
      const auto& c = rooms::room1Content();
      return {keypad("the laptop's keypad", "pass1_txt", "1", "123456789", std::string(c.laptopPassword)),
              grid("the box's tile grid", series("box1btn_", 25, ""), c.gridTiles)};
    }
    case 2: {
      const auto& c = rooms::room2Content();
      return {digitLock("the inner box's lock", "2", 4, c.boxCombination),
              turners("the safe's dials", series("safecom", 4, "_2"), series("safecom", 4, "_2"), 72,
                      {c.dialTargets.begin(), c.dialTargets.end()})};
    }
    case 3: return {digitLock("the box's lock", "3", 4, rooms::room3Content().combination)};
    case 4: {
      const auto& c = rooms::room4Content();
      return {digitLock("the closet drawer's lock", "4", 4, c.drawerCode),
              safeDials("the safe's dials", series("safebtn", 4, "_4"), c.dialStops)};
    }
    case 5: return {digitLock("the upper drawer's lock", "5", 3, rooms::room5Content().lockCombination)};
    case 6: {
      const auto& c = rooms::room6Content();
      const auto tiles = series("puz", 16, "_6");
      return {digitLock("drawer 4's lock", "6", 3, c.drawerCombination),
              keypad("the laptop's keypad", "pass6_txt", "6", "123456789", std::string(c.laptopPassword)),
              turners("the laptop's picture tiles", tiles, tiles, 90, std::vector<int>(tiles.size(), 0))};
    }
    case 7: {
      const auto& c = rooms::room7bContent();
      return {digitLock("drawer 3's lock", "7b", 4, c.lockCombination),
              sequencePad("the tablet's pad", "ipad_mc", series("ipadbtn", 9, "_7b"), c.padOrder)};
    }
    case 8: {
      const auto& c = rooms::room8Content();
      std::vector<std::string> tiles;
      for (int n = 1; n <= 25; ++n) tiles.push_back(named("box", n, "btn_8"));
      return {digitLock("drawer 3's lock", "8", 4, c.drawerCombination), grid("the safe's tile grid", tiles, c.gridTiles)};
    }
    case 9: {
      const auto& c = rooms::room7Content();
      return {digitLock("the safe's lock", "7", 4, c.safeCombination),
              keypad("the treadmill's keypad", "pass7_txt", "7", "1234567890", art::treadmillPassword(c))};
    }
    case 10: {
      const auto& c = rooms::room10Content();
      return {digitLock("the closet's lock", "10", 4, c.lockCombination),
              colourTiles("the box's colour tiles", series("boxbtn", 4, "_mc"), c.tileTargets)};
    }
    case 11: {
      const auto& c = rooms::room11Content();
      std::string decoy(c.whiteBoxPlaced);
      for (char& d : decoy) d = static_cast<char>('0' + (d - '0' + 1) % 10);
      return {digitLock("the closet's lock", "11", 4, c.closetCombination),
              digitLock("the red box's lock", series("locktxtbox", 4, "b_11"), series("lockbtnbox", 4, "b_11"),
                        std::string(c.redBoxCombination)),
              digitLock("the white box's wheels", series("locktxtbox", 4, "_11"), series("lockbtnbox", 4, "_11"), {},
                        decoy)};
    }
    case 12: {
      const auto& c = rooms::room12Content();
      std::vector<std::string> tiles, tested;
      for (int n : art::kLaptop12Tiles) {
        tiles.push_back(named("puz", n, "_12"));
        if (std::find(c.untestedTiles.begin(), c.untestedTiles.end(), n) == c.untestedTiles.end())
          tested.push_back(tiles.back());
      }
      return {digitLock("drawer 2's lock", "12", 4, c.drawerCombination),
              turners("the clock's hands", {"phrs_12", "pmins_12"}, {"phrs_12", "pmins_12"}, 30,
                      {art::hourTarget(c), art::minuteTarget(c)}),
              turners("the laptop's picture tiles", tiles, tested, 90, std::vector<int>(tested.size(), 0))};
    }
    case 13: {
      const auto& c = rooms::room13Content();
      return {digitLock("commode drawer 2's lock", "13", 4, c.lockCombination),
              grid("the closet's tile grid", series("closetb", 16, "_13"), c.gridTiles)};
    }
    case 14: {
      const auto& c = rooms::room14Content();
      return {digitLock("drawer 3's lock", "14", 3, c.lockCombination),
              colourTiles("the box's colour tiles", series("boxmc14_", 4, ""), c.tilesTarget)};
    }
    default: throw std::out_of_range("no level " + std::to_string(level));
  }
}

}  // namespace headless::search
