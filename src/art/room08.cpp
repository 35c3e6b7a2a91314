#include "art/room08.h"

#include <algorithm>
#include <array>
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

// A quiet study: sage walls over dark oak panelling, a mustard armchair.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xD5E0CC,
      .floor = 0x7D5A41,
      .wood = 0x9A6A40,
      .woodDark = 0x4F3322,
      .metal = 0xD9A441,
      .fabric = 0xC98A3A,
      .accent = 0x6E4A8A,
      .ink = 0x2E2A26,
      .paper = 0xFBF6EA,
  };
  return p;
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 318;
constexpr rt::Rect kMainChair{24, 178, 176, 160};
constexpr rt::Rect kMainPlant{206, 200, 80, 136};
constexpr rt::Rect kMainDrawers{300, 196, 150, 136};
constexpr rt::Rect kMainToy{140, 352, 96, 68};
constexpr rt::Rect kMainBoard{300, 36, 150, 124};
constexpr rt::Rect kMainSafe{470, 232, 118, 100};
constexpr rt::Rect kMainDoor{612, 72, 108, 256};

// Chair.
constexpr rt::Rect kChair{170, 60, 400, 350};
constexpr float kPillowLift = 150;

// Plant.
constexpr rt::Rect kPlant{250, 24, 240, 396};
constexpr rt::Rect kCube{330, 206, 80, 72};

// Drawers.
constexpr rt::Rect kDrawers{210, 24, 320, 300};

// Drawer 3's lock.
constexpr float kWheelW = 72, kWheelGap = 22, kWheelTop = 128, kWheelH = 92;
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


// The walls every view of the room stands in: sage paper above dark panelling, oak boards
// below, in the light of the window at lx, ly: the wall falls off away from it, the floor is
// darkest along the wall. floorY is where the wall meets the floor in that view.
rt::Look roomWalls(float floorY, float lx, float ly) {
  const Palette& p = roomPalette();
  const rt::Rect& b = rt::kBledStage;
  rt::Look out;
  litWalls(out, floorY, p.wall, p.floor, {lx, ly});
  const rt::Rgb stripe = mix(p.wall, p.woodDark, 0.05f);
  for (float x = b.x + 12; x < b.x + b.w; x += 56) rect(out, {x, 0, 4, floorY}, stripe);
  const float dado = std::min(90.0f, floorY * 0.3f);
  const rt::Rgb panel = mix(p.wood, p.woodDark, 0.3f);
  rect(out, {b.x, floorY - dado, b.w, dado}, panel);
  for (float x = b.x + 14; x + 90 < b.x + b.w; x += 110)
    rect(out, {x, floorY - dado + 12, 90, dado - 24}, mix(panel, p.woodDark, 0.2f), mix(panel, kBlack, 0.3f), 1);
  rect(out, {b.x, floorY - dado - 8, b.w, 8}, p.woodDark);
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.4f);
  for (float y = floorY + 16; y < kBledBottom; y += 20 + (y - floorY) * 0.2f)
    line(out, {b.x, y}, {b.x + b.w, y}, seam, 1.5f);
  line(out, {b.x, floorY}, {b.x + b.w, floorY}, p.woodDark, 2);
  pointLight(out, lx, ly);
  return out;
}

// ---- the armchair ------------------------------------------------------------------------

// Where the seat cushion lies on an armchair drawn in r.
rt::Rect armchairSeat(rt::Rect r) { return {r.x + r.w * 0.22f, r.y + r.h * 0.36f, r.w * 0.56f, r.h * 0.26f}; }

rt::Look armchair(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb dark = mix(p.fabric, kBlack, 0.28f);
  const rt::Rgb light = mix(p.fabric, kWhite, 0.15f);
  for (float lx : {r.x + r.w * 0.14f, r.x + r.w * 0.8f}) rect(out, {lx, r.y + r.h * 0.88f, r.w * 0.06f, r.h * 0.12f}, p.woodDark);
  roundRect(out, {r.x + r.w * 0.12f, r.y, r.w * 0.76f, r.h * 0.62f}, r.w * 0.12f, p.fabric, dark, 2);
  roundRect(out, {r.x + r.w * 0.2f, r.y + r.h * 0.06f, r.w * 0.6f, r.h * 0.36f}, r.w * 0.08f, mix(p.fabric, dark, 0.3f));
  const rt::Rect seat{r.x + r.w * 0.14f, r.y + r.h * 0.54f, r.w * 0.72f, r.h * 0.18f};
  roundRect(out, seat, r.h * 0.05f, light, dark, 2);
  roundRect(out, {r.x + r.w * 0.14f, r.y + r.h * 0.7f, r.w * 0.72f, r.h * 0.2f}, r.h * 0.04f, dark);
  for (float ax : {r.x, r.x + r.w * 0.82f}) {
    roundRect(out, {ax, r.y + r.h * 0.34f, r.w * 0.18f, r.h * 0.56f}, r.w * 0.07f, p.fabric, dark, 2);
    roundRect(out, {ax + r.w * 0.015f, r.y + r.h * 0.35f, r.w * 0.15f, r.h * 0.08f}, r.w * 0.05f, light);
  }
  return out;
}

constexpr rt::Rgb kPillowColour = 0x6E4A8A;  // plum, against the mustard

// ---- the chest of drawers ------------------------------------------------------------------

struct DrawerChestLayout {
  rt::Rect body;
  std::array<rt::Rect, 3> shut;  // drawer 1 on top
};

DrawerChestLayout drawerLayout(rt::Rect r) {
  DrawerChestLayout d;
  d.body = r;
  const float top = r.h * 0.07f, bottom = r.h * 0.04f, gap = r.h * 0.035f;
  const float h = (r.h - top - bottom - 2 * gap) / 3;
  for (int i = 0; i < 3; ++i)
    d.shut[static_cast<std::size_t>(i)] = {r.x + r.w * 0.06f, r.y + top + static_cast<float>(i) * (h + gap), r.w * 0.88f, h};
  return d;
}

rt::Rect drawerShut(rt::Rect r, int k) { return drawerLayout(r).shut[static_cast<std::size_t>(k - 1)]; }

// Pulled out, a drawer's front comes towards the viewer: lower, a little wider and taller, over
// the top of the drawer beneath.
rt::Rect drawerPulled(rt::Rect r, int k) {
  const rt::Rect s = drawerShut(r, k);
  return {s.x - s.w * 0.04f, s.y + s.h * 0.95f, s.w * 1.08f, s.h * 1.06f};
}

// What each front carries: drawer 1 a keyhole, drawer 2 only its handle, drawer 3 four small
// digit wheels.
rt::Rect lockWindow(rt::Rect f, int i);

rt::Look drawerFace(rt::Rect f, int k, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  rect(out, f, mix(p.wood, kWhite, 0.06f), edge, 2);
  rect(out, inset(f, std::max(3.0f, f.h * 0.1f)), mix(p.wood, p.woodDark, 0.12f));
  const float hw = f.w * 0.24f, hh = std::max(4.0f, f.h * 0.1f);
  roundRect(out, {f.x + (f.w - hw) / 2, f.y + f.h * 0.22f, hw, hh}, hh / 2, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  const float cx = f.x + f.w / 2, cy = f.y + f.h * 0.62f;
  if (k == 1) {
    const float s = std::max(4.0f, f.h * 0.16f);
    roundRect(out, {cx - s * 0.6f, cy - s * 0.8f, s * 1.2f, s * 1.9f}, s * 0.3f, p.metal, mix(p.metal, kBlack, 0.4f), 1);
    ellipse(out, {cx - s * 0.22f, cy - s * 0.42f, s * 0.44f, s * 0.44f}, p.woodDark);
    polygon(out, {{cx - s * 0.1f, cy - s * 0.1f}, {cx + s * 0.1f, cy - s * 0.1f}, {cx + s * 0.2f, cy + s * 0.7f},
                  {cx - s * 0.2f, cy + s * 0.7f}},
            p.woodDark);
  } else if (k == 3) {
    // The four wheels' plate; seen close, their windows (too small to read from here).
    const rt::Rect w0 = lockWindow(f, 0);
    const float gap = w0.w * 0.3f;
    roundRect(out, {w0.x - gap, w0.y - gap, 4 * w0.w + 5 * gap, w0.h + 2 * gap}, gap, kSteelDark);
    if (f.h > 60)
      for (int i = 0; i < 4; ++i) rect(out, lockWindow(f, i), kWhite);
  }
  return out;
}

// The windows of drawer 3's wheels on its front f; once the lock is open, they show the digits
// that opened it.
rt::Rect lockWindow(rt::Rect f, int i) {
  const float w = f.h * 0.2f;
  return {f.x + f.w / 2 + (static_cast<float>(i) * 1.3f - 2.45f) * w, f.y + f.h * 0.62f - w * 0.65f, w, w * 1.3f};
}

rt::Look openLockWindows(rt::Rect f, const Room8Content& c) {
  rt::Look out;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect w = lockWindow(f, i);
    rect(out, w, kWhite);
    const std::string_view digit = c.drawerCombination.substr(static_cast<std::size_t>(i), 1);
    text(out, w, digit, w.h * 0.8f, roomPalette().ink, rt::Align::Centre, true);
  }
  return out;
}

// The chest with drawer `open` (0: none) pulled out.
rt::Look drawerChest(rt::Rect r, int open, const Palette& p) {
  rt::Look out;
  const DrawerChestLayout d = drawerLayout(r);
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  for (float lx : {r.x + r.w * 0.05f, r.x + r.w * 0.87f}) rect(out, {lx, r.y + r.h - 2, r.w * 0.08f, r.h * 0.08f}, p.woodDark);
  rect(out, r, p.wood, edge, 2);
  roundRect(out, {r.x - r.w * 0.02f, r.y, r.w * 1.04f, r.h * 0.05f}, 3, mix(p.wood, p.woodDark, 0.35f), edge, 2);
  for (int k = 1; k <= 3; ++k) {
    const rt::Rect s = d.shut[static_cast<std::size_t>(k - 1)];
    if (k != open) {
      add(out, drawerFace(s, k, p));
      continue;
    }
    rect(out, s, mix(p.woodDark, kBlack, 0.5f));
  }
  if (open >= 1 && open <= 3) {
    // The drawer's sides and bottom between its slot and its pulled-out front.
    const rt::Rect s = d.shut[static_cast<std::size_t>(open - 1)];
    const rt::Rect f = drawerPulled(r, open);
    polygon(out, {{s.x, s.y}, {s.x + s.w, s.y}, {f.x + f.w, f.y}, {f.x, f.y}}, p.woodDark);
    polygon(out, {{s.x + s.w * 0.03f, s.y + s.h * 0.1f}, {s.x + s.w * 0.97f, s.y + s.h * 0.1f},
                  {f.x + f.w * 0.95f, f.y}, {f.x + f.w * 0.05f, f.y}},
            mix(p.wood, p.paper, 0.45f));
  }
  return out;
}

// Where an item lies inside a pulled-out drawer: above its front, on the drawer's bottom.
rt::Rect inDrawer(rt::Rect r, int k) {
  const rt::Rect s = drawerShut(r, k), f = drawerPulled(r, k);
  const float h = std::min(80.0f, f.y - s.y - 4);
  return {s.x + s.w / 2 - 80, f.y - h - 2, 160, h};
}

// ---- the plant and the cube ------------------------------------------------------------------

rt::Look plantWithCube(rt::Rect plant, const rt::Rect* cube, const Palette& p) {
  rt::Look out = pottedPlant(plant, p);
  if (cube) add(out, item(*cube, "Cube8"));
  return out;
}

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
  const Palette& p = roomPalette();
  rt::Look out;
  const float wheel = r.w * 0.16f;
  const rt::Rect frame{r.x, r.y, r.w, r.h - wheel * 0.55f};
  for (float wx : {r.x + r.w * 0.08f, r.x + r.w * 0.92f - wheel})
    ellipse(out, {wx, r.y + r.h - wheel, wheel, wheel}, 0xD9453B, mix(0xD9453B, kBlack, 0.4f), 1.5f);
  roundRect(out, frame, r.w * 0.06f, 0xE8B04A, mix(0xE8B04A, kBlack, 0.35f), 2);
  const float label = frame.h * 0.16f;
  const rt::Rect grid = inset({frame.x, frame.y + label, frame.w, frame.h - label}, frame.w * 0.08f);
  const rt::Rect board{grid.x, grid.y, std::min(grid.w, grid.h), std::min(grid.w, grid.h)};
  const rt::Rect sq{frame.x + (frame.w - board.w) / 2, board.y, board.w, board.w};
  roundRect(out, inset(sq, -4), 6, mix(p.wood, p.paper, 0.3f));
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect cell = inset(cellOf(sq, k), sq.w * 0.03f);
    if (designated(c, k)) {
      ellipse(out, cell, kTileLit, mix(kTileLit, kBlack, 0.4f), closeUp ? 2.0f : 1.0f);
      ellipse(out, inset(cell, cell.w * 0.25f), kTileCore);
    } else {
      ellipse(out, inset(cell, cell.w * 0.3f), mix(p.woodDark, kBlack, 0.3f));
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

// A cork board in a wooden frame, hung on a cord from a nail.
rt::Look corkBoard(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Point nail{r.x + r.w / 2, r.y - r.h * 0.1f};
  line(out, {r.x + r.w * 0.2f, r.y + 4}, nail, p.woodDark, 2);
  line(out, {r.x + r.w * 0.8f, r.y + 4}, nail, p.woodDark, 2);
  ellipse(out, {nail.x - 4, nail.y - 4, 8, 8}, kSteelLight);
  roundRect(out, r, 6, p.wood, p.woodDark, 2);
  rect(out, inset(r, r.w * 0.05f), 0xC89B6A);
  for (int i = 0; i < 14; ++i) {
    const float fx = static_cast<float>((i * 37) % 100) / 100.0f, fy = static_cast<float>((i * 61) % 100) / 100.0f;
    ellipse(out, {r.x + r.w * (0.08f + 0.82f * fx), r.y + r.h * (0.08f + 0.82f * fy), 3, 3}, 0x9E7447);
  }
  return out;
}

// The combination as the sheet shows it once wiped: drawer 3 marked, then one digit a box.
rt::Look combinationClue(rt::Rect sheet, const Room8Content& c) {
  const Palette& p = roomPalette();
  rt::Look out;
  // A little chest of drawers with the bottom drawer picked out, an arrow to the digits.
  const rt::Rect chestR{sheet.x + 18, sheet.y + 18, 62, 62};
  rect(out, chestR, p.paper, p.ink, 2.5f);
  for (int k = 0; k < 3; ++k) {
    const rt::Rect d{chestR.x + 6, chestR.y + 5 + static_cast<float>(k) * 19, chestR.w - 12, 15};
    rect(out, d, k == 2 ? p.accent : p.paper, p.ink, 2);
  }
  text(out, {chestR.x + chestR.w + 8, chestR.y + 8, sheet.w - chestR.w - 44, 46}, "drawer 3", 26, p.ink, rt::Align::Left,
       true);
  const float bw = 50, bh = 66, gap = 10;
  const float left = sheet.x + (sheet.w - 4 * bw - 3 * gap) / 2, top = chestR.y + chestR.h + 12;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect b{left + static_cast<float>(i) * (bw + gap), top, bw, bh};
    roundRect(out, b, 6, kWhite, p.ink, 2.5f);
    text(out, b, std::string(1, c.drawerCombination[static_cast<std::size_t>(i)]), 52, p.ink, rt::Align::Centre, true);
  }
  return out;
}

rt::Look sheetLook(rt::Rect sheet, Sheet side, const Room8Content& c) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {sheet.x + 5, sheet.y + 6, sheet.w, sheet.h}, kBlack, 0.2f);
  rect(out, sheet, p.paper, mix(p.paper, kBlack, 0.25f), 1.5f);
  switch (side) {
    case Sheet::Front: {
      // A child's drawing: a house under the sun, nothing more.
      const rt::Rect h{sheet.x + sheet.w * 0.22f, sheet.y + sheet.h * 0.45f, sheet.w * 0.46f, sheet.h * 0.4f};
      rect(out, h, 0xE8C07A, p.ink, 2);
      polygon(out, {{h.x - 10, h.y}, {h.x + h.w / 2, h.y - h.h * 0.6f}, {h.x + h.w + 10, h.y}}, 0xD9453B, p.ink, 2);
      rect(out, {h.x + h.w * 0.4f, h.y + h.h * 0.45f, h.w * 0.2f, h.h * 0.55f}, 0x7D5A41, p.ink, 1.5f);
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
  if (side != Sheet::Front) {
    // The back is uppermost: its corner turns the sheet back over.
    const rt::Rect k = sheetCorner(sheet);
    polygon(out, {{k.x, k.y + k.h}, {k.x + k.w, k.y}, {k.x + k.w, k.y + k.h}}, mix(p.wall, p.woodDark, 0.2f));
    polygon(out, {{k.x, k.y + k.h}, {k.x + k.w, k.y}, {k.x + 6, k.y + 6}}, mix(p.paper, kBlack, 0.12f), p.ink, 1.5f);
  }
  // Pins at the top corners.
  for (float px : {sheet.x + 10, sheet.x + sheet.w - 22}) ellipse(out, {px, sheet.y + 6, 12, 12}, 0xD9453B);
  return out;
}

// The corner that turns the sheet back over: a dog-ear with a turning arrow.
rt::Look cornerLook(rt::Rect k) {
  const Palette& p = roomPalette();
  rt::Look out;
  polygon(out, {{k.x, k.y + k.h}, {k.x + k.w, k.y}, {k.x + 6, k.y + 6}}, mix(p.paper, kBlack, 0.12f), p.ink, 1.5f);
  const float cx = k.x + k.w * 0.36f, cy = k.y + k.h * 0.36f;
  line(out, {cx - 8, cy + 8}, {cx + 8, cy - 8}, p.accent, 3);
  polygon(out, {{cx + 12, cy - 12}, {cx + 1, cy - 10}, {cx + 10, cy - 1}}, p.accent);
  return out;
}

// The gap between the board's edge and the wall: the board stands off it, something behind.
rt::Look boardGapLook(rt::Rect g) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::RoundRect, g, kBlack, 0.28f, 10);
  rect(out, {g.x, g.y + 10, 12, g.h - 20}, p.woodDark);
  const float cy = g.y + g.h / 2;
  // An arrow bending round the edge: look behind.
  line(out, {g.x + g.w - 12, cy - 26}, {g.x + 26, cy - 26}, p.paper, 4);
  line(out, {g.x + 26, cy - 26}, {g.x + 26, cy + 10}, p.paper, 4);
  polygon(out, {{g.x + 26, cy + 26}, {g.x + 16, cy + 8}, {g.x + 36, cy + 8}}, p.paper);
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
    roundRect(out, cell, cell.w * 0.2f, lit && designated(c, k) ? kTileLit : mix(kTileDark, kWhite, 0.18f));
  }
  if (panel.w - side > 20) {
    const float l = std::min(14.0f, (panel.w - side) / 2 - 4);
    const rt::Rgb lamp = lit ? kLampGreen : 0x8E1B15;
    ellipse(out, {sq.x + sq.w + ((panel.w - side) / 2 - l) / 2, panel.y + 8, l, l}, lamp);
  }
  return out;
}

rt::Look safeBody(rt::Rect r) {
  rt::Look out;
  for (float fx : {r.x + r.w * 0.06f, r.x + r.w * 0.84f}) rect(out, {fx, r.y + r.h - 4, r.w * 0.1f, r.h * 0.06f}, kSteelDark);
  roundRect(out, {r.x, r.y, r.w, r.h * 0.96f}, r.w * 0.04f, kSteel, kSteelDark, 2.5f);
  faint(out, rt::PrimKind::RoundRect, {r.x + 6, r.y + 4, r.w * 0.4f, r.h * 0.3f}, kWhite, 0.08f, 8);
  return out;
}

rt::Look safeDoorLook(rt::Rect r, const Room8Content& c, bool coverShut, bool lit) {
  rt::Look out;
  const rt::Rect d = safeDoor(r);
  roundRect(out, d, r.w * 0.03f, mix(kSteel, kSteelLight, 0.35f), kSteelDark, 2);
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

rt::Look safeLook(rt::Rect r, Safe s, const Room8Content& c) {
  rt::Look out = safeBody(r);
  if (s == Safe::Open) {
    const rt::Rect d = safeDoor(r);
    rect(out, d, 0x1E2328, kSteelDark, 2);
    rect(out, {d.x, d.y + d.h * 0.48f + std::max(50.0f, d.h * 0.2f), d.w, 8}, kSteelDark);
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
  polygon(out, {{d.x, d.y}, {d.x, d.y + d.h}, {o.x, o.y + o.h}, {o.x, o.y}}, mix(kSteel, kSteelLight, 0.35f), kSteelDark, 2);
  rect(out, {o.x + 4, o.y + o.h * 0.3f, o.w * 0.2f, o.h * 0.4f}, kSteelDark);
  return out;
}

// ---- doors ---------------------------------------------------------------------------------

// The leaf of the closed door, with the steel keyhole key 2 opens.
rt::Look closedLeaf(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = doorLeafLook(r, p);
  const rt::Rect leaf = doorLeaf(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  add(out, keyhole({leaf.x + leaf.w - leaf.w * 0.07f - k * 0.25f, leaf.y + leaf.h * 0.52f + k * 2.2f}, k * 1.1f, kKey2Steel,
                   p.woodDark));
  return out;
}

rt::Look closedDoor(rt::Rect r) {
  rt::Look out = door(r, roomPalette());
  add(out, closedLeaf(r));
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
  rt::Look out = roomWalls(470, -400, 60);
  const float side = 5 * kTile + 4 * kTileGap;
  rect(out, {110, 0, 520, 480}, mix(kSteel, kSteelLight, 0.35f));
  for (float x : {110.0f, 618.0f}) rect(out, {x, 0, 12, 480}, kSteelDark);
  for (float y : {24.0f, 440.0f})
    for (float x : {140.0f, 590.0f}) ellipse(out, {x, y, 12, 12}, kSteelDark);
  roundRect(out, {kGridLeft - 22, kGridTop - 22, side + 44, side + 44}, 14, kSteelDark, kBlack, 3);
  roundRect(out, {kGridLeft - 10, kGridTop - 10, side + 20, side + 20}, 8, mix(kTileDark, kBlack, 0.4f));
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect r = tileRect(k);
    roundRect(out, r, 12, kTileDark, kBlack, 2);
    roundRect(out, {r.x + 6, r.y + 5, r.w - 12, r.h * 0.3f}, 8, mix(kTileDark, kWhite, 0.12f));
  }
  return out;
}

// ---- checks --------------------------------------------------------------------------------

bool isDigit(char d) { return d >= '0' && d <= '9'; }

}  // namespace

void checkRoom8Content(const Room8Content& c) {
  const std::string start(c.drawerStart), comb(c.drawerCombination);
  if (start.size() != 4 || !std::all_of(start.begin(), start.end(), isDigit))
    throw std::invalid_argument("room 8's drawer lock starts on four digits, not \"" + start + "\"");
  if (comb.size() != 4 || !std::all_of(comb.begin(), comb.end(), isDigit))
    throw std::invalid_argument("room 8's drawer combination must be four digits, not \"" + comb + "\"");
  for (std::size_t i = 0; i < 4; ++i)
    if (comb[i] < start[i])
      throw std::invalid_argument("room 8's wheel " + std::to_string(i + 1) +
                                  " would have to wrap past 9 to reach its digit");
  if (comb == start) throw std::invalid_argument("room 8's drawer lock would stand open before any turn");
  for (std::size_t i = 0; i < c.gridTiles.size(); ++i) {
    const int t = c.gridTiles[i];
    if (t < 1 || t > 25) throw std::invalid_argument("room 8's safe has tiles 1 to 25, not " + std::to_string(t));
    for (std::size_t j = 0; j < i; ++j)
      if (c.gridTiles[j] == t) throw std::invalid_argument("room 8's tile " + std::to_string(t) + " is given twice");
  }
}

namespace {

rt::NodeDef backHotspot(std::string_view name = "back_btn32") { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

// ---- screens ---------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room8Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, 185, 95);
  add(bg, window({120, 40, 130, 110}, p));
  glowAt(bg, 30, 300, 420, 150, 0xFFF2C6, 0.35f);  // the window's light on the floor
  add(bg, rug({60, 350, 440, 70}, mix(p.accent, p.paper, 0.45f)));
  for (const rt::Rect& r : {kMainChair, kMainPlant, kMainDrawers, kMainSafe, kMainDoor})
    contactShadowAt(bg, r.x - 4, r.y + r.h - 12, r.w + 8, 20, 0.45f);
  rt::ScreenDef& s = begin(stage, 280, "Study", std::move(bg));

  rt::Look chairLook = armchair(kMainChair, p);
  add(chairLook, pillow(armchairSeat(kMainChair), kPillowColour));
  const rt::Rect cube = cubeIn(kMainPlant);
  const rt::Rect drawers{kMainDrawers.x, kMainDrawers.y, kMainDrawers.w, kMainDrawers.h - 12};
  s.things = {
      rt::hotspot("chair1_8", kMainChair, std::move(chairLook)),
      rt::hotspot("plant_8", kMainPlant, plantWithCube(kMainPlant, &cube, p)),
      rt::hotspot("drwrs_8", kMainDrawers, drawerChest(drawers, 0, p)),
      rt::hotspot("board1_8", kMainBoard, [&] {
        const rt::Rect b{kMainBoard.x, kMainBoard.y + 14, kMainBoard.w, kMainBoard.h - 14};
        rt::Look look = corkBoard(b, p);
        add(look, sheetLook(sheetOn(b), Sheet::Front, c));
        return look;
      }()),
      rt::hotspot("safe1_8", kMainSafe, [&] {
        // The wire kept within the safe's sides here, so the safe cut free covers it.
        rt::Look look = safeLook(kMainSafe, Safe::Freed, c);
        add(look, wireLook({kMainSafe.x + 6, kMainSafe.y, kMainSafe.w - 12, kMainSafe.h}));
        return look;
      }()),
      rt::hotspot("door1_8", kMainDoor, closedDoor(kMainDoor)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
  lightScreen(s, 185, 95);
  place(s, "toy_8", kMainToy, pegBoard(kMainToy, c, false));  // its pegs keep their colours
  // Once the pliers have cut the wire, the safe stands free.
  rt::Look freed = safeLook(kMainSafe, Safe::Freed, c);
  pointLight(freed, 185, 95);
  place(s, "wirecut_8", kMainSafe, std::move(freed), true).visible = false;
}

// The armchair: pillow on the seat, or lifted with the cloth (if still there) beneath it.
void chairView(rt::Stage& stage, int n, std::string_view caption, bool lifted, bool clothThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380, 700, -100);
  add(bg, pottedPlant({600, 210, 110, 200}, p));
  contactShadowAt(bg, kChair.x - 10, kChair.y + kChair.h - 24, kChair.w + 20, 40, 0.45f);
  add(bg, armchair(kChair, p));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  const rt::Rect seat = armchairSeat(kChair);
  if (!lifted) {
    place(s, "pillow1_8", seat, pillow(seat, kPillowColour));
    lightScreen(s, 700, -100);
    return;
  }
  contactShadowAt(s.background, seat.x + 10, seat.y + seat.h - 34, seat.w - 20, 40, 0.3f);
  if (clothThere) {
    const rt::Rect cl{seat.x + seat.w / 2 - 60, seat.y + seat.h - 96, 120, 92};
    place(s, "getcloth_8", cl, item(cl, "Cloth8"));
  }
  const rt::Rect up{seat.x, seat.y - kPillowLift, seat.w, seat.h};
  rt::Look look = shadow({up.x + 6, up.y + up.h - 10, up.w - 12, 18}, 0.15f);
  add(look, pillow(up, kPillowColour));
  place(s, "pillow2_8", up, std::move(look));
  lightScreen(s, 700, -100);
}

void plantView(rt::Stage& stage, int n, std::string_view caption, bool cubeThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, 110, 125);
  add(bg, window({40, 60, 140, 130}, p));
  contactShadowAt(bg, kPlant.x + 30, kPlant.y + kPlant.h - 16, kPlant.w - 60, 28, 0.45f);
  add(bg, pottedPlant(kPlant, p));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  lightScreen(s, 110, 125);
  if (cubeThere) place(s, "getcube_8", kCube, item(kCube, "Cube8"));
}

// The chest of drawers with drawer `open` (0: none) pulled out, and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room8Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360, -250, 40);
  add(bg, pictureFrame({580, 60, 120, 100}, 0xCFE6F2, p));
  contactShadowAt(bg, kDrawers.x - 20, kDrawers.y + kDrawers.h, kDrawers.w + 40, 30, 0.45f);
  add(bg, drawerChest(kDrawers, open, p));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  // A pulled-out drawer covers the front of the one beneath it.
  for (int k = 1; k <= 3; ++k) {
    if (k == open || (open != 0 && k == open + 1)) continue;
    const std::string name = numbered("drwr", k, "_8");
    place(s, name, drawerShut(kDrawers, k), drawerFace(drawerShut(kDrawers, k), k, p));
  }
  // Once open, drawer 3's lock shows the digits that opened it (it is open only then).
  if (open == 0 || open == 1) {
    place(s, "lockopen_8", drawerShut(kDrawers, 3), openLockWindows(drawerShut(kDrawers, 3), c), true).visible = false;
  }
  if (open != 0) {
    const rt::Rect front = drawerPulled(kDrawers, open);
    rt::Look frontLook = drawerFace(front, open, p);
    if (open == 3) add(frontLook, openLockWindows(front, c));
    // Drawer 3 holding its pliers piece has no close hotspot: its front is scenery there.
    if (open == 3 && itemThere) add(s.background, frontLook);
    else place(s, "closedrwr_8", front, std::move(frontLook));
  }
  lightScreen(s, -250, 40);
  if (!itemThere) return;
  const rt::Rect at = inDrawer(kDrawers, open);
  place(s, open == 1 ? "getspray_8" : open == 2 ? "getscissors_8" : "getpliers2_8", at,
        item(at, open == 1 ? "Spray8" : open == 2 ? "Scissors8" : "Pliers8b"));
}

rt::Rect wheelRect(int i) { return {kWheelLeft + static_cast<float>(i) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH}; }

void lockView(rt::Stage& stage, const Room8Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470, -250, 40);
  // Drawer 3's front, close up, with its grain and its brass lock plate.
  const rt::Rect front{90, 40, 560, 370};
  rect(bg, front, mix(p.wood, kWhite, 0.06f), mix(p.wood, p.woodDark, 0.6f), 3);
  rect(bg, inset(front, 18), mix(p.wood, p.woodDark, 0.12f));
  pointLight(bg, -250, 40);
  grain(bg, inset(front, 18), p.woodDark, false);
  const rt::Rect plate{kWheelLeft - 30, kWheelTop - 60, 4 * kWheelW + 3 * kWheelGap + 60, 300};
  roundRect(bg, plate, 16, p.metal, mix(p.metal, kBlack, 0.4f), 3);
  verticalFill(bg, mix(p.metal, kWhite, 0.3f), mix(p.metal, p.woodDark, 0.25f));
  text(bg, {plate.x, plate.y + 10, plate.w, 40}, "Drawer 3", 30, p.woodDark, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 293, "Drawer 3 lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn33"));
  for (int i = 0; i < 4; ++i) {
    const rt::Rect w = wheelRect(i);
    // The wheel's window and the step button under it are one hotspot: a finger on either turns it.
    const rt::Rect btn{w.x, w.y + w.h + 10, w.w, 62};
    const rt::Rect spot{w.x, w.y, w.w, btn.y + btn.h - w.y};
    rt::Look look;
    roundRect(look, inset(w, -5), 8, kSteelDark);
    roundRect(look, w, 6, kWhite, mix(kWhite, kBlack, 0.3f), 1.5f);
    add(look, button(btn, ""));
    polygon(look, {{btn.x + btn.w / 2, btn.y + 12}, {btn.x + 18, btn.y + 42}, {btn.x + btn.w - 18, btn.y + 42}}, p.paper);
    place(s, numbered("lockbtn", i + 1, "_8"), spot, std::move(look));
    rt::TextStyle digits{.fontSize = 60, .ink = p.ink, .align = rt::Align::Centre, .bold = true};
    s.things.push_back(rt::textDisplay(numbered("locktxt", i + 1, "_8"), w,
                                       std::string(1, c.drawerStart[static_cast<std::size_t>(i)]), digits));
  }
}

void toyView(rt::Stage& stage, const Room8Content& c) {
  const Palette& p = roomPalette();
  // Lit before the peg board goes on: its pegs keep their colours against it.
  rt::Look bg = roomWalls(300, 300, -300);
  add(bg, rug({120, 330, 500, 100}, mix(p.accent, p.paper, 0.45f)));
  pointLight(bg, 300, -300);
  contactShadowAt(bg, kPegBoard.x, kPegBoard.y + kPegBoard.h - 24, kPegBoard.w, 40, 0.45f);
  add(bg, pegBoard(kPegBoard, c, true));
  // A few wooden blocks beside it: it is a toy corner.
  rect(bg, {560, 300, 50, 50}, 0x5B7DB1, mix(0x5B7DB1, kBlack, 0.4f), 2);
  rect(bg, {620, 310, 40, 40}, 0x5E9B5A, mix(0x5E9B5A, kBlack, 0.4f), 2);
  polygon(bg, {{570, 300}, {600, 264}, {630, 300}}, 0xD9453B, mix(0xD9453B, kBlack, 0.4f), 2);
  rt::ScreenDef& s = begin(stage, 294, "Toy", std::move(bg));
  s.things = {backHotspot()};
}

void boardView(rt::Stage& stage, int n, std::string_view caption, Sheet side, const Room8Content& c) {
  // Over the chest of drawers. The sheet, a clue once wiped, keeps its colours.
  rt::Look bg = roomWalls(400, -200, 60);
  add(bg, drawerChest({170, 380, 360, 330}, 0, roomPalette()));
  add(bg, corkBoard(kBoard, roomPalette()));
  pointLight(bg, -200, 60);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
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
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(420, -200, 60);
  // The board's back, lifted off the wall: plywood with two battens, the cord over the nail.
  const rt::Rect back{150, 70, 420, 320};
  dropShadow(bg, back, 18, 18);
  rect(bg, back, 0xC9A878, p.woodDark, 2);
  for (float y : {back.y + 60, back.y + back.h - 90}) rect(bg, {back.x, y, back.w, 30}, p.wood, p.woodDark, 1.5f);
  line(bg, {back.x + 80, back.y + 4}, {360, 30}, p.woodDark, 2);
  line(bg, {back.x + back.w - 80, back.y + 4}, {360, 30}, p.woodDark, 2);
  ellipse(bg, {354, 24, 12, 12}, kSteelLight);
  // The tape that holds the pliers piece across its pivot; torn, its ends stay.
  const rt::Rect tape{330, 188, 100, 24};
  if (!piece) for (float x : {tape.x, tape.x + 76}) rect(bg, {x, tape.y, 24, tape.h}, 0xE9DDC4);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn34"));
  lightScreen(s, -200, 60);
  if (piece) {
    const rt::Rect at{290, 120, 180, 160};
    rt::Look look = item(at, "Pliers8a");
    faint(look, rt::PrimKind::Rect, tape, 0xE9DDC4, 0.9f);
    place(s, "getpliers1_8", at, std::move(look));
  }
}

void safeBackground(rt::Look& bg) {
  const Palette& p = roomPalette();
  add(bg, pictureFrame({590, 70, 110, 90}, 0xE9DDC4, p));
  contactShadowAt(bg, kSafe.x - 20, kSafe.y + kSafe.h - 24, kSafe.w + 40, 40, 0.5f);
}

void safeView(rt::Stage& stage, int n, std::string_view caption, Safe state, const Room8Content& c) {
  rt::Look bg = roomWalls(380, -400, 60);
  safeBackground(bg);
  rt::ScreenDef& s = begin(stage, n, caption, {});
  switch (state) {
    case Safe::Tied:
      add(bg, safeBody(kSafe));
      add(bg, safeDoorLook(kSafe, c, true, false));
      s.things = {backHotspot(), rt::hotspot("usepliers_8", safeWire(kSafe), wireLook(kSafe))};
      break;
    case Safe::Freed: {
      add(bg, safeLook(kSafe, Safe::Freed, c));
      // The cut wire lies on the floor.
      const rt::Rgb wire = 0xA7ADB3;
      line(bg, {kSafe.x - 40, kSafe.y + kSafe.h + 10}, {kSafe.x + 60, kSafe.y + kSafe.h + 22}, wire, 4);
      line(bg, {kSafe.x + kSafe.w - 50, kSafe.y + kSafe.h + 24}, {kSafe.x + kSafe.w + 50, kSafe.y + kSafe.h + 8}, wire, 4);
      const rt::Rect pn = safePanel(kSafe);
      rt::Look cover;
      roundRect(cover, pn, 4, kSteelLight, kSteelDark, 2);
      for (float sx : {pn.x + 6, pn.x + pn.w - 12}) ellipse(cover, {sx, pn.y + 6, 6, 6}, kSteelDark);
      rect(cover, {pn.x + pn.w * 0.4f, pn.y + pn.h - 10, pn.w * 0.2f, 6}, kSteelDark);
      s.things = {backHotspot(), rt::hotspot("safe2_8", pn, std::move(cover))};
      break;
    }
    case Safe::CoverOpen:
      add(bg, safeLook(kSafe, Safe::CoverOpen, c));
      // Once the grid is solved, its pattern stays lit under the cover.
      s.things = {backHotspot(), rt::hotspot("safe3_8", safeCoverUp(kSafe), coverUpLook(kSafe)),
                  rt::hotspot("safe4_8", safePanel(kSafe), panelTiles(safePanel(kSafe), c, false)),
                  rt::picture("safeopen_8", safePanel(kSafe), panelTiles(safePanel(kSafe), c, true))};
      s.things.back().visible = false;
      break;
    case Safe::Unlocked:
      add(bg, safeBody(kSafe));
      add(bg, coverUpLook(kSafe));
      s.things = {backHotspot("back_btn35"), rt::hotspot("opensafe_8", safeDoor(kSafe), safeDoorLook(kSafe, c, false, true))};
      break;
    case Safe::Open: break;
  }
  s.background = std::move(bg);
  lightScreen(s, -400, 60);
}

void safeOpenView(rt::Stage& stage, int n, std::string_view caption, bool keyThere, const Room8Content& c) {
  rt::Look bg = roomWalls(380, -400, 60);
  safeBackground(bg);
  add(bg, safeLook(kSafe, Safe::Open, c));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things = {backHotspot("back_btn35"), rt::hotspot("safe5_8", safeDoorOpen(kSafe), openSafeDoorLook(kSafe))};
  lightScreen(s, -400, 60);
  if (keyThere) {
    const rt::Rect k = safeShelf(kSafe);
    place(s, "getkey2_8", k, item(iconSquare(k, 0.05f, 0.3f, 0.86f, 0.43f), "Key28"));
  }
}

void tileGridView(rt::Stage& stage) {
  rt::ScreenDef& s = begin(stage, 304, "Safe tiles", tileBoard());
  s.things.push_back(backHotspot("back_btn35"));
  for (int k = 1; k <= 25; ++k) {
    rt::NodeDef tile = rt::hotspot(numbered("box", k, "btn_8"), tileRect(k), litTile(tileRect(k)));
    tile.opacity = 0;
    s.things.push_back(std::move(tile));
  }
}

// The study's door beside a plant and a picture, in the window's light from the left; open, a
// warm hall beyond with a red runner under its lamp.
void doorView(rt::Stage& stage, int n) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, -500, 60);
  add(bg, pottedPlant({560, 260, 100, 160}, p));
  add(bg, pictureFrame({60, 90, 120, 150}, 0xCFE6F2, p));
  contactShadowAt(bg, kDoor.x - 14, kDoor.y + kDoor.h - 12, kDoor.w + 28, 24, 0.45f);
  rt::ScreenDef& s = begin(stage, n, n == 307 ? "Door" : "Door (open)", std::move(bg));
  const rt::Rect way = doorLeaf(kDoor);
  if (n == 307) {
    add(s.background, door(kDoor, p));
    s.things = {backHotspot(), rt::hotspot("opendoor_8", way, closedLeaf(kDoor))};
  } else {
    rect(s.background, kDoor, p.woodDark);
    swungLeaf(s.background, kDoor, way, p);
    rt::Look beyond;
    corridorBeyond(beyond, way, 0xE9CF98, 0x8E3B36, 0xFFD98A);
    glowAt(beyond, way.x - 16, way.y + way.h * 0.3f - 34, way.w + 32, 178, 0xFFE3A0, 0.45f);
    nextLevelSign(beyond, way, p);
    s.things = {backHotspot(), rt::hotspot("golevel9_8", way, std::move(beyond))};
  }
  lightScreen(s, -500, 60);
}

}  // namespace

void room8(rt::Stage& stage, const Room8Content& c) {
  checkRoom8Content(c);
  later(stage, 280, [&] { mainView(stage, c); });
  later(stage, 281, [&] { chairView(stage, 281, "Armchair", false, false); });
  later(stage, 282, [&] { chairView(stage, 282, "Armchair (pillow up, cloth)", true, true); });
  later(stage, 283, [&] { chairView(stage, 283, "Armchair (pillow up)", true, false); });
  later(stage, 284, [&] { plantView(stage, 284, "Plant (cube)", true); });
  later(stage, 285, [&] { plantView(stage, 285, "Plant", false); });
  later(stage, 286, [&] { drawersView(stage, 286, "Drawers", 0, false, c); });
  later(stage, 287, [&] { drawersView(stage, 287, "Drawer 1 (open, spray)", 1, true, c); });
  later(stage, 288, [&] { drawersView(stage, 288, "Drawer 1 (open)", 1, false, c); });
  later(stage, 289, [&] { drawersView(stage, 289, "Drawer 2 (open, scissors)", 2, true, c); });
  later(stage, 290, [&] { drawersView(stage, 290, "Drawer 2 (open)", 2, false, c); });
  later(stage, 291, [&] { drawersView(stage, 291, "Drawer 3 (open, pliers grips)", 3, true, c); });
  later(stage, 292, [&] { drawersView(stage, 292, "Drawer 3 (open)", 3, false, c); });
  later(stage, 293, [&] { lockView(stage, c); });
  later(stage, 294, [&] { toyView(stage, c); });
  later(stage, 295, [&] { boardView(stage, 295, "Board", Sheet::Front, c); });
  later(stage, 296, [&] { boardView(stage, 296, "Board (sheet turned)", Sheet::Plain, c); });
  later(stage, 297, [&] { boardView(stage, 297, "Board (sheet sprayed)", Sheet::Sprayed, c); });
  later(stage, 298, [&] { boardView(stage, 298, "Board (sheet wiped)", Sheet::Wiped, c); });
  later(stage, 299, [&] { behindBoardView(stage, 299, "Behind the board (pliers jaws)", true); });
  later(stage, 300, [&] { behindBoardView(stage, 300, "Behind the board", false); });
  later(stage, 301, [&] { safeView(stage, 301, "Safe (tied with wire)", Safe::Tied, c); });
  later(stage, 302, [&] { safeView(stage, 302, "Safe", Safe::Freed, c); });
  later(stage, 303, [&] { safeView(stage, 303, "Safe (cover open)", Safe::CoverOpen, c); });
  later(stage, 304, [&] { tileGridView(stage); });
  later(stage, 305, [&] { safeOpenView(stage, 305, "Safe (open, key)", true, c); });
  later(stage, 306, [&] { safeOpenView(stage, 306, "Safe (open)", false, c); });
  later(stage, 307, [&] { doorView(stage, 307); });
  later(stage, 308, [&] { doorView(stage, 308); });
  later(stage, 309, [&] { safeView(stage, 309, "Safe (unlocked)", Safe::Unlocked, c); });
}

}  // namespace art
