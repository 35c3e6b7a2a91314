#include "art/room10.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kScreenOff = 0x1B2128;
constexpr rt::Rgb kScreenOn = 0x14304A;
constexpr rt::Rgb kWater = 0x5DB7D6;
constexpr rt::Rgb kCopper = 0xB87333;
constexpr rt::Rgb kSteel = 0x9AA3AD;
constexpr rt::Rgb kSteelDark = 0x5F6770;
constexpr rt::Rgb kBrass = 0xE2B13C;
constexpr rt::Rgb kTileBlank = 0xB9B4AA;  // an untinted colour tile: plain stone

// A cool living room: grey-blue walls, oak floor, a terracotta sofa, teal fittings.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xDCE6EA,
      .floor = 0xA07C58,
      .wood = 0x8A5C37,
      .woodDark = 0x4E3321,
      .metal = 0xB8C0C8,
      .fabric = 0xB65C4B,
      .accent = 0x2F7F86,
      .ink = 0x2A2A2A,
      .paper = 0xFFFBF0,
  };
  return p;
}

constexpr std::array<rt::Rgb, 2> kPillowColours{0xE8C16A, 0x6FA3C7};

// The eight tints of the colour tiles, in the order a tap steps them, with the names a player
// reads beside them.
struct NamedTint {
  rt::Rgb rgb;
  std::string_view name;
};
constexpr std::array<NamedTint, 8> kTints{{{0x000000, "black"},
                                          {0xFF0000, "red"},
                                          {0x4B0082, "indigo"},
                                          {0x87CEFA, "light blue"},
                                          {0xFFFFFF, "white"},
                                          {0xFF6A6A, "light red"},
                                          {0x228B22, "green"},
                                          {0xFBDB0C, "yellow"}}};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 330;
constexpr rt::Rect kMainHanger{24, 64, 100, 330};
constexpr rt::Rect kMainSofa{134, 250, 226, 140};
constexpr rt::Rect kMainWindow{256, 70, 92, 96};
constexpr rt::Rect kMainFlower{362, 300, 36, 94};
constexpr rt::Rect kMainAquarium{404, 222, 106, 176};
constexpr rt::Rect kMainRack{522, 96, 108, 304};
constexpr rt::Rect kMainDoor{642, 76, 84, 324};

// Hanger.
constexpr rt::Rect kShelf{250, 150, 240, 26};
constexpr rt::Rect kHatDown{290, 72, 160, 82};
constexpr rt::Rect kHatUp{290, 4, 160, 82};
constexpr rt::Rect kWire{326, 88, 88, 62};

// Sofa.
constexpr rt::Rect kSofa{70, 150, 540, 250};
constexpr rt::Rect kPillowL{140, 185, 170, 120};
constexpr rt::Rect kPillowR{370, 185, 170, 120};
constexpr float kPillowLift = 118;
constexpr rt::Rect kNote{296, 298, 88, 38};
constexpr rt::Rect kMagnet{412, 236, 96, 62};
constexpr rt::Rect kFlower{626, 190, 96, 210};
constexpr rt::Rect kSofaWindow{620, 34, 96, 120};

// Window and its cover.
constexpr rt::Rect kWindow{200, 30, 320, 200};
constexpr rt::Rect kCover{285, 272, 150, 110};
constexpr rt::Rect kCoverOpen{437, 266, 72, 122};
constexpr rt::Rect kKey1{305, 304, 110, 46};

// Aquarium.
constexpr rt::Rect kTank{150, 50, 440, 270};
constexpr rt::Rect kTankStand{170, 320, 400, 96};
constexpr rt::Rect kFished{318, 176, 104, 112};

// Rack.
constexpr rt::Rect kSpeakerTower{40, 110, 130, 300};
constexpr rt::Rect kTv{205, 16, 290, 160};
constexpr rt::Rect kCabinet{200, 186, 300, 224};
constexpr rt::Rect kCdPlayer{225, 196, 250, 50};
constexpr rt::Rect kTray{272, 246, 156, 32};
constexpr rt::Rect kDrawersSpot{215, 288, 270, 116};
constexpr rt::Rect kRackCloset{528, 36, 190, 374};

// Speaker.
constexpr rt::Rect kSpeaker{230, 20, 260, 396};
constexpr rt::Rect kGrille{252, 44, 216, 348};
constexpr rt::Rect kGrilleOpen{494, 40, 110, 356};
constexpr rt::Rect kScrew1{320, 296, 80, 84};

// Drawers.
constexpr rt::Rect kDresser{160, 40, 410, 372};
constexpr rt::Rect kDrawer1{190, 70, 350, 150};
constexpr rt::Rect kDrawer2{190, 240, 350, 150};
constexpr rt::Rect kDrawer1Front{170, 176, 390, 120};
constexpr rt::Rect kDrawer2Front{175, 340, 380, 84};
constexpr rt::Rect kNotebook{300, 84, 130, 80};

// Closet and its box.
constexpr rt::Rect kCloset{200, 20, 330, 396};
constexpr rt::Rect kClosetDoor{212, 32, 306, 372};
constexpr rt::Rect kClosetDoorOpen{120, 24, 92, 390};
constexpr float kClosetShelfY = 162;
constexpr rt::Rect kCd{300, 106, 130, 54};
constexpr rt::Rect kBox{270, 270, 200, 120};
constexpr rt::Rect kKey2{300, 266, 140, 40};

// Colour-tile lock.
constexpr float kTileSize = 112;
constexpr float kTileTop = 112;
constexpr rt::Rect colourTile(int k) { return {100 + static_cast<float>(k - 1) * 140, kTileTop, kTileSize, kTileSize}; }

// Digit lock.
constexpr float kWheelW = 96, kWheelH = 210, kWheelTop = 110;
constexpr rt::Rect wheelRect(int k) { return {140 + static_cast<float>(k - 1) * 120, kWheelTop, kWheelW, kWheelH}; }

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 405};

constexpr bool clear(const rt::Rect& r) {
  return r.inside(rt::kStage) && !overlaps(r, kItemBar) && !overlaps(r, kBannerArea) && !overlaps(r, kBackButton) &&
         !overlaps(r, kMenuButton);
}
static_assert(clear(kMainHanger) && clear(kMainSofa) && clear(kMainAquarium) && clear(kMainRack) && clear(kMainDoor));
static_assert(clear(kFlower) && clear(kNote) && clear(kMagnet) && clear(kCoverOpen) && clear(kTank));
static_assert(clear(kSpeakerTower) && clear(kTv) && clear(kTray) && clear(kDrawersSpot) && clear(kRackCloset));
static_assert(clear(kGrille) && clear(kGrilleOpen) && clear(kDrawer2Front) && clear(kClosetDoorOpen) && clear(kBox));
static_assert(clear(colourTile(1)) && clear(colourTile(4)) && clear(wheelRect(1)) && clear(wheelRect(4)) && clear(kDoor));


// The room's light is its window: in the main view it stands on the back wall; every nearer
// view sees it from the left, so walls brighten and furniture is lit on that side.
constexpr rt::Point kLight{-60, 60};
constexpr float kLightX = kLight.x;
// The hanger and the sofa stand left of the window: their views are lit from the right.
constexpr rt::Point kLightRight{860, 60};

// Wall and floor: grey-blue paint with a dado rail, oak boards below, over the bled stage.
rt::Look roomWalls(float floorY, rt::Point light = kLight) {
  const Palette& p = roomPalette();
  rt::Look out;
  litWalls(out, floorY, p.wall, p.floor, light);
  faint(out, rt::PrimKind::Rect, {-160, floorY * 0.62f, 1120, floorY * 0.38f}, p.accent, 0.1f);
  rect(out, {-160, floorY * 0.62f - 5, 1120, 6}, mix(p.paper, p.wall, 0.4f), mix(p.wall, p.ink, 0.2f), 1);
  const rt::Rgb seam = mix(p.floor, p.woodDark, 0.3f);
  for (float x = -250; x < 1050; x += 70) line(out, {x, floorY}, {x + (x - 400) * 0.25f, rt::kStageHeight}, seam, 1.5f);
  rect(out, {-160, floorY - 10, 1120, 10}, mix(p.paper, p.wood, 0.25f));
  line(out, {-160, floorY}, {960, floorY}, p.woodDark, 1.5f);
  return out;
}

// A soft shadow where a thing stands on a surface, a little wider and deeper than r.
void floorShadow(rt::Look& out, rt::Rect r, float strength = 0.4f) {
  contactShadow(out, {r.x - 12, r.y - r.h * 0.4f, r.w + 24, r.h * 1.8f}, strength);
}

// ---- props of this room --------------------------------------------------------------------

// A bowler hat, brim down.
rt::Look hat(rt::Rect r) {
  rt::Look out;
  const rt::Rgb felt = 0x3C3A44, band = 0x8E2F3A;
  ellipse(out, {r.x, r.y + r.h * 0.68f, r.w, r.h * 0.32f}, felt, kBlack, 1.5f);
  roundRect(out, {r.x + r.w * 0.2f, r.y, r.w * 0.6f, r.h * 0.82f}, r.w * 0.26f, felt, kBlack, 1.5f);
  rect(out, {r.x + r.w * 0.2f, r.y + r.h * 0.56f, r.w * 0.6f, r.h * 0.14f}, band);
  faint(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.3f, r.y + r.h * 0.08f, r.w * 0.2f, r.h * 0.3f}, kWhite, 0.15f);
  return out;
}

// A coat hanging from a hook, shoulders at the top of r.
rt::Look coat(rt::Rect r, rt::Rgb colour) {
  rt::Look out;
  const rt::Rgb dark = mix(colour, kBlack, 0.3f);
  polygon(out, {{r.x + r.w * 0.3f, r.y}, {r.x + r.w * 0.7f, r.y}, {r.x + r.w, r.y + r.h * 0.2f}, {r.x + r.w * 0.92f, r.y + r.h},
                {r.x + r.w * 0.08f, r.y + r.h}, {r.x, r.y + r.h * 0.2f}},
          colour, dark, 1.5f);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.06f}, {r.x + r.w * 0.5f, r.y + r.h}, dark, 2);
  for (float f : {0.3f, 0.5f, 0.7f}) ellipse(out, {r.x + r.w * 0.53f, r.y + r.h * f, 7, 7}, dark);
  return out;
}

// The wall hanger: a shelf board on two brackets with hooks beneath and two coats on them.
rt::Look hangerBoard(rt::Rect shelf) {
  const Palette& p = roomPalette();
  rt::Look out;
  const float u = shelf.w / 240;  // drawn for a 240-wide shelf, scaled to the one given
  for (float fx : {0.12f, 0.82f})
    polygon(out, {{shelf.x + shelf.w * fx, shelf.y + shelf.h}, {shelf.x + shelf.w * (fx + 0.06f), shelf.y + shelf.h},
                  {shelf.x + shelf.w * (fx + 0.06f), shelf.y + shelf.h + 40 * u}},
            p.woodDark);
  roundRect(out, shelf, 4 * u, p.wood, p.woodDark, 2);
  const rt::Rect rail{shelf.x + 10 * u, shelf.y + shelf.h + 40 * u, shelf.w - 20 * u, 18 * u};
  roundRect(out, rail, 4 * u, p.wood, p.woodDark, 2);
  for (int i = 0; i < 4; ++i) {
    const float hx = rail.x + 24 * u + static_cast<float>(i) * (rail.w - 48 * u) / 3;
    line(out, {hx, rail.y + rail.h}, {hx, rail.y + rail.h + 16 * u}, kSteelDark, std::max(1.5f, 4 * u));
  }
  add(out, coat({rail.x + 2 * u, rail.y + rail.h + 12 * u, 96 * u, 210 * u}, 0x6B7A5A));
  add(out, coat({rail.x + rail.w - 100 * u, rail.y + rail.h + 12 * u, 96 * u, 190 * u}, 0x9C6A3E));
  sideLight(out, 0, shelf.x, shelf.x + shelf.w, kLightRight.x, 0.25f);
  return out;
}

// A flower in a pot: the plant with three red blooms.
rt::Look flowerPot(rt::Rect r) {
  rt::Look out = pottedPlant(r, roomPalette());
  for (auto [fx, fy] : {std::pair{0.22f, 0.14f}, std::pair{0.7f, 0.1f}, std::pair{0.46f, 0.0f}}) {
    const float s = r.w * 0.26f;
    const rt::Rect b{r.x + r.w * fx - s / 2 + s * 0.2f, r.y + r.h * fy, s, s};
    for (auto [dx, dy] : {std::pair{0.0f, -0.3f}, std::pair{0.3f, 0.0f}, std::pair{0.0f, 0.3f}, std::pair{-0.3f, 0.0f}})
      ellipse(out, {b.x + b.w * dx, b.y + b.h * dy, b.w, b.h}, 0xE0559B);
    ellipse(out, inset(b, s * 0.3f), 0xF7C948);
  }
  return out;
}

// The sofa with its two pillows where the screen has them down.
rt::Look sofaBody(rt::Rect s) {
  rt::Look out = sofa(s, roomPalette());
  sideLight(out, 0, s.x, s.x + s.w, kLightRight.x);
  return out;
}

rt::Look paperNote(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {r.x + 3, r.y + 4, r.w, r.h}, kBlack, 0.18f);
  polygon(out, {{r.x, r.y + r.h * 0.12f}, {r.x + r.w * 0.94f, r.y}, {r.x + r.w, r.y + r.h * 0.86f}, {r.x + r.w * 0.06f, r.y + r.h}},
          p.paper, mix(p.paper, p.ink, 0.4f), 1.5f);
  for (float f : {0.35f, 0.55f, 0.75f})
    line(out, {r.x + r.w * 0.18f, r.y + r.h * f}, {r.x + r.w * 0.8f, r.y + r.h * (f - 0.06f)}, 0x7A8CA8, 2);
  return out;
}

// A cover plate screwed to the wall: four screw heads at its corners.
rt::Look coverPlate(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 6, 0xC9CFD4, kSteelDark, 2);
  roundRect(out, inset(r, 12), 4, 0xBAC1C7, 0x8E979F, 1);
  for (float fx : {0.0f, 1.0f})
    for (float fy : {0.0f, 1.0f}) {
      const rt::Point c{r.x + 12 + fx * (r.w - 24), r.y + 12 + fy * (r.h - 24)};
      ellipse(out, {c.x - 7, c.y - 7, 14, 14}, kSteel, kSteelDark, 1.5f);
      line(out, {c.x - 4, c.y}, {c.x + 4, c.y}, kSteelDark, 2);
    }
  return out;
}

// The cover swung open on its right edge, seen nearly edge-on.
rt::Look coverSwung(rt::Rect r) {
  rt::Look out;
  polygon(out, {{r.x, r.y + 6}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h - 6}}, 0xC9CFD4, kSteelDark, 2);
  for (float fy : {0.12f, 0.88f}) ellipse(out, {r.x + r.w * 0.55f - 5, r.y + r.h * fy - 5, 10, 10}, kSteel, kSteelDark, 1);
  return out;
}

// A fish tank: glass, water, gravel with a few shiny pebbles, weed and two fish.
rt::Look tank(rt::Rect r) {
  rt::Look out;
  rect(out, r, 0x2E3A44);
  const rt::Rect glass = inset(r, r.w * 0.02f);
  rect(out, glass, kWater);
  faint(out, rt::PrimKind::Rect, {glass.x, glass.y, glass.w, glass.h * 0.12f}, kWhite, 0.35f);
  const float gravelY = glass.y + glass.h * 0.82f;
  rect(out, {glass.x, gravelY, glass.w, glass.y + glass.h - gravelY}, 0xC8B48A);
  for (int i = 0; i < 14; ++i) {
    const float px = glass.x + glass.w * (0.04f + 0.068f * static_cast<float>(i));
    const float py = gravelY + glass.h * (0.04f + 0.05f * static_cast<float>(i % 3));
    ellipse(out, {px, py, glass.w * 0.035f, glass.h * 0.04f}, i % 4 == 1 ? 0xD5DCE2 : 0x9C8A66);
  }
  for (float fx : {0.12f, 0.8f}) {
    const float bx = glass.x + glass.w * fx;
    for (int k = 0; k < 3; ++k)
      ellipse(out, {bx + static_cast<float>(k) * glass.w * 0.025f, glass.y + glass.h * (0.35f + 0.15f * static_cast<float>(k)),
                    glass.w * 0.04f, glass.h * 0.3f},
              k % 2 ? 0x3F8F4A : 0x56A85A);
  }
  for (auto [fx, fy, c] : {std::tuple{0.3f, 0.3f, 0xF08A24u}, std::tuple{0.6f, 0.5f, 0xF2C14Eu}}) {
    const rt::Rect f{glass.x + glass.w * fx, glass.y + glass.h * fy, glass.w * 0.1f, glass.h * 0.1f};
    ellipse(out, f, c, mix(c, kBlack, 0.3f), 1);
    polygon(out, {{f.x + f.w, f.y + f.h / 2}, {f.x + f.w * 1.4f, f.y}, {f.x + f.w * 1.4f, f.y + f.h}}, c);
    ellipse(out, {f.x + f.w * 0.18f, f.y + f.h * 0.3f, f.w * 0.14f, f.h * 0.22f}, kBlack);
  }
  rect(out, {r.x - r.w * 0.01f, r.y - r.h * 0.04f, r.w * 1.02f, r.h * 0.05f}, 0x2E3A44);
  return out;
}

rt::Look tankStand(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.wood, p.woodDark, 2);
  rect(out, {r.x + r.w * 0.06f, r.y + r.h * 0.18f, r.w * 0.4f, r.h * 0.7f}, mix(p.wood, p.woodDark, 0.2f), p.woodDark, 1);
  rect(out, {r.x + r.w * 0.54f, r.y + r.h * 0.18f, r.w * 0.4f, r.h * 0.7f}, mix(p.wood, p.woodDark, 0.2f), p.woodDark, 1);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  return out;
}

// A television on a short foot; its screen (dark here) is what the widget's states draw on.
rt::Rect tvScreen(rt::Rect r) { return {r.x + r.w * 0.05f, r.y + r.h * 0.075f, r.w * 0.9f, r.h * 0.78f}; }
rt::Look tvBody(rt::Rect r) {
  rt::Look out;
  rect(out, {r.x + r.w * 0.42f, r.y + r.h, r.w * 0.16f, r.h * 0.06f}, 0x2B2F35);
  roundRect(out, r, r.h * 0.06f, 0x24272C, kBlack, 2);
  horizontalFill(out, 0x3A3F46, 0x1E2024);
  rect(out, tvScreen(r), kScreenOff);
  ellipse(out, {r.x + r.w * 0.9f, r.y + r.h * 0.89f, r.h * 0.05f, r.h * 0.05f}, 0xD9342B);
  return out;
}

// A speaker cabinet; `grille` puts the cloth front on, else the woofer and tweeter show.
rt::Rect grilleOf(rt::Rect r) { return {r.x + r.w * 0.085f, r.y + r.h * 0.06f, r.w * 0.83f, r.h * 0.88f}; }
rt::Look speakerCabinet(rt::Rect r, bool grille) {
  const Palette& p = roomPalette();
  rt::Look out;
  roundRect(out, r, r.w * 0.05f, 0x3A3030, kBlack, 2);
  horizontalFill(out, 0x4A3E3E, 0x2A2222);
  const rt::Rect g = grilleOf(r);
  if (grille) {
    roundRect(out, g, r.w * 0.04f, 0x54575E, 0x2A2C30, 1.5f);
    for (float y = g.y + 8; y < g.y + g.h - 4; y += std::max(4.0f, g.h * 0.025f))
      line(out, {g.x + 4, y}, {g.x + g.w - 4, y}, 0x4A4D53, 1);
    text(out, {g.x, g.y + g.h - std::max(18.0f, g.h * 0.07f), g.w, std::max(14.0f, g.h * 0.05f)}, "HI-FI",
         std::max(8.0f, g.h * 0.045f), mix(p.metal, kWhite, 0.3f), rt::Align::Centre, true);
    return out;
  }
  rect(out, g, 0x1D1A1A);
  const float s = g.w * 0.8f;
  ellipse(out, {g.x + (g.w - s) / 2, g.y + g.h * 0.38f, s, s}, 0x2B2B2E, kSteelDark, 3);
  ellipse(out, {g.x + (g.w - s * 0.4f) / 2, g.y + g.h * 0.38f + s * 0.3f, s * 0.4f, s * 0.4f}, 0x444449, kSteelDark, 2);
  ellipse(out, {g.x + (g.w - s * 0.35f) / 2, g.y + g.h * 0.1f, s * 0.35f, s * 0.35f}, 0x333336, kSteelDark, 2);
  return out;
}

// The grille taken off and leant against the cabinet's side.
rt::Look grilleLeaning(rt::Rect r) {
  rt::Look out;
  polygon(out, {{r.x, r.y + 10}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h - 10}}, 0x54575E, 0x2A2C30, 1.5f);
  for (float y = r.y + 16; y < r.y + r.h - 12; y += 10) line(out, {r.x + 4, y + 4}, {r.x + r.w - 4, y}, 0x4A4D53, 1);
  return out;
}

// A CD player: a slim box with a display and buttons; its tray, when out, lies below it.
rt::Look cdPlayer(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 4, 0x3B4048, 0x1E2126, 2);
  rect(out, {r.x + r.w * 0.06f, r.y + r.h * 0.22f, r.w * 0.36f, r.h * 0.4f}, 0x0E2A1E);
  text(out, {r.x + r.w * 0.06f, r.y + r.h * 0.22f, r.w * 0.36f, r.h * 0.4f}, "CD", r.h * 0.3f, 0x5CE08A, rt::Align::Centre, true);
  rect(out, {r.x + r.w * 0.5f, r.y + r.h * 0.66f, r.w * 0.44f, r.h * 0.1f}, 0x16181C);
  for (int i = 0; i < 3; ++i)
    ellipse(out, {r.x + r.w * (0.55f + 0.12f * static_cast<float>(i)), r.y + r.h * 0.22f, r.h * 0.26f, r.h * 0.26f}, 0x8A939C,
            0x1E2126, 1);
  return out;
}

rt::Look cdTray(rt::Rect r, bool withCd) {
  rt::Look out;
  rect(out, r, 0x6A717B, 0x2B2F35, 1.5f);
  const float s = r.h * 0.8f;
  const rt::Rect well{r.x + (r.w - s * 2.6f) / 2, r.y + r.h * 0.1f, s * 2.6f, s};
  ellipse(out, well, 0x2B2F35, 0xA7B0B8, 1.5f);
  if (withCd) add(out, compactDisc(inset(well, 1)));
  return out;
}

// The body of a chest of drawers; its drawers are drawn over it.
rt::Look dresser(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.wood, p.woodDark, 2);
  rect(out, {r.x - 6, r.y - 8, r.w + 12, 10}, mix(p.wood, p.woodDark, 0.3f), p.woodDark, 1.5f);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  return out;
}

rt::Look drawerFace(rt::Rect d, bool keyhole) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, d, mix(p.wood, p.paper, 0.12f), p.woodDark, 2);
  rect(out, inset(d, d.h * 0.1f), mix(p.wood, p.paper, 0.06f), mix(p.wood, p.woodDark, 0.5f), 1);
  grain(out, inset(d, d.h * 0.1f), p.woodDark, false);
  sideLight(out, 0, d.x, d.x + d.w, kLightX, 0.2f);
  roundRect(out, {d.x + d.w * 0.4f, d.y + d.h * 0.42f, d.w * 0.2f, d.h * 0.14f}, d.h * 0.06f, kBrass, mix(kBrass, kBlack, 0.4f), 1);
  if (keyhole) {
    const rt::Point c{d.x + d.w / 2, d.y + d.h * 0.24f};
    ellipse(out, {c.x - 5, c.y - 5, 10, 10}, p.woodDark);
    polygon(out, {{c.x - 3, c.y + 2}, {c.x + 3, c.y + 2}, {c.x + 4, c.y + 12}, {c.x - 4, c.y + 12}}, p.woodDark);
  }
  return out;
}

// The inside of a pulled-out drawer, seen from above, where its closed face was.
rt::Look drawerHollow(rt::Rect d) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, d, p.woodDark);
  rect(out, inset(d, 10), mix(p.wood, p.woodDark, 0.45f));
  return out;
}

// A tall closet's body; open, its dark inside with the shelf shows.
rt::Look closetBody(rt::Rect r, bool open) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, {r.x - 6, r.y - 6, r.w + 12, 12}, mix(p.wood, p.woodDark, 0.3f), p.woodDark, 1.5f);
  rect(out, r, p.wood, p.woodDark, 2);
  sideLight(out, 0, r.x, r.x + r.w, kLightX);
  if (open) {
    const rt::Rect in = inset(r, r.w * 0.05f);
    rect(out, in, mix(p.woodDark, kBlack, 0.15f));
    verticalFill(out, mix(p.woodDark, kBlack, 0.5f), mix(p.woodDark, kBlack, 0.1f));
    rect(out, {in.x, r.y + (kClosetShelfY - kCloset.y) * r.h / kCloset.h, in.w, r.h * 0.02f}, p.wood, p.woodDark, 1);
  }
  return out;
}

// The lock plate by the closet door's handle, showing `digits` (blank when too small to read, or
// when none are given).
rt::Rect closetPlateRect(rt::Rect d) { return {d.x + d.w * 0.2f, d.y + d.h * 0.45f, d.w * 0.6f, std::max(10.0f, d.h * 0.08f)}; }
rt::Look closetPlate(rt::Rect d, std::string_view digits) {
  rt::Look out;
  const rt::Rect plate = closetPlateRect(d);
  roundRect(out, plate, 4, 0x3A3F45, kBlack, 1);
  const float cell = plate.w / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect c{plate.x + static_cast<float>(i) * cell + cell * 0.15f, plate.y + plate.h * 0.15f, cell * 0.7f, plate.h * 0.7f};
    rect(out, c, 0xF2EEE4);
    if (plate.h >= 20 && digits.size() == 4)
      text(out, c, std::string(1, digits[static_cast<std::size_t>(i)]), c.h * 0.8f, roomPalette().ink, rt::Align::Centre, true);
  }
  return out;
}

// The closet's door with its four-wheel lock plate showing `digits` (left blank when too small
// to read, or when none are given).
rt::Look closetDoor(rt::Rect d, std::string_view digits) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, d, mix(p.wood, p.paper, 0.1f), p.woodDark, 2);
  rect(out, {d.x + d.w * 0.1f, d.y + d.h * 0.05f, d.w * 0.8f, d.h * 0.38f}, mix(p.wood, p.paper, 0.05f), p.woodDark, 1);
  rect(out, {d.x + d.w * 0.1f, d.y + d.h * 0.55f, d.w * 0.8f, d.h * 0.4f}, mix(p.wood, p.paper, 0.05f), p.woodDark, 1);
  grain(out, d, p.woodDark);
  sideLight(out, 0, d.x, d.x + d.w, kLightX, 0.22f);
  add(out, closetPlate(d, digits));
  roundRect(out, {d.x + d.w * 0.84f, d.y + d.h * 0.44f, d.w * 0.05f, d.h * 0.12f}, 3, kBrass, mix(kBrass, kBlack, 0.4f), 1);
  return out;
}

rt::Look closetDoorSwung(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  polygon(out, {{r.x, r.y}, {r.x + r.w, r.y + 10}, {r.x + r.w, r.y + r.h - 10}, {r.x, r.y + r.h}}, mix(p.wood, p.paper, 0.1f),
          p.woodDark, 2);
  polygon(out, {{r.x + r.w * 0.2f, r.y + r.h * 0.06f}, {r.x + r.w * 0.8f, r.y + r.h * 0.08f}, {r.x + r.w * 0.8f, r.y + r.h * 0.42f},
                {r.x + r.w * 0.2f, r.y + r.h * 0.42f}},
          mix(p.wood, p.paper, 0.05f), p.woodDark, 1);
  return out;
}

// The four colour tiles on the box's front, small: blank while shut, the targets once open.
rt::Look boxTiles(rt::Rect front, const Room10Content* solved) {
  rt::Look out;
  const float s = std::min(front.h * 0.5f, front.w / 5.5f);
  const float gap = (front.w - 4 * s) / 5;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect t{front.x + gap + static_cast<float>(i) * (s + gap), front.y + (front.h - s) / 2, s, s};
    roundRect(out, t, s * 0.15f, solved ? solved->tileTargets[static_cast<std::size_t>(i)] : kTileBlank, 0x2B2B2B, 1.5f);
  }
  return out;
}

rt::Rect boxTilesRect(rt::Rect r) {
  const rt::Rect f = chestFront(r);
  return {f.x + f.w * 0.12f, f.y + f.h * 0.3f, f.w * 0.76f, f.h * 0.5f};
}
rt::Look box(rt::Rect r, bool open, const Room10Content* solved) {
  rt::Look out = chest(r, open, roomPalette());
  sideLight(out, 0, r.x, r.x + r.w, kLightX, 0.25f);
  add(out, boxTiles(boxTilesRect(r), solved));
  return out;
}

// The closet's lock plate at its combination, laid over the door once the lock is open: the
// entry of each screen that draws the door shows it while the lock stands solved.
rt::NodeDef solvedClosetPlate(rt::Rect door, const Room10Content& c) {
  rt::NodeDef d = rt::picture("closetsolved_10", closetPlateRect(door), closetPlate(door, c.lockCombination));
  d.visible = false;
  return d;
}

// A small picture of the closet's lock, for the clue papers.
rt::Look lockIcon(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.wood, p.woodDark, 1.5f);
  const rt::Rect plate{r.x + r.w * 0.12f, r.y + r.h * 0.38f, r.w * 0.76f, r.h * 0.24f};
  roundRect(out, plate, 2, 0x3A3F45);
  for (int i = 0; i < 4; ++i)
    rect(out, {plate.x + plate.w * (0.05f + 0.24f * static_cast<float>(i)), plate.y + plate.h * 0.2f, plate.w * 0.18f, plate.h * 0.6f},
         0xF2EEE4);
  return out;
}

// ---- the rack in the main view, small ------------------------------------------------------

rt::Look mainRack(rt::Rect r) {
  rt::Look out;
  const rt::Rect tv{r.x + 2, r.y, r.w * 0.62f, r.h * 0.2f};
  add(out, tvBody(tv));
  const rt::Rect cab{r.x, r.y + r.h * 0.24f, r.w * 0.66f, r.h * 0.76f};
  rect(out, cab, roomPalette().wood, roomPalette().woodDark, 1.5f);
  add(out, cdPlayer({cab.x + 6, cab.y + 6, cab.w - 12, cab.h * 0.14f}));
  add(out, drawerFace({cab.x + 6, cab.y + cab.h * 0.26f, cab.w - 12, cab.h * 0.34f}, false));
  add(out, drawerFace({cab.x + 6, cab.y + cab.h * 0.63f, cab.w - 12, cab.h * 0.34f}, false));
  const rt::Rect cl{r.x + r.w * 0.68f, r.y + r.h * 0.02f, r.w * 0.32f, r.h * 0.98f};
  add(out, closetBody(cl, false));
  add(out, closetDoor(inset(cl, 3), ""));
  return out;
}

// ---- the clues ---------------------------------------------------------------------------

std::string digitAt(const Room10Content& c, std::size_t i) { return std::string(1, c.lockCombination[i]); }

// Four boxes of the combination, the known ones written in, the others left as "?".
rt::Look combinationRow(rt::Rect row, const Room10Content& c, std::size_t firstKnown) {
  const Palette& p = roomPalette();
  rt::Look out;
  const float cell = std::min(row.h, (row.w - 3 * 8) / 4);
  const float left = row.x + (row.w - (4 * cell + 24)) / 2;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect b{left + static_cast<float>(i) * (cell + 8), row.y + (row.h - cell) / 2, cell, cell};
    const bool known = i >= firstKnown && i < firstKnown + 2;
    roundRect(out, b, 6, known ? kWhite : mix(p.paper, p.ink, 0.06f), p.ink, 2);
    text(out, b, known ? digitAt(c, i) : "?", cell * 0.72f, known ? p.ink : mix(p.paper, p.ink, 0.35f), rt::Align::Centre, true);
  }
  return out;
}

void checkContent(const Room10Content& c) {
  auto digits = [](std::string_view s) {
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
  };
  if (!digits(c.lockStart) || !digits(c.lockCombination))
    throw std::invalid_argument("room 10's closet lock has four digit wheels");
  for (std::size_t i = 0; i < 4; ++i)
    if (c.lockCombination[i] < c.lockStart[i])
      throw std::invalid_argument("room 10's wheel " + std::to_string(i + 1) + " would have to wrap to reach its digit");
  if (c.lockCombination == c.lockStart) throw std::invalid_argument("room 10's closet lock would stand open as placed");
  for (rt::Rgb t : c.tileTargets) (void)tintName(t);
}

rt::NodeDef backHotspot(std::string_view name) { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

// ---- screens -------------------------------------------------------------------------------

void mainView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, kMainWindow.centre());
  glow(bg, inset(kMainWindow, -70), 0xFFF6DA, 0.5f);
  add(bg, window(kMainWindow, p));
  floorShadow(bg, {kMainSofa.x + 6, kMainSofa.y + kMainSofa.h - 8, kMainSofa.w - 12, 12});
  floorShadow(bg, {kMainAquarium.x + 4, kMainAquarium.y + kMainAquarium.h - 6, kMainAquarium.w - 8, 10});
  floorShadow(bg, {kMainRack.x, kMainRack.y + kMainRack.h - 6, kMainRack.w, 10});
  add(bg, rug({150, 398, 330, 28}, mix(p.accent, p.paper, 0.4f)));
  add(bg, flowerPot(kMainFlower));
  floorShadow(bg, {kMainDoor.x - 4, kMainDoor.y + kMainDoor.h - 6, kMainDoor.w + 8, 12});
  rt::ScreenDef& s = begin(stage, 240, "Living room", std::move(bg));

  rt::Look hanger = hangerBoard({kMainHanger.x + 4, kMainHanger.y + 70, kMainHanger.w - 8, 10});
  add(hanger, hat({kMainHanger.x + 20, kMainHanger.y + 32, 60, 40}));
  rt::Look sofaLook = sofaBody(kMainSofa);
  for (int i = 0; i < 2; ++i) {
    const float w = kMainSofa.w * 0.3f, h = kMainSofa.h * 0.4f;
    const float x = kMainSofa.x + kMainSofa.w * (i == 0 ? 0.16f : 0.54f);
    add(sofaLook, pillow({x, kMainSofa.y + kMainSofa.h * 0.16f, w, h}, kPillowColours[static_cast<std::size_t>(i)]));
  }
  add(sofaLook, paperNote({kMainSofa.x + kMainSofa.w * 0.46f, kMainSofa.y + kMainSofa.h * 0.58f, 22, 12}));
  rt::Look aquarium = tank({kMainAquarium.x, kMainAquarium.y, kMainAquarium.w, kMainAquarium.h * 0.56f});
  add(aquarium, tankStand({kMainAquarium.x + 6, kMainAquarium.y + kMainAquarium.h * 0.56f, kMainAquarium.w - 12, kMainAquarium.h * 0.44f}));

  s.things = {
      rt::hotspot("rack_10", kMainRack, mainRack(kMainRack)),
      rt::hotspot("hanger_10", kMainHanger, std::move(hanger)),
      rt::hotspot("door_10", kMainDoor, [&] {
        rt::Look d = door(kMainDoor, p);
        sideLight(d, 0, kMainDoor.x, kMainDoor.x + kMainDoor.w, kLightX, 0.25f);
        return d;
      }()),
      rt::hotspot("aquarium_10", kMainAquarium, std::move(aquarium)),
      rt::hotspot("sofa_10", kMainSofa, std::move(sofaLook)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
}

void hangerView(rt::Stage& stage, int n, std::string_view caption, bool lifted, bool wireThere) {
  rt::Look bg = roomWalls(410, kLightRight);
  floorShadow(bg, {560, 398, 110, 14});
  add(bg, pottedPlant({560, 250, 110, 160}, roomPalette()));
  add(bg, hangerBoard(kShelf));
  contactShadow(bg, {kShelf.x + 10, kShelf.y + kShelf.h, kShelf.w - 20, 30}, 0.25f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn27"));
  if (!lifted) {
    s.things.push_back(rt::hotspot("hat1_10", kHatDown, hat(kHatDown)));
    return;
  }
  if (wireThere) s.things.push_back(rt::hotspot("getwire_10", kWire, item(kWire, "Magnet10b")));
  rt::Look up;
  floorShadow(up, {kHatDown.x + 20, kShelf.y - 8, kHatDown.w - 40, 12}, 0.15f);
  add(up, hat(kHatUp));
  s.things.push_back(rt::hotspot("hat2_10", kHatUp, std::move(up)));
}

// Which pillow is up on a sofa screen.
enum class Up { None, Left, Right };

rt::Rect raised(rt::Rect r) { return {r.x, r.y - kPillowLift, r.w, r.h}; }

// One sofa screen: the pillow raised (if any), and what still lies there. The hotspot names are
// those the screen binds: the lowered pillows by whether the note is there, the raised one by
// the screen's own table.
void sofaView(rt::Stage& stage, int n, std::string_view caption, Up up, bool noteThere, bool magnetThere,
              std::string_view leftName, std::string_view rightName, std::string_view noteName,
              std::string_view magnetName) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kSofaWindow.centre());
  glow(bg, inset(kSofaWindow, -60), 0xFFF6DA, 0.45f);
  add(bg, window(kSofaWindow, p));
  floorShadow(bg, {kFlower.x + 10, kFlower.y + kFlower.h - 10, kFlower.w - 20, 14});
  floorShadow(bg, {kSofa.x + 10, kSofa.y + kSofa.h - 14, kSofa.w - 20, 22});
  add(bg, sofaBody(kSofa));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn27"));
  s.things.push_back(rt::hotspot("flower1_10", kFlower, flowerPot(kFlower)));

  // Where a raised pillow sat: the dent it left.
  for (auto [side, seat] : {std::pair{Up::Left, kPillowL}, std::pair{Up::Right, kPillowR}})
    if (up == side) floorShadow(s.background, {seat.x + 10, seat.y + seat.h - 40, seat.w - 20, 46}, 0.25f);
  if (up == Up::Right && magnetThere)
    s.things.push_back(rt::hotspot(magnetName, kMagnet, item(kMagnet, "Magnet10a")));

  auto pillowThing = [&](std::string_view name, rt::Rect seat, rt::Rgb colour, bool isUp) {
    const rt::Rect r = isUp ? raised(seat) : seat;
    rt::Look look;
    if (isUp) floorShadow(look, {r.x + 8, r.y + r.h - 10, r.w - 16, 18}, 0.15f);
    add(look, pillow(r, colour));
    s.things.push_back(rt::hotspot(name, r, std::move(look)));
  };
  pillowThing(leftName, kPillowL, kPillowColours[0], up == Up::Left);
  pillowThing(rightName, kPillowR, kPillowColours[1], up == Up::Right);
  if (noteThere) s.things.push_back(rt::hotspot(noteName, kNote, paperNote(kNote)));
}

void windowView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(410, kWindow.centre());
  glow(bg, inset(kWindow, -90), 0xFFF6DA, 0.5f);
  add(bg, window(kWindow, p));
  floorShadow(bg, {60, 396, 100, 14});
  floorShadow(bg, {580, 396, 90, 14});
  add(bg, pottedPlant({60, 240, 100, 170}, p));
  add(bg, flowerPot({580, 250, 90, 160}));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn28"));
  if (!open) {
    s.things.push_back(rt::hotspot("usescrew_10", kCover, coverPlate(kCover)));
    return;
  }
  rect(s.background, kCover, 0x3A3F45, kSteelDark, 2);
  rect(s.background, inset(kCover, 8), 0x2A2E33);
  if (keyThere) s.things.push_back(rt::hotspot("getkey1_10", kKey1, key(kKey1, itemLook("Key110").colour)));
  s.things.push_back(rt::hotspot("closewindow_10", kCoverOpen, coverSwung(kCoverOpen)));
}

void aquariumView(rt::Stage& stage, int n, std::string_view caption, bool fishing) {
  rt::Look bg = roomWalls(420);
  floorShadow(bg, {kTankStand.x - 10, kTankStand.y + kTankStand.h - 8, kTankStand.w + 20, 16});
  add(bg, tankStand(kTankStand));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn27"));
  if (!fishing) {
    s.things.push_back(rt::hotspot("usemag_10", kTank, tank(kTank)));
    return;
  }
  add(s.background, tank(kTank));
  // The magnet hangs on its wire in the water, the screw piece clinging to it.
  const float cx = kFished.x + kFished.w / 2;
  line(s.background, {cx, 0}, {cx, kFished.y + 14}, kCopper, 3);
  rt::Look fished;
  faint(fished, rt::PrimKind::Ellipse, kFished, kWhite, 0.25f);
  add(fished, item({kFished.x + 12, kFished.y, kFished.w - 24, 60}, "Magnet10a"));
  add(fished, item({kFished.x + 22, kFished.y + 52, kFished.w - 44, 60}, "Screw10b"));
  s.things.push_back(rt::hotspot("getscrew2_10", kFished, std::move(fished)));
}

// The rack: speaker tower, the television on the cabinet with the CD player and drawers, the
// closet. Only the closed-player view holds the television itself; the others draw it dark.
enum class Player { Closed, Empty, WithCd };

void rackView(rt::Stage& stage, int n, std::string_view caption, Player player, const rt::WidgetClass* tvClass,
              const Room10Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(410);
  floorShadow(bg, {kCabinet.x - 8, kCabinet.y + kCabinet.h - 8, kCabinet.w + 16, 14});
  rect(bg, kCabinet, p.wood, p.woodDark, 2);
  sideLight(bg, bg.size() - 1, kCabinet.x, kCabinet.x + kCabinet.w, kLightX);
  rect(bg, {kCabinet.x + 10, kCabinet.y + 6, kCabinet.w - 20, 90}, mix(p.woodDark, kBlack, 0.2f));
  floorShadow(bg, {kSpeakerTower.x, kSpeakerTower.y + kSpeakerTower.h - 8, kSpeakerTower.w, 14});
  floorShadow(bg, {kRackCloset.x, kRackCloset.y + kRackCloset.h - 8, kRackCloset.w, 14});
  add(bg, dresser(kDrawersSpot));
  add(bg, drawerFace({kDrawersSpot.x + 8, kDrawersSpot.y + 6, kDrawersSpot.w - 16, 48}, true));
  add(bg, drawerFace({kDrawersSpot.x + 8, kDrawersSpot.y + 60, kDrawersSpot.w - 16, 48}, false));
  if (!tvClass) add(bg, tvBody(kTv));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn27"));
  s.things.push_back(rt::hotspot("speaker_10", kSpeakerTower, speakerCabinet(kSpeakerTower, true)));
  s.things.push_back(rt::hotspot("drwrs_10", kDrawersSpot));
  rt::Look closet = closetBody(kRackCloset, false);
  add(closet, closetDoor(inset(kRackCloset, 8), c.lockStart));
  s.things.push_back(rt::hotspot("closet_10", kRackCloset, std::move(closet)));
  s.things.push_back(solvedClosetPlate(inset(kRackCloset, 8), c));
  if (tvClass) s.things.push_back(rt::widgetNode("tv10_mc", kTv, *tvClass, tvBody(kTv)));
  if (player == Player::Closed) {
    s.things.push_back(rt::hotspot("opencdplayer_10", kCdPlayer, cdPlayer(kCdPlayer)));
    return;
  }
  s.things.push_back(rt::hotspot("closecdplayer_10", kCdPlayer, cdPlayer(kCdPlayer)));
  if (player == Player::Empty) {
    s.things.push_back(rt::hotspot("insertcd_10", kTray, cdTray(kTray, false)));
  } else {
    add(s.background, cdTray(kTray, true));
  }
}

void speakerView(rt::Stage& stage, int n, std::string_view caption, bool open, bool screwThere) {
  rt::Look bg = roomWalls(420);
  floorShadow(bg, {kSpeaker.x - 8, kSpeaker.y + kSpeaker.h - 8, kSpeaker.w + 16, 14});
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn29"));
  if (!open) {
    add(s.background, speakerCabinet(kSpeaker, false));
    s.things.push_back(rt::hotspot("openspeaker_10", kGrille, speakerCabinet(kSpeaker, true)));
    return;
  }
  add(s.background, speakerCabinet(kSpeaker, false));
  s.things.push_back(rt::hotspot("closespeaker_10", kGrilleOpen, grilleLeaning(kGrilleOpen)));
  if (screwThere) s.things.push_back(rt::hotspot("getscrew1_10", kScrew1, item(kScrew1, "Screw10a")));
}

enum class Drawer { None, First, Second };

void drawersView(rt::Stage& stage, int n, std::string_view caption, Drawer open, bool notebookThere) {
  rt::Look bg = roomWalls(420);
  floorShadow(bg, {kDresser.x - 10, kDresser.y + kDresser.h - 8, kDresser.w + 20, 16});
  add(bg, dresser(kDresser));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn29"));
  if (open == Drawer::None) {
    s.things.push_back(rt::hotspot("opendrwr1_10", kDrawer1, drawerFace(kDrawer1, true)));
    s.things.push_back(rt::hotspot("opendrwr2_10", kDrawer2, drawerFace(kDrawer2, false)));
    return;
  }
  if (open == Drawer::First) {
    add(s.background, drawerFace(kDrawer2, false));
    add(s.background, drawerHollow(kDrawer1));
    if (notebookThere) s.things.push_back(rt::hotspot("getnb_10", kNotebook, item(kNotebook, "Notebook10")));
    s.things.push_back(rt::hotspot("closedrwr_10", kDrawer1Front, drawerFace(kDrawer1Front, true)));
    return;
  }
  s.things.push_back(rt::hotspot("opendrwr1_10", kDrawer1, drawerFace(kDrawer1, true)));
  add(s.background, drawerHollow(kDrawer2));
  s.things.push_back(rt::hotspot("closedrwr_10", kDrawer2Front, drawerFace(kDrawer2Front, false)));
}

// The closet: shut, or open with the CD on its shelf and the box below, the box shut or open
// with key 2. The hotspot names follow the screen's own table.
struct ClosetScreen {
  int n;
  std::string_view caption;
  bool open;
  std::string_view cd;      // the CD's pick-up, or empty when taken
  bool boxOpen;
  std::string_view box;     // the box's open or close hotspot
  std::string_view key;     // key 2's pick-up, or empty (also while the box is shut)
};

void closetView(rt::Stage& stage, const ClosetScreen& c, const Room10Content& content) {
  rt::Look bg = roomWalls(420);
  floorShadow(bg, {kCloset.x - 10, kCloset.y + kCloset.h - 8, kCloset.w + 20, 16});
  add(bg, closetBody(kCloset, c.open));
  rt::ScreenDef& s = begin(stage, c.n, c.caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn29"));
  if (!c.open) {
    s.things.push_back(rt::hotspot("opencloset_10", kClosetDoor, closetDoor(kClosetDoor, content.lockStart)));
    s.things.push_back(solvedClosetPlate(kClosetDoor, content));
    return;
  }
  s.things.push_back(rt::hotspot("closecloset_10", kClosetDoorOpen, closetDoorSwung(kClosetDoorOpen)));
  if (!c.boxOpen) {
    s.things.push_back(rt::hotspot(c.box, kBox, box(kBox, false, nullptr)));
    // Once the tiles are set, the shut box keeps showing them.
    const rt::Rect tiles = boxTilesRect(kBox);
    rt::NodeDef solved = rt::picture("boxsolved_10", tiles, boxTiles(tiles, &content));
    solved.visible = false;
    s.things.push_back(std::move(solved));
  } else {
    add(s.background, box(kBox, true, &content));
    s.things.push_back(rt::hotspot(c.box, chestLid(kBox), chestLidLook(kBox, roomPalette())));
    if (!c.key.empty()) s.things.push_back(rt::hotspot(c.key, kKey2, key(kKey2, itemLook("Key210").colour)));
  }
  if (!c.cd.empty()) s.things.push_back(rt::hotspot(c.cd, kCd, compactDisc(kCd)));
}

// The box's front, close: oak planks lit from the closet's open door at the left, the lock's
// panel with a socket for each tile. Every part of a tile takes its tint, so a tinted tile is
// its colour all over, and the eighth tap's black is black.
void colourLockView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg;
  rect(bg, rt::kBledStage, p.wood);
  horizontalFill(bg, mix(p.wood, kWhite, 0.14f), mix(p.wood, kBlack, 0.3f));
  for (float y = 20; y < 480; y += 36) line(bg, {-160, y}, {960, y + 6}, mix(p.wood, p.woodDark, 0.35f), 2);
  grain(bg, rt::kBledStage, p.woodDark, false);
  rect(bg, {70, 70, 590, 200}, mix(p.woodDark, kBlack, 0.1f), kBrass, 3);
  softShadow(bg, 12, 5, 7, 0.4f);
  text(bg, {70, 74, 590, 34}, "Box lock: tap a tile to change its colour", 22, p.paper, rt::Align::Centre, true);
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect t = colourTile(k);
    roundRect(bg, inset(t, -7), 16, 0x6B625A, kBrass, 2);
    text(bg, {t.x, t.y + t.h + 4, t.w, 30}, std::to_string(k), 26, p.paper, rt::Align::Centre, true);
  }
  // The cycle, named, so a player who cannot tell the colours apart can count taps.
  const rt::Rect legend{60, 280, 610, 144};
  roundRect(bg, legend, 10, p.paper, p.woodDark, 2);
  softShadow(bg, 10, 4, 6, 0.35f);
  text(bg, {legend.x, legend.y + 4, legend.w, 26}, "Each tap: the next colour, then round again", 20, p.ink, rt::Align::Centre, true);
  for (std::size_t i = 0; i < kTints.size(); ++i) {
    const std::size_t step = (i + 1) % kTints.size();  // an untinted tile steps to red first
    const float cell = legend.w / 4;
    const float x = legend.x + static_cast<float>(i % 4) * cell, y = legend.y + 34 + static_cast<float>(i / 4) * 54;
    roundRect(bg, {x + cell / 2 - 26, y, 52, 26}, 5, kTints[step].rgb, p.ink, 1.5f);
    text(bg, {x, y + 27, cell, 22}, std::to_string(i + 1) + ". " + std::string(kTints[step].name), 17, p.ink, rt::Align::Centre, true);
  }
  rt::ScreenDef& s = begin(stage, 274, "Box colour lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn30"));
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect t = colourTile(k);
    rt::Look look;
    roundRect(look, t, 12, kTileBlank);
    look.back().tintable = true;
    faint(look, rt::PrimKind::RoundRect, {t.x + 10, t.y + 8, t.w - 20, t.h * 0.25f}, kWhite, 0.22f, 8);
    look.back().tintable = true;
    s.things.push_back(rt::picture(numbered("boxbtn", k, "_mc"), t, std::move(look)));
  }
}

// The closet's door, close: its oak leaf with grain and panel, lit from the left, the handle,
// and the lock plate screwed on.
void digitLockView(rt::Stage& stage, const Room10Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg;
  rect(bg, rt::kBledStage, mix(p.wood, p.paper, 0.1f));
  horizontalFill(bg, mix(p.wood, kWhite, 0.2f), mix(p.wood, kBlack, 0.25f));
  grain(bg, rt::kBledStage, p.woodDark);
  rect(bg, {40, 30, 650, 390}, p.wood, p.woodDark, 3);
  horizontalFill(bg, mix(p.wood, kWhite, 0.1f), mix(p.wood, kBlack, 0.3f));
  grain(bg, {40, 30, 650, 390}, p.woodDark);
  roundRect(bg, {700, 170, 18, 130}, 8, kBrass, mix(kBrass, kBlack, 0.4f), 1.5f);
  const rt::Rect plate{wheelRect(1).x - 30, kWheelTop - 50, wheelRect(4).x + kWheelW + 30 - (wheelRect(1).x - 30), kWheelH + 84};
  roundRect(bg, plate, 18, 0x3A3F45, kBlack, 3);
  softShadow(bg, 12, 6, 8, 0.45f);
  text(bg, {plate.x, plate.y + 8, plate.w, 30}, "Closet lock", 22, 0xF2EEE4, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 275, "Closet lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn31"));
  const rt::TextStyle digits{.fontSize = 72, .ink = 0x222222, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect w = wheelRect(k);
    rt::Look wheel;
    roundRect(wheel, w, 14, kSteel, kSteelDark, 2);
    horizontalFill(wheel, mix(kSteel, kWhite, 0.3f), kSteelDark);
    roundRect(wheel, {w.x + 10, w.y + 40, w.w - 20, w.h - 80}, 10, 0xF2EEE4, kSteelDark, 2);
    // The step arrow: each tap turns the wheel one digit on.
    polygon(wheel, {{w.x + w.w / 2, w.y + 8}, {w.x + w.w / 2 + 18, w.y + 30}, {w.x + w.w / 2 - 18, w.y + 30}}, 0x3A3F45);
    for (float dy : {w.h - 30.0f, w.h - 22.0f, w.h - 14.0f}) line(wheel, {w.x + 20, w.y + dy}, {w.x + w.w - 20, w.y + dy}, kSteelDark, 2);
    s.things.push_back(rt::hotspot(numbered("lockbtn", k, "_10"), w, std::move(wheel)));
    // Over the wheel, so it shows; a display takes no tap of its own, so the wheel gets it.
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_10"), {w.x + 10, w.y + 40, w.w - 20, w.h - 80},
                                       std::string(1, c.lockStart[static_cast<std::size_t>(k - 1)]), digits));
  }
}

// The way out: the room's own door, its frosted pane cool with the aquarium's blue, and open, the
// hall beyond, the sign hung on two chains.
void doorView(rt::Stage& stage, int n, std::string_view caption, bool open) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  add(bg, flowerPot({560, 250, 100, 160}));
  floorShadow(bg, {560, 396, 100, 14});
  add(bg, pictureFrame({60, 90, 120, 150}, 0xCFE6F2, p));
  add(bg, tank({78, 108, 84, 64}));
  floorShadow(bg, {kDoor.x - 10, kDoor.y + kDoor.h - 8, kDoor.w + 20, 16});
  const std::size_t doorAt = bg.size();
  add(bg, door(kDoor, p));
  sideLight(bg, doorAt, kDoor.x, kDoor.x + kDoor.w, kLightX, 0.25f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn27"));
  const rt::Rect way = doorLeaf(kDoor);
  if (!open) {
    rt::Look leaf = doorLeafLook(kDoor, p);
    const rt::Rect pane{way.x + way.w * 0.2f, way.y + way.h * 0.08f, way.w * 0.6f, way.h * 0.3f};
    roundRect(leaf, pane, 6, 0xBFE2EA, p.woodDark, 3);
    verticalFill(leaf, 0xE4F4F6, 0x8FC3D0);
    line(leaf, {pane.x + pane.w / 2, pane.y}, {pane.x + pane.w / 2, pane.y + pane.h}, p.woodDark, 3);
    sideLight(leaf, 0, way.x, way.x + way.w, kLightX, 0.2f);
    const rt::Point c{way.x + way.w * 0.86f, way.y + way.h * 0.56f};
    roundRect(leaf, {c.x - 6, c.y - 10, 12, 22}, 4, kSteel, kSteelDark, 1);
    ellipse(leaf, {c.x - 3, c.y - 6, 6, 6}, kBlack);
    s.things.push_back(rt::hotspot("opendoor_10", way, std::move(leaf)));
    return;
  }
  swungLeaf(s.background, kDoor, way, p);
  rt::Look beyond;
  corridorBeyond(beyond, way, 0xE2ECEE, p.floor, 0xFFF4DC);
  for (float x : {way.x + 40, way.x + way.w - 40}) line(beyond, {x, way.y}, {x, way.y + way.h * 0.3f}, kSteelDark, 3);
  nextLevelSign(beyond, way, p);
  s.things.push_back(rt::hotspot("endlevel_10", way, std::move(beyond)));
}

// ---- the television's pictures -------------------------------------------------------------

rt::Look tvPicture(rt::Rect sc, const Room10Content& c, int tile) {
  const Palette& p = roomPalette();
  const rt::Rgb target = c.tileTargets[static_cast<std::size_t>(tile - 1)];
  const std::string name(tintName(target));
  rt::Look out;
  rect(out, sc, kScreenOn);
  faint(out, rt::PrimKind::Ellipse, {sc.x + sc.w * 0.05f, sc.y + sc.h * 0.05f, sc.w * 0.6f, sc.h * 0.7f}, 0x3F88B5, 0.2f);
  // The tile's colour, big, with its number on it.
  const rt::Rect sw{sc.x + 12, sc.y + 12, sc.h - 24, sc.h - 24};
  roundRect(out, inset(sw, -3), 10, 0xF2EEE4);
  roundRect(out, sw, 8, target);
  const bool light = target == 0xFFFFFF || target == 0xFBDB0C || target == 0x87CEFA || target == 0xFF6A6A;
  text(out, sw, std::to_string(tile), 44, light ? kBlack : kWhite, rt::Align::Centre, true);
  // Beside it: which tile, the colour's name, and the row of four with this one marked.
  const float tx = sw.x + sw.w + 14, tw = sc.x + sc.w - tx - 8;
  text(out, {tx, sc.y + 8, tw, 30}, "Tile " + std::to_string(tile), 24, 0xCFE3F0, rt::Align::Left, true);
  const float size = std::min(28.0f, tw / (0.62f * static_cast<float>(name.size())));
  text(out, {tx, sc.y + 42, tw, 38}, name, size, kWhite, rt::Align::Left, true);
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect m{tx + static_cast<float>(k - 1) * 30, sc.y + sc.h - 34, 24, 24};
    if (k == tile) roundRect(out, m, 4, target, kWhite, 2);
    else roundRect(out, m, 4, mix(kScreenOn, p.paper, 0.15f), mix(kScreenOn, p.paper, 0.4f), 1);
  }
  return out;
}

}  // namespace

std::string_view tintName(rt::Rgb tint) {
  for (const auto& t : kTints)
    if (t.rgb == tint) return t.name;
  throw std::invalid_argument("no colour tile takes the tint " + std::to_string(tint));
}

void television(rt::WidgetClass& cls, const Room10Content& content) {
  checkContent(content);
  if (cls.name.empty()) cls.name = "tv10_mc_619";
  if (cls.states.empty()) cls.states.resize(5);
  if (cls.states.size() != 5)
    throw std::logic_error(cls.name + " has " + std::to_string(cls.states.size()) + " states; its art draws 5");
  const rt::Rect sc = tvScreen(kTv);
  rt::Look off;
  rect(off, sc, kScreenOff);
  faint(off, rt::PrimKind::Rect, {sc.x + sc.w * 0.6f, sc.y, sc.w * 0.12f, sc.h}, kWhite, 0.05f);
  text(off, {sc.x, sc.y + sc.h - 30, sc.w, 24}, "TV", 18, 0x4A525C, rt::Align::Centre, true);
  cls.states[0].parts = {rt::hotspot("turntv1_10", kTv, std::move(off))};
  for (int tile = 1; tile <= 4; ++tile)
    cls.states[static_cast<std::size_t>(tile)].parts = {
        rt::hotspot(tile < 4 ? "turntv_10" : "turntv2_10", kTv, tvPicture(sc, content, tile))};
}

void noteClue(rt::StateDef& state, rt::Rect slot, const Room10Content& content) {
  checkContent(content);
  // Made when the close-up first shows it.
  state.parts.push_back(
      rt::picture("noteclue_10", slot, rt::LookSource::later([slot, &content] {
                    const Palette& p = roomPalette();
                    rt::Look look;
                    rect(look, slot, p.paper, mix(p.paper, p.ink, 0.3f), 1.5f);
                    add(look, lockIcon({slot.x + slot.w / 2 - 40, slot.y + 14, 80, 56}));
                    text(look, {slot.x, slot.y + 74, slot.w, 28}, "Closet", 22, p.ink, rt::Align::Centre, true);
                    add(look, combinationRow({slot.x + 8, slot.y + 110, slot.w - 16, 48}, content, 0));
                    text(look, {slot.x, slot.y + 168, slot.w, 26}, "the rest: in a notebook", 16,
                         mix(p.ink, p.paper, 0.3f), rt::Align::Centre);
                    return look;
                  })));
}

void notebookClue(rt::StateDef& state, rt::Rect slot, const Room10Content& content) {
  checkContent(content);
  // Made when the close-up first shows it.
  state.parts.push_back(rt::picture(
      "nbclue_10", slot, rt::LookSource::later([slot, &content] {
        const Palette& p = roomPalette();
        rt::Look look;
        rect(look, slot, 0xFDFDF7, 0x5B7DB1, 2);
        for (float y = slot.y + 30; y < slot.y + slot.h - 6; y += 22)
          line(look, {slot.x + 26, y}, {slot.x + slot.w - 6, y}, 0xB8CBE6, 1);
        line(look, {slot.x + 34, slot.y}, {slot.x + 34, slot.y + slot.h}, 0xE8A0A0, 1.5f);
        for (float y = slot.y + 14; y < slot.y + slot.h - 8; y += 28) ellipse(look, {slot.x + 8, y, 12, 12}, 0x8A939C);
        add(look, lockIcon({slot.x + slot.w / 2 - 30, slot.y + 16, 80, 56}));
        text(look, {slot.x + 34, slot.y + 74, slot.w - 34, 28}, "Closet", 22, p.ink, rt::Align::Centre, true);
        add(look, combinationRow({slot.x + 38, slot.y + 110, slot.w - 44, 48}, content, 2));
        return look;
      })));
}

void room10(rt::Stage& stage, const Room10Content& c, const rt::WidgetClass& tv) {
  checkContent(c);
  later(stage, 240, [&] { mainView(stage); });
  later(stage, 241, [&] { hangerView(stage, 241, "Hanger", false, true); });
  later(stage, 242, [&] { hangerView(stage, 242, "Hanger (hat lifted, wire)", true, true); });
  later(stage, 243, [&] { hangerView(stage, 243, "Hanger (hat lifted)", true, false); });
  later(stage, 244,
        [&] { sofaView(stage, 244, "Sofa", Up::None, true, true, "pillowl1_10", "pillowr1_10", "gethint1_10", ""); });
  later(stage, 245, [&] {
    sofaView(stage, 245, "Sofa (note taken)", Up::None, false, true, "pillowl2_10", "pillowr2_10", "", "");
  });
  later(stage, 246, [&] {
    sofaView(stage, 246, "Sofa (left pillow up)", Up::Left, true, true, "pillowl3_10", "pillowr1_10", "gethint2_10",
             "");
  });
  later(stage, 247, [&] {
    sofaView(stage, 247, "Sofa (left pillow up, note taken)", Up::Left, false, true, "pillowl4_10", "pillowr2_10", "",
             "");
  });
  later(stage, 248, [&] {
    sofaView(stage, 248, "Sofa (right pillow up, magnet)", Up::Right, true, true, "pillowl1_10", "pillowr3_10",
             "gethint3_10", "getmagneta_10");
  });
  later(stage, 249, [&] {
    sofaView(stage, 249, "Sofa (right pillow up, magnet, note taken)", Up::Right, false, true, "pillowl2_10",
             "pillowr4_10", "", "getmagnetb_10");
  });
  later(stage, 250, [&] {
    sofaView(stage, 250, "Sofa (right pillow up)", Up::Right, true, false, "pillowl1_10", "pillowr3_10", "gethint4_10",
             "");
  });
  later(stage, 251, [&] {
    sofaView(stage, 251, "Sofa (right pillow up, note taken)", Up::Right, false, false, "pillowl2_10", "pillowr3_10",
             "", "");
  });
  later(stage, 252, [&] { windowView(stage, 252, "Window", false, false); });
  later(stage, 253, [&] { windowView(stage, 253, "Window (cover open, key)", true, true); });
  later(stage, 254, [&] { windowView(stage, 254, "Window (cover open)", true, false); });
  later(stage, 255, [&] { aquariumView(stage, 255, "Aquarium", false); });
  later(stage, 256, [&] { aquariumView(stage, 256, "Aquarium (magnet down)", true); });
  later(stage, 257, [&] { rackView(stage, 257, "Rack", Player::Closed, &tv, c); });
  later(stage, 258, [&] { rackView(stage, 258, "Rack (CD player open)", Player::Empty, nullptr, c); });
  later(stage, 259, [&] { rackView(stage, 259, "Rack (CD in the player)", Player::WithCd, nullptr, c); });
  later(stage, 260, [&] { speakerView(stage, 260, "Speaker", false, false); });
  later(stage, 261, [&] { speakerView(stage, 261, "Speaker (open, screw)", true, true); });
  later(stage, 262, [&] { speakerView(stage, 262, "Speaker (open)", true, false); });
  later(stage, 263, [&] { drawersView(stage, 263, "Drawers", Drawer::None, false); });
  later(stage, 264, [&] { drawersView(stage, 264, "Drawer 1 (open, notebook)", Drawer::First, true); });
  later(stage, 265, [&] { drawersView(stage, 265, "Drawer 1 (open)", Drawer::First, false); });
  later(stage, 266, [&] { drawersView(stage, 266, "Drawer 2 (open)", Drawer::Second, false); });
  static constexpr ClosetScreen kClosets[] = {
      {267, "Closet", false, "", false, "", ""},
      {268, "Closet (open, CD)", true, "getcd1_10", false, "openbox1_10", ""},
      {269, "Box (open, CD and key)", true, "getcd2_10", true, "closebox1_10", "getkey21_10"},
      {270, "Box (open, CD)", true, "getcd3_10", true, "closebox1_10", ""},
      {271, "Box (open, empty closet)", true, "", true, "closebox2_10", ""},
      {272, "Box (open, key)", true, "", true, "closebox2_10", "getkey22_10"},
      {273, "Closet (open)", true, "", false, "openbox2_10", ""},
  };
  for (const auto& cs : kClosets) later(stage, cs.n, [&stage, &c, &cs] { closetView(stage, cs, c); });
  later(stage, 274, [&] { colourLockView(stage); });
  later(stage, 275, [&] { digitLockView(stage, c); });
  later(stage, 276, [&] { doorView(stage, 276, "Door", false); });
  later(stage, 277, [&] { doorView(stage, 277, "Door (open)", true); });
}

}  // namespace art
