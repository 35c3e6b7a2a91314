// What the JavaScript host reads from the wasm heap, in one place: the records the C++ half
// hands over and the runtime's own stores of a look, field by field, with each record's size and
// the numbers of the game the host needs (the stage, the main menu, the banner's place, the
// kinds of things and primitives). web_main.cpp exports the table (fr_layout) and the host asks
// for every field, size and number in it by name as it starts and reads each field as its type
// here says, so it holds no offset or type of its own; tests/heap_layout_test.cpp checks that
// every name the host asks for is here, as what the host takes it for, and that the host reads
// the heap at no offset of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "art/layout.h"
#include "runtime/stage.h"
#include "shell/game_root.h"

namespace webhost {

// ---- the records the C++ half hands over ----------------------------------------------------

// A thing of the scene, as it stands now.
struct ThingRecord {
  const rt::NodeDef* def;
  float opacity;
  std::int32_t rotation;
  std::uint32_t tint;  // 0xRRGGBB, read when tinted
  const char* text;
  std::uint32_t textLength;
  float dx, dy;  // how far a layout moved the thing from where its def places it
  bool visible;
  bool tappable;
  bool tinted;
};

struct SceneRecord {
  std::int32_t screen;
  const char* caption;
  std::uint32_t captionLength;
  const rt::Look* background;
  const ThingRecord* things;
  std::uint32_t thingCount;
};

// A placed thing's def, as the host keeps it: read once per def.
struct DefRecord {
  std::int32_t kind;
  const char* name;
  std::uint32_t nameLength;
  rt::Rect rect;
  float fontSize;
  std::uint32_t ink;
  std::uint8_t align;
  bool bold;
};

// A look's stores, read in place; primitives index into the others.
struct LookRecord {
  const rt::Prim* prims;
  std::uint32_t primCount;
  const rt::Point* points;
  const char* chars;
  const rt::Gradient* gradients;
  const rt::Shadow* shadows;
};

// A screen made ahead, for the host to draw once unseen: what it first places.
struct AheadRecord {
  std::int32_t screen;
  const rt::Look* background;
  const rt::SceneThing* things;  // their defs
  std::uint32_t thingCount;
};

// ---- the table -------------------------------------------------------------------------------

// What an entry is: a field of a type, a record's size, a number, or a group of numbers. A Rect
// or a Point field is read through the Rect's and the Point's own fields.
enum class FieldType : std::uint8_t { U8 = 1, Bool, U16, U32, I32, F32, Pointer, Rect, Point, Size, Number, Numbers };

template <typename T>
constexpr FieldType typeOf() {
  if constexpr (std::is_pointer_v<T>) {
    return FieldType::Pointer;
  } else if constexpr (std::is_same_v<T, rt::Rect>) {
    return FieldType::Rect;
  } else if constexpr (std::is_same_v<T, rt::Point>) {
    return FieldType::Point;
  } else if constexpr (std::is_same_v<T, bool>) {
    return FieldType::Bool;
  } else if constexpr (std::is_enum_v<T>) {
    return typeOf<std::underlying_type_t<T>>();
  } else if constexpr (std::is_same_v<T, float>) {
    return FieldType::F32;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return FieldType::I32;
  } else {
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= 4, "a field the host cannot read");
    return sizeof(T) == 1 ? FieldType::U8 : sizeof(T) == 2 ? FieldType::U16 : FieldType::U32;
  }
}

// The host reads numbers as whole numbers.
constexpr std::size_t whole(float v) { return static_cast<std::size_t>(v); }

// The records by the names the host asks for them.
namespace names {
using rt::Gradient, rt::Point, rt::Prim, rt::Rect, rt::SceneThing, rt::Shadow;
using Scene = SceneRecord;
using Thing = ThingRecord;
using Def = DefRecord;
using Look = LookRecord;
using Ahead = AheadRecord;
}  // namespace names

// The table, entry by entry: a record (its size) before its fields, each named by the member
// alone ("Prim", then "kind" is "Prim.kind"), and a group of numbers before its numbers.
#define FR_HEAP_LAYOUT(RECORD, FIELD, GROUP, NUMBER)                                                                  \
  RECORD(Scene) FIELD(Scene, screen) FIELD(Scene, caption) FIELD(Scene, captionLength) FIELD(Scene, background)       \
  FIELD(Scene, things) FIELD(Scene, thingCount)                                                                       \
  RECORD(Thing) FIELD(Thing, def) FIELD(Thing, opacity) FIELD(Thing, rotation) FIELD(Thing, tint) FIELD(Thing, text)  \
  FIELD(Thing, textLength) FIELD(Thing, dx) FIELD(Thing, dy) FIELD(Thing, visible) FIELD(Thing, tappable) FIELD(Thing, tinted)     \
  RECORD(Def) FIELD(Def, kind) FIELD(Def, name) FIELD(Def, nameLength) FIELD(Def, rect) FIELD(Def, fontSize)          \
  FIELD(Def, ink) FIELD(Def, align) FIELD(Def, bold)                                                                  \
  RECORD(Look) FIELD(Look, prims) FIELD(Look, primCount) FIELD(Look, points) FIELD(Look, chars)                       \
  FIELD(Look, gradients) FIELD(Look, shadows)                                                                         \
  RECORD(Ahead) FIELD(Ahead, screen) FIELD(Ahead, background) FIELD(Ahead, things) FIELD(Ahead, thingCount)           \
  RECORD(SceneThing) FIELD(SceneThing, def)                                                                           \
  RECORD(Prim) FIELD(Prim, gradient) FIELD(Prim, shadow) FIELD(Prim, kind) FIELD(Prim, align) FIELD(Prim, filled)     \
  FIELD(Prim, bold) FIELD(Prim, tintable) FIELD(Prim, box) FIELD(Prim, fill) FIELD(Prim, stroke)                      \
  FIELD(Prim, strokeWidth) FIELD(Prim, radius) FIELD(Prim, alpha) FIELD(Prim, fontSize) FIELD(Prim, first)            \
  FIELD(Prim, count)                                                                                                  \
  RECORD(Gradient) FIELD(Gradient, kind) FIELD(Gradient, a) FIELD(Gradient, b) FIELD(Gradient, from)                  \
  FIELD(Gradient, to) FIELD(Gradient, fromAlpha) FIELD(Gradient, toAlpha)                                             \
  RECORD(Shadow) FIELD(Shadow, colour) FIELD(Shadow, alpha) FIELD(Shadow, blur) FIELD(Shadow, dx) FIELD(Shadow, dy)   \
  RECORD(Point) FIELD(Point, x) FIELD(Point, y)                                                                       \
  RECORD(Rect) FIELD(Rect, x) FIELD(Rect, y) FIELD(Rect, w) FIELD(Rect, h)                                            \
  GROUP(Stage) NUMBER(width, whole(rt::kStageWidth)) NUMBER(height, whole(rt::kStageHeight))                          \
  NUMBER(bleed, whole(rt::kBleed)) NUMBER(bleedY, whole(rt::kBleedY))                                                 \
  GROUP(Screen) NUMBER(mainMenu, shell::kMainMenu)                                                                    \
  GROUP(BannerArea) NUMBER(x, whole(art::kBannerArea.x)) NUMBER(y, whole(art::kBannerArea.y))                         \
  NUMBER(w, whole(art::kBannerArea.w)) NUMBER(h, whole(art::kBannerArea.h))                                           \
  GROUP(NodeKind) NUMBER(Hotspot, rt::NodeKind::Hotspot) NUMBER(Text, rt::NodeKind::Text)                             \
  NUMBER(Picture, rt::NodeKind::Picture) NUMBER(Widget, rt::NodeKind::Widget)                                         \
  GROUP(PrimKind) NUMBER(Rect, rt::PrimKind::Rect) NUMBER(RoundRect, rt::PrimKind::RoundRect)                         \
  NUMBER(Ellipse, rt::PrimKind::Ellipse) NUMBER(Polygon, rt::PrimKind::Polygon) NUMBER(Line, rt::PrimKind::Line)      \
  NUMBER(Text, rt::PrimKind::Text)                                                                                    \
  GROUP(Align) NUMBER(Left, rt::Align::Left) NUMBER(Centre, rt::Align::Centre) NUMBER(Right, rt::Align::Right)        \
  GROUP(GradientKind) NUMBER(Radial, rt::GradientKind::Radial)

// An entry's type in the top byte, its value below it.
constexpr std::uint32_t entry(FieldType type, std::size_t value) {
  return static_cast<std::uint32_t>(type) << 24 | static_cast<std::uint32_t>(value);
}

#define FR_NAME_RECORD(Record) #Record "\0"
#define FR_NAME_FIELD(Record, member) #member "\0"
#define FR_NAME_NUMBER(name, value) #name "\0"
#define FR_ENTRY_RECORD(Record) entry(FieldType::Size, sizeof(names::Record)),
#define FR_ENTRY_FIELD(Record, member) \
  entry(typeOf<decltype(names::Record::member)>(), offsetof(names::Record, member)),
#define FR_ENTRY_GROUP(group) entry(FieldType::Numbers, 0),
#define FR_ENTRY_NUMBER(name, value) entry(FieldType::Number, static_cast<std::size_t>(value)),

// The entries' names one after another, each ending in a zero byte, and their types and values
// in the same order.
inline constexpr char kHeapNames[] = FR_HEAP_LAYOUT(FR_NAME_RECORD, FR_NAME_FIELD, FR_NAME_RECORD, FR_NAME_NUMBER);
inline constexpr std::uint32_t kHeapEntries[] = {
    FR_HEAP_LAYOUT(FR_ENTRY_RECORD, FR_ENTRY_FIELD, FR_ENTRY_GROUP, FR_ENTRY_NUMBER)};

#undef FR_NAME_RECORD
#undef FR_NAME_FIELD
#undef FR_NAME_NUMBER
#undef FR_ENTRY_RECORD
#undef FR_ENTRY_FIELD
#undef FR_ENTRY_GROUP
#undef FR_ENTRY_NUMBER
#undef FR_HEAP_LAYOUT

// What fr_layout hands over, three words the host reads by itself.
struct HeapLayout {
  const char* names;
  const std::uint32_t* entries;
  std::uint32_t count;
};
inline constexpr HeapLayout kHeapLayout{kHeapNames, kHeapEntries, std::size(kHeapEntries)};

// The host reads the stage and the banner's place as whole numbers.
static_assert(whole(rt::kStageWidth) == rt::kStageWidth && whole(rt::kStageHeight) == rt::kStageHeight &&
              whole(rt::kBleed) == rt::kBleed && whole(rt::kBleedY) == rt::kBleedY);
static_assert(whole(art::kBannerArea.x) == art::kBannerArea.x && whole(art::kBannerArea.y) == art::kBannerArea.y &&
              whole(art::kBannerArea.w) == art::kBannerArea.w && whole(art::kBannerArea.h) == art::kBannerArea.h);

}  // namespace webhost
