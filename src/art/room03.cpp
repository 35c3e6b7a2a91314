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

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;

// The wire as the bar draws it, where it runs from the machine; the key's brass for its keyhole.
constexpr rt::Rgb kWireCopper = 0xB87333;
constexpr rt::Rgb kKeyBrass = 0xE2B13C;

constexpr rt::Rgb kCardboard = 0xC9A16B;
constexpr rt::Rgb kBinGreen = 0x4E8C6A;
constexpr rt::Rgb kToolboxRed = 0xC8453C;
constexpr rt::Rgb kRadioWood = 0x8B5A34;
constexpr rt::Rgb kGrille = 0xD8C9A8;
constexpr rt::Rgb kEnamel = 0xF4F6F7;
constexpr rt::Rgb kWater = 0x6FB7E8;
constexpr rt::Rgb kLitGreen = 0x4CC26A;
constexpr rt::Rgb kNavy = 0x1F3550;
constexpr rt::Rgb kDaylight = 0xFFF8E6;
constexpr float kLeft = -rt::kBleed, kRight = rt::kStageWidth + rt::kBleed, kBledW = kRight - kLeft;

// A laundry room: pale blue walls over white tiles, a grey tiled floor.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xD6E3E8,
      .floor = 0x9AA6AE,
      .wood = 0xA8693C,
      .woodDark = 0x5E3A21,
      .metal = 0xB8C0C7,
      .fabric = 0x5B8DB8,
      .accent = 0xE07A3F,
      .ink = 0x2E3A42,
      .paper = 0xFFFDF6,
  };
  return p;
}

// The box is a wooden chest with brass fittings.
const Palette& chestPalette() {
  static const Palette p = [] {
    Palette c = roomPalette();
    c.metal = 0xD9A441;
    return c;
  }();
  return p;
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 334;
constexpr rt::Rect kMainWindow{108, 54, 110, 96};
constexpr rt::Rect kMainChest{36, 262, 150, 92};
constexpr rt::Rect kMainChestSpot{30, 226, 162, 132};
constexpr rt::Rect kMainCarton{206, 318, 140, 96};
constexpr rt::Rect kMainBin{362, 330, 78, 90};
constexpr rt::Rect kMainWasher{452, 176, 140, 160};
constexpr rt::Rect kMainToolbox{462, 356, 128, 58};
constexpr rt::Rect kMainShelf{222, 168, 190, 12};
constexpr rt::Rect kMainRadio{242, 110, 150, 58};
constexpr rt::Rect kMainRadioSpot{234, 100, 166, 72};
constexpr rt::Rect kMainDoor{612, 70, 110, 264};

// Cardboard box.
constexpr rt::Rect kCarton{190, 150, 360, 260};
constexpr rt::Rect kCartonWire{260, 118, 220, 90};

// Bin.
constexpr rt::Rect kBin{270, 140, 220, 270};
constexpr rt::Rect kBinCloth{290, 96, 180, 96};

// Washing machine.
constexpr rt::Rect kWasher{200, 50, 280, 350};
constexpr rt::Rect kSocket{604, 214, 64, 76};
constexpr rt::Rect kWasherSpot{470, 190, 210, 130};  // the machine's inlet and the wall socket

// Radio.
constexpr rt::Rect kRadio{150, 96, 450, 290};
constexpr rt::Rect kRadioCover{180, 126, 270, 230};
constexpr rt::Rect kRadioCoverOpen{48, 110, 132, 262};
constexpr rt::Rect kRadioKey{230, 256, 170, 56};

// Box, its lock and the first screw piece.
constexpr rt::Rect kChest{40, 210, 320, 190};
constexpr rt::Rect kChestScrew{130, 206, 140, 50};
constexpr rt::Rect kLockPlate{18, 62, 366, 292};
constexpr float kWheelW = 72, kWheelGap = 12, kWheelTop = 132, kWheelH = 170;
constexpr float kWheelLeft = kLockPlate.x + (kLockPlate.w - (4 * kWheelW + 3 * kWheelGap)) / 2;

// Toolbox.
constexpr rt::Rect kToolbox{170, 200, 420, 210};
constexpr rt::Rect kToolboxScrew{330, 206, 130, 54};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 410};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainBin, kBannerArea) && !overlaps(kMainCarton, kBannerArea));
static_assert(!overlaps(kMainToolbox, kBannerArea) && !overlaps(kWasherSpot, kItemBar));
// The box, its lock and the way there stay clear of the close-ups' place, so the washed cloth
// can stay open beside the wheels while they are turned.
static_assert(!overlaps(kMainChestSpot, kOverlayArea) && !overlaps(kChest, kOverlayArea) &&
              !overlaps(kBackButton, kOverlayArea));
static_assert(kWheelLeft + 4 * kWheelW + 3 * kWheelGap <= kOverlayArea.x);
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kBin.y + kBin.h <= kBannerArea.y);

void ring(rt::Look& out, rt::Rect r, rt::Rgb colour, float width) {
  rt::Prim p;
  p.kind = rt::PrimKind::Ellipse;
  p.box = r;
  p.filled = false;
  p.stroke = colour;
  p.strokeWidth = width;
  out.push(p);
}

// Every view of the room: the wall, a band of white tiles above the floor, the floor tiles
// darker at the back, all in the daylight of the window, which stands at lx, 80 as the view
// sees it (to the left of every close-up).
constexpr float kLightX = -120;
constexpr rt::Point kLight{kLightX, 80};
rt::Look roomWalls(float floorY, float lx = kLightX) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, rt::kBledStage, p.wall);
  const float tilesTop = std::max(0.0f, floorY - 120);
  rect(out, {kLeft, tilesTop, kBledW, floorY - tilesTop}, 0xF3F6F7);
  const rt::Rgb grout = 0xC9D3D8;
  for (float y = tilesTop; y < floorY; y += 30) line(out, {kLeft, y}, {kRight, y}, grout, 1.5f);
  for (float x = kLeft; x < kRight; x += 30) line(out, {x, tilesTop}, {x, floorY}, grout, 1.5f);
  rect(out, {kLeft, floorY, kBledW, kBledBottom - floorY}, p.floor);
  verticalFill(out, mix(p.floor, p.ink, 0.35f), mix(p.floor, kWhite, 0.1f));
  int row = 0;
  for (float y = floorY; y < kBledBottom; y += 40, ++row)
    for (float x = (row % 2) ? kLeft : kLeft + 40; x < kRight; x += 80) faint(out, rt::PrimKind::Rect, {x, y, 40, 40}, p.ink, 0.1f);
  line(out, {kLeft, floorY}, {kRight, floorY}, mix(p.floor, p.ink, 0.4f), 2);
  roomLight(out, lx, 80, 760, 560, kDaylight, 0.35f, 0.36f);
  return out;
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

rt::NodeDef backHotspot(std::string_view name = "back_btn6") { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

// ---- the room's props ----------------------------------------------------------------------

// An open cardboard box seen from the front and a little above, its flaps folded out.
rt::Look carton(rt::Rect r) {
  rt::Look out;
  const rt::Rgb edge = mix(kCardboard, kBlack, 0.4f);
  const float mouth = r.h * 0.22f;
  contactShadowAt(out, r.x - 14, r.y + r.h - 16, r.w + 28, 32, 0.45f);
  // The back flap, the dark inside, the side flaps.
  polygon(out, {{r.x + r.w * 0.08f, r.y}, {r.x + r.w * 0.92f, r.y}, {r.x + r.w * 0.86f, r.y - r.h * 0.18f},
                {r.x + r.w * 0.14f, r.y - r.h * 0.18f}},
          mix(kCardboard, kBlack, 0.15f), edge, 2);
  polygon(out, {{r.x + r.w * 0.08f, r.y}, {r.x + r.w * 0.92f, r.y}, {r.x + r.w, r.y + mouth}, {r.x, r.y + mouth}},
          mix(kCardboard, kBlack, 0.55f), edge, 2);
  polygon(out, {{r.x, r.y + mouth}, {r.x + r.w * 0.08f, r.y}, {r.x - r.w * 0.1f, r.y - r.h * 0.06f},
                {r.x - r.w * 0.14f, r.y + mouth * 0.9f}},
          mix(kCardboard, kWhite, 0.1f), edge, 2);
  polygon(out, {{r.x + r.w, r.y + mouth}, {r.x + r.w * 0.92f, r.y}, {r.x + r.w * 1.1f, r.y - r.h * 0.06f},
                {r.x + r.w * 1.14f, r.y + mouth * 0.9f}},
          mix(kCardboard, kWhite, 0.1f), edge, 2);
  // The front face with its tape and a "this way up" mark.
  rect(out, {r.x, r.y + mouth, r.w, r.h - mouth}, kCardboard, edge, 2);
  rect(out, {r.x + r.w * 0.45f, r.y + mouth, r.w * 0.1f, r.h * 0.3f}, 0xE3CFA2);
  const float ax = r.x + r.w * 0.2f, ay = r.y + r.h * 0.62f, s = std::max(8.0f, r.h * 0.12f);
  for (float dx : {0.0f, s * 1.2f}) {
    line(out, {ax + dx, ay + s}, {ax + dx, ay - s * 0.4f}, edge, std::max(1.5f, s * 0.18f));
    polygon(out, {{ax + dx - s * 0.4f, ay - s * 0.2f}, {ax + dx + s * 0.4f, ay - s * 0.2f}, {ax + dx, ay - s * 0.8f}}, edge);
  }
  return out;
}

// A pedal bin; `open`: the lid stands up and the mouth shows.
rt::Look pedalBin(rt::Rect r, bool open) {
  rt::Look out;
  const rt::Rgb edge = mix(kBinGreen, kBlack, 0.45f);
  const float rim = r.h * 0.12f;
  contactShadowAt(out, r.x - r.w * 0.1f, r.y + r.h * 0.93f, r.w * 1.2f, r.h * 0.14f, 0.45f);
  if (open) {
    polygon(out, {{r.x + r.w * 0.02f, r.y + rim * 0.5f}, {r.x + r.w * 0.98f, r.y + rim * 0.5f},
                  {r.x + r.w * 0.9f, r.y - r.h * 0.3f}, {r.x + r.w * 0.1f, r.y - r.h * 0.3f}},
            mix(kBinGreen, kWhite, 0.1f), edge, 2);
  }
  polygon(out, {{r.x, r.y + rim * 0.5f}, {r.x + r.w, r.y + rim * 0.5f}, {r.x + r.w * 0.9f, r.y + r.h},
                {r.x + r.w * 0.1f, r.y + r.h}},
          kBinGreen, edge, 2);
  for (int i = 1; i <= 3; ++i) {
    const float x = r.x + r.w * (0.1f + 0.8f * static_cast<float>(i) / 4.0f);
    line(out, {x, r.y + rim * 1.6f}, {x, r.y + r.h * 0.92f}, mix(kBinGreen, kWhite, 0.18f), std::max(1.5f, r.w * 0.02f));
  }
  if (open) {
    ellipse(out, {r.x, r.y, r.w, rim}, mix(kBinGreen, kBlack, 0.6f), edge, 2);
  } else {
    ellipse(out, {r.x - r.w * 0.02f, r.y - rim * 0.2f, r.w * 1.04f, rim * 1.2f}, mix(kBinGreen, kWhite, 0.15f), edge, 2);
  }
  rect(out, {r.x + r.w * 0.3f, r.y + r.h - 3, r.w * 0.4f, r.h * 0.06f}, 0x5A6268);
  return out;
}

// The front-loading washing machine. `powered`: its wire is in, the display lit and the drum
// turning with water.
rt::Look washer(rt::Rect r, bool powered) {
  rt::Look out;
  const rt::Rgb edge = 0x8A949C;
  contactShadowAt(out, r.x - 12, r.y + r.h - 14, r.w + 24, 28, 0.45f);
  roundRect(out, r, std::max(4.0f, r.w * 0.04f), kEnamel, edge, 2);
  const float panelH = r.h * 0.18f;
  rect(out, {r.x + 2, r.y + panelH, r.w - 4, 2}, edge);
  // Panel: a drawer for the powder, the display and the programme knob.
  roundRect(out, {r.x + r.w * 0.06f, r.y + panelH * 0.22f, r.w * 0.3f, panelH * 0.56f}, 3, 0xE3E7EA, edge, 1.5f);
  const rt::Rect display{r.x + r.w * 0.44f, r.y + panelH * 0.2f, r.w * 0.26f, panelH * 0.6f};
  roundRect(out, display, 3, powered ? 0x123A24 : 0x2B3035, 0x555D63, 1.5f);
  if (powered && display.h >= 18)
    text(out, display, "ON", std::min(28.0f, display.h * 0.8f), kLitGreen, rt::Align::Centre, true);
  const float k = panelH * 0.7f;
  ellipse(out, {r.x + r.w * 0.8f, r.y + panelH * 0.15f, k, k}, 0xD0D6DA, edge, 1.5f);
  line(out, {r.x + r.w * 0.8f + k / 2, r.y + panelH * 0.15f + k / 2}, {r.x + r.w * 0.8f + k / 2, r.y + panelH * 0.2f}, 0x555D63,
       std::max(1.5f, k * 0.12f));
  // The door with its glass.
  const float d = std::min(r.w * 0.72f, (r.h - panelH) * 0.78f);
  const rt::Rect door{r.x + (r.w - d) / 2, r.y + panelH + (r.h - panelH - d) / 2, d, d};
  ellipse(out, door, 0xC9D0D5, edge, 2);
  const rt::Rect glass = inset(door, d * 0.12f);
  ellipse(out, glass, powered ? kWater : 0x3C4449, 0x6C767D, 2);
  if (powered) {
    faint(out, rt::PrimKind::Ellipse, {glass.x + glass.w * 0.15f, glass.y + glass.h * 0.1f, glass.w * 0.5f, glass.h * 0.4f},
          kWhite, 0.35f);
    for (int i = 0; i < 4; ++i) {
      const float b = glass.w * (0.08f + 0.03f * static_cast<float>(i % 2));
      ellipse(out, {glass.x + glass.w * (0.2f + 0.17f * static_cast<float>(i)), glass.y + glass.h * (0.55f + 0.08f * static_cast<float>(i % 3)), b, b},
              mix(kWater, kWhite, 0.6f));
    }
  } else {
    faint(out, rt::PrimKind::Ellipse, {glass.x + glass.w * 0.15f, glass.y + glass.h * 0.1f, glass.w * 0.4f, glass.h * 0.3f},
          kWhite, 0.18f);
  }
  roundRect(out, {door.x + door.w - d * 0.06f, door.y + d * 0.42f, d * 0.08f, d * 0.16f}, 2, 0x9AA4AB);
  return out;
}

// A wall socket, with the machine's wire plugged in or not.
rt::Look socket(rt::Rect r, bool plugged) {
  rt::Look out;
  roundRect(out, r, 8, kEnamel, 0x8A949C, 2);
  const rt::Rect face = inset(r, r.w * 0.18f);
  ellipse(out, face, 0xE4E8EB, 0x8A949C, 1.5f);
  if (plugged) {
    roundRect(out, inset(face, face.w * 0.12f), 6, 0x3A3F44);
  } else {
    const float h = face.w * 0.14f;
    ellipse(out, {face.x + face.w * 0.25f, face.y + face.h / 2 - h / 2, h, h}, 0x3A3F44);
    ellipse(out, {face.x + face.w * 0.75f - h, face.y + face.h / 2 - h / 2, h, h}, 0x3A3F44);
  }
  return out;
}

// The radio: a wooden cabinet, the speaker cover (held by four screws until they are out), a
// tuning scale and two knobs.
enum class Cover : std::uint8_t { Screwed, Loose, Open };

rt::Look radioCabinet(rt::Rect r, rt::Rect cover, bool showInside) {
  rt::Look out;
  const rt::Rgb edge = mix(kRadioWood, kBlack, 0.5f);
  contactShadowAt(out, r.x - 10, r.y + r.h - 12, r.w + 20, 26, 0.45f);
  roundRect(out, r, std::max(6.0f, r.h * 0.08f), kRadioWood, edge, 2);
  roundRect(out, inset(r, std::max(3.0f, r.h * 0.03f)), std::max(4.0f, r.h * 0.06f), mix(kRadioWood, kWhite, 0.08f));
  // Tuning scale and knobs, right of the cover.
  const float right = cover.x + cover.w;
  const rt::Rect scale{right + r.w * 0.04f, r.y + r.h * 0.14f, r.x + r.w - right - r.w * 0.08f, r.h * 0.3f};
  roundRect(out, scale, 4, 0xF3E6C4, edge, 1.5f);
  for (int i = 1; i < 6; ++i) {
    const float x = scale.x + scale.w * static_cast<float>(i) / 6.0f;
    line(out, {x, scale.y + scale.h * 0.55f}, {x, scale.y + scale.h * 0.85f}, edge, 1.5f);
  }
  line(out, {scale.x + scale.w * 0.38f, scale.y + scale.h * 0.1f}, {scale.x + scale.w * 0.38f, scale.y + scale.h * 0.9f},
       0xC8453C, std::max(1.5f, scale.w * 0.02f));
  const float k = std::min(scale.w * 0.38f, r.h * 0.2f);
  for (int i = 0; i < 2; ++i) {
    const rt::Rect knob{scale.x + scale.w * (0.08f + 0.5f * static_cast<float>(i)), r.y + r.h * 0.58f, k, k};
    ellipse(out, knob, 0x3A2A1C, kBlack, 1.5f);
    ellipse(out, inset(knob, k * 0.2f), 0x5A4330);
  }
  if (showInside) {
    rect(out, cover, 0x1E2428, edge, 2);
    const rt::Rect board = inset(cover, std::max(4.0f, cover.w * 0.06f));
    rect(out, board, 0x2F6B45);
    for (int i = 0; i < 5; ++i) {
      const float y = board.y + board.h * (0.12f + 0.18f * static_cast<float>(i));
      line(out, {board.x + 6, y}, {board.x + board.w - 6, y}, 0xC9A74A, 1.5f);
    }
    ellipse(out, {board.x + board.w * 0.62f, board.y + board.h * 0.08f, board.w * 0.26f, board.w * 0.26f}, 0x3A6EA5, kBlack,
            1);
    rect(out, {board.x + board.w * 0.1f, board.y + board.h * 0.1f, board.w * 0.3f, board.h * 0.18f}, 0x202020);
  }
  return out;
}

rt::Look screwHead(rt::Point c, float s) {
  rt::Look out;
  ellipse(out, {c.x - s / 2, c.y - s / 2, s, s}, 0xC9CED3, 0x6C767D, 1.5f);
  line(out, {c.x - s * 0.3f, c.y - s * 0.3f}, {c.x + s * 0.3f, c.y + s * 0.3f}, 0x4A5258, std::max(1.5f, s * 0.14f));
  return out;
}

rt::Look screwHole(rt::Point c, float s) {
  rt::Look out;
  ellipse(out, {c.x - s * 0.3f, c.y - s * 0.3f, s * 0.6f, s * 0.6f}, 0x2A1E14);
  return out;
}

rt::Look radioCover(rt::Rect cover, Cover state) {
  rt::Look out;
  const rt::Rgb edge = mix(kRadioWood, kBlack, 0.5f);
  if (state == Cover::Open) {
    // Swung out to the left on its hinges: the back of the cover, foreshortened.
    const float x0 = cover.x, x1 = cover.x + cover.w;
    polygon(out, {{x1, cover.y + 16}, {x1, cover.y + cover.h - 16}, {x0, cover.y + cover.h}, {x0, cover.y}},
            mix(kGrille, kRadioWood, 0.45f), edge, 2);
    for (int i = 1; i < 4; ++i) {
      const float t = static_cast<float>(i) / 4.0f;
      line(out, {x0 + (x1 - x0) * t, cover.y + 16 * t + 6}, {x0 + (x1 - x0) * t, cover.y + cover.h - 16 * t - 6}, edge, 1.5f);
    }
    return out;
  }
  roundRect(out, cover, 6, kGrille, edge, 2);
  const rt::Rect mesh = inset(cover, cover.w * 0.1f);
  for (float y = mesh.y; y < mesh.y + mesh.h; y += std::max(5.0f, mesh.h / 14))
    line(out, {mesh.x, y}, {mesh.x + mesh.w, y}, mix(kGrille, kRadioWood, 0.45f), std::max(1.5f, mesh.h / 60));
  const float s = std::max(6.0f, cover.w * 0.07f), m = cover.w * 0.05f + s / 2;
  for (rt::Point c : {rt::Point{cover.x + m, cover.y + m}, rt::Point{cover.x + cover.w - m, cover.y + m},
                      rt::Point{cover.x + m, cover.y + cover.h - m}, rt::Point{cover.x + cover.w - m, cover.y + cover.h - m}})
    add(out, state == Cover::Screwed ? screwHead(c, s) : screwHole(c, s));
  // A finger grip on the free edge: the cover swings open on hinges at the left.
  const float gw = std::max(4.0f, cover.w * 0.03f), gh = cover.h * 0.16f;
  roundRect(out, {cover.x + cover.w - gw * 2.2f, cover.y + (cover.h - gh) / 2, gw, gh}, gw / 2, mix(kRadioWood, kBlack, 0.2f));
  return out;
}

// The box's digit lock as a small brass plate with four windows (the main view, the box), and
// in them the digits that opened it, once it has been opened.
rt::Look lockPlate(rt::Rect plate, std::string_view digits = {}) {
  rt::Look out;
  const Palette& p = chestPalette();
  roundRect(out, plate, std::max(3.0f, plate.h * 0.12f), p.metal, mix(p.metal, kBlack, 0.4f), 1.5f);
  const float gap = plate.w * 0.04f, w = (plate.w - 5 * gap) / 4;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect win{plate.x + gap + static_cast<float>(i) * (w + gap), plate.y + plate.h * 0.22f, w, plate.h * 0.56f};
    rect(out, win, 0xF3E6C4, mix(p.metal, kBlack, 0.5f), 1);
    if (!digits.empty()) text(out, win, digits.substr(i, 1), win.h, kNavy, rt::Align::Centre, true);
  }
  return out;
}

rt::Rect plateOn(rt::Rect chestRect) {
  const rt::Rect front = chestFront(chestRect);
  return {front.x + front.w * 0.3f, front.y + front.h * 0.4f, front.w * 0.4f, front.h * 0.3f};
}

rt::Look lockedChest(rt::Rect r) {
  rt::Look out = chest(r, false, chestPalette());
  add(out, lockPlate(plateOn(r)));
  return out;
}

// The plate as it stands once opened, over the shut box's plate: shown by the room's entry
// settings once the lock is solved.
rt::NodeDef solvedPlate(rt::Rect chestRect, const Room3Content& c) {
  const rt::Rect plate = plateOn(chestRect);
  rt::NodeDef d = rt::picture("platesolved_3", plate, lockPlate(plate, c.combination));
  d.visible = false;
  return d;
}

// The laundry's door: a leaf painted white like the machines, with a round frosted window, a
// chrome handle and the keyhole the key opens.
rt::Look laundryLeaf(rt::Rect frame) {
  const rt::Rect l = doorLeaf(frame);
  const rt::Rgb edge = 0x8A949C;
  rt::Look out;
  rect(out, l, kEnamel, edge, 2);
  const float d = l.w * 0.5f;
  const rt::Rect port{l.x + (l.w - d) / 2, l.y + l.h * 0.1f, d, d};
  ellipse(out, port, 0xC9D0D5, edge, 2);
  ellipse(out, inset(port, d * 0.12f), 0xDCEAF1, edge, 1);
  rect(out, {l.x + l.w * 0.14f, l.y + l.h * 0.56f, l.w * 0.72f, l.h * 0.34f}, 0xE9EDEF, edge, 1);
  roundRect(out, {l.x + l.w * 0.62f, l.y + l.h * 0.47f, l.w * 0.3f, l.h * 0.035f}, 3, 0xC9CED3, edge, 1);
  add(out, keyhole({l.x + l.w * 0.8f, l.y + l.h * 0.53f + l.w * 0.1f}, l.w * 0.09f, kKeyBrass, 0x2A1E14));
  return out;
}

rt::Look laundryDoor(rt::Rect frame) {
  rt::Look out;
  rect(out, frame, roomPalette().metal);
  add(out, laundryLeaf(frame));
  return out;
}

// A red metal toolbox; `open`: its lid stands up behind and the tray shows.
rt::Look toolbox(rt::Rect r, bool open) {
  rt::Look out;
  const rt::Rgb edge = mix(kToolboxRed, kBlack, 0.45f);
  contactShadowAt(out, r.x - 12, r.y + r.h - 12, r.w + 24, 26, 0.45f);
  const float top = r.h * 0.3f;
  if (open) {
    polygon(out, {{r.x + r.w * 0.04f, r.y}, {r.x + r.w * 0.96f, r.y}, {r.x + r.w * 0.92f, r.y - r.h * 0.45f},
                  {r.x + r.w * 0.08f, r.y - r.h * 0.45f}},
            mix(kToolboxRed, kBlack, 0.15f), edge, 2);
    polygon(out, {{r.x + r.w * 0.04f, r.y}, {r.x + r.w * 0.96f, r.y}, {r.x + r.w, r.y + top}, {r.x, r.y + top}},
            0x4A4F54, edge, 2);
  } else {
    polygon(out, {{r.x + r.w * 0.04f, r.y}, {r.x + r.w * 0.96f, r.y}, {r.x + r.w, r.y + top}, {r.x, r.y + top}},
            mix(kToolboxRed, kWhite, 0.15f), edge, 2);
    const float hw = r.w * 0.36f;
    roundRect(out, {r.x + (r.w - hw) / 2, r.y - r.h * 0.16f, hw, r.h * 0.2f}, r.h * 0.08f, 0x3A3F44);
    roundRect(out, {r.x + (r.w - hw) / 2 + r.w * 0.04f, r.y - r.h * 0.1f, hw - r.w * 0.08f, r.h * 0.1f}, r.h * 0.04f,
              mix(kToolboxRed, kWhite, 0.15f));
  }
  rect(out, {r.x, r.y + top, r.w, r.h - top}, kToolboxRed, edge, 2);
  line(out, {r.x + 2, r.y + top + (r.h - top) * 0.22f}, {r.x + r.w - 2, r.y + top + (r.h - top) * 0.22f}, edge, 1.5f);
  const float cw = r.w * 0.08f;
  for (float cx : {r.x + r.w * 0.18f, r.x + r.w * 0.82f - cw})
    roundRect(out, {cx, r.y + top + (r.h - top) * 0.08f, cw, (r.h - top) * 0.22f}, 2, 0xC9CED3, 0x6C767D, 1);
  return out;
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

// A bottle of washing liquid, for the shelves.
rt::Look bottle(rt::Rect r, rt::Rgb colour) {
  rt::Look out;
  roundRect(out, {r.x + r.w * 0.3f, r.y, r.w * 0.4f, r.h * 0.18f}, 2, mix(colour, kWhite, 0.5f));
  roundRect(out, {r.x, r.y + r.h * 0.15f, r.w, r.h * 0.85f}, r.w * 0.2f, colour, mix(colour, kBlack, 0.4f), 1.5f);
  rect(out, {r.x + r.w * 0.15f, r.y + r.h * 0.45f, r.w * 0.7f, r.h * 0.28f}, kWhite);
  return out;
}

rt::Look shelf(rt::Rect r) {
  rt::Look out;
  const Palette& p = roomPalette();
  rect(out, r, p.wood, p.woodDark, 1.5f);
  for (float bx : {r.x + r.w * 0.12f, r.x + r.w * 0.84f})
    polygon(out, {{bx, r.y + r.h}, {bx + r.w * 0.04f, r.y + r.h}, {bx + r.w * 0.04f, r.y + r.h + r.h * 2.4f}}, p.woodDark);
  return out;
}

// A clothes line with pegs and a towel, on the wall.
rt::Look clothesLine(float x0, float x1, float y) {
  rt::Look out;
  line(out, {x0, y}, {x1, y + 6}, 0x8A949C, 2);
  const rt::Rect towel{x0 + (x1 - x0) * 0.25f, y + 2, (x1 - x0) * 0.3f, 70};
  rect(out, towel, 0xE9A8B8, 0xB8707F, 1.5f);
  for (float yy = towel.y + 14; yy < towel.y + towel.h; yy += 18) line(out, {towel.x, yy}, {towel.x + towel.w, yy}, 0xF4CBD5, 3);
  for (float px : {towel.x + 6, towel.x + towel.w - 12}) rect(out, {px, y - 4, 6, 14}, 0x4E8C6A);
  return out;
}

// ---- the clue --------------------------------------------------------------------------------

rt::Look chestIcon(rt::Rect r) {
  rt::Look out = chest({r.x, r.y + r.h * 0.08f, r.w, r.h * 0.9f}, false, chestPalette());
  add(out, lockPlate(plateOn({r.x, r.y + r.h * 0.08f, r.w, r.h * 0.9f})));
  return out;
}

// ---- screens -------------------------------------------------------------------------------

// Where the things of the main view stand on the floor: box, carton, bin, washer, toolbox, door.
constexpr std::array<rt::Rect, 3> kMainFeet{{{20, 338, 180, 26}, {440, 326, 170, 22}, {600, 326, 134, 20}}};

void mainView(rt::Stage& stage, const Room3Content& c) {
  const Palette& p = roomPalette();
  constexpr rt::Point light{kMainWindow.x + kMainWindow.w / 2, 100};
  rt::Look bg = roomWalls(kMainFloorY, light.x);
  add(bg, window(kMainWindow, p));
  add(bg, clothesLine(250, 420, 18));
  add(bg, shelf(kMainShelf));
  for (const rt::Rect& r : kMainFeet) contactShadowAt(bg, r.x, r.y, r.w, r.h, 0.4f);
  rt::ScreenDef& s = begin(stage, 55, "Laundry room", std::move(bg));

  rt::Look radio = radioCabinet(kMainRadio, {kMainRadio.x + 10, kMainRadio.y + 8, 80, kMainRadio.h - 16}, false);
  add(radio, radioCover({kMainRadio.x + 10, kMainRadio.y + 8, 80, kMainRadio.h - 16}, Cover::Screwed));
  s.things = {
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
      rt::hotspot("toolbox_3", kMainToolbox, toolbox({kMainToolbox.x, kMainToolbox.y + 10, kMainToolbox.w, kMainToolbox.h - 10}, false)),
      rt::hotspot("cardboard_3", kMainCarton, carton({kMainCarton.x + 10, kMainCarton.y + 18, kMainCarton.w - 20, kMainCarton.h - 18})),
      rt::hotspot("door_3", kMainDoor, laundryDoor(kMainDoor)),
      rt::hotspot("bin_3", kMainBin, pedalBin({kMainBin.x + 4, kMainBin.y + 8, kMainBin.w - 8, kMainBin.h - 8}, false)),
      rt::hotspot("radio_3", kMainRadioSpot, std::move(radio)),
      rt::hotspot("boxz_3", kMainChestSpot, lockedChest(kMainChest)),
      rt::hotspot("washer_3", kMainWasher, washer(kMainWasher, false)),
      solvedPlate(kMainChest, c),
  };
  lightPlaced(s.things, light.x, light.y, 1);
}

void cartonView(rt::Stage& stage, int n, std::string_view caption, bool wireThere) {
  rt::Look bg = roomWalls(330);
  // The box stands at its left, as in the room (its lock out of sight).
  add(bg, lit(chest({-190, 250, 260, 160}, false, chestPalette()), {-190, 250, 260, 160}, kLight));
  add(bg, lit(carton(kCarton), kCarton, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (wireThere) s.things.push_back(rt::hotspot("getwire_3", kCartonWire, item(square(kCartonWire, 90), "Wire3")));
}

void binView(rt::Stage& stage, int n, std::string_view caption, bool clothThere) {
  rt::Look bg = roomWalls(360);
  // A mop leans on the tiles beside it.
  line(bg, {560, 90}, {640, 400}, kRadioWood, 8);
  polygon(bg, {{610, 392}, {674, 392}, {690, 440}, {596, 440}}, 0xE8E2CF, 0x9A9278, 1.5f);
  add(bg, lit(pedalBin(kBin, true), kBin, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (clothThere) s.things.push_back(rt::hotspot("getcloth_3", kBinCloth, item(kBinCloth, "Cloth3")));
}

void washerView(rt::Stage& stage, int n, std::string_view caption, bool powered) {
  rt::Look bg = roomWalls(400);
  add(bg, shelf({560, 92, 150, 10}));
  add(bg, bottle({580, 52, 28, 40}, 0x5B8DB8));
  add(bg, bottle({620, 60, 22, 32}, 0xE07A3F));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  const float inletY = kSocket.y + kSocket.h / 2;
  rt::Look machine = washer(kWasher, powered);
  // The inlet for the power wire, low on the machine's side.
  roundRect(machine, {kWasher.x + kWasher.w - 8, inletY - 12, 18, 24}, 3, 0x3A3F44);
  sideLightOver(machine, 0, kWasher.x, kWasher.y, kWasher.w, kWasher.h, kLight.x, kLight.y);
  if (!powered) {
    add(s.background, machine);
    // A dotted line from the machine's inlet to the socket: a wire belongs there.
    rt::Look spot;
    for (float x = kWasher.x + kWasher.w + 14; x < kSocket.x - 6; x += 18)
      line(spot, {x, inletY}, {x + 9, inletY}, kWireCopper, 4);
    add(spot, socket(kSocket, false));
    s.things.push_back(rt::hotspot("attachwire_3", kWasherSpot, std::move(spot)));
    return;
  }
  // The wire runs from the inlet down along the floor and up to the socket.
  add(s.background, socket(kSocket, true));
  const float x0 = kWasher.x + kWasher.w + 10, x1 = kSocket.x + kSocket.w / 2;
  line(s.background, {x0, inletY}, {x0 + 40, inletY + 60}, kWireCopper, 6);
  line(s.background, {x0 + 40, inletY + 60}, {x1, inletY + 60}, kWireCopper, 6);
  line(s.background, {x1, inletY + 60}, {x1, kSocket.y + kSocket.h - 14}, kWireCopper, 6);
  const float d = std::min(kWasher.w * 0.72f, kWasher.h * 0.82f * 0.78f);
  const rt::Rect door{kWasher.x + (kWasher.w - d) / 2, kWasher.y + kWasher.h * 0.18f + (kWasher.h * 0.82f - d) / 2, d, d};
  add(s.background, machine);
  rt::Look glow;
  ring(glow, inset(door, -3), kLitGreen, 3);
  s.things.push_back(rt::hotspot("washcloth_3", door, std::move(glow)));
}

void radioView(rt::Stage& stage, int n, std::string_view caption, Cover cover, bool keyThere) {
  rt::Look bg = roomWalls(420);
  add(bg, shelf({120, 386, 510, 14}));
  add(bg, lit(radioCabinet(kRadio, kRadioCover, cover == Cover::Open), kRadio, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  switch (cover) {
    case Cover::Screwed: s.things.push_back(rt::hotspot("openradio1_3", kRadioCover, radioCover(kRadioCover, cover))); break;
    case Cover::Loose: s.things.push_back(rt::hotspot("openradio2_3", kRadioCover, radioCover(kRadioCover, cover))); break;
    case Cover::Open:
      s.things.push_back(rt::hotspot("closeradio_3", kRadioCoverOpen, radioCover(kRadioCoverOpen, cover)));
      break;
  }
  lightPlaced(s.things, kLight.x, kLight.y, 1);
  if (keyThere) s.things.push_back(rt::hotspot("getkey_3", kRadioKey, item(square(kRadioKey, 110), "Key3")));
}

void chestView(rt::Stage& stage, int n, std::string_view caption, bool open, bool screwThere, const Room3Content& c) {
  const Palette& cp = chestPalette();
  rt::Look bg = roomWalls(330);
  add(bg, shelf({470, 150, 220, 12}));
  add(bg, bottle({500, 100, 30, 50}, 0x5B8DB8));
  add(bg, bottle({545, 112, 26, 38}, 0xE07A3F));
  add(bg, lit(pottedPlant({560, 200, 110, 180}, roomPalette()), {560, 200, 110, 180}, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (!open) {
    s.things.push_back(rt::hotspot("openbox_3", kChest, lockedChest(kChest)));
    s.things.push_back(solvedPlate(kChest, c));
    lightPlaced(s.things, kLight.x, kLight.y, 1);
    return;
  }
  // Open, it is only ever seen solved: the plate keeps the digits that opened it.
  rt::Look box = chest(kChest, true, cp);
  add(box, lockPlate(plateOn(kChest), c.combination));
  add(s.background, lit(std::move(box), kChest, kLight));
  s.things.push_back(rt::hotspot("closebox_3", chestLid(kChest), chestLidLook(kChest, cp)));
  lightPlaced(s.things, kLight.x, kLight.y, 1);
  if (screwThere) s.things.push_back(rt::hotspot("getscrew1_3", kChestScrew, item(square(kChestScrew, 90), "Screw3b")));
}

void lockView(rt::Stage& stage, const Room3Content& c) {
  const Palette& cp = chestPalette();
  // The chest's front seen close: planks across the whole view, the brass lock plate on it.
  rt::Look bg;
  rect(bg, rt::kBledStage, cp.wood);
  horizontalFill(bg, mix(cp.wood, kWhite, 0.12f), mix(cp.wood, kBlack, 0.3f));
  for (float y = 40; y < kBledBottom; y += 80) {
    line(bg, {kLeft, y}, {kRight, y}, mix(cp.wood, cp.woodDark, 0.6f), 3);
    for (float g = 18; g < 70; g += 17) line(bg, {kLeft, y + g}, {kRight, y + g + 5}, mix(cp.wood, cp.woodDark, 0.25f), 1);
  }
  rect(bg, {kLeft, 0, kBledW, 30}, mix(cp.wood, cp.woodDark, 0.3f));
  roundRect(bg, {kLockPlate.x + 5, kLockPlate.y + 6, kLockPlate.w, kLockPlate.h}, 16, kBlack);
  bg.back().alpha = 0.25f;
  roundRect(bg, kLockPlate, 16, cp.metal, mix(cp.metal, kBlack, 0.45f), 3);
  roundRect(bg, inset(kLockPlate, 10), 10, mix(cp.metal, kWhite, 0.15f), mix(cp.metal, kBlack, 0.3f), 1.5f);
  text(bg, {kLockPlate.x, kLockPlate.y + 18, kLockPlate.w, 34}, "Tap a wheel to turn it", 20, cp.woodDark, rt::Align::Centre, true);
  for (float sx : {kLockPlate.x + 22, kLockPlate.x + kLockPlate.w - 36})
    for (float sy : {kLockPlate.y + 22, kLockPlate.y + kLockPlate.h - 36}) add(bg, screwHead({sx + 7, sy + 7}, 14));
  rt::ScreenDef& s = begin(stage, 69, "Box lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn7"));

  const rt::TextStyle digit{.fontSize = 64, .ink = kNavy, .align = rt::Align::Centre, .bold = true};
  for (int w = 1; w <= 4; ++w) {
    const float x = kWheelLeft + static_cast<float>(w - 1) * (kWheelW + kWheelGap);
    const rt::Rect wheel{x, kWheelTop, kWheelW, kWheelH};
    const rt::Rect window{x + 6, kWheelTop + 36, kWheelW - 12, kWheelH - 72};
    rt::Look drum;
    roundRect(drum, wheel, 10, 0x3A2A1C);
    roundRect(drum, {x + 6, kWheelTop + 8, kWheelW - 12, kWheelH - 16}, 8, 0xEDE3CC);
    faint(drum, rt::PrimKind::Rect, {x + 6, kWheelTop + 8, kWheelW - 12, 26}, kBlack, 0.18f);
    faint(drum, rt::PrimKind::Rect, {x + 6, kWheelTop + kWheelH - 34, kWheelW - 12, 26}, kBlack, 0.18f);
    roundRect(drum, window, 6, 0xFFFBF0, mix(cp.metal, kBlack, 0.4f), 2);
    const std::string placed(1, c.placed[static_cast<std::size_t>(w - 1)]);
    s.things.push_back(rt::textDisplay(numbered("locktxt", w, "_3"), wheel, placed, digit, std::move(drum)));
    // The wheel turns on a tap anywhere on it; the arrow says which way.
    rt::Look arrow;
    const float ax = x + kWheelW / 2, ay = kWheelTop + 20;
    polygon(arrow, {{ax - 12, ay + 7}, {ax + 12, ay + 7}, {ax, ay - 7}}, cp.woodDark);
    s.things.push_back(rt::hotspot(numbered("lockbtn", w, "_3"), wheel, std::move(arrow)));
  }
  // The wheels' order, under them.
  for (int w = 1; w <= 4; ++w) {
    const float x = kWheelLeft + static_cast<float>(w - 1) * (kWheelW + kWheelGap);
    text(s.background, {x, kWheelTop + kWheelH + 8, kWheelW, 24}, std::to_string(w), 20, cp.woodDark, rt::Align::Centre, true);
  }
}

void toolboxView(rt::Stage& stage, int n, std::string_view caption, bool screwThere) {
  rt::Look bg = roomWalls(340);
  // It stands in front of the washing machine.
  add(bg, lit(washer({210, -40, 340, 380}, false), {210, -40, 340, 380}, kLight));
  rt::Look box = toolbox(kToolbox, true);
  // Tools in the tray: a hammer and a spanner that the room has no use for.
  add(box, itemIcon({200, 214, 120, 60}, ItemIcon::Hammer, 0x8A939C));
  add(box, wrench({470, 236, 100, 22}));
  add(bg, lit(std::move(box), kToolbox, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (screwThere) s.things.push_back(rt::hotspot("getscrew2_3", kToolboxScrew, item(square(kToolboxScrew, 90), "Screw3")));
}

rt::Look doorWall() {
  rt::Look bg = roomWalls(400);
  add(bg, clothesLine(40, 200, 80));
  contactShadowAt(bg, kDoor.x - 30, kDoor.y + kDoor.h - 20, kDoor.w + 60, 40, 0.45f);
  rect(bg, kDoor, roomPalette().metal);
  return bg;
}

void doorClosedView(rt::Stage& stage) {
  rt::ScreenDef& s = begin(stage, 72, "Door", doorWall());
  s.things = {backHotspot(), rt::hotspot("opendoor_3", doorLeaf(kDoor), laundryLeaf(kDoor))};
  lightPlaced(s.things, kLight.x, kLight.y, 1);
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = doorWall();
  const rt::Rect way = doorLeaf(kDoor);
  // The leaf swung into the room on its hinges at the left of the frame.
  const float nearX = way.x - 90;
  polygon(bg, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h}, {nearX, kDoor.y + 4}}, kEnamel, 0x8A949C, 2);
  sideLightAt(bg, bg.size() - 1, nearX, 0, way.x, 0);
  rt::ScreenDef& s = begin(stage, 73, "Door (open)", std::move(bg));

  // Beyond, the child's bedroom of the next level: sky-blue paper, honey floorboards, and the
  // way on marked by a sign like a laundry label, stitched in blue.
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xCFE1EC, 0xBF8F5F, 0.76f);
  for (float y = way.y + way.h * 0.82f; y < way.y + way.h; y += 22) line(beyond, {way.x, y}, {way.x + way.w, y}, 0x8F6540, 1.5f);
  jambShade(beyond, way);
  Palette label = p;
  label.accent = 0xFFFDF6;
  label.woodDark = 0x5B7DB1;
  label.paper = kNavy;
  nextLevelSign(beyond, way, label);
  outline(beyond, {way.x + 20, way.y + way.h * 0.3f + 6, way.w - 40, 98}, 0x5B7DB1, 1.5f, 10);
  s.things = {backHotspot(), rt::hotspot("golevel4_3", way, std::move(beyond))};
}

bool isDigit(char d) { return d >= '0' && d <= '9'; }

}  // namespace

void checkRoom3Content(const Room3Content& c) {
  auto fourDigits = [](std::string_view s) { return s.size() == 4 && std::all_of(s.begin(), s.end(), isDigit); };
  if (!fourDigits(c.combination) || !fourDigits(c.placed))
    throw std::invalid_argument("room 3's lock has four digit wheels: combination \"" + std::string(c.combination) +
                                "\", placed \"" + std::string(c.placed) + "\"");
  for (std::size_t i = 0; i < 3; ++i)
    if (c.combination[i] < c.placed[i])
      throw std::invalid_argument("room 3's wheel " + std::to_string(i + 1) + " would have to wrap from 9 to reach " +
                                  std::string(1, c.combination[i]) + ", and its wrap never opens the lock");
  if (c.combination.substr(0, 3) == c.placed.substr(0, 3) && c.combination[3] == '0')
    throw std::invalid_argument("room 3's lock would stand open as its screen is entered");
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
  const float iconW = std::min(96.0f, slot.w * 0.45f);
  add(out, chestIcon({slot.x + (slot.w - iconW) / 2, slot.y + 14, iconW, iconW * 0.62f}));
  const float gap = 8, cell = std::min(48.0f, (slot.w - 24 - 3 * gap) / 4);
  const float left = slot.x + (slot.w - (4 * cell + 3 * gap)) / 2;
  const float top = slot.y + 26 + iconW * 0.62f;
  const float digitH = std::min(72.0f, slot.y + slot.h - top - 38);
  for (int i = 0; i < 4; ++i) {
    const float x = left + static_cast<float>(i) * (cell + gap);
    roundRect(out, {x, top, cell, digitH}, 6, 0xEAF1F8, 0x5B7DB1, 1.5f);
    text(out, {x, top, cell, digitH}, std::string(1, c.combination[static_cast<std::size_t>(i)]), std::min(48.0f, digitH * 0.8f),
         kNavy, rt::Align::Centre, true);
    text(out, {x, top + digitH + 4, cell, 20}, std::to_string(i + 1), 16, 0x5B7DB1, rt::Align::Centre, true);
  }
  return out;
}

void room3(rt::Stage& stage, const Room3Content& content) {
  checkRoom3Content(content);
  later(stage, 55, [&] { mainView(stage, content); });
  later(stage, 56, [&] { cartonView(stage, 56, "Cardboard box (wire)", true); });
  later(stage, 57, [&] { cartonView(stage, 57, "Cardboard box", false); });
  later(stage, 58, [&] { binView(stage, 58, "Bin (cloth)", true); });
  later(stage, 59, [&] { binView(stage, 59, "Bin", false); });
  later(stage, 60, [&] { washerView(stage, 60, "Washing machine (no wire)", false); });
  later(stage, 61, [&] { washerView(stage, 61, "Washing machine (running)", true); });
  later(stage, 62, [&] { radioView(stage, 62, "Radio (screwed shut)", Cover::Screwed, false); });
  later(stage, 63, [&] { radioView(stage, 63, "Radio (unscrewed)", Cover::Loose, false); });
  later(stage, 64, [&] { radioView(stage, 64, "Radio (open, key)", Cover::Open, true); });
  later(stage, 65, [&] { radioView(stage, 65, "Radio (open)", Cover::Open, false); });
  later(stage, 66, [&] { chestView(stage, 66, "Box", false, false, content); });
  later(stage, 67, [&] { chestView(stage, 67, "Box (open, screw)", true, true, content); });
  later(stage, 68, [&] { chestView(stage, 68, "Box (open)", true, false, content); });
  later(stage, 69, [&] { lockView(stage, content); });
  later(stage, 70, [&] { toolboxView(stage, 70, "Toolbox (screw)", true); });
  later(stage, 71, [&] { toolboxView(stage, 71, "Toolbox", false); });
  later(stage, 72, [&] { doorClosedView(stage); });
  later(stage, 73, [&] { doorOpenView(stage); });
}

}  // namespace art
