/*
 * Holds the definitions of screens, widget classes and handlers, and runs the live game made from
 * them. Showing a screen turns its defs into nodes and binds handlers to them by name; pointer
 * input then finds the topmost node and runs its handlers. Tables, art and looks are made on
 * demand through the ensure calls, each maker running once. Handlers may replace the very nodes
 * they were called for, so replaced nodes are parked until the outermost dispatch ends. Persistent
 * nodes outlive the screens, keep their addresses, and are filled in only once finalize has found
 * no problems.
 */
#include "runtime/stage.h"

#include <cmath>
#include <numbers>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace rt {

namespace {

// Looked up by view, so that finding a name the game already uses allocates nothing.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Ids count up in order of first use, and each new name goes into both members, so names[id] gives
// back what ids was asked for.
struct NameTable {
  std::unordered_map<std::string, NameId, NameHash, std::equal_to<>> ids;
  std::vector<std::string> names{""};  // id 0 is "no name"
};

// Built on the first call, so names can be interned while other static objects are still being set
// up. All stages share it.
NameTable& nameTable() {
  static NameTable table;
  return table;
}

}  // namespace

// The empty name is id 0 without ever entering the map, so knownName finds nothing for it. The
// first real name gets id 1.
NameId intern(std::string_view name) {
  if (name.empty()) return 0;
  auto& t = nameTable();
  auto it = t.ids.find(name);
  if (it != t.ids.end()) return it->second;
  auto id = static_cast<NameId>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return id;
}

// Asks without adding, so a query for an unknown name leaves the table as it was.
std::optional<NameId> knownName(std::string_view name) {
  auto& t = nameTable();
  auto it = t.ids.find(name);
  if (it == t.ids.end()) return std::nullopt;
  return it->second;
}

// The view holds only until another new name is interned: growing the vector may move the strings.
// An unknown id gives an empty view.
std::string_view nameOf(NameId id) {
  auto& t = nameTable();
  return id < t.names.size() ? std::string_view(t.names[id]) : std::string_view();
}

NodeDef placedAt(NodeKind kind, const char* name, std::size_t length, float x, float y, float w, float h,
                 LookSource&& look) {
  NodeDef d;
  d.kind = kind;
  d.name.assign(name, length);
  d.id = intern(d.name);
  d.rect = {x, y, w, h};
  d.look = std::move(look);
  return d;
}

NodeDef placedAt(NodeKind kind, const char* name, std::size_t length, float x, float y, float w, float h,
                 Look&& look) {
  return placedAt(kind, name, length, x, y, w, h, LookSource(std::move(look)));
}

NodeDef textDisplay(std::string_view name, Rect r, std::string text, TextStyle style, LookSource look) {
  NodeDef d;
  d.kind = NodeKind::Text;
  d.name = name;
  d.id = intern(name);
  d.rect = r;
  d.text = std::move(text);
  d.textStyle = style;
  d.look = std::move(look);
  return d;
}

NodeDef widgetNode(std::string_view name, Rect r, const WidgetClass& cls, LookSource look) {
  NodeDef d;
  d.kind = NodeKind::Widget;
  d.name = name;
  d.id = intern(name);
  d.rect = r;
  d.look = std::move(look);
  d.widget = &cls;
  return d;
}

// The search for a duplicate comes before the check for room, so binding a handler again on a full
// list returns false rather than throwing.
bool HandlerList::add(HandlerId h) {
  for (std::size_t i = 0; i < size_; ++i)
    if (items_[i] == h) return false;  // bound again: still runs once per tap
  if (size_ == items_.size()) throw std::logic_error("more than four handlers on one event");
  items_[size_++] = h;
  return true;
}

// Adds up the offsets of the thing and of every widget around it, so moving a widget moves its
// parts without touching them. A part defined at x 100 with offset 5, in a widget offset by 20,
// lies at 125.
Point Node::totalOffset() const {
  Point o = offset;
  for (const Node* p = parent; p; p = p->parent) {
    o.x += p->offset.x;
    o.y += p->offset.y;
  }
  return o;
}

Rect Node::rect() const {
  const Point o = totalOffset();
  return {def->rect.x + o.x, def->rect.y + o.y, def->rect.w, def->rect.h};
}

int Node::stateCount() const {
  return def->widget ? static_cast<int>(def->widget->states.size()) : 0;
}

// Looks one level down only, at the parts of the state on show before the common parts, and
// whether or not they are visible.
Node* Node::child(NameId id) {
  for (auto& n : parts)
    if (n.def->id == id) return &n;
  for (auto& n : common)
    if (n.def->id == id) return &n;
  return nullptr;
}

// One slot more than there are screens, so that a screen's number is its index; slot 0 stays
// unused.
Stage::Stage() { screens_.resize(kScreens + 1); }
Stage::~Stage() = default;

HandlerId Stage::addHandler(std::string_view name, Handler fn) {
  const NameId n = intern(name);
  if (n < handlerOf_.size() && handlerOf_[n] != kNoHandler)
    throw std::logic_error("handler defined twice: " + std::string(name));
  // The id kNoHandler means that a name has no handler, so no real handler may be given it.
  if (handlers_.size() >= kNoHandler) throw std::length_error("too many handlers");
  const auto id = static_cast<HandlerId>(handlers_.size());
  handlers_.push_back({n, std::move(fn)});
  if (n >= handlerOf_.size()) handlerOf_.resize(n + 1u, kNoHandler);
  handlerOf_[n] = id;
  return id;
}

std::optional<HandlerId> Stage::findHandler(std::string_view name) const {
  const auto n = knownName(name);
  if (!n || *n >= handlerOf_.size() || handlerOf_[*n] == kNoHandler) return std::nullopt;
  return handlerOf_[*n];
}

std::string_view Stage::handlerName(HandlerId h) const {
  return h < handlers_.size() ? nameOf(handlers_[h].name) : std::string_view();
}

// While a screen's art runs it may touch that screen alone, and while tables are made only the
// screens of their range. Zero in makingArtOf_ or makingFrom_ means that nothing of that kind is
// under way.
void Stage::checkMaking(int n) const {
  if (n < 1 || n > kScreens) throw std::out_of_range("no screen " + std::to_string(n));
  if (makingArtOf_ != 0 && makingArtOf_ != n)
    throw std::logic_error("the art of screen " + std::to_string(makingArtOf_) + " makes screen " + std::to_string(n));
  if (makingFrom_ != 0 && (n < makingFrom_ || n > makingTo_))
    throw std::logic_error("the tables of screens " + std::to_string(makingFrom_) + " to " + std::to_string(makingTo_) +
                           " make screen " + std::to_string(n));
}

ScreenDef& Stage::ensureScreen(int n) {
  checkMaking(n);
  if (!screens_[n]) {
    // A maker is dropped before it runs, so its range no longer counts as waiting by the time it
    // creates its own screens. This catches anyone else who creates one of them too early.
    if (tablesWait(n))
      throw std::logic_error("screen " + std::to_string(n) + " is made before the tables it waits for");
    screens_[n] = std::make_unique<ScreenDef>();
  }
  return *screens_[n];
}

ScreenDef& Stage::screen(int n) {
  checkMaking(n);
  if (!screens_[n]) throw std::logic_error("screen " + std::to_string(n) + " is not there to be filled");
  return *screens_[n];
}

void Stage::screenArt(int n, Later<void()> make) { ensureScreen(n).art = std::move(make); }

void Stage::laterScreens(int first, int last, Later<void()> make) {
  if (first < 1 || last > kScreens || first > last) throw std::out_of_range("no screens " + std::to_string(first) + " to " + std::to_string(last));
  for (int n = first; n <= last; ++n)
    if (screens_[n]) throw std::logic_error("screen " + std::to_string(n) + " is made already");
  // Two ranges overlap when each starts no later than the other ends: 10 to 28 and 31 to 51 do
  // not, since 31 is past 28. Entries stay in the list once made, so a used range cannot be
  // claimed again.
  for (const auto& t : later_)
    if (first <= t.last && t.first <= last) throw std::logic_error("screens " + std::to_string(first) + " to " + std::to_string(last) + " wait twice");
  later_.push_back({first, last, std::move(make)});
}

void Stage::makeTables(std::size_t k) {
  const int first = later_[k].first, last = later_[k].last;
  // Classes kept from this index on came with these tables, so the check below covers them and
  // leaves out the older ones.
  const std::size_t classesBefore = classes_.size();
  makingFrom_ = first;
  makingTo_ = last;
  try {
    later_[k].make.run();  // made, as far as anyone asking is concerned, from now on
  } catch (...) {
    // Left set, the range would make checkMaking refuse every screen outside it from then on.
    makingFrom_ = makingTo_ = 0;
    throw;
  }
  makingFrom_ = makingTo_ = 0;
  auto problems = bindingProblems(first, last, classesBefore, false);
  if (!problems.empty()) {
    std::string all = "the tables of screens " + std::to_string(first) + " to " + std::to_string(last) + " do not hold together:";
    for (const auto& p : problems) all += "\n  " + p;
    throw std::logic_error(all);
  }
}

bool Stage::tablesWait(int n) const {
  for (const auto& t : later_)
    if (t.make && n >= t.first && n <= t.last) return true;
  return false;
}

std::size_t Stage::tablesWaiting() const {
  std::size_t waiting = 0;
  for (const auto& t : later_) waiting += t.make ? 1 : 0;
  return waiting;
}

// Answers for tables already made as well as for waiting ones, as entries are never taken off the
// list. A screen outside every range gives nothing.
std::optional<std::pair<int, int>> Stage::screensMadeWith(int n) const {
  for (const auto& t : later_)
    if (n >= t.first && n <= t.last) return std::pair{t.first, t.last};
  return std::nullopt;
}

// Makes the tables that cover the screen, if they still wait, and tells whether the screen then
// exists. Ranges never overlap, so the first match is the only one. A number out of range gives
// false, which is how frame stops after the last screen.
bool Stage::ensureTables(int n) {
  if (n < 1 || n > kScreens) return false;
  for (std::size_t k = 0; k < later_.size(); ++k)
    if (later_[k].make && n >= later_[k].first && n <= later_[k].last) {
      makeTables(k);
      break;
    }
  return screens_[n] != nullptr;
}

void Stage::ensureAllTables() {
  for (std::size_t k = 0; k < later_.size(); ++k)
    if (later_[k].make) makeTables(k);
}

const ScreenDef* Stage::screenDef(int n) const {
  if (n < 1 || n > kScreens) return nullptr;
  return screens_[n].get();
}

// Tables come first because they create the screen that the art then fills. Gives null when there
// is no such screen.
const ScreenDef* Stage::ensureScreenMade(int n) {
  if (!ensureTables(n)) return nullptr;
  ScreenDef& s = *screens_[n];
  if (s.art) {
    makingArtOf_ = n;
    try {
      s.art.run();  // made, from now on, to anyone who asks while it is made too
    } catch (...) {
      makingArtOf_ = 0;
      throw;
    }
    makingArtOf_ = 0;
  }
  return &s;
}

// Turns a const reference into the stage's own changeable class. The address is compared as well
// as the index, so a copy that carries the same keptAt is refused.
WidgetClass& Stage::ownClass(const WidgetClass& cls) {
  if (cls.keptAt < classes_.size() && classes_[cls.keptAt].get() == &cls) return *classes_[cls.keptAt];
  throw std::logic_error("the class " + cls.name + " is not one the stage keeps");
}

const WidgetClass& Stage::ensureClass(const WidgetClass& cls) {
  // With no art waiting, the class is returned as it is, even if the stage does not keep it; only
  // a waiting one has to be the stage's own.
  if (!cls.art) return cls;
  WidgetClass& own = ownClass(cls);
  own.art.run(own);
  return own;
}

void Stage::ensureLookOf(NodeDef& def) { (void)def.look.ensure(); }

namespace {

// Where a node lies among `nodes`, or nothing when it is not one of them.
std::optional<std::size_t> indexAmong(const std::vector<Node>& nodes, const Node& n) {
  // std::less orders pointers into unrelated arrays, where a plain < promises nothing.
  const std::less<const Node*> before;
  if (nodes.empty() || before(&n, nodes.data()) || !before(&n, nodes.data() + nodes.size())) return std::nullopt;
  return static_cast<std::size_t>(&n - nodes.data());
}

}  // namespace

// Every node the stage holds was made one for one from a list of defs the stage owns: the
// current screen's things, a widget class's common parts or a state's parts, the persistent
// things' own copies. So the stage finds its own node, and the def it was made from, by
// position.
Stage::OnStage Stage::locate(const Node& n) {
  // Finds the changeable node and its def together, by looking in the list the node must come
  // from: its parent's parts, the screen's things or the persistent nodes.
  OnStage at;
  if (Node* w = n.parent) {
    WidgetClass& cls = ownClass(*w->def->widget);
    if (auto k = indexAmong(w->common, n)) {
      at = {&w->common[*k], &cls.common[*k]};
    } else if (auto j = indexAmong(w->parts, n); j && w->state >= 1) {
      // States count from 1, so the parts on show come from states[state - 1].
      at = {&w->parts[*j], &cls.states[static_cast<std::size_t>(w->state - 1)].parts[*j]};
    }
  } else if (auto k = indexAmong(things_, n)) {
    at = {&things_[*k], &screens_[current_]->things[*k]};
  } else {
    for (std::size_t p = 0; p < persistent_.size(); ++p)
      if (persistent_[p].get() == &n) at = {persistent_[p].get(), persistentDefs_[p].get()};
  }
  // Also refuses a node whose def is not the one at its position, and a top-level thing that a
  // screen change has already taken off.
  if (!at.node || at.def != n.def) throw std::logic_error(std::string(n.name()) + " is not on the stage");
  return at;
}

Node& Stage::own(const Node& thing) { return *locate(thing).node; }

const Look& Stage::ensureLook(const Node& thing) {
  // A look already made needs no search, so this also serves a node that is no longer on the
  // stage.
  if (thing.def->look.made()) return thing.def->look.get();
  return locate(thing).def->look.ensure();
}

// Gathers what a screen shows on entry from its defs alone, with no nodes made and no scripts run.
// Hidden things are left out and their looks stay unmade; widgets stand in their first state.
struct Stage::FirstPlaced {
  Stage& stage;
  std::vector<SceneThing>& out;
  bool thing(NodeDef& d, const SceneThing& seen) {
    if (!seen.visible) return false;
    ensureLookOf(d);
    out.push_back(seen);
    return true;
  }
  template <typename Walk>
  void inside(NodeDef& d, Walk&& walk) {
    // The class's art is handed the class to work on, so it has to run before the states and
    // common parts are read.
    stage.ensureClass(*d.widget);
    WidgetClass& cls = stage.ownClass(*d.widget);
    if (cls.states.empty()) return;
    walk(cls.states.front().parts);
    walk(cls.common);
  }
};

std::vector<SceneThing> Stage::ensureFirstPlaced(int n) {
  std::vector<SceneThing> out;
  if (!ensureScreenMade(n)) return out;
  FirstPlaced placed{*this, out};
  walkThings(screens_[n]->things, placed);
  return out;
}

// The order matters: tables create the screens, a screen's art runs before its things are read,
// and classes follow because the earlier steps may keep new ones.
void Stage::ensureAll() {
  ensureAllTables();
  for (int n = 1; n <= kScreens; ++n)
    if (ensureScreenMade(n))
      for (NodeDef& d : screens_[n]->things) ensureLookOf(d);
  for (std::size_t k = 0; k < classes_.size(); ++k) {  // by index: a class's art may keep more classes
    WidgetClass& cls = *classes_[k];
    ensureClass(cls);
    for (NodeDef& d : cls.common) ensureLookOf(d);
    for (StateDef& st : cls.states)
      for (NodeDef& d : st.parts) ensureLookOf(d);
  }
  for (auto& d : persistentDefs_) ensureLookOf(*d);
}

// The index noted here is how ownClass finds the class again, so kept classes must not be removed
// or reordered.
void Stage::keepClass(std::unique_ptr<WidgetClass> cls) {
  cls->keptAt = classes_.size();
  classes_.push_back(std::move(cls));
}

// Node and def each have a heap block of their own, so references to them survive later additions.
// One added before finalize stays unfilled until then.
Node& Stage::addPersistent(const NodeDef& def) {
  persistentDefs_.push_back(std::make_unique<NodeDef>(def));  // the node points at its def for the whole run
  persistent_.push_back(std::make_unique<Node>());
  Node& n = *persistent_.back();
  n.def = persistentDefs_.back().get();
  // Its state 1 binds handlers, which are known only once the tables are finalized.
  if (finalized_) instantiate(*n.def, n, nullptr);
  return n;
}

namespace {

const NodeDef* findDef(const std::vector<NodeDef>& defs, NameId id) {
  for (const auto& d : defs)
    if (d.id == id) return &d;
  return nullptr;
}

}  // namespace

// Where a problem lies is spelled out only when there is one: start-up checks every table.
struct Stage::BindingCheck {
  const Stage& stage;
  std::vector<std::string> problems;
  // The class whose states are being checked. It has to be set before state is called, which reads
  // it without a test.
  const WidgetClass* cls = nullptr;

  // A thing can be checked against what is placed only where the art is made.
  template <typename Where>
  void bindings(const std::vector<Binding>& bs, const Where& where, bool made, const std::vector<NodeDef>& a,
                const std::vector<NodeDef>* b) {
    for (const Binding& bnd : bs) {
      if (stage.handlerFor(bnd.handlerName) == kNoHandler)
        problems.push_back(where() + ": no handler named " + std::string(nameOf(bnd.handlerName)));
      if (made && !findDef(a, bnd.thing) && !(b && findDef(*b, bnd.thing)))
        problems.push_back(where() + ": binds " + std::string(nameOf(bnd.thing)) + ", which is not placed there");
    }
  }
  void thing(const NodeDef&) {}
  void widgetClass(const WidgetClass& c) { cls = &c; }
  // The index counts from 0, while the message names states from 1, as showState does.
  void state(std::size_t k, const StateDef& st) {
    const WidgetClass& c = *cls;
    bindings(st.bindings, [&] { return c.name + " state " + std::to_string(k + 1); }, !c.art, st.parts, &c.common);
  }
};

// Checks the classes from classesFrom on, the screens in the range that exist, and the persistent
// things if asked. Screens whose tables still wait are passed over here; makeTables checks them
// once they are made.
std::vector<std::string> Stage::bindingProblems(int first, int last, std::size_t classesFrom, bool persistent) const {
  BindingCheck check{*this, {}};
  EveryThing<BindingCheck> every(check);
  for (std::size_t k = classesFrom; k < classes_.size(); ++k) every.walkClass(*classes_[k]);
  if (persistent)
    for (const auto& p : persistent_) every.walkOne(*p->def);
  for (int n = first; n <= last; ++n) {
    const ScreenDef* s = screenDef(n);
    if (!s) continue;
    check.bindings(s->bindings, [n] { return "screen " + std::to_string(n); }, !s->art, s->things, nullptr);
    every.walk(s->things);
  }
  return std::move(check.problems);
}

std::vector<std::string> Stage::placementProblems() const { return bindingProblems(); }

// With any problem found, nothing is instantiated and the stage stays unfinalized, so it can be
// called again. After a success, another call only repeats the check.
std::vector<std::string> Stage::finalize() {
  std::vector<std::string> problems = bindingProblems();
  if (problems.empty() && !finalized_) {
    finalized_ = true;
    for (auto& p : persistent_) instantiate(*p->def, *p, nullptr);
  }
  return problems;
}

void Stage::instantiate(const NodeDef& def, Node& n, Node* parent) {
  n.def = &def;
  n.parent = parent;
  // Each filling gives a new serial, so pointerUp can tell a new node from an old one even at the
  // same address.
  n.serial = nextSerial_++;
  n.visible = def.visible;
  n.opacity = def.opacity;
  n.tapEnabled = def.tapEnabled;
  n.rotation = normaliseRotation(def.rotation);
  n.tint = def.tint;
  n.text = def.text;
  n.offset = {};
  n.onTap.clear();
  n.onPress.clear();
  // Must be 0 before showState below, which does nothing when the wanted state is already on show.
  n.state = 0;
  if (def.widget) {
    const WidgetClass& cls = ensureClass(*def.widget);
    // Common parts are made before the first state, whose bindings may name them.
    instantiateList(cls.common, n.common, &n);
    if (!cls.states.empty()) showState(n, 1);
  }
}

void Stage::instantiateList(const std::vector<NodeDef>& defs, std::vector<Node>& into, Node* parent) {
  into.clear();
  into.resize(defs.size());  // never grows afterwards, so parent pointers stay good
  for (std::size_t i = 0; i < defs.size(); ++i) instantiate(defs[i], into[i], parent);
}

// Where a state's part and a common part share an id, the state's part is bound. A binding whose
// thing is not placed is skipped, but a missing handler throws.
void Stage::applyBindings(const std::vector<Binding>& bindings, std::vector<Node>& a, std::vector<Node>* b) {
  for (const auto& bnd : bindings) {
    Node* target = nullptr;
    for (auto& n : a)
      if (n.def->id == bnd.thing) { target = &n; break; }
    if (!target && b)
      for (auto& n : *b)
        if (n.def->id == bnd.thing) { target = &n; break; }
    if (!target) continue;
    const HandlerId h = handlerFor(bnd.handlerName);
    if (h == kNoHandler) throw std::logic_error("no handler named " + std::string(nameOf(bnd.handlerName)));
    bind(*target, h, bnd.kind);
  }
}

// A running handler may still hold a reference to one of these nodes. Moving the vector leaves its
// elements where they are, so such references stay good until dispatch empties the graveyard.
void Stage::retire(std::vector<Node>&& nodes) {
  if (dispatchDepth_ > 0) {
    graveyard_.push_back(std::move(nodes));
  } else {
    nodes.clear();
  }
}

void Stage::showScreen(int n) {
  // Made before anything changes, so a screen that is missing or fails to be made leaves the old
  // one on show.
  const ScreenDef* def = ensureScreenMade(n);
  if (!def) throw std::logic_error("screen " + std::to_string(n) + " has no role");
  ++revision_;
  retire(std::move(things_));
  things_ = {};
  current_ = n;
  // Runs when current_ already names the new screen but none of its things exist yet.
  if (screenShown_) screenShown_(n);
  instantiateList(def->things, things_, nullptr);
  // A screen without a script never stops, so the next frame moves on from it.
  stopped_ = def->hasScript && def->stops;
  if (def->hasScript) {
    if (def->script) def->script();
    // Only the screen's own things can be bound here; parts inside widgets are bound by their
    // state.
    applyBindings(def->bindings, things_, nullptr);
  }
}

// Steps on by one screen per call until a screen stops, making the next screen's tables when they
// are first needed.
void Stage::frame() {
  if (stopped_ || current_ == 0) return;
  if (!ensureTables(current_ + 1)) return;
  showScreen(current_ + 1);
  settled();
}

void Stage::showState(Node& w, int k) {
  const WidgetClass* cls = w.def->widget;
  if (!cls || k < 1 || k > static_cast<int>(cls->states.size()))
    throw std::logic_error(std::string(w.name()) + " has no state " + std::to_string(k));
  // Asking for the state on show neither resets its parts nor runs its script again.
  if (w.state == k) return;
  ++revision_;
  retire(std::move(w.parts));
  w.parts = {};
  for (auto& c : w.common) {  // common parts keep their values, but are bound afresh
    c.onTap.clear();
    c.onPress.clear();
  }
  // Set before the parts are made and the script runs, since locate uses it to find the defs of
  // the parts.
  w.state = k;
  const StateDef& st = cls->states[static_cast<std::size_t>(k - 1)];
  instantiateList(st.parts, w.parts, &w);
  if (st.script) st.script(w);
  applyBindings(st.bindings, w.parts, &w.common);
}

void Stage::bind(Node& thing, HandlerId h, EventKind kind) {
  (kind == EventKind::Tap ? thing.onTap : thing.onPress).add(h);
}

namespace {

// Searches in depth, parts before common parts. A hidden thing can itself be found, but a hidden
// widget is not entered.
Node* findIn(std::vector<Node>& nodes, NameId id) {
  for (auto& n : nodes) {
    if (n.def->id == id) return &n;
    if (n.def->widget && n.visible) {
      if (Node* c = findIn(n.parts, id)) return c;
      if (Node* c = findIn(n.common, id)) return c;
    }
  }
  return nullptr;
}

}  // namespace

Node* Stage::find(NameId id) {
  // Unnamed things all have id 0, so without this the first of them would match.
  if (id == 0) return nullptr;
  if (Node* n = findIn(things_, id)) return n;
  for (auto& p : persistent_) {
    if (p->def->id == id) return p.get();
  }
  for (auto& p : persistent_) {
    if (!p->visible) continue;
    if (Node* n = findIn(p->parts, id)) return n;
    if (Node* n = findIn(p->common, id)) return n;
  }
  return nullptr;
}

Node* Stage::find(std::string_view name) { return find(intern(name)); }

// Like find, but throws when there is nothing. Before that it tries the direct children of
// persistent widgets, hidden ones included.
Node& Stage::at(NameId id) {
  if (Node* n = find(id)) return *n;
  for (auto& p : persistent_) {  // a hidden widget's parts are still its parts
    if (Node* n = p->child(id)) return *n;
  }
  throw std::logic_error("nothing named " + std::string(nameOf(id)) + " on screen " + std::to_string(current_));
}

// Turning (10,0) about the origin by 90 degrees gives (0,10). hitNode passes the negative angle to
// undo a thing's own rotation.
Point turnedAbout(Point p, Point centre, int degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return {static_cast<float>(centre.x + dx * std::cos(a) - dy * std::sin(a)),
          static_cast<float>(centre.y + dx * std::sin(a) + dy * std::cos(a))};
}

Node* Stage::hitNode(Node& n, float x, float y) {
  // A hidden or disabled widget shuts out its parts as well.
  if (!n.visible || !n.tapEnabled) return nullptr;
  if (n.def->widget) {
    // Common parts come after the state's parts in the scene, so they are tried first, and the
    // widget itself last.
    if (Node* c = hitIn(n.common, x, y)) return c;
    if (Node* c = hitIn(n.parts, x, y)) return c;
  }
  if (!takesTaps(n)) return nullptr;
  Point p{x, y};
  // Test the point in the thing's own unrotated frame.
  if (n.rotation != 0 && n.rotation % 360 != 0) p = turnedAbout(p, n.rect().centre(), -n.rotation);
  return n.rect().contains(p.x, p.y) ? &n : nullptr;
}

Node* Stage::hitIn(std::vector<Node>& nodes, float x, float y) {
  // Backwards, because a later node lies over an earlier one.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (Node* n = hitNode(*it, x, y)) return n;
  return nullptr;
}

// Persistent things come last in the scene, above everything on the screen, so they are tried
// first.
Node* Stage::hitTest(float x, float y) {
  for (auto it = persistent_.rbegin(); it != persistent_.rend(); ++it)
    if (Node* n = hitNode(**it, x, y)) return n;
  return hitIn(things_, x, y);
}

void Stage::dispatch(Node& target, EventKind kind) {
  // The list as it stands when the tap arrives: handlers that rebind or leave don't change it.
  const HandlerList list = kind == EventKind::Tap ? target.onTap : target.onPress;
  if (list.size() == 0) return;
  ++revision_;
  ++dispatchDepth_;
  for (HandlerId h : list) handlers_[h].fn(target);
  // Only the outermost dispatch may free parked nodes: a handler further out could still be using
  // one.
  if (--dispatchDepth_ == 0) {
    graveyard_.clear();
    settled();
  }
}

void Stage::pointerDown(float x, float y) {
  Node* n = hitTest(x, y);
  // The serial is kept rather than the address, as the press handlers may replace the node before
  // the finger lifts. If serial 12 gives way to serial 40 at the same spot, lifting there makes no
  // tap.
  downSerial_ = n ? n->serial : 0;
  if (n) dispatch(*n, EventKind::Press);
}

void Stage::pointerUp(float x, float y) {
  const std::uint32_t down = downSerial_;
  downSerial_ = 0;
  if (down == 0) return;
  Node* n = hitTest(x, y);
  if (n && n->serial == down) dispatch(*n, EventKind::Tap);
}

namespace {

// Copied nodes still point at the widgets they were copied from.
void adopt(Node& n, Node* parent) {
  n.parent = parent;
  for (auto& c : n.common) adopt(c, &n);
  for (auto& c : n.parts) adopt(c, &n);
}

}  // namespace

// The copied nodes share the stage's defs, and their parent pointers still lead to the originals
// until restore sets them right.
Stage::Snapshot Stage::snapshot() const {
  Snapshot s;
  s.current = current_;
  s.stopped = stopped_;
  s.things = things_;
  s.persistent.reserve(persistent_.size());
  for (const auto& p : persistent_) s.persistent.push_back(*p);
  return s;
}

void Stage::restore(const Snapshot& s) {
  // Overwriting the nodes during a dispatch would destroy those the running handler was given.
  if (dispatchDepth_ > 0) throw std::logic_error("the stage is restored only between taps");
  if (s.persistent.size() != persistent_.size()) throw std::logic_error("a snapshot of another stage");
  ++revision_;
  current_ = s.current;
  stopped_ = s.stopped;
  // A press begun before the restore must not end as a tap after it.
  downSerial_ = 0;
  things_ = s.things;
  for (auto& n : things_) adopt(n, nullptr);
  for (std::size_t i = 0; i < persistent_.size(); ++i) {
    *persistent_[i] = s.persistent[i];  // in place: the game holds these nodes by address
    adopt(*persistent_[i], nullptr);
  }
}

namespace {

// The scene: every thing as it stands now, inside a widget the parts of its state on show, then
// its common parts.
struct AsTheyStand {
  std::vector<SceneThing>& out;
  bool thing(const Node&, const SceneThing& seen) {
    out.push_back(seen);
    return true;
  }
  template <typename Walk>
  void inside(const Node& n, Walk&& walk) {
    walk(n.parts);
    walk(n.common);
  }
};

}  // namespace

// The caption and background are borrowed from the screen's def, not copied. With no screen on
// show the caption is empty and the background null.
void Stage::buildScene(Scene& out) const {
  out.screen = current_;
  const ScreenDef* def = screenDef(current_);
  out.caption = def ? std::string_view(def->caption) : std::string_view();
  out.background = def ? &def->background : nullptr;
  out.things.clear();
  AsTheyStand scene{out.things};
  walkThings(things_, scene);
  for (const auto& p : persistent_) {
    // A persistent node stands alone, so it is passed as a span of one to go through the same
    // walk.
    const std::span<const Node> one(p.get(), 1);
    walkThings(one, scene);
  }
}

}  // namespace rt
