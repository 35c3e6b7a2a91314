#include "art/room13.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;

// The items as the bar shows them, so what lies in the room is what the bar then holds.
constexpr rt::Rgb kCutterGreen = 0x4E9A5B;
constexpr rt::Rgb kKey1Brass = 0xE2B13C;
constexpr rt::Rgb kKey2Steel = 0xB8C2CC;
constexpr rt::Rgb kKey3Copper = 0xC07A3A;
constexpr rt::Rgb kLampOrange = 0xE58E3A;
constexpr rt::Rgb kToolBlue = 0x5B7DB1;

constexpr rt::Rgb kSteel = 0x6B7680;
constexpr rt::Rgb kSteelDark = 0x3A434B;
constexpr rt::Rgb kSteelLight = 0x9AA5AF;
constexpr rt::Rgb kTileDark = 0x2A3036;
constexpr rt::Rgb kTileLit = kLitTileFace;
constexpr rt::Rgb kGlass = 0xCFE3EE;
constexpr rt::Rgb kGlow = 0xFFE9A0;
constexpr rt::Rgb kSwitchOn = 0x4CAF6A;

// A quiet bedroom: lavender walls, walnut furniture, a blue quilt.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xDCD3E8,
      .floor = 0x8A6A4E,
      .wood = 0x8E5B3A,
      .woodDark = 0x4A2E1C,
      .metal = 0xD9A441,
      .fabric = 0x5B7DB1,
      .accent = 0xC65F7A,
      .ink = 0x2B2230,
      .paper = 0xFFF8EC,
  };
  return p;
}

constexpr rt::Rgb kPillowColour = 0xF4EEE2;

// The room's shell and its own furniture: lavender paper with a rose diamond print, walnut
// boards; a walnut bed, commode and wardrobe; a flush walnut door, a dressing gown on it.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xDCD3E8, .floor = 0x8A6A4E, .wood = 0x8E5B3A, .woodDark = 0x4A2E1C, .metal = 0xD9A441,
                .fabric = 0x5B7DB1, .accent = 0xC65F7A, .ink = 0x2B2230, .paper = 0xFFF8EC},
    .wall = WallKind::Diamonds,
    .floor = FloorKind::Boards,
    .pattern = blend(0xDCD3E8, 0xC65F7A, 0.22f),
    .skirting = blend(0xFFF8EC, 0xDCD3E8, 0.3f),
    .board = 52,
};
constexpr BedStyle kBedStyle{.wood = 0x8E5B3A, .quilt = 0x5B7DB1, .pillow = kPillowColour, .depth = 0.34f};
constexpr CabinetStyle kCommodeStyle{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 2, .pull = Pull::Bar, .depth = 0.1f, .legHeight = 0.07f};
constexpr CabinetStyle kMirrorCabinet{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 1, .pull = Pull::Bar, .depth = 0.1f, .legHeight = 0.1f};
constexpr CabinetStyle kWardrobeStyle{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 1, .columns = 2, .pull = Pull::None,
                                      .depth = 0.12f, .legHeight = 0.03f, .topBoard = 0.05f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Flush, .leaf = 0x8E5B3A, .frame = 0x4A2E1C, .metal = 0xD9A441, .keyhole = 0xC07A3A};

// ---- where things stand ------------------------------------------------------------------

// Main view: the bed's foot end comes out into the room; the rest stands against the walls.
constexpr rt::Rect kMainDoor{24, 66, 104, 254};
constexpr rt::Rect kMainPainting{168, 36, 150, 100};
constexpr rt::Rect kMainBedFoot{124, 346, 252, 70};
constexpr rt::Rect kMainBed{122, 240, 266, 176};
constexpr rt::Rect kMainMirror{398, 80, 84, 260};
constexpr rt::Rect kMainMirrorCabinet{398, 262, 84, 78};
constexpr rt::Rect kMainCommode{494, 244, 124, 98};
constexpr rt::Rect kMainLamp{518, 150, 76, 92};
constexpr rt::Rect kMainWardrobe{626, 56, 100, 286};

// Bed.
constexpr rt::Rect kBed{70, 110, 600, 300};
constexpr float kPillowLift = 110;
constexpr rt::Rect kCutterGrip{186, 200, 128, 56};
constexpr rt::Rect kPocket{418, 186, 144, 74};
constexpr rt::Rect kKey1{440, 200, 100, 48};

// Mirror.
constexpr rt::Rect kMirror{260, 16, 220, 390};
constexpr rt::Rect kNote{492, 36, 226, 214};

// Commode.
constexpr rt::Rect kCommode{190, 150, 360, 230};
constexpr rt::Rect kCommodeLamp{300, 30, 140, 120};

// Drawer 2's lock.
constexpr float kWheelW = 72, kWheelGap = 22, kWheelTop = 128, kWheelH = 92;
constexpr float kWheelLeft = 370 - (4 * kWheelW + 3 * kWheelGap) / 2;

// The lamp close up: the commode's top, the lamp's base, the whole lamp and its switch plate.
constexpr float kShelfY = 330;
constexpr rt::Rect kLampBase{290, 272, 120, 58};
constexpr rt::Rect kLampSpot{266, 230, 168, 100};
constexpr rt::Rect kLamp{270, 56, 160, 274};
constexpr rt::Rect kLampKey{296, 182, 108, 56};
constexpr rt::Rect kSwitchPlate{476, 104, 236, 222};
constexpr rt::Rect kSwitch1{502, 132, 80, 112};
constexpr rt::Rect kSwitch2{606, 132, 80, 112};
constexpr rt::Rect kLampWidget{250, 40, 470, 296};

// Painting.
constexpr rt::Rect kPainting{230, 50, 280, 210};
constexpr rt::Rect kPaintingMoved{494, 120, 226, 170};
constexpr rt::Rect kNiche{236, 70, 224, 170};

// Wardrobe.
constexpr rt::Rect kWardrobe{210, 14, 320, 410};
constexpr rt::Rect kWardrobeDoors{228, 44, 284, 356};
constexpr rt::Rect kInnerCloset{290, 250, 160, 130};
constexpr rt::Rect kRightDoorOpen{512, 28, 108, 388};
constexpr rt::Rect kPatternCard{128, 140, 96, 96};

// The inner closet close up.
constexpr rt::Rect kBox{220, 40, 300, 360};
constexpr rt::Rect kBoxFace{240, 60, 260, 320};
constexpr rt::Rect kBoxDoorOpen{520, 50, 112, 340};
constexpr rt::Rect kKey3{310, 228, 120, 50};

// Tile grid.
constexpr float kTile = 72, kTileGap = 10;
constexpr float kGridLeft = 370 - (4 * kTile + 3 * kTileGap) / 2, kGridTop = 50;

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 410};

static_assert(!overlaps(kMainWardrobe, kItemBar) && kMainBed.y + kMainBed.h <= kBannerArea.y && !overlaps(kMainBed, kMainMirror));
static_assert(kGridTop + 4 * kTile + 3 * kTileGap <= kBannerArea.y && kGridLeft + 4 * kTile + 3 * kTileGap <= kItemBar.x);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kWardrobe.y + kWardrobe.h <= kBannerArea.y);
static_assert(kSwitchPlate.x + kSwitchPlate.w <= kItemBar.x && kNote.x + kNote.w <= kItemBar.x);
static_assert(kPaintingMoved.x + kPaintingMoved.w <= kItemBar.x && kRightDoorOpen.y + kRightDoorOpen.h <= kBannerArea.y);
static_assert(kLampWidget.x + kLampWidget.w <= kItemBar.x);

// An item's icon scaled so that `part`, the share of its unit square the icon fills, covers r:
// a long thin piece then lies in the room as large as its hotspot.
rt::Look iconOver(rt::Rect r, ItemIcon what, rt::Rgb colour, rt::Rect part) {
  const float s = std::min(r.w / part.w, r.h / part.h);
  const float x0 = r.x + (r.w - part.w * s) / 2 - part.x * s, y0 = r.y + (r.h - part.h * s) / 2 - part.y * s;
  return itemIcon({x0, y0, s, s}, what, colour);
}

constexpr rt::Rect kGripPart{0.5f, 0.35f, 0.42f, 0.22f};
constexpr rt::Rect kBladePart{0.1f, 0.35f, 0.45f, 0.2f};
constexpr rt::Rect kToolPart{0.05f, 0.38f, 0.88f, 0.24f};
constexpr rt::Rect kLampPart{0.25f, 0.12f, 0.5f, 0.76f};
constexpr rt::Rect kKeyPart{0.05f, 0.3f, 0.87f, 0.43f};

// The ceiling lamp's bulb in the main view; close-ups are lit from where it lies off them.
constexpr rt::Point kMainLight{440, 44};
constexpr View kMain{.horizon = 320, .eye = {400, 170}, .light = {.at = kMainLight, .colour = 0xFFE2A8}, .ceiling = 8, .right = 740};
constexpr View kDoorView{.horizon = 420, .eye = {390, 200}, .light = {.at = {840, -60}, .colour = 0xFFE2A8}};
constexpr rt::Rgb kLampLight = 0xFFE2A8;
// Where the ceiling lamp lies for each close-up: above and off to the side it hangs on; inside
// the wardrobe the light comes in through its open doors at the left.
constexpr rt::Point kBedLight{720, -90}, kMirrorLight{380, -140}, kCommodeLight{110, -110}, kLampRoomLight{60, -120},
    kPaintingLight{820, -40}, kWardrobeLight{-20, -90}, kInsideLight{-160, 200};

// The walls every view of the room stands in: lavender paper with a small diamond print over a
// white skirting board, walnut boards below, darker towards the back, and all of it falling
// off away from the ceiling lamp at `light`.
rt::Look roomWalls(float floorY, rt::Point light) {
  const Palette& p = roomPalette();
  rt::Look out;
  const float bx = rt::kBledStage.x, bw = rt::kBledStage.w;
  rect(out, rt::kBledStage, p.wall);
  const rt::Rgb print = mix(p.wall, p.accent, 0.18f);
  for (float y = 22; y < floorY - 30; y += 44)
    for (float x = bx + 6 + static_cast<float>(static_cast<int>(y / 44) % 2) * 22; x < 960; x += 44)
      polygon(out, {{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}}, print);
  rect(out, {bx, floorY, bw, kBledBottom - floorY}, p.floor);
  verticalFill(out, mix(p.floor, kBlack, 0.25f), mix(p.floor, kWhite, 0.12f));
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.4f);
  for (float y = floorY + 16; y < kBledBottom; y += 20 + (y - floorY) * 0.2f) line(out, {bx, y}, {960, y}, seam, 1.5f);
  rect(out, {bx, floorY - 12, bw, 12}, mix(p.paper, p.wall, 0.3f));
  line(out, {bx, floorY}, {960, floorY}, p.woodDark, 2);
  rect(out, rt::kBledStage, kBlack);
  radialFill(out, light, 820, 600, kBlack, kBlack, 0, 0.34f);
  glow(out, {light.x - 300, light.y - 220, 600, 440}, kLampLight, 0.3f);
  return out;
}

// The fabric shade hanging from the ceiling, its bulb at `bulb`, the room's light.
void ceilingLamp(rt::Look& out, rt::Point bulb) {
  glow(out, {bulb.x - 130, bulb.y - 80, 260, 190}, kLampLight, 0.6f);
  line(out, {bulb.x, 0}, {bulb.x, bulb.y - 20}, roomPalette().ink, 2);
  polygon(out, {{bulb.x - 16, bulb.y - 24}, {bulb.x + 16, bulb.y - 24}, {bulb.x + 40, bulb.y + 6}, {bulb.x - 40, bulb.y + 6}},
          0xF4DCC8);
  horizontalFill(out, 0xFFF0DE, 0xC9A58E);
  ellipse(out, {bulb.x - 12, bulb.y, 24, 14}, 0xFFF8E0);
}

// A soft dark patch where a thing stands on the floor.
void standsOn(rt::Look& out, float x, float y, float w, float h, float strength = 0.38f) {
  contactShadow(out, {x, y, w, h}, strength);
}

void grain(rt::Look& out, float x, float y, float w, float h, rt::Rgb wood) {
  wavyGrain(out, x, y, w, h, wood, 0.16f, 0.45f);
}

// Inside the wardrobe, where its closet stands: walnut back boards, the hems of the clothes
// hanging above, the floor board; the light comes in through the open doors at the left.
rt::Look wardrobeInside() {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rgb back = mix(p.woodDark, p.wood, 0.35f);
  rect(out, rt::kBledStage, back);
  for (float x = -140; x < 960; x += 96) {
    line(out, {x, 0}, {x, 400}, mix(back, kBlack, 0.35f), 2);
    line(out, {x + 34, 0}, {x + 44, 400}, mix(back, kBlack, 0.15f), 1.2f);
  }
  const std::array<rt::Rgb, 5> clothes{0xC65F7A, 0x6E7FB8, 0x5E9B5A, 0xE0C05A, 0xC65F7A};
  for (std::size_t i = 0; i < clothes.size(); ++i) {
    const float x = -130 + static_cast<float>(i) * 236, low = 34 + static_cast<float>(i % 2) * 16;
    polygon(out, {{x, -4}, {x + 170, -4}, {x + 178, low}, {x - 8, low + 6}}, clothes[i], mix(clothes[i], kBlack, 0.35f), 1.5f);
  }
  rect(out, {rt::kBledStage.x, 400, rt::kBledStage.w, 80}, mix(p.wood, p.woodDark, 0.3f));
  verticalFill(out, mix(p.wood, p.woodDark, 0.6f), mix(p.wood, p.woodDark, 0.2f));
  line(out, {rt::kBledStage.x, 400}, {960, 400}, p.woodDark, 3);
  rect(out, rt::kBledStage, kBlack);
  radialFill(out, kInsideLight, 1000, 700, kBlack, kBlack, 0, 0.55f);
  return out;
}

bool designated(const Room13Content& c, int k) { return std::find(c.gridTiles.begin(), c.gridTiles.end(), k) != c.gridTiles.end(); }

// Cell k (1 to 16, row by row) of a 4 x 4 square.
rt::Rect cellOf(rt::Rect square, int k, float gap) {
  const float cell = (square.w - 3 * gap) / 4;
  const int row = (k - 1) / 4, col = (k - 1) % 4;
  return {square.x + static_cast<float>(col) * (cell + gap), square.y + static_cast<float>(row) * (cell + gap), cell, cell};
}

// A 4 x 4 field of small tiles, the designated ones lit (or all dark).
rt::Look tilePattern(rt::Rect square, const Room13Content& c, bool lit) {
  rt::Look out;
  const float gap = std::max(2.0f, square.w * 0.05f);
  roundRect(out, inset(square, -gap), gap, mix(kTileDark, kBlack, 0.3f));
  for (int k = 1; k <= 16; ++k) {
    const rt::Rect cell = cellOf(square, k, gap);
    roundRect(out, cell, cell.w * 0.15f, lit && designated(c, k) ? kTileLit : mix(kTileDark, kWhite, 0.14f));
  }
  return out;
}

// ---- the bed -----------------------------------------------------------------------------

// Where pillow i (0 = left) lies on a bed drawn in r, against the headboard.
rt::Rect bedPillow(rt::Rect r, int i) {
  const float w = r.w * 0.34f, h = r.h * 0.29f;
  const float x = i == 0 ? r.x + r.w * 0.13f : r.x + r.w * 0.53f;
  return {x, r.y + r.h * 0.24f, w, h};
}

// A double bed seen from its foot: walnut headboard, white sheet, a blue quilt folded back.
rt::Look bedFrame(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  roundRect(out, {r.x, r.y, r.w, r.h * 0.5f}, r.w * 0.04f, p.wood, edge, 2);
  roundRect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.05f, r.w * 0.92f, r.h * 0.2f}, r.w * 0.02f, mix(p.wood, p.woodDark, 0.25f));
  const rt::Rect mattress{r.x + r.w * 0.03f, r.y + r.h * 0.3f, r.w * 0.94f, r.h * 0.62f};
  roundRect(out, mattress, r.w * 0.02f, 0xF7F4EE, mix(0xF7F4EE, kBlack, 0.2f), 1.5f);
  const rt::Rect quilt{mattress.x, r.y + r.h * 0.58f, mattress.w, r.h * 0.36f};
  roundRect(out, quilt, r.w * 0.02f, p.fabric, mix(p.fabric, kBlack, 0.35f), 2);
  rect(out, {quilt.x, quilt.y, quilt.w, r.h * 0.05f}, mix(p.fabric, kWhite, 0.3f));
  for (int i = 1; i < 6; ++i) {
    const float x = quilt.x + quilt.w * static_cast<float>(i) / 6;
    line(out, {x, quilt.y + r.h * 0.07f}, {x, quilt.y + quilt.h - 3}, mix(p.fabric, kBlack, 0.15f), 1.5f);
  }
  for (float lx : {r.x + r.w * 0.03f, r.x + r.w * 0.93f}) rect(out, {lx, r.y + r.h * 0.92f, r.w * 0.04f, r.h * 0.08f}, p.woodDark);
  return out;
}

// The sewn pocket in the mattress under the right pillow; cut, it gapes open.
rt::Look pocketLook(rt::Rect r, bool cut) {
  rt::Look out;
  const rt::Rgb cloth = 0xE9E2D4, thread = 0xB0413E;
  roundRect(out, r, 8, cloth, mix(cloth, kBlack, 0.3f), 2);
  if (!cut) {
    for (float x = r.x + 10; x < r.x + r.w - 10; x += 14) line(out, {x, r.y + r.h / 2 - 4}, {x + 7, r.y + r.h / 2 + 4}, thread, 2.5f);
    return out;
  }
  ellipse(out, inset(r, 8), mix(cloth, kBlack, 0.55f));
  for (float x : {r.x + 10, r.x + r.w - 18}) line(out, {x, r.y + r.h / 2 - 3}, {x + 7, r.y + r.h / 2 + 3}, thread, 2.5f);
  return out;
}

// ---- the mirror --------------------------------------------------------------------------

struct MirrorLayout {
  rt::Rect glass, cabinet, shut, pulled, inside;
};

MirrorLayout mirrorLayout(rt::Rect r) {
  MirrorLayout m;
  m.glass = {r.x + r.w * 0.1f, r.y + r.h * 0.03f, r.w * 0.8f, r.h * 0.6f};
  m.cabinet = {r.x, r.y + r.h * 0.66f, r.w, r.h * 0.32f};
  m.shut = {r.x + r.w * 0.1f, m.cabinet.y + m.cabinet.h * 0.18f, r.w * 0.8f, m.cabinet.h * 0.42f};
  m.pulled = {m.shut.x - m.shut.w * 0.05f, m.shut.y + m.shut.h * 0.95f, m.shut.w * 1.1f, m.shut.h * 1.08f};
  m.inside = {m.shut.x + m.shut.w * 0.1f, m.shut.y - 4, m.shut.w * 0.8f, m.pulled.y - m.shut.y};
  return m;
}

rt::Look frontLook(rt::Rect f, bool withKeyhole, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  rect(out, f, mix(p.wood, kWhite, 0.06f), edge, 2);
  rect(out, inset(f, std::max(3.0f, f.h * 0.1f)), mix(p.wood, p.woodDark, 0.12f));
  const float m = std::max(3.0f, f.h * 0.1f);
  if (f.h > 30) grain(out, f.x + m, f.y + m, f.w - 2 * m, f.h - 2 * m, p.wood);
  const float hw = f.w * 0.24f, hh = std::max(4.0f, f.h * 0.1f);
  roundRect(out, {f.x + (f.w - hw) / 2, f.y + f.h * 0.22f, hw, hh}, hh / 2, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  if (withKeyhole) add(out, keyhole({f.x + f.w / 2, f.y + f.h * 0.64f}, std::max(5.0f, f.h * 0.2f), p.metal, p.woodDark));
  return out;
}

// The drawer's sides and bottom between its slot and its pulled-out front.
void drawerSides(rt::Look& out, rt::Rect shut, rt::Rect pulled, const Palette& p) {
  rect(out, shut, mix(p.woodDark, kBlack, 0.5f));
  polygon(out, {{shut.x, shut.y}, {shut.x + shut.w, shut.y}, {pulled.x + pulled.w, pulled.y}, {pulled.x, pulled.y}}, p.woodDark);
  polygon(out, {{shut.x + shut.w * 0.03f, shut.y + shut.h * 0.1f}, {shut.x + shut.w * 0.97f, shut.y + shut.h * 0.1f},
                {pulled.x + pulled.w * 0.95f, pulled.y}, {pulled.x + pulled.w * 0.05f, pulled.y}},
          mix(p.wood, p.paper, 0.45f));
}

// The stand's oval mirror in its frame, on the post down to the cabinet it stands on.
rt::Look mirrorGlass(rt::Rect r, const Palette& p) {
  rt::Look out;
  const MirrorLayout m = mirrorLayout(r);
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  rect(out, {r.x + r.w * 0.46f, m.glass.y + m.glass.h - 6, r.w * 0.08f, m.cabinet.y - m.glass.y - m.glass.h + 8}, p.woodDark);
  ellipse(out, inset(m.glass, -r.w * 0.05f), p.wood, edge, 2);
  ellipse(out, m.glass, kGlass, mix(kGlass, kBlack, 0.3f), 1.5f);
  faint(out, rt::PrimKind::Ellipse, {m.glass.x + m.glass.w * 0.15f, m.glass.y + m.glass.h * 0.1f, m.glass.w * 0.3f, m.glass.h * 0.5f},
        kWhite, 0.5f);
  return out;
}

// A standing mirror on a small cabinet with one drawer; `open` draws the drawer's sides only
// (its pulled-out front is placed apart, as a hotspot or as scenery).
rt::Look mirrorStand(rt::Rect r, bool open, const Palette& p) {
  rt::Look out = mirrorGlass(r, p);
  const MirrorLayout m = mirrorLayout(r);
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  rect(out, m.cabinet, p.wood, edge, 2);
  rect(out, {m.cabinet.x - 4, m.cabinet.y, m.cabinet.w + 8, 8}, mix(p.wood, p.woodDark, 0.35f));
  for (float lx : {m.cabinet.x + 4, m.cabinet.x + m.cabinet.w - 14})
    rect(out, {lx, m.cabinet.y + m.cabinet.h, 10, r.h * 0.02f}, p.woodDark);
  if (open) drawerSides(out, m.shut, m.pulled, p);
  else add(out, frontLook(m.shut, false, p));
  return out;
}

// The lamp's note: the switch taps in order, as numbered discs, two rows.
rt::Look switchNote(rt::Rect r, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look out;
  polygon(out, {{r.x + 4, r.y + 6}, {r.x + r.w, r.y}, {r.x + r.w - 4, r.y + r.h}, {r.x, r.y + r.h - 4}}, p.paper,
          mix(p.paper, kBlack, 0.3f), 1.5f);
  faint(out, rt::PrimKind::Rect, {r.x + r.w / 2 - 24, r.y - 8, 48, 18}, 0xF2E6B0, 0.8f);
  text(out, {r.x + 10, r.y + 12, r.w - 20, 28}, "Lamp switches", 22, p.ink, rt::Align::Centre, true);
  const std::vector<int> path = lampPath(c);
  const std::size_t perRow = (path.size() + 1) / 2;
  const float d = 38, gap = 6;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const std::size_t row = i / perRow, col = i % perRow;
    const std::size_t inRow = row == 0 ? perRow : path.size() - perRow;
    const float left = r.x + (r.w - static_cast<float>(inRow) * (d + gap) + gap) / 2;
    const rt::Rect disc{left + static_cast<float>(col) * (d + gap), r.y + 56 + static_cast<float>(row) * (d + 14), d, d};
    ellipse(out, disc, path[i] == 1 ? 0x3F6FB5 : 0xB5503F, mix(p.ink, kWhite, 0.2f), 1.5f);
    text(out, disc, std::to_string(path[i]), 26, kWhite, rt::Align::Centre, true);
  }
  // An arrow under the rows: read them left to right, top row first.
  const float ay = r.y + r.h - 36;
  line(out, {r.x + 40, ay}, {r.x + r.w - 56, ay}, p.ink, 3);
  polygon(out, {{r.x + r.w - 40, ay}, {r.x + r.w - 56, ay - 9}, {r.x + r.w - 56, ay + 9}}, p.ink);
  return out;
}

// ---- the commode and the lamp ------------------------------------------------------------

struct CommodeLayout {
  std::array<rt::Rect, 2> shut, pulled, inside;
};

CommodeLayout commodeLayout(rt::Rect r) {
  CommodeLayout c;
  const float top = r.h * 0.11f, gap = r.h * 0.04f, h = (r.h - top - r.h * 0.06f - gap) / 2;
  for (std::size_t i = 0; i < 2; ++i) {
    const rt::Rect s{r.x + r.w * 0.07f, r.y + top + static_cast<float>(i) * (h + gap), r.w * 0.86f, h};
    c.shut[i] = s;
    c.pulled[i] = {s.x - s.w * 0.03f, s.y + s.h * 0.96f, s.w * 1.06f, i == 0 ? s.h * 1.06f : s.h * 0.72f};
    c.inside[i] = {s.x + s.w / 2 - 70, s.y + 4, 140, c.pulled[i].y - s.y - 6};
  }
  return c;
}

// Where drawer 2's four small digit wheels sit on its front f.
rt::Rect miniLockRect(rt::Rect f) {
  const float w = std::max(6.0f, f.h * 0.16f), h = w * 1.3f, gap = w * 0.3f;
  return {f.x + f.w / 2 - (4 * w + 5 * gap) / 2, f.y + f.h * 0.64f - h / 2 - gap, 4 * w + 5 * gap, h + 2 * gap};
}

// The small wheels in r, showing `digits` (blank while the lock is as placed: at this size
// the player reads them on the lock itself).
rt::Look miniLock(rt::Rect r, std::string_view digits) {
  rt::Look out;
  const float gap = r.h * 0.3f / 1.9f, w = (r.w - 5 * gap) / 4;
  roundRect(out, r, gap, kSteelDark);
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect d{r.x + gap + static_cast<float>(i) * (w + gap), r.y + gap, w, r.h - 2 * gap};
    rect(out, d, kWhite);
    if (i < digits.size()) text(out, d, std::string(1, digits[i]), d.h * 0.9f, roomPalette().ink, rt::Align::Centre, true);
  }
  return out;
}

// Drawer 2's front carries four small digit wheels; drawer 1's a keyhole.
rt::Look commodeDrawerFace(rt::Rect f, int k, const Palette& p, std::string_view digits = {}) {
  rt::Look out = frontLook(f, k == 1, p);
  if (k == 2) add(out, miniLock(miniLockRect(f), digits));
  return out;
}

// The commode with drawer `open` (0: none) pulled out; the pulled front is placed apart.
rt::Look commode(rt::Rect r, int open, const Palette& p) {
  rt::Look out;
  const CommodeLayout c = commodeLayout(r);
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  for (float lx : {r.x + r.w * 0.04f, r.x + r.w * 0.9f}) rect(out, {lx, r.y + r.h - 2, r.w * 0.06f, r.h * 0.07f}, p.woodDark);
  roundRect(out, r, 6, p.wood, edge, 2);
  roundRect(out, {r.x - r.w * 0.02f, r.y, r.w * 1.04f, r.h * 0.06f}, 3, mix(p.wood, p.woodDark, 0.35f), edge, 2);
  for (int k = 1; k <= 2; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (k == open) drawerSides(out, c.shut[i], c.pulled[i], p);
    else if (!(open == 1 && k == 2)) add(out, commodeDrawerFace(c.shut[i], k, p));
  }
  return out;
}

// The lamp's brass base with its empty socket and the cord to the switch plate.
rt::Look lampBase(rt::Rect b, const Palette& p) {
  rt::Look out;
  ellipse(out, {b.x, b.y + b.h * 0.55f, b.w, b.h * 0.45f}, mix(p.metal, kBlack, 0.25f));
  roundRect(out, {b.x + b.w * 0.08f, b.y + b.h * 0.35f, b.w * 0.84f, b.h * 0.45f}, b.h * 0.2f, p.metal,
            mix(p.metal, kBlack, 0.4f), 1.5f);
  rect(out, {b.x + b.w * 0.38f, b.y, b.w * 0.24f, b.h * 0.4f}, mix(p.metal, kBlack, 0.15f), mix(p.metal, kBlack, 0.4f), 1);
  ellipse(out, {b.x + b.w * 0.42f, b.y - b.h * 0.06f, b.w * 0.16f, b.h * 0.14f}, kSteelDark);
  return out;
}

// The lamp item standing on its base: stem and an orange shade; lit, the shade glows.
rt::Look lampOnBase(rt::Rect r, const Palette& p, float glow) {
  rt::Look out;
  const rt::Rect shade{r.x, r.y, r.w, r.h * 0.4f};
  if (glow > 0) {
    faint(out, rt::PrimKind::Ellipse, inset(shade, -r.w * 0.45f), kGlow, 0.15f + 0.45f * glow);
    faint(out, rt::PrimKind::Ellipse, inset(shade, -r.w * 0.2f), kGlow, 0.2f + 0.5f * glow);
  }
  rect(out, {r.x + r.w * 0.47f, shade.y + shade.h - 4, r.w * 0.06f, r.h * 0.42f}, mix(p.metal, kBlack, 0.3f));
  const rt::Rgb cloth = glow > 0 ? mix(kLampOrange, kGlow, 0.5f * glow) : kLampOrange;
  polygon(out, {{r.x + r.w * 0.22f, shade.y}, {r.x + r.w * 0.78f, shade.y}, {r.x + r.w, shade.y + shade.h}, {r.x, shade.y + shade.h}},
          cloth, mix(kLampOrange, kBlack, 0.4f), 2);
  if (glow > 0) ellipse(out, {r.x + r.w * 0.3f, shade.y + shade.h - 10, r.w * 0.4f, 18}, mix(kGlow, kWhite, glow));
  add(out, lampBase({r.x + (r.w - kLampBase.w) / 2, r.y + r.h - kLampBase.h, kLampBase.w, kLampBase.h}, p));
  return out;
}

// The row of small lights along the bottom of the switch plate, `lit` of them on.
rt::Look plateLights(int lights, int lit) {
  rt::Look out;
  const float d = 14, gap = 8;
  const float left = kSwitchPlate.x + (kSwitchPlate.w - static_cast<float>(lights) * (d + gap) + gap) / 2;
  for (int i = 0; i < lights; ++i)
    ellipse(out, {left + static_cast<float>(i) * (d + gap), kSwitchPlate.y + kSwitchPlate.h - 30, d, d},
            i < lit ? kTileLit : mix(kTileDark, kWhite, 0.2f), kSteelDark, 1);
  return out;
}

// The plate on the wall by the lamp: the sockets of its two switches, labelled 1 and 2, and
// its lights, all off (the switches themselves are drawn over it).
rt::Look switchPlate(int lights) {
  const Palette& p = roomPalette();
  rt::Look out;
  roundRect(out, kSwitchPlate, 14, 0xF3F0EA, mix(0xF3F0EA, kBlack, 0.3f), 2);
  for (const auto& [sw, label] : {std::pair{kSwitch1, "1"}, std::pair{kSwitch2, "2"}}) {
    roundRect(out, inset(sw, -5), 8, mix(0xF3F0EA, kBlack, 0.15f));
    text(out, {sw.x, sw.y + sw.h + 8, sw.w, 30}, label, 28, p.ink, rt::Align::Centre, true);
  }
  add(out, plateLights(lights, 0));
  return out;
}

// The same plate seen from across the room: two small rockers, both down.
rt::Look miniPlate(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.15f, 0xF3F0EA, mix(0xF3F0EA, kBlack, 0.3f), 1);
  const float w = r.w * 0.32f, h = r.h * 0.6f;
  for (float x : {r.x + r.w * 0.12f, r.x + r.w * 0.56f}) {
    rect(out, {x, r.y + r.h * 0.2f, w, h}, 0xE2DED6, mix(0xE2DED6, kBlack, 0.4f), 1);
    rect(out, {x, r.y + r.h * 0.2f + h / 2, w, h / 2}, kWhite);
  }
  return out;
}

// A rocker switch: the pressed-in half darker, the raised half light, ON lamp green when up.
rt::Look switchLook(rt::Rect r, bool up) {
  rt::Look out;
  roundRect(out, r, 8, 0xE2DED6, mix(0xE2DED6, kBlack, 0.4f), 2);
  const rt::Rect top{r.x + 6, r.y + 6, r.w - 12, r.h / 2 - 6}, bottom{r.x + 6, r.y + r.h / 2, r.w - 12, r.h / 2 - 6};
  roundRect(out, up ? top : bottom, 6, kWhite, mix(kWhite, kBlack, 0.25f), 1.5f);
  roundRect(out, up ? bottom : top, 6, mix(0xE2DED6, kBlack, 0.2f));
  ellipse(out, {r.x + r.w / 2 - 7, up ? r.y + 16 : r.y + r.h - 30, 14, 14}, up ? kSwitchOn : mix(kTileDark, kWhite, 0.3f));
  return out;
}

// The lamp close up: the wall, the commode's top and the switch plate.
rt::Look lampRoom(int lights, int lit) {
  const Palette& p = roomPalette();
  rt::Look out = roomWalls(470, kLampRoomLight);
  const std::size_t top = out.prims.size();
  rect(out, {120, kShelfY, 500, 150}, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  rect(out, {110, kShelfY, 520, 16}, mix(p.wood, p.woodDark, 0.35f));
  grain(out, 120, kShelfY + 20, 500, 130, p.wood);
  litBody(out, top, kLampRoomLight.x, kLampRoomLight.y);
  line(out, {kLampBase.x + kLampBase.w, kLampBase.y + kLampBase.h - 8}, {kSwitchPlate.x + 20, kSwitchPlate.y + kSwitchPlate.h}, kSteelDark, 3);
  add(out, switchPlate(lights));
  add(out, plateLights(lights, lit));
  return out;
}

// ---- the painting ------------------------------------------------------------------------

// A still life: a blue vase of three flowers on a table.
rt::Look painting(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = pictureFrame(r, 0xF3E6C8, p);
  const rt::Rect c = frameCanvas(r);
  rect(out, {c.x, c.y + c.h * 0.72f, c.w, c.h * 0.28f}, mix(p.wood, p.paper, 0.4f));
  const rt::Rect vase{c.x + c.w * 0.4f, c.y + c.h * 0.42f, c.w * 0.2f, c.h * 0.36f};
  for (int i = 0; i < 3; ++i) {
    const float fx = c.x + c.w * (0.36f + 0.14f * static_cast<float>(i)), fy = c.y + c.h * (0.14f + 0.06f * static_cast<float>(i % 2));
    line(out, {vase.x + vase.w / 2, vase.y + 4}, {fx + c.w * 0.04f, fy + c.w * 0.04f}, 0x3F8F3F, 2);
    ellipse(out, {fx, fy, c.w * 0.08f, c.w * 0.08f}, i == 1 ? 0xE0559B : p.accent);
  }
  ellipse(out, vase, 0x5B7DB1, mix(0x5B7DB1, kBlack, 0.4f), 1.5f);
  return out;
}

// The wall behind the painting: a plaster niche with drawer 2's combination and a picture of
// the commode's lower drawer.
rt::Look niche(rt::Rect r, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look out;
  roundRect(out, r, 10, mix(p.wall, kBlack, 0.18f), mix(p.wall, kBlack, 0.35f), 2);
  roundRect(out, inset(r, 10), 8, mix(p.wall, kWhite, 0.3f));
  const float box = 44, gap = 10;
  const float left = r.x + (r.w - 4 * box - 3 * gap) / 2;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect d{left + static_cast<float>(i) * (box + gap), r.y + 24, box, 56};
    roundRect(out, d, 6, kWhite, mix(p.ink, kWhite, 0.4f), 1.5f);
    text(out, d, std::string(1, c.lockCombination[static_cast<std::size_t>(i)]), 40, p.ink, rt::Align::Centre, true);
  }
  // A commode with its lower drawer marked, and the words.
  const rt::Rect ic{r.x + 30, r.y + 96, 60, 56};
  roundRect(out, ic, 4, p.wood, p.woodDark, 1.5f);
  rect(out, {ic.x + 6, ic.y + 8, ic.w - 12, 18}, mix(p.wood, p.woodDark, 0.2f), p.woodDark, 1);
  rect(out, {ic.x + 6, ic.y + 30, ic.w - 12, 18}, p.accent, p.woodDark, 1.5f);
  text(out, {ic.x + ic.w + 8, ic.y + 12, r.w - ic.w - 46, 32}, "Drawer 2", 22, p.ink, rt::Align::Left, true);
  return out;
}

// ---- the wardrobe and its closet ---------------------------------------------------------

rt::Look wardrobeBody(rt::Rect r, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  for (float lx : {r.x + r.w * 0.05f, r.x + r.w * 0.87f}) rect(out, {lx, r.y + r.h - 6, r.w * 0.08f, 10}, p.woodDark);
  rect(out, {r.x, r.y + r.h * 0.04f, r.w, r.h * 0.95f}, p.wood, edge, 2);
  roundRect(out, {r.x - r.w * 0.03f, r.y, r.w * 1.06f, r.h * 0.06f}, 4, mix(p.wood, p.woodDark, 0.35f), edge, 2);
  return out;
}

rt::Look wardrobeDoor(rt::Rect d, bool handleRight, const Palette& p) {
  rt::Look out;
  const rt::Rgb edge = mix(p.wood, p.woodDark, 0.6f);
  rect(out, d, mix(p.wood, kWhite, 0.05f), edge, 2);
  rect(out, inset(d, d.w * 0.12f), mix(p.wood, p.woodDark, 0.15f), edge, 1);
  const float hx = handleRight ? d.x + d.w - d.w * 0.1f - 6 : d.x + d.w * 0.1f;
  roundRect(out, {hx, d.y + d.h * 0.45f, 6, d.h * 0.1f}, 3, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  return out;
}

// The two shut doors, key 2's keyhole on the right one.
rt::Look wardrobeDoors(rt::Rect doors, const Palette& p) {
  rt::Look out;
  const rt::Rect left{doors.x, doors.y, doors.w / 2, doors.h}, right{doors.x + doors.w / 2, doors.y, doors.w / 2, doors.h};
  add(out, wardrobeDoor(left, true, p));
  add(out, wardrobeDoor(right, false, p));
  const float k = std::max(5.0f, doors.w * 0.05f);
  add(out, keyhole({right.x + right.w * 0.1f + k * 0.6f, right.y + right.h * 0.62f}, k, kKey2Steel, p.woodDark));
  return out;
}

// An open door seen swung out on its hinge at `hingeX`, reaching `outerX`.
rt::Look swungDoor(rt::Rect doors, float hingeX, float outerX, const Palette& p) {
  rt::Look out;
  const float top = doors.y, bottom = doors.y + doors.h;
  polygon(out, {{hingeX, top}, {hingeX, bottom}, {outerX, bottom + 16}, {outerX, top - 16}}, mix(p.wood, p.paper, 0.2f),
          mix(p.wood, p.woodDark, 0.6f), 2);
  return out;
}

// The small steel closet inside the wardrobe: screwed shut behind its cover, the cover off with
// its tile panel, or (solved) its door with the panel lit.
enum class Closet { Screwed, Tiles, Solved };

rt::Look closetBox(rt::Rect r, Closet state, const Room13Content& c) {
  rt::Look out;
  roundRect(out, r, r.w * 0.04f, kSteel, kSteelDark, 2);
  const rt::Rect face = inset(r, r.w * 0.07f);
  switch (state) {
    case Closet::Screwed:
      rect(out, face, kSteelLight, kSteelDark, 1.5f);
      for (float sx : {face.x + face.w * 0.08f, face.x + face.w * 0.86f})
        for (float sy : {face.y + face.h * 0.08f, face.y + face.h * 0.84f}) {
          const float s = face.w * 0.07f;
          ellipse(out, {sx, sy, s, s}, mix(kSteelLight, kBlack, 0.2f), kSteelDark, 1);
          line(out, {sx + s * 0.2f, sy + s * 0.5f}, {sx + s * 0.8f, sy + s * 0.5f}, kSteelDark, std::max(1.0f, s * 0.15f));
        }
      break;
    case Closet::Tiles:
    case Closet::Solved: {
      rect(out, face, mix(kSteel, kBlack, 0.2f), kSteelDark, 1.5f);
      const float s = std::min(face.w, face.h) * 0.62f;
      add(out, tilePattern({face.x + (face.w - s) / 2, face.y + (face.h - s) / 2, s, s}, c, state == Closet::Solved));
      if (state == Closet::Solved)
        roundRect(out, {face.x + face.w * 0.88f, face.y + face.h * 0.42f, face.w * 0.06f, face.h * 0.16f}, 3, kSteelDark);
      break;
    }
  }
  return out;
}

// ---- the tile grid -----------------------------------------------------------------------

rt::Rect tileRect(int k) {
  const int row = (k - 1) / 4, col = (k - 1) % 4;
  return {kGridLeft + static_cast<float>(col) * (kTile + kTileGap), kGridTop + static_cast<float>(row) * (kTile + kTileGap), kTile,
          kTile};
}

// The closet's panel up close: steel round a recessed field of sixteen dark tiles.
rt::Look tileBoard() {
  rt::Look out = wardrobeInside();
  const float side = 4 * kTile + 3 * kTileGap;
  rect(out, {150, 0, 440, 480}, mix(kSteel, kSteelLight, 0.35f));
  for (float x : {150.0f, 578.0f}) rect(out, {x, 0, 12, 480}, kSteelDark);
  roundRect(out, {kGridLeft - 22, kGridTop - 22, side + 44, side + 44}, 14, kSteelDark, kBlack, 3);
  roundRect(out, {kGridLeft - 10, kGridTop - 10, side + 20, side + 20}, 8, mix(kTileDark, kBlack, 0.4f));
  for (int k = 1; k <= 16; ++k) {
    const rt::Rect r = tileRect(k);
    roundRect(out, r, 12, kTileDark, kBlack, 2);
    roundRect(out, {r.x + 6, r.y + 5, r.w - 12, r.h * 0.3f}, 8, mix(kTileDark, kWhite, 0.12f));
  }
  return out;
}

// ---- the door ----------------------------------------------------------------------------

// The door, shut, with the copper keyhole key 3 opens and, a bedroom door, a rose dressing gown
// hanging on a hook on its inner side.
rt::Look closedDoor(const View& v, rt::Rect r) {
  rt::Look out = door(v, r, kDoorStyle);
  const Palette& p = roomPalette();
  const rt::Rect leaf = doorOpening(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  const rt::Rgb gown = mix(p.accent, p.paper, 0.25f), fold = mix(p.accent, kBlack, 0.2f);
  const float x0 = leaf.x + leaf.w * 0.1f, x1 = leaf.x + leaf.w * 0.5f, top = leaf.y + leaf.h * 0.12f;
  polygon(out, {{x0 + leaf.w * 0.06f, top}, {x1 - leaf.w * 0.06f, top}, {x1 + leaf.w * 0.03f, leaf.y + leaf.h * 0.7f},
                {x0 - leaf.w * 0.03f, leaf.y + leaf.h * 0.7f}},
          gown, fold, 1.5f);
  polygon(out, {{x0 + leaf.w * 0.1f, top}, {(x0 + x1) / 2, top + leaf.h * 0.14f}, {x1 - leaf.w * 0.1f, top}}, fold);
  line(out, {x0, leaf.y + leaf.h * 0.38f}, {x1, leaf.y + leaf.h * 0.38f}, fold, std::max(2.0f, k * 0.4f));
  return out;
}

// Beyond the open door: the landing, lit by a wall light, its runner leading off and the
// banister of the stairs going down.
void landing(rt::Look& out, rt::Rect way) {
  const Palette& p = roomPalette();
  rect(out, way, 0xF3E3C0);
  verticalFill(out, 0xFBEED2, 0xC9B089);
  const float fy = way.y + way.h * 0.74f, bottom = way.y + way.h;
  rect(out, {way.x, fy, way.w, bottom - fy}, p.floor);
  verticalFill(out, mix(p.floor, kBlack, 0.4f), p.floor);
  polygon(out, {{way.x + way.w * 0.34f, fy}, {way.x + way.w * 0.6f, fy}, {way.x + way.w * 0.78f, bottom}, {way.x + way.w * 0.14f, bottom}},
          mix(p.accent, kBlack, 0.15f));
  glow(out, {way.x - 20, way.y + 10, 130, 130}, kLampLight, 0.9f);
  const rt::Point a{way.x + way.w * 0.58f, fy - 86}, b{way.x + way.w, fy - 40};
  for (float t = 0.1f; t < 1; t += 0.22f) {
    const float x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
    line(out, {x, y}, {x, y + 56}, p.woodDark, 4);
  }
  line(out, a, b, p.woodDark, 7);
}

// The way on: a walnut plaque hung on a rose ribbon in the doorway.
void landingSign(rt::Look& out, rt::Rect way) {
  const Palette& p = roomPalette();
  const rt::Rect sign{way.x + 18, way.y + way.h * 0.3f, way.w - 36, 106};
  const rt::Point nail{way.x + way.w / 2, way.y + way.h * 0.3f - 50};
  line(out, {sign.x + 24, sign.y + 4}, nail, p.accent, 3);
  line(out, {sign.x + sign.w - 24, sign.y + 4}, nail, p.accent, 3);
  roundRect(out, sign, 12, p.wood, p.woodDark, 3);
  verticalFill(out, mix(p.wood, kWhite, 0.15f), mix(p.wood, p.woodDark, 0.4f));
  text(out, {sign.x, sign.y + 10, sign.w, 36}, "Next level", 26, p.paper, rt::Align::Centre, true);
  const float ay = sign.y + 76, ax = sign.x + sign.w / 2;
  rect(out, {ax - 44, ay - 7, 60, 14}, p.paper);
  polygon(out, {{ax + 44, ay}, {ax + 14, ay - 22}, {ax + 14, ay + 22}}, p.paper);
}

// The commode lock once opened: its small wheels at the combination, over drawer 2's front
// f, shown by the screen's entry while the lock stands solved.
void solvedLock(rt::ScreenDef& s, rt::Rect f, std::string_view combination) {
  const rt::Rect r = miniLockRect(f);
  place(s, "locksolved_13", r, miniLock(r, combination), true).visible = false;
}


// ---- the lamp's states -------------------------------------------------------------------

// The lamp's switch table read as a tree of shortest ways from state 1: for each state, the
// state it is first reached from and the switch tapped there (0 where never reached).
struct LampTree {
  std::array<int, 12> from{};
  std::array<int, 12> by{};
};

LampTree lampTree(const Room13Content& c) {
  LampTree t;
  std::array<bool, 12> seen{};
  std::vector<int> queue{1};
  seen[1] = true;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const int s = queue[i];
    if (s == 11) continue;
    for (int w = 1; w <= 2; ++w) {
      const int n = c.switchTargets[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(w - 1)];
      if (n < 1 || n > 11 || seen[static_cast<std::size_t>(n)]) continue;
      seen[static_cast<std::size_t>(n)] = true;
      t.from[static_cast<std::size_t>(n)] = s;
      t.by[static_cast<std::size_t>(n)] = w;
      queue.push_back(n);
    }
  }
  return t;
}

// The taps that reach state s the shortest way (empty for state 1 and states never reached).
std::vector<int> wayTo(const LampTree& t, int s) {
  std::vector<int> taps;
  while (s != 1 && t.from[static_cast<std::size_t>(s)] != 0) {
    taps.push_back(t.by[static_cast<std::size_t>(s)]);
    s = t.from[static_cast<std::size_t>(s)];
  }
  std::reverse(taps.begin(), taps.end());
  return taps;
}

// How the switches stand in a state: each one is up after an odd number of taps on the way there.
std::pair<bool, bool> switchesUp(const std::vector<int>& taps) {
  bool a = false, b = false;
  for (int w : taps) (w == 1 ? a : b) = !(w == 1 ? a : b);
  return {a, b};
}

// ---- checks --------------------------------------------------------------------------------

bool isDigit(char d) { return d >= '0' && d <= '9'; }

// Refuses content the art cannot draw or a player cannot solve.
void need(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

}  // namespace

std::vector<int> lampPath(const Room13Content& content) { return wayTo(lampTree(content), 11); }

std::string switchHotspot(int which, int target) {
  return numbered(numbered("switch", which, "to"), target, "_13");
}

void checkRoom13Content(const Room13Content& c) {
  const std::string_view start = c.lockStart, comb = c.lockCombination;
  need(start.size() == 4 && std::all_of(start.begin(), start.end(), isDigit), "room 13's commode lock starts on four digits");
  need(comb.size() == 4 && std::all_of(comb.begin(), comb.end(), isDigit), "room 13's commode combination must be four digits");
  for (std::size_t i = 0; i < 4; ++i) need(comb[i] >= start[i], "a wheel of room 13's lock would have to wrap past 9");
  need(comb != start, "room 13's commode lock would stand open before any turn");
  for (std::size_t i = 0; i < c.gridTiles.size(); ++i) {
    const int t = c.gridTiles[i];
    need(t >= 1 && t <= 16, "room 13's closet has tiles 1 to 16 only");
    for (std::size_t j = 0; j < i; ++j) need(c.gridTiles[j] != t, "a tile of room 13's closet is given twice");
  }

  std::array<int, 12> reachedBy{};
  // One switch hotspot stands for each switch and the state it leads to.
  std::array<bool, 24> hotspot{};
  for (int s = 1; s <= 10; ++s)
    for (int w = 1; w <= 2; ++w) {
      const int t = c.switchTargets[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(w - 1)];
      need(t >= 1 && t <= 11, "a switch of room 13's lamp leads to no state");
      need(t != s, "a switch of room 13's lamp leads back to its own state");
      ++reachedBy[static_cast<std::size_t>(t)];
      hotspot[static_cast<std::size_t>((w - 1) * 12 + t)] = true;
    }
  for (int t = 2; t <= 11; ++t) need(reachedBy[static_cast<std::size_t>(t)] != 0, "room 13's lamp never shows one of its states");
  need(reachedBy[11] == 1, "room 13's lamp needs exactly one tap that lights it");
  need(reachedBy[1] >= 2, "room 13's lamp needs several taps back to its start");
  need(std::count(hotspot.begin(), hotspot.end(), true) == 12, "room 13's lamp needs twelve switch hotspots");
  need(lampTree(c).from[11] != 0, "room 13's lamp cannot be lit from its start");
}

namespace {

// ---- screens ---------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomShell(kRoom, kMain);
  ceilingLamp(bg, kMainLight);
  wallShadow(bg, kMainPainting, kMain.light);
  add(bg, rug({14, 372, 150, 44}, mix(p.accent, p.paper, 0.4f)));
  footShadow(bg, kMain, {kMainBedFoot, kBedStyle.depth}, 0.5f);
  for (const Block& b : {Block{kMainMirrorCabinet, kMirrorCabinet.depth}, Block{kMainCommode, kCommodeStyle.depth},
                         Block{kMainWardrobe, kWardrobeStyle.depth}})
    footShadow(bg, kMain, b);
  // The switch plate on the wall by the lamp.
  add(bg, miniPlate({kMainLamp.x + kMainLamp.w - 26, kMainLamp.y - 4, 24, 30}));
  rt::ScreenDef& s = beginMainView(stage, 375, "Bedroom", std::move(bg));

  place(s, "painting_13", kMainPainting, painting(kMainPainting));
  place(s, "door_13", kMainDoor, closedDoor(kMain, kMainDoor));
  place(s, "bed_13", kMainBed, bed(kMain, kMainBedFoot, kBedStyle));
  // The mirror on its stand over its small cabinet.
  rt::Look mirror = mirrorGlass(kMainMirror, p);
  add(mirror, cabinet(kMain, kMainMirrorCabinet, kMirrorCabinet));
  place(s, "mirror_13", kMainMirror, std::move(mirror));
  // Right of the eye the wardrobe comes first: the commode stands between it and the eye. Its
  // doors have their handles by the middle, key 2's keyhole on the right one.
  rt::Look wardrobe = cabinet(kMain, kMainWardrobe, kWardrobeStyle);
  const rt::Rect right = cabinetDrawer(kMainWardrobe, kWardrobeStyle, 1);
  for (const rt::Rect& d : {cabinetDrawer(kMainWardrobe, kWardrobeStyle, 0), right}) {
    const float hx = d.x < right.x ? d.x + d.w - 8 : d.x + 4;
    roundRect(wardrobe, {hx, d.y + d.h * 0.44f, 4, d.h * 0.12f}, 2, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  }
  add(wardrobe, keyhole({right.x + 12, right.y + right.h * 0.62f}, 6, kKey2Steel, p.woodDark));
  place(s, "wardrobe_13", kMainWardrobe, std::move(wardrobe));
  // The commode: a keyhole on drawer 1, four small wheels on drawer 2.
  rt::Look commodeLook = cabinet(kMain, kMainCommode, kCommodeStyle);
  const rt::Rect drawer1 = cabinetDrawer(kMainCommode, kCommodeStyle, 0), drawer2 = cabinetDrawer(kMainCommode, kCommodeStyle, 1);
  add(commodeLook, keyhole({drawer1.x + drawer1.w / 2, drawer1.y + drawer1.h * 0.68f}, 6, p.metal, p.woodDark));
  add(commodeLook, miniLock(miniLockRect(drawer2), ""));
  place(s, "commode_13", kMainCommode, std::move(commodeLook));
  // The lamp's empty base on the commode's top.
  const rt::Point base = onQuad(tableTop(kMain, kMainCommode, {.depth = kCommodeStyle.depth, .topBoard = kCommodeStyle.topBoard}), 0.45f, 0.55f);
  place(s, "lamp1_13", kMainLamp, lampBase({base.x - 26, base.y - 26, 52, 28}, p));
  solvedLock(s, drawer2, c.lockCombination);
}

// The bed with the given pillow raised (-1: none), and what lies under it.
enum class UnderRight { Sewn, CutWithKey, CutEmpty };

void bedView(rt::Stage& stage, int n, std::string_view caption, int raised, bool gripThere, UnderRight right) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380, kBedLight);
  // The mirror stands at the bed's right, as in the room.
  add(bg, mirrorStand({700, 20, 170, 480}, false, p));
  const std::size_t bed = bg.prims.size();
  standsOn(bg, kBed.x - 10, kBed.y + kBed.h - 24, kBed.w + 20, 40);
  add(bg, bedFrame(kBed, p));
  litBody(bg, bed, kBedLight.x, kBedLight.y);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  for (int i = 0; i < 2; ++i) {
    const rt::Rect seat = bedPillow(kBed, i);
    const char* name = i == 0 ? "uppillowl_13" : "uppillowr_13";
    if (i != raised) {
      place(s, name, seat, pillow(seat, kPillowColour));
      continue;
    }
    standsOn(s.background, seat.x + 8, seat.y + seat.h - 30, seat.w - 16, 40, 0.22f);
    if (i == 0 && gripThere)
      place(s, "getcutter2_13", kCutterGrip, iconOver(inset(kCutterGrip, 6), ItemIcon::CutterGrip, kCutterGreen, kGripPart));
    if (i == 1) {
      switch (right) {
        case UnderRight::Sewn: place(s, "usecutter_13", kPocket, pocketLook(kPocket, false)); break;
        case UnderRight::CutWithKey:
          add(s.background, pocketLook(kPocket, true));
          place(s, "getkey1_13", kKey1, iconOver(kKey1, ItemIcon::Key, kKey1Brass, kKeyPart));
          break;
        case UnderRight::CutEmpty: add(s.background, pocketLook(kPocket, true)); break;
      }
    }
    const rt::Rect up{seat.x, seat.y - kPillowLift, seat.w, seat.h};
    rt::Look look;
    standsOn(look, up.x + 6, up.y + up.h - 12, up.w - 12, 22, 0.2f);
    add(look, pillow(up, kPillowColour));
    place(s, "downpillow_13", up, std::move(look));
  }
  lightThings(s, kBedLight.x, kBedLight.y);
}

void mirrorView(rt::Stage& stage, int n, std::string_view caption, bool open, bool bladeThere, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kMirrorLight);
  // The commode at the right, as the mirror stands beside it.
  add(bg, commode({760, 250, 260, 170}, 0, p));
  add(bg, pottedPlant({40, 220, 110, 180}, p));
  const std::size_t stand = bg.prims.size();
  standsOn(bg, kMirror.x - 10, kMirror.y + kMirror.h - 14, kMirror.w + 20, 28);
  add(bg, mirrorStand(kMirror, open, p));
  litBody(bg, stand, kMirrorLight.x, kMirrorLight.y);
  add(bg, switchNote(kNote, c));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  const MirrorLayout m = mirrorLayout(kMirror);
  if (!open) {
    place(s, "opendrwrm_13", m.shut, frontLook(m.shut, false, p));
  } else {
    // The drawer holding its piece has no close hotspot: its front is scenery there.
    const rt::Look front = frontLook(m.pulled, false, p);
    if (bladeThere) {
      add(s.background, front);
      const rt::Rect at{m.inside.x + 4, m.inside.y + 2, m.inside.w - 8, 46};
      place(s, "getcutter1_13", at, iconOver(inset(at, 4), ItemIcon::CutterBlade, kCutterGreen, kBladePart));
    } else {
      place(s, "closedrwrm_13", m.pulled, rt::Look(front));
    }
  }
  lightThings(s, kMirrorLight.x, kMirrorLight.y);
}

// The commode with drawer `open` (0: none) out, and whether its item is still in it.
void commodeView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room13Content& content) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380, kCommodeLight);
  // The mirror's cabinet at the left, as in the room.
  add(bg, mirrorStand({-90, 30, 200, 380}, false, p));
  add(bg, pictureFrame({590, 70, 110, 90}, 0xCFE6F2, p));
  const std::size_t body = bg.prims.size();
  standsOn(bg, kCommode.x - 16, kCommode.y + kCommode.h - 6, kCommode.w + 32, 30);
  add(bg, commode(kCommode, open, p));
  litBody(bg, body, kCommodeLight.x, kCommodeLight.y);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  rt::Look lamp = lampBase({kCommodeLamp.x + 20, kCommodeLamp.y + kCommodeLamp.h - 56, 100, 56}, p);
  add(lamp, miniPlate({kCommodeLamp.x + kCommodeLamp.w - 34, kCommodeLamp.y + 10, 32, 40}));
  place(s, "lamp2_13", kCommodeLamp, std::move(lamp));
  const CommodeLayout c = commodeLayout(kCommode);
  // Drawer 1 pulled out covers drawer 2's front; drawer 2 out leaves drawer 1 in reach.
  if (open != 1) place(s, "opendrwr1_13", c.shut[0], commodeDrawerFace(c.shut[0], 1, p));
  if (open == 0) {
    place(s, "opendrwr2_13", c.shut[1], commodeDrawerFace(c.shut[1], 2, p));
    lightThings(s, kCommodeLight.x, kCommodeLight.y);
    solvedLock(s, c.shut[1], content.lockCombination);
    return;
  }
  const std::size_t i = static_cast<std::size_t>(open - 1);
  // Drawer 2 stands open only once its wheels were set: they show the combination.
  place(s, "closedrwr_13", c.pulled[i],
                                 commodeDrawerFace(c.pulled[i], open, p, open == 2 ? content.lockCombination : ""));
  lightThings(s, kCommodeLight.x, kCommodeLight.y);
  if (!itemThere) return;
  const rt::Rect at = c.inside[i];
  if (open == 1) {
    place(s, "getlamp_13", at, iconOver(inset(at, 4), ItemIcon::Lamp, kLampOrange, kLampPart));
  } else {
    const rt::Rect tool{at.x - 20, at.y + at.h / 2 - 26, at.w + 40, 52};
    place(s, "gettool_13", tool, iconOver(tool, ItemIcon::Screwdriver, kToolBlue, kToolPart));
  }
}

rt::Rect wheelRect(int i) { return {kWheelLeft + static_cast<float>(i) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH}; }

void lockView(rt::Stage& stage, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470, kCommodeLight);
  // Drawer 2's front, close up, under the commode's top and drawer 1, with its brass plate.
  const std::size_t body = bg.prims.size();
  rect(bg, {40, -10, 660, 500}, p.wood, mix(p.wood, p.woodDark, 0.6f), 3);
  rect(bg, {20, -10, 700, 24}, mix(p.wood, p.woodDark, 0.35f));
  const rt::Rect front{90, 40, 560, 370};
  rect(bg, front, mix(p.wood, kWhite, 0.06f), mix(p.wood, p.woodDark, 0.6f), 3);
  rect(bg, inset(front, 18), mix(p.wood, p.woodDark, 0.12f));
  grain(bg, front.x + 18, front.y + 18, front.w - 36, front.h - 36, p.wood);
  litBody(bg, body, kCommodeLight.x, kCommodeLight.y);
  const rt::Rect plate{kWheelLeft - 30, kWheelTop - 60, 4 * kWheelW + 3 * kWheelGap + 60, 300};
  roundRect(bg, plate, 16, p.metal, mix(p.metal, kBlack, 0.4f), 3);
  verticalFill(bg, mix(p.metal, kWhite, 0.25f), mix(p.metal, kBlack, 0.15f));
  text(bg, {plate.x, plate.y + 10, plate.w, 40}, "Drawer 2", 30, p.woodDark, rt::Align::Centre, true);
  rt::ScreenDef& s = beginScreen(stage, 390, "Drawer 2 lock", std::move(bg), "back_btn45");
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
    place(s, numbered("lockbtn", i + 1, "_13"), spot, std::move(look));
    rt::TextStyle digits{.fontSize = 60, .ink = p.ink, .align = rt::Align::Centre, .bold = true};
    s.things.push_back(rt::textDisplay(numbered("locktxt", i + 1, "_13"), w,
                                       std::string(1, c.lockStart[static_cast<std::size_t>(i)]), digits));
  }
}

void lampViews(rt::Stage& stage, const Room13Content& c, const rt::WidgetClass& switches) {
  const int taps = static_cast<int>(lampPath(c).size());
  later(stage, 391, [&stage, taps] {
    rt::Look bg = lampRoom(taps, 0);
    rt::ScreenDef& s = beginScreen(stage, 391, "Lamp (no lamp)", std::move(bg), "back_btn44");
    place(s, "uselamp_13", kLampSpot, lampBase(kLampBase, roomPalette()));
    lightThings(s, kLampRoomLight.x, kLampRoomLight.y);
    for (const auto& sw : {kSwitch1, kSwitch2}) add(s.background, switchLook(sw, false));
  });
  later(stage, 392, [&stage, &switches, taps] {
    rt::Look bg = lampRoom(taps, 0);
    add(bg, lampOnBase(kLamp, roomPalette(), 0));
    rt::ScreenDef& s = beginScreen(stage, 392, "Lamp", std::move(bg), "back_btn44");
    s.things.push_back(rt::widgetNode("lampmc_13", kLampWidget, switches));
  });
  later(stage, 393, [&stage, &c, taps] {
    const Palette& p = roomPalette();
    rt::Look bg = lampRoom(taps, taps);
    add(bg, lampOnBase(kLamp, p, 1));
    const auto [a, b] = switchesUp(lampPath(c));
    add(bg, switchLook(kSwitch1, a));
    add(bg, switchLook(kSwitch2, b));
    beginScreen(stage, 393, "Lamp (lit)", std::move(bg), "back_btn44");
  });
}

void paintingView(rt::Stage& stage, int n, std::string_view caption, bool moved, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(380, kPaintingLight);
  // The bed's headboard below, its pillows peeping over it.
  const std::size_t board = bg.prims.size();
  roundRect(bg, {110, 320, 520, 200}, 20, p.wood, mix(p.wood, p.woodDark, 0.6f), 2);
  roundRect(bg, {130, 336, 480, 60}, 10, mix(p.wood, p.woodDark, 0.25f));
  grain(bg, 130, 336, 480, 60, p.wood);
  litBody(bg, board, kPaintingLight.x, kPaintingLight.y);
  if (moved) add(bg, niche(kNiche, c));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  if (!moved) {
    place(s, "movepainting_13", kPainting, painting(kPainting));
  } else {
    rt::Look look;
    standsOn(look, kPaintingMoved.x - 4, kPaintingMoved.y + kPaintingMoved.h - 10, kPaintingMoved.w + 8, 20, 0.3f);
    add(look, painting(kPaintingMoved));
    place(s, "backpainting_13", kPaintingMoved, std::move(look));
  }
  lightThings(s, kPaintingLight.x, kPaintingLight.y);
}

void wardrobeView(rt::Stage& stage, int n, std::string_view caption, int open, const Room13Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kWardrobeLight);
  // The commode with the lamp's base at the left, as the wardrobe stands beside it.
  add(bg, commode({-150, 250, 260, 160}, 0, p));
  standsOn(bg, kWardrobe.x - 14, kWardrobe.y + kWardrobe.h - 16, kWardrobe.w + 28, 30);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  rt::Look& b = s.background;
  const std::size_t body = b.prims.size();
  add(b, wardrobeBody(kWardrobe, p));
  if (open == 0) {
    litBody(b, body, kWardrobeLight.x, kWardrobeLight.y);
    place(s, "openwardrobe_13", kWardrobeDoors, wardrobeDoors(kWardrobeDoors, p));
    lightThings(s, kWardrobeLight.x, kWardrobeLight.y);
    return;
  }
  // Open: the inside with a rail of clothes, the left door swung out with the closet's pattern
  // on its inner face, the right one to close it again.
  rect(b, kWardrobeDoors, mix(p.woodDark, kBlack, 0.35f));
  linearFill(b, {kWardrobeDoors.x, 0}, mix(p.woodDark, kBlack, 0.1f), {kWardrobeDoors.x + kWardrobeDoors.w, 0},
             mix(p.woodDark, kBlack, 0.6f));
  line(b, {kWardrobeDoors.x + 6, kWardrobeDoors.y + 30}, {kWardrobeDoors.x + kWardrobeDoors.w - 6, kWardrobeDoors.y + 30}, kSteelLight, 4);
  const std::array<rt::Rgb, 4> clothes{0xC65F7A, 0x5E9B5A, 0xE0C05A, 0x6E7FB8};
  for (std::size_t i = 0; i < clothes.size(); ++i) {
    const float x = kWardrobeDoors.x + 30 + static_cast<float>(i) * 60;
    line(b, {x + 22, kWardrobeDoors.y + 30}, {x + 22, kWardrobeDoors.y + 44}, kSteelLight, 2);
    polygon(b, {{x + 4, kWardrobeDoors.y + 48}, {x + 40, kWardrobeDoors.y + 48}, {x + 48, kWardrobeDoors.y + 170}, {x - 4, kWardrobeDoors.y + 170}},
            clothes[i], mix(clothes[i], kBlack, 0.35f), 1.5f);
  }
  rect(b, {kWardrobeDoors.x, kInnerCloset.y + kInnerCloset.h, kWardrobeDoors.w, 8}, mix(p.wood, p.woodDark, 0.3f));
  add(b, swungDoor(kWardrobeDoors, kWardrobeDoors.x, kWardrobeDoors.x - 108, p));
  litBody(b, body, kWardrobeLight.x, kWardrobeLight.y);
  add(b, tilePattern(kPatternCard, c, true));
  standsOn(b, kInnerCloset.x - 8, kInnerCloset.y + kInnerCloset.h - 10, kInnerCloset.w + 16, 18, 0.4f);
  const rt::Rect doorOut = kRightDoorOpen;
  place(s, "closewardrobe_13", doorOut,
                                 swungDoor(kWardrobeDoors, kWardrobeDoors.x + kWardrobeDoors.w, doorOut.x + doorOut.w, p));
  lightThings(s, kWardrobeLight.x, kWardrobeLight.y);
  if (open == 1) {
    place(s, "closet_13", kInnerCloset, closetBox(kInnerCloset, Closet::Screwed, c));
  } else {
    place(s, "closet2_13", kInnerCloset, closetBox(kInnerCloset, Closet::Tiles, c));
    // Once the grid has opened, its tiles stay lit wherever the closet is seen.
    place(s, "closetsolved_13", kInnerCloset, closetBox(kInnerCloset, Closet::Solved, c), true).visible = false;
  }
}

void closetView(rt::Stage& stage, const Room13Content& c) {
  rt::Look bg = wardrobeInside();
  standsOn(bg, kBox.x - 20, kBox.y + kBox.h - 16, kBox.w + 40, 36, 0.5f);
  rt::ScreenDef& s = beginScreen(stage, 399, "Closet (screwed shut)", std::move(bg), "back_btn46");
  place(s, "usetool_13", kBox, closetBox(kBox, Closet::Screwed, c));
  lightThings(s, kInsideLight.x, kInsideLight.y);
}

void tileGridView(rt::Stage& stage) {
  rt::ScreenDef& s = beginScreen(stage, 400, "Closet tiles", tileBoard(), "back_btn47");
  for (int k = 1; k <= 16; ++k) {
    place(s, numbered("closetb", k, "_13"), tileRect(k), litTile(tileRect(k), 16)).opacity = 0;
  }
}

void closetSolvedView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room13Content& c) {
  rt::Look bg = wardrobeInside();
  standsOn(bg, kBox.x - 20, kBox.y + kBox.h - 16, kBox.w + 40, 36, 0.5f);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn47");
  if (!open) {
    place(s, "opencloset_13", kBox, closetBox(kBox, Closet::Solved, c));
    return;
  }
  rt::Look& b = s.background;
  const std::size_t box = b.prims.size();
  roundRect(b, kBox, kBox.w * 0.04f, kSteel, kSteelDark, 2);
  rect(b, kBoxFace, mix(kSteelDark, kBlack, 0.4f));
  verticalFill(b, mix(kSteelDark, kBlack, 0.6f), mix(kSteelDark, kBlack, 0.3f));
  rect(b, {kBoxFace.x, kBoxFace.y + kBoxFace.h * 0.7f, kBoxFace.w, 6}, kSteelLight);
  litBody(b, box, kInsideLight.x, kInsideLight.y);
  rt::Look leaf;
  polygon(leaf, {{kBoxDoorOpen.x, kBoxFace.y}, {kBoxDoorOpen.x, kBoxFace.y + kBoxFace.h},
                 {kBoxDoorOpen.x + kBoxDoorOpen.w, kBoxDoorOpen.y + kBoxDoorOpen.h}, {kBoxDoorOpen.x + kBoxDoorOpen.w, kBoxDoorOpen.y}},
          kSteelLight, kSteelDark, 2);
  place(s, "closecloset_13", kBoxDoorOpen, std::move(leaf));
  lightThings(s, kInsideLight.x, kInsideLight.y);
  if (keyThere) place(s, "getkey3_13", kKey3, iconOver(kKey3, ItemIcon::Key, kKey3Copper, kKeyPart));
}

// The door's surroundings on both door screens: a picture at the left, the room's own plant at
// the right.
rt::Look doorWall() {
  const Palette& p = roomPalette();
  rt::Look bg = roomShell(kRoom, kDoorView);
  const rt::Rect picture{28, 96, 110, 140}, pot{560, 240, 110, 180};
  wallShadow(bg, picture, kDoorView.light);
  add(bg, pictureFrame(picture, 0xCFE6F2, p));
  // A calm sea under a pale sky.
  const rt::Rect sea = frameCanvas(picture);
  rect(bg, {sea.x, sea.y + sea.h * 0.58f, sea.w, sea.h * 0.42f}, 0x7FA8C4);
  ellipse(bg, {sea.x + sea.w * 0.6f, sea.y + sea.h * 0.2f, sea.w * 0.22f, sea.w * 0.22f}, 0xF7E3A8);
  footShadow(bg, kDoorView, {{pot.x + 24, pot.y + pot.h - 6, pot.w - 48, 6}, 0.05f}, 0.4f);
  const std::size_t plantFrom = bg.size();
  add(bg, plant(pot, {.kind = PlantKind::Flowering, .leaf = 0x4E8A55, .pot = 0xE9E2D4, .shape = PotShape::Cylinder,
                      .flower = 0xC65F7A, .potHeight = 0.34f}));
  shade(bg, plantFrom, pot, kDoorView.light);
  return bg;
}

void doorClosedView(rt::Stage& stage) {
  rt::ScreenDef& s = beginScreen(stage, 404, "Door", doorWall(), "back_btn44");
  place(s, "opendoor_13", doorOpening(kDoor), closedDoor(kDoorView, kDoor));
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = doorWall();
  rect(bg, kDoor, p.woodDark);
  const rt::Rect way = doorOpening(kDoor);
  // The leaf swung into the room, the gown still on its hook.
  add(bg, doorSwung(kDoorView, kDoor, kDoorStyle));
  polygon(bg, {{way.x - 30, way.y + 60}, {way.x - 62, way.y + 56}, {way.x - 66, way.y + 300}, {way.x - 26, way.y + 296}},
          mix(p.accent, p.paper, 0.25f), mix(p.accent, kBlack, 0.3f), 1.5f);
  rt::ScreenDef& s = beginScreen(stage, 405, "Door (open)", std::move(bg), "back_btn44");
  rt::Look beyond;
  landing(beyond, way);
  landingSign(beyond, way);
  place(s, "golevel14_13", way, std::move(beyond));
}

}  // namespace

void lampSwitches(rt::WidgetClass& cls, const Room13Content& c) {
  checkRoom13Content(c);
  if (cls.name.empty()) cls.name = "lampmc_13_782";
  if (cls.states.empty()) cls.states.resize(11);
  if (cls.states.size() != 11)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 11");
  const Palette& p = roomPalette();
  const LampTree tree = lampTree(c);
  const std::vector<int> path = wayTo(tree, 11);
  const int taps = static_cast<int>(path.size());
  for (int s = 1; s <= 11; ++s) {
    auto& parts = cls.states[static_cast<std::size_t>(s - 1)].parts;
    parts.clear();
    const std::vector<int> way = wayTo(tree, s);
    // Each step on the way to the lit lamp lights one more small light and warms the shade.
    const bool onPath = way.size() <= path.size() && std::equal(way.begin(), way.end(), path.begin());
    const int progress = onPath ? static_cast<int>(way.size()) : 0;
    const float glow = s == 11 ? 1.0f : 0.5f * static_cast<float>(progress) / static_cast<float>(taps);
    rt::Look light = progress > 0 ? lampOnBase(kLamp, p, glow) : rt::Look{};
    add(light, plateLights(taps, progress));
    parts.push_back(rt::picture("lamplight_13", kLampWidget, std::move(light)));
    const auto [a, b] = switchesUp(way);
    if (s == 11) {
      rt::Look both = switchLook(kSwitch1, a);
      add(both, switchLook(kSwitch2, b));
      parts.push_back(rt::picture("lampswitches_13", kLampWidget, std::move(both)));
      rt::Look k;
      line(k, {kLampKey.x + kLampKey.w / 2, kLamp.y + kLamp.h * 0.4f}, {kLampKey.x + 20, kLampKey.y + kLampKey.h / 2}, p.ink, 2);
      add(k, key(kLampKey, kKey2Steel));
      parts.push_back(rt::hotspot("getkey2_13", kLampKey, std::move(k)));
      continue;
    }
    const auto& row = c.switchTargets[static_cast<std::size_t>(s - 1)];
    parts.push_back(rt::hotspot(switchHotspot(1, row[0]), kSwitch1, switchLook(kSwitch1, a)));
    parts.push_back(rt::hotspot(switchHotspot(2, row[1]), kSwitch2, switchLook(kSwitch2, b)));
  }
}

void room13(rt::Stage& stage, const Room13Content& content, const rt::WidgetClass& lampSwitchesClass) {
  checkRoom13Content(content);
  later(stage, 375, [&] { mainView(stage, content); });
  later(stage, 376, [&] { bedView(stage, 376, "Bed", -1, false, UnderRight::Sewn); });
  later(stage, 377, [&] { bedView(stage, 377, "Bed (left pillow up, grip)", 0, true, UnderRight::Sewn); });
  later(stage, 378, [&] { bedView(stage, 378, "Bed (left pillow up)", 0, false, UnderRight::Sewn); });
  later(stage, 379, [&] { bedView(stage, 379, "Bed (right pillow up)", 1, false, UnderRight::Sewn); });
  later(stage, 380, [&] { bedView(stage, 380, "Bed (pocket cut, key)", 1, false, UnderRight::CutWithKey); });
  later(stage, 381, [&] { bedView(stage, 381, "Bed (pocket cut)", 1, false, UnderRight::CutEmpty); });
  later(stage, 382, [&] { mirrorView(stage, 382, "Mirror", false, false, content); });
  later(stage, 383, [&] { mirrorView(stage, 383, "Mirror drawer (open, blade)", true, true, content); });
  later(stage, 384, [&] { mirrorView(stage, 384, "Mirror drawer (open)", true, false, content); });
  later(stage, 385, [&] { commodeView(stage, 385, "Commode", 0, false, content); });
  later(stage, 386, [&] { commodeView(stage, 386, "Drawer 1 (open, lamp)", 1, true, content); });
  later(stage, 387, [&] { commodeView(stage, 387, "Drawer 1 (open)", 1, false, content); });
  later(stage, 388, [&] { commodeView(stage, 388, "Drawer 2 (open, tool)", 2, true, content); });
  later(stage, 389, [&] { commodeView(stage, 389, "Drawer 2 (open)", 2, false, content); });
  later(stage, 390, [&] { lockView(stage, content); });
  lampViews(stage, content, lampSwitchesClass);
  later(stage, 394, [&] { paintingView(stage, 394, "Painting", false, content); });
  later(stage, 395, [&] { paintingView(stage, 395, "Painting (moved aside)", true, content); });
  later(stage, 396, [&] { wardrobeView(stage, 396, "Wardrobe", 0, content); });
  later(stage, 397, [&] { wardrobeView(stage, 397, "Wardrobe (open)", 1, content); });
  later(stage, 398, [&] { wardrobeView(stage, 398, "Wardrobe (open, closet unscrewed)", 2, content); });
  later(stage, 399, [&] { closetView(stage, content); });
  later(stage, 400, [&] { tileGridView(stage); });
  later(stage, 401, [&] { closetSolvedView(stage, 401, "Closet", false, false, content); });
  later(stage, 402, [&] { closetSolvedView(stage, 402, "Closet (open, key)", true, true, content); });
  later(stage, 403, [&] { closetSolvedView(stage, 403, "Closet (open)", true, false, content); });
  later(stage, 404, [&] { doorClosedView(stage); });
  later(stage, 405, [&] { doorOpenView(stage); });
}

}  // namespace art
