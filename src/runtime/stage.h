// Our own small 2D display runtime: numbered screens with entry scripts, placed things,
// widgets with numbered states, tap and press binding, hit-testing and the Scene that hosts
// draw. It knows nothing of the game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

enum class EventKind : std::uint8_t { Tap, Press };
enum class NodeKind : std::uint8_t { Hotspot, Text, Picture, Widget };

struct WidgetClass;
struct Node;

using Handler = std::function<void(Node& target)>;

// A binding an entry script makes: thing (by name) to handler (by name, resolved once). Both
// names are interned, so the tables of a room are small plain values.
struct Binding {
  NameId thing = 0;
  NameId handlerName = 0;
  EventKind kind = EventKind::Tap;
  HandlerId handler = 0;  // filled in by Stage::finalize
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
  // Pictures and widgets take taps only when this is set (or, for pictures, when bound):
  // an overlay's backdrop must not let a finger through to the room beneath.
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
  // Makes the parts of the states (and the common parts) when the class is first placed; the
  // states and their bindings stand from the start, so the tables can be checked at once.
  mutable Later<void(WidgetClass&)> art;
  void makeArt() const;
};

struct ScreenDef {
  // Made when the screen is first shown (or first looked at): the caption, the background and
  // the placed things. Start-up needs only the screens it passes through.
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

// One drawn thing in drawing order, as a host needs it.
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

class Stage {
 public:
  static constexpr int kScreens = 444;

  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // ---- building -------------------------------------------------------------------------
  HandlerId addHandler(std::string_view name, Handler fn);
  [[nodiscard]] std::optional<HandlerId> findHandler(std::string_view name) const;
  [[nodiscard]] std::string_view handlerName(HandlerId h) const;
  ScreenDef& screen(int n);  // created empty on first use
  // Whether screen n has a role (its tables are made first, if they wait; see laterScreens).
  [[nodiscard]] bool hasScreen(int n) const;
  [[nodiscard]] bool artMade(int n) const { return hasScreen(n) && !screens_[n]->art; }
  // The screen with its art made, or nullptr when it has no role.
  [[nodiscard]] const ScreenDef* screenDef(int n) const;
  // The screen's art is made by `make` when the screen is first shown or looked at.
  void screenArt(int n, Later<void()> make);
  // Screens first to last are made by `make`, with whatever they need (handlers, widget
  // classes, art makers), the first time any screen among them is asked for; their bindings
  // are resolved then. So start-up makes only the screens it passes through and the menus, and
  // a room's tables wait until the room is wanted (or until a host has time to spare).
  void laterScreens(int first, int last, Later<void()> make);
  // Makes the first tables still waiting; false once none is left. For a host's idle time.
  bool makeNextTables();
  void makeAllTables();
  [[nodiscard]] std::size_t tablesWaiting() const;
  // The screens whose tables are (or were) made together with screen n's, if they waited.
  [[nodiscard]] std::optional<std::pair<int, int>> screensMadeWith(int n) const;
  // Makes what is still to be made: every table, every screen's art, every class's parts, every
  // look. The game never needs this; tests and tools that look over the whole game do.
  void makeAllArt();
  // Every binding of a thing that is not placed where it is bound (makes all art first).
  std::vector<std::string> placementProblems();
  // Things that stay from screen to screen (the inventory and its overlays), drawn and hit
  // above every screen's own things, in the order added. The def is copied and kept.
  Node& addPersistent(const NodeDef& def);
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& persistent() const { return persistent_; }
  // Resolves every binding's handler name; returns the problems found (empty when sound).
  // Where the art is already made, it also checks that every bound thing is placed.
  // Persistent things are put in place (state 1, bound) once the tables hold together.
  std::vector<std::string> finalize();
  void keepClass(std::unique_ptr<WidgetClass> cls);
  void keepDef(std::unique_ptr<NodeDef> def);

  // ---- the screen machine ---------------------------------------------------------------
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
  // Bumped whenever something may have changed, so a host redraws only then.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

 private:
  struct HandlerEntry {
    NameId name;
    Handler fn;
  };
  static constexpr HandlerId kNoHandler = 0xFFFF;

  // Resolves the bindings of screens first to last and of the classes kept from `classesFrom`
  // on (and of the persistent things, with `persistent`); returns the problems.
  std::vector<std::string> checkBindings(bool resolveHandlers, int first = 1, int last = kScreens,
                                         std::size_t classesFrom = 0, bool persistent = true);
  struct LaterTables {
    int first = 0, last = 0;
    Later<void()> make;
  };
  // Made once, as the art is: to every reader the tables are as if they had always been there.
  void makeTables(std::size_t k) const;
  void makeTablesFor(int n) const;
  void instantiate(const NodeDef& def, Node& into, Node* parent);
  void instantiateList(const std::vector<NodeDef>& defs, std::vector<Node>& into, Node* parent);
  void applyBindings(const std::vector<Binding>& bindings, std::vector<Node>& a, std::vector<Node>* b);
  void dispatch(Node& target, EventKind kind);
  void retire(std::vector<Node>&& nodes);
  bool takesTaps(const Node& n) const;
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
  std::vector<std::unique_ptr<NodeDef>> defs_;

  int current_ = 0;
  mutable int makingArtOf_ = 0;  // the screen whose art is being made, if any
  mutable std::vector<LaterTables> later_;  // in the order given; made ones keep their screens
  mutable int makingFrom_ = 0, makingTo_ = 0;  // the screens whose tables are being made, if any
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
