// Drawing primitives: what a placed thing looks like. Hosts draw these and nothing else, so a
// host never needs to know what a sofa or a key is.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/later.h"

namespace rt {

// 24-bit colour 0xRRGGBB.
using Rgb = std::uint32_t;

// The stage every screen is laid out on, in stage units.
inline constexpr float kStageWidth = 800.0f;
inline constexpr float kStageHeight = 480.0f;
// Phones are wider than the stage: scenery goes on this far past its left and right edges, so
// a screen from 5:3 to 21:9 shows no empty bar. Nothing a finger or an eye needs lies there.
inline constexpr float kBleed = 160.0f;
// Tablets are taller than the stage (4:3 fitted to its width is 600 units tall, 5:4 is 640):
// scenery goes on this far above and below it too.
inline constexpr float kBleedY = 80.0f;

struct Point {
  float x = 0, y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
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

// Whether two rectangles share some area; touching edges do not count.
[[nodiscard]] constexpr bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline constexpr Rect kStage{0, 0, kStageWidth, kStageHeight};
// The stage with the scenery on every side of it.
inline constexpr Rect kBledStage{-kBleed, -kBleedY, kStageWidth + 2 * kBleed, kStageHeight + 2 * kBleedY};

enum class PrimKind : std::uint8_t { Rect, RoundRect, Ellipse, Polygon, Line, Text };
enum class Align : std::uint8_t { Left, Centre, Right };

// A fill that runs from one colour to another: along a line (from a to b), or outwards from a
// centre (a) over an ellipse of radii b.x, b.y. Each end has its own opacity, so light can
// fade to nothing.
enum class GradientKind : std::uint8_t { Linear, Radial };
struct Gradient {
  GradientKind kind = GradientKind::Linear;
  Point a, b;
  Rgb from = 0, to = 0;
  float fromAlpha = 1, toAlpha = 1;
  friend bool operator==(const Gradient&, const Gradient&) = default;
};

// A soft shadow cast by a primitive: blurred over `blur` stage units, offset by dx, dy.
struct Shadow {
  Rgb colour = 0;
  float alpha = 0.35f;
  float blur = 8;
  float dx = 0, dy = 3;
  friend bool operator==(const Shadow&, const Shadow&) = default;
};

// One primitive, in absolute stage units. A thing's rotation turns its primitives about the
// centre of the thing's rectangle; its opacity multiplies theirs. Plain values only: a
// polygon's corners and a text's bytes live in the look that holds the primitive.
struct Prim {
  std::uint16_t gradient = 0;  // 0: filled with `fill`; k: with the look's gradient k - 1
  std::uint16_t shadow = 0;    // 0: none; k: casts the look's shadow k - 1
  PrimKind kind = PrimKind::Rect;
  Align align = Align::Centre;
  bool filled = true;          // false: outline only
  bool bold = false;
  bool tintable = false;       // takes the thing's tint, when the thing has one
  Rect box;                    // Rect, RoundRect, Ellipse, Text: the box; Line: from (x,y) to (x+w,y+h)
  Rgb fill = 0;                // fill colour (Text: the ink)
  Rgb stroke = 0;              // outline colour
  float strokeWidth = 0;       // 0: no outline (Line: its width, drawn in `stroke`)
  float radius = 0;            // RoundRect corner radius
  float alpha = 1;             // the primitive's own opacity
  float fontSize = 16;         // Text, stage units
  std::uint32_t first = 0;     // Polygon: first corner; Text: first byte
  std::uint32_t count = 0;     // Polygon: corners; Text: bytes
  friend bool operator==(const Prim&, const Prim&) = default;
};

// A drawing: its primitives in order, with one store each for their corners, texts, gradients
// and shadows, so that a look of a hundred primitives is a handful of heap blocks.
class Look {
 public:
  // Out of line: the art makes and drops thousands of looks, and each inlined copy of five
  // stores' worth of moving and freeing would swell the download.
  Look();
  Look(Look&&) noexcept;
  Look(const Look&);
  Look& operator=(Look&&) noexcept;
  Look& operator=(const Look&);
  ~Look();

  std::vector<Prim> prims;
  std::vector<Point> points;
  std::string chars;
  std::vector<Gradient> gradients;
  std::vector<Shadow> shadows;

  [[nodiscard]] bool empty() const { return prims.empty(); }
  [[nodiscard]] std::size_t size() const { return prims.size(); }
  [[nodiscard]] auto begin() const { return prims.begin(); }
  [[nodiscard]] auto end() const { return prims.end(); }
  [[nodiscard]] const Prim& operator[](std::size_t i) const { return prims[i]; }
  [[nodiscard]] Prim& back() { return prims.back(); }
  [[nodiscard]] const Prim& back() const { return prims.back(); }

  Prim& push(const Prim& p) { return prims.emplace_back(p); }
  // A polygon over the given corners (its box is theirs); a text of the given bytes.
  Prim& pushPolygon(Prim p, std::span<const Point> corners);
  Prim& pushText(Prim p, std::string_view text);
  // Gives the last primitive a gradient fill or a shadow.
  void fillLastWith(const Gradient& g);
  void shadowLast(const Shadow& s);

  [[nodiscard]] std::string_view text(const Prim& p) const {
    return p.kind == PrimKind::Text ? std::string_view(chars).substr(p.first, p.count) : std::string_view();
  }
  [[nodiscard]] std::span<const Point> corners(const Prim& p) const {
    return p.kind == PrimKind::Polygon ? std::span<const Point>(points).subspan(p.first, p.count)
                                       : std::span<const Point>();
  }
  [[nodiscard]] const Gradient* gradientOf(const Prim& p) const {
    return p.gradient ? &gradients[p.gradient - 1u] : nullptr;
  }
  [[nodiscard]] const Shadow* shadowOf(const Prim& p) const { return p.shadow ? &shadows[p.shadow - 1u] : nullptr; }

  // Appends another look's primitives after this one's.
  void append(const Look& more);
  void append(Look&& more);

  friend bool operator==(const Look&, const Look&) = default;
};

// A look that may be made the first time it is wanted, and is kept from then on.
class LookSource {
 public:
  LookSource();
  LookSource(Look&& look);       // NOLINT: a look is its own source
  LookSource(const Look& look);  // NOLINT
  LookSource(LookSource&&) noexcept;
  LookSource(const LookSource&);
  LookSource& operator=(LookSource&&) noexcept;
  LookSource& operator=(const LookSource&);
  ~LookSource();
  // A look made by `make` when it is first wanted.
  template <typename Make>
  static LookSource later(Make make) {
    LookSource s;
    s.make_ = Later<Look()>(make);
    return s;
  }

  // The look, made first if it waits.
  const Look& ensure();
  // The look as made: asking before it is made is a fault of whoever asks (they ensure it).
  [[nodiscard]] const Look& get() const;
  [[nodiscard]] bool made() const { return !make_; }
  [[nodiscard]] auto begin() const { return get().begin(); }
  [[nodiscard]] auto end() const { return get().end(); }

 private:
  Look look_;
  Later<Look()> make_;
};

// How a text display draws its text inside its rectangle.
struct TextStyle {
  float fontSize = 24;
  Rgb ink = 0x222222;
  Align align = Align::Centre;
  bool bold = true;
};

}  // namespace rt
