#include "art/room14.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kClothRed = 0xC94C4C;
constexpr rt::Rgb kStickBrown = 0x9C6B3C;
constexpr rt::Rgb kFlowerPink = 0xE0559B;
constexpr rt::Rgb kPickRed = 0xC94C4C;
constexpr rt::Rgb kKey1 = 0xE2B13C;  // the keys' colours in the bar: brass, steel, copper
constexpr rt::Rgb kKey2 = 0xB8C2CC;
constexpr rt::Rgb kKey3 = 0xC07A3A;
constexpr rt::Rgb kCageGold = 0xC9A227;
constexpr rt::Rgb kSteel = 0xC9D1D8;
constexpr rt::Rgb kSteelDark = 0x7D8892;
constexpr rt::Rgb kEnamel = 0xF4F6F3;
constexpr rt::Rgb kGlow = 0xB8FF7A;
constexpr rt::Rgb kFlame = 0xFFB02E;
constexpr rt::Rgb kWax = 0xF3EBD8;
constexpr rt::Rgb kVaseBlue = 0x4F86B0;
constexpr rt::Rgb kCupWhite = 0xF5F1E8;

// A bright conservatory: sage walls, terracotta floor tiles, pale oak furniture.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xDDE8D2,
      .floor = 0xC8805A,
      .wood = 0xC9A577,
      .woodDark = 0x6F5133,
      .metal = 0xD9A441,
      .fabric = 0x6C8FB3,
      .accent = 0xB9603C,
      .ink = 0x2F3A2C,
      .paper = 0xFFFBF0,
  };
  return p;
}

// The colours of the tile cycle and the names written beside them.
struct NamedColour {
  rt::Rgb colour;
  std::string_view name;
};
constexpr NamedColour kColourNames[] = {
    {0x000000, "black"},          {0xFF0000, "red"},        {0x4B0082, "indigo"},
    {0x87CEFA, "light sky blue"}, {0xFFFFFF, "white"},      {0xFF6A6A, "light red"},
    {0x228B22, "forest green"},   {0xFBDB0C, "yellow"},
};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 340;
constexpr rt::Rect kMainDryer{22, 150, 124, 190};
constexpr rt::Rect kMainCage{158, 84, 104, 256};
constexpr rt::Rect kMainTable{272, 262, 112, 80};
constexpr rt::Rect kMainChest{396, 196, 146, 146};
constexpr rt::Rect kMainFlowers{404, 100, 56, 96};
constexpr rt::Rect kMainBox{472, 166, 62, 30};
constexpr rt::Rect kMainPlant1{552, 196, 56, 146};
constexpr rt::Rect kMainDoor{616, 62, 106, 280};
constexpr rt::Rect kMainPlants{150, 346, 240, 78};

// The drying rack.
constexpr rt::Rect kRack{150, 50, 440, 370};
constexpr float kRailTop = 110, kRailMid = 200, kRailLow = 300;
constexpr rt::Rect kRackStick{190, 86, 360, 30};
constexpr rt::Rect kRackCloth{296, 186, 170, 180};

// The cage.
constexpr rt::Rect kCage{200, 24, 320, 392};
constexpr float kCageBarsTop = 110, kCageFloor = 370;
constexpr rt::Rect kCageDoor{386, 190, 104, 164};
constexpr rt::Rect kCageDoorOpen{524, 190, 84, 164};
constexpr rt::Rect kCageKey{226, 326, 120, 40};
constexpr rt::Rect kCageUnlocker{390, 276, 96, 76};

// The table.
constexpr rt::Rect kTableTop{130, 230, 480, 70};
constexpr rt::Rect kCup{318, 150, 96, 96};
constexpr rt::Rect kCupMoved{480, 150, 96, 96};
constexpr rt::Rect kCupNote{312, 236, 112, 54};

// The chest of drawers, close up.
constexpr rt::Rect kChestBody{200, 120, 330, 230};
constexpr float kDrawerX = 214, kDrawerW = 302, kDrawerH = 62, kDrawerTop = 132, kDrawerPitch = 72;
constexpr rt::Rect kChestFlowers{222, 6, 100, 114};
constexpr rt::Rect kChestBox{378, 66, 134, 54};
constexpr rt::Rect kDrawerScissors{310, 212, 110, 56};
constexpr rt::Rect kDrawerFlower{300, 282, 130, 64};

// Drawer 3's lock.
constexpr float kWheelTop = 130, kWheelW = 130, kWheelH = 200, kWheelGap = 24;

// The flowers on the chest.
constexpr rt::Rect kVase{290, 50, 160, 360};
constexpr rt::Rect kVaseMoved{530, 50, 160, 360};
constexpr rt::Rect kCandle{318, 236, 100, 176};

// Plant 1.
constexpr rt::Rect kPlant1{220, 30, 290, 390};
constexpr rt::Rect kPlant1Paper{486, 330, 96, 76};

// The plants.
constexpr float kPlantsFloorY = 372;
constexpr rt::Rect kPlantLeft{170, 60, 200, 300};
constexpr rt::Rect kPlantMiddle{360, 30, 220, 340};
constexpr rt::Rect kPlantRight{560, 90, 150, 280};
constexpr rt::Rect kPlantLeaves{180, 30, 520, 220};
constexpr rt::Rect kEmptyVase{50, 200, 110, 170};
constexpr rt::Rect kVaseKey{150, 330, 110, 44};
constexpr rt::Rect kShade{376, 254, 188, 112};

// The box on the chest.
constexpr rt::Rect kBox{170, 170, 380, 220};
constexpr rt::Rect kBoxLock{320, 262, 80, 88};
constexpr rt::Rect kInnerLidOpen{566, 130, 130, 210};
constexpr rt::Rect kBoxKey{282, 178, 156, 48};

// The colour tiles.
constexpr float kTile = 80, kTileGap = 10, kTileLeft = 20, kTileTop = 130;

// The door.
constexpr rt::Rect kDoor{250, 20, 240, 404};

constexpr bool clear(const rt::Rect& r) {
  return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea) && !overlaps(r, kBackButton) && r.inside(rt::kStage);
}
static_assert(clear(kMainDoor) && clear(kMainPlants) && clear(kMainChest) && clear(kMainFlowers) && clear(kMainDryer));
static_assert(clear(kRackStick) && clear(kRackCloth) && clear(kCageDoor) && clear(kCageDoorOpen) && clear(kCageKey));
static_assert(clear(kCup) && clear(kCupMoved) && clear(kChestFlowers) && clear(kChestBox) && clear(kVase));
static_assert(clear(kVaseMoved) && clear(kCandle) && clear(kPlant1Paper) && clear(kPlantLeaves) && clear(kEmptyVase));
static_assert(clear(kVaseKey) && clear(kShade) && clear(kBoxLock) && clear(kInnerLidOpen) && clear(kBoxKey));
static_assert(kDrawerTop + 3 * kDrawerPitch + kDrawerH <= kBannerArea.y, "drawer 3 pulled out stays above the banner");
static_assert(!overlaps(kMainFlowers, kMainChest) && !overlaps(kVase, kVaseMoved) && !overlaps(kCandle, kVaseMoved));
// The flower is used, and key 2 taken, with the flower's close-up open beside them.
static_assert(kEmptyVase.x + kEmptyVase.w <= kOverlayArea.x && kVaseKey.x + kVaseKey.w <= kOverlayArea.x);
// The tiles, their cycle and the key beneath them stay in sight while the hint lies open.
static_assert(kTileLeft + 4 * kTile + 3 * kTileGap <= kOverlayArea.x && kBoxKey.centre().x < kOverlayArea.x);

// The sun through the glazing at the top left of the main view; close-ups are lit from where it
// lies off them.
constexpr rt::Point kSun{96, 44};
constexpr rt::Rgb kSunlight = 0xFFF1C2, kSky = 0xBFE2F4, kHedge = 0x6FA15E, kFrame = 0xF4F6F0;

// The conservatory's walls: glazing over a sage dwarf wall, the garden's hedge and the sky beyond
// the glass, terracotta tiles below floorY, darker towards the back; all of it lit by the sun at
// `light`, shown where it lies in view, and falling off away from it.
rt::Look roomWalls(float floorY, rt::Point light) {
  const Palette& p = roomPalette();
  rt::Look out;
  const float bx = rt::kBledStage.x, bw = rt::kBledStage.w, sill = floorY * 0.44f;
  rect(out, rt::kBledStage, p.wall);
  rect(out, {bx, 0, bw, sill}, kSky);
  verticalFill(out, mix(kSky, 0x6FA8D8, 0.3f), mix(kSky, kWhite, 0.5f));
  if (light.y > 0) {
    glow(out, {light.x - 90, light.y - 90, 180, 180}, kSunlight, 1);
    ellipse(out, {light.x - 22, light.y - 22, 44, 44}, 0xFFF6CF);
  }
  int i = 0;
  for (float x = bx - 30; x < 960; x += 84, ++i)
    ellipse(out, {x, sill - 30 - static_cast<float>(i % 3) * 8, 120, 80}, i % 2 ? kHedge : mix(kHedge, kBlack, 0.18f));
  rect(out, {bx, sill, bw, floorY - sill}, p.wall);
  line(out, {bx, sill + (floorY - sill) * 0.3f}, {960, sill + (floorY - sill) * 0.3f}, mix(p.wall, p.ink, 0.1f), 2);
  for (float x = bx + 40; x < 960; x += 120) rect(out, {x, 0, 8, sill}, kFrame);
  rect(out, {bx, sill - 4, bw, 12}, kFrame);
  rect(out, {bx, floorY, bw, kBledBottom - floorY}, p.floor);
  verticalFill(out, mix(p.floor, kBlack, 0.3f), mix(p.floor, kWhite, 0.08f));
  const rt::Rgb grout = mix(p.floor, p.paper, 0.35f);
  for (float y = floorY + 26; y < kBledBottom; y += 30) line(out, {bx, y}, {960, y}, grout, 1.5f);
  for (float x = bx + 20; x < 980; x += 60) line(out, {x, floorY}, {x - 20, rt::kStageHeight}, grout, 1.5f);
  rect(out, {bx, floorY - 10, bw, 10}, mix(p.wood, p.woodDark, 0.3f));
  rect(out, rt::kBledStage, kBlack);
  radialFill(out, light, 900, 640, kBlack, kBlack, 0, 0.3f);
  glow(out, {light.x - 380, light.y - 300, 760, 600}, kSunlight, 0.4f);
  return out;
}

// A soft dark patch where a thing stands.
void standsOn(rt::Look& out, float x, float y, float w, float h, float strength = 0.36f) {
  contactShadow(out, {x, y, w, h}, strength);
}

void grain(rt::Look& out, float x, float y, float w, float h, rt::Rgb wood) {
  wavyGrain(out, x, y, w, h, wood, 0.14f, 0.55f);
}

rt::Look icon(rt::Rect r, ItemIcon what, rt::Rgb colour) {
  const float s = std::min(r.w, r.h);
  return itemIcon({r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s}, what, colour);
}

// A key as the bar draws it, scaled so that the key itself (not its square) covers r.
rt::Look keyOver(rt::Rect r, rt::Rgb colour) {
  constexpr rt::Rect part{0.05f, 0.3f, 0.87f, 0.43f};
  const float s = std::min(r.w / part.w, r.h / part.h);
  return itemIcon({r.x + (r.w - part.w * s) / 2 - part.x * s, r.y + (r.h - part.h * s) / 2 - part.y * s, s, s}, ItemIcon::Key,
                  colour);
}

// ---- small things ------------------------------------------------------------------------

// A wooden stick lying along r.
rt::Look stick(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::RoundRect, {r.x + 4, r.y + r.h * 0.3f + 4, r.w, r.h * 0.45f}, kBlack, 0.2f, r.h * 0.2f);
  roundRect(out, {r.x, r.y + r.h * 0.3f, r.w, r.h * 0.45f}, r.h * 0.2f, kStickBrown, mix(kStickBrown, kBlack, 0.4f), 1.5f);
  line(out, {r.x + r.w * 0.1f, r.y + r.h * 0.5f}, {r.x + r.w * 0.9f, r.y + r.h * 0.5f}, mix(kStickBrown, kWhite, 0.25f), 1.5f);
  return out;
}

// The red cloth hanging over a rail at r's top, tied there with string.
rt::Look hangingCloth(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {r.x + 6, r.y + 8, r.w, r.h - 4}, kBlack, 0.15f);
  polygon(out, {{r.x, r.y + 6}, {r.x + r.w, r.y + 6}, {r.x + r.w * 0.96f, r.y + r.h}, {r.x + r.w * 0.04f, r.y + r.h * 0.94f}},
          kClothRed, mix(kClothRed, kBlack, 0.35f), 2);
  for (float t : {0.3f, 0.55f, 0.8f})
    line(out, {r.x + r.w * t, r.y + 12}, {r.x + r.w * (t - 0.04f), r.y + r.h - 8}, mix(kClothRed, kBlack, 0.2f), 2);
  // The knots that tie it to the rail: a pair of scissors would cut them.
  for (float t : {0.12f, 0.88f}) {
    const float x = r.x + r.w * t;
    line(out, {x - 8, r.y}, {x + 8, r.y + 14}, 0xEFE3C2, 3);
    line(out, {x + 8, r.y}, {x - 8, r.y + 14}, 0xEFE3C2, 3);
  }
  return out;
}

rt::Look cup(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {r.x + 4, r.y + r.h * 0.86f, r.w * 0.8f, r.h * 0.16f}, kBlack, 0.2f);
  rt::Prim handle;
  handle.kind = rt::PrimKind::Ellipse;
  handle.box = {r.x + r.w * 0.6f, r.y + r.h * 0.28f, r.w * 0.38f, r.h * 0.4f};
  handle.filled = false;
  handle.stroke = 0xB7B2A6;
  handle.strokeWidth = std::max(3.0f, r.w * 0.09f);
  out.push(handle);
  roundRect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.14f, r.w * 0.72f, r.h * 0.8f}, r.w * 0.12f, kCupWhite, 0xB7B2A6, 1.5f);
  ellipse(out, {r.x + r.w * 0.04f, r.y + r.h * 0.06f, r.w * 0.72f, r.h * 0.18f}, 0x7A4A2A, 0xB7B2A6, 1.5f);
  rect(out, {r.x + r.w * 0.14f, r.y + r.h * 0.5f, r.w * 0.52f, r.h * 0.1f}, roomPalette().accent);
  return out;
}

// A lit candle on a dish.
rt::Look candle(rt::Rect r) {
  rt::Look out;
  const float cx = r.x + r.w / 2;
  faint(out, rt::PrimKind::Ellipse, {r.x - r.w * 0.3f, r.y - r.h * 0.05f, r.w * 1.6f, r.h * 0.7f}, kFlame, 0.18f);
  ellipse(out, {r.x, r.y + r.h * 0.86f, r.w, r.h * 0.14f}, kSteel, kSteelDark, 1.5f);
  rect(out, {cx - r.w * 0.22f, r.y + r.h * 0.3f, r.w * 0.44f, r.h * 0.62f}, kWax, mix(kWax, kBlack, 0.25f), 1.5f);
  line(out, {cx, r.y + r.h * 0.3f}, {cx, r.y + r.h * 0.24f}, kBlack, 2);
  ellipse(out, {cx - r.w * 0.1f, r.y + r.h * 0.04f, r.w * 0.2f, r.h * 0.22f}, kFlame);
  ellipse(out, {cx - r.w * 0.05f, r.y + r.h * 0.12f, r.w * 0.1f, r.h * 0.11f}, 0xFFF4B0);
  return out;
}

// A glass vase holding a bunch of flowers.
rt::Look vaseOfFlowers(rt::Rect r) {
  rt::Look out;
  const float neckY = r.y + r.h * 0.55f;
  const rt::Rgb stem = 0x3F8F3F;
  for (float t : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f})
    line(out, {r.x + r.w * 0.5f, neckY + r.h * 0.05f}, {r.x + r.w * t, r.y + r.h * 0.2f}, stem, std::max(2.0f, r.w * 0.02f));
  const rt::Rgb petals[] = {kFlowerPink, 0xF2C14E, 0xE86A5C, 0xF7F3F0, 0xB36BD1};
  const float heads[][2] = {{0.2f, 0.16f}, {0.42f, 0.06f}, {0.62f, 0.12f}, {0.8f, 0.2f}, {0.5f, 0.26f}};
  for (int i = 0; i < 5; ++i) {
    const float s = r.w * 0.3f;
    const rt::Rect h{r.x + r.w * heads[i][0] - s / 2, r.y + r.h * heads[i][1], s, s};
    ellipse(out, h, petals[i], mix(petals[i], kBlack, 0.3f), 1);
    ellipse(out, inset(h, s * 0.32f), 0xF6D04D);
  }
  for (float t : {0.28f, 0.68f})
    ellipse(out, {r.x + r.w * (t - 0.12f), r.y + r.h * 0.36f, r.w * 0.24f, r.h * 0.1f}, 0x5E9B5A);
  faint(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.1f, r.y + r.h * 0.94f, r.w * 0.8f, r.h * 0.06f}, kBlack, 0.2f);
  polygon(out,
          {{r.x + r.w * 0.36f, neckY}, {r.x + r.w * 0.64f, neckY}, {r.x + r.w * 0.8f, r.y + r.h * 0.8f},
           {r.x + r.w * 0.7f, r.y + r.h * 0.97f}, {r.x + r.w * 0.3f, r.y + r.h * 0.97f}, {r.x + r.w * 0.2f, r.y + r.h * 0.8f}},
          kVaseBlue, mix(kVaseBlue, kBlack, 0.35f), 2);
  line(out, {r.x + r.w * 0.32f, r.y + r.h * 0.72f}, {r.x + r.w * 0.34f, r.y + r.h * 0.9f}, mix(kVaseBlue, kWhite, 0.5f), 3);
  return out;
}

// A folded sheet of paper, blank.
rt::Look blankPaper(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {r.x + 4, r.y + 4, r.w, r.h}, kBlack, 0.18f);
  polygon(out, {{r.x, r.y + r.h * 0.1f}, {r.x + r.w, r.y}, {r.x + r.w * 0.96f, r.y + r.h}, {r.x + r.w * 0.04f, r.y + r.h * 0.92f}},
          0xF2EEE4, 0xA59C88, 1.5f);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.05f}, {r.x + r.w * 0.5f, r.y + r.h * 0.96f}, 0xCFC7B4, 1.5f);
  return out;
}

// The keyhole on a plate.

// A padlock hanging on r's centre; open, its shackle stands lifted out of the body.
rt::Look padlockLook(rt::Rect r, bool open) {
  rt::Look out;
  const rt::Rect body{r.x + r.w * 0.1f, r.y + r.h * 0.42f, r.w * 0.8f, r.h * 0.58f};
  rt::Prim shackle;
  shackle.kind = rt::PrimKind::RoundRect;
  const float lift = open ? r.h * 0.14f : 0;
  shackle.box = {r.x + r.w * 0.26f, r.y + r.h * 0.06f - lift, r.w * 0.48f, r.h * 0.6f};
  shackle.radius = r.w * 0.24f;
  shackle.filled = false;
  shackle.stroke = kSteelDark;
  shackle.strokeWidth = std::max(3.0f, r.w * 0.1f);
  out.push(shackle);
  roundRect(out, body, r.w * 0.12f, 0xD9A441, mix(0xD9A441, kBlack, 0.4f), 2);
  add(out, keyhole({body.x + body.w / 2, body.y + body.h * 0.5f}, body.h * 0.4f, 0xD9A441, 0x3A2A14));
  return out;
}

// Three digit windows of a small lock, showing `digits`.
rt::Look smallDigitLock(rt::Rect r, std::string_view digits) {
  rt::Look out;
  roundRect(out, r, 5, 0x3A3F45, kBlack, 1.5f);
  const float w = (r.w - 4 * 4) / 3;
  for (std::size_t i = 0; i < 3; ++i) {
    const rt::Rect d{r.x + 4 + static_cast<float>(i) * (w + 4), r.y + 4, w, r.h - 8};
    roundRect(out, d, 3, kEnamel);
    if (i < digits.size()) text(out, d, std::string(1, digits[i]), std::min(d.h * 0.8f, 26.0f), 0x222222, rt::Align::Centre, true);
  }
  return out;
}

// ---- the drying rack ---------------------------------------------------------------------

// An A-frame clothes horse: two side frames and three rails.
rt::Look dryingRack(rt::Rect r, float top, float mid, float low) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rgb wood = mix(p.wood, kWhite, 0.15f), edge = mix(p.wood, p.woodDark, 0.5f);
  faint(out, rt::PrimKind::Ellipse, {r.x, r.y + r.h - r.h * 0.05f, r.w, r.h * 0.08f}, kBlack, 0.2f);
  const float leg = std::max(4.0f, r.w * 0.025f);
  for (float side : {0.06f, 0.94f}) {
    const float x = r.x + r.w * side;
    line(out, {x, r.y}, {x - r.w * 0.05f, r.y + r.h}, edge, leg + 2);
    line(out, {x, r.y}, {x + r.w * 0.05f, r.y + r.h}, edge, leg + 2);
    line(out, {x, r.y}, {x - r.w * 0.05f, r.y + r.h}, wood, leg);
    line(out, {x, r.y}, {x + r.w * 0.05f, r.y + r.h}, wood, leg);
  }
  for (float y : {top, mid, low}) {
    rect(out, {r.x + r.w * 0.03f, y - leg * 0.6f, r.w * 0.94f, leg * 1.2f}, wood, edge, 1.5f);
  }
  return out;
}

rt::Look mainDryer(rt::Rect r) {
  rt::Look out = dryingRack(r, r.y + r.h * 0.2f, r.y + r.h * 0.45f, r.y + r.h * 0.7f);
  add(out, stick({r.x + r.w * 0.08f, r.y + r.h * 0.1f, r.w * 0.84f, r.h * 0.12f}));
  add(out, hangingCloth({r.x + r.w * 0.3f, r.y + r.h * 0.44f, r.w * 0.4f, r.h * 0.36f}));
  return out;
}

// ---- the cage ----------------------------------------------------------------------------

// The bars of a bird cage in r: a domed top, the bars, the base; the door drawn on its own.
rt::Look cageBars(rt::Rect r, float barsTop, float floorY, rt::Rect doorGap) {
  rt::Look out;
  const rt::Rgb gold = kCageGold, dark = mix(kCageGold, kBlack, 0.4f);
  const float w = std::max(2.0f, r.w * 0.012f);
  // The dome: half an ellipse over the bars, its bars running up to it.
  const float cx = r.x + r.w / 2, rx = r.w / 2, ry = barsTop - r.y - 10;
  auto domeY = [&](float x) {
    const float t = (x - cx) / rx;
    return barsTop - ry * std::sqrt(std::max(0.0f, 1 - t * t));
  };
  for (int i = 0; i < 24; ++i) {
    const float x0 = r.x + r.w * static_cast<float>(i) / 24, x1 = r.x + r.w * static_cast<float>(i + 1) / 24;
    line(out, {x0, domeY(x0)}, {x1, domeY(x1)}, gold, w * 1.6f);
  }
  ellipse(out, {cx - 10, r.y, 20, 20}, gold, dark, 1.5f);
  const int bars = 12;
  for (int i = 1; i < bars; ++i) {
    const float x = r.x + r.w * static_cast<float>(i) / bars;
    const bool inGap = x > doorGap.x + 2 && x < doorGap.x + doorGap.w - 2;
    line(out, {x, domeY(x)}, {x, inGap ? doorGap.y : floorY}, gold, w);
  }
  line(out, {r.x, barsTop}, {r.x, floorY}, gold, w);
  line(out, {r.x + r.w, barsTop}, {r.x + r.w, floorY}, gold, w);
  line(out, {r.x, barsTop}, {r.x + r.w, barsTop}, gold, w * 1.6f);
  line(out, {r.x, (barsTop + floorY) / 2}, {r.x + r.w, (barsTop + floorY) / 2}, gold, w);
  rect(out, {r.x - 8, floorY, r.w + 16, r.y + r.h - floorY}, mix(gold, kBlack, 0.2f), dark, 2);
  return out;
}

// Where the padlock hangs on the cage's shut door d.
rt::Rect padlockRect(rt::Rect d) { return {d.x + d.w * 0.26f, d.y + d.h * 0.08f, d.w * 0.48f, d.h * 0.4f}; }

// The padlock of the shut door d as pictures: locked, and hanging open once key 2 has turned
// it; the screen's entry shows the one that holds.
void cagePadlocks(rt::ScreenDef& s, rt::Rect d) {
  const rt::Rect r = padlockRect(d);
  place(s, "cagelock_14", r, padlockLook(r, false), true);
  place(s, "cageunlocked_14", r, padlockLook(r, true), true).visible = false;
}

// The cage's door, shut in its gap (its padlock is placed apart).
rt::Look cageDoorShut(rt::Rect d) {
  rt::Look out;
  const rt::Rgb gold = mix(kCageGold, kWhite, 0.1f);
  rect(out, d, 0, gold, 3);
  out.back().filled = false;
  for (int i = 1; i < 4; ++i) {
    const float x = d.x + d.w * static_cast<float>(i) / 4;
    line(out, {x, d.y}, {x, d.y + d.h}, gold, 3);
  }
  return out;
}

// The door swung open on its hinge, seen edge-on beside the cage, the padlock hanging open.
rt::Look cageDoorOpen(rt::Rect d) {
  rt::Look out;
  const rt::Rgb gold = mix(kCageGold, kWhite, 0.1f);
  polygon(out, {{d.x, d.y}, {d.x + d.w, d.y + 18}, {d.x + d.w, d.y + d.h - 18}, {d.x, d.y + d.h}}, 0, gold, 3);
  out.back().filled = false;
  for (int i = 1; i < 4; ++i) {
    const float t = static_cast<float>(i) / 4;
    line(out, {d.x + d.w * t, d.y + 18 * t}, {d.x + d.w * t, d.y + d.h - 18 * t}, gold, 3);
  }
  add(out, padlockLook({d.x + d.w * 0.5f, d.y + d.h * 0.36f, d.w * 0.46f, d.h * 0.34f}, true));
  return out;
}

rt::Look cageStand(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {r.x, r.y + r.h - 10, r.w, 14}, kBlack, 0.22f);
  rect(out, {r.x + r.w / 2 - 5, r.y, 10, r.h - 6}, p.woodDark);
  rect(out, {r.x + r.w * 0.2f, r.y + r.h - 10, r.w * 0.6f, 8}, p.woodDark);
  return out;
}

// The main view's small cage in r: its bars and the door in them.
struct MainCage {
  rt::Rect cage, door;
  float barsTop, floorY;
};
MainCage mainCageLayout(rt::Rect r) {
  MainCage m;
  m.cage = {r.x + r.w * 0.05f, r.y, r.w * 0.9f, r.h * 0.52f};
  m.barsTop = m.cage.y + m.cage.h * 0.25f;
  m.floorY = m.cage.y + m.cage.h * 0.92f;
  m.door = {m.cage.x + m.cage.w * 0.56f, m.barsTop + 10, m.cage.w * 0.3f, (m.floorY - m.barsTop) * 0.7f};
  return m;
}

rt::Look mainCage(rt::Rect r) {
  rt::Look out = cageStand({r.x, r.y + r.h * 0.5f, r.w, r.h * 0.5f});
  const MainCage m = mainCageLayout(r);
  const rt::Rect& c = m.cage;
  const rt::Rect& door = m.door;
  add(out, icon({c.x + c.w * 0.55f, m.floorY - c.h * 0.22f, c.w * 0.3f, c.h * 0.2f}, ItemIcon::Unlocker, kPickRed));
  add(out, cageBars(c, m.barsTop, m.floorY, door));
  add(out, cageDoorShut(door));
  return out;
}

// ---- the table ---------------------------------------------------------------------------

rt::Look table(rt::Rect top, float floorY) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {top.x, floorY - 10, top.w, 22}, kBlack, 0.2f);
  for (float t : {0.08f, 0.88f}) rect(out, {top.x + top.w * t, top.y + top.h, top.w * 0.04f, floorY - top.y - top.h}, p.woodDark);
  polygon(out, {{top.x + top.w * 0.06f, top.y}, {top.x + top.w * 0.94f, top.y}, {top.x + top.w, top.y + top.h * 0.7f},
                {top.x, top.y + top.h * 0.7f}},
          p.wood, mix(p.wood, p.woodDark, 0.5f), 2);
  rect(out, {top.x, top.y + top.h * 0.7f, top.w, top.h * 0.3f}, mix(p.wood, p.woodDark, 0.35f));
  return out;
}

// The note that lay under the cup: a sheet held over a flame, with something showing on it.
rt::Look cupNote(rt::Rect r) {
  rt::Look out;
  rect(out, r, roomPalette().paper, 0xA59C88, 1.5f);
  const rt::Rect flame{r.x + r.w * 0.1f, r.y + r.h * 0.2f, r.w * 0.3f, r.h * 0.7f};
  add(out, candle(flame));
  const rt::Rect sheet{r.x + r.w * 0.5f, r.y + r.h * 0.14f, r.w * 0.4f, r.h * 0.5f};
  rect(out, sheet, 0xF2EEE4, 0x8A8270, 1);
  // Writing coming out on the warmed sheet.
  for (int i = 0; i < 3; ++i) {
    const float y = sheet.y + sheet.h * (0.28f + 0.22f * static_cast<float>(i));
    line(out, {sheet.x + 4, y}, {sheet.x + sheet.w - 4, y}, 0x8A5A2A, 1.5f);
  }
  line(out, {flame.x + flame.w + 2, r.y + r.h * 0.4f}, {sheet.x - 4, r.y + r.h * 0.4f}, 0x8A8270, 2);
  return out;
}

rt::Look mainTable(rt::Rect r) {
  rt::Look out = table({r.x, r.y + r.h * 0.3f, r.w, r.h * 0.2f}, r.y + r.h);
  add(out, cup({r.x + r.w * 0.4f, r.y, r.w * 0.26f, r.w * 0.26f}));
  return out;
}

// ---- the chest of drawers ----------------------------------------------------------------

rt::Rect drawerRect(int k) {
  return {kDrawerX, kDrawerTop + static_cast<float>(k - 1) * kDrawerPitch, kDrawerW, kDrawerH};
}
// Pulled out, a drawer's front comes one place lower and a little wider; its inside shows
// where its front was, over the front of the drawer below.
rt::Rect drawerOpenFront(int k) {
  const rt::Rect d = drawerRect(k);
  return {d.x - 8, d.y + kDrawerPitch, d.w + 16, d.h};
}
rt::Rect drawerInside(int k) {
  const rt::Rect d = drawerRect(k);
  return {d.x, d.y, d.w, kDrawerPitch};
}

rt::Look chestBody(rt::Rect b) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {b.x - 10, b.y + b.h - 4, b.w + 20, 22}, kBlack, 0.22f);
  for (float t : {0.04f, 0.9f}) rect(out, {b.x + b.w * t, b.y + b.h - 6, b.w * 0.06f, 18}, p.woodDark);
  rect(out, b, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  rect(out, {b.x - 8, b.y - 10, b.w + 16, 12}, mix(p.wood, p.woodDark, 0.3f), mix(p.wood, p.woodDark, 0.6f), 1.5f);
  return out;
}

// Where the little three-wheel lock sits on drawer 3's front f.
rt::Rect smallLockRect(rt::Rect f) {
  const float w = std::min(80.0f, f.w * 0.34f), h = std::min(34.0f, f.h * 0.6f);
  return {f.x + (f.w - w) / 2, f.y + f.h / 2 - h / 2, w, h};
}

// A drawer's front: drawer 2 carries a keyhole, drawer 3 the little three-wheel lock.
rt::Look drawerFront(rt::Rect f, int k, std::string_view lockDigits) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, f, mix(p.wood, kWhite, 0.12f), mix(p.wood, p.woodDark, 0.6f), 2);
  if (f.h > 30) grain(out, f.x + 6, f.y + 6, f.w - 12, f.h - 12, mix(p.wood, kWhite, 0.12f));
  rect(out, inset(f, 6), 0, mix(p.wood, p.woodDark, 0.3f), 1.5f);
  out.back().filled = false;
  const float cy = f.y + f.h / 2;
  roundRect(out, {f.x + f.w * 0.12f, cy - 5, f.w * 0.14f, 10}, 5, p.woodDark);
  roundRect(out, {f.x + f.w * 0.74f, cy - 5, f.w * 0.14f, 10}, 5, p.woodDark);
  if (k == 2) add(out, keyhole({f.x + f.w / 2, cy}, f.h * 0.34f, p.metal, p.woodDark));
  if (k == 3) add(out, smallDigitLock(smallLockRect(f), lockDigits));
  return out;
}

// Drawer 3's lock once opened, at its combination over the lock on drawer 3's front f: the
// screen's entry shows it while the lock stands solved.
void solvedLock(rt::ScreenDef& s, rt::Rect f, std::string_view combination) {
  place(s, "locksolved_14", smallLockRect(f), smallDigitLock(smallLockRect(f), combination), true).visible = false;
}

rt::Look drawerInsideLook(rt::Rect in) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, in, mix(p.woodDark, kBlack, 0.3f));
  polygon(out, {{in.x, in.y}, {in.x + in.w, in.y}, {in.x + in.w - 10, in.y + in.h}, {in.x + 10, in.y + in.h}},
          mix(p.woodDark, p.wood, 0.35f));
  return out;
}

// Drawer k's front on the main view's chest in r.
rt::Rect mainDrawer(rt::Rect r, int k) {
  const float h = (r.h - 40) / 3;
  return {r.x + 8, r.y + 16 + static_cast<float>(k - 1) * (h + 4), r.w - 16, h};
}

rt::Look mainChest(rt::Rect r, std::string_view lockDigits) {
  rt::Look out = chestBody({r.x, r.y + 8, r.w, r.h - 20});
  for (int k = 1; k <= 3; ++k) add(out, drawerFront(mainDrawer(r, k), k, lockDigits));
  return out;
}

// ---- the plants --------------------------------------------------------------------------

// The digits painted on the middle plant's pot in glow-in-the-dark paint: they show only in
// the shade.
rt::Look glowDigits(rt::Rect r, std::string_view digits) {
  rt::Look out;
  const float w = r.w / static_cast<float>(digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const rt::Rect d{r.x + static_cast<float>(i) * w, r.y, w, r.h};
    faint(out, rt::PrimKind::Ellipse, inset(d, 2), kGlow, 0.22f);
    text(out, d, std::string(1, digits[i]), std::min({r.h * 0.9f, w * 1.1f, 80.0f}), kGlow, rt::Align::Centre, true);
  }
  return out;
}

// An empty stone vase on a plinth with a small drawer, waiting for a flower.
rt::Look stoneVase(rt::Rect r, bool withFlower, bool drawerOut) {
  rt::Look out;
  const rt::Rgb stone = 0xB9B4A8, dark = 0x7E786C;
  faint(out, rt::PrimKind::Ellipse, {r.x, r.y + r.h * 0.94f, r.w, r.h * 0.08f}, kBlack, 0.22f);
  const rt::Rect plinth{r.x, r.y + r.h * 0.7f, r.w, r.h * 0.28f};
  rect(out, plinth, stone, dark, 2);
  const rt::Rect drawer{plinth.x + plinth.w * 0.2f, plinth.y + plinth.h * 0.3f, plinth.w * 0.6f, plinth.h * 0.45f};
  if (drawerOut) {
    rect(out, drawer, mix(stone, kBlack, 0.5f));
    rect(out, {drawer.x - 4, drawer.y + drawer.h * 0.4f, drawer.w + 8, drawer.h * 0.9f}, stone, dark, 1.5f);
  } else {
    rect(out, drawer, mix(stone, kWhite, 0.1f), dark, 1.5f);
  }
  polygon(out,
          {{r.x + r.w * 0.2f, r.y + r.h * 0.3f}, {r.x + r.w * 0.8f, r.y + r.h * 0.3f}, {r.x + r.w * 0.66f, r.y + r.h * 0.7f},
           {r.x + r.w * 0.34f, r.y + r.h * 0.7f}},
          stone, dark, 2);
  ellipse(out, {r.x + r.w * 0.2f, r.y + r.h * 0.26f, r.w * 0.6f, r.h * 0.08f}, mix(stone, kBlack, 0.45f), dark, 1.5f);
  if (withFlower) add(out, icon({r.x + r.w * 0.1f, r.y - r.h * 0.1f, r.w * 0.8f, r.h * 0.4f}, ItemIcon::Flower, kFlowerPink));
  return out;
}

// ---- the box -----------------------------------------------------------------------------

// The inner lid lying in the box's opening, its four tiles in their placed colours.
rt::Look innerLidShut(rt::Rect in, const std::array<rt::Rgb, 4>& tiles) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, in, mix(p.wood, kWhite, 0.2f), mix(p.wood, p.woodDark, 0.6f), 2);
  const float s = std::min(in.h - 16, (in.w - 60) / 4);
  const float left = in.x + (in.w - (4 * s + 3 * 12)) / 2;
  for (std::size_t i = 0; i < 4; ++i)
    roundRect(out, {left + static_cast<float>(i) * (s + 12), in.y + (in.h - s) / 2, s, s}, 4, tiles[i], 0x3A2A14, 1.5f);
  return out;
}

// The inner lid folded up on its hinge at the box's right.
rt::Look innerLidOpen(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  polygon(out, {{r.x, r.y + r.h}, {r.x + r.w * 0.3f, r.y}, {r.x + r.w, r.y + r.h * 0.1f}, {r.x + r.w * 0.7f, r.y + r.h}},
          mix(p.wood, kWhite, 0.1f), mix(p.wood, p.woodDark, 0.6f), 2);
  polygon(out, {{r.x + r.w * 0.14f, r.y + r.h * 0.9f}, {r.x + r.w * 0.36f, r.y + r.h * 0.1f}, {r.x + r.w * 0.86f, r.y + r.h * 0.16f},
                {r.x + r.w * 0.64f, r.y + r.h * 0.9f}},
          mix(p.wood, p.woodDark, 0.25f));
  return out;
}

// The box's lock plate: shut it needs the pick; picked, it hangs open.
rt::Look boxLock(rt::Rect r, bool picked) {
  rt::Look out;
  roundRect(out, r, 8, roomPalette().metal, mix(roomPalette().metal, kBlack, 0.4f), 2);
  if (!picked) {
    add(out, keyhole({r.x + r.w / 2, r.y + r.h * 0.5f}, r.h * 0.34f, roomPalette().metal, 0x3A2A14));
  } else {
    rect(out, {r.x + r.w * 0.35f, r.y + r.h * 0.55f, r.w * 0.3f, r.h * 0.12f}, 0x3A2A14);
    line(out, {r.x + r.w * 0.2f, r.y + r.h * 0.3f}, {r.x + r.w * 0.8f, r.y + r.h * 0.3f}, 0x3A2A14, 3);
  }
  return out;
}

// ---- the clue ----------------------------------------------------------------------------

// Refuses content the art cannot draw or a player cannot solve.
void need(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

void checkContent(const Room14Content& c, std::span<const rt::Rgb> cycle) {
  auto digits = [](std::string_view s) {
    return s.size() == 3 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
  };
  need(digits(c.lockStart) && digits(c.lockCombination), "room 14's drawer lock has three wheels of digits");
  for (std::size_t i = 0; i < 3; ++i) need(c.lockCombination[i] >= c.lockStart[i], "a wheel of room 14's lock would have to wrap past 9");
  need(c.lockCombination != c.lockStart, "room 14's drawer lock would stand open as placed");
  auto onCycle = [&](rt::Rgb t) { return std::find(cycle.begin(), cycle.end(), t) != cycle.end(); };
  for (std::size_t i = 0; i < 4; ++i) need(onCycle(c.tilesPlaced[i]) && onCycle(c.tilesTarget[i]), "a tile of room 14's box has a colour off the cycle");
  need(c.tilesPlaced != c.tilesTarget, "room 14's box would open on its placed colours");
  for (rt::Rgb t : cycle) (void)tileColourName(t);
}

rt::Rect tileRect(int k) {
  return {kTileLeft + static_cast<float>(k - 1) * (kTile + kTileGap), kTileTop, kTile, kTile};
}

// A tile of the box: its face alone, every part in the tile's colour (the slot it sits in is
// the lid's, drawn beneath), so a black tile is black and each colour reads as it is.
rt::Look tileLook(rt::Rect r, rt::Rgb placed) {
  rt::Look out;
  roundRect(out, r, 8, placed);
  out.back().tintable = true;
  return out;
}

// ---- screens ---------------------------------------------------------------------------

// Where the sun lies for each close-up: high at the left, beyond the glass.
constexpr rt::Point kLeftLight{-140, -90}, kFarLeftLight{-360, -60}, kHighLight{200, -160};

// The garden door: a white leaf glazed above, the garden seen through its panes, a panel below
// with the knob and the brass keyhole key 3 opens.
rt::Look gardenLeaf(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect leaf = doorLeaf(r);
  const rt::Rgb edge = mix(kFrame, p.ink, 0.3f);
  rect(out, leaf, kFrame, edge, 1.5f);
  const float m = leaf.w * 0.12f;
  const rt::Rect glass{leaf.x + m, leaf.y + m, leaf.w - 2 * m, leaf.h * 0.5f};
  rect(out, glass, kSky);
  verticalFill(out, mix(kSky, 0x6FA8D8, 0.3f), mix(kSky, kWhite, 0.4f));
  polygon(out, {{glass.x, glass.y + glass.h * 0.72f}, {glass.x + glass.w * 0.45f, glass.y + glass.h * 0.6f},
                {glass.x + glass.w, glass.y + glass.h * 0.7f}, {glass.x + glass.w, glass.y + glass.h}, {glass.x, glass.y + glass.h}},
          kHedge);
  const float bar = std::max(2.0f, leaf.w * 0.035f);
  line(out, {glass.x + glass.w / 2, glass.y}, {glass.x + glass.w / 2, glass.y + glass.h}, kFrame, bar);
  for (float t : {1.0f / 3, 2.0f / 3}) line(out, {glass.x, glass.y + glass.h * t}, {glass.x + glass.w, glass.y + glass.h * t}, kFrame, bar);
  rect(out, {leaf.x + m, glass.y + glass.h + m, leaf.w - 2 * m, leaf.y + leaf.h - glass.y - glass.h - 2 * m}, mix(kFrame, p.ink, 0.06f), edge, 1.5f);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  ellipse(out, {leaf.x + leaf.w - m * 0.5f - k * 0.75f, leaf.y + leaf.h * 0.56f, k, k}, p.metal, mix(p.metal, kBlack, 0.35f), 1);
  add(out, keyhole({leaf.x + leaf.w * 0.86f, leaf.y + leaf.h * 0.62f}, std::max(4.0f, leaf.w * 0.05f), p.metal, p.woodDark));
  return out;
}

rt::Look gardenDoor(rt::Rect r) {
  rt::Look out;
  rect(out, r, mix(kFrame, roomPalette().ink, 0.2f));
  add(out, gardenLeaf(r));
  return out;
}

// Beyond the open garden door: a path over the lawn to the hedge, in sunshine, and the post
// that points the way out.
void garden(rt::Look& out, rt::Rect way) {
  const Palette& p = roomPalette();
  const float horizon = way.y + way.h * 0.5f, bottom = way.y + way.h;
  rect(out, way, kSky);
  verticalFill(out, mix(kSky, 0x6FA8D8, 0.35f), mix(kSky, kWhite, 0.5f));
  ellipse(out, {way.x + way.w * 0.62f, way.y + 20, 44, 44}, 0xF7D24A);
  rect(out, {way.x, horizon - 26, way.w, 40}, mix(kHedge, kBlack, 0.15f));
  rect(out, {way.x, horizon, way.w, bottom - horizon}, 0x7DBF6A);
  polygon(out, {{way.x + way.w * 0.44f, horizon}, {way.x + way.w * 0.56f, horizon}, {way.x + way.w * 0.84f, bottom}, {way.x + way.w * 0.2f, bottom}},
          0xE3CFA6);
  const rt::Rect sign{way.x + 14, way.y + way.h * 0.3f, way.w - 28, 96};
  rect(out, {sign.x + sign.w / 2 - 5, sign.y + sign.h, 10, horizon + 70 - sign.y - sign.h}, p.woodDark);
  roundRect(out, sign, 10, p.accent, mix(p.accent, p.woodDark, 0.5f), 2);
  text(out, {sign.x, sign.y + 8, sign.w, 36}, "The way out", 22, p.paper, rt::Align::Centre, true);
  const float ay = sign.y + 68, ax = sign.x + sign.w / 2;
  rect(out, {ax - 44, ay - 7, 60, 14}, p.paper);
  polygon(out, {{ax + 44, ay}, {ax + 14, ay - 20}, {ax + 14, ay + 20}}, p.paper);
}

void mainView(rt::Stage& stage, const Room14Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, kSun);
  // Each thing stands on its shadow; a box stands on the chest beside the vase and is reached
  // through the chest.
  for (const rt::Rect& r : {kMainDryer, kMainCage, kMainTable, kMainChest, kMainPlant1})
    standsOn(bg, r.x - 6, r.y + r.h - 12, r.w + 12, 22);
  standsOn(bg, kMainDoor.x - 6, kMainDoor.y + kMainDoor.h - 8, kMainDoor.w + 12, 16);
  standsOn(bg, kMainPlants.x - 6, kMainPlants.y + kMainPlants.h - 14, kMainPlants.w + 12, 22);
  rt::ScreenDef& s = beginScreen(stage, 410, "Conservatory", std::move(bg), {});
  rt::Look chestLook = mainChest(kMainChest, c.lockStart);
  add(chestLook, chest(kMainBox, false, p));
  rt::Look plants;
  add(plants, pottedPlant({kMainPlants.x + 4, kMainPlants.y, 70, kMainPlants.h}, p));
  add(plants, pottedPlant({kMainPlants.x + 80, kMainPlants.y - 6, 84, kMainPlants.h + 4}, p));
  add(plants, pottedPlant({kMainPlants.x + 170, kMainPlants.y + 4, 62, kMainPlants.h - 4}, p));
  add(plants, stoneVase({kMainPlants.x - 2, kMainPlants.y + 40, 30, 38}, false, false));
  place(s, "dryer_14", kMainDryer, mainDryer(kMainDryer));
  place(s, "cage_14", kMainCage, mainCage(kMainCage));
  place(s, "table_14", kMainTable, mainTable(kMainTable));
  place(s, "drwrs_14", kMainChest, std::move(chestLook));
  place(s, "flowers_14", kMainFlowers, vaseOfFlowers(kMainFlowers));
  place(s, "plant1_14", kMainPlant1, pottedPlant(kMainPlant1, p));
  place(s, "door_14", kMainDoor, gardenDoor(kMainDoor));
  place(s, "plants_14", kMainPlants, std::move(plants));
  place(s, "menu_btn", kMenuButton, menuButton(kMenuButton));

  lightThings(s, kSun.x, kSun.y);
  solvedLock(s, mainDrawer(kMainChest, 3), c.lockCombination);
  cagePadlocks(s, mainCageLayout(kMainCage).door);
}

void dryerView(rt::Stage& stage, int n, std::string_view caption, bool stickThere, bool clothThere) {
  rt::Look bg = roomWalls(400, kLeftLight);
  // The cage on its stand at the right, as the rack stands beside it.
  add(bg, cageBars({650, 40, 300, 300}, 110, 330, {0, 0, 0, 0}));
  const std::size_t rack = bg.prims.size();
  standsOn(bg, kRack.x - 10, kRack.y + kRack.h - 24, kRack.w + 20, 40);
  add(bg, dryingRack(kRack, kRailTop, kRailMid, kRailLow));
  litBody(bg, rack, kLeftLight.x, kLeftLight.y);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  if (stickThere) place(s, "getstick_14", kRackStick, stick(kRackStick));
  if (clothThere) {
    // The variant with the stick still on the rack offers only the stick: the cloth is scenery.
    if (stickThere) add(s.background, hangingCloth(kRackCloth));
    else place(s, "usescissors2_14", kRackCloth, hangingCloth(kRackCloth));
  }
  lightThings(s, kLeftLight.x, kLeftLight.y);
}

enum class CageDoor { Shut, Open };

void cageView(rt::Stage& stage, int n, std::string_view caption, CageDoor door, bool keyThere, bool pickThere) {
  rt::Look bg = roomWalls(380, kLeftLight);
  // The table at the right, as the cage stands beside it.
  add(bg, table({600, 300, 400, 60}, 420));
  standsOn(bg, kCage.x + 30, kCage.y + kCage.h + 30, kCage.w - 60, 30);
  const std::size_t stand = bg.prims.size();
  add(bg, cageStand({kCage.x + 60, kCage.y + kCage.h - 8, kCage.w - 120, 60}));
  litBody(bg, stand, kLeftLight.x, kLeftLight.y);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  // What lies on the cage floor, then the bars in front of it (a picture: a finger goes through).
  const rt::Look pick = icon(kCageUnlocker, ItemIcon::Unlocker, kPickRed);
  if (keyThere) place(s, "getkey1_14", kCageKey, keyOver(kCageKey, kKey1));
  if (pickThere) {
    if (door == CageDoor::Open) place(s, "getunlocker_14", kCageUnlocker, rt::Look(pick));
    else add(s.background, pick);
  }
  const rt::Rect gap{kCageDoor.x, kCageDoor.y, kCageDoor.w, kCageDoor.h};
  place(s, "cagebars_14", kCage, cageBars(kCage, kCageBarsTop, kCageFloor, gap), true);
  if (door == CageDoor::Shut) {
    if (keyThere) {
      // The key is fished out between the bars with the stick; the door is not bound here.
      place(s, "cagedoor_14", kCageDoor, cageDoorShut(kCageDoor), true);
    } else {
      place(s, n == 419 ? "opencage2_14" : "opencage_14", kCageDoor, cageDoorShut(kCageDoor));
    }
    // Once key 2 has turned the padlock it hangs open, though the door is shut again.
    if (n == 419) {
      const rt::Rect r = padlockRect(kCageDoor);
      place(s, "cageunlocked_14", r, padlockLook(r, true), true);
    } else {
      cagePadlocks(s, kCageDoor);
    }
    return;
  }
  place(s, n == 417 ? "closecage_14" : "closecage2_14", kCageDoorOpen, cageDoorOpen(kCageDoorOpen));
}

void tableView(rt::Stage& stage, int n, std::string_view caption, bool cupMoved) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(420, kLeftLight);
  // The chest of drawers at the right, as in the room.
  add(bg, chestBody({690, 170, 300, 260}));
  const std::size_t top = bg.prims.size();
  standsOn(bg, kTableTop.x - 10, 410, kTableTop.w + 20, 26);
  add(bg, table(kTableTop, 424));
  grain(bg, kTableTop.x + 40, kTableTop.y + 4, kTableTop.w - 80, kTableTop.h * 0.62f, p.wood);
  litBody(bg, top, kLeftLight.x, kLeftLight.y);
  if (cupMoved) add(bg, cupNote(kCupNote));
  const rt::Rect at = cupMoved ? kCupMoved : kCup;
  standsOn(bg, at.x - 4, at.y + at.h - 14, at.w * 0.86f, 20, 0.35f);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  place(s, cupMoved ? "cup2_14" : "cup_14", at, cup(at));
  lightThings(s, kLeftLight.x, kLeftLight.y);
}

// The chest close up, drawer `open` (0: none) pulled out, and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room14Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(350, kLeftLight);
  // Plant 1 at the right, as the chest stands beside it.
  add(bg, pottedPlant({580, 110, 150, 260}, p));
  const std::size_t body = bg.prims.size();
  standsOn(bg, kChestBody.x - 20, kChestBody.y + kChestBody.h + 2, kChestBody.w + 40, 26);
  add(bg, chestBody(kChestBody));
  litBody(bg, body, kLeftLight.x, kLeftLight.y);
  standsOn(bg, kChestFlowers.x + 10, kChestFlowers.y + kChestFlowers.h - 12, kChestFlowers.w - 20, 16, 0.3f);
  standsOn(bg, kChestBox.x - 6, kChestBox.y + kChestBox.h - 10, kChestBox.w + 12, 16, 0.3f);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  place(s, "flowers2_14", kChestFlowers, vaseOfFlowers(kChestFlowers));
  rt::Look box = chest({kChestBox.x, kChestBox.y, kChestBox.w, kChestBox.h}, false, p);
  place(s, "box1_14", kChestBox, std::move(box));
  // The fronts left in sight: an open drawer covers the one below it.
  for (int k = 1; k <= 3; ++k) {
    if (open != 0 && (k == open || k == open + 1)) continue;
    place(s, numbered("drwr", k, "_14"), drawerRect(k), drawerFront(drawerRect(k), k, c.lockStart));
  }
  if (open != 0) {
    add(s.background, drawerInsideLook(drawerInside(open)));
    // Drawer 3 is open only once its lock has been set to the combination.
    s.things.push_back(
        rt::hotspot("closedrwr_14", drawerOpenFront(open), drawerFront(drawerOpenFront(open), open, c.lockCombination)));
  }
  lightThings(s, kLeftLight.x, kLeftLight.y);
  if (open == 0 || open == 1) solvedLock(s, drawerRect(3), c.lockCombination);
  if (!itemThere) return;
  if (open == 2) place(s, "getscissors_14", kDrawerScissors, item(kDrawerScissors, "Scissors14"));
  if (open == 3) place(s, "getflower_14", kDrawerFlower, item(kDrawerFlower, "Flower14"));
}

rt::Rect wheelRect(int k) {
  const float left = (kItemBar.x - (3 * kWheelW + 2 * kWheelGap)) / 2;
  return {left + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}

void lockView(rt::Stage& stage, const Room14Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470, kLeftLight);
  // Drawer 3's front close up, between drawer 2's and the chest's foot, its grain in the light.
  const std::size_t front = bg.prims.size();
  rect(bg, {30, -10, 670, 500}, p.wood, p.woodDark, 3);
  rect(bg, {60, 40, 610, 380}, mix(p.wood, kWhite, 0.12f), p.woodDark, 3);
  grain(bg, 60, 40, 610, 380, mix(p.wood, kWhite, 0.12f));
  litBody(bg, front, kLeftLight.x, kLeftLight.y);
  const rt::Rect plate{wheelRect(1).x - 26, kWheelTop - 40, wheelRect(3).x + kWheelW + 26 - (wheelRect(1).x - 26), kWheelH + 70};
  roundRect(bg, plate, 18, 0x3A3F45, kBlack, 3);
  verticalFill(bg, 0x4A5058, 0x2E3237);
  text(bg, {plate.x, plate.y + 4, plate.w, 30}, "Drawer 3", 22, kEnamel, rt::Align::Centre, true);
  rt::ScreenDef& s = beginScreen(stage, 428, "Drawer 3 lock", std::move(bg), "back_btn49");
  const rt::TextStyle digits{.fontSize = 72, .ink = 0x222222, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 3; ++k) {
    const rt::Rect w = wheelRect(k);
    rt::Look wheel;
    roundRect(wheel, w, 14, kSteel, kSteelDark, 2);
    roundRect(wheel, {w.x + 12, w.y + 40, w.w - 24, w.h - 80}, 10, kEnamel, kSteelDark, 2);
    // The step arrow: each tap turns the wheel one digit on.
    polygon(wheel, {{w.x + w.w / 2, w.y + 8}, {w.x + w.w / 2 + 18, w.y + 30}, {w.x + w.w / 2 - 18, w.y + 30}}, 0x3A3F45);
    for (float dy : {w.h - 30.0f, w.h - 22.0f, w.h - 14.0f}) line(wheel, {w.x + 24, w.y + dy}, {w.x + w.w - 24, w.y + dy}, kSteelDark, 2);
    place(s, numbered("lockbtn", k, "_14"), w, std::move(wheel));
    // Over the wheel, so it shows; a display takes no tap of its own, so the wheel gets it.
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_14"), {w.x + 12, w.y + 40, w.w - 24, w.h - 80},
                                       std::string(1, c.lockStart[static_cast<std::size_t>(k - 1)]), digits));
  }
}

// The chest's top seen close, below floorY: pale oak with its grain, in the light.
void chestTop(rt::Look& out, float y) {
  const Palette& p = roomPalette();
  rect(out, {rt::kBledStage.x, y, rt::kBledStage.w, rt::kStageHeight - y}, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  verticalFill(out, mix(p.wood, p.woodDark, 0.25f), mix(p.wood, kWhite, 0.15f));
  grain(out, rt::kBledStage.x, y + 8, rt::kBledStage.w, rt::kStageHeight - y - 8, p.wood);
}

void flowersView(rt::Stage& stage, int n, std::string_view caption, bool moved) {
  rt::Look bg = roomWalls(410, kHighLight);
  chestTop(bg, 400);
  // The box stands beside the flowers at the right.
  if (!moved) add(bg, chest({560, 300, 220, 100}, false, roomPalette()));
  const rt::Rect vase = moved ? kVaseMoved : kVase;
  standsOn(bg, vase.x + 20, vase.y + vase.h - 16, vase.w - 40, 22, 0.4f);
  if (moved) {
    // The candle's own small light on the wall and the chest's top behind it.
    glow(bg, {kCandle.x - 130, kCandle.y - 110, kCandle.w + 260, kCandle.h + 200}, kFlame, 0.35f);
    standsOn(bg, kCandle.x - 10, kCandle.y + kCandle.h - 14, kCandle.w + 20, 20, 0.35f);
  }
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  if (!moved) {
    place(s, "moveflowers_14", kVase, vaseOfFlowers(kVase));
    return;
  }
  place(s, "moveflowers2_14", kVaseMoved, vaseOfFlowers(kVaseMoved));
  place(s, "usehint_14", kCandle, candle(kCandle));
}

void plant1View(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kFarLeftLight);
  // The garden door at the right, as the plant stands beside it.
  rect(bg, {660, 0, 300, 400}, mix(kFrame, p.ink, 0.2f));
  add(bg, gardenLeaf({660, 0, 300, 420}));
  const std::size_t plant = bg.prims.size();
  standsOn(bg, kPlant1.x + 20, kPlant1.y + kPlant1.h - 22, kPlant1.w - 40, 30);
  add(bg, pottedPlant(kPlant1, p));
  litBody(bg, plant, kFarLeftLight.x, kFarLeftLight.y);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  if (paperThere) place(s, "gethint_14", kPlant1Paper, blankPaper(kPlant1Paper));
}

// The label stuck in the middle plant's pot: the plant, then the same plant under a cloth with
// its pot's paint glowing in the shade. It tells where the cloth goes and what it shows there.
void shadeLabel(rt::Look& out) {
  const Palette& p = roomPalette();
  const rt::Rect l{436, 128, 184, 96};
  line(out, {l.x + l.w / 2, l.y + l.h}, {l.x + l.w / 2 + 4, 262}, mix(kStickBrown, kBlack, 0.2f), 5);
  roundRect(out, l, 6, p.paper, 0xA59C88, 1.5f);
  const float base = l.y + 60;
  auto pot = [&](float cx, rt::Rgb colour) {
    polygon(out, {{cx - 20, base - 26}, {cx + 20, base - 26}, {cx + 14, base}, {cx - 14, base}}, colour);
  };
  const float a = l.x + 40, b = l.x + 140;
  ellipse(out, {a - 18, base - 52, 36, 30}, 0x5E9B5A);
  pot(a, p.accent);
  line(out, {l.x + 74, base - 24}, {l.x + 100, base - 24}, p.ink, 3);
  polygon(out, {{l.x + 108, base - 24}, {l.x + 98, base - 31}, {l.x + 98, base - 17}}, p.ink);
  pot(b, mix(p.accent, kBlack, 0.6f));
  for (int i = 0; i < 3; ++i) rect(out, {b - 13 + static_cast<float>(i) * 10, base - 20, 7, 13}, kGlow);
  polygon(out, {{b - 34, base - 18}, {b, l.y + 4}, {b + 34, base - 18}}, kClothRed, mix(kClothRed, kBlack, 0.35f), 1.5f);
  text(out, {l.x, base + 4, l.w, 30}, "shade me", 20, p.ink, rt::Align::Centre, true);
}

rt::Look plantGroup() {
  const Palette& p = roomPalette();
  rt::Look out;
  for (const rt::Rect& r : {kPlantLeft, kPlantMiddle, kPlantRight})
    standsOn(out, r.x + 20, r.y + r.h - 16, r.w - 40, 26);
  const std::size_t plants = out.prims.size();
  add(out, pottedPlant(kPlantLeft, p));
  add(out, pottedPlant(kPlantRight, p));
  add(out, pottedPlant(kPlantMiddle, p));
  litBody(out, plants, kLeftLight.x, kLeftLight.y);
  return out;
}

enum class Plants { Bare, Shaded, Flower };

void plantsView(rt::Stage& stage, int n, std::string_view caption, Plants what, const Room14Content& c) {
  rt::Look bg = roomWalls(kPlantsFloorY, kLeftLight);
  add(bg, plantGroup());
  // Under the cloth the label is hidden with the pot.
  if (what != Plants::Shaded) shadeLabel(bg);
  standsOn(bg, kEmptyVase.x - 6, kEmptyVase.y + kEmptyVase.h - 12, kEmptyVase.w + 12, 20);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  switch (what) {
    case Plants::Bare:
      place(s, "useflower_14", kEmptyVase, stoneVase(kEmptyVase, false, false));
      place(s, "usecloth_14", kPlantLeaves);
      break;
    case Plants::Shaded: {
      add(s.background, stoneVase(kEmptyVase, false, false));
      // The cloth thrown over the middle plant like a tent; under it, the pot lies in shade.
      rt::Look cloth;
      polygon(cloth, {{kPlantMiddle.x - 10, kPlantMiddle.y + kPlantMiddle.h * 0.66f}, {kPlantMiddle.x + kPlantMiddle.w * 0.5f, kPlantMiddle.y - 6},
                      {kPlantMiddle.x + kPlantMiddle.w + 10, kPlantMiddle.y + kPlantMiddle.h * 0.66f}},
              kClothRed, mix(kClothRed, kBlack, 0.35f), 2);
      linearFill(cloth, {kPlantMiddle.x, 0}, mix(kClothRed, kWhite, 0.12f), {kPlantMiddle.x + kPlantMiddle.w, 0},
                 mix(kClothRed, kBlack, 0.3f));
      add(s.background, cloth);
      rt::Look shade;
      polygon(shade, {{kShade.x + 16, kShade.y}, {kShade.x + kShade.w - 16, kShade.y}, {kShade.x + kShade.w, kShade.y + kShade.h},
                      {kShade.x, kShade.y + kShade.h}},
              0x10141A);
      shade.back().alpha = 0.78f;
      add(shade, glowDigits({kShade.x + 24, kShade.y + 30, kShade.w - 48, kShade.h - 50}, c.lockCombination));
      place(s, "shade_14", kShade, std::move(shade));
      break;
    }
    case Plants::Flower:
      add(s.background, stoneVase(kEmptyVase, true, true));
      place(s, "getkey2_14", kVaseKey, keyOver(kVaseKey, kKey2));
      break;
  }
  lightThings(s, kLeftLight.x, kLeftLight.y);
}

void shadeView(rt::Stage& stage, const Room14Content& c) {
  rt::Look bg;
  rect(bg, rt::kBledStage, 0x12161C);
  // A little daylight creeps in under the cloth's hem at the bottom.
  rect(bg, {rt::kBledStage.x, 380, rt::kBledStage.w, 100}, 0x12161C);
  verticalFill(bg, 0x12161C, mix(roomPalette().floor, kBlack, 0.6f));
  // The pot close up, in the dark under the cloth.
  const rt::Rect pot{150, 110, 430, 290};
  polygon(bg, {{pot.x, pot.y}, {pot.x + pot.w, pot.y}, {pot.x + pot.w * 0.84f, pot.y + pot.h}, {pot.x + pot.w * 0.16f, pot.y + pot.h}},
          mix(roomPalette().accent, kBlack, 0.72f), mix(roomPalette().accent, kBlack, 0.5f), 2);
  rect(bg, {pot.x - 12, pot.y - 16, pot.w + 24, 30}, mix(roomPalette().accent, kBlack, 0.65f));
  polygon(bg, {{rt::kBledStage.x, 0}, {960, 0}, {960, 70}, {400, 20}, {rt::kBledStage.x, 70}}, mix(kClothRed, kBlack, 0.55f));
  add(bg, glowDigits({pot.x + 70, pot.y + 60, pot.w - 140, 120}, c.lockCombination));
  // Where the digits go: a picture of drawer 3's three windows, and an arrow reading the way
  // the wheels run.
  add(bg, smallDigitLock({pot.x + pot.w / 2 - 60, pot.y + 206, 120, 44}, "   "));
  text(bg, {pot.x, pot.y + 254, pot.w, 28}, "drawer 3", 20, kGlow, rt::Align::Centre, true);
  beginScreen(stage, 436, "Plants (in the shade)", std::move(bg), "back_btn50");
}

enum class Box { Locked, Shut, LidOpen, InnerOpen };

void boxView(rt::Stage& stage, int n, std::string_view caption, Box state, bool keyThere, const Room14Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380, kHighLight);
  chestTop(bg, 360);
  // The flowers stand beside the box at the left.
  standsOn(bg, 40, 340, 100, 22, 0.35f);
  add(bg, vaseOfFlowers({20, 60, 130, 296}));
  const bool open = state == Box::LidOpen || state == Box::InnerOpen;
  const std::size_t box = bg.prims.size();
  standsOn(bg, kBox.x - 14, kBox.y + kBox.h - 20, kBox.w + 28, 34);
  add(bg, chest(kBox, open, p));
  litBody(bg, box, kHighLight.x, kHighLight.y);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn49");
  const rt::Rect top{kBox.x, kBox.y, kBox.w, chestFront(kBox).y - kBox.y};
  switch (state) {
    case Box::Locked: place(s, "useunlocker_14", kBoxLock, boxLock(kBoxLock, false)); break;
    case Box::Shut:
      add(s.background, boxLock(kBoxLock, true));
      // The lid as the background draws it, the lock hanging open.
      place(s, "openbox1_14", top);
      break;
    case Box::LidOpen: {
      add(s.background, boxLock(kBoxLock, true));
      place(s, "closebox1_14", chestLid(kBox), chestLidLook(kBox, p));
      place(s, "openbox2_14", chestInside(kBox), innerLidShut(chestInside(kBox), c.tilesPlaced));
      // Once the tiles have opened the inner lid, they stay at the colours that opened it.
      place(s, "boxsolved_14", chestInside(kBox), innerLidShut(chestInside(kBox), c.tilesTarget), true).visible = false;
      break;
    }
    case Box::InnerOpen:
      add(s.background, boxLock(kBoxLock, true));
      place(s, "closebox1_14", chestLid(kBox), chestLidLook(kBox, p));
      place(s, "closebox2_14", kInnerLidOpen, innerLidOpen(kInnerLidOpen));
      if (keyThere) place(s, "getkey3_14", kBoxKey, keyOver(kBoxKey, kKey3));
      break;
  }
  lightThings(s, kHighLight.x, kHighLight.y);
}

void tilesView(rt::Stage& stage, const Room14Content& c, std::span<const rt::Rgb> cycle) {
  const Palette& p = roomPalette();
  rt::Look bg;
  // The inner lid close up: pale oak boards, lit from the glazing above.
  rect(bg, rt::kBledStage, mix(p.wood, kWhite, 0.2f));
  for (float y = 20; y < 480; y += 46) line(bg, {rt::kBledStage.x, y}, {960, y + 8}, mix(p.wood, p.woodDark, 0.18f), 2);
  grain(bg, rt::kBledStage.x, 0, rt::kBledStage.w, 480, mix(p.wood, kWhite, 0.2f));
  rect(bg, rt::kBledStage, kBlack);
  radialFill(bg, kHighLight, 900, 700, kBlack, kBlack, 0, 0.3f);
  roundRect(bg, {kTileLeft - 12, 60, 4 * kTile + 3 * kTileGap + 24, 360}, 14, mix(p.woodDark, kBlack, 0.1f));
  softShadow(bg, 8, 2, 5, 0.35f);
  text(bg, {kTileLeft, 68, 4 * kTile + 3 * kTileGap, 28}, "Box lid", 22, kEnamel, rt::Align::Centre, true);
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect t = tileRect(k);
    text(bg, {t.x, t.y - 34, t.w, 30}, std::to_string(k), 28, kEnamel, rt::Align::Centre, true);
    // The slot each tile sits in.
    roundRect(bg, inset(t, -5), 11, 0x2A1E0E, mix(p.wood, p.woodDark, 0.4f), 1.5f);
  }
  // The cycle each tap steps a tile through, named, reading down the columns.
  const float listTop = kTileTop + kTile + 22;
  text(bg, {kTileLeft, listTop, 4 * kTile + 3 * kTileGap, 22}, "Each tap: the next colour", 17, kEnamel, rt::Align::Centre, true);
  const std::size_t half = (cycle.size() + 1) / 2;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    const float colX = kTileLeft + 14 + static_cast<float>(i / half) * 180;
    const float y = listTop + 30 + static_cast<float>(i % half) * 34;
    roundRect(bg, {colX, y + 2, 26, 24}, 4, cycle[i], kEnamel, 1.5f);
    text(bg, {colX + 34, y, 136, 28}, tileColourName(cycle[i]), 17, kEnamel, rt::Align::Left);
  }
  text(bg, {kTileLeft, listTop + 30 + static_cast<float>(half) * 34, 4 * kTile + 3 * kTileGap, 22},
       "down each column; after " + std::string(tileColourName(cycle.back())) + " comes " +
           std::string(tileColourName(cycle.front())),
       14, mix(kEnamel, p.wood, 0.3f), rt::Align::Centre);
  rt::ScreenDef& s = beginScreen(stage, 442, "Box lid tiles", std::move(bg), "back_btn51");
  for (int k = 1; k <= 4; ++k) {
    const rt::Rgb placed = c.tilesPlaced[static_cast<std::size_t>(k - 1)];
    place(s, numbered("boxmc14_", k), tileRect(k), tileLook(tileRect(k), placed), true).tint = placed;
  }
}

// Both door screens: the glazed wall with a plant beside the garden door.
rt::Look doorWall() {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kFarLeftLight);
  const std::size_t plant = bg.prims.size();
  standsOn(bg, 540, 404, 100, 22);
  add(bg, pottedPlant({540, 270, 100, 150}, p));
  litBody(bg, plant, kFarLeftLight.x, kFarLeftLight.y);
  standsOn(bg, kDoor.x - 14, kDoor.y + kDoor.h - 10, kDoor.w + 28, 20);
  return bg;
}

void doorClosedView(rt::Stage& stage) {
  rt::Look bg = doorWall();
  rect(bg, kDoor, mix(kFrame, roomPalette().ink, 0.2f));
  rt::ScreenDef& s = beginScreen(stage, 443, "Door", std::move(bg), "back_btn48");
  place(s, "opendoor_14", doorLeaf(kDoor), gardenLeaf(kDoor));
  lightThings(s, kFarLeftLight.x, kFarLeftLight.y);
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = doorWall();
  rect(bg, kDoor, mix(kFrame, p.ink, 0.2f));
  const rt::Rect way = doorLeaf(kDoor);
  // The leaf swung into the room on its hinges, its panes catching the light.
  const float nearX = way.x - 80;
  polygon(bg, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h + 10}, {nearX, way.y - 6}}, kFrame,
          mix(kFrame, p.ink, 0.35f), 2);
  horizontalFill(bg, mix(kFrame, p.ink, 0.1f), mix(kFrame, p.ink, 0.3f));
  polygon(bg, {{way.x - 8, way.y + 30}, {way.x - 8, way.y + way.h * 0.52f}, {nearX + 12, way.y + way.h * 0.53f}, {nearX + 12, way.y + 22}},
          mix(kSky, kWhite, 0.3f), mix(kFrame, p.ink, 0.35f), 1.5f);
  rt::ScreenDef& s = beginScreen(stage, 444, "Door (open)", std::move(bg), "back_btn48");
  rt::Look beyond;
  garden(beyond, way);
  place(s, "endlevel_14", way, std::move(beyond));
}

}  // namespace

std::string_view tileColourName(rt::Rgb colour) {
  for (const auto& n : kColourNames)
    if (n.colour == colour) return n.name;
  throw std::invalid_argument("a tile colour without a name");
}

rt::Look hintClue(rt::Rect slot, const Room14Content& c) {
  rt::Look out;
  const Palette& p = roomPalette();
  text(out, {slot.x, slot.y, slot.w, 26}, "Box lid", 20, p.ink, rt::Align::Centre, true);
  const float rowH = std::min(46.0f, (slot.h - 30) / 4);
  for (std::size_t i = 0; i < 4; ++i) {
    const float y = slot.y + 30 + static_cast<float>(i) * rowH;
    text(out, {slot.x, y, 24, rowH}, std::to_string(i + 1), 24, p.ink, rt::Align::Left, true);
    const float sw = rowH - 10;
    roundRect(out, {slot.x + 28, y + 5, sw, sw}, 5, c.tilesTarget[i], p.ink, 1.5f);
    text(out, {slot.x + 36 + sw, y, slot.w - 36 - sw, rowH}, tileColourName(c.tilesTarget[i]), 17, p.ink, rt::Align::Left);
  }
  return out;
}

void room14(rt::Stage& stage, const Room14Content& c, std::span<const rt::Rgb> cycle) {
  checkContent(c, cycle);
  later(stage, 410, [&] { mainView(stage, c); });
  later(stage, 411, [&] { dryerView(stage, 411, "Drying rack (stick, cloth)", true, true); });
  later(stage, 412, [&] { dryerView(stage, 412, "Drying rack (cloth)", false, true); });
  later(stage, 413, [&] { dryerView(stage, 413, "Drying rack", false, false); });
  later(stage, 415, [&] { cageView(stage, 415, "Cage (key inside)", CageDoor::Shut, true, true); });
  later(stage, 416, [&] { cageView(stage, 416, "Cage (shut, pick inside)", CageDoor::Shut, false, true); });
  later(stage, 417, [&] { cageView(stage, 417, "Cage (open, pick inside)", CageDoor::Open, false, true); });
  later(stage, 418, [&] { cageView(stage, 418, "Cage (open)", CageDoor::Open, false, false); });
  later(stage, 419, [&] { cageView(stage, 419, "Cage (shut)", CageDoor::Shut, false, false); });
  later(stage, 420, [&] { tableView(stage, 420, "Table", false); });
  later(stage, 421, [&] { tableView(stage, 421, "Table (cup moved)", true); });
  later(stage, 422, [&] { drawersView(stage, 422, "Chest of drawers", 0, false, c); });
  later(stage, 423, [&] { drawersView(stage, 423, "Drawer 1 (open)", 1, false, c); });
  later(stage, 424, [&] { drawersView(stage, 424, "Drawer 2 (open, scissors)", 2, true, c); });
  later(stage, 425, [&] { drawersView(stage, 425, "Drawer 2 (open)", 2, false, c); });
  later(stage, 426, [&] { drawersView(stage, 426, "Drawer 3 (open, flower)", 3, true, c); });
  later(stage, 427, [&] { drawersView(stage, 427, "Drawer 3 (open)", 3, false, c); });
  later(stage, 428, [&] { lockView(stage, c); });
  later(stage, 429, [&] { flowersView(stage, 429, "Flowers", false); });
  later(stage, 430, [&] { flowersView(stage, 430, "Flowers (moved aside)", true); });
  later(stage, 431, [&] { plant1View(stage, 431, "Plant (paper)", true); });
  later(stage, 432, [&] { plant1View(stage, 432, "Plant", false); });
  later(stage, 433, [&] { plantsView(stage, 433, "Plants", Plants::Bare, c); });
  later(stage, 434, [&] { plantsView(stage, 434, "Plants (under the cloth)", Plants::Shaded, c); });
  later(stage, 435, [&] { plantsView(stage, 435, "Plants (flower in the vase, key)", Plants::Flower, c); });
  later(stage, 436, [&] { shadeView(stage, c); });
  later(stage, 437, [&] { boxView(stage, 437, "Box (locked)", Box::Locked, false, c); });
  later(stage, 438, [&] { boxView(stage, 438, "Box", Box::Shut, false, c); });
  later(stage, 439, [&] { boxView(stage, 439, "Box (open)", Box::LidOpen, false, c); });
  later(stage, 440, [&] { boxView(stage, 440, "Box (inner lid open, key)", Box::InnerOpen, true, c); });
  later(stage, 441, [&] { boxView(stage, 441, "Box (inner lid open)", Box::InnerOpen, false, c); });
  later(stage, 442, [&, cycle] { tilesView(stage, c, cycle); });
  later(stage, 443, [&] { doorClosedView(stage); });
  later(stage, 444, [&] { doorOpenView(stage); });
}

}  // namespace art
