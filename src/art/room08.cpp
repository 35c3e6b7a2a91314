#include "art/room08.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {


// The items as the bar shows them, so what lies in the room is what the bar then holds.
constexpr rt::Rgb kKey2Steel = 0xB8C2CC;

// The safe's steel and its tiles.
constexpr rt::Rgb kSteel = 0x5F6B75;
constexpr rt::Rgb kSteelDark = 0x3A434B;
constexpr rt::Rgb kSteelLight = 0x8C98A3;
constexpr rt::Rgb kTileDark = 0x2A3036;
constexpr rt::Rgb kTileLit = kLitTileFace;
constexpr rt::Rgb kTileCore = kLitTileCore;
constexpr rt::Rgb kLampGreen = 0x4CD964;
constexpr rt::Rgb kFoam = 0xDCEBF5;

// A quiet study: sage paper over dark oak panelling, dark oak boards, a mustard armchair.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xD5E0CC, .floor = 0x7D5A41, .wood = 0x9A6A40, .woodDark = 0x4F3322, .metal = 0xD9A441,
                .fabric = 0xC98A3A, .accent = 0x6E4A8A, .ink = 0x2E2A26, .paper = 0xFBF6EA},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Boards,
    .skirting = 0x4F3322,
    .board = 54,
};
constexpr const Palette& kP = kRoom.palette;
// Daylight through the study's window, warm.
constexpr rt::Rgb kDaylight = 0xFFF2D2;

// The room's own furniture: a mustard wing armchair, an oak chest of three drawers on bun feet,
// a panelled door, a rubber plant in a plum pot.
constexpr SofaStyle kChairStyle{.fabric = 0xC98A3A, .feet = 0x4F3322, .depth = 0.26f, .arm = 0.15f, .back = 0.62f};
constexpr CabinetStyle kChestStyle{.body = 0x9A6A40, .metal = 0xD9A441, .rows = 3, .legs = Legs::Bun, .pull = Pull::Bar,
                                   .depth = 0.2f, .pulled = 0.16f, .legHeight = 0.06f, .topBoard = 0.05f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Panels, .leaf = 0x9A6A40, .frame = 0x4F3322, .metal = 0xD9A441, .rows = 3,
                               .keyhole = kKey2Steel};
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Leafy, .leaf = 0x3F7F4A, .pot = 0x6E4A8A, .shape = PotShape::Tapered,
                                 .potHeight = 0.3f};

// ---- the views -----------------------------------------------------------------------------

// The study from its door, the window's daylight at the left; each close-up from where a player
// would stand for it. The drawers are looked down into.
constexpr View kMain{.horizon = 318, .eye = {380, 168}, .light = {.at = {185, 95}, .colour = kDaylight}, .ceiling = 14,
                     .left = 14, .right = 724};
constexpr Light kFromLeft{.at = {-300, 60}, .colour = kDaylight};
constexpr View kChairView{.horizon = 360, .eye = {400, 90}, .light = kFromLeft};
constexpr View kPlantView{.horizon = 400, .eye = {370, 150}, .light = {.at = {110, 125}, .colour = kDaylight}};
constexpr View kDrawerView{.horizon = 136, .eye = {380, -600}, .light = {.at = {-300, -400}, .colour = kDaylight}};
constexpr View kToyView{.horizon = 250, .eye = {370, 0}, .light = kFromLeft};
constexpr View kWallView{.horizon = 452, .eye = {400, 240}, .light = {.at = {-200, 60}, .colour = kDaylight, .dark = 0.24f}};
constexpr View kSafeView{.horizon = 380, .eye = {600, 40}, .light = kFromLeft};
constexpr View kDoorView{.horizon = 430, .eye = {370, 200}, .light = kFromLeft};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainChair{24, 196, 170, 152};
constexpr rt::Rect kMainPlant{206, 184, 80, 148};
constexpr rt::Rect kMainDrawers{302, 200, 146, 132};
constexpr rt::Rect kMainToy{140, 352, 96, 68};
constexpr rt::Rect kMainBoard{300, 36, 150, 124};
constexpr rt::Rect kMainSafe{470, 226, 112, 104};
constexpr rt::Rect kMainDoor{612, 76, 108, 242};
constexpr rt::Rect kMainWindow{120, 40, 130, 110};

// Chair.
constexpr rt::Rect kChair{150, 60, 440, 340};
constexpr float kPillowLift = 150;

// Plant.
constexpr rt::Rect kPlant{250, 24, 240, 396};
constexpr rt::Rect kCube{330, 206, 80, 72};

// Drawers.
constexpr rt::Rect kDrawers{190, 30, 360, 290};

// Drawer 3's lock.
constexpr float kWheelW = 84, kWheelGap = 20, kWheelTop = 150, kWheelH = 170;
constexpr float kWheelLeft = 370 - (4 * kWheelW + 3 * kWheelGap) / 2;

// Toy.
constexpr rt::Rect kPegBoard{220, 48, 300, 300};

// Board.
constexpr rt::Rect kBoard{190, 36, 320, 270};
constexpr rt::Rect kBoardGap{520, 60, 64, 230};

// Safe.
constexpr rt::Rect kSafe{220, 56, 300, 334};

// Tile grid.
constexpr float kTile = 64, kTileGap = 8;
constexpr float kGridLeft = 189, kGridTop = 56;

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 410};

static_assert(!overlaps(kMainDoor, kItemBar) && kMainToy.y + kMainToy.h <= kBannerArea.y);
static_assert(kGridTop + 5 * kTile + 4 * kTileGap <= kBannerArea.y && kGridLeft + 5 * kTile + 4 * kTileGap <= kItemBar.x);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kSafe.y + kSafe.h <= kBannerArea.y);
static_assert(kBoardGap.x + kBoardGap.w <= kItemBar.x);


// ---- the armchair ------------------------------------------------------------------------

constexpr rt::Rgb kPillowColour = 0x6E4A8A;  // plum, against the mustard

// ---- the chest of drawers ------------------------------------------------------------------

// What each front carries beyond its pull: drawer 1 the keyhole key 1 opens, drawer 3 its four
// small digit wheels. f is the drawer's front, shut or pulled out.
rt::Rect lockWindow(rt::Rect f, int i) {
  const float w = f.h * 0.26f;
  return {f.x + f.w / 2 + (static_cast<float>(i) * 1.3f - 2.45f) * w, f.y + f.h * 0.7f - w * 0.65f, w, w * 1.3f};
}

void frontMarks(rt::Look& out, rt::Rect f, int k, bool windows) {
  if (k == 1) add(out, keyhole({f.x + f.w / 2, f.y + f.h * 0.72f}, std::max(5.0f, f.h * 0.2f), kP.metal, kP.woodDark));
  if (k != 3) return;
  const rt::Rect w0 = lockWindow(f, 0);
  const float gap = w0.w * 0.3f;
  roundRect(out, {w0.x - gap, w0.y - gap, 4 * w0.w + 5 * gap, w0.h + 2 * gap}, gap, kSteelDark);
  if (windows)
    for (int i = 0; i < 4; ++i) rect(out, lockWindow(f, i), kWhite);
}

rt::Look openLockWindows(rt::Rect f, const Room8Content& c) {
  rt::Look out;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect w = lockWindow(f, i);
    rect(out, w, kWhite);
    text(out, w, c.drawerCombination.substr(static_cast<std::size_t>(i), 1), w.h * 0.8f, kP.ink, rt::Align::Centre, true);
  }
  return out;
}

// Drawer k (1 on top), shut or pulled out, its front as the chest draws it, with its marks.
rt::Rect drawerAt(const View& v, rt::Rect r, int k, bool out) {
  return out ? cabinetDrawerOut(v, r, kChestStyle, k - 1) : cabinetDrawer(r, kChestStyle, k - 1);
}
rt::Look drawerLook(const View& v, rt::Rect r, int k, bool out, bool windows) {
  rt::Look look = drawerFace(v, r, kChestStyle, k - 1, out);
  frontMarks(look, drawerAt(v, r, k, out), k, windows);
  return look;
}

// The chest with every drawer shut and its marks, grounded.
void drawerChest(rt::Look& out, const View& v, rt::Rect r, const CabinetStyle& s) {
  footShadow(out, v, {r, s.depth}, 0.45f);
  add(out, cabinet(v, r, s));
  for (int k = 1; k <= 3; ++k) frontMarks(out, cabinetDrawer(r, s, k - 1), k, false);
}

// ---- the plant and the cube ------------------------------------------------------------------

// The cube's place in a plant drawn in r: in the leaves just above the pot.
rt::Rect cubeIn(rt::Rect plant) {
  const float s = plant.w * 0.34f;
  return {plant.x + plant.w / 2 - s / 2, plant.y + plant.h * 0.62f - s * 0.95f, s, s * 0.9f};
}

// ---- the toy's peg board: the safe's pattern ---------------------------------------------

bool designated(const Room8Content& c, int k) { return std::find(c.gridTiles.begin(), c.gridTiles.end(), k) != c.gridTiles.end(); }

rt::Rect cellOf(rt::Rect grid, int k) {
  const float cell = grid.w / 5;
  const int row = (k - 1) / 5, col = (k - 1) % 5;
  return {grid.x + static_cast<float>(col) * cell, grid.y + static_cast<float>(row) * cell, cell, cell};
}

// A small steel safe, for the label that says what the peg board is about.
rt::Look safeIcon(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.08f, kSteel, kSteelDark, 1.5f);
  rect(out, inset(r, r.w * 0.12f), kSteelLight, kSteelDark, 1);
  const float d = r.w * 0.3f;
  ellipse(out, {r.x + r.w / 2 - d / 2, r.y + r.h / 2 - d / 2, d, d}, kSteelDark);
  return out;
}

// A wooden peg board on wheels, five yellow pegs in its 5 x 5 holes, a safe on its label.
rt::Look pegBoard(rt::Rect r, const Room8Content& c, bool closeUp) {
  rt::Look out;
  const float wheel = r.w * 0.16f;
  const rt::Rect frame{r.x, r.y, r.w, r.h - wheel * 0.55f};
  for (float wx : {r.x + r.w * 0.08f, r.x + r.w * 0.92f - wheel})
    ellipse(out, {wx, r.y + r.h - wheel, wheel, wheel}, 0xD9453B, blend(0xD9453B, kBlack, 0.4f), 1.5f);
  roundRect(out, frame, r.w * 0.06f, 0xE8B04A, blend(0xE8B04A, kBlack, 0.35f), 2);
  const float label = frame.h * 0.16f;
  const rt::Rect grid = inset({frame.x, frame.y + label, frame.w, frame.h - label}, frame.w * 0.08f);
  const rt::Rect board{grid.x, grid.y, std::min(grid.w, grid.h), std::min(grid.w, grid.h)};
  const rt::Rect sq{frame.x + (frame.w - board.w) / 2, board.y, board.w, board.w};
  roundRect(out, inset(sq, -4), 6, blend(kP.wood, kP.paper, 0.3f));
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect cell = inset(cellOf(sq, k), sq.w * 0.03f);
    if (designated(c, k)) {
      ellipse(out, cell, kTileLit, blend(kTileLit, kBlack, 0.4f), closeUp ? 2.0f : 1.0f);
      ellipse(out, inset(cell, cell.w * 0.25f), kTileCore);
    } else {
      ellipse(out, inset(cell, cell.w * 0.3f), blend(kP.woodDark, kBlack, 0.3f));
    }
  }
  const float is = label * 0.8f;
  add(out, safeIcon({frame.x + (frame.w - is * 1.2f) / 2, frame.y + (label + frame.w * 0.08f - is) / 2, is * 1.2f, is}));
  return out;
}

// ---- the board and its sheet ---------------------------------------------------------------

enum class Sheet { Front, Plain, Sprayed, Wiped };

rt::Rect sheetOn(rt::Rect board) { return {board.x + board.w * 0.12f, board.y + board.h * 0.1f, board.w * 0.76f, board.h * 0.8f}; }
rt::Rect sheetCorner(rt::Rect sheet) { return {sheet.x + sheet.w - 52, sheet.y + sheet.h - 52, 52, 52}; }

// The combination as the sheet shows it once wiped: drawer 3 marked, then one digit a box.
rt::Look combinationClue(rt::Rect sheet, const Room8Content& c) {
  rt::Look out;
  // A little chest of drawers with the bottom drawer picked out, an arrow to the digits.
  const rt::Rect chestR{sheet.x + 18, sheet.y + 18, 62, 62};
  rect(out, chestR, kP.paper, kP.ink, 2.5f);
  for (int k = 0; k < 3; ++k) {
    const rt::Rect d{chestR.x + 6, chestR.y + 5 + static_cast<float>(k) * 19, chestR.w - 12, 15};
    rect(out, d, k == 2 ? kP.accent : kP.paper, kP.ink, 2);
  }
  text(out, {chestR.x + chestR.w + 8, chestR.y + 8, sheet.w - chestR.w - 44, 46}, "drawer 3", 26, kP.ink, rt::Align::Left,
       true);
  const float bw = 50, bh = 66, gap = 10;
  const float left = sheet.x + (sheet.w - 4 * bw - 3 * gap) / 2, top = chestR.y + chestR.h + 12;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect b{left + static_cast<float>(i) * (bw + gap), top, bw, bh};
    roundRect(out, b, 6, kWhite, kP.ink, 2.5f);
    text(out, b, c.drawerCombination.substr(static_cast<std::size_t>(i), 1), 52, kP.ink, rt::Align::Centre, true);
  }
  return out;
}

rt::Look sheetLook(rt::Rect sheet, Sheet side, const Room8Content& c) {
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {sheet.x + 5, sheet.y + 6, sheet.w, sheet.h}, kBlack, 0.2f);
  rect(out, sheet, kP.paper, blend(kP.paper, kBlack, 0.25f), 1.5f);
  switch (side) {
    case Sheet::Front: {
      // A child's drawing: a house under the sun, nothing more.
      const rt::Rect h{sheet.x + sheet.w * 0.22f, sheet.y + sheet.h * 0.45f, sheet.w * 0.46f, sheet.h * 0.4f};
      rect(out, h, 0xE8C07A, kP.ink, 2);
      polygon(out, {{h.x - 10, h.y}, {h.x + h.w / 2, h.y - h.h * 0.6f}, {h.x + h.w + 10, h.y}}, 0xD9453B, kP.ink, 2);
      rect(out, {h.x + h.w * 0.4f, h.y + h.h * 0.45f, h.w * 0.2f, h.h * 0.55f}, 0x7D5A41, kP.ink, 1.5f);
      ellipse(out, {sheet.x + sheet.w * 0.72f, sheet.y + sheet.h * 0.08f, sheet.w * 0.18f, sheet.w * 0.18f}, 0xF7C948);
      line(out, {sheet.x + 6, sheet.y + sheet.h * 0.86f}, {sheet.x + sheet.w - 6, sheet.y + sheet.h * 0.86f}, 0x5E9B5A, 4);
      break;
    }
    case Sheet::Plain: break;
    case Sheet::Sprayed:
      for (int i = 0; i < 18; ++i) {
        const float fx = static_cast<float>((i * 41) % 100) / 100.0f, fy = static_cast<float>((i * 67) % 100) / 100.0f;
        const float s = 30 + static_cast<float>((i * 13) % 24);
        ellipse(out, {sheet.x + (sheet.w - s) * fx, sheet.y + (sheet.h - s) * fy, s, s * 0.8f}, kFoam);
      }
      faint(out, rt::PrimKind::Rect, inset(sheet, 2), 0x9CC3DE, 0.35f);
      break;
    case Sheet::Wiped:
      faint(out, rt::PrimKind::Rect, inset(sheet, 2), 0x9CC3DE, 0.12f);
      add(out, combinationClue(sheet, c));
      break;
  }
  // Pins at the top corners.
  for (float px : {sheet.x + 10, sheet.x + sheet.w - 22}) ellipse(out, {px, sheet.y + 6, 12, 12}, 0xD9453B);
  return out;
}

// The corner that turns the sheet back over: a dog-ear with a turning arrow.
rt::Look cornerLook(rt::Rect k) {
  rt::Look out;
  // The back is uppermost: its corner, folded over, shows the cork beneath.
  polygon(out, {{k.x, k.y + k.h}, {k.x + k.w, k.y}, {k.x + k.w, k.y + k.h}}, 0xBE9862);
  polygon(out, {{k.x, k.y + k.h}, {k.x + k.w, k.y}, {k.x + 6, k.y + 6}}, blend(kP.paper, kBlack, 0.12f), kP.ink, 1.5f);
  const float cx = k.x + k.w * 0.36f, cy = k.y + k.h * 0.36f;
  line(out, {cx - 8, cy + 8}, {cx + 8, cy - 8}, kP.accent, 3);
  polygon(out, {{cx + 12, cy - 12}, {cx + 1, cy - 10}, {cx + 10, cy - 1}}, kP.accent);
  return out;
}

// The gap between the board's edge and the wall: the board hangs off the wall on its cord, its
// side in sight and the dark behind it, where something may lie.
rt::Look boardGapLook(rt::Rect g) {
  rt::Look out;
  contactShadow(out, {g.x - 16, g.y - 10, g.w * 0.8f, g.h + 20}, 0.55f);
  polygon(out, {{g.x - 10, g.y - 20}, {g.x + 8, g.y - 6}, {g.x + 8, g.y + g.h + 6}, {g.x - 10, g.y + g.h + 16}}, kP.woodDark,
          blend(kP.woodDark, kBlack, 0.4f), 1);
  return out;
}

// ---- the safe ------------------------------------------------------------------------------

enum class Safe { Tied, Freed, CoverOpen, Unlocked, Open };

rt::Rect safeDoor(rt::Rect r) { return {r.x + r.w * 0.07f, r.y + r.h * 0.07f, r.w * 0.86f, r.h * 0.82f}; }
rt::Rect safePanel(rt::Rect r) {
  const rt::Rect d = safeDoor(r);
  return {d.x + d.w * 0.24f, d.y + d.h * 0.2f, d.w * 0.52f, d.w * 0.4f};
}
// The cover over the panel, swung up on its top hinge.
rt::Rect safeCoverUp(rt::Rect r) {
  const rt::Rect pn = safePanel(r);
  return {pn.x, pn.y - std::max(46.0f, pn.h * 0.45f) - 2, pn.w, std::max(46.0f, pn.h * 0.45f)};
}
rt::Rect safeWire(rt::Rect r) { return {r.x - 6, r.y + r.h * 0.62f, r.w + 12, r.h * 0.15f}; }
// The open safe's door, swung out to the left.
rt::Rect safeDoorOpen(rt::Rect r) {
  const rt::Rect d = safeDoor(r);
  return {d.x - d.w * 0.42f, d.y - 8, d.w * 0.42f, d.h + 16};
}
rt::Rect safeShelf(rt::Rect r) {
  const rt::Rect d = safeDoor(r);
  return {d.x + d.w * 0.14f, d.y + d.h * 0.48f, d.w * 0.72f, std::max(50.0f, d.h * 0.2f)};
}

// The 5 x 5 tiles of the panel, small: dark, or with the pattern lit once the grid is solved.
rt::Look panelTiles(rt::Rect panel, const Room8Content& c, bool lit) {
  rt::Look out;
  roundRect(out, panel, 4, kTileDark, kBlack, 1.5f);
  const float side = std::min(panel.w, panel.h) - 8;
  const rt::Rect sq{panel.x + (panel.w - side) / 2, panel.y + 4, side, side};
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect cell = inset(cellOf(sq, k), side * 0.025f);
    roundRect(out, cell, cell.w * 0.2f, lit && designated(c, k) ? kTileLit : blend(kTileDark, kWhite, 0.18f));
  }
  if (panel.w - side > 20) {
    const float l = std::min(14.0f, (panel.w - side) / 2 - 4);
    const rt::Rgb lamp = lit ? kLampGreen : 0x8E1B15;
    ellipse(out, {sq.x + sq.w + ((panel.w - side) / 2 - l) / 2, panel.y + 8, l, l}, lamp);
  }
  return out;
}

// The safe's steel box on its feet, in the view's perspective and light.
rt::Look safeBody(const View& v, rt::Rect r) {
  rt::Look out;
  footShadow(out, v, {r, 0.2f}, 0.5f);
  for (float fx : {r.x + r.w * 0.06f, r.x + r.w * 0.84f}) rect(out, {fx, r.y + r.h - 4, r.w * 0.1f, r.h * 0.06f}, kSteelDark);
  block(out, v, {{r.x, r.y, r.w, r.h * 0.96f}, 0.2f}, kSteel, kSteelDark);
  faint(out, rt::PrimKind::RoundRect, {r.x + 6, r.y + 4, r.w * 0.4f, r.h * 0.3f}, kWhite, 0.08f, 8);
  return out;
}

rt::Look safeDoorLook(rt::Rect r, const Room8Content& c, bool coverShut, bool lit) {
  rt::Look out;
  const rt::Rect d = safeDoor(r);
  roundRect(out, d, r.w * 0.03f, blend(kSteel, kSteelLight, 0.35f), kSteelDark, 2);
  // Hinges on the left, the handle wheel on the right.
  for (float hy : {d.y + d.h * 0.15f, d.y + d.h * 0.75f}) rect(out, {d.x - 4, hy, 10, d.h * 0.1f}, kSteelDark);
  const float w = d.w * 0.2f;
  const rt::Rect wheel{d.x + d.w * 0.58f, d.y + d.h * 0.62f, w, w};
  ellipse(out, wheel, kSteelLight, kSteelDark, 2);
  const rt::Point wc = wheel.centre();
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * 1.047f;
    const float dx = w * 0.6f * std::cos(a), dy = w * 0.6f * std::sin(a);
    line(out, {wc.x - dx, wc.y - dy}, {wc.x + dx, wc.y + dy}, kSteelDark, std::max(2.0f, w * 0.08f));
  }
  const rt::Rect pn = safePanel(r);
  if (coverShut) {
    roundRect(out, pn, 4, kSteelLight, kSteelDark, 2);
    for (float sx : {pn.x + 6, pn.x + pn.w - 12}) ellipse(out, {sx, pn.y + 6, 6, 6}, kSteelDark);
    rect(out, {pn.x + pn.w * 0.4f, pn.y + pn.h - 10, pn.w * 0.2f, 6}, kSteelDark);
  } else {
    add(out, panelTiles(pn, c, lit));
  }
  return out;
}

rt::Look coverUpLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect k = safeCoverUp(r);
  roundRect(out, k, 4, kSteelLight, kSteelDark, 2);
  rect(out, {k.x + k.w * 0.4f, k.y + 4, k.w * 0.2f, 6}, kSteelDark);
  line(out, {k.x, k.y + k.h}, {k.x + k.w, k.y + k.h}, kSteelDark, 3);
  return out;
}

// Steel wire wound twice round the safe and twisted shut at the front.
rt::Look wireLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect w = safeWire(r);
  const rt::Rgb wire = 0xA7ADB3, wireDark = 0x50565C;
  for (float y : {w.y + w.h * 0.3f, w.y + w.h * 0.7f}) {
    line(out, {w.x, y + 2}, {w.x + w.w, y + 2}, wireDark, std::max(3.0f, w.h * 0.18f));
    line(out, {w.x, y}, {w.x + w.w, y}, wire, std::max(2.0f, w.h * 0.12f));
  }
  const float cx = w.x + w.w / 2;
  for (int i = 0; i < 4; ++i) {
    const float x = cx - w.h * 0.6f + static_cast<float>(i) * w.h * 0.3f;
    line(out, {x, w.y}, {x + w.h * 0.3f, w.y + w.h}, wireDark, std::max(3.0f, w.h * 0.16f));
    line(out, {x, w.y}, {x + w.h * 0.3f, w.y + w.h}, wire, std::max(2.0f, w.h * 0.1f));
  }
  return out;
}

rt::Look safeLook(const View& v, rt::Rect r, Safe s, const Room8Content& c) {
  rt::Look out = safeBody(v, r);
  if (s == Safe::Open) {
    const rt::Rect d = safeDoor(r);
    rect(out, d, 0x1E2328, kSteelDark, 2);
    // The shelf inside, its top running back into the safe.
    const float y = d.y + d.h * 0.48f + std::max(50.0f, d.h * 0.2f);
    const rt::Point l{d.x, y}, rr{d.x + d.w, y};
    quad(out, {behind(v, l, 0.12f), behind(v, rr, 0.12f), rr, l}, 0x4A545D);
    rect(out, {d.x, y, d.w, 8}, kSteelDark);
    return out;
  }
  add(out, safeDoorLook(r, c, s == Safe::Tied || s == Safe::Freed, s == Safe::Unlocked));
  if (s == Safe::Tied) add(out, wireLook(r));
  return out;
}

rt::Look openSafeDoorLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect o = safeDoorOpen(r);
  const rt::Rect d = safeDoor(r);
  polygon(out, {{d.x, d.y}, {d.x, d.y + d.h}, {o.x, o.y + o.h}, {o.x, o.y}}, blend(kSteel, kSteelLight, 0.35f), kSteelDark, 2);
  rect(out, {o.x + 4, o.y + o.h * 0.3f, o.w * 0.2f, o.h * 0.4f}, kSteelDark);
  return out;
}

// ---- the tile grid -----------------------------------------------------------------------

rt::Rect tileRect(int k) {
  const int row = (k - 1) / 5, col = (k - 1) % 5;
  return {kGridLeft + static_cast<float>(col) * (kTile + kTileGap), kGridTop + static_cast<float>(row) * (kTile + kTileGap),
          kTile, kTile};
}

// The safe's panel up close: the door's steel round a recessed field of dark tiles.
rt::Look tileBoard() {
  rt::Look out = roomShell(kRoom, kWallView);
  const float side = 5 * kTile + 4 * kTileGap;
  rect(out, {110, 0, 520, 480}, blend(kSteel, kSteelLight, 0.35f));
  for (float x : {110.0f, 618.0f}) rect(out, {x, 0, 12, 480}, kSteelDark);
  for (float y : {24.0f, 440.0f})
    for (float x : {140.0f, 590.0f}) ellipse(out, {x, y, 12, 12}, kSteelDark);
  roundRect(out, {kGridLeft - 22, kGridTop - 22, side + 44, side + 44}, 14, kSteelDark, kBlack, 3);
  roundRect(out, {kGridLeft - 10, kGridTop - 10, side + 20, side + 20}, 8, blend(kTileDark, kBlack, 0.4f));
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect r = tileRect(k);
    roundRect(out, r, 12, kTileDark, kBlack, 2);
    roundRect(out, {r.x + 6, r.y + 5, r.w - 12, r.h * 0.3f}, 8, blend(kTileDark, kWhite, 0.12f));
  }
  return out;
}

// ---- checks --------------------------------------------------------------------------------

bool isDigit(char d) { return d >= '0' && d <= '9'; }

}  // namespace

void checkRoom8Content(const Room8Content& c) {
  const std::string_view start = c.drawerStart, comb = c.drawerCombination;
  bool ok = start.size() == 4 && comb.size() == 4 && comb != start;
  for (std::size_t i = 0; ok && i < 4; ++i) ok = isDigit(start[i]) && isDigit(comb[i]) && comb[i] >= start[i];
  for (std::size_t i = 0; i < c.gridTiles.size(); ++i) {
    ok = ok && c.gridTiles[i] >= 1 && c.gridTiles[i] <= 25;
    for (std::size_t j = 0; j < i; ++j) ok = ok && c.gridTiles[j] != c.gridTiles[i];
  }
  if (!ok) throw std::invalid_argument("room 8's drawer lock or safe cannot be drawn or opened from its content");
}

namespace {

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background,
                     std::string_view back = "back_btn32") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// ---- screens ---------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room8Content& c) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  wallShadow(bg, kMainWindow, v.light);
  add(bg, window(kMainWindow, kP));
  glowAt(bg, 30, 300, 420, 150, kDaylight, 0.35f);  // the window's light on the floor
  add(bg, rug({60, 350, 440, 70}, blend(kP.accent, kP.paper, 0.45f)));
  rt::ScreenDef& s = beginMainView(stage, 280, "Study", std::move(bg));

  SofaStyle chair = kChairStyle;
  chair.depth = 0.14f;
  rt::Look chairLook;
  footShadow(chairLook, v, {kMainChair, chair.depth});
  add(chairLook, sofa(v, kMainChair, chair));
  add(chairLook, pillow(sofaCushion(v, kMainChair, chair, 0, 1), kPillowColour));
  place(s, "chair1_8", kMainChair, std::move(chairLook));
  rt::Look plantLook;
  plantStanding(plantLook, v, kMainPlant, kPlantStyle);
  add(plantLook, item(cubeIn(kMainPlant), "Cube8"));
  place(s, "plant_8", kMainPlant, std::move(plantLook));
  CabinetStyle chest = kChestStyle;
  chest.depth = 0.1f;
  rt::Look drawers;
  drawerChest(drawers, v, kMainDrawers, chest);
  place(s, "drwrs_8", kMainDrawers, std::move(drawers));
  rt::Look board;
  const rt::Rect b{kMainBoard.x, kMainBoard.y + 14, kMainBoard.w, kMainBoard.h - 14};
  corkPinBoard(board, b, v.light, kP.wood, true);
  add(board, sheetLook(sheetOn(b), Sheet::Front, c));
  place(s, "board1_8", kMainBoard, std::move(board));
  // The wire kept within the safe's sides here, so the safe cut free covers it.
  rt::Look safe = safeLook(v, kMainSafe, Safe::Freed, c);
  add(safe, wireLook({kMainSafe.x + 6, kMainSafe.y, kMainSafe.w - 12, kMainSafe.h}));
  place(s, "safe1_8", kMainSafe, std::move(safe));
  place(s, "door1_8", kMainDoor, door(v, kMainDoor, kDoorStyle));
  rt::Look toy;
  contactShadow(toy, {kMainToy.x, kMainToy.y + kMainToy.h - 10, kMainToy.w, 16}, 0.45f);
  add(toy, pegBoard(kMainToy, c, false));
  place(s, "toy_8", kMainToy, std::move(toy));
  // Once the pliers have cut the wire, the safe stands free.
  place(s, "wirecut_8", kMainSafe, safeLook(v, kMainSafe, Safe::Freed, c), true).visible = false;
}

// The armchair: pillow on the seat, or lifted with the cloth (if still there) beneath it.
void chairView(rt::Stage& stage, int n, std::string_view caption, bool lifted, bool clothThere) {
  const View& v = kChairView;
  rt::Look bg = roomShell(kRoom, v);
  plantStanding(bg, v, {620, 200, 100, 220}, kPlantStyle);
  footShadow(bg, v, {kChair, kChairStyle.depth}, 0.5f);
  add(bg, sofa(v, kChair, kChairStyle));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect seat = sofaCushion(v, kChair, kChairStyle, 0, 1);
  if (!lifted) {
    place(s, "pillow1_8", seat, pillow(seat, kPillowColour));
    return;
  }
  contactShadowAt(s.background, seat.x + 10, seat.y + seat.h - 34, seat.w - 20, 40, 0.3f);
  if (clothThere) {
    const rt::Point at = onQuad(sofaSeat(v, kChair, kChairStyle), 0.5f, 0.45f);
    const rt::Rect cl{at.x - 70, at.y - 30, 140, 60};
    place(s, "getcloth_8", cl, itemLying(cl, "Cloth8", 130, 0.5f));
  }
  const rt::Rect up{seat.x, std::max(6.0f, seat.y - kPillowLift), seat.w, seat.h};
  rt::Look look = shadow({up.x + 6, up.y + up.h - 10, up.w - 12, 18}, 0.15f);
  add(look, pillow(up, kPillowColour));
  place(s, "pillow2_8", up, std::move(look));
}

void plantView(rt::Stage& stage, int n, std::string_view caption, bool cubeThere) {
  const View& v = kPlantView;
  rt::Look bg = roomShell(kRoom, v);
  const rt::Rect w{40, 60, 140, 130};
  wallShadow(bg, w, v.light);
  add(bg, window(w, kP));
  plantStanding(bg, v, kPlant, kPlantStyle);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (cubeThere) place(s, "getcube_8", kCube, item(kCube, "Cube8"));
}

// The chest of drawers looked down into, drawer `open` (0: none) pulled out over the ones
// beneath, and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room8Content& c) {
  const View& v = kDrawerView;
  rt::Look bg = roomShell(kRoom, v);
  corkPinBoard(bg, {180, -250, 380, 260}, v.light, kP.wood, true);  // the board above it
  drawerChest(bg, v, kDrawers, kChestStyle);
  if (open) {
    add(bg, cabinetDrawerPulled(v, kDrawers, kChestStyle, open - 1));
    if (open == 3) add(bg, openLockWindows(drawerAt(v, kDrawers, 3, true), c));  // open only once solved
  }
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // A pulled-out drawer covers the front of the one beneath it.
  for (int k = 1; k <= 3; ++k) {
    if (k == open || (open != 0 && k == open + 1)) continue;
    place(s, numbered("drwr", k, "_8"), drawerAt(v, kDrawers, k, false), drawerLook(v, kDrawers, k, false, true));
  }
  // Once open, drawer 3's lock shows the digits that opened it (it is open only then).
  if (open == 0 || open == 1) {
    const rt::Rect f = drawerAt(v, kDrawers, 3, false);
    place(s, "lockopen_8", f, openLockWindows(f, c), true).visible = false;
  }
  if (open == 0) return;
  if (itemThere) {
    const rt::Point at = onQuad(cabinetDrawerFloor(v, kDrawers, kChestStyle, open - 1), 0.5f, 0.5f);
    const rt::Rect spot{at.x - 70, at.y - 24, 140, 48};
    static constexpr std::array<std::string_view, 3> kTake{"getspray_8", "getscissors_8", "getpliers2_8"};
    static constexpr std::array<std::string_view, 3> kItem{"Spray8", "Scissors8", "Pliers8b"};
    const auto i = static_cast<std::size_t>(open - 1);
    place(s, kTake[i], spot, itemLying(spot, kItem[i], 110, 0.4f));
  }
  // Drawer 3 holding its pliers piece has no close hotspot: its front is scenery there.
  if (open == 3 && itemThere) return;
  rt::Look front = drawerLook(v, kDrawers, open, true, false);
  if (open == 3) add(front, openLockWindows(drawerAt(v, kDrawers, 3, true), c));
  place(s, "closedrwr_8", drawerAt(v, kDrawers, open, true), std::move(front));
}

rt::Rect wheelRect(int k) { return {kWheelLeft + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH}; }

void lockView(rt::Stage& stage, const Room8Content& c) {
  // Drawer 3's front, close up, with its grain and its brass lock plate.
  rt::Look bg;
  constexpr rt::Rgb wood = kChestStyle.body;
  // The chest's carcass round it, grained, in the light from the front above.
  rect(bg, rt::kBledStage, blend(wood, kBlack, 0.25f));
  radialFill(bg, {400, 160}, 760, 480, blend(wood, kBlack, 0.15f), blend(wood, kBlack, 0.45f));
  grain(bg, rt::kBledStage, kP.woodDark, false);
  const rt::Rect front{90, 40, 560, 370};
  rect(bg, front, blend(wood, kWhite, 0.06f), blend(wood, kP.woodDark, 0.6f), 3);
  horizontalFill(bg, blend(wood, kWhite, 0.16f), blend(wood, kBlack, 0.2f));
  rect(bg, inset(front, 18), blend(wood, kP.woodDark, 0.12f));
  grain(bg, inset(front, 18), kP.woodDark, false);
  lockPlate(bg, {kWheelLeft - 40, kWheelTop - 70, 4 * kWheelW + 3 * kWheelGap + 80, kWheelH + 110}, kP.metal, "Drawer 3",
            kP.woodDark);
  rt::ScreenDef& s = begin(stage, 293, "Drawer 3 lock", std::move(bg), "back_btn33");
  lockWheels(s, wheelRect(1), kWheelW + kWheelGap, c.drawerStart, {.tail = "_8", .fontSize = 56, .ink = kP.ink, .window = 0xF4F6F6});
}

void toyView(rt::Stage& stage, const Room8Content& c) {
  const View& v = kToyView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, rug({120, 330, 500, 100}, blend(kP.accent, kP.paper, 0.45f)));
  contactShadowAt(bg, kPegBoard.x, kPegBoard.y + kPegBoard.h - 24, kPegBoard.w, 40, 0.45f);
  add(bg, pegBoard(kPegBoard, c, true));
  // A few wooden blocks beside it: it is a toy corner.
  for (const Block& b : {Block{{560, 300, 50, 50}, 0.1f}, Block{{620, 310, 40, 40}, 0.1f}}) {
    footShadow(bg, v, b, 0.4f);
    block(bg, v, b, b.front.w > 45 ? 0x5B7DB1 : 0x5E9B5A);
  }
  polygon(bg, {{570, 300}, {600, 264}, {630, 300}}, 0xD9453B, blend(0xD9453B, kBlack, 0.4f), 2);
  begin(stage, 294, "Toy", std::move(bg));
}

void boardView(rt::Stage& stage, int n, std::string_view caption, Sheet side, const Room8Content& c) {
  // Over the chest of drawers. The sheet, a clue once wiped, keeps its colours.
  const View& v = kWallView;
  rt::Look bg = roomShell(kRoom, v);
  drawerChest(bg, v, {170, 380, 360, 330}, kChestStyle);
  corkPinBoard(bg, kBoard, v.light, kP.wood, true);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  place(s, "backboard_8", kBoardGap, boardGapLook(kBoardGap));
  const rt::Rect sheet = sheetOn(kBoard);
  switch (side) {
    case Sheet::Front: place(s, "board2_8", sheet, sheetLook(sheet, side, c)); break;
    case Sheet::Plain: place(s, "usespray_8", sheet, sheetLook(sheet, side, c)); break;
    case Sheet::Sprayed: place(s, "usecloth_8", sheet, sheetLook(sheet, side, c)); break;
    case Sheet::Wiped: add(s.background, sheetLook(sheet, side, c)); break;
  }
  // The corner lies over the sheet, so a finger on it turns the sheet rather than using a tool.
  if (side != Sheet::Front) place(s, "board3_8", sheetCorner(sheet), cornerLook(sheetCorner(sheet)));
}

void behindBoardView(rt::Stage& stage, int n, std::string_view caption, bool piece) {
  rt::Look bg = roomShell(kRoom, kWallView);
  // The board's back, lifted off the wall: plywood with two battens, the cord over the nail.
  const rt::Rect back{150, 70, 420, 320};
  dropShadow(bg, back, 18, 18);
  rect(bg, back, 0xC9A878, kP.woodDark, 2);
  for (float y : {back.y + 60, back.y + back.h - 90}) rect(bg, {back.x, y, back.w, 30}, kP.wood, kP.woodDark, 1.5f);
  line(bg, {back.x + 80, back.y + 4}, {360, 30}, kP.woodDark, 2);
  line(bg, {back.x + back.w - 80, back.y + 4}, {360, 30}, kP.woodDark, 2);
  ellipse(bg, {354, 24, 12, 12}, kSteelLight);
  // The tape that holds the pliers piece across its pivot; torn, its ends stay.
  const rt::Rect tape{330, 188, 100, 24};
  if (!piece) for (float x : {tape.x, tape.x + 76}) rect(bg, {x, tape.y, 24, tape.h}, 0xE9DDC4);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn34");
  if (piece) {
    const rt::Rect at{290, 120, 180, 160};
    rt::Look look = item(at, "Pliers8a");
    faint(look, rt::PrimKind::Rect, tape, 0xE9DDC4, 0.9f);
    place(s, "getpliers1_8", at, std::move(look));
  }
}

// A small painting of hills on the wall.
void painting(rt::Look& out, rt::Rect frame, const Light& light) {
  wallShadow(out, frame, light);
  add(out, pictureFrame(frame, 0xCFE6F2, kP));
  shapeIn(out, frameCanvas(frame), {0, 1, 0, 0.6f, 0.45f, 0.35f, 1, 0.7f, 1, 1}, 0x7D9CB0);
  shapeIn(out, frameCanvas(frame), {0, 1, 0.3f, 0.72f, 1, 0.82f, 1, 1}, 0x6E9F6A);
}

// The safe in its corner: tied with wire, freed (the cut wire on the floor), its cover open on
// the tiles, unlocked, or standing open with key 2 on its shelf while it is there. Each hotspot
// lies over what the background already draws, unless it draws what changes.
void safeView(rt::Stage& stage, int n, std::string_view caption, Safe state, bool keyThere, const Room8Content& c) {
  const View& v = kSafeView;
  rt::Look bg = roomShell(kRoom, v);
  painting(bg, {590, 70, 110, 90}, v.light);
  if (state == Safe::Unlocked) {
    add(bg, safeBody(v, kSafe));
    add(bg, coverUpLook(kSafe));
  } else {
    add(bg, safeLook(v, kSafe, state == Safe::Tied ? Safe::Freed : state, c));
  }
  if (state == Safe::Freed)
    for (float dx : {-40.0f, kSafe.w - 50})  // the cut wire on the floor
      line(bg, {kSafe.x + dx, kSafe.y + kSafe.h + 10 + dx * 0.05f}, {kSafe.x + dx + 100, kSafe.y + kSafe.h + 22 - dx * 0.05f}, 0xA7ADB3, 4);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), state >= Safe::Unlocked ? "back_btn35" : "back_btn32");
  const rt::Rect pn = safePanel(kSafe);
  switch (state) {
    case Safe::Tied: place(s, "usepliers_8", safeWire(kSafe), wireLook(kSafe)); break;
    case Safe::Freed: place(s, "safe2_8", pn); break;
    case Safe::CoverOpen:
      place(s, "safe3_8", safeCoverUp(kSafe), coverUpLook(kSafe));
      place(s, "safe4_8", pn);
      // Once the grid is solved, its pattern stays lit under the cover.
      place(s, "safeopen_8", pn, panelTiles(pn, c, true), true).visible = false;
      break;
    case Safe::Unlocked: place(s, "opensafe_8", safeDoor(kSafe), safeDoorLook(kSafe, c, false, true)); break;
    case Safe::Open: {
      place(s, "safe5_8", safeDoorOpen(kSafe), openSafeDoorLook(kSafe));
      const rt::Rect k = safeShelf(kSafe);
      const rt::Rect spot{k.x, k.y + k.h - 34, k.w, 36};
      if (keyThere) place(s, "getkey2_8", spot, itemLying(spot, "Key28", k.w * 0.7f, 0.4f));
      break;
    }
  }
}

void tileGridView(rt::Stage& stage) {
  rt::ScreenDef& s = begin(stage, 304, "Safe tiles", tileBoard(), "back_btn35");
  for (int k = 1; k <= 25; ++k) place(s, numbered("box", k, "btn_8"), tileRect(k), litTile(tileRect(k))).opacity = 0;
}

// The study's door beside a plant and a picture, in the window's light from the left; open, a
// warm hall beyond with a red runner under its lamp.
void doorView(rt::Stage& stage, int n) {
  const View& v = kDoorView;
  rt::Look bg = roomShell(kRoom, v);
  plantStanding(bg, v, {560, 250, 110, 180}, kPlantStyle);
  painting(bg, {40, 90, 110, 140}, v.light);
  doorScreen(stage, n, n == 307 ? "Door" : "Door (open)", std::move(bg), "back_btn32", v, kDoor, kDoorStyle, n == 308,
             n == 307 ? "opendoor_8" : "golevel9_8", {0xE9CF98, 0x8E3B36, 0xFFD98A, kP, 0xFFE3A0});
}

}  // namespace

void room8(rt::Stage& stage, const Room8Content& c) {
  checkRoom8Content(c);
  // Every screen's maker from one table, so that the screens of one view share one maker.
  enum class Kind : std::uint8_t { Main, Chair, Plant, Drawers, Lock, Toy, Board, Behind, Safe, Grid, Door };
  struct Row {
    int n;
    Kind kind;
    std::uint8_t a = 0, b = 0;
    std::string_view caption = {};
  };
  static constexpr Row kScreens[] = {
      {280, Kind::Main},
      {281, Kind::Chair, 0, 0, "Armchair"},
      {282, Kind::Chair, 1, 1, "Armchair (pillow up, cloth)"},
      {283, Kind::Chair, 1, 0, "Armchair (pillow up)"},
      {284, Kind::Plant, 1, 0, "Plant (cube)"},
      {285, Kind::Plant, 0, 0, "Plant"},
      {286, Kind::Drawers, 0, 0, "Drawers"},
      {287, Kind::Drawers, 1, 1, "Drawer 1 (open, spray)"},
      {288, Kind::Drawers, 1, 0, "Drawer 1 (open)"},
      {289, Kind::Drawers, 2, 1, "Drawer 2 (open, scissors)"},
      {290, Kind::Drawers, 2, 0, "Drawer 2 (open)"},
      {291, Kind::Drawers, 3, 1, "Drawer 3 (open, pliers grips)"},
      {292, Kind::Drawers, 3, 0, "Drawer 3 (open)"},
      {293, Kind::Lock},
      {294, Kind::Toy},
      {295, Kind::Board, static_cast<std::uint8_t>(Sheet::Front), 0, "Board"},
      {296, Kind::Board, static_cast<std::uint8_t>(Sheet::Plain), 0, "Board (sheet turned)"},
      {297, Kind::Board, static_cast<std::uint8_t>(Sheet::Sprayed), 0, "Board (sheet sprayed)"},
      {298, Kind::Board, static_cast<std::uint8_t>(Sheet::Wiped), 0, "Board (sheet wiped)"},
      {299, Kind::Behind, 1, 0, "Behind the board (pliers jaws)"},
      {300, Kind::Behind, 0, 0, "Behind the board"},
      {301, Kind::Safe, static_cast<std::uint8_t>(Safe::Tied), 0, "Safe (tied with wire)"},
      {302, Kind::Safe, static_cast<std::uint8_t>(Safe::Freed), 0, "Safe"},
      {303, Kind::Safe, static_cast<std::uint8_t>(Safe::CoverOpen), 0, "Safe (cover open)"},
      {304, Kind::Grid},
      {305, Kind::Safe, static_cast<std::uint8_t>(Safe::Open), 1, "Safe (open, key)"},
      {306, Kind::Safe, static_cast<std::uint8_t>(Safe::Open), 0, "Safe (open)"},
      {307, Kind::Door},
      {308, Kind::Door},
      {309, Kind::Safe, static_cast<std::uint8_t>(Safe::Unlocked), 0, "Safe (unlocked)"},
  };
  for (const Row& row : kScreens)
    later(stage, row.n, [&stage, &c, &row] {
      switch (row.kind) {
        case Kind::Main: mainView(stage, c); break;
        case Kind::Chair: chairView(stage, row.n, row.caption, row.a, row.b); break;
        case Kind::Plant: plantView(stage, row.n, row.caption, row.a); break;
        case Kind::Drawers: drawersView(stage, row.n, row.caption, row.a, row.b, c); break;
        case Kind::Lock: lockView(stage, c); break;
        case Kind::Toy: toyView(stage, c); break;
        case Kind::Board: boardView(stage, row.n, row.caption, static_cast<Sheet>(row.a), c); break;
        case Kind::Behind: behindBoardView(stage, row.n, row.caption, row.a); break;
        case Kind::Safe: safeView(stage, row.n, row.caption, static_cast<Safe>(row.a), row.b, c); break;
        case Kind::Grid: tileGridView(stage); break;
        case Kind::Door: doorView(stage, row.n); break;
      }
    });
}

}  // namespace art
