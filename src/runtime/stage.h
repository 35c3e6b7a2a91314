// Our own small 2D display runtime: numbered screens with entry scripts, placed things,
// widgets with numbered states, tap and press binding, hit-testing and the Scene that hosts
// draw. Of the game it knows only how many screens it numbers (Stage::kScreens).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/look.h"

namespace rt {

using NameId = std::uint16_t;
using HandlerId = std::uint16_t;

// Instance names are interned once, so that a lookup during a tap compares integers.
NameId intern(std::string_view name);
std::string_view nameOf(NameId id);
// The id of a name the game already uses, without adding it.
std::optional<NameId> knownName(std::string_view name);

// Whole degrees brought into (-180, 180].
constexpr int normaliseRotation(int degrees) {
  int r = degrees % 360;
  if (r <= -180) r += 360;
  if (r > 180) r -= 360;
  return r;
}

// The point turned about `centre` by `degrees`, clockwise on the stage (whose y runs down).
Point turnedAbout(Point p, Point centre, int degrees);

enum class EventKind : std::uint8_t { Tap, Press };
enum class NodeKind : std::uint8_t { Hotspot, Text, Picture, Widget };

struct WidgetClass;
struct Node;

using Handler = std::function<void(Node& target)>;

// A binding an entry script makes: thing (by name) to handler (by name). Both names are
// interned, so the tables of a room are small plain values, and a binding finds its handler by
// the name's number; the stage checks that every name is known as the tables are made.
struct Binding {
  NameId thing = 0;
  NameId handlerName = 0;
  EventKind kind = EventKind::Tap;
  // Eight bytes in all, not six: the browser build copies the rooms' thousands of bindings in
  // one move each, which keeps the download smaller.
  std::uint8_t unused[3] = {};
};

// What a thing is as placed: where it lies, how it looks and the values it starts with each
// time its screen (or its widget's state) is entered.
struct NodeDef {
  NodeKind kind = NodeKind::Hotspot;
  std::string name;
  NameId id = 0;
  Rect rect;
  LookSource look;
  bool visible = true;
  double opacity = 1;
  bool tapEnabled = true;
  int rotation = 0;
  std::optional<Rgb> tint;
  std::string text;
  TextStyle textStyle;
  // A thing other than a hotspot takes taps only when this is set or when it is bound: an
  // overlay's backdrop must not let a finger through to the room beneath.
  bool blocksTaps = false;
  const WidgetClass* widget = nullptr;  // kind == Widget
};

// A hotspot or picture placed at x, y, w, h; the art places nearly two thousand, so the
// rectangle and name go over as plain numbers and pointers (see the wrappers below).
NodeDef placedAt(NodeKind kind, const char* name, std::size_t length, float x, float y, float w, float h,
                 LookSource&& look);
NodeDef placedAt(NodeKind kind, const char* name, std::size_t length, float x, float y, float w, float h,
                 Look&& look);
[[gnu::always_inline]] inline NodeDef hotspot(std::string_view name, Rect r) {
  return placedAt(NodeKind::Hotspot, name.data(), name.size(), r.x, r.y, r.w, r.h, LookSource());
}
[[gnu::always_inline]] inline NodeDef hotspot(std::string_view name, Rect r, Look&& look) {
  return placedAt(NodeKind::Hotspot, name.data(), name.size(), r.x, r.y, r.w, r.h, std::move(look));
}
[[gnu::always_inline]] inline NodeDef hotspot(std::string_view name, Rect r, LookSource&& look) {
  return placedAt(NodeKind::Hotspot, name.data(), name.size(), r.x, r.y, r.w, r.h, std::move(look));
}
[[gnu::always_inline]] inline NodeDef picture(std::string_view name, Rect r, Look&& look) {
  return placedAt(NodeKind::Picture, name.data(), name.size(), r.x, r.y, r.w, r.h, std::move(look));
}
[[gnu::always_inline]] inline NodeDef picture(std::string_view name, Rect r, LookSource&& look) {
  return placedAt(NodeKind::Picture, name.data(), name.size(), r.x, r.y, r.w, r.h, std::move(look));
}
NodeDef textDisplay(std::string_view name, Rect r, std::string text, TextStyle style = {}, LookSource look = {});
NodeDef widgetNode(std::string_view name, Rect r, const WidgetClass& cls, LookSource look = {});

struct StateDef {
  std::vector<NodeDef> parts;  // present in this state only
  std::function<void(Node& self)> script;
  std::vector<Binding> bindings;
};

struct WidgetClass {
  std::string name;
  std::vector<NodeDef> common;    // present in every state: they keep their values
  std::vector<StateDef> states;   // states[0] is state 1
  // Makes the parts of the states (and the common parts) when the class is first placed
  // (Stage::ensureClass); the states and their bindings stand from the start, so the tables can
  // be checked at once.
  Later<void(WidgetClass&)> art;
  // Where the stage keeps the class (Stage::keepClass), so that it finds its own at once.
  std::size_t keptAt = static_cast<std::size_t>(-1);
};

struct ScreenDef {
  // Makes the caption, the background and the placed things when the screen is first shown or
  // looked at (Stage::ensureScreenMade). Start-up needs only the screens it passes through.
  Later<void()> art;
  std::string caption;
  Look background;
  std::vector<NodeDef> things;
  bool hasScript = false;
  bool stops = true;  // only the start-up screens move on by themselves
  std::function<void()> script;
  std::vector<Binding> bindings;
};

// Up to four handlers on one event of one thing; no hotspot of the game carries more than two.
class HandlerList {
 public:
  bool add(HandlerId h);
  void clear() { size_ = 0; }
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] const HandlerId* begin() const { return items_.data(); }
  [[nodiscard]] const HandlerId* end() const { return items_.data() + size_; }

 private:
  std::array<HandlerId, 4> items_{};
  std::uint8_t size_ = 0;
};

// A placed thing as it stands now.
struct Node {
  const NodeDef* def = nullptr;
  Node* parent = nullptr;  // the widget that holds it, if any
  std::uint32_t serial = 0;

  bool visible = true;
  double opacity = 1;
  bool tapEnabled = true;
  int rotation = 0;
  std::optional<Rgb> tint;
  std::string text;
  // How far a layout has moved the thing (and everything in it) from where its def places it:
  // the item bar closes up round the items that are there.
  Point offset;

  HandlerList onTap, onPress;

  // Widgets only.
  int state = 0;
  std::vector<Node> common;
  std::vector<Node> parts;

  [[nodiscard]] std::string_view name() const { return def->name; }
  // Where the thing stands now: its def's rectangle moved by its own offset and its widgets'.
  [[nodiscard]] Rect rect() const;
  [[nodiscard]] Point totalOffset() const;
  [[nodiscard]] NameId id() const { return def->id; }
  void setRotation(int degrees) { rotation = normaliseRotation(degrees); }
  void rotateBy(int degrees) { setRotation(rotation + degrees); }
  // An untinted thing reads as black.
  [[nodiscard]] Rgb tintRgb() const { return tint.value_or(0); }
  [[nodiscard]] int stateCount() const;
  // A part of this widget (common or current state), or nullptr.
  [[nodiscard]] Node* child(NameId id);
};

// Whether a thing takes a tap at its rectangle when it shows and is tap-enabled: a hotspot
// always; anything else when it is bound, or when it blocks taps. Hit-testing and the scene
// both ask this.
inline bool takesTaps(const Node& n) {
  return n.def->kind == NodeKind::Hotspot || n.def->blocksTaps || n.onTap.size() > 0 || n.onPress.size() > 0;
}

// One drawn thing in drawing order, as a host needs it: as it stands now (a node), or as its
// screen first places it (a def alone, node null).
struct SceneThing {
  const NodeDef* def = nullptr;
  const Node* node = nullptr;
  Point offset;           // the thing's look is drawn moved by this (see Node::offset)
  bool visible = true;    // with every enclosing widget's visibility
  double opacity = 1;     // multiplied through the enclosing widgets
  bool tappable = false;  // would take a tap at its rectangle
  int depth = 0;          // nesting depth inside widgets
};

struct Scene {
  int screen = 0;
  std::string_view caption;
  const Look* background = nullptr;
  std::vector<SceneThing> things;
};

// The one walk over things: each of a list in drawing order, seen through what the widgets
// round it pass on (whether it shows, its opacity, whether a tap can reach it, its depth). The
// visitor's thing(t, seen) says whether to go inside t; its inside(t, walk) then walks, with
// `walk(list)`, the lists it chooses: the parts of the state on show and the common parts for
// the scene, the first state's for what a screen first places, every state's for a listing.
// Things are nodes or defs, const or not.
template <typename List, typename Visitor>
void walkThings(List& things, Visitor& visitor);

namespace detail {

struct Around {
  bool visible = true;
  double opacity = 1;
  bool enabled = true;
  int depth = 0;
};

inline SceneThing seen(const Node& n, const Around& a) {
  const bool visible = a.visible && n.visible;
  return {n.def, &n, n.totalOffset(), visible, a.opacity * n.opacity,
          a.enabled && n.tapEnabled && visible && takesTaps(n), a.depth};
}
inline SceneThing seen(const NodeDef& d, const Around& a) {
  const bool visible = a.visible && d.visible;
  return {&d, nullptr, {}, visible, a.opacity * d.opacity,
          a.enabled && d.tapEnabled && visible && (d.kind == NodeKind::Hotspot || d.blocksTaps), a.depth};
}
inline bool tapEnabled(const Node& n) { return n.tapEnabled; }
inline bool tapEnabled(const NodeDef& d) { return d.tapEnabled; }
inline const NodeDef& defOf(const Node& n) { return *n.def; }
inline const NodeDef& defOf(const NodeDef& d) { return d; }

template <typename List, typename Visitor>
void walk(List& things, Visitor& visitor, const Around& around) {
  for (auto& t : things) {
    const SceneThing s = seen(t, around);
    if (!visitor.thing(t, s) || !defOf(t).widget) continue;
    const Around inner{s.visible, s.opacity, around.enabled && tapEnabled(t), around.depth + 1};
    visitor.inside(t, [&](auto& list) { walk(list, visitor, inner); });
  }
}

}  // namespace detail

template <typename List, typename Visitor>
void walkThings(List& things, Visitor& visitor) {
  detail::walk(things, visitor, detail::Around{});
}

// Lists of defs walked as a listing reads them: each thing, and the first time a widget's
// class comes up, the class, its common parts, then each state with its parts. The visitor's
// thing(def), widgetClass(cls) and state(k, def) are told of each in turn.
template <typename Visitor>
class EveryThing {
 public:
  explicit EveryThing(Visitor& visitor) : visitor_(visitor) {}
  template <typename List>
  void walk(List& defs) {
    walkThings(defs, *this);
  }
  void walkOne(const NodeDef& def) {
    std::span<const NodeDef> one(&def, 1);
    walk(one);
  }
  void walkClass(const WidgetClass& cls) {
    enter(cls, [this](auto& list) { this->walk(list); });
  }

  // As the walk over things calls them.
  bool thing(const NodeDef& def, const SceneThing&) {
    visitor_.thing(def);
    return true;
  }
  template <typename Walk>
  void inside(const NodeDef& def, Walk&& walkList) {
    enter(*def.widget, walkList);
  }

 private:
  template <typename Walk>
  void enter(const WidgetClass& cls, Walk&& walkList) {
    for (const WidgetClass* c : seen_)
      if (c == &cls) return;
    seen_.push_back(&cls);
    visitor_.widgetClass(cls);
    walkList(cls.common);
    for (std::size_t k = 0; k < cls.states.size(); ++k) {
      visitor_.state(k, cls.states[k]);
      walkList(cls.states[k].parts);
    }
  }

  Visitor& visitor_;
  std::vector<const WidgetClass*> seen_;
};

// Everything that waits to be made (a room's tables, a screen's art, a class's parts, a look)
// is made by the `ensure...` calls, once; every other call that reads the stage makes nothing.
class Stage {
 public:
  // The screens the game numbers, 1 to 444: the one fact of the game the runtime holds, so that
  // a screen is found by its number.
  static constexpr int kScreens = 444;

  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // ---- building -------------------------------------------------------------------------
  HandlerId addHandler(std::string_view name, Handler fn);
  // The screen for the tables to fill, created empty on first use.
  ScreenDef& ensureScreen(int n);
  // A screen that is there already, for its art to fill while it is made.
  ScreenDef& screen(int n);
  // The screen's art is made by `make` when the screen is first shown or looked at.
  void screenArt(int n, Later<void()> make);
  // Screens first to last are made by `make`, with whatever they need (handlers, widget
  // classes, art makers), the first time any screen among them is wanted; their bindings are
  // checked then. So start-up makes only the screens it passes through and the menus, and a
  // room's tables wait until the room is wanted (or until a host has time to spare).
  void laterScreens(int first, int last, Later<void()> make);
  // Things that stay from screen to screen (the inventory and its overlays), drawn and hit
  // above every screen's own things, in the order added. The def is copied and kept.
  Node& addPersistent(const NodeDef& def);
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& persistent() const { return persistent_; }
  // Checks that every binding names a known handler; returns the problems found (empty when
  // sound). Where the art is already made, it also checks that every bound thing is placed.
  // Persistent things are put in place (state 1, bound) once the tables hold together.
  std::vector<std::string> finalize();
  // Widget classes live as long as the stage, which makes their parts when first placed.
  void keepClass(std::unique_ptr<WidgetClass> cls);

  // ---- making what waits ----------------------------------------------------------------
  // The tables screen n waits for, if it waits; whether screen n has a role.
  bool ensureTables(int n);
  // Screen n with its tables and art made, or nullptr when it has no role.
  const ScreenDef* ensureScreenMade(int n);
  // A class with its parts made.
  const WidgetClass& ensureClass(const WidgetClass& cls);
  // The look of a thing on the stage (on the current screen, or persistent), made if it waits.
  const Look& ensureLook(const Node& thing);
  // Screen n made, and what it shows as first placed (its things that show, inside a widget the
  // parts of its first state and its common parts), each with its look made: what a host draws
  // ahead, unseen, so that the screen's first drawing costs what any later one does. Empty when
  // the screen has no role.
  std::vector<SceneThing> ensureFirstPlaced(int n);
  void ensureAllTables();
  // Everything still to be made: every table, every screen's art, every class's parts, every
  // look. The game never needs this; tests and tools that look over the whole game do.
  void ensureAll();

  // ---- what is there (these make nothing) -----------------------------------------------
  [[nodiscard]] std::optional<HandlerId> findHandler(std::string_view name) const;
  [[nodiscard]] std::string_view handlerName(HandlerId h) const;
  // Screen n as it stands, made or not; nullptr when it has no role, or when the tables that
  // would make it still wait.
  [[nodiscard]] const ScreenDef* screenDef(int n) const;
  [[nodiscard]] bool hasScreen(int n) const { return screenDef(n) != nullptr; }
  [[nodiscard]] bool artMade(int n) const { return hasScreen(n) && !screens_[n]->art; }
  [[nodiscard]] bool tablesWait(int n) const;
  [[nodiscard]] std::size_t tablesWaiting() const;
  // The screens whose tables are (or were) made together with screen n's, if they waited.
  [[nodiscard]] std::optional<std::pair<int, int>> screensMadeWith(int n) const;
  // Every binding of a thing that is not placed where it is bound; the art must be made.
  [[nodiscard]] std::vector<std::string> placementProblems() const;

  // ---- the screen machine ---------------------------------------------------------------
  // Shows screen n, its tables and art made first if they wait.
  void showScreen(int n);
  [[nodiscard]] int currentScreen() const { return current_; }
  // Told of every screen as it is entered, before its entry script runs, so that a host can
  // keep the order of what happened (a sound, then the screen; the screen, then an advert).
  void onScreenShown(std::function<void(int)> listener) { screenShown_ = std::move(listener); }
  [[nodiscard]] bool stopped() const { return stopped_; }
  // A display refresh: a screen whose entry script did not stop moves on to the next one.
  void frame();
  void showState(Node& widget, int k);
  void showNextState(Node& widget) { showState(widget, widget.state + 1); }
  void bind(Node& thing, HandlerId h, EventKind kind = EventKind::Tap);

  // ---- finding things -------------------------------------------------------------------
  // On the current screen (inside shown widgets too), then among the persistent things.
  [[nodiscard]] Node* find(NameId id);
  [[nodiscard]] Node* find(std::string_view name);
  // A thing the game code knows is there; a missing one is a fault in the game's tables.
  Node& at(NameId id);
  [[nodiscard]] std::vector<Node>& screenThings() { return things_; }
  // The stage's own node behind a read-only view of it (a scene's thing), to change it as a
  // handler would.
  Node& own(const Node& thing);

  // ---- input ----------------------------------------------------------------------------
  // The topmost visible, tap-enabled thing under the point, whatever its opacity.
  [[nodiscard]] Node* hitTest(float x, float y);
  // Finger down: runs the press handlers of the thing under it.
  void pointerDown(float x, float y);
  // Finger up: a tap when it comes up over the thing it went down on.
  void pointerUp(float x, float y);
  void pointerCancel() { downSerial_ = 0; }
  void tapAt(float x, float y) { pointerDown(x, y); pointerUp(x, y); }

  // ---- going back to a state ------------------------------------------------------------
  // Everything the stage changes while it is played, between two taps: the current screen
  // with its things and the persistent things with their states. Restoring puts the stage
  // back exactly there (handlers are bound as they were); a search over the game's states
  // returns to a state this way instead of playing the road to it again.
  struct Snapshot {
    int current = 0;
    bool stopped = true;
    std::vector<Node> things;
    std::vector<Node> persistent;  // in the order added
  };
  [[nodiscard]] Snapshot snapshot() const;
  // Only between taps, and only with a snapshot of this stage.
  void restore(const Snapshot& s);

  // ---- drawing --------------------------------------------------------------------------
  void buildScene(Scene& out) const;
  // Run once the game has settled after a tap, a press or a display refresh, before anything
  // is drawn: for layouts that follow what the handlers left (the item bar).
  void onSettle(std::function<void()> fn) { settle_ = std::move(fn); }
  // What a changed screen shape asks for: those layouts run again, and a host redraws.
  void resettle() {
    ++revision_;
    settled();
  }
  // Bumped whenever something may have changed, so a host redraws only then.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

 private:
  struct HandlerEntry {
    NameId name;
    Handler fn;
  };
  static constexpr HandlerId kNoHandler = 0xFFFF;

  // The problems with the bindings of screens first to last, of the classes kept from
  // `classesFrom` on and of any class placed there (and of the persistent things, with
  // `persistent`): a handler name that is not known, and, where the art is made, a thing that is
  // not placed where it is bound.
  [[nodiscard]] std::vector<std::string> bindingProblems(int first = 1, int last = kScreens, std::size_t classesFrom = 0,
                                                         bool persistent = true) const;
  struct LaterTables {
    int first = 0, last = 0;
    Later<void()> make;
  };
  struct FirstPlaced;
  struct BindingCheck;
  // The screen a table or an art maker may fill now: no other than its own.
  void checkMaking(int n) const;
  void makeTables(std::size_t k);
  WidgetClass& ownClass(const WidgetClass& cls);
  struct OnStage {
    Node* node = nullptr;
    NodeDef* def = nullptr;
  };
  OnStage locate(const Node& thing);
  static void ensureLookOf(NodeDef& def);
  [[nodiscard]] HandlerId handlerFor(NameId name) const {
    return name < handlerOf_.size() ? handlerOf_[name] : kNoHandler;
  }
  void instantiate(const NodeDef& def, Node& into, Node* parent);
  void instantiateList(const std::vector<NodeDef>& defs, std::vector<Node>& into, Node* parent);
  void applyBindings(const std::vector<Binding>& bindings, std::vector<Node>& a, std::vector<Node>* b);
  void dispatch(Node& target, EventKind kind);
  void retire(std::vector<Node>&& nodes);
  Node* hitIn(std::vector<Node>& nodes, float x, float y);
  Node* hitNode(Node& n, float x, float y);

  void settled() {
    if (settle_) settle_();
  }

  std::vector<HandlerEntry> handlers_;
  std::function<void()> settle_;
  std::vector<HandlerId> handlerOf_;  // by the handler's interned name, kNoHandler where none
  std::vector<std::unique_ptr<ScreenDef>> screens_;
  std::vector<std::unique_ptr<Node>> persistent_;
  std::vector<std::unique_ptr<WidgetClass>> classes_;
  std::vector<std::unique_ptr<NodeDef>> persistentDefs_;  // persistent_[k]'s def is persistentDefs_[k]

  int current_ = 0;
  int makingArtOf_ = 0;  // the screen whose art is being made, if any
  std::vector<LaterTables> later_;  // in the order given; made ones keep their screens
  int makingFrom_ = 0, makingTo_ = 0;  // the screens whose tables are being made, if any
  bool stopped_ = true;
  std::function<void(int)> screenShown_;
  std::vector<Node> things_;
  // Things that left while a tap was being handled live until the tap is done.
  std::vector<std::vector<Node>> graveyard_;
  int dispatchDepth_ = 0;
  bool finalized_ = false;
  std::uint32_t nextSerial_ = 1;
  std::uint32_t downSerial_ = 0;
  std::uint64_t revision_ = 1;
};

}  // namespace rt
