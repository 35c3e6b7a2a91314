/*
 * Runs one breadth-first search inside a single launched game. Search keeps for each state just a
 * digest, its parent's index and the move that led there, so a state is rebuilt by restoring the
 * saved level start and having Finger replay the moves along the parent chain. Keyer turns the
 * live game into the digest that decides whether a move led somewhere new. The edges gathered on
 * the way are walked backwards once the list of states runs out, to find those cut off from the
 * goal. A failure's road is written by replaying it, with a log, on a second game launched for
 * that purpose.
 */
#include "headless/state_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "headless/invariants.h"
#include "headless/quiet_platform.h"
#include "headless/search_locks.h"
#include "rooms/game.h"
#include "rooms/kit/kit.h"

namespace headless::search {

namespace {

// The store holds what `seed level<N> true` writes, so the level's button is unlocked.
QuietPlatform::Keys unlocked(int level) {
  // Level 1 gets an empty store; script() makes the same split at level 2, and the two must agree
  // or a written road would start from another store than the search did.
  if (level < 2) return {};
  return {{"level" + std::to_string(level), true}};
}

// A game launched on that platform and settled on the main menu.
class Game {
 public:
  // platform_ is declared before root_, so it exists before the root is built on it and outlives
  // it on destruction.
  Game(int level, const std::vector<shell::Module>& extra) : platform_(unlocked(level)) {
    auto modules = game::modules();
    modules.insert(modules.end(), extra.begin(), extra.end());
    root_ = std::make_unique<shell::GameRoot>(platform_.platform(), modules);
    root_->launch();
    // Launching leaves the stage moving, so frames are run until it stops; the bound of 16 keeps a
    // stage that keeps moving from hanging the search.
    for (int frames = 0; !root_->stage().stopped() && frames < 16; ++frames) root_->frame();
  }
  shell::GameRoot& root() { return *root_; }

 private:
  QuietPlatform platform_;
  std::unique_ptr<shell::GameRoot> root_;
};

// ---- keys --------------------------------------------------------------------------------

struct Digest {
  std::uint64_t a = 0, b = 0;
  friend bool operator==(const Digest&, const Digest&) = default;
};
struct DigestHash {
  // Folds both halves into a bucket number. Keys that collide here are still told apart, since
  // equality compares a and b in full.
  std::size_t operator()(const Digest& d) const { return static_cast<std::size_t>(d.a ^ (d.b * 0x9E3779B97F4A7C15ull)); }
};

// Each step can be undone (a shift-xor, or a multiplication by an odd number modulo 2^64), so two
// different words cannot come out equal.
constexpr std::uint64_t fmix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  x ^= x >> 33;
  return x;
}

// Two independent 64-bit hashes of the key's bytes: with a million states the chance that
// two different keys share both is far below one in a billion billion.
Digest digest(std::string_view bytes) {
  // The length goes into the start value because the loops below do not otherwise mark where the
  // bytes end.
  std::uint64_t b = 0x2545F4914F6CDD1Dull ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    // Copied rather than read through a cast pointer, which would break the alignment and aliasing
    // rules. For 19 bytes this loop takes two words and the next one takes the last three bytes
    // singly.
    std::memcpy(&w, bytes.data() + i, 8);
    b = (b ^ fmix(w + 0x9E3779B97F4A7C15ull)) * 0x100000001B3ull;
    // A rotation by 29 (29 + 35 = 64). Multiplying carries changes upwards only, so this brings
    // the high bits down where the next multiplication can spread them again.
    b = (b << 29) | (b >> 35);
  }
  for (; i < bytes.size(); ++i) b = (b ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ull;
  return {std::hash<std::string_view>{}(bytes), fmix(b)};
}

// The key: the screen, every flag but the unlock flags, and every value of every thing on
// the stage (the screen's things, the item widgets and close-ups, the parts of each widget's
// state), with the handlers each is bound to.
class Keyer {
 public:
  Keyer() {
    for (std::size_t i = 0; i < shell::kFlagCount; ++i)
      if (shell::flagFamily(static_cast<shell::Flag>(i)) != shell::FlagFamily::UNLOCK) kept_.set(i);
  }

  // Writes the game into one byte string and hashes it. The string lives in a member so that its
  // memory is reused from state to state. The order of the fields is free, but must be the same
  // for every state.
  Digest of(shell::GameRoot& root) {
    bytes_.clear();
    put(root.currentScreen());
    const shell::Flags flags = root.flags() & kept_;
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < shell::kFlagCount; ++i) {
      if (flags.test(i)) word |= std::uint64_t{1} << (i % 64);
      // A word is written when its 64 bits are full or the flags run out. With 70 flags, words are
      // written at i = 63 and i = 69, the second using bits 0 to 5.
      if (i % 64 == 63 || i + 1 == shell::kFlagCount) {
        put(word);
        word = 0;
      }
    }
    auto& stage = root.stage();
    // Each list is preceded by its size, so a thing at the end of one list cannot be taken for the
    // first thing of the next.
    put(static_cast<std::uint32_t>(stage.screenThings().size()));
    for (const auto& n : stage.screenThings()) node(n);
    put(static_cast<std::uint32_t>(stage.persistent().size()));
    for (const auto& p : stage.persistent()) node(*p);
    return digest(bytes_);
  }

 private:
  // Takes the value's raw bytes, so T must have no padding and no address in it: replayFresh
  // compares keys made from two separate games.
  template <class T>
  void put(T v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  void handlers(const rt::HandlerList& list) {
    put(static_cast<std::uint8_t>(list.size()));
    for (rt::HandlerId h : list) put(h);
  }
  // Walks a thing and everything under it, depth first. A new field of rt::Node that affects play
  // has to be added here; otherwise states that differ in it alone share a key, and the later one
  // is dropped as already known.
  void node(const rt::Node& n) {
    put(n.id());
    // Three yes/no values share a byte: a visible, tappable thing without a tint gives 1 + 2 = 3.
    put(static_cast<std::uint8_t>((n.visible ? 1 : 0) | (n.tapEnabled ? 2 : 0) | (n.tint ? 4 : 0)));
    put(n.opacity);
    put(n.rotation);
    put(n.offset.x);
    put(n.offset.y);
    put(n.tintRgb());
    // The length comes first so that the text's bytes cannot run into the state written after
    // them.
    put(static_cast<std::uint32_t>(n.text.size()));
    bytes_.append(n.text);
    put(n.state);
    handlers(n.onTap);
    handlers(n.onPress);
    put(static_cast<std::uint32_t>(n.common.size()));
    for (const auto& c : n.common) node(c);
    put(static_cast<std::uint32_t>(n.parts.size()));
    for (const auto& c : n.parts) node(c);
  }

  shell::Flags kept_;
  std::string bytes_;
};

// ---- moves -------------------------------------------------------------------------------

struct Move {
  float x = 0, y = 0;      // a tap at this point, when lock < 0
  std::int16_t lock = -1;  // else a macro on this lock of the level
  bool solve = false;      // the solution, or the wrong combination
};

// %g drops trailing zeros, so the rounded points from movesHere come out as plain whole numbers:
// 120.0f becomes "120".
std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// What a finger's taps do, written down as script lines when a log is kept.
class Finger {
 public:
  // Keeps a reference, not a copy: Search builds its Finger while the list is still empty and
  // fills the same vector in run().
  explicit Finger(const std::vector<Lock>& locks) : locks_(locks) {}

  bool tapNamed(shell::GameRoot& root, std::string_view name, std::vector<std::string>* log) const {
    rt::Node* n = root.stage().find(name);
    if (!n) return false;
    const rt::Point c = n->rect().centre();
    // Logged before the tap, so that when the tap throws, the script still shows the line that
    // caused it.
    if (log) log->push_back("tap " + std::string(name));
    root.stage().tapAt(c.x, c.y);
    return true;
  }

  void tapAt(shell::GameRoot& root, float x, float y, std::vector<std::string>* log) const {
    if (log) {
      // Asked before the tap, which may change what stands at this point.
      const rt::Node* hit = root.stage().hitTest(x, y);
      log->push_back("tapat " + number(x) + " " + number(y) + "  # " +
                     (hit ? std::string(hit->name()) : std::string("nothing")));
    }
    root.stage().tapAt(x, y);
  }

  // The search, the replays and the written scripts all go through here, so a move means the same
  // taps in each. The log must not influence what is tapped.
  void apply(shell::GameRoot& root, const Move& m, std::vector<std::string>* log) const {
    if (m.lock < 0) {
      tapAt(root, m.x, m.y, log);
      // The menu is left again at once by its resume button: the road stays in the level.
      if (root.currentScreen() == shell::kMainMenu) tapNamed(root, "resume_btn", log);
      return;
    }
    const Lock& lock = locks_[static_cast<std::size_t>(m.lock)];
    // The whole plan is worked out before the first tap, from what the lock shows now; the loop
    // below then checks each tap against the stage as the earlier ones left it.
    const auto plan = m.solve ? lock.solve(root) : lock.wrong(root);
    if (log) log->push_back("# " + lock.label + (m.solve ? ": the solution" : ": a wrong combination"));
    const int screen = root.currentScreen();
    for (const auto& name : plan) {
      // Once the lock has opened, the rest of its taps would land on what came instead.
      if (root.currentScreen() != screen) break;
      // So does a tap that a close-up (or anything else over the lock) would take instead.
      const rt::Node* n = root.stage().find(name);
      if (!n || !n->visible) break;
      const rt::Point c = n->rect().centre();
      const rt::Node* hit = root.stage().hitTest(c.x, c.y);
      // The finger may land on the thing itself or on a direct part of it. Anything else on top
      // ends the macro, and the state reached so far is what the move leads to.
      if (!hit || (hit != n && hit->parent != n)) break;
      tapNamed(root, name, log);
    }
  }

 private:
  const std::vector<Lock>& locks_;
};

// ---- the search --------------------------------------------------------------------------

constexpr std::uint32_t kNoParent = 0xFFFFFFFF;

// A state is named by its index in states_. A parent is stored before its children, so its index
// is smaller and following parents must end at the start, the one state with kNoParent.
struct State {
  Digest key;
  std::uint32_t parent = kNoParent;
  Move move;  // from the parent
};

// What a restore carries. Something the game kept outside the flags and the stage would survive a
// restore, and the key checks in expand and replayFresh are what can reveal it when it alters a
// road.
struct Saved {
  shell::Flags flags;
  rt::Stage::Snapshot stage;
};

Saved save(shell::GameRoot& root) { return {root.flags(), root.stage().snapshot()}; }

void restore(shell::GameRoot& root, const Saved& s) {
  for (std::size_t i = 0; i < shell::kFlagCount; ++i) root.set(static_cast<shell::Flag>(i), s.flags.test(i));
  root.stage().restore(s.stage);
}

class Search {
 public:
  // The members are built in the order they are declared: locks_, then finger_ which refers to it,
  // then game_. level_ points into game_'s root, which stays in place for the life of the search.
  explicit Search(const Options& options)
      : options_(options), finger_(locks_), game_(options.level, options.extra) {
    report_.level = options.level;
    report_.goal = kit::levelEndScreen(game_.root(), options.level);
    level_ = &game_.root().level(options.level);
  }

  // To be called once, as the report is moved out at the end.
  Report run() {
    const auto began = std::chrono::steady_clock::now();
    shell::GameRoot& root = game_.root();
    toLevelStart(root, nullptr);
    // The level's room is made now, with the locks it declares.
    locks_ = locksOfLevel(root, options_.level);
    for (const auto& lock : locks_)
      for (const auto& c : lock.controls) controls_.push_back(rt::intern(c));
    start_ = save(root);
    add(keyer_.of(root), kNoParent, {});
    // expand appends to states_ while this loop runs, hence an index and a size read afresh each
    // time. Taking states in the order they were found is what makes the search breadth first.
    for (std::size_t i = 0; i < states_.size() && !report_.capHit; ++i) expand(i);
    report_.states = states_.size();
    // After the cap the edges are incomplete, and states would look stuck merely because their
    // moves were not tried.
    if (!report_.capHit) findStuck();
    report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return std::move(report_);
  }

 private:
  // The results of both taps are ignored because the screen check after them covers a missing
  // button as well as one that leads elsewhere.
  void toLevelStart(shell::GameRoot& root, std::vector<std::string>* log) {
    finger_.tapNamed(root, "levelselect_btn", log);
    finger_.tapNamed(root, "lvl" + std::to_string(options_.level) + "_btn", log);
    if (root.currentScreen() != level_->mainView)
      throw std::runtime_error("level " + std::to_string(options_.level) + " does not start from the level select: screen " +
                               std::to_string(root.currentScreen()));
  }

  // The moves are gathered from the end and then turned round: for state 7 with parent 3, whose
  // parent is the start, 7's move and 3's become 3's, then 7's. The start's road is empty. The
  // pointers hold only until states_ next grows.
  std::vector<const Move*> roadTo(std::size_t state) const {
    std::vector<const Move*> road;
    for (auto s = static_cast<std::uint32_t>(state); states_[s].parent != kNoParent; s = states_[s].parent)
      road.push_back(&states_[s].move);
    std::reverse(road.begin(), road.end());
    return road;
  }

  // The game must stand at the level's start, either restored or freshly entered.
  void play(shell::GameRoot& root, std::size_t state, std::vector<std::string>* log) const {
    for (const Move* m : roadTo(state)) finger_.apply(root, *m, log);
  }

  // The road as a script the script player plays from its launch, ending with the move when
  // there is one, and checking the screen it ends on.
  std::string script(std::size_t state, const Move* then, const std::string& what) {
    std::vector<std::string> lines;
    Game fresh(options_.level, options_.extra);
    shell::GameRoot& root = fresh.root();
    std::string end;
    try {
      toLevelStart(root, &lines);
      play(root, state, &lines);
      if (then) finger_.apply(root, *then, &lines);
      end = "expect screen " + std::to_string(root.currentScreen()) + "\n";
    } catch (const std::exception& e) {
      end = std::string("# the game throws here: ") + e.what() + "\n";
    }
    std::string out = "# Level " + std::to_string(options_.level) + ": " + what + "\n";
    if (options_.level >= 2) out += "seed level" + std::to_string(options_.level) + " true\nrestart\n";
    for (const auto& l : lines) out += l + "\n";
    return out + end;
  }

  // Writing a road costs a launch and a replay, so it is limited per kind. Callers raise the
  // report's counters themselves, and those go on counting past the limit.
  void fail(Failure::Kind kind, std::size_t state, const Move* then, const std::string& what) {
    std::size_t kept = 0;
    for (const auto& f : report_.failures) kept += f.kind == kind ? 1 : 0;
    if (kept >= options_.roadsKept) return;
    report_.failures.push_back({kind, what, script(state, then, what)});
  }

  std::uint32_t add(const Digest& key, std::uint32_t parent, const Move& move) {
    // The index the new state would get is offered along with the key; a key already known keeps
    // its old index, parent and move. As the search is breadth first, that first road has the
    // fewest moves.
    auto [it, added] = index_.try_emplace(key, static_cast<std::uint32_t>(states_.size()));
    if (added) {
      if (states_.size() >= options_.stateCap) {
        // Taken out again, since no entry of states_ stands behind it. With a cap of 3, three
        // states are stored and the fourth new key ends the search, while known keys are still
        // answered.
        index_.erase(it);
        report_.capHit = true;
        report_.failures.push_back({Failure::Kind::Cap,
                                    "more than " + std::to_string(options_.stateCap) +
                                        " states: the search stopped (is a new lock's every button tapped one by one?"
                                        " a lock declared with a kit form is entered as a whole)",
                                    ""});
        return kNoParent;
      }
      states_.push_back({key, parent, move});
    }
    return it->second;
  }

  // Looks at the parent too, because the finger may hit a part of a widget while the lock lists
  // the widget's name.
  bool isControl(const rt::Node& n) const {
    auto listed = [this](rt::NameId id) { return std::find(controls_.begin(), controls_.end(), id) != controls_.end(); };
    return listed(n.id()) || (n.parent && listed(n.parent->id()));
  }

  // The level's own screens are its room's; the goal is caught before this is asked.
  bool outside(int screen) const { return screen < level_->mainView || screen > level_->lastScreen; }

  // Every move a finger has here: one tap for each thing its points reach (a thing reached
  // at several points is tapped once), then the locks on show.
  void movesHere(shell::GameRoot& root, std::vector<Move>& moves) {
    moves.clear();
    reached_.clear();
    auto& stage = root.stage();
    stage.buildScene(scene_);
    for (const auto& t : scene_.things) {
      if (!t.tappable) continue;
      const rt::Rect r = t.node->rect();
      const rt::Point c = r.centre();
      // The corners lie a tenth of the way in: for x = 100 and w = 50, at 105 and 145.
      const rt::Point points[] = {c,
                                  {r.x + r.w * 0.1f, r.y + r.h * 0.1f},
                                  {r.x + r.w * 0.9f, r.y + r.h * 0.1f},
                                  {r.x + r.w * 0.1f, r.y + r.h * 0.9f},
                                  {r.x + r.w * 0.9f, r.y + r.h * 0.9f}};
      for (rt::Point p : points) {
        // The thing's own points, turned as it stands.
        if (t.node->rotation != 0) p = rt::turnedAbout(p, c, t.node->rotation);
        p = {std::round(p.x), std::round(p.y)};  // whole stage units read well in a road
        rt::Node* hit = stage.hitTest(p.x, p.y);
        // A move belongs to whatever the point hits, not to the thing the point was taken from, so
        // a thing covering another's corner gets its own tap.
        if (!hit || (hit->onTap.size() == 0 && hit->onPress.size() == 0) || isControl(*hit)) continue;
        if (std::find(reached_.begin(), reached_.end(), hit) != reached_.end()) continue;
        reached_.push_back(hit);
        moves.push_back({p.x, p.y, -1, false});
      }
    }
    for (std::size_t k = 0; k < locks_.size(); ++k) {
      // The first control stands for the whole lock when asking whether it is on show, so a lock
      // must list at least one.
      const rt::Node* first = stage.find(locks_[k].controls.front());
      if (!first || !first->visible) continue;
      if (locks_[k].solve) moves.push_back({0, 0, static_cast<std::int16_t>(k), true});
      if (locks_[k].wrong) moves.push_back({0, 0, static_cast<std::int16_t>(k), false});
    }
  }

  // Rebuilds state i by its road, checks it, then tries each move from it, adding the states it
  // finds and the edges to them.
  void expand(std::size_t i) {
    shell::GameRoot& root = game_.root();
    restore(root, start_);
    try {
      play(root, i, nullptr);
    } catch (const std::exception& e) {
      ++report_.keyMismatches;
      fail(Failure::Kind::Mismatch, i, nullptr, std::string("the road, played again, makes the game throw: ") + e.what());
      return;
    }
    if (!(keyer_.of(root) == states_[i].key)) {
      ++report_.keyMismatches;
      fail(Failure::Kind::Mismatch, i, nullptr, "the road, played again, ends in a state with another key");
    }
    // The zero test comes first: it turns these replays off and keeps the remainder from dividing
    // by zero. At 1000, states 0, 1000, 2000 and so on are replayed.
    if (options_.freshReplayEvery && i % options_.freshReplayEvery == 0) replayFresh(i);
    if (auto broken = brokenInvariant(root); !broken.empty()) {
      ++report_.brokenInvariants;
      fail(Failure::Kind::Invariant, i, nullptr, broken);
    }

    // Lets every further move start from a restore instead of another replay of the road. The
    // first move needs none, as the game already stands here.
    const Saved here = save(root);
    movesHere(root, moves_);
    successors_.clear();
    for (std::size_t k = 0; k < moves_.size(); ++k) {
      const Move& m = moves_[k];
      if (k > 0) restore(root, here);
      ++report_.transitions;
      try {
        finger_.apply(root, m, nullptr);
      } catch (const std::exception& e) {
        ++report_.brokenInvariants;
        fail(Failure::Kind::Invariant, i, &m, std::string("the game threw: ") + e.what());
        continue;
      }
      const int screen = root.currentScreen();
      if (screen == report_.goal) {
        // The goal is not stored as a state; the state before it is marked instead. The vector is
        // grown just when needed, and findStuck brings it to full length.
        reachesGoal_.resize(states_.size());
        reachesGoal_[i] = true;
        if (auto broken = brokenInvariant(root); !broken.empty()) {
          ++report_.brokenInvariants;
          fail(Failure::Kind::Invariant, i, &m, "at the level's end: " + broken);
        }
        continue;
      }
      if (outside(screen)) {
        ++report_.brokenInvariants;
        fail(Failure::Kind::Invariant, i, &m, "the move leaves the level for screen " + std::to_string(screen));
        continue;
      }
      const std::uint32_t next = add(keyer_.of(root), static_cast<std::uint32_t>(i), m);
      // When the cap is hit, add returns kNoParent, which must not become an edge.
      if (report_.capHit) return;
      successors_.push_back(next);
    }
    // Several moves may lead to the same state; one edge for each pair is enough for findStuck.
    std::sort(successors_.begin(), successors_.end());
    successors_.erase(std::unique(successors_.begin(), successors_.end()), successors_.end());
    for (std::uint32_t s : successors_) edges_.emplace_back(static_cast<std::uint32_t>(i), s);
  }

  // The road played on a game launched afresh, through the main menu and the level select,
  // must end in the same key as the search's own replay from its saved start.
  void replayFresh(std::size_t i) {
    Game fresh(options_.level, options_.extra);
    // Stays false when the replay throws, so a throw counts as a mismatch too.
    bool same = false;
    try {
      toLevelStart(fresh.root(), nullptr);
      play(fresh.root(), i, nullptr);
      same = keyer_.of(fresh.root()) == states_[i].key;
    } catch (const std::exception&) {
    }
    if (!same) {
      ++report_.keyMismatches;
      fail(Failure::Kind::Mismatch, i, nullptr, "the road, played on a game launched afresh, ends in another state");
    }
  }

  // Which states can reach the goal: back from the states with a move to it, along the moves
  // taken backwards.
  void findStuck() {
    const std::size_t n = states_.size();
    reachesGoal_.resize(n);
    std::vector<std::uint32_t> firstIn(n + 1, 0), from(edges_.size());
    // Sorts the edges by target without a list per state. For the edges 0→1, 0→2 and 1→2 the
    // counts are 0 0 1 2 and the running sums 0 0 1 3, so state 2's predecessors lie at from[1]
    // and from[2].
    for (const auto& [a, b] : edges_) ++firstIn[b + 1];
    for (std::size_t s = 0; s < n; ++s) firstIn[s + 1] += firstIn[s];
    // A separate set of write positions, because firstIn must still hold the starts for the walk
    // below.
    std::vector<std::uint32_t> fill(firstIn.begin(), firstIn.end() - 1);
    for (const auto& [a, b] : edges_) from[fill[b]++] = a;

    std::vector<char> can(n, 0);
    std::vector<std::uint32_t> queue;
    for (std::size_t s = 0; s < n; ++s)
      if (reachesGoal_[s]) {
        can[s] = 1;
        queue.push_back(static_cast<std::uint32_t>(s));
      }
    // The queue grows as it is walked. A state is marked when it is queued, so it enters once and
    // cycles come to an end.
    for (std::size_t q = 0; q < queue.size(); ++q)
      for (std::uint32_t e = firstIn[queue[q]]; e < firstIn[queue[q] + 1]; ++e)
        if (!can[from[e]]) {
          can[from[e]] = 1;
          queue.push_back(from[e]);
        }
    for (std::size_t s = 0; s < n; ++s) {
      if (can[s]) continue;
      ++report_.stuck;
      // The shortest roads first, and only where the last move is the one that strands.
      const std::uint32_t parent = states_[s].parent;
      // All stuck states are counted, but if 5 is stuck and 9 was first reached from 5, a road is
      // offered for 5 and not for 9.
      if (parent == kNoParent || can[parent])
        fail(Failure::Kind::Stuck, s, nullptr,
             "from here screen " + std::to_string(report_.goal) + ", the level's end, cannot be reached");
    }
  }

  Options options_;
  std::vector<Lock> locks_;
  Finger finger_;
  Game game_;
  Report report_;
  const shell::Level* level_ = nullptr;
  std::vector<rt::NameId> controls_;
  Keyer keyer_;
  Saved start_;
  std::vector<State> states_;
  std::unordered_map<Digest, std::uint32_t, DigestHash> index_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges_;
  std::vector<char> reachesGoal_;
  // From here on the members are working storage, cleared and refilled for each state to save
  // allocations.
  std::vector<Move> moves_;
  std::vector<std::uint32_t> successors_;
  std::vector<const rt::Node*> reached_;
  rt::Scene scene_;
};

const char* kindName(Failure::Kind k) {
  switch (k) {
    case Failure::Kind::Stuck: return "stuck";
    case Failure::Kind::Invariant: return "broken invariant";
    case Failure::Kind::Mismatch: return "key mismatch";
    case Failure::Kind::Cap: return "state cap";
  }
  return "";
}

}  // namespace

std::string Report::summary() const {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "level %2d: %8zu states %9zu transitions %7.1f s   stuck %zu, broken invariants %zu, key mismatches %zu%s",
                level, states, transitions, seconds, stuck, brokenInvariants, keyMismatches,
                capHit ? ", STATE CAP HIT" : "");
  return buf;
}

std::string Report::text() const {
  std::string out = summary() + "\n";
  for (const auto& f : failures) {
    out += "  " + std::string(kindName(f.kind)) + ": " + f.what + "\n";
    if (f.road.empty()) continue;
    out += "  road:\n";
    std::size_t from = 0;
    // A newline at the end of the road adds no blank line, since from then equals the size:
    // "a\nb\n" gives two lines.
    while (from < f.road.size()) {
      const std::size_t end = f.road.find('\n', from);
      out += "    " + f.road.substr(from, end - from) + "\n";
      if (end == std::string::npos) break;
      from = end + 1;
    }
  }
  return out;
}

// The level is checked before Search is built, as its constructor already launches a game and
// looks the level up.
Report searchLevel(const Options& options) {
  if (options.level < 1 || options.level > shell::kLevelCount)
    throw std::out_of_range("no level " + std::to_string(options.level));
  return Search(options).run();
}

}  // namespace headless::search
