#include "art/room10.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kScreenOff = 0x1B2128;
constexpr rt::Rgb kScreenOn = 0x14304A;
constexpr rt::Rgb kWater = 0x5DB7D6;
constexpr rt::Rgb kCopper = 0xB87333;
constexpr rt::Rgb kSteel = 0x9AA3AD;
constexpr rt::Rgb kSteelDark = 0x5F6770;
constexpr rt::Rgb kBrass = 0xE2B13C;
constexpr rt::Rgb kPlate = 0x3A3F45;
constexpr rt::Rgb kDigitCell = 0xF2EEE4;
constexpr rt::Rgb kBlackBox = 0x24272C;
constexpr rt::Rgb kTileBlank = 0xB9B4AA;  // an untinted colour tile: plain stone
// Daylight from the living room's window, warm.
constexpr rt::Rgb kDaylight = 0xFFF3D6;

// A cool living room: grey-blue walls over a teal-tinted dado, oak boards, a terracotta sofa,
// walnut furniture with brass fittings.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xDCE6EA, .floor = 0xA07C58, .wood = 0x8A5C37, .woodDark = 0x4E3321, .metal = 0xB8C0C8,
                .fabric = 0xB65C4B, .accent = 0x2F7F86, .ink = 0x2A2A2A, .paper = 0xFFFBF0},
    .wall = WallKind::Panelled,
    .floor = FloorKind::Boards,
    .skirting = 0xF2F0EA,
    .board = 60,
};
constexpr const Palette& kP = kRoom.palette;

// The room's own furniture: a terracotta sofa on dark feet, a walnut media cabinet of two
// drawers, a tall one-door closet, a cabinet under the tank, a glazed door, a flowering plant in
// a teal bowl.
constexpr SofaStyle kSofaStyle{.fabric = 0xB65C4B, .feet = 0x4E3321, .depth = 0.22f, .arm = 0.1f, .back = 0.6f};
constexpr CabinetStyle kMediaStyle{.body = 0x8A5C37, .metal = kBrass, .rows = 2, .legs = Legs::Bun, .pull = Pull::Bar,
                                   .depth = 0.2f, .pulled = 0.3f, .legHeight = 0.08f, .topBoard = 0.05f};
constexpr CabinetStyle kClosetStyle{.body = 0x8A5C37, .metal = kBrass, .rows = 1, .legs = Legs::Plinth, .pull = Pull::None,
                                    .depth = 0.12f, .legHeight = 0.03f, .topBoard = 0.04f};
constexpr CabinetStyle kStandStyle{.body = 0x6E4A2E, .metal = kBrass, .rows = 1, .columns = 2, .legs = Legs::Plinth,
                                   .pull = Pull::Knob, .depth = 0.2f, .legHeight = 0.08f, .topBoard = 0.06f};
constexpr ChestStyle kBoxStyle{.wood = 0x9C6A3E, .bands = kBrass, .depth = 0.12f, .lid = 0.26f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Glazed, .leaf = 0x6F8A94, .frame = 0x4E3321, .metal = kSteel, .rows = 1,
                               .columns = 2, .keyhole = 0xB8C2CC};
constexpr PlantStyle kPlantStyle{.kind = PlantKind::Flowering, .leaf = 0x4F9A5A, .pot = 0x2F7F86, .shape = PotShape::Bowl,
                                 .flower = 0xE0559B, .potHeight = 0.3f};

constexpr std::array<rt::Rgb, 2> kPillowColours{0xE8C16A, 0x6FA3C7};
constexpr std::array<rt::Rgb, 2> kCoatColours{0x6B7A5A, 0x9C6A3E};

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

// ---- the views -----------------------------------------------------------------------------

// The whole room from the hall door, the window's daylight on the back wall; each nearer view
// sees the window from where it stands.
constexpr View kMain{.horizon = 318, .eye = {380, 168}, .light = {.at = {265, 110}, .colour = kDaylight}, .ceiling = 14,
                     .left = 14, .right = 724};
constexpr Light kFromLeft{.at = {-200, 60}, .colour = kDaylight};
constexpr Light kFromRight{.at = {980, 60}, .colour = kDaylight};
constexpr View kHangerView{.horizon = 420, .eye = {400, 40}, .light = kFromRight};
constexpr View kSofaView{.horizon = 330, .eye = {400, 130}, .light = {.at = {668, 90}, .colour = kDaylight}};
constexpr View kWindowView{.horizon = 420, .eye = {360, 200}, .light = {.at = {360, 120}, .colour = kDaylight, .glow = 0.4f}};
constexpr View kTankView{.horizon = 426, .eye = {370, 120}, .light = kFromLeft};
constexpr View kRackView{.horizon = 404, .eye = {380, 150}, .light = kFromLeft};
constexpr View kSpeakerView{.horizon = 420, .eye = {330, 150}, .light = kFromLeft};
constexpr View kDrawerView{.horizon = 200, .eye = {380, -350}, .light = {.at = {-200, -300}, .colour = kDaylight}};
constexpr View kClosetView{.horizon = 400, .eye = {370, -40}, .light = kFromLeft};
constexpr View kDoorView{.horizon = 425, .eye = {370, 200}, .light = kFromLeft};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainHanger{16, 64, 108, 134};
constexpr rt::Rect kMainWindow{212, 60, 106, 104};
constexpr rt::Rect kMainSofa{128, 232, 224, 112};
constexpr rt::Rect kMainAquarium{368, 204, 90, 132};
constexpr rt::Rect kMainRack{466, 96, 168, 242};
constexpr rt::Rect kMainDoor{642, 84, 82, 234};

// Hanger.
constexpr rt::Rect kShelf{230, 150, 280, 18};
constexpr float kShelfDepth = 0.22f;
constexpr rt::Rect kHatDown{300, 70, 140, 80};
constexpr rt::Rect kHatUp{300, 4, 140, 80};
constexpr rt::Rect kWire{318, 132, 104, 40};

// Sofa.
constexpr rt::Rect kSofa{60, 150, 560, 250};
constexpr float kPillowLift = 110;
constexpr rt::Rect kFlower{616, 210, 104, 200};
constexpr rt::Rect kSofaWindow{612, 20, 110, 130};

// Window and its cover.
constexpr rt::Rect kWindow{200, 30, 320, 200};
constexpr rt::Rect kCover{285, 272, 150, 110};
constexpr rt::Rect kKey1{305, 318, 110, 46};

// Aquarium.
constexpr rt::Rect kTank{150, 50, 440, 260};
constexpr rt::Rect kTankStand{170, 310, 400, 110};
constexpr rt::Rect kFished{318, 170, 104, 112};

// Rack.
constexpr rt::Rect kSpeakerTower{40, 110, 130, 300};
constexpr rt::Rect kTv{205, 16, 290, 160};
constexpr rt::Rect kCabinet{200, 262, 300, 150};
constexpr rt::Rect kCdPlayer{230, 208, 240, 46};
constexpr rt::Rect kTray{262, 250, 176, 30};
constexpr rt::Rect kRackCloset{528, 36, 190, 376};

// Speaker.
constexpr rt::Rect kSpeaker{230, 20, 260, 400};
constexpr rt::Rect kGrilleOpen{510, 40, 110, 370};
constexpr rt::Rect kScrew1{320, 300, 80, 84};

// Drawers.
constexpr rt::Rect kDresser{150, 50, 440, 220};

// Closet and its box.
constexpr rt::Rect kCloset{200, 20, 330, 400};
constexpr rt::Rect kBox{278, 314, 174, 82};

// Colour-tile lock.
constexpr float kTileSize = 112;
constexpr float kTileTop = 96;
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
static_assert(clear(kFlower) && clear(kCover) && clear(kTank) && clear(kSpeakerTower) && clear(kTv) && clear(kTray));
static_assert(clear(kRackCloset) && clear(kGrilleOpen) && clear(kBox) && clear(kCloset) && clear(kDoor));
static_assert(clear(colourTile(1)) && clear(colourTile(4)) && clear(wheelRect(1)) && clear(wheelRect(4)));

// ---- small props of this room --------------------------------------------------------------

// A bowler hat, brim down.
void hat(rt::Look& out, rt::Rect r) {
  const rt::Rgb felt = 0x3C3A44;
  ellipse(out, {r.x, r.y + r.h * 0.68f, r.w, r.h * 0.32f}, felt, kBlack, 1.5f);
  roundRect(out, {r.x + r.w * 0.2f, r.y, r.w * 0.6f, r.h * 0.82f}, r.w * 0.26f, felt, kBlack, 1.5f);
  rect(out, {r.x + r.w * 0.2f, r.y + r.h * 0.56f, r.w * 0.6f, r.h * 0.14f}, 0x8E2F3A);
  faint(out, rt::PrimKind::Ellipse, {r.x + r.w * 0.3f, r.y + r.h * 0.08f, r.w * 0.2f, r.h * 0.3f}, kWhite, 0.15f);
}

// A coat on a wooden hanger hung from a hook at (x, y): shoulders on the hanger, sleeves
// down its sides, lapels, buttons and pockets; `w` across the shoulders, `h` to the hem.
void coat(rt::Look& out, float x, float y, float w, float h, rt::Rgb colour) {
  const rt::Rgb dark = mix(colour, kBlack, 0.3f);
  const float top = y + h * 0.08f, sh = top + h * 0.05f;
  line(out, {x, y - h * 0.02f}, {x, top}, kSteelDark, 2.5f);  // the hanger's hook
  // Sleeves first, hanging behind the body's edges.
  for (float side : {-1.0f, 1.0f})
    polygon(out, {{x + side * w * 0.36f, sh}, {x + side * w * 0.5f, sh + h * 0.06f}, {x + side * w * 0.47f, y + h * 0.72f},
                  {x + side * w * 0.34f, y + h * 0.72f}},
            dark);
  polygon(out, {{x - w * 0.14f, top}, {x + w * 0.14f, top}, {x + w * 0.4f, sh}, {x + w * 0.42f, y + h}, {x - w * 0.42f, y + h},
                {x - w * 0.4f, sh}},
          colour, dark, 1.5f);
  // The collar's lapels meeting in a V, and the buttons down the front.
  polygon(out, {{x - w * 0.14f, top}, {x - w * 0.24f, y + h * 0.2f}, {x, y + h * 0.42f}, {x + w * 0.24f, y + h * 0.2f},
                {x + w * 0.14f, top}, {x, y + h * 0.16f}},
          mix(colour, kWhite, 0.12f), dark, 1);
  for (float f : {0.5f, 0.64f, 0.78f}) ellipse(out, {x - 3, y + h * f, 6, 6}, dark);
}

// The wall hanger: a shelf on two brackets, a rail of hooks beneath with two coats, the hat on the
// shelf unless it is lifted. `u` scales it from its close-up size; the shelf's top shows to an
// eye above it.
void hanger(rt::Look& out, const View& v, rt::Rect shelf, float depth, bool hatOn) {
  const float u = shelf.w / kShelf.w;
  const std::size_t from = out.size();
  shadeBelow(out, {shelf.x, shelf.y + shelf.h, shelf.w, 40 * u}, 0.22f);
  for (float fx : {0.14f, 0.8f})
    polygon(out, {{shelf.x + shelf.w * fx, shelf.y + shelf.h}, {shelf.x + shelf.w * fx + 14 * u, shelf.y + shelf.h},
                  {shelf.x + shelf.w * fx + 14 * u, shelf.y + shelf.h + 40 * u}},
            kP.woodDark);
  const rt::Rect rail{shelf.x + 14 * u, shelf.y + shelf.h + 44 * u, shelf.w - 28 * u, 16 * u};
  rect(out, rail, kP.wood, kP.woodDark, 1.5f);
  for (int i = 0; i < 2; ++i) {
    const float hx = rail.x + rail.w * (i == 0 ? 0.26f : 0.72f);
    ellipse(out, {hx - 4 * u, rail.y + rail.h, 8 * u, 10 * u}, kSteelDark);
    coat(out, hx, rail.y + rail.h + 8 * u, 104 * u, (i == 0 ? 176 : 160) * u, kCoatColours[static_cast<std::size_t>(i)]);
  }
  block(out, v, {shelf, depth}, kP.wood);
  shade(out, from, {shelf.x, shelf.y, shelf.w, 280 * u}, v.light);
  if (hatOn) {
    const rt::Point at = onQuad(blockFaces(v, {shelf, depth}).top, 0.5f, 0.5f);
    hat(out, {at.x - 70 * u, at.y - 68 * u, 140 * u, 80 * u});
  }
}

// A sheet of paper lying flat.
void paperNote(rt::Look& out, rt::Rect r) {
  faint(out, rt::PrimKind::Rect, {r.x + 3, r.y + 4, r.w, r.h}, kBlack, 0.18f);
  polygon(out, {{r.x, r.y + r.h * 0.12f}, {r.x + r.w * 0.94f, r.y}, {r.x + r.w, r.y + r.h * 0.86f}, {r.x + r.w * 0.06f, r.y + r.h}},
          kP.paper, blend(kP.paper, kP.ink, 0.4f), 1.5f);
  for (float f : {0.35f, 0.55f, 0.75f})
    line(out, {r.x + r.w * 0.18f, r.y + r.h * f}, {r.x + r.w * 0.8f, r.y + r.h * (f - 0.06f)}, 0x7A8CA8, 2);
}

// A cover plate screwed to the wall: four screw heads at its corners.
void coverPlate(rt::Look& out, rt::Rect r) {
  roundRect(out, r, 6, 0xC9CFD4, kSteelDark, 2);
  softShadow(out, 8, 3, 5, 0.3f);
  roundRect(out, inset(r, 12), 4, 0xBAC1C7, 0x8E979F, 1);
  for (float fx : {0.0f, 1.0f})
    for (float fy : {0.0f, 1.0f}) {
      const rt::Point c{r.x + 12 + fx * (r.w - 24), r.y + 12 + fy * (r.h - 24)};
      ellipse(out, {c.x - 7, c.y - 7, 14, 14}, kSteel, kSteelDark, 1.5f);
      line(out, {c.x - 4, c.y}, {c.x + 4, c.y}, kSteelDark, 2);
    }
}

// A fish tank: its glass box with the water's top in sight, gravel, weed and two fish.
void tank(rt::Look& out, const View& v, rt::Rect r) {
  const Block b{r, 0.16f};
  const BlockFaces f = blockFaces(v, b);
  // The back and the water's surface seen through the glass, then the front.
  quad(out, f.top, blend(kWater, kWhite, 0.35f), 0x2E3A44, 2);
  if (f.sideShows) quad(out, f.side, blend(kWater, kBlack, 0.2f), 0x2E3A44, 1.5f);
  const rt::Rect glass = inset(r, r.w * 0.015f);
  rect(out, r, 0x2E3A44);
  rect(out, glass, kWater);
  verticalFill(out, blend(kWater, kWhite, 0.2f), blend(kWater, kBlack, 0.15f));
  const float gravelY = glass.y + glass.h * 0.82f;
  rect(out, {glass.x, gravelY, glass.w, glass.y + glass.h - gravelY}, 0xC8B48A);
  verticalFill(out, 0xD8C79C, 0xA8946A);
  for (float fx : {0.12f, 0.8f}) {
    const float bx = glass.x + glass.w * fx;
    for (int k = 0; k < 3; ++k)
      ellipse(out, {bx + static_cast<float>(k) * glass.w * 0.025f, glass.y + glass.h * (0.35f + 0.15f * static_cast<float>(k)),
                    glass.w * 0.04f, glass.h * 0.3f},
              k % 2 ? 0x3F8F4A : 0x56A85A);
  }
  for (auto [fx, fy, c] : {std::tuple{0.3f, 0.3f, 0xF08A24u}, std::tuple{0.6f, 0.5f, 0xF2C14Eu}}) {
    const rt::Rect fish{glass.x + glass.w * fx, glass.y + glass.h * fy, glass.w * 0.1f, glass.h * 0.1f};
    ellipse(out, fish, c, mix(c, kBlack, 0.3f), 1);
    polygon(out, {{fish.x + fish.w, fish.y + fish.h / 2}, {fish.x + fish.w * 1.4f, fish.y}, {fish.x + fish.w * 1.4f, fish.y + fish.h}}, c);
    ellipse(out, {fish.x + fish.w * 0.18f, fish.y + fish.h * 0.3f, fish.w * 0.14f, fish.h * 0.22f}, kBlack);
  }
  faint(out, rt::PrimKind::Rect, {glass.x + glass.w * 0.06f, glass.y + 4, glass.w * 0.05f, glass.h * 0.7f}, kWhite, 0.3f);
}

// The tank on its cabinet.
void aquarium(rt::Look& out, const View& v, rt::Rect tankRect, rt::Rect stand) {
  footShadow(out, v, {stand, kStandStyle.depth}, 0.45f);
  add(out, cabinet(v, stand, kStandStyle));
  tank(out, v, tankRect);
}

// The television hung on the wall: a black frame round the screen the widget's states draw on.
rt::Rect tvScreen(rt::Rect r) { return {r.x + r.w * 0.05f, r.y + r.h * 0.075f, r.w * 0.9f, r.h * 0.78f}; }
rt::Look tvBody(rt::Rect r, const Light& light) {
  rt::Look out;
  wallShadow(out, r, light, 0.4f);
  roundRect(out, r, r.h * 0.06f, kBlackBox, kBlack, 2);
  horizontalFill(out, 0x3A3F46, 0x1E2024);
  rect(out, tvScreen(r), kScreenOff);
  ellipse(out, {r.x + r.w * 0.9f, r.y + r.h * 0.89f, r.h * 0.05f, r.h * 0.05f}, 0xD9342B);
  return out;
}

// A speaker cabinet standing on the floor; with its grille on, or the woofer and tweeter bare.
rt::Rect grilleOf(rt::Rect r) { return {r.x + r.w * 0.085f, r.y + r.h * 0.06f, r.w * 0.83f, r.h * 0.88f}; }
void speakerBox(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {r, 0.12f}, 0.45f);
  block(out, v, {r, 0.12f}, 0x3A3030);
}
void grilleCloth(rt::Look& out, rt::Rect g) {
  roundRect(out, g, g.w * 0.04f, 0x54575E, 0x2A2C30, 1.5f);
  for (float y = g.y + 8; y < g.y + g.h - 4; y += std::max(4.0f, g.h * 0.025f)) line(out, {g.x + 4, y}, {g.x + g.w - 4, y}, 0x4A4D53, 1);
}
void speakerDrivers(rt::Look& out, rt::Rect g) {
  rect(out, g, 0x1D1A1A);
  const float s = g.w * 0.8f;
  ellipse(out, {g.x + (g.w - s) / 2, g.y + g.h * 0.38f, s, s}, 0x2B2B2E, kSteelDark, 3);
  ellipse(out, {g.x + (g.w - s * 0.4f) / 2, g.y + g.h * 0.38f + s * 0.3f, s * 0.4f, s * 0.4f}, 0x444449, kSteelDark, 2);
  ellipse(out, {g.x + (g.w - s * 0.35f) / 2, g.y + g.h * 0.1f, s * 0.35f, s * 0.35f}, 0x333336, kSteelDark, 2);
}

// A CD player: a slim black box with a display and buttons, standing on the media cabinet.
void cdPlayer(rt::Look& out, const View& v, rt::Rect r) {
  contactShadow(out, {r.x - 4, r.y + r.h - 6, r.w + 8, 14}, 0.45f);
  block(out, v, {r, 0.14f}, 0x3B4048);
  rect(out, {r.x + r.w * 0.06f, r.y + r.h * 0.22f, r.w * 0.36f, r.h * 0.4f}, 0x0E2A1E);
  text(out, {r.x + r.w * 0.06f, r.y + r.h * 0.22f, r.w * 0.36f, r.h * 0.4f}, "CD", r.h * 0.3f, 0x5CE08A, rt::Align::Centre, true);
  rect(out, {r.x + r.w * 0.5f, r.y + r.h * 0.66f, r.w * 0.44f, r.h * 0.1f}, 0x16181C);
  for (int i = 0; i < 3; ++i)
    ellipse(out, {r.x + r.w * (0.55f + 0.12f * static_cast<float>(i)), r.y + r.h * 0.22f, r.h * 0.26f, r.h * 0.26f}, 0x8A939C,
            0x1E2126, 1);
}

// The player's tray slid out from the slot in its front, seen from above, its disc well empty or
// holding the CD.
rt::Look cdTray(rt::Rect r, bool withCd) {
  rt::Look out;
  polygon(out, {{r.x + 8, r.y}, {r.x + r.w - 8, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, 0x6A717B, 0x2B2F35, 1.5f);
  rect(out, {r.x, r.y + r.h, r.w, 5}, 0x3B4048);
  const float s = r.h * 0.8f;
  const rt::Rect well{r.x + (r.w - s * 2.6f) / 2, r.y + r.h * 0.1f, s * 2.6f, s};
  ellipse(out, well, 0x2B2F35, 0xA7B0B8, 1.5f);
  if (withCd) add(out, compactDisc(inset(well, 1)));
  return out;
}

// The closet: one door on the left hinge with the four-wheel lock plate by its handle.
rt::Rect closetDoorRect(rt::Rect r) { return cabinetDrawer(r, kClosetStyle, 0); }
rt::Rect closetPlateRect(rt::Rect d) { return {d.x + d.w * 0.2f, d.y + d.h * 0.45f, d.w * 0.6f, std::max(10.0f, d.h * 0.08f)}; }
// The lock plate showing `digits` (blank when too small to read, or when none are given).
rt::Look closetPlate(rt::Rect d, std::string_view digits) {
  rt::Look out;
  const rt::Rect plate = closetPlateRect(d);
  roundRect(out, plate, 4, kPlate, kBlack, 1);
  const float cell = plate.w / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect c{plate.x + static_cast<float>(i) * cell + cell * 0.15f, plate.y + plate.h * 0.15f, cell * 0.7f, plate.h * 0.7f};
    rect(out, c, kDigitCell);
    if (plate.h >= 20 && digits.size() == 4)
      text(out, c, digits.substr(static_cast<std::size_t>(i), 1), c.h * 0.8f, kP.ink, rt::Align::Centre, true);
  }
  return out;
}
rt::Look closetShut(const View& v, rt::Rect r, std::string_view digits) {
  rt::Look out = cabinet(v, r, kClosetStyle);
  const rt::Rect d = closetDoorRect(r);
  add(out, closetPlate(d, digits));
  roundRect(out, {d.x + d.w * 0.86f, d.y + d.h * 0.44f, d.w * 0.05f, d.h * 0.12f}, 3, kBrass, blend(kBrass, kBlack, 0.4f), 1);
  return out;
}
// The closet's lock plate at its combination, laid over the door once the lock is open: the
// entry of each screen that draws the door shows it while the lock stands solved.
void solvedClosetPlate(rt::ScreenDef& s, rt::Rect door, const Room10Content& c) {
  place(s, "closetsolved_10", closetPlateRect(door), closetPlate(door, c.lockCombination), true).visible = false;
}

// The media cabinet's drawer 1 has the keyhole key 1 opens.
void drawerKeyhole(rt::Look& out, rt::Rect d) {
  add(out, keyhole({d.x + d.w / 2, d.y + d.h * 0.74f}, std::max(5.0f, d.h * 0.18f), kBrass, kP.woodDark));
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
  const rt::Rect f = chestFront(r, kBoxStyle);
  return {f.x + f.w * 0.12f, f.y + f.h * 0.24f, f.w * 0.76f, f.h * 0.56f};
}

// A small picture of the closet's lock, for the clue papers.
rt::Look lockIcon(rt::Rect r) {
  rt::Look out;
  rect(out, r, kP.wood, kP.woodDark, 1.5f);
  const rt::Rect plate{r.x + r.w * 0.12f, r.y + r.h * 0.38f, r.w * 0.76f, r.h * 0.24f};
  roundRect(out, plate, 2, kPlate);
  for (int i = 0; i < 4; ++i)
    rect(out, {plate.x + plate.w * (0.05f + 0.24f * static_cast<float>(i)), plate.y + plate.h * 0.2f, plate.w * 0.18f, plate.h * 0.6f},
         kDigitCell);
  return out;
}

// ---- the clues ---------------------------------------------------------------------------

// Four boxes of the combination, the known ones written in, the others left as "?".
rt::Look combinationRow(rt::Rect row, const Room10Content& c, std::size_t firstKnown) {
  rt::Look out;
  const float cell = std::min(row.h, (row.w - 3 * 8) / 4);
  const float left = row.x + (row.w - (4 * cell + 24)) / 2;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect b{left + static_cast<float>(i) * (cell + 8), row.y + (row.h - cell) / 2, cell, cell};
    const bool known = i >= firstKnown && i < firstKnown + 2;
    roundRect(out, b, 6, known ? kWhite : blend(kP.paper, kP.ink, 0.06f), kP.ink, 2);
    text(out, b, known ? c.lockCombination.substr(i, 1) : "?", cell * 0.72f, known ? kP.ink : blend(kP.paper, kP.ink, 0.35f),
         rt::Align::Centre, true);
  }
  return out;
}

// Content a player could not reach: wheels that are not four digits, one that would have to wrap
// past 9, a lock open as placed, a target that is not a tile's tint.
void checkContent(const Room10Content& c) {
  bool ok = c.lockStart.size() == 4 && c.lockCombination.size() == 4 && c.lockCombination != c.lockStart;
  for (std::size_t i = 0; ok && i < 4; ++i)
    ok = c.lockStart[i] >= '0' && c.lockCombination[i] <= '9' && c.lockCombination[i] >= c.lockStart[i];
  if (!ok) throw std::invalid_argument("room 10's closet lock cannot be opened from its content");
  for (rt::Rgb t : c.tileTargets) (void)tintName(t);
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back) {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// The rack as a view sees it: the speaker tower, the television on the wall, the media cabinet
// with the CD player on it, the closet.
struct Rack {
  rt::Rect speaker, tv, media, player, closet;
};
constexpr Rack kMainRackParts{{470, 212, 26, 122}, {482, 118, 74, 44}, {500, 262, 80, 74}, {508, 246, 64, 16}, {586, 100, 48, 236}};
constexpr Rack kRackParts{kSpeakerTower, kTv, kCabinet, kCdPlayer, kRackCloset};

// What of the rack no tap acts on by itself: the speaker's box, the media cabinet with drawer 1's
// keyhole, the player, and the closet's shadow on the floor.
void rackBase(rt::Look& out, const View& v, const Rack& r) {
  speakerBox(out, v, r.speaker);
  footShadow(out, v, {r.media, kMediaStyle.depth}, 0.45f);
  add(out, cabinet(v, r.media, kMediaStyle));
  drawerKeyhole(out, cabinetDrawer(r.media, kMediaStyle, 0));
  cdPlayer(out, v, r.player);
  footShadow(out, v, {r.closet, kClosetStyle.depth}, 0.45f);
}

// ---- screens -------------------------------------------------------------------------------

// The window at r in the back wall, its daylight spilling round it, `pad` across.
void daylitWindow(rt::Look& out, const View& v, rt::Rect r, float pad) {
  glow(out, inset(r, -pad), kDaylight, 0.5f);
  wallShadow(out, r, v.light);
  add(out, window(r, kP));
}

void mainView(rt::Stage& stage) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  daylitWindow(bg, v, kMainWindow, 70);
  add(bg, rug({150, 350, 320, 52}, blend(kP.accent, kP.paper, 0.4f)));
  plantStanding(bg, v, {26, 300, 76, 112}, kPlantStyle);
  rt::ScreenDef& s = beginMainView(stage, 240, "Living room", std::move(bg));

  // The rack: speaker, the television over the media cabinet with its player, the closet.
  const Rack& r = kMainRackParts;
  rt::Look rack;
  rackBase(rack, v, r);
  grilleCloth(rack, grilleOf(r.speaker));
  add(rack, tvBody(r.tv, v.light));
  add(rack, closetShut(v, r.closet, ""));
  place(s, "rack_10", kMainRack, std::move(rack));

  rt::Look hang;
  hanger(hang, v, {kMainHanger.x + 6, kMainHanger.y + 32, kMainHanger.w - 12, 7}, 0.05f, true);
  place(s, "hanger_10", kMainHanger, std::move(hang));
  place(s, "door_10", kMainDoor, door(v, kMainDoor, kDoorStyle));
  rt::Look tankLook;
  aquarium(tankLook, v, {kMainAquarium.x, kMainAquarium.y, kMainAquarium.w, 64},
           {kMainAquarium.x + 4, kMainAquarium.y + 64, kMainAquarium.w - 8, kMainAquarium.h - 64});
  place(s, "aquarium_10", kMainAquarium, std::move(tankLook));
  SofaStyle sofaStyle = kSofaStyle;
  sofaStyle.depth = 0.14f;
  rt::Look sofaLook;
  footShadow(sofaLook, v, {kMainSofa, sofaStyle.depth});
  add(sofaLook, sofa(v, kMainSofa, sofaStyle));
  for (int i = 0; i < 2; ++i) add(sofaLook, pillow(sofaCushion(v, kMainSofa, sofaStyle, i, 2), kPillowColours[static_cast<std::size_t>(i)]));
  const rt::Point note = onQuad(sofaSeat(v, kMainSofa, sofaStyle), 0.5f, 0.8f);
  paperNote(sofaLook, {note.x - 11, note.y - 5, 22, 10});
  place(s, "sofa_10", kMainSofa, std::move(sofaLook));
}

void hangerView(rt::Stage& stage, int n, std::string_view caption, bool lifted, bool wireThere) {
  const View& v = kHangerView;
  rt::Look bg = roomShell(kRoom, v);
  plantStanding(bg, v, {580, 230, 120, 190}, kPlantStyle);
  hanger(bg, v, kShelf, kShelfDepth, false);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn27");
  const Quad top = blockFaces(v, {kShelf, kShelfDepth}).top;
  if (!lifted) {
    rt::Look look;
    hat(look, kHatDown);
    place(s, "hat1_10", kHatDown, std::move(look));
    return;
  }
  // The coil of wire the hat hid lies on the shelf where the hat stood.
  if (wireThere) {
    const rt::Point at = onQuad(top, 0.5f, 0.5f);
    const rt::Rect spot{at.x - kWire.w / 2, at.y - kWire.h / 2, kWire.w, kWire.h};
    place(s, "getwire_10", spot, itemLying(spot, "Magnet10b", 96, 0.45f));
  }
  rt::Look up;
  contactShadow(up, {kHatDown.x + 24, top[0].y - 2, kHatDown.w - 48, 16}, 0.18f);
  hat(up, kHatUp);
  place(s, "hat2_10", kHatUp, std::move(up));
}

// Which pillow is up on a sofa screen.
enum class Up { None, Left, Right };

// One sofa screen: the pillow raised (if any), and what still lies there. The hotspot names are
// those the screen binds: the lowered pillows by whether the note is there, the raised one by
// the screen's own table.
struct SofaScreen {
  int n;
  std::string_view caption;
  Up up;
  bool noteThere, magnetThere;
  std::string_view left, right, note, magnet;
};

void sofaView(rt::Stage& stage, const SofaScreen& c) {
  const View& v = kSofaView;
  rt::Look bg = roomShell(kRoom, v);
  daylitWindow(bg, v, kSofaWindow, 60);
  add(bg, rug({40, 380, 620, 110}, blend(kP.accent, kP.paper, 0.4f)));
  footShadow(bg, v, {kSofa, kSofaStyle.depth}, 0.5f);
  add(bg, sofa(v, kSofa, kSofaStyle));
  rt::ScreenDef& s = begin(stage, c.n, c.caption, std::move(bg), "back_btn27");
  rt::Look flower;
  plantStanding(flower, v, kFlower, kPlantStyle);
  place(s, "flower1_10", kFlower, std::move(flower));
  const Quad seat = sofaSeat(v, kSofa, kSofaStyle);
  for (int i = 0; i < 2; ++i) {
    const rt::Rect r = sofaCushion(v, kSofa, kSofaStyle, i, 2);
    const bool isUp = c.up == (i == 0 ? Up::Left : Up::Right);
    if (!isUp) {
      place(s, i == 0 ? c.left : c.right, r, pillow(r, kPillowColours[static_cast<std::size_t>(i)]));
      continue;
    }
    // Where the cushion sat: the dent it left, and what it hid.
    contactShadowAt(s.background, r.x, r.y + r.h - 30, r.w, 44, 0.3f);
    if (i == 1 && c.magnetThere) {
      const rt::Point at = onQuad(seat, 0.75f, 0.4f);
      const rt::Rect spot{at.x - 56, at.y - 30, 112, 60};
      place(s, c.magnet, spot, itemLying(spot, "Magnet10a", 100, 0.6f));
    }
    const rt::Rect up{r.x, r.y - kPillowLift, r.w, r.h};
    rt::Look look;
    contactShadowAt(look, up.x + 6, up.y + up.h - 10, up.w - 12, 22, 0.2f);
    add(look, pillow(up, kPillowColours[static_cast<std::size_t>(i)]));
    place(s, i == 0 ? c.left : c.right, up, std::move(look));
  }
  if (c.noteThere) {
    const rt::Point at = onQuad(seat, 0.5f, 0.86f);
    const rt::Rect note{at.x - 46, at.y - 18, 92, 36};
    rt::Look look;
    paperNote(look, note);
    place(s, c.note, note, std::move(look));
  }
}

void windowView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere) {
  const View& v = kWindowView;
  rt::Look bg = roomShell(kRoom, v);
  daylitWindow(bg, v, kWindow, 90);
  plantStanding(bg, v, {560, 240, 110, 180}, kPlantStyle);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn28");
  if (!open) {
    rt::Look cover;
    coverPlate(cover, kCover);
    place(s, "usescrew_10", kCover, std::move(cover));
    return;
  }
  // The niche the cover hid: its back, and its floor running in to the eye, where key 1 lies.
  const rt::Rect back = behind(v, kCover, 0.12f);
  rect(s.background, kCover, 0x2A2E33);
  rect(s.background, back, 0x3A3F45);
  quad(s.background, {rt::Point{back.x, back.y + back.h}, {back.x + back.w, back.y + back.h}, {kCover.x + kCover.w, kCover.y + kCover.h},
                      {kCover.x, kCover.y + kCover.h}},
       0x4A5058);
  outline(s.background, kCover, kSteelDark, 2);
  if (keyThere) place(s, "getkey1_10", kKey1, itemLying(kKey1, "Key110", 100, 0.5f));
  // The cover swung out on its right edge, seen nearly edge-on.
  const Quad q = leafSwung(v, kCover.x + kCover.w, kCover.y, kCover.y + kCover.h, kCover.w * 0.45f);
  rt::Look cover;
  leafOpen(cover, v, q, 0xC9CFD4, 0xBAC1C7);
  place(s, "closewindow_10", bounds(q), std::move(cover));
}

void aquariumView(rt::Stage& stage, int n, std::string_view caption, bool fishing) {
  const View& v = kTankView;
  rt::Look bg = roomShell(kRoom, v);
  plantStanding(bg, v, {612, 250, 110, 170}, kPlantStyle);
  rt::Look tankLook;
  aquarium(tankLook, v, kTank, kTankStand);
  if (!fishing) {
    rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn27");
    place(s, "usemag_10", kTank, std::move(tankLook));
    return;
  }
  add(bg, tankLook);
  // The magnet hangs on its wire from the player's hand above, into the water, the screw piece
  // clinging to it.
  const float cx = kFished.x + kFished.w / 2;
  line(bg, {cx, kBledTop}, {cx, kFished.y + 14}, kCopper, 3);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn27");
  rt::Look fished;
  faint(fished, rt::PrimKind::Ellipse, kFished, kWhite, 0.25f);
  add(fished, item({kFished.x + 12, kFished.y, kFished.w - 24, 60}, "Magnet10a"));
  add(fished, item({kFished.x + 22, kFished.y + 40, kFished.w - 44, 60}, "Screw10b"));
  place(s, "getscrew2_10", kFished, std::move(fished));
}

// The rack: speaker tower, the television on the wall over the media cabinet with the CD player
// on it, the closet. Only the closed-player view holds the television itself; the others draw it
// dark.
enum class Player { Closed, Empty, WithCd };

void rackView(rt::Stage& stage, int n, std::string_view caption, Player player, const rt::WidgetClass* tvClass,
              const Room10Content& c) {
  const View& v = kRackView;
  rt::Look bg = roomShell(kRoom, v);
  rackBase(bg, v, kRackParts);
  if (!tvClass) add(bg, tvBody(kTv, v.light));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn27");
  rt::Look grille;
  grilleCloth(grille, grilleOf(kSpeakerTower));
  place(s, "speaker_10", kSpeakerTower, std::move(grille));
  place(s, "drwrs_10", {kCabinet.x, kCabinet.y, kCabinet.w, kCabinet.h});
  place(s, "closet_10", kRackCloset, closetShut(v, kRackCloset, c.lockStart));
  solvedClosetPlate(s, closetDoorRect(kRackCloset), c);
  if (tvClass) s.things.push_back(rt::widgetNode("tv10_mc", kTv, *tvClass, tvBody(kTv, v.light)));
  place(s, player == Player::Closed ? "opencdplayer_10" : "closecdplayer_10", kCdPlayer);
  if (player == Player::Empty) place(s, "insertcd_10", kTray, cdTray(kTray, false));
  if (player == Player::WithCd) add(s.background, cdTray(kTray, true));
}

void speakerView(rt::Stage& stage, int n, std::string_view caption, bool open, bool screwThere) {
  const View& v = kSpeakerView;
  rt::Look bg = roomShell(kRoom, v);
  speakerBox(bg, v, kSpeaker);
  speakerDrivers(bg, grilleOf(kSpeaker));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn29");
  if (!open) {
    rt::Look cloth;
    grilleCloth(cloth, grilleOf(kSpeaker));
    place(s, "openspeaker_10", grilleOf(kSpeaker), std::move(cloth));
    return;
  }
  // The grille taken off and leant against the cabinet's side; the screw piece lies in the
  // woofer's rim at the cabinet's foot.
  rt::Look leaning;
  contactShadow(leaning, {kGrilleOpen.x, kGrilleOpen.y + kGrilleOpen.h - 8, kGrilleOpen.w + 20, 18}, 0.4f);
  const rt::Rect& g = kGrilleOpen;
  polygon(leaning, {{g.x + 20, g.y}, {g.x + g.w, g.y + 10}, {g.x + g.w - 16, g.y + g.h}, {g.x, g.y + g.h - 6}}, 0x54575E, 0x2A2C30, 1.5f);
  for (float y = g.y + 16; y < g.y + g.h - 12; y += 10) line(leaning, {g.x + 14, y + 2}, {g.x + g.w - 14, y + 4}, 0x4A4D53, 1);
  place(s, "closespeaker_10", kGrilleOpen, std::move(leaning));
  if (screwThere) place(s, "getscrew1_10", kScrew1, item(kScrew1, "Screw10a"));
}

// The media cabinet's drawers, looked down into: drawer `open` (0, 1; -1: none) pulled out.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool notebookThere) {
  const View& v = kDrawerView;
  rt::Look bg = roomShell(kRoom, v);
  footShadow(bg, v, {kDresser, kMediaStyle.depth}, 0.45f);
  add(bg, cabinet(v, kDresser, kMediaStyle));
  drawerKeyhole(bg, cabinetDrawer(kDresser, kMediaStyle, 0));
  if (open >= 0) add(bg, cabinetDrawerPulled(v, kDresser, kMediaStyle, open));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn29");
  for (int d = 0; d < 2; ++d) {
    if (d == open || (open == 0 && d == 1)) continue;  // drawer 2 is behind drawer 1's front
    rt::Look face = drawerFace(v, kDresser, kMediaStyle, d, false);
    if (d == 0) drawerKeyhole(face, cabinetDrawer(kDresser, kMediaStyle, 0));
    place(s, d == 0 ? "opendrwr1_10" : "opendrwr2_10", cabinetDrawer(kDresser, kMediaStyle, d), std::move(face));
  }
  if (open < 0) return;
  if (notebookThere) {
    const rt::Point at = onQuad(cabinetDrawerFloor(v, kDresser, kMediaStyle, 0), 0.5f, 0.45f);
    const rt::Rect spot{at.x - 70, at.y - 26, 140, 52};
    place(s, "getnb_10", spot, itemLying(spot, "Notebook10", 110, 0.42f));
  }
  rt::Look face = drawerFace(v, kDresser, kMediaStyle, open, true);
  if (open == 0) drawerKeyhole(face, cabinetDrawerOut(v, kDresser, kMediaStyle, 0));
  place(s, "closedrwr_10", cabinetDrawerOut(v, kDresser, kMediaStyle, open), std::move(face));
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
  const View& v = kClosetView;
  rt::Look bg = roomShell(kRoom, v);
  add(bg, tvBody({-70, 40, 240, 140}, v.light));  // the television at its left
  footShadow(bg, v, {kCloset, kClosetStyle.depth}, 0.5f);
  add(bg, cabinet(v, kCloset, kClosetStyle));
  const rt::Rect d = closetDoorRect(kCloset);
  if (!c.open) {
    rt::ScreenDef& s = begin(stage, c.n, c.caption, std::move(bg), "back_btn29");
    place(s, "opencloset_10", d, closetShut(v, kCloset, content.lockStart));
    solvedClosetPlate(s, d, content);
    return;
  }
  // Inside: its back in shade, a shelf whose top shows from above, the box on the floor.
  rect(bg, d, blend(kP.woodDark, kBlack, 0.3f));
  verticalFill(bg, blend(kP.woodDark, kBlack, 0.55f), blend(kP.woodDark, kBlack, 0.15f));
  const Block shelf{{d.x, d.y + d.h * 0.3f, d.w, 10}, 0.16f};
  quad(bg, blockFaces(v, shelf).top, blend(kP.wood, kBlack, 0.1f));
  rect(bg, shelf.front, kP.wood, kP.woodDark, 1);
  shadeBelow(bg, {d.x, shelf.front.y + 10, d.w, 40});
  footShadow(bg, v, {kBox, kBoxStyle.depth}, 0.5f);
  rt::ScreenDef& s = begin(stage, c.n, c.caption, std::move(bg), "back_btn29");
  const Quad leaf = leafSwung(v, d.x, d.y, d.y + d.h, -d.w * 0.3f);
  rt::Look leafLook;
  leafOpen(leafLook, v, leaf, kClosetStyle.body, blend(kClosetStyle.body, kBlack, 0.1f));
  place(s, "closecloset_10", bounds(leaf), std::move(leafLook));
  const rt::Rect tiles = boxTilesRect(kBox);
  rt::Look box = chest(v, kBox, kBoxStyle, c.boxOpen);
  add(box, boxTiles(tiles, c.boxOpen ? &content : nullptr));
  if (!c.boxOpen) {
    place(s, c.box, kBox, std::move(box));
    // Once the tiles are set, the shut box keeps showing them.
    place(s, "boxsolved_10", tiles, boxTiles(tiles, &content), true).visible = false;
  } else {
    add(s.background, std::move(box));
    place(s, c.box, bounds(chestLid(v, kBox, kBoxStyle)));
    if (!c.key.empty()) {
      // In the box, between its raised lid and its front.
      const rt::Rect lid = bounds(chestLid(v, kBox, kBoxStyle));
      const float inside = (lid.y + lid.h + chestFront(kBox, kBoxStyle).y) / 2;
      const rt::Rect spot{kBox.x + kBox.w / 2 - 50, inside - 12, 100, 28};
      place(s, c.key, spot, itemLying(spot, "Key210", 80, 0.35f));
    }
  }
  if (!c.cd.empty()) {
    const rt::Point at = onQuad(blockFaces(v, shelf).top, 0.5f, 0.5f);
    const rt::Rect disc{at.x - 56, at.y - 16, 112, 32};
    rt::Look look;
    contactShadow(look, {disc.x + 6, disc.y + 10, disc.w - 12, disc.h}, 0.3f);
    add(look, compactDisc(disc));
    place(s, c.cd, disc, std::move(look));
  }
}

// The box's front, close: its planks, the lock's brass panel with a socket for each tile, and
// cut into the brass below them the order a tile's colours come in, each in enamel and named, so a player who
// cannot tell them apart can count taps. Every part of a tile takes its tint, so a tinted tile
// is its colour all over, and the eighth tap's black is black.
void colourLockView(rt::Stage& stage) {
  rt::Look bg;
  constexpr rt::Rgb wood = kBoxStyle.wood;
  rect(bg, rt::kBledStage, wood);
  verticalFill(bg, blend(wood, kWhite, 0.14f), blend(wood, kBlack, 0.3f));
  for (float y = 10; y < 480; y += 94) {
    line(bg, {kBledLeft, y}, {kBledRight, y}, blend(wood, kBlack, 0.35f), 2);
    wavyGrain(bg, kBledLeft, y + 20, kBledRight - kBledLeft, 50, wood, 0.12f, 0.45f);
  }
  const rt::Rect panel{70, 40, 590, 380};
  lockPlate(bg, panel, 0xC9A24A, "Box", 0x4A3414);
  for (int k = 1; k <= 4; ++k) roundRect(bg, inset(colourTile(k), -7), 16, 0x6B625A, 0x4A3414, 2);
  // The strip: the colours a tile takes tap by tap, from its first, round again after the last.
  const rt::Rect strip{panel.x + 30, 244, panel.w - 60, 160};
  const float cell = strip.w / 4;
  for (std::size_t i = 0; i < kTints.size(); ++i) {
    const NamedTint& t = kTints[(i + 1) % kTints.size()];  // an untinted tile steps to red first
    const float x = strip.x + static_cast<float>(i % 4) * cell, y = strip.y + 14 + static_cast<float>(i / 4) * 74;
    // Each colour a drop of enamel in a cup cut into the brass, its name cut beneath.
    ellipse(bg, {x + cell / 2 - 30, y - 3, 60, 34}, 0x8E6E24, 0xE3C77A, 1.5f);
    roundRect(bg, {x + cell / 2 - 26, y, 52, 28}, 12, t.rgb, 0x5A4418, 1.5f);
    text(bg, {x, y + 30, cell, 26}, t.name, 19, 0x3A2A10, rt::Align::Centre, true);
    if (i % 4 != 3) polygon(bg, {{x + cell - 8, y + 14}, {x + cell - 18, y + 7}, {x + cell - 18, y + 21}}, 0x7A5E22);
  }
  rt::ScreenDef& s = begin(stage, 274, "Box colour lock", std::move(bg), "back_btn30");
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect t = colourTile(k);
    rt::Look look;
    roundRect(look, t, 12, kTileBlank);
    look.back().tintable = true;
    faint(look, rt::PrimKind::RoundRect, {t.x + 10, t.y + 8, t.w - 20, t.h * 0.25f}, kWhite, 0.22f, 8);
    look.back().tintable = true;
    place(s, numbered("boxbtn", k, "_mc"), t, std::move(look), true);
  }
}

// The closet's door, close: its leaf with grain, the handle, and the lock plate screwed on.
void digitLockView(rt::Stage& stage, const Room10Content& c) {
  rt::Look bg;
  constexpr rt::Rgb wood = kClosetStyle.body;
  rect(bg, rt::kBledStage, blend(wood, kP.paper, 0.1f));
  horizontalFill(bg, blend(wood, kWhite, 0.2f), blend(wood, kBlack, 0.25f));
  grain(bg, rt::kBledStage, kP.woodDark);
  roundRect(bg, {700, 170, 18, 130}, 8, kBrass, blend(kBrass, kBlack, 0.4f), 1.5f);
  lockPlate(bg, {wheelRect(1).x - 30, kWheelTop - 50, wheelRect(4).x + kWheelW + 30 - (wheelRect(1).x - 30), kWheelH + 84}, kPlate,
            "Closet lock", kDigitCell);
  rt::ScreenDef& s = begin(stage, 275, "Closet lock", std::move(bg), "back_btn31");
  lockWheels(s, wheelRect(1), wheelRect(2).x - wheelRect(1).x, c.lockStart,
             {.tail = "_10", .fontSize = 60, .ink = 0x222222, .window = 0xF4F6F6});
}

// The way out: the room's own door, and open, the hall beyond, the sign hung on two chains.
void doorView(rt::Stage& stage, int n, std::string_view caption, bool open) {
  const View& v = kDoorView;
  rt::Look bg = roomShell(kRoom, v);
  plantStanding(bg, v, {560, 250, 110, 175}, kPlantStyle);
  // A painting of hills by the door, clear of its leaf when it swings open.
  const rt::Rect frame{30, 96, 110, 136};
  wallShadow(bg, frame, v.light);
  add(bg, pictureFrame(frame, 0xCFE6F2, kP));
  shapeIn(bg, frameCanvas(frame), {0, 1, 0, 0.6f, 0.45f, 0.35f, 1, 0.7f, 1, 1}, 0x7D9CB0);
  shapeIn(bg, frameCanvas(frame), {0, 1, 0.3f, 0.72f, 1, 0.82f, 1, 1}, 0x6E9F6A);
  doorScreen(stage, n, caption, std::move(bg), "back_btn27", v, kDoor, kDoorStyle, open, open ? "endlevel_10" : "opendoor_10",
             {0xE2ECEE, kP.floor, 0xFFF4DC, kP});
}

// ---- the television's pictures -------------------------------------------------------------

rt::Look tvPicture(rt::Rect sc, const Room10Content& c, int tile) {
  const rt::Rgb target = c.tileTargets[static_cast<std::size_t>(tile - 1)];
  const std::string_view name = tintName(target);
  rt::Look out;
  rect(out, sc, kScreenOn);
  faint(out, rt::PrimKind::Ellipse, {sc.x + sc.w * 0.05f, sc.y + sc.h * 0.05f, sc.w * 0.6f, sc.h * 0.7f}, 0x3F88B5, 0.2f);
  // The tile's colour, big, with its number on it.
  const rt::Rect sw{sc.x + 12, sc.y + 12, sc.h - 24, sc.h - 24};
  roundRect(out, inset(sw, -3), 10, kDigitCell);
  roundRect(out, sw, 8, target);
  const bool light = target == 0xFFFFFF || target == 0xFBDB0C || target == 0x87CEFA || target == 0xFF6A6A;
  static constexpr std::array<std::string_view, 4> kTile{"Tile 1", "Tile 2", "Tile 3", "Tile 4"};
  const std::string_view label = kTile[static_cast<std::size_t>(tile - 1)];
  text(out, sw, label.substr(5), 44, light ? kBlack : kWhite, rt::Align::Centre, true);
  // Beside it: which tile, the colour's name, and the row of four with this one marked.
  const float tx = sw.x + sw.w + 14, tw = sc.x + sc.w - tx - 8;
  text(out, {tx, sc.y + 8, tw, 30}, label, 24, 0xCFE3F0, rt::Align::Left, true);
  const float size = std::min(28.0f, tw / (0.62f * static_cast<float>(name.size())));
  text(out, {tx, sc.y + 42, tw, 38}, name, size, kWhite, rt::Align::Left, true);
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect m{tx + static_cast<float>(k - 1) * 30, sc.y + sc.h - 34, 24, 24};
    if (k == tile) roundRect(out, m, 4, target, kWhite, 2);
    else roundRect(out, m, 4, blend(kScreenOn, kP.paper, 0.15f), blend(kScreenOn, kP.paper, 0.4f), 1);
  }
  return out;
}

}  // namespace

std::string_view tintName(rt::Rgb tint) {
  for (const auto& t : kTints)
    if (t.rgb == tint) return t.name;
  throw std::invalid_argument("no colour tile takes that tint");
}

void television(rt::WidgetClass& cls, const Room10Content& content) {
  checkContent(content);
  if (cls.name.empty()) cls.name = "tv10_mc_619";
  if (cls.states.empty()) cls.states.resize(5);
  if (cls.states.size() != 5)
    throw std::logic_error("the television's art draws 5 states");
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

namespace {

// The closet's combination on a clue paper: the note holds its first two digits, the notebook's
// page its last two. Made when the close-up first shows it.
void combinationPaper(rt::StateDef& state, std::string_view name, rt::Rect slot, const Room10Content& content, bool notebook) {
  checkContent(content);
  state.parts.push_back(rt::picture(name, slot, rt::LookSource::later([slot, &content, notebook] {
    rt::Look look;
    // The page: plain paper, or a ruled notebook page with its margin and its spiral.
    const float m = notebook ? 34 : 0;
    rect(look, slot, notebook ? 0xFDFDF7 : kP.paper, notebook ? 0x5B7DB1 : blend(kP.paper, kP.ink, 0.3f), notebook ? 2 : 1.5f);
    if (notebook) {
      for (float y = slot.y + 30; y < slot.y + slot.h - 6; y += 22) line(look, {slot.x + 26, y}, {slot.x + slot.w - 6, y}, 0xB8CBE6, 1);
      line(look, {slot.x + m, slot.y}, {slot.x + m, slot.y + slot.h}, 0xE8A0A0, 1.5f);
      for (float y = slot.y + 14; y < slot.y + slot.h - 8; y += 28) ellipse(look, {slot.x + 8, y, 12, 12}, 0x8A939C);
    }
    add(look, lockIcon({slot.x + m + (slot.w - m) / 2 - 40, slot.y + 14, 80, 56}));
    text(look, {slot.x + m, slot.y + 74, slot.w - m, 28}, "Closet", 22, kP.ink, rt::Align::Centre, true);
    add(look, combinationRow({slot.x + m + 8, slot.y + 110, slot.w - m - 16, 48}, content, notebook ? 2 : 0));
    if (!notebook)
      text(look, {slot.x, slot.y + 168, slot.w, 26}, "the rest: in a notebook", 16, blend(kP.ink, kP.paper, 0.3f), rt::Align::Centre);
    return look;
  })));
}

}  // namespace

void noteClue(rt::StateDef& state, rt::Rect slot, const Room10Content& content) {
  combinationPaper(state, "noteclue_10", slot, content, false);
}

void notebookClue(rt::StateDef& state, rt::Rect slot, const Room10Content& content) {
  combinationPaper(state, "nbclue_10", slot, content, true);
}

void room10(rt::Stage& stage, const Room10Content& c, const rt::WidgetClass& tv) {
  checkContent(c);
  static constexpr SofaScreen kSofas[] = {
      {244, "Sofa", Up::None, true, true, "pillowl1_10", "pillowr1_10", "gethint1_10", ""},
      {245, "Sofa (note taken)", Up::None, false, true, "pillowl2_10", "pillowr2_10", "", ""},
      {246, "Sofa (left pillow up)", Up::Left, true, true, "pillowl3_10", "pillowr1_10", "gethint2_10", ""},
      {247, "Sofa (left pillow up, note taken)", Up::Left, false, true, "pillowl4_10", "pillowr2_10", "", ""},
      {248, "Sofa (right pillow up, magnet)", Up::Right, true, true, "pillowl1_10", "pillowr3_10", "gethint3_10", "getmagneta_10"},
      {249, "Sofa (right pillow up, magnet, note taken)", Up::Right, false, true, "pillowl2_10", "pillowr4_10", "", "getmagnetb_10"},
      {250, "Sofa (right pillow up)", Up::Right, true, false, "pillowl1_10", "pillowr3_10", "gethint4_10", ""},
      {251, "Sofa (right pillow up, note taken)", Up::Right, false, false, "pillowl2_10", "pillowr3_10", "", ""},
  };
  static constexpr ClosetScreen kClosets[] = {
      {267, "Closet", false, "", false, "", ""},
      {268, "Closet (open, CD)", true, "getcd1_10", false, "openbox1_10", ""},
      {269, "Box (open, CD and key)", true, "getcd2_10", true, "closebox1_10", "getkey21_10"},
      {270, "Box (open, CD)", true, "getcd3_10", true, "closebox1_10", ""},
      {271, "Box (open, empty closet)", true, "", true, "closebox2_10", ""},
      {272, "Box (open, key)", true, "", true, "closebox2_10", "getkey22_10"},
      {273, "Closet (open)", true, "", false, "openbox2_10", ""},
  };
  // Every screen's maker from one table, so that the screens of one view share one maker.
  enum class Kind : std::uint8_t { Main, Hanger, Sofa, Window, Aquarium, Rack, Speaker, Drawers, Closet, Colours, Digits, Door };
  struct Row {
    int n;
    Kind kind;
    std::int8_t a = 0, b = 0;
    std::string_view caption = {};
  };
  static constexpr Row kScreens[] = {
      {240, Kind::Main},
      {241, Kind::Hanger, 0, 1, "Hanger"},
      {242, Kind::Hanger, 1, 1, "Hanger (hat lifted, wire)"},
      {243, Kind::Hanger, 1, 0, "Hanger (hat lifted)"},
      {252, Kind::Window, 0, 0, "Window"},
      {253, Kind::Window, 1, 1, "Window (cover open, key)"},
      {254, Kind::Window, 1, 0, "Window (cover open)"},
      {255, Kind::Aquarium, 0, 0, "Aquarium"},
      {256, Kind::Aquarium, 1, 0, "Aquarium (magnet down)"},
      {257, Kind::Rack, 0, 0, "Rack"},
      {258, Kind::Rack, 1, 0, "Rack (CD player open)"},
      {259, Kind::Rack, 2, 0, "Rack (CD in the player)"},
      {260, Kind::Speaker, 0, 0, "Speaker"},
      {261, Kind::Speaker, 1, 1, "Speaker (open, screw)"},
      {262, Kind::Speaker, 1, 0, "Speaker (open)"},
      {263, Kind::Drawers, -1, 0, "Drawers"},
      {264, Kind::Drawers, 0, 1, "Drawer 1 (open, notebook)"},
      {265, Kind::Drawers, 0, 0, "Drawer 1 (open)"},
      {266, Kind::Drawers, 1, 0, "Drawer 2 (open)"},
      {244, Kind::Sofa, 0},
      {245, Kind::Sofa, 1},
      {246, Kind::Sofa, 2},
      {247, Kind::Sofa, 3},
      {248, Kind::Sofa, 4},
      {249, Kind::Sofa, 5},
      {250, Kind::Sofa, 6},
      {251, Kind::Sofa, 7},
      {267, Kind::Closet, 0},
      {268, Kind::Closet, 1},
      {269, Kind::Closet, 2},
      {270, Kind::Closet, 3},
      {271, Kind::Closet, 4},
      {272, Kind::Closet, 5},
      {273, Kind::Closet, 6},
      {274, Kind::Colours},
      {275, Kind::Digits},
      {276, Kind::Door, 0, 0, "Door"},
      {277, Kind::Door, 1, 0, "Door (open)"},
  };
  for (const Row& row : kScreens)
    later(stage, row.n, [&stage, &c, &tv, &row] {
      switch (row.kind) {
        case Kind::Main: mainView(stage); break;
        case Kind::Hanger: hangerView(stage, row.n, row.caption, row.a, row.b); break;
        case Kind::Sofa: sofaView(stage, kSofas[static_cast<std::size_t>(row.a)]); break;
        case Kind::Window: windowView(stage, row.n, row.caption, row.a, row.b); break;
        case Kind::Aquarium: aquariumView(stage, row.n, row.caption, row.a); break;
        case Kind::Rack: rackView(stage, row.n, row.caption, static_cast<Player>(row.a), row.a == 0 ? &tv : nullptr, c); break;
        case Kind::Speaker: speakerView(stage, row.n, row.caption, row.a, row.b); break;
        case Kind::Drawers: drawersView(stage, row.n, row.caption, row.a, row.b); break;
        case Kind::Closet: closetView(stage, kClosets[static_cast<std::size_t>(row.a)], c); break;
        case Kind::Colours: colourLockView(stage); break;
        case Kind::Digits: digitLockView(stage, c); break;
        case Kind::Door: doorView(stage, row.n, row.caption, row.a); break;
      }
    });
}

}  // namespace art
