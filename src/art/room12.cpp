#include "art/room12.h"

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

constexpr rt::Rgb kHandInk = 0x1F1F24;
constexpr rt::Rgb kScreenOff = 0x15191E;
constexpr rt::Rgb kScreenBlue = 0x1E3A52;
constexpr rt::Rgb kBookBlue = 0x2F5E8E;
constexpr rt::Rgb kDaylight = 0xFFF4DC;

// An office: blue-grey paint over oak panelling, oak boards; a teal chair, brass fittings.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xD3DDE2, .floor = 0x9C7A58, .wood = 0x8E6238, .woodDark = 0x4E331D, .metal = 0xC9A24A,
                .fabric = 0x2F7D7A, .accent = 0x3E6E8E, .ink = 0x263238, .paper = 0xFFFDF4},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Boards,
    .board = 56,
};
constexpr const Palette& kP = kRoom.palette;

// The office's own furniture: an oak desk, a low walnut sideboard on block legs with two wide
// drawers, a glazed oak door with a lever, a snake plant in a white pot.
constexpr TableStyle kDeskStyle{.wood = 0x8E6238, .depth = 0.2f, .topBoard = 0.1f, .leg = 0.05f};
constexpr CabinetStyle kSideboardStyle{.body = 0x7A5230, .metal = 0xC9A24A, .rows = 1, .columns = 2, .legs = Legs::Block,
                                       .pull = Pull::None, .depth = 0.16f, .pulled = 0.3f, .legHeight = 0.4f, .topBoard = 0.08f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Glazed, .leaf = 0x9A6B3E, .frame = 0x4E331D, .metal = 0xC9A24A, .rows = 1,
                               .columns = 1, .lever = true, .keyhole = 0xC9A24A};
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Blades, .leaf = 0x4F8A4A, .pot = 0xE6E2D8, .shape = PotShape::Cylinder,
                                 .potHeight = 0.3f};

// ---- the views -----------------------------------------------------------------------------

// The whole office from its far corner, daylight from the window on the left; every nearer view
// has the window off to its left.
constexpr rt::Point kWindowSide{-220, 60};
constexpr View kMain{.horizon = 300, .eye = {400, 160}, .light = {.at = {135, 116}, .colour = kDaylight}, .ceiling = 14,
                     .left = 40, .right = 760};
constexpr View kWall{.horizon = 452, .eye = {400, 240}, .light = {.at = kWindowSide, .colour = kDaylight, .dark = 0.24f}};
constexpr View kFloor{.horizon = 300, .eye = {400, 110}, .light = {.at = kWindowSide, .colour = kDaylight}};
constexpr View kDeskView{.horizon = 250, .eye = {400, -60}, .light = {.at = kWindowSide, .colour = kDaylight}};
// Standing over the sideboard, looking down into its drawers.
constexpr View kAbove{.horizon = 210, .eye = {400, -280}, .light = {.at = kWindowSide, .colour = kDaylight}};
// Bent over the desk's top: the book seen from above, the laptop in front.
constexpr View kDeskTopView{.horizon = 110, .eye = {400, -200}, .light = {.at = kWindowSide, .colour = kDaylight}};
constexpr View kLaptopView{.horizon = 300, .eye = {400, 40}, .light = {.at = kWindowSide, .colour = kDaylight}};
constexpr View kDoorView{.horizon = 420, .eye = {380, 200}, .light = {.at = kWindowSide, .colour = kDaylight}};

// The desk's top close up: the room's shell with the desk's oak for a floor, its planks running
// away to the wall.
constexpr RoomStyle kDeskTopRoom = [] {
  RoomStyle s = kRoom;
  s.floor = FloorKind::Planks;
  s.skirting = kRoom.palette.wall;
  s.palette.floor = kDeskStyle.wood;
  s.palette.woodDark = blend(kDeskStyle.wood, 0x000000, 0.3f);
  s.board = 150;
  return s;
}();

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainWindow{70, 58, 130, 118};
constexpr rt::Rect kMainBoard{238, 64, 150, 100};
constexpr rt::Rect kMainClock{420, 40, 118, 132};
constexpr rt::Rect kMainDoor{598, 92, 108, 208};
constexpr rt::Rect kMainDesk{176, 252, 244, 88};
constexpr rt::Rect kMainDeskSpot{170, 214, 256, 166};
constexpr rt::Rect kMainChair{256, 236, 84, 140};
constexpr rt::Rect kMainSideboard{452, 276, 124, 70};
constexpr rt::Rect kMainSideboardSpot{446, 222, 136, 126};
constexpr rt::Rect kMainBin{72, 330, 62, 80};

// Bin.
constexpr rt::Rect kBin{300, 190, 200, 220};
constexpr rt::Rect kPaperInBin{346, 166, 108, 60};

// Board.
constexpr rt::Rect kBoard{130, 40, 480, 330};
constexpr rt::Rect kHandOnBoard{300, 56, 150, 150};

// Desk.
constexpr rt::Rect kDesk{40, 204, 640, 206};
constexpr float kDeskDepth = 0.28f;
constexpr rt::Rect kDeskLaptop{104, 136, 224, 62};
constexpr rt::Rect kDeskBook{430, 180, 150, 14};
constexpr rt::Rect kDeskBookSpot{424, 146, 170, 52};
constexpr rt::Rect kChair{262, 170, 176, 250};
constexpr rt::Rect kChairAside{560, 170, 160, 250};
constexpr rt::Rect kEraserOnFloor{262, 346, 150, 76};

// Book.
constexpr rt::Rect kClosedBook{250, 300, 300, 18};
constexpr rt::Rect kOpenBook{130, 300, 540, 10};
constexpr float kBookDepth = 0.36f;

// Laptop.
constexpr rt::Rect kLaptop{90, 6, 620, 418};
constexpr rt::Rect kDiscSlot{562, 372, 150, 64};

// Window.
constexpr rt::Rect kWindow{150, 34, 440, 360};
constexpr rt::Rect kGrime{384, 228, 176, 136};
constexpr rt::Rect kKeyOnPane{398, 250, 140, 72};

// Sideboard.
constexpr rt::Rect kSideboard{120, 160, 480, 158};

// Lock.
constexpr rt::Rect kLockFront{70, 50, 600, 350};
constexpr rt::Rect kLockPlate{140, 120, 460, 240};
constexpr float kWheelW = 92, kWheelH = 190, kWheelGap = 20;

// Clock.
constexpr rt::Rect kClockCase{120, 20, 480, 404};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 400};
constexpr rt::Rect kDoorPlant{520, 176, 150, 254};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainDeskSpot, kBannerArea) && !overlaps(kMainBin, kBannerArea));
static_assert(!overlaps(kChair, kBannerArea) && !overlaps(kChairAside, kItemBar) && !overlaps(kEraserOnFloor, kBannerArea));
static_assert(!overlaps(kDiscSlot, kBannerArea) && !overlaps(kBin, kBannerArea) && !overlaps(kClosedBook, kBannerArea));
static_assert(kClockCase.x + kClockCase.w <= kItemBar.x && kClockCase.y + kClockCase.h <= kBannerArea.y);
static_assert(kDesk.y + kDesk.h - kDeskView.horizon >= kDeskDepth * (kDesk.y + kDesk.h - kDeskView.eye.y));

// ---- drawing helpers ---------------------------------------------------------------------

std::vector<rt::Point> ellipsePts(float cx, float cy, float rx, float ry, int n = 28) {
  std::vector<rt::Point> out;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    out.push_back({cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a))});
  }
  return out;
}

// A straight bar of width w from a to b, as a polygon.
std::vector<rt::Point> bar(rt::Point a, rt::Point b, float w) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

std::vector<rt::Point> box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The point at `angle` degrees clockwise from straight up, `r` from c.
rt::Point clockPoint(rt::Point c, float angle, float r) {
  const double a = angle * std::numbers::pi / 180.0;
  return {c.x + r * static_cast<float>(std::sin(a)), c.y - r * static_cast<float>(std::cos(a))};
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back = "back_btn41") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

}  // namespace

// ---- content -----------------------------------------------------------------------------

int hourTarget(const Room12Content& c) { return rt::normaliseRotation(30 * (c.clockHour % 12)); }
int minuteTarget(const Room12Content& c) { return rt::normaliseRotation(6 * c.clockMinute); }

namespace {

// Content the room's locks and puzzles could not take is a mistake in the room's constant: it
// stops the game at once, with what is wrong.
void need(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

bool fourDigits(std::string_view s) { return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; }); }

void checkContent(const Room12Content& c) {
  need(fourDigits(c.drawerCombination) && fourDigits(c.drawerStart), "room 12's drawer lock has four digit wheels");
  need(c.clockHour >= 1 && c.clockHour <= 12 && c.clockMinute >= 0 && c.clockMinute <= 55 && c.clockMinute % 5 == 0,
       "room 12's clock shows hours 1 to 12 and minutes in fives");
  need(c.hourStart % 30 == 0 && c.minuteStart % 30 == 0, "room 12's hands stand on the twelve marks of their dials");
  need(rt::normaliseRotation(c.hourStart) != hourTarget(c) || rt::normaliseRotation(c.minuteStart) != minuteTarget(c),
       "room 12's hands must not start at the paper's time");
  bool turned = false;
  for (std::size_t i = 0; i < c.tileTurns.size(); ++i) {
    need(c.tileTurns[i] % 90 == 0, "room 12's tiles turn by quarters");
    const bool tested = std::find(c.untestedTiles.begin(), c.untestedTiles.end(), kLaptop12Tiles[i]) == c.untestedTiles.end();
    turned = turned || (tested && rt::normaliseRotation(c.tileTurns[i]) != 0);
  }
  need(turned, "room 12's tested tiles all start upright: the puzzle could never be solved");
  for (int u : c.untestedTiles)
    need(std::find(kLaptop12Tiles.begin(), kLaptop12Tiles.end(), u) != kLaptop12Tiles.end(), "room 12 leaves untested a tile it does not have");
  need(c.untestedTiles[0] != c.untestedTiles[1], "room 12 leaves two different tiles untested");
}

// ---- the laptop's picture: a town with a clock tower, in cell units (7 x 5) -----------------

using Shape = PictureShape;

constexpr rt::Rgb kSkyTop = 0x74B3E3, kSkyMid = 0x8EC5EC, kSkyLow = 0xAFD8F2;
constexpr rt::Rgb kGrass = 0x78B65A, kStone = 0xC9B892, kRoad = 0x6C7176;

void sunShapes(std::vector<Shape>& s, rt::Point c) {
  for (int k = 0; k < 8; ++k)
    s.push_back({bar(clockPoint(c, 45.0f * static_cast<float>(k), 0.29f), clockPoint(c, 45.0f * static_cast<float>(k), 0.43f), 0.07f), 0xF5C542});
  s.push_back({ellipsePts(c.x, c.y, 0.23f, 0.23f, 32), 0xF7D154});
}

// The tower's dial, which has lost its hands: round, twelve marks, the same whichever way up.
void towerDialShapes(std::vector<Shape>& s, rt::Point c) {
  s.push_back({ellipsePts(c.x, c.y, 0.36f, 0.36f, 32), 0x5A4A36});
  s.push_back({ellipsePts(c.x, c.y, 0.32f, 0.32f, 32), 0xFBF6E8});
  for (int k = 0; k < 12; ++k)
    s.push_back({bar(clockPoint(c, 30.0f * static_cast<float>(k), 0.2f), clockPoint(c, 30.0f * static_cast<float>(k), 0.29f), 0.045f), 0x3A3A3A});
  s.push_back({ellipsePts(c.x, c.y, 0.05f, 0.05f, 16), 0x3A3A3A});
}

// An arch: a box with a round top.
void archShapes(std::vector<Shape>& s, float x0, float x1, float top, float bottom, rt::Rgb fill) {
  const float r = (x1 - x0) / 2;
  std::vector<rt::Point> pts{{x0, bottom}, {x0, top + r}};
  for (int i = 1; i < 12; ++i) {
    const double a = std::numbers::pi * (1 - i / 12.0);
    pts.push_back({x0 + r + r * static_cast<float>(std::cos(a)), top + r - r * static_cast<float>(std::sin(a))});
  }
  pts.push_back({x1, top + r});
  pts.push_back({x1, bottom});
  s.push_back({pts, fill});
}

// The picture as data, in thousandths of a cell, in the order it is painted: each shape's kind,
// its colours, then its numbers. A table downloads at a fraction of the code that would push
// the shapes one by one.
enum TownOp : std::int16_t { Box, Oval, Bar, Poly, Sun, Dial, Arch, End };
// How many colours and numbers each kind takes (a polygon: its corner count, then the corners).
constexpr std::array<std::uint8_t, 7> kTownColourCount{1, 1, 1, 1, 0, 0, 1};
constexpr std::array<std::uint8_t, 7> kTownNumberCount{4, 5, 5, 0, 2, 2, 4};
enum TownColour : std::int16_t {
  cSkyTop, cSkyMid, cSkyLow, cHillW, cHillE, cGrass, cRoad, cKerb, cLine, cPole, cRed, cSpire, cBalloon, cYellow, cWood, cStone,
  cHouseW, cRoofW, cHouseE, cRoofE, cTrunk, cFir, cDoor, cIron, cLamp, cGlass, cMortar, cBlue, cFence, cBush, cPath, cPost, cWhite,
  cCone, cBird, cChimney, cPane, cLeaf, cTyre,
};
constexpr rt::Rgb kTownColours[] = {
    kSkyTop, kSkyMid, kSkyLow, 0x93C47D, 0x8BBE73, kGrass,   kRoad,    0xD7D7D2, 0xF1F1E8, 0x5A4A36, 0xD24B3E, 0x7E4A3A,
    0xE0603F, 0xF2C14E, 0x8A5A34, kStone, 0xE8D5B0, 0xB5483B, 0xF0E2C4, 0x4F6D8C, 0x6B4A2A, 0x2F6F3A, 0x7A4A2A, 0x3A3A3A,
    0xF7D154, 0x3E5D75, 0xB09E78, 0x2F5E8E, 0xF4EFE6, 0x3F8A45, 0xD9C9A6, 0x5A5A5A, kWhite,  0xF08A24, 0x2E3A46, 0x8A4B3A,
    0xBFE3F2, 0x57A35C, 0x222222,
};
constexpr std::int16_t kTown[] = {
    // Sky in three bands, hills, grass, the road with its kerb and centre line.
    Box, cSkyTop, 0, 0, 7000, 1000, Box, cSkyMid, 0, 1000, 7000, 2000, Box, cSkyLow, 0, 2000, 7000, 2700,
    Oval, cHillW, 1200, 2620, 1600, 320, 28, Oval, cHillE, 5600, 2600, 1900, 360, 28,
    Box, cGrass, 0, 2580, 7000, 5000, Box, cRoad, 0, 4300, 7000, 5000, Box, cKerb, 0, 4260, 7000, 4340,
    Box, cLine, 150, 4620, 470, 4680, Box, cLine, 750, 4620, 1070, 4680, Box, cLine, 1350, 4620, 1670, 4680,
    Box, cLine, 1950, 4620, 2270, 4680, Box, cLine, 2550, 4620, 2870, 4680, Box, cLine, 3150, 4620, 3470, 4680,
    Box, cLine, 3750, 4620, 4070, 4680, Box, cLine, 4350, 4620, 4670, 4680, Box, cLine, 4950, 4620, 5270, 4680,
    Box, cLine, 5550, 4620, 5870, 4680, Box, cLine, 6150, 4620, 6470, 4680, Box, cLine, 6750, 4620, 7070, 4680,
    // Row 1: birds, the sun (tile 2), a cloud, the spire, a balloon; clouds over the fixed corner.
    Bar, cBird, 190, 332, 350, 420, 35, Bar, cBird, 350, 420, 510, 332, 35, Bar, cBird, 540, 594, 660, 660, 26,
    Bar, cBird, 660, 660, 780, 594, 26, Sun, 1500, 500, Oval, cWhite, 2338, 617, 189, 138, 28,
    Oval, cWhite, 2579, 548, 224, 189, 28, Oval, cWhite, 2768, 634, 155, 103, 28, Box, cWhite, 2166, 617, 2906, 720,
    Bar, cPole, 3500, 340, 3500, 80, 40, Poly, cRed, 3, 3520, 80, 3800, 160, 3520, 240,
    Poly, cSpire, 3, 3060, 1000, 3500, 300, 3940, 1000,
    Oval, cBalloon, 4500, 380, 240, 280, 28, Bar, cYellow, 4500, 100, 4500, 660, 80,
    Bar, cPole, 4340, 580, 4440, 800, 20, Bar, cPole, 4660, 580, 4560, 800, 20, Box, cWood, 4420, 780, 4580, 900,
    Oval, cWhite, 5650, 570, 330, 240, 28, Oval, cWhite, 6070, 450, 390, 330, 28, Oval, cWhite, 6400, 600, 270, 180, 28,
    Box, cWhite, 5350, 570, 6640, 750, Bar, cBird, 6180, 234, 6300, 300, 26, Bar, cBird, 6300, 300, 6420, 234, 26,
    // Row 2: a tree top, a roof, a cloud, the tower's dial (tile 11), a wide roof, a cypress.
    Box, cTrunk, 430, 1900, 570, 3300, Oval, cBush, 500, 1900, 420, 550, 28, Oval, cLeaf, 374, 1708, 189, 192, 28,
    Box, cChimney, 1650, 1680, 1744, 2180, Box, cHouseW, 1120, 2280, 1900, 3400,
    Poly, cRoofW, 3, 1040, 2300, 1510, 1480, 1980, 2300, Oval, cWhite, 2310, 1466, 154, 112, 28,
    Oval, cWhite, 2506, 1410, 182, 154, 28, Oval, cWhite, 2660, 1480, 126, 84, 28, Box, cWhite, 2170, 1466, 2772, 1550,
    Box, cStone, 3000, 1000, 4000, 4300, Dial, 3500, 1500, Box, cChimney, 5226, 1645, 5404, 2220,
    Box, cHouseE, 4220, 2320, 5700, 3500, Poly, cRoofE, 3, 4140, 2340, 4960, 1420, 5780, 2340,
    Bar, cTrunk, 6500, 3400, 6500, 2900, 100, Poly, cFir, 5, 6500, 1120, 6780, 2100, 6700, 2950, 6300, 2950, 6220, 2100,
    // Row 3: windows and doors, the tower's arched window, a lamp post.
    Box, cGlass, 1260, 2450, 1480, 2750, Box, cPane, 1282, 2480, 1458, 2585, Box, cPane, 1282, 2615, 1458, 2720,
    Box, cDoor, 1580, 2860, 1780, 3400, Bar, cIron, 2500, 3300, 2500, 2300, 60,
    Poly, cLamp, 4, 2380, 2300, 2620, 2300, 2560, 2140, 2440, 2140, Poly, cIron, 3, 2360, 2140, 2640, 2140, 2500, 2040,
    Arch, cGlass, 3320, 3680, 2200, 2800,
    Box, cMortar, 3000, 3050, 4000, 3075, Box, cMortar, 3000, 3330, 4000, 3355, Box, cMortar, 3000, 3610, 4000, 3635,
    Box, cMortar, 3000, 3890, 4000, 3915, Box, cMortar, 3000, 4170, 4000, 4195,
    Box, cGlass, 4360, 2500, 4600, 2820, Box, cPane, 4384, 2532, 4576, 2644, Box, cPane, 4384, 2676, 4576, 2788,
    Box, cGlass, 4780, 2500, 5020, 2820, Box, cPane, 4804, 2532, 4996, 2644, Box, cPane, 4804, 2676, 4996, 2788,
    Box, cBlue, 5260, 2840, 5500, 3500, Oval, cYellow, 5300, 3180, 25, 25, 8,
    // Row 4: a fence, flowers, the tower's door, a bench, a letter box, a bush.
    Poly, cFence, 5, 1100, 3950, 1100, 3620, 1160, 3540, 1220, 3620, 1220, 3950,
    Poly, cFence, 5, 1320, 3950, 1320, 3620, 1380, 3540, 1440, 3620, 1440, 3950,
    Poly, cFence, 5, 1540, 3950, 1540, 3620, 1600, 3540, 1660, 3620, 1660, 3950,
    Poly, cFence, 5, 1760, 3950, 1760, 3620, 1820, 3540, 1880, 3620, 1880, 3950,
    Poly, cFence, 5, 1980, 3950, 1980, 3620, 2040, 3540, 2100, 3620, 2100, 3950,
    Poly, cFence, 5, 2200, 3950, 2200, 3620, 2260, 3540, 2320, 3620, 2320, 3950,
    Poly, cFence, 5, 2420, 3950, 2420, 3620, 2480, 3540, 2540, 3620, 2540, 3950,
    Poly, cFence, 5, 2640, 3950, 2640, 3620, 2700, 3540, 2760, 3620, 2760, 3950,
    Poly, cFence, 5, 2860, 3950, 2860, 3620, 2920, 3540, 2980, 3620, 2980, 3950, Box, cFence, 1050, 3700, 2950, 3750,
    Bar, cFir, 1300, 3960, 1300, 3760, 30, Oval, cBalloon, 1300, 3740, 60, 60, 12, Bar, cFir, 1600, 3960, 1600, 3760, 30,
    Oval, cYellow, 1600, 3740, 60, 60, 12, Bar, cFir, 1900, 3960, 1900, 3760, 30, Oval, cBalloon, 1900, 3740, 60, 60, 12,
    Arch, cTrunk, 3280, 3720, 3500, 4300, Oval, cYellow, 3640, 3950, 30, 30, 8,
    Box, cWood, 4200, 3800, 4850, 3860, Box, cWood, 4200, 3660, 4850, 3720, Box, cIron, 4260, 3860, 4300, 4100,
    Box, cIron, 4760, 3860, 4800, 4100,
    Box, cIron, 5460, 3800, 5520, 4220, Box, cBlue, 5300, 3620, 5660, 3820, Box, cRed, 5620, 3500, 5660, 3700,
    Oval, cBush, 6450, 3980, 420, 240, 28, Oval, cBalloon, 6300, 3900, 50, 50, 10, Oval, cYellow, 6600, 3860, 50, 50, 10,
    // Row 5: the path from the tower down to the road, cars, a road sign, a cone.
    Poly, cPath, 4, 3300, 4260, 3700, 4260, 3860, 5000, 3140, 5000,
    Poly, cRed, 4, 2267, 4600, 2632, 4600, 2738, 4740, 2191, 4740, Box, cPane, 2313, 4630, 2602, 4730,
    Box, cRed, 2100, 4730, 2860, 4860, Oval, cTyre, 2267, 4870, 90, 90, 16, Oval, cTyre, 2693, 4870, 90, 90, 16,
    Box, cPost, 4460, 4360, 4520, 4950, Oval, cRed, 4490, 4400, 140, 140, 20, Box, cWhite, 4400, 4370, 4580, 4430,
    Poly, cBlue, 4, 5276, 4600, 5660, 4600, 5772, 4740, 5196, 4740, Box, cPane, 5324, 4630, 5628, 4730,
    Box, cBlue, 5100, 4730, 5900, 4860, Oval, cTyre, 5276, 4870, 90, 90, 16, Oval, cTyre, 5724, 4870, 90, 90, 16,
    Poly, cCone, 3, 6500, 4420, 6660, 4860, 6340, 4860, Box, cCone, 6280, 4860, 6720, 4920,
    Poly, cWhite, 4, 6440, 4600, 6560, 4600, 6600, 4700, 6400, 4700,
    // The corner bottom left: a wooden sign pointing along the road.
    Box, cTrunk, 900, 3500, 980, 4280, Poly, cWood, 5, 400, 3540, 1300, 3540, 1460, 3700, 1300, 3860, 400, 3860,
    End,
};

const std::vector<Shape>& townShapes() {
  static const std::vector<Shape> shapes = [] {
    std::vector<Shape> s;
    for (const std::int16_t* p = kTown; *p != End;) {
      const auto op = static_cast<std::size_t>(*p++);
      std::array<rt::Rgb, 1> c{};
      for (std::size_t i = 0; i < kTownColourCount[op]; ++i) c[i] = kTownColours[static_cast<std::size_t>(*p++)];
      std::array<float, 5> v{};
      for (std::size_t i = 0; i < kTownNumberCount[op]; ++i) v[i] = static_cast<float>(*p++) / 1000;
      switch (op) {
        case Box: s.push_back({box(v[0], v[1], v[2], v[3]), c[0]}); break;
        case Oval: s.push_back({ellipsePts(v[0], v[1], v[2], v[3], static_cast<int>(v[4] * 1000 + 0.5f)), c[0]}); break;
        case Bar: s.push_back({bar({v[0], v[1]}, {v[2], v[3]}, v[4]), c[0]}); break;
        case Poly: {
          std::vector<rt::Point> pts(static_cast<std::size_t>(*p++));
          for (rt::Point& q : pts) {
            q.x = static_cast<float>(p[0]) / 1000, q.y = static_cast<float>(p[1]) / 1000;
            p += 2;
          }
          s.push_back({std::move(pts), c[0]});
          break;
        }
        case Sun: sunShapes(s, {v[0], v[1]}); break;
        case Dial: towerDialShapes(s, {v[0], v[1]}); break;
        case Arch: archShapes(s, v[0], v[1], v[2], v[3], c[0]); break;
        default: break;
      }
    }
    measureShapes(s);
    return s;
  }();
  return shapes;
}

// The part of the town in the cell window [u0,u1] x [v0,v1], drawn over r.
rt::Look townWindow(rt::Rect r, float u0, float v0, float u1, float v1) {
  return pictureWindow(townShapes(), r, u0, v0, u1, v1);
}

rt::Look townPicture(rt::Rect r) {
  return townWindow(r, 0, 0, static_cast<float>(kLaptop12Columns), static_cast<float>(kLaptop12Rows));
}

// The piece of cell n (1..35, row by row), upright, over r.
rt::Look townCell(rt::Rect r, int n) {
  const float c = static_cast<float>((n - 1) % kLaptop12Columns), w = static_cast<float>((n - 1) / kLaptop12Columns);
  rt::Look out = townWindow(r, c, w, c + 1, w + 1);
  outline(out, r, 0x10202A, 2);
  return out;
}


// ---- props of the room ---------------------------------------------------------------------

// A wire waste bin, wider at its rim, seen from above: the dark inside shows within the rim.
rt::Look wireBin(const View& v, rt::Rect r) {
  constexpr rt::Rgb kWire = 0x7C8790, kDark = 0x4D565E;
  rt::Look out;
  const float rim = r.w * 0.24f, base = r.w * 0.14f, foot = r.y + r.h;
  polygon(out, {{r.x, r.y + rim / 2}, {r.x + r.w, r.y + rim / 2}, {r.x + r.w * 0.86f, foot - base / 2}, {r.x + r.w * 0.14f, foot - base / 2}},
          kWire, kDark, 2);
  ellipse(out, {r.x + r.w * 0.14f, foot - base, r.w * 0.72f, base}, kWire, kDark, 2);
  for (int i = 1; i < 10; ++i) {
    const float t = static_cast<float>(i) / 10;
    line(out, {r.x + r.w * t, r.y + rim}, {r.x + r.w * (0.14f + 0.72f * t), foot}, kDark, 1.5f);
  }
  ellipse(out, {r.x, r.y, r.w, rim}, mix(kWire, kBlack, 0.6f), kDark, 3);
  shade(out, 0, r, v.light);
  return out;
}

// A crumpled ball of paper.
rt::Look crumpledPaper(rt::Rect r) {
  constexpr rt::Rgb kCrease = 0xC9BFA8;
  rt::Look out;
  shapeIn(out, r, {0.1f, 0.4f, 0.3f, 0.05f, 0.62f, 0, 0.95f, 0.3f, 1, 0.7f, 0.7f, 1, 0.3f, 0.95f, 0, 0.75f}, kP.paper, kCrease, 2);
  line(out, {r.x + r.w * 0.3f, r.y + r.h * 0.1f}, {r.x + r.w * 0.55f, r.y + r.h * 0.9f}, kCrease, 2);
  line(out, {r.x + r.w * 0.1f, r.y + r.h * 0.45f}, {r.x + r.w * 0.9f, r.y + r.h * 0.35f}, kCrease, 2);
  return out;
}

void pin(rt::Look& out, rt::Point c, rt::Rgb colour) {
  ellipse(out, {c.x - 8, c.y - 8, 16, 16}, colour, mix(colour, kBlack, 0.4f), 1.5f);
  ellipse(out, {c.x - 4, c.y - 5, 5, 5}, mix(colour, kWhite, 0.5f));
}

// What is pinned to the board, in thousandths of the cork: two notes with scribbled lines, a
// photo of a lake and a calendar page. Nothing on it is a clue.
constexpr Piece kBoardPieces[] = {
    {rt::PrimKind::Rect, 60, 90, 200, 300, 0xF7E27A},
    {rt::PrimKind::Line, 90, 170, 140, 0, 0x9C8A3A, 0, 2},
    {rt::PrimKind::Line, 90, 245, 140, 0, 0x9C8A3A, 0, 2},
    {rt::PrimKind::Line, 90, 320, 100, 0, 0x9C8A3A, 0, 2},
    {rt::PrimKind::Rect, 720, 70, 220, 300, kWhite},
    {rt::PrimKind::Rect, 738, 96, 184, 150, 0x8EC5EC},
    {rt::PrimKind::Rect, 738, 230, 184, 114, 0x4F8FB0},
    {rt::PrimKind::Rect, 100, 560, 240, 360, kWhite, 0x9A9A9A, 1},
    {rt::PrimKind::Rect, 100, 560, 240, 80, 0xD24B3E},
    {rt::PrimKind::Rect, 560, 600, 180, 230, 0xA8D0E6},
    {rt::PrimKind::Line, 585, 680, 130, 0, 0x5A7C90, 0, 2},
    {rt::PrimKind::Line, 585, 750, 100, 0, 0x5A7C90, 0, 2},
};

// The cork board in its oak frame.
rt::Look corkBoard(const View& v, rt::Rect r) {
  rt::Look out;
  rect(out, r, kP.wood, kP.woodDark, 2);
  const rt::Rect cork = inset(r, std::max(4.0f, r.w * 0.03f));
  rect(out, cork, 0xC89B63);
  shade(out, 0, r, v.light);
  for (int i = 0; i < 40; ++i)
    ellipse(out, {cork.x + cork.w * static_cast<float>((i * 37) % 100) / 100, cork.y + cork.h * static_cast<float>((i * 61) % 100) / 100, 3, 3},
            0xA87A45);
  pieces(out, cork, kBoardPieces);
  const float cw = cork.w * 0.24f / 4, ch = cork.h * 0.36f / 4;
  for (int i = 0; i < 12; ++i)
    rect(out, {cork.x + cork.w * 0.11f + static_cast<float>(i % 4) * cw, cork.y + cork.h * 0.65f + static_cast<float>(i / 4) * ch, cw * 0.7f, ch * 0.7f},
         0xDADADA);
  if (r.w > 300)
    for (rt::Point at : {rt::Point{0.16f, 0.12f}, {0.83f, 0.1f}, {0.22f, 0.59f}, {0.65f, 0.63f}})
      pin(out, {cork.x + cork.w * at.x, cork.y + cork.h * at.y}, at.y < 0.3f ? 0xD24B3E : 0x2F7D7A);
  return out;
}

// ---- the clock -------------------------------------------------------------------------------

// The two-dial wall clock in its case r: hours on the left dial, minutes on the right, a clear
// gap between them, and under them the little door the CD hides behind.
struct Clock {
  rt::Point hour, minute;
  float radius;
  rt::Rect door;
};
constexpr Clock clockIn(rt::Rect r) {
  const float y = r.y + r.w * 0.26f;
  return {{r.x + r.w * 0.265f, y}, {r.x + r.w * 0.735f, y}, r.w * 0.2f, {r.x + r.w * 0.2f, r.y + r.h * 0.72f, r.w * 0.6f, r.h * 0.22f}};
}
// The hands, as shares of a dial's radius: short of the numerals, so none is ever covered.
constexpr float kHourLen = 0.42f, kMinuteLen = 0.5f;

// A dial: its brass bezel, the face, the marks round the rim (every minute on the minute dial
// close up), and within the marks, clear of them and of the hands, the numerals.
void dial(rt::Look& out, rt::Point c, float radius, bool minutes) {
  const bool close = radius > 60;
  const float R = radius;
  ellipse(out, {c.x - R * 1.07f, c.y - R * 1.07f, R * 2.14f, R * 2.14f}, kP.metal, mix(kP.metal, kBlack, 0.4f), 1.5f);
  ellipse(out, {c.x - R, c.y - R, 2 * R, 2 * R}, 0xFBF6E8, mix(kP.metal, kBlack, 0.5f), 1.5f);
  for (int k = 0; k < 60; ++k) {
    const bool major = k % 5 == 0;
    if (!major && !(minutes && close)) continue;
    const float a = 6.0f * static_cast<float>(k);
    line(out, clockPoint(c, a, R * (major ? 0.88f : 0.92f)), clockPoint(c, a, R * 0.96f), 0x3A3A3A,
         std::max(1.0f, R * (major ? 0.035f : 0.014f)));
  }
  if (!close) return;
  for (int k = 0; k < 12; ++k) {
    const rt::Point q = clockPoint(c, 30.0f * static_cast<float>(k), R * 0.68f);
    text(out, {q.x - 24, q.y - 13, 48, 26}, minutes ? numbered(k < 2 ? "0" : "", 5 * k) : numbered("", k ? k : 12), R * (minutes ? 0.17f : 0.2f),
         0x2A2A2A, rt::Align::Centre, true);
  }
}

rt::Look clockCase(const View& v, rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.05f, kP.wood, kP.woodDark, 2);
  roundRect(out, inset(r, r.w * 0.03f), r.w * 0.035f, mix(kP.wood, kWhite, 0.08f), mix(kP.wood, kP.woodDark, 0.5f), 1.5f);
  shade(out, 0, r, v.light);
  const Clock k = clockIn(r);
  dial(out, k.hour, k.radius, false);
  dial(out, k.minute, k.radius, true);
  if (k.radius > 60)
    for (int i = 0; i < 2; ++i)
      text(out, {(i ? k.minute : k.hour).x - 90, k.hour.y + k.radius * 1.12f, 180, 28}, i ? "MINUTES" : "HOURS", 22, 0xFFF1CF,
           rt::Align::Centre, true);
  return out;
}

rt::Look clockDoor(rt::Rect d) {
  rt::Look out;
  rect(out, d, mix(kP.wood, kP.woodDark, 0.2f), kP.woodDark, 2);
  outline(out, inset(d, std::max(2.0f, d.w * 0.04f)), mix(kP.wood, kP.woodDark, 0.5f), 2);
  const float k = std::max(4.0f, d.h * 0.14f);
  ellipse(out, {d.x + d.w * 0.9f - k / 2, d.y + d.h / 2 - k / 2, k, k}, kP.metal, mix(kP.metal, kBlack, 0.4f), 1.5f);
  return out;
}

void pivot(rt::Look& out, rt::Point c, float r) {
  ellipse(out, {c.x - r, c.y - r, 2 * r, 2 * r}, kHandInk);
  ellipse(out, {c.x - r * 0.4f, c.y - r * 0.4f, r * 0.8f, r * 0.8f}, 0xB8C2CC);
}

// A hand standing on its pivot c, pointing at `angle`, `len` from the pivot to its tip.
rt::Look hand(rt::Point c, float angle, float len, float width) {
  rt::Look out;
  const rt::Point tip = clockPoint(c, angle, len), neck = clockPoint(c, angle, len - width * 2.2f), tail = clockPoint(c, angle + 180, width * 1.6f);
  polygon(out, bar(tail, neck, width), kHandInk);
  polygon(out, {clockPoint(neck, angle - 90, width * 1.2f), tip, clockPoint(neck, angle + 90, width * 1.2f)}, kHandInk);
  pivot(out, c, width * 1.3f);
  return out;
}

rt::Look hourHand(rt::Point c, float radius, float angle) { return hand(c, angle, radius * kHourLen, radius * 0.09f); }
rt::Look minuteHand(rt::Point c, float radius, float angle) { return hand(c, angle, radius * kMinuteLen, radius * 0.065f); }

// A hand's hotspot: a bar through the pivot as long as the hand each way, so the runtime turns
// it about the pivot and a finger on either side of the dial takes it.
constexpr rt::Rect handRect(rt::Point c, float len) { return {c.x - 20, c.y - len - 6, 40, 2 * (len + 6)}; }

// ---- the desk and what is on it ---------------------------------------------------------------

// The office chair: a padded back on its post, the seat seen from above, five spokes on castors.
// In thousandths of the chair's rectangle.
constexpr rt::Rgb kChairFrame = 0x33383F;
constexpr Piece kChairBack[] = {
    {rt::PrimKind::Rect, 465, 500, 70, 360, kChairFrame},
    {rt::PrimKind::Rect, 470, 380, 60, 140, kChairFrame},
    {rt::PrimKind::RoundRect, 120, 0, 760, 420, kRoom.palette.fabric, blend(kRoom.palette.fabric, 0x000000, 0.4f), 2, 18},
    {rt::PrimKind::RoundRect, 200, 50, 600, 300, blend(kRoom.palette.fabric, 0xFFFFFF, 0.1f), 0, 0, 12},
};
constexpr Piece kCastors[] = {
    {rt::PrimKind::Ellipse, 155, 870, 90, 60, 0x15171A}, {rt::PrimKind::Ellipse, 755, 870, 90, 60, 0x15171A},
    {rt::PrimKind::Ellipse, -5, 930, 90, 60, 0x15171A},  {rt::PrimKind::Ellipse, 455, 930, 90, 60, 0x15171A},
    {rt::PrimKind::Ellipse, 915, 930, 90, 60, 0x15171A},
};

rt::Look officeChair(const View& v, rt::Rect r) {
  rt::Look out;
  const float cx = r.x + r.w / 2, hub = r.y + r.h * 0.86f;
  for (float t : {-0.3f, 0.3f}) line(out, {cx, hub}, {cx + r.w * t, hub + r.h * 0.02f}, kChairFrame, r.w * 0.04f);
  pieces(out, r, kChairBack);
  block(out, v, {{r.x, r.y + r.h * 0.5f, r.w, r.h * 0.08f}, 0.1f}, mix(kP.fabric, kBlack, 0.1f));
  for (float t : {-0.46f, 0.0f, 0.46f}) line(out, {cx, hub}, {cx + r.w * t, r.y + r.h * 0.94f}, kChairFrame, r.w * 0.045f);
  pieces(out, r, kCastors);
  shade(out, 0, r, v.light);
  return out;
}

// The blue book lying shut, its front r (the pages between the covers) reaching `depth` back,
// a gilt border on the cover.
void closedBook(rt::Look& out, const View& v, rt::Rect r, float depth) {
  const Block b{r, depth};
  block(out, v, b, kBookBlue);
  rect(out, {r.x + 3, r.y + r.h * 0.25f, r.w - 6, r.h * 0.5f}, 0xEFE6D0);
  const Quad top = blockFaces(v, b).top;
  quad(out, {onQuad(top, 0, 0), onQuad(top, 0.08f, 0), onQuad(top, 0.08f, 1), onQuad(top, 0, 1)}, mix(kBookBlue, kBlack, 0.3f));
  quad(out, {onQuad(top, 0.16f, 0.12f), onQuad(top, 0.9f, 0.12f), onQuad(top, 0.9f, 0.88f), onQuad(top, 0.16f, 0.88f)},
       mix(kBookBlue, kWhite, 0.05f), 0xE8C36A, 2);
}

// The book lying open: its covers, and its two pages of lines.
void openBook(rt::Look& out, const View& v, rt::Rect r, float depth) {
  const Block b{r, depth};
  block(out, v, b, kBookBlue);
  const Quad q = blockFaces(v, b).top;
  constexpr rt::Rgb kPage = 0xFBF3DE, kEdge = 0xC9B994, kLine = 0xD8CDB4;
  for (float u : {0.02f, 0.5f}) {
    quad(out, {onQuad(q, u, u < 0.1f ? 0.03f : 0.06f), onQuad(q, u + 0.48f, u < 0.1f ? 0.06f : 0.03f), onQuad(q, u + 0.48f, 0.97f),
               onQuad(q, u, 0.97f)},
         kPage, kEdge, 1.5f);
    for (int i = 0; i < 8; ++i) {
      const float w = 0.16f + 0.1f * static_cast<float>(i);
      line(out, onQuad(q, u + 0.05f, w), onQuad(q, u + 0.43f, w), kLine, 3);
    }
  }
  line(out, onQuad(q, 0.5f, 0.06f), onQuad(q, 0.5f, 0.97f), mix(kEdge, kBlack, 0.2f), 2);
}

rt::Look laptopOnDesk(rt::Rgb screen, bool discIn) {
  rt::Look bg = roomShell(kDeskTopRoom, kLaptopView);
  contactShadowAt(bg, kLaptop.x - 20, kLaptop.y + kLaptop.h - 30, kLaptop.w + 40, 56, 0.5f);
  add(bg, laptopOpen(kLaptop, screen, kP));
  // The base's front edge, with the disc drive's slot at its right; its light once a disc is in.
  const float edge = kLaptop.y + kLaptop.h;
  rect(bg, {kLaptop.x + 4, edge - 1, kLaptop.w - 8, 13}, 0x7A828C, 0x4D545C, 1);
  rect(bg, {kDiscSlot.x + 16, edge + 3, kDiscSlot.w - 50, 5}, 0x16181B);
  outline(bg, {kDiscSlot.x + 30, edge - 30, 22, 22}, 0x5C636B, 2, 11);
  if (discIn) ellipse(bg, {kDiscSlot.x + kDiscSlot.w - 26, edge + 2, 7, 7}, 0x6BD16B);
  return bg;
}

// ---- the window -------------------------------------------------------------------------------

// Dirt on the glass: a grimy film in soft, uneven clouds, darker specks and a run or two, the sky
// still faintly through it. In thousandths of the pane's patch, opacity in hundredths.
struct Blot {
  std::int16_t x, y, w, h;
  std::uint8_t alpha;
};
constexpr Blot kBlots[] = {
    {-80, -60, 1160, 1120, 70}, {0, 0, 700, 700, 60},   {300, 250, 700, 750, 65}, {100, 400, 600, 600, 50},
    {550, -20, 480, 520, 45},   {290, 560, 40, 420, 40}, {700, 600, 34, 380, 35}, {200, 260, 60, 60, 80},
    {640, 440, 50, 48, 80},     {440, 720, 56, 50, 75},  {780, 290, 40, 40, 80},  {120, 650, 46, 44, 70},
};

void grime(rt::Look& out, rt::Rect r) {
  for (const Blot& b : kBlots)
    glowAt(out, r.x + r.w * static_cast<float>(b.x) / 1000, r.y + r.h * static_cast<float>(b.y) / 1000, r.w * static_cast<float>(b.w) / 1000,
           r.h * static_cast<float>(b.h) / 1000, b.w < 100 ? 0x3E3020 : 0x6B5A44, static_cast<float>(b.alpha) / 100);
}

// ---- the sideboard ---------------------------------------------------------------------------

// The small four-wheel lock on drawer 2's front.
constexpr rt::Rect smallLockRect(rt::Rect f) { return {f.x + f.w / 2 - f.h * 0.66f, f.y + f.h * 0.1f, f.h * 1.32f, f.h * 0.48f}; }

// What drawer k's front f carries: its number on a brass plate, its pull, and the keyhole of
// drawer 1 or the small lock of drawer 2, showing `digits`.
void fittings(rt::Look& out, rt::Rect f, int k, std::string_view digits) {
  const rt::Rgb edge = mix(kP.metal, kBlack, 0.4f);
  const rt::Rect label{f.x + f.h * 0.1f, f.y + f.h * 0.1f, f.h * 0.34f, f.h * 0.32f};
  if (f.w > 2.5f * f.h) {
    roundRect(out, label, 3, mix(kP.metal, kWhite, 0.3f), edge, 1);
    text(out, label, k == 1 ? "1" : "2", label.h * 0.8f, kP.woodDark, rt::Align::Centre, true);
  }
  roundRect(out, {f.x + f.w * 0.36f, f.y + f.h * 0.7f, f.w * 0.28f, f.h * 0.11f}, f.h * 0.05f, kP.metal, edge, 1.5f);
  if (k == 1) add(out, keyhole({f.x + f.w / 2, f.y + f.h * 0.36f}, f.h * 0.3f, kP.metal, kP.woodDark));
  else add(out, digitLock(smallLockRect(f), digits, kP.metal));
}

// The sideboard as `v` sees it, drawer `open` (1 or 2; 0: none) pulled out, with its plant on
// the top; `fitted`, its drawers' fittings too (a close-up places its drawers' fronts instead).
rt::Look sideboard(const View& v, rt::Rect r, int open, bool fitted) {
  rt::Look out = cabinet(v, r, kSideboardStyle, open - 1);
  for (int k = 1; k <= 2 && fitted; ++k) fittings(out, cabinetDrawer(r, kSideboardStyle, k - 1), k, "");
  const rt::Point at = onQuad(tableTop(v, r, {.depth = kSideboardStyle.depth, .topBoard = kSideboardStyle.topBoard}), 0.16f, 0.55f);
  const float h = r.h * 1.05f;
  contactShadowAt(out, at.x - h * 0.2f, at.y - h * 0.04f, h * 0.4f, h * 0.08f, 0.4f);
  const std::size_t from = out.size();
  add(out, plant({at.x - h * 0.3f, at.y - h, h * 0.6f, h}, kPlantStyle));
  shade(out, from, {at.x - h * 0.3f, at.y - h, h * 0.6f, h}, v.light);
  return out;
}

// ---- the door ---------------------------------------------------------------------------------

// The snake plant standing on the floor at r, grounded and lit.
void officePlant(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {{r.x + r.w * 0.25f, r.y + r.h - 6, r.w * 0.5f, 6}, 0.05f}, 0.4f);
  const std::size_t from = out.size();
  add(out, plant(r, kPlantStyle));
  shade(out, from, r, v.light);
}

// The office door in its wall with the snake plant beside it.
rt::Look doorWall(bool open) {
  rt::Look bg = roomShell(kRoom, kDoorView);
  officePlant(bg, kDoorView, kDoorPlant);
  doorInWall(bg, kDoorView, kDoor, kDoorStyle, open);
  return bg;
}

// ---- the screens ------------------------------------------------------------------------------

void mainView(rt::Stage& stage) {
  rt::Look bg = roomShell(kRoom, kMain);
  glowAt(bg, kMainWindow.x - 60, kMainWindow.y - 50, kMainWindow.w + 120, kMainWindow.h + 100, kDaylight, 0.6f);
  glowAt(bg, kMainWindow.x - 50, kMain.horizon + 8, kMainWindow.w * 1.8f, 80, kDaylight, 0.5f);
  for (const rt::Rect& r : {kMainBoard, kMainClock}) wallShadow(bg, r, kMain.light);
  add(bg, rug({176, 374, 252, 44}, mix(kP.accent, kP.paper, 0.45f)));
  footShadow(bg, kMain, {kMainDesk, kDeskStyle.depth});
  footShadow(bg, kMain, {kMainSideboard, kSideboardStyle.depth});
  footShadow(bg, kMain, {{kMainBin.x + 6, kMainBin.y + kMainBin.h - 6, kMainBin.w - 12, 6}, 0.04f}, 0.35f);
  rt::ScreenDef& s = beginMainView(stage, 345, "Office", std::move(bg));

  place(s, "window_12", kMainWindow, window(kMainWindow, kP));
  place(s, "board_12", kMainBoard, corkBoard(kMain, kMainBoard));
  rt::Look clock = clockCase(kMain, kMainClock);
  constexpr Clock kSmall = clockIn(kMainClock);
  add(clock, clockDoor(kSmall.door));
  place(s, "clock_12", kMainClock, std::move(clock));
  place(s, "door_12", kMainDoor, door(kMain, kMainDoor, kDoorStyle));
  place(s, "table_12", kMainSideboardSpot, sideboard(kMain, kMainSideboard, 0, true));
  // The desk with the laptop and the book on it, the chair drawn up in front.
  rt::Look desk = table(kMain, kMainDesk, kDeskStyle);
  add(desk, laptopClosed({204, 234, 84, 17}, kP));
  closedBook(desk, kMain, {318, 244, 52, 6}, 0.1f);
  add(desk, officeChair(kMain, kMainChair));
  place(s, "desk_12", kMainDeskSpot, std::move(desk));
  place(s, "bin_12", kMainBin, wireBin(kMain, kMainBin));
}

void binView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  constexpr rt::Rect kDeskEnd{-400, 130, 500, 280};
  rt::Look bg = roomShell(kRoom, kFloor);
  footShadow(bg, kFloor, {kDeskEnd, kDeskStyle.depth});
  add(bg, table(kFloor, kDeskEnd, kDeskStyle));
  footShadow(bg, kFloor, {{kBin.x + 16, kBin.y + kBin.h - 8, kBin.w - 32, 8}, 0.05f}, 0.5f);
  add(bg, wireBin(kFloor, kBin));
  officePlant(bg, kFloor, {560, 150, 150, 260});
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (paperThere) place(s, "gethint_12", kPaperInBin, crumpledPaper(kPaperInBin));
}

void boardView(rt::Stage& stage, int n, std::string_view caption, bool handThere) {
  rt::Look bg = roomShell(kRoom, kWall);
  wallShadow(bg, kBoard, kWall.light, 0.4f);
  add(bg, corkBoard(kWall, kBoard));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // The hand is pinned through its pivot; the pin stays once it is taken.
  rt::Look hand = handThere ? item(kHandOnBoard, "Pointers112") : rt::Look{};
  pin(hand, {kHandOnBoard.x + kHandOnBoard.w * 0.26f, kHandOnBoard.y + kHandOnBoard.h * 0.79f}, kP.accent);
  if (handThere) place(s, "getpointer1_12", kHandOnBoard, std::move(hand));
  else add(s.background, hand);
}

// The desk; the chair in front of it or pushed aside, the eraser on the floor beneath.
void deskView(rt::Stage& stage, int n, std::string_view caption, bool chairMoved, bool eraserThere) {
  const View& v = kDeskView;
  rt::Look bg = roomShell(kRoom, v);
  glowAt(bg, -200, -100, 500, 420, kDaylight, 0.45f);
  footShadow(bg, v, {kDesk, kDeskDepth}, 0.45f);
  add(bg, table(v, kDesk, {.wood = kDeskStyle.wood, .depth = kDeskDepth, .topBoard = kDeskStyle.topBoard, .leg = kDeskStyle.leg}));
  add(bg, tableLamp({kDesk.x + kDesk.w - 112, kDesk.y - 176, 96, 178}, true, kP));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  place(s, "laptop_12", kDeskLaptop, laptopClosed(kDeskLaptop, kP));
  rt::Look book;
  closedBook(book, v, kDeskBook, 0.12f);
  place(s, "book_12", kDeskBookSpot, std::move(book));
  if (eraserThere) placeLying(s, "geteraser_12", kEraserOnFloor.centre(), kEraserOnFloor.w, kEraserOnFloor.h, "Eraser12", 130, 0.55f);
  const rt::Rect chair = chairMoved ? kChairAside : kChair;
  footShadow(s.background, v, {{chair.x + chair.w * 0.06f, chair.y + chair.h - 10, chair.w * 0.88f, 10}, 0.06f}, 0.4f);
  place(s, chairMoved ? "chair2_12" : "chair_12", chair, officeChair(v, chair));
}

// The book on the desk's top: shut (step 0), open with the clock hand in it (1), open (2).
void bookView(rt::Stage& stage, int n, std::string_view caption, int step) {
  const View& v = kDeskTopView;
  const rt::Rect r = step ? kOpenBook : kClosedBook;
  const Quad top = blockFaces(v, {r, kBookDepth}).top;
  rt::Look bg = roomShell(kDeskTopRoom, v);
  contactShadowAt(bg, r.x - 20, top[0].y - 4, r.w + 40, r.y + r.h - top[0].y + 30, 0.45f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn42");
  rt::Look book;
  if (step) openBook(book, v, r, kBookDepth);
  else closedBook(book, v, r, kBookDepth);
  place(s, step ? "closebook_12" : "openbook_12", {r.x, top[0].y, r.w, r.y + r.h - top[0].y}, std::move(book));
  if (step != 1) return;
  placeLying(s, "getpointer2_12", onQuad(top, 0.74f, 0.52f), 168, 112, "Pointers112", 160, 0.62f);
}

// The laptop open on the desk: before the CD, its dark screen and the slot that takes it; then
// the widget on its lit screen.
void laptopView(rt::Stage& stage, int n, std::string_view caption, const rt::WidgetClass* puzzle) {
  rt::ScreenDef& s = begin(stage, n, caption, laptopOnDesk(puzzle ? kScreenBlue : kScreenOff, puzzle), "back_btn42");
  if (!puzzle) {
    place(s, "openlaptop_12", kDiscSlot);
    return;
  }
  const rt::Rect sc = laptopScreen(kLaptop);
  rt::Look glow;
  rect(glow, sc, kScreenBlue);
  faint(glow, rt::PrimKind::Ellipse, {sc.x + sc.w * 0.04f, sc.y + sc.h * 0.04f, sc.w * 0.6f, sc.h * 0.6f}, 0x3F88B5, 0.22f);
  s.things.push_back(rt::widgetNode("laptop12_mc", sc, *puzzle, std::move(glow)));
}

// The window: `step` 0 grimy, 1 the grime rubbed off and key 1 taped to the glass, 2 clean.
void windowView(rt::Stage& stage, int n, std::string_view caption, int step) {
  rt::Look bg = roomShell(kRoom, kWall);
  glow(bg, inset(kWindow, -100), kDaylight, 0.5f);
  wallShadow(bg, kWindow, kWall.light, 0.3f);
  add(bg, window(kWindow, kP));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  rt::Look look;
  if (step == 0) {
    grime(look, kGrime);
    place(s, "useeraser_12", kGrime, std::move(look));
  } else if (step == 1) {
    look = item(kKeyOnPane, "Key112");
    for (float x : {0.2f, 0.66f}) faint(look, rt::PrimKind::Rect, {kKeyOnPane.x + kKeyOnPane.w * x, kKeyOnPane.y + 30, 18, 60}, 0xFFF6D8, 0.7f);
    place(s, "getkey1_12", kKeyOnPane, std::move(look));
  }
}

// Drawer k's front as the sideboard close up draws it, shut or pulled out.
rt::Look drawerFront(int k, bool out, std::string_view digits) {
  rt::Look look = drawerFace(kAbove, kSideboard, kSideboardStyle, k - 1, out);
  fittings(look, out ? cabinetDrawerOut(kAbove, kSideboard, kSideboardStyle, k - 1) : cabinetDrawer(kSideboard, kSideboardStyle, k - 1), k,
           digits);
  return look;
}

// The sideboard with drawer `open` pulled out (0: none) and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool thingThere, const Room12Content& c) {
  const View& v = kAbove;
  rt::Look bg = roomShell(kRoom, v);
  footShadow(bg, v, {kSideboard, kSideboardStyle.depth});
  add(bg, sideboard(v, kSideboard, open, false));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  for (int k = 1; k <= 2; ++k)
    if (k != open) place(s, numbered("opendrwr", k, "_12"), cabinetDrawer(kSideboard, kSideboardStyle, k - 1), drawerFront(k, false, c.drawerStart));
  if (open != 2) {
    // Once the lock is open, the shut drawer's wheels stay at its combination.
    const rt::Rect at = smallLockRect(cabinetDrawer(kSideboard, kSideboardStyle, 1));
    place(s, "locksolved_12", at, digitLock(at, c.drawerCombination, kP.metal), true).visible = false;
  }
  if (open == 0) return;
  if (thingThere) {
    placeLying(s, open == 1 ? "getspray_12" : "getkey2_12", onQuad(cabinetDrawerFloor(v, kSideboard, kSideboardStyle, open - 1), 0.5f, 0.5f), 140,
               64, open == 1 ? "Spray12" : "Key212", 104, 0.55f);
  }
  place(s, "closedrwr_12", cabinetDrawerOut(v, kSideboard, kSideboardStyle, open - 1), drawerFront(open, true, c.drawerCombination));
}

constexpr rt::Rect wheelRect(int k) {
  const float total = 4 * kWheelW + 3 * kWheelGap;
  const float x = kLockPlate.x + (kLockPlate.w - total) / 2 + static_cast<float>(k - 1) * (kWheelW + kWheelGap);
  return {x, kLockPlate.y + (kLockPlate.h - kWheelH) / 2, kWheelW, kWheelH};
}

// Drawer 2's front close up: its number plate, and the lock's brass plate with its four wheels.
void lockView(rt::Stage& stage, const Room12Content& c) {
  rt::Look bg = roomShell(kRoom, kWall);
  const rt::Rgb front = mix(kSideboardStyle.body, kWhite, 0.06f);
  rect(bg, inset(kLockFront, -40), kSideboardStyle.body, mix(kSideboardStyle.body, kBlack, 0.5f), 2);
  const std::size_t from = bg.size();
  rect(bg, kLockFront, front, mix(front, kBlack, 0.5f), 2);
  rect(bg, inset(kLockFront, 16), mix(front, kBlack, 0.06f));
  shade(bg, from, kLockFront, kWall.light);
  const rt::Rect label{kLockFront.x + 30, kLockFront.y + 26, 50, 46};
  roundRect(bg, label, 4, mix(kP.metal, kWhite, 0.3f), mix(kP.metal, kBlack, 0.4f), 1.5f);
  text(bg, label, "2", 34, kP.woodDark, rt::Align::Centre, true);
  roundRect(bg, kLockPlate, 18, kP.metal, mix(kP.metal, kBlack, 0.45f), 3);
  softShadow(bg, 12, 6, 8, 0.4f);
  rt::ScreenDef& s = begin(stage, 366, "Drawer 2 lock", std::move(bg), "back_btn43");
  lockWheels(s, wheelRect(1), kWheelW + kWheelGap, c.drawerStart, {.tail = "_12", .fontSize = 60});
}

// What the clock close up shows: its dials bare, with the hands to set, solved and shut, open
// with the CD inside, open and empty.
enum class ClockShows : std::uint8_t { Bare, Hands, Shut, OpenWithCd, Open };

void clockView(rt::Stage& stage, int n, std::string_view caption, ClockShows shows, const Room12Content& c) {
  constexpr Clock k = clockIn(kClockCase);
  const float R = k.radius;
  const rt::Rect d = k.door;
  rt::Look bg = roomShell(kRoom, kWall);
  wallShadow(bg, kClockCase, kWall.light, 0.4f);
  add(bg, clockCase(kWall, kClockCase));
  if (shows >= ClockShows::Shut) {
    add(bg, hourHand(k.hour, R, static_cast<float>(hourTarget(c))));
    add(bg, minuteHand(k.minute, R, static_cast<float>(minuteTarget(c))));
  }
  // Open, the little door swings out on its left hinge from the dark inside.
  rt::Look leaf;
  const rt::Rect swung{d.x - d.w * 0.3f, d.y - 8, d.w * 0.3f, d.h + 16};
  if (shows >= ClockShows::OpenWithCd) {
    rect(bg, d, mix(kP.woodDark, kBlack, 0.5f));
    shadeBelow(bg, d, 0.5f);
    shapeIn(leaf, swung, {1, 0.06f, 1, 0.94f, 0, 1, 0, 0}, mix(kP.wood, kP.woodDark, 0.2f), kP.woodDark, 2);
  } else if (shows != ClockShows::Shut) {
    add(bg, clockDoor(d));
  }
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  switch (shows) {
    case ClockShows::Bare: {
      // The bare pivots are where the hands go; the whole face takes them.
      rt::Look face;
      pivot(face, k.hour, 8);
      pivot(face, k.minute, 8);
      place(s, "useclock_12", {k.hour.x - R, k.hour.y - R, k.minute.x - k.hour.x + 2 * R, 2 * R}, std::move(face));
      break;
    }
    case ClockShows::Hands:
      place(s, "phrs_12", handRect(k.hour, R * kHourLen), hourHand(k.hour, R, 0)).rotation = rt::normaliseRotation(c.hourStart);
      place(s, "pmins_12", handRect(k.minute, R * kMinuteLen), minuteHand(k.minute, R, 0)).rotation = rt::normaliseRotation(c.minuteStart);
      break;
    case ClockShows::Shut: place(s, "openclock_12", d, clockDoor(d)); break;
    case ClockShows::OpenWithCd: {
      add(s.background, leaf);
      const rt::Rect cd{d.x + d.w / 2 - 48, d.y + d.h / 2 - 38, 96, 76};
      place(s, "getcd_12", cd, compactDisc(cd));
      break;
    }
    case ClockShows::Open: place(s, "closeclock_12", swung, std::move(leaf)); break;
  }
}

// The door shut, or open on the corridor, the way on marked by a sign as offices mark theirs.
void doorView(rt::Stage& stage, int n, std::string_view caption, bool open) {
  rt::ScreenDef& s = begin(stage, n, caption, doorWall(open));
  const rt::Rect way = doorOpening(kDoor);
  if (!open) {
    place(s, "opendoor_12", way);
    return;
  }
  rt::Look beyond;
  corridorBeyond(beyond, way, 0xE4E9EC, 0x8C8F94, 0xFFFFF0);
  jambShade(beyond, way);
  Palette sign = kP;
  sign.accent = kP.woodDark;
  nextLevelSign(beyond, way, sign);
  place(s, "endlevel_12", way, std::move(beyond));
}

// ---- the laptop puzzle's states ---------------------------------------------------------------

rt::Rect puzzleScreen() { return laptopScreen(kLaptop); }

constexpr float kTileSize = 54, kTileGap = 2;

rt::Rect cellRect(int n) {
  const rt::Rect s = puzzleScreen();
  const float gw = kLaptop12Columns * kTileSize + (kLaptop12Columns - 1) * kTileGap;
  const float gh = kLaptop12Rows * kTileSize + (kLaptop12Rows - 1) * kTileGap;
  const float x0 = s.x + (s.w - gw) / 2, y0 = s.y + (s.h - gh) / 2;
  const int row = (n - 1) / kLaptop12Columns, col = (n - 1) % kLaptop12Columns;
  return {x0 + static_cast<float>(col) * (kTileSize + kTileGap), y0 + static_cast<float>(row) * (kTileSize + kTileGap), kTileSize, kTileSize};
}

bool isTile(int n) { return std::find(kLaptop12Tiles.begin(), kLaptop12Tiles.end(), n) != kLaptop12Tiles.end(); }

void startState(rt::StateDef& st) {
  const rt::Rect s = puzzleScreen();
  const rt::Rect b{s.x + s.w / 2 - 130, s.y + s.h / 2 - 80, 260, 160};
  rt::Look look;
  roundRect(look, b, 14, 0x2B5570, 0x7FB7D9, 3);
  const rt::Rect mini{b.x + 16, b.y + 20, 112, 80};
  add(look, townPicture(mini));
  outline(look, mini, 0x10202A, 1.5f);
  text(look, {mini.x + mini.w + 8, b.y + 40, b.w - mini.w - 30, 40}, "Start", 30, kWhite, rt::Align::Left, true);
  text(look, {b.x + 6, b.y + 114, b.w - 12, 30}, "Turn every piece upright", 18, 0xCFE3F0, rt::Align::Centre);
  st.parts = {rt::hotspot("openpuz_12", b, std::move(look))};
}

void tilesState(rt::StateDef& st, const Room12Content& c) {
  st.parts.clear();
  // The five fixed pieces, already upright, under the tiles.
  rt::Look fixed;
  for (int n = 1; n <= kLaptop12Columns * kLaptop12Rows; ++n)
    if (!isTile(n)) add(fixed, townCell(cellRect(n), n));
  st.parts.push_back(rt::picture("laptop12_fixed", puzzleScreen(), std::move(fixed)));
  for (std::size_t i = 0; i < kLaptop12Tiles.size(); ++i) {
    const int n = kLaptop12Tiles[i];
    const rt::Rect r = cellRect(n);
    rt::NodeDef t = rt::hotspot(numbered("puz", n, "_12"), r, townCell(r, n));
    t.rotation = rt::normaliseRotation(c.tileTurns[i]);
    st.parts.push_back(std::move(t));
  }
}

void solvedState(rt::StateDef& st, const Room12Content& c) {
  const rt::Rect s = puzzleScreen();
  rt::Look look;
  const float ph = s.h - 40, pw = ph * kLaptop12Columns / kLaptop12Rows;
  const rt::Rect pic{s.x + 14, s.y + 20, pw, ph};
  add(look, townPicture(pic));
  outline(look, pic, 0x10202A, 2);
  const float rx = pic.x + pic.w + 12, rw = s.x + s.w - rx - 10;
  // Drawer 2's name, then the digits that open it.
  text(look, {rx, s.y + 100, rw, 30}, "Drawer 2", 24, kWhite, rt::Align::Centre, true);
  screenDigits(look, rx, rw, s.y + 150, c.drawerCombination, 34, 5, 56, 36);
  st.parts = {rt::picture("solved_12", s, std::move(look))};
}

}  // namespace

void laptop12Puzzle(rt::WidgetClass& cls, const Room12Content& content) {
  checkContent(content);
  if (cls.name.empty()) cls.name = "laptop12_mc_718";
  if (cls.states.empty()) cls.states.resize(3);
  if (cls.states.size() != 3) throw std::logic_error("laptop12_mc_718 has three states, as its art draws");
  startState(cls.states[0]);
  tilesState(cls.states[1], content);
  solvedState(cls.states[2], content);
}

void sprayedPaperClue(rt::StateDef& state, rt::Rect slot, const Room12Content& content) {
  checkContent(content);
  // Made when the close-up first shows it.
  state.parts.push_back(rt::picture(
      "paper12_clue", slot, rt::LookSource::later([slot, &content] {
        const Palette& p = kP;
        rt::Look look;
        rect(look, slot, p.paper);
        // What the spray brings out: the clock with the hands at the time, and the time itself.
        faint(look, rt::PrimKind::Ellipse, inset(slot, 4), 0xF4A6B8, 0.35f);
        const float r = std::min(slot.w * 0.17f, slot.h * 0.2f);
        const rt::Point hc{slot.x + slot.w * 0.27f, slot.y + r + 10}, mc{slot.x + slot.w * 0.73f, slot.y + r + 10};
        // The clock's two dials as the clock draws them, small and without numerals, so their hands
        // reach nearly to the marks.
        dial(look, hc, r, false);
        dial(look, mc, r, true);
        add(look, hand(hc, static_cast<float>(hourTarget(content)), r * 0.62f, r * 0.12f));
        add(look, hand(mc, static_cast<float>(minuteTarget(content)), r * 0.82f, r * 0.09f));
        text(look, {hc.x - 50, hc.y + r + 2, 100, 22}, "HOURS", 18, p.ink, rt::Align::Centre, true);
        text(look, {mc.x - 50, mc.y + r + 2, 100, 22}, "MINUTES", 18, p.ink, rt::Align::Centre, true);
        const std::string minutes = (content.clockMinute < 10 ? "0" : "") + std::to_string(content.clockMinute);
        text(look, {slot.x, hc.y + r + 28, slot.w, slot.y + slot.h - (hc.y + r + 28)},
             std::to_string(content.clockHour) + ":" + minutes, 52, 0xB0243A, rt::Align::Centre, true);
        return look;
      })));
}

namespace {

// Every screen of the room: which view makes it, with what, and its caption. One table and one
// maker for all of them, rather than a maker apiece.
enum class Makes : std::uint8_t { Main, Bin, Board, Desk, Book, Laptop, Window, Drawers, Lock, Clock, Door };
using Row = ScreenRow<Makes>;  // a, b: the view's settings, what is there and what stands open
using enum Makes;
constexpr auto kOpenWithCd = static_cast<std::uint8_t>(ClockShows::OpenWithCd);
constexpr Row kScreens[] = {
    {345, Main, 0, 0, "Office"},
    {346, Bin, 1, 0, "Bin (paper)"},
    {347, Bin, 0, 0, "Bin"},
    {348, Board, 1, 0, "Board (clock hand)"},
    {349, Board, 0, 0, "Board"},
    {350, Desk, 0, 0, "Desk"},
    {351, Desk, 1, 1, "Desk (chair moved, eraser)"},
    {352, Desk, 1, 0, "Desk (chair moved)"},
    {353, Book, 0, 0, "Book"},
    {354, Book, 1, 0, "Book (open, clock hand)"},
    {355, Book, 2, 0, "Book (open)"},
    {356, Laptop, 0, 0, "Laptop"},
    {357, Laptop, 1, 0, "Laptop screen"},
    {358, Window, 0, 0, "Window"},
    {359, Window, 1, 0, "Window (key)"},
    {360, Window, 2, 0, "Window (clean)"},
    {361, Drawers, 0, 0, "Sideboard"},
    {362, Drawers, 1, 1, "Drawer 1 (open, spray)"},
    {363, Drawers, 1, 0, "Drawer 1 (open)"},
    {364, Drawers, 2, 1, "Drawer 2 (open, key)"},
    {365, Drawers, 2, 0, "Drawer 2 (open)"},
    {366, Lock, 0, 0, "Drawer 2 lock"},
    {367, Clock, static_cast<std::uint8_t>(ClockShows::Hands), 0, "Clock (hands)"},
    {368, Clock, static_cast<std::uint8_t>(ClockShows::Shut), 0, "Clock"},
    {369, Clock, kOpenWithCd, 0, "Clock (open, CD)"},
    {370, Clock, static_cast<std::uint8_t>(ClockShows::Open), 0, "Clock (open)"},
    {371, Door, 0, 0, "Door"},
    {372, Door, 1, 0, "Door (open)"},
    {373, Clock, static_cast<std::uint8_t>(ClockShows::Bare), 0, "Clock (no hands)"},
};

void makeScreen(rt::Stage& stage, const Row& r, const Room12Content& c, const rt::WidgetClass& puzzle) {
  switch (r.view) {
    case Main: mainView(stage); break;
    case Bin: binView(stage, r.n, r.caption, r.a); break;
    case Board: boardView(stage, r.n, r.caption, r.a); break;
    case Desk: deskView(stage, r.n, r.caption, r.a, r.b); break;
    case Book: bookView(stage, r.n, r.caption, r.a); break;
    case Laptop: laptopView(stage, r.n, r.caption, r.a ? &puzzle : nullptr); break;
    case Window: windowView(stage, r.n, r.caption, r.a); break;
    case Drawers: drawersView(stage, r.n, r.caption, r.a, r.b, c); break;
    case Lock: lockView(stage, c); break;
    case Clock: clockView(stage, r.n, r.caption, static_cast<ClockShows>(r.a), c); break;
    case Door: doorView(stage, r.n, r.caption, r.a); break;
  }
}

}  // namespace

void room12(rt::Stage& stage, const Room12Content& content, const rt::WidgetClass& laptopPuzzleClass) {
  checkContent(content);
  laterEach(stage, kScreens, [&stage, &content, &laptopPuzzleClass](const Row& r) { makeScreen(stage, r, content, laptopPuzzleClass); });
}

}  // namespace art
