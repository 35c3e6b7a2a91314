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

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kAppleRed = 0xD9453B;
constexpr rt::Rgb kLeafGreen = 0x5E9B5A;
constexpr rt::Rgb kTileDark = 0x3B2C24;
constexpr rt::Rgb kTileLit = kLitTileFace;
constexpr rt::Rgb kScreenBlue = 0x1F3B4D;
// Daylight through the window, warm.
constexpr rt::Rgb kDaylight = 0xFFF1CC;
constexpr float kLeft = -rt::kBleed, kBledW = rt::kStageWidth + 2 * rt::kBleed;

// A warm living room: cream wallpaper, honey floorboards, a teal sofa.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xF1DDB8,
      .floor = 0xB9875A,
      .wood = 0xA8693C,
      .woodDark = 0x5E3A21,
      .metal = 0xD9A441,
      .fabric = 0x4F8A8B,
      .accent = 0xC4623D,
      .ink = 0x4A3222,
      .paper = 0xFFF9EF,
  };
  return p;
}

// The three cushions, left to right.
constexpr std::array<rt::Rgb, 3> kPillowColours{0xE0A43A, 0xC4623D, 0xE9DDC4};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainGallery{128, 38, 252, 156};
constexpr rt::Rect kMainSofa{122, 206, 272, 136};
constexpr rt::Rect kMainLamp{20, 150, 92, 112};
constexpr rt::Rect kMainLampTable{20, 256, 92, 84};
constexpr rt::Rect kMainLampSpot{16, 150, 100, 190};
constexpr rt::Rect kMainDesk{412, 262, 176, 80};
constexpr rt::Rect kMainLaptop{448, 234, 104, 30};
constexpr rt::Rect kMainLaptopSpot{440, 212, 120, 52};
constexpr rt::Rect kMainChest{456, 354, 100, 66};
constexpr rt::Rect kMainChestSpot{450, 350, 112, 74};
constexpr rt::Rect kMainDoor{612, 84, 108, 252};
constexpr float kMainFloorY = 330;

// The pictures.
constexpr float kFrameSize = 140, kFrameGap = 24, kFrameTop = 26;
constexpr rt::Rect kPatternFrame{268, 228, 194, 194};
constexpr rt::Rect kDigitPlaque{305, 176, 120, 40};
constexpr rt::Rect kPatternPlaque{480, 300, 72, 50};

// Sofa.
constexpr rt::Rect kSofa{50, 120, 630, 280};
constexpr float kPillowLift = 112;

// Lamp table.
constexpr rt::Rect kLampTable{215, 190, 300, 240};
constexpr rt::Rect kLampOnTable{290, 20, 150, 176};
constexpr rt::Rect kCd{305, 241, 120, 60};

// Laptop.
constexpr rt::Rect kClosedLaptop{170, 150, 400, 190};
constexpr rt::Rect kOpenLaptop{150, 20, 440, 400};

// Box.
constexpr rt::Rect kChest{160, 190, 400, 230};
constexpr rt::Rect kChestKey{290, 202, 140, 48};

// Tile grid.
constexpr float kTile = 64, kTileGap = 8;
constexpr float kGridLeft = 189, kGridTop = 56;

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 410};

static_assert(!overlaps(kMainDoor, kItemBar) && kMainChestSpot.y + kMainChestSpot.h <= kBannerArea.y);
static_assert(kGridTop + 5 * kTile + 4 * kTileGap <= kBannerArea.y && kGridLeft + 5 * kTile + 4 * kTileGap <= kItemBar.x);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kChest.y + kChest.h <= kBannerArea.y);

// The wall and floor every view of the room stands in: striped paper over a skirting board,
// floorboards below, darker towards the back, and the window's light falling off from
// lx, ly (where the window, or the lamp, stands as that view sees it). floorY is where the
// wall meets the floor in that view.
rt::Look roomWalls(float floorY, float lx, float ly) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, rt::kBledStage, p.wall);
  for (float x = kLeft + 12; x < rt::kStageWidth + rt::kBleed; x += 40)
    faint(out, rt::PrimKind::Rect, {x, 0, 14, floorY}, p.accent, 0.08f);
  rect(out, {kLeft, floorY, kBledW, rt::kStageHeight - floorY}, p.floor);
  verticalFill(out, mix(p.floor, p.woodDark, 0.45f), mix(p.floor, p.paper, 0.12f));
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.4f);
  for (float y = floorY + 18; y < rt::kStageHeight; y += 22 + (y - floorY) * 0.2f)
    line(out, {kLeft, y}, {rt::kStageWidth + rt::kBleed, y}, seam, 1.5f);
  rect(out, {kLeft, floorY - 12, kBledW, 12}, mix(p.paper, p.wood, 0.2f));
  line(out, {kLeft, floorY}, {rt::kStageWidth + rt::kBleed, floorY}, p.woodDark, 1.5f);
  roomLight(out, lx, ly, 760, 560, kDaylight, 0.3f, 0.34f);
  return out;
}

// Where the light of each view stands: the window, or the lamp on its own table.
constexpr rt::Point kMainLight{500, 118}, kSofaLight{960, 40}, kLampLight{365, 110}, kDeskLight{400, -60},
    kBoxLight{95, 100}, kDoorLight{-200, 120};
// Where the window stands as the room's main view and the box see it.
constexpr rt::Rect kMainWindow{440, 62, 120, 112};
constexpr rt::Rect kBoxWindow{40, 50, 110, 110};

// The window, the daylight round it and its pool on the floorboards below.
void sunlitWindow(rt::Look& out, rt::Rect w, float floorY) {
  glowAt(out, w.x - 60, w.y - 50, w.w + 120, w.h + 100, kDaylight, 0.6f);
  glowAt(out, w.x - w.w * 0.4f, floorY + 8, w.w * 1.8f, 80, kDaylight, 0.5f);
  add(out, window(w, roomPalette()));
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
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.22f}, {r.x + r.w * 0.56f, r.y}, roomPalette().woodDark, std::max(1.5f, r.w * 0.08f));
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
  rt::Look out = pictureFrame(r, kCanvasColours[static_cast<std::size_t>(index)], roomPalette());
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
  rt::Look out = pictureFrame(r, 0xEFE6D2, roomPalette());
  add(out, tilePattern(inset(frameCanvas(r), 6), c));
  return out;
}

rt::Look laptopIcon(rt::Rect r) { return laptopOpen(r, 0x7FB7D9, roomPalette()); }

rt::Look chestIcon(rt::Rect r) { return chest({r.x, r.y + r.h * 0.08f, r.w, r.h * 0.9f}, false, roomPalette()); }

// A brass plaque with a small picture of what the pictures above it are about.
rt::Look plaque(rt::Rect r, const rt::Look& icon) {
  const Palette& p = roomPalette();
  rt::Look out;
  roundRect(out, r, 6, p.metal, mix(p.metal, p.woodDark, 0.5f), 2);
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
    const Palette& p = roomPalette();
    const float ax = kDigitPlaque.x + 78, ay = kDigitPlaque.y + kDigitPlaque.h / 2;
    line(out, {ax, ay}, {ax + 22, ay}, p.woodDark, 4);
    polygon(out, {{ax + 30, ay}, {ax + 20, ay - 8}, {ax + 20, ay + 8}}, p.woodDark);
    add(out, patternPicture(kPatternFrame, c));
    add(out, plaque(kPatternPlaque, chestIcon(inset(kPatternPlaque, 6))));
  } else {
    const float ps = 72;
    add(out, patternPicture({area.x + (area.w - ps) / 2, top + size + 14, ps, ps}, c));
  }
  return out;
}

// ---- room pieces -------------------------------------------------------------------------

rt::Look sofaWithPillows(rt::Rect s) {
  rt::Look out = sofa(s, roomPalette());
  for (int i = 0; i < 3; ++i) add(out, pillow(sofaCushion(s, i), kPillowColours[static_cast<std::size_t>(i)]));
  return out;
}

rt::Look lampAndTable(rt::Rect lamp, rt::Rect table, bool drawerOpen) {
  rt::Look out = lampTable(table, drawerOpen, roomPalette());
  add(out, tableLamp(lamp, true, roomPalette()));
  return out;
}

// The leaf of the closed door, with the keyhole key 2 opens.
rt::Look closedLeaf(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = doorLeafLook(r, p);
  const rt::Rect leaf = doorLeaf(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  add(out, keyhole({leaf.x + leaf.w - leaf.w * 0.07f - k * 0.25f, leaf.y + leaf.h * 0.52f + k * 2.2f}, k * 1.1f, p.metal,
                   p.woodDark));
  return out;
}

rt::Look closedDoor(rt::Rect r) {
  rt::Look out = door(r, roomPalette());
  add(out, closedLeaf(r));
  return out;
}

// The small tile panel on the chest's front: the lock the tile grid close-up shows. Once the
// grid is solved (the chest open) it keeps the pattern lit.
rt::Look chestPanel(rt::Rect front, const Room1Content& c, bool lit) {
  rt::Look out;
  const float s = front.h * 0.56f;
  const rt::Rect panel{front.x + (front.w - s) / 2, front.y + front.h * 0.36f, s, s};
  roundRect(out, inset(panel, -4), 5, roomPalette().woodDark);
  add(out, tilePattern(panel, c, lit));
  return out;
}

// A small landscape for the frames that are only decoration.
rt::Look landscape(rt::Rect r) {
  rt::Look out = pictureFrame(r, 0xCFE6F2, roomPalette());
  const rt::Rect c = frameCanvas(r);
  ellipse(out, {c.x + c.w * 0.66f, c.y + c.h * 0.12f, c.w * 0.2f, c.w * 0.2f}, 0xF7C948);
  polygon(out, {{c.x, c.y + c.h}, {c.x + c.w * 0.35f, c.y + c.h * 0.35f}, {c.x + c.w * 0.7f, c.y + c.h}}, 0x7D9CB0);
  polygon(out, {{c.x + c.w * 0.35f, c.y + c.h}, {c.x + c.w * 0.7f, c.y + c.h * 0.5f}, {c.x + c.w, c.y + c.h * 0.8f}, {c.x + c.w, c.y + c.h}},
          0x6E9F6A);
  return out;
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
  rect(out, {r.x + r.w * 0.12f, r.y + r.h * 0.45f, r.w * 0.54f, r.h * 0.12f}, roomPalette().accent);
  return out;
}

// The desk top seen close, running off the bottom of the stage, in the window's light from
// behind it.
rt::Look deskTop(float y) {
  const Palette& p = roomPalette();
  rt::Look out = roomWalls(y, kDeskLight.x, kDeskLight.y);
  rect(out, {kLeft, y, kBledW, rt::kStageHeight - y}, p.wood);
  verticalFill(out, mix(p.wood, p.paper, 0.2f), mix(p.wood, p.woodDark, 0.3f));
  // The grain runs towards the viewer, spreading.
  for (int i = -3; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 7.0f;
    line(out, {60 + 680 * t, y}, {rt::kStageWidth * (t * 1.3f - 0.15f), rt::kStageHeight}, mix(p.wood, p.woodDark, 0.22f), 1.5f);
  }
  rect(out, {kLeft, y, kBledW, 6}, mix(p.wood, p.woodDark, 0.35f));
  return out;
}

// ---- the tile grid -----------------------------------------------------------------------

rt::Rect tileRect(int k) {
  const int row = (k - 1) / 5, col = (k - 1) % 5;
  return {kGridLeft + static_cast<float>(col) * (kTile + kTileGap), kGridTop + static_cast<float>(row) * (kTile + kTileGap),
          kTile, kTile};
}

rt::Look tileBoard() {
  const Palette& p = roomPalette();
  rt::Look out = roomWalls(470, -160, 60);
  const float side = 5 * kTile + 4 * kTileGap;
  // The chest's front, close up: grained planks either side of the inset panel, lit from the
  // window at the left.
  const std::size_t from = out.size();
  rect(out, {90, 0, 560, 480}, p.wood);
  rect(out, {90, 0, 36, 480}, p.metal, mix(p.metal, kBlack, 0.35f), 1.5f);
  rect(out, {614, 0, 36, 480}, p.metal, mix(p.metal, kBlack, 0.35f), 1.5f);
  sideLightAt(out, from, 90, 0, 650, 0);
  for (float y = 60; y < 480; y += 120) {
    line(out, {126, y}, {614, y}, mix(p.wood, p.woodDark, 0.55f), 2);
    for (float g = 22; g < 110; g += 26)
      line(out, {126, y + g}, {614, y + g + 4}, mix(p.wood, p.woodDark, 0.2f), 1);
  }
  contactShadowAt(out, kGridLeft - 40, kGridTop - 30, side + 80, side + 80, 0.45f);
  roundRect(out, {kGridLeft - 22, kGridTop - 22, side + 44, side + 44}, 14, p.woodDark, mix(p.woodDark, kBlack, 0.4f), 3);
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
    Palette s = roomPalette();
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

rt::NodeDef backHotspot(std::string_view name = "back_btn1") { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

// ---- screens ---------------------------------------------------------------------------

// Where the furniture of the main view stands on the floor.
constexpr std::array<rt::Rect, 4> kMainFeet{{{112, 330, 290, 26}, {16, 330, 100, 18}, {404, 332, 192, 18}, {600, 326, 130, 20}}};

void mainView(rt::Stage& stage, const Room1Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, kMainLight.x, kMainLight.y);
  sunlitWindow(bg, kMainWindow, kMainFloorY);
  add(bg, rug({112, 352, 300, 64}, mix(p.accent, p.paper, 0.35f)));
  for (const rt::Rect& r : kMainFeet) contactShadowAt(bg, r.x, r.y, r.w, r.h, 0.4f);
  add(bg, lit(desk(kMainDesk, p), kMainDesk, kMainLight));
  rt::ScreenDef& s = begin(stage, 10, "Living room", std::move(bg));

  // The menu button and the pictures first: the pictures are the clue and keep their colours.
  s.things = {
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
      rt::hotspot("picsbtn_1", kMainGallery, gallery(kMainGallery, c, false)),
      rt::hotspot("sofabtn_1", kMainSofa, sofaWithPillows(kMainSofa)),
      rt::hotspot("lampbtn_1", kMainLampSpot, lampAndTable(kMainLamp, kMainLampTable, false)),
      rt::hotspot("doorbtn_1", kMainDoor, closedDoor(kMainDoor)),
      rt::hotspot("laptopbtn_1", kMainLaptopSpot, laptopClosed(kMainLaptop, p)),
      rt::hotspot("boxbtn_1", kMainChestSpot, chest(kMainChest, false, p)),
  };
  lightPlaced(s.things, kMainLight.x, kMainLight.y, 2);
}

void picturesView(rt::Stage& stage, const Room1Content& c) {
  rt::Look bg = roomWalls(450, kSofaLight.x, kSofaLight.y);
  add(bg, gallery({0, 0, kItemBar.x, 480}, c, true));
  rt::ScreenDef& s = begin(stage, 11, "Pictures", std::move(bg));
  s.things = {backHotspot()};
}

// The sofa with the given cushion raised (-1: none), and key 1 under the left one if it is
// still there. The window's light falls on it from the right.
void sofaView(rt::Stage& stage, int n, std::string_view caption, int raised, bool keyThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360, kSofaLight.x, kSofaLight.y);
  add(bg, rug({30, 384, 670, 96}, mix(p.accent, p.paper, 0.35f)));
  contactShadowAt(bg, kSofa.x - 10, kSofa.y + kSofa.h - 26, kSofa.w + 20, 44, 0.5f);
  // The lamp table at its left, as the room's main view has it, just in view.
  add(bg, lit(lampAndTable({-190, -12, 180, 220}, {-200, 200, 220, 196}, false), {-200, -12, 220, 408}, kSofaLight));
  add(bg, lit(sofa(kSofa, p), kSofa, kSofaLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  for (int i = 0; i < 3; ++i) {
    const rt::Rect seat = sofaCushion(kSofa, i);
    const rt::Rgb colour = kPillowColours[static_cast<std::size_t>(i)];
    std::string name = numbered("pillow", i + 1, "btn_1");
    if (i != raised) {
      s.things.push_back(rt::hotspot(name, seat, pillow(seat, colour)));
      continue;
    }
    // Where the cushion sat: the dent it left, and what it hid.
    contactShadowAt(s.background, seat.x, seat.y + seat.h - 36, seat.w, 52, 0.4f);
    const rt::Rect up{seat.x, seat.y - kPillowLift, seat.w, seat.h};
    rt::Look look;
    contactShadowAt(look, up.x + 6, up.y + up.h - 10, up.w - 12, 22, 0.25f);
    add(look, pillow(up, colour));
    s.things.push_back(rt::hotspot(name + "b", up, std::move(look)));
  }
  lightPlaced(s.things, kSofaLight.x, kSofaLight.y, 1);
  if (raised == 0 && keyThere) {
    const rt::Rect seat = sofaCushion(kSofa, 0);
    const rt::Rect k{seat.x + 8, seat.y + seat.h - 34, seat.w - 16, 50};
    s.things.push_back(rt::hotspot("getkey1btn_1", k, item(square(k, k.w - 24), "Key1")));
  }
}

// Lit from above by its own lamp.
void lampTableView(rt::Stage& stage, int n, std::string_view caption, bool open, bool cdThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380, kLampLight.x, kLampLight.y);
  add(bg, landscape({60, 70, 110, 90}));
  contactShadowAt(bg, kLampTable.x - 20, kLampTable.y + kLampTable.h - 18, kLampTable.w + 40, 36, 0.5f);
  contactShadowAt(bg, 560, 410, 130, 30, 0.4f);
  add(bg, lit(pottedPlant({568, 250, 110, 180}, p), {568, 250, 110, 180}, kLampLight));
  add(bg, lit(lampAndTable(kLampOnTable, kLampTable, open), kLampTable, kLampLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  s.things.push_back(rt::hotspot(open ? "closedrwr1btn_1" : "opendrwr1btn_1", drawerFront(kLampTable, open),
                                 lit(drawerFrontLook(kLampTable, open, p), kLampTable, kLampLight)));
  if (cdThere) s.things.push_back(rt::hotspot("getcdbtn_1", kCd, item(square(kCd, 70), "CD1")));
}

void laptopClosedView(rt::Stage& stage) {
  // Seen from above, the desk fills most of the view and the laptop lies flat on it.
  rt::Look bg = deskTop(110);
  contactShadowAt(bg, 594, 306, 96, 32, 0.45f);
  add(bg, mug({604, 250, 70, 80}));
  rt::ScreenDef& s = begin(stage, 20, "Laptop", std::move(bg));
  s.things = {backHotspot(), rt::hotspot("openlap_1", kClosedLaptop, laptopClosed(kClosedLaptop, roomPalette()))};
  lightPlaced(s.things, kDeskLight.x, kDeskLight.y, 1);
}

// The open laptop on the desk, with its mug; the keypad and the unlocked screen share it.
rt::Look openLaptopOnDesk() {
  rt::Look bg = deskTop(300);
  contactShadowAt(bg, 610, 310, 96, 32, 0.45f);
  contactShadowAt(bg, kOpenLaptop.x - 20, kOpenLaptop.y + kOpenLaptop.h - 30, kOpenLaptop.w + 40, 56, 0.5f);
  add(bg, mug({620, 250, 70, 80}));
  add(bg, laptopOpen(kOpenLaptop, kScreenBlue, roomPalette()));
  return bg;
}

void laptopKeypadView(rt::Stage& stage, const rt::WidgetClass& keypad) {
  rt::ScreenDef& s = begin(stage, 21, "Laptop keypad", openLaptopOnDesk());
  const rt::Rect screen = laptopScreen(kOpenLaptop);
  s.things = {backHotspot(), rt::widgetNode("laptop_mc", screen, keypad, screenGlow(screen))};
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
  rt::ScreenDef& s = begin(stage, 27, "Laptop (unlocked)", std::move(bg));
  s.things = {backHotspot()};
}

void chestView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room1Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(300, kBoxLight.x, kBoxLight.y);
  sunlitWindow(bg, kBoxWindow, 300);
  contactShadowAt(bg, 590, 350, 120, 30, 0.4f);
  add(bg, lit(pottedPlant({600, 200, 100, 170}, p), {600, 200, 100, 170}, kBoxLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  rt::Look box = lit(chest(kChest, open, p), kChest, kBoxLight);
  const rt::Rect front = chestFront(kChest);
  add(box, chestPanel(front, c, open));
  if (!open) {
    s.things.push_back(rt::hotspot("openbox_1", kChest, std::move(box)));
    // Once its tiles have opened the box, the panel stays lit.
    rt::NodeDef solved = rt::picture("boxsolved_1", front, chestPanel(front, c, true));
    solved.visible = false;
    s.things.push_back(std::move(solved));
    return;
  }
  // Open: the chest itself is scenery; the raised lid closes it.
  add(s.background, box);
  s.things.push_back(rt::hotspot("closebox_1", chestLid(kChest), lit(chestLidLook(kChest, p), kChest, kBoxLight)));
  if (keyThere) s.things.push_back(rt::hotspot("getkey2btn_1", kChestKey, item(square(kChestKey, 100), "Key2")));
}

void tileGridView(rt::Stage& stage) {
  rt::ScreenDef& s = begin(stage, 25, "Box tiles", tileBoard());
  s.things.push_back(backHotspot("back_btn2"));
  for (int k = 1; k <= 25; ++k) {
    rt::NodeDef tile = rt::hotspot(numbered("box1btn_", k), tileRect(k), litTile(tileRect(k)));
    tile.opacity = 0;
    s.things.push_back(std::move(tile));
  }
}

// The door in its wall, lit from the window at its left; the open door's doorway is drawn
// over its leaf.
rt::ScreenDef& doorView(rt::Stage& stage, int n, std::string_view caption) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kDoorLight.x, kDoorLight.y);
  add(bg, landscape({36, 90, 120, 150}));
  contactShadowAt(bg, 530, 410, 120, 30, 0.4f);
  contactShadowAt(bg, kDoor.x - 30, kDoor.y + kDoor.h - 20, kDoor.w + 60, 40, 0.45f);
  add(bg, lit(pottedPlant({540, 270, 100, 160}, p), {540, 270, 100, 160}, kDoorLight));
  add(bg, lit(closedDoor(kDoor), kDoor, kDoorLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things = {backHotspot()};
  return s;
}

void doorClosedView(rt::Stage& stage) {
  rt::ScreenDef& s = doorView(stage, 26, "Door");
  s.things.push_back(rt::hotspot("opendoor_1", doorLeaf(kDoor), closedLeaf(kDoor)));
  lightPlaced(s.things, kDoorLight.x, kDoorLight.y, 1);
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::ScreenDef& s = doorView(stage, 28, "Door (open)");
  const rt::Rect way = doorLeaf(kDoor);
  // The garage's cold strip light, spilling onto the floorboards in front of the doorway.
  polygon(s.background, {{way.x, way.y + way.h}, {way.x + way.w, way.y + way.h}, {way.x + way.w + 60, 480}, {way.x - 60, 480}},
          0xF2F6FF);
  s.background.back().alpha = 0.4f;

  // Beyond the door, the garage of the next level: block wall, concrete floor, its light, and
  // the way on marked by a dark wooden sign.
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xC9CCC8, 0x8D8F8C, 0.76f);
  for (float y = way.y + 36; y < way.y + way.h * 0.76f; y += 36) line(beyond, {way.x, y}, {way.x + way.w, y}, 0xAEB2AE, 1.5f);
  jambShade(beyond, way);
  Palette sign = p;
  sign.accent = p.woodDark;
  nextLevelSign(beyond, way, sign);

  // The leaf, swung into the room on its hinges at the left of the frame.
  const float nearX = way.x - 90;
  rt::Look leafLook;
  polygon(leafLook, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h}, {nearX, kDoor.y + 4}}, p.wood,
          mix(p.wood, p.woodDark, 0.55f), 2);
  const rt::Rgb panel = mix(p.wood, p.woodDark, 0.25f);
  for (float f : {0.0f, 0.52f})
    polygon(leafLook, {{way.x - 14, way.y + 30 + way.h * f}, {way.x - 14, way.y + way.h * (0.48f + f * 0.8f)},
                       {nearX + 16, way.y + way.h * (0.48f + f * 0.8f)}, {nearX + 16, way.y + 22 + way.h * f}},
            panel);
  ellipse(leafLook, {nearX + 6, way.y + way.h * 0.5f, 14, 14}, p.metal, mix(p.metal, kBlack, 0.35f), 1);
  const rt::Rect leafRect{nearX, kDoor.y + 4, way.x - nearX, way.y + way.h - kDoor.y - 4};
  s.things.push_back(rt::hotspot("closedoor_1", leafRect, std::move(leafLook)));
  lightPlaced(s.things, kDoorLight.x, kDoorLight.y, 1);
  s.things.push_back(rt::hotspot("golevel2_1", way, std::move(beyond)));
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
