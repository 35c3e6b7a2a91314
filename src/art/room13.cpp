#include "art/room13.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {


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
constexpr const Palette& kP = kRoom.palette;
constexpr BedStyle kBedStyle{.wood = 0x8E5B3A, .quilt = 0x5B7DB1, .pillow = kPillowColour, .depth = 0.34f};
constexpr CabinetStyle kCommodeStyle{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 2, .pull = Pull::Bar, .depth = 0.1f, .legHeight = 0.07f};
constexpr CabinetStyle kMirrorCabinet{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 1, .pull = Pull::Bar, .depth = 0.1f, .legHeight = 0.1f};
constexpr CabinetStyle kWardrobeStyle{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 1, .columns = 2, .pull = Pull::None,
                                      .depth = 0.12f, .legHeight = 0.03f, .topBoard = 0.05f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Flush, .leaf = 0x8E5B3A, .frame = 0x4A2E1C, .metal = 0xD9A441, .keyhole = 0xC07A3A};

// The bed close up: no pillows of its own, so that each is placed and lifted apart.
constexpr BedStyle kBedClose{.wood = 0x8E5B3A, .quilt = 0x5B7DB1, .pillow = kPillowColour, .depth = 0.42f, .pillows = 0};
constexpr CabinetStyle kCommodeClose{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 2, .pull = Pull::Bar, .depth = 0.16f, .legHeight = 0.07f};
constexpr CabinetStyle kMirrorClose{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 1, .pull = Pull::Bar, .depth = 0.06f, .pulled = 0.42f,
                                    .legHeight = 0.1f};
// Inside the wardrobe: its walnut back and sides, its floor board, the hat shelf above.
constexpr RoomStyle kInside = [] {
  RoomStyle s = kRoom;
  s.wall = WallKind::Plain;
  s.floor = FloorKind::Planks;
  s.palette.wall = blend(0x8E5B3A, 0x4A2E1C, 0.55f);
  s.palette.paper = 0x8E5B3A;
  s.skirting = 0x4A2E1C;
  s.board = 110;
  return s;
}();
// The commode's top seen close, its boards running back to the wall.
constexpr RoomStyle kCommodeTop = [] {
  RoomStyle s = kRoom;
  s.floor = FloorKind::Planks;
  s.palette.floor = 0x8E5B3A;
  s.board = 150;
  return s;
}();

// ---- the views -----------------------------------------------------------------------------

// The ceiling lamp's bulb in the main view; each close-up is lit from where the lamp lies off it,
// and inside the wardrobe by the light through its open doors at the left.
constexpr rt::Rgb kLampLight = 0xFFE2A8;
constexpr rt::Point kMainLight{440, 44};
constexpr View kMain{.horizon = 320, .eye = {400, 170}, .light = {.at = kMainLight, .colour = kLampLight}, .ceiling = 8, .right = 740};
constexpr View kDoorView{.horizon = 420, .eye = {390, 200}, .light = {.at = {840, -60}, .colour = kLampLight}};
constexpr View kBedView{.horizon = 260, .eye = {380, -60}, .light = {.at = {720, -90}, .colour = kLampLight}};
constexpr View kMirrorView{.horizon = 300, .eye = {370, 40}, .light = {.at = {380, -140}, .colour = kLampLight}};
constexpr View kCommodeView{.horizon = 220, .eye = {370, -100}, .light = {.at = {110, -110}, .colour = kLampLight}};
constexpr View kLampView{.horizon = 330, .eye = {360, 170}, .light = {.at = {60, -120}, .colour = kLampLight}};
constexpr View kWallView{.horizon = 470, .eye = {370, 200}, .light = {.at = {820, -40}, .colour = kLampLight}};
constexpr View kWardrobeView{.horizon = 400, .eye = {370, 150}, .light = {.at = {-20, -90}, .colour = kLampLight}};
constexpr View kInsideView{.horizon = 410, .eye = {370, 200}, .light = {.at = {-160, 200}, .colour = kLampLight, .dark = 0.5f},
                           .ceiling = 30, .left = 60, .right = 680};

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

// Bed: its foot end's face; a lifted pillow lies on the quilt in front of its place.
constexpr rt::Rect kBed{90, 300, 560, 110};
constexpr float kPillowMoved = 0.45f;

// Mirror: the stand's glass over its cabinet, the note tucked into the frame.
constexpr rt::Rect kMirror{280, 6, 180, 330};
constexpr rt::Rect kMirrorStand{266, 240, 208, 80};
constexpr rt::Rect kNote{446, 40, 226, 214};

// Commode, its lamp base on top with the switch plate on the wall behind.
constexpr rt::Rect kCommode{210, 110, 320, 180};
constexpr float kPulled[] = {0.5f, 0.42f};

// The lamp close up: the commode's top, the lamp's base, the whole lamp and its switch plate on
// the wall above the top.
constexpr rt::Rect kLampBase{290, 300, 120, 58};
constexpr rt::Rect kLampSpot{266, 258, 168, 100};
constexpr rt::Rect kLamp{270, 84, 160, 274};
constexpr rt::Rect kLampKey{296, 210, 108, 56};
constexpr rt::Rect kSwitchPlate{496, 120, 164, 170};
constexpr rt::Rect kSwitch1{512, 136, 60, 88};
constexpr rt::Rect kSwitch2{584, 136, 60, 88};
constexpr rt::Rect kLampWidget{250, 40, 470, 330};

// Painting: moved aside it leans on the headboard, leaving the patch of paper it hid.
constexpr rt::Rect kPainting{230, 50, 280, 210};
constexpr rt::Rect kPaintingMoved{524, 178, 200, 152};
constexpr float kHeadboardTop = 330;

// Wardrobe.
constexpr rt::Rect kWardrobe{210, 14, 320, 410};
constexpr CabinetStyle kWardrobeClose{.body = 0x8E5B3A, .metal = 0xD9A441, .rows = 1, .columns = 2, .pull = Pull::None,
                                      .depth = 0.08f, .legHeight = 0.03f, .topBoard = 0.05f};
constexpr rt::Rect kInnerCloset{290, 250, 160, 130};
constexpr rt::Rect kRightDoorOpen{512, 28, 108, 388};
constexpr rt::Rect kPatternCard{128, 140, 96, 96};

// The inner closet close up.
constexpr rt::Rect kBox{220, 50, 300, 360};
constexpr rt::Rect kBoxFace{240, 70, 260, 320};
constexpr rt::Rect kBoxDoorOpen{520, 60, 112, 340};
constexpr rt::Rect kKey3{310, 256, 120, 40};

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
static_assert(kLampWidget.x + kLampWidget.w <= kItemBar.x && kLampWidget.y + kLampWidget.h <= kBannerArea.y);
// The switch plate hangs on the wall, clear above the commode's top.
static_assert(kSwitchPlate.y + kSwitchPlate.h + 20 <= kLampView.horizon && kSwitch2.x + kSwitch2.w + 10 <= kSwitchPlate.x + kSwitchPlate.w);
static_assert(kPaintingMoved.y + kPaintingMoved.h <= kHeadboardTop);

// The fabric shade hanging from the ceiling, its bulb at `bulb`, the room's light.
void ceilingLamp(rt::Look& out, rt::Point bulb) {
  glow(out, {bulb.x - 130, bulb.y - 80, 260, 190}, kLampLight, 0.6f);
  line(out, {bulb.x, 0}, {bulb.x, bulb.y - 20}, kP.ink, 2);
  polygon(out, {{bulb.x - 16, bulb.y - 24}, {bulb.x + 16, bulb.y - 24}, {bulb.x + 40, bulb.y + 6}, {bulb.x - 40, bulb.y + 6}},
          0xF4DCC8);
  horizontalFill(out, 0xFFF0DE, 0xC9A58E);
  ellipse(out, {bulb.x - 12, bulb.y, 24, 14}, 0xFFF8E0);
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
  roundRect(out, inset(square, -gap), gap, blend(kTileDark, kBlack, 0.3f));
  for (int k = 1; k <= 16; ++k) {
    const rt::Rect cell = cellOf(square, k, gap);
    roundRect(out, cell, cell.w * 0.15f, lit && designated(c, k) ? kTileLit : blend(kTileDark, kWhite, 0.14f));
  }
  return out;
}

// ---- the bed -----------------------------------------------------------------------------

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

// Where a standing mirror drawn in r has its glass, and where the cabinet it stands on begins.
struct MirrorLayout {
  rt::Rect glass;
  float cabinetY;
};
MirrorLayout mirrorLayout(rt::Rect r) { return {{r.x + r.w * 0.1f, r.y + r.h * 0.03f, r.w * 0.8f, r.h * 0.6f}, r.y + r.h * 0.66f}; }

// The stand's oval mirror in its frame, on the post down to the cabinet it stands on.
rt::Look mirrorGlass(rt::Rect r) {
  rt::Look out;
  const MirrorLayout m = mirrorLayout(r);
  const rt::Rgb edge = blend(kP.wood, kP.woodDark, 0.6f);
  rect(out, {r.x + r.w * 0.46f, m.glass.y + m.glass.h - 6, r.w * 0.08f, m.cabinetY - m.glass.y - m.glass.h + 8}, kP.woodDark);
  ellipse(out, inset(m.glass, -r.w * 0.05f), kP.wood, edge, 2);
  ellipse(out, m.glass, kGlass, blend(kGlass, kBlack, 0.3f), 1.5f);
  faint(out, rt::PrimKind::Ellipse, {m.glass.x + m.glass.w * 0.15f, m.glass.y + m.glass.h * 0.1f, m.glass.w * 0.3f, m.glass.h * 0.5f},
        kWhite, 0.5f);
  return out;
}

// The lamp's note: the switch taps in order, as numbered discs, two rows.
rt::Look switchNote(rt::Rect r, const Room13Content& c) {
  constexpr const Palette& p = kP;
  rt::Look out;
  polygon(out, {{r.x + 4, r.y + 6}, {r.x + r.w, r.y}, {r.x + r.w - 4, r.y + r.h}, {r.x, r.y + r.h - 4}}, p.paper,
          blend(p.paper, kBlack, 0.3f), 1.5f);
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
    ellipse(out, disc, path[i] == 1 ? 0x3F6FB5 : 0xB5503F, blend(p.ink, kWhite, 0.2f), 1.5f);
    text(out, disc, std::to_string(path[i]), 26, kWhite, rt::Align::Centre, true);
  }
  // An arrow under the rows: read them left to right, top row first.
  const float ay = r.y + r.h - 36;
  line(out, {r.x + 40, ay}, {r.x + r.w - 56, ay}, p.ink, 3);
  polygon(out, {{r.x + r.w - 40, ay}, {r.x + r.w - 56, ay - 9}, {r.x + r.w - 56, ay + 9}}, p.ink);
  return out;
}

// ---- the commode and the lamp ------------------------------------------------------------

// Where drawer 2's four small digit wheels sit on its front f.
rt::Rect miniLockRect(rt::Rect f) {
  const float w = std::max(6.0f, f.h * 0.16f), h = w * 1.3f, gap = w * 0.3f;
  return {f.x + f.w / 2 - (4 * w + 5 * gap) / 2, f.y + f.h * 0.76f - h / 2 - gap, 4 * w + 5 * gap, h + 2 * gap};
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
    if (i < digits.size()) text(out, d, std::string(1, digits[i]), d.h * 0.9f, kP.ink, rt::Align::Centre, true);
  }
  return out;
}

// The lamp's brass base with its empty socket and the cord to the switch plate.
constexpr Piece kLampBasePieces[] = {
    {rt::PrimKind::Ellipse, 0, 550, 1000, 450, blend(kP.metal, kBlack, 0.25f)},
    {rt::PrimKind::Ellipse, 80, 350, 840, 450, kP.metal, blend(kP.metal, kBlack, 0.4f), 2},
    {rt::PrimKind::Rect, 380, 0, 240, 400, blend(kP.metal, kBlack, 0.15f), blend(kP.metal, kBlack, 0.4f), 1},
    {rt::PrimKind::Ellipse, 420, -60, 160, 140, kSteelDark},
};
rt::Look lampBase(rt::Rect b) {
  rt::Look out;
  pieces(out, b, kLampBasePieces);
  return out;
}

// The lamp item standing on its base: stem and an orange shade; lit, the shade glows.
rt::Look lampOnBase(rt::Rect r, float glow) {
  rt::Look out;
  const rt::Rect shade{r.x, r.y, r.w, r.h * 0.4f};
  if (glow > 0) {
    faint(out, rt::PrimKind::Ellipse, inset(shade, -r.w * 0.45f), kGlow, 0.15f + 0.45f * glow);
    faint(out, rt::PrimKind::Ellipse, inset(shade, -r.w * 0.2f), kGlow, 0.2f + 0.5f * glow);
  }
  rect(out, {r.x + r.w * 0.47f, shade.y + shade.h - 4, r.w * 0.06f, r.h * 0.42f}, blend(kP.metal, kBlack, 0.3f));
  const rt::Rgb cloth = glow > 0 ? mix(kLampOrange, kGlow, 0.5f * glow) : kLampOrange;
  polygon(out, {{r.x + r.w * 0.22f, shade.y}, {r.x + r.w * 0.78f, shade.y}, {r.x + r.w, shade.y + shade.h}, {r.x, shade.y + shade.h}},
          cloth, blend(kLampOrange, kBlack, 0.4f), 2);
  if (glow > 0) ellipse(out, {r.x + r.w * 0.3f, shade.y + shade.h - 10, r.w * 0.4f, 18}, mix(kGlow, kWhite, glow));
  add(out, lampBase({r.x + (r.w - kLampBase.w) / 2, r.y + r.h - kLampBase.h, kLampBase.w, kLampBase.h}));
  return out;
}

// The row of small lights along the bottom of the switch plate, `lit` of them on.
rt::Look plateLights(int lights, int lit) {
  rt::Look out;
  const float d = 10, gap = 5;
  const float left = kSwitchPlate.x + (kSwitchPlate.w - static_cast<float>(lights) * (d + gap) + gap) / 2;
  for (int i = 0; i < lights; ++i)
    ellipse(out, {left + static_cast<float>(i) * (d + gap), kSwitchPlate.y + kSwitchPlate.h - 20, d, d},
            i < lit ? kTileLit : blend(kTileDark, kWhite, 0.2f), kSteelDark, 1);
  return out;
}

// The plate on the wall by the lamp: the sockets of its two switches, labelled 1
// and 2, and its lights, all off (the switches themselves are drawn over it).
void switchPlate(rt::Look& out, int lights) {
  wallShadow(out, kSwitchPlate, kLampView.light);
  roundRect(out, kSwitchPlate, 10, 0xF3F0EA, blend(0xF3F0EA, kBlack, 0.3f), 2);
  for (const auto& [sw, label] : {std::pair{kSwitch1, "1"}, std::pair{kSwitch2, "2"}}) {
    roundRect(out, inset(sw, -4), 7, blend(0xF3F0EA, kBlack, 0.15f));
    text(out, {sw.x, sw.y + sw.h + 4, sw.w, 26}, label, 24, kP.ink, rt::Align::Centre, true);
  }
  add(out, plateLights(lights, 0));
}

// The switch plate seen from across the room: two small rockers, both down.
constexpr Piece kMiniPlate[] = {
    {rt::PrimKind::RoundRect, 0, 0, 1000, 1000, 0xF3F0EA, blend(0xF3F0EA, kBlack, 0.3f), 1, 4},
    {rt::PrimKind::Rect, 120, 200, 320, 600, 0xE2DED6, blend(0xE2DED6, kBlack, 0.4f), 1},
    {rt::PrimKind::Rect, 120, 500, 320, 300, kWhite},
    {rt::PrimKind::Rect, 560, 200, 320, 600, 0xE2DED6, blend(0xE2DED6, kBlack, 0.4f), 1},
    {rt::PrimKind::Rect, 560, 500, 320, 300, kWhite},
};
rt::Look miniPlate(rt::Rect r) {
  rt::Look out;
  pieces(out, r, kMiniPlate);
  return out;
}

// A rocker switch: the pressed-in half darker, the raised half light, ON lamp green when up.
rt::Look switchLook(rt::Rect r, bool up) {
  rt::Look out;
  roundRect(out, r, 7, 0xE2DED6, blend(0xE2DED6, kBlack, 0.4f), 2);
  const rt::Rect top{r.x + 5, r.y + 5, r.w - 10, r.h / 2 - 5}, bottom{r.x + 5, r.y + r.h / 2, r.w - 10, r.h / 2 - 5};
  roundRect(out, up ? top : bottom, 5, kWhite, blend(kWhite, kBlack, 0.25f), 1.5f);
  roundRect(out, up ? bottom : top, 5, blend(0xE2DED6, kBlack, 0.2f));
  ellipse(out, {r.x + r.w / 2 - 6, up ? r.y + 13 : r.y + r.h - 25, 12, 12}, up ? kSwitchOn : blend(kTileDark, kWhite, 0.3f));
  return out;
}

// The lamp close up: the wall with the switch plate over the commode's top, its front edge at
// the foot, the cord from the lamp's base up the wall to the plate.
rt::Look lampRoom(int lights, int lit) {
  rt::Look out = roomShell(kCommodeTop, kLampView);
  rect(out, {kBledLeft, 452, kBledRight - kBledLeft, kBledBottom - 452}, blend(kP.wood, kBlack, 0.25f));
  verticalFill(out, blend(kP.wood, kWhite, 0.1f), blend(kP.wood, kBlack, 0.45f));
  line(out, {kLampBase.x + kLampBase.w - 6, kLampBase.y + kLampBase.h - 10}, {kSwitchPlate.x + 30, kLampView.horizon - 2}, kSteelDark, 3);
  line(out, {kSwitchPlate.x + 30, kLampView.horizon - 2}, {kSwitchPlate.x + 30, kSwitchPlate.y + kSwitchPlate.h}, kSteelDark, 3);
  switchPlate(out, lights);
  add(out, plateLights(lights, lit));
  return out;
}

// ---- the painting ------------------------------------------------------------------------

// A still life: a blue vase of three flowers on a table.
rt::Look painting(rt::Rect r) {
  constexpr const Palette& p = kP;
  rt::Look out = pictureFrame(r, 0xF3E6C8, p);
  const rt::Rect c = frameCanvas(r);
  rect(out, {c.x, c.y + c.h * 0.72f, c.w, c.h * 0.28f}, blend(p.wood, p.paper, 0.4f));
  const rt::Rect vase{c.x + c.w * 0.4f, c.y + c.h * 0.42f, c.w * 0.2f, c.h * 0.36f};
  for (int i = 0; i < 3; ++i) {
    const float fx = c.x + c.w * (0.36f + 0.14f * static_cast<float>(i)), fy = c.y + c.h * (0.14f + 0.06f * static_cast<float>(i % 2));
    line(out, {vase.x + vase.w / 2, vase.y + 4}, {fx + c.w * 0.04f, fy + c.w * 0.04f}, 0x3F8F3F, 2);
    ellipse(out, {fx, fy, c.w * 0.08f, c.w * 0.08f}, i == 1 ? 0xE0559B : p.accent);
  }
  ellipse(out, vase, 0x5B7DB1, blend(0x5B7DB1, kBlack, 0.4f), 1.5f);
  return out;
}

// The wall behind the painting: the patch of paper it kept from fading, brightest where the
// canvas covered it most, and the nail it hung on; on the paper itself, in pencil, a sketch of
// the commode with its lower drawer ringed and drawer 2's combination, written by hand.
void wallWriting(rt::Look& out, const Room13Content& c) {
  const rt::Rect& r = kPainting;
  rect(out, r, kWhite);
  radialFill(out, r.centre(), r.w * 0.62f, r.h * 0.62f, kWhite, kWhite, 0.24f, 0.07f);
  line(out, {r.x + r.w / 2, r.y + 12}, {r.x + r.w / 2 + 5, r.y + 17}, 0x000000, 3);
  out.back().alpha = 0.3f;
  ellipse(out, {r.x + r.w / 2 - 5, r.y + 7, 10, 10}, kSteel, kSteelDark, 1.5f);
  const rt::Rgb pencil = 0x4A4452;
  const rt::Rect sk{r.x + 26, r.y + 62, 78, 64};
  outline(out, sk, pencil, 2);
  for (int i = 0; i < 2; ++i) outline(out, {sk.x + 8, sk.y + 8 + static_cast<float>(i) * 27, sk.w - 16, 21}, pencil, 1.5f);
  outline(out, {sk.x + 2, sk.y + 31, sk.w - 4, 29}, kP.accent, 3, 14);
  for (int i = 0; i < 4; ++i)
    text(out, {sk.x + sk.w + 18 + static_cast<float>(i) * 36, sk.y + static_cast<float>(i % 2 ? -3 : 2), 36, sk.h},
         std::string_view(c.lockCombination).substr(static_cast<std::size_t>(i), 1), 46, pencil, rt::Align::Centre);
  line(out, {sk.x + sk.w + 20, sk.y + sk.h + 2}, {sk.x + sk.w + 158, sk.y + sk.h - 3}, pencil, 2);
}

// ---- the wardrobe and its closet ---------------------------------------------------------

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
          ellipse(out, {sx, sy, s, s}, blend(kSteelLight, kBlack, 0.2f), kSteelDark, 1);
          line(out, {sx + s * 0.2f, sy + s * 0.5f}, {sx + s * 0.8f, sy + s * 0.5f}, kSteelDark, std::max(1.0f, s * 0.15f));
        }
      break;
    case Closet::Tiles:
    case Closet::Solved: {
      rect(out, face, blend(kSteel, kBlack, 0.2f), kSteelDark, 1.5f);
      const float s = std::min(face.w, face.h) * 0.62f;
      add(out, tilePattern({face.x + (face.w - s) / 2, face.y + (face.h - s) / 2, s, s}, c, state == Closet::Solved));
      if (state == Closet::Solved)
        roundRect(out, {face.x + face.w * 0.88f, face.y + face.h * 0.42f, face.w * 0.06f, face.h * 0.16f}, 3, kSteelDark);
      break;
    }
  }
  return out;
}

// The inside of the wardrobe, where its closet stands: its walnut back and sides and floor, the
// hems of the clothes hanging from the rail above.
rt::Look wardrobeInside() {
  rt::Look out = roomShell(kInside, kInsideView);
  const std::array<rt::Rgb, 5> clothes{0xC65F7A, 0x6E7FB8, 0x5E9B5A, 0xE0C05A, 0xC65F7A};
  for (std::size_t i = 0; i < clothes.size(); ++i) {
    const float x = -130 + static_cast<float>(i) * 236, low = 34 + static_cast<float>(i % 2) * 16;
    polygon(out, {{x, kBledTop}, {x + 170, kBledTop}, {x + 178, low}, {x - 8, low + 6}}, clothes[i], mix(clothes[i], kBlack, 0.35f), 1.5f);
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
  rect(out, {150, kBledTop, 440, kBledBottom - kBledTop}, blend(kSteel, kSteelLight, 0.35f));
  for (float x : {150.0f, 578.0f}) rect(out, {x, kBledTop, 12, kBledBottom - kBledTop}, kSteelDark);
  roundRect(out, {kGridLeft - 22, kGridTop - 22, side + 44, side + 44}, 14, kSteelDark, kBlack, 3);
  roundRect(out, {kGridLeft - 10, kGridTop - 10, side + 20, side + 20}, 8, blend(kTileDark, kBlack, 0.4f));
  for (int k = 1; k <= 16; ++k) {
    const rt::Rect r = tileRect(k);
    roundRect(out, r, 12, kTileDark, kBlack, 2);
    roundRect(out, {r.x + 6, r.y + 5, r.w - 12, r.h * 0.3f}, 8, blend(kTileDark, kWhite, 0.12f));
  }
  return out;
}

// ---- the door ----------------------------------------------------------------------------

// The door, shut, with the copper keyhole key 3 opens and, a bedroom door, a rose dressing gown
// hanging on a hook on its inner side.
rt::Look closedDoor(const View& v, rt::Rect r) {
  rt::Look out = door(v, r, kDoorStyle);
  constexpr const Palette& p = kP;
  const rt::Rect leaf = doorOpening(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  const rt::Rgb gown = blend(p.accent, p.paper, 0.25f), fold = blend(p.accent, kBlack, 0.2f);
  const float x0 = leaf.x + leaf.w * 0.1f, x1 = leaf.x + leaf.w * 0.5f, top = leaf.y + leaf.h * 0.12f;
  polygon(out, {{x0 + leaf.w * 0.06f, top}, {x1 - leaf.w * 0.06f, top}, {x1 + leaf.w * 0.03f, leaf.y + leaf.h * 0.7f},
                {x0 - leaf.w * 0.03f, leaf.y + leaf.h * 0.7f}},
          gown, fold, 1.5f);
  polygon(out, {{x0 + leaf.w * 0.1f, top}, {(x0 + x1) / 2, top + leaf.h * 0.14f}, {x1 - leaf.w * 0.1f, top}}, fold);
  line(out, {x0, leaf.y + leaf.h * 0.38f}, {x1, leaf.y + leaf.h * 0.38f}, fold, std::max(2.0f, k * 0.4f));
  return out;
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

void mainView(rt::Stage& stage, std::string_view caption, const Room13Content& c) {
  constexpr const Palette& p = kP;
  rt::Look bg = roomShell(kRoom, kMain);
  ceilingLamp(bg, kMainLight);
  wallShadow(bg, kMainPainting, kMain.light);
  add(bg, rug({14, 372, 150, 44}, blend(p.accent, p.paper, 0.4f)));
  footShadow(bg, kMain, {kMainBedFoot, kBedStyle.depth}, 0.5f);
  for (const Block& b : {Block{kMainMirrorCabinet, kMirrorCabinet.depth}, Block{kMainCommode, kCommodeStyle.depth},
                         Block{kMainWardrobe, kWardrobeStyle.depth}})
    footShadow(bg, kMain, b);
  // The switch plate on the wall by the lamp.
  add(bg, miniPlate({kMainLamp.x + kMainLamp.w - 26, kMainLamp.y - 4, 24, 30}));
  rt::ScreenDef& s = beginMainView(stage, 375, caption, std::move(bg));

  place(s, "painting_13", kMainPainting, painting(kMainPainting));
  place(s, "door_13", kMainDoor, closedDoor(kMain, kMainDoor));
  place(s, "bed_13", kMainBed, bed(kMain, kMainBedFoot, kBedStyle));
  // The mirror on its stand over its small cabinet.
  rt::Look mirror = mirrorGlass(kMainMirror);
  add(mirror, cabinet(kMain, kMainMirrorCabinet, kMirrorCabinet));
  place(s, "mirror_13", kMainMirror, std::move(mirror));
  // Right of the eye the wardrobe comes first: the commode stands between it and the eye. Its
  // doors have their handles by the middle, key 2's keyhole on the right one.
  rt::Look wardrobe = cabinet(kMain, kMainWardrobe, kWardrobeStyle);
  const rt::Rect right = cabinetDrawer(kMainWardrobe, kWardrobeStyle, 1);
  for (const rt::Rect& d : {cabinetDrawer(kMainWardrobe, kWardrobeStyle, 0), right}) {
    const float hx = d.x < right.x ? d.x + d.w - 8 : d.x + 4;
    roundRect(wardrobe, {hx, d.y + d.h * 0.44f, 4, d.h * 0.12f}, 2, p.metal, blend(p.metal, kBlack, 0.4f), 1);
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
  place(s, "lamp1_13", kMainLamp, lampBase({base.x - 26, base.y - 26, 52, 28}));
  solvedLock(s, drawer2, c.lockCombination);
}

// The bed with the given pillow lifted (-1: none) and laid on the quilt in front of its place,
// and what lay under it.
enum class UnderRight { Sewn, CutWithKey, CutEmpty };

void bedView(rt::Stage& stage, int n, std::string_view caption, int raised, bool gripThere, UnderRight right) {
  const View& v = kBedView;
  rt::Look bg = roomShell(kRoom, v);
  footShadow(bg, v, {kBed, kBedClose.depth}, 0.5f);
  add(bg, bed(v, kBed, kBedClose));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  for (int i = 0; i < 2; ++i) {
    const rt::Rect seat = bedPillow(v, kBed, kBedClose, i, 2);
    if (i != raised) {
      place(s, i == 0 ? "uppillowl_13" : "uppillowr_13", seat, pillow(seat, kPillowColour));
      continue;
    }
    // Where the pillow lay: the dent it left, and what it hid.
    contactShadow(s.background, inset(seat, 8), 0.2f);
    const rt::Rect spot = inset(seat, 10);
    if (i == 0 && gripThere) place(s, "getcutter2_13", spot, itemLying(spot, "Cutter213", spot.w * 1.4f, 0.5f));
    if (i == 1) {
      if (right == UnderRight::Sewn) place(s, "usecutter_13", spot, pocketLook(spot, false));
      else add(s.background, pocketLook(spot, true));
      if (right == UnderRight::CutWithKey) place(s, "getkey1_13", spot, itemLying(spot, "Key113", spot.w * 0.8f, 0.6f));
    }
    const rt::Point at = onQuad(blockFaces(v, {kBed, kBedClose.depth}).top, 0.25f + 0.5f * static_cast<float>(i), 1 - kPillowMoved);
    const rt::Rect moved{at.x - seat.w / 2, at.y - seat.h / 2, seat.w, seat.h};
    rt::Look look;
    contactShadow(look, {moved.x + 6, moved.y + moved.h - 12, moved.w - 12, 20}, 0.3f);
    add(look, pillow(moved, kPillowColour));
    place(s, "downpillow_13", moved, std::move(look));
  }
}

// The standing mirror on its cabinet, drawer `open` pulled out or shut, the note tucked into its
// frame.
void mirrorView(rt::Stage& stage, int n, std::string_view caption, bool open, bool bladeThere, const Room13Content& c) {
  const View& v = kMirrorView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, mirrorGlass(kMirror));
  cabinetWithDrawerOut(bg, v, kMirrorStand, kMirrorClose, open ? 0 : -1);
  add(bg, switchNote(kNote, c));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  // The drawer holding its piece has no close hotspot: its front is drawn with the piece.
  drawerSpots(s, v, kMirrorStand, kMirrorClose, open ? 0 : -1,
              {"opendrwrm", "_13", bladeThere ? "" : "closedrwrm_13", bladeThere ? "getcutter1_13" : "", "Cutter113", 170});
}

// The commode with drawer `open` (-1: none) pulled out, and whether its item is still in it;
// the lamp's base on its top, the switch plate on the wall behind.
CabinetStyle commodeOpen(int i) {
  CabinetStyle s = kCommodeClose;
  if (i >= 0) s.pulled = kPulled[i];
  return s;
}

// What drawer i's front carries: drawer 1 (i = 0) the keyhole key 1 opens, drawer 2 its wheels,
// at the combination once it stands open.
void commodeMarks(rt::Look& out, rt::Rect f, int i, bool pulled, const void* content) {
  if (i == 0) add(out, keyhole({f.x + f.w / 2, f.y + f.h * 0.68f}, std::max(6.0f, f.h * 0.16f), kP.metal, kP.woodDark));
  else add(out, miniLock(miniLockRect(f), pulled ? static_cast<const Room13Content*>(content)->lockCombination : ""));
}

void commodeView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room13Content& content) {
  const View& v = kCommodeView;
  const CabinetStyle style = commodeOpen(open);
  rt::Look bg = roomShell(kRoom, v);
  cabinetWithDrawerOut(bg, v, kCommode, style, open);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  const rt::Point base = onQuad(tableTop(v, kCommode, {.depth = style.depth, .topBoard = style.topBoard}), 0.5f, 0.5f);
  rt::Look lamp = miniPlate({base.x + 64, 22, 30, 40});
  add(lamp, lampBase({base.x - 50, base.y - 46, 100, 56}));
  place(s, "lamp2_13", {base.x - 60, 14, 160, base.y - 4}, std::move(lamp));
  drawerSpots(s, v, kCommode, style, open,
              {"opendrwr", "_13", "closedrwr_13", itemThere ? (open ? "gettool_13" : "getlamp_13") : "", open ? "Tool13" : "Lamp13", open ? 160.0f : 150.0f},
              commodeMarks, &content);
  if (open < 0) solvedLock(s, cabinetDrawer(kCommode, style, 1), content.lockCombination);
}

void lockView(rt::Stage& stage, std::string_view caption, const Room13Content& c) {
  drawerLock(stage, 390, caption, "back_btn45", roomShell(kRoom, kWallView), kCommodeView.light,
             {kP.wood, kP.woodDark, kP.metal, kP.woodDark, "Drawer 2", 80}, c.lockStart, "_13");
}

// The lamp close up: without its lamp (391), with it and its switches (392), lit (393).
void lampView(rt::Stage& stage, int n, std::string_view caption, const Room13Content& c, const rt::WidgetClass& switches) {
  const std::vector<int> path = lampPath(c);
  const int taps = static_cast<int>(path.size());
  rt::Look bg = lampRoom(taps, n == 393 ? taps : 0);
  if (n != 391) add(bg, lampOnBase(kLamp, n == 393 ? 1.0f : 0));
  if (n == 393) {
    const auto [a, b] = switchesUp(path);
    add(bg, switchLook(kSwitch1, a));
    add(bg, switchLook(kSwitch2, b));
  }
  if (n == 391)
    for (const auto& sw : {kSwitch1, kSwitch2}) add(bg, switchLook(sw, false));
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  if (n == 391) place(s, "uselamp_13", kLampSpot, lampBase(kLampBase));
  if (n == 392) s.things.push_back(rt::widgetNode("lampmc_13", kLampWidget, switches));
}

void paintingView(rt::Stage& stage, int n, std::string_view caption, bool moved, const Room13Content& c) {
  const View& v = kWallView;
  rt::Look bg = roomShell(kRoom, v);
  // The bed's headboard below, against the wall.
  const std::size_t board = bg.size();
  roundRect(bg, {110, kHeadboardTop, 520, 200}, 20, kP.wood, blend(kP.wood, kP.woodDark, 0.6f), 2);
  shade(bg, board, {110, kHeadboardTop, 520, 200}, v.light);
  if (moved) wallWriting(bg, c);
  else wallShadow(bg, kPainting, v.light);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  if (!moved) {
    place(s, "movepainting_13", kPainting, painting(kPainting));
    return;
  }
  // Leaning on the headboard against the wall.
  rt::Look look;
  contactShadow(look, {kPaintingMoved.x - 4, kPaintingMoved.y + kPaintingMoved.h - 8, kPaintingMoved.w + 8, 16}, 0.4f);
  add(look, painting(kPaintingMoved));
  place(s, "backpainting_13", kPaintingMoved, std::move(look));
}

// The wardrobe's doors have their handles by the middle, key 2's keyhole on the right one.
rt::Look wardrobeDoors(const View& v) {
  rt::Look out;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect d = cabinetDrawer(kWardrobe, kWardrobeClose, i);
    add(out, drawerFace(v, kWardrobe, kWardrobeClose, i, false));
    roundRect(out, {i ? d.x + 8 : d.x + d.w - 14, d.y + d.h * 0.44f, 6, d.h * 0.12f}, 3, kP.metal, blend(kP.metal, kBlack, 0.4f), 1);
    if (i) add(out, keyhole({d.x + 11, d.y + d.h * 0.62f}, 10, kKey2Steel, kP.woodDark));
  }
  return out;
}

// An open door of the wardrobe swung out on its hinge at `hingeX`, reaching `outerX`.
rt::Look swungDoor(float hingeX, float outerX) {
  const rt::Rect d = cabinetDrawer(kWardrobe, kWardrobeClose, 0);
  rt::Look out;
  polygon(out, {{hingeX, d.y}, {hingeX, d.y + d.h}, {outerX, d.y + d.h + 16}, {outerX, d.y - 16}}, blend(kP.wood, kP.paper, 0.2f),
          blend(kP.wood, kP.woodDark, 0.6f), 2);
  shade(out, 0, {std::min(hingeX, outerX), d.y, std::abs(outerX - hingeX), d.h}, kWardrobeView.light);
  return out;
}

void wardrobeView(rt::Stage& stage, int n, std::string_view caption, int open, const Room13Content& c) {
  const View& v = kWardrobeView;
  rt::Look bg = roomShell(kRoom, v);
  // The commode at the left, as the wardrobe stands beside it.
  footShadow(bg, v, {{-150, 250, 260, 160}, kCommodeClose.depth});
  add(bg, cabinet(v, {-150, 250, 260, 160}, kCommodeClose));
  footShadow(bg, v, {kWardrobe, kWardrobeClose.depth}, 0.5f);
  add(bg, cabinet(v, kWardrobe, kWardrobeClose));
  const rt::Rect left = cabinetDrawer(kWardrobe, kWardrobeClose, 0), right = cabinetDrawer(kWardrobe, kWardrobeClose, 1);
  const rt::Rect doors{left.x, left.y, right.x + right.w - left.x, left.h};
  if (open == 0) {
    rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
    place(s, "openwardrobe_13", doors, wardrobeDoors(v));
    return;
  }
  // Open: the inside with a rail of clothes, the left door swung out with the closet's pattern
  // on its inner face, the right one to close it again.
  rect(bg, doors, blend(kP.woodDark, kBlack, 0.35f));
  linearFill(bg, {doors.x, 0}, blend(kP.woodDark, kBlack, 0.1f), {doors.x + doors.w, 0}, blend(kP.woodDark, kBlack, 0.6f));
  line(bg, {doors.x + 6, doors.y + 30}, {doors.x + doors.w - 6, doors.y + 30}, kSteelLight, 4);
  const std::array<rt::Rgb, 4> clothes{0xC65F7A, 0x5E9B5A, 0xE0C05A, 0x6E7FB8};
  for (std::size_t i = 0; i < clothes.size(); ++i) {
    const float x = doors.x + 30 + static_cast<float>(i) * 60;
    line(bg, {x + 22, doors.y + 30}, {x + 22, doors.y + 44}, kSteelLight, 2);
    polygon(bg, {{x + 4, doors.y + 48}, {x + 40, doors.y + 48}, {x + 48, doors.y + 170}, {x - 4, doors.y + 170}}, clothes[i],
            mix(clothes[i], kBlack, 0.35f), 1.5f);
  }
  rect(bg, {doors.x, kInnerCloset.y + kInnerCloset.h, doors.w, 8}, blend(kP.wood, kP.woodDark, 0.3f));
  add(bg, swungDoor(doors.x, doors.x - 108));
  add(bg, tilePattern(kPatternCard, c, true));
  contactShadow(bg, {kInnerCloset.x - 8, kInnerCloset.y + kInnerCloset.h - 10, kInnerCloset.w + 16, 18}, 0.4f);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn44");
  place(s, "closewardrobe_13", kRightDoorOpen, swungDoor(doors.x + doors.w, kRightDoorOpen.x + kRightDoorOpen.w));
  if (open == 1) {
    place(s, "closet_13", kInnerCloset, closetBox(kInnerCloset, Closet::Screwed, c));
  } else {
    place(s, "closet2_13", kInnerCloset, closetBox(kInnerCloset, Closet::Tiles, c));
    // Once the grid has opened, its tiles stay lit wherever the closet is seen.
    place(s, "closetsolved_13", kInnerCloset, closetBox(kInnerCloset, Closet::Solved, c), true).visible = false;
  }
}

// The closet close up, standing on the wardrobe's floor: screwed shut (399), solved and shut
// (401), or open with key 3 in it or not (402, 403).
void closetView(rt::Stage& stage, int n, std::string_view caption, const Room13Content& c) {
  rt::Look bg = wardrobeInside();
  contactShadow(bg, {kBox.x - 20, kBox.y + kBox.h - 16, kBox.w + 40, 36}, 0.5f);
  if (n < 402) {
    rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), n == 399 ? "back_btn46" : "back_btn47");
    place(s, n == 399 ? "usetool_13" : "opencloset_13", kBox, closetBox(kBox, n == 399 ? Closet::Screwed : Closet::Solved, c));
    return;
  }
  const std::size_t box = bg.size();
  roundRect(bg, kBox, kBox.w * 0.04f, kSteel, kSteelDark, 2);
  rect(bg, kBoxFace, blend(kSteelDark, kBlack, 0.4f));
  verticalFill(bg, blend(kSteelDark, kBlack, 0.6f), blend(kSteelDark, kBlack, 0.3f));
  rect(bg, {kBoxFace.x, kBoxFace.y + kBoxFace.h * 0.7f, kBoxFace.w, 6}, kSteelLight);
  shade(bg, box, kBox, kInsideView.light);
  rt::ScreenDef& s = beginScreen(stage, n, caption, std::move(bg), "back_btn47");
  rt::Look leaf;
  polygon(leaf, {{kBoxDoorOpen.x, kBoxFace.y}, {kBoxDoorOpen.x, kBoxFace.y + kBoxFace.h},
                 {kBoxDoorOpen.x + kBoxDoorOpen.w, kBoxDoorOpen.y + kBoxDoorOpen.h}, {kBoxDoorOpen.x + kBoxDoorOpen.w, kBoxDoorOpen.y}},
          kSteelLight, kSteelDark, 2);
  shade(leaf, 0, kBoxDoorOpen, kInsideView.light);
  place(s, "closecloset_13", kBoxDoorOpen, std::move(leaf));
  // Key 3 lies on the closet's shelf.
  if (n == 402) place(s, "getkey3_13", kKey3, itemLying(kKey3, "Key313", 120, 0.7f));
}

void tileGridView(rt::Stage& stage, std::string_view caption) {
  rt::ScreenDef& s = beginScreen(stage, 400, caption, tileBoard(), "back_btn47");
  for (int k = 1; k <= 16; ++k) place(s, numbered("closetb", k, "_13"), tileRect(k), litTile(tileRect(k), 16)).opacity = 0;
}

// The door's surroundings on both door screens: a picture at the left, the room's own plant at
// the right.
rt::Look doorWall() {
  constexpr const Palette& p = kP;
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

void doorClosedView(rt::Stage& stage, std::string_view caption) {
  rt::ScreenDef& s = beginScreen(stage, 404, caption, doorWall(), "back_btn44");
  place(s, "opendoor_13", doorOpening(kDoor), closedDoor(kDoorView, kDoor));
}

void doorOpenView(rt::Stage& stage, std::string_view caption) {
  constexpr const Palette& p = kP;
  rt::Look bg = doorWall();
  rect(bg, kDoor, p.woodDark);
  const rt::Rect way = doorOpening(kDoor);
  // The leaf swung into the room, the gown still on its hook.
  add(bg, doorSwung(kDoorView, kDoor, kDoorStyle));
  polygon(bg, {{way.x - 30, way.y + 60}, {way.x - 62, way.y + 56}, {way.x - 66, way.y + 300}, {way.x - 26, way.y + 296}},
          blend(p.accent, p.paper, 0.25f), blend(p.accent, kBlack, 0.3f), 1.5f);
  rt::ScreenDef& s = beginScreen(stage, 405, caption, std::move(bg), "back_btn44");
  // Beyond, the next level's conservatory: its sage wall and terracotta floor in daylight, and
  // the way on marked by a walnut sign.
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xDDE8D2, 0xC8805A, 0.74f);
  jambShade(beyond, way);
  Palette sign = kP;
  sign.accent = kP.wood;
  nextLevelSign(beyond, way, sign);
  place(s, "golevel14_13", way, std::move(beyond));
}

// Each screen of the room: the view that draws it, in which state, whether the thing to take
// is still there, and its caption. One maker serves them all.
enum class Kind : std::uint8_t { Main, Bed, Mirror, Commode, Lock, Lamp, Painting, Wardrobe, Closet, Tiles, Door };
using Screen = ScreenRow<Kind>;
constexpr Screen kScreens[] = {
    {375, Kind::Main, 0, false, "Bedroom"},
    {376, Kind::Bed, -1, false, "Bed"},
    {377, Kind::Bed, 0, true, "Bed (left pillow up, grip)"},
    {378, Kind::Bed, 0, false, "Bed (left pillow up)"},
    {379, Kind::Bed, 1, false, "Bed (right pillow up)"},
    {380, Kind::Bed, 2, false, "Bed (pocket cut, key)"},
    {381, Kind::Bed, 3, false, "Bed (pocket cut)"},
    {382, Kind::Mirror, 0, false, "Mirror"},
    {383, Kind::Mirror, 1, true, "Mirror drawer (open, blade)"},
    {384, Kind::Mirror, 1, false, "Mirror drawer (open)"},
    {385, Kind::Commode, -1, false, "Commode"},
    {386, Kind::Commode, 0, true, "Drawer 1 (open, lamp)"},
    {387, Kind::Commode, 0, false, "Drawer 1 (open)"},
    {388, Kind::Commode, 1, true, "Drawer 2 (open, tool)"},
    {389, Kind::Commode, 1, false, "Drawer 2 (open)"},
    {390, Kind::Lock, 0, false, "Drawer 2 lock"},
    {391, Kind::Lamp, 0, false, "Lamp (no lamp)"},
    {392, Kind::Lamp, 0, false, "Lamp"},
    {393, Kind::Lamp, 0, false, "Lamp (lit)"},
    {394, Kind::Painting, 0, false, "Painting"},
    {395, Kind::Painting, 1, false, "Painting (moved aside)"},
    {396, Kind::Wardrobe, 0, false, "Wardrobe"},
    {397, Kind::Wardrobe, 1, false, "Wardrobe (open)"},
    {398, Kind::Wardrobe, 2, false, "Wardrobe (open, closet unscrewed)"},
    {399, Kind::Closet, 0, false, "Closet (screwed shut)"},
    {400, Kind::Tiles, 0, false, "Closet tiles"},
    {401, Kind::Closet, 0, false, "Closet"},
    {402, Kind::Closet, 0, false, "Closet (open, key)"},
    {403, Kind::Closet, 0, false, "Closet (open)"},
    {404, Kind::Door, 0, false, "Door"},
    {405, Kind::Door, 1, false, "Door (open)"},
};

void make(rt::Stage& stage, const Screen& sc, const Room13Content& c, const rt::WidgetClass& switches) {
  const int n = sc.n, st = sc.a;
  const std::string_view caption = sc.caption;
  switch (sc.view) {
    case Kind::Main: mainView(stage, caption, c); break;
    // The right pillow's pocket: sewn until the cut (state 1), then cut with key 1 in it or not.
    case Kind::Bed:
      bedView(stage, n, caption, std::min(st, 1), sc.b, st < 2 ? UnderRight::Sewn : st == 2 ? UnderRight::CutWithKey : UnderRight::CutEmpty);
      break;
    case Kind::Mirror: mirrorView(stage, n, caption, st, sc.b, c); break;
    case Kind::Commode: commodeView(stage, n, caption, st, sc.b, c); break;
    case Kind::Lock: lockView(stage, caption, c); break;
    case Kind::Lamp: lampView(stage, n, caption, c, switches); break;
    case Kind::Painting: paintingView(stage, n, caption, st, c); break;
    case Kind::Wardrobe: wardrobeView(stage, n, caption, st, c); break;
    case Kind::Closet: closetView(stage, n, caption, c); break;
    case Kind::Tiles: tileGridView(stage, caption); break;
    case Kind::Door: st ? doorOpenView(stage, caption) : doorClosedView(stage, caption); break;
  }
}

}  // namespace

void lampSwitches(rt::WidgetClass& cls, const Room13Content& c) {
  checkRoom13Content(c);
  if (cls.name.empty()) cls.name = "lampmc_13_782";
  if (cls.states.empty()) cls.states.resize(11);
  if (cls.states.size() != 11)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 11");
  constexpr const Palette& p = kP;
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
    rt::Look light = progress > 0 ? lampOnBase(kLamp, glow) : rt::Look{};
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
  for (const Screen& sc : kScreens)
    later(stage, sc.n, [&stage, &content, &lampSwitchesClass, &sc] { make(stage, sc, content, lampSwitchesClass); });
}

}  // namespace art
