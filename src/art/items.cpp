#include "art/items.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kInk = 0x2B2B2B;
constexpr rt::Rgb kMetal = 0x9AA3AD;
constexpr rt::Rgb kMetalDark = 0x5F6770;
constexpr rt::Rgb kPaper = 0xFFF8E7;
constexpr rt::Rgb kWood = 0x9C6B3C;
constexpr rt::Rgb kGold = 0xE2B13C;
constexpr rt::Rgb kTile = 0xF4EFE6;
constexpr rt::Rgb kTileEdge = 0xB9AE9C;
constexpr rt::Rgb kGlow = 0xFFD54A;
constexpr rt::Rgb kGlowEdge = 0xE08A00;
constexpr rt::Rgb kRail = 0x5A4030;

// Unit coordinates inside a square fitted in the box, so every icon keeps its proportions.
struct Unit {
  float x0, y0, s;
  explicit Unit(rt::Rect b) : s(std::min(b.w, b.h)) {
    x0 = b.x + (b.w - s) / 2;
    y0 = b.y + (b.h - s) / 2;
  }
  [[nodiscard]] rt::Point p(float x, float y) const { return {x0 + x * s, y0 + y * s}; }
  [[nodiscard]] rt::Rect r(float x, float y, float w, float h) const { return {x0 + x * s, y0 + y * s, w * s, h * s}; }
  [[nodiscard]] float w(float f) const { return std::max(1.0f, f * s); }
};

// A line of `colour` edged in ink, so that a thin metal or wooden thing stands out on any ground.
void inkedLine(rt::Look& out, const Unit& u, rt::Point a, rt::Point b, rt::Rgb colour, float width) {
  line(out, u.p(a.x, a.y), u.p(b.x, b.y), kInk, u.w(width + 0.04f));
  line(out, u.p(a.x, a.y), u.p(b.x, b.y), colour, u.w(width));
}

void battery(rt::Look& out, const Unit& u, float x, rt::Rgb c) {
  rect(out, u.r(x, 0.2f, 0.3f, 0.7f), c, kInk, u.w(0.03f));
  rect(out, u.r(x + 0.1f, 0.12f, 0.1f, 0.08f), kMetal);
  rect(out, u.r(x, 0.2f, 0.3f, 0.22f), kInk);
  text(out, u.r(x, 0.5f, 0.3f, 0.3f), "+", u.s * 0.28f, 0xFFFFFF, rt::Align::Centre, true);
}

void screw(rt::Look& out, const Unit& u, float x, rt::Rgb c) {
  ellipse(out, u.r(x, 0.1f, 0.3f, 0.16f), c, kInk, u.w(0.02f));
  polygon(out, {u.p(x + 0.08f, 0.2f), u.p(x + 0.22f, 0.2f), u.p(x + 0.15f, 0.92f)}, c, kInk, u.w(0.02f));
  for (float y = 0.35f; y < 0.8f; y += 0.12f)
    line(out, u.p(x + 0.08f, y), u.p(x + 0.22f, y + 0.05f), kInk, u.w(0.02f));
}

void paper(rt::Look& out, const Unit& u, rt::Rect r) {
  rect(out, r, kPaper, kInk, u.w(0.02f));
  for (float f = 0.25f; f < 0.85f; f += 0.18f)
    line(out, {r.x + r.w * 0.15f, r.y + r.h * f}, {r.x + r.w * 0.85f, r.y + r.h * f}, 0x8A8A8A, u.w(0.02f));
}

void chocolate(rt::Look& out, const Unit& u, rt::Rect r, rt::Rgb c) {
  roundRect(out, r, u.s * 0.04f, c, kInk, u.w(0.02f));
  for (float f = 1.0f / 3; f < 0.99f; f += 1.0f / 3) {
    line(out, {r.x + r.w * f, r.y}, {r.x + r.w * f, r.y + r.h}, mix(c, kInk, 0.5f), u.w(0.02f));
  }
  line(out, {r.x, r.y + r.h / 2}, {r.x + r.w, r.y + r.h / 2}, mix(c, kInk, 0.5f), u.w(0.02f));
}

void memoryCard(rt::Look& out, const Unit& u, rt::Rect r) {
  polygon(out, {{r.x, r.y + r.h * 0.2f}, {r.x + r.w * 0.2f, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
          0x2F6FB3, kInk, u.w(0.02f));
  text(out, r, "SD", r.h * 0.38f, 0xFFFFFF, rt::Align::Centre, true);
}

// A clock hand from its pivot a to its tip b: a spade near the tip, a ring round the pivot.
void clockHand(rt::Look& out, const Unit& u, rt::Point a, rt::Point b, rt::Rgb c) {
  const float dx = (b.x - a.x) * 0.16f, dy = (b.y - a.y) * 0.16f;
  line(out, u.p(a.x - dx, a.y - dy), u.p(b.x, b.y), c, u.w(0.06f));
  const rt::Point m{b.x - dx, b.y - dy};
  polygon(out, {u.p(b.x, b.y), u.p(m.x - dy * 0.6f, m.y + dx * 0.6f), u.p(m.x - dx, m.y - dy), u.p(m.x + dy * 0.6f, m.y - dx * 0.6f)}, c);
  ellipse(out, u.r(a.x - 0.08f, a.y - 0.08f, 0.16f, 0.16f), c);
  ellipse(out, u.r(a.x - 0.03f, a.y - 0.03f, 0.06f, 0.06f), kGold);
}

// The icons as tables of marks, a few bytes each, in hundredths of the icon's unit square; a
// table downloads at a fraction of the code that would draw it mark by mark. Each mark is its
// kind and then:
//   Box, Oval    x y w h, fill, edge, edge width (an edge of None: no outline)
//   Round        x y w h, corner radius, fill, edge, edge width
//   Ring         x y w h, colour, width (an outline alone)
//   Stroke       from x y to x y, colour, width; Inked: the same, edged in ink
//   Poly         n, fill, edge, edge width, n corners x y
// and the few drawn by code: the key and the disc of the rooms, a screw, a battery, a piece
// of chocolate, a sheet of paper, an SD card, the bottle's label, the coil, the notebook's
// rings, the flower's petals and a clock hand, each with its place.
enum Mark : std::uint8_t {
  End, Box, Oval, Round, Ring, Stroke, Inked, Poly,
  KeyProp, Disc, ScrewAt, BatteryAt, Choc, PaperAt, SdAt, InkLabel, Coil, Rings, Petals, Hand,
};
// The colours marks are painted in: none, the item's own and shades of it, then fixed ones.
enum Paint : std::uint8_t {
  None, C, CLight, CDark, CShade, CPale, CSoft, CDeep, CBaked,
  Ink, Metal, MetalDark, Paper, Wood, Gold, Tile, White, Burnt, Steam, Water, Slate, Screen, Sd, Copper, Leaf, Rubber,
};
constexpr rt::Rgb kFixed[] = {kInk,     kMetal,   kMetalDark, kPaper,   kWood,    kGold,    kTile,    0xFFFFFF, 0x3A2412,
                              0xA0A0A0, 0x6FB7E8, 0x333A44,   0x5C7CA8, 0x2F6FB3, 0xB87333, 0x3F8F3F, 0x3A3A3A};

constexpr int markLength(const std::uint8_t* m) {
  switch (m[0]) {
    case Box: case Oval: return 8;
    case Round: return 9;
    case Ring: case Stroke: case Inked: return 7;
    case Choc: case Hand: return 6;
    case Poly: return 5 + 2 * m[1];
    case Disc: case PaperAt: case SdAt: case InkLabel: return 5;
    case ScrewAt: case BatteryAt: return 2;
    default: return 1;
  }
}

#define OUTLINED(fill) fill, Ink, 2
// One run of marks per icon, in the order of ItemIcon, each closed by End.
constexpr std::uint8_t kMarks[] = {
    /* Key */ KeyProp, End,
    /* Cd */ Disc, 8, 8, 84, 84, End,
    /* Scissors */ Inked, 20, 20, 75, 75, Metal, 7, Inked, 20, 80, 75, 25, Metal, 7, Ring, 62, 62, 28, 28, C, 6,
    Ring, 62, 10, 28, 28, C, 6, End,
    /* Screwdriver */ Round, 5, 38, 38, 24, 8, OUTLINED(C), Box, 43, 46, 42, 8, OUTLINED(Metal),
    Box, 85, 44, 8, 12, MetalDark, None, 0, End,
    /* Cloth */ Poly, 4, OUTLINED(C), 12, 25, 85, 18, 90, 78, 15, 85, Oval, 30, 35, 20, 14, CDark, None, 0,
    Oval, 55, 55, 18, 12, CDark, None, 0, End,
    /* ClothWashed */ Poly, 4, OUTLINED(CPale), 12, 25, 85, 18, 90, 78, 15, 85, Stroke, 30, 12, 30, 2, Water, 4,
    Stroke, 50, 10, 50, 0, Water, 4, Stroke, 70, 8, 70, 0, Water, 4, End,
    /* Screw */ ScrewAt, 35, End,
    /* Screws */ ScrewAt, 15, ScrewAt, 55, End,
    /* Battery */ BatteryAt, 35, End,
    /* Batteries */ BatteryAt, 15, BatteryAt, 55, End,
    /* Card */ Round, 10, 25, 80, 50, 6, OUTLINED(C), Box, 18, 38, 16, 12, Gold, None, 0, Box, 10, 58, 80, 6, Ink, None, 0,
    End,
    // A wooden handle with a rubber grip (alone, lying aslant); a head with its striking face,
    // its claw and the eye the handle goes into.
    /* Hammer */ Box, 45, 30, 10, 62, OUTLINED(Wood), Round, 45, 68, 10, 24, 3, OUTLINED(Rubber),
    Poly, 10, OUTLINED(C), 20, 12, 34, 12, 36, 15, 60, 15, 80, 24, 78, 32, 60, 29, 36, 29, 34, 32, 20, 32,
    Stroke, 62, 22, 80, 28, Ink, 2, End,
    /* HammerHead */ Poly, 10, OUTLINED(C), 20, 12, 34, 12, 36, 15, 60, 15, 80, 24, 78, 32, 60, 29, 36, 29, 34, 32, 20, 32,
    Stroke, 62, 22, 80, 28, Ink, 2, Box, 45, 17, 10, 10, Ink, None, 0, End,
    /* HammerHandle */ Inked, 20, 85, 80, 15, Wood, 9, Inked, 20, 85, 40, 62, Rubber, 11, End,
    /* Pencil */ Poly, 3, Ink, None, 0, 10, 80, 20, 62, 28, 70, Poly, 4, OUTLINED(C), 20, 62, 75, 10, 90, 25, 28, 78, End,
    /* ChocolatePiece */ Choc, 30, 25, 40, 50, C, End,
    /* ChocolateBar */ Choc, 10, 25, 80, 50, C, End,
    /* ChocolateBaked */ Choc, 10, 30, 80, 50, CBaked, Oval, 25, 40, 18, 12, Burnt, None, 0, Oval, 55, 55, 20, 12, Burnt,
    None, 0, Stroke, 35, 22, 40, 5, Steam, 3, Stroke, 60, 22, 65, 5, Steam, 3, End,
    /* ChocolateClean */ Choc, 10, 30, 80, 50, C, Poly, 8, White, Ink, 1, 78, 12, 82, 22, 92, 24, 82, 28, 78, 38, 74, 28,
    64, 24, 74, 22, End,
    /* Coins */ Oval, 10, 45, 45, 40, OUTLINED(C), Oval, 40, 20, 45, 40, OUTLINED(C), End,
    /* Knife */ Poly, 3, OUTLINED(Metal), 10, 55, 60, 42, 60, 58, Round, 58, 42, 34, 16, 5, OUTLINED(C), End,
    /* MemoryStick */ Round, 10, 35, 55, 30, 6, OUTLINED(C), Box, 65, 40, 25, 20, OUTLINED(Metal), End,
    /* MemoryCard */ SdAt, 30, 20, 40, 55, End,
    /* StickAndCard */ Round, 5, 15, 50, 28, 6, OUTLINED(C), Box, 55, 20, 20, 18, OUTLINED(Metal), SdAt, 50, 45, 34, 46,
    End,
    /* Ink */ Box, 25, 35, 50, 50, OUTLINED(C), Box, 38, 20, 24, 15, Ink, None, 0, Box, 32, 50, 36, 20, Paper, None, 0,
    InkLabel, 32, 50, 36, 20, End,
    /* Paper */ PaperAt, 20, 10, 60, 80, End,
    /* PaperHalfLeft */ Poly, 6, OUTLINED(Paper), 20, 10, 55, 10, 48, 40, 56, 60, 50, 90, 20, 90, End,
    /* PaperHalfRight */ Poly, 6, OUTLINED(Paper), 45, 10, 80, 10, 80, 90, 45, 90, 51, 60, 43, 40, End,
    /* Tablet */ Round, 18, 8, 64, 84, 8, OUTLINED(Slate), Box, 24, 16, 52, 64, Screen, None, 0, Oval, 45, 83, 10, 6,
    Metal, None, 0, End,
    /* TabletWithCard */ Round, 18, 8, 64, 84, 8, OUTLINED(Slate), Box, 24, 16, 52, 64, Screen, None, 0, Oval, 45, 83, 10,
    6, Metal, None, 0, Box, 62, 62, 24, 28, OUTLINED(Sd), End,
    /* Cube */ Poly, 4, OUTLINED(CLight), 20, 30, 50, 15, 80, 30, 50, 45, Poly, 4, OUTLINED(C), 20, 30, 50, 45, 50, 85, 20,
    70, Poly, 4, OUTLINED(CShade), 80, 30, 50, 45, 50, 85, 80, 70, End,
    /* CubeCut */ Poly, 4, OUTLINED(CLight), 20, 30, 50, 15, 80, 30, 50, 45, Poly, 4, OUTLINED(C), 20, 30, 50, 45, 50, 85,
    20, 70, Poly, 4, OUTLINED(CShade), 80, 30, 50, 45, 50, 85, 80, 70, Stroke, 20, 30, 80, 30, Ink, 4, End,
    /* CubeEmpty */ Poly, 4, OUTLINED(CLight), 20, 30, 50, 15, 80, 30, 50, 45, Poly, 4, OUTLINED(C), 20, 30, 50, 45, 50,
    85, 20, 70, Poly, 4, OUTLINED(CShade), 80, 30, 50, 45, 50, 85, 80, 70, Poly, 4, Ink, None, 0, 30, 30, 50, 20, 70, 30,
    50, 40, End,
    /* Spray */ Round, 30, 30, 40, 62, 8, OUTLINED(C), Box, 40, 16, 20, 14, OUTLINED(Metal), Box, 60, 18, 12, 6, Ink,
    None, 0, End,
    /* Magnet */ Stroke, 25, 15, 25, 55, C, 16, Stroke, 65, 15, 65, 55, C, 16, Oval, 17, 35, 56, 42, C, None, 0, Oval, 33,
    35, 24, 20, Tile, None, 0, Box, 17, 10, 16, 12, Metal, None, 0, Box, 57, 10, 16, 12, Metal, None, 0, End,
    /* WireCoil */ Coil, End,
    /* MagnetOnWire */ Stroke, 25, 15, 25, 55, C, 16, Stroke, 65, 15, 65, 55, C, 16, Oval, 17, 35, 56, 42, C, None, 0,
    Oval, 33, 35, 24, 20, Tile, None, 0, Box, 17, 10, 16, 12, Metal, None, 0, Box, 57, 10, 16, 12, Metal, None, 0,
    Stroke, 45, 78, 45, 98, Copper, 4, End,
    // A snap-off blade, scored across, and a handle with its slot, slider and grip.
    /* CutterBlade */ Poly, 4, OUTLINED(Metal), 10, 55, 20, 35, 55, 35, 55, 55, Stroke, 20, 55, 30, 35, MetalDark, 1,
    Stroke, 30, 55, 40, 35, MetalDark, 1, Stroke, 40, 55, 50, 35, MetalDark, 1, End,
    /* CutterGrip */ Round, 50, 35, 42, 22, 8, OUTLINED(C), Box, 50, 42, 5, 8, Ink, None, 0, Round, 60, 38, 12, 6, 3, Metal,
    None, 0, Stroke, 78, 40, 78, 52, CDeep, 2, Stroke, 82, 40, 82, 52, CDeep, 2, Stroke, 86, 40, 86, 52, CDeep, 2, End,
    /* Cutter */ Poly, 4, OUTLINED(Metal), 10, 55, 20, 35, 55, 35, 55, 55, Stroke, 20, 55, 30, 35, MetalDark, 1, Stroke,
    30, 55, 40, 35, MetalDark, 1, Stroke, 40, 55, 50, 35, MetalDark, 1, Round, 50, 35, 42, 22, 8, OUTLINED(C), Box, 50,
    42, 5, 8, Ink, None, 0, Round, 60, 38, 12, 6, 3, Metal, None, 0, Stroke, 78, 40, 78, 52, CDeep, 2, Stroke, 82, 40,
    82, 52, CDeep, 2, Stroke, 86, 40, 86, 52, CDeep, 2, End,
    // Jaws round a riveted pivot (alone, with the stubs the handles fit on), and handles in
    // their grips, joined by their metal ends.
    /* PliersJaw */ Inked, 46, 50, 66, 38, Metal, 7, Inked, 46, 50, 66, 62, Metal, 7, Poly, 4, OUTLINED(Metal), 10, 20, 20,
    18, 52, 44, 45, 53, Poly, 4, OUTLINED(Metal), 10, 80, 20, 82, 52, 56, 45, 47, Oval, 41, 41, 18, 18,
    OUTLINED(MetalDark), Oval, 46, 45, 6, 6, Metal, None, 0, End,
    /* PliersGrip */ Inked, 46, 50, 66, 38, Metal, 7, Inked, 46, 50, 66, 62, Metal, 7, Inked, 62, 41, 92, 25, C, 10, Inked,
    62, 59, 92, 75, C, 10, End,
    /* Pliers */ Inked, 46, 50, 66, 38, Metal, 7, Inked, 46, 50, 66, 62, Metal, 7, Inked, 62, 41, 92, 25, C, 10, Inked,
    62, 59, 92, 75, C, 10, Poly, 4, OUTLINED(Metal), 10, 20, 20, 18, 52, 44, 45, 53, Poly, 4, OUTLINED(Metal), 10, 80,
    20, 82, 52, 56, 45, 47, Oval, 41, 41, 18, 18, OUTLINED(MetalDark), Oval, 46, 45, 6, 6, Metal, None, 0, End,
    /* Notebook */ Box, 20, 10, 60, 80, OUTLINED(C), Rings, Box, 35, 25, 35, 12, Paper, None, 0, End,
    /* Coin */ Oval, 20, 20, 60, 60, C, Ink, 3, Oval, 32, 32, 36, 36, CSoft, None, 0, End,
    /* Toy */ Oval, 25, 35, 50, 55, OUTLINED(C), Oval, 32, 8, 36, 34, OUTLINED(C), Oval, 40, 18, 6, 6, Ink, None, 0, Oval,
    54, 18, 6, 6, Ink, None, 0, Box, 42, 45, 16, 4, Ink, None, 0, End,  // with its coin slot
    /* Eraser */ Poly, 4, OUTLINED(C), 15, 55, 55, 30, 85, 45, 45, 70, Poly, 4, OUTLINED(CShade), 15, 55, 45, 70, 45, 80,
    15, 65, End,
    /* ClockHand */ Hand, 25, 80, 80, 15, C, End,
    /* ClockHands */ Hand, 50, 75, 85, 12, C, Hand, 50, 75, 18, 40, C, End,
    /* Lamp */ Poly, 4, OUTLINED(C), 25, 45, 35, 12, 65, 12, 75, 45, Box, 47, 45, 6, 35, MetalDark, None, 0, Box, 30, 80,
    40, 8, MetalDark, None, 0, End,
    /* Flower */ Stroke, 50, 50, 50, 95, Leaf, 5, Petals, Oval, 42, 36, 16, 16, Gold, None, 0, End,
    /* Stick */ Inked, 10, 85, 90, 15, C, 8, Inked, 55, 46, 62, 30, C, 4, End,  // with a twig
    // A steel pick with its hooked tip, in a handle with grooves.
    /* Unlocker */ Inked, 20, 75, 70, 25, Metal, 6, Inked, 70, 25, 84, 30, Metal, 6, Poly, 4, OUTLINED(C), 6, 80, 22, 64, 36,
    78, 20, 94, Stroke, 14, 78, 24, 68, CDeep, 2, Stroke, 20, 84, 30, 74, CDeep, 2, End,
};
#undef OUTLINED

constexpr std::size_t kIconCount = static_cast<std::size_t>(ItemIcon::Unlocker) + 1;
// Where each icon's run begins.
constexpr auto kRuns = [] {
  std::array<std::uint16_t, kIconCount + 1> runs{};
  std::size_t icon = 0, at = 0;
  while (at < std::size(kMarks) && icon < kIconCount) {
    runs[icon] = static_cast<std::uint16_t>(at);
    while (kMarks[at] != End) at += static_cast<std::size_t>(markLength(&kMarks[at]));
    ++at;
    ++icon;
  }
  runs[kIconCount] = static_cast<std::uint16_t>(icon == kIconCount && at == std::size(kMarks) ? at : 0);
  return runs;
}();
static_assert(kRuns[kIconCount] == std::size(kMarks), "one run of marks for each icon, each closed by End");

}  // namespace

rt::Look itemIcon(rt::Rect box, ItemIcon icon, rt::Rgb c) {
  rt::Look out;
  const Unit u(box);
  rt::Rgb paint[Rubber + 1] = {0,
                               c,
                               mix(c, 0xFFFFFF, 0.35f),
                               mix(c, kInk, 0.5f),
                               mix(c, kInk, 0.3f),
                               mix(c, 0xFFFFFF, 0.6f),
                               mix(c, 0xFFFFFF, 0.3f),
                               mix(c, kInk, 0.4f),
                               mix(c, kInk, 0.35f)};
  std::copy(std::begin(kFixed), std::end(kFixed), paint + Ink);
  for (const std::uint8_t* m = &kMarks[kRuns[static_cast<std::size_t>(icon)]]; *m != End; m += markLength(m)) {
    const auto at = [m](int k) { return static_cast<float>(m[k]) / 100.0f; };
    const auto edge = [&](int k) { return m[k] ? u.w(at(k + 1)) : 0.0f; };
    switch (*m) {
      case Box: rect(out, u.r(at(1), at(2), at(3), at(4)), paint[m[5]], paint[m[6]], edge(6)); break;
      case Oval: ellipse(out, u.r(at(1), at(2), at(3), at(4)), paint[m[5]], paint[m[6]], edge(6)); break;
      case Round: roundRect(out, u.r(at(1), at(2), at(3), at(4)), u.s * at(5), paint[m[6]], paint[m[7]], edge(7)); break;
      case Ring:
        ellipse(out, u.r(at(1), at(2), at(3), at(4)), 0, paint[m[5]], u.w(at(6)));
        out.back().filled = false;
        break;
      case Stroke: line(out, u.p(at(1), at(2)), u.p(at(3), at(4)), paint[m[5]], u.w(at(6))); break;
      case Inked: inkedLine(out, u, {at(1), at(2)}, {at(3), at(4)}, paint[m[5]], at(6)); break;
      case Poly: {
        std::array<rt::Point, 10> corners;
        for (int k = 0; k < m[1]; ++k) corners[static_cast<std::size_t>(k)] = u.p(at(5 + 2 * k), at(6 + 2 * k));
        polygon(out, std::span<const rt::Point>(corners.data(), m[1]), paint[m[2]], paint[m[3]], edge(3));
        break;
      }
      // The key takes the box's whole width.
      case KeyProp: out.append(key({box.x, box.y + box.h * 0.15f, box.w, box.h * 0.7f}, c)); break;
      case Disc: out.append(compactDisc(u.r(at(1), at(2), at(3), at(4)))); break;
      case ScrewAt: screw(out, u, at(1), c); break;
      case BatteryAt: battery(out, u, at(1), c); break;
      case Choc: chocolate(out, u, u.r(at(1), at(2), at(3), at(4)), paint[m[5]]); break;
      case PaperAt: paper(out, u, u.r(at(1), at(2), at(3), at(4))); break;
      case SdAt: memoryCard(out, u, u.r(at(1), at(2), at(3), at(4))); break;
      case InkLabel: text(out, u.r(at(1), at(2), at(3), at(4)), "INK", u.s * 0.14f, kInk, rt::Align::Centre, true); break;
      case Coil:
        for (int i = 0; i < 3; ++i) {
          const float o = static_cast<float>(i) * 0.06f;
          ellipse(out, u.r(0.2f + o, 0.2f + o, 0.6f - 2 * o, 0.6f - 2 * o), 0, c, u.w(0.03f));
          out.back().filled = false;
        }
        break;
      case Rings:
        for (float y = 0.18f; y < 0.9f; y += 0.12f) ellipse(out, u.r(0.16f, y, 0.08f, 0.06f), kMetal);
        break;
      case Petals:
        for (int i = 0; i < 5; ++i) {
          static constexpr float kPetal[5][2] = {{0.5f, 0.2f}, {0.72f, 0.36f}, {0.63f, 0.62f}, {0.37f, 0.62f}, {0.28f, 0.36f}};
          ellipse(out, u.r(kPetal[i][0] - 0.12f, kPetal[i][1] - 0.12f, 0.24f, 0.24f), c, kInk, u.w(0.01f));
        }
        break;
      case Hand: clockHand(out, u, {at(1), at(2)}, {at(3), at(4)}, paint[m[5]]); break;
      default: break;
    }
  }
  // Lit from above, as in the rooms: each shape of the item's colour or of bare metal goes from
  // a lighter top to a darker foot.
  for (rt::Prim& p : out.prims) {
    if (!p.filled || p.gradient || p.kind == rt::PrimKind::Line || p.kind == rt::PrimKind::Text) continue;
    if (p.fill != c && p.fill != kMetal) continue;
    out.gradients.push_back({rt::GradientKind::Linear, {p.box.x, p.box.y}, {p.box.x, p.box.y + p.box.h},
                             mix(p.fill, 0xFFFFFF, 0.35f), mix(p.fill, 0, 0.25f)});
    p.gradient = static_cast<std::uint16_t>(out.gradients.size());
  }
  return out;
}

rt::Look itemBarFrame(rt::Rect bar) {
  rt::Look out;
  // A dark wooden rail down the screen's right edge, from top to bottom of a tablet's too (as
  // far as the scenery runs past the stage), with a soft shade cast on the room beside it.
  const float top = bar.y - rt::kBleedY, h = bar.h + 2 * rt::kBleedY;
  rect(out, {bar.x - 14, top, 11, h}, 0);
  horizontalFill(out, 0, 0);
  out.gradients.back().fromAlpha = 0;
  out.gradients.back().toAlpha = 0.28f;
  rect(out, {bar.x - 3, top, bar.w + 10, h}, kRail);
  horizontalFill(out, mix(kRail, 0xFFFFFF, 0.2f), mix(kRail, 0, 0.3f));
  for (float x : {bar.x - 2, bar.x + bar.w + 5}) line(out, {x, top}, {x, top + h}, mix(kRail, 0xFFFFFF, 0.35f), 1.5f);
  return out;
}

namespace {

// How wide a label runs at a size of 1, by the advances of DejaVu Sans, the widest of the sans
// faces the page may be set in (lower case, then digits; a space and other letters apart).
float labelWidth(std::string_view s) {
  static constexpr std::uint8_t kLower[26] = {61, 63, 55, 63, 62, 35, 63, 63, 28, 28, 58, 28, 97,
                                              63, 61, 63, 63, 41, 52, 39, 63, 59, 82, 59, 59, 53};
  float w = 0;
  for (const char c : s)
    w += c >= 'a' && c <= 'z' ? kLower[c - 'a'] / 100.0f : c >= '0' && c <= '9' ? 0.64f : c == ' ' ? 0.32f : 0.78f;
  return w;
}

// Where the drawn parts of a look reach, strokes and line widths included.
rt::Rect extent(const rt::Look& look) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const rt::Prim& p : look) {
    const rt::Rect& b = p.box;
    const float h = p.strokeWidth / 2;
    x0 = std::min(x0, std::min(b.x, b.x + b.w) - h);
    y0 = std::min(y0, std::min(b.y, b.y + b.h) - h);
    x1 = std::max(x1, std::max(b.x, b.x + b.w) + h);
    y1 = std::max(y1, std::max(b.y, b.y + b.h) + h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TileLayout tileLayout(rt::Rect slot, std::string_view label) {
  TileLayout t;
  t.card = {slot.x + 1, slot.y, slot.w - 2, slot.h};
  const float inner = t.card.w - 2 * kTileMargin;
  // Room for two lines where the slot has the height for them (a bar of nine has not); the
  // icon keeps the rest of the card whatever the label, so every icon of a bar is one size.
  const float zone = (slot.h >= 2 * kTileLine + 30 ? 2 : 1) * kTileLine;
  t.icon = {t.card.x + kTileMargin, t.card.y + 3, inner, t.card.h - 7 - zone};
  // A label in two lines is broken where its name says; the lines are set a little smaller
  // where the longer would not fit.
  const std::size_t cut = label.find('\n');
  t.lineCount = cut == std::string_view::npos ? 1 : 2;
  t.text = {label.substr(0, cut), t.lineCount == 2 ? label.substr(cut + 1) : std::string_view()};
  t.fontSize = std::min(kLabelSize, 0.995f * inner / std::max(labelWidth(t.text[0]), labelWidth(t.text[1])));
  const float top = t.icon.y + t.icon.h + 2 + (zone - static_cast<float>(t.lineCount) * kTileLine) / 2;
  for (int k = 0; k < t.lineCount; ++k)
    t.lines[static_cast<std::size_t>(k)] = {t.icon.x, top + static_cast<float>(k) * kTileLine, inner, kTileLine};
  return t;
}

rt::Look itemTile(rt::Rect slot, ItemIcon icon, rt::Rgb colour, std::string_view label, bool highlighted) {
  rt::Look out;
  const TileLayout t = tileLayout(slot, label);
  if (highlighted) {
    roundRect(out, t.card, 8, kGlow, kGlowEdge, 2.5f);
    verticalFill(out, 0xFFF4C8, 0xF2C24E);
  } else {
    roundRect(out, t.card, 8, kTile, kTileEdge, 1);
    verticalFill(out, 0xFFFDF8, 0xE4DACA);
  }
  // The icon as large as its box lets it be: drawn once to find where it reaches, then again
  // with that reach fitted and centred in the box, so a thin piece stands as large as a round one.
  // (Drawn first at the box's height, so that outlines of a fixed width weigh as they will.)
  const float h = t.icon.h;
  const rt::Rect b = extent(itemIcon({0, 0, h, h}, icon, colour));
  const float k = 0.99f * std::min(t.icon.w / b.w, h / b.h), s = k * h;
  const rt::Rect fitted{t.icon.x + (t.icon.w - b.w * k) / 2, t.icon.y + (h - b.h * k) / 2, b.w * k, b.h * k};
  const float shade = std::min(6.0f, fitted.h / 4);
  contactShadow(out, {fitted.x + fitted.w * 0.15f, fitted.y + fitted.h - shade, fitted.w * 0.7f, shade}, 0.22f);
  rt::Look drawn = itemIcon({fitted.x - b.x * k, fitted.y - b.y * k, s, s}, icon, colour);
  for (rt::Prim& p : drawn.prims)
    if (p.filled && p.kind != rt::PrimKind::Line) p.strokeWidth = std::min(p.strokeWidth, 1.5f);
  out.append(std::move(drawn));
  for (int k = 0; k < t.lineCount; ++k)
    text(out, t.lines[static_cast<std::size_t>(k)], t.text[static_cast<std::size_t>(k)], t.fontSize,
         highlighted ? 0x5A3300 : kInk);
  return out;
}

namespace {

constexpr rt::Rgb kKey1 = 0xE2B13C;   // brass
constexpr rt::Rgb kKey2 = 0xB8C2CC;   // steel
constexpr rt::Rgb kKey3 = 0xC07A3A;   // copper
constexpr rt::Rgb kRed = 0xC94C4C;
constexpr rt::Rgb kBlue = 0x5B7DB1;
constexpr rt::Rgb kGreen = 0x4E9A5B;
constexpr rt::Rgb kOrange = 0xE58E3A;
constexpr rt::Rgb kGrey = 0x8A939C;
constexpr rt::Rgb kChoc = 0x6B3E22;
constexpr rt::Rgb kCloth = 0x8C7A5B;

struct Entry {
  std::string_view prefix;
  ItemLook look;
};

// Named as a player would call the thing: a piece by its tool ("hammer head"), a stage by what
// tells it from the others ("melted chocolate") where two could be confused; a name too long
// for one line of a tile broken where it reads best. Colours are the ones the rooms draw the
// things in.
constexpr rt::Rgb kCardBlue = 0x2F6DB5;
constexpr rt::Rgb kSdBlue = 0x2F6FB3;
constexpr std::array kStageLooks = {
    // room 1
    Entry{"CD1", {ItemIcon::Cd, 0xC0C8D8, "CD"}},
    Entry{"Key1", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key2", {ItemIcon::Key, kKey2, "key 2"}},
    // room 2
    Entry{"Key2g", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Scissors2", {ItemIcon::Scissors, kRed, "scissors"}},
    Entry{"Tool2", {ItemIcon::Screwdriver, kOrange, "tool"}},
    // room 3
    Entry{"Cloth3", {ItemIcon::Cloth, kCloth, "dirty\ncloth"}},
    Entry{"Cloth3b", {ItemIcon::ClothWashed, kBlue, "clean\ncloth"}},
    Entry{"Key3", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Screw3b", {ItemIcon::Screw, kGrey, "screw"}},
    Entry{"Screw3", {ItemIcon::Screw, kGrey, "screw"}},
    Entry{"Screw3c", {ItemIcon::Screws, kGrey, "2 screws"}},
    Entry{"Wire3", {ItemIcon::WireCoil, 0xB87333, "wire"}},
    // room 4
    Entry{"Bat14", {ItemIcon::Battery, kGreen, "battery"}},
    Entry{"Bat24", {ItemIcon::Batteries, kGreen, "batteries"}},
    Entry{"Card4", {ItemIcon::Card, kBlue, "card"}},
    Entry{"Hammer4", {ItemIcon::Hammer, kGrey, "hammer"}},
    Entry{"Key14", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key24", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pencil4", {ItemIcon::Pencil, 0xF2C14E, "pencil"}},
    // room 5
    Entry{"Card5", {ItemIcon::Card, kCardBlue, "card"}},
    Entry{"Choc15", {ItemIcon::ChocolatePiece, kChoc, "chocolate"}},
    Entry{"Choc25", {ItemIcon::ChocolatePiece, kChoc, "chocolate"}},
    Entry{"Choc35", {ItemIcon::ChocolateBar, kChoc, "chocolate"}},
    Entry{"Choc45", {ItemIcon::ChocolateBaked, kChoc, "melted\nchocolate"}},
    Entry{"Choc55", {ItemIcon::ChocolateClean, kChoc, "chocolate"}},
    Entry{"Cloth5", {ItemIcon::Cloth, 0xC8433A, "cloth"}},
    Entry{"Coins5", {ItemIcon::Coins, kKey1, "coins"}},
    Entry{"Key5", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Knife5", {ItemIcon::Knife, 0x9C6B3C, "knife"}},
    // room 6
    Entry{"Flash6", {ItemIcon::MemoryStick, kRed, "USB\nstick"}},
    Entry{"Flash6c", {ItemIcon::MemoryCard, kBlue, "SD card"}},
    Entry{"Flash6b", {ItemIcon::StickAndCard, kRed, "stick\nand card"}},
    Entry{"Ink6", {ItemIcon::Ink, 0x2F3F8F, "ink"}},
    Entry{"Key16", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key26", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Paper6", {ItemIcon::Paper, kPaper, "paper"}},
    // room 7
    Entry{"Cutter7", {ItemIcon::CutterBlade, kOrange, "cutter\nblades"}},
    Entry{"Cutter7b", {ItemIcon::CutterGrip, kOrange, "cutter\nhandle"}},
    Entry{"Cutter7c", {ItemIcon::Cutter, kOrange, "cutter"}},
    Entry{"Key17", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key27", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers7", {ItemIcon::Pliers, kRed, "pliers"}},
    // room 7b
    Entry{"Hint7b1", {ItemIcon::PaperHalfLeft, kPaper, "torn\nnote"}},
    Entry{"Hint7b2", {ItemIcon::PaperHalfRight, kPaper, "torn\nnote"}},
    Entry{"Hint7b3", {ItemIcon::Paper, kPaper, "note"}},
    Entry{"Ipad7b1", {ItemIcon::MemoryCard, kSdBlue, "SD card"}},
    Entry{"Ipad7b2", {ItemIcon::Tablet, kGrey, "tablet"}},
    Entry{"Ipad7b3", {ItemIcon::TabletWithCard, kGrey, "tablet\nwith card"}},
    Entry{"Key17b", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key27b", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers7b", {ItemIcon::Pliers, kBlue, "pliers"}},
    Entry{"Sd7b", {ItemIcon::MemoryCard, kSdBlue, "SD card"}},
    // room 8
    Entry{"Cloth8", {ItemIcon::Cloth, kGreen, "cloth"}},
    Entry{"Cube8", {ItemIcon::Cube, kRed, "cube"}},
    Entry{"Cube8b", {ItemIcon::CubeCut, kRed, "cut cube"}},
    Entry{"Cube8c", {ItemIcon::CubeEmpty, kRed, "empty\ncube"}},
    Entry{"Key18", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key28", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers8a", {ItemIcon::PliersJaw, kRed, "pliers\nhead"}},
    Entry{"Pliers8b", {ItemIcon::PliersGrip, kRed, "pliers\nhandles"}},
    Entry{"Pliers8c", {ItemIcon::Pliers, kRed, "pliers"}},
    Entry{"Scissors8", {ItemIcon::Scissors, kBlue, "scissors"}},
    Entry{"Spray8", {ItemIcon::Spray, kGreen, "spray"}},
    // room 10
    Entry{"CD10", {ItemIcon::Cd, 0xC0C8D8, "CD"}},
    Entry{"Hint10", {ItemIcon::Paper, kPaper, "note"}},
    Entry{"Key110", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key210", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Magnet10a", {ItemIcon::Magnet, kRed, "magnet"}},
    Entry{"Magnet10b", {ItemIcon::WireCoil, 0xB87333, "wire"}},
    Entry{"Magnet10c", {ItemIcon::MagnetOnWire, kRed, "magnet\non wire"}},
    Entry{"Notebook10", {ItemIcon::Notebook, kBlue, "notebook"}},
    Entry{"Screw10a", {ItemIcon::Screw, 0xD0D6DC, "screw"}},
    Entry{"Screw10b", {ItemIcon::Screw, kKey3, "screw"}},
    Entry{"Screw10c", {ItemIcon::Screws, kGrey, "2 screws"}},
    // room 11
    Entry{"Coin11", {ItemIcon::Coin, kKey1, "coin"}},
    Entry{"Hammer11", {ItemIcon::HammerHead, kGrey, "hammer\nhead"}},
    Entry{"Hammer11b", {ItemIcon::HammerHandle, kGrey, "hammer\nhandle"}},
    Entry{"Hammer11c", {ItemIcon::Hammer, kGrey, "hammer"}},
    Entry{"Hint11", {ItemIcon::Paper, kPaper, "paper"}},
    Entry{"Ink11", {ItemIcon::Ink, 0x2F3F8F, "ink"}},
    Entry{"Key111", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key211", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Toy11", {ItemIcon::Toy, kOrange, "toy"}},
    // room 12
    Entry{"CD12", {ItemIcon::Cd, 0xC0C8D8, "CD"}},
    Entry{"Eraser12", {ItemIcon::Eraser, 0xE88AA6, "eraser"}},
    Entry{"Hint12", {ItemIcon::Paper, kPaper, "paper"}},
    Entry{"Key112", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key212", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pointers112", {ItemIcon::ClockHand, 0x1F1F24, "clock\nhand"}},
    Entry{"Pointers12", {ItemIcon::ClockHands, 0x1F1F24, "clock\nhands"}},
    Entry{"Spray12", {ItemIcon::Spray, 0xD2453A, "spray"}},
    // room 13
    Entry{"Cutter113", {ItemIcon::CutterBlade, kGreen, "cutter\nblades"}},
    Entry{"Cutter213", {ItemIcon::CutterGrip, kGreen, "cutter\nhandle"}},
    Entry{"Cutter313", {ItemIcon::Cutter, kGreen, "cutter"}},
    Entry{"Key113", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key213", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Key313", {ItemIcon::Key, kKey3, "key 3"}},
    Entry{"Lamp13", {ItemIcon::Lamp, kOrange, "lamp"}},
    Entry{"Tool13", {ItemIcon::Screwdriver, kBlue, "tool"}},
    // room 14: nine items at once, so every name takes one line
    Entry{"Cloth14", {ItemIcon::Cloth, kRed, "cloth"}},
    Entry{"Flower14", {ItemIcon::Flower, 0xE0559B, "flower"}},
    Entry{"Hint14", {ItemIcon::Paper, 0xF2EEE4, "paper"}},
    Entry{"Hintb14", {ItemIcon::Paper, kPaper, "note"}},
    Entry{"Key114", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key214", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Key314", {ItemIcon::Key, kKey3, "key 3"}},
    Entry{"Scissors14", {ItemIcon::Scissors, kGreen, "scissors"}},
    Entry{"Stick14", {ItemIcon::Stick, 0x9C6B3C, "stick"}},
    Entry{"Unlocker14", {ItemIcon::Unlocker, kRed, "lock pick"}},
};

}  // namespace

const ItemLook& itemLook(std::string_view prefix) {
  for (const auto& e : kStageLooks)
    if (e.prefix == prefix) return e.look;
  throw std::logic_error("no look for the item stage " + std::string(prefix));
}

rt::Look item(rt::Rect box, std::string_view prefix) {
  const ItemLook& l = itemLook(prefix);
  return itemIcon(box, l.icon, l.colour);
}

}  // namespace art
