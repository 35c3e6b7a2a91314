// What the JavaScript host reads from the wasm heap, in one place: the records the C++ half
// hands over and the runtime's own stores of a look, field by field, with each record's size and
// the numbers of the game the host needs (the stage, the main menu, the banner's place, the
// kinds of things and primitives). web_main.cpp exports the table (fr_layout) and the host asks
// for every offset, size and number in it by name and type as it starts, so it holds none of
// its own; tests/heap_layout_test.cpp checks that every name the host asks for is here with the
// type the host reads, and that the host reads the heap at no offset of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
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
  rt::Point offset;  // how far a layout moved the thing from where its def places it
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

// How the host reads an entry: a field of a type, a record's size, or a number. A Rect or a
// Point field is read through the Rect's and the Point's own fields.
enum class FieldType : std::uint8_t { U8 = 1, Bool, U16, U32, I32, F32, Pointer, Rect, Point, Size, Number };

// Two words an entry, as the host reads the table by itself: the name's address (a string that
// ends in a zero byte), then the type in the top byte and the value below it. A record's entry
// (its size) comes before its fields', which are named by the member alone: "Prim", then
// "kind" is "Prim.kind".
struct Field {
  const char* name;
  std::uint32_t typeAndValue;
  constexpr Field(const char* n, FieldType type, std::size_t value)
      : name(n), typeAndValue(static_cast<std::uint32_t>(type) << 24 | static_cast<std::uint32_t>(value)) {}
  [[nodiscard]] constexpr FieldType type() const { return static_cast<FieldType>(typeAndValue >> 24); }
  [[nodiscard]] constexpr std::uint32_t value() const { return typeAndValue & 0xFFFFFF; }
};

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

#define FR_RECORD(Record) \
  Field { #Record, FieldType::Size, sizeof(names::Record) }
#define FR_FIELD(Record, member) \
  Field { #member, typeOf<decltype(names::Record::member)>(), offsetof(names::Record, member) }
#define FR_NUMBER(name, value) \
  Field { name, FieldType::Number, static_cast<std::size_t>(value) }

// The records by the names the host asks for them.
namespace names {
using rt::Gradient, rt::Point, rt::Prim, rt::Rect, rt::SceneThing, rt::Shadow;
using Scene = SceneRecord;
using Thing = ThingRecord;
using Def = DefRecord;
using Look = LookRecord;
using Ahead = AheadRecord;
}  // namespace names

inline constexpr auto kHeapLayout = std::to_array<Field>({
    FR_RECORD(Scene), FR_FIELD(Scene, screen), FR_FIELD(Scene, caption), FR_FIELD(Scene, captionLength),
    FR_FIELD(Scene, background), FR_FIELD(Scene, things), FR_FIELD(Scene, thingCount),

    FR_RECORD(Thing), FR_FIELD(Thing, def), FR_FIELD(Thing, opacity), FR_FIELD(Thing, rotation), FR_FIELD(Thing, tint),
    FR_FIELD(Thing, text), FR_FIELD(Thing, textLength), FR_FIELD(Thing, offset), FR_FIELD(Thing, visible),
    FR_FIELD(Thing, tappable), FR_FIELD(Thing, tinted),

    FR_RECORD(Def), FR_FIELD(Def, kind), FR_FIELD(Def, name), FR_FIELD(Def, nameLength), FR_FIELD(Def, rect),
    FR_FIELD(Def, fontSize), FR_FIELD(Def, ink), FR_FIELD(Def, align), FR_FIELD(Def, bold),

    FR_RECORD(Look), FR_FIELD(Look, prims), FR_FIELD(Look, primCount), FR_FIELD(Look, points), FR_FIELD(Look, chars),
    FR_FIELD(Look, gradients), FR_FIELD(Look, shadows),

    FR_RECORD(Ahead), FR_FIELD(Ahead, screen), FR_FIELD(Ahead, background), FR_FIELD(Ahead, things),
    FR_FIELD(Ahead, thingCount),

    FR_RECORD(SceneThing), FR_FIELD(SceneThing, def),

    FR_RECORD(Prim), FR_FIELD(Prim, gradient), FR_FIELD(Prim, shadow), FR_FIELD(Prim, kind), FR_FIELD(Prim, align),
    FR_FIELD(Prim, filled), FR_FIELD(Prim, bold), FR_FIELD(Prim, tintable), FR_FIELD(Prim, box), FR_FIELD(Prim, fill),
    FR_FIELD(Prim, stroke), FR_FIELD(Prim, strokeWidth), FR_FIELD(Prim, radius), FR_FIELD(Prim, alpha),
    FR_FIELD(Prim, fontSize), FR_FIELD(Prim, first), FR_FIELD(Prim, count),

    FR_RECORD(Gradient), FR_FIELD(Gradient, kind), FR_FIELD(Gradient, a), FR_FIELD(Gradient, b),
    FR_FIELD(Gradient, from), FR_FIELD(Gradient, to), FR_FIELD(Gradient, fromAlpha), FR_FIELD(Gradient, toAlpha),

    FR_RECORD(Shadow), FR_FIELD(Shadow, colour), FR_FIELD(Shadow, alpha), FR_FIELD(Shadow, blur),
    FR_FIELD(Shadow, dx), FR_FIELD(Shadow, dy),

    FR_RECORD(Point), FR_FIELD(Point, x), FR_FIELD(Point, y),
    FR_RECORD(Rect), FR_FIELD(Rect, x), FR_FIELD(Rect, y), FR_FIELD(Rect, w), FR_FIELD(Rect, h),

    FR_NUMBER("Stage.width", whole(rt::kStageWidth)), FR_NUMBER("Stage.height", whole(rt::kStageHeight)),
    FR_NUMBER("Stage.bleed", whole(rt::kBleed)), FR_NUMBER("Screen.mainMenu", shell::kMainMenu),
    FR_NUMBER("BannerArea.x", whole(art::kBannerArea.x)), FR_NUMBER("BannerArea.y", whole(art::kBannerArea.y)),
    FR_NUMBER("BannerArea.w", whole(art::kBannerArea.w)), FR_NUMBER("BannerArea.h", whole(art::kBannerArea.h)),

    FR_NUMBER("NodeKind.Hotspot", rt::NodeKind::Hotspot), FR_NUMBER("NodeKind.Text", rt::NodeKind::Text),
    FR_NUMBER("NodeKind.Picture", rt::NodeKind::Picture), FR_NUMBER("NodeKind.Widget", rt::NodeKind::Widget),
    FR_NUMBER("PrimKind.Rect", rt::PrimKind::Rect), FR_NUMBER("PrimKind.RoundRect", rt::PrimKind::RoundRect),
    FR_NUMBER("PrimKind.Ellipse", rt::PrimKind::Ellipse), FR_NUMBER("PrimKind.Polygon", rt::PrimKind::Polygon),
    FR_NUMBER("PrimKind.Line", rt::PrimKind::Line), FR_NUMBER("PrimKind.Text", rt::PrimKind::Text),
    FR_NUMBER("Align.Left", rt::Align::Left), FR_NUMBER("Align.Centre", rt::Align::Centre),
    FR_NUMBER("Align.Right", rt::Align::Right), FR_NUMBER("GradientKind.Radial", rt::GradientKind::Radial),
    Field{nullptr, FieldType::Number, 0},  // the end of the table
});

#undef FR_RECORD
#undef FR_FIELD
#undef FR_NUMBER

// The host reads the stage and the banner's place as whole numbers.
static_assert(whole(rt::kStageWidth) == rt::kStageWidth && whole(rt::kStageHeight) == rt::kStageHeight &&
              whole(rt::kBleed) == rt::kBleed);
static_assert(whole(art::kBannerArea.x) == art::kBannerArea.x && whole(art::kBannerArea.y) == art::kBannerArea.y &&
              whole(art::kBannerArea.w) == art::kBannerArea.w && whole(art::kBannerArea.h) == art::kBannerArea.h);

}  // namespace webhost
