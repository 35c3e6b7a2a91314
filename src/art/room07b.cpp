#include "art/room07b.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kInk = 0x263238;
constexpr rt::Rgb kBoneColour = 0xEFE7D2;
constexpr rt::Rgb kBoneEdge = 0xA89E84;
constexpr rt::Rgb kGlass = 0xCFE3EA;
constexpr rt::Rgb kGlassEdge = 0x7E97A3;
constexpr rt::Rgb kTabletBody = 0x333A44;
constexpr rt::Rgb kTabletGlass = 0x5C7CA8;
constexpr rt::Rgb kPadButton = 0xDCE8F6;
constexpr rt::Rgb kSteelPlate = 0x8F9AA3;
constexpr rt::Rgb kSteelEdge = 0x4E5860;
constexpr rt::Rgb kWindowWhite = 0xF4F6F6;
// The bar's own colours of the items, so a thing in the room looks as it will in the bar.
constexpr rt::Rgb kKey1Brass = 0xE2B13C;
constexpr rt::Rgb kKey2Steel = 0xB8C2CC;
constexpr rt::Rgb kNotePaper = 0xFFF8E7;
// Cool daylight from the lab's high windows.
constexpr rt::Rgb kDaylight = 0xF2F8FF;

// A school lab: pale mint tiles to the ceiling over a teal skirting, a grey tiled floor, honey
// wooden furniture with steel fittings.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xDCE9E4, .floor = 0x8E9FA6, .wood = 0xB9814F, .woodDark = 0x6B4427, .metal = 0xA9B4BC,
                .fabric = 0x4F7FA8, .accent = 0x2F8F83, .ink = kInk, .paper = 0xFFF9EF},
    .wall = WallKind::Tiled,
    .floor = FloorKind::Tiles,
    .pattern = blend(0xDCE9E4, 0x6F8F8A, 0.3f),
    .skirting = 0x2F8F83,
    .board = 84,
};
constexpr const Palette& kP = kRoom.palette;

// The room's own furniture: a two-door closet on a plinth, a pedestal of two drawers beside a
// locked one-drawer table on tapered legs, a slate-topped bench, a lab door glazed above, a
// snake plant in a white pot.
constexpr CabinetStyle kClosetStyle{.body = 0xB9814F, .metal = kKey1Brass, .rows = 1, .columns = 2, .legs = Legs::Plinth,
                                    .pull = Pull::None, .depth = 0.1f, .legHeight = 0.04f, .topBoard = 0.04f};
constexpr CabinetStyle kPedestalStyle{.body = 0xA8774A, .metal = 0xC9D1D6, .rows = 2, .legs = Legs::Block, .pull = Pull::Bar,
                                      .depth = 0.2f, .pulled = 0.3f, .legHeight = 0.3f, .topBoard = 0.05f};
constexpr CabinetStyle kLockTableStyle{.body = 0xA8774A, .metal = 0xC9D1D6, .rows = 1, .legs = Legs::Taper, .pull = Pull::Bar,
                                       .keyholes = true, .depth = 0.2f, .pulled = 0.3f, .legHeight = 0.55f, .topBoard = 0.05f};
constexpr TableStyle kBenchStyle{.wood = 0x55646B, .depth = 0.2f, .topBoard = 0.1f, .leg = 0.05f};
constexpr TableStyle kMainBenchStyle{.wood = 0x55646B, .depth = 0.12f, .topBoard = 0.1f, .leg = 0.05f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Glazed, .leaf = 0xB9814F, .frame = 0x6F7C84, .metal = 0xC9D1D6, .rows = 2,
                               .columns = 1, .lever = true, .keyhole = kKey2Steel};
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Blades, .leaf = 0x4F8F5A, .pot = 0xE8ECEE, .shape = PotShape::Cylinder,
                                 .potHeight = 0.34f};

// The liquids of the tubes in the cabinet, in the order they are pressed.
constexpr std::array<rt::Rgb, 5> kLiquids{0xE0574F, 0xF2A93B, 0x5DBB63, 0x4A90D9, 0x9B6BCF};

// ---- the views -----------------------------------------------------------------------------

// The whole lab from its doorway, the ceiling's edge in sight, the high windows' daylight; then
// each close-up from where a player would stand for it. The drawers are looked down into.
constexpr View kMain{.horizon = 318, .eye = {390, 170}, .light = {.at = {630, 96}, .colour = kDaylight}, .ceiling = 16,
                     .left = 12, .right = 722};
constexpr View kWallView{.horizon = 452, .eye = {400, 240}, .light = {.at = {900, 40}, .colour = kDaylight, .dark = 0.24f}};
constexpr View kBenchView{.horizon = 236, .eye = {400, 40}, .light = {.at = {700, -100}, .colour = kDaylight}};
constexpr View kClosetView{.horizon = 400, .eye = {380, 190}, .light = {.at = {900, 40}, .colour = kDaylight}};
constexpr View kDrawerView{.horizon = 210, .eye = {380, -350}, .light = {.at = {760, -300}, .colour = kDaylight}};
constexpr View kSkeletonView{.horizon = 390, .eye = {400, 190}, .light = {.at = {900, 40}, .colour = kDaylight, .dark = 0.28f}};
constexpr View kDoorView{.horizon = 424, .eye = {370, 200}, .light = {.at = {900, 60}, .colour = kDaylight}};

// ---- where things stand ------------------------------------------------------------------

// Main view. The tablet's close-up opens over the windows at the top right and the card
// holder's over the poster, so everything a player taps stands left of and below them.
constexpr rt::Rect kMainDoor{22, 96, 100, 222};
constexpr rt::Rect kMainSign{36, 60, 72, 28};
constexpr rt::Rect kMainCloset{136, 98, 104, 238};
constexpr rt::Rect kMainCabinet{256, 66, 104, 90};
constexpr rt::Rect kMainSkeleton{250, 168, 120, 240};
constexpr rt::Rect kMainBoard{392, 156, 132, 84};
constexpr rt::Rect kMainPedestal{394, 252, 70, 84};
constexpr rt::Rect kMainLockTable{466, 282, 62, 54};
constexpr rt::Rect kMainDrawers{388, 242, 142, 98};
constexpr rt::Rect kMainBench{548, 268, 160, 70};
constexpr rt::Rect kMainBenchSpot{544, 222, 168, 118};
constexpr rt::Rect kMainPoster{404, 38, 112, 78};
constexpr std::array<rt::Rect, 2> kMainWindows{{{552, 34, 70, 150}, {638, 34, 70, 150}}};

// Tube cabinet.
constexpr rt::Rect kCabinet{210, 36, 320, 370};

// Pin board.
constexpr rt::Rect kBoard{130, 40, 470, 340};
constexpr rt::Rect kBoardKey{180, 178, 170, 56};
constexpr rt::Rect kBoardNote{400, 100, 140, 180};

// Bench.
constexpr rt::Rect kBench{60, 230, 600, 200};

// Closet.
constexpr rt::Rect kCloset{226, 22, 288, 406};

// Drawer unit: drawers 1 and 2 in the pedestal, the locked drawer 3 in the table beside it.
constexpr rt::Rect kPedestal{110, 50, 250, 300};
constexpr rt::Rect kLockTable{384, 150, 230, 200};

// Lock.
constexpr float kWheelW = 84, kWheelGap = 20, kWheelTop = 150, kWheelH = 170;
constexpr float kWheelsLeft = (730 - (4 * kWheelW + 3 * kWheelGap)) / 2;

// Skeleton and its bone.
constexpr rt::Rect kSkeleton{110, 20, 300, 400};
constexpr rt::Rect kBone{390, 176, 250, 84};
constexpr float kBoneLift = 74;
constexpr rt::Rect kBoneKey{440, 190, 150, 50};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 404};

// The tablet's close-up (x from 532, to y 214) and the card holder's (x 384 to 584, to y 150)
// leave the main view's things to the finger.
static_assert(kMainBoard.x + kMainBoard.w < 532 && kMainDrawers.x + kMainDrawers.w < 532 && kMainBenchSpot.y >= 214);
static_assert(kMainCabinet.x + kMainCabinet.w < 384 && kMainSkeleton.x + kMainSkeleton.w < 384 && kMainBoard.y >= 150);
static_assert(kMainSkeleton.y + kMainSkeleton.h <= kBannerArea.y && kMainBench.x + kMainBench.w <= kItemBar.x);
static_assert(kCabinet.y + kCabinet.h <= kBannerArea.y && kCloset.y + kCloset.h <= kBannerArea.y);
static_assert(kWheelTop + kWheelH <= kBannerArea.y && kDoor.y + kDoor.h <= kBannerArea.y);
static_assert(kBone.x + kBone.w <= kItemBar.x && kBone.y - kBoneLift >= 0);

// ---- small things ------------------------------------------------------------------------

// A bone-coloured stroke with a darker rim: a line drawn twice.
void boneLine(rt::Look& out, rt::Point a, rt::Point b, float width) {
  line(out, a, b, kBoneEdge, width + 3);
  line(out, a, b, kBoneColour, width);
}

void testTube(rt::Look& out, rt::Rect r, std::optional<rt::Rgb> liquid) {
  const float rim = std::max(2.0f, r.w * 0.12f);
  // An open glass tube with a round bottom.
  ellipse(out, {r.x, r.y + r.h - r.w, r.w, r.w}, kGlass, kGlassEdge, 1.5f);
  rect(out, {r.x, r.y + rim, r.w, r.h - rim - r.w / 2}, kGlass, kGlassEdge, 1.5f);
  rect(out, {r.x + 1.5f, r.y + r.h - r.w, r.w - 3, r.w / 2}, kGlass);
  if (liquid) {
    ellipse(out, {r.x + 2, r.y + r.h - r.w + 2, r.w - 4, r.w - 4}, *liquid);
    rect(out, {r.x + 2, r.y + r.h * 0.42f, r.w - 4, r.h * 0.58f - r.w / 2}, *liquid);
  }
  rect(out, {r.x - rim * 0.6f, r.y, r.w + rim * 1.2f, rim * 1.4f}, 0xB8CBD3, kGlassEdge, 1);
  faint(out, rt::PrimKind::Rect, {r.x + r.w * 0.2f, r.y + rim * 2, r.w * 0.16f, r.h * 0.5f}, kWhite, 0.6f);
}

// A lab poster of the elements' table: rows of small coloured cells on white.
void poster(rt::Look& out, rt::Rect r, const Light& light) {
  wallShadow(out, r, light);
  rect(out, r, kWindowWhite, 0x9AA5A8, 1.5f);
  constexpr std::array<rt::Rgb, 4> kCells{0xF3D9A4, 0xBFDDE8, 0xC9E4C1, 0xF2C4C0};
  const float cw = r.w / 11, ch = r.h / 7;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 9; ++col) {
      if (row == 0 && col > 0 && col < 8) continue;  // the table's gap over its middle
      rect(out, {r.x + cw * (static_cast<float>(col) + 1), r.y + ch * (static_cast<float>(row) + 1), cw * 0.84f, ch * 0.8f},
           kCells[static_cast<std::size_t>((row + col / 3) % 4)]);
    }
}

// ---- the tube cabinet ----------------------------------------------------------------------

// A wall cabinet of glass tubes: a shallow box on the wall with two glazed doors.
rt::Look tubeCabinet(const View& v, rt::Rect r) {
  rt::Look out;
  wallShadow(out, r, v.light, 0.4f);
  const std::size_t from = out.size();
  block(out, v, {r, 0.05f}, kP.woodDark);
  const float f = std::max(4.0f, r.w * 0.04f);
  const float half = (r.w - 3 * f) / 2;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect door{r.x + f + static_cast<float>(i) * (half + f), r.y + f, half, r.h - 2 * f};
    rect(out, door, kP.wood, blend(kP.wood, kP.woodDark, 0.5f), 1.5f);
    const rt::Rect pane = inset(door, std::max(4.0f, door.w * 0.12f));
    rect(out, pane, blend(kGlass, kP.woodDark, 0.25f));
    // The tube rack just showing through the glass.
    for (int t = 0; t < 3; ++t)
      rect(out, {pane.x + pane.w * (0.15f + 0.3f * static_cast<float>(t)), pane.y + pane.h * 0.2f, pane.w * 0.12f, pane.h * 0.6f},
           blend(kGlass, kP.woodDark, 0.4f));
    polygon(out, {{pane.x, pane.y + pane.h * 0.5f}, {pane.x + pane.w * 0.5f, pane.y}, {pane.x + pane.w * 0.75f, pane.y},
                  {pane.x, pane.y + pane.h * 0.75f}},
            kWhite);
    out.back().alpha = 0.35f;  // a glint on the glass
    const float k = std::max(3.0f, door.w * 0.06f);
    const float kx = i == 0 ? door.x + door.w - k * 2.2f : door.x + k * 1.2f;
    roundRect(out, {kx, door.y + door.h * 0.42f, k, door.h * 0.16f}, k / 2, kP.metal, blend(kP.metal, kBlack, 0.4f), 1);
  }
  shade(out, from, r, v.light);
  return out;
}

// The rack inside: three rows of three tubes laid out as the tablet's pad, the tubes of the
// pad's order filled and tagged with their turn.
void cabinetInside(rt::Look& out, rt::Rect r, const Room7bContent& c) {
  rect(out, inset(r, 8), blend(kP.wall, kBlack, 0.25f));
  verticalFill(out, blend(kP.wall, kBlack, 0.5f), blend(kP.wall, kBlack, 0.18f));
  // The head board: what the rack is for, a small tablet beside the words.
  const rt::Rect head{r.x + 8, r.y + 8, r.w - 16, r.h * 0.16f - 12};
  rect(out, head, kP.paper, blend(kP.paper, kP.woodDark, 0.4f), 1.5f);
  add(out, item({head.x + 10, head.y + 4, 52, head.h - 8}, "Ipad7b2"));
  text(out, {head.x + 66, head.y, head.w - 72, head.h}, "press 1 to 5", 24, kInk, rt::Align::Left, true);
  const rt::Rect rack{r.x + r.w * 0.06f, r.y + r.h * 0.16f, r.w * 0.88f, r.h * 0.8f};
  const float cellW = rack.w / 3, cellH = rack.h / 3;
  for (int row = 0; row < 3; ++row) {
    const float shelfY = rack.y + cellH * static_cast<float>(row + 1) - 10;
    shadeBelow(out, {rack.x - 4, shelfY + 8, rack.w + 8, 26});
    rect(out, {rack.x - 4, shelfY, rack.w + 8, 8}, kP.wood, blend(kP.wood, kP.woodDark, 0.5f), 1);
    for (int col = 0; col < 3; ++col) {
      const int button = row * 3 + col + 1;
      const auto at = std::find(c.padOrder.begin(), c.padOrder.end(), button);
      const bool inOrder = at != c.padOrder.end();
      const int turn = inOrder ? static_cast<int>(at - c.padOrder.begin()) + 1 : 0;
      const float cx = rack.x + cellW * (static_cast<float>(col) + 0.5f);
      const rt::Rect tube{cx - 14, shelfY - cellH * 0.82f, 28, cellH * 0.82f};
      testTube(out, tube, inOrder ? std::optional<rt::Rgb>(kLiquids[static_cast<std::size_t>(turn - 1)]) : std::nullopt);
      if (!inOrder) continue;
      // The tube's turn on a round white tag hung beside it.
      const rt::Rect tag{cx + 8, shelfY - cellH * 0.62f, 40, 40};
      line(out, {cx + 4, tube.y + 10}, {tag.x + 20, tag.y}, kInk, 1.5f);
      ellipse(out, tag, kWhite, kInk, 2);
      text(out, {tag.x, tag.y + 4, tag.w, tag.h - 8}, std::string_view("12345").substr(static_cast<std::size_t>(turn - 1), 1), 30, kInk,
           rt::Align::Centre, true);
    }
  }
}

// ---- the pin board -------------------------------------------------------------------------

// A cork pin board in a wooden frame, with a timetable pinned for good.
void pinBoard(rt::Look& out, rt::Rect r, const Light& light) {
  corkPinBoard(out, r, light, kP.woodDark, false);
  const rt::Rect sheet{r.x + r.w * 0.07f, r.y + r.h * 0.08f, r.w * 0.38f, r.h * 0.2f};
  rect(out, sheet, kWindowWhite, 0x9AA5A8, 1);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j)
      rect(out,
           {sheet.x + sheet.w * (0.05f + 0.155f * static_cast<float>(i)), sheet.y + sheet.h * (0.1f + 0.28f * static_cast<float>(j)),
            sheet.w * 0.12f, sheet.h * 0.2f},
           i % 2 ? 0xBFDDE8 : 0xF3D9A4);
  ellipse(out, {sheet.x + sheet.w / 2 - 3, sheet.y - 2, 6, 6}, 0xD0413A);
}

rt::Look tornHalf(rt::Rect r, bool leftHalf) {
  rt::Look out;
  // The left half's outline, its torn edge at the right; the right half is its mirror.
  constexpr std::array<rt::Point, 6> kHalf{{{0, 0}, {1, 0}, {0.92f, 0.3f}, {1, 0.6f}, {0.92f, 1}, {0, 1}}};
  std::array<rt::Point, 6> pts;
  for (std::size_t i = 0; i < pts.size(); ++i)
    pts[i] = {r.x + r.w * (leftHalf ? kHalf[i].x : 1 - kHalf[i].x), r.y + r.h * kHalf[i].y};
  polygon(out, std::span<const rt::Point>(pts), kNotePaper, kInk, 1.5f);
  softShadow(out, 6, 2, 4, 0.25f);
  // Scribbles too small to read from here: the note is read in its close-up.
  for (int i = 0; i < 4; ++i) {
    const float y = r.y + r.h * (0.22f + 0.16f * static_cast<float>(i));
    line(out, {r.x + r.w * 0.2f, y}, {r.x + r.w * 0.72f, y}, 0x9A927E, std::max(1.0f, r.h * 0.02f));
  }
  // The pin through its top.
  const float s = std::max(6.0f, r.w * 0.1f);
  ellipse(out, {r.x + r.w / 2 - s / 2, r.y + r.h * 0.08f - s / 2, s, s}, 0xD0413A, 0x7A211C, 1);
  return out;
}

// A key as the bar draws it, filling r.
rt::Rect keySquare(rt::Rect r) { return iconSquare(r, 0.05f, 0.3f, 0.86f, 0.43f); }

// Key 1 hanging by its bow from the hook.
rt::Look hookedKey(rt::Rect r) {
  rt::Look out;
  const rt::Rect sq = keySquare(r);
  const float hx = sq.x + sq.w * 0.25f;
  line(out, {hx, r.y - 24}, {hx, sq.y + sq.h * 0.36f}, 0x7C858C, 3);
  add(out, item(sq, "Key17b"));
  return out;
}

// ---- the bench -----------------------------------------------------------------------------

// The slate-topped bench with a rack of five tubes and a round flask standing on its top: the
// tubes here hide nothing.
rt::Look bench(const View& v, rt::Rect r, const TableStyle& style) {
  rt::Look out = table(v, r, style);
  const Quad top = tableTop(v, r, style);
  const float u = r.w / 600;  // the bench's own scale
  const rt::Point rackAt = onQuad(top, 0.06f, 0.55f), flaskAt = onQuad(top, 0.76f, 0.5f);
  const rt::Rect rack{rackAt.x, rackAt.y - 34 * u, 230 * u, 34 * u};
  constexpr std::array<rt::Rgb, 5> kBenchLiquids{0x9FD3C7, 0xE9C46A, 0xA7C4E8, 0xF2B5C4, 0xC7E59B};
  contactShadow(out, {rack.x - 6 * u, rack.y + rack.h - 8 * u, rack.w + 12 * u, 18 * u}, 0.4f);
  for (std::size_t i = 0; i < kBenchLiquids.size(); ++i)
    testTube(out, {rack.x + (14 + 44 * static_cast<float>(i)) * u, rack.y - 110 * u, 26 * u, 134 * u}, kBenchLiquids[i]);
  rect(out, rack, kP.wood, blend(kP.wood, kP.woodDark, 0.5f), 1.5f);
  const float fw = 100 * u;
  contactShadow(out, {flaskAt.x - fw * 0.6f, flaskAt.y - 10 * u, fw * 1.2f, 20 * u}, 0.4f);
  rect(out, {flaskAt.x - fw * 0.12f, flaskAt.y - fw * 1.56f, fw * 0.24f, fw * 0.7f}, kGlass, kGlassEdge, 1);
  ellipse(out, {flaskAt.x - fw / 2, flaskAt.y - fw, fw, fw}, kGlass, kGlassEdge, 1.5f);
  ellipse(out, {flaskAt.x - fw * 0.38f, flaskAt.y - fw * 0.5f, fw * 0.76f, fw * 0.45f}, 0x9FD3C7);
  return out;
}

// ---- the closet ----------------------------------------------------------------------------

// The closet's two doors as the cabinet draws them (the doors are its two 'drawers').
rt::Rect closetDoor(rt::Rect r, int i) { return cabinetDrawer(r, kClosetStyle, i); }

// Shut: knobs by the meeting edges and the brass keyhole under the right one, key 1's.
rt::Look closetShut(const View& v, rt::Rect r) {
  rt::Look out = cabinet(v, r, kClosetStyle);
  const rt::Rect right = closetDoor(r, 1);
  const float k = std::max(4.0f, r.w * 0.03f);
  for (float x : {right.x - 3 - k * 1.6f, right.x + k * 0.6f})
    ellipse(out, {x, right.y + right.h * 0.46f, k, k}, kKey1Brass, blend(kKey1Brass, kBlack, 0.4f), 1);
  add(out, keyhole({right.x + k * 1.1f, right.y + right.h * 0.46f + k * 3}, k * 1.4f, kKey1Brass, kP.woodDark));
  return out;
}

// Open, for the close-up: the doors' place dark inside, two shelves, the doors swung out.
rt::Rect closetOpening(rt::Rect r) {
  const rt::Rect a = closetDoor(r, 0), b = closetDoor(r, 1);
  return {a.x, a.y, b.x + b.w - a.x, a.h};
}
float closetShelf(rt::Rect r, int i) { return closetOpening(r).y + closetOpening(r).h * (i == 0 ? 0.4f : 0.76f); }
constexpr float kShelfDepth = 0.2f;
Quad closetRightLeaf(const View& v, rt::Rect r) {
  const rt::Rect o = closetOpening(r);
  return leafSwung(v, o.x + o.w, o.y, o.y + o.h, o.w * 0.32f);
}

void closetInside(rt::Look& out, const View& v, rt::Rect r) {
  const rt::Rect o = closetOpening(r);
  rect(out, o, blend(kP.wood, kBlack, 0.45f));
  verticalFill(out, blend(kP.wood, kBlack, 0.7f), blend(kP.wood, kBlack, 0.4f));
  for (int i = 0; i < 2; ++i) {
    // Each shelf's front edge, its top seen from above, running back into the closet.
    const float y = closetShelf(r, i);
    const Block shelf{{o.x, y, o.w, 10}, kShelfDepth};
    const std::size_t from = out.size();
    const BlockFaces f = blockFaces(v, shelf);
    quad(out, {f.top[0], f.top[1], f.top[2], f.top[3]}, blend(kP.wood, kBlack, 0.15f));
    rect(out, shelf.front, kP.wood, blend(kP.wood, kP.woodDark, 0.5f), 1);
    shade(out, from, o, v.light);
    shadeBelow(out, {o.x, y + 10, o.w, 30});
  }
  leafOpen(out, v, leafSwung(v, o.x, o.y, o.y + o.h, -o.w * 0.32f), kClosetStyle.body, blend(kClosetStyle.body, kBlack, 0.12f));
}

// ---- the drawer unit -----------------------------------------------------------------------

// The drawer unit as a view sees it: the pedestal of drawers 1 and 2 and the table of drawer 3,
// each in its style (the main view's stand shallower, against its wall).
struct DrawerUnit {
  rt::Rect pedestal, table;
  CabinetStyle pedestalStyle = kPedestalStyle, tableStyle = kLockTableStyle;
  // Drawer d (1 to 3): the piece it is in, and its place in that piece.
  const rt::Rect& piece(int d) const { return d == 3 ? table : pedestal; }
  const CabinetStyle& style(int d) const { return d == 3 ? tableStyle : pedestalStyle; }
  static int row(int d) { return d == 2 ? 1 : 0; }
};
constexpr CabinetStyle shallow(CabinetStyle s) {
  s.depth = 0.12f;
  return s;
}
constexpr DrawerUnit kUnit{kPedestal, kLockTable};
constexpr DrawerUnit kMainUnit{kMainPedestal, kMainLockTable, shallow(kPedestalStyle), shallow(kLockTableStyle)};

// Drawer 3's four-wheel lock plate on its front f, over the keyhole under its pull, and the
// plate's windows.
rt::Rect drawerPlate(rt::Rect f) { return {f.x + f.w * 0.14f, f.y + f.h * 0.54f, f.w * 0.72f, f.h * 0.36f}; }
rt::Rect lockWindow(rt::Rect plate, int i) {
  return {plate.x + plate.w * (0.06f + 0.235f * static_cast<float>(i)), plate.y + plate.h * 0.18f, plate.w * 0.17f,
          plate.h * 0.64f};
}

void lockPlateOn(rt::Look& out, rt::Rect f, bool windows) {
  const rt::Rect plate = drawerPlate(f);
  roundRect(out, plate, 4, kSteelPlate, kSteelEdge, 1.5f);
  if (windows)
    for (int i = 0; i < 4; ++i) rect(out, lockWindow(plate, i), kWindowWhite, kSteelEdge, 1);
}

// The plate's windows once the lock is open, showing the digits that opened it.
rt::Look openLockWindows(rt::Rect f, std::string_view digits) {
  rt::Look out;
  const rt::Rect plate = drawerPlate(f);
  for (int i = 0; i < 4; ++i) {
    const rt::Rect w = lockWindow(plate, i);
    rect(out, w, kWindowWhite, kSteelEdge, 1);
    text(out, w, digits.substr(static_cast<std::size_t>(i), 1), w.h * 0.8f, kInk, rt::Align::Centre, true);
  }
  return out;
}

// The front of drawer d, shut or pulled out, as its piece draws it; drawer 3's with its lock.
rt::Rect drawerFront(const View& v, const DrawerUnit& u, int d, bool out) {
  return out ? cabinetDrawerOut(v, u.piece(d), u.style(d), u.row(d)) : cabinetDrawer(u.piece(d), u.style(d), u.row(d));
}
rt::Look drawerLook(const View& v, const DrawerUnit& u, int d, bool out, bool windows) {
  rt::Look look = drawerFace(v, u.piece(d), u.style(d), u.row(d), out);
  if (d == 3) lockPlateOn(look, drawerFront(v, u, d, out), windows);
  return look;
}

// The pedestal and the lock table, drawer `open` (1 to 3; 0: none) pulled out over what is below it.
void drawerUnit(rt::Look& out, const View& v, const DrawerUnit& u, int open) {
  for (int d : {2, 3}) footShadow(out, v, {u.piece(d), u.style(d).depth}, 0.4f);
  for (int d : {2, 3}) add(out, cabinet(v, u.piece(d), u.style(d)));
  if (open) add(out, cabinetDrawerPulled(v, u.piece(open), u.style(open), u.row(open)));
}

// ---- the skeleton and its bone -------------------------------------------------------------

// A cartoon bone: a shaft with two knobs at each end.
void boneShape(rt::Look& out, rt::Rect r) {
  const float k = r.h * 0.56f;
  rect(out, {r.x + k * 0.5f, r.y + r.h * 0.22f, r.w - k, r.h * 0.56f}, kBoneColour, kBoneEdge, 2);
  for (float x : {r.x, r.x + r.w - k})
    for (float y : {r.y, r.y + r.h - k}) ellipse(out, {x, y, k, k}, kBoneColour, kBoneEdge, 2);
  rect(out, {r.x + k * 0.5f, r.y + r.h * 0.22f + 2, r.w - k, r.h * 0.56f - 4}, kBoneColour);
}

rt::Look boneClosed(rt::Rect r) {
  rt::Look out;
  boneShape(out, r);
  const float mid = r.y + r.h / 2;
  line(out, {r.x + r.h * 0.5f, mid}, {r.x + r.w - r.h * 0.5f, mid}, kBoneEdge, 2);
  // Two pins hold the halves together: the pliers pull them.
  for (float t : {0.35f, 0.65f}) ellipse(out, {r.x + r.w * t - 6, mid - 6, 12, 12}, kSteelPlate, kSteelEdge, 1.5f);
  return out;
}

// Open: the upper half lifted off above the lower half and its hollow, held up by the hand's
// fingers at the near end.
rt::Look boneOpen(rt::Rect r) {
  rt::Look out;
  const rt::Rect top{r.x, r.y - kBoneLift, r.w, r.h * 0.5f};
  const float k = r.h * 0.56f;
  rect(out, {top.x + k * 0.5f, top.y + r.h * 0.22f, top.w - k, r.h * 0.28f}, kBoneColour, kBoneEdge, 2);
  for (float x : {top.x, top.x + top.w - k}) ellipse(out, {x, top.y, k, k * 0.8f}, kBoneColour, kBoneEdge, 2);
  // The two pins, pulled, hang on their hinge strap between the halves.
  line(out, {r.x + r.w * 0.5f, top.y + r.h * 0.5f}, {r.x + r.w * 0.5f, r.y + r.h * 0.3f}, kSteelEdge, 3);
  const rt::Rect low{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.7f};
  rect(out, {low.x + k * 0.5f, low.y + 4, low.w - k, low.h * 0.55f}, kBoneColour, kBoneEdge, 2);
  for (float x : {low.x, low.x + low.w - k}) ellipse(out, {x, low.y + low.h - k, k, k}, kBoneColour, kBoneEdge, 2);
  ellipse(out, {low.x + k * 0.6f, low.y - 4, low.w - k * 1.2f, 22}, 0x5A4A3A, kBoneEdge, 2);
  return out;
}

// The skeleton on its stand, one hand held out to the right; the bone it holds is drawn apart.
// The skeleton's bones as strokes in its own units (400 tall, x from its middle): the legs, the
// spine, the collar bone and the left arm, then the right arm held out or hanging.
struct Stroke {
  std::int16_t x0, y0, x1, y1;
  std::uint8_t width;
};
constexpr Stroke kBones[] = {{-20, 258, -28, 385, 9}, {20, 258, 28, 385, 9},   {0, 100, 0, 240, 8},
                             {-46, 108, 46, 108, 8},  {-46, 112, -62, 180, 8}, {-62, 180, -60, 250, 7}};
constexpr Stroke kArmOut[] = {{46, 112, 120, 176, 8}, {120, 176, 236, 198, 7}};
constexpr Stroke kArmDown[] = {{46, 112, 62, 180, 8}, {62, 180, 60, 250, 7}};

rt::Look skeleton(const View& v, rt::Rect r, bool holdsOut) {
  rt::Look out;
  const float s = r.h / 400.0f;
  const float cx = r.x + r.w * (holdsOut ? 0.2f : 0.5f);
  const auto P = [&](float dx, float dy) { return rt::Point{cx + dx * s, r.y + dy * s}; };
  const auto bones = [&](std::span<const Stroke> strokes) {
    for (const Stroke& b : strokes) boneLine(out, P(b.x0, b.y0), P(b.x1, b.y1), b.width * s);
  };
  footShadow(out, v, {{cx - 60 * s, r.y + 390 * s, 120 * s, 10 * s}, 0.06f}, 0.45f);
  // Stand: a pole on a round foot; the pelvis over the legs, the ribs round the spine.
  line(out, P(0, 330), P(0, 392), kSteelEdge, 6 * s);
  ellipse(out, {cx - 60 * s, r.y + 384 * s, 120 * s, 16 * s}, kSteelEdge, blend(kSteelEdge, kBlack, 0.4f), 1);
  bones(kBones);
  ellipse(out, {cx - 42 * s, r.y + 236 * s, 84 * s, 40 * s}, kBoneColour, kBoneEdge, 2);
  for (int i = 0; i < 8; ++i) {
    rt::Prim rib;
    rib.kind = rt::PrimKind::Ellipse;
    const float w = (92 - 10 * static_cast<float>(i / 2)) * s;
    rib.box = {cx - w / 2, r.y + (116 + 24 * static_cast<float>(i / 2)) * s, w, 34 * s};
    rib.filled = false;
    rib.stroke = i % 2 ? kBoneColour : kBoneEdge;
    rib.strokeWidth = (i % 2 ? 4 : 6) * s;
    out.push(rib);
  }
  bones(holdsOut ? std::span<const Stroke>(kArmOut) : std::span<const Stroke>(kArmDown));
  if (!holdsOut) boneShape(out, {cx + 36 * s, r.y + 248 * s, 60 * s, 22 * s});  // the bone it holds
  // Skull: cranium, jaw, the eyes and the nose.
  ellipse(out, {cx - 36 * s, r.y, 72 * s, 76 * s}, kBoneColour, kBoneEdge, 2);
  roundRect(out, {cx - 22 * s, r.y + 62 * s, 44 * s, 30 * s}, 8 * s, kBoneColour, kBoneEdge, 2);
  for (float dx : {-16.0f, 16.0f}) ellipse(out, {cx + (dx - 10) * s, r.y + 30 * s, 20 * s, 20 * s}, 0x3A3A3A);
  polygon(out, {P(0, 52), P(-5, 62), P(5, 62)}, 0x3A3A3A);
  for (float dx : {-12.0f, -4.0f, 4.0f, 12.0f}) line(out, P(dx, 74), P(dx, 88), kBoneEdge, 1.5f);
  return out;
}

// ---- the door ------------------------------------------------------------------------------

// A sign on the wall saying what this room is.
void labSign(rt::Look& out, rt::Rect r, const Light& light) {
  wallShadow(out, r, light);
  roundRect(out, r, 6, kP.accent, blend(kP.accent, kBlack, 0.4f), 1.5f);
  text(out, inset(r, 3), "LAB", std::min(24.0f, r.h - 6), kWhite, rt::Align::Centre, true);
}

// ---- screens -------------------------------------------------------------------------------

// Content the art cannot draw: the lock's wheels and its start not four digits, a pad button
// off the pad or given twice (one tube per button could not carry two turns).
void checkContent(const Room7bContent& c) {
  bool ok = c.lockCombination.size() == 4 && c.lockStart.size() == 4;
  for (std::size_t i = 0; ok && i < 4; ++i)
    ok = c.lockCombination[i] >= '0' && c.lockCombination[i] <= '9' && c.lockStart[i] >= '0' && c.lockStart[i] <= '9';
  for (std::size_t i = 0; i < c.padOrder.size(); ++i) {
    ok = ok && c.padOrder[i] >= 1 && c.padOrder[i] <= 9;
    for (std::size_t j = 0; j < i; ++j) ok = ok && c.padOrder[j] != c.padOrder[i];
  }
  if (!ok) throw std::invalid_argument("room 7b's lock or pad cannot be drawn from its content");
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  return beginScreen(stage, n, caption, std::move(background), "back_btn25");
}

void mainView(rt::Stage& stage) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  for (const rt::Rect& w : kMainWindows) {
    wallShadow(bg, w, v.light);
    add(bg, window(w, kP));
  }
  glowAt(bg, 520, v.horizon - 10, 240, 90, kDaylight, 0.4f);  // the windows' light on the floor
  poster(bg, kMainPoster, v.light);
  labSign(bg, kMainSign, v.light);
  for (const Block& b : {Block{kMainDoor, 0.02f}, Block{kMainCloset, kClosetStyle.depth}, Block{kMainBench, kMainBenchStyle.depth}})
    footShadow(bg, v, b, 0.35f);
  plantStanding(bg, v, {20, 306, 76, 120}, kPlantStyle);
  rt::ScreenDef& s = beginMainView(stage, 210, "Lab", std::move(bg));
  place(s, "tubeboard_7b", kMainCabinet, tubeCabinet(v, kMainCabinet));
  rt::Look board;
  pinBoard(board, kMainBoard, v.light);
  place(s, "board_7b", kMainBoard, std::move(board));
  place(s, "door_7b", kMainDoor, door(v, kMainDoor, kDoorStyle));
  place(s, "closet_7b", kMainCloset, closetShut(v, kMainCloset));
  rt::Look drawers;
  drawerUnit(drawers, v, kMainUnit, 0);
  lockPlateOn(drawers, drawerFront(v, kMainUnit, 3, false), false);
  place(s, "drwrs_7b", kMainDrawers, std::move(drawers));
  place(s, "tubes_7b", kMainBenchSpot, bench(v, kMainBench, kMainBenchStyle));
  place(s, "skeleton_7b", kMainSkeleton, skeleton(v, kMainSkeleton, false));
}

void cabinetView(rt::Stage& stage, int n, bool open, const Room7bContent& c) {
  const View& v = kWallView;
  rt::Look bg = roomShell(kRoom, v);
  // The closet's side at the left, the pin board's corner low at the right.
  add(bg, closetShut(v, {-330, 20, 300, 470}));
  pinBoard(bg, {600, 330, 300, 220}, v.light);
  rt::ScreenDef& s = begin(stage, n, open ? "Tube cabinet (open)" : "Tube cabinet", std::move(bg));
  if (!open) {
    place(s, "opentubeboard_7b", kCabinet, tubeCabinet(v, kCabinet));
    return;
  }
  wallShadow(s.background, kCabinet, v.light, 0.4f);
  block(s.background, v, {kCabinet, 0.05f}, kP.woodDark);
  cabinetInside(s.background, kCabinet, c);
  const float leaf = kCabinet.w * 0.24f;
  const rt::Rgb pane = blend(kGlass, kP.woodDark, 0.2f);
  leafOpen(s.background, v, leafSwung(v, kCabinet.x, kCabinet.y + 6, kCabinet.y + kCabinet.h - 6, -leaf), kP.wood, pane);
  const Quad right = leafSwung(v, kCabinet.x + kCabinet.w, kCabinet.y + 6, kCabinet.y + kCabinet.h - 6, leaf);
  rt::Look look;
  leafOpen(look, v, right, kP.wood, pane);
  place(s, "closetubeboard_7b", bounds(right), std::move(look));
}

void boardView(rt::Stage& stage, int n, std::string_view caption, bool keyThere, bool noteThere) {
  const View& v = kWallView;
  rt::Look bg = roomShell(kRoom, v);
  pinBoard(bg, kBoard, v.light);
  const rt::Rect sq = keySquare(kBoardKey);
  ellipse(bg, {sq.x + sq.w * 0.25f - 5, kBoardKey.y - 28, 10, 10}, 0x7C858C);  // the key's hook stays when the key goes
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (keyThere) place(s, n == 213 ? "getkey1_7b1" : "getkey1_7b2", kBoardKey, hookedKey(kBoardKey));
  if (noteThere) place(s, n == 213 ? "gethint1_7b1" : "gethint1_7b2", kBoardNote, tornHalf(kBoardNote, true));
}

void benchView(rt::Stage& stage) {
  const View& v = kBenchView;
  rt::Look bg = roomShell(kRoom, v);
  for (float x : {120.0f, 460.0f}) {
    const rt::Rect w{x, -60, 160, 220};
    wallShadow(bg, w, v.light);
    add(bg, window(w, kP));
  }
  footShadow(bg, v, {kBench, kBenchStyle.depth}, 0.45f);
  add(bg, bench(v, kBench, kBenchStyle));
  begin(stage, 217, "Test tubes", std::move(bg));
}

void closetView(rt::Stage& stage, int n, std::string_view caption, bool open, bool pliersThere, bool noteThere) {
  const View& v = kClosetView;
  rt::Look bg = roomShell(kRoom, v);
  // The door at its left, the tube cabinet up at its right.
  add(bg, door(v, {-200, 10, 250, 390}, kDoorStyle));
  add(bg, tubeCabinet(v, {600, 30, 300, 240}));
  footShadow(bg, v, {kCloset, kClosetStyle.depth}, 0.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!open) {
    place(s, "opencloset_7b", kCloset, closetShut(v, kCloset));
    return;
  }
  add(s.background, cabinet(v, kCloset, kClosetStyle));
  closetInside(s.background, v, kCloset);
  const Quad right = closetRightLeaf(v, kCloset);
  rt::Look leaf;
  leafOpen(leaf, v, right, kClosetStyle.body, blend(kClosetStyle.body, kBlack, 0.12f));
  place(s, "closecloset_7b", bounds(right), std::move(leaf));
  const rt::Rect o = closetOpening(kCloset);
  if (pliersThere) {
    // Lying on the lower shelf.
    const float y = closetShelf(kCloset, 1);
    const rt::Point at = behind(v, rt::Point{o.x + o.w * 0.5f, y}, kShelfDepth * 0.5f);
    const rt::Rect spot{at.x - 80, at.y - 26, 160, 44};
    place(s, n == 219 ? "getpliers_7b1" : "getpliers_7b2", spot, itemLying(spot, "Pliers7b", 150, 0.34f));
  }
  if (noteThere) {
    // Pinned to the back above the upper shelf.
    const rt::Rect note{o.x + 22, o.y + 12, 96, 106};
    place(s, n == 219 ? "gethint2_7b1" : "gethint2_7b2", note, tornHalf(note, false));
  }
}

// The drawer unit with drawer `open` pulled out (0: all shut) and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room7bContent& c) {
  const View& v = kDrawerView;
  rt::Look bg = roomShell(kRoom, v);
  pinBoard(bg, {190, -200, 420, 230}, v.light);  // above it
  drawerUnit(bg, v, kUnit, open);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  static constexpr std::array<std::string_view, 3> kOpen{"opendrwr1_7b", "opendrwr2_7b", "opendrwr3_7b"};
  for (int d = 1; d <= 3; ++d) {
    if (d == open || (open == 1 && d == 2)) continue;  // drawer 2 is behind drawer 1's front
    place(s, kOpen[static_cast<std::size_t>(d - 1)], drawerFront(v, kUnit, d, false),
          drawerLook(v, kUnit, d, false, true));
    // Once the lock is open the room shows the digits that opened it over the plate.
    if (d == 3)
      place(s, "lockopen_7b", drawerPlate(drawerFront(v, kUnit, 3, false)),
            openLockWindows(drawerFront(v, kUnit, 3, false), c.lockCombination), true)
          .visible = false;
  }
  if (open == 0) return;
  const Quad floor = cabinetDrawerFloor(v, kUnit.piece(open), kUnit.style(open), kUnit.row(open));
  if (itemThere) {
    const rt::Point at = onQuad(floor, 0.5f, 0.45f);
    if (open == 1) {
      const rt::Rect spot{at.x - 50, at.y - 22, 100, 44};
      place(s, "getsd_7b", spot, itemLying(spot, "Sd7b", 96, 0.5f));
    } else {
      const rt::Rect spot{at.x - 70, at.y - 30, 140, 60};
      place(s, "getipad_7b", spot, itemLying(spot, "Ipad7b2", 130, 0.4f));
    }
  }
  const rt::Rect front = drawerFront(v, kUnit, open, true);
  rt::Look look = drawerLook(v, kUnit, open, true, false);
  if (open == 3) add(look, openLockWindows(front, c.lockCombination));  // open only once solved
  place(s, "closedrwr_7b", front, std::move(look));
}

rt::Rect wheelRect(int k) {
  return {kWheelsLeft + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}

void lockView(rt::Stage& stage, const Room7bContent& c) {
  // Drawer 3's veneered front up close, its four-wheel plate screwed on.
  rt::Look bg;
  constexpr rt::Rgb veneer = kLockTableStyle.body;
  rect(bg, rt::kBledStage, veneer);
  verticalFill(bg, blend(veneer, kWhite, 0.16f), blend(veneer, kBlack, 0.2f));
  for (float y = 60; y < 470; y += 130) wavyGrain(bg, kBledLeft, y, kBledRight - kBledLeft, 40, veneer, 0.12f, 0.4f);
  lockPlate(bg, {kWheelsLeft - 40, kWheelTop - 70, 4 * kWheelW + 3 * kWheelGap + 80, kWheelH + 110}, kSteelPlate, "Drawer 3", kInk);
  rt::ScreenDef& s = beginScreen(stage, 229, "Drawer 3 lock", std::move(bg), "back_btn26");
  lockWheels(s, wheelRect(1), kWheelW + kWheelGap, c.lockStart, {.tail = "_7b", .fontSize = 48, .ink = 0x1E2A30, .window = 0xF4F6F6});
}

void skeletonView(rt::Stage& stage, int n, std::string_view caption, int boneState) {
  const View& v = kSkeletonView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, tubeCabinet(v, {-60, -150, 300, 220}));  // the tube cabinet above it
  pinBoard(bg, {660, 120, 300, 200}, v.light);     // the pin board at its right
  add(bg, skeleton(v, kSkeleton, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (boneState == 0) {
    place(s, "bone_7b", kBone, boneClosed(kBone));
  } else if (boneState == 1) {
    add(s.background, boneOpen(kBone));
    place(s, "getkey2_7b", kBoneKey, item(keySquare(kBoneKey), "Key27b"));
  } else {
    place(s, "bone2_7b", {kBone.x, kBone.y - kBoneLift, kBone.w, kBone.h + kBoneLift}, boneOpen(kBone));
  }
}

// The door with the closet beside it; open, the school's corridor beyond and a green sign over
// the way on.
void doorView(rt::Stage& stage, int n) {
  const View& v = kDoorView;
  rt::Look bg = roomShell(kRoom, v);
  labSign(bg, {30, 70, 110, 40}, v.light);
  add(bg, closetShut(v, {590, 30, 300, 420}));
  Palette sign = kP;
  sign.accent = 0x17995A;
  doorScreen(stage, n, n == 233 ? "Door" : "Door (open)", std::move(bg), "back_btn25", v, kDoor, kDoorStyle, n == 234,
             n == 233 ? "opendoor_7b" : "golevel8_7b", {kP.wall, 0xA9B6BC, 0xF6FCFF, sign, 0x8CFFC0});
}

// The pad's buttons, row by row over the tablet's glass.
rt::Rect padGlass(rt::Rect view) { return {view.x + 8, view.y + 6, view.w - 16, view.h - 12}; }
rt::Rect padButtonRect(rt::Rect view, int b) {
  const rt::Rect g = padGlass(view);
  constexpr float kGap = 8, kMargin = 4;
  const float w = (g.w - 2 * kMargin - 2 * kGap) / 3, h = (g.h - 2 * kMargin - 2 * kGap) / 3;
  const int row = (b - 1) / 3, col = (b - 1) % 3;
  return {g.x + kMargin + static_cast<float>(col) * (w + kGap), g.y + kMargin + static_cast<float>(row) * (h + kGap), w, h};
}

}  // namespace

void tabletPad(rt::WidgetClass& cls, rt::Rect view) {
  if (cls.name.empty()) cls.name = "ipad_mc_9";
  if (cls.states.empty()) cls.states.resize(5);
  cls.common.clear();
  for (int b = 1; b <= 9; ++b) {
    const rt::Rect r = padButtonRect(view, b);
    rt::Look look;
    roundRect(look, r, 10, kPadButton, 0x2A4466, 2);
    const float d = std::min(r.w, r.h) * 0.4f;
    ellipse(look, {r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d}, 0x8FB0D6, 0x2A4466, 1.5f);
    cls.common.push_back(rt::hotspot(numbered("ipadbtn", b, "_7b"), r, std::move(look)));
  }
}

rt::Look tabletPadLook(rt::Rect view) {
  rt::Look out;
  roundRect(out, view, 14, kTabletBody, 0x2B2B2B, 2);
  rect(out, padGlass(view), kTabletGlass);
  return out;
}

rt::Look noteClue(rt::Rect slot, int state, const Room7bContent& c) {
  if (state < 1 || state > 3) throw std::invalid_argument("the note has states 1 to 3");
  rt::Look out;
  const std::string_view code = c.lockCombination;
  const float half = slot.w / 2;
  // Each half keeps clear of the torn edge in the middle.
  if (state != 2) text(out, {slot.x, slot.y, half - 10, slot.h}, code.substr(0, 2), 44, kInk, rt::Align::Centre, true);
  if (state != 1) text(out, {slot.x + half + 10, slot.y, half - 10, slot.h}, code.substr(2, 2), 44, kInk, rt::Align::Centre, true);
  return out;
}

void room7b(rt::Stage& stage, const Room7bContent& content) {
  checkContent(content);
  // Every screen's maker from one table, so that the screens of one view share one maker.
  enum class Kind : std::uint8_t { Main, Cabinet, Board, Bench, Closet, Drawers, Lock, Skeleton, Door };
  struct Row {
    int n;
    Kind kind;
    std::uint8_t a = 0, b = 0, c = 0;
    std::string_view caption = {};
  };
  static constexpr Row kScreens[] = {
      {210, Kind::Main},
      {211, Kind::Cabinet, 0},
      {212, Kind::Cabinet, 1},
      {213, Kind::Board, 1, 1, 0, "Pin board"},
      {214, Kind::Board, 0, 1, 0, "Pin board (key taken)"},
      {215, Kind::Board, 1, 0, 0, "Pin board (note taken)"},
      {216, Kind::Board, 0, 0, 0, "Pin board (empty)"},
      {217, Kind::Bench},
      {218, Kind::Closet, 0, 0, 0, "Closet"},
      {219, Kind::Closet, 1, 1, 1, "Closet (open, pliers and note)"},
      {220, Kind::Closet, 1, 0, 1, "Closet (open, note)"},
      {221, Kind::Closet, 1, 1, 0, "Closet (open, pliers)"},
      {222, Kind::Closet, 1, 0, 0, "Closet (open)"},
      {223, Kind::Drawers, 0, 0, 0, "Drawers"},
      {224, Kind::Drawers, 1, 1, 0, "Drawer 1 (open, SD card)"},
      {225, Kind::Drawers, 1, 0, 0, "Drawer 1 (open)"},
      {226, Kind::Drawers, 2, 0, 0, "Drawer 2 (open)"},
      {227, Kind::Drawers, 3, 1, 0, "Drawer 3 (open, tablet)"},
      {228, Kind::Drawers, 3, 0, 0, "Drawer 3 (open)"},
      {229, Kind::Lock},
      {230, Kind::Skeleton, 0, 0, 0, "Skeleton"},
      {231, Kind::Skeleton, 1, 0, 0, "Skeleton (bone open, key)"},
      {232, Kind::Skeleton, 2, 0, 0, "Skeleton (bone open)"},
      {233, Kind::Door},
      {234, Kind::Door},
  };
  for (const Row& row : kScreens)
    later(stage, row.n, [&stage, &content, &row] {
      switch (row.kind) {
        case Kind::Main: mainView(stage); break;
        case Kind::Cabinet: cabinetView(stage, row.n, row.a, content); break;
        case Kind::Board: boardView(stage, row.n, row.caption, row.a, row.b); break;
        case Kind::Bench: benchView(stage); break;
        case Kind::Closet: closetView(stage, row.n, row.caption, row.a, row.b, row.c); break;
        case Kind::Drawers: drawersView(stage, row.n, row.caption, row.a, row.b, content); break;
        case Kind::Lock: lockView(stage, content); break;
        case Kind::Skeleton: skeletonView(stage, row.n, row.caption, row.a); break;
        case Kind::Door: doorView(stage, row.n); break;
      }
    });
}

}  // namespace art
