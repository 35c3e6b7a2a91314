// The prop library: each prop expands into primitives inside a rectangle, in a palette, so
// fourteen rooms share one look and a screen's art is a few lines of data.
//
// ==== How a room's view is built ====================================================================
//
// Every view of a room stands in one room shell, lit by one light and seen from one eye:
//
//   1. The room, once: a `RoomStyle` constant (its palette, its kind of wall and of floor). Every
//      view of the room uses it, so its close-ups agree with its main view.
//   2. The view: a `View` constant per screen or family of screens. `horizon` is where the back
//      wall meets the floor; `eye` is the vanishing point every line running into the room meets
//      (boards, the sides and tops of furniture); `light` is the view's one light (a window, a
//      lamp; off the stage for one above or behind the viewer). `left`, `right` and `ceiling`
//      bring the room's corners and ceiling into sight where the view shows them. A close-up
//      looking down on a thing (into a drawer, a box) puts the eye high, above the stage.
//   3. The background: `roomShell(room, view)` draws wall, floor in perspective, skirting, side
//      walls and ceiling over the whole bled stage (past all four edges of the stage: the bleed
//      test checks it) and lights them. What hangs flat on the back wall (windows, pictures)
//      is drawn over it square on, as the eye sees it; `wallShadow` gives it its shade.
//   4. The screen: `beginMainView` (with the menu button) or `beginScreen` (with a back button)
//      starts it; `place` puts each hotspot or picture on it and returns it for its start values
//      (`.opacity = 0`, `.visible = false`). Scenery nobody taps goes into the background.
//   5. Furniture stands on the floor: a `Block` is a front face seen square on and how far back
//      the thing reaches (`depthToWall` gives the depth that puts it against the wall).
//      `cabinet`, `table`, `chest`, `sofa`, `bed` and `door` draw their front, the side turned to
//      the eye and the top where it shows, each face toned by the view's light (`faceTone`,
//      `shade`); `footShadow` grounds each one. Draw from the back to the front, and at one
//      depth the things farthest to the side of the eye first: a nearer thing then hides the
//      side of the one beyond it. Styles (`CabinetStyle`, `PlantStyle`, `DoorStyle`, ...)
//      give each room its own chest of drawers, plant and door. The part helpers
//      (`cabinetDrawer`, `cabinetDrawerOut`, `sofaCushion`, `chestLid`, `doorOpening`,
//      `doorSwungRect`, ...) say where a part lies, so a hotspot sits on what it acts on.
//   6. Items lying where they are found: `itemLying` draws the item as the bar draws it, laid
//      flat on its surface on a contact shadow; `onQuad` finds its spot on a face, on a seat
//      (`sofaSeat`), on a table's top (`tableTop`) or on the floor of an open drawer or chest
//      (`cabinetDrawerFloor`, `chestFloor`).
//   7. Locks and clues are things of the room (a plaque, a note, a panel on a box's front),
//      drawn from the room's content constant: `lockWheel`, `keyhole`, `litTile`, `wrongMark`,
//      pictures in a `pictureFrame`. Nothing a player needs under the item bar or the banner.
//
// A main view, compactly:
//
//   constexpr RoomStyle kRoom{.palette = {...}, .wall = WallKind::Stripes, .floor = FloorKind::Boards};
//   constexpr View kMain{.horizon = 300, .eye = {400, 150}, .light = {.at = {520, 110}}, .ceiling = 14};
//   constexpr CabinetStyle kDrawers{.body = 0xA8693C, .rows = 3, .pull = Pull::Bar, .depth = 0.12f};
//   constexpr DoorStyle kDoor{.kind = DoorKind::Glazed, .leaf = 0x6F8F7A, .keyhole = 0xD9A441};
//   constexpr rt::Rect kChestOfDrawers{470, 200, 130, 130}, kDoorFrame{612, 86, 108, 214};
//
//   void mainView(rt::Stage& stage) {
//     rt::Look bg = roomShell(kRoom, kMain);
//     add(bg, window(kWindow, kRoom.palette));
//     footShadow(bg, kMain, {kChestOfDrawers, kDrawers.depth});
//     rt::ScreenDef& s = beginMainView(stage, 40, "Bedroom", std::move(bg));
//     place(s, "drawersbtn_4", kChestOfDrawers, cabinet(kMain, kChestOfDrawers, kDrawers));
//     place(s, "doorbtn_4", kDoorFrame, door(kMain, kDoorFrame, kDoor));
//   }
//
// An open drawer: `cabinet(view, r, style, i)` draws drawer i pulled out and empty; place its
// front (`drawerFace(view, r, style, i, true)` on `cabinetDrawerOut`) to close it, and what lies
// in it with `itemLying` over `onQuad(cabinetDrawerFloor(...), 0.5f, 0.5f)`. An open door:
// the frame, what the opening shows beyond, and `doorSwung` on `doorSwungRect`.
//
// Prefer a table of data and a loop to a run of straight-line calls: every call site costs the
// download more than the numbers it passes. Every room stands on the shell, the styles and the
// one light model; a room's own walls or props belong here once a second room wants them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/look.h"
#include "runtime/stage.h"

namespace art {

// ==== Screens and names ==============================================================================

// The art of screen n, made by `make` when the screen is first shown or looked at. What `make`
// uses must outlive the stage: the room's content constants and classes, or copies.
template <typename Make>
void later(rt::Stage& stage, int n, Make make) {
  stage.screenArt(n, make);
}
// Starts screen n of a room: its caption, its background, no things yet but its back button
// (none when `back` is empty).
rt::ScreenDef& beginScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back);
// Starts a room's main view: as beginScreen, with the menu button where every main view has it.
rt::ScreenDef& beginMainView(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background);
// Places a hotspot (with `picture`, a picture) on the screen being made and gives it back, for
// its start values. Out of line: a thing made and dropped at each place of the art would bring
// its own copy of a thing's moves and frees.
rt::NodeDef& place(rt::ScreenDef& s, std::string_view name, const rt::Rect& r, rt::Look&& look = {}, bool picture = false);
// A numbered thing's name ("lockbtn" 3 "_8" makes lockbtn3_8), made in one place: a name
// built where it is used costs the download a string's worth of code each time.
std::string numbered(std::string_view stem, int n, std::string_view tail = {});

// ---- A room's screens as one table ----
// A row of a room's table of screens: the screen, which of the room's views it shows, that
// view's two settings (the state it draws, whether the thing to take is still there, ...) and
// the caption. One table and one maker serve a room, where a maker per screen would cost the
// download code of its own for each.
template <typename Kind>
struct ScreenRow {
  std::int16_t n;
  Kind view;
  std::int8_t a, b;
  const char* caption;
};
// Makes each row's screen, by `make(row)`, when it is first shown or looked at.
template <typename Kind, std::size_t N, typename Make>
void laterEach(rt::Stage& stage, const ScreenRow<Kind> (&rows)[N], Make make) {
  for (const ScreenRow<Kind>& row : rows) later(stage, row.n, [make, &row] { make(row); });
}

// ==== Colours ========================================================================================

inline constexpr rt::Rgb kWhite = 0xFFFFFF;
inline constexpr rt::Rgb kBlack = 0x000000;

struct Palette {
  rt::Rgb wall = 0xE8DCC8;
  rt::Rgb floor = 0xB08A64;
  rt::Rgb wood = 0x8B5A2B;
  rt::Rgb woodDark = 0x5E3A1A;
  rt::Rgb metal = 0x9AA3AD;
  rt::Rgb fabric = 0x5B7DB1;
  rt::Rgb accent = 0xD9534F;
  rt::Rgb ink = 0x222222;
  rt::Rgb paper = 0xFFF8E7;
};

// The menus' own palette: a constant, so colours mixed from it can be worked out while
// compiling.
inline constexpr Palette kMenuPalette{
    .wall = 0xF6EBDA,
    .floor = 0xE3CBA8,
    .wood = 0xB97C4D,
    .woodDark = 0x6B4428,
    .metal = 0xD9A441,
    .fabric = 0x6F9B8C,
    .accent = 0xC4623D,
    .ink = 0x4A3222,
    .paper = 0xFFF9EF,
};
const Palette& menuPalette();

// Colour between a (t = 0) and b (t = 1).
rt::Rgb mix(rt::Rgb a, rt::Rgb b, float t);
// mix(), worked out while compiling: for the colours of tables and palettes, where a mix at run
// time would cost code.
consteval rt::Rgb blend(rt::Rgb a, rt::Rgb b, float t) {
  rt::Rgb out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const float ca = static_cast<float>((a >> shift) & 0xFF), cb = static_cast<float>((b >> shift) & 0xFF);
    out |= static_cast<rt::Rgb>(ca + (cb - ca) * t + 0.5f) << shift;
  }
  return out;
}

// ==== Shapes =========================================================================================
// Appended to a look. Art calls these thousands of times; the rectangle goes over as four
// numbers, since in the browser build a rectangle passed whole is first copied to memory at
// every call, which made the art twice the size it needs to be.
void rectAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb fill, rt::Rgb stroke, float strokeWidth);
void roundRectAt(rt::Look& out, float x, float y, float w, float h, float radius, rt::Rgb fill, rt::Rgb stroke,
                 float strokeWidth);
void ellipseAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb fill, rt::Rgb stroke, float strokeWidth);
void lineAt(rt::Look& out, float ax, float ay, float bx, float by, rt::Rgb colour, float width);
void textAt(rt::Look& out, float x, float y, float w, float h, const char* s, std::size_t length, float size,
            rt::Rgb ink, rt::Align align, bool bold);

[[gnu::always_inline]] inline void rect(rt::Look& out, rt::Rect r, rt::Rgb fill, rt::Rgb stroke = 0,
                                        float strokeWidth = 0) {
  rectAt(out, r.x, r.y, r.w, r.h, fill, stroke, strokeWidth);
}
[[gnu::always_inline]] inline void roundRect(rt::Look& out, rt::Rect r, float radius, rt::Rgb fill, rt::Rgb stroke = 0,
                                             float strokeWidth = 0) {
  roundRectAt(out, r.x, r.y, r.w, r.h, radius, fill, stroke, strokeWidth);
}
[[gnu::always_inline]] inline void ellipse(rt::Look& out, rt::Rect r, rt::Rgb fill, rt::Rgb stroke = 0,
                                           float strokeWidth = 0) {
  ellipseAt(out, r.x, r.y, r.w, r.h, fill, stroke, strokeWidth);
}
[[gnu::always_inline]] inline void line(rt::Look& out, rt::Point a, rt::Point b, rt::Rgb colour, float width) {
  lineAt(out, a.x, a.y, b.x, b.y, colour, width);
}
void polygon(rt::Look& out, std::initializer_list<rt::Point> pts, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
// A polygon from points made as the art runs (a clipped shape, a curve); fewer than three
// points draw nothing.
void polygon(rt::Look& out, std::span<const rt::Point> pts, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
[[gnu::always_inline]] inline void polygon(rt::Look& out, const std::vector<rt::Point>& pts, rt::Rgb fill,
                                           rt::Rgb stroke = 0, float strokeWidth = 0) {
  polygon(out, std::span<const rt::Point>(pts), fill, stroke, strokeWidth);
}
[[gnu::always_inline]] inline void text(rt::Look& out, rt::Rect r, std::string_view s, float size, rt::Rgb ink,
                                        rt::Align align = rt::Align::Centre, bool bold = false) {
  textAt(out, r.x, r.y, r.w, r.h, s.data(), s.size(), size, ink, align, bold);
}
// A polygon whose corners are given as x, y pairs in fractions of r.
void shapeIn(rt::Look& out, rt::Rect r, std::initializer_list<float> xy, rt::Rgb fill, rt::Rgb stroke = 0,
             float width = 0);
// A shape with no outline at its own opacity: highlights, shadows, glows.
void faint(rt::Look& out, rt::PrimKind kind, rt::Rect r, rt::Rgb fill, float alpha, float radius = 0);
// A rounded rectangle's outline, unfilled.
void outline(rt::Look& out, rt::Rect r, rt::Rgb colour, float width, float radius = 0);
// Appends one look to another (moving from a look made for the purpose).
void add(rt::Look& out, const rt::Look& more);
void add(rt::Look& out, rt::Look&& more);

// The rectangle shrunk by d on every side.
inline rt::Rect inset(rt::Rect r, float d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }
// A square of the given side centred on r.
constexpr rt::Rect square(rt::Rect r, float side) { return {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side}; }

// Where the bled stage ends on each side: the scenery reaches these edges.
inline constexpr float kBledLeft = rt::kBledStage.x, kBledRight = rt::kBledStage.x + rt::kBledStage.w;
inline constexpr float kBledTop = rt::kBledStage.y, kBledBottom = rt::kBledStage.y + rt::kBledStage.h;

// One shape of a drawing, placed in thousandths of the rectangle the drawing is laid over. A
// picture of many shapes is then a table of data, which downloads at a fraction of the code
// that would draw it shape by shape.
struct Piece {
  rt::PrimKind kind;          // Rect, RoundRect, Ellipse, or Line (from x, y by w, h, in `fill`)
  std::int16_t x, y, w, h;    // thousandths of the rectangle
  rt::Rgb fill;
  rt::Rgb stroke = 0;
  std::uint8_t width = 0;     // of the outline, or of the line, in stage units
  std::uint8_t radius = 0;    // of a round rectangle's corners, in stage units
};
void pieces(rt::Look& out, rt::Rect r, std::span<const Piece> shapes);

// A picture made of polygons in its own units, to be cut into the tiles of a tile puzzle.
struct PictureShape {
  std::vector<rt::Point> pts;
  rt::Rgb fill;
  rt::Rect bounds{};     // filled in by measureShapes
  bool measured = false;
};
// Finds each shape's bounds once, so that cutting the picture into thirty tiles need not.
void measureShapes(std::vector<PictureShape>& shapes);
// The part of the picture in the window [u0, u1] x [v0, v1] of its units, drawn over r.
rt::Look pictureWindow(const std::vector<PictureShape>& shapes, rt::Rect r, float u0, float v0, float u1, float v1);

// ==== Fills and shadows ==============================================================================
// Options of the last primitive drawn: a gradient instead of its plain fill, a soft shadow.
// Fills it from colour a at point pa to colour b at point pb.
void linearFill(rt::Look& out, rt::Point pa, rt::Rgb a, rt::Point pb, rt::Rgb b, float alphaA = 1, float alphaB = 1);
// Top to bottom (or left to right) over the primitive's own box.
void verticalFill(rt::Look& out, rt::Rgb top, rt::Rgb bottom);
void horizontalFill(rt::Look& out, rt::Rgb left, rt::Rgb right);
// Fills it outwards from colour a at c to colour b at radii rx, ry.
void radialFill(rt::Look& out, rt::Point c, float rx, float ry, rt::Rgb a, rt::Rgb b, float alphaA = 1,
                float alphaB = 1);
// Makes it cast a soft shadow, blurred over `blur` units and offset by dx, dy.
void softShadow(rt::Look& out, float blur, float dx, float dy, float alpha = 0.3f, rt::Rgb colour = 0);
// A pool of light over r: colour at `alpha` in the middle, fading to nothing at r's edge.
void glow(rt::Look& out, rt::Rect r, rt::Rgb colour, float alpha);
void glowAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb colour, float alpha);
// A soft dark patch where a thing stands on a surface: darkest in the middle of r.
void contactShadow(rt::Look& out, rt::Rect r, float strength = 0.3f);
void contactShadowAt(rt::Look& out, float x, float y, float w, float h, float strength);
// The same, as a look of its own.
rt::Look shadow(rt::Rect r, float strength = 0.22f);
rt::Look standing(rt::Rect r, float strength = 0.3f);
// The soft shadow a thing standing against a wall casts on it, offset by dx, dy away from the
// light: a patch the size of r, darkest behind the thing and fading out past its edges.
void dropShadow(rt::Look& out, rt::Rect r, float dx, float dy, float strength = 0.4f);
// The shade a shelf or a top throws on what lies under it: dark at r's top, gone at its bottom.
void shadeBelow(rt::Look& out, rt::Rect r, float strength = 0.3f);

// ==== Light ==========================================================================================

// The one light of a view: where it stands as the view sees it (off the stage for a light above
// or behind the viewer), its colour, the pool it makes round itself and how deep the shade falls
// at the far side of the room.
struct Light {
  rt::Point at{400, -80};
  rt::Rgb colour = 0xFFF1CC;
  float glow = 0.3f;
  float dark = 0.34f;
};
// The faces of a thing standing in a room, as its light tones them.
enum class Face : std::uint8_t { Front, Top, Left, Right };
// A face of colour `base`, centred at x, lit by `light`: tops catch the light, a side turned
// towards it less so, a side turned away falls into shade.
rt::Rgb faceTone(rt::Rgb base, Face face, const Light& light, float x);
// Lights the primitives of `out` from `from` on as one body standing in `body`: each plain,
// opaque fill becomes a gradient from a lighter tone on the side towards the light to a darker
// one on the far side. Texts, lines, see-through and tinted shapes and those with a gradient of
// their own keep their colours, so a clue drawn on a lit body reads as it did.
void shade(rt::Look& out, std::size_t from, rt::Rect body, const Light& light);
// The light of a view over everything drawn so far, across the bled stage: its pool round the
// light and shade deepening away from it. roomShell ends with it.
void lightRoom(rt::Look& out, const Light& light);

// ==== Perspective ====================================================================================

// Four corners of a face in drawing order: for a top, back left, back right, front right, front
// left; for a side, front top, back top, back bottom, front bottom.
using Quad = std::array<rt::Point, 4>;

// How one view sees its room (see the guide above).
struct View {
  float horizon = 330;       // where the back wall meets the floor
  rt::Point eye{400, 170};   // the vanishing point, at the eye's height
  Light light{};
  float ceiling = kBledTop;  // where the back wall meets the ceiling; at the bleed's top, none in sight
  float left = kBledLeft;    // the back wall's corners, a side wall beyond each; at the bleed, none
  float right = kBledRight;
};
// p moved back into the room, `depth` of the way to the eye (a negative depth brings it out).
constexpr rt::Point behind(const View& v, rt::Point p, float depth) {
  return {p.x + (v.eye.x - p.x) * depth, p.y + (v.eye.y - p.y) * depth};
}
// A rectangle square on to the viewer, moved back so (it stays a rectangle, smaller).
constexpr rt::Rect behind(const View& v, rt::Rect r, float depth) {
  const rt::Point a = behind(v, rt::Point{r.x, r.y}, depth);
  return {a.x, a.y, r.w * (1 - depth), r.h * (1 - depth)};
}
// How far back the back wall lies from a point on the floor at height y (the depth that puts a
// thing standing there against the wall).
constexpr float depthToWall(const View& v, float y) { return (y - v.horizon) / (y - v.eye.y); }
// A point across a quad: u along its first edge, w from its first edge to the opposite one.
rt::Point onQuad(const Quad& q, float u, float w);
// The rectangle round a quad: a hotspot on a face.
rt::Rect bounds(const Quad& q);
// A quad filled in one colour, with an edge when `edge` is given.
void quad(rt::Look& out, const Quad& q, rt::Rgb fill, rt::Rgb edge = 0, float width = 0);
// A flat patch of floor in perspective: its front edge at height y from x to x + w, reaching
// `depth` back.
Quad floorPatch(const View& v, float x, float y, float w, float depth);

// A thing standing in the room: its front face, square on to the viewer, and how far back it
// reaches (a share of the way from its front to the eye).
struct Block {
  rt::Rect front;
  float depth;
};
// The top and the side towards the eye of a box, and whether each is in sight: the top shows
// where the box stands below the eye, a side where the box stands to that side of it.
struct BlockFaces {
  Quad top, side;
  bool topShows, sideShows;
  Face sideFace;  // Left or Right
};
BlockFaces blockFaces(const View& v, const Block& b);
// A plain box: its side and top in their tones, its front in `colour`, thin darker edges.
void block(rt::Look& out, const View& v, const Block& b, rt::Rgb colour, rt::Rgb edge = 0);
// The soft shadow a box throws on the floor round its foot, pushed away from the light.
void footShadow(rt::Look& out, const View& v, const Block& b, float strength = 0.45f);
// The shade a thing hung on the back wall at r casts on it, away from the light.
void wallShadow(rt::Look& out, rt::Rect r, const Light& light, float strength = 0.3f);

// ==== Room shell =====================================================================================

enum class WallKind : std::uint8_t { Plain, Stripes, Diamonds, Dots, Panelled, Tiled, Blocks };
// Boards end in staggered joints; planks run unbroken to the wall (a desk's top, a deck).
enum class FloorKind : std::uint8_t { Boards, Planks, Tiles, Carpet, Concrete };
// One room's look: its colours, its wallpaper and its floor. The same constant serves every view.
struct RoomStyle {
  Palette palette;
  WallKind wall = WallKind::Plain;
  FloorKind floor = FloorKind::Boards;
  rt::Rgb pattern = 0;   // of the wallpaper (0: the wall a shade darker)
  rt::Rgb skirting = 0;  // (0: the paper a shade warmer)
  float board = 64;      // width of a board or a tile at the stage's foot
};
// Wall, floor in perspective, skirting, the side walls and the ceiling where the view shows them,
// over the whole bled stage, lit by the view's light.
rt::Look roomShell(const RoomStyle& room, const View& v);

// ==== Furniture ======================================================================================
// Each stands in the room with its front r (legs and feet included) and is drawn in the view's
// perspective and light, with the side towards the eye and the top where they show.

enum class Legs : std::uint8_t { None, Plinth, Block, Taper, Bun };
enum class Pull : std::uint8_t { Knob, Bar, Ring, None };
// A chest of drawers, a bedside or a lamp table, a commode: a carcass with drawers in rows.
struct CabinetStyle {
  rt::Rgb body = 0x8B5A2B;
  rt::Rgb front = 0;            // of the drawers (0: the body's, a shade lighter)
  rt::Rgb metal = 0xD9A441;     // pulls and keyholes
  int rows = 2, columns = 1;    // drawers, top row first
  Legs legs = Legs::Block;
  Pull pull = Pull::Knob;
  bool keyholes = false;        // a keyhole under each pull
  float depth = 0.14f;          // how far back it reaches
  float pulled = 0.3f;          // how far an open drawer comes out: a share of its way from the eye
  float legHeight = 0.12f;      // share of r's height under the carcass
  float topBoard = 0.06f;       // the top's thickness, share of r's height; it overhangs a little
};
// Drawer `open` (row by row from 0; -1: none) stands pulled out towards the viewer, empty: what
// lies in it is placed over cabinetDrawerFloor.
rt::Look cabinet(const View& v, rt::Rect r, const CabinetStyle& s, int open = -1);
// Where drawer i shuts, where its front stands pulled out, and the part of its floor in sight.
rt::Rect cabinetDrawer(rt::Rect r, const CabinetStyle& s, int i);
rt::Rect cabinetDrawerOut(const View& v, rt::Rect r, const CabinetStyle& s, int i);
Quad cabinetDrawerFloor(const View& v, rt::Rect r, const CabinetStyle& s, int i);
// A drawer's front alone, as the cabinet draws it (shut, or pulled out when `out`), lit across
// the whole cabinet: the hotspot of a drawer draws it over the cabinet.
rt::Look drawerFace(const View& v, rt::Rect r, const CabinetStyle& s, int i, bool out);

// A table or a desk: a top on four legs, an apron under the top.
struct TableStyle {
  rt::Rgb wood = 0x8B5A2B;
  float depth = 0.2f;
  float topBoard = 0.1f;   // share of r's height
  float leg = 0.05f;       // a leg's width, share of r's width
};
rt::Look table(const View& v, rt::Rect r, const TableStyle& s);
// The table's top as it is seen, for what stands or lies on it.
Quad tableTop(const View& v, rt::Rect r, const TableStyle& s);

// A chest with a lid hinged at the back. Open, the lid stands up behind it and the inside shows:
// walls, floor and the rim of the front.
struct ChestStyle {
  rt::Rgb wood = 0x8B5A2B;
  rt::Rgb bands = 0xD9A441;  // the corners and the hasp (0: none)
  float depth = 0.4f;
  float lid = 0.28f;         // the closed lid's share of r's height
};
rt::Look chest(const View& v, rt::Rect r, const ChestStyle& s, bool open);
// The open lid standing up (where a tap closes it), the inside's floor in sight (where things
// lie), and the front face below the lid (where a lock goes).
Quad chestLid(const View& v, rt::Rect r, const ChestStyle& s);
Quad chestFloor(const View& v, rt::Rect r, const ChestStyle& s);
rt::Rect chestFront(rt::Rect r, const ChestStyle& s);

// A sofa or an armchair: back, seat and arms on short feet, with `seats` cushions' width.
struct SofaStyle {
  rt::Rgb fabric = 0x5B7DB1;
  rt::Rgb feet = 0x5E3A1A;
  float depth = 0.24f;
  float arm = 0.1f;       // an arm's width, share of r's width
  float back = 0.62f;     // the back's height, share of r's height
};
rt::Look sofa(const View& v, rt::Rect r, const SofaStyle& s);
// Where cushion i of n leans against the back, standing on the seat.
rt::Rect sofaCushion(const View& v, rt::Rect r, const SofaStyle& s, int i, int n);
// The seat's top as it is seen, for what lies on it.
Quad sofaSeat(const View& v, rt::Rect r, const SofaStyle& s);

// A bed seen from its foot: r is the foot end's face, from the mattress's top to the floor; the
// bed runs back `depth` to its headboard, which stands against the wall behind.
struct BedStyle {
  rt::Rgb wood = 0x8E5B3A;
  rt::Rgb sheet = 0xF7F4EE;
  rt::Rgb quilt = 0x5B7DB1;
  rt::Rgb pillow = 0xF4EEE2;
  float depth = 0.36f;
  float headboard = 0.9f;   // how far it rises above the mattress, share of r's height
  int pillows = 2;
};
rt::Look bed(const View& v, rt::Rect r, const BedStyle& s);

// Broad leaves, long arching ones (a spider plant), upright blades (a snake plant), or broad
// leaves with flowers on stems.
enum class PlantKind : std::uint8_t { Leafy, Arching, Blades, Flowering };
enum class PotShape : std::uint8_t { Tapered, Bowl, Cylinder, Square };
// A plant in a pot, a room's own by its kind, its leaves' and its pot's colours and shape.
struct PlantStyle {
  PlantKind kind = PlantKind::Leafy;
  rt::Rgb leaf = 0x5E9B5A;
  rt::Rgb pot = 0xC4623D;
  PotShape shape = PotShape::Tapered;
  rt::Rgb flower = 0xE0559B;   // of a flowering one
  float potHeight = 0.38f;     // share of r's height
};
rt::Look plant(rt::Rect r, const PlantStyle& s);

enum class DoorKind : std::uint8_t { Panels, Flush, Glazed, Planks };
// A door in the back wall: its leaf, frame and handle. `rows` x `columns` panels (or panes).
struct DoorStyle {
  DoorKind kind = DoorKind::Panels;
  rt::Rgb leaf = 0x8B5A2B;
  rt::Rgb frame = 0x5E3A1A;
  rt::Rgb metal = 0xD9A441;
  int rows = 2, columns = 2;
  bool lever = false;          // a lever handle instead of a knob
  rt::Rgb keyhole = 0;         // the plate of a keyhole under the handle (0: none)
  float reveal = 0.03f;        // how deep the leaf sits in the wall
};
// The door shut in its frame r; doorOpening(r) is its opening (the door leaf's place), where a
// tap opens it and where the next room shows once it stands open.
rt::Look door(const View& v, rt::Rect r, const DoorStyle& s);
rt::Rect doorOpening(rt::Rect r);
// The open door's leaf, swung into the room on its hinges at the left of the opening, its face
// and edge in perspective; doorSwungRect is the rectangle round it (where a tap shuts it). The
// frame and what the opening shows beyond are the room's to draw.
rt::Look doorSwung(const View& v, rt::Rect r, const DoorStyle& s);
rt::Rect doorSwungRect(const View& v, rt::Rect r);
// -- A door standing in its wall (rooms 11 and 12) --
// The door r on its shadow: shut, or open, its frame with the leaf swung into the room (what the
// opening shows is the room's to draw over doorOpening(r)).
void doorInWall(rt::Look& out, const View& v, rt::Rect r, const DoorStyle& s, bool open);
// -- end --

// ---- Cardboard boxes ---------------------------------------------------------------------------
enum class CartonLid : std::uint8_t { Taped, Cut, Open };
// A cardboard box standing in the room: its front, the side towards the eye and its top, taped
// shut, its tape cut along the seam, or open with its flaps folded out and its inside in shade
// (what lies in it goes over the top's quad, blockFaces(v, b).top, towards its front).
void cardboardBox(rt::Look& out, const View& v, const Block& b, CartonLid lid, rt::Rgb colour = 0xC89B63);

// ---- A drawer pulled out alone ----
// Drawer i of a cabinet standing pulled out, as cabinet(v, r, s, i) draws it, lit across the
// whole cabinet: drawn over the cabinet with every drawer shut, it lies over the drawers below
// it, as a drawer pulled out does.
rt::Look cabinetDrawerPulled(const View& v, rt::Rect r, const CabinetStyle& s, int i);

// ---- A leaf swung open; a plant standing in a room ----
// The leaf of a cabinet, a closet or a cover swung open on its hinge at x, from y0 to y1: its far
// edge comes out into the room towards the viewer, `w` to the side (w < 0: to the left).
Quad leafSwung(const View& v, float x, float y0, float y1, float w);
// That leaf's inner face in `face`, toned by the view's light, with a panel (or a pane) inset.
void leafOpen(rt::Look& out, const View& v, const Quad& q, rt::Rgb face, rt::Rgb panel);
// A plant in its pot standing on the floor at r, grounded and lit by the view's light.
void plantStanding(rt::Look& out, const View& v, rt::Rect r, const PlantStyle& s);

// ---- A door's view, shut or open on the way on ----
// What an open door shows beyond: the corridor's wall, floor and light, and the next level's
// sign in `sign`'s colours, hung on two chains, lit by `glow` (0: no glow of its own).
struct Corridor {
  rt::Rgb wall, floor, light;
  Palette sign;
  rt::Rgb glow = 0;
};
// Screen n of a room's door at r, over the background `bg` it stands in: shut, its opening the
// hotspot `name` that opens it, drawing the door; open, the leaf swung into the room and the
// corridor beyond, the opening the hotspot `name` that goes on.
rt::ScreenDef& doorScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& bg, std::string_view back,
                          const View& v, rt::Rect r, const DoorStyle& s, bool open, std::string_view name, const Corridor& c);

// ---- Flat furniture (square on: close-ups, and rooms not yet redrawn) ---------------------------
// Each fits inside its rectangle unless said otherwise; the rectangle helpers tell a screen
// where a part of a prop lies, so a hotspot sits exactly on what it acts on.

// A three-seat sofa seen from the front, without its cushions: back, seat, arms and feet.
rt::Look sofa(rt::Rect r, const Palette& p);
// Where cushion i (0 = left) of three leans against the back of a sofa drawn in r.
rt::Rect sofaCushion(rt::Rect sofaRect, int i);
// A plump square cushion with a button in its middle.
rt::Look pillow(rt::Rect r, rt::Rgb colour);
// A table lamp with a fabric shade; lit, it glows.
rt::Look tableLamp(rt::Rect r, bool lit, const Palette& p);
// A closed laptop lying on a desk, seen from above and in front, with a disc slot in its edge.
rt::Look laptopClosed(rt::Rect r, const Palette& p);
// An open laptop: lid with its screen (filled with `screen`) above the keyboard.
rt::Look laptopOpen(rt::Rect r, rt::Rgb screen, const Palette& p);
rt::Rect laptopScreen(rt::Rect laptop);
// A wooden chest with brass corners. r is the closed chest; open, its lid stands up above r,
// reaching half r's height higher, and the top shows the chest's inside.
rt::Look chest(rt::Rect r, bool open, const Palette& p);
rt::Rect chestLid(rt::Rect r);     // the raised lid of an open chest
rt::Look chestLidLook(rt::Rect r, const Palette& p);
rt::Rect chestInside(rt::Rect r);  // the opening of an open chest
rt::Rect chestFront(rt::Rect r);   // the front face
// A picture frame with its canvas; what the picture shows is drawn over frameCanvas(r).
rt::Look pictureFrame(rt::Rect r, rt::Rgb canvas, const Palette& p);
rt::Rect frameCanvas(rt::Rect r);
// A window with a sky, a cloud and curtains.
rt::Look window(rt::Rect r, const Palette& p);
// A leafy plant in a pot.
rt::Look pottedPlant(rt::Rect r, const Palette& p);
// An oval rug with a border.
rt::Look rug(rt::Rect r, rt::Rgb colour);
// Wood grain as a few long, gently wavering lines across the board x, y, w, h, `darken` darker
// than the wood, each bending at `bendAt` of the way across.
void wavyGrain(rt::Look& out, float x, float y, float w, float h, rt::Rgb wood, float darken, float bendAt);
// Faint grain lines over a wooden surface r, along its height or its width.
void grain(rt::Look& out, rt::Rect r, rt::Rgb colour, bool vertical = true);

// ---- An open drawer drawn over its cabinet -------------------------------------------------------
// Drawer i pulled out, empty, as `cabinet(v, r, s, i)` draws it (its slot, inside, side and
// front), lit across the whole cabinet. Laid over the cabinet drawn shut, it stands in front of
// the drawers below it, which the cabinet itself draws after it.
rt::Look drawerPulledOut(const View& v, rt::Rect r, const CabinetStyle& s, int i);

// ---- A bed's pillows, placed apart -------------------------------------------------------------
// A bed whose style has no pillows draws none; bedPillow is where pillow i of n lies on it, as
// bed() lays its own, so a close-up can place each pillow as a thing and lift it.
rt::Rect bedPillow(const View& v, rt::Rect r, const BedStyle& s, int i, int n);

// ---- A cabinet's drawers on a close-up ------------------------------------------------------------
// The cabinet standing on its shadow, drawer `open` (-1: none) pulled out over it.
void cabinetWithDrawerOut(rt::Look& out, const View& v, rt::Rect r, const CabinetStyle& s, int open);
// What a close-up of a cabinet places for its drawers: each shut front in sight as a hotspot
// (`shut` + its number from 1 + `tail`; a lone drawer's name takes no number), the drawer below
// an open one left out as hidden by it; for drawer `open`, the item lying in it (hotspot `take`,
// drawn as the bar draws `item`, `size` across) and its pulled-out front `close` over it (with no
// name the front is drawn with the item and takes no tap of its own). `marks` draws what a
// front carries (a keyhole, a lock), given the front, the drawer and whether it stands out.
struct DrawerSpots {
  std::string_view shut, tail, close, take, item;
  float size;
};
using DrawerMarks = void (*)(rt::Look& out, rt::Rect front, int i, bool pulled, const void* context);
void drawerSpots(rt::ScreenDef& s, const View& v, rt::Rect r, const CabinetStyle& style, int open, const DrawerSpots& d,
                 DrawerMarks marks = nullptr, const void* context = nullptr);

// ==== Doors and the way on ===========================================================================

// A panelled wooden door in its frame, closed.
rt::Look door(rt::Rect r, const Palette& p = menuPalette());
// The leaf of a door drawn in r (inside its frame), and the leaf alone as door() draws it.
rt::Rect doorLeaf(rt::Rect r);
rt::Look doorLeafLook(rt::Rect r, const Palette& p = menuPalette());
// A door leaf swung into the room on its hinges at the left of the frame `door`, whose
// opening is `way`.
void swungLeaf(rt::Look& out, rt::Rect door, rt::Rect way, const Palette& p);
// The room seen through a doorway: its wall, and its floor from `floorAt` of the way's height
// down, both lit from the near side.
void doorwayBeyond(rt::Look& out, rt::Rect way, rt::Rgb wall, rt::Rgb floor, float floorAt);
// What an open doorway shows of the corridor beyond: its far wall, floor, side walls and a
// ceiling light, in the corridor's own colours.
void corridorBeyond(rt::Look& out, rt::Rect way, rt::Rgb wall, rt::Rgb floor, rt::Rgb light);
// The shade the hinge jamb casts inside an opening, over what is drawn there.
void jambShade(rt::Look& out, rt::Rect way);
// The sign in an open doorway that says the way leads to the next level, with its arrow.
void nextLevelSign(rt::Look& out, rt::Rect way, const Palette& p);

// ---- A door's close-up ---------------------------------------------------------------------------
// Screen n of a door seen close: `background` (the room's shell and what stands by the door),
// the door's shadow on the floor, and the door in its frame r: shut, with `onLeaf` drawn over
// it (a window, stickers), or open, its leaf swung into the room. The opening (doorOpening(r))
// is the screen's to fill: the hotspot that opens the door, or what the open door shows beyond.
rt::ScreenDef& doorScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, const View& v, rt::Rect r,
                          const DoorStyle& s, std::string_view back, bool open, const rt::Look& onLeaf = {});

// ==== Locks and clues ================================================================================

// A keyhole plate at c, s across, for the locked doors, drawers and closets of the rooms.
rt::Look keyhole(rt::Point c, float s, rt::Rgb plate, rt::Rgb hole);
// The light tiles of the grid puzzles: a lit tile, drawn so that at the half opacity the game
// shows it with, the glowing face still covers seven eighths of the dark tile beneath (the
// host multiplies each primitive's own alpha by the thing's opacity, so the face is laid three
// times over).
inline constexpr rt::Rgb kLitTileFace = 0xFFD84A;
inline constexpr rt::Rgb kLitTileCore = 0xFFF6B8;
rt::Look litTile(rt::Rect r, float coreInset = 15);
// A digit-lock wheel standing in `wheel`: ridged drum above and below the window its digit
// shows through, with an arrow that says a tap turns it on.
rt::Rect lockWheelWindow(rt::Rect wheel);
rt::Look lockWheel(rt::Rect wheel);
// ---- A lock's digit wheels ----------------------------------------------------------------------
// Every lock's row of wheels is drawn by this one prop. Wheel k (from 1) is the hotspot
// `wheel` k `tail`, a lockWheel; over its window lies the display `display` k `tail`, whose
// look is the window (`window` with a dark rim `edge` wide, none at 0) and whose digit is drawn
// `fontSize` high in `ink`. A display takes no tap, so a finger on the digit turns the wheel.
struct LockWheelStyle {
  std::string_view tail;
  std::string_view wheel = "lockbtn", display = "locktxt";
  float fontSize = 64;
  rt::Rgb ink = 0x1E1E1E;
  rt::Rgb window = 0xF4EEDD;
  float edge = 2;
};
// Wheels 1 to start.size(): the first stands in `first`, each next one `step` further right,
// and wheel k starts on the digit start[k - 1].
void lockWheels(rt::ScreenDef& s, rt::Rect first, float step, std::string_view start, const LockWheelStyle& style);
// The mark of a wrong password: a red frame around the keypad's display and a "Wrong" tag in
// `tag` beside it, so that the digits typed stay in sight. Its picture lies over both
// (`wrongMarkRect`).
rt::Look wrongMark(rt::Rect display, rt::Rect tag);
rt::Rect wrongMarkRect(rt::Rect display, rt::Rect tag);
// A code as a solved puzzle's screen shows it: each digit in a pale cell `cell` by `h`, `gap`
// apart, the row centred across x .. x + w at `top`.
void screenDigits(rt::Look& out, float x, float w, float top, std::string_view digits, float cell, float gap, float h,
                  float fontSize);
// -- Small digit locks (rooms 11 and 12) --
// A small four-window digit lock on a plate of `metal`, as seen on a door, a drawer or a box:
// each window shows its digit of `digits` where it is tall enough to read; with no digits the
// windows are dark.
rt::Look digitLock(rt::Rect plate, std::string_view digits, rt::Rgb metal);
// -- end --

// A password keypad into `out` (a screen's things or a widget state's parts): the display
// pass<room>_txt over the keys, keys 1 to 9 in rows of three from `key` (and 0 under the 8 when
// `zero`), `gap` apart, in the `keys` colours; beside them a column `columnW` wide of C on the
// first row and OK two rows high below it; the wrong mark wp_<room> at opacity 0 last, so that
// it lies over the display. Keys are num<d>_<room>, passresetbtn_<room> and passokbtn_<room>.
void keypad(std::vector<rt::NodeDef>& out, int room, rt::Rect key, float gap, float columnW, float displayH, bool zero,
            const Palette& keys, rt::Rgb displayFill);

// ---- A drawer's digit lock, close up -------------------------------------------------------------
// The drawer's front filling the view over `background`, its grain in `light`, a plate with a
// short title, and one wheel per digit of `start` (lockWheels, `room` their names' tail), spaced
// across the room's part of the stage.
struct DrawerLock {
  rt::Rgb wood, woodDark, plate, title;
  std::string_view name;  // the plate's title: which drawer
  float wheelWidth;
};
rt::ScreenDef& drawerLock(rt::Stage& stage, int n, std::string_view caption, std::string_view back, rt::Look&& background,
                          const Light& light, const DrawerLock& lock, std::string_view start, std::string_view room);

// ---- A cork board on the wall ----
// A cork board in a wooden `frame` on the wall at r, its shade on the wall; hung from a nail on a
// cord when `hung`.
void corkPinBoard(rt::Look& out, rt::Rect r, const Light& light, rt::Rgb frame, bool hung);

// ---- A lock's plate ----
// The plate a lock's wheels (or tiles) stand on, screwed to what it locks: `metal` with a
// darker rim, a soft shadow, a screw at each corner and `title` engraved at its top in `ink`.
void lockPlate(rt::Look& out, rt::Rect r, rt::Rgb metal, std::string_view title, rt::Rgb ink);

// ==== Items lying in the rooms =======================================================================

// An item where it lies, drawn as the item bar draws it in a square of side s round r's
// centre, on a soft shadow.
rt::Look lyingItem(rt::Rect r, std::string_view prefix, float s);
// The same laid flat on the surface it lies on, seen from above and in front: `flat` of its
// height (1: upright, as the bar shows it; about 0.5 on a floor seen from a standing eye).
rt::Look itemLying(rt::Rect r, std::string_view prefix, float s, float flat);
// Squeezes the primitives of `out` from `from` on towards height y, to `flat` of their height:
// what lies flat on a surface seen at a slant.
void foreshorten(rt::Look& out, std::size_t from, float y, float flat);
// The square to draw an item's icon in so that the part of the square the thing takes up
// (fx, fy, fw, fh, in the square's units) fills `spot`: an item lying in a room as large as
// its place there, drawn as the bar draws it.
rt::Rect iconSquare(rt::Rect spot, float fx, float fy, float fw, float fh);
// A compact disc, seen a little from above when r is wider than tall.
rt::Look compactDisc(rt::Rect r);
// An old bit key, lying with its bow on the left: the game's emblem.
rt::Look key(rt::Rect r, rt::Rgb colour);
// -- Items placed lying (rooms 11 and 12) --
// Places the item `prefix` lying where it is found, round `at` on a w by h spot, as itemLying
// draws it, and gives its hotspot back.
rt::NodeDef& placeLying(rt::ScreenDef& s, std::string_view name, rt::Point at, float w, float h, std::string_view prefix,
                        float size, float flat);
// -- end --

// ==== Buttons and marks of the menus =================================================================

// A labelled button: the look every menu button shares.
rt::Look button(rt::Rect r, std::string_view label, const Palette& p = menuPalette());
// The back and menu buttons of every room screen.
rt::Look backButton(rt::Rect r);
rt::Look menuButton(rt::Rect r);
// A button without a label that shows a cross: closes a panel, a close-up or a video.
rt::Look closeButton(rt::Rect r);
// A padlock drawn over a locked level.
rt::Look padlock(rt::Rect r);
// A five-pointed star, lit or not. An unlit star is an outline only, so that laid over a lit
// one it leaves the lit one as it is.
rt::Look star(rt::Rect r, bool lit);
// A loudspeaker, with sound waves when on and a cross when off.
rt::Look speaker(rt::Rect r, bool on, rt::Rgb ink);

// ==== Side light ======================================================================================
// What the light model's `shade` does, in plain numbers (the art calls it often; see rectAt).

// Lights the primitives of `out` from index `from` on: each plain, opaque fill becomes a
// gradient from a lighter tone at (ax, ay) to a darker one at (bx, by), so a piece of furniture
// has a lit and a shaded side and its parts agree. Texts, lines, faint and tinted shapes stay.
void sideLightAt(rt::Look& out, std::size_t from, float ax, float ay, float bx, float by);
// The same across the box x, y, w, h of a thing, from its side that faces the light at lx, ly.
void sideLightOver(rt::Look& out, std::size_t from, float x, float y, float w, float h, float lx, float ly);

}  // namespace art
