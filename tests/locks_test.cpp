// The game's locks as their rooms declared them, one table over every room: each read from the
// record the kit's form made where the room declares the lock. The digit locks' wheels step,
// wrap, forget and open as the form says, from the room's placed digits to the room's
// combination; and every lock, once opened, shows its solution wherever it is seen again.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "art/props.h"
#include "art/room04.h"
#include "game_fixture.h"
#include "headless/search_locks.h"
#include "screen_art.h"
#include "shown_digits.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using shell::DigitWheels;
using shell::LockRecord;
using testing_support::GameTest;
using Sounds = std::vector<std::string>;

class Locks : public GameTest {
 public:
  // For the cases' own steps.
  using GameTest::hold;
  using GameTest::root;
  using GameTest::tap;
  using GameTest::thing;

 protected:
  void SetUp() override {
    launch();
    // Every room made (each is made as one of its screens is shown): every lock recorded.
    for (const shell::Level& l : root().levels()) root().showScreen(l.mainView);
  }

  const LockRecord* record(int level, std::string_view label) {
    for (const LockRecord& r : root().locks())
      if (r.level == level && r.label == label) return &r;
    ADD_FAILURE() << "level " << level << " records no lock called " << label;
    return nullptr;
  }
  std::vector<const LockRecord*> digitLocks(bool decoys) {
    std::vector<const LockRecord*> out;
    for (const LockRecord& r : root().locks())
      if (const auto* w = std::get_if<DigitWheels>(&r.kind); w && w->combination.empty() == decoys) out.push_back(&r);
    return out;
  }
  static const DigitWheels& wheels(const LockRecord& r) { return std::get<DigitWheels>(r.kind); }
  // What the wheels show as the lock's screen is entered: as placed, with the wheel the screen
  // turns to 0 at 0.
  static std::string onEntry(const LockRecord& r) {
    std::string s = wheels(r).start;
    if (const int z = wheels(r).zeroedOnEntry) s[static_cast<std::size_t>(z - 1)] = '0';
    return s;
  }
  std::string shown(const LockRecord& r) {
    std::string s;
    for (const auto& d : wheels(r).displays) s += thing(d).text;
    return s;
  }
  char digit(const LockRecord& r, std::size_t k) { return thing(wheels(r).displays[k]).text.at(0); }
  void enter(const LockRecord& r) {
    root().resetGame();
    root().showScreen(r.screen);
  }
  bool solved(const LockRecord& r) { return r.solved && flag(*r.solved); }
  // Steps wheel k until it shows `d`, each step with the lock's click alone, while the lock
  // stays shut.
  void turnTo(const LockRecord& r, std::size_t k, char d) {
    for (int i = 0; i < 10 && digit(r, k) != d; ++i) {
      ASSERT_EQ(tapped(wheels(r).buttons[k]), Sounds{"sndLock"});
      ASSERT_EQ(screen(), r.screen) << "opened before the last wheel";
    }
  }
  static std::string name(const LockRecord& r) { return "level " + std::to_string(r.level) + ", " + r.label; }
};

// ---- digit locks ------------------------------------------------------------------------------

TEST_F(Locks, EveryRoomRecordsItsLocks) {
  const std::vector<std::vector<std::string>> labels = {
      {"the laptop's keypad", "the box's tile grid"},
      {"the safe's dials", "the inner box's lock"},
      {"the box's lock"},
      {"the closet drawer's lock", "the safe's dials"},
      {"the upper drawer's lock"},
      {"the laptop's keypad", "the laptop's picture tiles", "drawer 4's lock"},
      {"the tablet's pad", "drawer 3's lock"},
      {"drawer 3's lock", "the safe's tile grid"},
      {"the safe's lock", "the treadmill's keypad"},
      {"the box's colour tiles", "the closet's lock"},
      {"the closet's lock", "the white box's wheels", "the red box's lock"},
      {"the laptop's picture tiles", "drawer 2's lock", "the clock's hands"},
      {"commode drawer 2's lock", "the closet's tile grid"},
      {"drawer 3's lock", "the box's colour tiles"},
  };
  for (int level = 1; level <= shell::kLevelCount; ++level) {
    std::vector<std::string> got;
    for (const LockRecord& r : root().locks())
      if (r.level == level) got.push_back(r.label);
    std::vector<std::string> want = labels[static_cast<std::size_t>(level - 1)];
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "level " << level;
  }
}

// Entered, a lock shows its placed digits; what was turned is forgotten once its screen is
// left by its back button (to the place the lock is on), and it is entered afresh.
TEST_F(Locks, ADigitLockShowsItsPlacedDigitsOnEveryEntry) {
  const std::map<std::string, int> backTo{
      {"level 2, the inner box's lock", 31},    {"level 3, the box's lock", 66},
      {"level 4, the closet drawer's lock", 93}, {"level 5, the upper drawer's lock", 130},
      {"level 6, drawer 4's lock", 161},         {"level 7, drawer 3's lock", 223},
      {"level 8, drawer 3's lock", 286},         {"level 9, the safe's lock", 197},
      {"level 10, the closet's lock", 267},      {"level 11, the closet's lock", 332},
      {"level 11, the red box's lock", 339},     {"level 11, the white box's wheels", 336},
      {"level 12, drawer 2's lock", 361},        {"level 13, commode drawer 2's lock", 385},
      {"level 14, drawer 3's lock", 422}};
  for (bool decoys : {false, true})
    for (const LockRecord* r : digitLocks(decoys)) {
      SCOPED_TRACE(name(*r));
      ASSERT_TRUE(backTo.contains(name(*r))) << "where its back button leads is not in the table";
      enter(*r);
      EXPECT_EQ(shown(*r), onEntry(*r));
      const std::size_t k = wheels(*r).buttons.size() > 1 ? 1 : 0;
      tap(wheels(*r).buttons[k]);
      tap(wheels(*r).buttons[k]);
      EXPECT_NE(shown(*r), onEntry(*r));
      tap(rt::nameOf(root().stage().screenDef(r->screen)->bindings.front().thing));  // the back button
      EXPECT_EQ(screen(), backTo.at(name(*r)));
      root().showScreen(r->screen);
      EXPECT_EQ(shown(*r), onEntry(*r));
      EXPECT_FALSE(solved(*r));
    }
}

// Ten steps bring a wheel round to where it stood, through 9 and 0, with the lock's click at
// each and nothing opened on the way: a wheel alone opens nothing while the others are off.
TEST_F(Locks, TenStepsBringAWheelRoundAndOpenNothing) {
  for (bool decoys : {false, true})
    for (const LockRecord* r : digitLocks(decoys)) {
      const DigitWheels& w = wheels(*r);
      for (std::size_t k = 0; k < w.buttons.size(); ++k) {
        SCOPED_TRACE(name(*r) + ", wheel " + std::to_string(k + 1));
        enter(*r);
        const char start = digit(*r, k);
        for (int i = 0; i < 10; ++i) {
          const char was = digit(*r, k);
          EXPECT_EQ(tapped(w.buttons[k]), Sounds{"sndLock"});
          EXPECT_EQ(digit(*r, k), was == '9' ? '0' : static_cast<char>(was + 1));
          ASSERT_EQ(screen(), r->screen);
          EXPECT_FALSE(solved(*r));
        }
        EXPECT_EQ(digit(*r, k), start);
      }
    }
}

// Whichever wheel is set last, its step to its digit opens the lock, with the click and then the
// lock's own sound, and no step before. No wheel needs to pass 9 on its way, but one whose wrap
// is compared; and no lock stands open as placed.
TEST_F(Locks, WhicheverWheelIsSetLastItsStepOpensTheLock) {
  for (const LockRecord* r : digitLocks(false)) {
    const DigitWheels& w = wheels(*r);
    const std::string comb = w.combination, entry = onEntry(*r);
    ASSERT_EQ(comb.size(), w.buttons.size()) << name(*r);
    EXPECT_NE(comb, entry) << name(*r) << " stands open as placed";
    for (std::size_t k = 0; k < comb.size(); ++k)
      EXPECT_TRUE(comb[k] >= entry[k] || static_cast<int>(k) + 1 == w.checksAfterWrap)
          << name(*r) << ": wheel " << k + 1 << " would have to wrap past 9";
    for (std::size_t last = 0; last < comb.size(); ++last) {
      const bool checksWrap = static_cast<int>(last) + 1 == w.checksAfterWrap;
      // A wheel reaches a 0 only by its wrap, which opens only the wheel that checks it.
      if (comb[last] == '0' && !checksWrap) continue;
      SCOPED_TRACE(name(*r) + ", wheel " + std::to_string(last + 1) + " last");
      enter(*r);
      if (digit(*r, last) == comb[last]) tap(w.buttons[last]);  // off its digit first
      for (std::size_t k = 0; k < comb.size(); ++k)
        if (k != last) turnTo(*r, k, comb[k]);
      if (HasFatalFailure()) return;
      ASSERT_FALSE(solved(*r));
      while (screen() == r->screen && digit(*r, last) != (comb[last] == '0' ? '9' : static_cast<char>(comb[last] - 1)))
        ASSERT_EQ(tapped(w.buttons[last]), Sounds{"sndLock"});
      Sounds opening{"sndLock"};
      if (r->success) opening.emplace_back(shell::soundName(*r->success));
      EXPECT_EQ(tapped(w.buttons[last]), opening);
      EXPECT_EQ(screen(), r->opened);
      EXPECT_TRUE(!r->solved || flag(*r->solved));
    }
  }
}

// A wrap that brings the displays to the combination opens only the lock whose wrapping wheel
// checks after its wrap; elsewhere the next plain step that brings them there again opens it.
TEST_F(Locks, AWrapOntoTheCombinationOpensOnlyWhereThatWheelChecksAfterIt) {
  for (const LockRecord* r : digitLocks(false)) {
    const DigitWheels& w = wheels(*r);
    const std::string comb = w.combination;
    for (std::size_t wrapped = 0; wrapped < comb.size(); ++wrapped) {
      if (comb[wrapped] != '0') continue;
      SCOPED_TRACE(name(*r) + ", wheel " + std::to_string(wrapped + 1) + " wraps");
      enter(*r);
      while (digit(*r, wrapped) == '0') tap(w.buttons[wrapped]);
      for (std::size_t k = 0; k < comb.size(); ++k)
        if (k != wrapped) turnTo(*r, k, comb[k]);
      turnTo(*r, wrapped, '9');
      if (HasFatalFailure()) return;
      tap(w.buttons[wrapped]);
      if (static_cast<int>(wrapped) + 1 == w.checksAfterWrap) {
        EXPECT_EQ(screen(), r->opened);
        EXPECT_TRUE(solved(*r));
        continue;
      }
      EXPECT_EQ(shown(*r), comb);
      EXPECT_EQ(screen(), r->screen);
      EXPECT_FALSE(solved(*r));
      // Another wheel once round: nine plain steps, one wrap, and the last plain step lands on
      // its digit.
      std::size_t other = 0;
      while (comb[other] == '0') ++other;
      for (int i = 0; i < 10 && screen() == r->screen; ++i) tap(w.buttons[other]);
      EXPECT_EQ(screen(), r->opened);
      EXPECT_TRUE(solved(*r));
    }
  }
}

// A decoy's wheels step like any lock's and nothing else happens, whatever they read: the
// combinations of the game's other locks of as many wheels, and every wrap, included.
TEST_F(Locks, ADecoyStepsLikeALockAndNeverOpens) {
  for (const LockRecord* r : digitLocks(true)) {
    SCOPED_TRACE(name(*r));
    const DigitWheels& w = wheels(*r);
    enter(*r);
    const shell::Flags before = root().flags();
    std::vector<std::string> targets{std::string(w.buttons.size(), '0')};
    for (const LockRecord* other : digitLocks(false))
      if (wheels(*other).combination.size() == w.buttons.size()) targets.push_back(wheels(*other).combination);
    for (const std::string& target : targets)
      for (std::size_t k = 0; k < w.buttons.size(); ++k) {
        for (int i = 0; i < 10 && digit(*r, k) != target[k]; ++i) {
          const char was = digit(*r, k);
          EXPECT_EQ(tapped(w.buttons[k]), Sounds{"sndLock"});
          EXPECT_EQ(digit(*r, k), was == '9' ? '0' : static_cast<char>(was + 1));
          ASSERT_EQ(screen(), r->screen);
        }
      }
    EXPECT_EQ(root().flags(), before);
  }
}

// The locked place's hotspot shows the lock until it is solved, silently; then it opens with
// the lock's own sound onto what the lock opened, and the lock is never shown again.
TEST_F(Locks, OnceSolvedTheLockedPlaceOpensAtOnceWithTheLocksSound) {
  struct Guard {
    int level;
    const char* lock;
    int screen;
    const char* hotspot;
    std::optional<shell::Flag> taken = std::nullopt;  // once this is taken from behind the lock …
    int thenOpens = 0;                                // … the place opens onto this
  };
  const Guard guards[] = {
      {3, "the box's lock", 66, "openbox_3"},
      {4, "the closet drawer's lock", 93, "drwr4_4"},
      {5, "the upper drawer's lock", 130, "opendrwr1_5", iCard_5, 134},
      {6, "drawer 4's lock", 161, "opendrwr4_6"},
      {7, "drawer 3's lock", 223, "opendrwr3_7b"},
      {8, "drawer 3's lock", 286, "drwr3_8"},
      {9, "the safe's lock", 197, "opensafe_7"},
      {10, "the closet's lock", 267, "opencloset_10"},
      {11, "the closet's lock", 332, "opencloset_11"},
      {11, "the red box's lock", 339, "openbox_11"},
      {12, "drawer 2's lock", 361, "opendrwr2_12"},
      {13, "commode drawer 2's lock", 385, "opendrwr2_13"},
      {14, "drawer 3's lock", 422, "drwr3_14"},
  };
  for (const Guard& g : guards) {
    const LockRecord* r = record(g.level, g.lock);
    if (!r) continue;
    SCOPED_TRACE(name(*r));
    root().resetGame();
    root().showScreen(g.screen);
    EXPECT_EQ(tapped(g.hotspot), Sounds{});
    EXPECT_EQ(screen(), r->screen);
    root().set(*r->solved);
    const Sounds opening{std::string(shell::soundName(*r->success))};
    root().showScreen(g.screen);
    EXPECT_EQ(tapped(g.hotspot), opening);
    EXPECT_EQ(screen(), r->opened);
    if (!g.taken) continue;
    root().set(*g.taken);
    root().showScreen(g.screen);
    EXPECT_EQ(tapped(g.hotspot), opening);
    EXPECT_EQ(screen(), g.thenOpens);
  }
}

// ---- every lock, once opened ------------------------------------------------------------------

class OpenedLocks : public Locks {
 protected:
  // What a view reads of a lock, as text.
  using Reader = std::function<std::string(OpenedLocks&)>;

  struct View {
    int screen;
    std::vector<const char*> taps = {};  // reached by these taps from where the last view left; none: shown
    Reader read = {};                    // none: only the screen is checked
    std::string want = {};               // kStart and kSolution stand for the lock's own
    bool differs = false;                // the read must not be `want`
    const char* over = nullptr;          // a picture that must leave a finger to …
    const char* beneath = nullptr;       // … this, beneath it
  };
  struct Case {
    int level;
    const char* lock;
    std::vector<View> before, after;
    std::function<void(OpenedLocks&)> reach = {};  // to where the lock is worked; none: its screen
    std::optional<shell::Flag> solved = std::nullopt;  // when the record has none
  };

  static inline const std::string kStart = "(as placed)", kSolution = "(the solution)";

  // ---- readers --------------------------------------------------------------------------
  static Reader digits(rt::Rect area = testing_support::kRoomPart) {
    return [area](OpenedLocks& t) { return testing_support::shownDigits(t.root(), area); };
  }
  // The digits in the upper middle of a thing (a drawer front, clear of the drawer's number).
  static Reader digitsOver(const char* front) {
    return [front](OpenedLocks& t) {
      const rt::Rect f = t.thing(front).rect();
      return testing_support::shownDigits(t.root(), {f.x + f.w * 0.25f, f.y, f.w * 0.5f, f.h * 0.5f});
    };
  }
  static Reader digitsDrawn() {
    return [](OpenedLocks& t) { return testing_support::digitsDrawn(t.root()); };
  }
  // The single digits of the screen's own picture, in drawing order.
  static Reader backgroundDigits() {
    return [](OpenedLocks& t) {
      std::string out;
      for (const auto& d : testing_support::textsOf(t.root().stage().screenDef(t.screen())->background))
        if (testing_support::isOneDigit(d)) out += d.text;
      return out;
    };
  }
  // The texts a thing on the screen draws, in drawing order (none when it is not shown).
  static Reader textsOn(const char* name) {
    return [name](OpenedLocks& t) {
      const rt::Node* node = t.root().stage().find(name);
      std::string all;
      if (node && node->visible)
        for (const auto& d : testing_support::textsOf(node->def->look)) all += d.text;
      return all;
    };
  }
  static Reader shownOrNot(const char* name) {
    return [name](OpenedLocks& t) { return std::string(t.thing(name).visible ? "shown" : "hidden"); };
  }
  // The lit tile faces a shown thing draws, or the whole screen.
  static Reader litTiles(const char* name) {
    return [name](OpenedLocks& t) {
      const rt::Node* node = t.root().stage().find(name);
      int lit = 0;
      if (node && node->visible)
        for (const auto& p : node->def->look.get())
          lit += p.kind == rt::PrimKind::RoundRect && p.fill == art::kLitTileFace;
      return std::to_string(lit);
    };
  }
  static Reader litOnScreen() {
    return [](OpenedLocks& t) { return std::to_string(testing_support::shapesFilled(t.root(), art::kLitTileFace)); };
  }
  // The fills of a shown picture's shapes (its rounded tiles only, with `tilesOnly`).
  static Reader fills(const char* name, bool tilesOnly = false) {
    return [name, tilesOnly](OpenedLocks& t) {
      const rt::Node& node = t.thing(name);
      std::vector<rt::Rgb> out;
      if (node.visible)
        for (const rt::Prim& p : node.def->look.get())
          if (!tilesOnly || p.kind == rt::PrimKind::RoundRect) out.push_back(p.fill);
      return tints(out);
    };
  }
  static std::string tints(const std::vector<rt::Rgb>& all) {
    std::string s;
    for (rt::Rgb c : all) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%06X ", static_cast<unsigned>(c));
      s += buf;
    }
    return s;
  }

  // What a lock shows once solved, in the words its views read.
  static std::string solution(const LockRecord& r) {
    if (const auto* w = std::get_if<DigitWheels>(&r.kind)) return w->combination;
    if (const auto* k = std::get_if<shell::KeypadKeys>(&r.kind)) return k->password;
    if (const auto* g = std::get_if<shell::LightTiles>(&r.kind)) return std::to_string(g->designated.size());
    if (const auto* c = std::get_if<shell::TintedTiles>(&r.kind)) return tints(c->targets);
    if (const auto* d = std::get_if<shell::SteppedDials>(&r.kind)) {
      std::string s;
      for (int stop : d->stops) s += std::to_string(art::dialNumber(stop));
      return s;
    }
    return {};
  }

  void look(const LockRecord& r, const View& v, const char* when) {
    if (v.taps.empty()) {
      root().showScreen(v.screen);
    } else {
      for (const char* t : v.taps) tap(t);
      ASSERT_EQ(screen(), v.screen) << when;
    }
    if (v.read) {
      const std::string want = v.want == kStart ? wheels(r).start : v.want == kSolution ? solution(r) : v.want;
      if (v.differs) {
        EXPECT_NE(v.read(*this), want) << "screen " << v.screen << " " << when;
      } else {
        EXPECT_EQ(v.read(*this), want) << "screen " << v.screen << " " << when;
      }
    }
    if (v.over) {
      const rt::Rect p = thing(v.over).rect();
      const rt::Node* hit = root().stage().hitTest(p.centre().x, p.centre().y);
      ASSERT_NE(hit, nullptr) << v.over;
      EXPECT_EQ(hit->name(), v.beneath) << v.over << " on screen " << v.screen << " takes the finger";
    }
  }

  // Solved as a finger solves it, by the taps the state search enters it with.
  void solve(const LockRecord& r) {
    const auto plan = headless::search::lockOf(r).solve(root());
    ASSERT_FALSE(plan.empty());
    const int at = screen();
    for (const auto& name : plan) {
      if (screen() != at) break;
      tap(name);
    }
  }
};

// Every screen that draws a lock shows it as placed until it is solved, then at its solution:
// each lock solved by taps, then each screen visited, shown or reached by taps. A picture of a
// solved lock takes no tap from what lies beneath it.
TEST_F(OpenedLocks, AnOpenedLockShowsItsSolutionOnEveryScreenThatDrawsIt) {
  const rt::Rect shut6{395, 228, 100, 46}, pulled6{400, 318, 115, 50};
  const std::vector<Case> cases = {
      // Room 1's box panel stays lit in its pattern, open with the key, open, and shut again.
      {1, "the box's tile grid", {{22, {}, litOnScreen(), "0"}},
       {{23, {}, litOnScreen(), kSolution},
        {24, {"getkey2btn_1"}, litOnScreen(), kSolution},
        {22, {"closebox_1"}, litOnScreen(), kSolution},
        {10, {"back_btn1"}},
        {22, {"boxbtn_1"}, litOnScreen(), kSolution},
        {24, {"openbox_1"}, litOnScreen(), kSolution}}},
      // Room 2's inner box shows the digits that opened it.
      {2, "the inner box's lock", {},
       {{42, {}, digitsDrawn(), kSolution},
        {43, {"openboxb2_2"}, digitsDrawn(), kSolution},
        {44, {"gettool_2"}, digitsDrawn(), kSolution},
        {42, {"closeboxb_2"}, digitsDrawn(), kSolution},
        {42, {"back_btn5", "openbox3_2"}, digitsDrawn(), kSolution}}},
      // The shut safe shows its dials where they opened it, over the door too.
      {2, "the safe's dials", {{31, {}, shownOrNot("safesolved_2"), "hidden"}},
       {{31, {"back_btn3"}, shownOrNot("safesolved_2"), "shown"},
        {45, {"safezoom_2", "opensafe_2", "closesafe_2"}, shownOrNot("safesolved_2"), "shown"}},
       [](OpenedLocks& t) {
         t.hold(Tool_2, iTool_2);
         t.root().showScreen(48);
         t.tap("Tool2_foc");
       },
       testTool_2},
      // Room 3's plate; before, no digits at all.
      {3, "the box's lock", {{55, {}, digitsDrawn(), ""}},
       {{67, {}, digitsDrawn(), kSolution},
        {68, {"getscrew1_3"}, digitsDrawn(), kSolution},
        {66, {"closebox_3"}, digitsDrawn(), kSolution},
        {55, {"back_btn6"}, digitsDrawn(), kSolution},
        {68, {"boxz_3", "openbox_3"}, digitsDrawn(), kSolution}}},
      {4, "the closet drawer's lock",
       {{93, {}, digits(), kStart}, {94, {}, digits(), kStart}, {95, {}, digits(), kStart}, {96, {}, digits(), kStart}},
       {{93, {}, digits(), kSolution}, {94, {}, digits(), kSolution}, {95, {}, digits(), kSolution},
        {96, {}, digits(), kSolution}, {97, {}, digits(), kSolution}, {98, {}, digits(), kSolution}}},
      // Room 4's safe: its lamp in the broken box is green, and it shows the numbers that opened it.
      {4, "the safe's dials", {{96, {}, shownOrNot("safeopen_4"), "hidden"}},
       {{96, {}, shownOrNot("safeopen_4"), "shown", false, "safeopen_4", "box2_4"}, {106, {}, digits(), kSolution}}},
      // Room 5's drawer lock, open or shut; the main view draws it too small to read.
      {5, "the upper drawer's lock",
       {{130, {}, digits(), kStart}, {131, {}, digits(), kStart}, {132, {}, digits(), kStart}},
       {{130, {}, digits(), kSolution}, {131, {}, digits(), kSolution}, {132, {}, digits(), kSolution},
        {133, {}, digits(), kSolution}, {134, {}, digits(), kSolution}, {115, {}, digits(), ""},
        {130, {}}, {133, {"opendrwr1_5"}}}},
      // Room 6's drawer 4: read where the lock stands (behind an open drawer 3 it is hidden,
      // solved or not), shut or pulled out.
      {6, "drawer 4's lock",
       {{161, {}, digits(shut6), kStart}, {162, {}, digits(shut6), kStart}, {163, {}, digits(shut6), kStart},
        {164, {}, digits(shut6), kStart}, {165, {}, digits(shut6), ""}},
       {{161, {}, digits(shut6), kSolution}, {162, {}, digits(shut6), kSolution}, {163, {}, digits(shut6), kSolution},
        {164, {}, digits(shut6), kSolution}, {165, {}, digits(shut6), ""}, {166, {}, digits(pulled6), kSolution},
        {167, {}, digits(pulled6), kSolution}, {161, {}}, {166, {"opendrwr4_6"}}}},
      // Room 7b's drawer 3, shut with any other drawer out, or pulled out.
      {7, "drawer 3's lock",
       {{223, {}, textsOn("lockopen_7b"), ""}, {224, {}, textsOn("lockopen_7b"), ""},
        {225, {}, textsOn("lockopen_7b"), ""}, {226, {}, textsOn("lockopen_7b"), ""}},
       {{223, {}, textsOn("lockopen_7b"), kSolution}, {224, {}, textsOn("lockopen_7b"), kSolution},
        {225, {}, textsOn("lockopen_7b"), kSolution}, {226, {}, textsOn("lockopen_7b"), kSolution},
        {227, {}, textsOn("closedrwr_7b"), kSolution}, {228, {}, textsOn("closedrwr_7b"), kSolution}}},
      // Room 8's drawer 3, shut or pulled out (with the grips in it its front is scenery).
      {8, "drawer 3's lock",
       {{286, {}, textsOn("lockopen_8"), ""}, {287, {}, textsOn("lockopen_8"), ""}, {288, {}, textsOn("lockopen_8"), ""}},
       {{291, {}, backgroundDigits(), kSolution}, {286, {}, textsOn("lockopen_8"), kSolution},
        {287, {}, textsOn("lockopen_8"), kSolution}, {288, {}, textsOn("lockopen_8"), kSolution},
        {292, {}, textsOn("closedrwr_8"), kSolution}}},
      // Room 8's grid stays lit under the safe's cover.
      {8, "the safe's tile grid", {{303, {}, litTiles("safeopen_8"), "0"}},
       {{303, {"back_btn35"}, litTiles("safeopen_8"), kSolution}, {309, {}, litTiles("opensafe_8"), kSolution}}},
      // Room 7's safe, shut, and the treadmill's console once the blade is taken.
      {9, "the safe's lock", {{196, {}, textsOn("safeopen_7"), ""}, {197, {}, textsOn("safeopen_7"), ""}},
       {{196, {}, textsOn("safeopen_7"), kSolution}, {197, {}, textsOn("safeopen_7"), kSolution}}},
      {9, "the treadmill's keypad", {{201, {}, textsOn("consoleopen_7"), ""}},
       {{201, {"getcutter1_7"}, textsOn("consoleopen_7"), kSolution}},
       [](OpenedLocks& t) {
         t.root().showScreen(201);
         t.tap("running2_7");
       }},
      {10, "the closet's lock",
       {{257, {}, digits(), kStart}, {258, {}, digits(), kStart}, {259, {}, digits(), kStart}, {267, {}, digits(), kStart}},
       {{257, {}, digits(), kSolution}, {258, {}, digits(), kSolution}, {259, {}, digits(), kSolution},
        {267, {}, digits(), kSolution}}},
      // Room 10's box shows the tints that opened it; the picture takes no tap.
      {10, "the box's colour tiles",
       {{268, {}, shownOrNot("boxsolved_10"), "hidden"}, {273, {}, shownOrNot("boxsolved_10"), "hidden"}},
       {{268, {}, fills("boxsolved_10"), kSolution, false, "boxsolved_10", "openbox1_10"},
        {273, {}, fills("boxsolved_10"), kSolution, false, "boxsolved_10", "openbox2_10"}}},
      {11, "the closet's lock", {{332, {}, digits(), kStart}}, {{332, {}, digits(), kSolution}}},
      {11, "the red box's lock", {{339, {}, digits(), kStart}}, {{339, {}, digits(), kSolution}}},
      // Room 12's little lock, in the middle of drawer 2's front, shut or pulled out.
      {12, "drawer 2's lock",
       {{361, {}, digitsOver("opendrwr2_12"), kStart}, {362, {}, digitsOver("opendrwr2_12"), kStart},
        {363, {}, digitsOver("opendrwr2_12"), kStart}},
       {{361, {}, digitsOver("opendrwr2_12"), kSolution}, {362, {}, digitsOver("opendrwr2_12"), kSolution},
        {363, {}, digitsOver("opendrwr2_12"), kSolution}, {364, {}, digitsOver("closedrwr_12"), kSolution},
        {365, {}, digitsOver("closedrwr_12"), kSolution}}},
      // Room 13's small wheels stay blank until solved.
      {13, "commode drawer 2's lock", {{375, {}, digits(), ""}, {385, {}, digits(), ""}},
       {{375, {}, digits(), kSolution, false, "locksolved_13", "commode_13"},
        {385, {}, digits(), kSolution, false, "locksolved_13", "opendrwr2_13"},
        {388, {}, digits(), kSolution},
        {389, {}, digits(), kSolution}}},
      {13, "the closet's tile grid", {{398, {}, shownOrNot("closetsolved_13"), "hidden"}},
       {{398, {}, litTiles("closetsolved_13"), kSolution, false, "closetsolved_13", "closet2_13"},
        {401, {"closet2_13"}, litTiles("opencloset_13"), kSolution}},
       [](OpenedLocks& t) {
         t.root().set(testKey2_13);
         t.root().set(testTool_13);
         t.root().showScreen(400);
       }},
      {14, "drawer 3's lock", {{410, {}, digits(), kStart}, {422, {}, digits(), kStart}, {423, {}, digits(), kStart}},
       {{410, {}, digits(), kSolution, false, "locksolved_14", "drwrs_14"},
        {422, {}, digits(), kSolution, false, "locksolved_14", "drwr3_14"},
        {423, {}, digits(), kSolution, false, "locksolved_14", "drwr3_14"},
        {426, {}, digits(), kSolution},
        {427, {}, digits(), kSolution}}},
      {14, "the box's colour tiles", {{439, {}, shownOrNot("boxsolved_14"), "hidden"}},
       {{439, {}, fills("boxsolved_14", true), kSolution, false, "boxsolved_14", "openbox2_14"}},
       [](OpenedLocks& t) {
         t.root().set(testUnlocker_14);
         t.root().showScreen(442);
       }},
  };
  for (const Case& c : cases) {
    const LockRecord* r = record(c.level, c.lock);
    if (!r) continue;
    SCOPED_TRACE(name(*r));
    root().resetGame();
    root().showScreen(root().level(c.level).mainView);
    for (const View& v : c.before) look(*r, v, "before");
    if (c.reach) {
      c.reach(*this);
    } else {
      root().showScreen(r->screen);
    }
    solve(*r);
    const shell::Flag solvedFlag = c.solved ? *c.solved : r->solved.value();
    ASSERT_TRUE(flag(solvedFlag));
    for (const View& v : c.after) look(*r, v, "after");
  }
}

}  // namespace
