#include "art/room06.h"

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
constexpr rt::Rgb kScreenBlue = 0x1F3B4D;
constexpr rt::Rgb kScreenOff = 0x15191E;
constexpr rt::Rgb kStickRed = 0xC94C4C;
constexpr rt::Rgb kCardBlue = 0x5B7DB1;

// A quiet study: sage wallpaper over dark panelling, walnut furniture, a burgundy sofa.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xD5DEC9,
      .floor = 0x8E6A4E,
      .wood = 0x8A5A34,
      .woodDark = 0x4A2E1A,
      .metal = 0xD4A94A,
      .fabric = 0x8A3F4F,
      .accent = 0x3F6E8C,
      .ink = 0x2E2A26,
      .paper = 0xFBF6EA,
  };
  return p;
}

const std::array<ClueColour, 5> kColours{{
    {"Red", 0xD0342C},
    {"Blue", 0x2F6FD0},
    {"Green", 0x2E9A48},
    {"Orange", 0xE8861A},
    {"Purple", 0x8A3FB0},
}};

// Where the sheet writes the digit of each colour (index into kSheetSpots): scattered, so
// that the sheet alone does not give the order.
constexpr std::array<int, 5> kSheetPlace{3, 0, 4, 1, 2};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 318;
constexpr rt::Rect kMainClosets{14, 64, 168, 282};
constexpr rt::Rect kMainShelf{200, 54, 150, 104};
constexpr rt::Rect kMainPortrait{372, 40, 104, 116};
constexpr rt::Rect kMainDoor{612, 70, 108, 270};
constexpr rt::Rect kMainDesk{424, 212, 176, 128};
constexpr rt::Rect kMainSofa{196, 206, 220, 124};
constexpr rt::Rect kMainTable{226, 346, 140, 70};

// Ashtray close-up.
constexpr rt::Rect kTableTop{130, 250, 480, 170};
constexpr rt::Rect kAshtray{250, 196, 240, 120};
constexpr rt::Rect kPaperInTray{300, 200, 140, 80};

// Books.
constexpr rt::Rect kShelf{100, 30, 540, 380};
constexpr rt::Rect kOpenBook{150, 110, 440, 250};
constexpr rt::Rect kCardOnPage{420, 180, 90, 100};

// Closets.
constexpr std::array<rt::Rect, 2> kCloset{{{120, 24, 230, 400}, {390, 24, 230, 400}}};

// Desk.
constexpr rt::Rect kDeskLaptop{96, 142, 220, 92};
constexpr rt::Rect kDeskSheet{372, 176, 156, 68};
constexpr rt::Rect kPedestal{470, 262, 200, 158};

// Drawers.
constexpr rt::Rect kCabinet{190, 22, 350, 372};
constexpr float kDrawerTop = 36, kDrawerH = 78, kDrawerGap = 8, kDrawerPull = 56;

// Lock.
constexpr rt::Rect kLockPlate{170, 80, 400, 290};
constexpr float kWheelW = 100, kWheelH = 190, kWheelGap = 24;

// Sheet.
constexpr rt::Rect kSheet{96, 40, 280, 380};  // left of the close-ups, so the paper can lie beside it
constexpr rt::Rect kBookOnSheet{120, 110, 230, 240};
constexpr rt::Rect kBookAside{440, 160, 180, 230};
constexpr std::array<rt::Point, 5> kSheetSpots{{{160, 120}, {270, 110}, {320, 215}, {190, 250}, {290, 330}}};

// Laptop.
// Left of the close-up area, so the paper's close-up (the password's order) can stand open beside it.
constexpr rt::Rect kLaptop{20, 20, 440, 400};
constexpr rt::Rect kPort{334, 366, 72, 62};  // round the port in the base's front edge

// Sofa.
constexpr rt::Rect kSofa{50, 120, 630, 280};
constexpr float kPillowLift = 120;

// Door and portrait.
constexpr rt::Rect kDoor{250, 20, 240, 404};
constexpr rt::Rect kPortrait{250, 24, 300, 340};
constexpr rt::Rect kPlaque{350, 372, 100, 46};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainTable, kBannerArea));
static_assert(!overlaps(kPort, kItemBar) && !overlaps(kPort, kBannerArea));
static_assert(kDrawerTop + 3 * (kDrawerH + kDrawerGap) + kDrawerPull + kDrawerH <= kBannerArea.y);
static_assert(!overlaps(kPlaque, kBannerArea) && kSheet.y + kSheet.h <= kBackButton.y);
static_assert(kSheet.x + kSheet.w <= kOverlayArea.x);

// ---- drawing helpers ---------------------------------------------------------------------

// A part of r given in fractions of its width and height.
rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

// Scenery runs past the stage's sides, so a wide phone shows the study to its edges.
constexpr float kLeft = -rt::kBleed, kWide = rt::kStageWidth + 2 * rt::kBleed;

// An evening study, lit by the brass lamp over the portrait and the lamp on the desk: every
// close-up takes its warm light from above and to the right.
constexpr rt::Point kMainLamps{424, 70};
constexpr rt::Point kLight{560, -30};
constexpr rt::Rgb kLamp = 0xFFE2A6;

// The lamplight laid over a view drawn so far, lit from `from`.
void light(rt::Look& out, float floorY, rt::Point from) {
  roomLight(out, from.x, from.y, 780, 640, kLamp, 0.42f, 0.34f);
  floorShade(out, floorY);
}

// The light of the view being drawn: the lamps in the main view, kLight in the close-ups.
rt::Point viewLight = kLight;

// Shades the last shape drawn in the lamplight: lit on the side towards the lamps.
void sideLit(rt::Look& out) { lightLast(out, viewLight); }
rt::Look soft(rt::Rect r, float strength = 0.32f) { return standing(r, strength); }

// A potted plant standing on the floor.
void plant(rt::Look& out, rt::Rect r) {
  add(out, soft({r.x, r.y + r.h - 12, r.w, 22}));
  add(out, pottedPlant(r, roomPalette()));
}

// The walls every view of the room stands in: sage paper above dark panelling, boards below.
rt::Look roomWalls(float floorY, rt::Point from = kLight) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, rt::kBledStage, p.wall);
  const rt::Rgb motif = mix(p.wall, p.accent, 0.12f);
  for (float y = 26; y < floorY * 0.55f; y += 52)
    for (float x = kLeft + 20 + (static_cast<int>(y) / 52 % 2) * 26; x < kLeft + kWide; x += 52)
      polygon(out, {{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}}, motif);
  const float rail = floorY * 0.55f;
  rect(out, {kLeft, rail, kWide, floorY - rail}, mix(p.wood, p.wall, 0.35f));
  for (float x = kLeft + 18; x < kLeft + kWide; x += 96)
    outline(out, {x, rail + 14, 78, floorY - rail - 30}, mix(p.wood, p.woodDark, 0.3f), 2);
  rect(out, {kLeft, rail - 6, kWide, 8}, p.woodDark);
  rect(out, {kLeft, floorY, kWide, kBledBottom - floorY}, p.floor);
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.35f);
  for (float y = floorY + 16; y < kBledBottom; y += 20 + (y - floorY) * 0.22f)
    line(out, {kLeft, y}, {kLeft + kWide, y}, seam, 1.5f);
  rect(out, {kLeft, floorY - 10, kWide, 10}, p.woodDark);
  light(out, floorY, from);
  return out;
}

// A desk top seen close, running off the bottom of the stage, its grain running away.
rt::Look deskTop(float y) {
  const Palette& p = roomPalette();
  rt::Look out = roomWalls(y);
  rect(out, {kLeft, y, kWide, rt::kStageHeight - y}, mix(p.wood, p.woodDark, 0.15f));
  verticalFill(out, mix(p.wood, p.woodDark, 0.45f), mix(p.wood, kLamp, 0.15f));
  for (int i = -2; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    line(out, {40 + 720 * t, y}, {rt::kStageWidth * (t * 1.4f - 0.2f), rt::kStageHeight}, mix(p.wood, p.woodDark, 0.4f), 1.5f);
  }
  rect(out, {kLeft, y, kWide, 6}, p.woodDark);
  return out;
}

rt::NodeDef backHotspot(std::string_view name) { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

// ---- the portrait: one picture, whole or cut into sixteen tiles ---------------------------

// A flat shape of the picture in its own unit square, (0,0) top left.
using Shape = PictureShape;

std::vector<rt::Point> ellipsePts(float cx, float cy, float rx, float ry, int n = 28) {
  std::vector<rt::Point> out;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    out.push_back({cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a))});
  }
  return out;
}

std::vector<rt::Point> bar(rt::Point a, rt::Point b, float w) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  const float nx = -dy / len * w / 2, ny = dx / len * w / 2;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

std::vector<rt::Point> box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A gentleman in a gilt frame. The frame's bevel is lit from above (light top, dark bottom)
// and something of him or his room lies in every sixteenth, so each tile shows which way is up.
const std::vector<Shape>& portraitShapes() {
  static const std::vector<Shape> shapes = [] {
    const rt::Rgb skin = 0xF0C29E, skinShade = 0xD9A27E, hair = 0x5A3A22, coat = 0x7B2D3A;
    std::vector<Shape> s;
    s.push_back({box(0, 0, 1, 1), 0x2F5D62});
    s.push_back({ellipsePts(0.5f, 0.5f, 0.36f, 0.42f), 0x3F7A7E});
    // A lamp glowing at the top left and a window at the top right of his room.
    s.push_back({ellipsePts(0.2f, 0.2f, 0.075f, 0.075f), 0xF2C94C});
    s.push_back({bar({0.2f, 0.28f}, {0.2f, 0.46f}, 0.025f), 0xB08A3C});
    s.push_back({box(0.74f, 0.12f, 0.9f, 0.32f), 0xBFE3F2});
    s.push_back({bar({0.82f, 0.12f}, {0.82f, 0.32f}, 0.015f), 0x6B4A2A});
    s.push_back({bar({0.74f, 0.22f}, {0.9f, 0.22f}, 0.015f), 0x6B4A2A});
    // A book on a side table at the bottom left, a plant at the bottom right.
    s.push_back({box(0.1f, 0.8f, 0.26f, 0.84f), 0x6B4A2A});
    s.push_back({box(0.12f, 0.72f, 0.24f, 0.8f), 0xC24A3A});
    s.push_back({ellipsePts(0.86f, 0.74f, 0.06f, 0.08f), 0x4E9A5B});
    s.push_back({box(0.83f, 0.8f, 0.89f, 0.9f), 0xB5653A});
    // Coat, collar and tie.
    s.push_back({{{0.14f, 1}, {0.18f, 0.84f}, {0.3f, 0.72f}, {0.7f, 0.72f}, {0.82f, 0.84f}, {0.86f, 1}}, coat});
    s.push_back({{{0.4f, 0.72f}, {0.6f, 0.72f}, {0.5f, 0.9f}}, 0xF4EFE6});
    s.push_back({{{0.48f, 0.74f}, {0.52f, 0.74f}, {0.545f, 0.9f}, {0.5f, 0.95f}, {0.455f, 0.9f}}, 0xD9A441});
    s.push_back({box(0.44f, 0.6f, 0.56f, 0.74f), skinShade});
    s.push_back({ellipsePts(0.32f, 0.44f, 0.04f, 0.06f), skinShade});
    s.push_back({ellipsePts(0.68f, 0.44f, 0.04f, 0.06f), skinShade});
    s.push_back({ellipsePts(0.5f, 0.43f, 0.18f, 0.22f), skin});
    // Hair parted on his left, the fringe swept across.
    s.push_back({{{0.31f, 0.44f},
                  {0.3f, 0.31f},
                  {0.35f, 0.22f},
                  {0.45f, 0.17f},
                  {0.58f, 0.18f},
                  {0.67f, 0.24f},
                  {0.7f, 0.34f},
                  {0.69f, 0.44f},
                  {0.655f, 0.34f},
                  {0.6f, 0.29f},
                  {0.44f, 0.3f},
                  {0.36f, 0.35f},
                  {0.335f, 0.44f}},
                 hair});
    s.push_back({bar({0.39f, 0.375f}, {0.465f, 0.365f}, 0.02f), hair});
    s.push_back({bar({0.535f, 0.365f}, {0.61f, 0.375f}, 0.02f), hair});
    s.push_back({ellipsePts(0.425f, 0.41f, 0.036f, 0.022f), kWhite});
    s.push_back({ellipsePts(0.575f, 0.41f, 0.036f, 0.022f), kWhite});
    s.push_back({ellipsePts(0.432f, 0.412f, 0.015f, 0.015f), 0x2A2A2A});
    s.push_back({ellipsePts(0.582f, 0.412f, 0.015f, 0.015f), 0x2A2A2A});
    s.push_back({{{0.5f, 0.43f}, {0.47f, 0.51f}, {0.525f, 0.51f}}, skinShade});
    s.push_back({{{0.43f, 0.545f}, {0.5f, 0.525f}, {0.57f, 0.545f}, {0.56f, 0.565f}, {0.5f, 0.55f}, {0.44f, 0.565f}}, hair});
    s.push_back({{{0.45f, 0.58f}, {0.55f, 0.58f}, {0.5f, 0.615f}}, 0xB5483B});
    // The gilt frame, its bevel lit from above.
    constexpr float f = 0.075f;
    s.push_back({{{0, 0}, {1, 0}, {1 - f, f}, {f, f}}, 0xEBCB78});
    s.push_back({{{0, 1}, {f, 1 - f}, {1 - f, 1 - f}, {1, 1}}, 0x7E5A1C});
    s.push_back({{{0, 0}, {f, f}, {f, 1 - f}, {0, 1}}, 0xC9A03F});
    s.push_back({{{1, 0}, {1, 1}, {1 - f, 1 - f}, {1 - f, f}}, 0xA77F2C});
    constexpr float e = 0.014f;
    s.push_back({box(f, f, 1 - f, f + e), 0x3A2A12});
    s.push_back({box(f, 1 - f - e, 1 - f, 1 - f), 0x3A2A12});
    s.push_back({box(f, f, f + e, 1 - f), 0x3A2A12});
    s.push_back({box(1 - f - e, f, 1 - f, 1 - f), 0x3A2A12});
    measureShapes(s);
    return s;
  }();
  return shapes;
}

// The part of the picture in the unit window [u0,u1] x [v0,v1], drawn over r.
rt::Look portraitWindow(rt::Rect r, float u0, float v0, float u1, float v1) {
  return pictureWindow(portraitShapes(), r, u0, v0, u1, v1);
}

rt::Look portraitPicture(rt::Rect r) { return portraitWindow(r, 0, 0, 1, 1); }

// Tile n (1..16, row by row) of the picture, upright, over r.
rt::Look portraitTile(rt::Rect r, int n) {
  const float c = static_cast<float>((n - 1) % 4) / 4, w = static_cast<float>((n - 1) / 4) / 4;
  rt::Look out = portraitWindow(r, c, w, c + 0.25f, w + 0.25f);
  outline(out, r, 0x10202A, 2);
  return out;
}

// ---- room props --------------------------------------------------------------------------

rt::Look book(rt::Rect r, rt::Rgb cover, bool lyingFlat) {
  rt::Look out;
  const rt::Rgb dark = mix(cover, kBlack, 0.35f);
  if (lyingFlat) {
    // Seen from above: the cover, the page edges along two sides.
    rect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.04f, r.w * 0.96f, r.h * 0.96f}, 0xEFE6D0, 0xB9AD92, 1);
    roundRect(out, {r.x, r.y, r.w * 0.95f, r.h * 0.95f}, 4, cover, dark, 2);
    rect(out, {r.x, r.y, r.w * 0.1f, r.h * 0.95f}, dark);
    outline(out, inset({r.x + r.w * 0.1f, r.y, r.w * 0.85f, r.h * 0.95f}, r.w * 0.06f), mix(cover, 0xE8C36A, 0.6f), 2);
    return out;
  }
  roundRect(out, r, 2, cover, dark, 1.5f);
  rect(out, {r.x + 2, r.y + r.h * 0.12f, r.w - 4, r.h * 0.05f}, mix(cover, 0xE8C36A, 0.6f));
  rect(out, {r.x + 2, r.y + r.h * 0.82f, r.w - 4, r.h * 0.05f}, mix(cover, 0xE8C36A, 0.6f));
  return out;
}

constexpr rt::Rgb kTheBook = 0x2E7D5B;  // the green book with the card in it

// Shelves full of books; the green one on the middle shelf is the one that opens.
rt::Rect theBook(rt::Rect shelf) {
  const float rowH = shelf.h / 3;
  return {shelf.x + shelf.w * 0.52f, shelf.y + rowH + rowH * 0.12f, shelf.w * 0.11f, rowH * 0.82f};
}

rt::Look bookshelf(rt::Rect r, bool withTheBook) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  rect(out, inset(r, r.w * 0.03f), mix(p.woodDark, kBlack, 0.35f));
  static constexpr std::array<rt::Rgb, 6> kCovers{0x9C3B30, 0x3C5A8C, 0xC78B2E, 0x6B4C7E, 0x8C7A5B, 0x3F6E6A};
  const float rowH = r.h / 3;
  const rt::Rect special = theBook(r);
  int k = 0;
  for (int row = 0; row < 3; ++row) {
    const float base = r.y + rowH * static_cast<float>(row + 1);
    float x = r.x + r.w * 0.05f;
    while (x < r.x + r.w * 0.93f) {
      const float w = r.w * (0.045f + 0.02f * static_cast<float>((k * 7) % 3));
      const float h = rowH * (0.62f + 0.08f * static_cast<float>((k * 5) % 4));
      if (x + w > r.x + r.w * 0.95f) break;
      const bool gap = row == 1 && x + w > special.x - 2 && x < special.x + special.w + 2;
      if (!gap) add(out, book({x, base - h - rowH * 0.06f, w, h}, kCovers[static_cast<std::size_t>(k % 6)], false));
      x += w + 2;
      ++k;
    }
    rect(out, {r.x, base - rowH * 0.06f, r.w, rowH * 0.06f}, p.wood);
  }
  if (withTheBook) add(out, book({special.x, special.y + special.h * 0.02f, special.w, special.h * 0.92f}, kTheBook, false));
  return out;
}

rt::Look openBookLook(rt::Rect r) {
  rt::Look out = soft({r.x, r.y + r.h * 0.86f, r.w, r.h * 0.2f}, 0.25f);
  roundRect(out, r, 8, kTheBook, mix(kTheBook, kBlack, 0.4f), 2);
  const rt::Rgb page = 0xFBF3DE, edge = 0xC9B994;
  const float m = r.w * 0.03f;
  shapeIn(out, r, {0.03f, 0.053f, 0.5f, 0.106f, 0.5f, 0.947f, 0.03f, 0.894f}, page, edge, 1.5f);
  shapeIn(out, r, {0.5f, 0.106f, 0.97f, 0.053f, 0.97f, 0.894f, 0.5f, 0.947f}, page, edge, 1.5f);
  line(out, {r.x + r.w / 2, r.y + m * 2}, {r.x + r.w / 2, r.y + r.h - m}, mix(edge, kBlack, 0.2f), 2);
  for (int i = 0; i < 7; ++i) {
    const float y = r.y + r.h * (0.2f + 0.09f * static_cast<float>(i));
    line(out, {r.x + r.w * 0.08f, y}, {r.x + r.w * 0.44f, y}, 0xD8CDB4, 3);
  }
  // The right page has a hollow cut into it, where something small was hidden.
  roundRect(out, {kCardOnPage.x - 12, kCardOnPage.y - 10, kCardOnPage.w + 24, kCardOnPage.h + 20}, 6, 0xD9CBA8, edge, 1.5f);
  return out;
}

// A low table inside r: its top in the upper part, legs down to r's bottom.
rt::Look coffeeTable(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  const float topH = r.h * 0.36f, edgeH = r.h * 0.1f;
  for (float lx : {r.x + r.w * 0.06f, r.x + r.w * 0.88f})
    rect(out, {lx, r.y + topH, r.w * 0.06f, r.h - topH}, p.woodDark);
  shapeIn(out, r, {0.06f, 0, 0.94f, 0, 1, 0.36f, 0, 0.36f}, p.wood, edge, 2);
  rect(out, {r.x, r.y + topH, r.w, edgeH}, edge);
  return out;
}

rt::Look ashtrayLook(rt::Rect r) {
  rt::Look out = soft({r.x + r.w * 0.05f, r.y + r.h * 0.62f, r.w * 0.9f, r.h * 0.35f}, 0.25f);
  const rt::Rgb glass = 0x9FC3C9, rim = 0x6E9AA1;
  ellipse(out, {r.x, r.y + r.h * 0.2f, r.w, r.h * 0.7f}, glass, rim, 3);
  ellipse(out, {r.x + r.w * 0.12f, r.y + r.h * 0.3f, r.w * 0.76f, r.h * 0.46f}, mix(glass, 0x4A5A5E, 0.35f));
  // The notches for a cigar, front and back.
  for (float cx : {r.x + r.w * 0.5f})
    for (float cy : {r.y + r.h * 0.22f, r.y + r.h * 0.86f}) ellipse(out, {cx - 10, cy - 5, 20, 10}, rim);
  faint(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.1f, r.y + r.h * 0.24f, r.w * 0.35f, r.h * 0.18f}, kWhite, 0.35f);
  return out;
}

// A closet: carcass, a cornice, and (closed) a door with a knob, a keyhole where it locks.
rt::Rect closetDoor(rt::Rect r) { return {r.x + r.w * 0.06f, r.y + r.h * 0.08f, r.w * 0.88f, r.h * 0.86f}; }

rt::Look closetBody(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.95f, r.w * 0.08f, r.h * 0.05f}, p.woodDark);
  rect(out, {r.x + r.w * 0.88f, r.y + r.h * 0.95f, r.w * 0.08f, r.h * 0.05f}, p.woodDark);
  rect(out, {r.x, r.y + r.h * 0.04f, r.w, r.h * 0.92f}, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  sideLit(out);
  roundRect(out, {r.x - r.w * 0.03f, r.y, r.w * 1.06f, r.h * 0.05f}, 3, p.woodDark);
  return out;
}

rt::Look closetDoorLook(rt::Rect r, bool keyhole) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect d = closetDoor(r);
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f), panel = mix(p.wood, p.woodDark, 0.2f);
  rect(out, d, mix(p.wood, kWhite, 0.06f), edge, 2);
  sideLit(out);
  outline(out, {d.x + d.w * 0.12f, d.y + d.h * 0.06f, d.w * 0.76f, d.h * 0.38f}, panel, 4, 4);
  outline(out, {d.x + d.w * 0.12f, d.y + d.h * 0.52f, d.w * 0.76f, d.h * 0.42f}, panel, 4, 4);
  const float kx = d.x + d.w * 0.84f, ky = d.y + d.h * 0.48f;
  ellipse(out, {kx - 9, ky - 9, 18, 18}, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  if (keyhole) {
    roundRect(out, {kx - 8, ky + 14, 16, 28}, 5, p.metal, mix(p.metal, kBlack, 0.4f), 1);
    ellipse(out, {kx - 3.5f, ky + 19, 7, 7}, p.woodDark);
    polygon(out, {{kx - 2, ky + 24}, {kx + 2, ky + 24}, {kx + 3.5f, ky + 36}, {kx - 3.5f, ky + 36}}, p.woodDark);
  }
  return out;
}

// The inside of an open closet: dark back wall, two shelves.
rt::Look closetInside(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect d = closetDoor(r);
  rect(out, d, mix(p.woodDark, kBlack, 0.45f));
  for (float t : {0.38f, 0.7f}) {
    rect(out, {d.x, d.y + d.h * t, d.w, 10}, p.wood);
    rect(out, {d.x, d.y + d.h * t + 10, d.w, 4}, p.woodDark);
  }
  rect(out, {d.x + d.w * 0.1f, d.y + d.h * 0.06f, d.w * 0.8f, 5}, p.metal);  // the hanging rail
  return out;
}

// The open leaf, swung out on its hinge at the closet's outer side.
rt::Rect openLeaf(rt::Rect r, bool hingeLeft) {
  const rt::Rect d = closetDoor(r);
  return hingeLeft ? rt::Rect{d.x - 76, d.y - 8, 76, d.h + 16} : rt::Rect{d.x + d.w, d.y - 8, 76, d.h + 16};
}

rt::Look openLeafLook(rt::Rect r, bool hingeLeft) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect l = openLeaf(r, hingeLeft);
  const rt::Rect d = closetDoor(r);
  const float nearX = hingeLeft ? l.x : l.x + l.w, hingeX = hingeLeft ? d.x : d.x + d.w;
  polygon(out, {{hingeX, d.y}, {hingeX, d.y + d.h}, {nearX, l.y + l.h}, {nearX, l.y}}, mix(p.wood, kWhite, 0.04f),
       mix(p.wood, p.woodDark, 0.6f), 2);
  const float in = hingeLeft ? 12 : -12;
  polygon(out, {{hingeX - in * 0.6f, d.y + 24}, {hingeX - in * 0.6f, d.y + d.h * 0.44f}, {nearX + in, l.y + l.h * 0.44f}, {nearX + in, l.y + 22}},
       mix(p.wood, p.woodDark, 0.2f));
  polygon(out, {{hingeX - in * 0.6f, d.y + d.h * 0.54f}, {hingeX - in * 0.6f, d.y + d.h - 20}, {nearX + in, l.y + l.h - 18},
             {nearX + in, l.y + l.h * 0.54f}},
       mix(p.wood, p.woodDark, 0.2f));
  const float kx = nearX + in * 1.1f;
  ellipse(out, {kx - 8, l.y + l.h * 0.48f - 8, 16, 16}, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  return out;
}

// ---- the desk and its drawers -------------------------------------------------------------

rt::Rect drawerSlot(int k) {
  const float w = kCabinet.w - 40;
  return {kCabinet.x + 20, kDrawerTop + static_cast<float>(k - 1) * (kDrawerH + kDrawerGap), w, kDrawerH};
}

// Pulled out, a drawer's front stands lower and a little wider, over the one beneath it.
rt::Rect drawerFrontRect(int k, bool open) {
  const rt::Rect s = drawerSlot(k);
  if (!open) return s;
  return {s.x - 14, s.y + kDrawerPull, s.w + 28, s.h};
}

// The little three-wheel lock on drawer 4's front, its wheels on `digits` (none when empty).
rt::Rect lockPlate(rt::Rect f) { return {f.x + f.w * 0.62f, f.y + f.h * 0.22f, f.w * 0.28f, f.h * 0.56f}; }
rt::Look smallLock(rt::Rect f, std::string_view digits) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect plate = lockPlate(f);
  roundRect(out, plate, 5, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  const float ww = plate.w * 0.24f;
  for (int i = 0; i < 3; ++i) {
    const rt::Rect w{plate.x + plate.w * 0.08f + static_cast<float>(i) * (ww + plate.w * 0.06f), plate.y + plate.h * 0.18f, ww,
                     plate.h * 0.64f};
    rect(out, w, 0x2B2B2B);
    if (digits.size() == 3)
      text(out, w, digits.substr(static_cast<std::size_t>(i), 1), std::min(w.h * 0.8f, 20.0f), 0xF4EEDD,
           rt::Align::Centre, true);
    else
      line(out, {w.x + 2, w.y + w.h / 2}, {w.x + w.w - 2, w.y + w.h / 2}, 0x777777, 1.5f);
  }
  return out;
}

// Drawer k's front; drawer 4's lock shows `digits`.
rt::Look drawerFrontLook(int k, bool open, std::string_view digits) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect f = drawerFrontRect(k, open);
  rect(out, f, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.6f), 2);
  sideLit(out);
  outline(out, inset(f, 8), mix(p.wood, p.woodDark, 0.25f), 2);
  const float hx = k == 4 ? f.x + f.w * 0.32f : f.x + f.w / 2;
  roundRect(out, {hx - 34, f.y + f.h / 2 - 6, 68, 12}, 6, p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  // The drawer's number, small, on a brass label, so the four can be told apart.
  const rt::Rect label{f.x + 16, f.y + 12, 30, 26};
  roundRect(out, label, 3, mix(p.metal, kWhite, 0.3f), mix(p.metal, kBlack, 0.4f), 1);
  text(out, label, std::to_string(k), 20, p.woodDark, rt::Align::Centre, true);
  if (k == 4) add(out, smallLock(f, digits));
  return out;
}

// The inside of a pulled-out drawer: between its slot and its lowered front.
rt::Rect drawerInside(int k) {
  const rt::Rect s = drawerSlot(k);
  return {s.x, s.y, s.w, kDrawerPull};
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

rt::Look cabinetLook() {
  const Palette& p = roomPalette();
  rt::Look out = soft({kCabinet.x - 10, kCabinet.y + kCabinet.h - 10, kCabinet.w + 20, 22});
  rect(out, kCabinet, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  sideLit(out);
  roundRect(out, {kCabinet.x - 10, kCabinet.y - 6, kCabinet.w + 20, 16}, 3, p.woodDark);
  return out;
}

// The study's desk from the front: top, a pedestal of four drawers on the right, legs on the left.
rt::Look deskLook(rt::Rect top, rt::Rect pedestal) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  rect(out, {top.x + 16, top.y + top.h, 16, pedestal.y + pedestal.h - top.y - top.h}, p.woodDark);
  rect(out, pedestal, p.wood, edge, 2);
  sideLit(out);
  const float dh = (pedestal.h - 10) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect f{pedestal.x + 8, pedestal.y + 5 + static_cast<float>(i) * dh, pedestal.w - 16, dh - 5};
    rect(out, f, mix(p.wood, kWhite, 0.08f), edge, 1.5f);
    sideLit(out);
    roundRect(out, {f.x + f.w / 2 - f.w * 0.16f, f.y + f.h / 2 - 3, f.w * 0.32f, 6}, 3, p.metal);
  }
  polygon(out, {{top.x + 30, top.y}, {top.x + top.w - 30, top.y}, {top.x + top.w, top.y + top.h}, {top.x, top.y + top.h}}, p.wood, edge, 2);
  rect(out, {top.x, top.y + top.h, top.w, 14}, edge);
  return out;
}

// A laptop open, its screen dark or showing, with a USB port in the right of its base.
rt::Look laptopWithPort(rt::Rgb screen) {
  const Palette& p = roomPalette();
  rt::Look out = laptopOpen(kLaptop, screen, p);
  const rt::Point port = kPort.centre();
  rect(out, {port.x - 14, port.y - 5, 28, 10}, 0x222222, 0x888888, 1.5f);
  return out;
}

// The stick plugged into the port, standing out towards the viewer (so seen short), clear of
// the banner below the desk's edge.
rt::NodeDef stickInPort() {
  const rt::Point port = kPort.centre();
  rt::Look out;
  rect(out, {port.x - 11, port.y - 3, 22, 8}, 0xB8C2CC);
  roundRect(out, {port.x - 16, port.y + 4, 32, 25}, 6, kStickRed, mix(kStickRed, kBlack, 0.4f), 2);
  rect(out, {port.x - 8, port.y + 13, 16, 11}, kCardBlue, mix(kCardBlue, kBlack, 0.4f), 1);
  return rt::picture("stickin_6", {port.x - 17, port.y - 4, 34, 34}, std::move(out));
}

rt::Look powerSymbol(rt::Point c, float r, rt::Rgb colour) {
  rt::Look out;
  rt::Prim ring;
  ring.kind = rt::PrimKind::Ellipse;
  ring.box = {c.x - r, c.y - r, 2 * r, 2 * r};
  ring.filled = false;
  ring.stroke = colour;
  ring.strokeWidth = r * 0.22f;
  out.push(ring);
  rect(out, {c.x - r * 0.32f, c.y - r * 1.25f, r * 0.64f, r * 0.9f}, kScreenOff);
  line(out, {c.x, c.y - r * 1.15f}, {c.x, c.y - r * 0.1f}, colour, r * 0.22f);
  return out;
}

// The big lock of drawer 4: a brass plate with three wheels in windows.
rt::Rect wheelRect(int k) {
  const float total = 3 * kWheelW + 2 * kWheelGap;
  const float x = kLockPlate.x + (kLockPlate.w - total) / 2 + static_cast<float>(k - 1) * (kWheelW + kWheelGap);
  return {x, kLockPlate.y + (kLockPlate.h - kWheelH) / 2, kWheelW, kWheelH};
}
rt::Rect digitWindow(int k) { return lockWheelWindow(wheelRect(k)); }
rt::Look wheelLook(int k) { return lockWheel(wheelRect(k)); }

}  // namespace

const std::array<ClueColour, 5>& passwordColours() { return kColours; }

namespace {

// ---- the clues ---------------------------------------------------------------------------

void checkContent(const Room6Content& c) {
  auto digits = [](std::string_view s, char lowest) {
    return std::all_of(s.begin(), s.end(), [lowest](char d) { return d >= lowest && d <= '9'; });
  };
  if (c.laptopPassword.size() != 5 || !digits(c.laptopPassword, '1'))
    throw std::invalid_argument("room 6's password must be five digits 1 to 9, not \"" + std::string(c.laptopPassword) + "\"");
  if (c.drawerCombination.size() != 3 || !digits(c.drawerCombination, '0'))
    throw std::invalid_argument("room 6's drawer lock takes three digits, not \"" + std::string(c.drawerCombination) + "\"");
  if (c.drawerStart.size() != 3 || !digits(c.drawerStart, '0'))
    throw std::invalid_argument("room 6's drawer lock starts on three digits, not \"" + std::string(c.drawerStart) + "\"");
  bool turned = false;
  for (int t : c.tileTurns) {
    if (t % 90 != 0) throw std::invalid_argument("room 6's tiles turn by quarters, not " + std::to_string(t));
    turned = turned || rt::normaliseRotation(t) != 0;
  }
  if (!turned) throw std::invalid_argument("room 6's tiles all start upright: the puzzle could never be solved");
}

// A digit in a disc of its colour, the colour's name beneath.
rt::Look colourDigit(rt::Point c, const ClueColour& colour, char digit) {
  rt::Look out;
  ellipse(out, {c.x - 30, c.y - 30, 60, 60}, colour.rgb, mix(colour.rgb, kBlack, 0.35f), 2);
  text(out, {c.x - 30, c.y - 24, 60, 48}, std::string_view(&digit, 1), 40, kWhite, rt::Align::Centre, true);
  text(out, {c.x - 48, c.y + 32, 96, 24}, colour.name, 20, mix(colour.rgb, kBlack, 0.3f), rt::Align::Centre, true);
  return out;
}

// What the ink brings out on the sheet: the password's digits, each in its colour, scattered.
rt::Look inkedClue(const Room6Content& c) {
  rt::Look out;
  polygon(out, ellipsePts(kSheet.x + kSheet.w / 2, kSheet.y + kSheet.h * 0.5f, kSheet.w * 0.44f, kSheet.h * 0.42f, 20), 0xCAD3E8);
  out.back().alpha = 0.7f;
  for (std::size_t i = 0; i < kColours.size(); ++i)
    add(out, colourDigit(kSheetSpots[static_cast<std::size_t>(kSheetPlace[i])], kColours[i], c.laptopPassword[i]));
  return out;
}

rt::Look sheetLook(rt::Rect r) {
  rt::Look out = soft({r.x + 8, r.y + r.h - 10, r.w, 20}, 0.2f);
  rect(out, r, roomPalette().paper, 0xCFC6B0, 1.5f);
  return out;
}

}  // namespace

void paperClue(rt::StateDef& state, rt::Rect slot, const Room6Content& content) {
  checkContent(content);
  // Made when the close-up first shows it.
  state.parts.push_back(rt::picture(
      "paper6_clue", slot, rt::LookSource::later([slot] {
        const Palette& p = roomPalette();
        rt::Look look;
        rect(look, slot, p.paper);
        // A small laptop, then its five colours top to bottom: the order of the password.
        const rt::Rect icon{slot.x + slot.w / 2 - 26, slot.y + 4, 52, 34};
        add(look, laptopOpen(icon, 0x7FB7D9, p));
        const float rowH = (slot.h - 44) / 5;
        for (std::size_t i = 0; i < kColours.size(); ++i) {
          const float y = slot.y + 44 + static_cast<float>(i) * rowH;
          text(look, {slot.x + 4, y, 30, rowH}, std::to_string(i + 1) + ".", 20, p.ink, rt::Align::Right, true);
          roundRect(look, {slot.x + 44, y + rowH * 0.12f, rowH * 1.2f, rowH * 0.76f}, 5, kColours[i].rgb,
                    mix(kColours[i].rgb, kBlack, 0.35f), 1.5f);
          text(look, {slot.x + 52 + rowH * 1.2f, y, slot.w - 56 - rowH * 1.2f, rowH}, kColours[i].name, 24, p.ink,
               rt::Align::Left, true);
        }
        return look;
      })));
}

// ---- the laptop puzzle ----------------------------------------------------------------------

namespace {

const Palette& screenPalette() {
  static const Palette p = [] {
    Palette s = roomPalette();
    s.accent = 0x3F88B5;
    s.woodDark = 0x123044;
    s.paper = 0xFFFFFF;
    return s;
  }();
  return p;
}

rt::Rect puzzleScreen() { return laptopScreen(kLaptop); }

constexpr float kTileSize = 62, kTileGap = 4;

rt::Rect tileRect(int n) {
  const rt::Rect s = puzzleScreen();
  const float grid = 4 * kTileSize + 3 * kTileGap;
  const float x0 = s.x + (s.w - grid) / 2, y0 = s.y + (s.h - grid) / 2;
  const int row = (n - 1) / 4, col = (n - 1) % 4;
  return {x0 + static_cast<float>(col) * (kTileSize + kTileGap), y0 + static_cast<float>(row) * (kTileSize + kTileGap), kTileSize,
          kTileSize};
}

void startState(rt::StateDef& st) {
  const Palette& sp = screenPalette();
  const rt::Rect s = puzzleScreen();
  const rt::Rect b{s.x + s.w / 2 - 100, s.y + s.h / 2 - 70, 200, 140};
  rt::Look look;
  roundRect(look, b, 14, 0x2B5570, 0x7FB7D9, 3);
  add(look, portraitPicture({b.x + 16, b.y + 16, 64, 64}));
  for (int i = 1; i < 4; ++i) {
    const float t = static_cast<float>(i) * 16;
    line(look, {b.x + 16 + t, b.y + 16}, {b.x + 16 + t, b.y + 80}, 0x10202A, 1.5f);
    line(look, {b.x + 16, b.y + 16 + t}, {b.x + 80, b.y + 16 + t}, 0x10202A, 1.5f);
  }
  text(look, {b.x + 88, b.y + 30, b.w - 96, 36}, "Start", 30, sp.paper, rt::Align::Left, true);
  text(look, {b.x + 10, b.y + 96, b.w - 20, 30}, "Tap to log in", 20, 0xCFE3F0, rt::Align::Centre);
  st.parts = {rt::hotspot("openpuz_6", b, std::move(look))};
}

void keypadState(rt::StateDef& st) {
  const Palette& sp = screenPalette();
  const rt::Rect s = puzzleScreen();
  constexpr float kKey = 60, kGap = 8, kMargin = 20;
  const float colX = s.x + kMargin + 3 * kKey + 2 * kGap + 16;
  // The display over the digit keys; beside it, over the key column, the wrong mark's tag.
  const rt::Rect display{s.x + kMargin, s.y + 12, colX - 8 - (s.x + kMargin), 52};
  const rt::Rect wrongTag{colX, display.y, s.x + s.w - kMargin - colX, display.h};
  const float top = display.y + display.h + 12;
  const rt::Rect reset{colX, top, s.x + s.w - kMargin - colX, kKey};
  const rt::Rect ok{colX, top + kKey + kGap, reset.w, 2 * kKey + kGap};

  rt::Look displayLook;
  roundRect(displayLook, display, 8, 0xE8F1F6, 0x0E2433, 2);
  rt::TextStyle digits{.fontSize = 40, .ink = 0x123044, .align = rt::Align::Centre, .bold = true};
  rt::NodeDef wp = rt::picture("wp_6", wrongMarkRect(display, wrongTag), wrongMark(display, wrongTag));
  wp.opacity = 0;

  st.parts.clear();
  st.parts.push_back(rt::textDisplay("pass6_txt", display, "", digits, std::move(displayLook)));
  for (int d = 1; d <= 9; ++d) {
    const rt::Rect r{s.x + kMargin + static_cast<float>((d - 1) % 3) * (kKey + kGap), top + static_cast<float>((d - 1) / 3) * (kKey + kGap),
                     kKey, kKey};
    st.parts.push_back(rt::hotspot(numbered("num", d, "_6"), r, button(r, std::to_string(d), sp)));
  }
  st.parts.push_back(rt::hotspot("passresetbtn_6", reset, button(reset, "C", sp)));
  st.parts.push_back(rt::hotspot("passokbtn_6", ok, button(ok, "OK")));
  st.parts.push_back(std::move(wp));  // last, so that when it shows its frame lies over the display's edge
}

void tilesState(rt::StateDef& st, const Room6Content& c) {
  st.parts.clear();
  for (int n = 1; n <= 16; ++n) {
    const rt::Rect r = tileRect(n);
    rt::NodeDef t = rt::hotspot(numbered("puz", n, "_6"), r, portraitTile(r, n));
    t.rotation = c.tileTurns[static_cast<std::size_t>(n - 1)];
    st.parts.push_back(std::move(t));
  }
}

void solvedState(rt::StateDef& st, const Room6Content& c) {
  const Palette& sp = screenPalette();
  const rt::Rect s = puzzleScreen();
  rt::Look look;
  const rt::Rect pic{s.x + 14, s.y + (s.h - 180) / 2, 180, 180};
  add(look, portraitPicture(pic));
  const float rx = pic.x + pic.w + 14, rw = s.x + s.w - rx - 10;
  // Drawer 4 with its wheels, then the digits that open it.
  const rt::Rect drawer{rx + 10, s.y + 30, rw - 20, 52};
  rect(look, drawer, roomPalette().wood, roomPalette().woodDark, 2);
  text(look, {drawer.x + 6, drawer.y + 6, 40, 40}, "4", 32, 0xFFF1CF, rt::Align::Centre, true);
  add(look, smallLock(drawer, ""));
  text(look, {rx, s.y + 90, rw, 30}, "Drawer 4", 24, sp.paper, rt::Align::Centre, true);
  const float cell = 40, gap = 6, total = 3 * cell + 2 * gap;
  for (int i = 0; i < 3; ++i) {
    const rt::Rect d{rx + (rw - total) / 2 + static_cast<float>(i) * (cell + gap), s.y + 134, cell, 62};
    roundRect(look, d, 6, 0xE8F1F6, 0x0E2433, 2);
    text(look, d, c.drawerCombination.substr(static_cast<std::size_t>(i), 1), 40, 0x123044, rt::Align::Centre, true);
  }
  st.parts = {rt::picture("solved_6", s, std::move(look))};
}

}  // namespace

void laptopPuzzle(rt::WidgetClass& cls, const Room6Content& content) {
  checkContent(content);
  if (cls.name.empty()) cls.name = "puzmc_6_532";
  if (cls.states.empty()) cls.states.resize(4);
  if (cls.states.size() != 4)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 4");
  startState(cls.states[0]);
  keypadState(cls.states[1]);
  tilesState(cls.states[2], content);
  solvedState(cls.states[3], content);
}

// ---- screens ---------------------------------------------------------------------------------

namespace {

rt::Look closetsSmall(rt::Rect r) {
  rt::Look out;
  const float w = r.w / 2 - 2;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect c{r.x + static_cast<float>(i) * (w + 4), r.y, w, r.h};
    add(out, closetBody(c));
    add(out, closetDoorLook(c, i == 0));
  }
  return out;
}

rt::Look ashtrayTableSmall(rt::Rect r, bool paperThere) {
  rt::Look out = coffeeTable({r.x, r.y + r.h * 0.35f, r.w, r.h * 0.65f});
  const rt::Rect tray{r.x + r.w * 0.3f, r.y + r.h * 0.12f, r.w * 0.4f, r.h * 0.38f};
  add(out, ashtrayLook(tray));
  if (paperThere) add(out, item({tray.x + tray.w * 0.25f, tray.y - tray.h * 0.1f, tray.w * 0.5f, tray.h * 0.7f}, "Paper6"));
  return out;
}

rt::Look deskSmall(rt::Rect r) {
  const rt::Rect top{r.x, r.y + r.h * 0.32f, r.w, r.h * 0.12f};
  const rt::Rect ped{r.x + r.w * 0.62f, top.y + top.h + 6, r.w * 0.34f, r.y + r.h - top.y - top.h - 6};
  rt::Look out = deskLook(top, ped);
  add(out, laptopClosed({r.x + r.w * 0.08f, r.y + r.h * 0.12f, r.w * 0.36f, r.h * 0.22f}, roomPalette()));
  add(out, sheetLook({r.x + r.w * 0.56f, r.y + r.h * 0.24f, r.w * 0.3f, r.h * 0.1f}));
  add(out, book({r.x + r.w * 0.6f, r.y + r.h * 0.18f, r.w * 0.2f, r.h * 0.12f}, 0x6B4C7E, true));
  return out;
}

// The keyhole on the leaf of a door drawn in r: key 2 opens it.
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

// The study's door: dark walnut with a brass kick plate, in a heavy frame.
// What the door's leaf is drawn in: walnut, its dark frame, brass.
constexpr Palette kDoorColours{.wood = 0x6B4127, .woodDark = 0x3A2414, .metal = 0xD4A94A};

rt::Look doorLeafWalnut(rt::Rect r) {
  rt::Look out = doorLeafLook(r, kDoorColours);
  const rt::Rect leaf = doorLeaf(r);
  rect(out, {leaf.x + 4, leaf.y + leaf.h * 0.88f, leaf.w - 8, leaf.h * 0.09f}, roomPalette().metal, 0x8A6A24, 1);
  add(out, doorKeyhole(r));
  sideLightOver(out, 0, leaf.x, leaf.y, leaf.w, leaf.h, viewLight.x, viewLight.y);
  return out;
}

rt::Look doorClosedLook(rt::Rect r) {
  rt::Look out;
  rect(out, r, kDoorColours.woodDark);
  add(out, doorLeafWalnut(r));
  return out;
}

// The brass picture light over the portrait, lit, reaching from the wall above the frame.
void pictureLight(rt::Look& out, rt::Rect frame) {
  const Palette& p = roomPalette();
  const float cx = frame.x + frame.w / 2, y = frame.y - frame.h * 0.08f;
  glow(out, {frame.x - frame.w * 0.3f, y - frame.h * 0.2f, frame.w * 1.6f, frame.h * 0.9f}, kLamp, 0.55f);
  line(out, {cx, y - frame.h * 0.1f}, {cx, y}, p.metal, std::max(2.0f, frame.w * 0.02f));
  roundRect(out, {frame.x + frame.w * 0.22f, y - frame.h * 0.02f, frame.w * 0.56f, frame.h * 0.07f}, frame.h * 0.03f, p.metal,
            mix(p.metal, kBlack, 0.4f), 1.5f);
}

void mainView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  viewLight = kMainLamps;
  rt::Look bg = roomWalls(kMainFloorY, kMainLamps);
  pictureLight(bg, kMainPortrait);
  add(bg, rug({170, 330, 300, 90}, mix(p.fabric, p.paper, 0.45f)));
  add(bg, soft({kMainDoor.x - 6, kMainDoor.y + kMainDoor.h - 6, kMainDoor.w + 12, 14}));
  add(bg, soft({kMainClosets.x - 4, kMainClosets.y + kMainClosets.h - 8, kMainClosets.w + 8, 16}));
  rt::ScreenDef& s = begin(stage, 150, "Study", std::move(bg));

  s.things = {
      rt::hotspot("closets1_6", kMainClosets, closetsSmall(kMainClosets)),
      rt::hotspot("books1_6", kMainShelf, bookshelf(kMainShelf, true)),
      rt::hotspot("portrait_6", kMainPortrait, portraitPicture(kMainPortrait)),
      rt::hotspot("door1_6", kMainDoor, doorClosedLook(kMainDoor)),
      rt::hotspot("sofa1_6", kMainSofa, [] {
        rt::Look l = sofa(kMainSofa, roomPalette());
        add(l, pillow(sofaCushion(kMainSofa, 1), 0xE0B04A));
        return l;
      }()),
      rt::hotspot("desk1_6", kMainDesk, deskSmall(kMainDesk)),
      rt::hotspot("ashtray1_6", kMainTable, ashtrayTableSmall(kMainTable, true)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
  viewLight = kLight;
}

void ashtrayView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  // The low table stands on the rug before the sofa.
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(300);
  add(bg, sofa({-60, 70, 860, 300}, p));
  add(bg, rug({-40, 330, 820, 200}, mix(p.fabric, p.paper, 0.45f)));
  add(bg, soft({kTableTop.x - 20, kTableTop.y + kTableTop.h - 24, kTableTop.w + 40, 40}, 0.4f));
  add(bg, coffeeTable(kTableTop));
  add(bg, ashtrayLook(kAshtray));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn16"));
  if (paperThere) s.things.push_back(rt::hotspot("getpaper_6", kPaperInTray, lyingItem(kPaperInTray, "Paper6", 100)));
}

void booksView(rt::Stage& stage) {
  rt::Look bg = roomWalls(430);
  rt::ScreenDef& s = begin(stage, 153, "Bookshelf", std::move(bg));
  add(s.background, bookshelf(kShelf, false));
  const rt::Rect b = theBook(kShelf);
  s.things = {backHotspot("back_btn16"), rt::hotspot("openbook_6", b, book(b, kTheBook, false))};
}

void openBookView(rt::Stage& stage, int n, std::string_view caption, bool cardThere) {
  rt::Look bg = deskTop(160);
  add(bg, bookshelf({60, -60, 620, 200}, false));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn16"));
  if (cardThere) {
    add(s.background, openBookLook(kOpenBook));
    s.things.push_back(rt::hotspot("getsd_6", kCardOnPage, item(kCardOnPage, "Flash6c")));
  } else {
    s.things.push_back(rt::hotspot("closebook_6", kOpenBook, openBookLook(kOpenBook)));
  }
}

// The two closets; `open` is 0 (none), 1 or 2.
void closetsView(rt::Stage& stage, int n, std::string_view caption, int open, bool inkThere) {
  rt::Look bg = roomWalls(420);
  for (const auto& c : kCloset) add(bg, soft({c.x - 6, c.y + c.h - 10, c.w + 12, 18}));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn16"));
  for (int i = 1; i <= 2; ++i) {
    const rt::Rect c = kCloset[static_cast<std::size_t>(i - 1)];
    add(s.background, closetBody(c));
    if (open != i) {
      s.things.push_back(rt::hotspot(numbered("opencloset", i, "_6"), closetDoor(c), closetDoorLook(c, i == 1)));
      continue;
    }
    add(s.background, closetInside(c));
    const bool hingeLeft = i == 1;
    s.things.push_back(rt::hotspot(numbered("closecloset", i, "_6"), openLeaf(c, hingeLeft), openLeafLook(c, hingeLeft)));
    if (i == 1 && inkThere) {
      const rt::Rect d = closetDoor(c);
      const rt::Rect ink{d.x + d.w * 0.22f, d.y + d.h * 0.38f - 99, 116, 116};  // the bottle stands on the shelf
      s.things.push_back(rt::hotspot("getink_6", ink, lyingItem(ink, "Ink6", ink.w)));
    }
  }
}

void deskView(rt::Stage& stage) {
  rt::Look bg = roomWalls(360);
  add(bg, soft({30, 405, 660, 22}));
  const rt::Rect top{40, 222, 660, 30};
  add(bg, deskLook(top, kPedestal));
  add(bg, tableLamp({600, 70, 90, 150}, true, roomPalette()));
  rt::ScreenDef& s = begin(stage, 160, "Desk", std::move(bg));
  rt::Look sheet = sheetLook({kDeskSheet.x, kDeskSheet.y + 26, kDeskSheet.w, 36});
  add(sheet, book({kDeskSheet.x + 24, kDeskSheet.y + 4, 100, 46}, 0x6B4C7E, true));
  // The pedestal is drawn with the desk; its hotspot only marks where it stands.
  s.things = {
      backHotspot("back_btn16"),
      rt::hotspot("drwrs_6", kPedestal),
      rt::hotspot("lap1_6", kDeskLaptop, laptopClosed(kDeskLaptop, roomPalette())),
      rt::hotspot("sheet2_6", kDeskSheet, std::move(sheet)),
  };
}

// The drawers with drawer `open` pulled out (0: none) and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool thingThere, const Room6Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(410);
  // The pedestal under the desk's top, which runs off to the left.
  add(bg, cabinetLook());
  rect(bg, {kLeft, kCabinet.y - 10, kCabinet.x + kCabinet.w + 12 - kLeft, 18}, p.wood, p.woodDark, 2);
  sideLit(bg);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn17"));
  for (int k = 1; k <= 4; ++k) {
    if (k == open) continue;
    if (k == open + 1 && open != 0) {
      add(s.background, drawerFrontLook(k, false, c.drawerStart));  // hidden behind the open one
      continue;
    }
    s.things.push_back(rt::hotspot(numbered("opendrwr", k, "_6"), drawerFrontRect(k, false),
                                   drawerFrontLook(k, false, c.drawerStart)));
  }
  if (open != 4) {
    // Once solved, drawer 4's lock stands on its combination (under an open drawer 3's front).
    const rt::Rect f = drawerFrontRect(4, false);
    rt::NodeDef solved = rt::picture("lockopen_6", lockPlate(f), smallLock(f, c.drawerCombination));
    solved.visible = false;
    s.things.push_back(std::move(solved));
  }
  if (open == 0) return;
  add(s.background, drawerInsideLook(open));
  // Drawer 4 comes out only on its combination.
  s.things.push_back(rt::hotspot("closedrwr_6", drawerFrontRect(open, true), drawerFrontLook(open, true, c.drawerCombination)));
  if (!thingThere) return;
  const rt::Rect in = drawerInside(open);
  const rt::Rect spot{in.x + in.w / 2 - 60, in.y + 4, 120, in.h - 6};
  if (open == 2) s.things.push_back(rt::hotspot("getflash_6", spot, lyingItem(spot, "Flash6", 120)));
  if (open == 4) s.things.push_back(rt::hotspot("getkey2_6", spot, lyingItem(spot, "Key26", 112)));
}

void lockView(rt::Stage& stage, const Room6Content& c) {
  const Palette& p = roomPalette();
  // Drawer 4's front close up in the pedestal, drawer 3 above it, the floor below.
  rt::Look bg = roomWalls(440);
  rect(bg, {96, -10, 548, 440}, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  sideLit(bg);
  rect(bg, {120, -10, 500, 34}, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.6f), 3);
  sideLit(bg);
  rect(bg, {120, 40, 500, 370}, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.6f), 3);
  sideLit(bg);
  roundRect(bg, kLockPlate, 18, p.metal, mix(p.metal, kBlack, 0.45f), 3);
  text(bg, {kLockPlate.x, kLockPlate.y + 6, kLockPlate.w, 40}, "Drawer 4", 26, p.woodDark, rt::Align::Centre, true);
  for (int k = 1; k <= 3; ++k) rect(bg, digitWindow(k), 0xF4EEDD, 0x1E1E1E, 2);
  rt::ScreenDef& s = begin(stage, 168, "Drawer 4 lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn18"));
  rt::TextStyle digit{.fontSize = 60, .ink = 0x1E1E1E, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 3; ++k) {
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_6"), digitWindow(k), std::string(1, c.drawerStart[static_cast<std::size_t>(k - 1)]), digit));
  }
  for (int k = 1; k <= 3; ++k) s.things.push_back(rt::hotspot(numbered("lockbtn", k, "_6"), wheelRect(k), wheelLook(k)));
}

// The sheet under the book; `step` 0 the book on it, 1 the book aside, 2 inked.
void sheetView(rt::Stage& stage, int n, std::string_view caption, int step, const Room6Content& c) {
  rt::Look bg = deskTop(20);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn17"));
  if (step == 0) {
    add(s.background, sheetLook(kSheet));
    s.things.push_back(rt::hotspot("movebook_6", kBookOnSheet, book(kBookOnSheet, 0x6B4C7E, true)));
    return;
  }
  rt::Look sheet = sheetLook(kSheet);
  if (step == 2) add(sheet, inkedClue(c));
  if (step == 1) s.things.push_back(rt::hotspot("sheetink_6", kSheet, std::move(sheet)));
  else add(s.background, sheet);
  s.things.push_back(rt::hotspot("movebook2_6", kBookAside, book(kBookAside, 0x6B4C7E, true)));
}

void laptopView(rt::Stage& stage, int n, std::string_view caption, bool stickIn) {
  rt::Look bg = deskTop(300);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn17"));
  if (!stickIn) {
    add(s.background, laptopWithPort(kScreenOff));
    // The port in the base, with room round it for a finger.
    rt::Look port;
    roundRect(port, kPort, 10, kWhite, 0xE08A00, 2);
    port.back().filled = false;
    s.things.push_back(rt::hotspot("lap2_6", kPort, std::move(port)));
    return;
  }
  add(s.background, laptopWithPort(kScreenOff));
  s.things.push_back(stickInPort());
  const rt::Rect sc = laptopScreen(kLaptop);
  s.things.push_back(rt::hotspot("lap3_6", sc, powerSymbol(sc.centre(), 40, 0x7FB7D9)));
}

void laptopScreenView(rt::Stage& stage, const rt::WidgetClass& puzzle) {
  rt::Look bg = deskTop(300);
  add(bg, laptopWithPort(kScreenBlue));
  rt::ScreenDef& s = begin(stage, 174, "Laptop screen", std::move(bg));
  const rt::Rect sc = laptopScreen(kLaptop);
  rt::Look glow;
  rect(glow, sc, kScreenBlue);
  faint(glow, rt::PrimKind::Ellipse, {sc.x + sc.w * 0.04f, sc.y + sc.h * 0.04f, sc.w * 0.6f, sc.h * 0.6f}, 0x3F88B5, 0.22f);
  s.things = {backHotspot("back_btn19"), stickInPort(), rt::widgetNode("puzmc_6", sc, puzzle, std::move(glow))};
}

// The sofa with its pillow in place or raised, key 1 under it if it is still there.
void sofaView(rt::Stage& stage, int n, std::string_view caption, bool raised, bool keyThere) {
  // The sofa on the study's rug.
  rt::Look bg = roomWalls(360);
  add(bg, rug({0, 350, 720, 150}, mix(roomPalette().fabric, roomPalette().paper, 0.45f)));
  add(bg, soft({kSofa.x + 10, kSofa.y + kSofa.h - 14, kSofa.w - 20, 22}));
  add(bg, sofa(kSofa, roomPalette()));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn16"));
  const rt::Rect seat = sofaCushion(kSofa, 1);
  const rt::Rgb colour = 0xE0B04A;
  if (!raised) {
    s.things.push_back(rt::hotspot("pillow1_6", seat, pillow(seat, colour)));
    return;
  }
  add(s.background, soft({seat.x + 8, seat.y + seat.h - 30, seat.w - 16, 40}, 0.28f));
  if (keyThere) {
    const rt::Rect k{seat.x + 8, seat.y + seat.h - 34, seat.w - 16, 50};
    s.things.push_back(rt::hotspot("getkey1_6", k, lyingItem(k, "Key16", k.w)));
  }
  const rt::Rect up{seat.x, seat.y - kPillowLift, seat.w, seat.h};
  rt::Look look = soft({up.x + 6, up.y + up.h - 10, up.w - 12, 18}, 0.15f);
  add(look, pillow(up, colour));
  s.things.push_back(rt::hotspot("pillow2_6", up, std::move(look)));
}

void doorClosedView(rt::Stage& stage) {
  rt::Look bg = roomWalls(400);
  plant(bg, {560, 260, 110, 170});
  add(bg, soft({kDoor.x - 20, kDoor.y + kDoor.h - 14, kDoor.w + 40, 28}));
  rect(bg, kDoor, kDoorColours.woodDark);
  rt::ScreenDef& s = begin(stage, 178, "Door", std::move(bg));
  s.things = {backHotspot("back_btn16"), rt::hotspot("opendoor_6", doorLeaf(kDoor), doorLeafWalnut(kDoor))};
}

// The brass plaque on its stand in the hall, in thousandths of the doorway (its words and the
// head of its arrow drawn over).
constexpr Piece kWayOn[] = {
    {rt::PrimKind::Line, 500, 560, 0, 340, 0x4A2E1A, 0, 6},
    {rt::PrimKind::RoundRect, 80, 300, 840, 260, 0xE2BE6E, 0x7A5A1C, 3, 8},
};

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  plant(bg, {560, 260, 110, 170});
  rect(bg, kDoor, kDoorColours.woodDark);
  const rt::Rect way = doorLeaf(kDoor);
  rt::ScreenDef& s = begin(stage, 179, "Door (open)", std::move(bg));

  // Beyond the door: the lamplit hall, and a brass plaque on a stand that says the way on.
  rt::Look beyond;
  corridorBeyond(beyond, way, 0xC9B48E, p.floor, kLamp);
  pieces(beyond, way, kWayOn);
  verticalFill(beyond, 0xE2BE6E, 0xA98240);
  rect(beyond, part(way, 0.287f, 0.477f, 0.29f, 0.03f), p.woodDark);
  text(beyond, part(way, 0.08f, 0.316f, 0.84f, 0.12f), "Next level", 26, p.woodDark, rt::Align::Centre, true);
  shapeIn(beyond, way, {0.713f, 0.492f, 0.568f, 0.441f, 0.568f, 0.543f}, p.woodDark);

  // The leaf, swung into the room on its hinges at the left of the frame (scenery).
  const float nearX = way.x - 90;
  polygon(s.background, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h}, {nearX, kDoor.y + 4}},
          kDoorColours.wood, kDoorColours.woodDark, 2);
  s.things = {backHotspot("back_btn16"), rt::hotspot("golevel7_6", way, std::move(beyond))};
}

void portraitView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(440);
  pictureLight(bg, kPortrait);
  faint(bg, rt::PrimKind::Rect, {kPortrait.x + 6, kPortrait.y + 8, kPortrait.w, kPortrait.h}, kBlack, 0.25f);
  add(bg, portraitPicture(kPortrait));
  // A brass plaque under it with a small laptop: the picture belongs to the laptop.
  roundRect(bg, kPlaque, 6, p.metal, mix(p.metal, p.woodDark, 0.5f), 2);
  add(bg, laptopOpen({kPlaque.x + 24, kPlaque.y + 5, 52, 36}, 0x7FB7D9, p));
  rt::ScreenDef& s = begin(stage, 180, "Portrait", std::move(bg));
  s.things = {backHotspot("back_btn16")};
}

}  // namespace

void room6(rt::Stage& stage, const Room6Content& content, const rt::WidgetClass& laptopPuzzleClass) {
  checkContent(content);
  later(stage, 150, [&] { mainView(stage); });
  later(stage, 151, [&] { ashtrayView(stage, 151, "Ashtray (paper)", true); });
  later(stage, 152, [&] { ashtrayView(stage, 152, "Ashtray", false); });
  later(stage, 153, [&] { booksView(stage); });
  later(stage, 154, [&] { openBookView(stage, 154, "Book (open, memory card)", true); });
  later(stage, 155, [&] { openBookView(stage, 155, "Book (open)", false); });
  later(stage, 156, [&] { closetsView(stage, 156, "Closets", 0, false); });
  later(stage, 157, [&] { closetsView(stage, 157, "Closet 2 (open)", 2, false); });
  later(stage, 158, [&] { closetsView(stage, 158, "Closet 1 (open, ink)", 1, true); });
  later(stage, 159, [&] { closetsView(stage, 159, "Closet 1 (open)", 1, false); });
  later(stage, 160, [&] { deskView(stage); });
  later(stage, 161, [&] { drawersView(stage, 161, "Desk drawers", 0, false, content); });
  later(stage, 162, [&] { drawersView(stage, 162, "Drawer 1 (open)", 1, false, content); });
  later(stage, 163, [&] { drawersView(stage, 163, "Drawer 2 (open, memory stick)", 2, true, content); });
  later(stage, 164, [&] { drawersView(stage, 164, "Drawer 2 (open)", 2, false, content); });
  later(stage, 165, [&] { drawersView(stage, 165, "Drawer 3 (open)", 3, false, content); });
  later(stage, 166, [&] { drawersView(stage, 166, "Drawer 4 (open, key)", 4, true, content); });
  later(stage, 167, [&] { drawersView(stage, 167, "Drawer 4 (open)", 4, false, content); });
  later(stage, 168, [&] { lockView(stage, content); });
  later(stage, 169, [&] { sheetView(stage, 169, "Sheet (under the book)", 0, content); });
  later(stage, 170, [&] { sheetView(stage, 170, "Sheet", 1, content); });
  later(stage, 171, [&] { sheetView(stage, 171, "Sheet (inked)", 2, content); });
  later(stage, 172, [&] { laptopView(stage, 172, "Laptop", false); });
  later(stage, 173, [&] { laptopView(stage, 173, "Laptop (memory stick in)", true); });
  later(stage, 174, [&] { laptopScreenView(stage, laptopPuzzleClass); });
  later(stage, 175, [&] { sofaView(stage, 175, "Sofa", false, false); });
  later(stage, 176, [&] { sofaView(stage, 176, "Sofa (pillow up, key)", true, true); });
  later(stage, 177, [&] { sofaView(stage, 177, "Sofa (pillow up)", true, false); });
  later(stage, 178, [&] { doorClosedView(stage); });
  later(stage, 179, [&] { doorOpenView(stage); });
  later(stage, 180, [&] { portraitView(stage); });
}

}  // namespace art
