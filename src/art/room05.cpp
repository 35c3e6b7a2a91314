#include "art/room05.h"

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
constexpr rt::Rgb kSteel = 0xC9D1D8;
constexpr rt::Rgb kSteelDark = 0x7D8892;
constexpr rt::Rgb kEnamel = 0xF4F6F3;
constexpr rt::Rgb kGold = 0xE8B93A;
constexpr rt::Rgb kGoldDark = 0xA97A16;
constexpr rt::Rgb kChocDark = 0x3E2211;
constexpr rt::Rgb kChocLight = 0x9A6440;
constexpr rt::Rgb kOvenGlass = 0x2A2A30;
constexpr rt::Rgb kCream = 0xFFF3DC;
constexpr rt::Rgb kCakePink = 0xF1A7B8;
constexpr rt::Rgb kSponge = 0xE9C98F;

// A bright kitchen: mint walls over a white tiled splash-back, a chequered floor, pine units.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xCFE7DA,
      .floor = 0xD9D2C3,
      .wood = 0xC99A5B,
      .woodDark = 0x6E4A24,
      .metal = 0xB9C2CA,
      .fabric = 0x3F7F9C,
      .accent = 0xE07A3F,
      .ink = 0x2E3A33,
      .paper = 0xFFFCF4,
  };
  return p;
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 350;
constexpr rt::Rect kMainFridge{18, 60, 104, 290};
constexpr rt::Rect kMainCloset{130, 96, 96, 254};
constexpr rt::Rect kMainCounter{234, 206, 366, 144};
constexpr rt::Rect kMainOven{240, 222, 112, 124};
constexpr rt::Rect kMainUnder{358, 222, 116, 124};
constexpr rt::Rect kMainDrawers{480, 222, 116, 124};
constexpr rt::Rect kMainSink{364, 152, 104, 62};
constexpr rt::Rect kMainRack{364, 66, 104, 76};
constexpr rt::Rect kMainPortrait{256, 54, 86, 112};
constexpr rt::Rect kMainDoor{612, 66, 110, 284};
constexpr rt::Rect kMainTable{286, 358, 236, 70};

// Close-ups.
constexpr rt::Rect kFridge{250, 20, 230, 400};
constexpr rt::Rect kFridgeChoc{300, 222, 130, 56};
constexpr rt::Rect kPortrait{240, 24, 250, 330};
constexpr rt::Rect kPortraitCoin{333, 372, 64, 50};
constexpr rt::Rect kTable{120, 250, 340, 170};
constexpr rt::Rect kCakePlate{215, 166, 150, 86};
constexpr rt::Rect kChairIn{470, 170, 130, 250};
constexpr rt::Rect kChairOut{590, 190, 130, 236};
constexpr rt::Rect kCloth{478, 370, 112, 52};
constexpr rt::Rect kCake{190, 110, 360, 250};
constexpr rt::Rect kCakeKey{310, 262, 128, 48};
constexpr rt::Rect kCloset{250, 20, 260, 400};
constexpr rt::Rect kClosetChoc{315, 206, 130, 56};
constexpr rt::Rect kChest{200, 60, 330, 262};
constexpr rt::Rect kDrawer1{220, 80, 290, 100};
constexpr rt::Rect kDrawer2{220, 196, 290, 100};
constexpr rt::Rect kDrawer1Out{210, 184, 310, 110};
constexpr rt::Rect kDrawer2Out{210, 300, 310, 110};
constexpr rt::Rect kKnife{290, 222, 150, 50};
constexpr rt::Rect kCard{310, 100, 110, 64};
// The lock stands on the drawer front's left, so the chocolate's close-up, its clue, can stand
// open beside it (the close-up area starts at x 384).
constexpr float kWheelTop = 130, kWheelW = 96, kWheelH = 200, kWheelGap = 12, kWheelLeft = 70;
constexpr rt::Rect kOven{220, 40, 300, 380};
constexpr rt::Rect kOvenDoor{240, 120, 260, 220};
constexpr rt::Rect kOvenDoorOpen{226, 338, 288, 82};
constexpr rt::Rect kOvenInside{252, 128, 236, 200};
constexpr rt::Rect kOvenChoc{290, 226, 160, 62};
constexpr rt::Rect kRack{170, 50, 400, 280};
constexpr rt::Rect kRackCoin{452, 226, 64, 56};
constexpr rt::Rect kBasin{230, 250, 290, 130};
constexpr rt::Rect kSinkCoin{380, 300, 64, 56};
constexpr rt::Rect kDoor{250, 20, 240, 410};
constexpr rt::Rect kSlotPanel{180, 30, 380, 390};
constexpr rt::Rect kCardSlot{230, 110, 280, 110};
constexpr rt::Rect kCoinSlot{290, 270, 160, 110};

constexpr bool clear(const rt::Rect& r) {
  return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea) && !overlaps(r, kBackButton) && r.inside(rt::kStage);
}
static_assert(clear(kMainDoor) && clear(kMainTable) && clear(kMainFridge) && clear(kMainDrawers));
static_assert(clear(kPortraitCoin) && clear(kChairOut) && clear(kCloth) && clear(kDrawer2Out) && clear(kOvenDoorOpen));
static_assert(clear(kCardSlot) && clear(kCoinSlot) && clear(kSinkCoin) && clear(kRackCoin) && clear(kCakeKey));
static_assert(!overlaps(kDrawer1, kDrawer2Out) && !overlaps(kDrawer1, kDrawer2) && overlaps(kDrawer1Out, kDrawer2));

rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

// Scenery runs past the stage's sides, so a wide phone shows the kitchen to its edges.
constexpr float kLeft = -rt::kBleed, kWide = rt::kStageWidth + 2 * rt::kBleed;

// The kitchen is lit by the ceiling light over the counter: every view is brightest under it,
// at the top of the middle, and falls off towards the sides and the floor.
constexpr rt::Point kLight{400, -40};
constexpr rt::Rgb kWarm = 0xFFF3D2;

// The ceiling light laid over a view drawn so far.
void light(rt::Look& out, float floorY) {
  roomLight(out, kLight.x, kLight.y, 880, 730, kWarm, 0.45f, 0.2f);
  floorShade(out, floorY);
}

// Wood grain over a board: a few long, faint streaks.
void grain(rt::Look& out, rt::Rect r, rt::Rgb colour) {
  for (float f = 0.13f; f < 0.9f; f += 0.17f)
    line(out, {r.x + 4, r.y + r.h * f}, {r.x + r.w - 4, r.y + r.h * (f + 0.05f)}, colour, 1.5f);
}

// A soft patch where a thing stands on the floor or a worktop.
rt::Look onFloor(rt::Rect r, float strength = 0.32f) { return standing(r, strength); }

// Wall over a tiled splash-back, a chequered floor below floorY, all in the ceiling light.
rt::Look roomWalls(float floorY, float splashTop = -1) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, {kLeft, kBledTop, kWide, floorY - kBledTop}, p.wall);
  if (splashTop >= 0) {
    rect(out, {kLeft, splashTop, kWide, floorY - splashTop}, kEnamel);
    const rt::Rgb grout = mix(kEnamel, p.ink, 0.14f);
    for (float y = splashTop; y < floorY; y += 30) line(out, {kLeft, y}, {kLeft + kWide, y}, grout, 1);
    for (float x = kLeft; x < kLeft + kWide; x += 30) line(out, {x, splashTop}, {x, floorY}, grout, 1);
  }
  rect(out, {kLeft, floorY, kWide, kBledBottom - floorY}, p.floor);
  const float sq = 40;
  int row = 0;
  for (float y = floorY; y < kBledBottom; y += sq, ++row)
    for (float x = kLeft + ((row % 2) ? sq : 0); x < kLeft + kWide; x += 2 * sq)
      rect(out, {x, y, sq, std::min(sq, rt::kStageHeight - y)}, mix(p.floor, p.ink, 0.18f));
  light(out, floorY);
  rect(out, {kLeft, floorY - 8, kWide, 8}, mix(p.wood, p.woodDark, 0.3f));
  return out;
}

// ---- small things ------------------------------------------------------------------------

rt::Point at(rt::Rect r, float fx, float fy) { return {r.x + r.w * fx, r.y + r.h * fy}; }

// Shades the last shape drawn as the ceiling light falls on it.
void sideLit(rt::Look& out) { lightLast(out, kLight); }

// One coin, drawn as the bar draws the coins, filling the smaller side of r.
rt::Look coin(rt::Rect r) {
  const float s = std::min(r.w, r.h) / 0.6f;  // the icon's coin is 0.6 of its square
  const rt::Point c = r.centre();
  rt::Look out = onFloor({c.x - s * 0.3f, c.y + s * 0.14f, s * 0.6f, s * 0.2f});
  add(out, itemIcon({c.x - s / 2, c.y - s / 2, s, s}, ItemIcon::Coin, itemLook("Coins5").colour));
  return out;
}

// A small arrow pointing right across r.
void arrow(rt::Look& out, rt::Rect r, rt::Rgb ink) {
  const float y = r.y + r.h / 2, t = std::max(1.5f, r.w * 0.08f);
  rect(out, {r.x, y - t, r.w * 0.6f, 2 * t}, ink);
  polygon(out, {{r.x + r.w, y}, {r.x + r.w * 0.5f, y - r.w * 0.35f}, {r.x + r.w * 0.5f, y + r.w * 0.35f}}, ink);
}

// The recipe card on the fridge door and by the oven, drawn with the item bar's own pictures:
// the chocolate into the hot oven comes out melted; the cloth over the melted chocolate wipes
// it clean, and what it hid shows. Each line is a picture, a plus, a picture, an arrow and what
// comes of it: the bar's icons by their prefix, "+", ">" for the arrow, "" for a little oven.
constexpr std::array<float, 6> kRecipeColumns{0, 0.25f, 0.37f, 0.62f, 0.75f, 1};
constexpr const char* kRecipe[2][5] = {{"Choc35", "+", "", ">", "Choc45"}, {"Choc45", "+", "Cloth5", ">", "Choc55"}};

rt::Look recipeCard(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {r.x + 3, r.y + 4, r.w, r.h}, kBlack, 0.2f);
  rect(out, r, p.paper, 0xC9BFA8, 1);
  text(out, part(r, 0, 0.02f, 1, 0.14f), "Recipe", r.h * 0.1f, mix(p.accent, p.ink, 0.35f), rt::Align::Centre, true);
  for (int row = 0; row < 2; ++row)
    for (std::size_t col = 0; col < 5; ++col) {
      const rt::Rect c{r.x + r.w * kRecipeColumns[col], r.y + r.h * (0.18f + 0.41f * static_cast<float>(row)),
                       r.w * (kRecipeColumns[col + 1] - kRecipeColumns[col]), r.h * 0.38f};
      const std::string_view what = kRecipe[row][col];
      if (what == "+") {
        const rt::Point m = c.centre();
        const float d = c.w * 0.36f, t = c.w * 0.16f;
        line(out, {m.x - d, m.y}, {m.x + d, m.y}, p.ink, t);
        line(out, {m.x, m.y - d}, {m.x, m.y + d}, p.ink, t);
      } else if (what == ">") {
        arrow(out, inset(c, r.w * 0.015f), p.ink);
      } else if (what.empty()) {
        // A little oven, its window glowing hot.
        const rt::Rect o{c.x + c.w * 0.1f, c.y + c.h / 2 - c.w * 0.36f, c.w * 0.8f, c.w * 0.72f};
        roundRect(out, o, 2, kSteel, kSteelDark, 1);
        rect(out, part(o, 0.06f, 0.06f, 0.88f, 0.18f), 0x3A3F45);
        rect(out, part(o, 0.14f, 0.36f, 0.72f, 0.5f), 0xE8731E, kBlack, 1);
      } else {
        add(out, item(c, what));
      }
    }
  return out;
}

// ---- furniture ---------------------------------------------------------------------------

rt::Look handleBar(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, std::min(r.w, r.h) / 2, kSteel, kSteelDark, 1.5f);
  return out;
}

// Pine cupboard doors from x0 to x1 under a worktop at `top`, down to `bottom`: the units the
// oven, the sink and the drawers stand among.
void units(rt::Look& out, float x0, float x1, float top, float bottom) {
  const Palette& p = roomPalette();
  rect(out, {x0, top - 14, x1 - x0, 14}, 0x8C9A94, 0x56635D, 1.5f);
  const float n = std::max(1.0f, std::round((x1 - x0) / 190)), w = (x1 - x0) / n;
  for (float x = x0; x < x1 - 1; x += w) {
    const rt::Rect d{x + 3, top + 4, w - 6, bottom - top - 8};
    rect(out, d, p.wood, p.woodDark, 1.5f);
    sideLit(out);
    grain(out, d, mix(p.wood, p.woodDark, 0.25f));
    add(out, handleBar({d.x + d.w / 2 - 22, d.y + 16, 44, 8}));
  }
}

// A tall fridge. Shut: its door with a long handle and the recipe card under a magnet. Open:
// the lit inside with shelves, the door swung out to the right beyond r.
rt::Rect fridgeDoorOpen(rt::Rect r) { return {r.x + r.w + 2, r.y + 4, r.w * 0.46f, r.h - 8}; }

rt::Look fridgeShut(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.06f, kEnamel, kSteelDark, 2);
  sideLit(out);
  line(out, {r.x + 2, r.y + r.h * 0.3f}, {r.x + r.w - 2, r.y + r.h * 0.3f}, kSteelDark, 2);
  add(out, handleBar({r.x + r.w * 0.84f, r.y + r.h * 0.08f, r.w * 0.07f, r.h * 0.16f}));
  add(out, handleBar({r.x + r.w * 0.84f, r.y + r.h * 0.36f, r.w * 0.07f, r.h * 0.3f}));
  add(out, recipeCard(part(r, 0.06f, 0.38f, 0.74f, 0.36f)));
  ellipse(out, part(r, 0.04f, 0.365f, 0.08f, 0.045f), roomPalette().accent);  // the magnet holding it
  return out;
}

// The open fridge's shelves, with a milk carton and two jars so they are not bare, in
// thousandths of its inside.
constexpr Piece kFridgeShelves[] = {
    {rt::PrimKind::Line, 0, 280, 1000, 0, kSteelDark, 0, 2},
    {rt::PrimKind::Rect, 0, 460, 1000, 11, 0xB8D4E0},
    {rt::PrimKind::Rect, 0, 660, 1000, 11, 0xB8D4E0},
    {rt::PrimKind::Rect, 100, 320, 140, 140, kWhite, kSteelDark, 1},
    {rt::PrimKind::RoundRect, 620, 340, 180, 120, 0xE0814A, kSteelDark, 1, 4},
    {rt::PrimKind::RoundRect, 300, 700, 400, 240, 0xA9D18E, kSteelDark, 1, 6},
};

rt::Look fridgeOpenBody(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.06f, kEnamel, kSteelDark, 2);
  const rt::Rect in = inset(r, r.w * 0.07f);
  // Lit from the lamp at its top.
  rect(out, in, 0xEAF6FB, mix(kSteelDark, kWhite, 0.3f), 1.5f);
  verticalFill(out, kWhite, 0xBFD6E0);
  pieces(out, in, kFridgeShelves);
  glow(out, part(in, 0.1f, -0.05f, 0.8f, 0.4f), kWhite, 0.7f);
  return out;
}

rt::Look fridgeDoorLook(rt::Rect r) {
  const rt::Rect d = fridgeDoorOpen(r);
  rt::Look out;
  shapeIn(out, d, {0, 0, 1, 0.05f, 1, 0.95f, 0, 1}, kEnamel, kSteelDark, 2);
  for (float fy : {0.35f, 0.6f, 0.82f})
    rect(out, {d.x + d.w * 0.12f, d.y + d.h * fy, d.w * 0.76f, d.h * 0.05f}, 0xB8D4E0, kSteelDark, 1);
  return out;
}

rt::Look closetShut(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  const rt::Rect leaf = inset(r, std::max(3.0f, r.w * 0.04f));
  rect(out, leaf, p.wood, mix(p.wood, p.woodDark, 0.5f), 1.5f);
  sideLit(out);
  grain(out, leaf, mix(p.wood, p.woodDark, 0.22f));
  const rt::Rgb panel = mix(p.woodDark, p.wood, 0.5f);
  outline(out, part(leaf, 0.14f, 0.06f, 0.72f, 0.4f), panel, 2);
  outline(out, part(leaf, 0.14f, 0.52f, 0.72f, 0.42f), panel, 2);
  // The keyhole the key from the cake opens.
  const float k = std::max(3.0f, leaf.w * 0.06f);
  const rt::Point c{leaf.x + leaf.w * 0.88f, leaf.y + leaf.h * 0.5f};
  roundRect(out, {c.x - k, c.y - k * 1.6f, k * 2, k * 3.2f}, k * 0.6f, kGold, kGoldDark, 1);
  ellipse(out, {c.x - k * 0.4f, c.y - k * 0.9f, k * 0.8f, k * 0.8f}, kBlack);
  rect(out, {c.x - k * 0.2f, c.y - k * 0.3f, k * 0.4f, k * 1.1f}, kBlack);
  return out;
}

rt::Rect closetDoorOpen(rt::Rect r) { return {r.x - r.w * 0.36f, r.y + 4, r.w * 0.34f, r.h - 8}; }

rt::Look closetOpenBody(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  const rt::Rect in = inset(r, r.w * 0.05f);
  // The light reaches in from the open door and fades towards the back and the top.
  rect(out, in, mix(p.wood, p.woodDark, 0.6f));
  radialFill(out, at(in, 0.1f, 0.9f), in.w * 1.1f, in.h * 0.9f, mix(p.wood, p.woodDark, 0.35f), mix(p.woodDark, kBlack, 0.4f));
  for (float fy : {0.3f, 0.56f, 0.82f}) rect(out, {in.x, in.y + in.h * fy, in.w, 8}, p.wood, p.woodDark, 1);
  // Jars on the shelves.
  for (float fx : {0.1f, 0.32f})
    roundRect(out, {in.x + in.w * fx, in.y + in.h * 0.16f, in.w * 0.16f, in.h * 0.14f}, 4, 0xF2D9A6);
  roundRect(out, part(in, 0.6f, 0.66f, 0.28f, 0.16f), 4, 0xD46A4A);
  return out;
}

rt::Look closetDoorLook(rt::Rect r) {
  const Palette& p = roomPalette();
  const rt::Rect d = closetDoorOpen(r);
  rt::Look out;
  shapeIn(out, d, {0, 0.05f, 1, 0, 1, 1, 0, 0.95f}, mix(p.wood, kWarm, 0.2f), p.woodDark, 2);
  shapeIn(out, d, {0.2f, 0.12f, 0.8f, 0.08f, 0.8f, 0.46f, 0.2f, 0.47f}, mix(p.wood, p.woodDark, 0.2f));
  return out;
}

// Where the three-wheel lock stands on the upper drawer's front.
rt::Rect lockPanel(rt::Rect front) {
  const float h = std::max(18.0f, front.h * 0.44f), w = h * 2.4f;
  return {front.x + (front.w - w) / 2, front.y + (front.h - h) / 2, w, h};
}

// The lock on the upper drawer, its wheels on `digits`; too small to read, its wheels are dark.
rt::Look drawerLock(rt::Rect front, std::string_view digits) {
  rt::Look out;
  const rt::Rect panel = lockPanel(front);
  roundRect(out, panel, 5, 0x3A3F45, kBlack, 1.5f);
  const float cw = (panel.w - 8) / 3;
  for (int i = 0; i < 3; ++i) {
    const rt::Rect c{panel.x + 4 + static_cast<float>(i) * cw, panel.y + 3, cw - 3, panel.h - 6};
    const bool legible = c.h >= 24;
    roundRect(out, c, 3, legible ? kEnamel : 0x23272B);
    if (legible) text(out, c, digits.substr(static_cast<std::size_t>(i), 1), std::min(c.h * 0.8f, 24.0f), 0x222222);
  }
  return out;
}

// The lock as it stands once solved, laid over the drawer's front where it shows.
rt::NodeDef openLock(rt::Rect front, const Room5Content& c) {
  rt::NodeDef d = rt::picture("lockopen_5", lockPanel(front), drawerLock(front, c.lockCombination));
  d.visible = false;
  return d;
}

// A drawer's front with its knobs; the upper one carries the lock.
rt::Look drawerFrontLook(rt::Rect f, bool locked, std::string_view digits) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, f, p.wood, p.woodDark, 2);
  const rt::Rect face = inset(f, std::max(3.0f, f.h * 0.08f));
  rect(out, face, mix(p.wood, kWhite, 0.08f));
  sideLit(out);
  grain(out, face, mix(p.wood, p.woodDark, 0.2f));
  if (locked) add(out, drawerLock(f, digits));
  const float k = std::max(6.0f, f.h * 0.16f);
  for (float fx : {0.12f, 0.88f})
    ellipse(out, {f.x + f.w * fx - k / 2, f.y + f.h / 2 - k / 2, k, k}, kSteel, kSteelDark, 1);
  return out;
}

// The inside of a pulled-out drawer, seen from above, where its front stood: darker at the back.
rt::Look drawerInside(rt::Rect where) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, where, mix(p.wood, p.woodDark, 0.55f));
  rect(out, inset(where, 8), mix(p.wood, kWhite, 0.25f));
  verticalFill(out, mix(p.wood, p.woodDark, 0.4f), mix(p.wood, kWhite, 0.3f));
  return out;
}

rt::Look ovenBody(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.04f, kSteel, kSteelDark, 2);
  sideLit(out);
  const rt::Rect panel = part(r, 0.04f, 0.03f, 0.92f, 0.16f);
  rect(out, panel, 0x3A3F45);
  for (int i = 0; i < 4; ++i) {
    const float s = panel.h * 0.62f;
    const rt::Rect k{panel.x + panel.w * (0.12f + 0.2f * static_cast<float>(i)), panel.y + (panel.h - s) / 2, s, s};
    ellipse(out, k, kEnamel, kBlack, 1);
    line(out, k.centre(), {k.centre().x, k.y + s * 0.12f}, kBlack, std::max(1.5f, s * 0.12f));
  }
  // The clock glows orange at the right.
  rect(out, part(panel, 0.88f, 0.3f, 0.09f, 0.4f), 0xF08A24);
  return out;
}

rt::Look ovenDoorShut(rt::Rect d) {
  rt::Look out;
  roundRect(out, d, d.w * 0.03f, kSteel, kSteelDark, 2);
  sideLit(out);
  roundRect(out, part(d, 0.1f, 0.2f, 0.8f, 0.62f), 6, kOvenGlass, kBlack, 1.5f);
  // The ceiling light caught in the glass.
  linearFill(out, at(d, 0.1f, 0.2f), 0x5A5A66, at(d, 0.5f, 0.82f), kOvenGlass);
  add(out, handleBar(part(d, 0.1f, 0.05f, 0.8f, 0.08f)));
  return out;
}

rt::Look ovenInsideLook(rt::Rect in) {
  rt::Look out;
  // The hot inside, glowing from the element at its top.
  rect(out, in, 0x2C2C2C, kBlack, 2);
  radialFill(out, at(in, 0.5f, 0.05f), in.w * 0.8f, in.h, 0x8A4A20, 0x241A16);
  for (float fy : {0.55f, 0.58f})
    line(out, {in.x + 6, in.y + in.h * fy + 30}, {in.x + in.w - 6, in.y + in.h * fy + 30}, kSteel, 2);
  for (float fx = 0.1f; fx < 0.95f; fx += 0.1f)
    line(out, {in.x + in.w * fx, in.y + in.h * 0.55f + 30}, {in.x + in.w * fx, in.y + in.h * 0.58f + 30}, kSteel, 2);
  line(out, {in.x + 14, in.y + 14}, {in.x + in.w - 14, in.y + 14}, 0xFF6A2A, 4);
  return out;
}

rt::Look ovenDoorOpenLook(rt::Rect d) {
  rt::Look out;
  shapeIn(out, d, {0.05f, 0, 0.95f, 0, 1, 1, 0, 1}, kSteel, kSteelDark, 2);
  shapeIn(out, d, {0.14f, 0.12f, 0.86f, 0.12f, 0.9f, 0.8f, 0.1f, 0.8f}, kOvenGlass);
  add(out, handleBar({d.x + d.w * 0.1f, d.y + d.h - 12, d.w * 0.8f, 10}));
  return out;
}

rt::Look plateRack(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  // Two shelves on brackets, plates standing on the upper one, cups on the lower one.
  const rt::Rect upper = part(r, 0, 0.42f, 1, 0.06f), lower = part(r, 0, 0.9f, 1, 0.06f);
  for (float fx : {0.04f, 0.92f}) rect(out, part(r, fx, 0.05f, 0.04f, 0.91f), p.woodDark);
  for (int i = 0; i < 5; ++i) {
    const rt::Rect pl = part(r, 0.1f + 0.16f * static_cast<float>(i), 0.04f, 0.15f, 0.38f);
    ellipse(out, pl, kEnamel, kSteelDark, 1.5f);
    ellipse(out, inset(pl, pl.w * 0.2f), i % 2 ? 0xA9D6E5 : 0xF4C6A5);
  }
  rect(out, upper, p.wood, p.woodDark, 1.5f);
  sideLit(out);
  for (int i = 0; i < 3; ++i) {
    const rt::Rect cup = part(r, 0.1f + 0.2f * static_cast<float>(i), 0.68f, 0.12f, 0.22f);
    roundRect(out, cup, 4, i == 1 ? p.accent : 0x5FA8A0, kSteelDark, 1);
    sideLit(out);
  }
  rect(out, lower, p.wood, p.woodDark, 1.5f);
  sideLit(out);
  return out;
}

rt::Look sinkLook(rt::Rect r, bool closeUp) {
  rt::Look out;
  // The tap stands behind the basin.
  const float t = r.w * 0.07f;
  const rt::Point base{r.x + r.w / 2, r.y + r.h * 0.34f};
  rect(out, {base.x - t / 2, r.y, t, r.h * 0.34f}, kSteel, kSteelDark, 1);
  rect(out, {base.x - t / 2, r.y, r.w * 0.2f, t * 0.8f}, kSteel, kSteelDark, 1);
  rect(out, {base.x + r.w * 0.2f - t * 0.8f, r.y, t * 0.8f, t * 1.6f}, kSteel, kSteelDark, 1);
  const rt::Rect bowl = part(r, 0.04f, 0.34f, 0.92f, 0.62f);
  roundRect(out, bowl, bowl.h * 0.2f, kSteel, kSteelDark, 2);
  sideLit(out);
  roundRect(out, inset(bowl, bowl.h * (closeUp ? 0.08f : 0.12f)), bowl.h * 0.16f, mix(kSteel, kSteelDark, 0.35f));
  verticalFill(out, mix(kSteelDark, kBlack, 0.2f), mix(kSteel, kWhite, 0.2f));  // the far side in shade
  ellipse(out, {bowl.x + bowl.w * 0.3f, bowl.y + bowl.h * 0.55f, bowl.h * 0.14f, bowl.h * 0.1f}, kSteelDark);
  return out;
}

// A smiling cook in a tall white hat, a moustache his pride, in thousandths of the canvas.
constexpr Piece kCook[] = {
    {rt::PrimKind::Ellipse, 140, 700, 720, 300, kWhite, 0xB0B0B0, 1},
    {rt::PrimKind::Rect, 140, 850, 720, 150, kWhite},
    {rt::PrimKind::Ellipse, 300, 340, 400, 360, 0xF0C8A0, 0x9A6B45, 1},
    {rt::PrimKind::RoundRect, 300, 80, 400, 280, kWhite, 0xB0B0B0, 1, 8},
    {rt::PrimKind::Ellipse, 240, 40, 520, 160, kWhite, 0xB0B0B0, 1},
    {rt::PrimKind::Ellipse, 390, 460, 50, 50, 0x2B2B2B},
    {rt::PrimKind::Ellipse, 560, 460, 50, 50, 0x2B2B2B},
    {rt::PrimKind::Line, 420, 580, 160, 0, 0x9A3B2B, 0, 2},
    {rt::PrimKind::Ellipse, 380, 530, 240, 40, 0x5A3A22},
};

rt::Look chefPortrait(rt::Rect r) {
  rt::Look out = pictureFrame(r, 0xF7E7C6, roomPalette());
  pieces(out, frameCanvas(r), kCook);
  return out;
}

rt::Look kitchenTable(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out = onFloor({r.x - 16, r.y + r.h - 14, r.w + 32, 24}, 0.35f);
  const float top = r.h * 0.16f, leg = r.w * 0.05f;
  for (float fx : {0.04f, 0.91f}) rect(out, {r.x + r.w * fx, r.y + top, leg, r.h - top}, p.woodDark);
  rect(out, {r.x + r.w * 0.08f, r.y + top, r.w * 0.84f, r.h * 0.12f}, mix(p.wood, p.woodDark, 0.4f));
  roundRect(out, {r.x, r.y, r.w, top}, 4, p.wood, p.woodDark, 2);
  sideLit(out);
  // A checked cloth runner down the middle.
  rect(out, {r.x + r.w * 0.3f, r.y + 2, r.w * 0.4f, top - 4}, 0xE8E2D2);
  return out;
}

// A kitchen chair seen from the side of its back, in thousandths of its rectangle.
constexpr rt::Rgb kPine = 0xC99A5B, kPineDark = 0x6E4A24, kPineDeep = blend(kPineDark, kBlack, 0.2f);
constexpr Piece kChair[] = {
    {rt::PrimKind::Rect, 80, 0, 80, 1000, kPineDark},
    {rt::PrimKind::Rect, 840, 0, 80, 500, kPineDark},
    {rt::PrimKind::Rect, 80, 100, 840, 45, kPine, kPineDark, 1},
    {rt::PrimKind::Rect, 80, 220, 840, 45, kPine, kPineDark, 1},
    {rt::PrimKind::Rect, 80, 340, 840, 45, kPine, kPineDark, 1},
    {rt::PrimKind::RoundRect, 0, 480, 1000, 80, kPine, kPineDark, 2, 3},
    {rt::PrimKind::Rect, 840, 500, 80, 500, kPineDark},
    {rt::PrimKind::Rect, 300, 550, 64, 400, kPineDeep},
    {rt::PrimKind::Rect, 620, 550, 64, 400, kPineDeep},
    {rt::PrimKind::RoundRect, 20, 420, 960, 80, 0x3F7F9C, 0, 0, 4},
};

rt::Look chair(rt::Rect r) {
  rt::Look out = onFloor({r.x - 6, r.y + r.h - 12, r.w + 12, 20});
  const std::size_t from = out.size();
  pieces(out, r, kChair);
  sideLight(out, from, r.x, r.x + r.w, kLight.x, 0.2f);
  return out;
}

// A round cake on its plate; cut, a wedge is gone and what it hid shows in the sponge.
rt::Look cake(rt::Rect r, bool cut) {
  rt::Look out = onFloor(part(r, -0.04f, 0.76f, 1.08f, 0.3f));
  ellipse(out, part(r, 0, 0.7f, 1, 0.3f), kEnamel, kSteelDark, 2);
  const rt::Rect body = part(r, 0.1f, 0.22f, 0.8f, 0.62f);
  const float capH = body.h * 0.36f;
  ellipse(out, {body.x, body.y + body.h - capH, body.w, capH}, kCakePink, mix(kCakePink, kBlack, 0.2f), 1.5f);
  rect(out, {body.x + 1, body.y + capH / 2, body.w - 2, body.h - capH}, kCakePink);
  horizontalFill(out, mix(kCakePink, kWarm, 0.3f), mix(kCakePink, kBlack, 0.15f));
  ellipse(out, {body.x, body.y, body.w, capH}, kCream, mix(kCakePink, kBlack, 0.2f), 1.5f);
  // Cream dots and cherries round the top.
  for (int i = 0; i < 7; ++i) {
    const float fx = 0.1f + 0.13f * static_cast<float>(i);
    ellipse(out, {body.x + body.w * fx - 6, body.y + capH * 0.35f - 6 + (i % 2) * 6, 14, 14}, 0xD2223A);
  }
  if (cut) {
    // A wedge cut from the front, down to the plate: the cut faces in sponge and jam, and the
    // slice lying beside the cake.
    const float cx = body.x + body.w / 2, topY = body.y + capH / 2;
    const float l = body.x + body.w * 0.28f, rr = body.x + body.w * 0.74f;
    const float front = body.y + capH * 0.95f, bottom = body.y + body.h - capH * 0.25f;
    const rt::Rgb crumb = mix(kSponge, kBlack, 0.3f);
    polygon(out, {{l, front}, {cx, topY}, {rr, front}, {rr, bottom}, {l, bottom}}, mix(kSponge, kBlack, 0.12f), crumb,
            1.5f);
    polygon(out, {{l, front}, {cx, topY}, {rr, front}}, kCream, crumb, 1);
    line(out, {l + 4, (front + bottom) / 2}, {rr - 4, (front + bottom) / 2}, 0xB0304A, 4);
    const rt::Rect s = part(r, 0.78f, 0.62f, 0.22f, 0.2f);
    polygon(out, {{s.x, s.y + s.h}, {s.x + s.w * 0.25f, s.y}, {s.x + s.w, s.y + s.h}}, kSponge, crumb, 1.5f);
    line(out, {s.x + s.w * 0.06f, s.y + s.h * 0.72f}, {s.x + s.w * 0.8f, s.y + s.h * 0.72f}, 0xB0304A, 3);
  }
  return out;
}

rt::Look slotPanel(rt::Rect r, bool closeUp) {
  rt::Look out;
  roundRect(out, r, std::max(4.0f, r.w * 0.04f), 0x4A5058, kBlack, 2);
  roundRect(out, inset(r, std::max(3.0f, r.w * 0.03f)), std::max(3.0f, r.w * 0.03f), 0x5D646D);
  sideLit(out);
  if (closeUp) return out;
  // In the door, small: a card slot over a coin slot.
  rect(out, part(r, 0.15f, 0.2f, 0.7f, 0.08f), kBlack);
  rect(out, part(r, 0.42f, 0.55f, 0.16f, 0.2f), kBlack);
  ellipse(out, part(r, 0.3f, 0.82f, 0.4f, 0.1f), kGold);
  return out;
}

// The kitchen's back door, painted, glazed above on the garden, with the slot panel that takes
// a card and four coins.
constexpr rt::Rgb kDoorPaint = 0x6E9E94;

void garden(rt::Look& out, rt::Rect r) {
  rect(out, r, 0x9FD0EC);
  verticalFill(out, 0x9FD0EC, 0xE4F3E6);
  shapeIn(out, r, {0, 0.62f, 0.5f, 0.55f, 1, 0.6f, 1, 1, 0, 1}, 0x7DB86E);
}

rt::Look doorWithSlot(rt::Rect r) {
  rt::Look out;
  const rt::Rect leaf = doorLeaf(r);
  rect(out, leaf, kDoorPaint, mix(kDoorPaint, kBlack, 0.35f), 1.5f);
  sideLit(out);
  // Glazed above, on the garden.
  const rt::Rect glass = part(leaf, 0.14f, 0.06f, 0.72f, 0.28f);
  garden(out, glass);
  const float bar = std::max(2.0f, leaf.w * 0.03f);
  outline(out, glass, kEnamel, bar);
  line(out, at(glass, 0.5f, 0), at(glass, 0.5f, 1), kEnamel, bar);
  add(out, slotPanel({leaf.x + leaf.w * 0.66f, leaf.y + leaf.h * 0.4f, leaf.w * 0.26f, leaf.h * 0.22f}, false));
  const float k = std::max(5.0f, leaf.w * 0.08f);
  ellipse(out, {leaf.x + leaf.w * 0.2f - k / 2, leaf.y + leaf.h * 0.5f, k, k}, kSteel, kSteelDark, 1);
  return out;
}

rt::Look roomDoor(rt::Rect r) {
  rt::Look out;
  rect(out, r, kEnamel, mix(kEnamel, kSteelDark, 0.5f), 1.5f);  // the white frame
  sideLit(out);
  add(out, doorWithSlot(r));
  return out;
}

// ---- the clue ----------------------------------------------------------------------------

void checkContent(const Room5Content& c) {
  auto digits = [](std::string_view s) {
    return s.size() == 3 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
  };
  if (!digits(c.lockStart) || !digits(c.lockCombination))
    throw std::invalid_argument("room 5's drawer lock has three wheels of digits: start \"" + std::string(c.lockStart) +
                                "\", combination \"" + std::string(c.lockCombination) + "\"");
  for (std::size_t i = 0; i < 3; ++i)
    if (c.lockCombination[i] < c.lockStart[i])
      throw std::invalid_argument("room 5's wheel " + std::to_string(i + 1) + " would have to wrap past 9 to reach " +
                                  std::string(1, c.lockCombination[i]));
  if (c.lockCombination == c.lockStart) throw std::invalid_argument("room 5's lock would stand open as placed");
}

// ---- screens -----------------------------------------------------------------------------

rt::NodeDef backHotspot(std::string_view name) { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

void mainView(rt::Stage& stage, const Room5Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, 150);
  // The ceiling light over the counter, the room's one lamp.
  line(bg, {kLight.x, 0}, {kLight.x, 26}, p.ink, 2);
  polygon(bg, {{kLight.x - 14, 26}, {kLight.x + 14, 26}, {kLight.x + 30, 46}, {kLight.x - 30, 46}}, p.fabric,
          mix(p.fabric, kBlack, 0.4f), 1.5f);
  glow(bg, {kLight.x - 90, 10, 180, 90}, kWarm, 0.7f);
  ellipse(bg, {kLight.x - 12, 40, 24, 12}, kWarm);
  // The counter the oven, the sink and the drawers stand in, and the clock over the drawers.
  rect(bg, {kMainCounter.x, kMainCounter.y, kMainCounter.w, 16}, 0x8C9A94, 0x56635D, 1.5f);
  rect(bg, kMainUnder, p.wood, p.woodDark, 1.5f);
  sideLit(bg);
  add(bg, handleBar({kMainUnder.x + kMainUnder.w * 0.4f, kMainUnder.y + 12, kMainUnder.w * 0.2f, 6}));
  ellipse(bg, {500, 64, 72, 72}, kWhite, p.ink, 3);
  line(bg, {536, 100}, {536, 76}, p.ink, 3);
  line(bg, {536, 100}, {552, 108}, p.ink, 3);
  add(bg, onFloor({kMainDoor.x - 8, kMainDoor.y + kMainDoor.h - 8, kMainDoor.w + 16, 18}));
  add(bg, onFloor({kMainFridge.x - 8, kMainFridge.y + kMainFridge.h - 10, kMainFridge.w + 16, 20}));
  add(bg, onFloor({kMainCloset.x - 6, kMainCloset.y + kMainCloset.h - 8, kMainCloset.w + 12, 16}));
  add(bg, onFloor({kMainCounter.x - 8, kMainFloorY - 8, kMainCounter.w + 16, 16}));
  rt::ScreenDef& s = begin(stage, 115, "Kitchen", std::move(bg));

  rt::Look drawers;
  rect(drawers, kMainDrawers, p.woodDark);
  const rt::Rect upper = part(kMainDrawers, 0.05f, 0.05f, 0.9f, 0.42f);
  add(drawers, drawerFrontLook(upper, true, c.lockStart));
  add(drawers, drawerFrontLook(part(kMainDrawers, 0.05f, 0.53f, 0.9f, 0.42f), false, c.lockStart));
  rt::Look oven = ovenBody(kMainOven);
  add(oven, ovenDoorShut(part(kMainOven, 0.06f, 0.22f, 0.88f, 0.74f)));
  rt::Look table = kitchenTable({kMainTable.x, kMainTable.y + 26, kMainTable.w * 0.74f, kMainTable.h - 26});
  add(table, cake({kMainTable.x + 40, kMainTable.y, 80, 36}, false));
  add(table, chair({kMainTable.x + kMainTable.w * 0.76f, kMainTable.y, kMainTable.w * 0.24f, kMainTable.h}));

  s.things = {
      rt::hotspot("rack_5", kMainRack, plateRack(kMainRack)),
      rt::hotspot("sink_5", kMainSink, sinkLook(kMainSink, false)),
      rt::hotspot("closet1_5", kMainCloset, closetShut(kMainCloset)),
      rt::hotspot("drwrs1_5", kMainDrawers, std::move(drawers)),
      rt::hotspot("oven1_5", kMainOven, std::move(oven)),
      rt::hotspot("door1_5", kMainDoor, roomDoor(kMainDoor)),
      rt::hotspot("fridge1_5", kMainFridge, fridgeShut(kMainFridge)),
      rt::hotspot("portrait_5", kMainPortrait, chefPortrait(kMainPortrait)),
      rt::hotspot("table1_5", kMainTable, std::move(table)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
}

void fridgeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool chocThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, 210);
  add(bg, onFloor({kFridge.x - 16, kFridge.y + kFridge.h - 14, kFridge.w + 32, 28}));
  add(bg, pictureFrame({70, 60, 110, 90}, 0xFFE9B0, p));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (!open) {
    s.things.push_back(rt::hotspot("openfridge_5", kFridge, fridgeShut(kFridge)));
    return;
  }
  add(s.background, fridgeOpenBody(kFridge));
  if (chocThere) s.things.push_back(rt::hotspot("getchoc1_5", kFridgeChoc, lyingItem(kFridgeChoc, "Choc15", 100)));
  s.things.push_back(rt::hotspot("closefridge_5", fridgeDoorOpen(kFridge), fridgeDoorLook(kFridge)));
}

void portraitView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(440);
  add(bg, chefPortrait(kPortrait));
  // The little shelf under the portrait.
  rect(bg, {kPortrait.x + 40, kPortraitCoin.y + kPortraitCoin.h - 6, kPortrait.w - 80, 10}, p.wood, p.woodDark, 1.5f);
  sideLit(bg);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (coinThere) s.things.push_back(rt::hotspot("getcoin3_5", kPortraitCoin, coin(inset(kPortraitCoin, 2))));
}

// The table seen from the side of the chair: in place, pulled out (cloth beneath or not).
void tableView(rt::Stage& stage, int n, std::string_view caption, bool chairMoved, bool clothThere) {
  rt::Look bg = roomWalls(330, 120);
  add(bg, kitchenTable(kTable));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  s.things.push_back(rt::hotspot("cakeplate_5", kCakePlate, cake(kCakePlate, false)));
  if (!chairMoved) {
    s.things.push_back(rt::hotspot("chair_5", kChairIn, chair(kChairIn)));
    return;
  }
  if (clothThere) {
    s.things.push_back(rt::hotspot("getcloth_5", kCloth, lyingItem(kCloth, "Cloth5", 86)));
    add(s.background, chair(kChairOut));
  } else {
    s.things.push_back(rt::hotspot("chair2_5", kChairOut, chair(kChairOut)));
  }
}

void cakeView(rt::Stage& stage, int n, std::string_view caption, bool cut, bool keyThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470, 180);
  // The table top, its grain running away from the viewer.
  rect(bg, {kLeft, 300, kWide, 180}, p.wood);
  verticalFill(bg, mix(p.wood, p.woodDark, 0.45f), mix(p.wood, kWarm, 0.2f));
  for (float x = -140; x < 960; x += 70) line(bg, {x + 60, 300}, {x * 1.3f - 60, 480}, mix(p.wood, p.woodDark, 0.3f), 1.5f);
  line(bg, {kLeft, 300}, {kLeft + kWide, 300}, p.woodDark, 3);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn13"));
  if (!cut) {
    s.things.push_back(rt::hotspot("cutcake_5", kCake, cake(kCake, false)));
    return;
  }
  add(s.background, cake(kCake, true));
  if (keyThere) s.things.push_back(rt::hotspot("getkey_5", kCakeKey, lyingItem(kCakeKey, "Key5", 128)));
}

void closetView(rt::Stage& stage, int n, std::string_view caption, bool open, bool chocThere) {
  rt::Look bg = roomWalls(420, 105);
  // The counter on its right, as it stands in the kitchen.
  units(bg, 524, kLeft + kWide, 206, 420);
  add(bg, onFloor({kCloset.x - 14, kCloset.y + kCloset.h - 12, kCloset.w + 28, 24}));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (!open) {
    s.things.push_back(rt::hotspot("opencloset_5", kCloset, closetShut(kCloset)));
    return;
  }
  add(s.background, closetOpenBody(kCloset));
  s.things.push_back(rt::hotspot("closecloset_5", closetDoorOpen(kCloset), closetDoorLook(kCloset)));
  if (chocThere) s.things.push_back(rt::hotspot("getchoc2_5", kClosetChoc, lyingItem(kClosetChoc, "Choc25", 100)));
}

// The chest of drawers; `open` is 0 (both shut), 1 (the locked upper one) or 2 (the lower one).
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room5Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360, 40);
  // The chest under the worktop, which runs on to the sink on the left.
  add(bg, onFloor({kChest.x - 20, kChest.y + kChest.h - 12, kChest.w + 40, 24}));
  rect(bg, kChest, p.woodDark);
  rect(bg, {kLeft, kChest.y - 12, kChest.x + kChest.w + 10 - kLeft, 14}, 0x8C9A94, 0x56635D, 1.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  auto front = [&](rt::Rect r, bool locked, std::string_view digits) { return drawerFrontLook(r, locked, digits); };
  if (open != 1) {
    s.things.push_back(rt::hotspot("opendrwr1_5", kDrawer1, front(kDrawer1, true, c.lockStart)));
    s.things.push_back(openLock(kDrawer1, c));
  }
  if (open == 0) {
    s.things.push_back(rt::hotspot("opendrwr2_5", kDrawer2, front(kDrawer2, false, c.lockStart)));
    return;
  }
  const rt::Rect shutFront = open == 1 ? kDrawer1 : kDrawer2;
  const rt::Rect out = open == 1 ? kDrawer1Out : kDrawer2Out;
  add(s.background, drawerInside({shutFront.x, shutFront.y, shutFront.w, out.y - shutFront.y}));
  // Only a solved lock lets the upper drawer out: it stands on the combination.
  s.things.push_back(rt::hotspot("closedrwr_5", out, front(out, open == 1, c.lockCombination)));
  if (!itemThere) return;
  if (open == 1)
    s.things.push_back(rt::hotspot("getcard_5", kCard, lyingItem(kCard, "Card5", 110)));
  else
    s.things.push_back(rt::hotspot("getknife_5", kKnife, lyingItem(kKnife, "Knife5", 150)));
}

rt::Rect wheelRect(int k) {
  return {kWheelLeft + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}

void lockView(rt::Stage& stage, const Room5Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470, 0);
  // The upper drawer's front close up, in the chest under the worktop, with the lock's plate in
  // its middle.
  rect(bg, {kLeft, 0, kWide, 22}, 0x8C9A94, 0x56635D, 1.5f);
  rect(bg, {30, 22, 670, 458}, p.woodDark);
  const rt::Rect front{50, 40, 630, 370};
  add(bg, drawerFrontLook(front, false, ""));
  const rt::Rect plate{wheelRect(1).x - 20, kWheelTop - 40, wheelRect(3).x + kWheelW + 20 - (wheelRect(1).x - 20),
                       kWheelH + 70};
  roundRect(bg, plate, 18, 0x3A3F45, kBlack, 3);
  verticalFill(bg, 0x50565E, 0x2A2E33);
  text(bg, {plate.x, plate.y + 4, plate.w, 30}, "Drawer lock", 22, kEnamel, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 135, "Drawer lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn14"));
  const rt::TextStyle digits{.fontSize = 72, .ink = 0x222222, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 3; ++k) {
    const rt::Rect w = wheelRect(k);
    rt::Look wheel;
    roundRect(wheel, w, 14, kSteel, kSteelDark, 2);
    sideLit(wheel);
    roundRect(wheel, {w.x + 12, w.y + 40, w.w - 24, w.h - 80}, 10, kEnamel, kSteelDark, 2);
    // The step arrow: each tap turns the wheel one digit on.
    polygon(wheel, {{w.x + w.w / 2, w.y + 8}, {w.x + w.w / 2 + 18, w.y + 30}, {w.x + w.w / 2 - 18, w.y + 30}},
            0x3A3F45);
    for (float dy : {w.h - 30.0f, w.h - 22.0f, w.h - 14.0f})
      line(wheel, {w.x + 24, w.y + dy}, {w.x + w.w - 24, w.y + dy}, kSteelDark, 2);
    s.things.push_back(rt::hotspot(numbered("lockbtn", k, "_5"), w, std::move(wheel)));
    // Over the wheel, so it shows; a display takes no tap of its own, so the wheel gets it.
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_5"), {w.x + 12, w.y + 40, w.w - 24, w.h - 80},
                                       std::string(1, c.lockStart[static_cast<std::size_t>(k - 1)]), digits));
  }
}

// The oven: shut, or open with nothing, the chocolate, or the melted chocolate and its coin.
enum class InOven { Shut, Empty, Bars, Melted };

void ovenView(rt::Stage& stage, int n, std::string_view caption, InOven what) {
  rt::Look bg = roomWalls(420, 0);
  // The units either side under the worktop; the recipe card taped to the left one.
  units(bg, kLeft, kOven.x, kOven.y, 420);
  units(bg, kOven.x + kOven.w, kLeft + kWide, kOven.y, 420);
  add(bg, recipeCard({44, 86, 172, 150}));
  add(bg, ovenBody(kOven));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (what == InOven::Shut) {
    s.things.push_back(rt::hotspot("openoven_5", kOvenDoor, ovenDoorShut(kOvenDoor)));
    return;
  }
  rt::Look inside = ovenInsideLook(kOvenInside);
  if (what == InOven::Empty)
    s.things.push_back(rt::hotspot("oven2_5", kOvenInside, std::move(inside)));
  else
    add(s.background, inside);
  s.things.push_back(rt::hotspot("closeoven_5", kOvenDoorOpen, ovenDoorOpenLook(kOvenDoorOpen)));
  if (what == InOven::Bars) {
    s.things.push_back(rt::hotspot("oven3_5", kOvenChoc, lyingItem(kOvenChoc, "Choc35", 150)));
  } else if (what == InOven::Melted) {
    rt::Look melted = lyingItem({kOvenChoc.x, kOvenChoc.y, kOvenChoc.w * 0.7f, kOvenChoc.h}, "Choc45", 118);
    add(melted, coin({kOvenChoc.x + kOvenChoc.w * 0.7f, kOvenChoc.y + 8, kOvenChoc.w * 0.3f, kOvenChoc.h - 16}));
    s.things.push_back(rt::hotspot("oven4_5", kOvenChoc, std::move(melted)));
  }
}

void rackView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  rt::Look bg = roomWalls(480, 0);
  // The rack hangs over the sink: its tap and the worktop below.
  rect(bg, {kLeft, 440, kWide, 40}, 0x8C9A94, 0x56635D, 1.5f);
  rect(bg, {378, 386, 24, 56}, kSteel, kSteelDark, 1);
  sideLit(bg);
  add(bg, onFloor({kRack.x, kRack.y + kRack.h - 14, kRack.w, 30}, 0.2f));
  add(bg, plateRack(kRack));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (coinThere) s.things.push_back(rt::hotspot("getcoin1_5", kRackCoin, coin(inset(kRackCoin, 6))));
}

void sinkView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  rt::Look bg = roomWalls(470, 0);
  // The worktop round the basin, darker towards the wall.
  rect(bg, {kLeft, 230, kWide, 250}, 0x8C9A94, 0x56635D, 2);
  verticalFill(bg, 0x76847E, 0xA3B0AA);
  add(bg, sinkLook({kBasin.x, kBasin.y - 170, kBasin.w, kBasin.h + 170}, true));
  // A sponge and a bottle of washing-up liquid by the sink.
  roundRect(bg, {560, 250, 80, 40}, 8, 0xF2D04A, 0x9A8420, 1.5f);
  sideLit(bg);
  roundRect(bg, {150, 150, 50, 110}, 10, 0x5FB85F, 0x2E6B2E, 1.5f);
  sideLit(bg);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (coinThere) s.things.push_back(rt::hotspot("getcoin2_5", kSinkCoin, coin(inset(kSinkCoin, 6))));
}

void doorView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  add(bg, onFloor({kDoor.x - 16, kDoor.y + kDoor.h - 12, kDoor.w + 32, 26}));
  rect(bg, kDoor, kEnamel, mix(kEnamel, kSteelDark, 0.5f), 1.5f);
  sideLit(bg);
  add(bg, pictureFrame({60, 90, 110, 140}, 0xCFE6F2, p));
  // A mat before the door.
  roundRect(bg, {kDoor.x + 10, 412, kDoor.w - 20, 26}, 6, 0x8A6A48, mix(0x8A6A48, kBlack, 0.3f), 1.5f);
  rt::ScreenDef& s = begin(stage, 145, "Door", std::move(bg));
  s.things = {backHotspot("back_btn12"), rt::hotspot("opendoor_5", doorLeaf(kDoor), doorWithSlot(kDoor))};
}

rt::Look coinSlotLook(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 10, 0x3A3F45, kBlack, 2);
  sideLit(out);
  roundRect(out, {r.x + r.w / 2 - 10, r.y + 14, 20, r.h - 58}, 6, kBlack);
  // Four coins drawn under the slot: it takes all four at once.
  for (int i = 0; i < 4; ++i)
    add(out, coin({r.x + 10 + static_cast<float>(i) * (r.w - 20) / 4, r.y + r.h - 40, (r.w - 20) / 4, 34}));
  return out;
}

rt::Look cardSlotLook(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 10, 0x3A3F45, kBlack, 2);
  sideLit(out);
  rect(out, {r.x + 30, r.y + 24, r.w - 60, 14}, kBlack);
  // A small card below the slot shows what goes in.
  add(out, item({r.x + r.w / 2 - 50, r.y + 36, 100, 76}, "Card5"));
  return out;
}

void slotView(rt::Stage& stage, int n, std::string_view caption, bool cardIn) {
  rt::Look bg = roomWalls(470);
  // The door's painted leaf close up.
  rect(bg, {120, 0, 500, 470}, kDoorPaint, mix(kDoorPaint, kBlack, 0.35f), 2);
  sideLit(bg);
  add(bg, slotPanel(kSlotPanel, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn15"));
  if (cardIn) {
    rt::Look slot;
    roundRect(slot, kCardSlot, 10, 0x3A3F45, kBlack, 2);
    sideLit(slot);
    // The card stands half in the slot.
    add(slot, item({kCardSlot.x + 70, kCardSlot.y - 60, kCardSlot.w - 140, kCardSlot.w - 140}, "Card5"));
    rect(slot, {kCardSlot.x + 30, kCardSlot.y + 24, kCardSlot.w - 60, 40}, 0x3A3F45);
    rect(slot, {kCardSlot.x + 30, kCardSlot.y + 24, kCardSlot.w - 60, 14}, kBlack);
    ellipse(slot, {kCardSlot.x + kCardSlot.w - 40, kCardSlot.y + 60, 22, 22}, 0x4CD16A);
    add(s.background, slot);
  } else {
    s.things.push_back(rt::hotspot("insertcard_5", kCardSlot, cardSlotLook(kCardSlot)));
  }
  s.things.push_back(rt::hotspot("insertcoins_5", kCoinSlot, coinSlotLook(kCoinSlot)));
}

// The chalk board on the garden path, in thousandths of the doorway: the board on its two legs
// (its words and arrow drawn over).
constexpr Piece kChalkBoard[] = {
    {rt::PrimKind::Line, 196, 570, -56, 290, 0x6E4A24, 0, 5},
    {rt::PrimKind::Line, 804, 570, 56, 290, 0x6E4A24, 0, 5},
    {rt::PrimKind::Rect, 100, 300, 800, 300, 0x2F3A36, 0xC99A5B, 6},
};

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  add(bg, pictureFrame({60, 90, 110, 140}, 0xCFE6F2, p));
  rect(bg, kDoor, kEnamel, mix(kEnamel, kSteelDark, 0.5f), 1.5f);
  sideLit(bg);
  const rt::Rect way = doorLeaf(kDoor);
  // Daylight from the garden spills in over the floor.
  glow(bg, {way.x - 80, way.y + way.h - 40, way.w + 160, 90}, kWarm, 0.8f);
  rt::ScreenDef& s = begin(stage, 148, "Door (open)", std::move(bg));

  // Beyond the door: the garden, a path leading off, and a chalk board that says the way on.
  rt::Look beyond;
  garden(beyond, way);
  shapeIn(beyond, way, {0.3f, 1, 0.46f, 0.58f, 0.54f, 0.58f, 0.7f, 1}, 0xD9C9A3);
  pieces(beyond, way, kChalkBoard);
  text(beyond, part(way, 0.1f, 0.324f, 0.8f, 0.12f), "Next level", 26, kEnamel, rt::Align::Centre, true);
  arrow(beyond, part(way, 0.34f, 0.45f, 0.32f, 0.12f), kEnamel);

  // The leaf swung into the room, its glass and slot panel with it.
  const rt::Rect leaf{way.x - 90, kDoor.y + 4, 90, way.y + way.h - kDoor.y - 4};
  shapeIn(s.background, leaf, {1, 0.032f, 1, 1, 0, 1, 0, 0}, mix(kDoorPaint, kWarm, 0.15f), mix(kDoorPaint, kBlack, 0.35f),
          2);
  shapeIn(s.background, leaf, {0.87f, 0.09f, 0.87f, 0.36f, 0.18f, 0.37f, 0.18f, 0.06f}, 0xBFE3F2, kEnamel, 3);
  shapeIn(s.background, leaf, {0.78f, 0.42f, 0.78f, 0.61f, 0.33f, 0.63f, 0.33f, 0.4f}, 0x4A5058);
  s.things = {backHotspot("back_btn12"), rt::hotspot("golevel6_5", way, std::move(beyond))};
}

}  // namespace

void chocolateClue(rt::StateDef& cleanState, rt::Rect panel, const Room5Content& c) {
  checkContent(c);
  // Over the wiped bar of the close-up: the three digits pressed into it in wheel order, and a
  // small picture of the drawer's lock above them to say where they go.
  const rt::Rect view{panel.x + 16, panel.y + 44, panel.w - 32, panel.h - 58};
  const float side = std::min(view.w, view.h);
  const rt::Rect sq{view.x + (view.w - side) / 2, view.y + (view.h - side) / 2, side, side};
  cleanState.parts.push_back(
      rt::picture("chocclue_5", sq, rt::LookSource::later([sq, &c] {
                    const rt::Rect bar = part(sq, 0.1f, 0.3f, 0.8f, 0.5f);
                    rt::Look look;
                    const float cell = bar.w / 3;
                    for (int i = 0; i < 3; ++i) {
                      const rt::Rect d{bar.x + static_cast<float>(i) * cell + 8, bar.y + 10, cell - 16, bar.h - 20};
                      roundRect(look, d, 10, kChocLight, kChocDark, 2);
                      text(look, d, c.lockCombination.substr(static_cast<std::size_t>(i), 1),
                           std::min(d.h * 0.8f, 64.0f), kCream, rt::Align::Centre, true);
                    }
                    // The lock's picture: a dark plate of three white windows.
                    const rt::Rect lock{sq.x + sq.w * 0.06f, sq.y + sq.h * 0.06f, 96, 40};
                    roundRect(look, lock, 6, 0x3A3F45, kBlack, 1.5f);
                    for (int i = 0; i < 3; ++i)
                      roundRect(look, {lock.x + 6 + static_cast<float>(i) * 29, lock.y + 6, 25, 28}, 3, kEnamel);
                    line(look, {lock.x + lock.w + 8, lock.y + 20}, {lock.x + lock.w + 40, lock.y + 20}, 0x3A3F45, 4);
                    polygon(look,
                            {{lock.x + lock.w + 52, lock.y + 20},
                             {lock.x + lock.w + 38, lock.y + 10},
                             {lock.x + lock.w + 38, lock.y + 30}},
                            0x3A3F45);
                    return look;
                  })));
}

void room5(rt::Stage& stage, const Room5Content& c) {
  checkContent(c);
  later(stage, 115, [&] { mainView(stage, c); });
  later(stage, 116, [&] { fridgeView(stage, 116, "Fridge", false, false); });
  later(stage, 117, [&] { fridgeView(stage, 117, "Fridge (open, chocolate)", true, true); });
  later(stage, 118, [&] { fridgeView(stage, 118, "Fridge (open)", true, false); });
  later(stage, 119, [&] { portraitView(stage, 119, "Portrait (coin)", true); });
  later(stage, 120, [&] { portraitView(stage, 120, "Portrait", false); });
  later(stage, 121, [&] { tableView(stage, 121, "Table", false, false); });
  later(stage, 122, [&] { tableView(stage, 122, "Table (chair moved, cloth)", true, true); });
  later(stage, 123, [&] { tableView(stage, 123, "Table (chair moved)", true, false); });
  later(stage, 124, [&] { cakeView(stage, 124, "Cake", false, false); });
  later(stage, 125, [&] { cakeView(stage, 125, "Cake (cut, key)", true, true); });
  later(stage, 126, [&] { cakeView(stage, 126, "Cake (cut)", true, false); });
  later(stage, 127, [&] { closetView(stage, 127, "Closet", false, false); });
  later(stage, 128, [&] { closetView(stage, 128, "Closet (open, chocolate)", true, true); });
  later(stage, 129, [&] { closetView(stage, 129, "Closet (open)", true, false); });
  later(stage, 130, [&] { drawersView(stage, 130, "Drawers", 0, false, c); });
  later(stage, 131, [&] { drawersView(stage, 131, "Lower drawer (open, knife)", 2, true, c); });
  later(stage, 132, [&] { drawersView(stage, 132, "Lower drawer (open)", 2, false, c); });
  later(stage, 133, [&] { drawersView(stage, 133, "Upper drawer (open, card)", 1, true, c); });
  later(stage, 134, [&] { drawersView(stage, 134, "Upper drawer (open)", 1, false, c); });
  later(stage, 135, [&] { lockView(stage, c); });
  later(stage, 136, [&] { ovenView(stage, 136, "Oven", InOven::Shut); });
  later(stage, 137, [&] { ovenView(stage, 137, "Oven (open)", InOven::Empty); });
  later(stage, 138, [&] { ovenView(stage, 138, "Oven (chocolate inside)", InOven::Bars); });
  later(stage, 139, [&] { ovenView(stage, 139, "Oven (chocolate melted, coin)", InOven::Melted); });
  later(stage, 141, [&] { rackView(stage, 141, "Rack (coin)", true); });
  later(stage, 142, [&] { rackView(stage, 142, "Rack", false); });
  later(stage, 143, [&] { sinkView(stage, 143, "Sink (coin)", true); });
  later(stage, 144, [&] { sinkView(stage, 144, "Sink", false); });
  later(stage, 145, [&] { doorView(stage); });
  later(stage, 146, [&] { slotView(stage, 146, "Door slot", false); });
  later(stage, 147, [&] { slotView(stage, 147, "Door slot (card in)", true); });
  later(stage, 148, [&] { doorOpenView(stage); });
}

}  // namespace art
