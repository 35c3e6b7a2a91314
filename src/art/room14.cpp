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

constexpr rt::Rgb kClothRed = 0xC94C4C;
constexpr rt::Rgb kStickBrown = 0x9C6B3C;
constexpr rt::Rgb kCageGold = 0xC9A227;
constexpr rt::Rgb kSteel = 0xC9D1D8;
constexpr rt::Rgb kSteelDark = 0x7D8892;
constexpr rt::Rgb kEnamel = 0xF4F6F3;
constexpr rt::Rgb kGlow = 0xB8FF7A;
constexpr rt::Rgb kFlame = 0xFFB02E;
constexpr rt::Rgb kVaseBlue = 0x4F86B0;
constexpr rt::Rgb kSunlight = 0xFFF1C2, kSky = 0xBFE2F4, kHedge = 0x6FA15E, kFrame = 0xF4F6F0;

// A bright conservatory: glass over a sage panelled dwarf wall, terracotta floor tiles, pale
// oak furniture with brass rings.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xDDE8D2, .floor = 0xC8805A, .wood = 0xC9A577, .woodDark = 0x6F5133, .metal = 0xD9A441,
                .fabric = 0x6C8FB3, .accent = 0xB9603C, .ink = 0x2F3A2C, .paper = 0xFFFBF0},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Tiles,
    .skirting = kFrame,
    .board = 72,
};
constexpr const Palette& kP = kRoom.palette;
// What stands on the chest of drawers or on the table is seen on its oak top, the boards
// running back to the glass.
constexpr RoomStyle kOakTop = [] {
  RoomStyle s = kRoom;
  s.wall = WallKind::Plain;
  s.floor = FloorKind::Planks;
  s.palette.floor = kRoom.palette.wood;
  s.palette.woodDark = blend(kRoom.palette.wood, 0x000000, 0.3f);
  s.board = 130;
  return s;
}();

// The room's own chest of drawers (bun feet, brass rings), garden door (white, glazed, a copper
// keyhole for key 3) and plants: a snake plant in a blue square pot, and the group's three.
constexpr CabinetStyle kDrawers{.body = 0xC9A577, .metal = 0xC8963E, .rows = 3, .legs = Legs::Bun, .pull = Pull::Ring,
                                .depth = 0.16f, .legHeight = 0.06f, .topBoard = 0.05f};
constexpr TableStyle kTableStyle{.wood = 0xB98E5E, .depth = 0.2f, .topBoard = 0.12f, .leg = 0.06f};
constexpr ChestStyle kBoxStyle{.wood = 0xB58755, .bands = 0xD9A441, .depth = 0.36f, .lid = 0.3f};
// The same box seen from further off, on a top that reaches back less far.
constexpr ChestStyle kBoxFar{.wood = 0xB58755, .bands = 0xD9A441, .depth = 0.1f, .lid = 0.3f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Glazed, .leaf = kFrame, .frame = 0xBFC9BA, .metal = 0xD9A441,
                               .rows = 2, .columns = 2, .lever = true, .keyhole = 0xC07A3A};
constexpr PlantStyle kSnakePlant{.kind = PlantKind::Blades, .leaf = 0x4E8A4A, .pot = 0x3F6F8F, .shape = PotShape::Square, .potHeight = 0.3f};
constexpr PlantStyle kGroup[] = {
    {.kind = PlantKind::Arching, .leaf = 0x6FAA5A, .pot = 0xD08A5C, .shape = PotShape::Bowl, .potHeight = 0.24f},
    {.kind = PlantKind::Leafy, .leaf = 0x4F9450, .pot = 0xB9603C, .shape = PotShape::Tapered, .potHeight = 0.27f},
    {.kind = PlantKind::Flowering, .leaf = 0x5E9B5A, .pot = 0xE9E2D4, .shape = PotShape::Cylinder, .flower = 0xF2C14E, .potHeight = 0.28f},
};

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

// ---- the views -----------------------------------------------------------------------------

// The main view's sun stands in the glass at the top left; the close-ups are lit from where it
// lies off them, high at the left.
constexpr Light kHigh{.at = {-140, -90}, .colour = kSunlight, .dark = 0.28f};
constexpr View kMain{.horizon = 300, .eye = {400, 150}, .light = {.at = {150, 40}, .colour = kSunlight}, .ceiling = 10,
                     .left = 24, .right = 746};
constexpr View kFloorView{.horizon = 390, .eye = {400, 190}, .light = kHigh};
constexpr View kPlantsView{.horizon = 320, .eye = {300, 160}, .light = kHigh};
constexpr View kDoorView{.horizon = 420, .eye = {380, 200}, .light = kHigh};
constexpr View kChestView{.horizon = 250, .eye = {365, -100}, .light = kHigh};
constexpr View kTableView{.horizon = 200, .eye = {400, -150}, .light = kHigh};
constexpr View kFlowersView{.horizon = 330, .eye = {360, 110}, .light = kHigh};
constexpr View kBoxView{.horizon = 150, .eye = {250, -200}, .light = kHigh};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainDryer{30, 160, 116, 180};
constexpr rt::Rect kMainCage{160, 84, 100, 256};
constexpr rt::Rect kMainTable{272, 272, 110, 68};
constexpr rt::Rect kMainChest{396, 200, 146, 140};
constexpr rt::Rect kMainFlowers{404, 100, 56, 92};
constexpr rt::Rect kMainBox{476, 168, 58, 26};
constexpr rt::Rect kMainPlant1{552, 188, 60, 152};
constexpr rt::Rect kMainDoor{626, 70, 98, 230};
constexpr rt::Rect kMainPlants{150, 346, 240, 78};

// The drying rack: its rails' heights as shares of its own.
constexpr rt::Rect kRack{150, 60, 440, 360};
constexpr float kRails[] = {0.16f, 0.42f, 0.68f};
constexpr rt::Rect kRackStick{190, 96, 360, 30};
constexpr rt::Rect kRackCloth{296, 205, 170, 170};

// The cage.
constexpr rt::Rect kCage{200, 20, 320, 336};
constexpr float kCageBarsTop = 100, kCageFloor = 310;
constexpr rt::Rect kCageDoor{386, 160, 104, 150};
constexpr rt::Rect kCageDoorOpen{524, 160, 84, 150};
constexpr rt::Rect kCageKey{224, 272, 130, 40};
constexpr rt::Rect kCageUnlocker{392, 270, 96, 40};

// The table.
constexpr rt::Rect kCup{318, 190, 104, 104};
constexpr rt::Rect kCupMoved{520, 190, 104, 104};
constexpr rt::Rect kCupNote{294, 264, 150, 70};

// The chest of drawers close up, and drawer 3's lock.
constexpr rt::Rect kChest{180, 150, 370, 210};
constexpr rt::Rect kChestFlowers{214, 10, 84, 114};
constexpr rt::Rect kChestBox{392, 90, 118, 36}, kChestBoxSpot{392, 70, 118, 56};

// The flowers on the chest: moved aside, they leave the candle they hid in sight at the left.
constexpr rt::Rect kVase{250, 40, 160, 370};
constexpr rt::Rect kVaseMoved{40, 40, 160, 370};
constexpr rt::Rect kCandle{280, 236, 100, 176};

// Plant 1.
constexpr rt::Rect kPlant1{220, 30, 290, 390};
constexpr rt::Rect kPlant1Paper{486, 356, 100, 56};

// The plants: the stone vase at the left, the middle plant (where the cloth goes) left of
// where the flower's close-up opens.
constexpr rt::Rect kEmptyVase{24, 210, 100, 170};
constexpr rt::Rect kPlantLeft{96, 110, 150, 270};
constexpr rt::Rect kPlantMiddle{190, 50, 190, 330};
constexpr rt::Rect kPlantRight{420, 140, 170, 240};
constexpr rt::Rect kLabel{226, 318, 150, 48};
constexpr rt::Rect kVaseKey{24, 380, 120, 40};
constexpr rt::Rect kShade{196, 250, 178, 128};

// The box on the chest, left of where the note's close-up opens.
constexpr rt::Rect kBox{40, 214, 420, 176};
constexpr rt::Rect kBoxLock{210, 298, 80, 84};

// The colour tiles on the inner lid, and the chart of their cycle below them.
constexpr float kTile = 80, kTileGap = 20, kTileLeft = 60, kTileTop = 60;
constexpr rt::Rect kCycleChart{30, 196, 440, 200};

// The door.
constexpr rt::Rect kDoor{250, 20, 240, 400};

constexpr bool clear(const rt::Rect& r) {
  return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea) && !overlaps(r, kBackButton) && r.inside(rt::kStage);
}
static_assert(clear(kMainDoor) && clear(kMainPlants) && clear(kMainChest) && clear(kMainFlowers) && clear(kMainDryer));
static_assert(clear(kRackStick) && clear(kRackCloth) && clear(kCageDoor) && clear(kCageDoorOpen) && clear(kCageKey));
static_assert(clear(kCup) && clear(kCupMoved) && clear(kChestFlowers) && clear(kChestBoxSpot) && clear(kVase));
static_assert(clear(kVaseMoved) && clear(kCandle) && clear(kPlant1Paper) && clear(kPlantMiddle) && clear(kEmptyVase));
static_assert(clear(kVaseKey) && clear(kShade) && clear(kBoxLock) && clear(kCycleChart) && clear(kDoor));
static_assert(!overlaps(kMainFlowers, kMainChest) && !overlaps(kVase, kVaseMoved) && !overlaps(kCandle, kVaseMoved));
// The flower is used, and key 2 taken, with the flower's close-up open beside them; the cloth
// goes on the middle plant with it open too.
static_assert(kEmptyVase.x + kEmptyVase.w <= kOverlayArea.x && kVaseKey.x + kVaseKey.w <= kOverlayArea.x);
static_assert(kPlantMiddle.x + kPlantMiddle.w <= kOverlayArea.x);
// The note's close-up opens at the right of its area, beside the moved flowers and the candle,
// the box with its lock and key 3, and the tiles with their chart.
constexpr float kNoteLeft = kOverlayArea.x + kOverlayArea.w - 222;
static_assert(kVaseMoved.x + kVaseMoved.w <= kNoteLeft && kCandle.x + kCandle.w <= kNoteLeft);
static_assert(kBox.x + kBox.w <= kNoteLeft && kCycleChart.x + kCycleChart.w <= kNoteLeft);
static_assert(kTileLeft + 4 * kTile + 3 * kTileGap <= kNoteLeft);

// ---- the room ------------------------------------------------------------------------------

// The conservatory's glass down to `sill`: the sky and the garden's hedge beyond white glazing
// bars, across the back wall the view shows.
void glazing(rt::Look& out, const View& v, float sill) {
  const float top = std::max(kBledTop, v.ceiling + 8), x0 = v.left, x1 = v.right;
  rect(out, {x0, top, x1 - x0, sill - top}, kSky);
  verticalFill(out, blend(kSky, 0x6FA8D8, 0.3f), blend(kSky, kWhite, 0.5f));
  int i = 0;
  for (float x = x0; x + 120 <= x1 + 40; x += 84, ++i)
    ellipse(out, {std::min(x, x1 - 120), sill - 52 + static_cast<float>(i % 3) * 8, 120, 60 - static_cast<float>(i % 3) * 8},
            i % 2 ? kHedge : blend(kHedge, kBlack, 0.18f));
  for (float x = x0 + 56; x < x1 - 20; x += 120) rect(out, {x, top, 8, sill - top}, kFrame);
  rect(out, {x0, sill - 4, x1 - x0, 12}, kFrame, blend(kFrame, 0x2F3A2C, 0.25f), 1);
}

// The room's shell with its glass: on the floor the glass stands on the panelled dwarf wall; on
// a furniture top the glass comes down to just above it.
rt::Look shell(const View& v, bool onTop = false) {
  rt::Look out = roomShell(onTop ? kOakTop : kRoom, v);
  const float top = std::max(kBledTop, v.ceiling + 8);
  glazing(out, v, onTop ? v.horizon - 16 : v.horizon - (v.horizon - top) * 0.36f - 6);
  return out;
}

// Things drawn here in the room's own way, lit by the view's light as one body standing in r.
void lit(rt::Look& out, std::size_t from, rt::Rect r, const View& v) { shade(out, from, r, v.light); }

// ---- small things ------------------------------------------------------------------------

// The red cloth hanging over a rail at r's top, tied there with string.
rt::Look hangingCloth(rt::Rect r) {
  rt::Look out;
  shapeIn(out, r, {0, 0.04f, 1, 0.04f, 0.96f, 1, 0.04f, 0.94f}, kClothRed, blend(kClothRed, kBlack, 0.35f), 2);
  for (float t : {0.3f, 0.55f, 0.8f})
    line(out, {r.x + r.w * t, r.y + 12}, {r.x + r.w * (t - 0.04f), r.y + r.h - 8}, blend(kClothRed, kBlack, 0.2f), 2);
  // The knots that tie it to the rail: a pair of scissors would cut them.
  for (float t : {0.12f, 0.88f}) {
    const float x = r.x + r.w * t;
    line(out, {x - 8, r.y}, {x + 8, r.y + 14}, 0xEFE3C2, 3);
    line(out, {x + 8, r.y}, {x - 8, r.y + 14}, 0xEFE3C2, 3);
  }
  return out;
}

// A mug with the room's terracotta band, its handle at the right.
void cup(rt::Look& out, rt::Rect r) {
  contactShadow(out, {r.x - 2, r.y + r.h * 0.84f, r.w * 0.84f, r.h * 0.2f}, 0.4f);
  rt::Prim handle;
  handle.kind = rt::PrimKind::Ellipse;
  handle.box = {r.x + r.w * 0.6f, r.y + r.h * 0.28f, r.w * 0.38f, r.h * 0.4f};
  handle.filled = false;
  handle.stroke = 0xB7B2A6;
  handle.strokeWidth = r.w * 0.09f;
  out.push(handle);
  roundRect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.14f, r.w * 0.72f, r.h * 0.8f}, r.w * 0.12f, 0xF5F1E8, 0xB7B2A6, 1.5f);
  ellipse(out, {r.x + r.w * 0.04f, r.y + r.h * 0.06f, r.w * 0.72f, r.h * 0.18f}, 0x7A4A2A, 0xB7B2A6, 1.5f);
  rect(out, {r.x + r.w * 0.14f, r.y + r.h * 0.5f, r.w * 0.52f, r.h * 0.1f}, kP.accent);
}

// A lit candle on a dish.
constexpr Piece kCandlePieces[] = {
    {rt::PrimKind::Ellipse, 0, 860, 1000, 140, kSteel, kSteelDark, 2},
    {rt::PrimKind::Rect, 280, 300, 440, 620, 0xF3EBD8, 0xC4BBA6, 2},
    {rt::PrimKind::Line, 500, 300, 0, -60, kBlack, 0, 2},
    {rt::PrimKind::Ellipse, 400, 40, 200, 220, kFlame},
    {rt::PrimKind::Ellipse, 450, 120, 100, 110, 0xFFF4B0},
};
rt::Look candle(rt::Rect r) {
  rt::Look out;
  contactShadow(out, {r.x - 6, r.y + r.h * 0.9f, r.w + 12, r.h * 0.12f}, 0.35f);
  pieces(out, r, kCandlePieces);
  return out;
}

// A glass vase holding a bunch of flowers, on its shadow.
rt::Look vaseOfFlowers(rt::Rect r) {
  rt::Look out;
  contactShadow(out, {r.x + r.w * 0.1f, r.y + r.h * 0.9f, r.w * 0.8f, r.h * 0.1f}, 0.4f);
  const float neckY = r.y + r.h * 0.55f;
  for (float t : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f})
    line(out, {r.x + r.w * 0.5f, neckY + r.h * 0.05f}, {r.x + r.w * t, r.y + r.h * 0.2f}, 0x3F8F3F, std::max(2.0f, r.w * 0.02f));
  const rt::Rgb petals[] = {0xE0559B, 0xF2C14E, 0xE86A5C, 0xF7F3F0, 0xB36BD1};
  const float heads[][2] = {{0.2f, 0.16f}, {0.42f, 0.06f}, {0.62f, 0.12f}, {0.8f, 0.2f}, {0.5f, 0.26f}};
  for (int i = 0; i < 5; ++i) {
    const float s = r.w * 0.3f;
    const rt::Rect h{r.x + r.w * heads[i][0] - s / 2, r.y + r.h * heads[i][1], s, s};
    ellipse(out, h, petals[i], mix(petals[i], kBlack, 0.3f), 1);
    ellipse(out, inset(h, s * 0.32f), 0xF6D04D);
  }
  for (float t : {0.28f, 0.68f}) ellipse(out, {r.x + r.w * (t - 0.12f), r.y + r.h * 0.36f, r.w * 0.24f, r.h * 0.1f}, 0x5E9B5A);
  shapeIn(out, r, {0.36f, 0.55f, 0.64f, 0.55f, 0.8f, 0.8f, 0.7f, 0.97f, 0.3f, 0.97f, 0.2f, 0.8f}, kVaseBlue,
          blend(kVaseBlue, kBlack, 0.35f), 2);
  line(out, {r.x + r.w * 0.32f, r.y + r.h * 0.72f}, {r.x + r.w * 0.34f, r.y + r.h * 0.9f}, blend(kVaseBlue, kWhite, 0.5f), 3);
  return out;
}

// A padlock hanging on r's centre; open, its shackle stands lifted out of the body.
rt::Look padlockLook(rt::Rect r, bool open) {
  rt::Look out;
  const rt::Rect body{r.x + r.w * 0.1f, r.y + r.h * 0.42f, r.w * 0.8f, r.h * 0.58f};
  outline(out, {r.x + r.w * 0.26f, r.y + r.h * (open ? -0.08f : 0.06f), r.w * 0.48f, r.h * 0.6f}, kSteelDark, r.w * 0.1f, r.w * 0.24f);
  roundRect(out, body, r.w * 0.12f, 0xD9A441, blend(0xD9A441, kBlack, 0.4f), 2);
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
    if (i < digits.size()) text(out, d, digits.substr(i, 1), std::min(d.h * 0.8f, 26.0f), 0x222222, rt::Align::Centre, true);
  }
  return out;
}

// ---- the drying rack ---------------------------------------------------------------------

// A wooden clothes horse standing in r: a near and a far frame of two posts and three rails.
void clothesHorse(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {{r.x, r.y + r.h - 4, r.w, 4}, 0.12f}, 0.4f);
  const std::size_t from = out.size();
  for (float depth : {0.12f, 0.0f}) {
    const rt::Rect f = behind(v, r, depth);
    const rt::Rgb wood = depth > 0 ? blend(kP.wood, kP.woodDark, 0.3f) : blend(kP.wood, kWhite, 0.15f), edge = blend(kP.wood, kP.woodDark, 0.6f);
    const float w = std::max(4.0f, f.w * 0.022f);
    for (float t : {0.05f, 0.95f}) rect(out, {f.x + f.w * t - w / 2, f.y, w, f.h}, wood, edge, 1);
    for (float t : kRails) rect(out, {f.x, f.y + f.h * t - w * 0.6f, f.w, w * 1.2f}, wood, edge, 1);
  }
  // The hinges at the posts' tops, joining the near frame to the far one.
  for (float t : {0.05f, 0.95f}) line(out, {r.x + r.w * t, r.y}, behind(v, rt::Point{r.x + r.w * t, r.y}, 0.12f), kP.woodDark, 4);
  lit(out, from, r, v);
}

// ---- the cage ----------------------------------------------------------------------------

// The base of a bird cage in r: a round tray whose top, seen from above, is where things lie
// in it; it reaches `depth` back.
void cageBase(rt::Look& out, const View& v, rt::Rect r, float floorY, float depth) {
  block(out, v, {{r.x - 8, floorY, r.w + 16, r.y + r.h - floorY}, depth}, blend(kCageGold, kBlack, 0.2f));
}
// The bars of the cage: a domed top over its bars; the door is drawn on its own.
rt::Look cageBars(rt::Rect r, float barsTop, float floorY, rt::Rect doorGap) {
  rt::Look out;
  const rt::Rgb gold = kCageGold;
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
  ellipse(out, {cx - 10, r.y, 20, 20}, gold, blend(kCageGold, kBlack, 0.4f), 1.5f);
  for (int i = 0; i <= 12; ++i) {
    const float x = r.x + r.w * static_cast<float>(i) / 12;
    const bool inGap = x > doorGap.x + 2 && x < doorGap.x + doorGap.w - 2;
    line(out, {x, i % 12 ? domeY(x) : barsTop}, {x, inGap ? doorGap.y : floorY}, gold, w);
  }
  line(out, {r.x, barsTop}, {r.x + r.w, barsTop}, gold, w * 1.6f);
  line(out, {r.x, (barsTop + floorY) / 2}, {r.x + r.w, (barsTop + floorY) / 2}, gold, w);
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

// The cage's door, shut in its gap (its padlock is placed apart), or swung open on its hinge,
// seen edge-on beside the cage, the padlock hanging open.
rt::Look cageDoor(rt::Rect d, bool open) {
  rt::Look out;
  const rt::Rgb gold = blend(kCageGold, kWhite, 0.1f);
  const float slant = open ? 18 : 0;
  rt::Point pts[] = {{d.x, d.y}, {d.x + d.w, d.y + slant}, {d.x + d.w, d.y + d.h - slant}, {d.x, d.y + d.h}};
  polygon(out, pts, 0, gold, 3);
  out.back().filled = false;
  for (int i = 1; i < 4; ++i) {
    const float t = static_cast<float>(i) / 4;
    line(out, {d.x + d.w * t, d.y + slant * t}, {d.x + d.w * t, d.y + d.h - slant * t}, gold, 3);
  }
  if (open) add(out, padlockLook({d.x + d.w * 0.5f, d.y + d.h * 0.36f, d.w * 0.46f, d.h * 0.34f}, true));
  return out;
}

// The cage's stand: a post on a round foot.
void cageStand(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {{r.x + r.w * 0.2f, r.y + r.h - 8, r.w * 0.6f, 8}, 0.08f}, 0.45f);
  const std::size_t from = out.size();
  rect(out, {r.x + r.w / 2 - 5, r.y, 10, r.h - 6}, kP.woodDark);
  ellipse(out, {r.x + r.w * 0.2f, r.y + r.h - 12, r.w * 0.6f, 12}, kP.woodDark);
  lit(out, from, r, v);
}

// The main view's small cage in r: its stand, bars and door; the door's padlock is placed.
struct MainCage {
  rt::Rect cage, door;
  float barsTop, floorY;
};
MainCage mainCageLayout(rt::Rect r) {
  MainCage m;
  m.cage = {r.x + r.w * 0.05f, r.y, r.w * 0.9f, r.h * 0.52f};
  m.barsTop = m.cage.y + m.cage.h * 0.25f;
  m.floorY = m.cage.y + m.cage.h * 0.88f;
  m.door = {m.cage.x + m.cage.w * 0.56f, m.barsTop + 10, m.cage.w * 0.3f, (m.floorY - m.barsTop) * 0.7f};
  return m;
}

rt::Look mainCage(rt::Rect r) {
  rt::Look out;
  cageStand(out, kMain, {r.x, r.y + r.h * 0.5f, r.w, r.h * 0.5f});
  const MainCage m = mainCageLayout(r);
  cageBase(out, kMain, m.cage, m.floorY, 0.04f);
  add(out, cageBars(m.cage, m.barsTop, m.floorY, m.door));
  add(out, cageDoor(m.door, false));
  return out;
}

// ---- the chest of drawers ----------------------------------------------------------------

// Where the little three-wheel lock sits on drawer 3's front f.
rt::Rect smallLockRect(rt::Rect f) {
  const float w = std::min(80.0f, f.w * 0.34f), h = std::min(34.0f, f.h * 0.6f);
  return {f.x + (f.w - w) / 2, f.y + f.h * 0.62f - h / 2, w, h};
}

// What drawer i's front carries besides its ring: drawer 2 (i = 1) the keyhole key 1 opens,
// drawer 3 the little three-wheel lock.
void drawerMarks(rt::Look& out, rt::Rect f, int i, std::string_view digits) {
  if (i == 1) add(out, keyhole({f.x + f.w / 2, f.y + f.h * 0.7f}, std::max(5.0f, f.h * 0.2f), kDrawers.metal, kP.woodDark));
  if (i == 2) add(out, smallDigitLock(smallLockRect(f), digits));
}

// The chest in r as the view sees it, drawer `open` (-1: none) pulled out, with its marks.
rt::Look drawers(const View& v, rt::Rect r, const CabinetStyle& s, int open, std::string_view digits) {
  rt::Look out = cabinet(v, r, s, open);
  for (int i = 0; i < 3; ++i)
    if (i != open) drawerMarks(out, cabinetDrawer(r, s, i), i, digits);
  return out;
}

// Drawer 3's lock once opened, at its combination over the lock on drawer 3's front f: the
// screen's entry shows it while the lock stands solved.
void solvedLock(rt::ScreenDef& s, rt::Rect f, std::string_view combination) {
  place(s, "locksolved_14", smallLockRect(f), smallDigitLock(smallLockRect(f), combination), true).visible = false;
}

// An open drawer comes out as far as it can while its front stays above the banner; the first
// leaves drawer 3 in reach below it.
constexpr float kPulled[] = {0.19f, 0.38f, 0.2f};
constexpr CabinetStyle pulled(int i) {
  CabinetStyle s = kDrawers;
  s.pulled = i < 0 ? s.pulled : kPulled[i];
  return s;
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
    text(out, d, digits.substr(i, 1), std::min({r.h * 0.9f, w * 1.1f, 80.0f}), kGlow, rt::Align::Centre, true);
  }
  return out;
}

// A stone urn on a plinth, waiting for a flower (key 2 drops out of it when the flower is in).
rt::Look stoneVase(rt::Rect r, bool withFlower) {
  rt::Look out;
  constexpr rt::Rgb stone = 0xB9B4A8, dark = 0x7E786C;
  const Block plinth{{r.x, r.y + r.h * 0.7f, r.w, r.h * 0.3f}, 0.1f};
  footShadow(out, kPlantsView, plinth, 0.4f);
  block(out, kPlantsView, plinth, stone, dark);
  const std::size_t from = out.size();
  shapeIn(out, r, {0.2f, 0.3f, 0.8f, 0.3f, 0.66f, 0.7f, 0.34f, 0.7f}, stone, dark, 2);
  ellipse(out, {r.x + r.w * 0.2f, r.y + r.h * 0.26f, r.w * 0.6f, r.h * 0.08f}, blend(stone, kBlack, 0.45f), dark, 1.5f);
  if (withFlower) add(out, item({r.x + r.w * 0.1f, r.y - r.h * 0.12f, r.w * 0.8f, r.h * 0.44f}, "Flower14"));
  shade(out, from, r, kPlantsView.light);
  return out;
}

// A plant of the group standing on the floor, grounded and lit.
void groupPlant(rt::Look& out, const View& v, rt::Rect r, const PlantStyle& s) {
  footShadow(out, v, {{r.x + r.w * 0.3f, r.y + r.h - 6, r.w * 0.4f, 6}, 0.06f}, 0.45f);
  const std::size_t from = out.size();
  add(out, plant(r, s));
  lit(out, from, r, v);
}

// The label hung on the middle pot's rim: the plant under a tent of cloth, its pot glowing.
// It tells where the cloth goes and what shows there.
void shadeLabel(rt::Look& out) {
  const rt::Rect& l = kLabel;
  line(out, {l.x + 20, l.y}, {l.x + 34, l.y - 30}, 0xEFE3C2, 2);
  roundRect(out, l, 6, kP.paper, 0xA59C88, 1.5f);
  shapeIn(out, {l.x + 8, l.y + 8, 40, l.h - 16}, {0.5f, 0, 1, 1, 0, 1}, kClothRed);
  text(out, {l.x + 50, l.y, l.w - 54, l.h}, "shade me", 17, kP.ink, rt::Align::Centre, true);
}

// ---- the box -----------------------------------------------------------------------------

// The opening of the open box, where its inner lid lies.
Quad boxOpening() {
  const rt::Rect body = chestFront(kBox, kBoxStyle);
  const Quad top = blockFaces(kBoxView, {body, kBoxStyle.depth}).top;
  return {onQuad(top, 0.05f, 0.08f), onQuad(top, 0.95f, 0.08f), onQuad(top, 0.95f, 0.9f), onQuad(top, 0.05f, 0.9f)};
}

// The inner lid lying in the opening, its four tiles in `tiles`: the tiles are its only
// rounded shapes, in tile order.
rt::Look innerLidShut(const std::array<rt::Rgb, 4>& tiles) {
  rt::Look out;
  const Quad q = boxOpening();
  quad(out, q, blend(kP.wood, kWhite, 0.2f), blend(kP.wood, kP.woodDark, 0.6f), 2);
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Point at = onQuad(q, 0.2f + 0.2f * static_cast<float>(i), 0.5f);
    roundRect(out, {at.x - 28, at.y - 24, 56, 48}, 4, tiles[i], 0x3A2A14, 1.5f);
  }
  return out;
}

// The inner lid lifted out, leaning against the box's right side, its inner face towards the
// viewer.
constexpr Quad kInnerLidUp{rt::Point{462, 150}, {532, 186}, {532, 398}, {462, 384}};

// The box's lock plate: shut it needs the pick; picked, it hangs open.
constexpr Piece kPickedLock[] = {
    {rt::PrimKind::Rect, 350, 550, 300, 120, 0x3A2A14},
    {rt::PrimKind::Line, 200, 300, 600, 0, 0x3A2A14, 0, 3},
};
rt::Look boxLock(rt::Rect r, bool picked) {
  rt::Look out;
  roundRect(out, r, 8, kP.metal, blend(kP.metal, kBlack, 0.4f), 2);
  if (!picked) add(out, keyhole({r.x + r.w / 2, r.y + r.h * 0.5f}, r.h * 0.34f, kP.metal, 0x3A2A14));
  else pieces(out, r, kPickedLock);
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
  need(cycle.size() == 8, "room 14's chart shows a cycle of eight colours");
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

// The cycle a tile steps through, burnt into the inner lid's oak below the tiles: the eight
// colours, each a chip of paint set in the wood and named, round a burnt loop of arrows: down
// the left, across, up the right and back across the top.
rt::Look cycleChart(std::span<const rt::Rgb> cycle) {
  rt::Look out;
  const rt::Rect& c = kCycleChart;
  const float left = c.x + c.w / 2 - 52, right = c.x + c.w / 2 + 18, top = c.y + 28, row = 40;
  const rt::Rgb burnt = blend(kP.woodDark, kBlack, 0.35f);
  outline(out, {left + 17, top + 13, right - left, 3 * row}, burnt, 3, 14);
  out.back().alpha = 0.8f;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    const bool second = i >= 4;
    const float y = top + row * static_cast<float>(second ? 7 - i : i), x = second ? right : left;
    roundRect(out, {x, y, 34, 26}, 5, cycle[i], burnt, 2);
    text(out, {second ? x + 44 : x - 166, y - 2, 156, 30}, tileColourName(cycle[i]), 17, burnt, second ? rt::Align::Left : rt::Align::Right,
         true);
  }
  // The arrowheads along the loop: down the left, right along the foot, up the right, left along the top.
  const float ly = top + row + 33, rx = right + 17;
  polygon(out, {{left + 10, ly}, {left + 24, ly}, {left + 17, ly + 9}}, burnt);
  polygon(out, {{rx - 7, ly + 9}, {rx + 7, ly + 9}, {rx, ly}}, burnt);
  const float mx = (left + right) / 2 + 17;
  polygon(out, {{mx - 4, top + 3 * row + 7}, {mx - 4, top + 3 * row + 21}, {mx + 5, top + 3 * row + 14}}, burnt);
  polygon(out, {{mx + 4, top + 7}, {mx + 4, top + 21}, {mx - 5, top + 14}}, burnt);
  return out;
}

// ---- screens ---------------------------------------------------------------------------

// The garden beyond the open door: a path over the lawn to the hedge, in sunshine, and the post
// that points the way out.
void garden(rt::Look& out, rt::Rect way) {
  const float horizon = way.y + way.h * 0.5f, bottom = way.y + way.h;
  rect(out, way, kSky);
  verticalFill(out, blend(kSky, 0x6FA8D8, 0.35f), blend(kSky, kWhite, 0.5f));
  ellipse(out, {way.x + way.w * 0.62f, way.y + 20, 44, 44}, 0xF7D24A);
  rect(out, {way.x, horizon, way.w, bottom - horizon}, 0x7DBF6A);
  shapeIn(out, {way.x, horizon, way.w, bottom - horizon}, {0.44f, 0, 0.56f, 0, 0.84f, 1, 0.2f, 1}, 0xE3CFA6);
  const rt::Rect sign{way.x + 14, way.y + way.h * 0.3f, way.w - 28, 96};
  rect(out, {sign.x + sign.w / 2 - 5, sign.y + sign.h, 10, horizon + 70 - sign.y - sign.h}, kP.woodDark);
  roundRect(out, sign, 10, kP.accent, blend(kP.accent, kP.woodDark, 0.5f), 2);
  text(out, {sign.x, sign.y + 8, sign.w, 36}, "The way out", 22, kP.paper, rt::Align::Centre, true);
  const float ay = sign.y + 68, ax = sign.x + sign.w / 2;
  rect(out, {ax - 44, ay - 7, 60, 14}, kP.paper);
  polygon(out, {{ax + 44, ay}, {ax + 14, ay - 20}, {ax + 14, ay + 20}}, kP.paper);
}

void mainView(rt::Stage& stage, std::string_view caption, const Room14Content& c) {
  const View& v = kMain;
  rt::Look bg = shell(v);
  glow(bg, {20, -90, 260, 260}, kSunlight, 0.8f);
  ellipse(bg, {128, 18, 44, 44}, 0xFFF6CF);
  for (const Block& b : {Block{kMainTable, kTableStyle.depth}, Block{kMainChest, kDrawers.depth}}) footShadow(bg, v, b);
  const rt::Rect plants[] = {{154, 350, 76, 72}, {222, 338, 86, 84}, {300, 352, 74, 70}};
  rt::ScreenDef& s = beginMainView(stage, 410, caption, std::move(bg));

  rt::Look horse;
  clothesHorse(horse, v, kMainDryer);
  place(s, "dryer_14", kMainDryer, std::move(horse));
  place(s, "cage_14", kMainCage, mainCage(kMainCage));
  rt::Look tableLook = table(v, kMainTable, kTableStyle);
  const rt::Point at = onQuad(tableTop(v, kMainTable, kTableStyle), 0.55f, 0.5f);
  cup(tableLook, {at.x - 12, at.y - 26, 28, 28});
  place(s, "table_14", kMainTable, std::move(tableLook));
  rt::Look chestLook = drawers(v, kMainChest, kDrawers, -1, c.lockStart);
  add(chestLook, chest(v, kMainBox, kBoxFar, false));
  place(s, "drwrs_14", kMainChest, std::move(chestLook));
  place(s, "flowers_14", kMainFlowers, vaseOfFlowers(kMainFlowers));
  rt::Look snake;
  groupPlant(snake, v, kMainPlant1, kSnakePlant);
  place(s, "plant1_14", kMainPlant1, std::move(snake));
  place(s, "door_14", kMainDoor, door(v, kMainDoor, kDoorStyle));
  rt::Look group;
  for (int i = 0; i < 3; ++i) groupPlant(group, v, plants[i], kGroup[i]);
  place(s, "plants_14", kMainPlants, std::move(group));
  solvedLock(s, cabinetDrawer(kMainChest, kDrawers, 2), c.lockCombination);
  cagePadlocks(s, mainCageLayout(kMainCage).door);
}

void dryerView(rt::Stage& stage, int n, std::string_view caption, bool stickThere, bool clothThere) {
  rt::Look bg = shell(kFloorView);
  // The snake plant at the right, as the rack stands near it.
  groupPlant(bg, kFloorView, {640, 120, 200, 300}, kSnakePlant);
  clothesHorse(bg, kFloorView, kRack);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  if (stickThere) place(s, "getstick_14", kRackStick, itemLying(kRackStick, "Stick14", 340, 0.1f));
  if (clothThere) {
    // The variant with the stick still on the rack offers only the stick: the cloth is scenery.
    if (stickThere) add(s.background, hangingCloth(kRackCloth));
    else place(s, "usescissors2_14", kRackCloth, hangingCloth(kRackCloth));
  }
}

enum class CageDoor { Shut, Open };

void cageView(rt::Stage& stage, int n, std::string_view caption, CageDoor door, bool keyThere, bool pickThere) {
  const View& v = kFloorView;
  rt::Look bg = shell(v);
  // The table at the right, as the cage stands beside it.
  footShadow(bg, v, {{600, 290, 400, 150}, 0.2f});
  add(bg, table(v, {600, 290, 400, 150}, kTableStyle));
  cageStand(bg, v, {kCage.x + 60, kCage.y + kCage.h - 8, kCage.w - 120, 74});
  cageBase(bg, v, kCage, kCageFloor, 0.3f);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  // What lies on the cage's tray, then the bars in front of it (a picture: a finger goes through).
  const rt::Look pick = itemLying(kCageUnlocker, "Unlocker14", 96, 0.45f);
  if (keyThere) place(s, "getkey1_14", kCageKey, itemLying(kCageKey, "Key114", 120, 0.6f));
  if (pickThere) {
    if (door == CageDoor::Open) place(s, "getunlocker_14", kCageUnlocker, rt::Look(pick));
    else add(s.background, pick);
  }
  place(s, "cagebars_14", kCage, cageBars(kCage, kCageBarsTop, kCageFloor, kCageDoor), true);
  if (door == CageDoor::Open) {
    place(s, n == 417 ? "closecage_14" : "closecage2_14", kCageDoorOpen, cageDoor(kCageDoorOpen, true));
    return;
  }
  // With key 1 inside, the key is fished out between the bars with the stick; the door is not
  // bound there.
  place(s, keyThere ? "cagedoor_14" : n == 419 ? "opencage2_14" : "opencage_14", kCageDoor, cageDoor(kCageDoor, false), keyThere);
  // Once key 2 has turned the padlock it hangs open, though the door is shut again.
  if (n == 419) {
    const rt::Rect r = padlockRect(kCageDoor);
    place(s, "cageunlocked_14", r, padlockLook(r, true), true);
  } else {
    cagePadlocks(s, kCageDoor);
  }
}

// The note that lay under the cup: a candle drawn on it, a sheet held over the flame and
// writing coming out on the warmed sheet. It lies flat on the table.
rt::Look cupNote(rt::Rect r) {
  rt::Look out;
  contactShadow(out, inset(r, -4), 0.25f);
  rect(out, r, kP.paper, 0xA59C88, 1.5f);
  const rt::Rect flame{r.x + r.w * 0.1f, r.y + r.h * 0.2f, r.w * 0.3f, r.h * 0.7f};
  const rt::Rect sheet{r.x + r.w * 0.5f, r.y + r.h * 0.14f, r.w * 0.4f, r.h * 0.5f};
  rect(out, sheet, 0xF2EEE4, 0x8A8270, 1);
  for (int i = 0; i < 3; ++i) {
    const float y = sheet.y + sheet.h * (0.28f + 0.22f * static_cast<float>(i));
    line(out, {sheet.x + 4, y}, {sheet.x + sheet.w - 4, y}, 0x8A5A2A, 1.5f);
  }
  add(out, candle(flame));
  return out;
}

void tableView(rt::Stage& stage, int n, std::string_view caption, bool cupMoved) {
  rt::Look bg = shell(kTableView, true);
  // The table top's front edge at the foot of the view.
  rect(bg, {kBledLeft, 452, kBledRight - kBledLeft, kBledBottom - 452}, blend(kTableStyle.wood, kBlack, 0.3f));
  verticalFill(bg, blend(kTableStyle.wood, kWhite, 0.1f), blend(kTableStyle.wood, kBlack, 0.4f));
  if (cupMoved) {
    rt::Look note = cupNote(kCupNote);
    foreshorten(note, 0, kCupNote.y + kCupNote.h, 0.6f);
    add(bg, note);
  }
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  const rt::Rect at = cupMoved ? kCupMoved : kCup;
  rt::Look look;
  cup(look, at);
  lit(look, 0, at, kTableView);
  place(s, cupMoved ? "cup2_14" : "cup_14", at, std::move(look));
}

// What a drawer's front carries besides its ring, as drawerMarks draws it for the chest's
// close-up: the lock shows the combination once drawer 3 stands open.
void chestMarks(rt::Look& out, rt::Rect f, int i, bool pulled, const void* content) {
  const Room14Content& c = *static_cast<const Room14Content*>(content);
  drawerMarks(out, f, i, pulled ? c.lockCombination : c.lockStart);
}

// The chest close up, drawer `open` (-1: none) pulled out, and what lies in it. Drawer 3 is open
// only once its lock has been set to the combination.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room14Content& c) {
  const View& v = kChestView;
  const CabinetStyle style = pulled(open);
  rt::Look bg = shell(v);
  // Plant 1 at the right, as the chest stands beside it.
  groupPlant(bg, v, {590, 90, 190, 290}, kSnakePlant);
  cabinetWithDrawerOut(bg, v, kChest, style, open);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  place(s, "flowers2_14", kChestFlowers, vaseOfFlowers(kChestFlowers));
  place(s, "box1_14", kChestBoxSpot, chest(v, kChestBox, kBoxFar, false));
  const bool flower = open == 2;
  drawerSpots(s, v, kChest, style, open,
              {"drwr", "_14", "closedrwr_14", itemThere ? (flower ? "getflower_14" : "getscissors_14") : "", flower ? "Flower14" : "Scissors14", 110},
              chestMarks, &c);
  if (open < 1) solvedLock(s, cabinetDrawer(kChest, style, 2), c.lockCombination);
}

void lockView(rt::Stage& stage, std::string_view caption, const Room14Content& c) {
  drawerLock(stage, 428, caption, "back_btn49", shell(kFloorView), kHigh, {kDrawers.body, kP.woodDark, 0x3A3F45, kEnamel, "Drawer 3", 130},
             c.lockStart, "_14");
}

void flowersView(rt::Stage& stage, int n, std::string_view caption, bool moved) {
  const View& v = kFlowersView;
  rt::Look bg = shell(v, true);
  // The box stands beside the flowers at the right.
  footShadow(bg, v, {{560, 300, 220, 100}, kBoxFar.depth}, 0.4f);
  add(bg, chest(v, {560, 300, 220, 100}, kBoxFar, false));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  if (!moved) {
    place(s, "moveflowers_14", kVase, vaseOfFlowers(kVase));
    return;
  }
  place(s, "moveflowers2_14", kVaseMoved, vaseOfFlowers(kVaseMoved));
  // The candle's own small light on the glass and the oak behind it.
  rt::Look flame;
  glow(flame, {kCandle.x - 110, kCandle.y - 90, kCandle.w + 220, kCandle.h + 150}, kFlame, 0.45f);
  add(flame, candle(kCandle));
  place(s, "usehint_14", kCandle, std::move(flame));
}

void plant1View(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  const View& v = kFloorView;
  rt::Look bg = shell(v);
  // The garden door at the right, as the plant stands beside it.
  add(bg, door(v, {660, 20, 300, 370}, kDoorStyle));
  groupPlant(bg, v, kPlant1, kSnakePlant);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  if (paperThere) place(s, "gethint_14", kPlant1Paper, itemLying(kPlant1Paper, "Hint14", 90, 0.5f));
}

enum class Plants { Bare, Shaded, Flower };

void plantsView(rt::Stage& stage, int n, std::string_view caption, Plants what, const Room14Content& c) {
  const View& v = kPlantsView;
  rt::Look bg = shell(v);
  groupPlant(bg, v, kPlantRight, kGroup[2]);
  groupPlant(bg, v, kPlantLeft, kGroup[0]);
  rt::Look middle;
  groupPlant(middle, v, kPlantMiddle, kGroup[1]);
  // Under the cloth the label is hidden with the pot.
  if (what != Plants::Shaded) shadeLabel(middle);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn48");
  switch (what) {
    case Plants::Bare:
      place(s, "useflower_14", kEmptyVase, stoneVase(kEmptyVase, false));
      place(s, "usecloth_14", kPlantMiddle, std::move(middle));
      break;
    case Plants::Shaded: {
      add(s.background, stoneVase(kEmptyVase, false));
      // The cloth thrown over the middle plant like a tent, down over its pot's rim: nothing of
      // the plant shows; under it, the pot lies in shade.
      const rt::Rect& m = kPlantMiddle;
      rt::Look cloth;
      footShadow(cloth, v, {{m.x, m.y + m.h - 6, m.w, 6}, 0.06f}, 0.5f);
      shapeIn(cloth, {m.x - 14, m.y + 20, m.w + 28, m.h - 20}, {0.5f, 0, 0.6f, 0.04f, 1, 1, 0.5f, 0.98f, 0, 1, 0.4f, 0.04f}, kClothRed,
              blend(kClothRed, kBlack, 0.35f), 2);
      linearFill(cloth, {m.x, 0}, blend(kClothRed, kWhite, 0.12f), {m.x + m.w, 0}, blend(kClothRed, kBlack, 0.3f));
      for (float t : {0.2f, 0.8f}) line(cloth, {m.x + m.w / 2, m.y + 36}, {m.x + m.w * t, m.y + m.h - 10}, blend(kClothRed, kBlack, 0.25f), 2);
      add(s.background, cloth);
      rt::Look shade;
      shapeIn(shade, kShade, {0.3f, 0, 0.7f, 0, 1, 1, 0, 1}, 0x10141A);
      shade.back().alpha = 0.85f;
      add(shade, glowDigits({kShade.x + 24, kShade.y + 28, kShade.w - 48, kShade.h - 50}, c.lockCombination));
      place(s, "shade_14", kShade, std::move(shade));
      break;
    }
    case Plants::Flower:
      place(s, "plantmiddle_14", kPlantMiddle, std::move(middle), true);
      add(s.background, stoneVase(kEmptyVase, true));
      place(s, "getkey2_14", kVaseKey, itemLying(kVaseKey, "Key214", 110, 0.75f));
      break;
  }
}

void shadeView(rt::Stage& stage, std::string_view caption, const Room14Content& c) {
  rt::Look bg;
  // A little daylight creeps in under the cloth's hem at the bottom.
  rect(bg, rt::kBledStage, 0x12161C);
  verticalFill(bg, 0x12161C, blend(kP.floor, kBlack, 0.7f));
  // The pot close up, in the dark under the cloth.
  const rt::Rect pot{150, 110, 430, 290};
  shapeIn(bg, pot, {0, 0, 1, 0, 0.84f, 1, 0.16f, 1}, blend(kP.accent, kBlack, 0.72f), blend(kP.accent, kBlack, 0.5f), 2);
  polygon(bg, {{kBledLeft, kBledTop}, {kBledRight, kBledTop}, {kBledRight, 70}, {400, 20}, {kBledLeft, 70}}, blend(kClothRed, kBlack, 0.55f));
  verticalFill(bg, blend(kClothRed, kBlack, 0.8f), blend(kClothRed, kBlack, 0.55f));  // darker up in the tent
  add(bg, glowDigits({pot.x + 70, pot.y + 60, pot.w - 140, 120}, c.lockCombination));
  // Where the digits go: a picture of drawer 3's three windows, and its name.
  add(bg, smallDigitLock({pot.x + pot.w / 2 - 60, pot.y + 206, 120, 44}, "   "));
  text(bg, {pot.x, pot.y + 254, pot.w, 28}, "drawer 3", 20, kGlow, rt::Align::Centre, true);
  beginScreen(stage, 436, caption, std::move(bg), "back_btn50");
}

enum class Box { Locked, Shut, LidOpen, InnerOpen };

void boxView(rt::Stage& stage, int n, std::string_view caption, Box state, bool keyThere, const Room14Content& c) {
  const View& v = kBoxView;
  rt::Look bg = shell(v, true);
  // The flowers stand beside the box at the right.
  add(bg, vaseOfFlowers({560, 70, 130, 300}));
  const bool open = state == Box::LidOpen || state == Box::InnerOpen;
  footShadow(bg, v, {kBox, kBoxStyle.depth}, 0.5f);
  add(bg, chest(v, kBox, kBoxStyle, open));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn49");
  // The raised lid, as far as the stage shows it.
  const rt::Rect raised = bounds(chestLid(v, kBox, kBoxStyle));
  const rt::Rect lid{raised.x, std::max(0.0f, raised.y), raised.w, raised.y + raised.h - std::max(0.0f, raised.y)};
  if (state != Box::Locked) place(s, "boxlock_14", kBoxLock, boxLock(kBoxLock, true), true);
  switch (state) {
    case Box::Locked: place(s, "useunlocker_14", kBoxLock, boxLock(kBoxLock, false)); break;
    // The lid as the background draws it, the lock hanging open.
    case Box::Shut: {
      // The shut lid, its front and the top running back from it.
      constexpr float front = kBox.y + kBox.h * kBoxStyle.lid, back = behind(kBoxView, rt::Point{kBox.x, kBox.y}, kBoxStyle.depth).y;
      place(s, "openbox1_14", {kBox.x, back, kBox.w, front - back});
      break;
    }
    case Box::LidOpen:
      place(s, "closebox1_14", lid);
      place(s, "openbox2_14", bounds(boxOpening()), innerLidShut(c.tilesPlaced));
      // Once the tiles have opened the inner lid, they stay at the colours that opened it.
      place(s, "boxsolved_14", bounds(boxOpening()), innerLidShut(c.tilesTarget), true).visible = false;
      break;
    case Box::InnerOpen: {
      place(s, "closebox1_14", lid);
      if (keyThere) {
        const rt::Point at = onQuad(chestFloor(v, kBox, kBoxStyle), 0.4f, 0.5f);
        const rt::Rect spot{at.x - 80, at.y - 26, 160, 52};
        place(s, "getkey3_14", spot, itemLying(spot, "Key314", 130, 0.75f));
      }
      rt::Look lid;
      quad(lid, kInnerLidUp, blend(kP.wood, kWhite, 0.1f), blend(kP.wood, kP.woodDark, 0.6f), 3);
      lit(lid, 0, bounds(kInnerLidUp), v);
      place(s, "closebox2_14", bounds(kInnerLidUp), std::move(lid));
      break;
    }
  }
}

void tilesView(rt::Stage& stage, std::string_view caption, const Room14Content& c, std::span<const rt::Rgb> cycle) {
  // The inner lid close up: pale oak boards filling the view, lit from the glass above.
  const rt::Rgb oak = blend(kP.wood, kWhite, 0.2f);
  rt::Look bg;
  rect(bg, rt::kBledStage, oak);
  for (float y = kBledTop + 20; y < kBledBottom; y += 46) line(bg, {kBledLeft, y}, {kBledRight, y + 8}, blend(oak, kP.woodDark, 0.2f), 2);
  lightRoom(bg, kHigh);
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect t = tileRect(k);
    // The slot each tile sits in, its number cut into the lid above it.
    roundRect(bg, inset(t, -6), 11, 0x2A1E0E, blend(kP.wood, kP.woodDark, 0.5f), 2);
    text(bg, {t.x, t.y - 38, t.w, 30}, std::to_string(k), 24, blend(kP.woodDark, kBlack, 0.2f), rt::Align::Centre, true);
  }
  rt::ScreenDef& s = beginScreen(stage, 442, caption, std::move(bg), "back_btn51");
  place(s, "boxcycle_14", kCycleChart, cycleChart(cycle), true);
  for (int k = 1; k <= 4; ++k) {
    const rt::Rgb placed = c.tilesPlaced[static_cast<std::size_t>(k - 1)];
    place(s, numbered("boxmc14_", k), tileRect(k), tileLook(tileRect(k), placed), true).tint = placed;
  }
}

// Both door screens: the glazed wall, the room's snake plant beside the garden door, the door
// shut in its frame or its frame open.
rt::Look doorWall(bool open) {
  const View& v = kDoorView;
  rt::Look bg = shell(v);
  groupPlant(bg, v, {540, 250, 110, 170}, kSnakePlant);
  footShadow(bg, v, {{kDoor.x, kDoor.y + kDoor.h - 4, kDoor.w, 4}, 0.02f}, 0.3f);
  if (open) rect(bg, kDoor, kDoorStyle.frame, blend(kDoorStyle.frame, kBlack, 0.4f), 1.5f);
  return bg;
}

void doorClosedView(rt::Stage& stage, std::string_view caption) {
  rt::ScreenDef& s = beginScreen(stage, 443, caption, doorWall(false), "back_btn48");
  place(s, "opendoor_14", doorOpening(kDoor), door(kDoorView, kDoor, kDoorStyle));
}

void doorOpenView(rt::Stage& stage, std::string_view caption) {
  rt::Look bg = doorWall(true);
  const rt::Rect way = doorOpening(kDoor);
  // The leaf swung into the room on its hinges, its panes catching the light.
  add(bg, doorSwung(kDoorView, kDoor, kDoorStyle));
  rt::ScreenDef& s = beginScreen(stage, 444, caption, std::move(bg), "back_btn48");
  rt::Look beyond;
  garden(beyond, way);
  place(s, "endlevel_14", way, std::move(beyond));
}

// Each screen of the room: the view that draws it, in which state, whether the thing to take
// (or, at the cage, key 1) is still there, and its caption. One maker serves them all.
enum class Kind : std::uint8_t { Main, Dryer, Cage, Table, Drawers, Lock, Flowers, Plant1, Plants, Shade, Box, Tiles, Door };
using Screen = ScreenRow<Kind>;
// The cage's states: its door open, the unlocker inside.
constexpr std::int8_t kOpen = 1, kPick = 2;
constexpr Screen kScreens[] = {
    {410, Kind::Main, 0, false, "Conservatory"},
    {411, Kind::Dryer, 2, true, "Drying rack (stick, cloth)"},
    {412, Kind::Dryer, 1, false, "Drying rack (cloth)"},
    {413, Kind::Dryer, 0, false, "Drying rack"},
    {415, Kind::Cage, kPick, true, "Cage (key inside)"},
    {416, Kind::Cage, kPick, false, "Cage (shut, pick inside)"},
    {417, Kind::Cage, kOpen | kPick, false, "Cage (open, pick inside)"},
    {418, Kind::Cage, kOpen, false, "Cage (open)"},
    {419, Kind::Cage, 0, false, "Cage (shut)"},
    {420, Kind::Table, 0, false, "Table"},
    {421, Kind::Table, 1, false, "Table (cup moved)"},
    {422, Kind::Drawers, -1, false, "Chest of drawers"},
    {423, Kind::Drawers, 0, false, "Drawer 1 (open)"},
    {424, Kind::Drawers, 1, true, "Drawer 2 (open, scissors)"},
    {425, Kind::Drawers, 1, false, "Drawer 2 (open)"},
    {426, Kind::Drawers, 2, true, "Drawer 3 (open, flower)"},
    {427, Kind::Drawers, 2, false, "Drawer 3 (open)"},
    {428, Kind::Lock, 0, false, "Drawer 3 lock"},
    {429, Kind::Flowers, 0, false, "Flowers"},
    {430, Kind::Flowers, 1, false, "Flowers (moved aside)"},
    {431, Kind::Plant1, 0, true, "Plant (paper)"},
    {432, Kind::Plant1, 0, false, "Plant"},
    {433, Kind::Plants, 0, false, "Plants"},
    {434, Kind::Plants, 1, false, "Plants (under the cloth)"},
    {435, Kind::Plants, 2, false, "Plants (flower in the vase, key)"},
    {436, Kind::Shade, 0, false, "Plants (in the shade)"},
    {437, Kind::Box, 0, false, "Box (locked)"},
    {438, Kind::Box, 1, false, "Box"},
    {439, Kind::Box, 2, false, "Box (open)"},
    {440, Kind::Box, 3, true, "Box (inner lid open, key)"},
    {441, Kind::Box, 3, false, "Box (inner lid open)"},
    {442, Kind::Tiles, 0, false, "Box lid tiles"},
    {443, Kind::Door, 0, false, "Door"},
    {444, Kind::Door, 1, false, "Door (open)"},
};

void make(rt::Stage& stage, const Screen& sc, const Room14Content& c, std::span<const rt::Rgb> cycle) {
  const int n = sc.n, st = sc.a;
  const std::string_view caption = sc.caption;
  switch (sc.view) {
    case Kind::Main: mainView(stage, caption, c); break;
    case Kind::Dryer: dryerView(stage, n, caption, st == 2, st >= 1); break;
    case Kind::Cage: cageView(stage, n, caption, st & kOpen ? CageDoor::Open : CageDoor::Shut, sc.b, st & kPick); break;
    case Kind::Table: tableView(stage, n, caption, st); break;
    case Kind::Drawers: drawersView(stage, n, caption, st, sc.b, c); break;
    case Kind::Lock: lockView(stage, caption, c); break;
    case Kind::Flowers: flowersView(stage, n, caption, st); break;
    case Kind::Plant1: plant1View(stage, n, caption, sc.b); break;
    case Kind::Plants: plantsView(stage, n, caption, static_cast<Plants>(st), c); break;
    case Kind::Shade: shadeView(stage, caption, c); break;
    case Kind::Box: boxView(stage, n, caption, static_cast<Box>(st), sc.b, c); break;
    case Kind::Tiles: tilesView(stage, caption, c, cycle); break;
    case Kind::Door: st ? doorOpenView(stage, caption) : doorClosedView(stage, caption); break;
  }
}

}  // namespace

std::string_view tileColourName(rt::Rgb colour) {
  for (const auto& n : kColourNames)
    if (n.colour == colour) return n.name;
  throw std::invalid_argument("a tile colour without a name");
}

rt::Look hintClue(rt::Rect slot, const Room14Content& c) {
  // What the candle's warmth brought out on the note: brown writing, and a dab of paint for
  // each tile beside its number and its colour's name.
  constexpr rt::Rgb kScorch = 0x5A3414;
  rt::Look out;
  text(out, {slot.x, slot.y, slot.w, 26}, "Box lid", 20, kScorch, rt::Align::Centre, true);
  line(out, {slot.x + slot.w * 0.22f, slot.y + 27}, {slot.x + slot.w * 0.78f, slot.y + 25}, kScorch, 1.5f);
  const float rowH = std::min(46.0f, (slot.h - 30) / 4);
  for (std::size_t i = 0; i < 4; ++i) {
    const float y = slot.y + 30 + static_cast<float>(i) * rowH;
    text(out, {slot.x, y, 24, rowH}, std::to_string(i + 1), 24, kScorch, rt::Align::Left, true);
    const float sw = rowH - 10;
    ellipse(out, {slot.x + 26, y + 6, sw + 4, sw - 2}, c.tilesTarget[i], kScorch, 1.5f);
    text(out, {slot.x + 36 + sw, y, slot.w - 36 - sw, rowH}, tileColourName(c.tilesTarget[i]), 17, kScorch, rt::Align::Left);
  }
  return out;
}

void room14(rt::Stage& stage, const Room14Content& c, std::span<const rt::Rgb> cycle) {
  checkContent(c, cycle);
  for (const Screen& sc : kScreens) later(stage, sc.n, [&stage, &c, cycle, &sc] { make(stage, sc, c, cycle); });
}

}  // namespace art
