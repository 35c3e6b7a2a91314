// Drawing primitives: what a placed thing looks like. Hosts draw these and nothing else, so a
// host never needs to know what a sofa or a key is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// 24-bit colour 0xRRGGBB.
using Rgb = std::uint32_t;

// The stage every screen is laid out on, in stage units.
inline constexpr float kStageWidth = 800.0f;
inline constexpr float kStageHeight = 480.0f;

struct Point {
  float x = 0, y = 0;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  [[nodiscard]] constexpr bool contains(float px, float py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
  [[nodiscard]] constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
  [[nodiscard]] constexpr bool inside(const Rect& outer) const {
    return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect kStage{0, 0, kStageWidth, kStageHeight};

enum class PrimKind : std::uint8_t { Rect, RoundRect, Ellipse, Polygon, Line, Text };
enum class Align : std::uint8_t { Left, Centre, Right };

// One primitive, in absolute stage units. A thing's rotation turns its primitives about the
// centre of the thing's rectangle; its opacity multiplies theirs.
struct Prim {
  PrimKind kind = PrimKind::Rect;
  Rect box;                   // Rect, RoundRect, Ellipse, Text: the box; Line: from (x,y) to (x+w,y+h)
  Rgb fill = 0;               // fill colour (Text: the ink)
  bool filled = true;         // false: outline only
  Rgb stroke = 0;             // outline colour
  float strokeWidth = 0;      // 0: no outline (Line: its width, drawn in `stroke`)
  float radius = 0;           // RoundRect corner radius
  float alpha = 1;            // the primitive's own opacity
  std::vector<Point> points;  // Polygon corners
  std::string text;           // Text
  float fontSize = 16;        // Text, stage units
  Align align = Align::Centre;
  bool bold = false;
  bool tintable = false;      // takes the thing's tint, when the thing has one
};

using Look = std::vector<Prim>;

// How a text display draws its text inside its rectangle.
struct TextStyle {
  float fontSize = 24;
  Rgb ink = 0x222222;
  Align align = Align::Centre;
  bool bold = true;
};

}  // namespace rt
