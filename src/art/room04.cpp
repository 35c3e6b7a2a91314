#include "art/room04.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kSteel = 0x8A939C;
constexpr rt::Rgb kBearFur = 0xB7794A;
constexpr rt::Rgb kBookRed = 0xB8423A;
constexpr rt::Rgb kGraphite = 0x6E7276;
constexpr rt::Rgb kSafeGrey = 0x4F5B66;
constexpr rt::Rgb kBeam = 0xFFF6C8;

// A child's bedroom: sky-blue wallpaper, honey floorboards, a blue blanket.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xCFE1EC,
      .floor = 0xBF8F5F,
      .wood = 0xB9804A,
      .woodDark = 0x5E3A21,
      .metal = 0xD9A441,
      .fabric = 0x4F77B5,
      .accent = 0xE07A5F,
      .ink = 0x2E3440,
      .paper = 0xFFF9EF,
  };
  return p;
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 300;
constexpr rt::Rect kMainShelves{110, 66, 170, 110};
constexpr rt::Rect kMainBed{16, 238, 236, 130};
constexpr rt::Rect kMainBike{262, 262, 136, 98};
constexpr rt::Rect kMainLockerSpot{404, 214, 116, 144};
constexpr rt::Rect kMainLocker{404, 222, 84, 134};
constexpr rt::Rect kMainBall{488, 322, 32, 32};
constexpr rt::Rect kMainCloset{530, 56, 104, 296};
constexpr rt::Rect kMainDoor{644, 92, 80, 252};

// Bed.
constexpr rt::Rect kBed{40, 150, 650, 250};
constexpr rt::Rect kPillow{95, 196, 190, 76};
constexpr rt::Rect kPillowUp{95, 60, 190, 76};
constexpr rt::Rect kBattery1{145, 222, 96, 48};
constexpr rt::Rect kBear{450, 106, 150, 176};
constexpr rt::Rect kBearMoved{574, 130, 140, 160};
constexpr rt::Rect kKey1Spot{462, 232, 108, 48};

// Bicycle.
constexpr rt::Rect kBike{90, 110, 560, 300};
constexpr rt::Rect kPencilSpot{500, 118, 170, 50};

// Locker.
constexpr rt::Rect kLocker{200, 60, 300, 320};
constexpr rt::Rect kBall{530, 290, 100, 100};
constexpr rt::Rect kBallMoved{622, 290, 100, 100};
constexpr rt::Rect kBattery2{526, 336, 90, 48};
constexpr float kDrawerH = 86, kDrawerStep = 96, kDrawerTop = 86;

// Shelves and book.
constexpr rt::Rect kShelves{130, 60, 460, 330};
constexpr rt::Rect kBook{342, 0, 62, 104};  // stands on the middle board
constexpr rt::Rect kOpenBook{110, 46, 520, 350};

// Closet.
constexpr rt::Rect kCloset{200, 20, 340, 400};
constexpr rt::Rect kDoorL{215, 35, 153, 262};
constexpr rt::Rect kDoorR{372, 35, 153, 262};
constexpr rt::Rect kLeafL{140, 35, 75, 262};
constexpr rt::Rect kLeafR{525, 35, 75, 262};
constexpr rt::Rect kClosetDrawer{215, 306, 310, 92};
constexpr rt::Rect kClosetDrawerInside{215, 306, 310, 42};
constexpr rt::Rect kClosetDrawerOpen{205, 348, 330, 74};
constexpr rt::Rect kHammerSpot{300, 302, 150, 46};
constexpr rt::Rect kProjectorSmall{386, 176, 126, 76};
constexpr rt::Rect kBoxSmall{228, 170, 128, 112};

// Projector.
constexpr rt::Rect kScreenCloth{40, 34, 300, 216};
constexpr rt::Rect kProjector{380, 210, 320, 150};
constexpr rt::Rect kLens{336, 236, 64, 94};
constexpr rt::Rect kSlotSpot{520, 164, 160, 46};
constexpr rt::Rect kCardIn{560, 168, 84, 48};
constexpr rt::Rect kPlaySpot{420, 286, 100, 56};
constexpr rt::Rect kCover{560, 280, 120, 64};
constexpr rt::Rect kCoverDown{560, 362, 120, 50};

// Safe.
constexpr rt::Rect kSafe{130, 30, 480, 386};
constexpr rt::Rect kSafeDoor{150, 50, 440, 346};
constexpr rt::Rect kSafeLeaf{60, 50, 90, 346};
constexpr rt::Rect kKey2Spot{300, 262, 140, 52};
constexpr float kDialW = 96, kDialH = 160, kDialGap = 12, kDialTop = 96;

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 410};

// Drawer lock.
constexpr rt::Rect kLockFront{90, 90, 560, 300};
constexpr float kWheelW = 84, kWheelGap = 24, kWheelTop = 140, kWheelH = 176;

constexpr bool clear(const rt::Rect& r) { return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea); }
static_assert(clear(kMainDoor) && clear(kMainCloset) && clear(kMainLockerSpot) && clear(kMainBed) && clear(kMainBike));
static_assert(clear(kBearMoved) && clear(kBallMoved) && clear(kBall) && clear(kLeafR) && clear(kClosetDrawerOpen));
static_assert(clear(kCoverDown) && clear(kProjector) && clear(kSafeDoor) && clear(kDoor));
static_assert(kDrawerTop + 2 * kDrawerStep + 52 + 92 <= kBannerArea.y);  // drawer 3 pulled out
static_assert(kSafeDoor.x + 20 + 4 * kDialW + 3 * kDialGap <= kSafeDoor.x + kSafeDoor.w);

// ---- small helpers -------------------------------------------------------------------------

void ring(rt::Look& out, rt::Rect r, rt::Rgb colour, float width) {
  rt::Prim p;
  p.kind = rt::PrimKind::Ellipse;
  p.box = r;
  p.filled = false;
  p.stroke = colour;
  p.strokeWidth = width;
  out.push(p);
}

// A part of r given in fractions of its width and height.
rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}
rt::Point at(rt::Rect r, float fx, float fy) { return {r.x + r.w * fx, r.y + r.h * fy}; }

rt::Rgb edgeOf(rt::Rgb c) { return mix(c, kBlack, 0.4f); }

// Scenery runs past the stage's sides, so a wide phone shows the bedroom to its edges.
constexpr float kLeft = -rt::kBleed, kWide = rt::kStageWidth + 2 * rt::kBleed;

// Daylight from the window lights the bedroom: in the main view it comes from the window
// itself, in every close-up from the upper left, where the window stands.
constexpr rt::Point kMainWindow{375, 112};
constexpr rt::Point kLight{120, -40};
constexpr rt::Rgb kDay = 0xFFF8E4;

// The daylight laid over a view drawn so far, lit from `from`.
void light(rt::Look& out, rt::Point from, float floorY) {
  roomLight(out, from.x, from.y, 820, 680, kDay, 0.5f, 0.2f);
  floorShade(out, floorY);
}

// The light of the view being drawn: the window in the main view, kLight in the close-ups.
rt::Point viewLight = kLight;

// Shades the last shape drawn as the daylight falls on it: lit on the side towards the window.
void sideLit(rt::Look& out) { lightLast(out, viewLight); }
rt::Look soft(rt::Rect r, float strength = 0.3f) { return standing(r, strength); }

// A potted plant standing on the floor.
void plant(rt::Look& out, rt::Rect r) {
  add(out, soft({r.x, r.y + r.h - 12, r.w, 22}));
  add(out, pottedPlant(r, roomPalette()));
}

// Wall and floor: plain paper with rows of small dots, a skirting board, boards below, all in
// the daylight. floorY is where the wall meets the floor in that view.
rt::Look roomWalls(float floorY, rt::Point from = kLight) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, {kLeft, kBledTop, kWide, floorY - kBledTop}, p.wall);
  const rt::Rgb dot = mix(p.wall, kWhite, 0.45f);
  for (float y = 30; y < floorY - 30; y += 60)
    for (float x = kLeft + 20 + std::fmod(y, 120.0f) / 2; x < kLeft + kWide; x += 60) ellipse(out, {x, y, 8, 8}, dot);
  rect(out, {kLeft, floorY, kWide, kBledBottom - floorY}, p.floor);
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.3f);
  for (float y = floorY + 18; y < kBledBottom; y += 22 + (y - floorY) * 0.2f)
    line(out, {kLeft, y}, {kLeft + kWide, y}, seam, 1.5f);
  light(out, from, floorY);
  rect(out, {kLeft, floorY - 12, kWide, 12}, mix(p.paper, p.wood, 0.2f));
  line(out, {kLeft, floorY}, {kLeft + kWide, floorY}, p.woodDark, 1.5f);
  return out;
}

// The inside of a cupboard seen close: dark boards behind, a lighter shelf board below, lit
// from the open door.
rt::Look cupboardInside(float shelfY) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, {kLeft, kBledTop, kWide, shelfY - kBledTop}, mix(p.woodDark, p.wood, 0.3f));
  for (float x = kLeft; x < kLeft + kWide; x += 96) line(out, {x, kBledTop}, {x, shelfY}, mix(p.woodDark, kBlack, 0.2f), 2);
  rect(out, {kLeft, shelfY, kWide, kBledBottom - shelfY}, mix(p.wood, p.woodDark, 0.15f));
  rect(out, {kLeft, shelfY, kWide, 8}, mix(p.wood, kWhite, 0.2f));
  light(out, {900, 200}, rt::kStageHeight);
  return out;
}

// ---- small things --------------------------------------------------------------------------

// A bedside-style ball: red with a white and a blue band.
rt::Look ball(rt::Rect r) {
  rt::Look out = soft({r.x, r.y + r.h * 0.8f, r.w, r.h * 0.28f});
  ellipse(out, r, 0xD9453B, edgeOf(0xD9453B), 2);
  radialFill(out, at(r, 0.3f, 0.28f), r.w * 0.8f, r.h * 0.8f, 0xF07868, 0x9A2A22);
  ellipse(out, part(r, 0.3f, 0.02f, 0.4f, 0.96f), kWhite);
  ellipse(out, part(r, 0.42f, 0.04f, 0.16f, 0.92f), 0x3F7CC0);
  faint(out, rt::PrimKind::Ellipse, part(r, 0.16f, 0.12f, 0.3f, 0.22f), kWhite, 0.45f);
  return out;
}

constexpr rt::Rgb kFurEdge = blend(kBearFur, kBlack, 0.4f), kFurLight = blend(kBearFur, kWhite, 0.35f);
constexpr rt::Rgb kBearEye = 0x2B1D14;
constexpr Piece kTeddy[] = {
    {rt::PrimKind::Ellipse, 40, 780, 340, 200, kBearFur, kFurEdge, 2},  // feet
    {rt::PrimKind::Ellipse, 620, 780, 340, 200, kBearFur, kFurEdge, 2},
    {rt::PrimKind::Ellipse, 160, 420, 680, 500, kBearFur, kFurEdge, 2},  // body
    {rt::PrimKind::Ellipse, 300, 550, 400, 300, kFurLight},
    {rt::PrimKind::Ellipse, 0, 460, 240, 300, kBearFur, kFurEdge, 2},  // arms
    {rt::PrimKind::Ellipse, 760, 460, 240, 300, kBearFur, kFurEdge, 2},
    {rt::PrimKind::Ellipse, 160, 0, 220, 180, kBearFur, kFurEdge, 2},  // ears
    {rt::PrimKind::Ellipse, 620, 0, 220, 180, kBearFur, kFurEdge, 2},
    {rt::PrimKind::Ellipse, 200, 40, 600, 440, kBearFur, kFurEdge, 2},  // head
    {rt::PrimKind::Ellipse, 380, 240, 240, 160, kFurLight},
    {rt::PrimKind::Ellipse, 460, 260, 80, 60, kBearEye},
    {rt::PrimKind::Ellipse, 330, 160, 70, 70, kBearEye},
    {rt::PrimKind::Ellipse, 600, 160, 70, 70, kBearEye},
};

// A teddy bear sitting, seen from the front.
rt::Look teddyBear(rt::Rect r) {
  rt::Look out = soft(part(r, 0.04f, 0.88f, 0.92f, 0.16f));
  const std::size_t from = out.size();
  pieces(out, r, kTeddy);
  sideLight(out, from, r.x, r.x + r.w, viewLight.x);
  // A red bow under the chin.
  shapeIn(out, r, {0.5f, 0.46f, 0.36f, 0.4f, 0.36f, 0.52f}, 0xD9453B);
  shapeIn(out, r, {0.5f, 0.46f, 0.64f, 0.4f, 0.64f, 0.52f}, 0xD9453B);
  return out;
}

// A bed seen from its long side: headboard on the left, footboard on the right.
rt::Look bed(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = soft(part(r, 0.02f, 0.94f, 0.96f, 0.08f));
  const rt::Rgb frame = p.wood, edge = edgeOf(p.wood);
  rect(out, part(r, 0.06f, 0.84f, 0.03f, 0.16f), p.woodDark);  // legs
  rect(out, part(r, 0.9f, 0.84f, 0.03f, 0.16f), p.woodDark);
  roundRect(out, part(r, 0, 0, 0.07f, 0.9f), r.w * 0.02f, frame, edge, 2);  // headboard
  sideLit(out);
  roundRect(out, part(r, 0.94f, 0.4f, 0.06f, 0.5f), r.w * 0.015f, frame, edge, 2);  // footboard
  sideLit(out);
  rect(out, part(r, 0.05f, 0.66f, 0.9f, 0.2f), frame, edge, 2);  // rail
  sideLit(out);
  roundRect(out, part(r, 0.06f, 0.46f, 0.88f, 0.22f), r.h * 0.05f, 0xF4F1EA, 0xC9C2B4, 1.5f);  // mattress
  // The blanket over the foot end, folded back at its top.
  roundRect(out, part(r, 0.34f, 0.44f, 0.61f, 0.34f), r.h * 0.05f, p.fabric, edgeOf(p.fabric), 1.5f);
  sideLit(out);
  rect(out, part(r, 0.34f, 0.44f, 0.08f, 0.34f), mix(p.fabric, kWhite, 0.3f));
  for (float f = 0.5f; f < 0.95f; f += 0.09f) ellipse(out, part(r, f, 0.58f, 0.02f, 0.04f), mix(p.fabric, kWhite, 0.5f));
  return out;
}

// The bed's pillow: a long cushion.
rt::Look bedPillow(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.h * 0.4f, 0xF7F4EE, 0xB9B1A2, 2);
  faint(out, rt::PrimKind::RoundRect, part(r, 0.1f, 0.12f, 0.8f, 0.3f), kWhite, 0.7f, r.h * 0.15f);
  line(out, at(r, 0.12f, 0.7f), at(r, 0.88f, 0.7f), 0xD8D0C2, 2);
  return out;
}

// A child's bicycle side on, front to the right, with a basket on its handlebar.
rt::Look bicycle(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = soft(part(r, 0.04f, 0.92f, 0.92f, 0.08f));
  const float rad = std::min(r.w * 0.16f, r.h * 0.3f);
  const rt::Point back{r.x + r.w * 0.2f, r.y + r.h - rad}, front{r.x + r.w * 0.8f, r.y + r.h - rad};
  const float tyre = std::max(3.0f, rad * 0.12f);
  for (rt::Point c : {back, front}) {
    ring(out, {c.x - rad + tyre / 2, c.y - rad + tyre / 2, 2 * rad - tyre, 2 * rad - tyre}, 0x2B2B2B, tyre);
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6;
      line(out, {c.x - std::cos(a) * rad * 0.86f, c.y - std::sin(a) * rad * 0.86f},
           {c.x + std::cos(a) * rad * 0.86f, c.y + std::sin(a) * rad * 0.86f}, 0xB8C2CC, std::max(1.0f, rad * 0.02f));
    }
    ellipse(out, {c.x - rad * 0.1f, c.y - rad * 0.1f, rad * 0.2f, rad * 0.2f}, kSteel);
  }
  const rt::Rgb paint = 0xD9453B;
  const float bar = std::max(3.0f, rad * 0.1f);
  const rt::Point pedal{r.x + r.w * 0.46f, back.y};
  const rt::Point seatTop{r.x + r.w * 0.38f, r.y + r.h * 0.3f};
  const rt::Point head{r.x + r.w * 0.72f, r.y + r.h * 0.32f};
  line(out, back, pedal, paint, bar);
  line(out, back, seatTop, paint, bar);
  line(out, pedal, seatTop, paint, bar);
  line(out, pedal, head, paint, bar);
  line(out, seatTop, head, paint, bar);
  line(out, head, front, paint, bar);
  roundRect(out, {seatTop.x - r.w * 0.07f, seatTop.y - r.h * 0.06f, r.w * 0.14f, r.h * 0.06f}, r.h * 0.03f, 0x2B2B2B);
  line(out, head, {head.x - r.w * 0.03f, r.y + r.h * 0.16f}, kSteel, bar);
  line(out, {head.x - r.w * 0.08f, r.y + r.h * 0.16f}, {head.x + r.w * 0.02f, r.y + r.h * 0.16f}, 0x2B2B2B, bar * 1.3f);
  ellipse(out, {pedal.x - rad * 0.2f, pedal.y - rad * 0.2f, rad * 0.4f, rad * 0.4f}, kSteel, edgeOf(kSteel), 1);
  // The basket, in front of the handlebar.
  const rt::Rect basket = part(r, 0.76f, 0.16f, 0.22f, 0.2f);
  polygon(out, {{basket.x, basket.y}, {basket.x + basket.w, basket.y}, {basket.x + basket.w * 0.9f, basket.y + basket.h},
                {basket.x + basket.w * 0.1f, basket.y + basket.h}},
          mix(p.wood, kWhite, 0.25f), p.woodDark, 1.5f);
  for (float f = 0.25f; f < 0.9f; f += 0.25f)
    line(out, {basket.x + basket.w * f, basket.y}, {basket.x + basket.w * (0.1f + f * 0.8f), basket.y + basket.h},
         p.woodDark, 1);
  line(out, {basket.x + 2, basket.y + basket.h * 0.5f}, {basket.x + basket.w - 2, basket.y + basket.h * 0.5f}, p.woodDark, 1);
  return out;
}

// Where the locker's drawer k (1 to 3) lies, closed, in the locker drawn in r.
rt::Rect lockerDrawer(rt::Rect r, int k) {
  const float s = r.h / 320;
  return {r.x + r.w * 0.05f, r.y + (kDrawerTop - 60 + static_cast<float>(k - 1) * kDrawerStep) * s, r.w * 0.9f,
          kDrawerH * s};
}
// Drawer k pulled out: its inside, and its front lower and wider, over the drawer below.
rt::Rect lockerDrawerInside(rt::Rect r, int k) {
  const rt::Rect d = lockerDrawer(r, k);
  return {d.x, d.y, d.w, 52 * r.h / 320};
}
rt::Rect lockerDrawerOpen(rt::Rect r, int k) {
  const rt::Rect d = lockerDrawer(r, k);
  const float s = r.h / 320;
  return {r.x + r.w * 0.02f, d.y + 52 * s, r.w * 0.96f, 92 * s};
}

rt::Look drawerFace(rt::Rect f, bool open) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rgb face = open ? mix(p.wood, kWhite, 0.12f) : p.wood;
  rect(out, f, face, edgeOf(p.wood), 2);
  rect(out, inset(f, std::max(3.0f, f.h * 0.1f)), mix(face, p.woodDark, 0.12f));
  sideLit(out);
  const float kw = std::max(8.0f, f.w * 0.16f), kh = std::max(4.0f, f.h * 0.14f);
  roundRect(out, {f.x + (f.w - kw) / 2, f.y + f.h * 0.44f, kw, kh}, kh / 2, p.metal, edgeOf(p.metal), 1);
  return out;
}

rt::Look drawerInsideLook(rt::Rect in) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, in, mix(p.woodDark, kBlack, 0.3f));
  shapeIn(out, in, {0, 1, 0.06f, 0.2f, 0.94f, 0.2f, 1, 1}, mix(p.woodDark, p.wood, 0.35f));
  return out;
}

// The locker's body without its drawer fronts.
rt::Look lockerBody(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = soft(part(r, -0.02f, 0.94f, 1.04f, 0.08f));
  rect(out, part(r, 0.06f, 0.9f, 0.06f, 0.1f), p.woodDark);
  rect(out, part(r, 0.88f, 0.9f, 0.06f, 0.1f), p.woodDark);
  rect(out, part(r, 0, 0.05f, 1, 0.86f), mix(p.wood, p.woodDark, 0.2f), edgeOf(p.wood), 2);
  sideLit(out);
  rect(out, part(r, -0.02f, 0, 1.04f, 0.06f), mix(p.wood, kWhite, 0.15f), edgeOf(p.wood), 2);
  return out;
}

rt::Look lockerClosed(rt::Rect r) {
  rt::Look out = lockerBody(r);
  for (int k = 1; k <= 3; ++k) add(out, drawerFace(lockerDrawer(r, k), false));
  return out;
}

// The place on the middle board, in fractions of the shelves' width, where the red book stands.
constexpr std::array<float, 2> kBookGap{0.43f, 0.6f};

// A wall shelf of three boards with books, leaving the red book's place on the middle board.
rt::Look shelves(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  const std::array<rt::Rgb, 6> spines{0x3F7CC0, 0x5E9B5A, 0xE2B13C, 0x8E6BBF, 0x3F9C9C, 0xE58E3A};
  for (int b = 0; b < 3; ++b) {
    const float y = r.y + r.h * (0.32f + 0.34f * static_cast<float>(b));
    // Books standing on this board, left to right, skipping the red book's place.
    float x = r.x + r.w * 0.04f;
    int i = b;
    while (x < r.x + r.w * 0.92f) {
      const float w = r.w * (0.05f + 0.02f * static_cast<float>((i * 7) % 3));
      const float h = r.h * (0.2f + 0.03f * static_cast<float>((i * 5) % 3));
      const bool bookPlace = b == 1 && x + w > r.x + r.w * kBookGap[0] && x < r.x + r.w * kBookGap[1];
      if (bookPlace) {
        x = r.x + r.w * kBookGap[1];
        continue;
      }
      const rt::Rgb c = spines[static_cast<std::size_t>(i % 6)];
      rect(out, {x, y - h, w, h}, c, edgeOf(c), 1);
      rect(out, {x + w * 0.2f, y - h * 0.8f, w * 0.6f, h * 0.08f}, mix(c, kWhite, 0.4f));
      x += w + r.w * 0.005f;
      ++i;
    }
    rect(out, {r.x, y, r.w, r.h * 0.04f}, p.wood, edgeOf(p.wood), 1.5f);
    polygon(out, {{r.x + r.w * 0.1f, y + r.h * 0.04f}, {r.x + r.w * 0.16f, y + r.h * 0.04f}, {r.x + r.w * 0.1f, y + r.h * 0.12f}},
            p.woodDark);
    polygon(out, {{r.x + r.w * 0.9f, y + r.h * 0.04f}, {r.x + r.w * 0.84f, y + r.h * 0.04f}, {r.x + r.w * 0.9f, y + r.h * 0.12f}},
            p.woodDark);
  }
  return out;
}

// The red book standing, spine out, with a pencil drawn on its spine.
rt::Look redBook(rt::Rect r) {
  rt::Look out;
  rect(out, r, kBookRed, edgeOf(kBookRed), 2);
  rect(out, part(r, 0, 0.08f, 1, 0.05f), 0xE2B13C);
  rect(out, part(r, 0, 0.87f, 1, 0.05f), 0xE2B13C);
  add(out, item(part(r, 0.05f, 0.3f, 0.9f, 0.4f), "Pencil4"));
  return out;
}

// Where a shelf board of shelves(r) lies (b = 0 top).
float shelfY(rt::Rect r, int b) { return r.y + r.h * (0.32f + 0.34f * static_cast<float>(b)); }

// ---- the closet ----------------------------------------------------------------------------

rt::Look closetDoorLook(rt::Rect d, bool keyholeSide) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, d, p.wood, edgeOf(p.wood), 2);
  sideLit(out);
  rect(out, inset(d, d.w * 0.14f), mix(p.wood, p.woodDark, 0.18f), edgeOf(p.wood), 1.5f);
  sideLit(out);
  const float kx = keyholeSide ? d.x + d.w * 0.86f : d.x + d.w * 0.1f;
  roundRect(out, {kx - 4, d.y + d.h * 0.45f, 8, d.h * 0.14f}, 4, p.metal, edgeOf(p.metal), 1);
  return out;
}

// A door swung open towards the viewer, seen edge-on: a narrow leaf beside the opening.
rt::Look swungLeaf(rt::Rect leaf, bool hingeOnRight) {
  const Palette& p = roomPalette();
  rt::Look out;
  const float dip = leaf.h * 0.06f;
  if (hingeOnRight)
    polygon(out, {{leaf.x + leaf.w, leaf.y}, {leaf.x, leaf.y - dip}, {leaf.x, leaf.y + leaf.h + dip}, {leaf.x + leaf.w, leaf.y + leaf.h}},
            mix(p.wood, kWhite, 0.1f), edgeOf(p.wood), 2);
  else
    polygon(out, {{leaf.x, leaf.y}, {leaf.x + leaf.w, leaf.y - dip}, {leaf.x + leaf.w, leaf.y + leaf.h + dip}, {leaf.x, leaf.y + leaf.h}},
            mix(p.wood, kWhite, 0.1f), edgeOf(p.wood), 2);
  const float cx = leaf.x + leaf.w / 2;
  roundRect(out, {cx - 4, leaf.y + leaf.h * 0.45f, 8, leaf.h * 0.12f}, 4, p.metal, edgeOf(p.metal), 1);
  return out;
}

rt::Look closetInside(rt::Rect d) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, d, mix(p.woodDark, kBlack, 0.35f));
  rect(out, {d.x, d.y + d.h * 0.82f, d.w, d.h * 0.05f}, mix(p.wood, p.woodDark, 0.3f));
  return out;
}

// A four-wheel combination lock on a drawer front, its wheels showing `digits` (none when
// empty or too small to read).
rt::Look smallLock(rt::Rect r, std::string_view digits) {
  rt::Look out;
  roundRect(out, r, 4, 0x3B4148, 0x1E2226, 1.5f);
  const float w = (r.w - 10) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect c{r.x + 5 + static_cast<float>(i) * w, r.y + 4, w - 3, r.h - 8};
    rect(out, c, 0xF2F0EA);
    if (digits.size() == 4 && c.h >= 16)
      text(out, c, digits.substr(static_cast<std::size_t>(i), 1), std::min(c.h * 0.9f, 20.0f), 0x222222,
         rt::Align::Centre, true);
  }
  return out;
}

// The lamp on the small safe in the broken box: red while locked, green once the dials opened it.
rt::Rect safeLampRect(rt::Rect box) { return part(box, 0.62f, 0.66f, 0.14f, 0.14f); }
rt::Look safeLampSmall(rt::Rect box, rt::Rgb colour) {
  rt::Look out;
  ellipse(out, safeLampRect(box), colour, edgeOf(colour), 1.5f);
  return out;
}

// The wooden box inside the closet: whole, or broken open with the safe inside.
rt::Look woodenBox(rt::Rect r, bool broken) {
  const Palette& p = roomPalette();
  rt::Look out = soft(part(r, 0, 0.92f, 1, 0.1f));
  const rt::Rgb plank = mix(p.wood, kWhite, 0.15f), edge = edgeOf(p.wood);
  if (!broken) {
    rect(out, part(r, 0, 0.1f, 1, 0.9f), plank, edge, 2);
    sideLit(out);
    for (float f = 0.1f + 0.3f; f < 0.99f; f += 0.3f) line(out, at(r, 0, f), at(r, 1, f), edge, 1.5f);
    line(out, at(r, 0.04f, 0.14f), at(r, 0.96f, 0.96f), edge, 3);
    line(out, at(r, 0.96f, 0.14f), at(r, 0.04f, 0.96f), edge, 3);
    rect(out, part(r, -0.02f, 0.02f, 1.04f, 0.1f), mix(plank, p.woodDark, 0.15f), edge, 2);
    return out;
  }
  // Broken: the front planks gone but for jagged stubs; the grey safe stands inside.
  rect(out, part(r, 0, 0.1f, 1, 0.9f), mix(p.woodDark, kBlack, 0.3f), edge, 2);
  roundRect(out, part(r, 0.14f, 0.2f, 0.72f, 0.72f), 4, kSafeGrey, edgeOf(kSafeGrey), 2);
  sideLit(out);
  for (int i = 0; i < 4; ++i)
    ellipse(out, part(r, 0.2f + 0.15f * static_cast<float>(i), 0.38f, 0.1f, 0.1f), 0xD9DEE3, 0x22282E, 1);
  add(out, safeLampSmall(r, 0xD9453B));
  shapeIn(out, r, {0, 0.1f, 0.3f, 0.1f, 0.18f, 0.22f, 0.08f, 0.16f, 0, 0.26f}, plank, edge, 1.5f);
  shapeIn(out, r, {1, 0.1f, 0.62f, 0.1f, 0.78f, 0.2f, 0.9f, 0.15f, 1, 0.3f}, plank, edge, 1.5f);
  shapeIn(out, r, {0, 1, 0.4f, 1, 0.28f, 0.9f, 0.12f, 0.94f, 0, 0.82f}, plank, edge, 1.5f);
  shapeIn(out, r, {1, 1, 0.58f, 1, 0.74f, 0.92f, 1, 0.86f}, plank, edge, 1.5f);
  return out;
}

// A slide projector seen from the front right, lens to the left.
rt::Look projectorBody(rt::Rect r) {
  rt::Look out = soft(part(r, 0, 0.94f, 1, 0.1f));
  const rt::Rgb shell = 0x39424C, edge = 0x1F252B;
  roundRect(out, part(r, 0, 0.12f, 1, 0.88f), r.h * 0.08f, shell, edge, 2);
  sideLit(out);
  roundRect(out, part(r, 0.04f, 0, 0.92f, 0.16f), r.h * 0.06f, mix(shell, kWhite, 0.18f), edge, 1.5f);
  for (float f = 0.1f; f < 0.4f; f += 0.07f) line(out, at(r, f, 0.3f), at(r, f, 0.5f), 0x5F6A75, 3);
  return out;
}

rt::Look lens(rt::Rect r, bool on) {
  rt::Look out;
  roundRect(out, part(r, 0.3f, 0.1f, 0.7f, 0.8f), 6, 0x2B3138, 0x15191D, 2);
  ellipse(out, part(r, 0, 0, 0.6f, 1), 0x2B3138, 0x15191D, 2);
  ellipse(out, part(r, 0.08f, 0.1f, 0.44f, 0.8f), on ? kBeam : 0x6C8AA8, 0x15191D, 1.5f);
  faint(out, rt::PrimKind::Ellipse, part(r, 0.14f, 0.16f, 0.16f, 0.28f), kWhite, 0.5f);
  return out;
}

rt::Look cardSlot(rt::Rect spot) {
  rt::Look out;
  rect(out, {spot.x + 10, spot.y + spot.h - 12, spot.w - 20, 8}, 0x111417);
  text(out, {spot.x, spot.y, spot.w, spot.h - 14}, "CARD", 18, 0xD9DEE3, rt::Align::Centre, true);
  return out;
}

rt::Look playButton(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 8, 0x2E7D4F, 0x174029, 2);
  polygon(out, {at(r, 0.4f, 0.22f), at(r, 0.4f, 0.78f), at(r, 0.66f, 0.5f)}, kWhite);
  return out;
}

rt::Look coverClosed(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 6, 0x4A545F, 0x1F252B, 2);
  for (float f = 0.2f; f < 0.85f; f += 0.15f) line(out, at(r, 0.12f, f), at(r, 0.88f, f), 0x2F363D, 2);
  text(out, part(r, 0, 0.05f, 1, 0.4f), "BATT", 16, 0xD9DEE3, rt::Align::Centre, true);
  return out;
}

// The open battery compartment, with two batteries in or empty.
rt::Look compartment(rt::Rect r, bool batteries) {
  rt::Look out;
  roundRect(out, r, 6, 0x15191D, 0x0B0D0F, 2);
  for (int i = 0; i < 2; ++i) {
    const rt::Rect bay = part(r, 0.08f, 0.12f + 0.44f * static_cast<float>(i), 0.84f, 0.34f);
    if (batteries) add(out, item(bay, "Bat14"));
    else {
      rect(out, bay, 0x23292F);
      rect(out, {bay.x + bay.w - 6, bay.y + bay.h * 0.25f, 4, bay.h * 0.5f}, kSteel);
    }
  }
  return out;
}

rt::Look coverHanging(rt::Rect r) {
  rt::Look out;
  shapeIn(out, r, {0, 0, 1, 0, 0.94f, 1, 0.06f, 1}, 0x4A545F, 0x1F252B, 2);
  for (float f = 0.3f; f < 0.9f; f += 0.2f) line(out, at(r, 0.14f, f), at(r, 0.86f, f), 0x2F363D, 2);
  return out;
}

// ---- the safe ------------------------------------------------------------------------------

rt::Rect dialRect(int dial) {
  return {kSafeDoor.x + 20 + static_cast<float>(dial - 1) * (kDialW + kDialGap), kDialTop, kDialW, kDialH};
}

// A dial turned to number n (0 to 7): its number in a window over a knob with eight marks.
rt::Look dialLook(rt::Rect r, int n) {
  rt::Look out;
  const rt::Rect window{r.x + r.w * 0.2f, r.y, r.w * 0.6f, 48};
  roundRect(out, window, 6, 0xF4F1E6, 0x1E2226, 2);
  text(out, window, std::to_string(n), 36, 0x1E2226, rt::Align::Centre, true);
  polygon(out, {{window.x + window.w / 2 - 8, window.y + window.h + 2}, {window.x + window.w / 2 + 8, window.y + window.h + 2},
                {window.x + window.w / 2, window.y + window.h + 12}},
          0xE2B13C);
  const float d = std::min(r.w, r.h - 62);
  const rt::Rect knob{r.x + (r.w - d) / 2, r.y + 62, d, d};
  const rt::Point c = knob.centre();
  ellipse(out, knob, 0xC9D0D6, 0x1E2226, 2);
  for (int k = 0; k < 8; ++k) {
    const float a = (static_cast<float>(k) * 45 - 90) * std::numbers::pi_v<float> / 180;
    line(out, {c.x + std::cos(a) * d * 0.4f, c.y + std::sin(a) * d * 0.4f},
         {c.x + std::cos(a) * d * 0.48f, c.y + std::sin(a) * d * 0.48f}, 0x1E2226, k == 0 ? 4.0f : 2.0f);
  }
  ellipse(out, inset(knob, d * 0.18f), 0x8E98A2, 0x1E2226, 1.5f);
  const float a = (static_cast<float>(n) * 45 - 90) * std::numbers::pi_v<float> / 180;
  line(out, c, {c.x + std::cos(a) * d * 0.34f, c.y + std::sin(a) * d * 0.34f}, 0xD9453B, 5);
  ellipse(out, {c.x - 6, c.y - 6, 12, 12}, 0x1E2226);
  return out;
}

rt::Look safeBody() {
  rt::Look out = soft({kSafe.x, kSafe.y + kSafe.h - 10, kSafe.w, 20});
  roundRect(out, kSafe, 10, kSafeGrey, edgeOf(kSafeGrey), 3);
  sideLit(out);
  return out;
}

// The safe's lamp beside the handle: green once the dials have unlocked it, red before.
rt::Look safeLamp(bool unlocked) {
  rt::Look out;
  const rt::Rgb c = unlocked ? 0x4CAF6A : 0xD9453B;
  ellipse(out, {452, 322, 28, 28}, c, edgeOf(c), 2);
  faint(out, rt::PrimKind::Ellipse, {458, 326, 10, 8}, kWhite, 0.5f);
  text(out, {486, 320, 96, 32}, unlocked ? "OPEN" : "LOCKED", 18, 0xE9EDF0, rt::Align::Left, true);
  return out;
}

rt::Look safeDoorLook(bool withHandle) {
  rt::Look out;
  roundRect(out, kSafeDoor, 8, mix(kSafeGrey, kWhite, 0.12f), edgeOf(kSafeGrey), 2);
  sideLit(out);
  roundRect(out, inset(kSafeDoor, 12), 6, mix(kSafeGrey, kWhite, 0.06f), edgeOf(kSafeGrey), 1);
  // Hinges on the left, where the door swings open.
  for (float f : {0.15f, 0.75f}) rect(out, {kSafeDoor.x - 8, kSafeDoor.y + kSafeDoor.h * f, 14, 44}, 0x2B3138);
  if (withHandle) {
    const rt::Point c{kSafeDoor.x + kSafeDoor.w / 2, kSafeDoor.y + kSafeDoor.h - 60};
    ellipse(out, {c.x - 26, c.y - 26, 52, 52}, 0xB8C2CC, 0x1E2226, 2);
    line(out, {c.x - 44, c.y}, {c.x + 44, c.y}, 0xB8C2CC, 10);
    ellipse(out, {c.x - 8, c.y - 8, 16, 16}, 0x1E2226);
  }
  return out;
}

// The broken box's planks around the safe: the safe stands inside it.
rt::Look boxAround() {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, rt::kBledStage, mix(p.woodDark, kBlack, 0.25f));
  for (float x = kLeft; x < kLeft + kWide; x += 80) {
    rect(out, {x, 0, 76, 22}, mix(p.wood, kWhite, 0.1f), edgeOf(p.wood), 1.5f);
    rect(out, {x, 440, 76, 40}, mix(p.wood, kWhite, 0.1f), edgeOf(p.wood), 1.5f);
  }
  light(out, kLight, rt::kStageHeight);
  return out;
}

// ---- the clues -----------------------------------------------------------------------------

// The book's right page after the rubbing: graphite over the page, the digits pressed into it
// by a note written on the torn-out page before, left white, with a picture of what they open.
rt::Look rubbedPage(rt::Rect page, const Room4Content& c) {
  rt::Look out;
  const rt::Rect area = part(page, 0.08f, 0.08f, 0.84f, 0.6f);
  rect(out, area, mix(kGraphite, kWhite, 0.25f));
  for (float y = area.y + 4; y < area.y + area.h; y += 7)
    line(out, {area.x + 2, y}, {area.x + area.w - 2, y - 5}, kGraphite, 3);
  const float cell = area.w / 4;
  for (int i = 0; i < 4; ++i)
    text(out, {area.x + static_cast<float>(i) * cell, area.y + area.h * 0.18f, cell, area.h * 0.64f},
         c.drawerCode.substr(static_cast<std::size_t>(i), 1), 64, 0xFBFBF6, rt::Align::Centre, true);
  // The closet drawer with its lock, under the digits.
  const rt::Rect icon = part(page, 0.2f, 0.74f, 0.6f, 0.16f);
  add(out, drawerFace(icon, false));
  add(out, smallLock({icon.x + icon.w * 0.62f, icon.y + icon.h * 0.2f, icon.w * 0.32f, icon.h * 0.6f}, ""));
  return out;
}

// The projection: the safe's four dials, each at the number it must show.
rt::Look projection(rt::Rect screen, const Room4Content& c) {
  rt::Look out;
  rect(out, screen, kBeam);
  text(out, part(screen, 0, 0.04f, 1, 0.16f), "SAFE", 28, 0x39424C, rt::Align::Centre, true);
  const float w = (screen.w - 40) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect cell{screen.x + 20 + static_cast<float>(i) * w, screen.y + screen.h * 0.24f, w - 8, screen.h * 0.7f};
    const int n = dialNumber(c.dialStops[static_cast<std::size_t>(i)]);
    roundRect(out, {cell.x, cell.y, cell.w, 58}, 6, kWhite, 0x39424C, 2);
    text(out, {cell.x, cell.y, cell.w, 58}, std::to_string(n), 44, 0x1E2226, rt::Align::Centre, true);
    const float d = std::min(cell.w, cell.h - 70);
    const rt::Rect knob{cell.x + (cell.w - d) / 2, cell.y + 68, d, d};
    const rt::Point k = knob.centre();
    ring(out, knob, 0x39424C, 3);
    const float a = (static_cast<float>(n) * 45 - 90) * std::numbers::pi_v<float> / 180;
    line(out, k, {k.x + std::cos(a) * d * 0.4f, k.y + std::sin(a) * d * 0.4f}, 0xD9453B, 4);
  }
  return out;
}

// ---- checks ------------------------------------------------------------------------------

bool digits(std::string_view s) {
  return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
}

void checkContent(const Room4Content& c) {
  if (!digits(c.drawerCode))
    throw std::invalid_argument("room 4's drawer code must be four digits, not \"" + std::string(c.drawerCode) + "\"");
  if (!digits(c.drawerStart))
    throw std::invalid_argument("room 4's drawer wheels must start on four digits, not \"" + std::string(c.drawerStart) +
                                "\"");
  for (int s : c.dialStops)
    if (s < 2 || s > 8) throw std::invalid_argument("a safe dial stops in state 2 to 8, not " + std::to_string(s));
}

// ---- screens -------------------------------------------------------------------------------

rt::NodeDef backHotspot(std::string_view name) { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

// The keyhole on the leaf of a door drawn in r, where key 2 goes.
rt::Look doorKeyhole(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect leaf = doorLeaf(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  const rt::Point c{leaf.x + leaf.w - leaf.w * 0.07f - k * 0.25f, leaf.y + leaf.h * 0.52f + k * 2.4f};
  roundRect(out, {c.x - k * 0.5f, c.y - k * 0.8f, k, k * 1.7f}, k * 0.3f, p.metal, edgeOf(p.metal), 1);
  ellipse(out, {c.x - k * 0.2f, c.y - k * 0.4f, k * 0.4f, k * 0.4f}, p.woodDark);
  rect(out, {c.x - k * 0.1f, c.y - k * 0.1f, k * 0.2f, k * 0.6f}, p.woodDark);
  return out;
}

// The bedroom's door: painted sunny yellow in a white frame, with the star stickers a child
// put on it.
constexpr rt::Rgb kDoorPaint = 0xF2C869;
// What the door's leaf is drawn in: the paint, its frame's white, a steel knob.
constexpr Palette kDoorColours{.wood = kDoorPaint, .woodDark = 0xF7F1E3, .metal = 0xB8C2CC};

// Where the stickers are on the leaf, and their width, in fractions of the leaf.
constexpr std::array<std::array<float, 3>, 3> kStickers{{{0.16f, 0.1f, 0.22f}, {0.56f, 0.2f, 0.16f}, {0.3f, 0.3f, 0.12f}}};

rt::Look doorLeafPainted(rt::Rect r) {
  rt::Look out = doorLeafLook(r, kDoorColours);
  const rt::Rect leaf = doorLeaf(r);
  for (const auto& [fx, fy, fs] : kStickers) add(out, star(part(leaf, fx, fy, fs, fs * 0.6f), true));
  add(out, doorKeyhole(r));
  sideLightOver(out, 0, leaf.x, leaf.y, leaf.w, leaf.h, viewLight.x, viewLight.y);
  return out;
}

rt::Look closedDoor(rt::Rect r) {
  rt::Look out;
  rect(out, r, kDoorColours.woodDark, 0xC9C2B4, 1.5f);
  add(out, doorLeafPainted(r));
  return out;
}

void mainView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  viewLight = kMainWindow;
  rt::Look bg = roomWalls(kMainFloorY, kMainWindow);
  glow(bg, {250, 10, 250, 210}, kDay, 0.7f);
  add(bg, window({320, 60, 110, 104}, p));
  add(bg, rug({250, 370, 280, 48}, mix(p.accent, p.paper, 0.4f)));
  // The patch of sunlight the window throws on the floor.
  polygon(bg, {{310, kMainFloorY + 6}, {440, kMainFloorY + 6}, {530, 440}, {350, 440}}, kDay);
  linearFill(bg, {0, kMainFloorY}, kDay, {0, 440}, kDay, 0.45f, 0);
  rt::ScreenDef& s = begin(stage, 75, "Bedroom", std::move(bg));

  rt::Look bedLook = bed(kMainBed);
  add(bedLook, bedPillow(part(kMainBed, 0.09f, 0.26f, 0.26f, 0.22f)));
  add(bedLook, teddyBear(part(kMainBed, 0.62f, 0.02f, 0.2f, 0.48f)));
  rt::Look lockerLook = lockerClosed(kMainLocker);
  add(lockerLook, ball(kMainBall));
  rt::Look closetLook;
  {
    const float sx = kMainCloset.w / kCloset.w, sy = kMainCloset.h / kCloset.h;
    auto map = [&](rt::Rect r) {
      return rt::Rect{kMainCloset.x + (r.x - kCloset.x) * sx, kMainCloset.y + (r.y - kCloset.y) * sy, r.w * sx, r.h * sy};
    };
    add(closetLook, soft({kMainCloset.x, kMainCloset.y + kMainCloset.h - 6, kMainCloset.w, 12}));
    rect(closetLook, kMainCloset, mix(p.wood, p.woodDark, 0.3f), edgeOf(p.wood), 2);
    sideLit(closetLook);
    add(closetLook, closetDoorLook(map(kDoorL), true));
    add(closetLook, closetDoorLook(map(kDoorR), false));
    add(closetLook, drawerFace(map(kClosetDrawer), false));
  }
  rt::Look shelfLook = shelves(kMainShelves);
  add(shelfLook, redBook({kMainShelves.x + kMainShelves.w * 0.45f, shelfY(kMainShelves, 1) - 30, 20, 30}));

  s.things = {
      rt::hotspot("bed_4", kMainBed, std::move(bedLook)),
      rt::hotspot("bicycle_4", kMainBike, bicycle(kMainBike)),
      rt::hotspot("locker_4", kMainLockerSpot, std::move(lockerLook)),
      rt::hotspot("shelves_4", kMainShelves, std::move(shelfLook)),
      rt::hotspot("closet_4", kMainCloset, std::move(closetLook)),
      rt::hotspot("door_4", kMainDoor, closedDoor(kMainDoor)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
  viewLight = kLight;
}

// The bed: the pillow down or raised, the bear in place or moved, and what each hid.
void bedView(rt::Stage& stage, int n, std::string_view caption, bool pillowUp, bool batteryThere, bool bearMoved,
             bool keyThere) {
  rt::Look bg = roomWalls(330);
  add(bg, bed(kBed));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn8"));
  if (pillowUp) {
    add(s.background, soft({kPillow.x + 10, kPillow.y + kPillow.h - 24, kPillow.w - 20, 26}, 0.28f));
    if (batteryThere) s.things.push_back(rt::hotspot("getbat1_4", kBattery1, lyingItem(kBattery1, "Bat14", 70)));
    rt::Look up = soft({kPillowUp.x + 8, kPillowUp.y + kPillowUp.h - 10, kPillowUp.w - 16, 18}, 0.15f);
    add(up, bedPillow(kPillowUp));
    s.things.push_back(rt::hotspot("pillow2_4", kPillowUp, std::move(up)));
  } else {
    s.things.push_back(rt::hotspot("pillow1_4", kPillow, bedPillow(kPillow)));
  }
  if (bearMoved) {
    add(s.background, soft({kBear.x + 20, kBear.y + kBear.h - 22, kBear.w - 40, 24}, 0.2f));
    if (keyThere) s.things.push_back(rt::hotspot("getkey1_4", kKey1Spot, lyingItem(kKey1Spot, "Key14", 108)));
    s.things.push_back(rt::hotspot("bear2_4", kBearMoved, teddyBear(kBearMoved)));
  } else {
    s.things.push_back(rt::hotspot("bear1_4", kBear, teddyBear(kBear)));
  }
}

void bicycleView(rt::Stage& stage, int n, std::string_view caption, bool pencilThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360);
  add(bg, window({40, 40, 140, 130}, p));
  add(bg, bicycle(kBike));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn8"));
  if (pencilThere) s.things.push_back(rt::hotspot("getpencil_4", kPencilSpot, lyingItem(kPencilSpot, "Pencil4", 120)));
}

// The locker: `open` is the drawer pulled out (0: none); the ball in place or moved.
void lockerView(rt::Stage& stage, int n, std::string_view caption, int open, bool cardThere, bool ballMoved,
                bool batteryThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380);
  add(bg, pictureFrame({40, 60, 120, 100}, 0xF5DEC8, p));
  add(bg, lockerBody(kLocker));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn8"));

  // The drawer fronts, top to bottom; an open drawer is drawn last, over the one below it.
  const std::array<const char*, 3> closedNames{"drwr1_4", "drwr2_4", "drwr3_4"};
  const std::array<const char*, 3> openNames{"drwr1b_4", "drwr2b_4", "drwr3b_4"};
  for (int k = 1; k <= 3; ++k) {
    if (k == open) continue;
    const rt::Rect f = lockerDrawer(kLocker, k);
    const bool covered = open != 0 && k == open + 1;  // behind the pulled-out drawer
    if (covered) add(s.background, drawerFace(f, false));
    else s.things.push_back(rt::hotspot(closedNames[static_cast<std::size_t>(k - 1)], f, drawerFace(f, false)));
  }
  if (open != 0) {
    const rt::Rect in = lockerDrawerInside(kLocker, open);
    add(s.background, drawerInsideLook(in));
    const rt::Rect f = lockerDrawerOpen(kLocker, open);
    s.things.push_back(rt::hotspot(openNames[static_cast<std::size_t>(open - 1)], f, drawerFace(f, true)));
    if (cardThere) {
      const rt::Rect c{in.x + in.w * 0.3f, in.y + 2, 100, 48};
      s.things.push_back(rt::hotspot("getcard_4", c, lyingItem(c, "Card4", 96)));
    }
  }
  if (ballMoved) {
    if (batteryThere) s.things.push_back(rt::hotspot("getbat2_4", kBattery2, lyingItem(kBattery2, "Bat14", 70)));
    s.things.push_back(rt::hotspot("ball2_4", kBallMoved, ball(kBallMoved)));
  } else {
    s.things.push_back(rt::hotspot("ball1_4", kBall, ball(kBall)));
  }
}

void shelvesView(rt::Stage& stage) {
  rt::Look bg = roomWalls(420);
  add(bg, shelves(kShelves));
  plant(bg, {620, 250, 90, 170});
  rt::ScreenDef& s = begin(stage, 90, "Shelves", std::move(bg));
  const rt::Rect b{kBook.x, shelfY(kShelves, 1) - kBook.h, kBook.w, kBook.h};
  s.things = {backHotspot("back_btn8"), rt::hotspot("getbook_4", b, redBook(b))};
}

void openBookView(rt::Stage& stage, int n, std::string_view caption, bool rubbed, const Room4Content& c) {
  const Palette& p = roomPalette();
  // Read on the bed: the book lies open on the quilted blanket.
  rt::Look bg;
  rect(bg, rt::kBledStage, p.fabric);
  const rt::Rgb stitch = mix(p.fabric, kWhite, 0.3f);
  for (float x = kLeft - 480; x < kLeft + kWide; x += 64) {
    line(bg, {x, 0}, {x + 480, 480}, stitch, 2);
    line(bg, {x + 480, 0}, {x, 480}, stitch, 2);
  }
  light(bg, kLight, rt::kStageHeight);
  add(bg, soft({kOpenBook.x - 20, kOpenBook.y + kOpenBook.h - 30, kOpenBook.w + 40, 60}, 0.45f));
  roundRect(bg, kOpenBook, 10, kBookRed, edgeOf(kBookRed), 2);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect left{kOpenBook.x + 16, kOpenBook.y + 14, kOpenBook.w / 2 - 18, kOpenBook.h - 28};
  const rt::Rect right{kOpenBook.x + kOpenBook.w / 2 + 2, left.y, left.w, left.h};
  // The left page: printed lines, and a torn edge where the page before was taken out.
  rt::Look leftLook;
  rect(leftLook, left, p.paper, 0xC9C2B4, 1);
  horizontalFill(leftLook, p.paper, mix(p.paper, p.woodDark, 0.12f));  // the page curving down to the spine
  for (float y = left.y + 40; y < left.y + left.h - 30; y += 22)
    line(leftLook, {left.x + 24, y}, {left.x + left.w - 24 - std::fmod(y, 50.0f), y}, 0xB9B1A2, 3);
  text(leftLook, {left.x, left.y + 8, left.w, 26}, "My diary", 20, p.ink, rt::Align::Centre, true);
  rt::Look rightLook;
  rect(rightLook, right, p.paper, 0xC9C2B4, 1);
  horizontalFill(rightLook, mix(p.paper, p.woodDark, 0.12f), p.paper);
  for (float y = right.y + 12; y < right.y + right.h; y += 34)
    polygon(rightLook, {{right.x, y}, {right.x + 8, y + 8}, {right.x, y + 16}}, mix(p.paper, kGraphite, 0.2f));
  if (rubbed) add(rightLook, rubbedPage(right, c));
  line(s.background, {kOpenBook.x + kOpenBook.w / 2, left.y}, {kOpenBook.x + kOpenBook.w / 2, left.y + left.h},
       mix(p.paper, p.ink, 0.3f), 3);
  s.things.push_back(backHotspot("back_btn8"));
  if (rubbed) add(s.background, rightLook);
  else s.things.push_back(rt::hotspot("drawbook_4", right, std::move(rightLook)));
  s.things.push_back(rt::hotspot("closebook_4", left, std::move(leftLook)));
}

enum class ClosetPart { None, Right, Left, Drawer };

// The closet with one part open (or none); the box broken or whole, the hammer in the drawer.
void closetView(rt::Stage& stage, int n, std::string_view caption, ClosetPart open, bool boxBroken, bool hammerThere,
                const Room4Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(420);
  add(bg, soft({kCloset.x - 16, kCloset.y + kCloset.h - 14, kCloset.w + 32, 28}));
  rect(bg, kCloset, mix(p.wood, p.woodDark, 0.3f), edgeOf(p.wood), 2);
  sideLit(bg);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn8"));

  auto drawer = [&] {
    if (open == ClosetPart::Drawer) {
      add(s.background, drawerInsideLook(kClosetDrawerInside));
      // Pulled out, its lock stands open on the code.
      rt::Look front = drawerFace(kClosetDrawerOpen, true);
      add(front, smallLock({kClosetDrawerOpen.x + kClosetDrawerOpen.w * 0.66f, kClosetDrawerOpen.y + 22, 90, 30}, c.drawerCode));
      s.things.push_back(rt::hotspot("drwr4b_4", kClosetDrawerOpen, std::move(front)));
      if (hammerThere) s.things.push_back(rt::hotspot("gethammer_4", kHammerSpot, lyingItem(kHammerSpot, "Hammer4", 120)));
      return;
    }
    rt::Look look = drawerFace(kClosetDrawer, false);
    const rt::Rect lock{kClosetDrawer.x + kClosetDrawer.w * 0.66f, kClosetDrawer.y + 24, 90, 30};
    add(look, smallLock(lock, c.drawerStart));
    s.things.push_back(rt::hotspot("drwr4_4", kClosetDrawer, std::move(look)));
    // Once solved, the lock stands on its code.
    rt::NodeDef solved = rt::picture("lockopen_4", lock, smallLock(lock, c.drawerCode));
    solved.visible = false;
    s.things.push_back(std::move(solved));
  };
  if (open == ClosetPart::Right) {
    add(s.background, closetInside(kDoorR));
    rt::Look projector = projectorBody(kProjectorSmall);
    add(projector, lens({kProjectorSmall.x - 12, kProjectorSmall.y + 16, 30, 44}, false));
    s.things.push_back(rt::hotspot("projector1_4", kProjectorSmall, std::move(projector)));
    s.things.push_back(rt::hotspot("closetr2_4", kLeafR, swungLeaf(kLeafR, false)));
  }
  if (open == ClosetPart::Left) {
    add(s.background, closetInside(kDoorL));
    s.things.push_back(rt::hotspot(boxBroken ? "box2_4" : "box1_4", kBoxSmall, woodenBox(kBoxSmall, boxBroken)));
    if (boxBroken) {
      // Once the dials have opened it, the safe's lamp is green.
      rt::NodeDef lamp = rt::picture("safeopen_4", safeLampRect(kBoxSmall), safeLampSmall(kBoxSmall, 0x4CAF6A));
      lamp.visible = false;
      s.things.push_back(std::move(lamp));
    }
    s.things.push_back(rt::hotspot("closetl2_4", kLeafL, swungLeaf(kLeafL, true)));
  }
  if (open != ClosetPart::Left) s.things.push_back(rt::hotspot("closetl1_4", kDoorL, closetDoorLook(kDoorL, true)));
  if (open != ClosetPart::Right) s.things.push_back(rt::hotspot("closetr1_4", kDoorR, closetDoorLook(kDoorR, false)));
  drawer();
}

// The projector on the closet shelf, the pull-down screen on the closet's back wall.
struct ProjectorState {
  bool cardIn, coverOpen, batteriesIn, running;
};

void projectorView(rt::Stage& stage, int n, std::string_view caption, ProjectorState st, const Room4Content& c,
                   std::initializer_list<const char*> hotspots) {
  rt::Look bg = cupboardInside(370);
  rect(bg, {kScreenCloth.x - 10, kScreenCloth.y - 14, kScreenCloth.w + 20, 14}, 0x39424C);
  rect(bg, kScreenCloth, st.running ? kBeam : 0xE9E6DC, 0x9A968C, 1.5f);
  if (st.running) {
    polygon(bg, {{kLens.x + 12, kLens.y + 30}, {kScreenCloth.x + kScreenCloth.w, kScreenCloth.y},
                 {kScreenCloth.x + kScreenCloth.w, kScreenCloth.y + kScreenCloth.h}, {kLens.x + 12, kLens.y + 64}},
            kBeam);
    bg.back().alpha = 0.35f;
    add(bg, projection(kScreenCloth, c));
  }
  add(bg, lens(kLens, st.running));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn9"));

  rt::Look body = projectorBody(kProjector);
  if (st.cardIn) add(body, item({kCardIn.x, kCardIn.y - 18, kCardIn.w, kCardIn.w}, "Card4"));
  else add(body, cardSlot(kSlotSpot));
  if (!st.coverOpen) add(body, coverClosed(kCover));
  rt::Look play = playButton(kPlaySpot);

  auto has = [&](std::string_view name) {
    for (const char* h : hotspots)
      if (name == h) return true;
    return false;
  };
  if (has("closepro1_4")) {
    add(body, play);
    s.things.push_back(rt::hotspot("closepro1_4", kProjector, std::move(body)));
    return;
  }
  add(s.background, body);
  if (!has("playpro1_4")) add(s.background, play);
  for (const char* h : hotspots) {
    const std::string_view name = h;
    if (name.starts_with("insertcard")) s.things.push_back(rt::hotspot(name, kSlotSpot, cardSlot(kSlotSpot)));
    else if (name == "playpro1_4") s.things.push_back(rt::hotspot(name, kPlaySpot, playButton(kPlaySpot)));
    else if (name.starts_with("probat")) s.things.push_back(rt::hotspot(name, kCover, coverClosed(kCover)));
    else if (name.starts_with("closebats")) s.things.push_back(rt::hotspot(name, kCoverDown, coverHanging(kCoverDown)));
    else if (name.starts_with("insertbats")) s.things.push_back(rt::hotspot(name, kCover, compartment(kCover, false)));
  }
  if (st.coverOpen && !has("insertbats1_4") && !has("insertbats2_4")) add(s.background, compartment(kCover, st.batteriesIn));
}

void safeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room4Content& c) {
  rt::Look bg = boxAround();
  add(bg, safeBody());
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn10"));
  if (!open) {
    // Unlocked: the dials stand at the numbers that opened it.
    rt::Look look = safeDoorLook(true);
    add(look, safeLamp(true));
    for (int d = 1; d <= 4; ++d) add(look, dialLook(dialRect(d), dialNumber(c.dialStops[static_cast<std::size_t>(d - 1)])));
    s.things.push_back(rt::hotspot("opensafe_4", kSafeDoor, std::move(look)));
    return;
  }
  rect(s.background, kSafeDoor, 0x1E2226);
  rect(s.background, {kSafeDoor.x + 20, kSafeDoor.y + kSafeDoor.h * 0.62f, kSafeDoor.w - 40, 8}, 0x39424C);
  if (keyThere) s.things.push_back(rt::hotspot("getkey2_4", kKey2Spot, lyingItem(kKey2Spot, "Key24", 140)));
  rt::Look leaf;
  polygon(leaf, {{kSafeLeaf.x + kSafeLeaf.w, kSafeLeaf.y}, {kSafeLeaf.x, kSafeLeaf.y - 14},
                 {kSafeLeaf.x, kSafeLeaf.y + kSafeLeaf.h + 14}, {kSafeLeaf.x + kSafeLeaf.w, kSafeLeaf.y + kSafeLeaf.h}},
          mix(kSafeGrey, kWhite, 0.12f), edgeOf(kSafeGrey), 2);
  s.things.push_back(rt::hotspot("closesafe_4", kSafeLeaf, std::move(leaf)));
}

void dialsView(rt::Stage& stage, const std::array<const rt::WidgetClass*, 4>& dials) {
  rt::Look bg = boxAround();
  add(bg, safeBody());
  add(bg, safeDoorLook(true));
  add(bg, safeLamp(false));
  rt::ScreenDef& s = begin(stage, 112, "Safe dials", std::move(bg));
  s.things.push_back(backHotspot("back_btn10"));
  const std::array<const char*, 4> names{"safebtn1_4", "safebtn2_4", "safebtn3_4", "safebtn4_4"};
  for (int d = 1; d <= 4; ++d)
    s.things.push_back(rt::widgetNode(names[static_cast<std::size_t>(d - 1)], dialRect(d), *dials[static_cast<std::size_t>(d - 1)]));
}

void doorClosedView(rt::Stage& stage) {
  rt::Look bg = roomWalls(400);
  plant(bg, {540, 270, 100, 160});
  add(bg, soft({kDoor.x - 20, kDoor.y + kDoor.h - 14, kDoor.w + 40, 28}));
  rect(bg, kDoor, kDoorColours.woodDark, 0xC9C2B4, 1.5f);
  rt::ScreenDef& s = begin(stage, 109, "Door", std::move(bg));
  s.things = {backHotspot("back_btn8"), rt::hotspot("opendoor_4", doorLeaf(kDoor), doorLeafPainted(kDoor))};
}

// On the landing beyond the bedroom door, in thousandths of the doorway: the banister's rail and
// a child's drawing of the way on taped up (its words drawn over).
constexpr Piece kLanding[] = {
    {rt::PrimKind::Rect, 0, 540, 1000, 35, 0xB9804A, 0x5E3A21, 1},
    {rt::PrimKind::Rect, 60, 150, 880, 300, kWhite, 0xD8D0C2, 1},
    {rt::PrimKind::Rect, 25, 132, 158, 36, 0xF4EAB0},
    {rt::PrimKind::Rect, 817, 132, 158, 36, 0xF4EAB0},
    {rt::PrimKind::Line, 277, 366, 320, 0, 0x4F77B5, 0, 12},
};

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  plant(bg, {540, 270, 100, 160});
  rect(bg, kDoor, kDoorColours.woodDark, 0xC9C2B4, 1.5f);
  const rt::Rect way = doorLeaf(kDoor);
  // The landing's light falls in over the floor.
  glow(bg, {way.x - 60, way.y + way.h - 40, way.w + 120, 80}, kDay, 0.8f);
  rt::ScreenDef& s = begin(stage, 110, "Door (open)", std::move(bg));
  // Beyond the door: the landing, its banister, and the way on in a child's drawing taped up.
  rt::Look beyond;
  rect(beyond, way, 0xFBF7FD);
  verticalFill(beyond, 0xFBF7FD, 0xC9B9D8);
  rect(beyond, part(way, 0, 0.78f, 1, 0.22f), 0x9C7446);
  verticalFill(beyond, 0x9C7446, 0xD6AE7C);
  pieces(beyond, way, kLanding);
  for (float f = 0.04f; f < 1; f += 0.12f) rect(beyond, part(way, f, 0.575f, 0.035f, 0.205f), kWhite, 0xC9C2B4, 1);
  text(beyond, part(way, 0.06f, 0.174f, 0.88f, 0.126f), "Next level", 26, p.accent, rt::Align::Centre, true);
  shapeIn(beyond, way, {0.733f, 0.366f, 0.578f, 0.31f, 0.578f, 0.422f}, p.fabric);
  // The leaf, swung into the room on its hinges at the left of the frame.
  const float nearX = way.x - 90;
  polygon(s.background, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h}, {nearX, kDoor.y + 4}},
          mix(kDoorPaint, kBlack, 0.1f), mix(kDoorPaint, kBlack, 0.4f), 2);
  s.things = {backHotspot("back_btn8"), rt::hotspot("golevel5_4", way, std::move(beyond))};
}

// The closet drawer's lock close up: four wheels, each stepped by the arrow over it.
void lockView(rt::Stage& stage, const Room4Content& c) {
  const Palette& p = roomPalette();
  // The drawer at the foot of the closet, the closet's doors above it, the floor below.
  rt::Look bg = roomWalls(430);
  add(bg, soft({30, 410, 680, 40}));
  rect(bg, {60, -10, 620, 440}, mix(p.wood, p.woodDark, 0.3f), edgeOf(p.wood), 2);
  sideLit(bg);
  add(bg, closetDoorLook({76, -10, 290, 86}, true));
  add(bg, closetDoorLook({374, -10, 290, 86}, false));
  add(bg, drawerFace(kLockFront, false));
  for (float y = kLockFront.y + 24; y < kLockFront.y + kLockFront.h - 10; y += 34)
    line(bg, {kLockFront.x + 14, y}, {kLockFront.x + kLockFront.w - 14, y + 6}, mix(p.wood, p.woodDark, 0.3f), 1.5f);
  const float left = kLockFront.x + (kLockFront.w - (4 * kWheelW + 3 * kWheelGap)) / 2;
  roundRect(bg, {left - 20, kWheelTop - 16, 4 * kWheelW + 3 * kWheelGap + 40, kWheelH + 32}, 12, 0x3B4148, 0x1E2226, 2);
  rt::ScreenDef& s = begin(stage, 111, "Drawer lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn11"));
  const rt::TextStyle style{.fontSize = 64, .ink = 0x1E2226, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 4; ++k) {
    const float x = left + static_cast<float>(k - 1) * (kWheelW + kWheelGap);
    const rt::Rect digit{x, kWheelTop + 60, kWheelW, kWheelH - 60};
    rt::Look wheel;
    roundRect(wheel, digit, 8, 0xF2F0EA, 0x1E2226, 2);
    line(wheel, {digit.x + 6, digit.y + 10}, {digit.x + digit.w - 6, digit.y + 10}, 0xC9C2B4, 2);
    line(wheel, {digit.x + 6, digit.y + digit.h - 10}, {digit.x + digit.w - 6, digit.y + digit.h - 10}, 0xC9C2B4, 2);
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_4"), digit,
                                       std::string(1, c.drawerStart[static_cast<std::size_t>(k - 1)]), style,
                                       std::move(wheel)));
    // The wheel's hotspot covers its arrow and its digit; it draws only the arrow.
    const rt::Rect spot{x, kWheelTop, kWheelW, kWheelH};
    rt::Look arrow;
    roundRect(arrow, {x, kWheelTop, kWheelW, 50}, 8, p.accent, edgeOf(p.accent), 2);
    polygon(arrow, {{x + kWheelW / 2, kWheelTop + 10}, {x + kWheelW * 0.26f, kWheelTop + 40}, {x + kWheelW * 0.74f, kWheelTop + 40}},
            kWhite);
    s.things.push_back(rt::hotspot(numbered("lockbtn", k, "_4"), spot, std::move(arrow)));
  }
}

}  // namespace

void safeDial(rt::WidgetClass& cls, int dial, const DialHotspots& hotspots) {
  if (dial < 1 || dial > 4) throw std::logic_error("the safe has dials 1 to 4, not " + std::to_string(dial));
  if (cls.states.size() != 8)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 8");
  const rt::Rect r = dialRect(dial);
  for (int s = 1; s <= 8; ++s) {
    auto& parts = cls.states[static_cast<std::size_t>(s - 1)].parts;
    parts.clear();
    parts.push_back(rt::hotspot(hotspots[static_cast<std::size_t>(s - 1)], r, dialLook(r, dialNumber(s))));
  }
}

void room4(rt::Stage& stage, const Room4Content& content, const std::array<const rt::WidgetClass*, 4>& dials) {
  checkContent(content);
  for (const auto* d : dials)
    if (!d) throw std::logic_error("room 4's art needs its four dial classes");
  later(stage, 75, [&] { mainView(stage); });
  later(stage, 76, [&] { bedView(stage, 76, "Bed", false, false, false, false); });
  later(stage, 77, [&] { bedView(stage, 77, "Bed (pillow up, battery)", true, true, false, false); });
  later(stage, 78, [&] { bedView(stage, 78, "Bed (pillow up)", true, false, false, false); });
  later(stage, 79, [&] { bedView(stage, 79, "Bed (bear moved, key)", false, false, true, true); });
  later(stage, 80, [&] { bedView(stage, 80, "Bed (bear moved)", false, false, true, false); });
  later(stage, 81, [&] { bicycleView(stage, 81, "Bicycle (pencil)", true); });
  later(stage, 82, [&] { bicycleView(stage, 82, "Bicycle", false); });
  later(stage, 83, [&] { lockerView(stage, 83, "Locker", 0, false, false, false); });
  later(stage, 84, [&] { lockerView(stage, 84, "Locker (ball moved, battery)", 0, false, true, true); });
  later(stage, 85, [&] { lockerView(stage, 85, "Locker (ball moved)", 0, false, true, false); });
  later(stage, 86, [&] { lockerView(stage, 86, "Locker (drawer 1 open, card)", 1, true, false, false); });
  later(stage, 87, [&] { lockerView(stage, 87, "Locker (drawer 1 open)", 1, false, false, false); });
  later(stage, 88, [&] { lockerView(stage, 88, "Locker (drawer 2 open)", 2, false, false, false); });
  later(stage, 89, [&] { lockerView(stage, 89, "Locker (drawer 3 open)", 3, false, false, false); });
  later(stage, 90, [&] { shelvesView(stage); });
  later(stage, 91, [&] { openBookView(stage, 91, "Book (blank page)", false, content); });
  later(stage, 92, [&] { openBookView(stage, 92, "Book (rubbed page)", true, content); });
  later(stage, 93, [&] { closetView(stage, 93, "Closet", ClosetPart::None, false, false, content); });
  later(stage, 94,
        [&] { closetView(stage, 94, "Closet (right door open)", ClosetPart::Right, false, false, content); });
  later(stage, 95, [&] { closetView(stage, 95, "Closet (left door open)", ClosetPart::Left, false, false, content); });
  later(stage, 96,
        [&] { closetView(stage, 96, "Closet (left door open, box broken)", ClosetPart::Left, true, false, content); });
  later(stage, 97,
        [&] { closetView(stage, 97, "Closet (drawer open, hammer)", ClosetPart::Drawer, false, true, content); });
  later(stage, 98, [&] { closetView(stage, 98, "Closet (drawer open)", ClosetPart::Drawer, false, false, content); });
  later(stage, 99, [&] {
    projectorView(stage, 99, "Projector", {false, false, false, false}, content, {"insertcard1_4", "probat1_4"});
  });
  later(stage, 100, [&] {
    projectorView(stage, 100, "Projector (card in)", {true, false, false, false}, content, {"probat2_4", "playpro1_4"});
  });
  later(stage, 101, [&] {
    projectorView(stage, 101, "Projector (card in, cover open)", {true, true, false, false}, content,
                  {"closebats1_4", "insertbats1_4"});
  });
  later(stage, 102, [&] {
    projectorView(stage, 102, "Projector (cover open)", {false, true, false, false}, content,
                  {"closebats2_4", "insertbats2_4", "insertcard2_4"});
  });
  later(stage, 103, [&] {
    projectorView(stage, 103, "Projector (cover open, batteries in)", {false, true, true, false}, content,
                  {"closebats2_4", "insertcard3_4"});
  });
  later(stage, 104, [&] {
    projectorView(stage, 104, "Projector (card and batteries in)", {true, true, true, false}, content,
                  {"closebats1_4", "playpro1_4"});
  });
  later(stage, 105, [&] {
    projectorView(stage, 105, "Projector (running)", {true, false, true, true}, content, {"closepro1_4"});
  });
  later(stage, 106, [&] { safeView(stage, 106, "Safe (unlocked)", false, false, content); });
  later(stage, 107, [&] { safeView(stage, 107, "Safe (open, key)", true, true, content); });
  later(stage, 108, [&] { safeView(stage, 108, "Safe (open)", true, false, content); });
  later(stage, 109, [&] { doorClosedView(stage); });
  later(stage, 110, [&] { doorOpenView(stage); });
  later(stage, 111, [&] { lockView(stage, content); });
  later(stage, 112, [&stage, dials] { dialsView(stage, dials); });
}

}  // namespace art
