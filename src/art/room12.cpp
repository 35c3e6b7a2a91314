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

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kHandInk = 0x1F1F24;
constexpr rt::Rgb kScreenOff = 0x15191E;
constexpr rt::Rgb kScreenBlue = 0x1E3A52;
constexpr rt::Rgb kEraserPink = 0xE88AA6;
constexpr rt::Rgb kBookBlue = 0x2F5E8E;

// An office: pale blue-grey walls, oak boards, a teal chair.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xD3DDE2,
      .floor = 0x9C7A58,
      .wood = 0x8E6238,
      .woodDark = 0x4E331D,
      .metal = 0xC9A24A,
      .fabric = 0x2F7D7A,
      .accent = 0x3E6E8E,
      .ink = 0x263238,
      .paper = 0xFFFDF4,
  };
  return p;
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 330;
constexpr rt::Rect kMainWindow{36, 46, 150, 130};
constexpr rt::Rect kMainBoard{212, 50, 170, 112};
constexpr rt::Rect kMainClock{410, 34, 130, 150};
constexpr rt::Rect kMainDoor{592, 70, 120, 272};
constexpr rt::Rect kMainDesk{196, 206, 240, 150};
constexpr rt::Rect kMainSideboard{452, 246, 126, 96};
constexpr rt::Rect kMainBin{62, 282, 80, 92};

// Bin.
constexpr rt::Rect kBin{280, 170, 200, 236};
constexpr rt::Rect kPaperInBin{318, 138, 124, 80};

// Board.
constexpr rt::Rect kBoard{130, 36, 480, 340};
constexpr rt::Rect kHandOnBoard{292, 176, 170, 60};

// Desk.
constexpr rt::Rect kDeskTop{50, 222, 640, 30};
constexpr rt::Rect kDeskLaptop{110, 160, 200, 72};
constexpr rt::Rect kDeskBook{420, 188, 150, 44};
constexpr rt::Rect kChair{286, 236, 150, 188};
constexpr rt::Rect kChairAside{540, 236, 150, 188};
constexpr rt::Rect kEraserOnFloor{304, 366, 116, 56};

// Book.
constexpr rt::Rect kClosedBook{240, 110, 290, 230};
constexpr rt::Rect kOpenBook{140, 96, 460, 270};
constexpr rt::Rect kHandInBook{392, 200, 170, 56};

// Laptop.
constexpr rt::Rect kLaptop{90, 6, 620, 418};
constexpr rt::Rect kDiscSlot{452, 350, 200, 60};

// Window.
constexpr rt::Rect kWindow{160, 26, 420, 380};
constexpr rt::Rect kScribble{382, 222, 160, 120};
constexpr rt::Rect kKeyOnPane{404, 250, 116, 64};

// Sideboard.
constexpr rt::Rect kSideboard{110, 120, 520, 290};
constexpr float kDrawerPull = 74;

// Lock.
constexpr rt::Rect kLockPlate{140, 76, 460, 300};
constexpr float kWheelW = 92, kWheelH = 190, kWheelGap = 20;

// Clock.
constexpr rt::Rect kClockCase{130, 16, 460, 404};
constexpr rt::Point kHourPivot{255, 146};
constexpr rt::Point kMinutePivot{465, 146};
constexpr float kDialR = 104;
constexpr rt::Rect kClockDoor{196, 292, 328, 118};
constexpr rt::Rect kCdInClock{300, 306, 120, 92};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 404};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainDesk, kBannerArea) && !overlaps(kMainBin, kBannerArea));
static_assert(!overlaps(kChair, kBannerArea) && !overlaps(kChairAside, kItemBar) && !overlaps(kEraserOnFloor, kBannerArea));
static_assert(!overlaps(kDiscSlot, kBannerArea) && !overlaps(kClockDoor, kBannerArea) && !overlaps(kBin, kBannerArea));
static_assert(kClockCase.x + kClockCase.w <= kItemBar.x && kClockCase.y + kClockCase.h <= kBannerArea.y);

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

// The office's light is its window, left of everything else in the main view: every nearer
// view has it on the left.
constexpr rt::Point kLight{-60, 60};
constexpr float kLightX = kLight.x;

// The walls every view of the room stands in: striped paint above a white skirting, oak
// boards, over the bled stage, lit from `light`.
rt::Look roomWalls(float floorY, rt::Point light = kLight) {
  const Palette& p = roomPalette();
  rt::Look out;
  litWalls(out, floorY, p.wall, p.floor, light);
  for (float x = -128; x < 960; x += 64) faint(out, rt::PrimKind::Rect, {x, 0, 32, floorY}, p.accent, 0.08f);
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.35f);
  for (float y = floorY + 14; y < kBledBottom; y += 18 + (y - floorY) * 0.25f)
    line(out, {-160, y}, {960, y}, seam, 1.5f);
  rect(out, {-160, floorY - 12, 1120, 12}, 0xF2F2EE);
  return out;
}

// A soft shadow where a thing stands on a surface, a little wider and deeper than r.
void floorShadow(rt::Look& out, rt::Rect r, float strength = 0.4f) {
  contactShadow(out, {r.x - 12, r.y - r.h * 0.4f, r.w + 24, r.h * 1.8f}, strength);
}

rt::NodeDef backHotspot(std::string_view name) { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

}  // namespace

// ---- content -----------------------------------------------------------------------------

int hourTarget(const Room12Content& c) { return rt::normaliseRotation(30 * (c.clockHour % 12)); }
int minuteTarget(const Room12Content& c) { return rt::normaliseRotation(6 * c.clockMinute); }

namespace {

void checkContent(const Room12Content& c) {
  auto digits = [](std::string_view s) { return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; }); };
  if (!digits(c.drawerCombination))
    throw std::invalid_argument("room 12's drawer lock takes four digits, not \"" + std::string(c.drawerCombination) + "\"");
  if (!digits(c.drawerStart))
    throw std::invalid_argument("room 12's drawer lock starts on four digits, not \"" + std::string(c.drawerStart) + "\"");
  if (c.clockHour < 1 || c.clockHour > 12 || c.clockMinute < 0 || c.clockMinute > 55 || c.clockMinute % 5 != 0)
    throw std::invalid_argument("room 12's clock shows hours 1 to 12 and minutes in fives, not " + std::to_string(c.clockHour) + ":" +
                                std::to_string(c.clockMinute));
  if (c.hourStart % 30 != 0 || c.minuteStart % 30 != 0)
    throw std::invalid_argument("room 12's hands stand on the twelve marks of their dials");
  if (rt::normaliseRotation(c.hourStart) == hourTarget(c) && rt::normaliseRotation(c.minuteStart) == minuteTarget(c))
    throw std::invalid_argument("room 12's hands must not start at the paper's time");
  bool turned = false;
  for (std::size_t i = 0; i < c.tileTurns.size(); ++i) {
    if (c.tileTurns[i] % 90 != 0) throw std::invalid_argument("room 12's tiles turn by quarters, not " + std::to_string(c.tileTurns[i]));
    const bool tested = std::find(c.untestedTiles.begin(), c.untestedTiles.end(), kLaptop12Tiles[i]) == c.untestedTiles.end();
    turned = turned || (tested && rt::normaliseRotation(c.tileTurns[i]) != 0);
  }
  if (!turned) throw std::invalid_argument("room 12's tested tiles all start upright: the puzzle could never be solved");
  for (int u : c.untestedTiles)
    if (std::find(kLaptop12Tiles.begin(), kLaptop12Tiles.end(), u) == kLaptop12Tiles.end())
      throw std::invalid_argument("room 12 has no tile " + std::to_string(u));
  if (c.untestedTiles[0] == c.untestedTiles[1]) throw std::invalid_argument("room 12 leaves two different tiles untested");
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

void birdShapes(std::vector<Shape>& s, float x, float y, float w) {
  s.push_back({bar({x - w, y - w * 0.55f}, {x, y}, w * 0.22f), 0x2E3A46});
  s.push_back({bar({x, y}, {x + w, y - w * 0.55f}, w * 0.22f), 0x2E3A46});
}

// A cloud with a flat underside and a puffy top.
void cloudShapes(std::vector<Shape>& s, float x0, float x1, float bottom) {
  const float w = x1 - x0;
  s.push_back({ellipsePts(x0 + w * 0.3f, bottom - w * 0.12f, w * 0.22f, w * 0.16f), kWhite});
  s.push_back({ellipsePts(x0 + w * 0.58f, bottom - w * 0.2f, w * 0.26f, w * 0.22f), kWhite});
  s.push_back({ellipsePts(x0 + w * 0.8f, bottom - w * 0.1f, w * 0.18f, w * 0.12f), kWhite});
  s.push_back({box(x0 + w * 0.1f, bottom - w * 0.12f, x0 + w * 0.96f, bottom), kWhite});
}

void houseShapes(std::vector<Shape>& s, float x0, float x1, float wallTop, float ground, float apex, rt::Rgb wall, rt::Rgb roof) {
  const float mid = (x0 + x1) / 2, w = x1 - x0;
  s.push_back({box(x0 + w * 0.68f, apex + (wallTop - apex) * 0.25f, x0 + w * 0.8f, wallTop - 0.1f), 0x8A4B3A});  // chimney
  s.push_back({box(x0, wallTop, x1, ground), wall});
  s.push_back({{{x0 - 0.08f, wallTop + 0.02f}, {mid, apex}, {x1 + 0.08f, wallTop + 0.02f}}, roof});
}

void windowShape(std::vector<Shape>& s, float x, float y, float w, float h) {
  s.push_back({box(x, y, x + w, y + h), 0x3E5D75});
  s.push_back({box(x + w * 0.1f, y + h * 0.1f, x + w * 0.9f, y + h * 0.45f), 0xBFE3F2});
  s.push_back({box(x + w * 0.1f, y + h * 0.55f, x + w * 0.9f, y + h * 0.9f), 0xBFE3F2});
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

void treeShapes(std::vector<Shape>& s, float cx, float crownY, float rx, float ry, float ground) {
  s.push_back({box(cx - 0.07f, crownY, cx + 0.07f, ground), 0x6B4A2A});
  s.push_back({ellipsePts(cx, crownY, rx, ry), 0x3F8A45});
  s.push_back({ellipsePts(cx - rx * 0.3f, crownY - ry * 0.35f, rx * 0.45f, ry * 0.35f), 0x57A35C});
}

void carShapes(std::vector<Shape>& s, float x0, float x1, float road, rt::Rgb body) {
  const float w = x1 - x0;
  s.push_back({{{x0 + w * 0.22f, road - 0.3f}, {x0 + w * 0.7f, road - 0.3f}, {x0 + w * 0.84f, road - 0.16f}, {x0 + w * 0.12f, road - 0.16f}}, body});
  s.push_back({box(x0 + w * 0.28f, road - 0.27f, x0 + w * 0.66f, road - 0.17f), 0xBFE3F2});
  s.push_back({box(x0, road - 0.17f, x1, road - 0.04f), body});
  for (float wx : {x0 + w * 0.22f, x0 + w * 0.78f}) s.push_back({ellipsePts(wx, road - 0.03f, 0.09f, 0.09f, 16), 0x222222});
}

const std::vector<Shape>& townShapes() {
  static const std::vector<Shape> shapes = [] {
    std::vector<Shape> s;
    // Sky in three bands, hills, grass, the road with its kerb and centre line.
    s.push_back({box(0, 0, 7, 1), kSkyTop});
    s.push_back({box(0, 1, 7, 2), kSkyMid});
    s.push_back({box(0, 2, 7, 2.7f), kSkyLow});
    s.push_back({ellipsePts(1.2f, 2.62f, 1.6f, 0.32f), 0x93C47D});
    s.push_back({ellipsePts(5.6f, 2.6f, 1.9f, 0.36f), 0x8BBE73});
    s.push_back({box(0, 2.58f, 7, 5), kGrass});
    s.push_back({box(0, 4.3f, 7, 5), kRoad});
    s.push_back({box(0, 4.26f, 7, 4.34f), 0xD7D7D2});
    for (float x = 0.15f; x < 7; x += 0.6f) s.push_back({box(x, 4.62f, x + 0.32f, 4.68f), 0xF1F1E8});

    // Row 1: birds, the sun (tile 2), a cloud, the spire, a balloon; clouds over the fixed corner.
    birdShapes(s, 0.35f, 0.42f, 0.16f);
    birdShapes(s, 0.66f, 0.66f, 0.12f);
    sunShapes(s, {1.5f, 0.5f});
    cloudShapes(s, 2.08f, 2.94f, 0.72f);
    s.push_back({bar({3.5f, 0.34f}, {3.5f, 0.08f}, 0.04f), 0x5A4A36});
    s.push_back({{{3.52f, 0.08f}, {3.8f, 0.16f}, {3.52f, 0.24f}}, 0xD24B3E});
    s.push_back({{{3.06f, 1.0f}, {3.5f, 0.3f}, {3.94f, 1.0f}}, 0x7E4A3A});
    s.push_back({ellipsePts(4.5f, 0.38f, 0.24f, 0.28f), 0xE0603F});
    s.push_back({bar({4.5f, 0.1f}, {4.5f, 0.66f}, 0.08f), 0xF2C14E});
    for (float dx : {-0.1f, 0.1f}) s.push_back({bar({4.5f + dx * 1.6f, 0.58f}, {4.5f + dx * 0.6f, 0.8f}, 0.02f), 0x5A4A36});
    s.push_back({box(4.42f, 0.78f, 4.58f, 0.9f), 0x8A5A34});
    cloudShapes(s, 5.2f, 6.7f, 0.75f);
    birdShapes(s, 6.3f, 0.3f, 0.12f);

    // Row 2: a tree top, a roof, a cloud, the tower's dial (tile 11), a wide roof, a cypress.
    treeShapes(s, 0.5f, 1.9f, 0.42f, 0.55f, 3.3f);
    houseShapes(s, 1.12f, 1.9f, 2.28f, 3.4f, 1.48f, 0xE8D5B0, 0xB5483B);
    cloudShapes(s, 2.1f, 2.8f, 1.55f);
    s.push_back({box(3, 1, 4, 4.3f), kStone});
    towerDialShapes(s, {3.5f, 1.5f});
    houseShapes(s, 4.22f, 5.7f, 2.32f, 3.5f, 1.42f, 0xF0E2C4, 0x4F6D8C);
    s.push_back({bar({6.5f, 3.4f}, {6.5f, 2.9f}, 0.1f), 0x6B4A2A});
    s.push_back({{{6.5f, 1.12f}, {6.78f, 2.1f}, {6.7f, 2.95f}, {6.3f, 2.95f}, {6.22f, 2.1f}}, 0x2F6F3A});

    // Row 3: windows and doors, the tower's arched window, a lamp post.
    windowShape(s, 1.26f, 2.45f, 0.22f, 0.3f);
    s.push_back({box(1.58f, 2.86f, 1.78f, 3.4f), 0x7A4A2A});
    s.push_back({bar({2.5f, 3.3f}, {2.5f, 2.3f}, 0.06f), 0x3A3A3A});
    s.push_back({{{2.38f, 2.3f}, {2.62f, 2.3f}, {2.56f, 2.14f}, {2.44f, 2.14f}}, 0xF7D154});
    s.push_back({{{2.36f, 2.14f}, {2.64f, 2.14f}, {2.5f, 2.04f}}, 0x3A3A3A});
    archShapes(s, 3.32f, 3.68f, 2.2f, 2.8f, 0x3E5D75);
    for (float y = 3.05f; y < 4.2f; y += 0.28f) s.push_back({box(3, y, 4, y + 0.025f), 0xB09E78});
    windowShape(s, 4.36f, 2.5f, 0.24f, 0.32f);
    windowShape(s, 4.78f, 2.5f, 0.24f, 0.32f);
    s.push_back({box(5.26f, 2.84f, 5.5f, 3.5f), 0x2F5E8E});
    s.push_back({ellipsePts(5.3f, 3.18f, 0.025f, 0.025f, 8), 0xF2C14E});

    // Row 4: a fence, flowers, the tower's door, a bench, a letter box, a bush.
    for (float x = 1.1f; x < 2.9f; x += 0.22f) s.push_back({{{x, 3.95f}, {x, 3.62f}, {x + 0.06f, 3.54f}, {x + 0.12f, 3.62f}, {x + 0.12f, 3.95f}}, 0xF4EFE6});
    s.push_back({box(1.05f, 3.7f, 2.95f, 3.75f), 0xF4EFE6});
    for (int i = 0; i < 3; ++i) {
      const float fx = 1.3f + 0.3f * static_cast<float>(i);
      s.push_back({bar({fx, 3.96f}, {fx, 3.76f}, 0.03f), 0x2F6F3A});
      s.push_back({ellipsePts(fx, 3.74f, 0.06f, 0.06f, 12), i == 1 ? 0xF2C14Eu : 0xE0603Fu});
    }
    archShapes(s, 3.28f, 3.72f, 3.5f, 4.3f, 0x6B4A2A);
    s.push_back({ellipsePts(3.64f, 3.95f, 0.03f, 0.03f, 8), 0xF2C14E});
    s.push_back({box(4.2f, 3.8f, 4.85f, 3.86f), 0x8A5A34});
    s.push_back({box(4.2f, 3.66f, 4.85f, 3.72f), 0x8A5A34});
    for (float lx : {4.26f, 4.76f}) s.push_back({box(lx, 3.86f, lx + 0.04f, 4.1f), 0x3A3A3A});
    s.push_back({box(5.46f, 3.8f, 5.52f, 4.22f), 0x3A3A3A});
    s.push_back({box(5.3f, 3.62f, 5.66f, 3.82f), 0x2F5E8E});
    s.push_back({box(5.62f, 3.5f, 5.66f, 3.7f), 0xD24B3E});
    s.push_back({ellipsePts(6.45f, 3.98f, 0.42f, 0.24f), 0x3F8A45});
    s.push_back({ellipsePts(6.3f, 3.9f, 0.05f, 0.05f, 10), 0xE0603F});
    s.push_back({ellipsePts(6.6f, 3.86f, 0.05f, 0.05f, 10), 0xF2C14E});

    // Row 5: the path from the tower down to the road, cars, a road sign, a cone.
    s.push_back({{{3.3f, 4.26f}, {3.7f, 4.26f}, {3.86f, 5}, {3.14f, 5}}, 0xD9C9A6});
    carShapes(s, 2.1f, 2.86f, 4.9f, 0xD24B3E);
    s.push_back({box(4.46f, 4.36f, 4.52f, 4.95f), 0x5A5A5A});
    s.push_back({ellipsePts(4.49f, 4.4f, 0.14f, 0.14f, 20), 0xD24B3E});
    s.push_back({box(4.4f, 4.37f, 4.58f, 4.43f), kWhite});
    carShapes(s, 5.1f, 5.9f, 4.9f, 0x2F5E8E);
    s.push_back({{{6.5f, 4.42f}, {6.66f, 4.86f}, {6.34f, 4.86f}}, 0xF08A24});
    s.push_back({box(6.28f, 4.86f, 6.72f, 4.92f), 0xF08A24});
    s.push_back({{{6.44f, 4.6f}, {6.56f, 4.6f}, {6.6f, 4.7f}, {6.4f, 4.7f}}, kWhite});
    // The corner bottom left: a wooden sign pointing along the road.
    s.push_back({box(0.9f, 3.5f, 0.98f, 4.28f), 0x6B4A2A});
    s.push_back({{{0.4f, 3.54f}, {1.3f, 3.54f}, {1.46f, 3.7f}, {1.3f, 3.86f}, {0.4f, 3.86f}}, 0x8A5A34});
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

// A wire waste bin, wider at the top.
rt::Look binLook(rt::Rect r) {
  const rt::Rgb metal = 0x7C8790, dark = 0x4D565E;
  rt::Look out;
  floorShadow(out, {r.x + r.w * 0.05f, r.y + r.h * 0.9f, r.w * 0.9f, r.h * 0.14f}, 0.25f);
  polygon(out, {{r.x, r.y + r.h * 0.08f}, {r.x + r.w, r.y + r.h * 0.08f}, {r.x + r.w * 0.86f, r.y + r.h}, {r.x + r.w * 0.14f, r.y + r.h}},
       metal, dark, 2);
  for (int i = 1; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    line(out, {r.x + r.w * t, r.y + r.h * 0.1f}, {r.x + r.w * (0.14f + 0.72f * t), r.y + r.h * 0.98f}, dark, 1.5f);
  }
  ellipse(out, {r.x, r.y, r.w, r.h * 0.16f}, mix(metal, kBlack, 0.45f), dark, 2);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  return out;
}

// A crumpled ball of paper.
rt::Look crumpledPaper(rt::Rect r) {
  const rt::Rgb paper = roomPalette().paper, crease = 0xC9BFA8;
  rt::Look out;
  polygon(out, {{r.x + r.w * 0.1f, r.y + r.h * 0.4f}, {r.x + r.w * 0.3f, r.y + r.h * 0.05f}, {r.x + r.w * 0.62f, r.y}, {r.x + r.w * 0.95f, r.y + r.h * 0.3f},
             {r.x + r.w, r.y + r.h * 0.7f}, {r.x + r.w * 0.7f, r.y + r.h}, {r.x + r.w * 0.3f, r.y + r.h * 0.95f}, {r.x, r.y + r.h * 0.75f}},
       paper, crease, 2);
  line(out, {r.x + r.w * 0.3f, r.y + r.h * 0.1f}, {r.x + r.w * 0.55f, r.y + r.h * 0.9f}, crease, 2);
  line(out, {r.x + r.w * 0.1f, r.y + r.h * 0.45f}, {r.x + r.w * 0.9f, r.y + r.h * 0.35f}, crease, 2);
  return out;
}

// A clock hand lying flat across r, tip to the right.
rt::Look looseHand(rt::Rect r, bool minute) {
  rt::Look out;
  floorShadow(out, {r.x + 4, r.y + r.h * 0.6f, r.w - 8, r.h * 0.4f}, 0.18f);
  const float cy = r.y + r.h / 2;
  const float tip = minute ? r.x + r.w - 4 : r.x + r.w * 0.82f;
  polygon(out, bar({r.x + 16, cy}, {tip - 18, cy}, minute ? 7 : 11), kHandInk);
  polygon(out, {{tip - 22, cy - (minute ? 10 : 14)}, {tip, cy}, {tip - 22, cy + (minute ? 10 : 14)}}, kHandInk);
  ellipse(out, {r.x + 6, cy - 12, 24, 24}, kHandInk);
  ellipse(out, {r.x + 13, cy - 5, 10, 10}, 0xB8C2CC);
  return out;
}

rt::Look pin(rt::Point c, rt::Rgb colour) {
  rt::Look out;
  ellipse(out, {c.x - 8, c.y - 8, 16, 16}, colour, mix(colour, kBlack, 0.4f), 1.5f);
  ellipse(out, {c.x - 4, c.y - 5, 5, 5}, mix(colour, kWhite, 0.5f));
  return out;
}

// A cork board in a wooden frame with a few notes and a calendar: nothing on it is a clue.
rt::Look corkBoard(rt::Rect r, bool detailed) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.wood, p.woodDark, 2);
  const float f = std::max(5.0f, r.w * 0.03f);
  const rt::Rect cork{r.x + f, r.y + f, r.w - 2 * f, r.h - 2 * f};
  rect(out, cork, 0xC89B63);
  sideLight(out, 0, r.x, r.x + r.w, kLightX, 0.2f);
  for (int i = 0; i < 40; ++i) {
    const float x = cork.x + cork.w * static_cast<float>((i * 37) % 100) / 100.0f;
    const float y = cork.y + cork.h * static_cast<float>((i * 61) % 100) / 100.0f;
    ellipse(out, {x, y, 3, 3}, 0xA87A45);
  }
  // A yellow note with scribbled lines, a photo of a lake, a calendar page.
  const rt::Rect note{cork.x + cork.w * 0.06f, cork.y + cork.h * 0.1f, cork.w * 0.2f, cork.h * 0.3f};
  rect(out, note, 0xF7E27A);
  for (int i = 1; i <= 3; ++i)
    line(out, {note.x + note.w * 0.15f, note.y + note.h * 0.25f * static_cast<float>(i)}, {note.x + note.w * 0.85f, note.y + note.h * 0.25f * static_cast<float>(i)},
         0x9C8A3A, std::max(1.0f, r.w * 0.005f));
  const rt::Rect photo{cork.x + cork.w * 0.72f, cork.y + cork.h * 0.08f, cork.w * 0.22f, cork.h * 0.3f};
  rect(out, photo, kWhite);
  rect(out, inset(photo, photo.w * 0.08f), 0x8EC5EC);
  rect(out, {photo.x + photo.w * 0.08f, photo.y + photo.h * 0.55f, photo.w * 0.84f, photo.h * 0.37f}, 0x4F8FB0);
  const rt::Rect cal{cork.x + cork.w * 0.1f, cork.y + cork.h * 0.58f, cork.w * 0.24f, cork.h * 0.34f};
  rect(out, cal, kWhite, 0x9A9A9A, 1);
  rect(out, {cal.x, cal.y, cal.w, cal.h * 0.22f}, 0xD24B3E);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      rect(out, {cal.x + cal.w * (0.08f + 0.23f * static_cast<float>(i)), cal.y + cal.h * (0.32f + 0.22f * static_cast<float>(j)), cal.w * 0.15f, cal.h * 0.14f},
           0xDADADA);
  if (detailed) {
    add(out, pin({note.x + note.w / 2, note.y + 6}, 0xD24B3E));
    add(out, pin({photo.x + photo.w / 2, photo.y + 6}, 0x2F7D7A));
    add(out, pin({cal.x + cal.w / 2, cal.y + 6}, 0xF2C14E));
  }
  return out;
}

// The two-dial wall clock: hours on the left dial, minutes on the right, and below them the
// little door of its case. Drawn in r; the dials, door and pivots scale with it.
struct ClockGeometry {
  rt::Point hour, minute;
  float dialR;
  rt::Rect door;
};

ClockGeometry clockIn(rt::Rect r) {
  const float sx = r.w / kClockCase.w, sy = r.h / kClockCase.h;
  auto at = [&](rt::Point p) { return rt::Point{r.x + (p.x - kClockCase.x) * sx, r.y + (p.y - kClockCase.y) * sy}; };
  return {at(kHourPivot), at(kMinutePivot), kDialR * std::min(sx, sy),
          {r.x + (kClockDoor.x - kClockCase.x) * sx, r.y + (kClockDoor.y - kClockCase.y) * sy, kClockDoor.w * sx, kClockDoor.h * sy}};
}

rt::Look dial(rt::Point c, float r, bool hours, bool labels) {
  rt::Look out;
  ellipse(out, {c.x - r, c.y - r, 2 * r, 2 * r}, 0xFBF6E8, 0x3A2A1A, std::max(1.5f, r * 0.04f));
  for (int k = 0; k < 12; ++k) {
    const float a = 30.0f * static_cast<float>(k);
    line(out, clockPoint(c, a, r * 0.9f), clockPoint(c, a, r * 0.97f), 0x3A3A3A, std::max(1.0f, r * 0.035f));
    if (!labels) continue;
    const std::string number = hours ? std::to_string(k == 0 ? 12 : k) : (k == 0 ? std::string("00") : std::to_string(5 * k));
    // Inside the marks, far enough round that "11" keeps clear of "12".
    const rt::Point q = clockPoint(c, a, r * 0.7f);
    text(out, {q.x - 22, q.y - 13, 44, 26}, number, hours ? 24 : 20, 0x2A2A2A, rt::Align::Centre, true);
  }
  return out;
}

rt::Look clockCase(rt::Rect r, bool labels) {
  const Palette& p = roomPalette();
  const ClockGeometry g = clockIn(r);
  rt::Look out;
  floorShadow(out, {r.x + 8, r.y + r.h - 6, r.w - 16, 12}, 0.2f);
  roundRect(out, r, std::max(6.0f, r.w * 0.04f), p.wood, p.woodDark, 3);
  roundRect(out, inset(r, r.w * 0.025f), std::max(4.0f, r.w * 0.03f), mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.5f), 2);
  grain(out, inset(r, r.w * 0.04f), p.woodDark);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  add(out, dial(g.hour, g.dialR, true, labels));
  add(out, dial(g.minute, g.dialR, false, labels));
  if (labels) {
    text(out, {g.hour.x - 90, g.hour.y + g.dialR + 4, 180, 30}, "HOURS", 24, 0xFFF1CF, rt::Align::Centre, true);
    text(out, {g.minute.x - 90, g.minute.y + g.dialR + 4, 180, 30}, "MINUTES", 24, 0xFFF1CF, rt::Align::Centre, true);
  }
  return out;
}

rt::Look clockDoorLook(rt::Rect d) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, d, mix(p.wood, p.woodDark, 0.2f), p.woodDark, 2);
  outline(out, inset(d, std::max(3.0f, d.w * 0.04f)), mix(p.wood, p.woodDark, 0.5f), 2);
  ellipse(out, {d.x + d.w * 0.88f - 6, d.y + d.h / 2 - 6, 12, 12}, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  return out;
}

rt::Look pivot(rt::Point c, float r) {
  rt::Look out;
  ellipse(out, {c.x - r, c.y - r, 2 * r, 2 * r}, kHandInk);
  ellipse(out, {c.x - r * 0.4f, c.y - r * 0.4f, r * 0.8f, r * 0.8f}, 0xB8C2CC);
  return out;
}

// A hand standing on its pivot c, pointing at `angle`; `len` from the pivot to its tip.
rt::Look handAt(rt::Point c, float angle, float len, float width) {
  rt::Look out;
  const rt::Point tip = clockPoint(c, angle, len), neck = clockPoint(c, angle, len - width * 2.2f), tail = clockPoint(c, angle + 180, width * 1.6f);
  polygon(out, bar(tail, neck, width), kHandInk);
  const rt::Point l = clockPoint(neck, angle - 90, width * 1.2f), rr = clockPoint(neck, angle + 90, width * 1.2f);
  polygon(out, {l, tip, rr}, kHandInk);
  add(out, pivot(c, width * 1.3f));
  return out;
}

constexpr float kHourLen = 62, kHourW = 10, kMinuteLen = 84, kMinuteW = 7;

// Hand hotspots: a bar through the pivot as long as the hand each way, so the runtime turns it
// about the pivot and a finger on either side of the dial takes it.
rt::Rect handRect(rt::Point c, float len) { return {c.x - 20, c.y - len - 6, 40, 2 * (len + 6)}; }

rt::Look drawerKeyhole(rt::Point c) {
  const Palette& p = roomPalette();
  rt::Look out;
  roundRect(out, {c.x - 10, c.y - 14, 20, 28}, 5, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  ellipse(out, {c.x - 3.5f, c.y - 8, 7, 7}, p.woodDark);
  polygon(out, {{c.x - 2, c.y - 3}, {c.x + 2, c.y - 3}, {c.x + 3.5f, c.y + 9}, {c.x - 3.5f, c.y + 9}}, p.woodDark);
  return out;
}

// A small four-wheel lock on a drawer front, its windows showing `digits` (dark when none).
rt::Look smallLock(rt::Rect plate, std::string_view digits) {
  const Palette& p = roomPalette();
  rt::Look out;
  roundRect(out, plate, 5, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  const float ww = plate.w * 0.18f;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect w{plate.x + plate.w * 0.06f + static_cast<float>(i) * (ww + plate.w * 0.053f), plate.y + plate.h * 0.12f, ww, plate.h * 0.76f};
    if (digits.size() != 4) {
      rect(out, w, 0x2B2B2B);
      line(out, {w.x + 2, w.y + w.h / 2}, {w.x + w.w - 2, w.y + w.h / 2}, 0x777777, 1.5f);
      continue;
    }
    rect(out, w, 0xF4EEDD, 0x1E1E1E, 1);
    // As tall as the window allows while the widest digit still fits across it.
    text(out, w, std::string(1, digits[i]), std::min(w.h * 0.85f, w.w * 1.3f), 0x1E1E1E, rt::Align::Centre, true);
  }
  return out;
}
rt::Rect smallLockRect(rt::Rect f) { return {f.x + f.w / 2 - 44, f.y + f.h * 0.12f, 88, 38}; }

// The sideboard: two drawers side by side (1 left with a keyhole, 2 right with its lock).
rt::Rect drawerSlot(int k) {
  const float w = (kSideboard.w - 60) / 2;
  return {kSideboard.x + 20 + static_cast<float>(k - 1) * (w + 20), kSideboard.y + 40, w, 110};
}

rt::Rect drawerFrontRect(int k, bool open) {
  const rt::Rect s = drawerSlot(k);
  if (!open) return s;
  return {s.x - 12, s.y + kDrawerPull, s.w + 24, s.h};
}

rt::Rect drawerInside(int k) {
  const rt::Rect s = drawerSlot(k);
  return {s.x, s.y, s.w, kDrawerPull};
}

rt::Look drawerFrontLook(int k, bool open, std::string_view lockShows) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect f = drawerFrontRect(k, open);
  rect(out, f, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.6f), 2);
  outline(out, inset(f, 8), mix(p.wood, p.woodDark, 0.25f), 2);
  grain(out, inset(f, 10), p.woodDark, false);
  sideLight(out, 0, f.x, f.x + f.w, kLightX, 0.2f);
  roundRect(out, {f.x + f.w / 2 - 40, f.y + f.h * 0.62f, 80, 12}, 6, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  const rt::Rect label{f.x + 16, f.y + 14, 32, 28};
  roundRect(out, label, 3, mix(p.metal, kWhite, 0.3f), mix(p.metal, kBlack, 0.4f), 1);
  text(out, label, std::to_string(k), 22, p.woodDark, rt::Align::Centre, true);
  if (k == 1) add(out, drawerKeyhole({f.x + f.w / 2, f.y + f.h * 0.3f}));
  if (k == 2) add(out, smallLock(smallLockRect(f), lockShows));
  return out;
}

rt::Look drawerInsideLook(int k) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect s = drawerSlot(k);
  const rt::Rect f = drawerFrontRect(k, true);
  rect(out, s, mix(p.woodDark, kBlack, 0.5f));
  polygon(out, {{s.x, s.y + 4}, {s.x + s.w, s.y + 4}, {f.x + f.w, f.y}, {f.x, f.y}}, p.woodDark);
  polygon(out, {{s.x + 10, s.y + 10}, {s.x + s.w - 10, s.y + 10}, {f.x + f.w - 12, f.y}, {f.x + 12, f.y}}, mix(p.wood, p.paper, 0.35f));
  return out;
}

rt::Look sideboardBody(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  floorShadow(out, {r.x - 8, r.y + r.h - 10, r.w + 16, 20});
  const float legH = r.h * 0.14f;
  for (float lx : {r.x + r.w * 0.04f, r.x + r.w * 0.92f}) rect(out, {lx, r.y + r.h - legH, r.w * 0.04f, legH}, p.woodDark);
  rect(out, {r.x, r.y, r.w, r.h - legH}, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  roundRect(out, {r.x - r.w * 0.02f, r.y - r.h * 0.04f, r.w * 1.04f, r.h * 0.06f}, 3, p.woodDark);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  return out;
}

rt::Look sideboardSmall(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = sideboardBody(r);
  const float w = (r.w - r.w * 0.12f) / 2;
  for (int k = 0; k < 2; ++k) {
    const rt::Rect f{r.x + r.w * 0.04f + static_cast<float>(k) * (w + r.w * 0.04f), r.y + r.h * 0.14f, w, r.h * 0.42f};
    rect(out, f, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.6f), 1.5f);
    roundRect(out, {f.x + f.w * 0.3f, f.y + f.h * 0.62f, f.w * 0.4f, 5}, 2, p.metal);
  }
  return out;
}

// An office chair seen from the front: backrest, seat, a column and a five-star base.
rt::Look chairLook(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  floorShadow(out, {r.x + r.w * 0.05f, r.y + r.h * 0.9f, r.w * 0.9f, r.h * 0.1f}, 0.25f);
  const rt::Rgb frame = 0x333840;
  rect(out, {r.x + r.w * 0.46f, r.y + r.h * 0.6f, r.w * 0.08f, r.h * 0.26f}, frame);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.86f}, {r.x + r.w * 0.08f, r.y + r.h * 0.95f}, frame, 6);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.86f}, {r.x + r.w * 0.92f, r.y + r.h * 0.95f}, frame, 6);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.86f}, {r.x + r.w * 0.5f, r.y + r.h * 0.97f}, frame, 6);
  for (float wx : {0.08f, 0.5f, 0.92f}) ellipse(out, {r.x + r.w * wx - 7, r.y + r.h * 0.94f, 14, 10}, 0x111111);
  roundRect(out, {r.x + r.w * 0.12f, r.y, r.w * 0.76f, r.h * 0.5f}, 18, p.fabric, mix(p.fabric, kBlack, 0.4f), 2);
  roundRect(out, {r.x + r.w * 0.2f, r.y + r.h * 0.06f, r.w * 0.6f, r.h * 0.36f}, 14, mix(p.fabric, kWhite, 0.12f));
  roundRect(out, {r.x, r.y + r.h * 0.5f, r.w, r.h * 0.13f}, 10, mix(p.fabric, kBlack, 0.15f), mix(p.fabric, kBlack, 0.45f), 2);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  return out;
}

// The eraser lying on the floor: a pink block in its blue paper sleeve, seen a little from above.
rt::Look eraserLook(rt::Rect r) {
  rt::Look out;
  floorShadow(out, {r.x + 6, r.y + r.h * 0.62f, r.w - 12, r.h * 0.36f}, 0.3f);
  const rt::Rect top{r.x + 10, r.y + r.h * 0.22f, r.w - 20, r.h * 0.38f}, front{r.x + 10, r.y + r.h * 0.6f, r.w - 20, r.h * 0.22f};
  roundRect(out, top, 5, kEraserPink, mix(kEraserPink, kBlack, 0.35f), 1.5f);
  roundRect(out, front, 4, mix(kEraserPink, kBlack, 0.2f), mix(kEraserPink, kBlack, 0.4f), 1.5f);
  rect(out, {top.x + top.w * 0.45f, top.y, top.w * 0.55f, top.h}, 0x3E6E8E, 0x274B63, 1.5f);
  rect(out, {front.x + front.w * 0.45f, front.y, front.w * 0.55f, front.h}, 0x2E5670, 0x274B63, 1.5f);
  return out;
}

// The office desk from the front: top, a drawer-less modesty panel, two slab legs.
rt::Look deskLook(rt::Rect top, float floorY) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  for (float lx : {top.x + 14, top.x + top.w - 40}) rect(out, {lx, top.y + top.h, 26, floorY - top.y - top.h}, mix(p.wood, p.woodDark, 0.3f), edge, 1.5f);
  rect(out, {top.x + 40, top.y + top.h, top.w - 80, (floorY - top.y) * 0.45f}, mix(p.wood, p.woodDark, 0.15f), edge, 1.5f);
  polygon(out, {{top.x + 24, top.y}, {top.x + top.w - 24, top.y}, {top.x + top.w, top.y + top.h}, {top.x, top.y + top.h}}, p.wood, edge, 2);
  rect(out, {top.x, top.y + top.h, top.w, 10}, edge);
  sideLight(out, 0, top.x, top.x + top.w, kLightX);
  return out;
}

// The blue book lying shut, seen from above: the cover and the page edges along two sides.
rt::Look book(rt::Rect r) {
  rt::Look out;
  const rt::Rgb dark = mix(kBookBlue, kBlack, 0.35f);
  rect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.04f, r.w * 0.96f, r.h * 0.96f}, 0xEFE6D0, 0xB9AD92, 1);
  roundRect(out, {r.x, r.y, r.w * 0.95f, r.h * 0.95f}, 4, kBookBlue, dark, 2);
  rect(out, {r.x, r.y, r.w * 0.1f, r.h * 0.95f}, dark);
  outline(out, inset({r.x + r.w * 0.1f, r.y, r.w * 0.85f, r.h * 0.95f}, std::min(r.w, r.h) * 0.08f), 0xE8C36A, 2);
  sideLight(out, 0, r.x, r.x + r.w, kLightX, 0.25f);
  return out;
}

rt::Look openBookLook(rt::Rect r) {
  rt::Look out;
  floorShadow(out, {r.x, r.y + r.h * 0.86f, r.w, r.h * 0.2f}, 0.25f);
  roundRect(out, r, 8, kBookBlue, mix(kBookBlue, kBlack, 0.4f), 2);
  const rt::Rgb page = 0xFBF3DE, edge = 0xC9B994;
  const float m = r.w * 0.03f;
  polygon(out, {{r.x + m, r.y + m}, {r.x + r.w / 2, r.y + m * 2}, {r.x + r.w / 2, r.y + r.h - m}, {r.x + m, r.y + r.h - m * 2}}, page, edge, 1.5f);
  polygon(out, {{r.x + r.w / 2, r.y + m * 2}, {r.x + r.w - m, r.y + m}, {r.x + r.w - m, r.y + r.h - m * 2}, {r.x + r.w / 2, r.y + r.h - m}}, page, edge, 1.5f);
  line(out, {r.x + r.w / 2, r.y + m * 2}, {r.x + r.w / 2, r.y + r.h - m}, mix(edge, kBlack, 0.2f), 2);
  for (int i = 0; i < 8; ++i) {
    const float y = r.y + r.h * (0.18f + 0.085f * static_cast<float>(i));
    line(out, {r.x + r.w * 0.08f, y}, {r.x + r.w * 0.44f, y}, 0xD8CDB4, 3);
    if (i < 2 || i > 5) line(out, {r.x + r.w * 0.56f, y}, {r.x + r.w * 0.92f, y}, 0xD8CDB4, 3);
  }
  return out;
}

rt::Look laptopWithSlot(rt::Rgb screen, bool discIn) {
  const Palette& p = roomPalette();
  rt::Look out = laptopOpen(kLaptop, screen, p);
  // The disc drive's slot in the front edge of the base, at the right.
  const float y = kDiscSlot.y + kDiscSlot.h * 0.62f;
  rect(out, {kDiscSlot.x + 30, y - 5, kDiscSlot.w - 60, 10}, 0x222222, 0x888888, 1.5f);
  if (discIn) ellipse(out, {kDiscSlot.x + kDiscSlot.w - 44, y - 3, 6, 6}, 0x6BD16B);
  return out;
}

// The window's pane with the scribble, the key under tape, or clean.
rt::Look scribbleLook(rt::Rect r) {
  rt::Look out;
  for (int i = 0; i < 9; ++i) {
    const float t = static_cast<float>(i) / 8;
    line(out, {r.x + 6, r.y + 8 + (r.h - 16) * t}, {r.x + r.w - 6, r.y + 4 + (r.h - 16) * std::min(1.0f, t + 0.12f)}, 0x1B1B22, 16);
  }
  for (int i = 0; i < 5; ++i) {
    const float t = static_cast<float>(i) / 4;
    line(out, {r.x + 10 + (r.w - 20) * t, r.y + 6}, {r.x + 4 + (r.w - 20) * std::min(1.0f, t + 0.1f), r.y + r.h - 6}, 0x26262E, 12);
  }
  return out;
}

rt::Look tapedKey(rt::Rect r) {
  rt::Look out = key(inset(r, 6), itemLook("Key112").colour);
  faint(out, rt::PrimKind::Rect, {r.x + r.w * 0.15f, r.y, r.w * 0.16f, r.h}, 0xFFF6D8, 0.7f);
  faint(out, rt::PrimKind::Rect, {r.x + r.w * 0.68f, r.y, r.w * 0.16f, r.h}, 0xFFF6D8, 0.7f);
  return out;
}

rt::Look doorKeyhole(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect leaf = doorLeaf(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  const float cx = leaf.x + leaf.w * 0.9f, cy = leaf.y + leaf.h * 0.52f + k * 2.2f;
  roundRect(out, {cx - k * 0.5f, cy - k * 0.8f, k, k * 1.7f}, k * 0.3f, p.metal, mix(p.metal, kBlack, 0.35f), 1);
  ellipse(out, {cx - k * 0.2f, cy - k * 0.4f, k * 0.4f, k * 0.4f}, p.woodDark);
  return out;
}

rt::Look deskSmall(rt::Rect r) {
  const rt::Rect top{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.1f};
  rt::Look out = deskLook(top, r.y + r.h * 0.86f);
  add(out, laptopClosed({r.x + r.w * 0.08f, r.y + r.h * 0.12f, r.w * 0.34f, r.h * 0.2f}, roomPalette()));
  add(out, book({r.x + r.w * 0.56f, r.y + r.h * 0.2f, r.w * 0.26f, r.h * 0.1f}));
  add(out, chairLook({r.x + r.w * 0.34f, r.y + r.h * 0.34f, r.w * 0.32f, r.h * 0.66f}));
  return out;
}

// ---- the screens ------------------------------------------------------------------------------

void mainView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, kMainWindow.centre());
  glow(bg, inset(kMainWindow, -80), 0xFFF6DA, 0.5f);
  add(bg, rug({220, 360, 300, 60}, mix(p.accent, p.paper, 0.5f)));
  for (const rt::Rect& r : {kMainDesk, kMainSideboard})
    floorShadow(bg, {r.x + 6, r.y + r.h - 10, r.w - 12, 12});
  add(bg, pottedPlant({150, 250, 60, 90}, p));
  floorShadow(bg, {kMainDoor.x - 6, kMainDoor.y + kMainDoor.h - 6, kMainDoor.w + 12, 14});
  rt::ScreenDef& s = begin(stage, 345, "Office", std::move(bg));
  rt::Look door = art::door(kMainDoor, p);
  sideLight(door, 0, kMainDoor.x, kMainDoor.x + kMainDoor.w, kLightX, 0.25f);
  add(door, doorKeyhole(kMainDoor));
  s.things = {
      rt::hotspot("bin_12", kMainBin, [] {
        rt::Look l = binLook(kMainBin);
        add(l, crumpledPaper({kMainBin.x + 22, kMainBin.y - 6, 36, 22}));
        return l;
      }()),
      rt::hotspot("board_12", kMainBoard, corkBoard(kMainBoard, false)),
      rt::hotspot("desk_12", kMainDesk, deskSmall(kMainDesk)),
      rt::hotspot("window_12", kMainWindow, window(kMainWindow, p)),
      rt::hotspot("table_12", kMainSideboard, sideboardSmall(kMainSideboard)),
      rt::hotspot("clock_12", kMainClock, [] {
        rt::Look l = clockCase(kMainClock, false);
        add(l, clockDoorLook(clockIn(kMainClock).door));
        return l;
      }()),
      rt::hotspot("door_12", kMainDoor, std::move(door)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
}

void binView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  rt::Look bg = roomWalls(300);
  add(bg, binLook(kBin));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn41"));
  if (paperThere) s.things.push_back(rt::hotspot("gethint_12", kPaperInBin, crumpledPaper(kPaperInBin)));
}

void boardView(rt::Stage& stage, int n, std::string_view caption, bool handThere) {
  rt::Look bg = roomWalls(430);
  add(bg, corkBoard(kBoard, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn41"));
  if (!handThere) {
    add(s.background, pin({kHandOnBoard.x + 22, kHandOnBoard.y + kHandOnBoard.h / 2}, 0x3E6E8E));
    return;
  }
  rt::Look hand = looseHand(kHandOnBoard, false);
  add(hand, pin({kHandOnBoard.x + 22, kHandOnBoard.y + kHandOnBoard.h / 2}, 0x3E6E8E));
  s.things.push_back(rt::hotspot("getpointer1_12", kHandOnBoard, std::move(hand)));
}

// The desk; the chair in front of it or pushed aside, the eraser on the floor beneath.
void deskView(rt::Stage& stage, int n, std::string_view caption, bool chairMoved, bool eraserThere) {
  rt::Look bg = roomWalls(400);
  glow(bg, {520, 20, 240, 300}, 0xFFE9A8, 0.35f);
  floorShadow(bg, {40, 392, 660, 20});
  add(bg, deskLook(kDeskTop, 404));
  add(bg, tableLamp({600, 70, 80, 152}, true, roomPalette()));
  add(bg, pottedPlant({20, 100, 70, 122}, roomPalette()));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn41"));
  if (!chairMoved) s.things.push_back(rt::hotspot("chair_12", kChair, chairLook(kChair)));
  else s.things.push_back(rt::hotspot("chair2_12", kChairAside, chairLook(kChairAside)));
  s.things.push_back(rt::hotspot("book_12", kDeskBook, book(kDeskBook)));
  s.things.push_back(rt::hotspot("laptop_12", kDeskLaptop, laptopClosed(kDeskLaptop, roomPalette())));
  if (eraserThere) s.things.push_back(rt::hotspot("geteraser_12", kEraserOnFloor, eraserLook(kEraserOnFloor)));
}

rt::Look deskCloseUp(float y) {
  const Palette& p = roomPalette();
  rt::Look out = roomWalls(y);
  rect(out, {-160, y, 1120, rt::kStageHeight - y}, mix(p.wood, p.woodDark, 0.1f));
  linearFill(out, {0, y}, mix(p.wood, p.woodDark, 0.45f), {0, rt::kStageHeight}, mix(p.wood, kWhite, 0.08f));
  for (int i = 1; i <= 7; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    line(out, {40 + 720 * t, y}, {rt::kStageWidth * (t * 1.4f - 0.2f), rt::kStageHeight}, mix(p.wood, p.woodDark, 0.4f), 1.5f);
  }
  rect(out, {-160, y, 1120, 6}, p.woodDark);
  return out;
}

void closedBookView(rt::Stage& stage) {
  rt::ScreenDef& s = begin(stage, 353, "Book", deskCloseUp(90));
  floorShadow(s.background, {kClosedBook.x + 10, kClosedBook.y + kClosedBook.h - 8, kClosedBook.w, 22}, 0.25f);
  s.things = {backHotspot("back_btn42"), rt::hotspot("openbook_12", kClosedBook, book(kClosedBook))};
}

void openBookView(rt::Stage& stage, int n, std::string_view caption, bool handThere) {
  rt::ScreenDef& s = begin(stage, n, caption, deskCloseUp(90));
  s.things.push_back(backHotspot("back_btn42"));
  s.things.push_back(rt::hotspot("closebook_12", kOpenBook, openBookLook(kOpenBook)));
  if (handThere) s.things.push_back(rt::hotspot("getpointer2_12", kHandInBook, looseHand(kHandInBook, true)));
}

void laptopView(rt::Stage& stage) {
  rt::ScreenDef& s = begin(stage, 356, "Laptop", deskCloseUp(300));
  add(s.background, laptopWithSlot(kScreenOff, false));
  // The disc slot, ringed so the finger finds it, with a disc and an arrow going in.
  rt::Look slot;
  roundRect(slot, kDiscSlot, 10, 0, 0xE08A00, 2.5f);
  slot.back().filled = false;
  add(slot, compactDisc({kDiscSlot.x + 8, kDiscSlot.y + 6, 30, 30}));
  s.things = {backHotspot("back_btn42"), rt::hotspot("openlaptop_12", kDiscSlot, std::move(slot))};
}

void laptopScreenView(rt::Stage& stage, const rt::WidgetClass& puzzle) {
  rt::ScreenDef& s = begin(stage, 357, "Laptop screen", deskCloseUp(300));
  add(s.background, laptopWithSlot(kScreenBlue, true));
  const rt::Rect sc = laptopScreen(kLaptop);
  rt::Look glow;
  rect(glow, sc, kScreenBlue);
  faint(glow, rt::PrimKind::Ellipse, {sc.x + sc.w * 0.04f, sc.y + sc.h * 0.04f, sc.w * 0.6f, sc.h * 0.6f}, 0x3F88B5, 0.22f);
  s.things = {backHotspot("back_btn42"), rt::widgetNode("laptop12_mc", sc, puzzle, std::move(glow))};
}

// The window: `step` 0 scribbled over, 1 the scribble gone and key 1 taped there, 2 clean.
void windowView(rt::Stage& stage, int n, std::string_view caption, int step) {
  rt::Look bg = roomWalls(440, kWindow.centre());
  glow(bg, inset(kWindow, -100), 0xFFF6DA, 0.5f);
  add(bg, window(kWindow, roomPalette()));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn41"));
  if (step == 0) s.things.push_back(rt::hotspot("useeraser_12", kScribble, scribbleLook(kScribble)));
  if (step == 1) s.things.push_back(rt::hotspot("getkey1_12", kKeyOnPane, tapedKey(kKeyOnPane)));
}

// The sideboard with drawer `open` pulled out (0: none) and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool thingThere, const Room12Content& c) {
  rt::Look bg = roomWalls(400);
  floorShadow(bg, {kSideboard.x, kSideboard.y + kSideboard.h - 10, kSideboard.w, 16});
  add(bg, sideboardBody(kSideboard));
  add(bg, pottedPlant({kSideboard.x + 30, kSideboard.y - 116, 80, 110}, roomPalette()));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn41"));
  for (int k = 1; k <= 2; ++k)
    if (k != open)
      s.things.push_back(rt::hotspot(numbered("opendrwr", k, "_12"), drawerFrontRect(k, false), drawerFrontLook(k, false, c.drawerStart)));
  if (open != 2) {
    // Once the lock is open, the shut drawer's wheels stay at its combination.
    const rt::Rect at = smallLockRect(drawerFrontRect(2, false));
    rt::NodeDef solved = rt::picture("locksolved_12", at, smallLock(at, c.drawerCombination));
    solved.visible = false;
    s.things.push_back(std::move(solved));
  }
  if (open == 0) return;
  add(s.background, drawerInsideLook(open));
  s.things.push_back(rt::hotspot("closedrwr_12", drawerFrontRect(open, true), drawerFrontLook(open, true, c.drawerCombination)));
  if (!thingThere) return;
  const rt::Rect in = drawerInside(open);
  const rt::Rect spot{in.x + in.w / 2 - 64, in.y + 6, 128, in.h - 8};
  if (open == 1) s.things.push_back(rt::hotspot("getspray_12", spot, item(spot, "Spray12")));
  if (open == 2) s.things.push_back(rt::hotspot("getkey2_12", spot, key(inset(spot, 6), itemLook("Key212").colour)));
}

rt::Rect wheelRect(int k) {
  const float total = 4 * kWheelW + 3 * kWheelGap;
  const float x = kLockPlate.x + (kLockPlate.w - total) / 2 + static_cast<float>(k - 1) * (kWheelW + kWheelGap);
  return {x, kLockPlate.y + 60, kWheelW, kWheelH};
}
rt::Rect digitWindow(int k) { return lockWheelWindow(wheelRect(k)); }
rt::Look wheelLook(int k) { return lockWheel(wheelRect(k)); }

void lockView(rt::Stage& stage, const Room12Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(440);
  const std::size_t at = bg.size();
  rect(bg, {110, 30, 520, 380}, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.6f), 3);
  sideLight(bg, at, 110, 630, kLightX);
  grain(bg, {110, 30, 520, 380}, p.woodDark, false);
  roundRect(bg, kLockPlate, 18, p.metal, mix(p.metal, kBlack, 0.45f), 3);
  softShadow(bg, 12, 6, 8, 0.4f);
  text(bg, {kLockPlate.x, kLockPlate.y + 10, kLockPlate.w, 40}, "Drawer 2", 28, p.woodDark, rt::Align::Centre, true);
  for (int k = 1; k <= 4; ++k) rect(bg, digitWindow(k), 0xF4EEDD, 0x1E1E1E, 2);
  rt::ScreenDef& s = begin(stage, 366, "Drawer 2 lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn43"));
  rt::TextStyle digit{.fontSize = 60, .ink = 0x1E1E1E, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 4; ++k)
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_12"), digitWindow(k), std::string(1, c.drawerStart[static_cast<std::size_t>(k - 1)]), digit));
  for (int k = 1; k <= 4; ++k) s.things.push_back(rt::hotspot(numbered("lockbtn", k, "_12"), wheelRect(k), wheelLook(k)));
}

rt::Look clockBackground() {
  rt::Look bg = roomWalls(440);
  add(bg, clockCase(kClockCase, true));
  return bg;
}

// The hands' puzzle: the two hands on their pivots, at their placed turns.
void handsView(rt::Stage& stage, const Room12Content& c) {
  rt::Look bg = clockBackground();
  add(bg, clockDoorLook(kClockDoor));
  rt::ScreenDef& s = begin(stage, 367, "Clock (hands)", std::move(bg));
  rt::NodeDef hour = rt::hotspot("phrs_12", handRect(kHourPivot, kHourLen), handAt(kHourPivot, 0, kHourLen, kHourW));
  hour.rotation = rt::normaliseRotation(c.hourStart);
  rt::NodeDef minute = rt::hotspot("pmins_12", handRect(kMinutePivot, kMinuteLen), handAt(kMinutePivot, 0, kMinuteLen, kMinuteW));
  minute.rotation = rt::normaliseRotation(c.minuteStart);
  s.things = {backHotspot("back_btn41"), std::move(hour), std::move(minute)};
}

rt::Look solvedHands(const Room12Content& c) {
  rt::Look out = handAt(kHourPivot, static_cast<float>(hourTarget(c)), kHourLen, kHourW);
  add(out, handAt(kMinutePivot, static_cast<float>(minuteTarget(c)), kMinuteLen, kMinuteW));
  return out;
}

void clockClosedView(rt::Stage& stage, const Room12Content& c) {
  rt::Look bg = clockBackground();
  add(bg, solvedHands(c));
  rt::ScreenDef& s = begin(stage, 368, "Clock", std::move(bg));
  s.things = {backHotspot("back_btn41"), rt::hotspot("openclock_12", kClockDoor, clockDoorLook(kClockDoor))};
}

// The little door swung open on its left hinge; the CD inside when it is still there.
void clockOpenView(rt::Stage& stage, int n, std::string_view caption, bool cdThere, const Room12Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = clockBackground();
  add(bg, solvedHands(c));
  rect(bg, kClockDoor, mix(p.woodDark, kBlack, 0.5f));
  const rt::Rect leaf{kClockDoor.x - 70, kClockDoor.y - 6, 70, kClockDoor.h + 12};
  rt::Look leafLook;
  polygon(leafLook, {{kClockDoor.x, kClockDoor.y}, {kClockDoor.x, kClockDoor.y + kClockDoor.h}, {leaf.x, leaf.y + leaf.h}, {leaf.x, leaf.y}},
       mix(p.wood, p.woodDark, 0.2f), p.woodDark, 2);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn41"));
  if (cdThere) {
    add(s.background, leafLook);
    s.things.push_back(rt::hotspot("getcd_12", kCdInClock, compactDisc(kCdInClock)));
  } else {
    s.things.push_back(rt::hotspot("closeclock_12", leaf, std::move(leafLook)));
  }
}

void clockWithoutHandsView(rt::Stage& stage) {
  rt::Look bg = clockBackground();
  add(bg, clockDoorLook(kClockDoor));
  rt::ScreenDef& s = begin(stage, 373, "Clock (no hands)", std::move(bg));
  // The bare pivots are where the hands go; the whole face takes them.
  rt::Look face = pivot(kHourPivot, 8);
  add(face, pivot(kMinutePivot, 8));
  const rt::Rect faceRect{kHourPivot.x - kDialR, kHourPivot.y - kDialR, kMinutePivot.x - kHourPivot.x + 2 * kDialR, 2 * kDialR};
  s.things = {backHotspot("back_btn41"), rt::hotspot("useclock_12", faceRect, std::move(face))};
}

// The office door, its wall with the plant; open, the corridor beyond under its ceiling light,
// and the way on marked by a brass plate, as offices mark their doors.
rt::Look doorWall(bool open) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  floorShadow(bg, {570, 416, 90, 14});
  add(bg, pottedPlant({560, 260, 110, 170}, p));
  floorShadow(bg, {kDoor.x - 10, kDoor.y + kDoor.h - 8, kDoor.w + 20, 16});
  const std::size_t at = bg.size();
  add(bg, art::door(kDoor, p));
  if (open) swungLeaf(bg, kDoor, doorLeaf(kDoor), p);
  sideLight(bg, at, kDoor.x - 90, kDoor.x + kDoor.w, kLightX, 0.25f);
  return bg;
}

void doorClosedView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::ScreenDef& s = begin(stage, 371, "Door", doorWall(false));
  rt::Look leaf = doorLeafLook(kDoor, p);
  sideLight(leaf, 0, doorLeaf(kDoor).x, doorLeaf(kDoor).x + doorLeaf(kDoor).w, kLightX, 0.2f);
  add(leaf, doorKeyhole(kDoor));
  s.things = {backHotspot("back_btn41"), rt::hotspot("opendoor_12", doorLeaf(kDoor), std::move(leaf))};
}

void doorOpenView(rt::Stage& stage) {
  Palette brass = roomPalette();
  brass.accent = brass.metal;
  brass.paper = brass.woodDark;
  const rt::Rect way = doorLeaf(kDoor);
  rt::ScreenDef& s = begin(stage, 372, "Door (open)", doorWall(true));
  rt::Look beyond;
  corridorBeyond(beyond, way, 0xE4E9EC, 0x8C8F94, 0xFFFFF0);
  nextLevelSign(beyond, way, brass);
  for (float f : {0.14f, 0.86f}) ellipse(beyond, {way.x + way.w * f - 4, way.y + way.h * 0.3f + 51, 8, 8}, brass.woodDark);
  s.things = {backHotspot("back_btn41"), rt::hotspot("endlevel_12", way, std::move(beyond))};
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
  for (int i = 1; i < kLaptop12Columns; ++i) {
    const float x = mini.x + mini.w * static_cast<float>(i) / kLaptop12Columns;
    line(look, {x, mini.y}, {x, mini.y + mini.h}, 0x10202A, 1.5f);
  }
  for (int i = 1; i < kLaptop12Rows; ++i) {
    const float y = mini.y + mini.h * static_cast<float>(i) / kLaptop12Rows;
    line(look, {mini.x, y}, {mini.x + mini.w, y}, 0x10202A, 1.5f);
  }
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
  // Drawer 2 with its little lock, then the digits that open it.
  const rt::Rect drawer{rx + 8, s.y + 36, rw - 16, 60};
  rect(look, drawer, roomPalette().wood, roomPalette().woodDark, 2);
  text(look, {drawer.x + 4, drawer.y + 10, 34, 40}, "2", 30, 0xFFF1CF, rt::Align::Centre, true);
  add(look, smallLock({drawer.x + 40, drawer.y + 14, drawer.w - 48, 32}, ""));
  text(look, {rx, s.y + 104, rw, 30}, "Drawer 2", 24, kWhite, rt::Align::Centre, true);
  const float cell = 34, gap = 5, total = 4 * cell + 3 * gap;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect d{rx + (rw - total) / 2 + static_cast<float>(i) * (cell + gap), s.y + 150, cell, 56};
    roundRect(look, d, 6, 0xE8F1F6, 0x0E2433, 2);
    text(look, d, std::string(1, c.drawerCombination[static_cast<std::size_t>(i)]), 36, 0x123044, rt::Align::Centre, true);
  }
  st.parts = {rt::picture("solved_12", s, std::move(look))};
}

}  // namespace

void laptop12Puzzle(rt::WidgetClass& cls, const Room12Content& content) {
  checkContent(content);
  if (cls.name.empty()) cls.name = "laptop12_mc_718";
  if (cls.states.empty()) cls.states.resize(3);
  if (cls.states.size() != 3) throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 3");
  startState(cls.states[0]);
  tilesState(cls.states[1], content);
  solvedState(cls.states[2], content);
}

void sprayedPaperClue(rt::StateDef& state, rt::Rect slot, const Room12Content& content) {
  checkContent(content);
  // Made when the close-up first shows it.
  state.parts.push_back(rt::picture(
      "paper12_clue", slot, rt::LookSource::later([slot, &content] {
        const Palette& p = roomPalette();
        rt::Look look;
        rect(look, slot, p.paper);
        // What the spray brings out: the clock with the hands at the time, and the time itself.
        faint(look, rt::PrimKind::Ellipse, inset(slot, 4), 0xF4A6B8, 0.35f);
        const float r = std::min(slot.w * 0.2f, slot.h * 0.2f);
        const rt::Point hc{slot.x + slot.w * 0.27f, slot.y + r + 10}, mc{slot.x + slot.w * 0.73f, slot.y + r + 10};
        for (rt::Point c : {hc, mc}) {
          ellipse(look, {c.x - r, c.y - r, 2 * r, 2 * r}, kWhite, 0x3A2A1A, 2);
          for (int k = 0; k < 12; ++k)
            line(look, clockPoint(c, 30.0f * static_cast<float>(k), r * 0.8f),
                 clockPoint(c, 30.0f * static_cast<float>(k), r * 0.95f), 0x3A3A3A, 1.5f);
        }
        add(look, handAt(hc, static_cast<float>(hourTarget(content)), r * 0.62f, r * 0.12f));
        add(look, handAt(mc, static_cast<float>(minuteTarget(content)), r * 0.85f, r * 0.09f));
        text(look, {hc.x - 50, hc.y + r + 2, 100, 22}, "HOURS", 18, p.ink, rt::Align::Centre, true);
        text(look, {mc.x - 50, mc.y + r + 2, 100, 22}, "MINUTES", 18, p.ink, rt::Align::Centre, true);
        const std::string minutes = (content.clockMinute < 10 ? "0" : "") + std::to_string(content.clockMinute);
        text(look, {slot.x, hc.y + r + 28, slot.w, slot.y + slot.h - (hc.y + r + 28)},
             std::to_string(content.clockHour) + ":" + minutes, 52, 0xB0243A, rt::Align::Centre, true);
        return look;
      })));
}

void room12(rt::Stage& stage, const Room12Content& content, const rt::WidgetClass& laptopPuzzleClass) {
  checkContent(content);
  later(stage, 345, [&] { mainView(stage); });
  later(stage, 346, [&] { binView(stage, 346, "Bin (paper)", true); });
  later(stage, 347, [&] { binView(stage, 347, "Bin", false); });
  later(stage, 348, [&] { boardView(stage, 348, "Board (clock hand)", true); });
  later(stage, 349, [&] { boardView(stage, 349, "Board", false); });
  later(stage, 350, [&] { deskView(stage, 350, "Desk", false, false); });
  later(stage, 351, [&] { deskView(stage, 351, "Desk (chair moved, eraser)", true, true); });
  later(stage, 352, [&] { deskView(stage, 352, "Desk (chair moved)", true, false); });
  later(stage, 353, [&] { closedBookView(stage); });
  later(stage, 354, [&] { openBookView(stage, 354, "Book (open, clock hand)", true); });
  later(stage, 355, [&] { openBookView(stage, 355, "Book (open)", false); });
  later(stage, 356, [&] { laptopView(stage); });
  later(stage, 357, [&] { laptopScreenView(stage, laptopPuzzleClass); });
  later(stage, 358, [&] { windowView(stage, 358, "Window", 0); });
  later(stage, 359, [&] { windowView(stage, 359, "Window (key)", 1); });
  later(stage, 360, [&] { windowView(stage, 360, "Window (clean)", 2); });
  later(stage, 361, [&] { drawersView(stage, 361, "Sideboard", 0, false, content); });
  later(stage, 362, [&] { drawersView(stage, 362, "Drawer 1 (open, spray)", 1, true, content); });
  later(stage, 363, [&] { drawersView(stage, 363, "Drawer 1 (open)", 1, false, content); });
  later(stage, 364, [&] { drawersView(stage, 364, "Drawer 2 (open, key)", 2, true, content); });
  later(stage, 365, [&] { drawersView(stage, 365, "Drawer 2 (open)", 2, false, content); });
  later(stage, 366, [&] { lockView(stage, content); });
  later(stage, 367, [&] { handsView(stage, content); });
  later(stage, 368, [&] { clockClosedView(stage, content); });
  later(stage, 369, [&] { clockOpenView(stage, 369, "Clock (open, CD)", true, content); });
  later(stage, 370, [&] { clockOpenView(stage, 370, "Clock (open)", false, content); });
  later(stage, 371, [&] { doorClosedView(stage); });
  later(stage, 372, [&] { doorOpenView(stage); });
  later(stage, 373, [&] { clockWithoutHandsView(stage); });
}

}  // namespace art
