// The item widget kind and the close-up overlays, driven by the tables of item_tables.cpp and
// overlay_tables.cpp.
#include "inventory/inventory.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "art/layout.h"
#include "art/props.h"
#include "inventory/looks.h"
#include "inventory/tables.h"
#include "runtime/fault.h"

namespace inventory {

namespace {

constexpr std::array<std::string_view, kItemCount> kItemNames = {
#define ITEM(name, room) #name,
#include "inventory/items.def"
#undef ITEM
};
constexpr std::array<std::string_view, kOverlayCount> kOverlayNames = {
#define OVERLAY(name, room, states) #name,
#include "inventory/overlays.def"
#undef OVERLAY
};
constexpr std::array<std::string_view, kOverlayCount> kOverlayRooms = {
#define OVERLAY(name, room, states) room,
#include "inventory/overlays.def"
#undef OVERLAY
};

constexpr std::string_view kCoinsText = "coins5_txt";

std::size_t index(Item i) { return static_cast<std::size_t>(i); }
std::size_t index(Overlay o) { return static_cast<std::size_t>(o); }

struct Where {
  const RoomTable* room = nullptr;
  const ItemRow* row = nullptr;
  int slot = 0;
};

// Every item's row and room, found once.
const std::array<Where, kItemCount>& where() {
  static const std::array<Where, kItemCount> all = [] {
    std::array<Where, kItemCount> w{};
    for (const auto& room : roomTables()) {
      int slot = 0;
      for (const auto& row : room.items) w[index(row.item)] = {&room, &row, slot++};
    }
    return w;
  }();
  return all;
}

const ItemRow& rowOf(Item i) {
  const Where& w = where()[index(i)];
  if (!w.row) FR_FAULT(std::logic_error, "the item " + std::string(itemName(i)) + " has no row in its room's table");
  return *w.row;
}

const StageRule* ruleOf(Item i) {
  const Where& w = where()[index(i)];
  if (!w.room) return nullptr;
  for (const auto& r : w.room->rules)
    if (r.item == i) return &r;
  return nullptr;
}

bool allHold(const GameRoot& root, std::initializer_list<Flag> flags) {
  return std::all_of(flags.begin(), flags.end(), [&](Flag f) { return root.flag(f); });
}

// The first test of the rule that holds, or nothing when none does.
const RuleTest* firstHolding(const GameRoot& root, const StageRule& rule) {
  for (const auto& t : rule.tests)
    if (allHold(root, t.all)) return &t;
  return nullptr;
}

bool isOpensOnly(const ItemRow& row) { return row.stages.size() == 1 && at(row.stages, 0).kind == Kind::OpensOnly; }

int stateCountOf(const ItemRow& row) { return isOpensOnly(row) ? 1 : 2 * static_cast<int>(row.stages.size()); }

rt::Node& itemNode(GameRoot& root, Item i) { return item(root, i); }

std::string coinsText(GameRoot& root) {
  rt::Node* t = itemNode(root, Item::Coins_5).child(rt::intern(kCoinsText));
  return t ? t->text : std::string();
}

// Another item of the room goes back to the plain state of the stage its rule gives (hidden
// widgets too); a rule may close a close-up with it (the washed cloth's).
void putBack(GameRoot& root, const ItemRow& row) {
  if (isOpensOnly(row)) return;
  std::optional<int> stage;
  if (const StageRule* rule = ruleOf(row.item)) {
    if (const RuleTest* t = firstHolding(root, *rule)) {
      if (t->alsoHides) hideOverlay(root, *t->alsoHides);
      stage = t->stage;
    } else {
      stage = rule->otherwise;
    }
  } else {
    stage = 1;
  }
  if (stage) showStage(root, row.item, *stage);
}

bool setsFocus(GameRoot& root, const StageRow& st) {
  switch (st.kind) {
    case Kind::Usable:
    case Kind::UsableExamine: return true;
    case Kind::UsableAtFour: return coinsText(root) == kAllCoins;
    default: return false;
  }
}

void openShows(GameRoot& root, const Shows& shows) {
  rt::Node& ov = overlay(root, shows.overlay);
  if (shows.state) root.stage().showState(ov, shows.state->of(root));
  ov.visible = true;
}

// focusItem of stage k (1-based): the room's selection group, the stage's own effect, then
// the highlighted state.
void focusItem(GameRoot& root, const RoomTable& room, const ItemRow& row, int k) {
  const StageRow& st = at(row.stages, static_cast<std::size_t>(k - 1));
  for (Flag f : room.selectionGroup)
    if (f != row.focus) root.clear(f);
  for (Overlay o : st.hides) hideOverlay(root, o);
  for (const auto& other : room.items)
    if (&other != &row) putBack(root, other);

  if (setsFocus(root, st)) root.set(*row.focus);
  if (st.shows) openShows(root, *st.shows);
  if (st.sound) root.play(*st.sound);
  root.stage().showState(itemNode(root, row.item), 2 * k);
}

void defocusItem(GameRoot& root, const ItemRow& row, int k) {
  const StageRow& st = at(row.stages, static_cast<std::size_t>(k - 1));
  switch (st.kind) {
    case Kind::Usable:
    case Kind::UsableAtFour: root.clear(*row.focus); break;
    case Kind::Examine:
      if (!st.defocusKeepsOverlay) hideOverlay(root, st.shows->overlay);
      break;
    case Kind::UsableExamine:
      root.clear(*row.focus);
      hideOverlay(root, st.shows->overlay);
      break;
    case Kind::HighlightOnly:
    case Kind::OpensOnly: break;
  }
  root.stage().showState(itemNode(root, row.item), 2 * k - 1);
}

// Sd_7b's one button: its close-up opens over the others; nothing else changes.
void opensOnly(GameRoot& root, const StageRow& st) {
  for (Overlay o : st.hides) hideOverlay(root, o);
  openShows(root, *st.shows);
}

// ---- building the widgets ---------------------------------------------------------------------

// Item looks are made when the item first shows in the bar: most items of a run never do.
rt::NodeDef tileButton(std::string name, rt::Rect slot, std::string_view prefix, bool highlighted) {
  const StageLook& l = stageLook(prefix);
  return rt::hotspot(name, slot, rt::LookSource::later([slot, &l, highlighted] {
                       return art::itemTile(slot, l.icon, l.colour, l.label, highlighted);
                     }));
}

void buildItem(GameRoot& root, const RoomTable& room, const ItemRow& row, int slot) {
  const rt::Rect r = slotRect(slot, static_cast<int>(room.items.size()));
  rt::WidgetClass& cls = root.widgetClass(std::string(row.cls), stateCountOf(row));
  if (isOpensOnly(row)) {
    const StageRow& st = at(row.stages, 0);
    const std::string p(st.prefix);
    cls.states[0].parts.push_back(tileButton(p + "_foc", r, st.prefix, false));
    cls.states[0].bindings.push_back(shell::on(p + "_foc", p + "f"));
    root.handler(p + "f", [&root, &st](rt::Node&) { opensOnly(root, st); });
  } else {
    for (std::size_t i = 0; i < row.stages.size(); ++i) {
      const StageRow& st = at(row.stages, i);
      const int k = static_cast<int>(i) + 1;
      const std::string p(st.prefix);
      rt::StateDef& plain = cls.states[2 * i];
      rt::StateDef& lit = cls.states[2 * i + 1];
      plain.parts.push_back(tileButton(p + "_foc", r, st.prefix, false));
      plain.bindings.push_back(shell::on(p + "_foc", p + "f"));
      lit.parts.push_back(tileButton(p + "_dis", r, st.prefix, true));
      lit.bindings.push_back(shell::on(p + "_dis", p + "d"));
      root.handler(p + "f", [&root, &room, &row, k](rt::Node&) { focusItem(root, room, row, k); });
      root.handler(p + "d", [&root, &row, k](rt::Node&) { defocusItem(root, row, k); });
    }
  }
  if (row.item == Item::Coins_5) {
    rt::Look badge;
    art::ellipse(badge, coinCountRect(r), 0xFFFFFF, 0x8A6D1F, 1.5f);
    cls.common.push_back(rt::textDisplay(kCoinsText, coinCountRect(r), "0",
                                         rt::TextStyle{.fontSize = 14, .ink = 0x5A4100, .bold = true}, badge));
  }
  rt::NodeDef def = rt::widgetNode(itemName(row.item), r, cls);
  def.visible = false;  // nothing is in the bar until it is picked up
  root.registerItem(root.stage().addPersistent(def));
}

struct ActionRunner {
  GameRoot& root;
  Overlay self;

  void operator()(const Close& c) const {
    hideOverlay(root, self);
    if (c.item) root.stage().showState(itemNode(root, c.item->item), c.item->state.of(root));
  }
  void operator()(const Use& u) const {
    if (!root.flag(u.guard)) return;
    if (u.sound) root.play(*u.sound);
    root.set(u.used);
    hideItem(root, u.consumes);
    root.clear(u.guard);
    if (u.examined) root.stage().showState(itemNode(root, u.examined->item), u.examined->state.of(root));
    root.stage().showState(overlay(root, self), u.next);
  }
  void operator()(const Take& t) const {
    root.play(Sound::sndGetitem);
    root.set(t.found);
    rt::Node& out = itemNode(root, t.handsOut);
    out.visible = true;
    if (t.handsOutState) root.stage().showState(out, t.handsOutState->of(root));
    if (t.examined) root.stage().showState(itemNode(root, t.examined->item), t.examined->state.of(root));
    if (t.hidesItem) hideItem(root, *t.hidesItem);
    if (t.next) {
      root.stage().showState(overlay(root, self), *t.next);
    } else {
      hideOverlay(root, self);
    }
  }
  void operator()(const Power& p) const {
    root.play(p.sound);
    root.stage().showState(overlay(root, self), p.to.of(root));
  }
};

Spot spotOf(const Action& a) {
  struct {
    Spot operator()(const Close&) const { return Spot::Close; }
    Spot operator()(const Use&) const { return Spot::Thing; }
    Spot operator()(const Take& t) const { return t.next ? Spot::Inner : Spot::Thing; }
    Spot operator()(const Power&) const { return Spot::Power; }
  } v;
  return std::visit(v, a);
}

std::string_view markOf(const Action& a) {
  struct {
    std::string_view operator()(const Close&) const { return {}; }
    std::string_view operator()(const Use&) const { return "use here"; }
    std::string_view operator()(const Take&) const { return "take"; }
    std::string_view operator()(const Power&) const { return "power"; }
  } v;
  return std::visit(v, a);
}

void buildOverlay(GameRoot& root, const OverlayTable& t) {
  const OverlayLook& look = overlayLook(t.overlay);
  const std::string name(overlayName(t.overlay));
  rt::WidgetClass& cls = root.widgetClass(std::string(t.cls), t.states);
  for (int s = 1; s <= t.states; ++s) {
    rt::StateDef& st = cls.states[static_cast<std::size_t>(s - 1)];
    const rt::Rect view = viewRect(t.overlay);
    const art::CloseUp what = look.states[s - 1];
    st.parts.push_back(
        rt::picture(name + "_view", view, rt::LookSource::later([view, what] { return art::closeUp(view, what); })));
    if (auto slot = clueSlot(t.overlay, s))
      st.parts.push_back(
          rt::picture(name + "_clue", *slot, rt::LookSource::later([r = *slot] { return art::emptyClueSlot(r); })));
  }
  std::set<std::string_view> handlers;
  const rt::Rect label = markRect(t.overlay);
  for (const auto& h : t.hotspots) {
    rt::StateDef& st = cls.states[static_cast<std::size_t>(h.state - 1)];
    const rt::Rect r = spotRect(t.overlay, spotOf(h.action));
    const std::string_view mark = markOf(h.action);
    // The tablet's power button is drawn as a button of its own; the other marks name their
    // action beside the thing, so that nothing of it is hidden.
    const bool power = std::holds_alternative<Power>(h.action);
    st.parts.push_back(rt::hotspot(h.hotspot, r, rt::LookSource::later([r, label, mark, power] {
                                     if (mark.empty()) return art::closeButton(r);
                                     return art::actionMark(r, power ? r : label, mark);
                                   })));
    st.bindings.push_back(shell::on(h.hotspot, std::string(h.handler)));
    // One handler may serve the same button in several states (closeipad2, closecube8).
    if (handlers.insert(h.handler).second) {
      ActionRunner run{root, t.overlay};
      const Action* action = &h.action;
      root.handler(std::string(h.handler), [run, action](rt::Node&) { std::visit(run, *action); });
    }
  }
  rt::NodeDef def = rt::widgetNode(name, look.rect, cls, rt::LookSource::later([&look] {
                                     return art::overlayPanel(look.rect, look.title, look.kind);
                                   }));
  def.visible = false;
  def.blocksTaps = true;  // a tap on the backdrop must not reach the room beneath
  root.registerOverlay(root.stage().addPersistent(def));
}

constexpr std::string_view kBarFrame = "itembar";

// A screen of a level, where the bar stands even when it holds nothing: everything from the
// first main view on but the screens shown between levels (the rate prompt, the end screen).
bool isLevelScreen(const GameRoot& root, int screen) {
  const auto levels = root.levels();
  if (levels.empty() || screen < levels.front().mainView) return false;
  return std::none_of(levels.begin(), levels.end(), [screen](const shell::Level& l) { return l.end.interlude == screen; });
}

}  // namespace

// ---- names and tables ------------------------------------------------------------------------

std::string_view itemName(Item i) { return kItemNames[index(i)]; }
std::string_view overlayName(Overlay o) { return kOverlayNames[index(o)]; }

std::string_view roomOf(Item i) { return kItemRooms[index(i)]; }
std::string_view roomOf(Overlay o) { return kOverlayRooms[index(o)]; }

std::vector<Item> itemsOfRoom(std::string_view room) {
  for (const auto& t : roomTables()) {
    if (t.room != room) continue;
    std::vector<Item> out;
    for (const auto& row : t.items) out.push_back(row.item);
    return out;
  }
  return {};
}

std::string_view className(Item i) { return rowOf(i).cls; }
int stageCount(Item i) { return static_cast<int>(rowOf(i).stages.size()); }
std::span<const Flag> foundFlags(Item i) { return {rowOf(i).found.begin(), rowOf(i).found.size()}; }
std::optional<Flag> focusFlag(Item i) { return rowOf(i).focus; }
std::optional<Flag> usedFlag(Item i) { return rowOf(i).used; }

// ---- the module ------------------------------------------------------------------------------

void build(GameRoot& root) {
  // The bar's frame first, so that the items stand on it.
  rt::NodeDef frame =
      rt::picture(kBarFrame, art::kItemBar, rt::LookSource::later([] { return art::itemBarFrame(art::kItemBar); }));
  frame.visible = false;
  root.stage().addPersistent(frame);
  // Registered in the order of the item list, so that item() finds each by its number.
  for (std::size_t i = 0; i < kItemCount; ++i) {
    const Where& w = where()[i];
    buildItem(root, *w.room, *w.row, w.slot);
  }
  // The close-up tables stand in the order of the list, one each (checked where they are written).
  for (const auto& t : overlayTables()) buildOverlay(root, t);
  root.stage().onSettle([&root] { layOut(root); });
}

void layOut(GameRoot& root) {
  rt::Stage& stage = root.stage();
  const int screen = stage.currentScreen();
  // Each item held takes the next slot, of its room's size, in bar order: a used-up item
  // leaves no gap.
  float y = art::kItemBarTop;
  const float x = root.itemBarShift();
  bool held = false;
  for (std::size_t i = 0; i < kItemCount && i < root.items().size(); ++i) {
    const Where& w = where()[i];
    rt::Node& n = *root.items()[i];
    const int count = static_cast<int>(w.room->items.size());
    n.offset = {};
    if (!n.visible) continue;
    held = true;
    n.offset = {x, y - slotRect(w.slot, count).y};
    y += slotRect(1, count).y - slotRect(0, count).y;
  }
  if (rt::Node* frame = stage.find(kBarFrame)) {
    frame->visible = held || isLevelScreen(root, screen);
    frame->offset.x = x;
  }
  for (std::size_t o = 0; o < root.overlays().size(); ++o) root.overlays()[o]->offset = shiftOn(static_cast<Overlay>(o), screen);
}

// ---- the widgets -----------------------------------------------------------------------------

rt::Node& item(GameRoot& root, Item i) {
  const auto& all = root.items();
  if (index(i) < all.size() && all[index(i)]->name() == itemName(i)) return *all[index(i)];
  FR_FAULT(std::logic_error, "the item " + std::string(itemName(i)) + " has not been built");
}

rt::Node& overlay(GameRoot& root, Overlay o) {
  const auto& all = root.overlays();
  if (index(o) < all.size() && all[index(o)]->name() == overlayName(o)) return *all[index(o)];
  FR_FAULT(std::logic_error, "the close-up " + std::string(overlayName(o)) + " has not been built");
}

std::optional<int> stageOf(const GameRoot& root, Item i) {
  const ItemRow& row = rowOf(i);
  if (isOpensOnly(row)) return std::nullopt;
  const StageRule* rule = ruleOf(i);
  if (!rule) return 1;
  if (const RuleTest* t = firstHolding(root, *rule)) return t->stage;
  return rule->otherwise;
}

void showStage(GameRoot& root, Item i, int stage) {
  if (stage < 1 || stage > stageCount(i) || isOpensOnly(rowOf(i)))
    FR_FAULT(std::out_of_range, std::string(itemName(i)) + " has no stage " + std::to_string(stage));
  root.stage().showState(item(root, i), 2 * stage - 1);
}

void showPickedUp(GameRoot& root, Item i) {
  const ItemRow& row = rowOf(i);
  item(root, i).visible = true;
  layOut(root);
  if (row.stages.size() < 2 || row.found.size() < 2) return;
  const StageRule* rule = ruleOf(i);
  if (rule->pickUpOnlyWhenComplete && firstHolding(root, *rule) != rule->tests.begin()) return;
  if (auto s = stageOf(root, i)) showStage(root, i, *s);
}

// The bar closes up at once, not only when the tap that did this is done: so does a caller
// that is no tap (a test, a tool).
void showItem(GameRoot& root, Item i) {
  item(root, i).visible = true;
  layOut(root);
}
void hideItem(GameRoot& root, Item i) {
  item(root, i).visible = false;
  layOut(root);
}

void hideLevelItems(GameRoot& root, int level) {
  for (Item i : itemsOfRoom(root.level(level).room)) item(root, i).visible = false;
  layOut(root);  // once, for the whole room
}

void closeLevelOverlays(GameRoot& root, int level) {
  const std::string_view room = root.level(level).room;
  for (std::size_t i = 0; i < kOverlayCount; ++i) {
    const auto o = static_cast<Overlay>(i);
    if (roomOf(o) == room) hideOverlay(root, o);
  }
}

void showOverlay(GameRoot& root, Overlay o, std::optional<int> state) {
  rt::Node& ov = overlay(root, o);
  if (state) root.stage().showState(ov, *state);
  ov.visible = true;
  layOut(root);
}

void hideOverlay(GameRoot& root, Overlay o) { overlay(root, o).visible = false; }

std::optional<rt::Rect> clueSlot(Overlay o, int state) {
  if (state < 1 || state > kOverlayStates[index(o)] || !overlayLook(o).clue[state - 1]) return std::nullopt;
  const rt::Rect v = viewRect(o);
  const float f = overlayLook(o).clueInset;
  return rt::Rect{v.x + v.w * f, v.y + v.h * f, v.w * (1 - 2 * f), v.h * (1 - 2 * f)};
}

rt::StateDef& overlayState(GameRoot& root, Overlay o, int state) {
  rt::Node& ov = overlay(root, o);
  if (state < 1 || state > ov.stateCount())
    FR_FAULT(std::out_of_range, std::string(overlayName(o)) + " has no state " + std::to_string(state));
  // The class is the stage's own, made through GameRoot::widgetClass; the game is still being
  // built, so its states may still take parts.
  auto& cls = const_cast<rt::WidgetClass&>(*ov.def->widget);
  return cls.states[static_cast<std::size_t>(state - 1)];
}

// ---- room 5's coins --------------------------------------------------------------------------

int coinCount(GameRoot& root) {
  auto n = shell::parseNumber(coinsText(root));
  return n ? static_cast<int>(*n) : 0;
}

void addCoin(GameRoot& root) {
  rt::Node* t = item(root, Item::Coins_5).child(rt::intern(kCoinsText));
  if (!t) FR_FAULT(std::logic_error, "Coins_5 has no count display");
  t->text = std::to_string(coinCount(root) + 1);
}

}  // namespace inventory
