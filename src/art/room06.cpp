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

constexpr rt::Rgb kScreenBlue = 0x1F3B4D;
constexpr rt::Rgb kScreenOff = 0x15191E;
constexpr rt::Rgb kStickRed = 0xC94C4C;
constexpr rt::Rgb kCardBlue = 0x5B7DB1;
constexpr rt::Rgb kLamp = 0xFFE2A6;
constexpr rt::Rgb kTheBook = 0x2E7D5B;  // the green book with the card in it
constexpr rt::Rgb kPurpleBook = 0x6B4C7E;

// A quiet study: sage paper over dark panelling, walnut furniture, a burgundy sofa.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xD5DEC9, .floor = 0x8E6A4E, .wood = 0x8A5A34, .woodDark = 0x4A2E1A, .metal = 0xD4A94A,
                .fabric = 0x8A3F4F, .accent = 0x3F6E8C, .ink = 0x2E2A26, .paper = 0xFBF6EA},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Boards,
    .skirting = 0x4A2E1A,
    .board = 56,
};
constexpr const Palette& kP = kRoom.palette;

// The study's own furniture: a walnut pedestal of four numbered drawers, a burgundy sofa, a
// heavy walnut door with a brass kick plate, a rubber plant in a blue pot.
constexpr CabinetStyle kPedestal{.body = 0x8A5A34, .rows = 4, .legs = Legs::Plinth, .pull = Pull::None, .depth = 0.12f,
                                 .pulled = 0.12f, .legHeight = 0.06f, .topBoard = 0.06f};
constexpr TableStyle kDeskStyle{.wood = 0x8A5A34, .depth = 0.2f, .topBoard = 0.12f, .leg = 0.03f};
constexpr TableStyle kLowTable{.wood = 0x8A5A34, .depth = 0.3f, .topBoard = 0.2f, .leg = 0.06f};
constexpr SofaStyle kSofaStyle{.fabric = 0x8A3F4F, .feet = 0x4A2E1A, .depth = 0.24f, .arm = 0.1f, .back = 0.6f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Panels, .leaf = 0x6B4127, .frame = 0x3A2414, .metal = 0xD4A94A, .rows = 3,
                               .keyhole = 0xD4A94A};
constexpr DoorStyle kClosetDoor{.kind = DoorKind::Panels, .leaf = 0x94623B, .frame = 0x8A5A34, .metal = 0xD4A94A, .columns = 1};
constexpr PlantStyle kPlant{.kind = PlantKind::Leafy, .leaf = 0x3F7D4A, .pot = 0x3F6E8C, .shape = PotShape::Tapered};
constexpr rt::Rgb kPillow = 0xE0B04A;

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

// ---- the views -----------------------------------------------------------------------------

// An evening study, lit by the brass lamp over the portrait in the main view; every close-up
// takes its warm light from above and to the right.
constexpr Light kLampLight{.at = {560, -30}, .colour = kLamp, .glow = 0.42f, .dark = 0.34f};
constexpr View kMain{.horizon = 330, .eye = {400, 160}, .light = {.at = {424, 70}, .colour = kLamp, .glow = 0.42f, .dark = 0.34f},
                     .ceiling = 12};
constexpr View kNear{.horizon = 420, .eye = {400, 200}, .light = kLampLight};
constexpr View kWall{.horizon = 470, .eye = {400, 230}, .light = kLampLight};
constexpr View kLow{.horizon = 300, .eye = {400, 130}, .light = kLampLight};
// Looking down: on the low table, on the desk, into the drawers, on the desk's top.
constexpr View kAshtrayView{.horizon = 240, .eye = {400, -100}, .light = kLampLight};
constexpr View kDeskView{.horizon = 200, .eye = {400, -60}, .light = kLampLight};
constexpr View kDrawersView{.horizon = 330, .eye = {365, -500}, .light = kLampLight};
constexpr View kTopView{.horizon = 20, .eye = {400, -400}, .light = kLampLight};
constexpr View kLaptopView{.horizon = 300, .eye = {400, 100}, .light = kLampLight};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainClosets{14, 64, 168, 282};
constexpr rt::Rect kMainShelf{200, 54, 150, 104};
constexpr rt::Rect kMainPortrait{372, 40, 104, 116};
constexpr rt::Rect kMainDoor{612, 62, 108, 268};
constexpr rt::Rect kMainDesk{424, 212, 176, 128};
constexpr rt::Rect kMainSofa{196, 214, 220, 130};
constexpr rt::Rect kMainTable{226, 346, 140, 70};

// Ashtray close-up.
constexpr rt::Rect kTableTop{130, 290, 480, 130};
constexpr rt::Rect kAshtray{250, 170, 240, 120};
constexpr rt::Rect kPaperInTray{300, 176, 140, 80};

// Books.
constexpr rt::Rect kShelf{100, 30, 540, 390};
constexpr rt::Rect kOpenBook{150, 110, 440, 250};
constexpr rt::Rect kCardOnPage{420, 180, 90, 100};

// Closets.
constexpr std::array<rt::Rect, 2> kCloset{{{120, 24, 230, 396}, {390, 24, 230, 396}}};

// Desk.
constexpr rt::Rect kDesk{40, 222, 660, 200};
constexpr rt::Rect kDeskLaptop{96, 150, 220, 80};
constexpr rt::Rect kDeskSheet{372, 168, 156, 60};
constexpr rt::Rect kPedestalRect{470, 262, 200, 158};

// Drawers.
constexpr rt::Rect kCabinet{195, 10, 340, 300};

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
constexpr rt::Rect kSofa{50, 120, 630, 290};
constexpr float kPillowLift = 120;

// Door and portrait.
constexpr rt::Rect kDoor{250, 20, 240, 400};
constexpr rt::Rect kPortrait{250, 24, 300, 340};
constexpr rt::Rect kPlaque{350, 372, 100, 46};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainTable, kBannerArea));
static_assert(!overlaps(kPort, kItemBar) && !overlaps(kPort, kBannerArea));
static_assert(!overlaps(kPlaque, kBannerArea) && kSheet.y + kSheet.h <= kBackButton.y);
static_assert(kSheet.x + kSheet.w <= kOverlayArea.x);

// ---- drawing helpers ---------------------------------------------------------------------

// A part of r given in fractions of its width and height.
rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

// A thing drawn square on, lit across its own rectangle by the view's light.
rt::Look lit(rt::Look&& look, rt::Rect r, const View& v) {
  shade(look, 0, r, v.light);
  return std::move(look);
}

// The desk's top seen close, its boards running away to the wall: the room's shell with the
// desk's wood for a floor.
constexpr RoomStyle kDeskTop = [] {
  RoomStyle s = kRoom;
  s.floor = FloorKind::Planks;
  s.palette.floor = blend(kDeskStyle.wood, 0x000000, 0.1f);
  s.palette.woodDark = blend(kDeskStyle.wood, 0x000000, 0.4f);
  s.board = 140;
  return s;
}();

rt::Look deskTop(const View& v) {
  rt::Look out = roomShell(kDeskTop, v);
  rect(out, {kBledLeft, v.horizon - 4, kBledRight - kBledLeft, 6}, kP.woodDark);
  return out;
}

// ---- the portrait: one picture, whole or cut into sixteen tiles ---------------------------

std::vector<rt::Point> ellipsePts(float cx, float cy, float rx, float ry, int n = 28) {
  std::vector<rt::Point> out;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    out.push_back({cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a))});
  }
  return out;
}

// The shapes of the portrait as data, in its own unit square: a box (x0, y0, x1, y1), an oval
// (centre, radii), a bar (from a to b, e wide) or a polygon (its first point in kPortraitPoints
// and how many).
enum class Part : std::uint8_t { Box, Oval, Bar, Poly };
struct PortraitPart {
  Part kind;
  std::int16_t a, b, c, d, e;  // thousandths (a polygon's first point and count as they are)
  rt::Rgb fill;
};

constexpr std::int16_t kPortraitPoints[][2] = {
    // coat
    {140, 1000}, {180, 840}, {300, 720}, {700, 720}, {820, 840}, {860, 1000},
    // collar, tie
    {400, 720}, {600, 720}, {500, 900},
    {480, 740}, {520, 740}, {545, 900}, {500, 950}, {455, 900},
    // hair parted on his left, the fringe swept across
    {310, 440}, {300, 310}, {350, 220}, {450, 170}, {580, 180}, {670, 240}, {700, 340},
    {690, 440}, {655, 340}, {600, 290}, {440, 300}, {360, 350}, {335, 440},
    // nose, moustache, mouth
    {500, 430}, {470, 510}, {525, 510},
    {430, 545}, {500, 525}, {570, 545}, {560, 565}, {500, 550}, {440, 565},
    {450, 580}, {550, 580}, {500, 615},
    // the gilt frame's four bevels, lit from above
    {0, 0}, {1000, 0}, {925, 75}, {75, 75},
    {0, 1000}, {75, 925}, {925, 925}, {1000, 1000},
    {0, 0}, {75, 75}, {75, 925}, {0, 1000},
    {1000, 0}, {1000, 1000}, {925, 925}, {925, 75},
};

constexpr rt::Rgb kSkin = 0xF0C29E, kSkinShade = 0xD9A27E, kHair = 0x5A3A22;
// A gentleman in a gilt frame. Something of him or his room lies in every sixteenth, so each
// tile shows which way is up.
constexpr PortraitPart kPortraitParts[] = {
    {Part::Box, 0, 0, 1000, 1000, 0, 0x2F5D62},
    {Part::Oval, 500, 500, 360, 420, 0, 0x3F7A7E},
    // A lamp glowing at the top left and a window at the top right of his room.
    {Part::Oval, 200, 200, 75, 75, 0, 0xF2C94C},
    {Part::Bar, 200, 280, 200, 460, 25, 0xB08A3C},
    {Part::Box, 740, 120, 900, 320, 0, 0xBFE3F2},
    {Part::Bar, 820, 120, 820, 320, 15, 0x6B4A2A},
    {Part::Bar, 740, 220, 900, 220, 15, 0x6B4A2A},
    // A book on a side table at the bottom left, a plant at the bottom right.
    {Part::Box, 100, 800, 260, 840, 0, 0x6B4A2A},
    {Part::Box, 120, 720, 240, 800, 0, 0xC24A3A},
    {Part::Oval, 860, 740, 60, 80, 0, 0x4E9A5B},
    {Part::Box, 830, 800, 890, 900, 0, 0xB5653A},
    // Coat, collar and tie; his face.
    {Part::Poly, 0, 6, 0, 0, 0, 0x7B2D3A},
    {Part::Poly, 6, 3, 0, 0, 0, 0xF4EFE6},
    {Part::Poly, 9, 5, 0, 0, 0, 0xD9A441},
    {Part::Box, 440, 600, 560, 740, 0, kSkinShade},
    {Part::Oval, 320, 440, 40, 60, 0, kSkinShade},
    {Part::Oval, 680, 440, 40, 60, 0, kSkinShade},
    {Part::Oval, 500, 430, 180, 220, 0, kSkin},
    {Part::Poly, 14, 13, 0, 0, 0, kHair},
    {Part::Bar, 390, 375, 465, 365, 20, kHair},
    {Part::Bar, 535, 365, 610, 375, 20, kHair},
    {Part::Oval, 425, 410, 36, 22, 0, kWhite},
    {Part::Oval, 575, 410, 36, 22, 0, kWhite},
    {Part::Oval, 432, 412, 15, 15, 0, 0x2A2A2A},
    {Part::Oval, 582, 412, 15, 15, 0, 0x2A2A2A},
    {Part::Poly, 27, 3, 0, 0, 0, kSkinShade},
    {Part::Poly, 30, 6, 0, 0, 0, kHair},
    {Part::Poly, 36, 3, 0, 0, 0, 0xB5483B},
    // The gilt frame, its bevel lit from above, and its inner edge.
    {Part::Poly, 39, 4, 0, 0, 0, 0xEBCB78},
    {Part::Poly, 43, 4, 0, 0, 0, 0x7E5A1C},
    {Part::Poly, 47, 4, 0, 0, 0, 0xC9A03F},
    {Part::Poly, 51, 4, 0, 0, 0, 0xA77F2C},
    {Part::Box, 75, 75, 925, 89, 0, 0x3A2A12},
    {Part::Box, 75, 911, 925, 925, 0, 0x3A2A12},
    {Part::Box, 75, 75, 89, 925, 0, 0x3A2A12},
    {Part::Box, 911, 75, 925, 925, 0, 0x3A2A12},
};

const std::vector<PictureShape>& portraitShapes() {
  static const std::vector<PictureShape> shapes = [] {
    std::vector<PictureShape> s;
    for (const PortraitPart& p : kPortraitParts) {
      std::vector<rt::Point> pts;
      const float a = p.a / 1000.0f, b = p.b / 1000.0f, c = p.c / 1000.0f, d = p.d / 1000.0f, e = p.e / 1000.0f;
      switch (p.kind) {
        case Part::Box: pts = {{a, b}, {c, b}, {c, d}, {a, d}}; break;
        case Part::Oval: pts = ellipsePts(a, b, c, d); break;
        case Part::Bar: {
          const float dx = c - a, dy = d - b, len = std::sqrt(dx * dx + dy * dy);
          const float nx = -dy / len * e / 2, ny = dx / len * e / 2;
          pts = {{a + nx, b + ny}, {c + nx, d + ny}, {c - nx, d - ny}, {a - nx, b - ny}};
          break;
        }
        case Part::Poly:
          for (int k = p.a; k < p.a + p.b; ++k) pts.push_back({kPortraitPoints[k][0] / 1000.0f, kPortraitPoints[k][1] / 1000.0f});
          break;
      }
      s.push_back({std::move(pts), p.fill});
    }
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

// The brass picture light over the portrait, lit, reaching from the wall above the frame, and
// the portrait in its shade.
void hungPortrait(rt::Look& out, rt::Rect frame, const View& v) {
  const float cx = frame.x + frame.w / 2, y = frame.y - frame.h * 0.08f;
  glow(out, {frame.x - frame.w * 0.3f, y - frame.h * 0.2f, frame.w * 1.6f, frame.h * 0.9f}, kLamp, 0.55f);
  line(out, {cx, y - frame.h * 0.1f}, {cx, y}, kP.metal, std::max(2.0f, frame.w * 0.02f));
  roundRect(out, {frame.x + frame.w * 0.22f, y - frame.h * 0.02f, frame.w * 0.56f, frame.h * 0.07f}, frame.h * 0.03f, kP.metal,
            mix(kP.metal, kBlack, 0.4f), 1.5f);
  wallShadow(out, frame, v.light, 0.4f);
  add(out, portraitPicture(frame));
}

// ---- room props --------------------------------------------------------------------------

rt::Look book(rt::Rect r, rt::Rgb cover, bool lyingFlat) {
  rt::Look out;
  const rt::Rgb dark = mix(cover, kBlack, 0.35f), gilt = mix(cover, 0xE8C36A, 0.6f);
  if (lyingFlat) {
    // Seen from above: the cover, the page edges along two sides, on its shadow.
    contactShadowAt(out, r.x, r.y + r.h * 0.8f, r.w, r.h * 0.3f, 0.3f);
    rect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.04f, r.w * 0.96f, r.h * 0.96f}, 0xEFE6D0, 0xB9AD92, 1);
    roundRect(out, {r.x, r.y, r.w * 0.95f, r.h * 0.95f}, 4, cover, dark, 2);
    rect(out, {r.x, r.y, r.w * 0.1f, r.h * 0.95f}, dark);
    outline(out, inset({r.x + r.w * 0.1f, r.y, r.w * 0.85f, r.h * 0.95f}, r.w * 0.06f), gilt, 2);
    return out;
  }
  roundRect(out, r, 2, cover, dark, 1.5f);
  for (float fy : {0.12f, 0.82f}) rect(out, {r.x + 2, r.y + r.h * fy, r.w - 4, r.h * 0.05f}, gilt);
  return out;
}

// Shelves full of books; the green one on the middle shelf is the one that opens.
rt::Rect theBook(rt::Rect shelf) {
  const float rowH = shelf.h / 3;
  return {shelf.x + shelf.w * 0.52f, shelf.y + rowH + rowH * 0.12f, shelf.w * 0.11f, rowH * 0.82f};
}

void bookshelf(rt::Look& out, rt::Rect r, bool withTheBook) {
  rect(out, r, kP.woodDark);
  rect(out, inset(r, r.w * 0.03f), mix(kP.woodDark, kBlack, 0.35f));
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
    rect(out, {r.x, base - rowH * 0.06f, r.w, rowH * 0.06f}, kP.wood);
    shadeBelow(out, {r.x + r.w * 0.03f, r.y + rowH * static_cast<float>(row), r.w * 0.94f, rowH * 0.3f}, 0.4f);
  }
  if (withTheBook) add(out, book({special.x, special.y + special.h * 0.02f, special.w, special.h * 0.92f}, kTheBook, false));
}

rt::Look openBookLook(rt::Rect r) {
  rt::Look out;
  contactShadowAt(out, r.x, r.y + r.h * 0.86f, r.w, r.h * 0.2f, 0.25f);
  roundRect(out, r, 8, kTheBook, mix(kTheBook, kBlack, 0.4f), 2);
  const rt::Rgb page = 0xFBF3DE, edge = 0xC9B994;
  shapeIn(out, r, {0.03f, 0.053f, 0.5f, 0.106f, 0.5f, 0.947f, 0.03f, 0.894f}, page, edge, 1.5f);
  shapeIn(out, r, {0.5f, 0.106f, 0.97f, 0.053f, 0.97f, 0.894f, 0.5f, 0.947f}, page, edge, 1.5f);
  line(out, {r.x + r.w / 2, r.y + r.w * 0.06f}, {r.x + r.w / 2, r.y + r.h - r.w * 0.03f}, mix(edge, kBlack, 0.2f), 2);
  for (int i = 0; i < 7; ++i) {
    const float y = r.y + r.h * (0.2f + 0.09f * static_cast<float>(i));
    line(out, {r.x + r.w * 0.08f, y}, {r.x + r.w * 0.44f, y}, 0xD8CDB4, 3);
  }
  // The right page has a hollow cut into it, where something small was hidden.
  roundRect(out, inset(kCardOnPage, -11), 6, 0xD9CBA8, edge, 1.5f);
  return out;
}

// A low table with the glass ashtray on its top, the paper in it when it is there.
rt::Rect onTop(const View& v, rt::Rect table, const TableStyle& s, float w, float h) {
  const rt::Point c = onQuad(tableTop(v, table, s), 0.5f, 0.5f);
  return {c.x - w / 2, c.y - h * 0.6f, w, h};
}

rt::Look ashtrayLook(rt::Rect r) {
  rt::Look out;
  contactShadowAt(out, r.x + r.w * 0.05f, r.y + r.h * 0.62f, r.w * 0.9f, r.h * 0.35f, 0.25f);
  const rt::Rgb glass = 0x9FC3C9, rim = 0x6E9AA1;
  ellipse(out, {r.x, r.y + r.h * 0.2f, r.w, r.h * 0.7f}, glass, rim, std::max(1.0f, r.w * 0.012f));
  ellipse(out, {r.x + r.w * 0.12f, r.y + r.h * 0.3f, r.w * 0.76f, r.h * 0.46f}, mix(glass, 0x4A5A5E, 0.35f));
  // The notches for a cigar, front and back.
  for (float fy : {0.22f, 0.86f}) ellipse(out, {r.x + r.w * 0.46f, r.y + r.h * (fy - 0.04f), r.w * 0.08f, r.h * 0.08f}, rim);
  faint(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.1f, r.y + r.h * 0.24f, r.w * 0.35f, r.h * 0.18f}, kWhite, 0.35f);
  return out;
}

// ---- the closets -------------------------------------------------------------------------

// A closet: carcass and cornice, its door (a keyhole where it locks) in the opening.
rt::Rect closetFront(rt::Rect r) { return {r.x + r.w * 0.04f, r.y + r.h * 0.06f, r.w * 0.92f, r.h * 0.9f}; }
rt::Rect closetDoor(rt::Rect r) { return doorOpening(closetFront(r)); }

void closetBody(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {r, 0.06f});
  block(out, v, {r, 0.06f}, kP.wood);
  block(out, v, {{r.x - r.w * 0.03f, r.y, r.w * 1.06f, r.h * 0.05f}, 0.07f}, kP.woodDark);
}

rt::Look closetShut(const View& v, rt::Rect r, bool locked) {
  DoorStyle s = kClosetDoor;
  if (locked) s.keyhole = kP.metal;
  return door(v, closetFront(r), s);
}

// The inside of an open closet: dark back wall, two shelves, the hanging rail.
void closetInside(rt::Look& out, rt::Rect r) {
  const rt::Rect d = closetDoor(r);
  rect(out, d, mix(kP.woodDark, kBlack, 0.45f));
  for (float t : {0.38f, 0.7f}) {
    rect(out, {d.x, d.y + d.h * t, d.w, 10}, kP.wood);
    rect(out, {d.x, d.y + d.h * t + 10, d.w, 4}, kP.woodDark);
  }
  rect(out, {d.x + d.w * 0.1f, d.y + d.h * 0.06f, d.w * 0.8f, 5}, kP.metal);
  shadeBelow(out, {d.x, d.y, d.w, d.h * 0.3f}, 0.5f);
}

// The open leaf, swung out on its hinge at the closet's outer side.
rt::Rect openLeaf(rt::Rect r, bool hingeLeft) {
  const rt::Rect d = closetDoor(r);
  return hingeLeft ? rt::Rect{d.x - 76, d.y - 8, 76, d.h + 16} : rt::Rect{d.x + d.w, d.y - 8, 76, d.h + 16};
}

rt::Look openLeafLook(rt::Rect r, bool hingeLeft, const View& v) {
  rt::Look out;
  const rt::Rect l = openLeaf(r, hingeLeft);
  const rt::Rect d = closetDoor(r);
  const float nearX = hingeLeft ? l.x : l.x + l.w, hingeX = hingeLeft ? d.x : d.x + d.w;
  const rt::Rgb panel = mix(kClosetDoor.leaf, kBlack, 0.16f);
  polygon(out, {{hingeX, d.y}, {hingeX, d.y + d.h}, {nearX, l.y + l.h}, {nearX, l.y}}, kClosetDoor.leaf,
          mix(kClosetDoor.leaf, kBlack, 0.5f), 2);
  const float in = hingeLeft ? 12 : -12;
  polygon(out, {{hingeX - in * 0.6f, d.y + 24}, {hingeX - in * 0.6f, d.y + d.h - 20}, {nearX + in, l.y + l.h - 18}, {nearX + in, l.y + 22}},
          panel);
  const float kx = nearX + in * 1.1f;
  ellipse(out, {kx - 8, l.y + l.h * 0.48f - 8, 16, 16}, kP.metal, mix(kP.metal, kBlack, 0.4f), 1.5f);
  return lit(std::move(out), l, v);
}

// ---- the desk and its drawers -------------------------------------------------------------

// The little three-wheel lock on drawer 4's front, its wheels on `digits` (none when empty).
rt::Rect lockPlate(rt::Rect f) { return {f.x + f.w * 0.62f, f.y + f.h * 0.22f, f.w * 0.28f, f.h * 0.56f}; }
rt::Look smallLock(rt::Rect f, std::string_view digits) {
  rt::Look out;
  const rt::Rect plate = lockPlate(f);
  roundRect(out, plate, 5, kP.metal, mix(kP.metal, kBlack, 0.4f), 1.5f);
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

// What drawer k (1 to 4) of the pedestal in r carries on its face: its number on a brass label,
// so the four can be told apart, its handle, and on drawer 4 the lock on `digits`.
void fittings(rt::Look& out, rt::Rect f, int k, std::string_view digits) {
  const float hx = k == 4 ? f.x + f.w * 0.36f : f.x + f.w / 2, s = f.h / 51;
  roundRect(out, {hx - 34 * s, f.y + f.h / 2 - 6 * s, 68 * s, 12 * s}, 6 * s, kP.metal, mix(kP.metal, kBlack, 0.4f), 1.5f);
  const rt::Rect label{f.x + 12 * s, f.y + f.h / 2 - 12 * s, 28 * s, 24 * s};
  roundRect(out, label, 3, mix(kP.metal, kWhite, 0.3f), mix(kP.metal, kBlack, 0.4f), 1);
  text(out, label, std::to_string(k), 20 * s, kP.woodDark, rt::Align::Centre, true);
  if (k == 4) add(out, smallLock(f, digits));
}

rt::Rect drawerRect(const View& v, rt::Rect r, int k, bool out) {
  return out ? cabinetDrawerOut(v, r, kPedestal, k - 1) : cabinetDrawer(r, kPedestal, k - 1);
}

// Drawer k's face as `v` sees it, shut or pulled out, with its fittings.
rt::Look drawerFront(const View& v, rt::Rect r, int k, bool out, std::string_view digits) {
  rt::Look look = drawerFace(v, r, kPedestal, k - 1, out);
  fittings(look, drawerRect(v, r, k, out), k, digits);
  return look;
}

// The pedestal with every drawer shut and its fittings, in the background of a view.
void pedestal(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {r, kPedestal.depth}, 0.4f);
  add(out, cabinet(v, r, kPedestal));
  for (int k = 1; k <= 4; ++k) fittings(out, cabinetDrawer(r, kPedestal, k - 1), k, {});
}

// A laptop open, its screen dark or showing, with a USB port in the right of its base.
rt::Look laptopWithPort(rt::Rgb screen) {
  rt::Look out;
  contactShadowAt(out, kLaptop.x - 20, kLaptop.y + kLaptop.h - 30, kLaptop.w + 40, 56, 0.5f);
  add(out, laptopOpen(kLaptop, screen, kP));
  const rt::Point port = kPort.centre();
  rect(out, {port.x - 14, port.y - 5, 28, 10}, 0x222222, 0x888888, 1.5f);
  return out;
}

// The stick plugged into the port, standing out towards the viewer (so seen short), clear of
// the banner below the desk's edge.
void stickInPort(rt::ScreenDef& s) {
  const rt::Point port = kPort.centre();
  rt::Look out;
  rect(out, {port.x - 11, port.y - 3, 22, 8}, 0xB8C2CC);
  roundRect(out, {port.x - 16, port.y + 4, 32, 25}, 6, kStickRed, mix(kStickRed, kBlack, 0.4f), 2);
  rect(out, {port.x - 8, port.y + 13, 16, 11}, kCardBlue, mix(kCardBlue, kBlack, 0.4f), 1);
  place(s, "stickin_6", {port.x - 17, port.y - 4, 34, 34}, std::move(out), true);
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

}  // namespace

const std::array<ClueColour, 5>& passwordColours() { return kColours; }

namespace {

// ---- the clues ---------------------------------------------------------------------------

bool digitsFrom(std::string_view s, std::size_t n, char lowest) {
  return s.size() == n && std::all_of(s.begin(), s.end(), [lowest](char d) { return d >= lowest && d <= '9'; });
}

void checkContent(const Room6Content& c) {
  if (!digitsFrom(c.laptopPassword, 5, '1') || !digitsFrom(c.drawerCombination, 3, '0') || !digitsFrom(c.drawerStart, 3, '0'))
    throw std::invalid_argument("room 6 needs a password of five digits 1 to 9 and a drawer lock of three digits");
  bool turned = false;
  for (int t : c.tileTurns) {
    if (t % 90 != 0) throw std::invalid_argument("room 6's tiles turn by quarters");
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
  rt::Look out = standing({r.x + 8, r.y + r.h - 10, r.w, 20}, 0.2f);
  rect(out, r, kP.paper, 0xCFC6B0, 1.5f);
  return out;
}

}  // namespace

void paperClue(rt::StateDef& state, rt::Rect slot, const Room6Content& content) {
  checkContent(content);
  // Made when the close-up first shows it.
  state.parts.push_back(rt::picture(
      "paper6_clue", slot, rt::LookSource::later([slot] {
        const Palette& p = kP;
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
    Palette s = kP;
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
  const rt::Rect s = puzzleScreen();
  st.parts.clear();
  // The C and OK column ends left of the close-up area: the paper the colours are read from
  // opens there while they are typed.
  keypad(st.parts, 6, {s.x + 20, s.y + 76, 60, 60}, 8, art::kOverlayArea.x - 2 - (s.x + 20 + 3 * 68 + 16), 52, false, screenPalette(),
         0xE8F1F6);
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
  rect(look, drawer, kP.wood, kP.woodDark, 2);
  text(look, {drawer.x + 6, drawer.y + 6, 40, 40}, "4", 32, 0xFFF1CF, rt::Align::Centre, true);
  add(look, smallLock(drawer, ""));
  text(look, {rx, s.y + 90, rw, 30}, "Drawer 4", 24, sp.paper, rt::Align::Centre, true);
  screenDigits(look, rx, rw, s.y + 134, c.drawerCombination, 40, 6, 62, 40);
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

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back = "back_btn16") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// The closets' fronts side by side, as the main view shows them.
rt::Look closetsSmall(rt::Rect r) {
  rt::Look out;
  const float w = r.w / 2 - 2;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect c{r.x + static_cast<float>(i) * (w + 4), r.y, w, r.h};
    closetBody(out, kMain, c);
    add(out, closetShut(kMain, c, i == 0));
  }
  return out;
}

// The study's door in its frame: walnut, with a brass kick plate.
rt::Look studyDoor(const View& v, rt::Rect r) {
  rt::Look out = door(v, r, kDoorStyle);
  const rt::Rect leaf = doorOpening(r);
  rect(out, {leaf.x + 4, leaf.y + leaf.h * 0.88f, leaf.w - 8, leaf.h * 0.09f}, kP.metal, 0x8A6A24, 1);
  shade(out, out.size() - 1, r, v.light);
  return out;
}

// The desk: its top on legs, the pedestal under its right end.
void desk(rt::Look& out, const View& v, rt::Rect top, rt::Rect ped) {
  footShadow(out, v, {top, kDeskStyle.depth}, 0.35f);
  add(out, table(v, top, kDeskStyle));
  pedestal(out, v, ped);
}

// The sheet lying on the desk with the book on it.
rt::Look sheetAndBook(rt::Rect r) {
  rt::Look out = sheetLook({r.x, r.y + r.h * 0.4f, r.w, r.h * 0.6f});
  add(out, book({r.x + r.w * 0.15f, r.y + r.h * 0.06f, r.w * 0.64f, r.h * 0.76f}, kPurpleBook, true));
  return out;
}

// The low table before the sofa and what stands on it.
void lowTable(rt::Look& out, const View& v, rt::Rect r, rt::Rect tray, bool paperThere) {
  footShadow(out, v, {r, kLowTable.depth}, 0.45f);
  add(out, table(v, r, kLowTable));
  add(out, ashtrayLook(tray));
  if (paperThere) add(out, itemLying({tray.x + tray.w * 0.2f, tray.y, tray.w * 0.6f, tray.h * 0.7f}, "Paper6", tray.w * 0.5f, 0.8f));
}

void sofaWithPillow(rt::Look& out, const View& v, rt::Rect r, const SofaStyle& s) {
  footShadow(out, v, {r, s.depth}, 0.5f);
  add(out, sofa(v, r, s));
}

void mainView(rt::Stage& stage) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, rug({170, 352, 300, 74}, mix(kP.fabric, kP.paper, 0.45f)));
  rt::ScreenDef& s = beginMainView(stage, 150, "Study", std::move(bg));

  place(s, "closets1_6", kMainClosets, closetsSmall(kMainClosets));
  rt::Look shelf;
  wallShadow(shelf, kMainShelf, v.light);
  bookshelf(shelf, kMainShelf, true);
  place(s, "books1_6", kMainShelf, lit(std::move(shelf), kMainShelf, v));
  rt::Look portrait;
  hungPortrait(portrait, kMainPortrait, v);
  place(s, "portrait_6", kMainPortrait, std::move(portrait));
  place(s, "door1_6", kMainDoor, studyDoor(v, kMainDoor));
  rt::Look sofaLook;
  sofaWithPillow(sofaLook, v, kMainSofa, kSofaStyle);
  add(sofaLook, pillow(sofaCushion(v, kMainSofa, kSofaStyle, 1, 3), kPillow));
  place(s, "sofa1_6", kMainSofa, std::move(sofaLook));
  rt::Look deskLook;
  desk(deskLook, v, {kMainDesk.x, kMainDesk.y + 28, kMainDesk.w, kMainDesk.h - 28},
       {kMainDesk.x + kMainDesk.w * 0.6f, kMainDesk.y + 42, kMainDesk.w * 0.36f, kMainDesk.h - 42});
  const rt::Rect laptop{kMainDesk.x + 12, kMainDesk.y + 14, 62, 20};
  add(deskLook, lit(laptopClosed(laptop, kP), laptop, v));
  add(deskLook, sheetAndBook({kMainDesk.x + 96, kMainDesk.y + 12, 54, 24}));
  place(s, "desk1_6", kMainDesk, std::move(deskLook));
  rt::Look low;
  const rt::Rect lowR{kMainTable.x, kMainTable.y + 30, kMainTable.w, kMainTable.h - 30};
  lowTable(low, v, lowR, onTop(v, lowR, kLowTable, 50, 26), true);
  place(s, "ashtray1_6", kMainTable, std::move(low));
}

void ashtrayView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  // The low table stands on the rug before the sofa.
  const View& v = kAshtrayView;
  rt::Look bg = roomShell(kRoom, v);
  sofaWithPillow(bg, v, {-60, 60, 860, 200}, kSofaStyle);
  add(bg, rug({-40, 300, 820, 200}, mix(kP.fabric, kP.paper, 0.45f)));
  lowTable(bg, v, kTableTop, kAshtray, false);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (paperThere) place(s, "getpaper_6", kPaperInTray, itemLying(kPaperInTray, "Paper6", 100, 0.8f));
}

// The bookcase standing against the wall.
void bookcase(rt::Look& out, const View& v) {
  footShadow(out, v, {kShelf, 0.05f});
  block(out, v, {kShelf, 0.05f}, kP.woodDark);
  const std::size_t from = out.size();
  bookshelf(out, kShelf, false);
  shade(out, from, kShelf, v.light);
}

void booksView(rt::Stage& stage) {
  rt::Look bg = roomShell(kRoom, kNear);
  bookcase(bg, kNear);
  rt::ScreenDef& s = begin(stage, 153, "Bookshelf", std::move(bg));
  const rt::Rect b = theBook(kShelf);
  place(s, "openbook_6", b, book(b, kTheBook, false));
}

void openBookView(rt::Stage& stage, int n, std::string_view caption, bool cardThere) {
  rt::ScreenDef& s = begin(stage, n, caption, deskTop(kDeskView));
  if (cardThere) {
    add(s.background, openBookLook(kOpenBook));
    place(s, "getsd_6", kCardOnPage, item(kCardOnPage, "Flash6c"));
  } else {
    place(s, "closebook_6", kOpenBook, openBookLook(kOpenBook));
  }
}

// The two closets; `open` is 0 (none), 1 or 2.
void closetsView(rt::Stage& stage, int n, std::string_view caption, int open, bool inkThere) {
  const View& v = kNear;
  rt::Look bg = roomShell(kRoom, v);
  for (const auto& c : kCloset) closetBody(bg, v, c);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  for (int i = 1; i <= 2; ++i) {
    const rt::Rect c = kCloset[static_cast<std::size_t>(i - 1)];
    if (open != i) {
      place(s, numbered("opencloset", i, "_6"), closetDoor(c), closetShut(v, c, i == 1));
      continue;
    }
    rect(s.background, closetFront(c), kClosetDoor.frame);
    closetInside(s.background, c);
    const bool hingeLeft = i == 1;
    place(s, numbered("closecloset", i, "_6"), openLeaf(c, hingeLeft), openLeafLook(c, hingeLeft, v));
    if (i == 1 && inkThere) {
      const rt::Rect d = closetDoor(c);
      const rt::Rect ink{d.x + d.w * 0.22f, d.y + d.h * 0.38f - 99, 116, 116};  // the bottle stands on the shelf
      place(s, "getink_6", ink, lyingItem(ink, "Ink6", ink.w));
    }
  }
}

void deskView(rt::Stage& stage) {
  const View& v = kDeskView;
  rt::Look bg = roomShell(kRoom, v);
  desk(bg, v, kDesk, kPedestalRect);
  add(bg, tableLamp({600, 56, 90, 150}, true, kP));
  rt::ScreenDef& s = begin(stage, 160, "Desk", std::move(bg));
  // The pedestal is drawn with the desk; its hotspot only marks where it stands.
  place(s, "drwrs_6", kPedestalRect);
  place(s, "lap1_6", kDeskLaptop, lit(laptopClosed(kDeskLaptop, kP), kDeskLaptop, v));
  place(s, "sheet2_6", kDeskSheet, sheetAndBook(kDeskSheet));
}

// The drawers with drawer `open` pulled out (0: none) and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool thingThere, const Room6Content& c) {
  const View& v = kDrawersView;
  rt::Look bg = roomShell(kRoom, v);
  // The pedestal under the desk's top, which runs off to the left.
  footShadow(bg, v, {kCabinet, kPedestal.depth}, 0.5f);
  block(bg, v, {{kBledLeft, kCabinet.y, kCabinet.x + kCabinet.w + 8 - kBledLeft, kCabinet.h * kPedestal.topBoard}, kPedestal.depth * 1.04f},
        mix(kPedestal.body, kWhite, 0.08f));
  add(bg, cabinet(v, kCabinet, kPedestal, open - 1));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn17");
  for (int k = 1; k <= 4; ++k) {
    if (k == open) continue;
    if (k == open + 1 && open != 0) {
      add(s.background, drawerFront(v, kCabinet, k, false, c.drawerStart));  // hidden behind the open one
      continue;
    }
    place(s, numbered("opendrwr", k, "_6"), drawerRect(v, kCabinet, k, false), drawerFront(v, kCabinet, k, false, c.drawerStart));
  }
  if (open != 0 && open != 4) {
    // The drawer beneath was drawn after the open one: its inside goes over it again.
    const rt::Rect shut = drawerRect(v, kCabinet, open, false), out = drawerRect(v, kCabinet, open, true);
    const rt::Rgb wood = mix(kPedestal.body, kWhite, 0.06f);
    quad(s.background, blockFaces(v, {out, 1 - shut.w / out.w}).top, mix(wood, kBlack, 0.3f));
    quad(s.background, cabinetDrawerFloor(v, kCabinet, kPedestal, open - 1), mix(wood, kWhite, 0.28f));
  }
  if (open != 4) {
    // Once solved, drawer 4's lock stands on its combination; behind an open drawer 3 it is
    // hidden, and so is its picture.
    const rt::Rect f = drawerRect(v, kCabinet, 4, false);
    place(s, "lockopen_6", lockPlate(f), open == 3 ? rt::Look{} : smallLock(f, c.drawerCombination), true).visible = false;
  }
  if (open == 0) return;
  // Drawer 4 comes out only on its combination.
  place(s, "closedrwr_6", drawerRect(v, kCabinet, open, true), drawerFront(v, kCabinet, open, true, c.drawerCombination));
  if (!thingThere) return;
  const rt::Point p = onQuad(cabinetDrawerFloor(v, kCabinet, kPedestal, open - 1), 0.5f, 0.5f);
  const rt::Rect spot{p.x - 60, p.y - 24, 120, 48};
  place(s, open == 2 ? "getflash_6" : "getkey2_6", spot, itemLying(spot, open == 2 ? "Flash6" : "Key26", 110, 0.6f));
}

void lockView(rt::Stage& stage, const Room6Content& c) {
  // Drawer 4's front close up in the pedestal, drawer 3 above it, the floor below.
  rt::Look bg = roomShell(kRoom, kWall);
  const std::size_t from = bg.size();
  const rt::Rgb front = mix(kP.wood, kWhite, 0.08f), edge = mix(kP.wood, kP.woodDark, 0.6f);
  rect(bg, {96, kBledTop, 548, 440 - kBledTop}, kP.wood, edge, 2);
  rect(bg, {120, kBledTop, 500, 24 - kBledTop}, front, edge, 3);
  rect(bg, {120, 40, 500, 370}, front, edge, 3);
  shade(bg, from, {96, 0, 548, 440}, kLampLight);
  roundRect(bg, kLockPlate, 18, kP.metal, mix(kP.metal, kBlack, 0.45f), 3);
  text(bg, {kLockPlate.x, kLockPlate.y + 6, kLockPlate.w, 40}, "Drawer 4", 26, kP.woodDark, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 168, "Drawer 4 lock", std::move(bg), "back_btn18");
  lockWheels(s, wheelRect(1), kWheelW + kWheelGap, c.drawerStart, {.tail = "_6", .fontSize = 60});
}

// The sheet under the book; `step` 0 the book on it, 1 the book aside, 2 inked.
void sheetView(rt::Stage& stage, int n, std::string_view caption, int step, const Room6Content& c) {
  rt::ScreenDef& s = begin(stage, n, caption, deskTop(kTopView), "back_btn17");
  if (step == 0) {
    add(s.background, sheetLook(kSheet));
    place(s, "movebook_6", kBookOnSheet, book(kBookOnSheet, kPurpleBook, true));
    return;
  }
  rt::Look sheet = sheetLook(kSheet);
  if (step == 2) add(sheet, inkedClue(c));
  if (step == 1) place(s, "sheetink_6", kSheet, std::move(sheet));
  else add(s.background, sheet);
  place(s, "movebook2_6", kBookAside, book(kBookAside, kPurpleBook, true));
}

void laptopView(rt::Stage& stage, int n, std::string_view caption, bool stickIn) {
  rt::Look bg = deskTop(kLaptopView);
  add(bg, laptopWithPort(kScreenOff));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn17");
  if (!stickIn) {
    // The port in the base, with room round it for a finger.
    rt::Look port;
    roundRect(port, kPort, 10, kWhite, 0xE08A00, 2);
    port.back().filled = false;
    place(s, "lap2_6", kPort, std::move(port));
    return;
  }
  stickInPort(s);
  const rt::Rect sc = laptopScreen(kLaptop);
  place(s, "lap3_6", sc, powerSymbol(sc.centre(), 40, 0x7FB7D9));
}

void laptopScreenView(rt::Stage& stage, const rt::WidgetClass& puzzle) {
  rt::Look bg = deskTop(kLaptopView);
  add(bg, laptopWithPort(kScreenBlue));
  rt::ScreenDef& s = begin(stage, 174, "Laptop screen", std::move(bg), "back_btn19");
  const rt::Rect sc = laptopScreen(kLaptop);
  rt::Look glow;
  rect(glow, sc, kScreenBlue);
  faint(glow, rt::PrimKind::Ellipse, {sc.x + sc.w * 0.04f, sc.y + sc.h * 0.04f, sc.w * 0.6f, sc.h * 0.6f}, 0x3F88B5, 0.22f);
  stickInPort(s);
  s.things.push_back(rt::widgetNode("puzmc_6", sc, puzzle, std::move(glow)));
}

// The sofa with its pillow in place or raised, key 1 under it if it is still there.
void sofaView(rt::Stage& stage, int n, std::string_view caption, bool raised, bool keyThere) {
  const View& v = kLow;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, rug({0, 370, 720, 150}, mix(kP.fabric, kP.paper, 0.45f)));
  sofaWithPillow(bg, v, kSofa, kSofaStyle);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect seat = sofaCushion(v, kSofa, kSofaStyle, 1, 3);
  if (!raised) {
    place(s, "pillow1_6", seat, pillow(seat, kPillow));
    return;
  }
  contactShadowAt(s.background, seat.x + 8, seat.y + seat.h - 30, seat.w - 16, 40, 0.28f);
  if (keyThere) {
    const rt::Point at = onQuad(sofaSeat(v, kSofa, kSofaStyle), 0.5f, 0.45f);
    const rt::Rect k{at.x - seat.w / 2, at.y - 26, seat.w, 52};
    place(s, "getkey1_6", k, itemLying(k, "Key16", k.w, 0.55f));
  }
  const rt::Rect up{seat.x, seat.y - kPillowLift, seat.w, seat.h};
  rt::Look look;
  contactShadowAt(look, up.x + 6, up.y + up.h - 10, up.w - 12, 18, 0.15f);
  add(look, pillow(up, kPillow));
  place(s, "pillow2_6", up, std::move(look));
}

// The door's wall: the plant beside the door.
rt::Look doorWall() {
  rt::Look bg = roomShell(kRoom, kNear);
  footShadow(bg, kNear, {{570, 380, 90, 40}, 0.05f}, 0.4f);
  add(bg, lit(plant({548, 240, 130, 180}, kPlant), {548, 240, 130, 180}, kNear));
  return bg;
}

void doorClosedView(rt::Stage& stage) {
  rt::Look bg = doorWall();
  add(bg, studyDoor(kNear, kDoor));
  rt::ScreenDef& s = begin(stage, 178, "Door", std::move(bg));
  place(s, "opendoor_6", doorOpening(kDoor));
}

// The brass plaque on its stand in the hall, in thousandths of the doorway (its words and the
// head of its arrow drawn over).
constexpr Piece kWayOn[] = {
    {rt::PrimKind::Line, 500, 560, 0, 340, 0x4A2E1A, 0, 6},
    {rt::PrimKind::RoundRect, 80, 300, 840, 260, 0xE2BE6E, 0x7A5A1C, 3, 8},
};

void doorOpenView(rt::Stage& stage) {
  rt::Look bg = doorWall();
  rect(bg, kDoor, kDoorStyle.frame);
  add(bg, doorSwung(kNear, kDoor, kDoorStyle));
  const rt::Rect way = doorOpening(kDoor);
  rt::ScreenDef& s = begin(stage, 179, "Door (open)", std::move(bg));

  // Beyond the door: the lamplit hall, and a brass plaque on a stand that says the way on.
  rt::Look beyond;
  corridorBeyond(beyond, way, 0xC9B48E, kP.floor, kLamp);
  pieces(beyond, way, kWayOn);
  verticalFill(beyond, 0xE2BE6E, 0xA98240);
  rect(beyond, part(way, 0.287f, 0.477f, 0.29f, 0.03f), kP.woodDark);
  text(beyond, part(way, 0.08f, 0.316f, 0.84f, 0.12f), "Next level", 26, kP.woodDark, rt::Align::Centre, true);
  shapeIn(beyond, way, {0.713f, 0.492f, 0.568f, 0.441f, 0.568f, 0.543f}, kP.woodDark);
  jambShade(beyond, way);
  place(s, "golevel7_6", way, std::move(beyond));
}

void portraitView(rt::Stage& stage) {
  rt::Look bg = roomShell(kRoom, kWall);
  hungPortrait(bg, kPortrait, kWall);
  // A brass plaque under it with a small laptop: the picture belongs to the laptop.
  roundRect(bg, kPlaque, 6, kP.metal, mix(kP.metal, kP.woodDark, 0.5f), 2);
  add(bg, laptopOpen({kPlaque.x + 24, kPlaque.y + 5, 52, 36}, 0x7FB7D9, kP));
  begin(stage, 180, "Portrait", std::move(bg));
}

}  // namespace

namespace {

// Every screen of the room, as a row of one table.
enum class V : std::uint8_t { Main, Ashtray, Books, OpenBook, Closets, Desk, Drawers, Lock, Sheet, Laptop, Screen, Sofa, Door, DoorOpen, Portrait };
using ScreenOf = ScreenRow<V>;
constexpr ScreenOf kScreens[] = {
    {150, V::Main, 0, 0, "Study"},
    {151, V::Ashtray, 1, 0, "Ashtray (paper)"},
    {152, V::Ashtray, 0, 0, "Ashtray"},
    {153, V::Books, 0, 0, "Bookshelf"},
    {154, V::OpenBook, 1, 0, "Book (open, memory card)"},
    {155, V::OpenBook, 0, 0, "Book (open)"},
    {156, V::Closets, 0, 0, "Closets"},
    {157, V::Closets, 2, 0, "Closet 2 (open)"},
    {158, V::Closets, 1, 1, "Closet 1 (open, ink)"},
    {159, V::Closets, 1, 0, "Closet 1 (open)"},
    {160, V::Desk, 0, 0, "Desk"},
    {161, V::Drawers, 0, 0, "Desk drawers"},
    {162, V::Drawers, 1, 0, "Drawer 1 (open)"},
    {163, V::Drawers, 2, 1, "Drawer 2 (open, memory stick)"},
    {164, V::Drawers, 2, 0, "Drawer 2 (open)"},
    {165, V::Drawers, 3, 0, "Drawer 3 (open)"},
    {166, V::Drawers, 4, 1, "Drawer 4 (open, key)"},
    {167, V::Drawers, 4, 0, "Drawer 4 (open)"},
    {168, V::Lock, 0, 0, "Drawer 4 lock"},
    {169, V::Sheet, 0, 0, "Sheet (under the book)"},
    {170, V::Sheet, 1, 0, "Sheet"},
    {171, V::Sheet, 2, 0, "Sheet (inked)"},
    {172, V::Laptop, 0, 0, "Laptop"},
    {173, V::Laptop, 1, 0, "Laptop (memory stick in)"},
    {174, V::Screen, 0, 0, "Laptop screen"},
    {175, V::Sofa, 0, 0, "Sofa"},
    {176, V::Sofa, 1, 1, "Sofa (pillow up, key)"},
    {177, V::Sofa, 1, 0, "Sofa (pillow up)"},
    {178, V::Door, 0, 0, "Door"},
    {179, V::DoorOpen, 0, 0, "Door (open)"},
    {180, V::Portrait, 0, 0, "Portrait"},
};

void screen(rt::Stage& stage, const Room6Content& c, const rt::WidgetClass& puzzle, const ScreenOf& e) {
  const int n = e.n;
  const std::string_view caption = e.caption;
  switch (e.view) {
    case V::Main: mainView(stage); break;
    case V::Ashtray: ashtrayView(stage, n, caption, e.a); break;
    case V::Books: booksView(stage); break;
    case V::OpenBook: openBookView(stage, n, caption, e.a); break;
    case V::Closets: closetsView(stage, n, caption, e.a, e.b); break;
    case V::Desk: deskView(stage); break;
    case V::Drawers: drawersView(stage, n, caption, e.a, e.b, c); break;
    case V::Lock: lockView(stage, c); break;
    case V::Sheet: sheetView(stage, n, caption, e.a, c); break;
    case V::Laptop: laptopView(stage, n, caption, e.a); break;
    case V::Screen: laptopScreenView(stage, puzzle); break;
    case V::Sofa: sofaView(stage, n, caption, e.a, e.b); break;
    case V::Door: doorClosedView(stage); break;
    case V::DoorOpen: doorOpenView(stage); break;
    case V::Portrait: portraitView(stage); break;
  }
}

}  // namespace

void room6(rt::Stage& stage, const Room6Content& content, const rt::WidgetClass& laptopPuzzleClass) {
  checkContent(content);
  laterEach(stage, kScreens, [&stage, &content, &laptopPuzzleClass](const ScreenOf& e) { screen(stage, content, laptopPuzzleClass, e); });
}

}  // namespace art
