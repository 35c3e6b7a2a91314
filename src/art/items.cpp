#include "art/items.h"

#include <algorithm>
#include <cstdlib>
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
// 11 CSS pixels on a phone of 844 x 390, where the stage is drawn at 390 / 480 of its size.
constexpr float kLabelSize = 14;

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

void paper(rt::Look& out, const Unit& u, rt::Rect r, bool lines) {
  rect(out, r, kPaper, kInk, u.w(0.02f));
  if (!lines) return;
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

void cube(rt::Look& out, const Unit& u, rt::Rgb c) {
  polygon(out, {u.p(0.2f, 0.3f), u.p(0.5f, 0.15f), u.p(0.8f, 0.3f), u.p(0.5f, 0.45f)}, mix(c, 0xFFFFFF, 0.35f), kInk,
          u.w(0.02f));
  polygon(out, {u.p(0.2f, 0.3f), u.p(0.5f, 0.45f), u.p(0.5f, 0.85f), u.p(0.2f, 0.7f)}, c, kInk, u.w(0.02f));
  polygon(out, {u.p(0.8f, 0.3f), u.p(0.5f, 0.45f), u.p(0.5f, 0.85f), u.p(0.8f, 0.7f)}, mix(c, kInk, 0.3f), kInk,
          u.w(0.02f));
}

void cutterPart(rt::Look& out, const Unit& u, bool blade, bool grip, rt::Rgb c) {
  if (blade) polygon(out, {u.p(0.1f, 0.45f), u.p(0.55f, 0.35f), u.p(0.55f, 0.55f)}, kMetal, kInk, u.w(0.02f));
  if (grip) roundRect(out, u.r(0.5f, 0.35f, 0.42f, 0.22f), u.s * 0.08f, c, kInk, u.w(0.02f));
}

void pliersPart(rt::Look& out, const Unit& u, bool jaw, bool grip, rt::Rgb c) {
  if (jaw) {
    polygon(out, {u.p(0.1f, 0.2f), u.p(0.5f, 0.45f), u.p(0.45f, 0.52f)}, kMetal, kInk, u.w(0.02f));
    polygon(out, {u.p(0.1f, 0.8f), u.p(0.5f, 0.55f), u.p(0.45f, 0.48f)}, kMetal, kInk, u.w(0.02f));
    ellipse(out, u.r(0.42f, 0.42f, 0.16f, 0.16f), kMetalDark);
  }
  if (grip) {
    line(out, u.p(0.55f, 0.48f), u.p(0.92f, 0.25f), c, u.w(0.1f));
    line(out, u.p(0.55f, 0.52f), u.p(0.92f, 0.75f), c, u.w(0.1f));
  }
}

void tablet(rt::Look& out, const Unit& u, bool card) {
  roundRect(out, u.r(0.18f, 0.08f, 0.64f, 0.84f), u.s * 0.08f, 0x333A44, kInk, u.w(0.02f));
  rect(out, u.r(0.24f, 0.16f, 0.52f, 0.64f), 0x5C7CA8);
  ellipse(out, u.r(0.45f, 0.83f, 0.1f, 0.06f), kMetal);
  if (card) rect(out, u.r(0.62f, 0.62f, 0.24f, 0.28f), 0x2F6FB3, kInk, u.w(0.02f));
}

void memoryCard(rt::Look& out, const Unit& u, rt::Rect r) {
  polygon(out, {{r.x, r.y + r.h * 0.2f}, {r.x + r.w * 0.2f, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
          0x2F6FB3, kInk, u.w(0.02f));
  text(out, r, "SD", r.h * 0.38f, 0xFFFFFF, rt::Align::Centre, true);
}

void magnet(rt::Look& out, const Unit& u, rt::Rgb c) {
  line(out, u.p(0.25f, 0.15f), u.p(0.25f, 0.55f), c, u.w(0.16f));
  line(out, u.p(0.65f, 0.15f), u.p(0.65f, 0.55f), c, u.w(0.16f));
  ellipse(out, u.r(0.17f, 0.35f, 0.56f, 0.42f), c);
  ellipse(out, u.r(0.33f, 0.35f, 0.24f, 0.2f), kTile);
  rect(out, u.r(0.17f, 0.1f, 0.16f, 0.12f), kMetal);
  rect(out, u.r(0.57f, 0.1f, 0.16f, 0.12f), kMetal);
}

void wireCoil(rt::Look& out, const Unit& u, float x, float y, float s, rt::Rgb c) {
  for (int i = 0; i < 3; ++i) {
    const float o = static_cast<float>(i) * 0.06f * s;
    ellipse(out, u.r(x + o, y + o, s * 0.6f - 2 * o, s * 0.6f - 2 * o), 0, c, u.w(0.03f));
    out.back().filled = false;
  }
}

void clockHand(rt::Look& out, const Unit& u, rt::Point a, rt::Point b, rt::Rgb c) {
  line(out, u.p(a.x, a.y), u.p(b.x, b.y), c, u.w(0.07f));
  polygon(out, {u.p(b.x - 0.06f, b.y + 0.02f), u.p(b.x + 0.06f, b.y + 0.02f), u.p(b.x, b.y - 0.1f)}, c);
}

}  // namespace

rt::Look itemIcon(rt::Rect box, ItemIcon icon, rt::Rgb c) {
  rt::Look out;
  const Unit u(box);
  switch (icon) {
    // The key and the disc are the ones the rooms draw; the key takes the box's whole width.
    case ItemIcon::Key: out = key({box.x, box.y + box.h * 0.15f, box.w, box.h * 0.7f}, c); break;
    case ItemIcon::Cd: out = compactDisc(u.r(0.08f, 0.08f, 0.84f, 0.84f)); break;
    case ItemIcon::Scissors:
      line(out, u.p(0.2f, 0.2f), u.p(0.75f, 0.75f), kMetal, u.w(0.07f));
      line(out, u.p(0.2f, 0.8f), u.p(0.75f, 0.25f), kMetal, u.w(0.07f));
      ellipse(out, u.r(0.62f, 0.62f, 0.28f, 0.28f), 0, c, u.w(0.06f));
      out.back().filled = false;
      ellipse(out, u.r(0.62f, 0.1f, 0.28f, 0.28f), 0, c, u.w(0.06f));
      out.back().filled = false;
      break;
    case ItemIcon::Screwdriver:
      roundRect(out, u.r(0.05f, 0.38f, 0.38f, 0.24f), u.s * 0.08f, c, kInk, u.w(0.02f));
      rect(out, u.r(0.43f, 0.46f, 0.42f, 0.08f), kMetal, kInk, u.w(0.02f));
      rect(out, u.r(0.85f, 0.44f, 0.08f, 0.12f), kMetalDark);
      break;
    case ItemIcon::Cloth:
      polygon(out, {u.p(0.12f, 0.25f), u.p(0.85f, 0.18f), u.p(0.9f, 0.78f), u.p(0.15f, 0.85f)}, c, kInk, u.w(0.02f));
      ellipse(out, u.r(0.3f, 0.35f, 0.2f, 0.14f), mix(c, kInk, 0.5f));
      ellipse(out, u.r(0.55f, 0.55f, 0.18f, 0.12f), mix(c, kInk, 0.5f));
      break;
    case ItemIcon::ClothWashed:
      polygon(out, {u.p(0.12f, 0.25f), u.p(0.85f, 0.18f), u.p(0.9f, 0.78f), u.p(0.15f, 0.85f)}, mix(c, 0xFFFFFF, 0.6f),
              kInk, u.w(0.02f));
      line(out, u.p(0.3f, 0.12f), u.p(0.3f, 0.02f), 0x6FB7E8, u.w(0.04f));
      line(out, u.p(0.5f, 0.1f), u.p(0.5f, 0.0f), 0x6FB7E8, u.w(0.04f));
      line(out, u.p(0.7f, 0.08f), u.p(0.7f, 0.0f), 0x6FB7E8, u.w(0.04f));
      break;
    case ItemIcon::Screw: screw(out, u, 0.35f, c); break;
    case ItemIcon::Screws:
      screw(out, u, 0.15f, c);
      screw(out, u, 0.55f, c);
      break;
    case ItemIcon::Battery: battery(out, u, 0.35f, c); break;
    case ItemIcon::Batteries:
      battery(out, u, 0.15f, c);
      battery(out, u, 0.55f, c);
      break;
    case ItemIcon::Card:
      roundRect(out, u.r(0.1f, 0.25f, 0.8f, 0.5f), u.s * 0.06f, c, kInk, u.w(0.02f));
      rect(out, u.r(0.18f, 0.38f, 0.16f, 0.12f), kGold);
      rect(out, u.r(0.1f, 0.58f, 0.8f, 0.06f), kInk);
      break;
    case ItemIcon::Hammer:
    case ItemIcon::HammerHead:
    case ItemIcon::HammerHandle:
      if (icon != ItemIcon::HammerHead) rect(out, u.r(0.45f, 0.3f, 0.1f, 0.62f), kWood, kInk, u.w(0.02f));
      if (icon != ItemIcon::HammerHandle) rect(out, u.r(0.2f, 0.12f, 0.6f, 0.2f), c, kInk, u.w(0.02f));
      break;
    case ItemIcon::Pencil:
      polygon(out, {u.p(0.1f, 0.8f), u.p(0.2f, 0.62f), u.p(0.28f, 0.7f)}, kInk);
      polygon(out, {u.p(0.2f, 0.62f), u.p(0.75f, 0.1f), u.p(0.9f, 0.25f), u.p(0.28f, 0.78f)}, c, kInk, u.w(0.02f));
      break;
    case ItemIcon::ChocolatePiece: chocolate(out, u, u.r(0.3f, 0.25f, 0.4f, 0.5f), c); break;
    case ItemIcon::ChocolateBar: chocolate(out, u, u.r(0.1f, 0.25f, 0.8f, 0.5f), c); break;
    case ItemIcon::ChocolateBaked:
      chocolate(out, u, u.r(0.1f, 0.3f, 0.8f, 0.5f), mix(c, kInk, 0.35f));
      ellipse(out, u.r(0.25f, 0.4f, 0.18f, 0.12f), 0x3A2412);
      ellipse(out, u.r(0.55f, 0.55f, 0.2f, 0.12f), 0x3A2412);
      line(out, u.p(0.35f, 0.22f), u.p(0.4f, 0.05f), 0xA0A0A0, u.w(0.03f));
      line(out, u.p(0.6f, 0.22f), u.p(0.65f, 0.05f), 0xA0A0A0, u.w(0.03f));
      break;
    case ItemIcon::ChocolateClean:
      chocolate(out, u, u.r(0.1f, 0.3f, 0.8f, 0.5f), c);
      polygon(out, {u.p(0.78f, 0.12f), u.p(0.82f, 0.22f), u.p(0.92f, 0.24f), u.p(0.82f, 0.28f), u.p(0.78f, 0.38f),
                    u.p(0.74f, 0.28f), u.p(0.64f, 0.24f), u.p(0.74f, 0.22f)},
              0xFFFFFF, kInk, u.w(0.01f));
      break;
    case ItemIcon::Coins:
      ellipse(out, u.r(0.1f, 0.45f, 0.45f, 0.4f), c, kInk, u.w(0.02f));
      ellipse(out, u.r(0.4f, 0.2f, 0.45f, 0.4f), c, kInk, u.w(0.02f));
      break;
    case ItemIcon::Coin:
      ellipse(out, u.r(0.2f, 0.2f, 0.6f, 0.6f), c, kInk, u.w(0.03f));
      ellipse(out, u.r(0.32f, 0.32f, 0.36f, 0.36f), mix(c, 0xFFFFFF, 0.3f));
      break;
    case ItemIcon::Knife:
      polygon(out, {u.p(0.1f, 0.55f), u.p(0.6f, 0.42f), u.p(0.6f, 0.58f)}, kMetal, kInk, u.w(0.02f));
      roundRect(out, u.r(0.58f, 0.42f, 0.34f, 0.16f), u.s * 0.05f, c, kInk, u.w(0.02f));
      break;
    case ItemIcon::MemoryStick:
      roundRect(out, u.r(0.1f, 0.35f, 0.55f, 0.3f), u.s * 0.06f, c, kInk, u.w(0.02f));
      rect(out, u.r(0.65f, 0.4f, 0.25f, 0.2f), kMetal, kInk, u.w(0.02f));
      break;
    case ItemIcon::MemoryCard: memoryCard(out, u, u.r(0.3f, 0.2f, 0.4f, 0.55f)); break;
    case ItemIcon::StickAndCard:
      roundRect(out, u.r(0.05f, 0.15f, 0.5f, 0.28f), u.s * 0.06f, c, kInk, u.w(0.02f));
      rect(out, u.r(0.55f, 0.2f, 0.2f, 0.18f), kMetal, kInk, u.w(0.02f));
      memoryCard(out, u, u.r(0.5f, 0.45f, 0.34f, 0.46f));
      break;
    case ItemIcon::Ink:
      rect(out, u.r(0.25f, 0.35f, 0.5f, 0.5f), c, kInk, u.w(0.02f));
      rect(out, u.r(0.38f, 0.2f, 0.24f, 0.15f), kInk);
      rect(out, u.r(0.32f, 0.5f, 0.36f, 0.2f), kPaper);
      text(out, u.r(0.32f, 0.5f, 0.36f, 0.2f), "INK", u.s * 0.14f, kInk, rt::Align::Centre, true);
      break;
    case ItemIcon::Paper: paper(out, u, u.r(0.2f, 0.1f, 0.6f, 0.8f), true); break;
    case ItemIcon::PaperHalfLeft:
      polygon(out, {u.p(0.2f, 0.1f), u.p(0.55f, 0.1f), u.p(0.48f, 0.4f), u.p(0.56f, 0.6f), u.p(0.5f, 0.9f), u.p(0.2f, 0.9f)},
              kPaper, kInk, u.w(0.02f));
      break;
    case ItemIcon::PaperHalfRight:
      polygon(out, {u.p(0.45f, 0.1f), u.p(0.8f, 0.1f), u.p(0.8f, 0.9f), u.p(0.45f, 0.9f), u.p(0.51f, 0.6f), u.p(0.43f, 0.4f)},
              kPaper, kInk, u.w(0.02f));
      break;
    case ItemIcon::Tablet: tablet(out, u, false); break;
    case ItemIcon::TabletWithCard: tablet(out, u, true); break;
    case ItemIcon::Cube: cube(out, u, c); break;
    case ItemIcon::CubeCut:
      cube(out, u, c);
      line(out, u.p(0.2f, 0.3f), u.p(0.8f, 0.3f), kInk, u.w(0.04f));
      break;
    case ItemIcon::CubeEmpty:
      cube(out, u, c);
      polygon(out, {u.p(0.3f, 0.3f), u.p(0.5f, 0.2f), u.p(0.7f, 0.3f), u.p(0.5f, 0.4f)}, kInk);
      break;
    case ItemIcon::Spray:
      roundRect(out, u.r(0.3f, 0.3f, 0.4f, 0.62f), u.s * 0.08f, c, kInk, u.w(0.02f));
      rect(out, u.r(0.4f, 0.16f, 0.2f, 0.14f), kMetal, kInk, u.w(0.02f));
      rect(out, u.r(0.6f, 0.18f, 0.12f, 0.06f), kInk);
      break;
    case ItemIcon::Magnet: magnet(out, u, c); break;
    case ItemIcon::WireCoil: wireCoil(out, u, 0.2f, 0.2f, 1.0f, c); break;
    case ItemIcon::MagnetOnWire:
      magnet(out, u, c);
      line(out, u.p(0.45f, 0.78f), u.p(0.45f, 0.98f), 0xB87333, u.w(0.04f));
      break;
    case ItemIcon::CutterBlade: cutterPart(out, u, true, false, c); break;
    case ItemIcon::CutterGrip: cutterPart(out, u, false, true, c); break;
    case ItemIcon::Cutter: cutterPart(out, u, true, true, c); break;
    case ItemIcon::PliersJaw: pliersPart(out, u, true, false, c); break;
    case ItemIcon::PliersGrip: pliersPart(out, u, false, true, c); break;
    case ItemIcon::Pliers: pliersPart(out, u, true, true, c); break;
    case ItemIcon::Notebook:
      rect(out, u.r(0.2f, 0.1f, 0.6f, 0.8f), c, kInk, u.w(0.02f));
      for (float y = 0.18f; y < 0.9f; y += 0.12f) ellipse(out, u.r(0.16f, y, 0.08f, 0.06f), kMetal);
      rect(out, u.r(0.35f, 0.25f, 0.35f, 0.12f), kPaper);
      break;
    case ItemIcon::Toy:
      ellipse(out, u.r(0.25f, 0.35f, 0.5f, 0.55f), c, kInk, u.w(0.02f));
      ellipse(out, u.r(0.32f, 0.08f, 0.36f, 0.34f), c, kInk, u.w(0.02f));
      ellipse(out, u.r(0.4f, 0.18f, 0.06f, 0.06f), kInk);
      ellipse(out, u.r(0.54f, 0.18f, 0.06f, 0.06f), kInk);
      rect(out, u.r(0.42f, 0.45f, 0.16f, 0.04f), kInk);  // the coin slot
      break;
    case ItemIcon::Eraser:
      polygon(out, {u.p(0.15f, 0.55f), u.p(0.55f, 0.3f), u.p(0.85f, 0.45f), u.p(0.45f, 0.7f)}, c, kInk, u.w(0.02f));
      polygon(out, {u.p(0.15f, 0.55f), u.p(0.45f, 0.7f), u.p(0.45f, 0.8f), u.p(0.15f, 0.65f)}, mix(c, kInk, 0.3f), kInk,
              u.w(0.02f));
      break;
    case ItemIcon::ClockHand: clockHand(out, u, {0.5f, 0.85f}, {0.5f, 0.2f}, c); break;
    case ItemIcon::ClockHands:
      clockHand(out, u, {0.35f, 0.85f}, {0.35f, 0.15f}, c);
      clockHand(out, u, {0.65f, 0.85f}, {0.65f, 0.4f}, c);
      break;
    case ItemIcon::Lamp:
      polygon(out, {u.p(0.25f, 0.45f), u.p(0.35f, 0.12f), u.p(0.65f, 0.12f), u.p(0.75f, 0.45f)}, c, kInk, u.w(0.02f));
      rect(out, u.r(0.47f, 0.45f, 0.06f, 0.35f), kMetalDark);
      rect(out, u.r(0.3f, 0.8f, 0.4f, 0.08f), kMetalDark);
      break;
    case ItemIcon::Flower:
      line(out, u.p(0.5f, 0.5f), u.p(0.5f, 0.95f), 0x3F8F3F, u.w(0.05f));
      for (int i = 0; i < 5; ++i) {
        static constexpr float kPetal[5][2] = {{0.5f, 0.2f}, {0.72f, 0.36f}, {0.63f, 0.62f}, {0.37f, 0.62f}, {0.28f, 0.36f}};
        ellipse(out, u.r(kPetal[i][0] - 0.12f, kPetal[i][1] - 0.12f, 0.24f, 0.24f), c, kInk, u.w(0.01f));
      }
      ellipse(out, u.r(0.42f, 0.36f, 0.16f, 0.16f), kGold);
      break;
    case ItemIcon::Stick: line(out, u.p(0.1f, 0.85f), u.p(0.9f, 0.15f), c, u.w(0.08f)); break;
    case ItemIcon::Unlocker:
      line(out, u.p(0.15f, 0.8f), u.p(0.7f, 0.25f), kMetal, u.w(0.05f));
      line(out, u.p(0.7f, 0.25f), u.p(0.85f, 0.3f), kMetal, u.w(0.05f));
      roundRect(out, u.r(0.08f, 0.7f, 0.22f, 0.2f), u.s * 0.05f, c, kInk, u.w(0.02f));
      break;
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
  // A dark wooden rail down the stage's edge, on into the margin of a wider phone, with a soft
  // shade cast on the room beside it.
  rect(out, {bar.x - 14, bar.y, 11, bar.h}, 0);
  horizontalFill(out, 0, 0);
  out.gradients.back().fromAlpha = 0;
  out.gradients.back().toAlpha = 0.28f;
  rect(out, {bar.x - 3, bar.y, bar.w + 10, bar.h}, kRail);
  horizontalFill(out, mix(kRail, 0xFFFFFF, 0.2f), mix(kRail, 0, 0.3f));
  for (float x : {bar.x - 2, bar.x + bar.w + 5})
    line(out, {x, bar.y}, {x, bar.y + bar.h}, mix(kRail, 0xFFFFFF, 0.35f), 1.5f);
  return out;
}

rt::Look itemTile(rt::Rect slot, ItemIcon icon, rt::Rgb colour, std::string_view label, bool highlighted) {
  rt::Look out;
  const rt::Rect card{slot.x + 1, slot.y, slot.w - 2, slot.h};
  if (highlighted) {
    roundRect(out, card, 8, kGlow, kGlowEdge, 2.5f);
    verticalFill(out, 0xFFF4C8, 0xF2C24E);
  } else {
    roundRect(out, card, 8, kTile, kTileEdge, 1);
    verticalFill(out, 0xFFFDF8, 0xE4DACA);
  }
  // A label of two words too long for one line takes two, broken at the space nearest its
  // middle; the icon has the rest of the tile.
  std::size_t cut = std::string_view::npos;
  const auto offMiddle = [&](std::size_t i) { return std::abs(2 * static_cast<int>(i) - static_cast<int>(label.size())); };
  if (label.size() > 9)
    for (std::size_t i = 0; i < label.size(); ++i)
      if (label[i] == ' ' && (cut == std::string_view::npos || offMiddle(i) < offMiddle(cut))) cut = i;
  constexpr float kLine = 15;
  const float labelH = cut == std::string_view::npos ? kLine : 2 * kLine;
  const rt::Rect box{slot.x + 4, slot.y + 3, slot.w - 8, slot.h - labelH - 5};
  contactShadow(out, {box.x + box.w * 0.2f, box.y + box.h * 0.78f, box.w * 0.6f, box.h * 0.3f}, 0.22f);
  // Icons keep a margin inside their square; on a tile they may fill it.
  out.append(itemIcon({box.x, box.y - box.h * 0.08f, box.w, box.h * 1.16f}, icon, colour));
  const rt::Rgb ink = highlighted ? 0x5A3300 : kInk;
  const float y = slot.y + slot.h - labelH - 3;
  if (cut == std::string_view::npos) {
    text(out, {slot.x, y, slot.w, kLine + 2}, label, kLabelSize, ink);
  } else {
    text(out, {slot.x, y, slot.w, kLine + 2}, label.substr(0, cut), kLabelSize, ink);
    text(out, {slot.x, y + kLine, slot.w, kLine + 2}, label.substr(cut + 1), kLabelSize, ink);
  }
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
// tells it from the others ("melted chocolate") where two could be confused. Colours are the
// ones the rooms draw the things in.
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
    Entry{"Cloth3", {ItemIcon::Cloth, kCloth, "dirty cloth"}},
    Entry{"Cloth3b", {ItemIcon::ClothWashed, kBlue, "clean cloth"}},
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
    Entry{"Choc45", {ItemIcon::ChocolateBaked, kChoc, "melted chocolate"}},
    Entry{"Choc55", {ItemIcon::ChocolateClean, kChoc, "chocolate"}},
    Entry{"Cloth5", {ItemIcon::Cloth, 0xC8433A, "cloth"}},
    Entry{"Coins5", {ItemIcon::Coins, kKey1, "coins"}},
    Entry{"Key5", {ItemIcon::Key, kKey1, "key"}},
    Entry{"Knife5", {ItemIcon::Knife, 0x9C6B3C, "knife"}},
    // room 6
    Entry{"Flash6", {ItemIcon::MemoryStick, kRed, "USB stick"}},
    Entry{"Flash6c", {ItemIcon::MemoryCard, kBlue, "SD card"}},
    Entry{"Flash6b", {ItemIcon::StickAndCard, kRed, "stick and card"}},
    Entry{"Ink6", {ItemIcon::Ink, 0x2F3F8F, "ink"}},
    Entry{"Key16", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key26", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Paper6", {ItemIcon::Paper, kPaper, "paper"}},
    // room 7
    Entry{"Cutter7", {ItemIcon::CutterBlade, kOrange, "cutter blades"}},
    Entry{"Cutter7b", {ItemIcon::CutterGrip, kOrange, "cutter handle"}},
    Entry{"Cutter7c", {ItemIcon::Cutter, kOrange, "cutter"}},
    Entry{"Key17", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key27", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers7", {ItemIcon::Pliers, kRed, "pliers"}},
    // room 7b
    Entry{"Hint7b1", {ItemIcon::PaperHalfLeft, kPaper, "torn note"}},
    Entry{"Hint7b2", {ItemIcon::PaperHalfRight, kPaper, "torn note"}},
    Entry{"Hint7b3", {ItemIcon::Paper, kPaper, "note"}},
    Entry{"Ipad7b1", {ItemIcon::MemoryCard, kSdBlue, "SD card"}},
    Entry{"Ipad7b2", {ItemIcon::Tablet, kGrey, "tablet"}},
    Entry{"Ipad7b3", {ItemIcon::TabletWithCard, kGrey, "tablet with card"}},
    Entry{"Key17b", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key27b", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers7b", {ItemIcon::Pliers, kBlue, "pliers"}},
    Entry{"Sd7b", {ItemIcon::MemoryCard, kSdBlue, "SD card"}},
    // room 8
    Entry{"Cloth8", {ItemIcon::Cloth, kGreen, "cloth"}},
    Entry{"Cube8", {ItemIcon::Cube, kRed, "cube"}},
    Entry{"Cube8b", {ItemIcon::CubeCut, kRed, "cut cube"}},
    Entry{"Cube8c", {ItemIcon::CubeEmpty, kRed, "empty cube"}},
    Entry{"Key18", {ItemIcon::Key, kKey1, "key 1"}},
    Entry{"Key28", {ItemIcon::Key, kKey2, "key 2"}},
    Entry{"Pliers8a", {ItemIcon::PliersJaw, kRed, "pliers head"}},
    Entry{"Pliers8b", {ItemIcon::PliersGrip, kRed, "pliers handles"}},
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
    Entry{"Magnet10c", {ItemIcon::MagnetOnWire, kRed, "magnet on wire"}},
    Entry{"Notebook10", {ItemIcon::Notebook, kBlue, "notebook"}},
    Entry{"Screw10a", {ItemIcon::Screw, 0xD0D6DC, "screw"}},
    Entry{"Screw10b", {ItemIcon::Screw, kKey3, "screw"}},
    Entry{"Screw10c", {ItemIcon::Screws, kGrey, "2 screws"}},
    // room 11
    Entry{"Coin11", {ItemIcon::Coin, kKey1, "coin"}},
    Entry{"Hammer11", {ItemIcon::HammerHead, kGrey, "hammer head"}},
    Entry{"Hammer11b", {ItemIcon::HammerHandle, kGrey, "hammer handle"}},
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
    Entry{"Pointers112", {ItemIcon::ClockHand, 0x1F1F24, "clock hand"}},
    Entry{"Pointers12", {ItemIcon::ClockHands, 0x1F1F24, "clock hands"}},
    Entry{"Spray12", {ItemIcon::Spray, 0xD2453A, "spray"}},
    // room 13
    Entry{"Cutter113", {ItemIcon::CutterBlade, kGreen, "cutter blades"}},
    Entry{"Cutter213", {ItemIcon::CutterGrip, kGreen, "cutter handle"}},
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
