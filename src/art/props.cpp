/*
 * Draws the parts the game's pictures are put together from: plain shapes and fills, buttons and
 * locks, flat furniture, and boxes, cabinets, sofas, beds and doors seen from a View's eye. A
 * drawing is an rt::Look, a list of shapes painted in the order they were added, with polygon
 * points, gradients and shadows in tables beside it. The fill and shadow helpers act on the shape
 * added last, and the shading passes work from a remembered index on, so the order of calls
 * matters. Perspective furniture is built from back to front and then shaded as one body.
 * Rectangle helpers such as cabinetDrawer and bedPillow share their arithmetic with the drawing
 * code, so hotspots land on what is seen. The screen functions start a screen and place named
 * things on it.
 */
#include "art/props.h"

#include "art/items.h"
#include "art/layout.h"

#include <algorithm>
#include <iterator>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace art {

namespace {

// Gold of a lit star and the warm brown of every star's outline, lit or not: the outline is
// the same either way, so the rating widget's outline stars can lie over its lit ones.
constexpr rt::Rgb kStarGold = 0xF4B942;
constexpr rt::Rgb kStarLine = 0xA8671F;

// What the box and colours mean depends on the kind: for a line w and h are the way from start to
// end and may be negative, and for text the fill is the ink.
rt::Prim shape(rt::PrimKind kind, rt::Rect r, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  rt::Prim p;
  p.kind = kind;
  p.box = r;
  p.fill = fill;
  p.stroke = stroke;
  p.strokeWidth = strokeWidth;
  return p;
}

// Every menu button shares these proportions, so a lock drawn over one matches its corners.
float buttonRadius(rt::Rect r) { return std::min(12.0f, std::min(r.w, r.h) * 0.24f); }
// How far the face stands above its base: 8% of the height but at most 4, so a button 40 high
// lifts by 3.2 and one 56 high by 4.
float buttonLift(rt::Rect r) { return std::min(4.0f, r.h * 0.08f); }

// A rough width of a label, generous enough for the wide sans faces phones use.
float labelWidth(std::string_view s, float size) { return static_cast<float>(s.size()) * size * 0.62f; }

// The corners of a ring segment between radii r1 < r2, from angle a0 to a1 (radians, y down).
std::vector<rt::Point> arcBand(rt::Point c, float r1, float r2, float a0, float a1, int steps) {
  std::vector<rt::Point> pts;
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    pts.push_back({c.x + r2 * std::cos(a), c.y + r2 * std::sin(a)});
  }
  // The inner arc is walked backwards so that the outline closes without crossing itself. With 10
  // steps it has 22 points; steps must be above zero, since both loops divide by it.
  for (int i = steps; i >= 0; --i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    pts.push_back({c.x + r1 * std::cos(a), c.y + r1 * std::sin(a)});
  }
  return pts;
}


// The face of a button without its label, lit from above like everything in the game's
// rooms: a soft shadow under a darker base, a face that darkens towards its foot and a sheen
// across its top, all inside r (the shadow apart).
void buttonFace(rt::Look& out, rt::Rect r, const Palette& p) {
  const float lift = buttonLift(r);
  const float rad = buttonRadius(r);
  // The base starts one lift lower than the face and ends at r's foot, so a dark strip shows under
  // the face.
  roundRect(out, {r.x, r.y + lift, r.w, r.h - lift}, rad, mix(p.accent, p.woodDark, 0.6f));
  softShadow(out, 4, 0, 2, 0.3f);
  roundRect(out, {r.x, r.y, r.w, r.h - lift}, rad, p.accent);
  verticalFill(out, mix(p.accent, kWhite, 0.1f), mix(p.accent, p.woodDark, 0.22f));
  const float sheenH = (r.h - lift) * 0.45f;
  // The sheen lies 4 in from the sides, so its corners are rounder by 3 less than the face's; a
  // very small button would make that negative, hence the floor at zero.
  roundRect(out, {r.x + 4, r.y + 2, r.w - 8, sheenH}, std::max(0.0f, rad - 3), kWhite);
  linearFill(out, {0, r.y + 2}, kWhite, {0, r.y + 2 + sheenH}, kWhite, 0.3f, 0);
}

// Labels and icons are centred on this raised part. Centred in the whole of r they would sit too
// low by half the lift.
rt::Rect faceOf(rt::Rect r) { return {r.x, r.y, r.w, r.h - buttonLift(r)}; }

}  // namespace

const Palette& menuPalette() { return kMenuPalette; }

void add(rt::Look& out, const rt::Look& more) { out.append(more); }
void add(rt::Look& out, rt::Look&& more) { out.append(std::move(more)); }

// No stroke is set, and the alpha belongs to the whole shape, so a faint shape may overlap others
// and let them show through.
void faint(rt::Look& out, rt::PrimKind kind, rt::Rect r, rt::Rgb fill, float alpha, float radius) {
  rt::Prim p;
  p.kind = kind;
  p.box = r;
  p.fill = fill;
  p.alpha = alpha;
  p.radius = radius;
  out.push(p);
}

namespace {

// Reads the first point before the loop, so the list must not be empty. Callers either skip empty
// shapes or pass arrays of fixed size.
rt::Rect boundsOf(std::span<const rt::Point> pts) {
  float minX = pts[0].x, maxX = minX, minY = pts[0].y, maxY = minY;
  for (const rt::Point& q : pts) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// One edge of Sutherland-Hodgman clipping: keeps the side where inside() holds, from `in` into
// `out` (buffers the caller keeps, so cutting a picture into thirty tiles allocates little).
template <typename Inside, typename Cross>
void clipEdge(const std::vector<rt::Point>& in, std::vector<rt::Point>& out, Inside inside, Cross cross) {
  // The output is cleared before the input is read, so the two must be different vectors. An empty
  // input gives an empty output.
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    // The index wraps round, which makes the last point's neighbour the first and so closes the
    // outline.
    const rt::Point a = in[i], b = in[(i + 1) % in.size()];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out.push_back(a);
    // The crossing is worked out just for an edge with one end inside and one outside. Its ends
    // then differ in the clipped coordinate, so the division in cross has no zero below it.
    if (ia != ib) out.push_back(cross(a, b));
  }
}

}  // namespace

// Stores each shape's bounds so that cutting one picture into many tiles need not work them out
// for every tile. If a shape's points change afterwards, it has to be measured again. Empty shapes
// stay unmeasured.
void measureShapes(std::vector<PictureShape>& shapes) {
  for (PictureShape& s : shapes) {
    if (s.pts.empty()) continue;
    s.bounds = boundsOf(s.pts);
    s.measured = true;
  }
}

// Shows the part of a picture between (u0, v0) and (u1, v1), stretched to fill r. With r 100 wide
// and a window from 0.25 to 0.5, one picture unit is 400 wide, so a point at 0.3 lands 20 from r's
// left edge. The window must have a width and a height.
rt::Look pictureWindow(const std::vector<PictureShape>& shapes, rt::Rect r, float u0, float v0, float u1, float v1) {
  rt::Look out;
  const float sx = r.w / (u1 - u0), sy = r.h / (v1 - v0);
  auto atX = [](float x) {
    return [x](rt::Point a, rt::Point b) { return rt::Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](float y) {
    return [y](rt::Point a, rt::Point b) { return rt::Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  std::vector<rt::Point> a, b;
  for (const PictureShape& s : shapes) {
    if (s.pts.empty()) continue;
    // Most shapes of a picture lie wholly outside or inside a tile's window: no clipping then.
    const rt::Rect box = s.measured ? s.bounds : boundsOf(s.pts);
    const float minX = box.x, maxX = box.x + box.w, minY = box.y, maxY = box.y + box.h;
    if (maxX < u0 || minX > u1 || maxY < v0 || minY > v1) continue;
    a.assign(s.pts.begin(), s.pts.end());
    if (minX < u0 || maxX > u1 || minY < v0 || maxY > v1) {
      // Each pass clips one side and swaps the two buffers. Four passes bring the result back into
      // a, which is what the code below reads.
      clipEdge(a, b, [u0](rt::Point q) { return q.x >= u0; }, atX(u0));
      clipEdge(b, a, [u1](rt::Point q) { return q.x <= u1; }, atX(u1));
      clipEdge(a, b, [v0](rt::Point q) { return q.y >= v0; }, atY(v0));
      clipEdge(b, a, [v1](rt::Point q) { return q.y <= v1; }, atY(v1));
    }
    // Points are moved to the stage after the clipping, because the window's limits are in the
    // picture's own units.
    for (auto& q : a) q = {r.x + (q.x - u0) * sx, r.y + (q.y - v0) * sy};
    // A shape clipped down to fewer than three points is dropped by polygon itself.
    polygon(out, a, s.fill);
  }
  return out;
}

// s is the scale, not a size: the plate is 0.9 s wide and reaches from 0.7 s above c to 0.9 s
// below it.
rt::Look keyhole(rt::Point c, float s, rt::Rgb plate, rt::Rgb hole) {
  rt::Look out;
  roundRect(out, {c.x - s * 0.45f, c.y - s * 0.7f, s * 0.9f, s * 1.6f}, s * 0.3f, plate, mix(plate, kBlack, 0.35f), 1);
  ellipse(out, {c.x - s * 0.18f, c.y - s * 0.35f, s * 0.36f, s * 0.36f}, hole);
  // The slot's top lies inside the round hole, so the two join without a gap.
  polygon(out, {{c.x - s * 0.08f, c.y - s * 0.1f}, {c.x + s * 0.08f, c.y - s * 0.1f}, {c.x + s * 0.16f, c.y + s * 0.5f},
                {c.x - s * 0.16f, c.y + s * 0.5f}},
          hole);
  return out;
}

rt::Look litTile(rt::Rect r, float coreInset) {
  rt::Look out;
  faint(out, rt::PrimKind::RoundRect, r, kLitTileFace, 0.5f, 14);
  for (int i = 0; i < 3; ++i) roundRect(out, inset(r, 4), 10, kLitTileFace);
  for (int i = 0; i < 2; ++i) roundRect(out, inset(r, coreInset), 8, kLitTileCore);
  return out;
}

void swungLeaf(rt::Look& out, rt::Rect door, rt::Rect way, const Palette& p) {
  // The hinge is the way's left edge. The free edge stands 90 to the left of it, from just under
  // the door's top down to the level of the way's foot.
  const float nearX = way.x - 90;
  polygon(out, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h}, {nearX, door.y + 4}}, p.wood,
          mix(p.wood, p.woodDark, 0.55f), 2);
}

// Both the drum and the digit display take the window from here, so they fit each other. A wheel
// at y 130 and 200 high has its window from 190 to 270.
rt::Rect lockWheelWindow(rt::Rect wheel) { return {wheel.x + 8, wheel.y + wheel.h / 2 - 40, wheel.w - 16, 80}; }

rt::Look lockWheel(rt::Rect wheel) {
  rt::Look out;
  const rt::Rect& w = wheel;
  const rt::Rect d = lockWheelWindow(wheel);
  const rt::Rgb drum = 0x3A3A3A, ridge = 0x6A6A6A;
  // The drum is drawn as two pieces, above and below the window. The window itself is left open
  // for the display that lockWheels places there.
  rect(out, {w.x, w.y, w.w, d.y - w.y}, drum);
  rect(out, {w.x, d.y + d.h, w.w, w.y + w.h - d.y - d.h}, drum);
  for (float y = w.y + 8; y < d.y - 4; y += 10) line(out, {w.x + 6, y}, {w.x + w.w - 6, y}, ridge, 3);
  for (float y = d.y + d.h + 8; y < w.y + w.h - 4; y += 10) line(out, {w.x + 6, y}, {w.x + w.w - 6, y}, ridge, 3);
  const float cx = w.x + w.w / 2;
  polygon(out, {{cx, w.y + 6}, {cx + 16, w.y + 26}, {cx - 16, w.y + 26}}, 0xF4E3B0);
  outline(out, w, 0x1E1E1E, 3, 4);
  return out;
}

// Makes one wheel for each character of start, numbered from 1, and for each wheel two things: the
// hotspot with the drum and a text display for the digit. An empty start places nothing.
void lockWheels(rt::ScreenDef& s, rt::Rect first, float step, std::string_view start, const LockWheelStyle& style) {
  const rt::TextStyle digit{.fontSize = style.fontSize, .ink = style.ink, .align = rt::Align::Centre, .bold = true};
  for (std::size_t k = 0; k < start.size(); ++k) {
    const rt::Rect w{first.x + static_cast<float>(k) * step, first.y, first.w, first.h}, d = lockWheelWindow(w);
    const int n = static_cast<int>(k) + 1;
    place(s, numbered(style.wheel, n, style.tail), w, lockWheel(w));
    rt::Look window;
    roundRect(window, d, 6, style.window, 0x1E1E1E, style.edge);
    // The display is added after its wheel and so lies over the drum's opening.
    s.things.push_back(rt::textDisplay(numbered(style.display, n, style.tail), d, std::string(1, start[k]), digit, std::move(window)));
  }
}

void nextLevelSign(rt::Look& out, rt::Rect way, const Palette& p) {
  const rt::Rect sign{way.x + 14, way.y + way.h * 0.3f, way.w - 28, 110};
  roundRect(out, sign, 14, p.accent, mix(p.accent, p.woodDark, 0.5f), 2);
  text(out, {sign.x, sign.y + 8, sign.w, 36}, "Next level", 26, p.paper, rt::Align::Centre, true);
  const float ay = sign.y + 78, ax = sign.x + sign.w / 2;
  // The shaft ends at 16 right of the middle and the head begins at 14, an overlap of 2 that hides
  // the joint. The whole arrow is 88 wide and centred on the sign.
  rect(out, {ax - 44, ay - 7, 60, 14}, p.paper);
  polygon(out, {{ax + 44, ay}, {ax + 14, ay - 22}, {ax + 14, ay + 22}}, p.paper);
}

// Goes from a to b by t, which is first limited to 0 to 1, so neither end can be overshot.
rt::Rgb mix(rt::Rgb a, rt::Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto channel = [&](int shift) {
    // The channels are mixed apart from each other and rounded, so nothing carries over between
    // them. Halfway from 0x00 to 0xFF is 127.5, which becomes 0x80.
    const float ca = static_cast<float>((a >> shift) & 0xFF);
    const float cb = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<rt::Rgb>(std::lround(ca + (cb - ca) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

void rectAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  out.push(shape(rt::PrimKind::Rect, {x, y, w, h}, fill, stroke, strokeWidth));
}

void roundRectAt(rt::Look& out, float x, float y, float w, float h, float radius, rt::Rgb fill, rt::Rgb stroke,
                 float strokeWidth) {
  rt::Prim p = shape(rt::PrimKind::RoundRect, {x, y, w, h}, fill, stroke, strokeWidth);
  p.radius = radius;
  out.push(p);
}

void ellipseAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  out.push(shape(rt::PrimKind::Ellipse, {x, y, w, h}, fill, stroke, strokeWidth));
}

void lineAt(rt::Look& out, float ax, float ay, float bx, float by, rt::Rgb colour, float width) {
  // A line has no box of its own, so its start goes in x and y and the way to its end in w and h.
  // The colour is the stroke; the fill is unused.
  out.push(shape(rt::PrimKind::Line, {ax, ay, bx - ax, by - ay}, 0, colour, width));
}

void polygon(rt::Look& out, std::initializer_list<rt::Point> pts, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  polygon(out, std::span<const rt::Point>(pts.begin(), pts.size()), fill, stroke, strokeWidth);
}

void polygon(rt::Look& out, std::span<const rt::Point> pts, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  // Nothing is added in this case, so a fill or shadow helper called next would change the shape
  // before it.
  if (pts.size() < 3) return;  // nothing to fill
  out.pushPolygon(shape(rt::PrimKind::Polygon, {}, fill, stroke, strokeWidth), pts);
}

// The two points are places on the stage, not fractions of the shape. Where both have the same x
// the gradient runs straight down, and that is why callers may pass 0 for it.
void linearFill(rt::Look& out, rt::Point pa, rt::Rgb a, rt::Point pb, rt::Rgb b, float alphaA, float alphaB) {
  out.fillLastWith({.kind = rt::GradientKind::Linear, .a = pa, .b = pb, .from = a, .to = b, .fromAlpha = alphaA,
                    .toAlpha = alphaB});
}

void verticalFill(rt::Look& out, rt::Rgb top, rt::Rgb bottom) {
  // Takes its span from the last shape's box, so there must already be a shape in out.
  const rt::Rect& r = out.back().box;
  linearFill(out, {r.x, r.y}, top, {r.x, r.y + r.h}, bottom);
}

void horizontalFill(rt::Look& out, rt::Rgb left, rt::Rgb right) {
  const rt::Rect& r = out.back().box;
  linearFill(out, {r.x, r.y}, left, {r.x + r.w, r.y}, right);
}

void radialFill(rt::Look& out, rt::Point c, float rx, float ry, rt::Rgb a, rt::Rgb b, float alphaA, float alphaB) {
  // For a radial gradient the second point holds the two radii, not a place. foreshorten relies on
  // this when it flattens one.
  out.fillLastWith({.kind = rt::GradientKind::Radial, .a = c, .b = {rx, ry}, .from = a, .to = b, .fromAlpha = alphaA,
                    .toAlpha = alphaB});
}

void softShadow(rt::Look& out, float blur, float dx, float dy, float alpha, rt::Rgb colour) {
  out.shadowLast({.colour = colour, .alpha = alpha, .blur = blur, .dx = dx, .dy = dy});
}

void glow(rt::Look& out, rt::Rect r, rt::Rgb colour, float alpha) {
  ellipse(out, r, colour);
  // One colour from full alpha at the middle to none at the rim, so the ellipse has no visible
  // edge.
  radialFill(out, r.centre(), r.w / 2, r.h / 2, colour, colour, alpha, 0);
}

void contactShadow(rt::Look& out, rt::Rect r, float strength) {
  ellipse(out, r, kBlack);
  // The same fade as in glow, in black: strongest under the middle of the thing and gone at the
  // rim.
  radialFill(out, r.centre(), r.w / 2, r.h / 2, kBlack, kBlack, strength, 0);
}

void outline(rt::Look& out, rt::Rect r, rt::Rgb colour, float width, float radius) {
  roundRect(out, r, radius, 0, colour, width);
  // The 0 passed as fill is black, not "none"; without this the outline would be a solid block.
  out.back().filled = false;
}

void textAt(rt::Look& out, float x, float y, float w, float h, const char* s, std::size_t length, float size,
            rt::Rgb ink, rt::Align align, bool bold) {
  rt::Prim p = shape(rt::PrimKind::Text, {x, y, w, h}, ink, 0, 0);
  p.fontSize = size;
  p.align = align;
  p.bold = bold;
  out.pushText(p, std::string_view(s, length));
}

rt::Look button(rt::Rect r, std::string_view label, const Palette& p) {
  rt::Look out;
  buttonFace(out, r, p);
  // The test also keeps the width of an empty label, which is zero, out of the division below.
  if (!label.empty()) {
    const rt::Rect face = faceOf(r);
    // As large as the face allows, never under the smallest size a phone shows legibly.
    float size = std::min(26.0f, face.h * 0.46f);
    // "Rate now" on a button 260 by 56 is limited by the height: 52 * 0.46 gives about 23.9.
    // Twelve letters on a button 100 wide would need about 11.3, and the next line raises that to
    // 16.
    size = std::min(size, (face.w - 16) / (labelWidth(label, 1)));
    size = std::max(16.0f, size);
    text(out, face, label, size, p.paper, rt::Align::Centre, true);
  }
  return out;
}

rt::Look backButton(rt::Rect r) {
  const Palette& p = menuPalette();
  rt::Look out;
  buttonFace(out, r, p);
  const rt::Rect face = faceOf(r);
  const float a = std::min(face.h * 0.5f, 22.0f);  // arrow size
  const float ax = face.x + 10, cy = face.y + face.h / 2;
  polygon(out, {{ax, cy}, {ax + a * 0.6f, cy - a / 2}, {ax + a * 0.6f, cy + a / 2}}, p.paper);
  // The word is centred in what the arrow leaves free, not in the whole face, so the two cannot
  // overlap.
  const float textX = ax + a * 0.6f + 4;
  const float size = std::max(16.0f, std::min(22.0f, face.h * 0.44f));
  text(out, {textX, face.y, face.x + face.w - textX - 6, face.h}, "Back", size, p.paper, rt::Align::Centre, true);
  return out;
}

rt::Look menuButton(rt::Rect r) { return button(r, "Menu"); }

rt::Look closeButton(rt::Rect r) {
  const Palette& p = menuPalette();
  rt::Look out;
  buttonFace(out, r, p);
  const rt::Rect face = faceOf(r);
  const rt::Point c = face.centre();
  const float d = std::min(face.w, face.h) * 0.2f;
  // The strokes grow with the button but stay at least 3 wide, so the cross does not thin out on a
  // small one.
  const float w = std::max(3.0f, std::min(face.w, face.h) * 0.11f);
  line(out, {c.x - d, c.y - d}, {c.x + d, c.y + d}, p.paper, w);
  line(out, {c.x - d, c.y + d}, {c.x + d, c.y - d}, p.paper, w);
  return out;
}

rt::Look padlock(rt::Rect r) {
  const Palette& p = menuPalette();
  rt::Look out;
  // A muted tile of the button's own shape hides the level's number: a locked level reads
  // as the lock alone. Its face is sunk, darker at the top where the rim shades it, where a
  // button's is raised and lit.
  const float lift = buttonLift(r), rad = buttonRadius(r);
  const rt::Rgb stone = mix(p.woodDark, p.wall, 0.42f);
  roundRect(out, r, rad, mix(stone, p.woodDark, 0.4f));
  roundRect(out, {r.x, r.y, r.w, r.h - lift}, rad, stone);
  verticalFill(out, mix(stone, p.woodDark, 0.3f), mix(stone, p.wall, 0.12f));

  const rt::Rect face = faceOf(r);
  const float s = std::min(face.w, face.h) * 0.5f;
  const rt::Point c = face.centre();
  // The offset balances the lock on the face: the shackle's top lies 0.54 s above the centre and
  // the body's foot 0.54 s below it.
  const float bodyTop = c.y - s * 0.12f;
  const rt::Rect body{c.x - s * 0.5f, bodyTop, s, s * 0.66f};
  // The shackle: an outlined ring whose lower half the body hides.
  rt::Prim shackle = shape(rt::PrimKind::Ellipse, {c.x - s * 0.3f, bodyTop - s * 0.42f, s * 0.6f, s * 0.8f}, 0,
                           mix(p.metal, kWhite, 0.35f), s * 0.13f);
  shackle.filled = false;
  // The shackle has to go in before the body, which then hides the part of the ring below bodyTop.
  out.push(shackle);
  roundRect(out, body, s * 0.12f, p.metal, mix(p.metal, p.woodDark, 0.5f), 1.5f);
  verticalFill(out, mix(p.metal, kWhite, 0.35f), mix(p.metal, p.woodDark, 0.3f));
  // Both the fill above and this shadow belong to the body. They have to come before the keyhole
  // is added.
  softShadow(out, 3, 0, 2, 0.35f);
  const float k = s * 0.14f;  // keyhole
  const float kc = bodyTop + s * 0.28f;
  ellipse(out, {c.x - k / 2, kc - k / 2, k, k}, p.woodDark);
  polygon(
      out,
      {{c.x - k * 0.22f, kc}, {c.x + k * 0.22f, kc}, {c.x + k * 0.4f, kc + k * 1.4f}, {c.x - k * 0.4f, kc + k * 1.4f}},
      p.woodDark);
  return out;
}

rt::Look star(rt::Rect r, bool lit) {
  const rt::Point c = r.centre();
  // Slightly less than half the box, so that the outline, which is drawn on the tips too, has
  // room.
  const float outer = std::min(r.w, r.h) * 0.5f * 0.94f;
  const float inner = outer * 0.47f;
  // The star's tips reach 0.81 of its radius below the centre, a whole radius above it:
  // dropping the centre a little balances it in its box.
  const float cy = c.y + outer * 0.09f;
  std::vector<rt::Point> pts;
  // Ten points, 36 degrees apart, starting straight up. Those with an even number are tips and the
  // others are the notches between them.
  for (int i = 0; i < 10; ++i) {
    const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    const float rad = (i % 2 == 0) ? outer : inner;
    pts.push_back({c.x + rad * std::cos(a), cy + rad * std::sin(a)});
  }
  rt::Look out;
  const float width = std::max(2.0f, outer * 0.1f);
  polygon(out, std::move(pts), kStarGold, kStarLine, width);
  if (lit) {
    // Lit from above: a paler gold where the light falls, the full gold towards the tips.
    radialFill(out, {c.x, cy - outer * 0.45f}, outer * 1.2f, outer * 1.2f, 0xFFE9A8, kStarGold);
  } else {
    // An unlit star keeps its outline but loses its fill, so whatever lies beneath it stays
    // visible.
    out.back().filled = false;
  }
  return out;
}

rt::Look speaker(rt::Rect r, bool on, rt::Rgb ink) {
  rt::Look out;
  const float s = std::min(r.w, r.h);
  const float x = r.x + (r.w - s) / 2, y = r.y + (r.h - s) / 2;
  const float cy = y + s / 2;
  // The magnet overlaps the cone by a little, so no gap shows between them.
  rect(out, {x + s * 0.06f, cy - s * 0.15f, s * 0.18f, s * 0.3f}, ink);
  polygon(out,
          {{x + s * 0.22f, cy - s * 0.15f},
           {x + s * 0.46f, cy - s * 0.36f},
           {x + s * 0.46f, cy + s * 0.36f},
           {x + s * 0.22f, cy + s * 0.15f}},
          ink);
  const rt::Point c{x + s * 0.44f, cy};
  if (on) {
    const float a = 0.85f;
    // The sound waves are filled bands, not strokes. They open 0.85 radians, about 49 degrees,
    // above and below the middle line.
    polygon(out, arcBand(c, s * 0.16f, s * 0.24f, -a, a, 10), ink);
    polygon(out, arcBand(c, s * 0.32f, s * 0.40f, -a, a, 12), ink);
  } else {
    const float d = s * 0.13f, cx = x + s * 0.76f;
    const float w = std::max(2.5f, s * 0.08f);
    line(out, {cx - d, cy - d}, {cx + d, cy + d}, ink, w);
    line(out, {cx - d, cy + d}, {cx + d, cy - d}, ink, w);
  }
  return out;
}

rt::Look key(rt::Rect r, rt::Rgb colour) {
  rt::Look out;
  // Proportions of a key 3 long by 1 high, fitted and centred in r.
  const float u = std::min(r.w / 3.0f, r.h);
  const float x = r.x + (r.w - 3 * u) / 2, y = r.y + (r.h - u) / 2;
  const float cy = y + u / 2;
  const float ring = u * 0.16f;
  // A stroke lies half on each side of its path, so the path is drawn in by half the ring's width
  // and the bow comes out u wide.
  rt::Prim bow = shape(rt::PrimKind::Ellipse, {x + ring / 2, y + ring / 2, u - ring, u - ring}, 0, colour, ring);
  bow.filled = false;
  out.push(bow);
  // The shank begins inside the ring, which covers the joint, and ends at about 2.9 u; the small
  // ellipse below rounds it off at 3 u.
  rect(out, {x + u - ring * 0.6f, cy - u * 0.08f, u * 2.0f, u * 0.16f}, colour);
  // Bit and a notch-toothed blade at the far end.
  rect(out, {x + u * 2.35f, cy, u * 0.16f, u * 0.38f}, colour);
  rect(out, {x + u * 2.68f, cy, u * 0.16f, u * 0.3f}, colour);
  ellipse(out, {x + u * 2.84f, cy - u * 0.08f, u * 0.16f, u * 0.16f}, colour);
  return out;
}

// The frame is taken off the left, the right and the top but not the foot, so the leaf stands on
// the floor. A door 200 by 400 has a frame of 14 and a leaf of 172 by 386.
rt::Rect doorLeaf(rt::Rect r) {
  const float f = std::max(4.0f, r.w * 0.07f);  // frame thickness
  return {r.x + f, r.y + f, r.w - 2 * f, r.h - f};
}

rt::Look doorLeafLook(rt::Rect r, const Palette& p) {
  rt::Look out;
  // r is the door with its frame, not the leaf, so the caller must not take the frame off first.
  const rt::Rect leaf = doorLeaf(r);
  rect(out, leaf, p.wood);
  // Four sunken panels, the upper pair taller, as on an ordinary interior door.
  const float m = leaf.w * 0.14f, gap = leaf.w * 0.1f;
  // With margins of 14% and a gap of 10%, each of the two panels is 31% of the leaf wide. In
  // height margin, panels and gap add up to 88%, which leaves a deeper rail at the foot.
  const float pw = (leaf.w - 2 * m - gap) / 2;
  const float top = leaf.y + leaf.h * 0.07f;
  const float upper = leaf.h * 0.42f, lower = leaf.h * 0.33f, mid = leaf.h * 0.06f;
  const rt::Rgb panel = mix(p.wood, p.woodDark, 0.25f);
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.55f);
  for (int i = 0; i < 2; ++i) {
    const float px = leaf.x + m + static_cast<float>(i) * (pw + gap);
    rect(out, {px, top, pw, upper}, panel, edge, 1.5f);
    rect(out, {px, top + upper + mid, pw, lower}, panel, edge, 1.5f);
  }
  const float k = std::max(4.0f, leaf.w * 0.09f);  // knob
  ellipse(out, {leaf.x + leaf.w - m * 0.5f - k * 0.75f, leaf.y + leaf.h * 0.52f, k, k}, p.metal,
          mix(p.metal, kBlack, 0.35f), 1);
  return out;
}

rt::Look door(rt::Rect r, const Palette& p) {
  rt::Look out;
  // The frame is simply the full rectangle; the leaf drawn over it leaves the border to be seen.
  rect(out, r, p.woodDark);
  const rt::Look leaf = doorLeafLook(r, p);
  out.append(leaf);
  return out;
}

// ---- Flat furniture ------------------------------------------------------------------------

namespace {



void faded(rt::Look& out, rt::PrimKind kind, rt::Rect r, rt::Rgb fill, float alpha, float radius = 0) {
  rt::Prim p = shape(kind, r, fill, 0, 0);
  p.alpha = alpha;
  p.radius = radius;
  out.push(p);
}

}  // namespace

rt::Look shadow(rt::Rect r, float strength) {
  rt::Look out;
  faded(out, rt::PrimKind::Ellipse, r, kBlack, strength);
  return out;
}

rt::Look sofa(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb dark = mix(p.fabric, kBlack, 0.25f);
  const rt::Rgb light = mix(p.fabric, kWhite, 0.15f);
  const float arm = r.w * 0.1f;
  // Feet first, so the body stands on them.
  for (float fx : {r.x + arm * 0.5f, r.x + r.w - arm * 0.5f - r.w * 0.03f})
    rect(out, {fx, r.y + r.h * 0.9f, r.w * 0.03f, r.h * 0.1f}, p.woodDark);
  roundRect(out, {r.x + arm * 0.6f, r.y, r.w - arm * 1.2f, r.h * 0.62f}, r.h * 0.1f, p.fabric, dark, 2);
  // Tufting on the back.
  for (int i = 1; i <= 5; ++i) {
    const float bx = r.x + arm * 0.6f + (r.w - arm * 1.2f) * static_cast<float>(i) / 6.0f;
    ellipse(out, {bx - 3, r.y + r.h * 0.16f - 3, 6, 6}, dark);
  }
  const rt::Rect seat{r.x + arm * 0.7f, r.y + r.h * 0.52f, r.w - arm * 1.4f, r.h * 0.24f};
  roundRect(out, seat, r.h * 0.06f, light, dark, 2);
  line(out, {seat.x + seat.w / 3, seat.y + 3}, {seat.x + seat.w / 3, seat.y + seat.h - 3}, dark, 1.5f);
  line(out, {seat.x + seat.w * 2 / 3, seat.y + 3}, {seat.x + seat.w * 2 / 3, seat.y + seat.h - 3}, dark, 1.5f);
  roundRect(out, {r.x + arm * 0.7f, r.y + r.h * 0.74f, r.w - arm * 1.4f, r.h * 0.17f}, r.h * 0.04f, dark);
  // The arms come last and cover the ends of the back, the seat and the front.
  for (float ax : {r.x, r.x + r.w - arm}) {
    roundRect(out, {ax, r.y + r.h * 0.32f, arm, r.h * 0.6f}, arm * 0.4f, p.fabric, dark, 2);
    roundRect(out, {ax + 3, r.y + r.h * 0.33f, arm - 6, r.h * 0.1f}, arm * 0.3f, light);
  }
  return out;
}

// Place of cushion i, from 0 to 2, along the flat sofa's seat. The seat's inner width must be
// worked out as in sofa(). A sofa 300 wide has 258 inside, which gives cushions of 74.8 with gaps
// of about 8.4.
rt::Rect sofaCushion(rt::Rect s, int i) {
  const float arm = s.w * 0.1f;
  const float inner = s.w - arm * 1.4f;
  const float w = inner * 0.29f, h = s.h * 0.44f;
  const float gap = (inner - 3 * w) / 4;
  return {s.x + arm * 0.7f + gap + static_cast<float>(i) * (w + gap), s.y + s.h * 0.6f - h, w, h};
}

rt::Look pillow(rt::Rect r, rt::Rgb colour) {
  rt::Look out;
  const rt::Rgb dark = mix(colour, kBlack, 0.3f);
  const float rad = std::min(r.w, r.h) * 0.28f;
  roundRect(out, r, rad, colour, dark, 2);
  faded(out, rt::PrimKind::RoundRect, {r.x + r.w * 0.12f, r.y + r.h * 0.1f, r.w * 0.76f, r.h * 0.3f}, kWhite, 0.18f,
        rad * 0.6f);
  // Piping seams from the button to the corners make it read as a stuffed cushion.
  const rt::Point c = r.centre();
  // The seams stop well inside the rounded corners: they run 22% of the shorter side in each
  // direction.
  const float d = std::min(r.w, r.h) * 0.22f;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) line(out, c, {c.x + sx * d, c.y + sy * d}, dark, 1.5f);
  const float b = std::min(r.w, r.h) * 0.12f;
  ellipse(out, {c.x - b / 2, c.y - b / 2, b, b}, dark);
  return out;
}

rt::Look tableLamp(rt::Rect r, bool lit, const Palette& p) {
  rt::Look out;
  const rt::Rgb shade = mix(p.paper, p.metal, 0.35f);
  const rt::Point c = r.centre();
  // The light is drawn first, so that it lies behind the lamp: a wide pale ellipse and a smaller,
  // stronger one within it.
  if (lit) {
    faded(out, rt::PrimKind::Ellipse, {r.x, r.y, r.w, r.h * 0.62f}, 0xFFE9A8, 0.35f);
    faded(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.12f, r.y + r.h * 0.06f, r.w * 0.76f, r.h * 0.5f}, 0xFFF2C6, 0.4f);
  }
  const float top = r.y + r.h * 0.1f, bottom = r.y + r.h * 0.5f;
  rect(out, {c.x - r.w * 0.03f, bottom, r.w * 0.06f, r.h * 0.38f}, p.metal);
  ellipse(out, {c.x - r.w * 0.2f, r.y + r.h * 0.58f, r.w * 0.4f, r.h * 0.22f}, mix(p.accent, p.woodDark, 0.2f));
  roundRect(out, {c.x - r.w * 0.26f, r.y + r.h * 0.88f, r.w * 0.52f, r.h * 0.12f}, r.h * 0.04f, p.woodDark);
  polygon(out,
          {{c.x - r.w * 0.26f, top}, {c.x + r.w * 0.26f, top}, {c.x + r.w * 0.42f, bottom}, {c.x - r.w * 0.42f, bottom}},
          shade, mix(shade, p.woodDark, 0.4f), 2);
  line(out, {c.x - r.w * 0.4f, bottom - 6}, {c.x + r.w * 0.4f, bottom - 6}, mix(shade, p.accent, 0.5f), 3);
  return out;
}

rt::Look laptopClosed(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb shell = mix(p.metal, 0x8C96A3, 0.85f);
  const rt::Rgb lid = mix(shell, kWhite, 0.25f);
  // The height of the front edge. The lid takes the rest and is narrower at the back by 7% on each
  // side, which makes it look seen from above.
  const float edge = r.h * 0.17f;
  add(out, shadow({r.x - r.w * 0.02f, r.y + r.h - edge * 0.8f, r.w * 1.04f, edge * 1.4f}, 0.18f));
  polygon(out, {{r.x + r.w * 0.07f, r.y}, {r.x + r.w * 0.93f, r.y}, {r.x + r.w, r.y + r.h - edge}, {r.x, r.y + r.h - edge}},
          lid, mix(shell, kBlack, 0.3f), 2);
  roundRect(out, {r.x, r.y + r.h - edge, r.w, edge}, std::min(6.0f, edge * 0.4f), mix(shell, kBlack, 0.2f));
  // The disc slot along the front edge, with a small disc mark beside it.
  const float sy = r.y + r.h - edge / 2;
  line(out, {r.x + r.w * 0.55f, sy}, {r.x + r.w * 0.85f, sy}, mix(shell, kBlack, 0.7f), std::max(2.0f, edge * 0.22f));
  const float dm = edge * 0.7f;
  ellipse(out, {r.x + r.w * 0.47f - dm, sy - dm / 2, dm, dm}, 0, mix(shell, kBlack, 0.6f), 1.5f);
  // The disc mark is a ring, so the 0 given as its fill must not be painted.
  out.back().filled = false;
  faded(out, rt::PrimKind::Rect, {r.x + r.w * 0.1f, r.y + r.h * 0.04f, r.w * 0.8f, (r.h - edge) * 0.3f}, kWhite, 0.12f);
  const float logo = std::min(r.w, r.h) * 0.22f;
  ellipse(out, {r.x + r.w / 2 - logo / 2, r.y + (r.h - edge) / 2 - logo / 2, logo, logo}, mix(lid, kWhite, 0.6f));
  return out;
}

// Must repeat the lid's measures from laptopOpen: 6% in, 88% wide, 78% high. The border is 3.5% of
// the width on all four sides, also above and below.
rt::Rect laptopScreen(rt::Rect r) {
  const float m = r.w * 0.035f;
  return {r.x + r.w * 0.06f + m, r.y + m, r.w * 0.88f - 2 * m, r.h * 0.78f - 2 * m};
}

rt::Look laptopOpen(rt::Rect r, rt::Rgb screen, const Palette& p) {
  rt::Look out;
  const rt::Rgb shell = mix(p.metal, 0x8C96A3, 0.85f);
  const float lidH = r.h * 0.78f;
  roundRect(out, {r.x + r.w * 0.06f, r.y, r.w * 0.88f, lidH}, 12, 0x2B2F36, mix(shell, kBlack, 0.3f), 3);
  const rt::Rect s = laptopScreen(r);
  rect(out, s, screen);
  const float top = r.y + lidH;
  polygon(out, {{r.x + r.w * 0.06f, top}, {r.x + r.w * 0.94f, top}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, shell,
          mix(shell, kBlack, 0.3f), 2);
  // Key rows and the touch pad.
  const float baseH = r.h - lidH;
  for (int row = 0; row < 3; ++row) {
    const float t = (static_cast<float>(row) + 0.7f) / 5.0f;
    const float y = top + baseH * t;
    // The deck widens towards the viewer, so the rows do too. The first part follows the slanting
    // edge at this height, the second keeps 8% of the width clear of it.
    const float inset = r.w * 0.06f * (1 - t) + r.w * 0.08f;
    line(out, {r.x + inset, y}, {r.x + r.w - inset, y}, mix(shell, kBlack, 0.45f), std::max(3.0f, baseH * 0.1f));
  }
  roundRect(out, {r.x + r.w * 0.4f, top + baseH * 0.68f, r.w * 0.2f, baseH * 0.24f}, 4, mix(shell, kWhite, 0.2f),
            mix(shell, kBlack, 0.3f), 1);
  return out;
}

// The open lid stands above r, not inside it: it starts half of r's height higher. A caller has to
// leave that room free.
rt::Rect chestLid(rt::Rect r) { return {r.x + r.w * 0.04f, r.y - r.h * 0.5f, r.w * 0.92f, r.h * 0.5f}; }
rt::Rect chestInside(rt::Rect r) { return {r.x + r.w * 0.08f, r.y, r.w * 0.84f, r.h * 0.3f}; }
rt::Rect chestFront(rt::Rect r) { return {r.x, r.y + r.h * 0.3f, r.w, r.h * 0.7f}; }

rt::Look chestLidLook(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  // The lid's foot is as wide as the back edge of the chest's top, so this share must be the same
  // as in chest().
  const float back = r.w * 0.08f;
  const rt::Rect lid = chestLid(r);
  polygon(out, {{r.x + back, r.y}, {r.x + r.w - back, r.y}, {lid.x + lid.w, lid.y}, {lid.x, lid.y}},
          mix(p.wood, p.woodDark, 0.35f), edge, 2);
  polygon(out,
          {{r.x + back + r.w * 0.05f, r.y - 4},
           {r.x + r.w - back - r.w * 0.05f, r.y - 4},
           {lid.x + lid.w - r.w * 0.06f, lid.y + lid.h * 0.14f},
           {lid.x + r.w * 0.06f, lid.y + lid.h * 0.14f}},
          mix(p.wood, p.woodDark, 0.55f));
  return out;
}

rt::Look chest(rt::Rect r, bool open, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  const rt::Rgb brass = p.metal;
  const rt::Rect front = chestFront(r);
  const float back = r.w * 0.08f;  // the back edge of the top lies this far in on each side
  const float topY = r.y, frontY = front.y;
  // Goes in before anything else so that the chest stands on its shadow.
  add(out, shadow({r.x - r.w * 0.03f, r.y + r.h - r.h * 0.06f, r.w * 1.06f, r.h * 0.12f}));
  if (open) {
    const rt::Look lid = chestLidLook(r, p);
    out.append(lid);
    // The inside: dark floor, the lit inner face of the front wall.
    polygon(out, {{r.x + back, topY}, {r.x + r.w - back, topY}, {r.x + r.w, frontY}, {r.x, frontY}},
            mix(p.woodDark, kBlack, 0.35f));
    polygon(out,
            {{r.x + back + 6, topY + 4},
             {r.x + r.w - back - 6, topY + 4},
             {r.x + r.w - back * 0.5f, frontY - r.h * 0.05f},
             {r.x + back * 0.5f, frontY - r.h * 0.05f}},
            mix(p.woodDark, p.wood, 0.25f));
    rect(out, {r.x, frontY - r.h * 0.05f, r.w, r.h * 0.05f}, mix(p.wood, kWhite, 0.1f), edge, 1.5f);
  } else {
    polygon(out, {{r.x + back, topY}, {r.x + r.w - back, topY}, {r.x + r.w, frontY}, {r.x, frontY}},
            mix(p.wood, kWhite, 0.12f), edge, 2);
    for (int i = 1; i <= 2; ++i) {
      const float t = static_cast<float>(i) / 3.0f;
      // Each seam takes the same share of the shorter back edge and of the longer front edge, so
      // the seams spread towards the viewer.
      line(out, {r.x + back + (r.w - 2 * back) * t, topY}, {r.x + r.w * t, frontY}, edge, 1.5f);
    }
  }
  rect(out, front, p.wood, edge, 2);
  // Just a shut chest shows the lid's own edge here, over the top fifth of the front. The planks
  // below are spaced over the other four fifths.
  if (!open) rect(out, {front.x, front.y, front.w, front.h * 0.2f}, mix(p.wood, p.woodDark, 0.2f), edge, 2);
  // Planks and brass corner bands.
  for (int i = 1; i <= 2; ++i) {
    const float y = front.y + front.h * (0.2f + 0.8f * static_cast<float>(i) / 3.0f);
    line(out, {front.x + 2, y}, {front.x + front.w - 2, y}, edge, 1.5f);
  }
  const float band = r.w * 0.06f;
  for (float bx : {front.x, front.x + front.w - band}) rect(out, {bx, front.y, band, front.h}, brass, mix(brass, kBlack, 0.35f), 1);
  // The hasp where the lid would meet the front.
  const float hw = r.w * 0.07f;
  roundRect(out, {front.x + front.w / 2 - hw / 2, front.y + front.h * 0.08f, hw, front.h * 0.22f}, 3, brass,
            mix(brass, kBlack, 0.35f), 1);
  return out;
}

// The border is a tenth of the shorter side and at least 5. pictureFrame works out the same value
// for its mouldings, so the two have to change together.
rt::Rect frameCanvas(rt::Rect r) {
  const float f = std::max(5.0f, std::min(r.w, r.h) * 0.1f);
  return {r.x + f, r.y + f, r.w - 2 * f, r.h - 2 * f};
}

rt::Look pictureFrame(rt::Rect r, rt::Rgb canvas, const Palette& p) {
  rt::Look out;
  faded(out, rt::PrimKind::Rect, {r.x + 3, r.y + 4, r.w, r.h}, kBlack, 0.15f);
  rect(out, r, p.woodDark);
  const float f = std::max(5.0f, std::min(r.w, r.h) * 0.1f);
  // Two more rectangles, each smaller than the last, leave a metal line between two dark ones; the
  // canvas then covers the middle.
  rect(out, {r.x + f * 0.3f, r.y + f * 0.3f, r.w - f * 0.6f, r.h - f * 0.6f}, p.metal);
  rect(out, {r.x + f * 0.6f, r.y + f * 0.6f, r.w - f * 1.2f, r.h - f * 1.2f}, p.woodDark);
  rect(out, frameCanvas(r), canvas);
  return out;
}

rt::Look compactDisc(rt::Rect r) {
  rt::Look out;
  const rt::Point c = r.centre();
  ellipse(out, r, 0xDDE3EA, 0x8C96A3, 1.5f);
  // A rainbow sheen across the silver, then the label ring and the hole.
  faded(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.1f, r.y + r.h * 0.1f, r.w * 0.55f, r.h * 0.45f}, 0x9FD7F0, 0.6f);
  faded(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.4f, r.y + r.h * 0.45f, r.w * 0.5f, r.h * 0.42f}, 0xF3B7D6, 0.55f);
  ellipse(out, {c.x - r.w * 0.18f, c.y - r.h * 0.18f, r.w * 0.36f, r.h * 0.36f}, 0xF4F6F8, 0xB8C0C8, 1);
  ellipse(out, {c.x - r.w * 0.06f, c.y - r.h * 0.06f, r.w * 0.12f, r.h * 0.12f}, 0x6B7480);
  return out;
}

rt::Look window(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb frame = mix(p.paper, p.wood, 0.15f);
  rect(out, r, frame, mix(frame, p.woodDark, 0.4f), 2);
  const float f = std::max(5.0f, r.w * 0.06f);
  const rt::Rect glass{r.x + f, r.y + f, r.w - 2 * f, r.h - 2 * f};
  rect(out, glass, 0xA9D6EE);
  rect(out, {glass.x, glass.y + glass.h * 0.62f, glass.w, glass.h * 0.38f}, 0xC8E6F4);
  ellipse(out, {glass.x + glass.w * 0.12f, glass.y + glass.h * 0.2f, glass.w * 0.32f, glass.h * 0.18f}, kWhite);
  ellipse(out, {glass.x + glass.w * 0.28f, glass.y + glass.h * 0.13f, glass.w * 0.26f, glass.h * 0.2f}, kWhite);
  // Hills beyond, kept inside the glass.
  polygon(out, {{glass.x, glass.y + glass.h}, {glass.x, glass.y + glass.h * 0.78f}, {glass.x + glass.w * 0.3f, glass.y + glass.h * 0.66f},
                {glass.x + glass.w * 0.6f, glass.y + glass.h * 0.8f}, {glass.x + glass.w, glass.y + glass.h * 0.7f},
                {glass.x + glass.w, glass.y + glass.h}},
          0x8CC08A);
  polygon(out, {{glass.x, glass.y + glass.h}, {glass.x + glass.w * 0.4f, glass.y + glass.h * 0.86f},
                {glass.x + glass.w, glass.y + glass.h * 0.9f}, {glass.x + glass.w, glass.y + glass.h}},
          0x6FAE6E);
  // The bars are drawn after the sky and the hills, so that the view lies behind them.
  line(out, {glass.x + glass.w / 2, glass.y}, {glass.x + glass.w / 2, glass.y + glass.h}, frame, f * 0.8f);
  line(out, {glass.x, glass.y + glass.h / 2}, {glass.x + glass.w, glass.y + glass.h / 2}, frame, f * 0.8f);
  rect(out, {r.x - f, r.y + r.h - f * 0.2f, r.w + 2 * f, f * 1.2f}, frame, mix(frame, p.woodDark, 0.4f), 1.5f);
  // Curtains gathered at either side.
  const rt::Rgb cloth = mix(p.accent, p.paper, 0.25f);
  for (float sx : {-1.0f, 1.0f}) {
    // sx is -1 for the left curtain and 1 for the right. The outer edge hangs outside the window;
    // the inner one starts 14% over the glass and is gathered in beside the outer edge at 55% of
    // the height.
    const float edgeX = sx < 0 ? r.x - f * 1.5f : r.x + r.w + f * 1.5f;
    const float inX = sx < 0 ? r.x + r.w * 0.14f : r.x + r.w * 0.86f;
    polygon(out, {{edgeX, r.y - f}, {inX, r.y - f}, {edgeX - sx * r.w * 0.02f, r.y + r.h * 0.55f}, {edgeX, r.y + r.h + f}},
            cloth, mix(cloth, p.woodDark, 0.3f), 1.5f);
  }
  rect(out, {r.x - f * 2.5f, r.y - f * 1.6f, r.w + f * 5, f * 0.8f}, p.woodDark);
  return out;
}

rt::Look pottedPlant(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Point c = r.centre();
  const rt::Rgb leaf = 0x5E9B5A, leafDark = 0x437A45;
  const float potTop = r.y + r.h * 0.62f;
  const std::array<rt::Rect, 6> leaves{{{r.x, r.y + r.h * 0.2f, r.w * 0.45f, r.h * 0.24f},
                                        {r.x + r.w * 0.55f, r.y + r.h * 0.16f, r.w * 0.45f, r.h * 0.24f},
                                        {c.x - r.w * 0.16f, r.y, r.w * 0.32f, r.h * 0.42f},
                                        {r.x + r.w * 0.08f, r.y + r.h * 0.38f, r.w * 0.4f, r.h * 0.22f},
                                        {r.x + r.w * 0.52f, r.y + r.h * 0.36f, r.w * 0.4f, r.h * 0.22f},
                                        {c.x - r.w * 0.12f, r.y + r.h * 0.22f, r.w * 0.24f, r.h * 0.38f}}};
  // The two greens take turns so that leaves which overlap can be told apart. The pot comes
  // afterwards and covers their lower ends.
  for (std::size_t i = 0; i < leaves.size(); ++i) ellipse(out, leaves[i], i % 2 ? leafDark : leaf);
  polygon(out,
          {{r.x + r.w * 0.18f, potTop}, {r.x + r.w * 0.82f, potTop}, {r.x + r.w * 0.7f, r.y + r.h}, {r.x + r.w * 0.3f, r.y + r.h}},
          p.accent, mix(p.accent, kBlack, 0.3f), 1.5f);
  rect(out, {r.x + r.w * 0.14f, potTop - r.h * 0.02f, r.w * 0.72f, r.h * 0.08f}, mix(p.accent, kBlack, 0.15f));
  return out;
}

rt::Look rug(rt::Rect r, rt::Rgb colour) {
  rt::Look out;
  ellipse(out, r, colour);
  // The lighter ellipse is covered again by a smaller one in the first colour, which leaves a pale
  // ring.
  ellipse(out, {r.x + r.w * 0.05f, r.y + r.h * 0.1f, r.w * 0.9f, r.h * 0.8f}, mix(colour, kWhite, 0.2f));
  ellipse(out, {r.x + r.w * 0.1f, r.y + r.h * 0.2f, r.w * 0.8f, r.h * 0.6f}, colour);
  return out;
}

namespace {
constexpr float kWrongFrame = 4;  // the frame's width, drawn just outside the display's edge
constexpr rt::Rgb kWrongRed = 0xD9342B;
}  // namespace

rt::Look wrongMark(rt::Rect display, rt::Rect tag) {
  rt::Look out;
  // Growing the display by half the stroke puts the whole line outside its edge: the stroke is 4
  // wide and centred 2 away.
  outline(out, inset(display, -kWrongFrame / 2), kWrongRed, kWrongFrame, 10);
  roundRect(out, tag, 8, kWrongRed, 0x8E1B15, 2);
  // A narrow tag takes a smaller word rather than one that runs past its ends: "Wrong" is about
  // 3.7 of its font sizes wide in bold.
  text(out, tag, "Wrong", std::min({26.0f, tag.h * 0.46f, (tag.w - 8) / 3.8f}), kWhite, rt::Align::Centre, true);
  return out;
}

void screenDigits(rt::Look& out, float x, float w, float top, std::string_view digits, float cell, float gap, float h,
                  float fontSize) {
  const auto n = static_cast<float>(digits.size());
  // Four digits in cells of 30 with gaps of 6 take 138; in a width of 200 the row then starts 31
  // in. With no digits the loop does not run.
  const float total = n * cell + (n - 1) * gap;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const rt::Rect d{x + (w - total) / 2 + static_cast<float>(i) * (cell + gap), top, cell, h};
    roundRect(out, d, 6, 0xE8F1F6, 0x0E2433, 2);
    text(out, d, digits.substr(i, 1), fontSize, 0x123044, rt::Align::Centre, true);
  }
}

// The smallest rectangle that holds both the frame and the tag. It grows the display by the full
// stroke width, because that is where the frame's outer edge lies.
rt::Rect wrongMarkRect(rt::Rect display, rt::Rect tag) {
  const rt::Rect frame = inset(display, -kWrongFrame);
  const float x = std::min(frame.x, tag.x), y = std::min(frame.y, tag.y);
  return {x, y, std::max(frame.x + frame.w, tag.x + tag.w) - x, std::max(frame.y + frame.h, tag.y + tag.h) - y};
}

// Adds a whole code lock to out: the display, the digit keys, the C and OK keys in a column on the
// right, and last the hidden wrong mark. The room's number goes into every name, so locks of
// different rooms do not share names.
void keypad(std::vector<rt::NodeDef>& out, int room, rt::Rect key, float gap, float columnW, float displayH, bool zero,
            const Palette& keys, rt::Rgb displayFill) {
  const std::string tail = numbered("_", room);
  // The column begins 16 beyond the third digit key and its gap. Keys 50 wide with gaps of 8 put
  // it 190 from key.x, and the display then is 182 wide.
  const float colX = key.x + 3 * (key.w + gap) + 16;
  // The display over the digit keys; beside it, over the key column, the wrong mark's tag.
  const rt::Rect display{key.x, key.y - 12 - displayH, colX - 8 - key.x, displayH};
  const rt::Rect tag{colX, display.y, columnW, displayH};
  rt::Look face;
  roundRect(face, display, 8, displayFill, 0x0E2433, 2);
  out.push_back(rt::textDisplay(numbered("pass", room, "_txt"), display, "",
                                {.fontSize = std::min(44.0f, displayH * 0.7f), .ink = 0x123044, .align = rt::Align::Centre, .bold = true},
                                std::move(face)));
  const auto put = [&](std::string_view name, rt::Rect r, rt::Look&& look) {
    out.push_back(rt::placedAt(rt::NodeKind::Hotspot, name.data(), name.size(), r.x, r.y, r.w, r.h, std::move(look)));
  };
  for (int i = 0; i < (zero ? 10 : 9); ++i) {
    // Digits 1 to 9 fill three rows from the left, so index 4 is the 5 in the middle. Index 9 is
    // the 0, which stands alone in the middle of a fourth row.
    const int col = i == 9 ? 1 : i % 3, row = i == 9 ? 3 : i / 3, digit = i == 9 ? 0 : i + 1;
    const rt::Rect r{key.x + static_cast<float>(col) * (key.w + gap), key.y + static_cast<float>(row) * (key.h + gap), key.w, key.h};
    put(numbered("num", digit, tail), r, button(r, std::to_string(digit), keys));
  }
  const rt::Rect reset{colX, key.y, columnW, key.h};
  // OK is two keys high and starts one row lower if there is a 0 row. Either way its foot is level
  // with that of the last digits.
  const rt::Rect ok{colX, key.y + (key.h + gap) * (zero ? 2.0f : 1.0f), columnW, 2 * key.h + gap};
  put("passresetbtn" + tail, reset, button(reset, "C", keys));
  put("passokbtn" + tail, ok, button(ok, "OK"));
  const std::string mark = "wp" + tail;
  const rt::Rect m = wrongMarkRect(display, tag);
  out.push_back(rt::placedAt(rt::NodeKind::Picture, mark.data(), mark.size(), m.x, m.y, m.w, m.h, wrongMark(display, tag)));
  // The mark is in place from the start but invisible, so showing it needs no new thing on the
  // screen.
  out.back().opacity = 0;
}

// -- Small digit locks (rooms 11 and 12) --

rt::Look digitLock(rt::Rect plate, std::string_view digits, rt::Rgb metal) {
  rt::Look out;
  roundRect(out, plate, std::min(5.0f, plate.h * 0.2f), metal, mix(metal, kBlack, 0.4f), 1.5f);
  const float ww = plate.w * 0.18f;
  // There are four windows whatever the length of digits. A shorter string leaves the last ones
  // blank, and with an empty one all four are dark.
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect w{plate.x + plate.w * 0.06f + static_cast<float>(i) * (ww + plate.w * 0.053f), plate.y + plate.h * 0.12f, ww, plate.h * 0.76f};
    rect(out, w, digits.empty() ? 0x2B2B2B : 0xF4EEDD, 0x1E1E1E, 1);
    // As tall as the window allows while the widest digit still fits across it.
    if (i < digits.size() && w.h >= 14) text(out, w, digits.substr(i, 1), std::min(w.h * 0.85f, w.w * 1.3f), 0x1E1E1E, rt::Align::Centre, true);
  }
  return out;
}

// -- end --

// ---- Side light over a thing's box; shadows and glows; doorways ------------------------------

namespace {

// Every way the art lights a thing comes to this: each plain, opaque fill of `out` from `from` on
// becomes a gradient from `lift` towards white at (ax, ay) to `shade` towards black at (bx, by).
void shadeFills(rt::Look& out, std::size_t from, float ax, float ay, float bx, float by, float lift, float shade) {
  for (std::size_t i = from; i < out.prims.size(); ++i) {
    rt::Prim& p = out.prims[i];
    // Shapes that already have a gradient are passed over, so shading twice does no harm to what
    // was shaded first. See-through shapes, text and lines keep their plain colour as well.
    if (!p.filled || p.gradient || p.tintable || p.alpha < 1 || p.kind == rt::PrimKind::Text ||
        p.kind == rt::PrimKind::Line)
      continue;
    // Every fill gets the same two end points but its own colours, so separate shapes are lit as
    // one body.
    out.gradients.push_back({.kind = rt::GradientKind::Linear, .a = {ax, ay}, .b = {bx, by},
                             .from = mix(p.fill, kWhite, lift), .to = mix(p.fill, kBlack, shade)});
    // Stored one too high on purpose: 0 means no gradient, so the first entry is number 1.
    // foreshorten takes the 1 off again.
    p.gradient = static_cast<std::uint16_t>(out.gradients.size());
  }
}

// The same across the box x, y, w, h from its side that faces a light at lx, ly.
void shadeAcross(rt::Look& out, std::size_t from, float x, float y, float w, float h, float lx, float ly, float lift,
                 float shade) {
  const float cx = x + w / 2, cy = y + h / 2;
  float dx = cx - lx, dy = cy - ly;
  // At least 1, so a light that sits exactly in the box's middle does not lead to a division by
  // zero.
  const float n = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  dx /= n;
  dy /= n;
  // Half the box's extent along the light's direction: the gradient spans the whole body.
  const float e = 0.5f * (std::abs(dx) * w + std::abs(dy) * h) + 1;
  // A box 100 by 60 lit straight from the left gets a gradient from 51 left of its middle to 51
  // right of it.
  shadeFills(out, from, cx - dx * e, cy - dy * e, cx + dx * e, cy + dy * e, lift, shade);
}


}  // namespace

void sideLightAt(rt::Look& out, std::size_t from, float ax, float ay, float bx, float by) {
  // 12% towards white on the lit side and 26% towards black on the other. sideLightOver uses the
  // same pair, so things lit by either function match.
  shadeFills(out, from, ax, ay, bx, by, 0.12f, 0.26f);
}

void sideLightOver(rt::Look& out, std::size_t from, float x, float y, float w, float h, float lx, float ly) {
  shadeAcross(out, from, x, y, w, h, lx, ly, 0.12f, 0.26f);
}

void contactShadowAt(rt::Look& out, float x, float y, float w, float h, float strength) {
  contactShadow(out, {x, y, w, h}, strength);
}

void glowAt(rt::Look& out, float x, float y, float w, float h, rt::Rgb colour, float alpha) {
  glow(out, {x, y, w, h}, colour, alpha);
}

void doorwayBeyond(rt::Look& out, rt::Rect way, rt::Rgb wall, rt::Rgb floor, float floorAt) {
  rect(out, way, wall);
  verticalFill(out, mix(wall, kWhite, 0.25f), mix(wall, kBlack, 0.1f));
  // floorAt is the share of the way's height at which the floor begins, counted from the top.
  const float fy = way.y + way.h * floorAt;
  rect(out, {way.x, fy, way.w, way.y + way.h - fy}, floor);
  // Darkest at the far end and lighter towards the viewer, so the floor seems to run away from the
  // opening.
  verticalFill(out, mix(floor, kBlack, 0.25f), mix(floor, kWhite, 0.1f));
}

void jambShade(rt::Look& out, rt::Rect way) {
  rect(out, way, kBlack);
  // The black covers the whole way but fades out 30% across it, so the shade stays on the left.
  linearFill(out, {way.x, 0}, kBlack, {way.x + way.w * 0.3f, 0}, kBlack, 0.35f, 0);
}

}  // namespace art

// ---- Grain; a corridor beyond a door ---------------------------------------------------------
namespace art {

void wavyGrain(rt::Look& out, float x, float y, float w, float h, rt::Rgb wood, float darken, float bendAt) {
  const rt::Rgb g = mix(wood, 0x000000, darken);
  // Gives four lines, at 18, 40, 62 and 84% of the height. Each is two straight pieces that meet
  // at bendAt.
  for (float t = 0.18f; t < 0.95f; t += 0.22f) {
    const float ty = y + h * t;
    line(out, {x + 6, ty}, {x + w * bendAt, ty + h * 0.03f}, g, 1.2f);
    line(out, {x + w * bendAt, ty + h * 0.03f}, {x + w - 6, ty - h * 0.02f}, g, 1.2f);
  }
}

void grain(rt::Look& out, rt::Rect r, rt::Rgb colour, bool vertical) {
  // About one line for each 14 units, but n stays between 3 and 14, so a small board still shows
  // some grain and a large one is not crowded.
  const int n = std::clamp(static_cast<int>((vertical ? r.w : r.h) / 14), 3, 14);
  for (int i = 1; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.3f * static_cast<float>(i % 3)) / static_cast<float>(n);
    const float bend = i % 2 ? 3.0f : -2.0f;
    if (vertical) lineAt(out, r.x + r.w * t, r.y + 2, r.x + r.w * t + bend, r.y + r.h - 2, colour, 1.2f);
    else lineAt(out, r.x + 2, r.y + r.h * t, r.x + r.w - 2, r.y + r.h * t + bend, colour, 1.2f);
    out.back().alpha = 0.2f;
  }
}

void corridorBeyond(rt::Look& out, rt::Rect way, rt::Rgb wall, rt::Rgb floor, rt::Rgb light) {
  // The corridor's end wall. The floor and the ceiling are drawn between its corners and the
  // way's, and the side walls are what remains of the first fill.
  const rt::Rect far{way.x + way.w * 0.24f, way.y + way.h * 0.2f, way.w * 0.52f, way.h * 0.52f};
  rect(out, way, mix(wall, 0x000000, 0.25f));
  polygon(out, {{way.x, way.y + way.h}, {far.x, far.y + far.h}, {far.x + far.w, far.y + far.h}, {way.x + way.w, way.y + way.h}},
          floor);
  linearFill(out, {0, far.y + far.h}, mix(floor, 0x000000, 0.4f), {0, way.y + way.h}, floor);
  rect(out, far, wall);
  radialFill(out, {far.x + far.w / 2, far.y}, far.w, far.h, mix(wall, light, 0.5f), mix(wall, 0x000000, 0.15f));
  polygon(out, {{way.x, way.y}, {far.x, far.y}, {far.x + far.w, far.y}, {way.x + way.w, way.y}}, mix(wall, 0x000000, 0.4f));
  ellipse(out, {far.x + far.w * 0.3f, far.y - way.h * 0.08f, far.w * 0.4f, way.h * 0.05f}, light);
  glow(out, {way.x - way.w * 0.1f, way.y - way.h * 0.1f, way.w * 1.2f, way.h * 0.7f}, light, 0.35f);
}

// ---- Screens: placing things ------------------------------------------------------------------

rt::NodeDef& place(rt::ScreenDef& s, std::string_view name, const rt::Rect& r, rt::Look&& look, bool picture) {
  s.things.push_back(rt::placedAt(picture ? rt::NodeKind::Picture : rt::NodeKind::Hotspot, name.data(), name.size(), r.x, r.y,
                                  r.w, r.h, std::move(look)));
  // The reference leads into the screen's list, so use it before the next thing is added.
  return s.things.back();
}

// Sets the caption and the background and empties the list of things, so a screen can be built
// again without doubles. Things placed earlier are lost, which is why this has to come before any
// place() on the same screen.
rt::ScreenDef& beginScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  // Without a name there is no back button; beginMainView uses this to put the menu button there
  // instead. The button goes in first, so later things lie over it.
  if (!back.empty()) place(s, back, kBackButton, backButton(kBackButton));
  return s;
}

rt::ScreenDef& beginMainView(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(background), {});
  place(s, "menu_btn", kMenuButton, menuButton(kMenuButton));
  return s;
}

}  // namespace art

// ---- Drawings as tables; floor shade and a lit shape; items lying ------------------------------
namespace art {

void pieces(rt::Look& out, rt::Rect r, std::span<const Piece> shapes) {
  const float sx = r.w / 1000, sy = r.h / 1000;
  for (const Piece& s : shapes) {
    // Pieces are given in thousandths of r. In an r of 200 by 100 a piece at 250, 500 of size 500
    // by 250 starts at 50, 50 and is 100 by 25. Stroke widths and corner radii are not scaled.
    const float x = r.x + sx * s.x, y = r.y + sy * s.y, w = sx * s.w, h = sy * s.h;
    switch (s.kind) {
      // For a line w and h are the way to its end, and the fill is its colour.
      case rt::PrimKind::Line: lineAt(out, x, y, x + w, y + h, s.fill, s.width); break;
      case rt::PrimKind::RoundRect: roundRectAt(out, x, y, w, h, s.radius, s.fill, s.stroke, s.width); break;
      case rt::PrimKind::Ellipse: ellipseAt(out, x, y, w, h, s.fill, s.stroke, s.width); break;
      default: rectAt(out, x, y, w, h, s.fill, s.stroke, s.width);
    }
  }
}

rt::Look standing(rt::Rect r, float strength) {
  rt::Look out;
  contactShadow(out, r, strength);
  return out;
}

rt::Look lyingItem(rt::Rect r, std::string_view prefix, float s) {
  const rt::Point c = r.centre();
  // The shadow is started first and the item added over it. It is a little narrower than the item
  // and lies just below its middle.
  rt::Look out = standing({c.x - s * 0.42f, c.y + s * 0.04f, s * 0.84f, s * 0.3f}, 0.28f);
  out.append(item(square(r, s), prefix));
  return out;
}

void shapeIn(rt::Look& out, rt::Rect r, std::initializer_list<float> xy, rt::Rgb fill, rt::Rgb stroke, float width) {
  std::vector<rt::Point> pts;
  // Takes the numbers in pairs, as shares of r's width and height. A number left over at the end
  // is ignored.
  for (const float* f = xy.begin(); f + 1 < xy.end(); f += 2) pts.push_back({r.x + r.w * f[0], r.y + r.h * f[1]});
  polygon(out, pts, fill, stroke, width);
}

}  // namespace art

// ---- Shadows; icons -------------------------------------------------------------------------
namespace art {


void dropShadow(rt::Look& out, rt::Rect r, float dx, float dy, float strength) {
  rect(out, {r.x + dx - 6, r.y + dy - 4, r.w + 12, r.h + 8}, kBlack);
  // The radii are 0.7 of the size where the corner is 0.5 away, so the shadow is spent at about
  // the corners and no dark square shows.
  radialFill(out, {r.x + r.w / 2 + dx, r.y + r.h / 2 + dy}, r.w * 0.7f + 8, r.h * 0.7f + 8, kBlack, kBlack, strength,
             0);
}

void shadeBelow(rt::Look& out, rt::Rect r, float strength) {
  rect(out, r, kBlack);
  // Strongest along r's top edge and gone at its foot, as under something that juts out above.
  linearFill(out, {r.x, r.y}, kBlack, {r.x, r.y + r.h}, kBlack, strength, 0);
}

std::string numbered(std::string_view stem, int n, std::string_view tail) {
  std::string s(stem);
  // "lvl", 3 and "_btn" become "lvl3_btn". No zeros are put in front of the number.
  s += std::to_string(n);
  s += tail;
  return s;
}

rt::Rect iconSquare(rt::Rect spot, float fx, float fy, float fw, float fh) {
  // Finds the square in which the part given by fx, fy, fw, fh exactly fits the spot. A part from
  // 0.25 that is 0.5 wide, on a spot 50 wide, needs a square of 100 that starts 25 left of the
  // spot. fw and fh must not be zero.
  const float s = std::min(spot.w / fw, spot.h / fh);
  const rt::Point c = spot.centre();
  return {c.x - (fx + fw / 2) * s, c.y - (fy + fh / 2) * s, s, s};
}

}  // namespace art

// ==== Light ==========================================================================================
namespace art {

namespace {
// Pure black and pure white, so mixing towards them darkens or lightens a colour without giving it
// a tint.
constexpr rt::Rgb kInk = 0x000000, kBright = 0xFFFFFF;
}  // namespace

rt::Rgb faceTone(rt::Rgb base, Face face, const Light& light, float x) {
  switch (face) {
    case Face::Top: return mix(base, kBright, 0.16f);
    // A side is darkened by 12% if the light stands on the side it faces and by 32% if it is
    // turned away. The top is lightened wherever the light is.
    case Face::Left: return mix(base, kInk, light.at.x < x ? 0.12f : 0.32f);
    case Face::Right: return mix(base, kInk, light.at.x > x ? 0.12f : 0.32f);
    case Face::Front: break;
  }
  return base;
}

void shade(rt::Look& out, std::size_t from, rt::Rect body, const Light& light) {
  sideLightOver(out, from, body.x, body.y, body.w, body.h, light.at.x, light.at.y);
}

void lightRoom(rt::Look& out, const Light& light) {
  // Shade deepening away from the light over the whole bled stage, and the light's glow.
  constexpr float rx = 780, ry = 560;
  rect(out, rt::kBledStage, kBlack);
  // Clear at the light and darkest at the ends of the ellipse. What is added to the look after
  // this lies above the shade and needs a shading of its own.
  radialFill(out, light.at, rx, ry, kBlack, kBlack, 0, light.dark);
  glowAt(out, light.at.x - rx * 0.7f, light.at.y - ry * 0.7f, rx * 1.4f, ry * 1.4f, light.colour, light.glow);
}

// ==== Perspective ====================================================================================

namespace {

rt::Point lerp(rt::Point a, rt::Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Where the line from the eye through p meets the upright x.
rt::Point alongTo(const View& v, rt::Point p, float x) {
  // From an eye at (300, 100) through a point at (400, 200), the upright at 500 is twice as far,
  // so the result is y = 300. The point must not lie straight above or below the eye.
  const float t = (x - v.eye.x) / (p.x - v.eye.x);
  return {x, v.eye.y + (p.y - v.eye.y) * t};
}

// Where the line from the eye through p meets the level y.
float acrossAt(const View& v, rt::Point p, float y) { return v.eye.x + (p.x - v.eye.x) * (y - v.eye.y) / (p.y - v.eye.y); }

// A box's faces in their tones and its front, unshaded: furniture made of several boxes shades
// them together.
void blockPlain(rt::Look& out, const View& v, const Block& b, rt::Rgb colour, rt::Rgb edge) {
  const BlockFaces f = blockFaces(v, b);
  const float cx = b.front.x + b.front.w / 2;
  // An edge of 0 asks for one made from the box's colour, so pure black cannot be chosen here.
  if (!edge) edge = mix(colour, kInk, 0.45f);
  if (f.sideShows) quad(out, f.side, faceTone(colour, f.sideFace, v.light, cx), edge, 1.2f);
  if (f.topShows) quad(out, f.top, faceTone(colour, Face::Top, v.light, cx), edge, 1.2f);
  // The front is drawn last, so its outline lies over the faces that meet it.
  rect(out, b.front, colour, edge, 1.2f);
}

// The box round r and the faces of a box in front of it: the body the light falls across.
rt::Rect bodyOf(const View& v, const Block& b) {
  const BlockFaces f = blockFaces(v, b);
  // The top's near corners are also the front's upper ones, so adding the two at the foot makes
  // the front complete.
  const std::array<rt::Point, 10> all{f.top[0], f.top[1], f.top[2], f.top[3], f.side[0], f.side[1], f.side[2], f.side[3],
                                      rt::Point{b.front.x, b.front.y + b.front.h}, rt::Point{b.front.x + b.front.w, b.front.y + b.front.h}};
  return boundsOf(all);
}

}  // namespace

// A Quad's corners run back left, back right, front right, front left; u goes from left to right
// and w from back to front. So u 0.5 with w 1 is the middle of the front edge. On a swung door u
// goes from the hinge to the free edge and w from top to bottom.
rt::Point onQuad(const Quad& q, float u, float w) { return lerp(lerp(q[0], q[1], u), lerp(q[3], q[2], u), w); }

rt::Rect bounds(const Quad& q) { return boundsOf(q); }

// An edge of 0 means no outline, and the stroke's width is then set to zero as well.
void quad(rt::Look& out, const Quad& q, rt::Rgb fill, rt::Rgb edge, float width) {
  polygon(out, std::span<const rt::Point>(q), fill, edge, edge ? width : 0);
}

Quad floorPatch(const View& v, float x, float y, float w, float depth) {
  // The same corner order as a box's top, so onQuad can be used to find places on the patch.
  return {behind(v, rt::Point{x, y}, depth), behind(v, rt::Point{x + w, y}, depth), rt::Point{x + w, y}, rt::Point{x, y}};
}

BlockFaces blockFaces(const View& v, const Block& b) {
  const rt::Rect& r = b.front;
  const rt::Point tl{r.x, r.y}, tr{r.x + r.w, r.y}, bl{r.x, r.y + r.h}, br{r.x + r.w, r.y + r.h};
  BlockFaces f;
  f.top = {behind(v, tl, b.depth), behind(v, tr, b.depth), tr, tl};
  // y grows downwards, so the top can be seen if it lies lower on the picture than the eye.
  f.topShows = r.y > v.eye.y;
  f.sideFace = v.eye.x < r.x ? Face::Left : Face::Right;
  // With the eye anywhere in front of the box neither side can be seen. The side is still filled
  // in, so callers must ask sideShows before drawing it.
  f.sideShows = v.eye.x < r.x || v.eye.x > r.x + r.w;
  const rt::Point t = f.sideFace == Face::Left ? tl : tr, d = f.sideFace == Face::Left ? bl : br;
  // The order here is near top, far top, far bottom, near bottom: the edge from 0 to 1 runs away
  // from the viewer. bed() counts on that.
  f.side = {t, behind(v, t, b.depth), behind(v, d, b.depth), d};
  return f;
}

void block(rt::Look& out, const View& v, const Block& b, rt::Rgb colour, rt::Rgb edge) {
  // Remembers where the box starts, so the shading leaves what was already in the look alone.
  const std::size_t from = out.size();
  blockPlain(out, v, b, colour, edge);
  shade(out, from, bodyOf(v, b), v.light);
}

void footShadow(rt::Look& out, const View& v, const Block& b, float strength) {
  const rt::Rect& r = b.front;
  const float foot = r.y + r.h;
  const rt::Point backLeft = behind(v, rt::Point{r.x, foot}, b.depth), backRight = behind(v, rt::Point{r.x + r.w, foot}, b.depth);
  const float x0 = std::min(r.x, backLeft.x), x1 = std::max(r.x + r.w, backRight.x);
  // The shadow moves away from the light: a box whose middle is 300 to the right of it is pushed
  // 15 further right. From 480 on it stays at 24.
  const float push = std::clamp((r.x + r.w / 2 - v.light.at.x) * 0.05f, -24.0f, 24.0f);
  const float pad = (x1 - x0) * 0.08f + 6;
  contactShadow(out, {x0 - pad + push, backLeft.y - 6, x1 - x0 + 2 * pad, foot - backLeft.y + 18}, strength);
  // A second, thin shadow along the front foot. It is not pushed aside, so the thing seems to
  // touch the floor there.
  contactShadow(out, {r.x - 4, foot - 5, r.w + 8, 12}, strength * 0.9f);
}

void wallShadow(rt::Look& out, rt::Rect r, const Light& light, float strength) {
  // Falls away from the light by up to 8 sideways and 6 down whatever the light's height, as if
  // the thing hung close to the wall.
  const float dx = std::clamp((r.x + r.w / 2 - light.at.x) * 0.02f, -8.0f, 8.0f);
  dropShadow(out, r, dx, 6, strength);
}

// ==== Room shell =====================================================================================

namespace {

// The distance to the picture the floor's rows are spaced by: a tile b wide at the stage's
// foot is b deep there, so squares look square.
constexpr float kFocal = 800;

// The heights of the floor's rows, from the foot of the bled stage back to the wall, each `step`
// of kFocal deeper than the one before.
template <typename Row>
void floorRows(const View& v, float step, Row row) {
  const float d = rt::kStageHeight - v.eye.y;
  for (int j = -2; j < 200; ++j) {
    // Row 0 lies at the stage's foot. With a step of 0.34 row 1 is at 1 / 1.34, or about 75%, of
    // the distance below eye level, and later rows crowd together towards the wall.
    const float y = v.eye.y + d / (1 + static_cast<float>(j) * step);
    // The negative rows are nearer than the stage's foot and fill the bled strip; those far below
    // it are passed over.
    if (j < 0 && y > kBledBottom + 40) continue;
    if (y <= v.horizon || y < v.eye.y) break;
    row(j, y);
  }
}

void wallPattern(rt::Look& out, const RoomStyle& room, float x0, float x1, float y0, float y1) {
  const Palette& p = room.palette;
  // A pattern colour of 0 means that none was chosen, and a slightly darker tone of the wall is
  // used.
  const rt::Rgb ink = room.pattern ? room.pattern : mix(p.wall, p.woodDark, 0.14f);
  switch (room.wall) {
    case WallKind::Plain: break;
    case WallKind::Stripes:
      for (float x = x0 + 12; x < x1; x += 40) faint(out, rt::PrimKind::Rect, {x, y0, 14, y1 - y0}, ink, 0.45f);
      break;
    case WallKind::Diamonds:
    case WallKind::Dots:
      // Rows are 44 apart, and every second one is moved by half that distance, so the marks stand
      // in a diagonal net.
      for (float y = y0 + 22; y < y1 - 12; y += 44)
        for (float x = x0 + 6 + static_cast<float>(static_cast<int>((y - y0) / 44) % 2) * 22; x < x1; x += 44) {
          if (room.wall == WallKind::Dots) ellipse(out, {x - 4, y - 4, 8, 8}, ink);
          else polygon(out, {{x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}}, ink);
        }
      break;
    case WallKind::Panelled: {
      const float rail = y1 - (y1 - y0) * 0.36f;
      rect(out, {x0, rail, x1 - x0, y1 - rail}, mix(p.wall, p.wood, 0.16f));
      rect(out, {x0, rail - 6, x1 - x0, 8}, mix(p.wall, p.woodDark, 0.35f));
      // A panel is drawn if its full width of 80 still fits, so none is cut off at the right end.
      for (float x = x0 + 14; x + 80 < x1; x += 104) outline(out, {x, rail + 14, 80, y1 - rail - 28}, mix(p.wall, p.woodDark, 0.3f), 2, 3);
      break;
    }
    case WallKind::Tiled:
    case WallKind::Blocks: {
      const float w = room.wall == WallKind::Tiled ? 34 : 96, h = room.wall == WallKind::Tiled ? 34 : 40;
      int row = 0;
      // Courses are laid from the floor upwards, so a course that does not fit whole is cut at the
      // top.
      for (float y = y1; y > y0; y -= h, ++row) {
        line(out, {x0, y}, {x1, y}, ink, 1.5f);
        // Every second course is moved by half a width, as in a bonded wall. The upper limit stops
        // the joints of the last course at y0.
        for (float x = x0 + static_cast<float>(row % 2) * w / 2; x < x1; x += w) line(out, {x, y}, {x, std::max(y0, y - h)}, ink, 1.5f);
      }
      break;
    }
  }
}

}  // namespace

rt::Look roomShell(const RoomStyle& room, const View& v) {
  const Palette& p = room.palette;
  const float L = kBledLeft, R = kBledRight, top = kBledTop, bottom = kBledBottom, h = v.horizon;
  rt::Look out;
  // The wall's colour fills the whole bled stage first, and floor, ceiling and side walls are laid
  // over it. The order from here on has to stay as it is, since later parts cover the edges of
  // earlier ones.
  rect(out, rt::kBledStage, p.wall);

  // The floor, darker towards the back wall, its boards or tiles running to the eye.
  rect(out, {L, h, R - L, bottom - h}, p.floor);
  verticalFill(out, mix(p.floor, p.woodDark, 0.42f), mix(p.floor, p.paper, 0.1f));
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.5f);
  const float foot = rt::kStageHeight - v.eye.y;
  // Boards of 60 at the stage's foot, with the foot 300 below the eye and the wall's foot 100
  // below it, are 20 wide at the wall.
  const float atWall = room.board * (h - v.eye.y) / foot;  // a board's width along the back wall
  const bool runs = room.floor != FloorKind::Carpet;
  const float every = room.floor == FloorKind::Concrete ? 4 : 1;
  // Seams closer together than 2 would run into one grey patch, so they are left out. The test
  // also keeps the loop's step above zero.
  if (runs && atWall > 2)
    for (float k = std::floor((v.left - v.eye.x) / atWall); v.eye.x + k * atWall <= v.right; k += every) {
      const rt::Point a{v.eye.x + k * atWall, h};
      // The seam follows the line from the eye through its place at the wall, so all of them run
      // to one point.
      line(out, a, {acrossAt(v, a, bottom), bottom}, seam, 1.2f);
    }
  // Boards have a fixed spacing of rows for their joints. For the other floors the spacing follows
  // from the width, so that tiles look square.
  const float step = room.floor == FloorKind::Boards ? 0.34f : room.board * every / kFocal;
  if (runs && room.floor != FloorKind::Planks)
    floorRows(v, step, [&](int j, float y) {
      // The side walls' feet at this height: rows must end there and not run on under the walls.
      const float x0 = acrossAt(v, {v.left, h}, y), x1 = acrossAt(v, {v.right, h}, y);
      if (room.floor != FloorKind::Boards) {
        line(out, {std::max(L, x0), y}, {std::min(R, x1), y}, seam, 1.2f);
        return;
      }
      // Boards end in staggered joints, one board in three at each row.
      const float w = room.board * (y - v.eye.y) / foot;
      // In row 0 boards 0, 3 and 6 have a joint, in row 1 boards 1, 4 and 7, so joints never line
      // up from one row to the next.
      for (float k = std::floor((x0 - v.eye.x) / w); v.eye.x + k * w < std::min(R, x1); ++k)
        if ((static_cast<int>(k) + j * 2) % 3 == 0) line(out, {v.eye.x + k * w, y}, {v.eye.x + (k + 1) * w, y}, seam, 1.2f);
    });

  // The ceiling, where the view rises to it, and the cornice along the wall's top.
  if (v.ceiling > top) {
    const rt::Rgb ceiling = mix(p.wall, p.paper, 0.45f);
    // The ceiling's outer corners come from the lines through the eye and the back wall's corners,
    // the same lines the side walls use, so the two meet.
    polygon(out, {{L, top}, {R, top}, alongTo(v, {v.right, v.ceiling}, R), {v.right, v.ceiling}, {v.left, v.ceiling},
                  alongTo(v, {v.left, v.ceiling}, L)},
            ceiling);
    linearFill(out, {0, top}, mix(ceiling, p.woodDark, 0.25f), {0, v.ceiling}, ceiling);
    rect(out, {v.left, v.ceiling, v.right - v.left, 8}, mix(p.paper, p.wall, 0.4f), mix(p.wall, p.woodDark, 0.3f), 1);
  }
  // The pattern begins under the cornice, which is 8 high. It is drawn before the skirting, which
  // then covers its lower end.
  wallPattern(out, room, v.left, v.right, std::max(top, v.ceiling + 8), h);

  // The skirting along the back wall, then the side walls with theirs, turned from the light or
  // towards it.
  const rt::Rgb skirting = room.skirting ? room.skirting : mix(p.paper, p.wood, 0.22f);
  // Scaled to the wall's distance: 12 high where the wall's foot is 160 below the eye. At 80 the
  // result of 6 is raised to 7, and at 320 the 24 is cut to 22.
  const float sk = std::clamp(12 * (h - v.eye.y) / 160, 7.0f, 22.0f);
  rect(out, {v.left, h - sk, v.right - v.left, sk}, skirting);
  line(out, {v.left, h}, {v.right, h}, p.woodDark, 1.5f);
  for (int side = 0; side < 2; ++side) {
    const float corner = side ? v.right : v.left, edge = side ? R : L;
    // If the back wall reaches the edge of the bled stage on this side, there is no side wall to
    // be seen.
    if (side ? corner >= R : corner <= L) continue;
    const rt::Point hi{corner, v.ceiling}, lo{corner, h}, skirtTop{corner, h - sk};
    // The wall on the left is seen on its right face and the one on the right on its left face, so
    // the wall nearer the light is turned away from it.
    polygon(out, {hi, lo, alongTo(v, lo, edge), alongTo(v, hi, edge)}, faceTone(p.wall, side ? Face::Left : Face::Right, v.light, corner));
    polygon(out, {skirtTop, lo, alongTo(v, lo, edge), alongTo(v, skirtTop, edge)}, mix(skirting, kInk, 0.12f));
    line(out, lo, alongTo(v, lo, edge), p.woodDark, 1.5f);
    line(out, hi, lo, mix(p.wall, kInk, 0.25f), 1.5f);
  }
  // Last, so that the shade and the glow lie over walls, floor and ceiling alike.
  lightRoom(out, v.light);
  return out;
}

// ==== Furniture ======================================================================================

namespace {

rt::Rect carcassOf(rt::Rect r, const CabinetStyle& s) {
  // With r 200 high, a top board of 0.08 and legs of 0.1, the board takes 16, the legs 20 and the
  // body 164. Without legs the body goes down to the floor.
  const float top = r.h * s.topBoard, legs = s.legs == Legs::None ? 0 : r.h * s.legHeight;
  return {r.x, r.y + top, r.w, r.h - top - legs};
}

// A front colour of 0 means that none was given; the body's colour, a little lighter, is used.
rt::Rgb frontOf(const CabinetStyle& s) { return s.front ? s.front : mix(s.body, kBright, 0.06f); }

// A drawer's front: a raised panel, its pull and its keyhole.
void drawerPanel(rt::Look& out, rt::Rect f, const CabinetStyle& s) {
  const rt::Rgb front = frontOf(s), edge = mix(front, kInk, 0.5f);
  rect(out, f, front, edge, 1.5f);
  const float m = std::max(2.0f, std::min(f.w, f.h) * 0.1f);
  rect(out, inset(f, m), mix(front, kInk, 0.06f));
  // With a keyhole the pull moves up to 36% of the height, so that there is room for the hole at
  // 70%. Otherwise it sits in the middle.
  const float cx = f.x + f.w / 2, cy = f.y + f.h * (s.keyholes ? 0.36f : 0.5f), k = std::max(5.0f, f.h * 0.16f);
  const rt::Rgb metal = s.metal, metalEdge = mix(s.metal, kInk, 0.4f);
  switch (s.pull) {
    case Pull::Knob: ellipse(out, {cx - k / 2, cy - k / 2, k, k}, metal, metalEdge, 1); break;
    case Pull::Bar: roundRect(out, {cx - f.w * 0.16f, cy - k * 0.22f, f.w * 0.32f, k * 0.44f}, k * 0.2f, metal, metalEdge, 1); break;
    case Pull::Ring: {
      rt::Prim ring;
      ring.kind = rt::PrimKind::Ellipse;
      ring.box = {cx - k * 0.6f, cy - k * 0.3f, k * 1.2f, k * 1.1f};
      // Just the ring's line is drawn. The small ellipse after it is the fitting from which it
      // hangs.
      ring.filled = false;
      ring.stroke = metal;
      ring.strokeWidth = std::max(1.5f, k * 0.2f);
      out.push(ring);
      ellipse(out, {cx - k * 0.25f, cy - k * 0.5f, k * 0.5f, k * 0.4f}, metal, metalEdge, 1);
      break;
    }
    case Pull::None: break;
  }
  if (s.keyholes) add(out, keyhole({cx, f.y + f.h * 0.7f}, std::max(5.0f, f.h * 0.2f), s.metal, mix(s.body, kInk, 0.6f)));
}

// A drawer standing pulled out from its slot `shut` to `out`: the dark slot, the drawer's inner
// walls, its floor, its outer side and its front.
void openDrawer(rt::Look& out, const View& v, rt::Rect shut, rt::Rect front, const CabinetStyle& s) {
  const rt::Rgb wood = frontOf(s);
  rect(out, shut, mix(s.body, kInk, 0.6f));
  // The depth that takes the front back to its slot follows from the two widths: 100 shut and 110
  // pulled out give 1 - 100 / 110, about 0.09.
  const Block drawer{front, 1 - shut.w / front.w};
  const BlockFaces f = blockFaces(v, drawer);
  quad(out, f.top, mix(wood, kInk, 0.3f));
  // The floor runs from the foot of the slot to the foot of the front. It is lighter than the
  // walls, so the drawer looks hollow.
  quad(out, {rt::Point{shut.x, shut.y + shut.h}, {shut.x + shut.w, shut.y + shut.h}, {front.x + front.w, front.y + front.h},
             {front.x, front.y + front.h}},
       mix(wood, kBright, 0.28f));
  if (f.sideShows) quad(out, f.side, faceTone(wood, f.sideFace, v.light, front.x + front.w / 2), mix(wood, kInk, 0.5f), 1.2f);
  // The front has to be last: it hides the part of the floor that lies below its top edge.
  drawerPanel(out, front, s);
}

}  // namespace

rt::Rect cabinetDrawer(rt::Rect r, const CabinetStyle& s, int i) {
  const rt::Rect c = carcassOf(r, s);
  const float m = std::min(c.w, c.h) * 0.06f, gap = m * 0.6f;
  const float w = (c.w - 2 * m - static_cast<float>(s.columns - 1) * gap) / static_cast<float>(s.columns);
  const float h = (c.h - 2 * m - static_cast<float>(s.rows - 1) * gap) / static_cast<float>(s.rows);
  // Drawers are counted along the rows from the top left, from 0: with three columns drawer 4 is
  // the middle one of the second row. Rows and columns must be at least 1.
  const int row = i / s.columns, col = i % s.columns;
  return {c.x + m + static_cast<float>(col) * (w + gap), c.y + m + static_cast<float>(row) * (h + gap), w, h};
}

rt::Rect cabinetDrawerOut(const View& v, rt::Rect r, const CabinetStyle& s, int i) {
  // A negative depth brings the drawer towards the viewer, so it comes out larger and further from
  // the eye's point than its slot.
  return behind(v, cabinetDrawer(r, s, i), -s.pulled);
}

Quad cabinetDrawerFloor(const View& v, rt::Rect r, const CabinetStyle& s, int i) {
  const rt::Rect shut = cabinetDrawer(r, s, i), front = cabinetDrawerOut(v, r, s, i);
  const float back = shut.y + shut.h, near = front.y + front.h;
  // The floor runs from the slot's foot to the front's foot; the front hides it below its top.
  const float t = std::clamp((front.y - back) / (near - back), 0.0f, 1.0f);
  // With the slot's foot at 200, the front's top at 230 and its foot at 280, t is 0.375: that
  // share of the floor can be seen. At 0 the front hides it all, and the result has no height.
  const rt::Point bl{shut.x, back}, br{shut.x + shut.w, back};
  return {bl, br, lerp(br, {front.x + front.w, near}, t), lerp(bl, {front.x, near}, t)};
}

rt::Look drawerFace(const View& v, rt::Rect r, const CabinetStyle& s, int i, bool out) {
  rt::Look look;
  drawerPanel(look, out ? cabinetDrawerOut(v, r, s, i) : cabinetDrawer(r, s, i), s);
  // Shaded across the whole cabinet, not the one drawer, so the front has the same tone as in the
  // full drawing and can lie over it unnoticed.
  shade(look, 0, r, v.light);
  return look;
}

rt::Look cabinet(const View& v, rt::Rect r, const CabinetStyle& s, int open) {
  rt::Look out;
  const rt::Rect c = carcassOf(r, s);
  const float foot = r.y + r.h, legH = foot - (c.y + c.h), legW = r.w * 0.08f;
  const rt::Rgb dark = mix(s.body, kInk, 0.35f);
  // Legs: the back pair first, half hidden behind the carcass.
  for (float depth : {s.depth * 0.85f, 0.0f})
    for (float x : {r.x + r.w * 0.03f, r.x + r.w * 0.97f - legW}) {
      if (legH <= 0) break;
      // Each leg starts 1 inside the body, which is drawn over it, so no gap shows between them.
      const rt::Rect leg = behind(v, rt::Rect{x, c.y + c.h - 1, legW, legH + 1}, depth);
      switch (s.legs) {
        case Legs::Block: rect(out, leg, dark); break;
        case Legs::Taper:
          polygon(out, {{leg.x, leg.y}, {leg.x + leg.w, leg.y}, {leg.x + leg.w * 0.7f, leg.y + leg.h}, {leg.x + leg.w * 0.3f, leg.y + leg.h}}, dark);
          break;
        case Legs::Bun: ellipse(out, {leg.x - leg.w * 0.1f, leg.y, leg.w * 1.2f, leg.h}, dark); break;
        case Legs::Plinth:
        case Legs::None: break;
      }
    }
  // A plinth is one box under the whole body, a little narrower and less deep, so it stands back
  // in the shade.
  if (s.legs == Legs::Plinth && legH > 0) blockPlain(out, v, {{r.x + r.w * 0.03f, c.y + c.h, r.w * 0.94f, legH}, s.depth * 0.9f}, dark, 0);
  blockPlain(out, v, {c, s.depth}, s.body, 0);
  const float over = r.w * 0.02f;
  // The top board juts out 2% on both sides and goes a little deeper than the body. It comes after
  // the body to cover its upper edge.
  blockPlain(out, v, {{r.x - over, r.y, r.w + 2 * over, c.y - r.y}, s.depth * 1.04f}, mix(s.body, kBright, 0.08f), 0);
  // The open drawer is left out here, since its slot is drawn as a dark hole by openDrawer. An
  // open of -1 matches no drawer.
  for (int i = 0; i < s.rows * s.columns; ++i)
    if (i != open) drawerPanel(out, cabinetDrawer(r, s, i), s);
  // The open drawer last: pulled out, it stands in front of the drawer below it.
  if (open >= 0) openDrawer(out, v, cabinetDrawer(r, s, open), cabinetDrawerOut(v, r, s, open), s);
  // One pass over everything, from the first shape on, so all parts share one fall of light.
  shade(out, 0, r, v.light);
  return out;
}

Quad tableTop(const View& v, rt::Rect r, const TableStyle& s) {
  // The same box that table() draws for its board, so things placed by this quad stand on the
  // board as it is seen.
  return blockFaces(v, {{r.x, r.y, r.w, r.h * s.topBoard}, s.depth}).top;
}

rt::Look table(const View& v, rt::Rect r, const TableStyle& s) {
  rt::Look out;
  const float topH = r.h * s.topBoard, legW = r.w * s.leg, legTop = r.y + topH;
  const rt::Rgb dark = mix(s.wood, kInk, 0.3f);
  const std::array<float, 2> xs{r.x + legW * 0.4f, r.x + r.w - legW * 1.4f};
  // The back legs are flat and darker and go in first; the rail, the front legs and the board then
  // cover parts of them.
  for (float x : xs) rect(out, behind(v, rt::Rect{x, legTop, legW, r.y + r.h - legTop}, s.depth * 0.9f), mix(dark, kInk, 0.2f));
  blockPlain(out, v, {{r.x + legW * 0.4f, legTop, r.w - legW * 0.8f, r.h * 0.09f}, s.depth * 0.9f}, dark, 0);
  for (float x : xs) blockPlain(out, v, {{x, legTop, legW, r.y + r.h - legTop}, legW / r.w}, dark, 0);
  // The board comes last, so it covers the tops of the legs and of the rail.
  blockPlain(out, v, {{r.x, r.y, r.w, topH}, s.depth}, s.wood, 0);
  shade(out, 0, r, v.light);
  return out;
}

namespace {
rt::Rect chestBody(rt::Rect r, const ChestStyle& s) { return {r.x, r.y + r.h * s.lid, r.w, r.h * (1 - s.lid)}; }

// Brass bands on the corners of a face.
void bands(rt::Look& out, rt::Rect f, const ChestStyle& s) {
  // A band colour of 0 means a chest without metal. The hasp follows the same rule.
  if (!s.bands) return;
  const float w = f.w * 0.06f;
  for (float x : {f.x, f.x + f.w - w}) rect(out, {x, f.y, w, f.h}, s.bands, mix(s.bands, kInk, 0.35f), 1);
}
}  // namespace

rt::Rect chestFront(rt::Rect r, const ChestStyle& s) { return chestBody(r, s); }

Quad chestLid(const View& v, rt::Rect r, const ChestStyle& s) {
  const rt::Rect body = chestBody(r, s);
  const rt::Point l = behind(v, rt::Point{body.x, body.y}, s.depth), rr = behind(v, rt::Point{body.x + body.w, body.y}, s.depth);
  // The lid's height is a share of the front's, made smaller by the same depth as the back edge it
  // stands on. The upper edge is then moved a little further back, so the lid leans.
  const float up = body.h * 1.25f * (1 - s.depth);
  return {behind(v, rt::Point{l.x, l.y - up}, 0.04f), behind(v, rt::Point{rr.x, rr.y - up}, 0.04f), rr, l};
}

Quad chestFloor(const View& v, rt::Rect r, const ChestStyle& s) {
  const rt::Rect body = chestBody(r, s);
  const float wall = body.w * 0.04f, foot = body.y + body.h - body.h * 0.12f;
  const rt::Point bl = behind(v, rt::Point{body.x + wall, foot}, s.depth * 0.94f),
                  br = behind(v, rt::Point{body.x + body.w - wall, foot}, s.depth * 0.94f);
  // The floor comes forward until the front wall's rim hides it.
  const float rim = body.y + wall;
  // The share of the floor that can be seen above the rim. If the rim already covers the floor's
  // back edge it is 0, and the floor is not seen at all.
  const float t = std::clamp((rim - bl.y) / (foot - bl.y), 0.0f, 1.0f);
  return {bl, br, lerp(br, {body.x + body.w - wall, foot}, t), lerp(bl, {body.x + wall, foot}, t)};
}

rt::Look chest(const View& v, rt::Rect r, const ChestStyle& s, bool open) {
  rt::Look out;
  const rt::Rect body = chestBody(r, s);
  const rt::Rgb edge = mix(s.wood, kInk, 0.5f), inner = mix(s.wood, kInk, 0.5f);
  if (open) {
    // The lid stands up behind, its inside towards the viewer; then the inside of the chest.
    const Quad lid = chestLid(v, r, s);
    quad(out, lid, mix(s.wood, kInk, 0.2f), edge, 1.5f);
    quad(out, {onQuad(lid, 0.06f, 0.1f), onQuad(lid, 0.94f, 0.1f), onQuad(lid, 0.94f, 0.9f), onQuad(lid, 0.06f, 0.9f)}, mix(s.wood, kInk, 0.32f));
  }
  // Drawn after the open lid, which stands behind the chest, and before the inside, which covers
  // this box's top.
  blockPlain(out, v, {body, s.depth}, s.wood, edge);
  if (open) {
    const BlockFaces f = blockFaces(v, {body, s.depth});
    quad(out, f.top, inner);  // the opening: inner walls in shade
    const Quad floor = chestFloor(v, r, s);
    // The inner face of the back wall, above the floor, catches more of the light.
    quad(out, {f.top[0], f.top[1], floor[1], floor[0]}, mix(s.wood, kInk, 0.36f));
    quad(out, floor, mix(s.wood, kInk, 0.22f));
    // The front wall's rim, lit on top.
    const float wall = body.w * 0.04f;
    quad(out, {f.top[3], f.top[2], rt::Point{body.x + body.w - wall, body.y + wall}, rt::Point{body.x + wall, body.y + wall}},
         mix(s.wood, kBright, 0.2f));
  } else {
    // The lid is slightly wider than the body and deeper, so its edge stands out over the chest on
    // both sides.
    const Block lid{{r.x - r.w * 0.015f, r.y, r.w * 1.03f, body.y - r.y}, s.depth * 1.02f};
    blockPlain(out, v, lid, mix(s.wood, kBright, 0.06f), edge);
    bands(out, lid.front, s);
    // The lid's planks run back across its top, a band across them near the front.
    const BlockFaces f = blockFaces(v, lid);
    if (f.topShows) {
      for (float t : {0.25f, 0.5f, 0.75f}) line(out, onQuad(f.top, t, 0), onQuad(f.top, t, 1), edge, 1.2f);
      if (s.bands) quad(out, {onQuad(f.top, 0, 0.82f), onQuad(f.top, 1, 0.82f), onQuad(f.top, 1, 0.92f), onQuad(f.top, 0, 0.92f)}, s.bands);
    }
  }
  // Planks along the front, the bands at its corners and the hasp under the lid.
  for (float t : {0.36f, 0.68f}) line(out, {body.x + 2, body.y + body.h * t}, {body.x + body.w - 2, body.y + body.h * t}, edge, 1.2f);
  bands(out, body, s);
  if (s.bands) {
    const float hw = body.w * 0.07f;
    // On a shut chest the hasp reaches up over the lid's edge; on an open one it begins at the
    // rim.
    roundRect(out, {body.x + body.w / 2 - hw / 2, body.y - (open ? 0 : body.h * 0.1f), hw, body.h * 0.24f}, 3, s.bands,
              mix(s.bands, kInk, 0.35f), 1);
  }
  shade(out, 0, r, v.light);
  return out;
}

namespace {
// The boxes a sofa is made of. Drawing and seat take them from the same function, so cushions
// always rest on the seat that is seen.
struct SofaParts {
  rt::Rect seat, back, arms[2];
  float seatDepth, backDepth;
};

SofaParts sofaParts(const View& v, rt::Rect r, const SofaStyle& s) {
  SofaParts p;
  const float arm = r.w * s.arm, feet = r.h * 0.07f, floor = r.y + r.h - feet;
  const float seatY = r.y + r.h * 0.56f;
  p.seatDepth = s.depth * 0.72f;
  p.seat = {r.x + arm, seatY, r.w - 2 * arm, floor - seatY};
  // The back rises from the floor behind the seat to the sofa's top.
  const rt::Rect under = behind(v, rt::Rect{r.x + arm * 0.4f, seatY, r.w - arm * 0.8f, floor - seatY}, p.seatDepth);
  // Starts at the sofa's top and goes down to the floor line behind the seat, not in front of it,
  // so its foot is hidden by the seat.
  p.back = {under.x, r.y, under.w, under.y + under.h - r.y};
  p.backDepth = s.depth * 0.3f;
  // back is the share of the height that lies below the back's visible part; the arms begin 2%
  // lower than that line.
  const float armY = r.y + r.h * (1 - s.back) + r.h * 0.02f;
  p.arms[0] = {r.x, armY, arm, floor - armY};
  p.arms[1] = {r.x + r.w - arm, armY, arm, floor - armY};
  return p;
}
}  // namespace

Quad sofaSeat(const View& v, rt::Rect r, const SofaStyle& s) {
  const SofaParts p = sofaParts(v, r, s);
  return blockFaces(v, {p.seat, p.seatDepth}).top;
}

rt::Rect sofaCushion(const View& v, rt::Rect r, const SofaStyle& s, int i, int n) {
  const Quad seat = sofaSeat(v, r, s);
  const float w = (seat[1].x - seat[0].x) / static_cast<float>(n);
  const rt::Point base = onQuad(seat, (static_cast<float>(i) + 0.5f) / static_cast<float>(n), 0.3f);
  // A cushion takes 86% of its share of the seat. Its height is cut so that its top stays at least
  // 4 below the sofa's top.
  const float cw = w * 0.86f, ch = std::min(cw * 0.86f, base.y - r.y - 4);
  return {base.x - cw / 2, base.y - ch, cw, ch};
}

rt::Look sofa(const View& v, rt::Rect r, const SofaStyle& s) {
  rt::Look out;
  const SofaParts p = sofaParts(v, r, s);
  const rt::Rgb dark = mix(s.fabric, kInk, 0.3f);
  const float feet = r.h * 0.07f, fw = r.w * 0.03f;
  for (float x : {r.x + fw, r.x + r.w - 2 * fw}) {
    // Feet at the back, moved in towards the eye; the pair at the front follows. Both begin 1
    // inside the body so that no gap shows.
    rect(out, behind(v, rt::Rect{x, r.y + r.h - feet - 1, fw, feet + 1}, s.depth * 0.9f), s.feet);
    rect(out, {x, r.y + r.h - feet - 1, fw, feet + 1}, s.feet);
  }
  blockPlain(out, v, {p.back, p.backDepth}, s.fabric, dark);
  // Buttons on the back, in a row above the seat.
  const float by = r.y + (p.seat.y - r.y) * 0.32f;
  for (int i = 1; i <= 5; ++i) {
    const float bx = p.back.x + p.back.w * static_cast<float>(i) / 6;
    ellipse(out, {bx - 3, by - 3, 6, 6}, dark);
  }
  blockPlain(out, v, {p.seat, p.seatDepth}, mix(s.fabric, kBright, 0.1f), dark);
  for (float t : {1.0f / 3, 2.0f / 3}) {
    const float x = p.seat.x + p.seat.w * t;
    line(out, {x, p.seat.y + 2}, {x, p.seat.y + p.seat.h * 0.55f}, dark, 1.5f);
    // Runs from the seat's front edge to its back, so the seam follows the perspective and not the
    // upright.
    line(out, {x, p.seat.y}, behind(v, rt::Point{x, p.seat.y}, p.seatDepth), dark, 1.5f);
  }
  rect(out, {p.seat.x, p.seat.y + p.seat.h * 0.6f, p.seat.w, p.seat.h * 0.4f}, mix(s.fabric, kInk, 0.18f));
  // The arms go in last, because they reach the front and cover the ends of back and seat.
  for (const rt::Rect& a : p.arms) blockPlain(out, v, {a, s.depth}, s.fabric, dark);
  shade(out, 0, r, v.light);
  return out;
}

namespace {
// The box of the mattress: the upper 44% of the bed and a little narrower than the frame. bed()
// and bedPillow() both start from it, so the pillows lie on it.
Block bedMattress(rt::Rect r, const BedStyle& s) { return {{r.x + r.w * 0.015f, r.y, r.w * 0.97f, r.h * 0.44f}, s.depth * 0.97f}; }
}  // namespace

rt::Look bed(const View& v, rt::Rect r, const BedStyle& s) {
  rt::Look out;
  const rt::Rgb edge = mix(s.wood, kInk, 0.5f), fold = mix(s.quilt, kInk, 0.3f);
  // The headboard against the wall, a panel let into it.
  const rt::Rect head = behind(v, rt::Rect{r.x, r.y - r.h * s.headboard, r.w, r.h * (1 + s.headboard)}, s.depth);
  // The headboard reaches above r by its own share of the height and is moved back by the bed's
  // full depth. It is drawn first, since everything else stands before it.
  roundRect(out, head, head.w * 0.05f, s.wood, edge, 1.5f);
  roundRect(out, {head.x + head.w * 0.06f, head.y + head.h * 0.08f, head.w * 0.88f, head.h * 0.42f}, head.w * 0.03f, mix(s.wood, kInk, 0.2f));
  const float feet = r.h * 0.12f;
  for (float x : {r.x + r.w * 0.02f, r.x + r.w * 0.92f}) rect(out, {x, r.y + r.h - feet - 1, r.w * 0.06f, feet + 1}, mix(s.wood, kInk, 0.4f));
  blockPlain(out, v, {{r.x, r.y + r.h * 0.44f, r.w, r.h * 0.44f}, s.depth}, s.wood, edge);
  const Block mattress = bedMattress(r, s);
  blockPlain(out, v, mattress, s.sheet, mix(s.sheet, kInk, 0.25f));
  const BlockFaces m = blockFaces(v, mattress);
  // The pillows lie at 16% of the mattress's length and the quilt starts at 40%, so most of a
  // pillow stays in view. Quilt last, to lie over their lower edge.
  for (int i = 0; i < s.pillows; ++i) add(out, pillow(bedPillow(v, r, s, i, s.pillows), s.pillow));
  // The quilt over the lower part of the mattress, folded back at its head, hanging down the
  // foot and the side towards the eye.
  const Quad& t = m.top;
  quad(out, {onQuad(t, 0, 0.4f), onQuad(t, 1, 0.4f), t[2], t[3]}, s.quilt, fold, 1.5f);
  quad(out, {onQuad(t, 0, 0.4f), onQuad(t, 1, 0.4f), onQuad(t, 1, 0.5f), onQuad(t, 0, 0.5f)}, mix(s.quilt, kBright, 0.3f));
  if (m.sideShows) {
    const Quad& q = m.side;
    // The side's edge runs from the foot to the head, so going 0.6 along it ends where the top
    // part begins, at 0.4 from the head.
    quad(out, {q[0], lerp(q[0], q[1], 0.6f), lerp(q[3], q[2], 0.6f), rt::Point{q[3].x, q[3].y + 4}},
         faceTone(s.quilt, m.sideFace, v.light, r.x + r.w / 2), fold, 1.5f);
  }
  const rt::Rect& f = mattress.front;
  rect(out, {f.x - 2, f.y, f.w + 4, f.h + 6}, s.quilt, fold, 1.5f);
  for (int i = 1; i < 6; ++i) {
    const float x = f.x + f.w * static_cast<float>(i) / 6;
    line(out, {x, f.y + 4}, {x, f.y + f.h + 2}, fold, 1.2f);
  }
  // The headboard is taken into the shaded area, so the light falls across the bed as one piece.
  shade(out, 0, {r.x, head.y, r.w, r.y + r.h - head.y}, v.light);
  return out;
}

namespace {

// A pointed leaf from its base at (x, y), `len` long and `wide` across, leaning `deg` degrees from
// upright (positive to the right) and bending down under its weight by `bend` of its length.
void leaf(rt::Look& out, float x, float y, float deg, float len, float wide, float bend, rt::Rgb colour) {
  const float a = deg * std::numbers::pi_v<float> / 180, dx = std::sin(a), dy = -std::cos(a);
  constexpr std::array<float, 4> kAt{0, 0.35f, 0.7f, 1}, kWidth{0, 0.9f, 0.7f, 0};
  std::array<rt::Point, 8> pts;
  // The leaf is measured at four places along its spine. Its width is zero at the base and the
  // tip, so it is pointed at both ends.
  for (std::size_t i = 0; i < 4; ++i) {
    const float s = kAt[i];
    // The drop grows with the square of the distance, so the base keeps its angle and the tip
    // sinks by bend times the length.
    const rt::Point spine{x + dx * len * s, y + dy * len * s + bend * len * s * s};
    // Across the spine, square to its direction there.
    const float tx = dx, ty = dy + 2 * bend * s, n = std::max(0.01f, std::sqrt(tx * tx + ty * ty));
    const float w = wide * kWidth[i] / 2;
    // One side is filled from the front of the array and the other from its end, so the outline
    // goes up one side and comes back down the other.
    pts[i] = {spine.x - ty / n * w, spine.y + tx / n * w};
    pts[7 - i] = {spine.x + ty / n * w, spine.y - tx / n * w};
  }
  polygon(out, std::span<const rt::Point>(pts), colour, mix(colour, kInk, 0.3f), 1);
}

// Each kind's leaves: lean in degrees, length and width in hundredths of the plant's height.
struct LeafSpec {
  // Small whole numbers keep the tables short: degrees from -128 to 127, sizes from 0 to 255.
  std::int8_t deg;
  std::uint8_t len, wide;
};
constexpr LeafSpec kArching[] = {{-70, 78, 14}, {70, 80, 14}, {-48, 88, 15}, {50, 86, 15}, {-26, 92, 15},
                              {28, 94, 15},  {-8, 90, 14},  {10, 86, 14}, {0, 70, 13}};
constexpr LeafSpec kBlades[] = {{-14, 52, 14}, {16, 56, 14}, {-4, 64, 16}, {6, 48, 13}, {-24, 40, 12}, {26, 42, 12}};
constexpr LeafSpec kLeafy[] = {{-62, 52, 30}, {62, 52, 30}, {-34, 64, 32}, {34, 62, 32}, {-10, 72, 30}, {12, 68, 30}, {0, 52, 26}};

}  // namespace

rt::Look plant(rt::Rect r, const PlantStyle& s) {
  rt::Look out;
  const float potH = r.h * s.potHeight, potTop = r.y + r.h - potH, cx = r.x + r.w / 2;
  const float pw = r.w * 0.46f, hgt = r.h - potH;
  const rt::Rgb dark = mix(s.leaf, kInk, 0.25f), light = mix(s.leaf, kBright, 0.12f);
  std::span<const LeafSpec> leaves;
  switch (s.kind) {
    case PlantKind::Arching: leaves = kArching; break;
    case PlantKind::Blades: leaves = kBlades; break;
    case PlantKind::Leafy:
    case PlantKind::Flowering: leaves = kLeafy; break;
  }
  // The smaller of width and height above the pot sets the scale, so a wide leaf is not cut off in
  // a narrow r. With 105 of height and 80 of width a leaf of 90 comes out 72 long.
  const float scale = std::min(hgt, r.w) / 100;
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const LeafSpec& l = leaves[i];
    const float bend = s.kind == PlantKind::Blades ? 0.0f : (s.kind == PlantKind::Leafy || s.kind == PlantKind::Flowering ? 0.15f : 0.5f);
    // The bend also grows with the lean: an upright leaf does not sink at all, and an arching one
    // at 70 degrees sinks by 0.5 * 70 / 60, about 0.58 of its length.
    leaf(out, cx, potTop + 2, l.deg, l.len * scale, l.wide * scale, bend * std::abs(static_cast<float>(l.deg)) / 60, i % 2 ? dark : light);
  }
  if (s.kind == PlantKind::Flowering)
    for (int i = 0; i < 5; ++i) {
      // Five flowers side by side, in turn at 62% and 82% of the height above the pot. The stems
      // begin closer together than the flowers, so they spread out.
      const float fx = cx + (static_cast<float>(i) - 2) * r.w * 0.16f, fy = potTop - hgt * (0.62f + 0.2f * static_cast<float>(i % 2)), d = r.w * 0.2f;
      line(out, {cx + (fx - cx) * 0.3f, potTop}, {fx, fy}, dark, 2);
      ellipse(out, {fx - d / 2, fy - d / 2, d, d}, s.flower, mix(s.flower, kInk, 0.3f), 1);
      ellipse(out, {fx - d / 6, fy - d / 6, d / 3, d / 3}, 0xF7D154);
    }
  // The pot, its rim seen from above with the soil in it.
  const rt::Rgb potEdge = mix(s.pot, kInk, 0.35f);
  const float rimH = potH * 0.16f;
  switch (s.shape) {
    case PotShape::Tapered:
      polygon(out, {{cx - pw / 2, potTop}, {cx + pw / 2, potTop}, {cx + pw * 0.36f, r.y + r.h}, {cx - pw * 0.36f, r.y + r.h}}, s.pot, potEdge, 1.5f);
      break;
    case PotShape::Bowl: {
      std::array<rt::Point, 9> rim;
      for (std::size_t i = 0; i < rim.size(); ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 8;
        // Half an ellipse in nine points. y grows downwards, so the sine from 0 to pi makes it
        // hang below the rim.
        rim[i] = {cx + pw / 2 * std::cos(a), potTop + potH * std::sin(a)};
      }
      polygon(out, std::span<const rt::Point>(rim), s.pot, potEdge, 1.5f);
      break;
    }
    case PotShape::Cylinder: rect(out, {cx - pw * 0.42f, potTop, pw * 0.84f, potH}, s.pot, potEdge, 1.5f); break;
    case PotShape::Square: rect(out, {cx - pw / 2, potTop, pw, potH}, s.pot, potEdge, 1.5f); break;
  }
  ellipse(out, {cx - pw / 2 - 2, potTop - rimH / 2, pw + 4, rimH}, mix(s.pot, kBright, 0.15f), potEdge, 1.2f);
  ellipse(out, {cx - pw * 0.42f, potTop - rimH * 0.3f, pw * 0.84f, rimH * 0.6f}, 0x4A3424);
  return out;
}

rt::Rect doorOpening(rt::Rect r) { return doorLeaf(r); }

rt::Look door(const View& v, rt::Rect r, const DoorStyle& s) {
  rt::Look out;
  const rt::Rect way = doorOpening(r);
  const rt::Rgb edge = mix(s.leaf, kInk, 0.5f), panel = mix(s.leaf, kInk, 0.16f);
  rect(out, r, s.frame, mix(s.frame, kInk, 0.4f), 1.5f);
  rect(out, way, mix(s.frame, kInk, 0.45f));  // the jambs and the head, where they show
  // The leaf sits back in the wall, towards the eye; the opening's edges hide what passes them.
  rt::Rect leaf = behind(v, way, s.reveal);
  // Moved back, the leaf may pass the opening on the sides towards the eye; it is cut to the
  // opening, and the jamb then shows on the other side.
  const float x0 = std::max(leaf.x, way.x), x1 = std::min(leaf.x + leaf.w, way.x + way.w);
  const float y0 = std::max(leaf.y, way.y), y1 = std::min(leaf.y + leaf.h, way.y + way.h);
  leaf = {x0, y0, x1 - x0, y1 - y0};
  rect(out, leaf, s.leaf, edge, 1.2f);
  const float m = leaf.w * 0.13f, gap = leaf.w * 0.08f;
  // A style may leave these at zero for a door without panels. At least 1 keeps the divisions in
  // cells in order.
  const int rows = std::max(1, s.rows), cols = std::max(1, s.columns);
  const auto cells = [&](rt::Rect area, rt::Rgb fill, rt::Rgb line, bool glass) {
    const float w = (area.w - static_cast<float>(cols - 1) * gap) / static_cast<float>(cols);
    const float h = (area.h - static_cast<float>(rows - 1) * gap) / static_cast<float>(rows);
    for (int i = 0; i < rows * cols; ++i) {
      const rt::Rect c{area.x + static_cast<float>(i % cols) * (w + gap), area.y + static_cast<float>(i / cols) * (h + gap), w, h};
      rect(out, c, fill, line, 1.5f);
      if (glass) faint(out, rt::PrimKind::Rect, {c.x + c.w * 0.1f, c.y + c.h * 0.1f, c.w * 0.3f, c.h * 0.8f}, kBright, 0.35f);
    }
  };
  const rt::Rect inner{leaf.x + m, leaf.y + leaf.h * 0.06f, leaf.w - 2 * m, leaf.h * 0.86f};
  switch (s.kind) {
    case DoorKind::Panels: cells(inner, panel, edge, false); break;
    case DoorKind::Flush: outline(out, inset(leaf, leaf.w * 0.06f), mix(s.leaf, kInk, 0.2f), 1.5f); break;
    case DoorKind::Glazed:
      // The panes share the upper half of the inner area; the panel under them takes the lower
      // 44%, with a bar of 6% between.
      cells({inner.x, inner.y, inner.w, inner.h * 0.5f}, 0xBFDDEB, edge, true);
      rect(out, {inner.x, inner.y + inner.h * 0.56f, inner.w, inner.h * 0.44f}, panel, edge, 1.5f);
      break;
    case DoorKind::Planks:
      // Four seams, at 20, 40, 60 and 80% of the width, which divide the leaf into five planks.
      for (float t = 0.2f; t < 0.95f; t += 0.2f) line(out, {leaf.x + leaf.w * t, leaf.y + 2}, {leaf.x + leaf.w * t, leaf.y + leaf.h - 2}, edge, 1.5f);
      for (float t : {0.18f, 0.78f}) rect(out, {leaf.x + 3, leaf.y + leaf.h * t, leaf.w - 6, leaf.h * 0.06f}, panel, edge, 1);
      break;
  }
  const float k = std::max(5.0f, leaf.w * 0.09f), hx = leaf.x + leaf.w - m * 0.5f - k, hy = leaf.y + leaf.h * 0.52f;
  if (s.lever) roundRect(out, {hx - k * 1.2f, hy, k * 2, k * 0.45f}, k * 0.2f, s.metal, mix(s.metal, kInk, 0.4f), 1);
  ellipse(out, {hx - k * 0.3f, hy - k * 0.3f, k, k}, s.metal, mix(s.metal, kInk, 0.4f), 1);
  // The keyhole entry of the style is the colour of its plate, and 0 means that there is none.
  if (s.keyhole) add(out, keyhole({hx + k * 0.2f, hy + k * 2.4f}, k * 1.1f, s.keyhole, mix(s.leaf, kInk, 0.6f)));
  shade(out, 0, r, v.light);
  return out;
}

namespace {
// The swung leaf: hinge top, far top, far bottom, hinge bottom. Opened most of the way, its far
// edge stands out from the wall towards the viewer and off to the hinge's side.
Quad swung(const View& v, rt::Rect r) {
  const rt::Rect way = doorOpening(r);
  // Hinged on the left: the free edge lands 45% of the way's width outside the opening, and
  // slightly nearer to the viewer, so it is a little taller than the hinge side.
  const float x = way.x - way.w * 0.45f;
  return {rt::Point{way.x, way.y}, behind(v, rt::Point{x, way.y}, -0.04f), behind(v, rt::Point{x, way.y + way.h}, -0.04f),
          rt::Point{way.x, way.y + way.h}};
}
}  // namespace

rt::Rect doorSwungRect(const View& v, rt::Rect r) {
  const rt::Rect b = bounds(swung(v, r));
  // The leaf's edge is drawn 8 further left than the quad, so the rectangle is widened by as much.
  return {b.x - 8, b.y, b.w + 8, b.h};
}

rt::Look doorSwung(const View& v, rt::Rect r, const DoorStyle& s) {
  rt::Look out;
  const Quad q = swung(v, r);
  const rt::Rgb edge = mix(s.leaf, kInk, 0.45f);
  // The leaf's edge towards the viewer, then its face with its panels and its knob.
  quad(out, {rt::Point{q[1].x - 8, q[1].y}, q[1], q[2], rt::Point{q[2].x - 8, q[2].y}}, mix(s.leaf, kBright, 0.15f), edge, 1);
  // A leaf swung to the left shows the side that faces right, and it is toned for that.
  quad(out, q, faceTone(s.leaf, Face::Right, v.light, q[0].x), edge, 2);
  if (s.kind == DoorKind::Panels || s.kind == DoorKind::Glazed) {
    const int rows = std::max(1, s.rows);
    for (int i = 0; i < rows; ++i) {
      // The rows share the part from 7% to 95% of the height, and each gives up 2% at both ends.
      // Two rows become 9 to 49% and 53 to 93%.
      const float w0 = 0.07f + 0.88f * static_cast<float>(i) / static_cast<float>(rows) + 0.02f;
      const float w1 = 0.07f + 0.88f * static_cast<float>(i + 1) / static_cast<float>(rows) - 0.02f;
      quad(out, {onQuad(q, 0.16f, w0), onQuad(q, 0.84f, w0), onQuad(q, 0.84f, w1), onQuad(q, 0.16f, w1)},
           s.kind == DoorKind::Glazed && i == 0 ? 0xBFDDEB : mix(s.leaf, kInk, 0.16f), edge, 1.2f);
    }
  }
  // The knob is near the free edge, at nine tenths of the way from the hinge.
  const rt::Point knob = onQuad(q, 0.9f, 0.52f);
  const float k = std::max(6.0f, (q[2].y - q[1].y) * 0.035f);
  ellipse(out, {knob.x - k / 2, knob.y - k / 2, k, k}, s.metal, mix(s.metal, kInk, 0.4f), 1);
  shade(out, 0, bounds(q), v.light);
  return out;
}

// ---- Cardboard boxes ---------------------------------------------------------------------------

void cardboardBox(rt::Look& out, const View& v, const Block& b, CartonLid lid, rt::Rgb colour) {
  const rt::Rect& r = b.front;
  const Quad t = blockFaces(v, b).top;
  const rt::Rgb edge = mix(colour, kInk, 0.45f), tape = mix(colour, kBright, 0.55f), flap = mix(colour, kBright, 0.1f);
  // The length of a flap when it hangs or stands: about a third of the box's height.
  const float f = r.h * 0.34f;
  const auto off = [](rt::Point p, float dx, float dy) { return rt::Point{p.x + dx, p.y + dy}; };
  // The look may hold other things already; shading from here on leaves them as they are.
  const std::size_t from = out.size();
  if (lid == CartonLid::Open)  // the back flap stands up behind
    quad(out, {off(t[0], -4, -f * 0.8f), off(t[1], 4, -f * 0.8f), t[1], t[0]}, mix(colour, kInk, 0.12f), edge, 1.5f);
  blockPlain(out, v, b, colour, edge);
  const auto strip = [&](float u0, float u1) {
    // A strip of tape runs over the top from back to front and then 28% down the front, so the
    // same two shares are used on both faces.
    quad(out, {onQuad(t, u0, 0), onQuad(t, u1, 0), onQuad(t, u1, 1), onQuad(t, u0, 1)}, tape);
    rect(out, {r.x + r.w * u0, r.y, r.w * (u1 - u0), r.h * 0.28f}, tape);
  };
  if (lid == CartonLid::Open) {
    // The far wall inside in light, the rest in shade; the side flaps folded out, the front one
    // down over the front.
    quad(out, t, mix(colour, kInk, 0.6f));
    quad(out, {t[0], t[1], onQuad(t, 1, 0.45f), onQuad(t, 0, 0.45f)}, mix(colour, kInk, 0.35f));
    quad(out, {t[0], t[3], off(t[3], -f * 0.9f, -f * 0.1f), off(t[0], -f * 0.7f, -f * 0.3f)}, flap, edge, 1.5f);
    quad(out, {t[1], t[2], off(t[2], f * 0.9f, -f * 0.1f), off(t[1], f * 0.7f, -f * 0.3f)}, flap, edge, 1.5f);
    // The front flap goes in after the side ones and hangs over the face of the box, where it
    // hides part of it.
    quad(out, {t[3], t[2], off(t[2], 0, f * 0.7f), off(t[3], 0, f * 0.7f)}, mix(colour, kBright, 0.06f), edge, 1.5f);
  } else if (lid == CartonLid::Cut) {
    // Cut along the seam: the tape's halves lie apart, the seam shows dark between them.
    strip(0.41f, 0.48f);
    // The two halves leave 4% of the width free between them, where the dark seam is drawn.
    strip(0.52f, 0.59f);
    line(out, onQuad(t, 0.5f, 0), {r.x + r.w / 2, r.y + r.h * 0.28f}, kInk, 3);
  } else {
    strip(0.45f, 0.55f);
  }
  // The print on its side, where the box is big enough to read it.
  if (r.w >= 200)
    text(out, {r.x, r.y + r.h * 0.6f, r.w, r.h * 0.26f}, "THIS SIDE UP", std::max(16.0f, r.h * 0.13f), edge, rt::Align::Centre, true);
  // The shaded area begins one flap's length above the top, so flaps that stand up are lit with
  // the box.
  shade(out, from, {r.x, t[0].y - f, r.w, r.y + r.h - t[0].y + f}, v.light);
}

// ---- A door's close-up ---------------------------------------------------------------------------

rt::ScreenDef& doorScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, const View& v, rt::Rect r,
                          const DoorStyle& s, std::string_view back, bool open, const rt::Look& onLeaf) {
  // The shadow is put into the background before the door is, so the door stands on it. Its source
  // is a strip 4 high along the door's foot.
  footShadow(background, v, {{r.x, r.y + r.h - 4, r.w, 4}, 0.02f}, 0.3f);
  if (open) {
    rect(background, r, s.frame, mix(s.frame, kInk, 0.4f), 1.5f);
    add(background, doorSwung(v, r, s));
  } else {
    // A shut door is drawn with what belongs on its leaf. When it is open, onLeaf is left out,
    // since the leaf is turned away.
    add(background, door(v, r, s));
    add(background, onLeaf);
  }
  // The background is moved into the screen here, so it has to be complete by now.
  return beginScreen(stage, n, caption, std::move(background), back);
}

// ---- An open drawer drawn over its cabinet -------------------------------------------------------

rt::Look drawerPulledOut(const View& v, rt::Rect r, const CabinetStyle& s, int i) {
  rt::Look look;
  openDrawer(look, v, cabinetDrawer(r, s, i), cabinetDrawerOut(v, r, s, i), s);
  // Shaded across the whole cabinet, as drawerFace does, so the drawer fits the cabinet it is
  // drawn over.
  shade(look, 0, r, v.light);
  return look;
}

// ---- A bed's pillows, placed apart -------------------------------------------------------------

rt::Rect bedPillow(const View& v, rt::Rect r, const BedStyle& s, int i, int n) {
  const Quad top = blockFaces(v, bedMattress(r, s)).top;
  // Each of n pillows gets an equal share of the back edge and fills 80% of it: two on an edge of
  // 200 are 80 wide and 36.8 high.
  const float pw = (top[1].x - top[0].x) / static_cast<float>(n) * 0.8f;
  const rt::Point c = onQuad(top, (static_cast<float>(i) + 0.5f) / static_cast<float>(n), 0.16f);
  return {c.x - pw / 2, c.y - pw * 0.3f, pw, pw * 0.46f};
}

// ---- A cabinet's drawers on a close-up ------------------------------------------------------------

void cabinetWithDrawerOut(rt::Look& out, const View& v, rt::Rect r, const CabinetStyle& s, int open) {
  // First the shadow, then the cabinet, then the open drawer over it. An open below 0 leaves the
  // cabinet without one.
  footShadow(out, v, {r, s.depth}, 0.5f);
  add(out, cabinet(v, r, s));
  if (open >= 0) add(out, drawerPulledOut(v, r, s, open));
}

void drawerSpots(rt::ScreenDef& s, const View& v, rt::Rect r, const CabinetStyle& style, int open, const DrawerSpots& d,
                 DrawerMarks marks, const void* context) {
  const int count = style.rows * style.columns;
  for (int i = 0; i < count; ++i) {
    // The pulled-out drawer also covers the one straight below it, so neither gets a spot as a
    // shut drawer. With three columns and drawer 1 open, 1 and 4 are passed over.
    if (open >= 0 && (i == open || i == open + style.columns)) continue;
    const rt::Rect f = cabinetDrawer(r, style, i);
    rt::Look front = drawerFace(v, r, style, i, false);
    // The marks function is optional. It draws onto the front before that is placed, and is told
    // whether the drawer is open.
    if (marks) marks(front, f, i, false, context);
    // A cabinet with one drawer uses the name without a number. Otherwise the names count from 1,
    // while the index counts from 0.
    place(s, count == 1 ? std::string(d.shut) + std::string(d.tail) : numbered(d.shut, i + 1, d.tail), f, std::move(front));
  }
  if (open < 0) return;
  const rt::Rect f = cabinetDrawerOut(v, r, style, open);
  rt::Look front = drawerFace(v, r, style, open, true);
  if (marks) marks(front, f, open, true, context);
  // What lies in the drawer, then its front, which hides the part of it below its top edge.
  if (!d.take.empty()) {
    const rt::Point at = onQuad(cabinetDrawerFloor(v, r, style, open), 0.5f, 0.5f);
    // The spot is centred across the middle of the visible floor and reaches 24 above it and 20
    // below.
    const rt::Rect spot{at.x - d.size / 2, at.y - 24, d.size, 44};
    rt::Look item = itemLying(spot, d.item, d.size, 0.45f);
    // If the drawer cannot be closed, no front is placed after the item. The front is then drawn
    // into the item's own picture, so that it still hides the item's lower part.
    if (d.close.empty()) add(item, front);
    place(s, d.take, spot, std::move(item));
  }
  // Placed after the item, so the front lies over it, as it does on a real drawer.
  if (!d.close.empty()) place(s, d.close, f, std::move(front));
}

// ---- A drawer's digit lock, close up -------------------------------------------------------------

rt::ScreenDef& drawerLock(rt::Stage& stage, int n, std::string_view caption, std::string_view back, rt::Look&& bg,
                          const Light& light, const DrawerLock& lock, std::string_view start, std::string_view room) {
  constexpr float kTop = 130, kHeight = 200, kGap = 24;
  const float count = static_cast<float>(start.size()), w = lock.wheelWidth;
  // The row is centred between the stage's left edge and the item bar. Four wheels of 80 with gaps
  // of 24 take 392.
  const float left = (kItemBar.x - count * w - (count - 1) * kGap) / 2;
  const std::size_t from = bg.size();
  rect(bg, {30, kBledTop, 670, kBledBottom - kBledTop}, lock.wood, lock.woodDark, 3);
  const rt::Rgb face = mix(lock.wood, kBright, 0.1f);
  rect(bg, {60, 40, 610, 380}, face, lock.woodDark, 3);
  wavyGrain(bg, 60, 40, 610, 380, face, 0.14f, 0.5f);
  // The wood is shaded before the plate is added, because the plate has a gradient of its own.
  shade(bg, from, {30, 0, 670, 480}, light);
  // The plate leaves 28 free on each side of the wheels, 44 above them for the title and 32 below.
  const rt::Rect plate{left - 28, kTop - 44, count * w + (count - 1) * kGap + 56, kHeight + 76};
  roundRect(bg, plate, 16, lock.plate, mix(lock.plate, kInk, 0.5f), 3);
  verticalFill(bg, mix(lock.plate, kBright, 0.15f), mix(lock.plate, kInk, 0.2f));
  text(bg, {plate.x, plate.y + 6, plate.w, 30}, lock.name, 24, lock.title, rt::Align::Centre, true);
  // The screen must be started before the wheels are placed, since starting it empties the list of
  // things.
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), back);
  lockWheels(s, {left, kTop, w, kHeight}, w + kGap, start, {.tail = room, .ink = 0x222222, .window = 0xF4F6F3, .edge = 0});
  return s;
}

// ---- A drawer pulled out alone ----

rt::Look cabinetDrawerPulled(const View& v, rt::Rect r, const CabinetStyle& s, int i) {
  rt::Look out;
  // The steps are those of drawerPulledOut and give the same picture, so a change to one of them
  // belongs in the other too.
  openDrawer(out, v, cabinetDrawer(r, s, i), cabinetDrawerOut(v, r, s, i), s);
  shade(out, 0, r, v.light);
  return out;
}

// ---- A leaf swung open; a plant standing in a room ----

Quad leafSwung(const View& v, float x, float y0, float y1, float w) {
  // The hinge is at x and the free edge at x + w, slightly nearer to the viewer. With a negative w
  // the leaf opens to the left.
  return {rt::Point{x, y0}, behind(v, rt::Point{x + w, y0}, -0.06f), behind(v, rt::Point{x + w, y1}, -0.06f), rt::Point{x, y1}};
}

void leafOpen(rt::Look& out, const View& v, const Quad& q, rt::Rgb face, rt::Rgb panel) {
  const std::size_t from = out.size();
  // The side to tone depends on where the free edge lies: a leaf opened to the right shows its
  // left face, and the other way round.
  quad(out, q, faceTone(face, q[1].x > q[0].x ? Face::Left : Face::Right, v.light, q[0].x), mix(face, kInk, 0.45f), 2);
  quad(out, {onQuad(q, 0.17f, 0.07f), onQuad(q, 0.83f, 0.07f), onQuad(q, 0.83f, 0.93f), onQuad(q, 0.17f, 0.93f)}, panel,
       mix(face, kInk, 0.3f), 1);
  shade(out, from, bounds(q), v.light);
}

void plantStanding(rt::Look& out, const View& v, rt::Rect r, const PlantStyle& s) {
  // The shadow has half the plant's width, about that of the pot, and goes in before the plant.
  footShadow(out, v, {{r.x + r.w * 0.25f, r.y + r.h - 4, r.w * 0.5f, 4}, 0.04f}, 0.45f);
  // Taken after the shadow, so that the shading covers just the plant. plant() itself does not
  // shade.
  const std::size_t from = out.size();
  add(out, plant(r, s));
  shade(out, from, r, v.light);
}

// ---- A door's view, shut or open on the way on ----

rt::ScreenDef& doorScreen(rt::Stage& stage, int n, std::string_view caption, rt::Look&& bg, std::string_view back,
                          const View& v, rt::Rect r, const DoorStyle& s, bool open, std::string_view name, const Corridor& c) {
  footShadow(bg, v, {{r.x, r.y + r.h - 4, r.w, 4}, 0.02f}, 0.3f);
  const rt::Rect way = doorOpening(r);
  if (!open) {
    rt::ScreenDef& screen = beginScreen(stage, n, caption, std::move(bg), back);
    // The door is the hotspot's own picture here, not part of the background. It is drawn over all
    // of r, frame included, though the spot itself is the opening.
    place(screen, name, way, door(v, r, s));
    return screen;
  }
  rect(bg, r, s.frame, mix(s.frame, kInk, 0.4f), 1.5f);
  add(bg, doorSwung(v, r, s));
  rt::ScreenDef& screen = beginScreen(stage, n, caption, std::move(bg), back);
  rt::Look beyond;
  // The way on is drawn into the hotspot's picture, from back to front: corridor, shade of the
  // jamb, cords, glow and the sign.
  corridorBeyond(beyond, way, c.wall, c.floor, c.light);
  jambShade(beyond, way);
  // Two cords from the top of the opening down to 30% of its height, which is where nextLevelSign
  // begins its sign.
  for (float x : {way.x + 40, way.x + way.w - 40}) line(beyond, {x, way.y}, {x, way.y + way.h * 0.3f}, mix(c.wall, kInk, 0.5f), 3);
  // The glow reaches 34 above and below the sign, which is 110 high: 34 + 110 + 34 = 178. A glow
  // colour of 0 leaves it out.
  if (c.glow) glowAt(beyond, way.x - 16, way.y + way.h * 0.3f - 34, way.w + 32, 178, c.glow, 0.5f);
  nextLevelSign(beyond, way, c.sign);
  place(screen, name, way, std::move(beyond));
  return screen;
}

// ---- A cork board on the wall ----

void corkPinBoard(rt::Look& out, rt::Rect r, const Light& light, rt::Rgb frame, bool hung) {
  wallShadow(out, r, light, 0.4f);
  if (hung) {
    // The nail is a tenth of the board's height above it. Both strings meet there, and the nail's
    // head is drawn over their ends.
    const rt::Point nail{r.x + r.w / 2, r.y - r.h * 0.1f};
    for (float t : {0.2f, 0.8f}) line(out, {r.x + r.w * t, r.y + 4}, nail, frame, 2);
    ellipse(out, {nail.x - 4, nail.y - 4, 8, 8}, 0x8C98A3);
  }
  rect(out, r, frame, mix(frame, kInk, 0.3f), 1.5f);
  const rt::Rect cork = inset(r, std::max(4.0f, r.w * 0.04f));
  rect(out, cork, 0xC9A36B);
  verticalFill(out, 0xCFAA72, 0xBE9862);
  for (int i = 0; i < 24; ++i) {
    // Remainders scatter the flecks without random numbers, so the board looks the same each time.
    // Fleck 5 has 70 % 23 = 1 and 121 % 29 = 5, which puts it at 1/23 of the width and 5/29 of the
    // height.
    const float fx = static_cast<float>((i * 14) % 23) / 23.0f, fy = static_cast<float>((i * 24 + i / 3) % 29) / 29.0f;
    const float d = cork.w * 0.008f + 1;
    ellipse(out, {cork.x + cork.w * fx, cork.y + cork.h * fy, d, d}, 0xB38D5A);
  }
}

// ---- A lock's plate ----

void lockPlate(rt::Look& out, rt::Rect r, rt::Rgb metal, std::string_view title, rt::Rgb ink) {
  const rt::Rgb rim = mix(metal, kInk, 0.45f);
  roundRect(out, r, 16, metal, rim, 3);
  verticalFill(out, mix(metal, kBright, 0.22f), mix(metal, kInk, 0.2f));
  softShadow(out, 12, 5, 7, 0.4f);
  // The screws are 12 wide, so starting 26 before the far edge leaves 14 free there, as much as on
  // the near side.
  for (float x : {r.x + 14, r.x + r.w - 26})
    for (float y : {r.y + 14, r.y + r.h - 26}) ellipse(out, {x, y, 12, 12}, mix(metal, kBright, 0.3f), rim, 1);
  text(out, {r.x, r.y + 10, r.w, 36}, title, 26, ink, rt::Align::Centre, true);
}

// -- A door standing in its wall (rooms 11 and 12) --

void doorInWall(rt::Look& out, const View& v, rt::Rect r, const DoorStyle& s, bool open) {
  // The shadow is drawn for the shut and the open door alike. When open, the opening stays in the
  // frame's colour until something is drawn or placed over it.
  footShadow(out, v, {{r.x, r.y + r.h - 4, r.w, 4}, 0.02f}, 0.3f);
  if (!open) {
    add(out, door(v, r, s));
    return;
  }
  rect(out, r, s.frame, mix(s.frame, kInk, 0.4f), 1.5f);
  add(out, doorSwung(v, r, s));
}

// -- end --

// ==== Items lying in the rooms =======================================================================

void foreshorten(rt::Look& out, std::size_t from, float y, float flat) {
  // Moves a height towards the level y: with flat at 0.45 a point 40 above that level ends up 18
  // above it. Widths, stroke widths and font sizes stay as they are.
  const auto squeeze = [y, flat](float& py) { py = y + (py - y) * flat; };
  for (std::size_t i = from; i < out.prims.size(); ++i) {
    rt::Prim& p = out.prims[i];
    if (p.kind == rt::PrimKind::Polygon)
      for (std::uint32_t k = 0; k < p.count; ++k) squeeze(out.points[p.first + k].y);
    // The box is flattened for polygons too, in addition to their points, so that the two still
    // agree.
    squeeze(p.box.y);
    p.box.h *= flat;
    if (p.gradient) {
      // The stored number is one higher than the index. Each shape is expected to have a gradient
      // of its own; one used by two shapes would be flattened twice.
      rt::Gradient& g = out.gradients[p.gradient - 1u];
      squeeze(g.a.y);
      // The second point of a radial gradient holds radii, so it is just scaled. That of a linear
      // one is a place and has to move towards y.
      if (g.kind == rt::GradientKind::Radial) g.b.y *= flat;
      else squeeze(g.b.y);
    }
    if (p.shadow) out.shadows[p.shadow - 1u].dy *= flat;
  }
}

rt::Look itemLying(rt::Rect r, std::string_view prefix, float s, float flat) {
  const rt::Point c = r.centre();
  rt::Look out;
  contactShadow(out, {c.x - s * 0.46f, c.y - s * 0.18f * flat, s * 0.92f, s * 0.36f * flat + 8}, 0.35f);
  // Taken after the shadow, which is already drawn flat and must not be flattened a second time.
  const std::size_t from = out.size();
  out.append(item(square(r, s), prefix));
  foreshorten(out, from, c.y, flat);
  return out;
}

// -- Items placed lying (rooms 11 and 12) --

rt::NodeDef& placeLying(rt::ScreenDef& s, std::string_view name, rt::Point at, float w, float h, std::string_view prefix,
                        float size, float flat) {
  // at is the middle of the spot. w and h set the area that can be touched, while size sets how
  // large the item is drawn.
  const rt::Rect spot{at.x - w / 2, at.y - h / 2, w, h};
  return place(s, name, spot, itemLying(spot, prefix, size, flat));
}

// -- end --

}  // namespace art
