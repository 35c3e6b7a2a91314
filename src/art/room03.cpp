#include "art/room03.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

// Digit d as a text to draw.
constexpr std::string_view digitText(int d) { return std::string_view("0123456789").substr(static_cast<std::size_t>(d), 1); }


// The wire as the bar draws it, where it runs from the machine.
constexpr rt::Rgb kWireCopper = 0xB87333;
constexpr rt::Rgb kBinGreen = 0x4E8C6A;
constexpr rt::Rgb kBinEdge = blend(kBinGreen, kBlack, 0.45f);
constexpr rt::Rgb kRadioWood = 0x8B5A34;
constexpr rt::Rgb kRadioEdge = blend(kRadioWood, kBlack, 0.5f);
constexpr rt::Rgb kGrille = 0xD8C9A8;
constexpr rt::Rgb kEnamel = 0xF4F6F7;
constexpr rt::Rgb kEnamelEdge = 0x8A949C;
constexpr rt::Rgb kWater = 0x6FB7E8;
constexpr rt::Rgb kLitGreen = 0x4CC26A;
constexpr rt::Rgb kNavy = 0x1F3550;
constexpr rt::Rgb kBrass = 0xD9A441;
constexpr rt::Rgb kDaylight = 0xFFF8E6;

// A laundry room tiled white to the ceiling, grey floor tiles, walnut and brass for the box.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xE6EEF1, .floor = 0x9AA6AE, .wood = 0xA8693C, .woodDark = 0x5E3A21, .metal = 0xB8C0C7,
                .fabric = 0x5B8DB8, .accent = 0xE07A3F, .ink = 0x2E3A42, .paper = 0xFFFDF6},
    .wall = WallKind::Tiled,
    .floor = FloorKind::Tiles,
    .pattern = 0xC3CFD6,
    .skirting = 0xB9C5CB,
    .board = 58,
};
constexpr const Palette& kP = kRoom.palette;
// The box drawn flat on the cloth's label keeps its brass corners.
constexpr Palette kChestPalette = [] {
  Palette p = kRoom.palette;
  p.metal = 0xD9A441;
  return p;
}();
// The room's own things: the walnut box with brass corners, the red toolbox (a chest too, its
// lid hinged at the back), the white door with its round window, a snake plant on the sill.
constexpr ChestStyle kChestStyle{.wood = 0xA8693C, .bands = kBrass, .depth = 0.42f, .lid = 0.3f};
constexpr ChestStyle kToolboxStyle{.wood = 0xC8453C, .bands = 0xC9CED3, .depth = 0.4f, .lid = 0.32f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Flush, .leaf = kEnamel, .frame = 0xB8C0C7, .metal = 0xC9CED3, .lever = true,
                               .keyhole = 0xE2B13C};
// The same chest seen from across the room, where it reaches back less of the way to the eye.
constexpr ChestStyle shallow(ChestStyle s, float depth) {
  s.depth = depth;
  return s;
}
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Blades, .leaf = 0x4F8F5B, .pot = 0xF0F2F2, .shape = PotShape::Cylinder, .potHeight = 0.34f};

// ---- the views -----------------------------------------------------------------------------

// The window at the left of the room's back wall lights every view: in the main view it is in
// sight, in every close-up it stands off to the left.
constexpr rt::Rect kMainWindow{108, 54, 110, 96};
constexpr View kMain{.horizon = 334, .eye = {400, 180}, .light = {.at = {163, 100}, .colour = kDaylight, .glow = 0.34f},
                     .ceiling = 14, .left = 20, .right = 770};
constexpr Light kDay{.at = {-160, 60}, .colour = kDaylight, .glow = 0.3f, .dark = 0.32f};
constexpr View closeUp(float horizon, float eyeY, float eyeX = 400) {
  return {.horizon = horizon, .eye = {eyeX, eyeY}, .light = kDay};
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainChest{40, 268, 142, 86};
constexpr rt::Rect kMainChestSpot{30, 226, 162, 132};
constexpr rt::Rect kMainCarton{206, 318, 140, 96};
constexpr Block kMainCartonBox{{220, 352, 112, 62}, 0.12f};
constexpr rt::Rect kMainBin{362, 330, 78, 90};
constexpr rt::Rect kMainWasher{452, 176, 140, 160};
constexpr Block kMainWasherBox{{456, 192, 132, 152}, 0.06f};
constexpr rt::Rect kMainToolbox{462, 356, 128, 58};
constexpr rt::Rect kMainShelf{222, 168, 190, 12};
constexpr rt::Rect kMainRadio{242, 110, 150, 58};
constexpr rt::Rect kMainRadioSpot{234, 100, 166, 72};
constexpr rt::Rect kMainDoor{612, 70, 110, 264};

// Cardboard box.
constexpr Block kCarton{{200, 250, 340, 160}, 0.3f};
constexpr View kCartonView = closeUp(330, 30);

// Bin.
constexpr rt::Rect kBin{290, 196, 180, 214};
constexpr rt::Rect kBinCloth{310, 178, 140, 48};

// Washing machine.
constexpr rt::Rect kWasher{200, 60, 280, 340};
constexpr View kWasherView = closeUp(330, -100, 600);
constexpr rt::Rect kSocket{604, 214, 64, 76};
constexpr rt::Rect kWasherSpot{470, 190, 210, 130};  // the machine's inlet and the wall socket

// Radio.
constexpr rt::Rect kRadio{150, 96, 450, 290};
constexpr rt::Rect kRadioCover{180, 126, 270, 230};
constexpr rt::Rect kRadioCoverOpen{48, 110, 132, 262};
constexpr rt::Rect kRadioKey{230, 256, 170, 56};
constexpr View kRadioView = closeUp(440, 40);

// Box, its lock and the first screw piece.
constexpr rt::Rect kChest{40, 210, 320, 190};
constexpr View kChestView = closeUp(330, -80);
constexpr rt::Rect kLockPlate{18, 62, 366, 292};
constexpr float kWheelW = 72, kWheelGap = 12, kWheelTop = 132, kWheelH = 170;
constexpr float kWheelLeft = kLockPlate.x + (kLockPlate.w - (4 * kWheelW + 3 * kWheelGap)) / 2;

// Toolbox.
constexpr rt::Rect kToolbox{170, 190, 420, 220};
constexpr View kToolboxView = closeUp(340, -160);

// Door.
constexpr rt::Rect kDoor{250, 24, 240, 396};
constexpr View kDoorView = closeUp(420, 210);

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainBin, kBannerArea) && !overlaps(kMainCarton, kBannerArea));
static_assert(!overlaps(kMainToolbox, kBannerArea) && !overlaps(kWasherSpot, kItemBar));
// The box, its lock and the way there stay clear of the close-ups' place, so the washed cloth
// can stay open beside the wheels while they are turned.
static_assert(!overlaps(kMainChestSpot, kOverlayArea) && !overlaps(kChest, kOverlayArea) &&
              !overlaps(kBackButton, kOverlayArea));
static_assert(kWheelLeft + 4 * kWheelW + 3 * kWheelGap <= kOverlayArea.x);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kBin.y + kBin.h <= kBannerArea.y);

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  return beginScreen(stage, n, caption, std::move(background), "back_btn6");
}

void ring(rt::Look& out, rt::Rect r, rt::Rgb colour, float width) {
  rt::Prim p;
  p.kind = rt::PrimKind::Ellipse;
  p.box = r;
  p.filled = false;
  p.stroke = colour;
  p.strokeWidth = width;
  out.push(p);
}

// ---- the room's props ----------------------------------------------------------------------

// A pedal bin standing on the floor, seen a little from above: its tapered body, its rim, and
// its lid shut on it or standing open behind the rim, the dark mouth showing.
void pedalBin(rt::Look& out, const View& v, rt::Rect r, bool open) {
  const float rim = r.h * 0.12f;
  contactShadowAt(out, r.x - r.w * 0.1f, r.y + r.h * 0.93f, r.w * 1.2f, r.h * 0.14f, 0.45f);
  const std::size_t from = out.size();
  if (open) {
    // The lid, hinged at the back of the rim, stands up with its underside to the viewer.
    ellipse(out, {r.x + r.w * 0.04f, r.y - r.w * 0.78f + rim * 0.5f, r.w * 0.92f, r.w * 0.86f}, blend(kBinGreen, kBlack, 0.2f), kBinEdge, 2);
    ellipse(out, {r.x + r.w * 0.14f, r.y - r.w * 0.68f + rim * 0.5f, r.w * 0.72f, r.w * 0.66f}, blend(kBinGreen, kBlack, 0.3f));
  }
  shapeIn(out, r, {0, 0.06f, 1, 0.06f, 0.9f, 1, 0.1f, 1}, kBinGreen, kBinEdge, 2);
  for (float f : {0.3f, 0.5f, 0.7f}) line(out, {r.x + r.w * f, r.y + rim * 1.6f}, {r.x + r.w * (0.5f + (f - 0.5f) * 0.86f), r.y + r.h * 0.92f},
                                          blend(kBinGreen, kWhite, 0.18f), std::max(1.5f, r.w * 0.02f));
  ellipse(out, {r.x - r.w * 0.02f, r.y - rim * 0.1f, r.w * 1.04f, rim * 1.2f}, blend(kBinGreen, kWhite, 0.15f), kBinEdge, 2);
  if (open) ellipse(out, {r.x + r.w * 0.05f, r.y + rim * 0.1f, r.w * 0.9f, rim * 0.8f}, blend(kBinGreen, kBlack, 0.65f));
  rect(out, {r.x + r.w * 0.3f, r.y + r.h - 3, r.w * 0.4f, r.h * 0.06f}, 0x5A6268);
  shade(out, from, r, v.light);
}

// The front-loading washing machine standing against the wall, its top and side in sight.
// `powered`: its wire is in, the display lit and the drum turning with water.
rt::Rect washerDoor(rt::Rect r) {
  const float panelH = r.h * 0.18f, d = std::min(r.w * 0.72f, (r.h - panelH) * 0.78f);
  return {r.x + (r.w - d) / 2, r.y + panelH + (r.h - panelH - d) / 2, d, d};
}

void washer(rt::Look& out, const View& v, const Block& b, bool powered) {
  const rt::Rect& r = b.front;
  const std::size_t from = out.size();
  footShadow(out, v, b, 0.4f);
  block(out, v, b, kEnamel, kEnamelEdge);
  const float panelH = r.h * 0.18f;
  rect(out, {r.x + 2, r.y + panelH, r.w - 4, 2}, kEnamelEdge);
  // Panel: a drawer for the powder, the display and the programme knob.
  roundRect(out, {r.x + r.w * 0.06f, r.y + panelH * 0.22f, r.w * 0.3f, panelH * 0.56f}, 3, 0xE3E7EA, kEnamelEdge, 1.5f);
  const rt::Rect display{r.x + r.w * 0.44f, r.y + panelH * 0.2f, r.w * 0.26f, panelH * 0.6f};
  roundRect(out, display, 3, powered ? 0x123A24 : 0x2B3035, 0x555D63, 1.5f);
  if (powered && display.h >= 18) text(out, display, "ON", std::min(28.0f, display.h * 0.8f), kLitGreen, rt::Align::Centre, true);
  const float k = panelH * 0.7f;
  ellipse(out, {r.x + r.w * 0.8f, r.y + panelH * 0.15f, k, k}, 0xD0D6DA, kEnamelEdge, 1.5f);
  // The door with its glass.
  const rt::Rect door = washerDoor(r);
  const float d = door.w;
  ellipse(out, door, 0xC9D0D5, kEnamelEdge, 2);
  const rt::Rect glass = inset(door, d * 0.12f);
  ellipse(out, glass, powered ? kWater : 0x3C4449, 0x6C767D, 2);
  faint(out, rt::PrimKind::Ellipse, {glass.x + glass.w * 0.15f, glass.y + glass.h * 0.1f, glass.w * 0.45f, glass.h * 0.35f}, kWhite,
        powered ? 0.35f : 0.18f);
  if (powered)
    for (int i = 0; i < 4; ++i) {
      const float s = glass.w * (0.08f + 0.03f * static_cast<float>(i % 2));
      ellipse(out, {glass.x + glass.w * (0.2f + 0.17f * static_cast<float>(i)), glass.y + glass.h * (0.55f + 0.08f * static_cast<float>(i % 3)), s, s},
              blend(kWater, kWhite, 0.6f));
    }
  roundRect(out, {door.x + door.w - d * 0.06f, door.y + d * 0.42f, d * 0.08f, d * 0.16f}, 2, 0x9AA4AB);
  shade(out, from, r, v.light);
}

// A wall socket, with the machine's wire plugged in or not.
rt::Look socket(rt::Rect r, bool plugged) {
  rt::Look out;
  contactShadowAt(out, r.x - 6, r.y + 4, r.w + 12, r.h + 8, 0.25f);
  roundRect(out, r, 8, kEnamel, kEnamelEdge, 2);
  const rt::Rect face = inset(r, r.w * 0.18f);
  ellipse(out, face, 0xE4E8EB, kEnamelEdge, 1.5f);
  if (plugged) {
    roundRect(out, inset(face, face.w * 0.12f), 6, 0x3A3F44);
    return out;
  }
  const float h = face.w * 0.14f;
  for (float f : {0.25f, 0.61f}) ellipse(out, {face.x + face.w * f, face.y + face.h / 2 - h / 2, h, h}, 0x3A3F44);
  return out;
}

// The radio: a wooden cabinet standing on its shelf, the speaker cover (held by four screws until
// they are out), a tuning scale and two knobs.
enum class Cover : std::uint8_t { Screwed, Loose, Open };

void radio(rt::Look& out, const View& v, rt::Rect r, rt::Rect cover, bool showInside) {
  const std::size_t from = out.size();
  footShadow(out, v, {r, 0.1f}, 0.4f);
  const BlockFaces f = blockFaces(v, {r, 0.1f});
  quad(out, f.top, blend(kRadioWood, kWhite, 0.16f), kRadioEdge, 1.5f);
  if (f.sideShows) quad(out, f.side, blend(kRadioWood, kBlack, 0.25f), kRadioEdge, 1.5f);
  roundRect(out, r, std::max(6.0f, r.h * 0.08f), kRadioWood, kRadioEdge, 2);
  roundRect(out, inset(r, std::max(3.0f, r.h * 0.03f)), std::max(4.0f, r.h * 0.06f), blend(kRadioWood, kWhite, 0.08f));
  // Tuning scale and knobs, right of the cover.
  const float right = cover.x + cover.w;
  const rt::Rect scale{right + r.w * 0.04f, r.y + r.h * 0.14f, r.x + r.w - right - r.w * 0.08f, r.h * 0.3f};
  roundRect(out, scale, 4, 0xF3E6C4, kRadioEdge, 1.5f);
  for (int i = 1; i < 6; ++i) {
    const float x = scale.x + scale.w * static_cast<float>(i) / 6.0f;
    line(out, {x, scale.y + scale.h * 0.55f}, {x, scale.y + scale.h * 0.85f}, kRadioEdge, 1.5f);
  }
  line(out, {scale.x + scale.w * 0.38f, scale.y + scale.h * 0.1f}, {scale.x + scale.w * 0.38f, scale.y + scale.h * 0.9f}, 0xC8453C,
       std::max(1.5f, scale.w * 0.02f));
  const float k = std::min(scale.w * 0.38f, r.h * 0.2f);
  for (int i = 0; i < 2; ++i) {
    const rt::Rect knob{scale.x + scale.w * (0.08f + 0.5f * static_cast<float>(i)), r.y + r.h * 0.58f, k, k};
    ellipse(out, knob, 0x3A2A1C, kBlack, 1.5f);
    ellipse(out, inset(knob, k * 0.2f), 0x5A4330);
  }
  if (showInside) {
    rect(out, cover, 0x1E2428, kRadioEdge, 2);
    const rt::Rect board = inset(cover, std::max(4.0f, cover.w * 0.06f));
    rect(out, board, 0x2F6B45);
    for (int i = 0; i < 5; ++i) {
      const float y = board.y + board.h * (0.12f + 0.18f * static_cast<float>(i));
      line(out, {board.x + 6, y}, {board.x + board.w - 6, y}, 0xC9A74A, 1.5f);
    }
    ellipse(out, {board.x + board.w * 0.62f, board.y + board.h * 0.08f, board.w * 0.26f, board.w * 0.26f}, 0x3A6EA5, kBlack, 1);
    rect(out, {board.x + board.w * 0.1f, board.y + board.h * 0.1f, board.w * 0.3f, board.h * 0.18f}, 0x202020);
    shadeBelow(out, board, 0.35f);
  }
  shade(out, from, r, v.light);
}

rt::Look radioCover(rt::Rect cover, Cover state) {
  rt::Look out;
  if (state == Cover::Open) {
    // Swung out to the left on its hinges: the back of the cover, foreshortened.
    const float x0 = cover.x, x1 = cover.x + cover.w;
    polygon(out, {{x1, cover.y + 16}, {x1, cover.y + cover.h - 16}, {x0, cover.y + cover.h}, {x0, cover.y}}, blend(kGrille, kRadioWood, 0.45f),
            kRadioEdge, 2);
    for (int i = 1; i < 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      line(out, {x0 + (x1 - x0) * t, cover.y + 16 * t + 6}, {x0 + (x1 - x0) * t, cover.y + cover.h - 16 * t - 6}, kRadioEdge, 1.5f);
    }
    return out;
  }
  roundRect(out, cover, 6, kGrille, kRadioEdge, 2);
  const rt::Rect mesh = inset(cover, cover.w * 0.1f);
  for (float y = mesh.y; y < mesh.y + mesh.h; y += std::max(5.0f, mesh.h / 14))
    line(out, {mesh.x, y}, {mesh.x + mesh.w, y}, blend(kGrille, kRadioWood, 0.45f), std::max(1.5f, mesh.h / 60));
  const float s = std::max(6.0f, cover.w * 0.07f), m = cover.w * 0.05f + s / 2;
  for (float fx : {0.0f, 1.0f})
    for (float fy : {0.0f, 1.0f}) {
      const rt::Point c{cover.x + m + (cover.w - 2 * m) * fx, cover.y + m + (cover.h - 2 * m) * fy};
      if (state == Cover::Loose) {
        ellipse(out, {c.x - s * 0.3f, c.y - s * 0.3f, s * 0.6f, s * 0.6f}, 0x2A1E14);
        continue;
      }
      ellipse(out, {c.x - s / 2, c.y - s / 2, s, s}, 0xC9CED3, 0x6C767D, 1.5f);
      line(out, {c.x - s * 0.3f, c.y - s * 0.3f}, {c.x + s * 0.3f, c.y + s * 0.3f}, 0x4A5258, std::max(1.5f, s * 0.14f));
    }
  // A finger grip on the free edge: the cover swings open on hinges at the left.
  const float gw = std::max(4.0f, cover.w * 0.03f), gh = cover.h * 0.16f;
  roundRect(out, {cover.x + cover.w - gw * 2.2f, cover.y + (cover.h - gh) / 2, gw, gh}, gw / 2, blend(kRadioWood, kBlack, 0.2f));
  return out;
}

// A wall shelf: a board on two brackets, as deep as `depth` of the way to the eye.
void shelf(rt::Look& out, const View& v, rt::Rect r, float depth) {
  contactShadowAt(out, r.x - 8, r.y, r.w + 16, r.h * 4, 0.3f);
  for (float bx : {r.x + r.w * 0.12f, r.x + r.w * 0.84f})
    polygon(out, {{bx, r.y + r.h}, {bx + r.w * 0.04f, r.y + r.h}, {bx + r.w * 0.04f, r.y + r.h * 3.4f}}, kP.woodDark);
  block(out, v, {r, depth}, kP.wood, kP.woodDark);
}

// A bottle of washing liquid, for the shelves.
void bottle(rt::Look& out, rt::Rect r, rt::Rgb colour) {
  roundRect(out, {r.x + r.w * 0.3f, r.y, r.w * 0.4f, r.h * 0.18f}, 2, mix(colour, kWhite, 0.5f));
  roundRect(out, {r.x, r.y + r.h * 0.15f, r.w, r.h * 0.85f}, r.w * 0.2f, colour, mix(colour, kBlack, 0.4f), 1.5f);
  rect(out, {r.x + r.w * 0.15f, r.y + r.h * 0.45f, r.w * 0.7f, r.h * 0.28f}, kWhite);
}

// A shelf on the wall with two bottles of washing liquid on it.
void bottleShelf(rt::Look& out, const View& v, float x, float y) {
  shelf(out, v, {x, y, 200, 12}, 0.06f);
  bottle(out, {x + 30, y - 46, 30, 48}, 0x5B8DB8);
  bottle(out, {x + 76, y - 36, 26, 38}, 0xE07A3F);
}

// A clothes line with pegs and a towel, on the wall.
void clothesLine(rt::Look& out, float x0, float x1, float y) {
  line(out, {x0, y}, {x1, y + 6}, 0x8A949C, 2);
  const rt::Rect towel{x0 + (x1 - x0) * 0.25f, y + 2, (x1 - x0) * 0.3f, 70};
  rect(out, towel, 0xE9A8B8, 0xB8707F, 1.5f);
  for (float yy = towel.y + 14; yy < towel.y + towel.h; yy += 18) line(out, {towel.x, yy}, {towel.x + towel.w, yy}, 0xF4CBD5, 3);
  for (float px : {towel.x + 6, towel.x + towel.w - 12}) rect(out, {px, y - 4, 6, 14}, 0x4E8C6A);
}

// The box's digit lock as a small brass plate with four windows (the main view, the box), and
// in them the digits that opened it, once it has been opened.
rt::Look lockPlate(rt::Rect plate, std::string_view digits = {}) {
  rt::Look out;
  roundRect(out, plate, std::max(3.0f, plate.h * 0.12f), kBrass, blend(kBrass, kBlack, 0.4f), 1.5f);
  const float gap = plate.w * 0.04f, w = (plate.w - 5 * gap) / 4;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect win{plate.x + gap + static_cast<float>(i) * (w + gap), plate.y + plate.h * 0.22f, w, plate.h * 0.56f};
    rect(out, win, 0xF3E6C4, blend(kBrass, kBlack, 0.5f), 1);
    if (!digits.empty()) text(out, win, digits.substr(i, 1), win.h, kNavy, rt::Align::Centre, true);
  }
  return out;
}

// Where the plate sits on the front of a box: flat, as the clue draws it, or standing in a view.
rt::Rect plateOnFront(rt::Rect front) { return {front.x + front.w * 0.3f, front.y + front.h * 0.4f, front.w * 0.4f, front.h * 0.3f}; }
rt::Rect plateOn(rt::Rect chestRect) { return plateOnFront(chestFront(chestRect, kChestStyle)); }

// The box standing in a view with its lock plate, and the plate as it stands once opened, over
// the shut box's plate: shown by the room's entry settings once the lock is solved.
rt::Look lockedChest(const View& v, rt::Rect r, const ChestStyle& style = kChestStyle) {
  rt::Look out = chest(v, r, style, false);
  add(out, lockPlate(plateOn(r)));
  return out;
}
void solvedPlate(rt::ScreenDef& s, rt::Rect chestRect, const Room3Content& c) {
  place(s, "platesolved_3", plateOn(chestRect), lockPlate(plateOn(chestRect), c.combination), true).visible = false;
}

// The snake plant in its white pot on the window sill.
void sillPlant(rt::Look& out, const View& v, rt::Rect r) {
  contactShadowAt(out, r.x, r.y + r.h - 5, r.w, 8, 0.35f);
  const std::size_t from = out.size();
  add(out, plant(r, kPlantStyle));
  shade(out, from, r, v.light);
}

// The white door's round frosted window.
void porthole(rt::Look& out, rt::Rect frame) {
  const rt::Rect l = doorOpening(frame);
  const float d = l.w * 0.46f;
  const rt::Rect port{l.x + (l.w - d) / 2, l.y + l.h * 0.1f, d, d};
  ellipse(out, port, 0xC9D0D5, kEnamelEdge, 2);
  ellipse(out, inset(port, d * 0.12f), 0xDCEAF1, kEnamelEdge, 1);
}

rt::Look wrench(rt::Rect r) {
  rt::Look out;
  line(out, {r.x + r.h * 0.4f, r.y + r.h / 2}, {r.x + r.w - r.h * 0.4f, r.y + r.h / 2}, 0x9AA4AB, r.h * 0.3f);
  ellipse(out, {r.x, r.y, r.h, r.h}, 0x9AA4AB);
  ellipse(out, {r.x + r.h * 0.3f, r.y + r.h * 0.3f, r.h * 0.4f, r.h * 0.4f}, 0x4A4F54);
  ellipse(out, {r.x + r.w - r.h, r.y, r.h, r.h}, 0x9AA4AB);
  rect(out, {r.x + r.w - r.h * 0.6f, r.y + r.h * 0.35f, r.h * 0.6f, r.h * 0.3f}, 0x4A4F54);
  return out;
}

// The toolbox shut, its handle on the lid.
rt::Look toolboxShut(const View& v, rt::Rect r) {
  rt::Look out = chest(v, r, shallow(kToolboxStyle, 0.08f), false);
  const float hw = r.w * 0.36f;
  roundRect(out, {r.x + (r.w - hw) / 2, r.y - r.h * 0.14f, hw, r.h * 0.18f}, r.h * 0.08f, 0x3A3F44);
  roundRect(out, {r.x + (r.w - hw) / 2 + r.w * 0.04f, r.y - r.h * 0.08f, hw - r.w * 0.08f, r.h * 0.1f}, r.h * 0.04f, kToolboxStyle.wood);
  return out;
}

// ---- screens -------------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room3Content& c) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  glowAt(bg, kMainWindow.x - 60, kMainWindow.y - 50, kMainWindow.w + 120, kMainWindow.h + 100, kDaylight, 0.6f);
  glowAt(bg, kMainWindow.x - 40, v.horizon + 6, kMainWindow.w + 120, 80, kDaylight, 0.45f);
  add(bg, window(kMainWindow, kP));
  sillPlant(bg, v, {kMainWindow.x + kMainWindow.w - 40, kMainWindow.y + 46, 30, 50});
  clothesLine(bg, 250, 420, 18);
  shelf(bg, v, kMainShelf, 0.06f);
  rt::ScreenDef& s = beginMainView(stage, 55, "Laundry room", std::move(bg));

  const rt::Rect cover{kMainRadio.x + 10, kMainRadio.y + 8, 80, kMainRadio.h - 16};
  rt::Look radioLook;
  radio(radioLook, v, kMainRadio, cover, false);
  add(radioLook, radioCover(cover, Cover::Screwed));
  rt::Look washerLook, carton, bin, chestLook = standing({kMainChest.x - 8, kMainChest.y + kMainChest.h - 10, kMainChest.w + 16, 22}, 0.4f);
  washer(washerLook, v, kMainWasherBox, false);
  footShadow(carton, v, kMainCartonBox);
  cardboardBox(carton, v, kMainCartonBox, CartonLid::Open);
  pedalBin(bin, v, {kMainBin.x + 8, kMainBin.y + 14, kMainBin.w - 16, kMainBin.h - 14}, false);
  add(chestLook, lockedChest(v, kMainChest, shallow(kChestStyle, 0.1f)));
  rt::Look toolbox = standing({kMainToolbox.x - 6, kMainToolbox.y + kMainToolbox.h - 10, kMainToolbox.w + 12, 20}, 0.4f);
  add(toolbox, toolboxShut(v, {kMainToolbox.x + 4, kMainToolbox.y + 14, kMainToolbox.w - 8, kMainToolbox.h - 14}));
  rt::Look door3 = door(v, kMainDoor, kDoorStyle);
  porthole(door3, kMainDoor);
  place(s, "door_3", kMainDoor, std::move(door3));
  place(s, "washer_3", kMainWasher, std::move(washerLook));
  place(s, "radio_3", kMainRadioSpot, std::move(radioLook));
  place(s, "cardboard_3", kMainCarton, std::move(carton));
  place(s, "bin_3", kMainBin, std::move(bin));
  place(s, "boxz_3", kMainChestSpot, std::move(chestLook));
  place(s, "toolbox_3", kMainToolbox, std::move(toolbox));
  solvedPlate(s, kMainChest, c);
}

void cartonView(rt::Stage& stage, int n, std::string_view caption, bool wireThere) {
  const View& v = kCartonView;
  rt::Look bg = roomShell(kRoom, v);
  // The box stands at its left, as in the room (its lock out of sight).
  const rt::Rect box{-200, 240, 270, 170};
  footShadow(bg, v, {box, 0.2f}, 0.4f);
  add(bg, chest(v, box, shallow(kChestStyle, 0.2f), false));
  footShadow(bg, v, kCarton, 0.5f);
  cardboardBox(bg, v, kCarton, CartonLid::Open);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!wireThere) return;
  // The wire lies coiled on the box's floor.
  const rt::Point at = onQuad(blockFaces(v, kCarton).top, 0.5f, 0.62f);
  const rt::Rect spot{at.x - 90, at.y - 26, 180, 52};
  place(s, "getwire_3", spot, itemLying(spot, "Wire3", 120, 0.5f));
}

void binView(rt::Stage& stage, int n, std::string_view caption, bool clothThere) {
  const View v = closeUp(360, 60);
  rt::Look bg = roomShell(kRoom, v);
  // A mop leans on the tiles beside it.
  contactShadowAt(bg, 590, 420, 110, 24, 0.4f);
  line(bg, {560, 90}, {640, 400}, kRadioWood, 8);
  polygon(bg, {{610, 392}, {674, 392}, {690, 440}, {596, 440}}, 0xE8E2CF, 0x9A9278, 1.5f);
  pedalBin(bg, v, kBin, true);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // The cloth lies on top of what is in the bin, in its mouth.
  if (clothThere) place(s, "getcloth_3", kBinCloth, itemLying(kBinCloth, "Cloth3", 110, 0.4f));
}

void washerView(rt::Stage& stage, int n, std::string_view caption, bool powered) {
  const View& v = kWasherView;
  const Block machine{kWasher, depthToWall(v, kWasher.y + kWasher.h)};
  rt::Look bg = roomShell(kRoom, v);
  bottleShelf(bg, v, 540, 100);
  washer(bg, v, machine, powered);
  const float inletY = kSocket.y + kSocket.h / 2;
  // The inlet for the power wire, low on the machine's side.
  roundRect(bg, {kWasher.x + kWasher.w - 8, inletY - 12, 18, 24}, 3, 0x3A3F44);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!powered) {
    // A dotted line from the machine's inlet to the socket: a wire belongs there.
    rt::Look spot;
    for (float x = kWasher.x + kWasher.w + 30; x < kSocket.x - 6; x += 18) line(spot, {x, inletY}, {x + 9, inletY}, kWireCopper, 4);
    add(spot, socket(kSocket, false));
    place(s, "attachwire_3", kWasherSpot, std::move(spot));
    return;
  }
  // The wire runs from the inlet down to the floor, along it and up to the socket.
  add(s.background, socket(kSocket, true));
  const float x0 = kWasher.x + kWasher.w + 10, x1 = kSocket.x + kSocket.w / 2, floor = 396;
  const rt::Point run[] = {{x0, inletY}, {x0 + 20, floor}, {x1, floor}, {x1, kSocket.y + kSocket.h - 14}};
  for (int i = 0; i < 3; ++i) line(s.background, run[i], run[i + 1], kWireCopper, 6);
  ring(s.background, inset(washerDoor(kWasher), -3), kLitGreen, 3);
  place(s, "washcloth_3", washerDoor(kWasher));
}

void radioView(rt::Stage& stage, int n, std::string_view caption, Cover cover, bool keyThere) {
  const View& v = kRadioView;
  rt::Look bg = roomShell(kRoom, v);
  shelf(bg, v, {110, 386, 530, 16}, 0.14f);
  radio(bg, v, kRadio, kRadioCover, cover == Cover::Open);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  switch (cover) {
    case Cover::Screwed: place(s, "openradio1_3", kRadioCover, radioCover(kRadioCover, cover)); break;
    case Cover::Loose: place(s, "openradio2_3", kRadioCover, radioCover(kRadioCover, cover)); break;
    case Cover::Open: place(s, "closeradio_3", kRadioCoverOpen, radioCover(kRadioCoverOpen, cover)); break;
  }
  if (keyThere) place(s, "getkey_3", kRadioKey, item(square(kRadioKey, 110), "Key3"));
}

void chestView(rt::Stage& stage, int n, std::string_view caption, bool open, bool screwThere, const Room3Content& c) {
  const View& v = kChestView;
  rt::Look bg = roomShell(kRoom, v);
  bottleShelf(bg, v, 470, 150);
  footShadow(bg, v, {kChest, kChestStyle.depth}, 0.5f);
  rt::Look pot;
  footShadow(pot, v, {{570, 364, 90, 8}, 0.04f}, 0.4f);
  add(pot, plant({560, 180, 110, 190}, kPlantStyle));
  shade(pot, 0, {560, 180, 110, 190}, v.light);
  add(bg, pot);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!open) {
    place(s, "openbox_3", kChest, lockedChest(v, kChest));
    solvedPlate(s, kChest, c);
    return;
  }
  // Open, it is only ever seen solved: the plate keeps the digits that opened it.
  add(s.background, chest(v, kChest, kChestStyle, true));
  add(s.background, lockPlate(plateOn(kChest), c.combination));
  place(s, "closebox_3", bounds(chestLid(v, kChest, kChestStyle)));
  if (!screwThere) return;
  const rt::Point at = onQuad(chestFloor(v, kChest, kChestStyle), 0.5f, 0.5f);
  const rt::Rect spot{at.x - 70, at.y - 24, 140, 48};
  place(s, "getscrew1_3", spot, itemLying(spot, "Screw3b", 90, 0.5f));
}

// The box close up, its front filling the left of the view with the lock plate on it and its
// side running back; beyond it, the laundry's corner with the machine.
void lockView(rt::Stage& stage, const Room3Content& c) {
  const View v = closeUp(400, -100, 640);
  rt::Look bg = roomShell(kRoom, v);
  washer(bg, v, {{560, 40, 300, 360}, depthToWall(v, 400)}, false);
  const rt::Rect box{-200, -30, 660, 560};
  footShadow(bg, v, {box, 0.16f}, 0.5f);
  add(bg, chest(v, box, {.wood = kChestStyle.wood, .bands = kBrass, .depth = 0.16f, .lid = 0.3f}, false));
  contactShadowAt(bg, kLockPlate.x - 10, kLockPlate.y, kLockPlate.w + 20, kLockPlate.h + 20, 0.4f);
  roundRect(bg, kLockPlate, 16, kBrass, blend(kBrass, kBlack, 0.45f), 3);
  verticalFill(bg, blend(kBrass, kWhite, 0.2f), blend(kBrass, kBlack, 0.2f));
  roundRect(bg, inset(kLockPlate, 10), 10, blend(kBrass, kWhite, 0.15f), blend(kBrass, kBlack, 0.3f), 1.5f);
  for (float fx : {0.0f, 1.0f})
    for (float fy : {0.0f, 1.0f}) {
      const rt::Point sc{kLockPlate.x + 29 + (kLockPlate.w - 58) * fx, kLockPlate.y + 29 + (kLockPlate.h - 58) * fy};
      ellipse(bg, {sc.x - 7, sc.y - 7, 14, 14}, 0xC9CED3, 0x6C767D, 1.5f);
      line(bg, {sc.x - 4, sc.y - 4}, {sc.x + 4, sc.y + 4}, 0x4A5258, 2);
    }
  rt::ScreenDef& s = beginScreen(stage, 69, "Box lock", std::move(bg), "back_btn7");

  lockWheels(s, {kWheelLeft, kWheelTop, kWheelW, kWheelH}, kWheelW + kWheelGap, c.placed, {.tail = "_3", .ink = kNavy, .window = 0xFFFBF0});
  // The wheels' order, engraved under them.
  for (int w = 0; w < 4; ++w)
    text(s.background, {kWheelLeft + static_cast<float>(w) * (kWheelW + kWheelGap), kWheelTop + kWheelH + 8, kWheelW, 24}, digitText(w + 1), 20,
         kP.woodDark, rt::Align::Centre, true);
}

void toolboxView(rt::Stage& stage, int n, std::string_view caption, bool screwThere) {
  const View& v = kToolboxView;
  rt::Look bg = roomShell(kRoom, v);
  // It stands in front of the washing machine.
  washer(bg, v, {{230, -60, 300, 360}, depthToWall(v, 300)}, false);
  footShadow(bg, v, {kToolbox, kToolboxStyle.depth}, 0.5f);
  add(bg, chest(v, kToolbox, kToolboxStyle, true));
  // Tools in the tray: a hammer and a spanner that the room has no use for.
  const Quad tray = chestFloor(v, kToolbox, kToolboxStyle);
  const rt::Point h = onQuad(tray, 0.2f, 0.4f), w = onQuad(tray, 0.8f, 0.4f);
  add(bg, itemIcon({h.x - 50, h.y - 22, 100, 40}, ItemIcon::Hammer, 0x8A939C));
  add(bg, wrench({w.x - 50, w.y - 8, 100, 18}));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!screwThere) return;
  const rt::Point at = onQuad(tray, 0.5f, 0.45f);
  const rt::Rect spot{at.x - 65, at.y - 24, 130, 48};
  place(s, "getscrew2_3", spot, itemLying(spot, "Screw3", 90, 0.5f));
}

// The door shut, or open on the child's bedroom of the next level: sky-blue paper, honey
// floorboards, and the way on marked by a sign like a laundry label, stitched in blue.
void doorView(rt::Stage& stage, bool open) {
  rt::Look bg = roomShell(kRoom, kDoorView), window;
  clothesLine(bg, 40, 200, 80);
  porthole(window, kDoor);
  rt::ScreenDef& s = doorScreen(stage, open ? 73 : 72, open ? "Door (open)" : "Door", std::move(bg), kDoorView, kDoor, kDoorStyle,
                                "back_btn6", open, window);
  const rt::Rect way = doorOpening(kDoor);
  if (!open) {
    place(s, "opendoor_3", way);
    return;
  }
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xCFE1EC, 0xBF8F5F, 0.76f);
  for (float y = way.y + way.h * 0.82f; y < way.y + way.h; y += 22) line(beyond, {way.x, y}, {way.x + way.w, y}, 0x8F6540, 1.5f);
  jambShade(beyond, way);
  Palette label = kP;
  label.accent = 0xFFFDF6;
  label.woodDark = 0x5B7DB1;
  label.paper = kNavy;
  nextLevelSign(beyond, way, label);
  outline(beyond, {way.x + 20, way.y + way.h * 0.3f + 6, way.w - 40, 98}, 0x5B7DB1, 1.5f, 10);
  place(s, "golevel4_3", way, std::move(beyond));
}

bool isDigit(char d) { return d >= '0' && d <= '9'; }

// Screen n of the room, made when first wanted.
constexpr const char* kCaptions[] = {"Cardboard box (wire)", "Cardboard box", "Bin (cloth)", "Bin", "Washing machine (no wire)",
                                     "Washing machine (running)", "Radio (screwed shut)", "Radio (unscrewed)", "Radio (open, key)",
                                     "Radio (open)", "Box", "Box (open, screw)", "Box (open)", "Box lock", "Toolbox (screw)", "Toolbox"};

void screen(rt::Stage& stage, int n, const Room3Content& c) {
  const char* caption = n > 55 && n < 72 ? kCaptions[n - 56] : "";
  if (n == 55) return mainView(stage, c);
  if (n <= 57) return cartonView(stage, n, caption, n == 56);
  if (n <= 59) return binView(stage, n, caption, n == 58);
  if (n <= 61) return washerView(stage, n, caption, n == 61);
  if (n <= 65) return radioView(stage, n, caption, static_cast<Cover>(std::min(n - 62, 2)), n == 64);
  if (n <= 68) return chestView(stage, n, caption, n != 66, n == 67, c);
  if (n == 69) return lockView(stage, c);
  if (n <= 71) return toolboxView(stage, n, caption, n == 70);
  doorView(stage, n == 73);
}

}  // namespace

void checkRoom3Content(const Room3Content& c) {
  auto fourDigits = [](std::string_view s) { return s.size() == 4 && std::all_of(s.begin(), s.end(), isDigit); };
  // Wheels 1 to 3 never open the lock on their wrap from 9 to 0, so each digit is at least the
  // one placed; nor may the lock stand open as its screen is entered.
  bool ok = fourDigits(c.combination) && fourDigits(c.placed) && !(c.combination.substr(0, 3) == c.placed.substr(0, 3) && c.combination[3] == '0');
  for (std::size_t i = 0; ok && i < 3; ++i) ok = c.combination[i] >= c.placed[i];
  if (!ok) throw std::invalid_argument("room 3's lock cannot be opened from its placed wheels");
}

rt::Look clothClue(rt::Rect slot, const Room3Content& c) {
  checkRoom3Content(c);
  rt::Look out;
  // A laundry label sewn onto the cloth: the box, and under it its four digits in wheel order.
  roundRect(out, slot, 10, 0xFFFDF6, 0x5B7DB1, 2);
  const rt::Rect stitch = inset(slot, 6);
  for (float x = stitch.x + 4; x < stitch.x + stitch.w - 6; x += 14) {
    line(out, {x, stitch.y}, {x + 7, stitch.y}, 0x5B7DB1, 1.5f);
    line(out, {x, stitch.y + stitch.h}, {x + 7, stitch.y + stitch.h}, 0x5B7DB1, 1.5f);
  }
  // The box as its lock shows it: a chest with the plate on its front.
  const float iconW = std::min(96.0f, slot.w * 0.45f);
  const rt::Rect icon{slot.x + (slot.w - iconW) / 2, slot.y + 14 + iconW * 0.05f, iconW, iconW * 0.56f};
  add(out, chest(icon, false, kChestPalette));
  add(out, lockPlate(plateOnFront(chestFront(icon))));
  const float gap = 8, cell = std::min(48.0f, (slot.w - 24 - 3 * gap) / 4);
  const float left = slot.x + (slot.w - (4 * cell + 3 * gap)) / 2;
  const float top = slot.y + 26 + iconW * 0.62f;
  const float digitH = std::min(72.0f, slot.y + slot.h - top - 38);
  for (int i = 0; i < 4; ++i) {
    const float x = left + static_cast<float>(i) * (cell + gap);
    roundRect(out, {x, top, cell, digitH}, 6, 0xEAF1F8, 0x5B7DB1, 1.5f);
    text(out, {x, top, cell, digitH}, c.combination.substr(static_cast<std::size_t>(i), 1), std::min(48.0f, digitH * 0.8f), kNavy,
         rt::Align::Centre, true);
    text(out, {x, top + digitH + 4, cell, 20}, digitText(i + 1), 16, 0x5B7DB1, rt::Align::Centre, true);
  }
  return out;
}

void room3(rt::Stage& stage, const Room3Content& content) {
  checkRoom3Content(content);
  for (int n = 55; n <= 73; ++n) later(stage, n, [&stage, &content, n] { screen(stage, n, content); });
}

}  // namespace art
