#include "art/room07.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kFelt = 0x2E7D4F;
constexpr rt::Rgb kFeltDark = 0x1F5C39;
constexpr rt::Rgb kPocket = 0x141414;
constexpr rt::Rgb kChalk = 0xF4F1E6;
constexpr rt::Rgb kSteel = 0x7D8791;
constexpr rt::Rgb kSteelDark = 0x4A525A;
constexpr rt::Rgb kRubber = 0x2A2D33;
constexpr rt::Rgb kMat = 0x23262B;
constexpr rt::Rgb kPad = 0x2F6FB3;
constexpr rt::Rgb kConsole = 0x1E2A33;
constexpr rt::Rgb kLcd = 0xA9D8B8;
constexpr rt::Rgb kLampLight = 0xFFE7A8;

// A games room: slate-blue walls with a diamond paper, a dark plank floor, a brick-red accent.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0x9FB4C2, .floor = 0x6E4E37, .wood = 0x9A6236, .woodDark = 0x4E2F1A, .metal = 0xD9A441,
                .fabric = 0x2F6FB3, .accent = 0xB5473A, .ink = 0x2A2A2A, .paper = 0xFFF8E7},
    .wall = WallKind::Diamonds,
    .floor = FloorKind::Planks,
    .pattern = 0x8CA3B3,
    .board = 48,
};
constexpr const Palette& kP = kRoom.palette;

// The room's own door, table and plant: a plank door with a lever, a walnut billiard table on
// square legs, a snake plant in a grey cylinder.
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Planks, .leaf = 0x9A6236, .frame = 0x4E2F1A, .metal = 0xD9A441, .lever = true,
                               .keyhole = 0xD9A441};
constexpr TableStyle kBilliard{.wood = 0x7A4A26, .depth = 0.34f, .topBoard = 0.2f, .leg = 0.07f};
constexpr PlantStyle kPlant{.kind = PlantKind::Blades, .leaf = 0x4F8F4A, .pot = 0x8A949C, .shape = PotShape::Cylinder, .potHeight = 0.32f};

// ---- the views -----------------------------------------------------------------------------

// The lamp over the billiard table lights the room; the close-ups take it from above and to
// the right.
constexpr Light kLight{.at = {560, -60}, .colour = kLampLight, .glow = 0.3f, .dark = 0.36f};
constexpr View kMain{.horizon = 336, .eye = {400, 170}, .light = {.at = {478, 160}, .colour = kLampLight, .glow = 0.4f, .dark = 0.36f},
                     .ceiling = 10};
constexpr View kTableView{.horizon = 260, .eye = {360, -40}, .light = {.at = {360, 100}, .colour = kLampLight, .glow = 0.4f, .dark = 0.36f}};
constexpr View kNear{.horizon = 420, .eye = {400, 200}, .light = kLight};
constexpr View kWall{.horizon = 470, .eye = {400, 230}, .light = kLight};
constexpr View kDown{.horizon = 130, .eye = {400, -200}, .light = kLight};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainCloset{18, 74, 120, 262};
constexpr rt::Rect kMainDarts{170, 56, 96, 96};
constexpr rt::Rect kMainTreadmill{150, 190, 190, 146};
constexpr rt::Rect kMainTable{360, 232, 236, 110};
constexpr rt::Rect kMainTrampoline{170, 348, 210, 76};
constexpr rt::Rect kMainDoor{612, 84, 108, 252};

// The billiard close-up.
constexpr rt::Rect kNearTable{160, 170, 400, 180};
constexpr rt::Rect kNearTreadmill{8, 170, 140, 160};
constexpr rt::Rect kNearTrampoline{190, 358, 230, 64};
constexpr rt::Rect kNearDoor{612, 40, 100, 220};

// The pocket.
constexpr rt::Rect kPocketHole{230, 150, 300, 210};
constexpr rt::Rect kGripInPocket{300, 220, 160, 70};

// The balls.
constexpr float kBallSize = 112;
constexpr float kBallRowY = 96;
constexpr rt::Rect kBallRow{96, 86, 540, 132};
constexpr rt::Rect kBallCluster{440, 30, 250, 150};
constexpr rt::Rect kFeltSafe{90, 232, 120, 120};
constexpr rt::Rect kChalkDigits{230, 240, 420, 104};

// The closet.
constexpr rt::Rect kCloset{250, 30, 240, 390};
constexpr rt::Rect kPliersOnShelf{300, 236, 140, 64};

// The dartboard.
constexpr rt::Rect kBoard{250, 40, 300, 300};
constexpr rt::Rect kSwungBoard{130, 40, 90, 300};
constexpr rt::Rect kWallSafe{290, 110, 220, 190};

// The safe.
constexpr rt::Rect kSafe{230, 60, 300, 320};
constexpr rt::Rect kKeyInSafe{305, 196, 150, 56};

// The lock.
constexpr float kWheelW = 96, kWheelH = 230, kWheelGap = 24;
constexpr float kWheelTop = 136;
constexpr float kWheelsLeft = 400 - 2 * kWheelW - 1.5f * kWheelGap;

// The treadmill.
constexpr rt::Rect kTreadmill{90, 60, 560, 330};
constexpr rt::Rect kBladeOnBelt{380, 270, 150, 64};

// The keypad: its digit keys, the display over them.
constexpr float kKeyW = 84, kKeyH = 60, kKeyGap = 10;
constexpr float kKeysLeft = 160, kKeysTop = 132;

// The trampoline.
constexpr rt::Rect kTrampoline{130, 120, 480, 270};
constexpr rt::Rect kKeyInMat{300, 215, 160, 56};

// The door.
constexpr rt::Rect kDoor{250, 20, 240, 400};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainTrampoline, kBannerArea));
static_assert(!overlaps(kNearTrampoline, kBannerArea) && !overlaps(kNearDoor, kItemBar));
static_assert(kKeysTop + 4 * kKeyH + 3 * kKeyGap <= kBannerArea.y);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kSafe.y + kSafe.h <= kBannerArea.y);

void ring(rt::Look& out, rt::Rect r, rt::Rgb colour, float width) {
  rt::Prim p;
  p.kind = rt::PrimKind::Ellipse;
  p.box = r;
  p.filled = false;
  p.stroke = colour;
  p.strokeWidth = width;
  out.push(p);
}

rt::Point centreOf(rt::Rect r) { return r.centre(); }

// A thing drawn square on, lit across its own rectangle by the view's light.
rt::Look lit(rt::Look&& look, rt::Rect r, const View& v) {
  shade(look, 0, r, v.light);
  return std::move(look);
}

// The lamp over the billiard table, its shade's lower rim at (x, y): the room's light.
void billiardLamp(rt::Look& out, float x, float y, float w) {
  glowAt(out, x - w * 1.6f, y - w * 0.3f, w * 3.2f, w * 1.8f, kLampLight, 0.5f);
  line(out, {x, kBledTop}, {x, y - 24}, kSteelDark, 2);
  polygon(out, {{x - w / 2, y}, {x - w / 4, y - 26}, {x + w / 4, y - 26}, {x + w / 2, y}}, kFelt, kFeltDark, 2);
  ellipse(out, {x - w * 0.4f, y - 5, w * 0.8f, 10}, 0xFFF4C8);
}

// The felt seen close, filling the view: one smooth cloth, brightest in the lamp's pool.
void felt(rt::Look& out) {
  rect(out, rt::kBledStage, kFelt);
  radialFill(out, {400, 200}, 620, 440, mix(kFelt, kLampLight, 0.12f), kFeltDark);
}

// A walnut rail of the table seen close, grained along its length, lit at `lit` on the side
// by the felt and in shade at `dark`, its far side.
void rail(rt::Look& out, rt::Rect r, rt::Point lit, rt::Point dark) {
  rect(out, r, kBilliard.wood);
  linearFill(out, lit, mix(kBilliard.wood, kLampLight, 0.12f), dark, mix(kBilliard.wood, kBlack, 0.3f));
  grain(out, r, kP.woodDark, r.w < r.h);
}

// ---- props of this room ------------------------------------------------------------------

// Billiard balls as they are coloured in a set: 1 to 8 solid, 9 to 15 striped in the colour
// of the number eight lower.
rt::Rgb ballColour(int n) {
  static constexpr std::array<rt::Rgb, 8> kColours{0xF2C230, 0x2957A4, 0xD1342B, 0x6A3D9A,
                                                   0xEE7D2B, 0x2E8B4E, 0x8B2A2A, 0x151515};
  return kColours[static_cast<std::size_t>((n - 1) % 8)];
}

// A ball with its number on a white disc; `numbered` false draws it turned away (plain).
rt::Look ball(rt::Rect r, int n, bool numbered = true) {
  rt::Look out;
  const rt::Rgb c = ballColour(n);
  const bool striped = n > 8;
  // Round in the lamp's light from above, on its own shadow on the felt.
  contactShadowAt(out, r.x + r.w * 0.05f, r.y + r.h * 0.75f, r.w, r.h * 0.35f, 0.45f);
  ellipse(out, r, striped ? kWhite : c, mix(c, kBlack, 0.45f), std::max(1.0f, r.w * 0.02f));
  radialFill(out, {r.x + r.w * 0.38f, r.y + r.h * 0.3f}, r.w * 0.8f, r.h * 0.8f, mix(out.back().fill, kWhite, 0.25f),
             mix(out.back().fill, kBlack, 0.4f));
  if (striped) roundRect(out, {r.x + r.w * 0.03f, r.y + r.h * 0.24f, r.w * 0.94f, r.h * 0.52f}, r.h * 0.22f, c);
  if (numbered) {
    const float d = r.w * 0.5f;
    ellipse(out, {r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d}, kWhite, mix(c, kBlack, 0.3f), 1);
    text(out, {r.x, r.y + (r.h - d) / 2, r.w, d}, std::to_string(n), d * (n > 9 ? 0.56f : 0.7f), kBlack,
         rt::Align::Centre, true);
  }
  faint(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.18f, r.y + r.h * 0.1f, r.w * 0.26f, r.h * 0.18f}, kWhite, 0.55f);
  return out;
}

// The balls of the password in a row inside `area`, left to right.
rt::Look ballRow(rt::Rect area, const Room7Content& c, bool numbered) {
  rt::Look out;
  const float n = static_cast<float>(c.passwordBalls.size());
  const float d = std::min(area.h, area.w / (n + (n - 1) * 0.25f));
  const float gap = d * 0.25f;
  const float left = area.x + (area.w - (n * d + (n - 1) * gap)) / 2, top = area.y + (area.h - d) / 2;
  for (std::size_t i = 0; i < c.passwordBalls.size(); ++i)
    add(out, ball({left + static_cast<float>(i) * (d + gap), top, d, d}, c.passwordBalls[i], numbered));
  return out;
}


// A billiard table standing in the room: its walnut body and legs, the felt on its top in a
// rail with six pockets, the rail's diamonds, as `v` sees it.
Quad feltOf(const View& v, rt::Rect r) {
  const Quad t = tableTop(v, r, kBilliard);
  return {onQuad(t, 0.05f, 0.1f), onQuad(t, 0.95f, 0.1f), onQuad(t, 0.95f, 0.9f), onQuad(t, 0.05f, 0.9f)};
}
// Pockets 0 to 5: back left, back middle, back right, front left, front middle, front right.
rt::Point pocketCentre(const View& v, rt::Rect r, int i) {
  return onQuad(feltOf(v, r), 0.5f * static_cast<float>(i % 3), i < 3 ? 0.0f : 1.0f);
}

rt::Look billiardTable(const View& v, rt::Rect r) {
  rt::Look out;
  footShadow(out, v, {r, kBilliard.depth}, 0.5f);
  add(out, table(v, r, kBilliard));
  const Quad f = feltOf(v, r);
  quad(out, f, kFelt, kFeltDark, 1.5f);
  radialFill(out, onQuad(f, 0.5f, 0.5f), r.w * 0.6f, r.h * 0.5f, mix(kFelt, kLampLight, 0.15f), kFeltDark);
  // The head string, as chalked on a real cloth.
  line(out, onQuad(f, 0.25f, 0.05f), onQuad(f, 0.25f, 0.95f), mix(kFelt, kWhite, 0.15f), 1);
  const float pr = std::max(4.0f, r.h * 0.045f);
  for (int i = 0; i < 6; ++i) {
    const rt::Point c = pocketCentre(v, r, i);
    ellipse(out, {c.x - pr, c.y - pr * 0.7f, 2 * pr, 1.4f * pr}, kPocket, kBilliard.wood, 1);
  }
  // Diamonds on the front rail.
  const rt::Point a{r.x, r.y + r.h * kBilliard.topBoard * 0.5f};
  for (int i = 1; i < 8; ++i)
    if (i != 4) ellipse(out, {a.x + r.w * static_cast<float>(i) / 8 - 2, a.y - 2, 4, 4}, kP.paper);
  return out;
}

// Where the balls lie on the felt of a table drawn in r.
rt::Rect ballsOn(const View& v, rt::Rect r, float w, float h) {
  const rt::Point c = onQuad(feltOf(v, r), 0.6f, 0.45f);
  return {c.x - w / 2, c.y - h * 0.7f, w, h};
}

// A tall two-door cupboard, its doors panelled, the keyhole key 1 opens. Open, its doors stand
// swung out to both sides and its two shelves show.
rt::Rect closetRightDoor(rt::Rect r) { return {r.x + r.w, r.y + r.h * 0.03f, r.w * 0.3f, r.h * 0.92f}; }
rt::Rect closetLeftDoor(rt::Rect r) { return {r.x - r.w * 0.3f, r.y + r.h * 0.03f, r.w * 0.3f, r.h * 0.92f}; }
float closetShelfY(rt::Rect r, int i) { return r.y + r.h * (0.42f + 0.28f * static_cast<float>(i)); }

rt::Look swungDoor(rt::Rect d, bool hingeLeft) {
  rt::Look out;
  const float near = d.h * 0.06f;
  if (hingeLeft)
    polygon(out, {{d.x, d.y + near}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h - near}}, kP.wood, kP.woodDark, 2);
  else
    polygon(out, {{d.x, d.y}, {d.x + d.w, d.y + near}, {d.x + d.w, d.y + d.h - near}, {d.x, d.y + d.h}}, kP.wood, kP.woodDark, 2);
  const rt::Rgb panel = mix(kP.wood, kP.woodDark, 0.25f);
  for (float fy : {0.12f, 0.54f}) rect(out, {d.x + d.w * 0.2f, d.y + d.h * fy, d.w * 0.6f, d.h * 0.3f}, panel);
  return out;
}

rt::Look closet(const View& v, rt::Rect r, bool open) {
  rt::Look out;
  footShadow(out, v, {r, 0.08f});
  block(out, v, {r, 0.08f}, kP.wood, kP.woodDark);
  const std::size_t from = out.size();
  rect(out, {r.x - 4, r.y, r.w + 8, r.h * 0.04f}, kP.woodDark);
  const rt::Rect body = inset(r, r.w * 0.05f);
  if (!open) {
    const float half = body.w / 2;
    const rt::Rgb panel = mix(kP.wood, kP.woodDark, 0.25f);
    for (int i = 0; i < 2; ++i) {
      const rt::Rect d{body.x + static_cast<float>(i) * half, body.y, half, body.h};
      rect(out, d, mix(kP.wood, kP.woodDark, 0.08f), kP.woodDark, 1.5f);
      for (float fy : {0.06f, 0.52f}) rect(out, {d.x + d.w * 0.15f, d.y + d.h * fy, d.w * 0.7f, d.h * 0.4f}, panel);
    }
    const float k = std::max(4.0f, r.w * 0.05f);
    const float cx = body.x + half, cy = body.y + body.h * 0.49f;
    for (float dx : {-1.6f, 0.6f}) ellipse(out, {cx + k * dx, cy - k / 2, k, k}, kP.metal);
    add(out, keyhole({cx + k * 1.1f, cy + k * 1.9f}, k * 1.2f, kP.metal, kBlack));
  } else {
    rect(out, body, mix(kP.woodDark, kP.wood, 0.3f));
    shadeBelow(out, {body.x, body.y, body.w, body.h * 0.3f}, 0.5f);
    for (int i = 0; i < 2; ++i) rect(out, {body.x, closetShelfY(r, i), body.w, r.h * 0.025f}, kP.wood);
    add(out, swungDoor(closetLeftDoor(r), false));
  }
  shade(out, from, r, v.light);
  return out;
}
// A dartboard: twenty black and cream wedges, red and green rings, the bull.
rt::Look dartboard(rt::Rect r, bool darts, bool holes) {
  rt::Look out;
  ellipse(out, r, 0x1A1A1A, 0x5A3A22, std::max(2.0f, r.w * 0.03f));
  const rt::Point c = centreOf(r);
  const float R = r.w * 0.4f;
  for (int i = 0; i < 20; ++i) {
    const double a0 = (static_cast<double>(i) - 0.5) * std::numbers::pi / 10, a1 = a0 + std::numbers::pi / 10;
    const auto at = [&](double a, float rad) {
      return rt::Point{c.x + rad * static_cast<float>(std::sin(a)), c.y - rad * static_cast<float>(std::cos(a))};
    };
    polygon(out, {c, at(a0, R), at((a0 + a1) / 2, R), at(a1, R)}, i % 2 ? 0xEFE3C2 : 0x202020);
  }
  ring(out, {c.x - R * 0.96f, c.y - R * 0.96f, R * 1.92f, R * 1.92f}, 0xC8322B, R * 0.08f);
  ring(out, {c.x - R * 0.6f, c.y - R * 0.6f, R * 1.2f, R * 1.2f}, 0x2E8B4E, R * 0.07f);
  ellipse(out, {c.x - R * 0.12f, c.y - R * 0.12f, R * 0.24f, R * 0.24f}, 0x2E8B4E);
  ellipse(out, {c.x - R * 0.06f, c.y - R * 0.06f, R * 0.12f, R * 0.12f}, 0xC8322B);
  // Where three darts sit (or sat), as fractions of the board.
  constexpr std::array<rt::Point, 3> kSpots{{{0.62f, 0.34f}, {0.4f, 0.56f}, {0.58f, 0.64f}}};
  for (const auto& s : kSpots) {
    const rt::Point tip{r.x + r.w * s.x, r.y + r.h * s.y};
    if (holes) ellipse(out, {tip.x - 2, tip.y - 2, 4, 4}, 0x777777);
    if (!darts) continue;
    const rt::Point tail{tip.x + r.w * 0.16f, tip.y - r.h * 0.12f};
    line(out, tip, tail, kSteel, std::max(2.0f, r.w * 0.018f));
    polygon(out, {tail, {tail.x + r.w * 0.1f, tail.y - r.h * 0.09f}, {tail.x + r.w * 0.08f, tail.y + r.h * 0.01f}},
         0xC8322B, kBlack, 1);
    polygon(out, {tail, {tail.x + r.w * 0.02f, tail.y - r.h * 0.11f}, {tail.x + r.w * 0.1f, tail.y - r.h * 0.09f}},
         0xF2C230, kBlack, 1);
  }
  return out;
}

// The board swung open on its hinge at the left, seen edge-on as a narrow oval.
rt::Look swungBoard(rt::Rect r) {
  rt::Look out;
  ellipse(out, r, 0x3A2615, 0x1A1A1A, 2);
  ellipse(out, inset(r, r.w * 0.18f), 0x5A3A22);
  rect(out, {r.x + r.w - 6, r.y + r.h * 0.45f, 40, 10}, kSteelDark);
  return out;
}

// A steel safe with a four-wheel digit lock and a handle; open, its door stands swung to the
// right and the dark inside shows.
rt::Rect safeDoor(rt::Rect r) { return inset(r, r.w * 0.07f); }
rt::Rect safeOpenDoor(rt::Rect r) {
  const rt::Rect d = safeDoor(r);
  return {d.x + d.w, d.y - d.h * 0.02f, d.w * 0.28f, d.h * 1.04f};
}

rt::Look safeWheelsPlate(rt::Rect d, std::string_view digits) {
  rt::Look out;
  const rt::Rect plate{d.x + d.w * 0.12f, d.y + d.h * 0.16f, d.w * 0.76f, d.h * 0.22f};
  roundRect(out, plate, 6, 0x20252A, kBlack, 1.5f);
  const float cw = plate.w / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect w{plate.x + static_cast<float>(i) * cw + cw * 0.12f, plate.y + plate.h * 0.12f, cw * 0.76f, plate.h * 0.76f};
    roundRect(out, w, 4, 0xECE8DC);
    if (!digits.empty() && w.h >= 20)
      text(out, w, std::string(1, digits[static_cast<std::size_t>(i)]), w.h * 0.7f, kBlack, rt::Align::Centre, true);
  }
  return out;
}

rt::Look safe(rt::Rect r, bool open, std::string_view startDigits);

// The safe's wheels at the combination, laid over its door: the room shows them once the safe
// is open.
rt::NodeDef openSafePlate(rt::Rect r, const Room7Content& c) {
  rt::NodeDef n = rt::picture("safeopen_7", safeDoor(r), safeWheelsPlate(safeDoor(r), c.safeCombination));
  n.visible = false;
  return n;
}

rt::Look safe(rt::Rect r, bool open, std::string_view startDigits) {
  rt::Look out;
  roundRect(out, r, r.w * 0.04f, kSteel, kSteelDark, 2);
  const rt::Rect d = safeDoor(r);
  if (open) {
    rect(out, d, 0x15181B);
    rect(out, {d.x, d.y + d.h * 0.62f, d.w, d.h * 0.03f}, kSteelDark);
    const rt::Rect od = safeOpenDoor(r);
    polygon(out, {{od.x, od.y + od.h * 0.02f}, {od.x + od.w, od.y}, {od.x + od.w, od.y + od.h}, {od.x, od.y + od.h * 0.98f}},
         mix(kSteel, kWhite, 0.15f), kSteelDark, 2);
    return out;
  }
  roundRect(out, d, r.w * 0.03f, mix(kSteel, kWhite, 0.12f), kSteelDark, 2);
  add(out, safeWheelsPlate(d, startDigits));
  // The handle: a hub with three spokes.
  const rt::Point h{d.x + d.w * 0.5f, d.y + d.h * 0.66f};
  const float s = d.w * 0.16f;
  for (int i = 0; i < 3; ++i) {
    const double a = static_cast<double>(i) * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
    line(out, h, {h.x + s * static_cast<float>(std::cos(a)), h.y + s * static_cast<float>(std::sin(a))}, kSteelDark,
         std::max(2.0f, s * 0.22f));
  }
  ellipse(out, {h.x - s * 0.3f, h.y - s * 0.3f, s * 0.6f, s * 0.6f}, kSteelDark);
  return out;
}

// A treadmill seen from the side: the belt on its deck, the upright at the left end with the
// console on top. `keypad` draws the console's keys; `running` lights it and streaks the belt.
rt::Rect treadmillConsole(rt::Rect r) { return {r.x, r.y, r.w * 0.36f, r.h * 0.34f}; }
rt::Rect treadmillBelt(rt::Rect r) { return {r.x + r.w * 0.1f, r.y + r.h * 0.7f, r.w * 0.88f, r.h * 0.16f}; }

rt::Look treadmill(rt::Rect r, bool running) {
  rt::Look out;
  contactShadowAt(out, r.x + r.w * 0.02f, r.y + r.h - 14, r.w, 22, 0.45f);
  const rt::Rect belt = treadmillBelt(r);
  const rt::Rect con = treadmillConsole(r);
  // Upright and handlebar.
  line(out, {con.x + con.w * 0.4f, con.y + con.h}, {belt.x + belt.w * 0.06f, belt.y + belt.h * 0.4f}, kSteelDark,
       std::max(4.0f, r.w * 0.035f));
  line(out, {con.x + con.w * 0.9f, con.y + con.h * 0.8f}, {con.x + con.w * 1.45f, con.y + con.h * 1.1f}, kSteelDark,
       std::max(3.0f, r.w * 0.02f));
  // Deck, belt and feet.
  roundRect(out, {belt.x - 4, belt.y - 4, belt.w + 8, belt.h + 12}, belt.h * 0.4f, kSteel, kSteelDark, 1.5f);
  roundRect(out, belt, belt.h * 0.4f, kRubber);
  if (running) {
    for (int i = 0; i < 6; ++i) {
      const float x = belt.x + belt.w * (0.1f + 0.15f * static_cast<float>(i));
      line(out, {x, belt.y + belt.h * 0.5f}, {x + belt.w * 0.08f, belt.y + belt.h * 0.5f}, 0x8E98A3,
           std::max(1.5f, belt.h * 0.12f));
    }
  }
  for (float fx : {0.02f, 0.94f})
    rect(out, {belt.x + belt.w * fx, belt.y + belt.h + 6, belt.w * 0.04f, r.y + r.h - belt.y - belt.h - 10}, kSteelDark);
  // The console with its screen and a small keypad.
  roundRect(out, con, con.h * 0.15f, kConsole, kBlack, 1.5f);
  const rt::Rect lcd{con.x + con.w * 0.1f, con.y + con.h * 0.12f, con.w * 0.8f, con.h * 0.3f};
  rect(out, lcd, running ? kLcd : mix(kLcd, kConsole, 0.6f));
  for (int i = 0; i < 12; ++i) {
    const float kw = con.w * 0.8f / 4;
    const rt::Rect k{con.x + con.w * 0.1f + static_cast<float>(i % 4) * kw + kw * 0.15f,
                     con.y + con.h * 0.5f + static_cast<float>(i / 4) * con.h * 0.14f, kw * 0.7f, con.h * 0.1f};
    rect(out, k, 0x8AA0B0);
  }
  return out;
}

// The console's face seen close: its screen asks for the code over a small keypad.
rt::Look consoleFace(rt::Rect con) {
  rt::Look out;
  roundRect(out, con, con.h * 0.15f, kConsole, 0xE9D27A, 3);
  const rt::Rect lcd{con.x + con.w * 0.1f, con.y + con.h * 0.12f, con.w * 0.8f, con.h * 0.3f};
  rect(out, lcd, mix(kLcd, kConsole, 0.6f));
  text(out, lcd, "CODE?", std::min(28.0f, lcd.h * 0.7f), kLcd, rt::Align::Centre, true);
  const float kw = con.w * 0.8f / 4;
  for (int i = 0; i < 12; ++i)
    rect(out,
         {con.x + con.w * 0.1f + static_cast<float>(i % 4) * kw + kw * 0.15f,
          con.y + con.h * 0.5f + static_cast<float>(i / 4) * con.h * 0.14f, kw * 0.7f, con.h * 0.1f},
         0x8AA0B0);
  return out;
}

// A round trampoline on short legs: the black mat in a padded blue rim. Cut, the mat has a
// slit across its middle.
rt::Rect trampolineMat(rt::Rect r) { return {r.x + r.w * 0.08f, r.y + r.h * 0.06f, r.w * 0.84f, r.h * 0.56f}; }

rt::Look trampoline(rt::Rect r, bool cut) {
  rt::Look out;
  contactShadowAt(out, r.x, r.y + r.h - 18, r.w, 26, 0.45f);
  const rt::Rect top{r.x, r.y, r.w, r.h * 0.68f};
  for (float fx : {0.12f, 0.36f, 0.6f, 0.84f}) {
    const float x = r.x + r.w * fx;
    line(out, {x, top.y + top.h * 0.7f}, {x + (fx < 0.5f ? -r.w * 0.03f : r.w * 0.03f), r.y + r.h - 8}, kSteelDark,
         std::max(3.0f, r.w * 0.015f));
  }
  ellipse(out, top, kPad, mix(kPad, kBlack, 0.4f), 2);
  const rt::Rect mat = trampolineMat(r);
  ellipse(out, mat, kMat);
  ring(out, inset(mat, mat.h * 0.08f), 0x3B3F46, std::max(1.0f, mat.h * 0.02f));
  if (cut) {
    const rt::Point c = centreOf(mat);
    polygon(out, {{c.x - mat.w * 0.3f, c.y}, {c.x, c.y - mat.h * 0.14f}, {c.x + mat.w * 0.3f, c.y}, {c.x, c.y + mat.h * 0.14f}},
         0x0B0B0B, 0x555A60, 1.5f);
  }
  return out;
}

// The cutter's two pieces and the pliers, as the item bar draws them, grown so that the part
// of the icon's square that the thing takes up fills `spot` (fx ... are that part, in the
// square's units).
rt::Look cutterBlade(rt::Rect r) { return item(iconSquare(r, 0.1f, 0.35f, 0.45f, 0.2f), "Cutter7"); }
rt::Look cutterGrip(rt::Rect r) { return item(iconSquare(r, 0.5f, 0.35f, 0.42f, 0.22f), "Cutter7b"); }
rt::Look pliers(rt::Rect r) { return item(iconSquare(r, 0.1f, 0.2f, 0.82f, 0.6f), "Pliers7"); }
rt::Look keyIn(rt::Rect r, std::string_view prefix) { return item(iconSquare(r, 0.05f, 0.3f, 0.86f, 0.43f), prefix); }

// A chalk arrow from a to b (left to right).
void chalkArrow(rt::Look& out, rt::Point a, rt::Point b) {
  line(out, a, b, kChalk, 5);
  line(out, b, {b.x - 18, b.y - 12}, kChalk, 5);
  line(out, b, {b.x - 18, b.y + 12}, kChalk, 5);
}

// ---- content checks ------------------------------------------------------------------------


void checkContent(const Room7Content& c) {
  for (std::size_t i = 0; i < c.passwordBalls.size(); ++i) {
    const int b = c.passwordBalls[i];
    if (b < 1 || b > 15 || std::find(c.passwordBalls.begin(), c.passwordBalls.begin() + static_cast<std::ptrdiff_t>(i), b) !=
                               c.passwordBalls.begin() + static_cast<std::ptrdiff_t>(i))
      throw std::invalid_argument("room 7's balls are numbered 1 to 15, each drawn once");
  }
  if (treadmillPassword(c).size() != 5) throw std::invalid_argument("room 7's balls must spell five digits");
  // A wheel that has to pass 9 -> 0 to reach its digit is never compared on that step; each
  // digit is reached by plain steps from where its wheel starts, and the lock does not open
  // before the player has turned anything.
  bool ok = c.safeStart.size() == 4 && c.safeCombination.size() == 4 && c.safeCombination != c.safeStart;
  for (std::size_t i = 0; ok && i < 4; ++i)
    ok = c.safeStart[i] >= '0' && c.safeCombination[i] >= c.safeStart[i] && c.safeCombination[i] <= '9';
  if (!ok) throw std::invalid_argument("room 7's safe needs four digits, each reached from its wheel's start without a wrap");
}


rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back = "back_btn20") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// A thing standing on the floor, drawn flat (the treadmill from its side, the trampoline), on
// its shadow and in the view's light.
rt::Look standingFlat(rt::Look&& look, rt::Rect r, const View& v) {
  rt::Look out;
  footShadow(out, v, {{r.x + r.w * 0.05f, r.y + r.h - 8, r.w * 0.9f, 8}, 0.08f}, 0.35f);
  add(out, lit(std::move(look), r, v));
  return out;
}

// The snake plant standing on the floor.
void snakePlant(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {{r.x + r.w * 0.25f, r.y + r.h - 6, r.w * 0.5f, 6}, 0.05f}, 0.4f);
  add(out, lit(plant(r, kPlant), r, v));
}

// The things the main view and the billiard close-up both show: the balls on the table, the
// treadmill, the trampoline and the door.
void aroundTheTable(rt::ScreenDef& s, const View& v, rt::Rect table, rt::Rect mill, rt::Rect tramp, rt::Rect door, float balls,
                    const Room7Content& c) {
  const rt::Rect b = ballsOn(v, table, balls * 2.6f, balls);
  place(s, "balls1_7", b, ballRow(b, c, false));
  place(s, "running1_7", mill, standingFlat(treadmill(mill, false), mill, v));
  place(s, "trampoline1_7", tramp, lit(trampoline(tramp, false), tramp, v));
  place(s, "door1_7", door, art::door(v, door, kDoorStyle));
}

void mainView(rt::Stage& stage, const Room7Content& c) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  wallShadow(bg, {300, 40, 120, 104}, v.light);
  add(bg, window({300, 40, 120, 104}, kP));
  // A cue rack on the wall beside the door.
  for (int i = 0; i < 3; ++i) line(bg, {554.0f + static_cast<float>(i) * 16, 60}, {560.0f + static_cast<float>(i) * 16, 196}, kP.wood, 4);
  rect(bg, {546, 54, 58, 8}, kP.woodDark);
  billiardLamp(bg, 478, 176, 120);
  rt::ScreenDef& s = beginMainView(stage, 185, "Games room", std::move(bg));
  place(s, "billiard1_7", kMainTable, billiardTable(v, kMainTable));
  place(s, "closet1_7", kMainCloset, closet(v, kMainCloset, false));
  place(s, "darts1_7", kMainDarts, dartboard(kMainDarts, true, false));
  aroundTheTable(s, v, kMainTable, kMainTreadmill, kMainTrampoline, kMainDoor, 22, c);
}

void billiardView(rt::Stage& stage, const Room7Content& c) {
  const View& v = kTableView;
  rt::Look bg = roomShell(kRoom, v);
  billiardLamp(bg, 360, 56, 180);
  add(bg, billiardTable(v, kNearTable));
  rt::ScreenDef& s = begin(stage, 186, "Billiard table", std::move(bg));
  const rt::Point pocket = pocketCentre(v, kNearTable, 5);
  rt::Look mark;
  ellipse(mark, {pocket.x - 14, pocket.y - 11, 28, 22}, kPocket, 0xE9D27A, 3);
  aroundTheTable(s, v, kNearTable, kNearTreadmill, kNearTrampoline, kNearDoor, 32, c);
  place(s, "billiard2_7", {pocket.x - 30, pocket.y - 28, 60, 56}, std::move(mark));
}

void pocketView(rt::Stage& stage, int n, std::string_view caption, bool gripThere) {
  rt::Look bg;
  felt(bg);
  // The corner of the table: two rails meeting over the pocket, grained, the room's floor
  // beyond them.
  const rt::Rect floor{730, kBledTop, kBledRight - 730, kBledBottom - kBledTop};
  rect(bg, floor, kP.floor);
  verticalFill(bg, mix(kP.floor, kBlack, 0.3f), kP.floor);
  grain(bg, floor, kP.woodDark);
  rail(bg, {kBledLeft, 380, 730 - kBledLeft, kBledBottom - 380}, {0, 380}, {0, kBledBottom});
  rail(bg, {620, kBledTop, 110, 380 - kBledTop}, {620, 0}, {730, 0});
  rect(bg, {kBledLeft, 372, 620 - kBledLeft, 8}, kFeltDark);
  rect(bg, {612, kBledTop, 8, 380 - kBledTop}, kFeltDark);
  ellipse(bg, inset(kPocketHole, -18), kP.woodDark);
  ellipse(bg, kPocketHole, kPocket);
  faint(bg, rt::PrimKind::Ellipse, inset(kPocketHole, 30), 0x3A3A3A, 0.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn21");
  if (gripThere) place(s, "getcutter2_7", kGripInPocket, cutterGrip(kGripInPocket));
}

// The balls: in their row (the password), or pushed aside (the chalk under them).
void ballsView(rt::Stage& stage, int n, std::string_view caption, bool moved, const Room7Content& c) {
  rt::Look bg;
  felt(bg);
  rail(bg, {kBledLeft, kBledTop, kBledRight - kBledLeft, 22 - kBledTop}, {0, 22}, {0, kBledTop});
  rect(bg, {kBledLeft, 22, kBledRight - kBledLeft, 6}, kFeltDark);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!moved) {
    // Under the row, a chalk arrow runs to a little treadmill: read the balls left to right
    // and type them there.
    const float arrowY = kBallRowY + kBallSize + 74;
    const rt::Rect mill{kBallRow.x + kBallRow.w - 70, arrowY - 70, 130, 110};
    rt::Look chalk;
    chalkArrow(chalk, {kBallRow.x + 20, arrowY}, {mill.x - 10, arrowY});
    add(chalk, treadmill(mill, false));
    place(s, "chalk_7", {kBallRow.x, mill.y, mill.x + mill.w - kBallRow.x, mill.h}, std::move(chalk), true);
    place(s, "moveball_7", kBallRow, ballRow(kBallRow, c, true));
    return;
  }
  // Pushed into a cluster at the top right; the felt they lay on shows the safe's number.
  rt::Look cluster;
  const float d = 70;
  for (std::size_t i = 0; i < c.passwordBalls.size(); ++i) {
    const float x = kBallCluster.x + 14 + static_cast<float>(i % 3) * (d + 4) + (i >= 3 ? (d + 4) / 2 : 0);
    const float y = kBallCluster.y + 8 + (i >= 3 ? d - 4 : 0);
    add(cluster, ball({x, y, d, d}, c.passwordBalls[i], false));
  }
  add(s.background, safe(kFeltSafe, false, ""));
  std::string digits;
  for (char ch : c.safeCombination) digits += std::string(digits.empty() ? "" : " ") + ch;
  text(s.background, kChalkDigits, digits, 84, kChalk, rt::Align::Centre, true);
  place(s, "moveball2_7", kBallCluster, std::move(cluster));
}

void closetView(rt::Stage& stage, int n, std::string_view caption, bool open, bool pliersThere) {
  const View& v = kNear;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, dartboard({620, 70, 150, 150}, true, false));  // beside it
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!open) {
    place(s, "opencloset_7", kCloset, closet(v, kCloset, false));
    return;
  }
  add(s.background, closet(v, kCloset, true));
  // A towel and a ball on the upper shelf, whatever else the closet holds.
  const float top = closetShelfY(kCloset, 0);
  roundRect(s.background, {kCloset.x + 150, top - 46, 60, 46}, 8, 0xD9E3EA);
  add(s.background, ball({kCloset.x + 40, top - 44, 44, 44}, 5, false));
  const rt::Rect door = closetRightDoor(kCloset);
  place(s, "closecloset_7", door, lit(swungDoor(door, true), door, v));
  if (pliersThere) place(s, "getpliers_7", kPliersOnShelf, pliers(kPliersOnShelf));
}

// The round hole in the wall the board hid, in its own shade, wide enough for the square safe
// set in it.
void recess(rt::Look& out, rt::Rect safe) {
  const rt::Point c = safe.centre();
  const float r = std::hypot(safe.w, safe.h) / 2 + safe.w * 0.06f;
  ellipse(out, {c.x - r, c.y - r, 2 * r, 2 * r}, mix(kP.wall, kBlack, 0.45f), mix(kP.wall, kBlack, 0.6f), 3);
  radialFill(out, c, r, r, mix(kP.wall, kBlack, 0.3f), mix(kP.wall, kBlack, 0.62f));
}

// The wall round the dartboard, with the board's hole in the wall once it is swung away.
void dartsView(rt::Stage& stage, int n, std::string_view caption, int stageOfBoard, const Room7Content& c) {
  rt::Look bg = roomShell(kRoom, kWall);
  wallShadow(bg, {600, 50, 150, 130}, kLight);
  add(bg, window({600, 50, 150, 130}, kP));  // beside it
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (stageOfBoard < 2) {
    place(s, stageOfBoard ? "movedarts2_7" : "movedarts1_7", kBoard, dartboard(kBoard, stageOfBoard == 0, stageOfBoard == 1));
    return;
  }
  recess(s.background, kWallSafe);
  place(s, "backdarts_7", kSwungBoard, swungBoard(kSwungBoard));
  place(s, "safe_7", kWallSafe, lit(safe(kWallSafe, false, c.safeStart), kWallSafe, kWall));
  s.things.push_back(openSafePlate(kWallSafe, c));
}

void safeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room7Content& c) {
  rt::Look bg = roomShell(kRoom, kWall);
  recess(bg, kSafe);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn22");
  if (!open) {
    place(s, "opensafe_7", kSafe, lit(safe(kSafe, false, c.safeStart), kSafe, kWall));
    s.things.push_back(openSafePlate(kSafe, c));
    return;
  }
  add(s.background, lit(safe(kSafe, true, c.safeStart), kSafe, kWall));
  // The open door is drawn with the safe; its hotspot lies on it.
  place(s, "closesafe_7", safeOpenDoor(kSafe));
  if (keyThere) place(s, "getkey2_7", kKeyInSafe, keyIn(kKeyInSafe, "Key27"));
}

rt::Rect wheelRect(int k) {
  return {kWheelsLeft + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}

void lockView(rt::Stage& stage, const Room7Content& c) {
  // The safe's door up close: its steel, the plate of four wheels with a step arrow under each.
  rt::Look bg;
  rect(bg, rt::kBledStage, kSteel);
  horizontalFill(bg, mix(kSteel, kBlack, 0.3f), mix(kSteel, kWhite, 0.2f));
  const float plateW = 4 * kWheelW + 3 * kWheelGap + 80;
  roundRect(bg, {kWheelsLeft - 40, 40, plateW, 370}, 18, mix(kSteel, kWhite, 0.12f), kSteelDark, 3);
  text(bg, {kWheelsLeft - 40, 70, plateW, 48}, "Combination", 26, kConsole, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 200, "Safe lock", std::move(bg), "back_btn23");
  lockWheels(s, wheelRect(1), kWheelW + kWheelGap, c.safeStart, {.tail = "_7"});
}

rt::Rect lcdOf(rt::Rect con) { return {con.x + con.w * 0.1f, con.y + con.h * 0.12f, con.w * 0.8f, con.h * 0.3f}; }

void treadmillView(rt::Stage& stage, int n, std::string_view caption, bool running, const Room7Content& c) {
  const View& v = kNear;
  rt::Look bg = roomShell(kRoom, v);
  wallShadow(bg, {620, 40, 150, 130}, v.light);
  add(bg, window({620, 40, 150, 130}, kP));  // beside it
  add(bg, standingFlat(treadmill(kTreadmill, running), kTreadmill, v));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect con = treadmillConsole(kTreadmill), lcd = lcdOf(con);
  if (!running) {
    // The console, drawn again ringed on top, is the hotspot. Once the code is in, its screen
    // shows it.
    place(s, "running2_7", con, consoleFace(con));
    rt::Look code;
    rect(code, lcd, kLcd);
    text(code, lcd, treadmillPassword(c), std::min(28.0f, lcd.h * 0.7f), kConsole, rt::Align::Centre, true);
    place(s, "consoleopen_7", lcd, std::move(code), true).visible = false;
    return;
  }
  text(s.background, lcd, "RUN", 26, kConsole, rt::Align::Centre, true);
  place(s, "getcutter1_7", kBladeOnBelt, cutterBlade(kBladeOnBelt));
}


void keypadView(rt::Stage& stage) {
  rt::Look bg = roomShell(kRoom, kWall);
  roundRect(bg, {130, 20, 470, 400}, 24, kConsole, kBlack, 3);
  horizontalFill(bg, mix(kConsole, kBlack, 0.3f), mix(kConsole, kWhite, 0.12f));
  rt::ScreenDef& s = begin(stage, 203, "Treadmill keypad", std::move(bg), "back_btn24");
  Palette keys = kP;
  keys.accent = 0x3F6F8F;
  keys.woodDark = 0x12222E;
  keys.paper = kWhite;
  keypad(s.things, 7, {kKeysLeft, kKeysTop, kKeyW, kKeyH}, kKeyGap, 110, 72, true, keys, kLcd);
}

void trampolineView(rt::Stage& stage, int n, std::string_view caption, bool cut, bool keyThere) {
  const View& v = kDown;
  rt::Look bg = roomShell(kRoom, v);
  rt::Look tramp = standingFlat(trampoline(kTrampoline, cut), kTrampoline, v);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!cut) place(s, "cuttrampoline_7", trampolineMat(kTrampoline), std::move(tramp));
  else add(s.background, tramp);
  if (keyThere) place(s, "getkey1_7", kKeyInMat, keyIn(kKeyInMat, "Key17"));
}

// The games room's door under a neon sign; open, a passage in the room's night colours, and the
// way on in neon.
void doorView(rt::Stage& stage, int n, std::string_view caption, bool open) {
  const View& v = kNear;
  rt::Look bg = roomShell(kRoom, v);
  glowAt(bg, 540, 20, 220, 110, 0xFF5FB0, 0.45f);
  roundRect(bg, {566, 48, 168, 54}, 10, 0x2A2233);
  text(bg, {566, 48, 168, 54}, "GAMES", 34, 0xFFD6EC, rt::Align::Centre, true);
  snakePlant(bg, v, {560, 250, 90, 170});
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect way = doorOpening(kDoor);
  if (!open) {
    add(s.background, door(v, kDoor, kDoorStyle));
    place(s, "opendoor_7", way);
    return;
  }
  rect(s.background, kDoor, kDoorStyle.frame);
  add(s.background, doorSwung(v, kDoor, kDoorStyle));
  rt::Look beyond;
  corridorBeyond(beyond, way, 0x4B3F6B, 0x2B2F3A, 0xFF9AD2);
  Palette p = kP;
  p.accent = 0xD6338A;
  glowAt(beyond, way.x - 16, way.y + way.h * 0.3f - 34, way.w + 32, 178, 0xFF5FB0, 0.5f);
  nextLevelSign(beyond, way, p);
  jambShade(beyond, way);
  place(s, "golevel10_7", way, std::move(beyond));
}

}  // namespace

std::string treadmillPassword(const Room7Content& content) {
  std::string out;
  for (int b : content.passwordBalls) out += std::to_string(b);
  return out;
}

namespace {

// Every screen of the room, as a row of one table.
enum class V : std::uint8_t { Main, Billiard, Pocket, Balls, Closet, Darts, Safe, Lock, Treadmill, Keypad, Trampoline, Door };
using ScreenOf = ScreenRow<V>;
constexpr ScreenOf kScreens[] = {
    {185, V::Main, 0, 0, "Games room"},
    {186, V::Billiard, 0, 0, "Billiard table"},
    {187, V::Pocket, 1, 0, "Pocket (cutter grip)"},
    {188, V::Pocket, 0, 0, "Pocket"},
    {189, V::Balls, 0, 0, "Balls"},
    {190, V::Balls, 1, 0, "Balls (moved)"},
    {191, V::Closet, 0, 0, "Closet"},
    {192, V::Closet, 1, 1, "Closet (open, pliers)"},
    {193, V::Closet, 1, 0, "Closet (open)"},
    {194, V::Darts, 0, 0, "Dartboard"},
    {195, V::Darts, 1, 0, "Dartboard (no darts)"},
    {196, V::Darts, 2, 0, "Dartboard (swung open)"},
    {197, V::Safe, 0, 0, "Safe"},
    {198, V::Safe, 1, 1, "Safe (open, key)"},
    {199, V::Safe, 1, 0, "Safe (open)"},
    {200, V::Lock, 0, 0, "Safe lock"},
    {201, V::Treadmill, 0, 0, "Treadmill"},
    {202, V::Treadmill, 1, 0, "Treadmill (running, blade)"},
    {203, V::Keypad, 0, 0, "Treadmill keypad"},
    {204, V::Trampoline, 0, 0, "Trampoline"},
    {205, V::Trampoline, 1, 1, "Trampoline (cut, key)"},
    {206, V::Trampoline, 1, 0, "Trampoline (cut)"},
    {207, V::Door, 0, 0, "Door"},
    {208, V::Door, 1, 0, "Door (open)"},
};

void screen(rt::Stage& stage, const Room7Content& c, const ScreenOf& e) {
  const int n = e.n;
  const std::string_view caption = e.caption;
  switch (e.view) {
    case V::Main: mainView(stage, c); break;
    case V::Billiard: billiardView(stage, c); break;
    case V::Pocket: pocketView(stage, n, caption, e.a); break;
    case V::Balls: ballsView(stage, n, caption, e.a, c); break;
    case V::Closet: closetView(stage, n, caption, e.a, e.b); break;
    case V::Darts: dartsView(stage, n, caption, e.a, c); break;
    case V::Safe: safeView(stage, n, caption, e.a, e.b, c); break;
    case V::Lock: lockView(stage, c); break;
    case V::Treadmill: treadmillView(stage, n, caption, e.a, c); break;
    case V::Keypad: keypadView(stage); break;
    case V::Trampoline: trampolineView(stage, n, caption, e.a, e.b); break;
    case V::Door: doorView(stage, n, caption, e.a); break;
  }
}

}  // namespace

void room7(rt::Stage& stage, const Room7Content& c) {
  checkContent(c);
  laterEach(stage, kScreens, [&stage, &c](const ScreenOf& e) { screen(stage, c, e); });
}

}  // namespace art
