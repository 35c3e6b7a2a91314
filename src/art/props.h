// The prop library: each prop expands into primitives inside a rectangle, in a palette, so
// fourteen rooms share one look and a screen's art is a few lines of data.
#pragma once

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

// The art of screen n, made by `make` when the screen is first shown or looked at. What `make`
// uses must outlive the stage: the room's content constants and classes, or copies.
template <typename Make>
void later(rt::Stage& stage, int n, Make make) {
  stage.screenArt(n, make);
}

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

// Basic shapes, appended to a look. Art calls these thousands of times; the rectangle goes
// over as four numbers, since in the browser build a rectangle passed whole is first copied to
// memory at every call, which made the art twice the size it needs to be.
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
[[gnu::always_inline]] inline void text(rt::Look& out, rt::Rect r, std::string_view s, float size, rt::Rgb ink,
                                        rt::Align align = rt::Align::Centre, bool bold = false) {
  textAt(out, r.x, r.y, r.w, r.h, s.data(), s.size(), size, ink, align, bold);
}

// A labelled button: the look every menu button shares.
rt::Look button(rt::Rect r, std::string_view label, const Palette& p = menuPalette());
// The back and menu buttons of every room screen.
rt::Look backButton(rt::Rect r);
rt::Look menuButton(rt::Rect r);
// A padlock drawn over a locked level.
rt::Look padlock(rt::Rect r);
// A five-pointed star, lit or not. An unlit star is an outline only, so that laid over a lit
// one it leaves the lit one as it is.
rt::Look star(rt::Rect r, bool lit);

// Appends one look to another (moving from a look made for the purpose).
void add(rt::Look& out, const rt::Look& more);
void add(rt::Look& out, rt::Look&& more);
// A shape with no outline at its own opacity: highlights, shadows, glows.
void faint(rt::Look& out, rt::PrimKind kind, rt::Rect r, rt::Rgb fill, float alpha, float radius = 0);
// The rectangle shrunk by d on every side.
inline rt::Rect inset(rt::Rect r, float d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }
// A polygon from points made as the art runs (a clipped shape, a curve); fewer than three
// points draw nothing.
void polygon(rt::Look& out, std::span<const rt::Point> pts, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
[[gnu::always_inline]] inline void polygon(rt::Look& out, const std::vector<rt::Point>& pts, rt::Rgb fill,
                                           rt::Rgb stroke = 0, float strokeWidth = 0) {
  polygon(out, std::span<const rt::Point>(pts), fill, stroke, strokeWidth);
}

// ---- Light -------------------------------------------------------------------------------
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
// A soft dark patch where a thing stands on a surface: darkest in the middle of r.
void contactShadow(rt::Look& out, rt::Rect r, float strength = 0.3f);
// A rounded rectangle's outline, unfilled.
void outline(rt::Look& out, rt::Rect r, rt::Rgb colour, float width, float radius = 0);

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

// A keyhole plate at c, s across, for the locked doors, drawers and closets of the rooms.
rt::Look keyhole(rt::Point c, float s, rt::Rgb plate, rt::Rgb hole);
// The light tiles of the grid puzzles: a lit tile, drawn so that at the half opacity the game
// shows it with, the glowing face still covers seven eighths of the dark tile beneath (the
// host multiplies each primitive's own alpha by the thing's opacity, so the face is laid three
// times over).
inline constexpr rt::Rgb kLitTileFace = 0xFFD84A;
inline constexpr rt::Rgb kLitTileCore = 0xFFF6B8;
rt::Look litTile(rt::Rect r, float coreInset = 15);
// The daylight seen through an open doorway, with the floor beyond.
void doorwayLight(rt::Look& out, rt::Rect way);
// A door leaf swung into the room on its hinges at the left of the frame `door`, whose
// opening is `way`.
void swungLeaf(rt::Look& out, rt::Rect door, rt::Rect way, const Palette& p);
// A digit-lock wheel standing in `wheel`: ridged drum above and below the window its digit
// shows through, with an arrow that says a tap turns it on.
rt::Rect lockWheelWindow(rt::Rect wheel);
rt::Look lockWheel(rt::Rect wheel);
// The sign in an open doorway that says the way leads to the next level, with its arrow.
void nextLevelSign(rt::Look& out, rt::Rect way, const Palette& p);

// Colour between a (t = 0) and b (t = 1).
rt::Rgb mix(rt::Rgb a, rt::Rgb b, float t);

// A button without a label that shows a cross: closes a panel, a close-up or a video.
rt::Look closeButton(rt::Rect r);
// A loudspeaker, with sound waves when on and a cross when off.
rt::Look speaker(rt::Rect r, bool on, rt::Rgb ink);
// A play triangle in a disc.
rt::Look playIcon(rt::Rect r, rt::Rgb disc, rt::Rgb triangle);
// An old bit key, lying with its bow on the left: the game's emblem.
rt::Look key(rt::Rect r, rt::Rgb colour);
// A panelled wooden door in its frame, closed.
rt::Look door(rt::Rect r, const Palette& p = menuPalette());
// The leaf of a door drawn in r (inside its frame), and the leaf alone as door() draws it.
rt::Rect doorLeaf(rt::Rect r);
rt::Look doorLeafLook(rt::Rect r, const Palette& p = menuPalette());

// ---- Room props ----------------------------------------------------------------------------
// Each fits inside its rectangle unless said otherwise; the rectangle helpers tell a screen
// where a part of a prop lies, so a hotspot sits exactly on what it acts on.

// A soft shadow on a floor or a seat.
rt::Look shadow(rt::Rect r, float strength = 0.22f);
// A three-seat sofa seen from the front, without its cushions: back, seat, arms and feet.
rt::Look sofa(rt::Rect r, const Palette& p);
// Where cushion i (0 = left) of three leans against the back of a sofa drawn in r.
rt::Rect sofaCushion(rt::Rect sofaRect, int i);
// A plump square cushion with a button in its middle.
rt::Look pillow(rt::Rect r, rt::Rgb colour);
// A small lamp table with one drawer, seen from the front. Open, the drawer stands pulled
// out towards the viewer: its inside shows above its front, which lies lower than when shut.
rt::Look lampTable(rt::Rect r, bool drawerOpen, const Palette& p);
rt::Rect drawerFront(rt::Rect table, bool open);
// The drawer's front with its knob and keyhole, as the table draws it.
rt::Look drawerFrontLook(rt::Rect table, bool open, const Palette& p);
// The inside of the pulled-out drawer, between the table's body and the drawer's front.
rt::Rect drawerInside(rt::Rect table);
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
// A compact disc, seen a little from above when r is wider than tall.
rt::Look compactDisc(rt::Rect r);
// A window with a sky, a cloud and curtains.
rt::Look window(rt::Rect r, const Palette& p);
// A leafy plant in a pot.
rt::Look pottedPlant(rt::Rect r, const Palette& p);
// An oval rug with a border.
rt::Look rug(rt::Rect r, rt::Rgb colour);
// A small desk with a drawer-less top and four legs, seen from the front.
rt::Look desk(rt::Rect r, const Palette& p);

// The mark of a wrong password: a red frame around the keypad's display and a "Wrong" tag in
// `tag` beside it, so that the digits typed stay in sight. Its picture lies over both
// (`wrongMarkRect`).
rt::Look wrongMark(rt::Rect display, rt::Rect tag);
rt::Rect wrongMarkRect(rt::Rect display, rt::Rect tag);

// ---- Light on a room's scenery and furniture (first drawn by rooms 1 to 3) ----------------
// The art calls these often, so rectangles and points go over as plain numbers (see rectAt).

// Lights the primitives of `out` from index `from` on: each plain, opaque fill becomes a
// gradient from a lighter tone at (ax, ay) to a darker one at (bx, by), so a piece of furniture
// has a lit and a shaded side and its parts agree. Texts, lines, faint and tinted shapes stay.
void sideLightAt(rt::Look& out, std::size_t from, float ax, float ay, float bx, float by);
// The same across the box x, y, w, h of a thing, from its side that faces the light at lx, ly.
void sideLightOver(rt::Look& out, std::size_t from, float x, float y, float w, float h, float lx, float ly);
[[gnu::always_inline]] inline rt::Look&& lit(rt::Look&& look, rt::Rect r, rt::Point light) {
  sideLightOver(look, 0, r.x, r.y, r.w, r.h, light.x, light.y);
  return std::move(look);
}
// Lights every hotspot and picture of a screen from things[from] on, each over its own
// rectangle.
void lightPlaced(std::vector<rt::NodeDef>& things, float lx, float ly, std::size_t from);
// A square of the given side centred on r: where an item lying in a room is drawn as the bar
// draws it (art::item fits the icon in a square).
constexpr rt::Rect square(rt::Rect r, float side) { return {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side}; }
// A soft dark patch where a thing stands, and a pool of light (as contactShadow and glow).
void contactShadowAt(rt::Look& out, float x, float y, float w, float h, float strength);
void glowAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb colour, float alpha);
// The light of a view over everything drawn so far, across the bled stage: a glow of `colour`
// round lx, ly, and shade deepening to `dark` at radii rx, ry from it.
void roomLight(rt::Look& out, float lx, float ly, float rx, float ry, rt::Rgb colour, float glowAlpha, float dark);
// The room seen through a doorway: its wall, and its floor from `floorAt` of the way's height
// down, both lit from the near side.
void doorwayBeyond(rt::Look& out, rt::Rect way, rt::Rgb wall, rt::Rgb floor, float floorAt);
// The shade the hinge jamb casts inside an opening, over what is drawn there.
void jambShade(rt::Look& out, rt::Rect way);

}  // namespace art

// ---- Room light (rooms 10 to 12) ---------------------------------------------------------------
namespace art {
// A room's wall and floor over the whole bled stage, lit from `light`: the wall brightest
// there and falling off away from it, the floor darker towards the back, a pool of light on
// it below the source.
void litWalls(rt::Look& out, float floorY, rt::Rgb wall, rt::Rgb floor, rt::Point light);
// Lights a thing drawn from primitive `from` on, spanning x0 to x1: every plain fill turns
// into one that runs from a little lighter on the side of a light at lightX to darker on the
// other, so the thing has a lit and a shaded side and keeps its shape.
void sideLight(rt::Look& out, std::size_t from, float x0, float x1, float lightX, float shade = 0.3f);
// Wood grain as a few long, gently wavering lines across the board x, y, w, h, `darken` darker
// than the wood, each bending at `bendAt` of the way across.
void wavyGrain(rt::Look& out, float x, float y, float w, float h, rt::Rgb wood, float darken, float bendAt);
// Faint grain lines over a wooden surface r, along its height or its width.
void grain(rt::Look& out, rt::Rect r, rt::Rgb colour, bool vertical = true);
// What an open doorway shows of the corridor beyond: its far wall, floor, side walls and a
// ceiling light, in the corridor's own colours.
void corridorBeyond(rt::Look& out, rt::Rect way, rt::Rgb wall, rt::Rgb floor, rt::Rgb light);
// ---- Light on furniture (rooms 13 and 14) ---------------------------------------------------
// Lights the plain filled shapes of `out` from primitive `from` on as one body (all of them
// together): lighter on the side that faces the light at (lx, ly), darker on the far side. Texts,
// lines, tinted parts and shapes with a gradient or an opacity of their own keep their colours,
// so a clue drawn on a lit body reads as it did.
void litBody(rt::Look& out, std::size_t from, float lx, float ly);
// The same over a placed thing's look, across the thing's rectangle.
void litThing(rt::NodeDef& thing, rt::Point light);
// Lights the furniture placed on a screen from (lx, ly); buttons, lock wheels, things to pick up
// (drawn as the bar draws them) and hidden tiles keep their own colours.
void lightThings(rt::ScreenDef& s, float lx, float ly);

// ---- Placing things (rooms 13 and 14) -------------------------------------------------------
// Places a hotspot (with `picture`, a picture) on the screen being made and gives it back, for
// its start values. Out of line: a thing made and dropped at each place of the art would bring
// its own copy of a thing's moves and frees.
rt::NodeDef& place(rt::ScreenDef& s, std::string_view name, const rt::Rect& r, rt::Look&& look = {}, bool picture = false);
// Starts screen n of a room: its caption, its background, no things yet but its back button
// (none when `back` is empty).
rt::ScreenDef& beginScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back);

}  // namespace art

// ---- Drawings as tables (rooms 4 to 6) ----------------------------------------------------------
namespace art {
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
// The floor below floorY darkening towards the wall, laid over the bled stage.
void floorShade(rt::Look& out, float floorY);
// Lights the last shape drawn (not a polygon) from a light at `light` (as sideLightOver).
void lightLast(rt::Look& out, rt::Point light);
// A soft dark patch where a thing stands, as a look to add.
rt::Look standing(rt::Rect r, float strength = 0.3f);
// An item where it lies, drawn as the item bar draws it in a square of side s round r's
// centre, on a soft shadow.
rt::Look lyingItem(rt::Rect r, std::string_view prefix, float s);
// A polygon whose corners are given as x, y pairs in fractions of r.
void shapeIn(rt::Look& out, rt::Rect r, std::initializer_list<float> xy, rt::Rgb fill, rt::Rgb stroke = 0,
             float width = 0);
}  // namespace art

// ---- Light falling on drawn props (rooms 7, 7b and 8) --------------------------------------
namespace art {
// Light from a lamp or a window at lx, ly: every plain filled shape of the look from primitive
// `from` on gets a gradient across its own box, lit on the side towards the light and shaded
// on the far side, and the further it stands from the light the darker it is. Lines, texts,
// small shapes, see-through ones, those filled otherwise and pale ones (paper, glass, the
// white behind a digit) keep their colour, so no clue loses contrast.
void pointLight(rt::Look& look, float lx, float ly, float strength = 0.2f, std::size_t from = 0);
// The same over a screen: its background and its hotspots, except the back and menu buttons
// (alike everywhere), the items lying to be picked up (drawn as the bar draws them) and the
// open doorways (lit from beyond).
void lightScreen(rt::ScreenDef& s, float lx, float ly, float strength = 0.2f);
// The soft shadow a thing standing against a wall casts on it, offset by dx, dy away from the
// light: a patch the size of r, darkest behind the thing and fading out past its edges.
void dropShadow(rt::Look& out, rt::Rect r, float dx, float dy, float strength = 0.4f);
// The shade a shelf or a top throws on what lies under it: dark at r's top, gone at its bottom.
void shadeBelow(rt::Look& out, rt::Rect r, float strength = 0.3f);
// The square to draw an item's icon in so that the part of the square the thing takes up
// (fx, fy, fw, fh, in the square's units) fills `spot`: an item lying in a room as large as
// its place there, drawn as the bar draws it.
rt::Rect iconSquare(rt::Rect spot, float fx, float fy, float fw, float fh);
// A numbered thing's name ("lockbtn" 3 "_8" makes lockbtn3_8), made in one place: a name
// built where it is used costs the download a string's worth of code each time.
std::string numberedName(const char* prefix, int k, const char* suffix);
}  // namespace art
