#include "assets/art/props.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
// Gold of a lit star and the warm brown of every star's outline, lit or not: the outline is
// the same either way, so the rating widget's outline stars can lie over its lit ones.
constexpr rt::Rgb kStarGold = 0xF4B942;
constexpr rt::Rgb kStarLine = 0xA8671F;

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
  for (int i = steps; i >= 0; --i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    pts.push_back({c.x + r1 * std::cos(a), c.y + r1 * std::sin(a)});
  }
  return pts;
}

void polygonOf(rt::Look& out, std::vector<rt::Point> pts, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0) {
  rt::Prim p = shape(rt::PrimKind::Polygon, {}, fill, stroke, strokeWidth);
  float x0 = pts.front().x, y0 = pts.front().y, x1 = x0, y1 = y0;
  for (const auto& q : pts) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  p.box = {x0, y0, x1 - x0, y1 - y0};
  p.points = std::move(pts);
  out.push_back(std::move(p));
}

// The face of a button without its label: a darker base under a lighter face, all inside r.
void buttonFace(rt::Look& out, rt::Rect r, const Palette& p) {
  const float lift = buttonLift(r);
  const float rad = buttonRadius(r);
  roundRect(out, {r.x, r.y + lift, r.w, r.h - lift}, rad, mix(p.accent, p.woodDark, 0.55f));
  roundRect(out, {r.x, r.y, r.w, r.h - lift}, rad, p.accent);
  rt::Prim shine = shape(rt::PrimKind::RoundRect, {r.x + 5, r.y + 3, r.w - 10, (r.h - lift) * 0.36f}, kWhite, 0, 0);
  shine.radius = std::max(0.0f, rad - 4);
  shine.alpha = 0.1f;
  out.push_back(std::move(shine));
}

rt::Rect faceOf(rt::Rect r) { return {r.x, r.y, r.w, r.h - buttonLift(r)}; }

}  // namespace

const Palette& menuPalette() {
  static const Palette p{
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
  return p;
}

rt::Rgb mix(rt::Rgb a, rt::Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto channel = [&](int shift) {
    const float ca = static_cast<float>((a >> shift) & 0xFF);
    const float cb = static_cast<float>((b >> shift) & 0xFF);
    return static_cast<rt::Rgb>(std::lround(ca + (cb - ca) * t)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

void rect(rt::Look& out, rt::Rect r, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  out.push_back(shape(rt::PrimKind::Rect, r, fill, stroke, strokeWidth));
}

void roundRect(rt::Look& out, rt::Rect r, float radius, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  rt::Prim p = shape(rt::PrimKind::RoundRect, r, fill, stroke, strokeWidth);
  p.radius = radius;
  out.push_back(std::move(p));
}

void ellipse(rt::Look& out, rt::Rect r, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  out.push_back(shape(rt::PrimKind::Ellipse, r, fill, stroke, strokeWidth));
}

void line(rt::Look& out, rt::Point a, rt::Point b, rt::Rgb colour, float width) {
  out.push_back(shape(rt::PrimKind::Line, {a.x, a.y, b.x - a.x, b.y - a.y}, 0, colour, width));
}

void polygon(rt::Look& out, std::initializer_list<rt::Point> pts, rt::Rgb fill, rt::Rgb stroke, float strokeWidth) {
  if (pts.size() < 3) return;  // nothing to fill
  polygonOf(out, std::vector<rt::Point>(pts), fill, stroke, strokeWidth);
}

void text(rt::Look& out, rt::Rect r, std::string_view s, float size, rt::Rgb ink, rt::Align align, bool bold) {
  rt::Prim p = shape(rt::PrimKind::Text, r, ink, 0, 0);
  p.text = std::string(s);
  p.fontSize = size;
  p.align = align;
  p.bold = bold;
  out.push_back(std::move(p));
}

rt::Look button(rt::Rect r, std::string_view label, const Palette& p) {
  rt::Look out;
  buttonFace(out, r, p);
  if (!label.empty()) {
    const rt::Rect face = faceOf(r);
    // As large as the face allows, never under the smallest size a phone shows legibly.
    float size = std::min(26.0f, face.h * 0.46f);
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
  const float w = std::max(3.0f, std::min(face.w, face.h) * 0.11f);
  line(out, {c.x - d, c.y - d}, {c.x + d, c.y + d}, p.paper, w);
  line(out, {c.x - d, c.y + d}, {c.x + d, c.y - d}, p.paper, w);
  return out;
}

rt::Look padlock(rt::Rect r) {
  const Palette& p = menuPalette();
  rt::Look out;
  // A muted tile of the button's own shape hides the level's number: a locked level reads
  // as the lock alone.
  const float lift = buttonLift(r), rad = buttonRadius(r);
  const rt::Rgb stone = mix(p.woodDark, p.wall, 0.42f);
  roundRect(out, {r.x, r.y + lift, r.w, r.h - lift}, rad, mix(stone, p.woodDark, 0.4f));
  roundRect(out, {r.x, r.y, r.w, r.h - lift}, rad, stone);

  const rt::Rect face = faceOf(r);
  const float s = std::min(face.w, face.h) * 0.5f;
  const rt::Point c = face.centre();
  const float bodyTop = c.y - s * 0.12f;
  const rt::Rect body{c.x - s * 0.5f, bodyTop, s, s * 0.66f};
  // The shackle: an outlined ring whose lower half the body hides.
  rt::Prim shackle = shape(rt::PrimKind::Ellipse, {c.x - s * 0.3f, bodyTop - s * 0.42f, s * 0.6f, s * 0.8f}, 0,
                           mix(p.metal, kWhite, 0.35f), s * 0.13f);
  shackle.filled = false;
  out.push_back(std::move(shackle));
  roundRect(out, body, s * 0.12f, p.metal, mix(p.metal, p.woodDark, 0.5f), 1.5f);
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
  const float outer = std::min(r.w, r.h) * 0.5f * 0.94f;
  const float inner = outer * 0.47f;
  // The star's tips reach 0.81 of its radius below the centre, a whole radius above it:
  // dropping the centre a little balances it in its box.
  const float cy = c.y + outer * 0.09f;
  std::vector<rt::Point> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    const float rad = (i % 2 == 0) ? outer : inner;
    pts.push_back({c.x + rad * std::cos(a), cy + rad * std::sin(a)});
  }
  rt::Look out;
  const float width = std::max(2.0f, outer * 0.1f);
  polygonOf(out, std::move(pts), kStarGold, kStarLine, width);
  if (!lit) out.back().filled = false;
  return out;
}

rt::Look speaker(rt::Rect r, bool on, rt::Rgb ink) {
  rt::Look out;
  const float s = std::min(r.w, r.h);
  const float x = r.x + (r.w - s) / 2, y = r.y + (r.h - s) / 2;
  const float cy = y + s / 2;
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
    polygonOf(out, arcBand(c, s * 0.16f, s * 0.24f, -a, a, 10), ink);
    polygonOf(out, arcBand(c, s * 0.32f, s * 0.40f, -a, a, 12), ink);
  } else {
    const float d = s * 0.13f, cx = x + s * 0.76f;
    const float w = std::max(2.5f, s * 0.08f);
    line(out, {cx - d, cy - d}, {cx + d, cy + d}, ink, w);
    line(out, {cx - d, cy + d}, {cx + d, cy - d}, ink, w);
  }
  return out;
}

rt::Look playIcon(rt::Rect r, rt::Rgb disc, rt::Rgb triangle) {
  rt::Look out;
  const float s = std::min(r.w, r.h);
  const rt::Point c = r.centre();
  ellipse(out, {c.x - s / 2, c.y - s / 2, s, s}, disc);
  const float t = s * 0.24f;
  polygon(out, {{c.x - t * 0.7f, c.y - t}, {c.x + t * 1.1f, c.y}, {c.x - t * 0.7f, c.y + t}}, triangle);
  return out;
}

rt::Look key(rt::Rect r, rt::Rgb colour) {
  rt::Look out;
  // Proportions of a key 3 long by 1 high, fitted and centred in r.
  const float u = std::min(r.w / 3.0f, r.h);
  const float x = r.x + (r.w - 3 * u) / 2, y = r.y + (r.h - u) / 2;
  const float cy = y + u / 2;
  const float ring = u * 0.16f;
  rt::Prim bow = shape(rt::PrimKind::Ellipse, {x + ring / 2, y + ring / 2, u - ring, u - ring}, 0, colour, ring);
  bow.filled = false;
  out.push_back(std::move(bow));
  rect(out, {x + u - ring * 0.6f, cy - u * 0.08f, u * 2.0f, u * 0.16f}, colour);
  // Bit and a notch-toothed blade at the far end.
  rect(out, {x + u * 2.35f, cy, u * 0.16f, u * 0.38f}, colour);
  rect(out, {x + u * 2.68f, cy, u * 0.16f, u * 0.3f}, colour);
  ellipse(out, {x + u * 2.84f, cy - u * 0.08f, u * 0.16f, u * 0.16f}, colour);
  return out;
}

rt::Look door(rt::Rect r, const Palette& p) {
  rt::Look out;
  const float f = std::max(4.0f, r.w * 0.07f);  // frame thickness
  rect(out, r, p.woodDark);
  const rt::Rect leaf{r.x + f, r.y + f, r.w - 2 * f, r.h - f};
  rect(out, leaf, p.wood);
  // Four sunken panels, the upper pair taller, as on an ordinary interior door.
  const float m = leaf.w * 0.14f, gap = leaf.w * 0.1f;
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

}  // namespace art
