#include "art/room01.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kAppleRed = 0xD9453B;
constexpr rt::Rgb kLeafGreen = 0x5E9B5A;
constexpr rt::Rgb kTileDark = 0x3B2C24;
constexpr rt::Rgb kTileLit = kLitTileFace;
constexpr rt::Rgb kScreenBlue = 0x1F3B4D;
// Daylight through the window, warm.
constexpr rt::Rgb kDaylight = 0xFFF1CC;

// A warm living room: cream paper with faint terracotta stripes, honey floorboards, a teal sofa,
// walnut-brown furniture with brass fittings.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xF1DDB8, .floor = 0xB9875A, .wood = 0xA8693C, .woodDark = 0x5E3A21, .metal = 0xD9A441,
                .fabric = 0x4F8A8B, .accent = 0xC4623D, .ink = 0x4A3222, .paper = 0xFFF9EF},
    .wall = WallKind::Stripes,
    .floor = FloorKind::Boards,
    .pattern = blend(0xF1DDB8, 0xC4623D, 0.2f),
    .board = 58,
};
constexpr const Palette& kP = kRoom.palette;

// The room's own furniture: a console lamp table on tapered legs with one shallow drawer, a
// four-panel door, a spider plant in a terracotta bowl.
constexpr CabinetStyle kLampTableStyle{.body = 0xA8693C, .metal = 0xD9A441, .rows = 1, .legs = Legs::Taper, .pull = Pull::Knob,
                                       .keyholes = true, .depth = 0.2f, .pulled = 0.34f, .legHeight = 0.62f, .topBoard = 0.07f};
constexpr SofaStyle kSofaStyle{.fabric = 0x4F8A8B, .feet = 0x5E3A21, .depth = 0.2f, .arm = 0.1f, .back = 0.62f};
constexpr TableStyle kDeskStyle{.wood = 0x9A5C32, .depth = 0.2f, .topBoard = 0.12f, .leg = 0.05f};
constexpr ChestStyle kChestStyle{.wood = 0xA8693C, .bands = 0xD9A441, .depth = 0.16f, .lid = 0.3f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Panels, .leaf = 0xA8693C, .frame = 0x5E3A21, .metal = 0xD9A441,
                               .keyhole = 0xD9A441};
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Arching, .leaf = 0x5E9B5A, .pot = 0xC4623D, .shape = PotShape::Bowl, .potHeight = 0.3f};

// The three cushions, left to right.
constexpr std::array<rt::Rgb, 3> kPillowColours{0xE0A43A, 0xC4623D, 0xE9DDC4};

// ---- the views -----------------------------------------------------------------------------

// The whole room from the doorway opposite: its corners and the ceiling's edge in sight, the
// window's daylight. Then each close-up, from where a player would stand for it.
constexpr View kMain{.horizon = 300, .eye = {400, 150}, .light = {.at = {500, 118}, .colour = kDaylight},
                     .ceiling = 14, .left = 40, .right = 760};
constexpr View kWall{.horizon = 452, .eye = {400, 240}, .light = {.at = {900, 40}, .colour = kDaylight, .dark = 0.24f}};
constexpr View kSofaView{.horizon = 336, .eye = {400, 130}, .light = {.at = {960, 40}, .colour = kDaylight}};
// The lamp table is seen from above, standing close: its lamp is the light.
constexpr View kLampView{.horizon = 300, .eye = {380, -120}, .light = {.at = {365, 110}, .colour = 0xFFE2A8, .glow = 0.4f}};
constexpr View kDeskView{.horizon = 110, .eye = {400, -200}, .light = {.at = {400, -60}, .colour = kDaylight}};
constexpr View kKeypadView{.horizon = 300, .eye = {400, 40}, .light = {.at = {400, -60}, .colour = kDaylight}};
constexpr View kBoxView{.horizon = 290, .eye = {380, -40}, .light = {.at = {95, 100}, .colour = kDaylight}};
constexpr View kDoorView{.horizon = 420, .eye = {370, 200}, .light = {.at = {-200, 120}, .colour = kDaylight}};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainGallery{128, 38, 252, 156};
constexpr rt::Rect kMainSofa{118, 196, 284, 146};
constexpr rt::Rect kMainLamp{26, 142, 84, 108};
constexpr rt::Rect kMainLampTable{28, 246, 82, 98};
constexpr rt::Rect kMainLampSpot{16, 140, 104, 206};
constexpr float kMainLampDepth = 0.1f;
constexpr rt::Rect kMainDesk{420, 252, 164, 90};
constexpr rt::Rect kMainLaptop{458, 243, 92, 6};
constexpr rt::Rect kMainLaptopSpot{440, 214, 124, 46};
constexpr rt::Rect kMainChest{454, 356, 108, 64};
constexpr rt::Rect kMainChestSpot{446, 318, 124, 104};
constexpr rt::Rect kMainDoor{612, 86, 108, 214};
constexpr rt::Rect kMainWindow{440, 62, 120, 112};

// The pictures.
constexpr float kFrameSize = 140, kFrameGap = 24, kFrameTop = 26;
constexpr rt::Rect kPatternFrame{268, 228, 194, 194};
constexpr rt::Rect kDigitPlaque{305, 176, 120, 40};
constexpr rt::Rect kPatternPlaque{480, 300, 72, 50};

// Sofa.
constexpr rt::Rect kSofa{50, 116, 630, 300};
constexpr float kPillowLift = 112;

// Lamp table.
constexpr rt::Rect kLampTable{215, 176, 300, 244};
constexpr rt::Rect kLampOnTable{300, 14, 130, 160};

// Laptop.
constexpr rt::Rect kClosedLaptop{170, 150, 400, 190};
constexpr rt::Rect kOpenLaptop{150, 20, 440, 400};

// Box.
constexpr rt::Rect kChest{150, 250, 420, 170};
constexpr rt::Rect kBoxWindow{40, 50, 110, 110};

// Tile grid.
constexpr float kTile = 64, kTileGap = 8;
constexpr float kGridLeft = 189, kGridTop = 56;

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 400};

static_assert(!overlaps(kMainDoor, kItemBar) && kMainChestSpot.y + kMainChestSpot.h <= kBannerArea.y);
static_assert(kGridTop + 5 * kTile + 4 * kTileGap <= kBannerArea.y && kGridLeft + 5 * kTile + 4 * kTileGap <= kItemBar.x);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kChest.y + kChest.h <= kBannerArea.y);
static_assert(kLampTable.y + kLampTable.h <= kBannerArea.y && kSofa.x + kSofa.w <= kItemBar.x);

// The window, the daylight round it and its pool on the floorboards below.
void sunlitWindow(rt::Look& out, rt::Rect w, float floorY) {
  glowAt(out, w.x - 60, w.y - 50, w.w + 120, w.h + 100, kDaylight, 0.6f);
  glowAt(out, w.x - w.w * 0.4f, floorY + 8, w.w * 1.8f, 80, kDaylight, 0.5f);
  add(out, window(w, kP));
}

// ---- the clues ---------------------------------------------------------------------------

// Which of the nine places of a 3 x 3 grid hold an object, for a count of 1 to 9: as the
// pips of a die, so a glance gives the number.
std::array<bool, 9> pipPlaces(int count) {
  std::array<bool, 9> on{};
  auto set = [&](std::initializer_list<int> cells) {
    for (int c : cells) on[static_cast<std::size_t>(c)] = true;
  };
  switch (count) {
    case 1: set({4}); break;
    case 2: set({0, 8}); break;
    case 3: set({0, 4, 8}); break;
    case 4: set({0, 2, 6, 8}); break;
    case 5: set({0, 2, 4, 6, 8}); break;
    case 6: set({0, 2, 3, 5, 6, 8}); break;
    case 7: set({0, 2, 3, 4, 5, 6, 8}); break;
    case 8: set({0, 1, 2, 3, 5, 6, 7, 8}); break;
    case 9: set({0, 1, 2, 3, 4, 5, 6, 7, 8}); break;
    default: throw std::invalid_argument("a picture counts 1 to 9 objects, not " + std::to_string(count));
  }
  return on;
}

rt::Look apple(rt::Rect r) {
  rt::Look out;
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.22f}, {r.x + r.w * 0.56f, r.y}, kP.woodDark, std::max(1.5f, r.w * 0.08f));
  ellipse(out, {r.x + r.w * 0.56f, r.y, r.w * 0.36f, r.h * 0.2f}, kLeafGreen);
  ellipse(out, {r.x, r.y + r.h * 0.16f, r.w, r.h * 0.84f}, kAppleRed, mix(kAppleRed, kBlack, 0.35f), 1);
  ellipse(out, {r.x + r.w * 0.2f, r.y + r.h * 0.3f, r.w * 0.22f, r.h * 0.2f}, mix(kAppleRed, kWhite, 0.5f));
  return out;
}

// Apples in a canvas, laid out as die pips; tiny ones (on the far wall) are plain dots.
rt::Look pips(rt::Rect canvas, int count) {
  rt::Look out;
  const std::array<bool, 9> on = pipPlaces(count);
  const float cell = std::min(canvas.w, canvas.h) / 3;
  const float left = canvas.x + (canvas.w - 3 * cell) / 2, top = canvas.y + (canvas.h - 3 * cell) / 2;
  const float size = cell * 0.74f;
  for (int i = 0; i < 9; ++i) {
    if (!on[static_cast<std::size_t>(i)]) continue;
    const rt::Rect r{left + static_cast<float>(i % 3) * cell + (cell - size) / 2,
                     top + static_cast<float>(i / 3) * cell + (cell - size) / 2, size, size};
    if (size >= 14) add(out, apple(r));
    else ellipse(out, r, kAppleRed);
  }
  return out;
}

constexpr std::array<rt::Rgb, 4> kCanvasColours{0xD4E8DC, 0xF5DEC8, 0xD9E0F2, 0xF3E8BC};

rt::Look digitPicture(rt::Rect r, int index, int count) {
  rt::Look out = pictureFrame(r, kCanvasColours[static_cast<std::size_t>(index)], kP);
  add(out, pips(inset(frameCanvas(r), 2), count));
  return out;
}

rt::Rect cellOf(rt::Rect grid, int k, float gap) {
  const float cell = (grid.w - 4 * gap) / 5;
  const int row = (k - 1) / 5, col = (k - 1) % 5;
  return {grid.x + static_cast<float>(col) * (cell + gap), grid.y + static_cast<float>(row) * (cell + gap), cell, cell};
}

bool designated(const Room1Content& c, int k) { return std::find(c.gridTiles.begin(), c.gridTiles.end(), k) != c.gridTiles.end(); }

// A 5 x 5 panel of small tiles, the designated ones glowing (or all dark): the picture of
// the box's lock.
rt::Look tilePattern(rt::Rect grid, const Room1Content& c, bool lit = true) {
  rt::Look out;
  const float gap = std::max(2.0f, grid.w * 0.03f);
  rect(out, grid, mix(kTileDark, kBlack, 0.3f));
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect cell = cellOf(inset(grid, gap), k, gap);
    roundRect(out, cell, cell.w * 0.15f, lit && designated(c, k) ? kTileLit : mix(kTileDark, kWhite, 0.12f));
  }
  return out;
}

rt::Look patternPicture(rt::Rect r, const Room1Content& c) {
  rt::Look out = pictureFrame(r, 0xEFE6D2, kP);
  add(out, tilePattern(inset(frameCanvas(r), 6), c));
  return out;
}

// The little pictures engraved on the plaques: what the pictures above them open.
rt::Look laptopIcon(rt::Rect r) { return laptopOpen(r, 0x7FB7D9, kP); }
rt::Look chestIcon(rt::Rect r) { return chest({r.x, r.y + r.h * 0.08f, r.w, r.h * 0.9f}, false, kP); }

// A brass plaque screwed to the wall, with a small picture of what the pictures above it are about.
rt::Look plaque(rt::Rect r, const rt::Look& icon) {
  rt::Look out;
  roundRect(out, r, 6, kP.metal, mix(kP.metal, kP.woodDark, 0.5f), 2);
  verticalFill(out, mix(kP.metal, kWhite, 0.3f), mix(kP.metal, kP.woodDark, 0.25f));
  for (float x : {r.x + 6, r.x + r.w - 10}) ellipse(out, {x, r.y + r.h / 2 - 2, 4, 4}, mix(kP.metal, kP.woodDark, 0.6f));
  add(out, icon);
  return out;
}

// The four pictures of the password over the tile pattern, as they hang above the sofa.
rt::Look gallery(rt::Rect area, const Room1Content& c, bool closeUp) {
  rt::Look out;
  const float size = closeUp ? kFrameSize : 52, gap = closeUp ? kFrameGap : 10;
  const float rowW = 4 * size + 3 * gap;
  const float left = area.x + (area.w - rowW) / 2;
  const float top = closeUp ? kFrameTop : area.y;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect r{left + static_cast<float>(i) * (size + gap), top, size, size};
    add(out, digitPicture(r, i, c.laptopPassword[static_cast<std::size_t>(i)] - '0'));
  }
  if (closeUp) {
    add(out, plaque(kDigitPlaque, laptopIcon({kDigitPlaque.x + 14, kDigitPlaque.y + 5, 56, 30})));
    // An arrow after the laptop: the pictures are read the way the row runs.
    const float ax = kDigitPlaque.x + 78, ay = kDigitPlaque.y + kDigitPlaque.h / 2;
    line(out, {ax, ay}, {ax + 22, ay}, kP.woodDark, 4);
    polygon(out, {{ax + 30, ay}, {ax + 20, ay - 8}, {ax + 20, ay + 8}}, kP.woodDark);
    add(out, patternPicture(kPatternFrame, c));
    add(out, plaque(kPatternPlaque, chestIcon(inset(kPatternPlaque, 6))));
  } else {
    const float ps = 72;
    add(out, patternPicture({area.x + (area.w - ps) / 2, top + size + 14, ps, ps}, c));
  }
  return out;
}

// ---- room pieces -------------------------------------------------------------------------

// A table lamp standing on the top of a table drawn in `table` as `v` sees it.
rt::Look lampOn(const View& v, rt::Rect table, const TableStyle& top, rt::Rect lamp) {
  const Quad t = tableTop(v, table, top);
  const rt::Point base = onQuad(t, 0.5f, 0.55f);
  rt::Look out;
  contactShadow(out, {base.x - lamp.w * 0.34f, base.y - lamp.h * 0.05f, lamp.w * 0.68f, lamp.h * 0.1f}, 0.4f);
  add(out, tableLamp({base.x - lamp.w / 2, base.y - lamp.h, lamp.w, lamp.h}, true, kP));
  return out;
}

// The lamp table's top as a table's, for what stands on it.
constexpr TableStyle lampTop(const CabinetStyle& s) { return {.wood = s.body, .depth = s.depth * 1.04f, .topBoard = s.topBoard}; }

rt::Look lampAndTable(const View& v, rt::Rect table, const CabinetStyle& s, rt::Rect lamp, int open) {
  rt::Look out = cabinet(v, table, s, open);
  add(out, lampOn(v, table, lampTop(s), lamp));
  return out;
}

// The small tile panel on the chest's front: the lock the tile grid close-up shows. Once the
// grid is solved (the chest open) it keeps the pattern lit.
rt::Look chestPanel(rt::Rect front, const Room1Content& c, bool lit) {
  rt::Look out;
  const float s = front.h * 0.56f;
  const rt::Rect panel{front.x + (front.w - s) / 2, front.y + front.h * 0.3f, s, s};
  roundRect(out, inset(panel, -4), 5, kP.woodDark);
  add(out, tilePattern(panel, c, lit));
  return out;
}

// A small landscape for the frames that are only decoration.
rt::Look landscape(rt::Rect r) {
  rt::Look out = pictureFrame(r, 0xCFE6F2, kP);
  const rt::Rect c = frameCanvas(r);
  ellipse(out, {c.x + c.w * 0.66f, c.y + c.h * 0.12f, c.w * 0.2f, c.w * 0.2f}, 0xF7C948);
  polygon(out, {{c.x, c.y + c.h}, {c.x + c.w * 0.35f, c.y + c.h * 0.35f}, {c.x + c.w * 0.7f, c.y + c.h}}, 0x7D9CB0);
  polygon(out, {{c.x + c.w * 0.35f, c.y + c.h}, {c.x + c.w * 0.7f, c.y + c.h * 0.5f}, {c.x + c.w, c.y + c.h * 0.8f}, {c.x + c.w, c.y + c.h}},
          0x6E9F6A);
  return out;
}

// The spider plant standing on the floor in front of the wall at r, grounded.
void spiderPlant(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {{r.x + r.w * 0.2f, r.y + r.h - 6, r.w * 0.6f, 6}, 0.06f}, 0.4f);
  const std::size_t from = out.size();
  add(out, plant(r, kPlantStyle));
  shade(out, from, r, v.light);
}

rt::Look mug(rt::Rect r) {
  rt::Look out;
  const rt::Rgb body = 0xF2F0EA, ink = 0xB7B2A6;
  rt::Prim handle;
  handle.kind = rt::PrimKind::Ellipse;
  handle.box = {r.x + r.w * 0.6f, r.y + r.h * 0.25f, r.w * 0.4f, r.h * 0.45f};
  handle.filled = false;
  handle.stroke = ink;
  handle.strokeWidth = std::max(3.0f, r.w * 0.1f);
  out.push(handle);
  roundRect(out, {r.x, r.y + r.h * 0.08f, r.w * 0.78f, r.h * 0.92f}, r.w * 0.12f, body, ink, 1.5f);
  ellipse(out, {r.x, r.y, r.w * 0.78f, r.h * 0.18f}, 0x8A5A3A, ink, 1.5f);
  rect(out, {r.x + r.w * 0.12f, r.y + r.h * 0.45f, r.w * 0.54f, r.h * 0.12f}, kP.accent);
  return out;
}

// The desk's top seen close, its planks running away to the wall, the wall behind: the room's
// shell with the desk's wood for a floor.
constexpr RoomStyle kDeskTop = [] {
  RoomStyle s = kRoom;
  s.floor = FloorKind::Planks;
  s.skirting = kRoom.palette.wall;
  s.palette.floor = kDeskStyle.wood;
  s.palette.woodDark = blend(kDeskStyle.wood, 0x000000, 0.3f);
  s.board = 150;
  return s;
}();

rt::Look deskTop(const View& v) {
  rt::Look out = roomShell(kDeskTop, v);
  // The desk's front edge, at the foot of the bled stage.
  rect(out, {kBledLeft, v.horizon - 4, kBledRight - kBledLeft, 5}, mix(kDeskStyle.wood, kBlack, 0.35f));
  return out;
}

// ---- the tile grid -----------------------------------------------------------------------

rt::Rect tileRect(int k) {
  const int row = (k - 1) / 5, col = (k - 1) % 5;
  return {kGridLeft + static_cast<float>(col) * (kTile + kTileGap), kGridTop + static_cast<float>(row) * (kTile + kTileGap),
          kTile, kTile};
}

// The chest's front, close up: grained planks either side of the inset panel, brass bands at
// its corners, lit from the window at the left.
rt::Look tileBoard() {
  const View v{.horizon = 470, .eye = {370, 200}, .light = {.at = {-160, 60}, .colour = kDaylight}};
  rt::Look out = roomShell(kRoom, v);
  const float side = 5 * kTile + 4 * kTileGap;
  const std::size_t from = out.size();
  const float h = kBledBottom - kBledTop;
  rect(out, {90, kBledTop, 560, h}, kP.wood);
  for (float x : {90.0f, 614.0f}) rect(out, {x, kBledTop, 36, h}, kP.metal, mix(kP.metal, kBlack, 0.35f), 1.5f);
  sideLightAt(out, from, 90, 0, 650, 0);
  for (float y = kBledTop + 20; y < kBledBottom; y += 120) {
    line(out, {126, y}, {614, y}, mix(kP.wood, kP.woodDark, 0.55f), 2);
    for (float g = 22; g < 110; g += 26) line(out, {126, y + g}, {614, y + g + 4}, mix(kP.wood, kP.woodDark, 0.2f), 1);
  }
  contactShadowAt(out, kGridLeft - 40, kGridTop - 30, side + 80, side + 80, 0.45f);
  roundRect(out, {kGridLeft - 22, kGridTop - 22, side + 44, side + 44}, 14, kP.woodDark, mix(kP.woodDark, kBlack, 0.4f), 3);
  roundRect(out, {kGridLeft - 10, kGridTop - 10, side + 20, side + 20}, 8, mix(kTileDark, kBlack, 0.4f));
  for (int k = 1; k <= 25; ++k) {
    const rt::Rect r = tileRect(k);
    roundRect(out, r, 12, kTileDark, mix(kTileDark, kBlack, 0.5f), 2);
    roundRect(out, {r.x + 6, r.y + 5, r.w - 12, r.h * 0.3f}, 8, mix(kTileDark, kWhite, 0.12f));
  }
  return out;
}

// ---- the laptop keypad ---------------------------------------------------------------------

// The keypad's buttons: the game's own button, in the laptop screen's cool blue.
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

struct KeypadLayout {
  rt::Rect screen, display, wrongTag, ok, reset;
  std::array<rt::Rect, 9> keys;
};

KeypadLayout keypadLayout() {
  KeypadLayout k;
  k.screen = laptopScreen(kOpenLaptop);
  const rt::Rect& s = k.screen;
  constexpr float kKey = 60, kGap = 8, kMargin = 20;
  const float colX = s.x + kMargin + 3 * kKey + 2 * kGap + 16;
  const float colW = s.x + s.w - kMargin - colX;
  // The display over the digit keys; beside it, over the key column, the wrong mark's tag.
  k.display = {s.x + kMargin, s.y + 12, colX - 8 - (s.x + kMargin), 52};
  k.wrongTag = {colX, k.display.y, colW, k.display.h};
  const float top = k.display.y + k.display.h + 12;
  for (int i = 0; i < 9; ++i)
    k.keys[static_cast<std::size_t>(i)] = {s.x + kMargin + static_cast<float>(i % 3) * (kKey + kGap),
                                           top + static_cast<float>(i / 3) * (kKey + kGap), kKey, kKey};
  k.reset = {colX, top, colW, kKey};
  k.ok = {colX, top + kKey + kGap, colW, 2 * kKey + kGap};
  return k;
}

rt::Look screenGlow(rt::Rect s) {
  rt::Look out;
  rect(out, s, kScreenBlue);
  faint(out, rt::PrimKind::Ellipse, {s.x + s.w * 0.04f, s.y + s.h * 0.04f, s.w * 0.6f, s.h * 0.6f}, 0x3F88B5, 0.22f);
  return out;
}

void checkContent(const Room1Content& c) {
  if (c.laptopPassword.size() != 4 ||
      !std::all_of(c.laptopPassword.begin(), c.laptopPassword.end(), [](char d) { return d >= '1' && d <= '9'; }))
    throw std::invalid_argument("room 1's password must be four digits 1 to 9, not \"" + std::string(c.laptopPassword) +
                                "\"");
  for (std::size_t i = 0; i < c.gridTiles.size(); ++i) {
    const int t = c.gridTiles[i];
    if (t < 1 || t > 25) throw std::invalid_argument("room 1's box has tiles 1 to 25, not " + std::to_string(t));
    for (std::size_t j = 0; j < i; ++j)
      if (c.gridTiles[j] == t) throw std::invalid_argument("room 1's tile " + std::to_string(t) + " is given twice");
  }
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  return beginScreen(stage, n, caption, std::move(background), "back_btn1");
}

// ---- screens ---------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room1Content& c) {
  rt::Look bg = roomShell(kRoom, kMain);
  sunlitWindow(bg, kMainWindow, kMain.horizon);
  add(bg, rug({104, 352, 312, 60}, mix(kP.accent, kP.paper, 0.35f)));
  footShadow(bg, kMain, {kMainSofa, kSofaStyle.depth});
  footShadow(bg, kMain, {kMainLampTable, kMainLampDepth}, 0.3f);
  footShadow(bg, kMain, {kMainDesk, kDeskStyle.depth}, 0.3f);
  footShadow(bg, kMain, {kMainChest, kChestStyle.depth});
  add(bg, table(kMain, kMainDesk, kDeskStyle));
  rt::ScreenDef& s = beginMainView(stage, 10, "Living room", std::move(bg));

  // The pictures are the clue and keep their colours. Then the furniture, the lamp table first:
  // the sofa stands between it and the eye.
  place(s, "picsbtn_1", kMainGallery, gallery(kMainGallery, c, false));
  CabinetStyle lampTable = kLampTableStyle;
  lampTable.depth = kMainLampDepth;
  place(s, "lampbtn_1", kMainLampSpot, lampAndTable(kMain, kMainLampTable, lampTable, kMainLamp, -1));
  rt::Look sofaLook = sofa(kMain, kMainSofa, kSofaStyle);
  for (int i = 0; i < 3; ++i)
    add(sofaLook, pillow(sofaCushion(kMain, kMainSofa, kSofaStyle, i, 3), kPillowColours[static_cast<std::size_t>(i)]));
  place(s, "sofabtn_1", kMainSofa, std::move(sofaLook));
  place(s, "doorbtn_1", kMainDoor, door(kMain, kMainDoor, kDoorStyle));
  rt::Look laptop;
  block(laptop, kMain, {kMainLaptop, 0.14f}, 0x9AA3AD);
  place(s, "laptopbtn_1", kMainLaptopSpot, std::move(laptop));
  place(s, "boxbtn_1", kMainChestSpot, chest(kMain, kMainChest, kChestStyle, false));
}

void picturesView(rt::Stage& stage, const Room1Content& c) {
  rt::Look bg = roomShell(kRoom, kWall);
  add(bg, gallery({0, 0, kItemBar.x, 480}, c, true));
  begin(stage, 11, "Pictures", std::move(bg));
}

// The sofa with the given cushion raised (-1: none), and key 1 under the left one if it is
// still there. The window's light falls on it from the right.
void sofaView(rt::Stage& stage, int n, std::string_view caption, int raised, bool keyThere) {
  SofaStyle style = kSofaStyle;
  style.depth = 0.24f;
  rt::Look bg = roomShell(kRoom, kSofaView);
  add(bg, rug({30, 390, 670, 110}, mix(kP.accent, kP.paper, 0.35f)));
  // The lamp table at its left, as the room's main view has it, just in view.
  const rt::Rect table{-226, 150, 236, 270};
  footShadow(bg, kSofaView, {table, 0.2f});
  add(bg, lampAndTable(kSofaView, table, kLampTableStyle, {-176, -40, 190, 210}, -1));
  footShadow(bg, kSofaView, {kSofa, style.depth}, 0.5f);
  add(bg, sofa(kSofaView, kSofa, style));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  for (int i = 0; i < 3; ++i) {
    const rt::Rect seat = sofaCushion(kSofaView, kSofa, style, i, 3);
    const rt::Rgb colour = kPillowColours[static_cast<std::size_t>(i)];
    std::string name = numbered("pillow", i + 1, "btn_1");
    if (i != raised) {
      place(s, name, seat, pillow(seat, colour));
      continue;
    }
    // Where the cushion sat: the dent it left, and what it hid.
    contactShadowAt(s.background, seat.x, seat.y + seat.h - 30, seat.w, 44, 0.35f);
    if (keyThere) {
      const rt::Point at = onQuad(sofaSeat(kSofaView, kSofa, style), 0.5f / 3, 0.45f);
      const rt::Rect k{at.x - seat.w * 0.55f, at.y - 26, seat.w * 1.1f, 52};
      place(s, "getkey1btn_1", k, itemLying(k, "Key1", seat.w * 1.05f, 0.55f));
    }
    const rt::Rect up{seat.x, seat.y - kPillowLift, seat.w, seat.h};
    rt::Look look;
    contactShadowAt(look, up.x + 6, up.y + up.h - 10, up.w - 12, 22, 0.25f);
    add(look, pillow(up, colour));
    place(s, name + "b", up, std::move(look));
  }
}

// Seen from above, lit by its own lamp: the drawer, open or shut, and the CD lying in it.
void lampTableView(rt::Stage& stage, int n, std::string_view caption, bool open, bool cdThere) {
  const View& v = kLampView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, landscape({60, 40, 110, 90}));
  spiderPlant(bg, v, {560, 210, 130, 210});
  footShadow(bg, v, {kLampTable, kLampTableStyle.depth}, 0.28f);
  add(bg, lampAndTable(v, kLampTable, kLampTableStyle, kLampOnTable, open ? 0 : -1));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect front = open ? cabinetDrawerOut(v, kLampTable, kLampTableStyle, 0) : cabinetDrawer(kLampTable, kLampTableStyle, 0);
  place(s, open ? "closedrwr1btn_1" : "opendrwr1btn_1", front, drawerFace(v, kLampTable, kLampTableStyle, 0, open));
  if (cdThere) {
    const rt::Point c = onQuad(cabinetDrawerFloor(v, kLampTable, kLampTableStyle, 0), 0.5f, 0.5f);
    const rt::Rect spot{c.x - 60, c.y - 34, 120, 60};
    place(s, "getcdbtn_1", spot, itemLying(spot, "CD1", 86, 0.5f));
  }
}

void laptopClosedView(rt::Stage& stage) {
  // Seen from above, the desk fills most of the view and the laptop lies flat on it.
  rt::Look bg = deskTop(kDeskView);
  contactShadowAt(bg, 594, 306, 96, 32, 0.45f);
  add(bg, mug({604, 250, 70, 80}));
  rt::ScreenDef& s = begin(stage, 20, "Laptop", std::move(bg));
  rt::Look laptop = laptopClosed(kClosedLaptop, kP);
  shade(laptop, 0, kClosedLaptop, kDeskView.light);
  place(s, "openlap_1", kClosedLaptop, std::move(laptop));
}

// The open laptop on the desk, with its mug; the keypad and the unlocked screen share it.
rt::Look openLaptopOnDesk() {
  rt::Look bg = deskTop(kKeypadView);
  contactShadowAt(bg, 610, 310, 96, 32, 0.45f);
  contactShadowAt(bg, kOpenLaptop.x - 20, kOpenLaptop.y + kOpenLaptop.h - 30, kOpenLaptop.w + 40, 56, 0.5f);
  add(bg, mug({620, 250, 70, 80}));
  add(bg, laptopOpen(kOpenLaptop, kScreenBlue, kP));
  return bg;
}

void laptopKeypadView(rt::Stage& stage, const rt::WidgetClass& keypad) {
  rt::ScreenDef& s = begin(stage, 21, "Laptop keypad", openLaptopOnDesk());
  const rt::Rect screen = laptopScreen(kOpenLaptop);
  s.things.push_back(rt::widgetNode("laptop_mc", screen, keypad, screenGlow(screen)));
}

void laptopSolvedView(rt::Stage& stage) {
  const Palette& sp = screenPalette();
  rt::Look bg = openLaptopOnDesk();
  const rt::Rect sc = laptopScreen(kOpenLaptop);
  add(bg, screenGlow(sc));
  // A tick in a green disc over the word, then the hint with a picture of the box.
  const rt::Point c{sc.x + sc.w / 2, sc.y + 62};
  ellipse(bg, {c.x - 34, c.y - 34, 68, 68}, 0x4CAF6A);
  line(bg, {c.x - 16, c.y + 2}, {c.x - 4, c.y + 14}, kWhite, 7);
  line(bg, {c.x - 4, c.y + 14}, {c.x + 18, c.y - 12}, kWhite, 7);
  text(bg, {sc.x, sc.y + 104, sc.w, 44}, "Unlocked", 36, sp.paper, rt::Align::Centre, true);
  text(bg, {sc.x, sc.y + 152, sc.w, 30}, "The box hides a key", 22, mix(sp.paper, sp.accent, 0.25f), rt::Align::Centre);
  add(bg, chestIcon({c.x - 40, sc.y + 194, 80, 64}));
  begin(stage, 27, "Laptop (unlocked)", std::move(bg));
}

void chestView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room1Content& c) {
  const View& v = kBoxView;
  ChestStyle style = kChestStyle;
  style.depth = 0.42f;
  rt::Look bg = roomShell(kRoom, v);
  sunlitWindow(bg, kBoxWindow, v.horizon);
  spiderPlant(bg, v, {596, 160, 120, 200});
  footShadow(bg, v, {kChest, style.depth}, 0.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  rt::Look box = chest(v, kChest, style, open);
  const rt::Rect front = chestFront(kChest, style);
  add(box, chestPanel(front, c, open));
  if (!open) {
    const Quad top = blockFaces(v, {{kChest.x, kChest.y, kChest.w, front.y - kChest.y}, style.depth}).top;
    place(s, "openbox_1", {kChest.x, top[0].y, kChest.w, kChest.y + kChest.h - top[0].y}, std::move(box));
    // Once its tiles have opened the box, the panel stays lit.
    place(s, "boxsolved_1", front, chestPanel(front, c, true), true).visible = false;
    return;
  }
  // Open: the chest itself is scenery; the raised lid closes it, and key 2 lies on its floor.
  add(s.background, box);
  place(s, "closebox_1", bounds(chestLid(v, kChest, style)));
  if (keyThere) {
    const rt::Point k = onQuad(chestFloor(v, kChest, style), 0.5f, 0.45f);
    const rt::Rect spot{k.x - 80, k.y - 30, 160, 60};
    place(s, "getkey2btn_1", spot, itemLying(spot, "Key2", 120, 0.5f));
  }
}

void tileGridView(rt::Stage& stage) {
  rt::ScreenDef& s = beginScreen(stage, 25, "Box tiles", tileBoard(), "back_btn2");
  for (int k = 1; k <= 25; ++k) place(s, numbered("box1btn_", k), tileRect(k), litTile(tileRect(k))).opacity = 0;
}

// The door in its wall, lit from the window at its left; the open door's doorway is drawn
// over its leaf.
rt::ScreenDef& doorView(rt::Stage& stage, int n, std::string_view caption, bool open) {
  const View& v = kDoorView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, landscape({36, 90, 120, 150}));
  spiderPlant(bg, v, {528, 250, 130, 180});
  footShadow(bg, v, {{kDoor.x, kDoor.y + kDoor.h - 4, kDoor.w, 4}, 0.02f}, 0.3f);
  if (!open) add(bg, door(v, kDoor, kDoorStyle));
  else rect(bg, kDoor, kDoorStyle.frame, mix(kDoorStyle.frame, kBlack, 0.4f), 1.5f);
  return begin(stage, n, caption, std::move(bg));
}

void doorClosedView(rt::Stage& stage) {
  rt::ScreenDef& s = doorView(stage, 26, "Door", false);
  place(s, "opendoor_1", doorOpening(kDoor));
}

void doorOpenView(rt::Stage& stage) {
  rt::ScreenDef& s = doorView(stage, 28, "Door (open)", true);
  const rt::Rect way = doorOpening(kDoor);
  // The garage's cold strip light, spilling onto the floorboards in front of the doorway.
  polygon(s.background, {{way.x, way.y + way.h}, {way.x + way.w, way.y + way.h}, {way.x + way.w + 70, kBledBottom}, {way.x - 70, kBledBottom}},
          0xF2F6FF);
  s.background.back().alpha = 0.4f;

  // Beyond the door, the garage of the next level: block wall, concrete floor, its light, and
  // the way on marked by a dark wooden sign.
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xC9CCC8, 0x8D8F8C, 0.76f);
  for (float y = way.y + 36; y < way.y + way.h * 0.76f; y += 36) line(beyond, {way.x, y}, {way.x + way.w, y}, 0xAEB2AE, 1.5f);
  jambShade(beyond, way);
  Palette sign = kP;
  sign.accent = kP.woodDark;
  nextLevelSign(beyond, way, sign);

  place(s, "closedoor_1", doorSwungRect(kDoorView, kDoor), doorSwung(kDoorView, kDoor, kDoorStyle));
  place(s, "golevel2_1", way, std::move(beyond));
}

}  // namespace

void laptopKeypad(rt::WidgetClass& cls) {
  if (cls.name.empty()) cls.name = "laptop_mc_366";
  if (cls.states.empty()) cls.states.resize(1);
  if (cls.states.size() != 1)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 1");
  const Palette& sp = screenPalette();
  const KeypadLayout k = keypadLayout();

  rt::Look displayLook;
  roundRect(displayLook, k.display, 8, 0xE8F1F6, 0x0E2433, 2);
  rt::TextStyle digits{.fontSize = 40, .ink = 0x123044, .align = rt::Align::Centre, .bold = true};

  rt::NodeDef wp = rt::picture("wp_1", wrongMarkRect(k.display, k.wrongTag), wrongMark(k.display, k.wrongTag));
  wp.opacity = 0;

  auto& parts = cls.states[0].parts;
  parts.clear();
  parts.push_back(rt::textDisplay("pass1_txt", k.display, "", digits, std::move(displayLook)));
  for (int d = 1; d <= 9; ++d) {
    const rt::Rect r = k.keys[static_cast<std::size_t>(d - 1)];
    parts.push_back(rt::hotspot(numbered("num", d, "_1"), r, button(r, std::to_string(d), sp)));
  }
  parts.push_back(rt::hotspot("passresetbtn_1", k.reset, button(k.reset, "C", sp)));
  parts.push_back(rt::hotspot("passokbtn_1", k.ok, button(k.ok, "OK")));
  // Last, so that when it shows its frame lies over the display's edge.
  parts.push_back(std::move(wp));
}

void room1(rt::Stage& stage, const Room1Content& content, const rt::WidgetClass& laptopKeypadClass) {
  checkContent(content);
  later(stage, 10, [&] { mainView(stage, content); });
  later(stage, 11, [&] { picturesView(stage, content); });
  later(stage, 12, [&] { sofaView(stage, 12, "Sofa", -1, false); });
  later(stage, 13, [&] { sofaView(stage, 13, "Sofa (left pillow up, key)", 0, true); });
  later(stage, 14, [&] { sofaView(stage, 14, "Sofa (left pillow up)", 0, false); });
  later(stage, 15, [&] { sofaView(stage, 15, "Sofa (middle pillow up)", 1, false); });
  later(stage, 16, [&] { sofaView(stage, 16, "Sofa (right pillow up)", 2, false); });
  later(stage, 17, [&] { lampTableView(stage, 17, "Lamp table", false, false); });
  later(stage, 18, [&] { lampTableView(stage, 18, "Drawer (open, CD)", true, true); });
  later(stage, 19, [&] { lampTableView(stage, 19, "Drawer (open)", true, false); });
  later(stage, 20, [&] { laptopClosedView(stage); });
  later(stage, 21, [&] { laptopKeypadView(stage, laptopKeypadClass); });
  later(stage, 22, [&] { chestView(stage, 22, "Box", false, false, content); });
  later(stage, 23, [&] { chestView(stage, 23, "Box (open, key)", true, true, content); });
  later(stage, 24, [&] { chestView(stage, 24, "Box (open)", true, false, content); });
  later(stage, 25, [&] { tileGridView(stage); });
  later(stage, 26, [&] { doorClosedView(stage); });
  later(stage, 27, [&] { laptopSolvedView(stage); });
  later(stage, 28, [&] { doorOpenView(stage); });
}

}  // namespace art
