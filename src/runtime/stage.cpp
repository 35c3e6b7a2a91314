#include "runtime/stage.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

namespace rt {

namespace {

// Looked up by view, so that finding a name the game already uses allocates nothing.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct NameTable {
  std::unordered_map<std::string, NameId, NameHash, std::equal_to<>> ids;
  std::vector<std::string> names{""};  // id 0 is "no name"
};

NameTable& nameTable() {
  static NameTable table;
  return table;
}

}  // namespace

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

std::optional<NameId> knownName(std::string_view name) {
  auto& t = nameTable();
  auto it = t.ids.find(name);
  if (it == t.ids.end()) return std::nullopt;
  return it->second;
}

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

bool HandlerList::add(HandlerId h) {
  for (std::size_t i = 0; i < size_; ++i)
    if (items_[i] == h) return false;  // bound again: still runs once per tap
  if (size_ == items_.size()) throw std::logic_error("more than four handlers on one event");
  items_[size_++] = h;
  return true;
}

void WidgetClass::makeArt() const {
  if (!art) return;
  art.run(const_cast<WidgetClass&>(*this));  // the parts are the class's own cache of its art
}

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

Node* Node::child(NameId id) {
  for (auto& n : parts)
    if (n.def->id == id) return &n;
  for (auto& n : common)
    if (n.def->id == id) return &n;
  return nullptr;
}

Stage::Stage() { screens_.resize(kScreens + 1); }
Stage::~Stage() = default;

HandlerId Stage::addHandler(std::string_view name, Handler fn) {
  const NameId n = intern(name);
  if (n < handlerOf_.size() && handlerOf_[n] != kNoHandler)
    throw std::logic_error("handler defined twice: " + std::string(name));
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

ScreenDef& Stage::screen(int n) {
  if (n < 1 || n > kScreens) throw std::out_of_range("no screen " + std::to_string(n));
  if (makingArtOf_ != 0 && makingArtOf_ != n)
    throw std::logic_error("the art of screen " + std::to_string(makingArtOf_) + " makes screen " + std::to_string(n));
  if (makingFrom_ != 0 && (n < makingFrom_ || n > makingTo_))
    throw std::logic_error("the tables of screens " + std::to_string(makingFrom_) + " to " + std::to_string(makingTo_) +
                           " make screen " + std::to_string(n));
  if (!screens_[n]) {
    for (const auto& t : later_)
      if (t.make && n >= t.first && n <= t.last)
        throw std::logic_error("screen " + std::to_string(n) + " is made before the tables it waits for");
    screens_[n] = std::make_unique<ScreenDef>();
  }
  return *screens_[n];
}

void Stage::laterScreens(int first, int last, Later<void()> make) {
  if (first < 1 || last > kScreens || first > last) throw std::out_of_range("no screens " + std::to_string(first) + " to " + std::to_string(last));
  for (int n = first; n <= last; ++n)
    if (screens_[n]) throw std::logic_error("screen " + std::to_string(n) + " is made already");
  for (const auto& t : later_)
    if (first <= t.last && t.first <= last) throw std::logic_error("screens " + std::to_string(first) + " to " + std::to_string(last) + " wait twice");
  later_.push_back({first, last, std::move(make)});
}

void Stage::makeTables(std::size_t k) const {
  LaterTables t = later_[k];
  later_[k].make = {};  // made, as far as anyone asking is concerned, from now on
  // Only the handlers and bindings are touched, as finalize touches them: made tables read as
  // if they had been there from the start.
  auto& self = const_cast<Stage&>(*this);
  const std::size_t classesBefore = classes_.size();
  makingFrom_ = t.first;
  makingTo_ = t.last;
  try {
    t.make.run();
  } catch (...) {
    makingFrom_ = makingTo_ = 0;
    throw;
  }
  makingFrom_ = makingTo_ = 0;
  auto problems = self.checkBindings(true, t.first, t.last, classesBefore, false);
  if (!problems.empty()) {
    std::string all = "the tables of screens " + std::to_string(t.first) + " to " + std::to_string(t.last) + " do not hold together:";
    for (const auto& p : problems) all += "\n  " + p;
    throw std::logic_error(all);
  }
}

void Stage::makeTablesFor(int n) const {
  for (std::size_t k = 0; k < later_.size(); ++k)
    if (later_[k].make && n >= later_[k].first && n <= later_[k].last) return makeTables(k);
}

bool Stage::makeNextTables() {
  for (std::size_t k = 0; k < later_.size(); ++k)
    if (later_[k].make) {
      makeTables(k);
      break;
    }
  return tablesWaiting() > 0;
}

std::size_t Stage::tablesWaiting() const {
  std::size_t waiting = 0;
  for (const auto& t : later_) waiting += t.make ? 1 : 0;
  return waiting;
}

std::optional<std::pair<int, int>> Stage::screensMadeWith(int n) const {
  for (const auto& t : later_)
    if (n >= t.first && n <= t.last) return std::pair{t.first, t.last};
  return std::nullopt;
}

void Stage::makeAllTables() {
  while (makeNextTables()) {
  }
}

bool Stage::hasScreen(int n) const {
  if (n < 1 || n > kScreens) return false;
  if (!screens_[n]) makeTablesFor(n);
  return screens_[n] != nullptr;
}

const ScreenDef* Stage::screenDef(int n) const {
  if (!hasScreen(n)) return nullptr;
  ScreenDef& s = *screens_[n];
  if (s.art) {
    // Made once and kept: to every reader the screen is as if it had always been there.
    makingArtOf_ = n;
    try {
      s.art.run();
    } catch (...) {
      makingArtOf_ = 0;
      throw;
    }
    makingArtOf_ = 0;
  }
  return &s;
}

void Stage::screenArt(int n, Later<void()> make) { screen(n).art = std::move(make); }

void Stage::makeAllArt() {
  makeAllTables();
  std::vector<const WidgetClass*> seen;
  std::function<void(const WidgetClass*)> visitClass;
  std::function<void(const std::vector<NodeDef>&)> visitDefs = [&](const std::vector<NodeDef>& defs) {
    for (const auto& d : defs) {
      (void)d.look.get();
      if (d.widget) visitClass(d.widget);
    }
  };
  visitClass = [&](const WidgetClass* cls) {
    for (auto* s : seen)
      if (s == cls) return;
    seen.push_back(cls);
    cls->makeArt();
    for (const auto& st : cls->states) visitDefs(st.parts);
    visitDefs(cls->common);
  };
  for (int n = 1; n <= kScreens; ++n)
    if (const ScreenDef* s = screenDef(n)) visitDefs(s->things);
  for (auto& c : classes_) visitClass(c.get());
  for (auto& d : defs_) {
    (void)d->look.get();
    if (d->widget) visitClass(d->widget);
  }
}

std::vector<std::string> Stage::placementProblems() {
  makeAllArt();
  return checkBindings(true);
}

void Stage::keepClass(std::unique_ptr<WidgetClass> cls) { classes_.push_back(std::move(cls)); }
void Stage::keepDef(std::unique_ptr<NodeDef> def) { defs_.push_back(std::move(def)); }

Node& Stage::addPersistent(const NodeDef& def) {
  defs_.push_back(std::make_unique<NodeDef>(def));  // the node points at its def for the whole run
  persistent_.push_back(std::make_unique<Node>());
  Node& n = *persistent_.back();
  n.def = defs_.back().get();
  // Its state 1 binds handlers, which are known by id only once the tables are finalized.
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

std::vector<std::string> Stage::checkBindings(bool resolveHandlers, int first, int last, std::size_t classesFrom,
                                             bool persistent) {
  std::vector<std::string> problems;
  // A thing can be checked against what is placed only where the art is made.
  // Where a problem lies is spelled out only when there is one: start-up checks every table.
  auto resolve = [&](std::vector<Binding>& bindings, const auto& where, bool placed, const std::vector<NodeDef>& a,
                     const std::vector<NodeDef>* b) {
    for (auto& bnd : bindings) {
      if (resolveHandlers) {
        const NameId n = bnd.handlerName;
        if (n < handlerOf_.size() && handlerOf_[n] != kNoHandler) {
          bnd.handler = handlerOf_[n];
        } else {
          problems.push_back(where() + ": no handler named " + std::string(nameOf(bnd.handlerName)));
        }
      }
      if (placed && !findDef(a, bnd.thing) && !(b && findDef(*b, bnd.thing)))
        problems.push_back(where() + ": binds " + std::string(nameOf(bnd.thing)) + ", which is not placed there");
    }
  };
  // Every class that can be placed: kept ones, and any reachable from a placed thing.
  std::vector<const WidgetClass*> seen;
  std::function<void(const WidgetClass*)> visitClass;
  auto visitDefs = [&](const std::vector<NodeDef>& defs) {
    for (const auto& d : defs)
      if (d.widget) visitClass(d.widget);
  };
  visitClass = [&](const WidgetClass* cls) {
    for (auto* s : seen)
      if (s == cls) return;
    seen.push_back(cls);
    const bool made = !cls->art;
    for (std::size_t k = 0; k < cls->states.size(); ++k) {
      auto& st = const_cast<StateDef&>(cls->states[k]);
      resolve(st.bindings, [&] { return cls->name + " state " + std::to_string(k + 1); }, made, st.parts, &cls->common);
      visitDefs(st.parts);
    }
    visitDefs(cls->common);
  };
  for (std::size_t k = classesFrom; k < classes_.size(); ++k) visitClass(classes_[k].get());
  for (auto& p : persistent_)
    if (persistent && p->def->widget) visitClass(p->def->widget);
  for (int n = first; n <= last; ++n) {
    if (!screens_[n]) continue;
    ScreenDef& s = *screens_[n];
    const bool made = !s.art;
    resolve(s.bindings, [n] { return "screen " + std::to_string(n); }, made, s.things, nullptr);
    visitDefs(s.things);
  }
  return problems;
}

std::vector<std::string> Stage::finalize() {
  std::vector<std::string> problems = checkBindings(true);
  if (problems.empty() && !finalized_) {
    finalized_ = true;
    for (auto& p : persistent_) instantiate(*p->def, *p, nullptr);
  }
  return problems;
}

void Stage::instantiate(const NodeDef& def, Node& n, Node* parent) {
  n.def = &def;
  n.parent = parent;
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
  n.state = 0;
  if (def.widget) {
    def.widget->makeArt();
    instantiateList(def.widget->common, n.common, &n);
    if (!def.widget->states.empty()) showState(n, 1);
  }
}

void Stage::instantiateList(const std::vector<NodeDef>& defs, std::vector<Node>& into, Node* parent) {
  into.clear();
  into.resize(defs.size());  // never grows afterwards, so parent pointers stay good
  for (std::size_t i = 0; i < defs.size(); ++i) instantiate(defs[i], into[i], parent);
}

void Stage::applyBindings(const std::vector<Binding>& bindings, std::vector<Node>& a, std::vector<Node>* b) {
  for (const auto& bnd : bindings) {
    Node* target = nullptr;
    for (auto& n : a)
      if (n.def->id == bnd.thing) { target = &n; break; }
    if (!target && b)
      for (auto& n : *b)
        if (n.def->id == bnd.thing) { target = &n; break; }
    if (target) bind(*target, bnd.handler, bnd.kind);
  }
}

void Stage::retire(std::vector<Node>&& nodes) {
  if (dispatchDepth_ > 0) {
    graveyard_.push_back(std::move(nodes));
  } else {
    nodes.clear();
  }
}

void Stage::showScreen(int n) {
  const ScreenDef* def = screenDef(n);
  if (!def) throw std::logic_error("screen " + std::to_string(n) + " has no role");
  ++revision_;
  retire(std::move(things_));
  things_ = {};
  current_ = n;
  if (screenShown_) screenShown_(n);
  instantiateList(def->things, things_, nullptr);
  stopped_ = def->hasScript && def->stops;
  if (def->hasScript) {
    if (def->script) def->script();
    applyBindings(def->bindings, things_, nullptr);
  }
}

void Stage::frame() {
  if (stopped_ || current_ == 0) return;
  if (!hasScreen(current_ + 1)) return;
  showScreen(current_ + 1);
  settled();
}

void Stage::showState(Node& w, int k) {
  const WidgetClass* cls = w.def->widget;
  if (!cls || k < 1 || k > static_cast<int>(cls->states.size()))
    throw std::logic_error(std::string(w.name()) + " has no state " + std::to_string(k));
  if (w.state == k) return;
  ++revision_;
  retire(std::move(w.parts));
  w.parts = {};
  for (auto& c : w.common) {  // common parts keep their values, but are bound afresh
    c.onTap.clear();
    c.onPress.clear();
  }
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

Node& Stage::at(NameId id) {
  if (Node* n = find(id)) return *n;
  for (auto& p : persistent_) {  // a hidden widget's parts are still its parts
    if (Node* n = p->child(id)) return *n;
  }
  throw std::logic_error("nothing named " + std::string(nameOf(id)) + " on screen " + std::to_string(current_));
}

bool Stage::takesTaps(const Node& n) const {
  switch (n.def->kind) {
    case NodeKind::Hotspot: return true;
    case NodeKind::Picture: return n.def->blocksTaps || n.onTap.size() || n.onPress.size();
    case NodeKind::Text: return n.onTap.size() || n.onPress.size();
    case NodeKind::Widget: return n.def->blocksTaps;
  }
  return false;
}

Node* Stage::hitNode(Node& n, float x, float y) {
  if (!n.visible || !n.tapEnabled) return nullptr;
  if (n.def->widget) {
    if (Node* c = hitIn(n.common, x, y)) return c;
    if (Node* c = hitIn(n.parts, x, y)) return c;
  }
  if (!takesTaps(n)) return nullptr;
  float px = x, py = y;
  if (n.rotation != 0 && n.rotation % 360 != 0) {
    // Test the point in the thing's own unrotated frame.
    const Point c = n.rect().centre();
    const double a = -n.rotation * std::numbers::pi / 180.0;
    const double dx = x - c.x, dy = y - c.y;
    px = static_cast<float>(c.x + dx * std::cos(a) - dy * std::sin(a));
    py = static_cast<float>(c.y + dx * std::sin(a) + dy * std::cos(a));
  }
  return n.rect().contains(px, py) ? &n : nullptr;
}

Node* Stage::hitIn(std::vector<Node>& nodes, float x, float y) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (Node* n = hitNode(*it, x, y)) return n;
  return nullptr;
}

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
  if (--dispatchDepth_ == 0) {
    graveyard_.clear();
    settled();
  }
}

void Stage::pointerDown(float x, float y) {
  Node* n = hitTest(x, y);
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
  if (dispatchDepth_ > 0) throw std::logic_error("the stage is restored only between taps");
  if (s.persistent.size() != persistent_.size()) throw std::logic_error("a snapshot of another stage");
  ++revision_;
  current_ = s.current;
  stopped_ = s.stopped;
  downSerial_ = 0;
  things_ = s.things;
  for (auto& n : things_) adopt(n, nullptr);
  for (std::size_t i = 0; i < persistent_.size(); ++i) {
    *persistent_[i] = s.persistent[i];  // in place: the game holds these nodes by address
    adopt(*persistent_[i], nullptr);
  }
}

namespace {

void sceneOf(const std::vector<Node>& nodes, bool visible, double opacity, bool tappable, int depth,
             std::vector<SceneThing>& out);

void sceneOfNode(const Node& n, bool visible, double opacity, bool tappable, int depth,
                 std::vector<SceneThing>& out) {
  SceneThing t;
  t.def = n.def;
  t.node = &n;
  t.offset = n.totalOffset();
  t.visible = visible && n.visible;
  t.opacity = opacity * n.opacity;
  const bool enabled = tappable && n.tapEnabled;
  t.tappable = enabled && t.visible &&
               (n.def->kind == NodeKind::Hotspot || n.def->blocksTaps || n.onTap.size() || n.onPress.size());
  t.depth = depth;
  out.push_back(t);
  if (n.def->widget) {
    sceneOf(n.parts, t.visible, t.opacity, enabled, depth + 1, out);
    sceneOf(n.common, t.visible, t.opacity, enabled, depth + 1, out);
  }
}

void sceneOf(const std::vector<Node>& nodes, bool visible, double opacity, bool tappable, int depth,
             std::vector<SceneThing>& out) {
  for (const auto& n : nodes) sceneOfNode(n, visible, opacity, tappable, depth, out);
}

}  // namespace

void Stage::buildScene(Scene& out) const {
  out.screen = current_;
  const ScreenDef* def = screenDef(current_);
  out.caption = def ? std::string_view(def->caption) : std::string_view();
  out.background = def ? &def->background : nullptr;
  out.things.clear();
  sceneOf(things_, true, 1.0, true, 0, out.things);
  for (const auto& p : persistent_) sceneOfNode(*p, true, 1.0, true, 0, out.things);
}

}  // namespace rt
