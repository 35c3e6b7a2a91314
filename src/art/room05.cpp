#include "art/room05.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kSteel = 0xC9D1D8;
constexpr rt::Rgb kSteelDark = 0x7D8892;
constexpr rt::Rgb kEnamel = 0xF4F6F3;
constexpr rt::Rgb kSlate = 0x3A3F45;
constexpr rt::Rgb kChocDark = 0x3E2211;
constexpr rt::Rgb kChocLight = 0x9A6440;
constexpr rt::Rgb kOvenGlass = 0x2A2A30;
constexpr rt::Rgb kCream = 0xFFF3DC;
constexpr rt::Rgb kCakePink = 0xF1A7B8;
constexpr rt::Rgb kSponge = 0xE9C98F;
constexpr rt::Rgb kJam = 0xB0304A;
constexpr rt::Rgb kWorktop = 0x8C9A94;
constexpr rt::Rgb kDoorPaint = 0x6E9E94;
// The warm light of the pendant over the counter, the kitchen's one lamp.
constexpr rt::Rgb kWarm = 0xFFF3D2;

// A bright kitchen: mint tiles all round, a tiled floor, pine units under a grey worktop.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xD3EADF, .floor = 0xD9D2C3, .wood = 0xC99A5B, .woodDark = 0x6E4A24, .metal = 0xB9C2CA,
                .fabric = 0x3F7F9C, .accent = 0xE07A3F, .ink = 0x2E3A33, .paper = 0xFFFCF4},
    .wall = WallKind::Tiled,
    .floor = FloorKind::Tiles,
    .pattern = 0xB7D3C6,
    .skirting = 0xC99A5B,
    .board = 70,
};
constexpr const Palette& kP = kRoom.palette;

// The kitchen's own furniture: pine drawers with a steel knob at each end (the upper one under
// a three-wheel lock), pine cupboards on a plinth, a sage glazed back door, red geraniums.
constexpr CabinetStyle kDrawers{.body = 0xC99A5B, .rows = 2, .legs = Legs::None, .pull = Pull::None, .depth = 0.1f,
                                .pulled = 0.25f, .topBoard = 0.05f};
constexpr CabinetStyle kUnits{.body = 0xC99A5B, .metal = kSteel, .columns = 2, .legs = Legs::Plinth, .pull = Pull::Bar,
                              .depth = 0.2f, .legHeight = 0.06f, .topBoard = 0.07f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Glazed, .leaf = kDoorPaint, .frame = kEnamel, .metal = kSteel, .rows = 1};
constexpr TableStyle kTableStyle{.wood = 0xB98A4F, .depth = 0.24f, .topBoard = 0.12f, .leg = 0.05f};
constexpr PlantStyle kGeranium{.kind = PlantKind::Flowering, .leaf = 0x4E8A45, .pot = 0xE8E2D2, .shape = PotShape::Square,
                               .flower = 0xD8443A, .potHeight = 0.34f};

// ---- the views -----------------------------------------------------------------------------

constexpr Light kPendant{.at = {400, -40}, .colour = kWarm, .glow = 0.4f, .dark = 0.26f};
constexpr View kMain{.horizon = 336, .eye = {400, 170}, .light = {.at = {400, 40}, .colour = kWarm, .glow = 0.4f, .dark = 0.26f},
                     .ceiling = 10, .right = 760};
// Standing before a thing against the wall; looking at the wall itself; looking down on the
// chest of drawers, on the table and on the worktop.
constexpr View kNear{.horizon = 420, .eye = {400, 200}, .light = kPendant};
constexpr View kWall{.horizon = 470, .eye = {400, 230}, .light = kPendant};
constexpr View kTableView{.horizon = 300, .eye = {400, 140}, .light = kPendant};
constexpr View kDrawersView{.horizon = 256, .eye = {365, -420}, .light = kPendant};
constexpr View kDown{.horizon = 200, .eye = {400, -80}, .light = kPendant};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainFridge{18, 60, 104, 290};
constexpr rt::Rect kMainCloset{132, 96, 94, 254};
constexpr rt::Rect kMainCounter{234, 206, 366, 144};
constexpr rt::Rect kMainOven{240, 222, 112, 124};
constexpr rt::Rect kMainUnder{358, 222, 116, 124};
constexpr rt::Rect kMainDrawers{480, 212, 116, 134};
constexpr rt::Rect kMainSink{364, 152, 104, 62};
constexpr rt::Rect kMainRack{364, 66, 104, 76};
constexpr rt::Rect kMainPortrait{256, 54, 86, 112};
constexpr rt::Rect kMainDoor{612, 66, 110, 284};
constexpr rt::Rect kMainTable{286, 358, 236, 70};
constexpr float kMainDepth = depthToWall(kMain, 350);

// Close-ups.
constexpr rt::Rect kFridge{250, 20, 230, 400};
constexpr rt::Rect kFridgeChoc{300, 222, 130, 56};
constexpr rt::Rect kPortrait{240, 24, 250, 330};
constexpr rt::Rect kPortraitShelf{280, 414, 170, 10};
constexpr rt::Rect kPortraitCoin{333, 364, 64, 50};
constexpr rt::Rect kTable{120, 250, 340, 170};
constexpr rt::Rect kCakePlate{215, 160, 150, 86};
constexpr rt::Rect kChairIn{470, 170, 130, 250};
constexpr rt::Rect kChairOut{590, 190, 130, 236};
constexpr rt::Rect kCloth{478, 370, 112, 52};
constexpr rt::Rect kCake{190, 110, 360, 250};
constexpr rt::Rect kCakeKey{310, 262, 128, 48};
constexpr rt::Rect kCloset{250, 20, 260, 400};
constexpr rt::Rect kClosetChoc{315, 206, 130, 56};
constexpr rt::Rect kChest{190, 70, 350, 190};
// The lock stands on the drawer front's left, so the chocolate's close-up, its clue, can stand
// open beside it (the close-up area starts at x 384).
constexpr float kWheelTop = 110, kWheelW = 96, kWheelH = 230, kWheelGap = 12, kWheelLeft = 50;
constexpr rt::Rect kOven{220, 40, 300, 380};
constexpr rt::Rect kOvenDoor{240, 120, 260, 220};
constexpr rt::Rect kOvenDoorOpen{226, 338, 288, 82};
constexpr rt::Rect kOvenInside{252, 128, 236, 200};
constexpr rt::Rect kOvenChoc{290, 226, 160, 62};
constexpr rt::Rect kRack{170, 50, 400, 280};
constexpr rt::Rect kRackCoin{452, 226, 64, 56};
constexpr rt::Rect kBasin{230, 250, 290, 130};
constexpr rt::Rect kSinkCoin{380, 300, 64, 56};
constexpr rt::Rect kDoor{250, 20, 240, 400};
constexpr rt::Rect kSlotPanel{180, 30, 380, 390};
constexpr rt::Rect kCardSlot{230, 110, 280, 110};
constexpr rt::Rect kCoinSlot{290, 270, 160, 110};

constexpr bool clear(const rt::Rect& r) {
  return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea) && !overlaps(r, kBackButton) && r.inside(rt::kStage);
}
static_assert(clear(kMainDoor) && clear(kMainTable) && clear(kMainFridge) && clear(kMainDrawers));
static_assert(clear(kPortraitCoin) && clear(kChairOut) && clear(kCloth) && clear(kOvenDoorOpen));
static_assert(clear(kCardSlot) && clear(kCoinSlot) && clear(kSinkCoin) && clear(kRackCoin) && clear(kCakeKey));
static_assert(kWheelLeft + 3 * kWheelW + 2 * kWheelGap + 20 <= kOverlayArea.x && kWheelTop + kWheelH + 40 <= kBannerArea.y);

rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}
rt::Point at(rt::Rect r, float fx, float fy) { return {r.x + r.w * fx, r.y + r.h * fy}; }

// A thing drawn square on, lit across its own rectangle by the view's light.
rt::Look lit(rt::Look&& look, rt::Rect r, const View& v) {
  shade(look, 0, r, v.light);
  return std::move(look);
}

// ---- small things ------------------------------------------------------------------------

// One coin, drawn as the bar draws the coins, filling the smaller side of r.
rt::Look coin(rt::Rect r) {
  const float s = std::min(r.w, r.h) / 0.6f;  // the icon's coin is 0.6 of its square
  const rt::Point c = r.centre();
  rt::Look out = standing({c.x - s * 0.3f, c.y + s * 0.14f, s * 0.6f, s * 0.2f}, 0.32f);
  add(out, itemIcon({c.x - s / 2, c.y - s / 2, s, s}, ItemIcon::Coin, itemLook("Coins5").colour));
  return out;
}

// A small arrow pointing right across r.
void arrow(rt::Look& out, rt::Rect r, rt::Rgb ink) {
  const float y = r.y + r.h / 2, t = std::max(1.5f, r.w * 0.08f);
  rect(out, {r.x, y - t, r.w * 0.6f, 2 * t}, ink);
  polygon(out, {{r.x + r.w, y}, {r.x + r.w * 0.5f, y - r.w * 0.35f}, {r.x + r.w * 0.5f, y + r.w * 0.35f}}, ink);
}

void handleBar(rt::Look& out, rt::Rect r) { roundRect(out, r, std::min(r.w, r.h) / 2, kSteel, kSteelDark, 1.5f); }

// The recipe card on the fridge door and by the oven, drawn with the item bar's own pictures:
// the chocolate into the hot oven comes out melted; the cloth over the melted chocolate wipes
// it clean, and what it hid shows. Each line is a picture, a plus, a picture, an arrow and what
// comes of it: the bar's icons by their prefix, "+", ">" for the arrow, "" for a little oven.
constexpr std::array<float, 6> kRecipeColumns{0, 0.25f, 0.37f, 0.62f, 0.75f, 1};
constexpr const char* kRecipe[2][5] = {{"Choc35", "+", "", ">", "Choc45"}, {"Choc45", "+", "Cloth5", ">", "Choc55"}};

rt::Look recipeCard(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::Rect, {r.x + 3, r.y + 4, r.w, r.h}, kBlack, 0.2f);
  rect(out, r, kP.paper, 0xC9BFA8, 1);
  text(out, part(r, 0, 0.02f, 1, 0.14f), "Recipe", r.h * 0.1f, mix(kP.accent, kP.ink, 0.35f), rt::Align::Centre, true);
  for (int row = 0; row < 2; ++row)
    for (std::size_t col = 0; col < 5; ++col) {
      const rt::Rect c{r.x + r.w * kRecipeColumns[col], r.y + r.h * (0.18f + 0.41f * static_cast<float>(row)),
                       r.w * (kRecipeColumns[col + 1] - kRecipeColumns[col]), r.h * 0.38f};
      const std::string_view what = kRecipe[row][col];
      if (what == "+") {
        const rt::Point m = c.centre();
        const float d = c.w * 0.36f, t = c.w * 0.16f;
        line(out, {m.x - d, m.y}, {m.x + d, m.y}, kP.ink, t);
        line(out, {m.x, m.y - d}, {m.x, m.y + d}, kP.ink, t);
      } else if (what == ">") {
        arrow(out, inset(c, r.w * 0.015f), kP.ink);
      } else if (what.empty()) {
        // A little oven, its window glowing hot.
        const rt::Rect o{c.x + c.w * 0.1f, c.y + c.h / 2 - c.w * 0.36f, c.w * 0.8f, c.w * 0.72f};
        roundRect(out, o, 2, kSteel, kSteelDark, 1);
        rect(out, part(o, 0.06f, 0.06f, 0.88f, 0.18f), kSlate);
        rect(out, part(o, 0.14f, 0.36f, 0.72f, 0.5f), 0xE8731E, kBlack, 1);
      } else {
        add(out, item(c, what));
      }
    }
  return out;
}

// ---- furniture ---------------------------------------------------------------------------

// A tall fridge's front. Shut: its door with two long handles and the recipe card under a
// magnet. Open: the lit inside with shelves, the door swung out to the right beyond r.
rt::Rect fridgeDoorOpen(rt::Rect r) { return {r.x + r.w + 2, r.y + 4, r.w * 0.46f, r.h - 8}; }

void fridgeFront(rt::Look& out, rt::Rect r) {
  roundRect(out, r, r.w * 0.06f, kEnamel, kSteelDark, 2);
  line(out, {r.x + 2, r.y + r.h * 0.3f}, {r.x + r.w - 2, r.y + r.h * 0.3f}, kSteelDark, 2);
  handleBar(out, part(r, 0.84f, 0.08f, 0.07f, 0.16f));
  handleBar(out, part(r, 0.84f, 0.36f, 0.07f, 0.3f));
  add(out, recipeCard(part(r, 0.06f, 0.38f, 0.74f, 0.36f)));
  ellipse(out, part(r, 0.04f, 0.365f, 0.08f, 0.045f), kP.accent);  // the magnet holding it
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

void fridgeInside(rt::Look& out, rt::Rect r) {
  roundRect(out, r, r.w * 0.06f, kEnamel, kSteelDark, 2);
  const rt::Rect in = inset(r, r.w * 0.07f);
  // Lit from the lamp at its top.
  rect(out, in, 0xEAF6FB, mix(kSteelDark, kWhite, 0.3f), 1.5f);
  verticalFill(out, kWhite, 0xBFD6E0);
  pieces(out, in, kFridgeShelves);
  glow(out, part(in, 0.1f, -0.05f, 0.8f, 0.4f), kWhite, 0.7f);
}

rt::Look fridgeDoorLook(rt::Rect r) {
  const rt::Rect d = fridgeDoorOpen(r);
  rt::Look out;
  shapeIn(out, d, {0, 0, 1, 0.05f, 1, 0.95f, 0, 1}, kEnamel, kSteelDark, 2);
  for (float fy : {0.35f, 0.6f, 0.82f}) rect(out, part(d, 0.12f, fy, 0.76f, 0.05f), 0xB8D4E0, kSteelDark, 1);
  return out;
}

// The tall pine closet: a door of two panels with the keyhole the cake's key opens.
void closetFront(rt::Look& out, rt::Rect r) {
  rect(out, r, kP.woodDark);
  const rt::Rect leaf = inset(r, std::max(3.0f, r.w * 0.04f));
  rect(out, leaf, kP.wood, mix(kP.wood, kP.woodDark, 0.5f), 1.5f);
  grain(out, leaf, mix(kP.wood, kP.woodDark, 0.22f), false);
  const rt::Rgb panel = mix(kP.woodDark, kP.wood, 0.5f);
  outline(out, part(leaf, 0.14f, 0.06f, 0.72f, 0.4f), panel, 2);
  outline(out, part(leaf, 0.14f, 0.52f, 0.72f, 0.42f), panel, 2);
  add(out, keyhole(at(leaf, 0.88f, 0.5f), std::max(5.0f, leaf.w * 0.1f), 0xE8B93A, kBlack));
}

rt::Rect closetDoorOpen(rt::Rect r) { return {r.x - r.w * 0.36f, r.y + 4, r.w * 0.34f, r.h - 8}; }

void closetInside(rt::Look& out, rt::Rect r) {
  rect(out, r, kP.woodDark);
  const rt::Rect in = inset(r, r.w * 0.05f);
  // The light reaches in from the open door and fades towards the back and the top.
  rect(out, in, mix(kP.wood, kP.woodDark, 0.6f));
  radialFill(out, at(in, 0.1f, 0.9f), in.w * 1.1f, in.h * 0.9f, mix(kP.wood, kP.woodDark, 0.35f), mix(kP.woodDark, kBlack, 0.4f));
  for (float fy : {0.3f, 0.56f, 0.82f}) rect(out, {in.x, in.y + in.h * fy, in.w, 8}, kP.wood, kP.woodDark, 1);
  // Jars on the shelves.
  for (float fx : {0.1f, 0.32f}) roundRect(out, part(in, fx, 0.16f, 0.16f, 0.14f), 4, 0xF2D9A6);
  roundRect(out, part(in, 0.6f, 0.66f, 0.28f, 0.16f), 4, 0xD46A4A);
}

rt::Look closetDoorLook(rt::Rect r) {
  const rt::Rect d = closetDoorOpen(r);
  rt::Look out;
  shapeIn(out, d, {0, 0.05f, 1, 0, 1, 1, 0, 0.95f}, mix(kP.wood, kWarm, 0.2f), kP.woodDark, 2);
  shapeIn(out, d, {0.2f, 0.12f, 0.8f, 0.08f, 0.8f, 0.46f, 0.2f, 0.47f}, mix(kP.wood, kP.woodDark, 0.2f));
  return out;
}

// Where the three-wheel lock stands on the upper drawer's front.
rt::Rect lockPanel(rt::Rect front) {
  const float h = std::max(18.0f, front.h * 0.5f), w = h * 2.4f;
  return {front.x + (front.w - w) / 2, front.y + (front.h - h) / 2, w, h};
}

// The lock on the upper drawer, its wheels on `digits`; too small to read, its wheels are dark.
rt::Look drawerLock(rt::Rect front, std::string_view digits) {
  rt::Look out;
  const rt::Rect panel = lockPanel(front);
  roundRect(out, panel, 5, kSlate, kBlack, 1.5f);
  const float cw = (panel.w - 8) / 3;
  for (int i = 0; i < 3; ++i) {
    const rt::Rect c{panel.x + 4 + static_cast<float>(i) * cw, panel.y + 3, cw - 3, panel.h - 6};
    const bool legible = c.h >= 24;
    roundRect(out, c, 3, legible ? kEnamel : 0x23272B);
    if (legible) text(out, c, digits.substr(static_cast<std::size_t>(i), 1), std::min(c.h * 0.8f, 24.0f), 0x222222);
  }
  return out;
}

// Drawer i of the chest in r as `v` sees it (pulled out when `out`): its face, a steel knob at
// each end and, on the upper one, the lock on `digits`.
rt::Look drawerFront(const View& v, rt::Rect r, int i, bool out, std::string_view digits) {
  rt::Look look = drawerFace(v, r, kDrawers, i, out);
  const rt::Rect f = out ? cabinetDrawerOut(v, r, kDrawers, i) : cabinetDrawer(r, kDrawers, i);
  const float k = std::max(6.0f, f.h * 0.16f);
  for (float fx : {0.12f, 0.88f}) ellipse(look, {f.x + f.w * fx - k / 2, f.y + f.h / 2 - k / 2, k, k}, kSteel, kSteelDark, 1);
  if (i == 0) add(look, drawerLock(f, digits));
  return look;
}

// The lock as it stands once solved, laid over the upper drawer's front where it shows.
void openLock(rt::ScreenDef& s, rt::Rect r, const Room5Content& c) {
  const rt::Rect f = cabinetDrawer(r, kDrawers, 0);
  place(s, "lockopen_5", lockPanel(f), drawerLock(f, c.lockCombination), true).visible = false;
}

// The oven's front: steel, its control panel of four knobs and a clock, the door below.
void ovenFront(rt::Look& out, rt::Rect r) {
  roundRect(out, r, r.w * 0.04f, kSteel, kSteelDark, 2);
  const rt::Rect panel = part(r, 0.04f, 0.03f, 0.92f, 0.16f);
  rect(out, panel, kSlate);
  const float s = panel.h * 0.62f;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect k{panel.x + panel.w * (0.12f + 0.2f * static_cast<float>(i)), panel.y + (panel.h - s) / 2, s, s};
    ellipse(out, k, kEnamel, kBlack, 1);
    line(out, k.centre(), {k.centre().x, k.y + s * 0.12f}, kBlack, std::max(1.5f, s * 0.12f));
  }
  // The clock glows orange at the right.
  rect(out, part(panel, 0.88f, 0.3f, 0.09f, 0.4f), 0xF08A24);
}

void ovenDoorShut(rt::Look& out, rt::Rect d) {
  roundRect(out, d, d.w * 0.03f, kSteel, kSteelDark, 2);
  roundRect(out, part(d, 0.1f, 0.2f, 0.8f, 0.62f), 6, kOvenGlass, kBlack, 1.5f);
  // The pendant caught in the glass.
  linearFill(out, at(d, 0.1f, 0.2f), 0x5A5A66, at(d, 0.5f, 0.82f), kOvenGlass);
  handleBar(out, part(d, 0.1f, 0.05f, 0.8f, 0.08f));
}

rt::Look ovenInsideLook(rt::Rect in) {
  rt::Look out;
  // The hot inside, glowing from the element at its top, the shelf's bars across it.
  rect(out, in, 0x2C2C2C, kBlack, 2);
  radialFill(out, at(in, 0.5f, 0.05f), in.w * 0.8f, in.h, 0x8A4A20, 0x241A16);
  const float y = in.y + in.h * 0.55f + 30;
  for (float dy : {0.0f, 6.0f}) line(out, {in.x + 6, y + dy}, {in.x + in.w - 6, y + dy}, kSteel, 2);
  for (float fx = 0.1f; fx < 0.95f; fx += 0.1f) line(out, {in.x + in.w * fx, y}, {in.x + in.w * fx, y + 6}, kSteel, 2);
  line(out, {in.x + 14, in.y + 14}, {in.x + in.w - 14, in.y + 14}, 0xFF6A2A, 4);
  return out;
}

rt::Look ovenDoorOpenLook(rt::Rect d) {
  rt::Look out;
  shapeIn(out, d, {0.05f, 0, 0.95f, 0, 1, 1, 0, 1}, kSteel, kSteelDark, 2);
  shapeIn(out, d, {0.14f, 0.12f, 0.86f, 0.12f, 0.9f, 0.8f, 0.1f, 0.8f}, kOvenGlass);
  handleBar(out, {d.x + d.w * 0.1f, d.y + d.h - 12, d.w * 0.8f, 10});
  return out;
}

// Two shelves on brackets, plates standing on the upper one, cups on the lower one.
rt::Look plateRack(rt::Rect r) {
  rt::Look out;
  for (float fx : {0.04f, 0.92f}) rect(out, part(r, fx, 0.05f, 0.04f, 0.91f), kP.woodDark);
  for (int i = 0; i < 5; ++i) {
    const rt::Rect pl = part(r, 0.1f + 0.16f * static_cast<float>(i), 0.04f, 0.15f, 0.38f);
    ellipse(out, pl, kEnamel, kSteelDark, 1.5f);
    ellipse(out, inset(pl, pl.w * 0.2f), i % 2 ? 0xA9D6E5 : 0xF4C6A5);
  }
  rect(out, part(r, 0, 0.42f, 1, 0.06f), kP.wood, kP.woodDark, 1.5f);
  for (int i = 0; i < 3; ++i)
    roundRect(out, part(r, 0.1f + 0.2f * static_cast<float>(i), 0.68f, 0.12f, 0.22f), 4, i == 1 ? kP.accent : 0x5FA8A0, kSteelDark, 1);
  rect(out, part(r, 0, 0.9f, 1, 0.06f), kP.wood, kP.woodDark, 1.5f);
  return out;
}

// The sink: the tap standing behind the basin set into the worktop.
void sink(rt::Look& out, rt::Rect r, bool closeUp) {
  const float t = r.w * 0.07f, cx = r.x + r.w / 2;
  rect(out, {cx - t / 2, r.y, t, r.h * 0.34f}, kSteel, kSteelDark, 1);
  rect(out, {cx - t / 2, r.y, r.w * 0.2f, t * 0.8f}, kSteel, kSteelDark, 1);
  rect(out, {cx + r.w * 0.2f - t * 0.8f, r.y, t * 0.8f, t * 1.6f}, kSteel, kSteelDark, 1);
  const rt::Rect bowl = part(r, 0.04f, 0.34f, 0.92f, 0.62f);
  roundRect(out, bowl, bowl.h * 0.2f, kSteel, kSteelDark, 2);
  roundRect(out, inset(bowl, bowl.h * (closeUp ? 0.08f : 0.12f)), bowl.h * 0.16f, mix(kSteel, kSteelDark, 0.35f));
  verticalFill(out, mix(kSteelDark, kBlack, 0.2f), mix(kSteel, kWhite, 0.2f));  // the far side in shade
  ellipse(out, {bowl.x + bowl.w * 0.3f, bowl.y + bowl.h * 0.55f, bowl.h * 0.14f, bowl.h * 0.1f}, kSteelDark);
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

// The portrait hung on the wall, in its shade.
void chefPortrait(rt::Look& out, rt::Rect r, const View& v) {
  wallShadow(out, r, v.light);
  add(out, pictureFrame(r, 0xF7E7C6, kP));
  pieces(out, frameCanvas(r), kCook);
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

rt::Look chair(rt::Rect r, const View& v) {
  rt::Look out = standing({r.x - 6, r.y + r.h - 12, r.w + 12, 20}, 0.36f);
  const std::size_t from = out.size();
  pieces(out, r, kChair);
  shade(out, from, r, v.light);
  return out;
}

// A round cake on its plate; cut, a wedge is gone and what it hid shows in the sponge.
rt::Look cake(rt::Rect r, bool cut) {
  rt::Look out = standing(part(r, -0.04f, 0.76f, 1.08f, 0.3f), 0.32f);
  ellipse(out, part(r, 0, 0.7f, 1, 0.3f), kEnamel, kSteelDark, 2);
  const rt::Rect body = part(r, 0.1f, 0.22f, 0.8f, 0.62f);
  const float capH = body.h * 0.36f;
  const rt::Rgb edge = mix(kCakePink, kBlack, 0.2f);
  ellipse(out, {body.x, body.y + body.h - capH, body.w, capH}, kCakePink, edge, 1.5f);
  rect(out, {body.x + 1, body.y + capH / 2, body.w - 2, body.h - capH}, kCakePink);
  horizontalFill(out, mix(kCakePink, kWarm, 0.3f), mix(kCakePink, kBlack, 0.15f));
  ellipse(out, {body.x, body.y, body.w, capH}, kCream, edge, 1.5f);
  // Cherries round the top.
  const float cherry = body.w * 0.05f;
  for (int i = 0; i < 7; ++i)
    ellipse(out, {body.x + body.w * (0.1f + 0.13f * static_cast<float>(i)) - cherry / 2,
                  body.y + capH * (0.2f + 0.2f * static_cast<float>(i % 2)) - cherry / 2, cherry, cherry},
            0xD2223A);
  if (!cut) return out;
  // A wedge cut from the front, down to the plate: the cut faces in sponge and jam, and the
  // slice lying beside the cake.
  const float cx = body.x + body.w / 2, topY = body.y + capH / 2;
  const float l = body.x + body.w * 0.28f, rr = body.x + body.w * 0.74f;
  const float front = body.y + capH * 0.95f, bottom = body.y + body.h - capH * 0.25f;
  const rt::Rgb crumb = mix(kSponge, kBlack, 0.3f);
  polygon(out, {{l, front}, {cx, topY}, {rr, front}, {rr, bottom}, {l, bottom}}, mix(kSponge, kBlack, 0.12f), crumb, 1.5f);
  polygon(out, {{l, front}, {cx, topY}, {rr, front}}, kCream, crumb, 1);
  line(out, {l + 4, (front + bottom) / 2}, {rr - 4, (front + bottom) / 2}, kJam, 4);
  const rt::Rect s = part(r, 0.78f, 0.62f, 0.22f, 0.2f);
  polygon(out, {{s.x, s.y + s.h}, {s.x + s.w * 0.25f, s.y}, {s.x + s.w, s.y + s.h}}, kSponge, crumb, 1.5f);
  line(out, {s.x + s.w * 0.06f, s.y + s.h * 0.72f}, {s.x + s.w * 0.8f, s.y + s.h * 0.72f}, kJam, 3);
  return out;
}

// The slot panel in the back door: a card slot over a coin slot, each with its sign pressed
// into the steel (a card; four coins), and nothing in them until they are put in.
void slotPanel(rt::Look& out, rt::Rect r) {
  roundRect(out, r, std::max(4.0f, r.w * 0.04f), 0x4A5058, kBlack, 2);
  roundRect(out, inset(r, std::max(3.0f, r.w * 0.03f)), std::max(3.0f, r.w * 0.03f), 0x5D646D);
  rect(out, part(r, 0.15f, 0.2f, 0.7f, 0.08f), kBlack);
  rect(out, part(r, 0.42f, 0.55f, 0.16f, 0.2f), kBlack);
}

void slotPlate(rt::Look& out, rt::Rect r) { roundRect(out, r, 10, kSlate, kBlack, 2); }

rt::Look cardSlot(rt::Rect r) {
  rt::Look out;
  slotPlate(out, r);
  rect(out, {r.x + 30, r.y + 24, r.w - 60, 14}, kBlack);
  // Pressed into the plate under the slot: a card's outline, its chip and its stripe.
  const rt::Rgb sign = 0x7A828C;
  const rt::Rect c{r.x + r.w / 2 - 36, r.y + 54, 72, 44};
  outline(out, c, sign, 2.5f, 6);
  outline(out, {c.x + 10, c.y + 10, 14, 11}, sign, 2);
  line(out, {c.x + 8, c.y + 32}, {c.x + c.w - 8, c.y + 32}, sign, 3);
  return out;
}

rt::Look coinSlot(rt::Rect r) {
  rt::Look out;
  slotPlate(out, r);
  roundRect(out, {r.x + r.w / 2 - 10, r.y + 14, 20, r.h - 58}, 6, kBlack);
  // Pressed in under the slot: four coin rings, one for each it takes at once.
  for (int i = 0; i < 4; ++i) {
    rt::Prim ring;
    ring.kind = rt::PrimKind::Ellipse;
    ring.box = {r.x + 22 + static_cast<float>(i) * 31, r.y + r.h - 36, 24, 24};
    ring.filled = false;
    ring.stroke = 0x7A828C;
    ring.strokeWidth = 2.5f;
    out.push(ring);
  }
  return out;
}

// ---- the clue ----------------------------------------------------------------------------

// The lock's combination must be three digits the wheels reach by plain steps from their start
// (a wheel passing 9 is never compared), and the lock must not stand open as placed.
void checkContent(const Room5Content& c) {
  bool ok = c.lockStart.size() == 3 && c.lockCombination.size() == 3 && c.lockCombination != c.lockStart;
  for (std::size_t i = 0; ok && i < 3; ++i)
    ok = c.lockStart[i] >= '0' && c.lockCombination[i] >= c.lockStart[i] && c.lockCombination[i] <= '9';
  if (!ok) throw std::invalid_argument("room 5's drawer lock needs three digits, each reached from its wheel's start without a wrap");
}

// ---- screens -----------------------------------------------------------------------------

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back = "back_btn12") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// The pendant over the counter, hanging from the ceiling.
void pendant(rt::Look& out) {
  line(out, {400, 0}, {400, 26}, kP.ink, 2);
  polygon(out, {{386, 26}, {414, 26}, {430, 46}, {370, 46}}, kP.fabric, mix(kP.fabric, kBlack, 0.4f), 1.5f);
  ellipse(out, {388, 40, 24, 12}, kWarm);
}

// Pine units under the worktop at r (its top board), standing back against the wall.
void units(rt::Look& out, const View& v, rt::Rect r) {
  footShadow(out, v, {r, kUnits.depth});
  add(out, cabinet(v, r, kUnits));
}

// A box standing in the view, with its front drawn by `front` over it, lit as one body.
template <typename Front>
rt::Look standingBox(const View& v, rt::Rect r, float depth, rt::Rgb colour, Front front) {
  rt::Look out;
  block(out, v, {r, depth}, colour);
  const std::size_t from = out.size();
  front(out, r);
  shade(out, from, r, v.light);
  return out;
}

void mainView(rt::Stage& stage, const Room5Content& c) {
  const float d = kMainDepth;
  rt::Look bg = roomShell(kRoom, kMain);
  pendant(bg);
  // The clock over the drawers; the worktop and the cupboard under the sink.
  ellipse(bg, {500, 64, 72, 72}, kWhite, kP.ink, 3);
  line(bg, {536, 100}, {536, 76}, kP.ink, 3);
  line(bg, {536, 100}, {552, 108}, kP.ink, 3);
  for (rt::Rect r : {kMainFridge, kMainCloset, kMainCounter}) footShadow(bg, kMain, {r, d});
  block(bg, kMain, {{kMainCounter.x, kMainCounter.y + 16, kMainCounter.w, kMainCounter.h - 16}, d}, kP.wood);
  block(bg, kMain, {{kMainCounter.x - 4, kMainCounter.y, kMainCounter.w + 8, 16}, d * 1.1f}, kWorktop);
  add(bg, lit(cabinet(kMain, kMainUnder, {.body = kP.wood, .metal = kSteel, .legs = Legs::None, .pull = Pull::Bar, .depth = 0, .topBoard = 0.02f}),
              kMainUnder, kMain));
  add(bg, plant({560, 150, 40, 58}, kGeranium));
  rt::ScreenDef& s = beginMainView(stage, 115, "Kitchen", std::move(bg));

  rt::Look rack;
  wallShadow(rack, kMainRack, kMain.light);
  add(rack, lit(plateRack(kMainRack), kMainRack, kMain));
  place(s, "rack_5", kMainRack, std::move(rack));
  rt::Look basin;
  sink(basin, kMainSink, false);
  place(s, "sink_5", kMainSink, lit(std::move(basin), kMainSink, kMain));
  place(s, "closet1_5", kMainCloset, standingBox(kMain, kMainCloset, d, kP.woodDark, closetFront));
  rt::Look drawers = cabinet(kMain, kMainDrawers, kDrawers);
  for (int i = 0; i < 2; ++i) add(drawers, drawerFront(kMain, kMainDrawers, i, false, c.lockStart));
  place(s, "drwrs1_5", kMainDrawers, std::move(drawers));
  place(s, "oven1_5", kMainOven, standingBox(kMain, kMainOven, 0, kSteel, [](rt::Look& out, rt::Rect r) {
          ovenFront(out, r);
          ovenDoorShut(out, part(r, 0.06f, 0.22f, 0.88f, 0.74f));
        }));
  rt::Look backDoor = door(kMain, kMainDoor, kDoorStyle);
  const rt::Rect leaf = doorOpening(kMainDoor);
  slotPanel(backDoor, {leaf.x + leaf.w * 0.66f, leaf.y + leaf.h * 0.4f, leaf.w * 0.26f, leaf.h * 0.22f});
  place(s, "door1_5", kMainDoor, std::move(backDoor));
  place(s, "fridge1_5", kMainFridge, standingBox(kMain, kMainFridge, d, kEnamel, fridgeFront));
  rt::Look portrait;
  chefPortrait(portrait, kMainPortrait, kMain);
  place(s, "portrait_5", kMainPortrait, std::move(portrait));
  // The table in the middle of the floor, the cake on it and a chair at its end.
  const rt::Rect board{kMainTable.x, kMainTable.y + 26, kMainTable.w * 0.74f, kMainTable.h - 26};
  rt::Look t;
  footShadow(t, kMain, {board, kTableStyle.depth}, 0.35f);
  add(t, table(kMain, board, kTableStyle));
  const rt::Point top = onQuad(tableTop(kMain, board, kTableStyle), 0.3f, 0.5f);
  add(t, cake({top.x - 40, top.y - 30, 80, 36}, false));
  add(t, chair({kMainTable.x + kMainTable.w * 0.76f, kMainTable.y, kMainTable.w * 0.24f, kMainTable.h}, kMain));
  place(s, "table1_5", kMainTable, std::move(t));
}

// The fridge and the closet: each stands against the wall beside the counter, shut, or open
// on its inside with its door swung out and what it holds.
struct Tall {
  rt::Rect r, thing, beside;
  rt::Rgb colour;
  void (*front)(rt::Look&, rt::Rect);
  void (*inside)(rt::Look&, rt::Rect);
  rt::Rect (*door)(rt::Rect);
  rt::Look (*doorLook)(rt::Rect);
  const char *open, *close, *take, *item;
};
constexpr Tall kFridgeTall{kFridge, kFridgeChoc, {560, 206, 400, 214}, kEnamel, fridgeFront, fridgeInside, fridgeDoorOpen, fridgeDoorLook,
                           "openfridge_5", "closefridge_5", "getchoc1_5", "Choc15"};
constexpr Tall kClosetTall{kCloset, kClosetChoc, {524, 206, 420, 214}, kP.woodDark, closetFront, closetInside, closetDoorOpen, closetDoorLook,
                           "opencloset_5", "closecloset_5", "getchoc2_5", "Choc25"};

void tallView(rt::Stage& stage, int n, std::string_view caption, const Tall& t, bool open, bool itemThere) {
  const float d = depthToWall(kNear, 420);
  rt::Look bg = roomShell(kRoom, kNear);
  units(bg, kNear, t.beside);
  footShadow(bg, kNear, {t.r, d});
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!open) {
    place(s, t.open, t.r, standingBox(kNear, t.r, d, t.colour, t.front));
    return;
  }
  add(s.background, standingBox(kNear, t.r, d, t.colour, t.inside));
  const rt::Rect door = t.door(t.r);
  if (itemThere) place(s, t.take, t.thing, itemLying(t.thing, t.item, 100, 0.8f));
  place(s, t.close, door, lit(t.doorLook(t.r), door, kNear));
}

void portraitView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  rt::Look bg = roomShell(kRoom, kWall);
  chefPortrait(bg, kPortrait, kWall);
  // The little shelf under the portrait, the coin lying on it.
  block(bg, kWall, {kPortraitShelf, 0.12f}, kP.wood);
  shadeBelow(bg, {kPortraitShelf.x, kPortraitShelf.y + kPortraitShelf.h, kPortraitShelf.w, 24});
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (coinThere) place(s, "getcoin3_5", kPortraitCoin, coin(inset(kPortraitCoin, 2)));
}

// The table seen from the side of the chair: in place, pulled out (cloth beneath or not).
void tableView(rt::Stage& stage, int n, std::string_view caption, bool chairMoved, bool clothThere) {
  const View& v = kTableView;
  rt::Look bg = roomShell(kRoom, v);
  units(bg, v, {-160, 150, 300, 150});
  footShadow(bg, v, {kTable, kTableStyle.depth}, 0.5f);
  add(bg, table(v, kTable, kTableStyle));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  place(s, "cakeplate_5", kCakePlate, cake(kCakePlate, false));
  if (!chairMoved) {
    place(s, "chair_5", kChairIn, chair(kChairIn, v));
    return;
  }
  if (clothThere) {
    add(s.background, chair(kChairOut, v));
    place(s, "getcloth_5", kCloth, itemLying(kCloth, "Cloth5", 96, 0.55f));
  } else {
    place(s, "chair2_5", kChairOut, chair(kChairOut, v));
  }
}

// The table's top seen close, its boards running away to the wall: the room's shell with the
// table's wood for a floor.
constexpr RoomStyle kTableTop = [] {
  RoomStyle s = kRoom;
  s.floor = FloorKind::Planks;
  s.palette.floor = kTableStyle.wood;
  s.palette.woodDark = blend(kTableStyle.wood, 0x000000, 0.3f);
  s.board = 130;
  return s;
}();

void cakeView(rt::Stage& stage, int n, std::string_view caption, bool cut, bool keyThere) {
  rt::Look bg = roomShell(kTableTop, kDown);
  rect(bg, {kBledLeft, kDown.horizon - 4, kBledRight - kBledLeft, 5}, mix(kTableStyle.wood, kBlack, 0.35f));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn13");
  if (!cut) {
    place(s, "cutcake_5", kCake, cake(kCake, false));
    return;
  }
  add(s.background, cake(kCake, true));
  if (keyThere) place(s, "getkey_5", kCakeKey, itemLying(kCakeKey, "Key5", 128, 0.7f));
}

// The chest of drawers under the worktop, seen from above; `open` is -1 (both shut), 0 (the
// locked upper one) or 1 (the lower one), and what lies in the open drawer.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room5Content& c) {
  const View& v = kDrawersView;
  rt::Look bg = roomShell(kRoom, v);
  units(bg, v, {-200, kChest.y, 405, kChest.h});
  footShadow(bg, v, {kChest, kDrawers.depth}, 0.5f);
  add(bg, cabinet(v, kChest, kDrawers, open));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (open == 0) {
    // The lower drawer is drawn after the open upper one: the upper one's inside goes over it
    // again, as far as it reaches out.
    add(s.background, drawerFront(v, kChest, 1, false, {}));
    const rt::Rect shut = cabinetDrawer(kChest, kDrawers, 0), out = cabinetDrawerOut(v, kChest, kDrawers, 0);
    const rt::Rgb wood = mix(kDrawers.body, kWhite, 0.06f);
    quad(s.background, blockFaces(v, {out, 1 - shut.w / out.w}).top, mix(wood, kBlack, 0.3f));
    quad(s.background, cabinetDrawerFloor(v, kChest, kDrawers, 0), mix(wood, kWhite, 0.28f));
  } else {
    place(s, "opendrwr1_5", cabinetDrawer(kChest, kDrawers, 0), drawerFront(v, kChest, 0, false, c.lockStart));
    openLock(s, kChest, c);
  }
  if (open < 0) {
    place(s, "opendrwr2_5", cabinetDrawer(kChest, kDrawers, 1), drawerFront(v, kChest, 1, false, {}));
    return;
  }
  // Only a solved lock lets the upper drawer out: it stands on the combination.
  place(s, "closedrwr_5", cabinetDrawerOut(v, kChest, kDrawers, open), drawerFront(v, kChest, open, true, c.lockCombination));
  if (!itemThere) return;
  const rt::Point p = onQuad(cabinetDrawerFloor(v, kChest, kDrawers, open), 0.5f, 0.5f);
  const rt::Rect spot{p.x - 70, p.y - 26, 140, 52};
  place(s, open ? "getknife_5" : "getcard_5", spot, itemLying(spot, open ? "Knife5" : "Card5", 130, 0.6f));
}

rt::Rect wheelRect(int k) {
  return {kWheelLeft + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}

void lockView(rt::Stage& stage, const Room5Content& c) {
  // The upper drawer's front close up, the worktop's edge over it, with the lock's plate on it.
  rt::Look bg = roomShell(kRoom, kWall);
  const std::size_t from = bg.size();
  rect(bg, {kBledLeft, kBledTop, kBledRight - kBledLeft, 22 - kBledTop}, kWorktop, mix(kWorktop, kBlack, 0.4f), 1.5f);
  rect(bg, {10, 22, 700, 500}, kP.woodDark);
  rect(bg, {28, 34, 664, 384}, mix(kP.wood, kWhite, 0.06f), mix(kP.wood, kP.woodDark, 0.5f), 2);
  grain(bg, {40, 46, 640, 360}, mix(kP.wood, kP.woodDark, 0.18f), false);
  shade(bg, from, {10, 22, 700, 458}, kPendant);
  const float plateW = 3 * kWheelW + 2 * kWheelGap + 40;
  roundRect(bg, {kWheelLeft - 20, kWheelTop - 60, plateW, kWheelH + 90}, 18, kSlate, kBlack, 3);
  verticalFill(bg, 0x50565E, 0x2A2E33);
  text(bg, {kWheelLeft - 20, kWheelTop - 52, plateW, 34}, "Drawer lock", 24, kEnamel, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 135, "Drawer lock", std::move(bg), "back_btn14");
  lockWheels(s, wheelRect(1), kWheelW + kWheelGap, c.lockStart, {.tail = "_5"});
}

// The oven: shut, or open with nothing, the chocolate, or the melted chocolate and its coin.
enum class InOven { Shut, Empty, Bars, Melted };

void ovenView(rt::Stage& stage, int n, std::string_view caption, InOven what) {
  const View& v = kNear;
  rt::Look bg = roomShell(kRoom, v);
  // The units either side under the worktop; the recipe card taped to the left one.
  units(bg, v, {-200, 40, 420, 380});
  units(bg, v, {kOven.x + kOven.w, 40, 440, 380});
  add(bg, standingBox(v, kOven, 0, kSteel, ovenFront));
  add(bg, recipeCard({30, 96, 172, 150}));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (what == InOven::Shut) {
    rt::Look door;
    ovenDoorShut(door, kOvenDoor);
    place(s, "openoven_5", kOvenDoor, lit(std::move(door), kOvenDoor, v));
    return;
  }
  rt::Look inside = ovenInsideLook(kOvenInside);
  if (what == InOven::Empty) place(s, "oven2_5", kOvenInside, std::move(inside));
  else add(s.background, inside);
  place(s, "closeoven_5", kOvenDoorOpen, lit(ovenDoorOpenLook(kOvenDoorOpen), kOvenDoorOpen, v));
  if (what == InOven::Bars) {
    place(s, "oven3_5", kOvenChoc, itemLying(kOvenChoc, "Choc35", 150, 0.7f));
  } else if (what == InOven::Melted) {
    rt::Look melted = itemLying({kOvenChoc.x, kOvenChoc.y, kOvenChoc.w * 0.7f, kOvenChoc.h}, "Choc45", 118, 0.7f);
    add(melted, coin({kOvenChoc.x + kOvenChoc.w * 0.7f, kOvenChoc.y + 8, kOvenChoc.w * 0.3f, kOvenChoc.h - 16}));
    place(s, "oven4_5", kOvenChoc, std::move(melted));
  }
}

void rackView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  rt::Look bg = roomShell(kRoom, kWall);
  // The rack hangs over the sink: the worktop below, the tap rising from it.
  block(bg, kWall, {{kBledLeft, 440, kBledRight - kBledLeft, 60}, 0.1f}, kWorktop);
  rect(bg, {378, 380, 24, 44}, kSteel, kSteelDark, 1);
  shade(bg, bg.size() - 1, {378, 380, 24, 44}, kPendant);
  wallShadow(bg, kRack, kPendant);
  add(bg, lit(plateRack(kRack), kRack, kWall));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (coinThere) place(s, "getcoin1_5", kRackCoin, coin(inset(kRackCoin, 6)));
}

// The worktop seen from above, grey, running back to the tiles.
constexpr RoomStyle kWorktopStyle = [] {
  RoomStyle s = kRoom;
  s.floor = FloorKind::Concrete;
  s.palette.floor = kWorktop;
  s.palette.woodDark = blend(kWorktop, 0x000000, 0.4f);
  s.skirting = 0xA3B0AA;
  s.board = 120;
  return s;
}();

void sinkView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  const View& v = kDown;
  rt::Look bg = roomShell(kWorktopStyle, v);
  rt::Look basin;
  sink(basin, {kBasin.x, kBasin.y - 170, kBasin.w, kBasin.h + 170}, true);
  // A sponge and a bottle of washing-up liquid by the sink.
  contactShadowAt(basin, 550, 276, 100, 26, 0.4f);
  roundRect(basin, {560, 250, 80, 40}, 8, 0xF2D04A, 0x9A8420, 1.5f);
  contactShadowAt(basin, 140, 246, 70, 24, 0.4f);
  roundRect(basin, {150, 150, 50, 110}, 10, 0x5FB85F, 0x2E6B2E, 1.5f);
  add(bg, lit(std::move(basin), {140, 80, 500, 300}, v));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (coinThere) place(s, "getcoin2_5", kSinkCoin, coin(inset(kSinkCoin, 6)));
}

// The back door in its wall: a picture beside it, a mat before it, the geraniums at its right.
rt::Look doorWall() {
  const View& v = kNear;
  rt::Look bg = roomShell(kRoom, v);
  wallShadow(bg, {60, 90, 110, 140}, v.light);
  add(bg, pictureFrame({60, 90, 110, 140}, 0xCFE6F2, kP));
  footShadow(bg, v, {{548, 300, 110, 120}, 0.05f}, 0.35f);
  add(bg, plant({548, 240, 110, 180}, kGeranium));
  quad(bg, floorPatch(v, kDoor.x + 14, 452, kDoor.w - 28, 0.12f), 0x8A6A48, mix(0x8A6A48, kBlack, 0.3f), 1.5f);
  return bg;
}

void doorView(rt::Stage& stage) {
  rt::Look bg = doorWall();
  add(bg, door(kNear, kDoor, kDoorStyle));
  const rt::Rect leaf = doorOpening(kDoor);
  slotPanel(bg, {leaf.x + leaf.w * 0.66f, leaf.y + leaf.h * 0.4f, leaf.w * 0.26f, leaf.h * 0.22f});
  rt::ScreenDef& s = begin(stage, 145, "Door", std::move(bg));
  place(s, "opendoor_5", leaf);
}

// The slot panel close up in the door's painted leaf: the card stands in its slot once it is
// put in (147); the coins, once in, are inside the door.
void slotView(rt::Stage& stage, int n, std::string_view caption, bool cardIn) {
  rt::Look bg = roomShell(kRoom, kWall);
  const std::size_t from = bg.size();
  rect(bg, {120, kBledTop, 500, 470 - kBledTop}, kDoorPaint, mix(kDoorPaint, kBlack, 0.35f), 2);
  roundRect(bg, kSlotPanel, 16, 0x4A5058, kBlack, 2);
  roundRect(bg, inset(kSlotPanel, 12), 12, 0x5D646D);
  shade(bg, from, {120, 0, 500, 470}, kPendant);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn15");
  rt::Look slot = cardSlot(kCardSlot);
  if (cardIn) {
    // The card stands half in the slot, the lamp beside it lit.
    add(slot, item({kCardSlot.x + 70, kCardSlot.y - 60, kCardSlot.w - 140, kCardSlot.w - 140}, "Card5"));
    rect(slot, {kCardSlot.x + 30, kCardSlot.y + 24, kCardSlot.w - 60, 40}, kSlate);
    rect(slot, {kCardSlot.x + 30, kCardSlot.y + 24, kCardSlot.w - 60, 14}, kBlack);
    ellipse(slot, {kCardSlot.x + kCardSlot.w - 40, kCardSlot.y + 60, 22, 22}, 0x4CD16A);
    add(s.background, slot);
  } else {
    place(s, "insertcard_5", kCardSlot, std::move(slot));
  }
  place(s, "insertcoins_5", kCoinSlot, coinSlot(kCoinSlot));
}

// Beyond the open door: the garden, a path leading off, and a chalk board that says the way on.
void doorOpenView(rt::Stage& stage) {
  rt::Look bg = doorWall();
  rect(bg, kDoor, kEnamel, mix(kEnamel, kSteelDark, 0.5f), 1.5f);
  const rt::Rect way = doorOpening(kDoor);
  // Daylight from the garden spills in over the floor.
  glow(bg, {way.x - 80, way.y + way.h - 30, way.w + 160, 90}, kWarm, 0.8f);
  add(bg, doorSwung(kNear, kDoor, kDoorStyle));
  rt::ScreenDef& s = begin(stage, 148, "Door (open)", std::move(bg));
  rt::Look beyond;
  rect(beyond, way, 0x9FD0EC);
  verticalFill(beyond, 0x9FD0EC, 0xE4F3E6);
  shapeIn(beyond, way, {0, 0.62f, 0.5f, 0.55f, 1, 0.6f, 1, 1, 0, 1}, 0x7DB86E);
  shapeIn(beyond, way, {0.3f, 1, 0.46f, 0.58f, 0.54f, 0.58f, 0.7f, 1}, 0xD9C9A3);
  jambShade(beyond, way);
  Palette board = kP;
  board.accent = 0x2F3A36;
  board.woodDark = kP.wood;
  board.paper = kEnamel;
  nextLevelSign(beyond, way, board);
  place(s, "golevel6_5", way, std::move(beyond));
}

}  // namespace

void chocolateClue(rt::StateDef& cleanState, rt::Rect panel, const Room5Content& c) {
  checkContent(c);
  // Over the wiped bar of the close-up: the three digits pressed into it in wheel order, below
  // the shine at the bar's corner, and a small picture of the drawer's lock above them to say
  // where they go.
  const rt::Rect view{panel.x + 16, panel.y + 44, panel.w - 32, panel.h - 58};
  const rt::Rect sq = square(view, std::min(view.w, view.h));
  cleanState.parts.push_back(rt::picture("chocclue_5", sq, rt::LookSource::later([sq, &c] {
                                           const rt::Rect bar = part(sq, 0.1f, 0.4f, 0.8f, 0.4f);
                                           rt::Look look;
                                           const float cell = bar.w / 3;
                                           for (int i = 0; i < 3; ++i) {
                                             const rt::Rect d{bar.x + static_cast<float>(i) * cell + 6, bar.y + 4, cell - 12, bar.h - 10};
                                             roundRect(look, d, 10, kChocLight, kChocDark, 2);
                                             text(look, d, c.lockCombination.substr(static_cast<std::size_t>(i), 1),
                                                  std::min(d.h * 0.8f, 64.0f), kCream, rt::Align::Centre, true);
                                           }
                                           // The lock's picture: a dark plate of three white windows.
                                           const rt::Rect lock{sq.x + sq.w * 0.06f, sq.y + sq.h * 0.06f, 96, 40};
                                           roundRect(look, lock, 6, kSlate, kBlack, 1.5f);
                                           for (int i = 0; i < 3; ++i)
                                             roundRect(look, {lock.x + 6 + static_cast<float>(i) * 29, lock.y + 6, 25, 28}, 3, kEnamel);
                                           arrow(look, {lock.x + lock.w + 8, lock.y + 4, 44, 32}, kSlate);
                                           return look;
                                         })));
}

namespace {

// Every screen of the room, as a row of one table.
enum class V : std::uint8_t { Main, Tall, Portrait, Table, Cake, Drawers, Lock, Oven, Rack, Sink, Door, Slot, DoorOpen };
using ScreenOf = ScreenRow<V>;
constexpr ScreenOf kScreens[] = {
    {115, V::Main, 0, 0, "Kitchen"},
    {116, V::Tall, 0, 0, "Fridge"},
    {117, V::Tall, 0, 3, "Fridge (open, chocolate)"},
    {118, V::Tall, 0, 1, "Fridge (open)"},
    {119, V::Portrait, 1, 0, "Portrait (coin)"},
    {120, V::Portrait, 0, 0, "Portrait"},
    {121, V::Table, 0, 0, "Table"},
    {122, V::Table, 1, 1, "Table (chair moved, cloth)"},
    {123, V::Table, 1, 0, "Table (chair moved)"},
    {124, V::Cake, 0, 0, "Cake"},
    {125, V::Cake, 1, 1, "Cake (cut, key)"},
    {126, V::Cake, 1, 0, "Cake (cut)"},
    {127, V::Tall, 1, 0, "Closet"},
    {128, V::Tall, 1, 3, "Closet (open, chocolate)"},
    {129, V::Tall, 1, 1, "Closet (open)"},
    {130, V::Drawers, -1, 0, "Drawers"},
    {131, V::Drawers, 1, 1, "Lower drawer (open, knife)"},
    {132, V::Drawers, 1, 0, "Lower drawer (open)"},
    {133, V::Drawers, 0, 1, "Upper drawer (open, card)"},
    {134, V::Drawers, 0, 0, "Upper drawer (open)"},
    {135, V::Lock, 0, 0, "Drawer lock"},
    {136, V::Oven, 0, 0, "Oven"},
    {137, V::Oven, 1, 0, "Oven (open)"},
    {138, V::Oven, 2, 0, "Oven (chocolate inside)"},
    {139, V::Oven, 3, 0, "Oven (chocolate melted, coin)"},
    {141, V::Rack, 1, 0, "Rack (coin)"},
    {142, V::Rack, 0, 0, "Rack"},
    {143, V::Sink, 1, 0, "Sink (coin)"},
    {144, V::Sink, 0, 0, "Sink"},
    {145, V::Door, 0, 0, "Door"},
    {146, V::Slot, 0, 0, "Door slot"},
    {147, V::Slot, 1, 0, "Door slot (card in)"},
    {148, V::DoorOpen, 0, 0, "Door (open)"},
};

void screen(rt::Stage& stage, const Room5Content& c, const ScreenOf& e) {
  const int n = e.n;
  const std::string_view caption = e.caption;
  switch (e.view) {
    case V::Main: mainView(stage, c); break;
    case V::Tall: tallView(stage, n, caption, e.a ? kClosetTall : kFridgeTall, e.b & 1, e.b & 2); break;
    case V::Portrait: portraitView(stage, n, caption, e.a); break;
    case V::Table: tableView(stage, n, caption, e.a, e.b); break;
    case V::Cake: cakeView(stage, n, caption, e.a, e.b); break;
    case V::Drawers: drawersView(stage, n, caption, e.a, e.b, c); break;
    case V::Lock: lockView(stage, c); break;
    case V::Oven: ovenView(stage, n, caption, static_cast<InOven>(e.a)); break;
    case V::Rack: rackView(stage, n, caption, e.a); break;
    case V::Sink: sinkView(stage, n, caption, e.a); break;
    case V::Door: doorView(stage); break;
    case V::Slot: slotView(stage, n, caption, e.a); break;
    case V::DoorOpen: doorOpenView(stage); break;
  }
}

}  // namespace

void room5(rt::Stage& stage, const Room5Content& c) {
  checkContent(c);
  laterEach(stage, kScreens, [&stage, &c](const ScreenOf& e) { screen(stage, c, e); });
}

}  // namespace art
