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

// Digit d as a text to draw.
constexpr std::string_view digitText(int d) { return std::string_view("0123456789").substr(static_cast<std::size_t>(d), 1); }

constexpr rt::Rgb kSteel = 0x8A939C;
constexpr rt::Rgb kBearFur = 0xB7794A;
constexpr rt::Rgb kBookRed = 0xB8423A;
constexpr rt::Rgb kGraphite = 0x6E7276;
constexpr rt::Rgb kSafeGrey = 0x4F5B66;
constexpr rt::Rgb kBeam = 0xFFF6C8;
constexpr rt::Rgb kShell = 0x39424C;
constexpr rt::Rgb kShellEdge = 0x1F252B;
constexpr rt::Rgb kDialInk = 0x1E2226;
constexpr rt::Rgb kRed = 0xD9453B;
constexpr rt::Rgb kDay = 0xFFF8E4;

// A child's bedroom: sky-blue paper with white dots, honey floorboards, a blue blanket.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xCFE1EC, .floor = 0xBF8F5F, .wood = 0xB9804A, .woodDark = 0x5E3A21, .metal = 0xD9A441,
                .fabric = 0x4F77B5, .accent = 0xE07A5F, .ink = 0x2E3440, .paper = 0xFFF9EF},
    .wall = WallKind::Dots,
    .floor = FloorKind::Boards,
    .pattern = 0xEEF5F9,
    .board = 52,
};
constexpr const Palette& kP = kRoom.palette;
constexpr rt::Rgb kWood = kP.wood, kWoodEdge = blend(kP.wood, kBlack, 0.4f), kCloset = blend(kP.wood, kP.woodDark, 0.3f);
// The room's own things: a honey chest of drawers on bun feet with bar pulls, the door painted
// sunny yellow in a white frame (a child put star stickers on it), a flowering plant in a
// yellow pot.
constexpr CabinetStyle kLockerStyle{.body = kP.wood, .metal = kP.metal, .rows = 3, .legs = Legs::Bun, .pull = Pull::Bar, .depth = 0.22f,
                                    .pulled = 0.3f, .legHeight = 0.08f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Panels, .leaf = 0xF2C869, .frame = 0xF7F1E3, .metal = 0xB8C2CC, .rows = 3,
                               .keyhole = 0xD9A441};
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Flowering, .leaf = 0x5E9B5A, .pot = 0xE2B13C, .shape = PotShape::Square,
                                 .flower = 0xE07A5F, .potHeight = 0.3f};

// ---- the views -----------------------------------------------------------------------------

// Daylight from the window lights the bedroom: in the main view it comes from the window
// itself, in every close-up from the upper left, where the window stands.
constexpr rt::Rect kMainWindow{320, 60, 110, 104};
constexpr View kMain{.horizon = 300, .eye = {400, 160}, .light = {.at = {375, 112}, .colour = kDay, .glow = 0.4f, .dark = 0.3f},
                     .ceiling = 12, .left = 14, .right = 770};
constexpr Light kLight{.at = {120, -60}, .colour = kDay, .glow = 0.4f, .dark = 0.24f};
constexpr View closeUp(float horizon, float eyeY, float eyeX = 400) {
  return {.horizon = horizon, .eye = {eyeX, eyeY}, .light = kLight};
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainShelves{110, 66, 170, 110};
constexpr rt::Rect kMainBed{16, 238, 236, 130};
constexpr rt::Rect kMainBike{262, 262, 136, 98};
constexpr rt::Rect kMainLockerSpot{404, 214, 116, 144};
constexpr rt::Rect kMainLocker{408, 226, 80, 130};
constexpr rt::Rect kMainBall{488, 322, 32, 32};
constexpr rt::Rect kMainCloset{530, 56, 104, 296};
constexpr rt::Rect kMainDoor{644, 92, 80, 208};

// Bed.
constexpr rt::Rect kBed{40, 150, 650, 250};
constexpr View kBedView = closeUp(330, 20);
constexpr rt::Rect kPillow{95, 196, 190, 76};
// Raised, the pillow stands propped against the headboard, behind where it lay.
constexpr rt::Rect kPillowUp{84, 100, 200, 92};
constexpr rt::Rect kBattery1{145, 222, 96, 48};
constexpr rt::Rect kBear{450, 106, 150, 176};
constexpr rt::Rect kBearMoved{574, 130, 140, 160};
constexpr rt::Rect kKey1Spot{462, 232, 108, 48};

// Bicycle.
constexpr rt::Rect kBike{90, 110, 560, 300};
constexpr rt::Rect kPencilSpot{520, 128, 140, 44};

// Locker.
constexpr rt::Rect kLocker{200, 110, 300, 290};
// Looking into the top drawer the eye stands high over the locker, so its floor shows past the
// drawer's front; the bottom drawer comes out less, clear of the banner.
constexpr View kLockerView = closeUp(380, 40), kLockerFromAbove = closeUp(380, -160);
constexpr rt::Rect kBall{530, 290, 100, 100};
constexpr rt::Rect kBallMoved{622, 290, 100, 100};
constexpr rt::Rect kBattery2{526, 336, 90, 48};

// Shelves and book.
constexpr rt::Rect kShelves{130, 60, 460, 330};
constexpr rt::Rect kBook{342, 0, 62, 104};  // stands on the middle board
constexpr rt::Rect kOpenBook{110, 46, 520, 350};

// Closet.
constexpr rt::Rect kClosetBig{200, 20, 340, 400};
constexpr View kClosetView = closeUp(420, -60);
constexpr rt::Rect kDoorL{215, 35, 153, 262};
constexpr rt::Rect kDoorR{372, 35, 153, 262};
constexpr rt::Rect kLeafL{140, 35, 75, 262};
constexpr rt::Rect kLeafR{525, 35, 75, 262};
constexpr rt::Rect kClosetDrawer{215, 306, 310, 92};
constexpr rt::Rect kClosetDrawerOpen{205, 348, 330, 74};
constexpr rt::Rect kHammerSpot{300, 302, 150, 46};
constexpr rt::Rect kProjectorSmall{386, 176, 126, 76};
constexpr rt::Rect kBoxSmall{228, 170, 128, 112};
constexpr rt::Rect kClosetLock{419, 330, 90, 30};

// Projector: its screen pulled down on the closet's back wall, the projector on the shelf at
// the right, throwing its picture up and to the left.
constexpr rt::Rect kScreenCloth{20, 24, 250, 190};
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
constexpr rt::Rect kDoor{250, 24, 240, 396};
constexpr View kDoorView = closeUp(420, 210);

// Drawer lock.
constexpr rt::Rect kLockFront{90, 90, 560, 300};
constexpr float kWheelW = 84, kWheelGap = 24, kWheelTop = 140, kWheelH = 176;

constexpr bool clear(const rt::Rect& r) { return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea); }
static_assert(clear(kMainDoor) && clear(kMainCloset) && clear(kMainLockerSpot) && clear(kMainBed) && clear(kMainBike));
static_assert(clear(kBearMoved) && clear(kBallMoved) && clear(kBall) && clear(kLeafR) && clear(kClosetDrawerOpen));
static_assert(clear(kCoverDown) && clear(kProjector) && clear(kSafeDoor) && clear(kDoor));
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
rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) { return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh}; }
rt::Point at(rt::Rect r, float fx, float fy) { return {r.x + r.w * fx, r.y + r.h * fy}; }

rt::Rgb edgeOf(rt::Rgb c) { return mix(c, kBlack, 0.4f); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back = "back_btn8") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// The point at the angle of a dial's number n (0 to 7, eighths of a turn from the top), at
// `radius` from c.
rt::Point dialPoint(rt::Point c, float radius, int n) {
  const float a = (static_cast<float>(n) * 45 - 90) * std::numbers::pi_v<float> / 180;
  return {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius};
}

// The room's plant standing on the floor, grounded.
void flowerPot(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {{r.x + r.w * 0.2f, r.y + r.h - 6, r.w * 0.6f, 6}, 0.05f}, 0.4f);
  const std::size_t from = out.size();
  add(out, plant(r, kPlantStyle));
  shade(out, from, r, v.light);
}

// ---- small things --------------------------------------------------------------------------

// A beach ball: red with a white and a blue band.
rt::Look ball(rt::Rect r) {
  rt::Look out = standing(part(r, 0, 0.8f, 1, 0.28f));
  ellipse(out, r, kRed, edgeOf(kRed), 2);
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

// A teddy bear sitting, seen from the front, on its shadow.
rt::Look teddyBear(rt::Rect r, const Light& light) {
  rt::Look out = standing(part(r, 0.04f, 0.88f, 0.92f, 0.16f));
  const std::size_t from = out.size();
  pieces(out, r, kTeddy);
  shade(out, from, r, light);
  // A red bow under the chin.
  for (float fx : {0.36f, 0.64f}) shapeIn(out, r, {0.5f, 0.46f, fx, 0.4f, fx, 0.52f}, kRed);
  return out;
}

// A bed seen from its long side, standing along the wall: headboard on the left, footboard on
// the right, the mattress's top and the blanket's in sight, each part's side towards the eye.
rt::Look bed(const View& v, rt::Rect r, float depth) {
  rt::Look out;
  footShadow(out, v, {part(r, 0.02f, 0, 0.96f, 1), depth}, 0.45f);
  const auto box = [&](float fx, float fy, float fw, float fh, rt::Rgb c, float d) { block(out, v, {part(r, fx, fy, fw, fh), depth * d}, c); };
  for (float fx : {0.06f, 0.9f}) box(fx, 0.84f, 0.03f, 0.16f, kP.woodDark, 0.95f);  // legs
  box(0, 0, 0.07f, 0.9f, kWood, 1);                                                 // headboard
  box(0.05f, 0.66f, 0.9f, 0.2f, kWood, 1);                                          // rail
  box(0.06f, 0.46f, 0.88f, 0.22f, 0xF4F1EA, 0.96f);                                 // mattress
  // The blanket over the foot end, folded back at its top.
  box(0.34f, 0.44f, 0.61f, 0.32f, kP.fabric, 0.98f);
  rect(out, part(r, 0.34f, 0.44f, 0.07f, 0.32f), blend(kP.fabric, kWhite, 0.3f));
  for (float f = 0.5f; f < 0.93f; f += 0.09f) ellipse(out, part(r, f, 0.56f, 0.02f, 0.04f), blend(kP.fabric, kWhite, 0.5f));
  box(0.94f, 0.4f, 0.06f, 0.5f, kWood, 1);  // footboard
  return out;
}

// Where the top of the bed's mattress shows: what lies on the bed lies here.
Quad mattressTop(const View& v, rt::Rect r, float depth) { return blockFaces(v, {part(r, 0.06f, 0.46f, 0.88f, 0.22f), depth * 0.96f}).top; }

// The bed's pillow: a long cushion, on its shadow.
rt::Look bedPillow(rt::Rect r) {
  rt::Look out = standing({r.x + 8, r.y + r.h - 12, r.w - 16, 20}, 0.22f);
  roundRect(out, r, r.h * 0.4f, 0xF7F4EE, 0xB9B1A2, 2);
  faint(out, rt::PrimKind::RoundRect, part(r, 0.1f, 0.12f, 0.8f, 0.3f), kWhite, 0.7f, r.h * 0.15f);
  line(out, at(r, 0.12f, 0.7f), at(r, 0.88f, 0.7f), 0xD8D0C2, 2);
  return out;
}

// A child's bicycle side on, front to the right; its basket on the handlebar is drawn apart
// (basketFront), over what stands in it.
rt::Rect basketOf(rt::Rect r) { return part(r, 0.76f, 0.16f, 0.22f, 0.2f); }

void basketFront(rt::Look& out, rt::Rect r) {
  const rt::Rect b = basketOf(r);
  shapeIn(out, b, {0, 0, 1, 0, 0.9f, 1, 0.1f, 1}, blend(kWood, kWhite, 0.25f), kP.woodDark, 1.5f);
  for (float f = 0.25f; f < 0.9f; f += 0.25f) line(out, at(b, f, 0), at(b, 0.1f + f * 0.8f, 1), kP.woodDark, 1);
  line(out, at(b, 0.02f, 0.5f), at(b, 0.98f, 0.5f), kP.woodDark, 1);
}

rt::Look bicycle(rt::Rect r) {
  rt::Look out = standing(part(r, 0.04f, 0.92f, 0.92f, 0.08f));
  const float rad = std::min(r.w * 0.16f, r.h * 0.3f);
  const rt::Point back{r.x + r.w * 0.2f, r.y + r.h - rad}, front{r.x + r.w * 0.8f, r.y + r.h - rad};
  const float tyre = std::max(3.0f, rad * 0.12f);
  for (rt::Point c : {back, front}) {
    ring(out, {c.x - rad + tyre / 2, c.y - rad + tyre / 2, 2 * rad - tyre, 2 * rad - tyre}, 0x2B2B2B, tyre);
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6, dx = std::cos(a) * rad * 0.86f, dy = std::sin(a) * rad * 0.86f;
      line(out, {c.x - dx, c.y - dy}, {c.x + dx, c.y + dy}, 0xB8C2CC, std::max(1.0f, rad * 0.02f));
    }
    ellipse(out, {c.x - rad * 0.1f, c.y - rad * 0.1f, rad * 0.2f, rad * 0.2f}, kSteel);
  }
  const float bar = std::max(3.0f, rad * 0.1f);
  const rt::Point pedal{r.x + r.w * 0.46f, back.y}, seatTop = at(r, 0.38f, 0.3f), head = at(r, 0.72f, 0.32f);
  const rt::Point frame[] = {back, pedal, seatTop, back, seatTop, head, pedal, head, front};
  for (std::size_t i = 0; i + 1 < std::size(frame); ++i) line(out, frame[i], frame[i + 1], kRed, bar);
  roundRect(out, {seatTop.x - r.w * 0.07f, seatTop.y - r.h * 0.06f, r.w * 0.14f, r.h * 0.06f}, r.h * 0.03f, 0x2B2B2B);
  line(out, head, {head.x - r.w * 0.03f, r.y + r.h * 0.16f}, kSteel, bar);
  line(out, {head.x - r.w * 0.08f, r.y + r.h * 0.16f}, {head.x + r.w * 0.02f, r.y + r.h * 0.16f}, 0x2B2B2B, bar * 1.3f);
  ellipse(out, {pedal.x - rad * 0.2f, pedal.y - rad * 0.2f, rad * 0.4f, rad * 0.4f}, kSteel, edgeOf(kSteel), 1);
  // The back of the basket, behind what stands in it.
  const rt::Rect b = basketOf(r);
  rect(out, {b.x + b.w * 0.06f, b.y - b.h * 0.12f, b.w * 0.88f, b.h * 0.2f}, blend(kWood, kP.woodDark, 0.3f));
  return out;
}

// The place on the middle board, in fractions of the shelves' width, where the red book stands.
constexpr std::array<float, 2> kBookGap{0.43f, 0.6f};

// Where a shelf board of shelves(r) lies (b = 0 top).
float shelfY(rt::Rect r, int b) { return r.y + r.h * (0.32f + 0.34f * static_cast<float>(b)); }

// A wall shelf of three boards with books, leaving the red book's place on the middle board.
rt::Look shelves(rt::Rect r) {
  rt::Look out;
  constexpr std::array<rt::Rgb, 6> spines{0x3F7CC0, 0x5E9B5A, 0xE2B13C, 0x8E6BBF, 0x3F9C9C, 0xE58E3A};
  for (int b = 0; b < 3; ++b) {
    const float y = shelfY(r, b);
    contactShadowAt(out, r.x - 6, y - 4, r.w + 12, r.h * 0.14f, 0.35f);
    // Books standing on this board, left to right, skipping the red book's place.
    float x = r.x + r.w * 0.04f;
    int i = b;
    while (x < r.x + r.w * 0.92f) {
      const float w = r.w * (0.05f + 0.02f * static_cast<float>((i * 7) % 3)), h = r.h * (0.2f + 0.03f * static_cast<float>((i * 5) % 3));
      if (b == 1 && x + w > r.x + r.w * kBookGap[0] && x < r.x + r.w * kBookGap[1]) {
        x = r.x + r.w * kBookGap[1];
        continue;
      }
      const rt::Rgb c = spines[static_cast<std::size_t>(i % 6)];
      rect(out, {x, y - h, w, h}, c, edgeOf(c), 1);
      rect(out, {x + w * 0.2f, y - h * 0.8f, w * 0.6f, h * 0.08f}, mix(c, kWhite, 0.4f));
      x += w + r.w * 0.005f;
      ++i;
    }
    rect(out, {r.x, y, r.w, r.h * 0.04f}, kWood, kWoodEdge, 1.5f);
    for (float fx : {0.1f, 0.9f}) shapeIn(out, {r.x + r.w * (fx - 0.03f), y + r.h * 0.04f, r.w * 0.06f, r.h * 0.08f}, {0.5f, 0, 0.5f, 1, fx < 0.5f ? 1.0f : 0.0f, 0}, kP.woodDark);
  }
  return out;
}

// The red book standing, spine out, with a pencil drawn on its spine.
rt::Look redBook(rt::Rect r) {
  rt::Look out;
  rect(out, r, kBookRed, edgeOf(kBookRed), 2);
  for (float fy : {0.08f, 0.87f}) rect(out, part(r, 0, fy, 1, 0.05f), 0xE2B13C);
  add(out, item(part(r, 0.05f, 0.3f, 0.9f, 0.4f), "Pencil4"));
  return out;
}

// ---- the closet ----------------------------------------------------------------------------

// The closet: a wardrobe standing against the wall, its two doors over a drawer. Its parts are
// placed as fractions of its front, so the main view and the close-up agree.
constexpr rt::Rect kClosetParts[] = {{0.044f, 0.0375f, 0.45f, 0.655f}, {0.5176f, 0.0375f, 0.45f, 0.655f}, {0.044f, 0.715f, 0.912f, 0.23f}};
rt::Rect closetPart(rt::Rect closet, int i) {
  const rt::Rect& f = kClosetParts[static_cast<std::size_t>(i)];
  return part(closet, f.x, f.y, f.w, f.h);
}

rt::Look closetDoorLook(rt::Rect d, bool keyholeSide, const Light& light) {
  rt::Look out;
  rect(out, d, kWood, kWoodEdge, 2);
  rect(out, inset(d, d.w * 0.14f), blend(kWood, kP.woodDark, 0.18f), kWoodEdge, 1.5f);
  const float kx = keyholeSide ? d.x + d.w * 0.86f : d.x + d.w * 0.1f;
  roundRect(out, {kx - 4, d.y + d.h * 0.45f, 8, d.h * 0.14f}, 4, kP.metal, edgeOf(kP.metal), 1);
  shade(out, 0, d, light);
  return out;
}

// A drawer's front with its pull; `open`, it is lit a little more, pulled out into the light.
rt::Look drawerFront(rt::Rect f, bool open, const Light& light) {
  rt::Look out;
  const rt::Rgb face = open ? blend(kWood, kWhite, 0.12f) : kWood;
  rect(out, f, face, kWoodEdge, 2);
  rect(out, inset(f, std::max(3.0f, f.h * 0.1f)), mix(face, kP.woodDark, 0.12f));
  const float kw = std::max(8.0f, f.w * 0.16f), kh = std::max(4.0f, f.h * 0.14f);
  roundRect(out, {f.x + (f.w - kw) / 2, f.y + f.h * 0.44f, kw, kh}, kh / 2, kP.metal, edgeOf(kP.metal), 1);
  shade(out, 0, f, light);
  return out;
}

// The wardrobe's body in the view's perspective, its doors and drawer shut unless drawn over.
void closet(rt::Look& out, const View& v, rt::Rect r, float depth, bool withParts) {
  footShadow(out, v, {r, depth}, 0.45f);
  block(out, v, {r, depth}, kCloset, kWoodEdge);
  if (!withParts) return;
  add(out, closetDoorLook(closetPart(r, 0), true, v.light));
  add(out, closetDoorLook(closetPart(r, 1), false, v.light));
  add(out, drawerFront(closetPart(r, 2), false, v.light));
}

// A door swung open towards the viewer, seen edge-on: a narrow leaf beside the opening.
rt::Look swungLeaf(rt::Rect leaf, bool hingeOnRight) {
  rt::Look out;
  shapeIn(out, leaf, hingeOnRight ? std::initializer_list<float>{1, 0, 0, -0.06f, 0, 1.06f, 1, 1} : std::initializer_list<float>{0, 0, 1, -0.06f, 1, 1.06f, 0, 1},
          blend(kWood, kWhite, 0.1f), kWoodEdge, 2);
  roundRect(out, {leaf.x + leaf.w / 2 - 4, leaf.y + leaf.h * 0.45f, 8, leaf.h * 0.12f}, 4, kP.metal, edgeOf(kP.metal), 1);
  return out;
}

// Behind an open door: the closet's dark inside and its shelf.
void closetInside(rt::Look& out, rt::Rect d) {
  rect(out, d, blend(kP.woodDark, kBlack, 0.35f));
  shadeBelow(out, d, 0.4f);
  rect(out, {d.x, d.y + d.h * 0.82f, d.w, d.h * 0.05f}, blend(kWood, kP.woodDark, 0.3f));
}

// A four-wheel combination lock on a drawer front, its wheels showing `digits` (none when
// empty or too small to read).
rt::Look smallLock(rt::Rect r, std::string_view digits) {
  rt::Look out;
  roundRect(out, r, 4, 0x3B4148, kDialInk, 1.5f);
  const float w = (r.w - 10) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect c{r.x + 5 + static_cast<float>(i) * w, r.y + 4, w - 3, r.h - 8};
    rect(out, c, 0xF2F0EA);
    if (digits.size() == 4 && c.h >= 16)
      text(out, c, digits.substr(static_cast<std::size_t>(i), 1), std::min(c.h * 0.9f, 20.0f), 0x222222, rt::Align::Centre, true);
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
constexpr rt::Rgb kPlank = blend(kWood, kWhite, 0.15f);
// The box whole: planks, braced across, under its lid; broken open: its dark inside and the
// small grey safe with its four dials.
constexpr Piece kBoxWhole[] = {
    {rt::PrimKind::Rect, 0, 100, 1000, 900, kPlank, kWoodEdge, 2},     {rt::PrimKind::Line, 0, 400, 1000, 0, kWoodEdge, 0, 2},
    {rt::PrimKind::Line, 0, 700, 1000, 0, kWoodEdge, 0, 2},            {rt::PrimKind::Line, 40, 140, 920, 820, kWoodEdge, 0, 3},
    {rt::PrimKind::Line, 960, 140, -920, 820, kWoodEdge, 0, 3},        {rt::PrimKind::Rect, -20, 20, 1040, 100, blend(kPlank, kP.woodDark, 0.15f), kWoodEdge, 2},
};
constexpr Piece kBoxBroken[] = {
    {rt::PrimKind::Rect, 0, 100, 1000, 900, blend(kP.woodDark, kBlack, 0.3f), kWoodEdge, 2},
    {rt::PrimKind::RoundRect, 140, 200, 720, 720, kSafeGrey, blend(kSafeGrey, kBlack, 0.4f), 2, 4},
    {rt::PrimKind::Ellipse, 200, 380, 100, 100, 0xD9DEE3, 0x22282E, 1},  {rt::PrimKind::Ellipse, 350, 380, 100, 100, 0xD9DEE3, 0x22282E, 1},
    {rt::PrimKind::Ellipse, 500, 380, 100, 100, 0xD9DEE3, 0x22282E, 1},  {rt::PrimKind::Ellipse, 650, 380, 100, 100, 0xD9DEE3, 0x22282E, 1},
    {rt::PrimKind::Ellipse, 620, 660, 140, 140, kRed, blend(kRed, kBlack, 0.4f), 2},
};

rt::Look woodenBox(rt::Rect r, bool broken, const Light& light) {
  rt::Look out = standing(part(r, 0, 0.92f, 1, 0.1f));
  const rt::Rgb plank = kPlank;
  const std::size_t from = out.size();
  pieces(out, r, broken ? std::span<const Piece>(kBoxBroken) : std::span<const Piece>(kBoxWhole));
  if (!broken) {
    shade(out, from, r, light);
    return out;
  }
  // Broken: the front planks gone but for jagged stubs.
  shapeIn(out, r, {0, 0.1f, 0.3f, 0.1f, 0.18f, 0.22f, 0.08f, 0.16f, 0, 0.26f}, plank, kWoodEdge, 1.5f);
  shapeIn(out, r, {1, 0.1f, 0.62f, 0.1f, 0.78f, 0.2f, 0.9f, 0.15f, 1, 0.3f}, plank, kWoodEdge, 1.5f);
  shapeIn(out, r, {0, 1, 0.4f, 1, 0.28f, 0.9f, 0.12f, 0.94f, 0, 0.82f}, plank, kWoodEdge, 1.5f);
  shapeIn(out, r, {1, 1, 0.58f, 1, 0.74f, 0.92f, 1, 0.86f}, plank, kWoodEdge, 1.5f);
  shade(out, from, r, light);
  return out;
}

// ---- the projector -------------------------------------------------------------------------

// A slide projector seen from the front right, lens to the left.
rt::Look projectorBody(rt::Rect r, const Light& light) {
  rt::Look out = standing(part(r, 0, 0.94f, 1, 0.1f));
  roundRect(out, part(r, 0, 0.12f, 1, 0.88f), r.h * 0.08f, kShell, kShellEdge, 2);
  roundRect(out, part(r, 0.04f, 0, 0.92f, 0.16f), r.h * 0.06f, blend(kShell, kWhite, 0.18f), kShellEdge, 1.5f);
  shade(out, 0, r, light);
  for (float f = 0.1f; f < 0.4f; f += 0.07f) line(out, at(r, f, 0.3f), at(r, f, 0.5f), 0x5F6A75, 3);
  return out;
}

constexpr Piece kLensOff[] = {{rt::PrimKind::RoundRect, 300, 100, 700, 800, 0x2B3138, 0x15191D, 2, 6},
                              {rt::PrimKind::Ellipse, 0, 0, 600, 1000, 0x2B3138, 0x15191D, 2},
                              {rt::PrimKind::Ellipse, 80, 100, 440, 800, 0x6C8AA8, 0x15191D, 2},
                              {rt::PrimKind::Ellipse, 140, 160, 160, 280, 0xC9D6E3}};
constexpr Piece kLensOn[] = {kLensOff[0], kLensOff[1], {rt::PrimKind::Ellipse, 80, 100, 440, 800, kBeam, 0x15191D, 2}};

rt::Look lens(rt::Rect r, bool on) {
  rt::Look out;
  pieces(out, r, on ? std::span<const Piece>(kLensOn) : std::span<const Piece>(kLensOff));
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

constexpr Piece kCoverClosed[] = {{rt::PrimKind::RoundRect, 0, 0, 1000, 1000, 0x4A545F, kShellEdge, 2, 6},
                                  {rt::PrimKind::Line, 120, 500, 760, 0, 0x2F363D, 0, 2},
                                  {rt::PrimKind::Line, 120, 650, 760, 0, 0x2F363D, 0, 2},
                                  {rt::PrimKind::Line, 120, 800, 760, 0, 0x2F363D, 0, 2}};

rt::Look coverClosed(rt::Rect r) {
  rt::Look out;
  pieces(out, r, kCoverClosed);
  text(out, part(r, 0, 0.05f, 1, 0.4f), "BATT", 16, 0xD9DEE3, rt::Align::Centre, true);
  return out;
}

// The open battery compartment, with two batteries in or empty.
rt::Look compartment(rt::Rect r, bool batteries) {
  rt::Look out;
  roundRect(out, r, 6, 0x15191D, 0x0B0D0F, 2);
  for (int i = 0; i < 2; ++i) {
    const rt::Rect bay = part(r, 0.08f, 0.12f + 0.44f * static_cast<float>(i), 0.84f, 0.34f);
    if (batteries) {
      add(out, item(bay, "Bat14"));
      continue;
    }
    rect(out, bay, 0x23292F);
    rect(out, {bay.x + bay.w - 6, bay.y + bay.h * 0.25f, 4, bay.h * 0.5f}, kSteel);
  }
  return out;
}

rt::Look coverHanging(rt::Rect r) {
  rt::Look out;
  shapeIn(out, r, {0, 0, 1, 0, 0.94f, 1, 0.06f, 1}, 0x4A545F, kShellEdge, 2);
  for (float f = 0.3f; f < 0.9f; f += 0.2f) line(out, at(r, 0.14f, f), at(r, 0.86f, f), 0x2F363D, 2);
  return out;
}

// ---- the safe ------------------------------------------------------------------------------

rt::Rect dialRect(int dial) { return {kSafeDoor.x + 20 + static_cast<float>(dial - 1) * (kDialW + kDialGap), kDialTop, kDialW, kDialH}; }

// A dial turned to number n (0 to 7): its number in a window over a knob with eight marks.
rt::Look dialLook(rt::Rect r, int n) {
  rt::Look out;
  const rt::Rect window{r.x + r.w * 0.2f, r.y, r.w * 0.6f, 48};
  roundRect(out, window, 6, 0xF4F1E6, kDialInk, 2);
  text(out, window, digitText(n), 36, kDialInk, rt::Align::Centre, true);
  const float cx = window.x + window.w / 2, wy = window.y + window.h;
  polygon(out, {{cx - 8, wy + 2}, {cx + 8, wy + 2}, {cx, wy + 12}}, 0xE2B13C);
  const float d = std::min(r.w, r.h - 62);
  const rt::Rect knob{r.x + (r.w - d) / 2, r.y + 62, d, d};
  const rt::Point c = knob.centre();
  ellipse(out, knob, 0xC9D0D6, kDialInk, 2);
  for (int k = 0; k < 8; ++k) line(out, dialPoint(c, d * 0.4f, k), dialPoint(c, d * 0.48f, k), kDialInk, k == 0 ? 4.0f : 2.0f);
  ellipse(out, inset(knob, d * 0.18f), 0x8E98A2, kDialInk, 1.5f);
  line(out, c, dialPoint(c, d * 0.34f, n), kRed, 5);
  ellipse(out, {c.x - 6, c.y - 6, 12, 12}, kDialInk);
  return out;
}

// The safe standing in the broken box, its door shut (with its handle, lamp and dials drawn
// over) or open on its dark inside.
void safeBody(rt::Look& out, bool open) {
  add(out, standing({kSafe.x, kSafe.y + kSafe.h - 10, kSafe.w, 20}));
  roundRect(out, kSafe, 10, kSafeGrey, edgeOf(kSafeGrey), 3);
  shade(out, out.size() - 1, kSafe, kLight);
  if (!open) return;
  rect(out, kSafeDoor, kDialInk);
  shadeBelow(out, kSafeDoor, 0.4f);
  rect(out, {kSafeDoor.x + 20, kSafeDoor.y + kSafeDoor.h * 0.62f, kSafeDoor.w - 40, 8}, kShell);
}

// The safe's lamp beside the handle: green once the dials have unlocked it, red before.
void safeLamp(rt::Look& out, bool unlocked) {
  const rt::Rgb c = unlocked ? 0x4CAF6A : kRed;
  ellipse(out, {452, 322, 28, 28}, c, edgeOf(c), 2);
  faint(out, rt::PrimKind::Ellipse, {458, 326, 10, 8}, kWhite, 0.5f);
  text(out, {486, 320, 96, 32}, unlocked ? "OPEN" : "LOCKED", 18, 0xE9EDF0, rt::Align::Left, true);
}

rt::Look safeDoorLook(bool unlocked) {
  rt::Look out;
  roundRect(out, kSafeDoor, 8, blend(kSafeGrey, kWhite, 0.12f), edgeOf(kSafeGrey), 2);
  shade(out, 0, kSafeDoor, kLight);
  roundRect(out, inset(kSafeDoor, 12), 6, blend(kSafeGrey, kWhite, 0.06f), edgeOf(kSafeGrey), 1);
  // Hinges on the left, where the door swings open.
  for (float f : {0.15f, 0.75f}) rect(out, {kSafeDoor.x - 8, kSafeDoor.y + kSafeDoor.h * f, 14, 44}, 0x2B3138);
  const rt::Point c{kSafeDoor.x + kSafeDoor.w / 2, kSafeDoor.y + kSafeDoor.h - 60};
  ellipse(out, {c.x - 26, c.y - 26, 52, 52}, 0xB8C2CC, kDialInk, 2);
  line(out, {c.x - 44, c.y}, {c.x + 44, c.y}, 0xB8C2CC, 10);
  ellipse(out, {c.x - 8, c.y - 8, 16, 16}, kDialInk);
  safeLamp(out, unlocked);
  return out;
}

// The broken box round the safe: its dark inside, planks above and below, in the light from
// the closet's open door.
constexpr RoomStyle kBoxInside{
    .palette = {.wall = blend(kP.woodDark, kBlack, 0.25f), .floor = blend(kP.wood, kP.woodDark, 0.3f), .wood = kP.wood,
                .woodDark = kP.woodDark, .paper = blend(kP.wood, kWhite, 0.2f)},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Planks,
    .skirting = blend(kP.woodDark, kBlack, 0.2f),
    .board = 110,
};
rt::Look boxAround() {
  rt::Look out = roomShell(kBoxInside, {.horizon = 440, .eye = {400, 240}, .light = kLight, .ceiling = 22, .left = 40, .right = 760});
  for (float x = kBledLeft; x < kBledRight; x += 80) rect(out, {x, kBledTop, 76, 22 - kBledTop}, blend(kWood, kWhite, 0.1f), kWoodEdge, 1.5f);
  return out;
}

// ---- the clues -----------------------------------------------------------------------------

// The book's right page after the rubbing: graphite over the page, the digits pressed into it
// by a note written on the torn-out page before, left white, with a picture of what they open.
rt::Look rubbedPage(rt::Rect page, const Room4Content& c) {
  rt::Look out;
  const rt::Rect area = part(page, 0.08f, 0.08f, 0.84f, 0.6f);
  rect(out, area, blend(kGraphite, kWhite, 0.25f));
  for (float y = area.y + 4; y < area.y + area.h; y += 7) line(out, {area.x + 2, y}, {area.x + area.w - 2, y - 5}, kGraphite, 3);
  const float cell = area.w / 4;
  for (int i = 0; i < 4; ++i)
    text(out, {area.x + static_cast<float>(i) * cell, area.y + area.h * 0.18f, cell, area.h * 0.64f},
         c.drawerCode.substr(static_cast<std::size_t>(i), 1), 64, 0xFBFBF6, rt::Align::Centre, true);
  // The closet drawer with its lock, under the digits.
  const rt::Rect icon = part(page, 0.2f, 0.74f, 0.6f, 0.16f);
  add(out, drawerFront(icon, false, kLight));
  add(out, smallLock({icon.x + icon.w * 0.62f, icon.y + icon.h * 0.2f, icon.w * 0.32f, icon.h * 0.6f}, ""));
  return out;
}

// The projection: the safe's four dials, each at the number it must show.
rt::Look projection(rt::Rect screen, const Room4Content& c) {
  rt::Look out;
  rect(out, screen, kBeam);
  text(out, part(screen, 0, 0.04f, 1, 0.16f), "SAFE", 28, kShell, rt::Align::Centre, true);
  const float w = (screen.w - 40) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect cell{screen.x + 20 + static_cast<float>(i) * w, screen.y + screen.h * 0.24f, w - 8, screen.h * 0.7f};
    const int n = dialNumber(c.dialStops[static_cast<std::size_t>(i)]);
    roundRect(out, {cell.x, cell.y, cell.w, 58}, 6, kWhite, kShell, 2);
    text(out, {cell.x, cell.y, cell.w, 58}, digitText(n), 44, kDialInk, rt::Align::Centre, true);
    const float d = std::min(cell.w, cell.h - 70);
    const rt::Rect knob{cell.x + (cell.w - d) / 2, cell.y + 68, d, d};
    ring(out, knob, kShell, 3);
    line(out, knob.centre(), dialPoint(knob.centre(), d * 0.4f, n), kRed, 4);
  }
  return out;
}

// ---- checks ------------------------------------------------------------------------------

bool digits(std::string_view s) {
  return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
}

void checkContent(const Room4Content& c) {
  bool ok = digits(c.drawerCode) && digits(c.drawerStart);
  for (int s : c.dialStops) ok = ok && s >= 2 && s <= 8;
  if (!ok) throw std::invalid_argument("room 4's drawer lock takes four digits and its safe dials stop in states 2 to 8");
}

// ---- screens -------------------------------------------------------------------------------

// The door painted in its frame, with its stickers.
constexpr std::array<std::array<float, 3>, 3> kStickers{{{0.16f, 0.08f, 0.22f}, {0.56f, 0.16f, 0.16f}, {0.3f, 0.26f, 0.12f}}};

void doorStickers(rt::Look& out, rt::Rect r) {
  const rt::Rect leaf = doorOpening(r);
  for (const auto& [fx, fy, fs] : kStickers) add(out, star(part(leaf, fx, fy, fs, fs * 0.6f), true));
}

void mainView(rt::Stage& stage) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  glow(bg, {250, 10, 250, 210}, kDay, 0.7f);
  add(bg, window(kMainWindow, kP));
  // The patch of sunlight the window throws on the floor, and the rug in it.
  polygon(bg, {{310, v.horizon + 6}, {440, v.horizon + 6}, {530, 440}, {350, 440}}, kDay);
  linearFill(bg, {0, v.horizon}, kDay, {0, 440}, kDay, 0.45f, 0);
  add(bg, rug({250, 370, 280, 48}, mix(kP.accent, kP.paper, 0.4f)));
  rt::ScreenDef& s = beginMainView(stage, 75, "Bedroom", std::move(bg));

  rt::Look shelfLook = shelves(kMainShelves);
  add(shelfLook, redBook({kMainShelves.x + kMainShelves.w * 0.45f, shelfY(kMainShelves, 1) - 30, 20, 30}));
  constexpr float kBedDepth = 0.3f;
  rt::Look bedLook = bed(v, kMainBed, kBedDepth);
  const Quad top = mattressTop(v, kMainBed, kBedDepth);
  const rt::Point pillow = onQuad(top, 0.14f, 0.5f), bear = onQuad(top, 0.7f, 0.6f);
  add(bedLook, bedPillow({pillow.x - 30, pillow.y - 20, 60, 24}));
  add(bedLook, teddyBear({bear.x - 24, bear.y - 56, 48, 60}, v.light));
  rt::Look lockerLook;
  CabinetStyle locker = kLockerStyle;
  locker.depth = 0.08f;
  footShadow(lockerLook, v, {kMainLocker, locker.depth});
  add(lockerLook, cabinet(v, kMainLocker, locker));
  add(lockerLook, ball(kMainBall));
  rt::Look closetLook;
  closet(closetLook, v, kMainCloset, 0.12f, true);
  rt::Look door4 = door(v, kMainDoor, kDoorStyle);
  doorStickers(door4, kMainDoor);
  place(s, "door_4", kMainDoor, std::move(door4));
  place(s, "shelves_4", kMainShelves, std::move(shelfLook));
  place(s, "closet_4", kMainCloset, std::move(closetLook));
  place(s, "locker_4", kMainLockerSpot, std::move(lockerLook));
  rt::Look bike = bicycle(kMainBike);
  basketFront(bike, kMainBike);
  place(s, "bicycle_4", kMainBike, std::move(bike));
  place(s, "bed_4", kMainBed, std::move(bedLook));
}

// The bed: the pillow down or raised, the bear in place or moved, and what each hid.
void bedView(rt::Stage& stage, int n, std::string_view caption, bool pillowUp, bool batteryThere, bool bearMoved, bool keyThere) {
  const View& v = kBedView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, bed(v, kBed, 0.3f));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (pillowUp) {
    // Where the pillow lay: the dent it left, and what it hid.
    contactShadowAt(s.background, kPillow.x + 10, kPillow.y + kPillow.h - 30, kPillow.w - 20, 34, 0.28f);
    if (batteryThere) place(s, "getbat1_4", kBattery1, itemLying(kBattery1, "Bat14", 76, 0.55f));
    place(s, "pillow2_4", kPillowUp, bedPillow(kPillowUp));
  } else {
    place(s, "pillow1_4", kPillow, bedPillow(kPillow));
  }
  if (bearMoved) {
    contactShadowAt(s.background, kBear.x + 20, kBear.y + kBear.h - 26, kBear.w - 40, 30, 0.2f);
    if (keyThere) place(s, "getkey1_4", kKey1Spot, itemLying(kKey1Spot, "Key14", 104, 0.55f));
    place(s, "bear2_4", kBearMoved, teddyBear(kBearMoved, kLight));
  } else {
    place(s, "bear1_4", kBear, teddyBear(kBear, kLight));
  }
}

void bicycleView(rt::Stage& stage, int n, std::string_view caption, bool pencilThere) {
  rt::Look bg = roomShell(kRoom, closeUp(360, 200));
  add(bg, window({40, 40, 140, 130}, kP));
  add(bg, bicycle(kBike));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // The pencil stands in the basket, its top above the basket's rim.
  rt::Look front;
  if (pencilThere) front = item(square(kPencilSpot, 130), "Pencil4");
  basketFront(front, kBike);
  if (pencilThere) place(s, "getpencil_4", kPencilSpot, std::move(front));
  else add(s.background, front);
}

// The locker: `open` is the drawer pulled out (0: none); the ball in place or moved.
void lockerView(rt::Stage& stage, int n, std::string_view caption, int open, bool cardThere, bool ballMoved, bool batteryThere) {
  const View& v = open == 1 ? kLockerFromAbove : kLockerView;
  CabinetStyle style = kLockerStyle;
  if (open == 3) style.pulled = 0.15f;
  rt::Look bg = roomShell(kRoom, v);
  const rt::Rect frame{40, 60, 120, 100};
  wallShadow(bg, frame, v.light);
  add(bg, pictureFrame(frame, 0xF5DEC8, kP));
  footShadow(bg, v, {kLocker, kLockerStyle.depth}, 0.5f);
  add(bg, cabinet(v, kLocker, style, open - 1));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // The drawers that take a tap: each shut one but the one a pulled-out drawer stands over.
  for (int k = 1; k <= 3; ++k)
    if (k != open && (open == 0 || k != open + 1)) place(s, numbered("drwr", k, "_4"), cabinetDrawer(kLocker, kLockerStyle, k - 1));
  if (open != 0) {
    place(s, numbered("drwr", open, "b_4"), cabinetDrawerOut(v, kLocker, style, open - 1), drawerFace(v, kLocker, style, open - 1, true));
    if (cardThere) {
      const rt::Point c = onQuad(cabinetDrawerFloor(v, kLocker, style, open - 1), 0.4f, 0.5f);
      const rt::Rect spot{c.x - 50, c.y - 14, 100, 28};
      place(s, "getcard_4", spot, itemLying(spot, "Card4", 90, 0.5f));
    }
  }
  if (ballMoved) {
    if (batteryThere) place(s, "getbat2_4", kBattery2, itemLying(kBattery2, "Bat14", 72, 0.55f));
    place(s, "ball2_4", kBallMoved, ball(kBallMoved));
  } else {
    place(s, "ball1_4", kBall, ball(kBall));
  }
}

void shelvesView(rt::Stage& stage) {
  const View v = closeUp(420, 200);
  rt::Look bg = roomShell(kRoom, v);
  add(bg, shelves(kShelves));
  flowerPot(bg, v, {610, 250, 110, 170});
  const rt::Rect b{kBook.x, shelfY(kShelves, 1) - kBook.h, kBook.w, kBook.h};
  place(begin(stage, 90, "Shelves", std::move(bg)), "getbook_4", b, redBook(b));
}

void openBookView(rt::Stage& stage, int n, std::string_view caption, bool rubbed, const Room4Content& c) {
  // Read on the bed: the book lies open on the quilted blanket.
  rt::Look bg;
  rect(bg, rt::kBledStage, kP.fabric);
  const rt::Rgb stitch = blend(kP.fabric, kWhite, 0.3f);
  for (float x = kBledLeft - 480; x < kBledRight; x += 64) {
    line(bg, {x, kBledTop}, {x + 640, kBledBottom}, stitch, 2);
    line(bg, {x + 640, kBledTop}, {x, kBledBottom}, stitch, 2);
  }
  lightRoom(bg, kLight);
  contactShadowAt(bg, kOpenBook.x - 20, kOpenBook.y + kOpenBook.h - 30, kOpenBook.w + 40, 60, 0.45f);
  roundRect(bg, kOpenBook, 10, kBookRed, edgeOf(kBookRed), 2);
  const rt::Rect left{kOpenBook.x + 16, kOpenBook.y + 14, kOpenBook.w / 2 - 18, kOpenBook.h - 28};
  const rt::Rect right{kOpenBook.x + kOpenBook.w / 2 + 2, left.y, left.w, left.h};
  line(bg, {kOpenBook.x + kOpenBook.w / 2, left.y}, {kOpenBook.x + kOpenBook.w / 2, left.y + left.h}, mix(kP.paper, kP.ink, 0.3f), 3);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // The left page: printed lines, and a torn edge where the page before was taken out.
  rt::Look leftLook;
  rect(leftLook, left, kP.paper, 0xC9C2B4, 1);
  horizontalFill(leftLook, kP.paper, blend(kP.paper, kP.woodDark, 0.12f));  // the page curving down to the spine
  for (float y = left.y + 40; y < left.y + left.h - 30; y += 22) line(leftLook, {left.x + 24, y}, {left.x + left.w - 24 - std::fmod(y, 50.0f), y}, 0xB9B1A2, 3);
  text(leftLook, {left.x, left.y + 8, left.w, 26}, "My diary", 20, kP.ink, rt::Align::Centre, true);
  rt::Look rightLook;
  rect(rightLook, right, kP.paper, 0xC9C2B4, 1);
  horizontalFill(rightLook, blend(kP.paper, kP.woodDark, 0.12f), kP.paper);
  for (float y = right.y + 12; y < right.y + right.h; y += 34) polygon(rightLook, {{right.x, y}, {right.x + 8, y + 8}, {right.x, y + 16}}, blend(kP.paper, kGraphite, 0.2f));
  if (rubbed) {
    add(rightLook, rubbedPage(right, c));
    add(s.background, rightLook);
  } else {
    place(s, "drawbook_4", right, std::move(rightLook));
  }
  place(s, "closebook_4", left, std::move(leftLook));
}

enum class ClosetPart { None, Right, Left, Drawer };

// The closet with one part open (or none); the box broken or whole, the hammer in the drawer.
void closetView(rt::Stage& stage, int n, std::string_view caption, ClosetPart open, bool boxBroken, bool hammerThere,
                const Room4Content& c) {
  const View& v = kClosetView;
  rt::Look bg = roomShell(kRoom, v);
  closet(bg, v, kClosetBig, 0.16f, false);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (open == ClosetPart::Right) {
    closetInside(s.background, kDoorR);
    rt::Look projector = projectorBody(kProjectorSmall, kLight);
    add(projector, lens({kProjectorSmall.x - 12, kProjectorSmall.y + 16, 30, 44}, false));
    place(s, "projector1_4", kProjectorSmall, std::move(projector));
    place(s, "closetr2_4", kLeafR, swungLeaf(kLeafR, false));
  }
  if (open == ClosetPart::Left) {
    closetInside(s.background, kDoorL);
    place(s, boxBroken ? "box2_4" : "box1_4", kBoxSmall, woodenBox(kBoxSmall, boxBroken, kLight));
    // Once the dials have opened it, the safe's lamp is green.
    if (boxBroken) place(s, "safeopen_4", safeLampRect(kBoxSmall), safeLampSmall(kBoxSmall, 0x4CAF6A), true).visible = false;
    place(s, "closetl2_4", kLeafL, swungLeaf(kLeafL, true));
  }
  if (open != ClosetPart::Left) place(s, "closetl1_4", kDoorL, closetDoorLook(kDoorL, true, kLight));
  if (open != ClosetPart::Right) place(s, "closetr1_4", kDoorR, closetDoorLook(kDoorR, false, kLight));
  if (open == ClosetPart::Drawer) {
    // Pulled out, its inside shows, and its lock stands open on the code.
    rect(s.background, {kClosetDrawer.x, kClosetDrawer.y, kClosetDrawer.w, 42}, blend(kP.woodDark, kBlack, 0.3f));
    shapeIn(s.background, {kClosetDrawer.x, kClosetDrawer.y, kClosetDrawer.w, 42}, {0, 1, 0.06f, 0.2f, 0.94f, 0.2f, 1, 1},
            blend(kP.woodDark, kWood, 0.35f));
    rt::Look front = drawerFront(kClosetDrawerOpen, true, kLight);
    add(front, smallLock({kClosetDrawerOpen.x + kClosetDrawerOpen.w * 0.66f, kClosetDrawerOpen.y + 22, 90, 30}, c.drawerCode));
    place(s, "drwr4b_4", kClosetDrawerOpen, std::move(front));
    if (hammerThere) place(s, "gethammer_4", kHammerSpot, itemLying(kHammerSpot, "Hammer4", 120, 0.5f));
    return;
  }
  rt::Look look = drawerFront(kClosetDrawer, false, kLight);
  add(look, smallLock(kClosetLock, c.drawerStart));
  place(s, "drwr4_4", kClosetDrawer, std::move(look));
  // Once solved, the lock stands on its code.
  place(s, "lockopen_4", kClosetLock, smallLock(kClosetLock, c.drawerCode), true).visible = false;
}

// The projector on the closet shelf, the pull-down screen on the closet's back wall.
struct ProjectorState {
  bool cardIn, coverOpen, batteriesIn, running;
};

// Inside the closet, seen close: dark boards behind, a lighter shelf board below, lit from the
// open door at the right.
constexpr RoomStyle kClosetInside{
    .palette = {.wall = blend(kP.woodDark, kP.wood, 0.3f), .floor = blend(kP.wood, kP.woodDark, 0.15f), .wood = kP.wood, .woodDark = kP.woodDark,
                .paper = blend(kP.wood, kWhite, 0.2f)},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Planks,
    .skirting = blend(kP.wood, kWhite, 0.2f),
    .board = 120,
};

// A screen of the projector: its state, and the hotspots its parts are (none: the part is scenery).
struct ProjectorScreen {
  const char* caption;
  ProjectorState st;
  const char *slot, *play, *cover, *hanging;
};

void projectorView(rt::Stage& stage, int n, const ProjectorScreen& p, const Room4Content& c) {
  const ProjectorState& st = p.st;
  rt::Look bg = roomShell(kClosetInside, {.horizon = 370, .eye = {420, 100}, .light = {.at = {900, 200}, .colour = kDay, .dark = 0.3f}});
  rect(bg, {kScreenCloth.x - 10, kScreenCloth.y - 14, kScreenCloth.w + 20, 14}, kShell);
  rect(bg, kScreenCloth, 0xE9E6DC, 0x9A968C, 1.5f);
  if (st.running) {
    // The beam spreads from the lens to the screen, brightest at the lens; the picture on the
    // screen is what it throws.
    const rt::Point from{kLens.x + 14, kLens.y + kLens.h * 0.5f};
    polygon(bg, {from, {kScreenCloth.x + kScreenCloth.w, kScreenCloth.y}, {kScreenCloth.x, kScreenCloth.y},
                 {kScreenCloth.x, kScreenCloth.y + kScreenCloth.h}, {kScreenCloth.x + kScreenCloth.w, kScreenCloth.y + kScreenCloth.h}},
            kBeam);
    linearFill(bg, from, kBeam, {kScreenCloth.x + kScreenCloth.w * 0.4f, kScreenCloth.y + kScreenCloth.h * 0.5f}, kBeam, 0.75f, 0.2f);
    add(bg, projection(kScreenCloth, c));
    glowAt(bg, from.x - 60, from.y - 60, 120, 120, kBeam, 0.8f);
  }
  add(bg, lens(kLens, st.running));
  rt::ScreenDef& s = begin(stage, n, p.caption, std::move(bg), "back_btn9");

  rt::Look body = projectorBody(kProjector, {.at = {900, 200}});
  if (st.cardIn) add(body, item({kCardIn.x, kCardIn.y - 18, kCardIn.w, kCardIn.w}, "Card4"));
  if (st.running) {
    add(body, playButton(kPlaySpot));
    add(body, coverClosed(kCover));
    place(s, "closepro1_4", kProjector, std::move(body));
    return;
  }
  add(s.background, body);
  const auto put = [&s](const char* name, rt::Rect r, rt::Look&& look) {
    if (name) place(s, name, r, std::move(look));
    else add(s.background, look);
  };
  if (!st.cardIn) put(p.slot, kSlotSpot, cardSlot(kSlotSpot));
  put(p.play, kPlaySpot, playButton(kPlaySpot));
  if (!st.coverOpen) return put(p.cover, kCover, coverClosed(kCover));
  put(p.cover, kCover, compartment(kCover, st.batteriesIn));
  put(p.hanging, kCoverDown, coverHanging(kCoverDown));
}

void safeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room4Content& c) {
  rt::Look bg = boxAround();
  safeBody(bg, open);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn10");
  if (!open) {
    // Unlocked: the dials stand at the numbers that opened it.
    rt::Look look = safeDoorLook(true);
    for (int d = 1; d <= 4; ++d) add(look, dialLook(dialRect(d), dialNumber(c.dialStops[static_cast<std::size_t>(d - 1)])));
    place(s, "opensafe_4", kSafeDoor, std::move(look));
    return;
  }
  if (keyThere) place(s, "getkey2_4", kKey2Spot, itemLying(kKey2Spot, "Key24", 140, 0.6f));
  rt::Look leaf;
  shapeIn(leaf, kSafeLeaf, {1, 0, 0, -0.04f, 0, 1.04f, 1, 1}, blend(kSafeGrey, kWhite, 0.12f), edgeOf(kSafeGrey), 2);
  place(s, "closesafe_4", kSafeLeaf, std::move(leaf));
}

void dialsView(rt::Stage& stage, const std::array<const rt::WidgetClass*, 4>& dials) {
  rt::Look bg = boxAround();
  safeBody(bg, false);
  add(bg, safeDoorLook(false));
  rt::ScreenDef& s = begin(stage, 112, "Safe dials", std::move(bg), "back_btn10");
  for (int d = 1; d <= 4; ++d)
    s.things.push_back(rt::widgetNode(numbered("safebtn", d, "_4"), dialRect(d), *dials[static_cast<std::size_t>(d - 1)]));
}

// The door shut, or open on the landing: its banister, and the way on in a child's drawing taped
// up (its words drawn over).
constexpr Piece kLanding[] = {
    {rt::PrimKind::Rect, 0, 540, 1000, 35, 0xB9804A, 0x5E3A21, 1},
    {rt::PrimKind::Rect, 60, 150, 880, 300, kWhite, 0xD8D0C2, 1},
    {rt::PrimKind::Rect, 25, 132, 158, 36, 0xF4EAB0},
    {rt::PrimKind::Rect, 817, 132, 158, 36, 0xF4EAB0},
    {rt::PrimKind::Line, 277, 366, 320, 0, 0x4F77B5, 0, 12},
};

void doorView(rt::Stage& stage, bool open) {
  rt::Look bg = roomShell(kRoom, kDoorView), stickers;
  flowerPot(bg, kDoorView, {540, 270, 100, 160});
  const rt::Rect way = doorOpening(kDoor);
  // Open, the landing's light falls in over the floor.
  if (open) glow(bg, {way.x - 60, way.y + way.h - 40, way.w + 120, 80}, kDay, 0.8f);
  doorStickers(stickers, kDoor);
  rt::ScreenDef& s = doorScreen(stage, open ? 110 : 109, open ? "Door (open)" : "Door", std::move(bg), kDoorView, kDoor, kDoorStyle,
                                "back_btn8", open, stickers);
  if (!open) {
    place(s, "opendoor_4", way);
    return;
  }
  rt::Look beyond;
  rect(beyond, way, 0xFBF7FD);
  verticalFill(beyond, 0xFBF7FD, 0xC9B9D8);
  rect(beyond, part(way, 0, 0.78f, 1, 0.22f), 0x9C7446);
  verticalFill(beyond, 0x9C7446, 0xD6AE7C);
  pieces(beyond, way, kLanding);
  for (float f = 0.04f; f < 1; f += 0.12f) rect(beyond, part(way, f, 0.575f, 0.035f, 0.205f), kWhite, 0xC9C2B4, 1);
  text(beyond, part(way, 0.06f, 0.174f, 0.88f, 0.126f), "Next level", 26, kP.accent, rt::Align::Centre, true);
  shapeIn(beyond, way, {0.733f, 0.366f, 0.578f, 0.31f, 0.578f, 0.422f}, kP.fabric);
  jambShade(beyond, way);
  place(s, "golevel5_4", way, std::move(beyond));
}

// The closet drawer's lock close up: four wheels, each stepped by the arrow over it.
void lockView(rt::Stage& stage, const Room4Content& c) {
  // The drawer at the foot of the closet, the closet's doors above it, the floor below.
  const View v = closeUp(430, 60);
  rt::Look bg = roomShell(kRoom, v);
  closet(bg, v, {60, -90, 620, 520}, 0.1f, false);
  add(bg, closetDoorLook({76, -90, 290, 166}, true, kLight));
  add(bg, closetDoorLook({374, -90, 290, 166}, false, kLight));
  add(bg, drawerFront(kLockFront, false, kLight));
  for (float y = kLockFront.y + 24; y < kLockFront.y + kLockFront.h - 10; y += 34)
    line(bg, {kLockFront.x + 14, y}, {kLockFront.x + kLockFront.w - 14, y + 6}, blend(kWood, kP.woodDark, 0.3f), 1.5f);
  const float left = kLockFront.x + (kLockFront.w - (4 * kWheelW + 3 * kWheelGap)) / 2;
  roundRect(bg, {left - 20, kWheelTop - 16, 4 * kWheelW + 3 * kWheelGap + 40, kWheelH + 32}, 12, 0x3B4148, kDialInk, 2);
  rt::ScreenDef& s = begin(stage, 111, "Drawer lock", std::move(bg), "back_btn11");
  lockWheels(s, {left, kWheelTop, kWheelW, kWheelH}, kWheelW + kWheelGap, c.drawerStart, {.tail = "_4", .ink = kDialInk, .window = 0xFFFBF0});
}

// The screens that show one thing in several states, each state a row: its caption and what
// the state shows.
struct BedScreen {
  const char* caption;
  bool pillowUp, batteryThere, bearMoved, keyThere;
};
constexpr BedScreen kBedScreens[] = {{"Bed", false, false, false, false},
                                     {"Bed (pillow up, battery)", true, true, false, false},
                                     {"Bed (pillow up)", true, false, false, false},
                                     {"Bed (bear moved, key)", false, false, true, true},
                                     {"Bed (bear moved)", false, false, true, false}};
struct LockerScreen {
  const char* caption;
  int open;
  bool cardThere, ballMoved, batteryThere;
};
constexpr LockerScreen kLockerScreens[] = {{"Locker", 0, false, false, false},
                                           {"Locker (ball moved, battery)", 0, false, true, true},
                                           {"Locker (ball moved)", 0, false, true, false},
                                           {"Locker (drawer 1 open, card)", 1, true, false, false},
                                           {"Locker (drawer 1 open)", 1, false, false, false},
                                           {"Locker (drawer 2 open)", 2, false, false, false},
                                           {"Locker (drawer 3 open)", 3, false, false, false}};
struct ClosetScreen {
  const char* caption;
  ClosetPart open;
  bool boxBroken, hammerThere;
};
constexpr ClosetScreen kClosetScreens[] = {{"Closet", ClosetPart::None, false, false},
                                           {"Closet (right door open)", ClosetPart::Right, false, false},
                                           {"Closet (left door open)", ClosetPart::Left, false, false},
                                           {"Closet (left door open, box broken)", ClosetPart::Left, true, false},
                                           {"Closet (drawer open, hammer)", ClosetPart::Drawer, false, true},
                                           {"Closet (drawer open)", ClosetPart::Drawer, false, false}};
constexpr ProjectorScreen kProjectorScreens[] = {
    {"Projector", {false, false, false, false}, "insertcard1_4", nullptr, "probat1_4", nullptr},
    {"Projector (card in)", {true, false, false, false}, nullptr, "playpro1_4", "probat2_4", nullptr},
    {"Projector (card in, cover open)", {true, true, false, false}, nullptr, nullptr, "insertbats1_4", "closebats1_4"},
    {"Projector (cover open)", {false, true, false, false}, "insertcard2_4", nullptr, "insertbats2_4", "closebats2_4"},
    {"Projector (cover open, batteries in)", {false, true, true, false}, "insertcard3_4", nullptr, nullptr, "closebats2_4"},
    {"Projector (card and batteries in)", {true, true, true, false}, nullptr, "playpro1_4", nullptr, "closebats1_4"},
    {"Projector (running)", {true, false, true, true}, nullptr, nullptr, nullptr, nullptr},
};
constexpr const char* kSafeCaptions[] = {"Safe (unlocked)", "Safe (open, key)", "Safe (open)"};

// Screen n of the room, made when first wanted.
void screen(rt::Stage& stage, int n, const Room4Content& c, const std::array<const rt::WidgetClass*, 4>& dials) {
  if (n == 75) return mainView(stage);
  if (n <= 80) {
    const BedScreen& b = kBedScreens[n - 76];
    return bedView(stage, n, b.caption, b.pillowUp, b.batteryThere, b.bearMoved, b.keyThere);
  }
  if (n <= 82) return bicycleView(stage, n, n == 81 ? "Bicycle (pencil)" : "Bicycle", n == 81);
  if (n <= 89) {
    const LockerScreen& l = kLockerScreens[n - 83];
    return lockerView(stage, n, l.caption, l.open, l.cardThere, l.ballMoved, l.batteryThere);
  }
  if (n == 90) return shelvesView(stage);
  if (n <= 92) return openBookView(stage, n, n == 91 ? "Book (blank page)" : "Book (rubbed page)", n == 92, c);
  if (n <= 98) {
    const ClosetScreen& k = kClosetScreens[n - 93];
    return closetView(stage, n, k.caption, k.open, k.boxBroken, k.hammerThere, c);
  }
  if (n <= 105) {
    return projectorView(stage, n, kProjectorScreens[n - 99], c);
  }
  if (n <= 108) return safeView(stage, n, kSafeCaptions[n - 106], n != 106, n == 107, c);
  if (n <= 110) return doorView(stage, n == 110);
  if (n == 111) return lockView(stage, c);
  dialsView(stage, dials);
}

}  // namespace

void safeDial(rt::WidgetClass& cls, int dial, const DialHotspots& hotspots) {
  if (dial < 1 || dial > 4 || cls.states.size() != 8) throw std::logic_error("a safe dial is one of four, with the eight states its art draws");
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
  for (int n = 75; n <= 112; ++n) later(stage, n, [&stage, &content, dials, n] { screen(stage, n, content, dials); });
}

}  // namespace art
