#include "art/room11.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {


constexpr rt::Rgb kInkBlue = 0x2F3F8F;
constexpr rt::Rgb kCoinGold = 0xE2B13C;
constexpr rt::Rgb kSnow = 0xFAFCFF;
constexpr rt::Rgb kSnowEdge = 0x9FB3C8;
constexpr rt::Rgb kCarrot = 0xF08A24;
constexpr rt::Rgb kScarf = 0xC8453C;
constexpr rt::Rgb kPine = 0x2E7D4F;
constexpr rt::Rgb kPineDark = 0x1F5A38;
constexpr rt::Rgb kGold = 0xF2C230;
constexpr rt::Rgb kGiftRed = 0xC8352E;
constexpr rt::Rgb kGiftWhite = 0xF4F4F0;
constexpr rt::Rgb kRibbonGold = 0xE8B923;
constexpr rt::Rgb kRibbonBlue = 0x4F7FC0;
constexpr rt::Rgb kNavy = 0x1F3550;
constexpr rt::Rgb kSteel = 0x5A626B;
constexpr rt::Rgb kSnowLight = 0xF4F8FF;

// A warm winter room: cream paper with a white dot like falling snow, honey boards, a garland
// along the top of the walls.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xEFE3CC, .floor = 0xA9794E, .wood = 0x9A6232, .woodDark = 0x5C3719, .metal = 0xB8C0C7,
                .fabric = 0x3F7F6E, .accent = 0xC8453C, .ink = 0x2E2A26, .paper = 0xFFFDF6},
    .wall = WallKind::Dots,
    .floor = FloorKind::Boards,
    .pattern = blend(0xEFE3CC, 0xFFFFFF, 0.7f),
    .board = 60,
};
constexpr const Palette& kP = kRoom.palette;

// The room's own furniture: a painted green-grey closet on bun feet, a walnut chest of three
// drawers with ring pulls on a plinth, a plank door, a teal sofa, a blue toy crate, a poinsettia.
constexpr CabinetStyle kClosetStyle{.body = 0x6F8A7A, .metal = 0xD9A441, .rows = 1, .columns = 2, .legs = Legs::Bun,
                                    .pull = Pull::None, .depth = 0.1f, .legHeight = 0.04f, .topBoard = 0.05f};
constexpr CabinetStyle kDrawersStyle{.body = 0x8A5A30, .metal = 0xD9A441, .rows = 3, .legs = Legs::Plinth, .pull = Pull::Ring,
                                     .depth = 0.1f, .pulled = 0.19f, .legHeight = 0.06f, .topBoard = 0.05f};
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Planks, .leaf = 0x9A6232, .frame = 0x5C3719, .metal = 0x3A3F44, .keyhole = 0xB8C0C7};
constexpr SofaStyle kSofaStyle{.fabric = 0x3F7F6E, .feet = 0x5C3719, .depth = 0.2f, .arm = 0.1f, .back = 0.6f};
constexpr ChestStyle kRedChest{.wood = kGiftRed, .bands = kGold, .depth = 0.36f, .lid = 0.26f};
constexpr PlantStyle kPoinsettia{.kind = PlantKind::Flowering, .leaf = 0x3E7A45, .pot = 0xC8A24A, .shape = PotShape::Bowl,
                                 .flower = 0xD0303A, .potHeight = 0.3f};

// ---- the views -----------------------------------------------------------------------------

// The whole room from the middle, the snow-bright window in the back wall. Nearer views have
// that window at the side the main view puts it: left of the drawers, the door and the toys,
// right of the closet, the tree and the gifts.
constexpr Light kFromLeft{.at = {-220, 40}, .colour = kSnowLight};
constexpr Light kFromRight{.at = {1020, 40}, .colour = kSnowLight};
constexpr View kMain{.horizon = 330, .eye = {400, 170}, .light = {.at = {396, 104}, .colour = kSnowLight}, .ceiling = 12,
                     .left = 30, .right = 770};
constexpr View kNearLeft{.horizon = 350, .eye = {400, 150}, .light = kFromLeft};
constexpr View kNearRight{.horizon = 350, .eye = {400, 150}, .light = kFromRight};
constexpr View kSofaView{.horizon = 330, .eye = {400, 120}, .light = {.at = {400, -80}, .colour = kSnowLight}};
constexpr View kLockView{.horizon = 350, .eye = {400, 200}, .light = kFromRight};
// Standing over the chest of drawers, and over the open gifts and the red box.
constexpr View kDrawersView{.horizon = 250, .eye = {400, -300}, .light = kFromLeft};
constexpr View kAboveRight{.horizon = 250, .eye = {400, -120}, .light = kFromRight};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr rt::Rect kMainCloset{40, 112, 118, 238};
constexpr rt::Rect kMainTree{166, 92, 116, 258};
constexpr rt::Rect kMainWindow{336, 60, 120, 96};
constexpr rt::Rect kMainSofa{292, 228, 200, 122};
constexpr rt::Rect kMainDrawers{502, 216, 100, 134};
constexpr rt::Rect kMainPoinsettia{528, 156, 48, 60};
constexpr rt::Rect kMainDoor{620, 92, 100, 238};
constexpr rt::Rect kMainSnowman{98, 262, 96, 156};
constexpr rt::Rect kMainToys{412, 364, 120, 56};
constexpr rt::Rect kMainToysSpot{400, 330, 144, 92};

// The snowman.
constexpr rt::Rect kSnowman{230, 40, 240, 380};
constexpr rt::Rect kSnowmanPaper{476, 96, 96, 116};

// Sofa.
constexpr rt::Rect kSofa{110, 150, 520, 260};
constexpr float kPillowLift = 112;

// Toys.
constexpr rt::Rect kToyBox{220, 230, 340, 170};

// Tree.
constexpr rt::Rect kTree{220, 20, 320, 396};
constexpr rt::Rect kTreeHammer{392, 196, 120, 96};

// Chest of drawers.
constexpr rt::Rect kDrawers{250, 50, 300, 290};

// Closet: at the left, so a close-up open over the right of the screen leaves its shelves and
// its gifts in view.
constexpr rt::Rect kCloset{80, 30, 270, 380};
constexpr rt::Rect kGiftW{104, 276, 104, 92};
constexpr rt::Rect kGiftR{222, 276, 104, 92};

// Lock screens: the plate and its four wheels stay left of the close-ups' place, so the coin
// or the paper can stay open beside the wheels while they are turned.
constexpr rt::Rect kLockPlate{18, 62, 366, 292};
constexpr float kWheelW = 72, kWheelGap = 12, kWheelTop = 132, kWheelH = 170;
constexpr float kWheelLeft = kLockPlate.x + (kLockPlate.w - (4 * kWheelW + 3 * kWheelGap)) / 2;

// Gifts: left of the close-ups' place too, so the paper can stay open over the screen while the
// box in the gift is tapped.
constexpr rt::Rect kGift{150, 216, 260, 184};
constexpr rt::Rect kGiftLidDown{12, 336, 132, 50};
constexpr rt::Rect kInnerBox{212, 118, 136, 106};

// Red box open, left of the close-ups' place: the paper may still be open when the box opens.
constexpr rt::Rect kRedBox{40, 220, 320, 180};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 400};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainSnowman, kBannerArea) && !overlaps(kMainToysSpot, kBannerArea));
static_assert(kCloset.x + kCloset.w < kOverlayArea.x && kInnerBox.x + kInnerBox.w < kOverlayArea.x && kRedBox.x + kRedBox.w < kOverlayArea.x);
static_assert(kWheelLeft + 4 * kWheelW + 3 * kWheelGap <= kOverlayArea.x && !overlaps(kBackButton, kOverlayArea));
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kToyBox.y + kToyBox.h <= kBannerArea.y && !overlaps(kGiftLidDown, kBackButton));

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background, std::string_view back = "back_btn36") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// The garland along the top of the back wall, from x0 to x1 under the ceiling's edge at y: a
// green swag with red and gold baubles.
void garland(rt::Look& out, float x0, float x1, float y) {
  for (float x = x0; x < x1; x += 80) {
    polygon(out, {{x, y}, {x + 80, y}, {x + 60, y + 18}, {x + 40, y + 24}, {x + 20, y + 18}}, kPine, kPineDark, 1);
    ellipse(out, {x + 34, y + 20, 12, 12}, static_cast<int>(x / 80) % 2 ? kGold : kScarf);
  }
}

// A room view: the shell, with the garland where the back wall's top is in sight.
rt::Look shell(const View& v) {
  rt::Look out = roomShell(kRoom, v);
  garland(out, v.left - 40, v.right, v.ceiling > kBledTop ? v.ceiling + 8 : 6);
  return out;
}

// Shades a thing just drawn into `out` from `from` on, standing in `body`.
void lit(rt::Look& out, std::size_t from, rt::Rect body, const View& v) { shade(out, from, body, v.light); }

// ---- the room's props ----------------------------------------------------------------------

// The snowman: three snowballs, coal eyes and buttons, a carrot nose, a red scarf, a black hat
// and two stick arms, on his own shadow. The paper, where he holds it, is the screen's. In
// thousandths of his rectangle.
constexpr rt::Rgb kCoal = 0x2B2B2B, kHat = 0x1E1E1E, kScarfEdge = blend(kScarf, 0x000000, 0.3f);
constexpr Piece kSnowmanPieces[] = {
    {rt::PrimKind::Ellipse, 0, 560, 1000, 420, kSnow, kSnowEdge, 2},
    {rt::PrimKind::Ellipse, 140, 320, 720, 320, kSnow, kSnowEdge, 2},
    {rt::PrimKind::Ellipse, 465, 390, 70, 44, kCoal},
    {rt::PrimKind::Ellipse, 465, 474, 70, 44, kCoal},
    {rt::PrimKind::Ellipse, 465, 557, 70, 44, kCoal},
    {rt::PrimKind::Ellipse, 240, 120, 520, 240, kSnow, kSnowEdge, 2},
    {rt::PrimKind::Ellipse, 350, 197, 60, 38, kCoal},
    {rt::PrimKind::Ellipse, 590, 197, 60, 38, kCoal},
};
constexpr Piece kSnowmanDress[] = {
    {rt::PrimKind::RoundRect, 200, 336, 600, 50, kScarf, kScarfEdge, 1, 5},
    {rt::PrimKind::Rect, 580, 348, 120, 140, kScarf, kScarfEdge, 1},
    {rt::PrimKind::Rect, 200, 125, 600, 25, kHat},
    {rt::PrimKind::Rect, 310, 0, 380, 130, kHat},
    {rt::PrimKind::Rect, 310, 90, 380, 20, kScarf},
};

void snowman(rt::Look& out, const View& v, rt::Rect r) {
  const std::size_t from = out.size();
  footShadow(out, v, {{r.x + r.w * 0.1f, r.y + r.h - 6, r.w * 0.8f, 6}, 0.05f}, 0.45f);
  // Stick arms, behind the body, the right one with a twig.
  const float armY = r.y + r.h * 0.416f, sw = std::max(2.0f, r.w * 0.025f);
  line(out, {r.x + r.w * 0.212f, armY}, {r.x - r.w * 0.25f, r.y + r.h * 0.296f}, 0x6B4423, sw);
  line(out, {r.x + r.w * 0.788f, armY}, {r.x + r.w * 1.18f, r.y + r.h * 0.276f}, 0x6B4423, sw);
  line(out, {r.x + r.w * 1.08f, r.y + r.h * 0.296f}, {r.x + r.w * 1.14f, r.y + r.h * 0.216f}, 0x6B4423, sw);
  pieces(out, r, kSnowmanPieces);
  shapeIn(out, r, {0.5f, 0.24f, 0.5f, 0.283f, 0.76f, 0.269f}, kCarrot);
  pieces(out, r, kSnowmanDress);
  lit(out, from, r, v);
}

// The tree's baubles, in thousandths of the tree's rectangle.
constexpr Piece kBaubles[] = {
    {rt::PrimKind::Ellipse, 405, 284, 70, 44, kScarf, kScarfEdge, 1},   {rt::PrimKind::Ellipse, 565, 344, 70, 44, kGold, blend(kGold, 0, 0.3f), 1},
    {rt::PrimKind::Ellipse, 305, 504, 70, 44, kRibbonBlue, blend(kRibbonBlue, 0, 0.3f), 1}, {rt::PrimKind::Ellipse, 625, 554, 70, 44, kScarf, kScarfEdge, 1},
    {rt::PrimKind::Ellipse, 465, 454, 70, 44, kGold, blend(kGold, 0, 0.3f), 1}, {rt::PrimKind::Ellipse, 205, 764, 70, 44, kRibbonBlue, blend(kRibbonBlue, 0, 0.3f), 1},
    {rt::PrimKind::Ellipse, 725, 784, 70, 44, kScarf, kScarfEdge, 1},   {rt::PrimKind::Ellipse, 445, 724, 70, 44, kGold, blend(kGold, 0, 0.3f), 1},
};

// A fir tree in three tiers on a wooden stand, hung with baubles, a gold star on top.
void christmasTree(rt::Look& out, const View& v, rt::Rect r) {
  const std::size_t from = out.size();
  const float cx = r.x + r.w / 2;
  footShadow(out, v, {{r.x + r.w * 0.2f, r.y + r.h - 6, r.w * 0.6f, 6}, 0.05f}, 0.45f);
  block(out, v, {{cx - r.w * 0.18f, r.y + r.h * 0.84f, r.w * 0.36f, r.h * 0.16f}, 0.04f}, kScarf);
  shapeIn(out, r, {0.5f, 0.08f, 0.8f, 0.4f, 0.2f, 0.4f}, kPine, kPineDark, 2);
  shapeIn(out, r, {0.5f, 0.28f, 0.9f, 0.62f, 0.1f, 0.62f}, kPine, kPineDark, 2);
  shapeIn(out, r, {0.5f, 0.48f, 1, 0.84f, 0, 0.84f}, kPine, kPineDark, 2);
  lit(out, from, r, v);
  pieces(out, r, kBaubles);
  const float s = r.w * 0.2f;
  add(out, star({cx - s / 2, r.y - s * 0.25f, s, s}, true));
  glow(out, {r.x - r.w * 0.2f, r.y + r.h * 0.1f, r.w * 1.4f, r.h * 0.9f}, 0xFFD98A, 0.22f);
}

// A gift: a box in `paper` reaching `depth` back, tied with a ribbon round its front and top;
// shut, its lid on top with a bow; a tag with its colour's name on the ribbon, for a player who
// does not tell the colours apart.
void gift(rt::Look& out, const View& v, rt::Rect r, float depth, rt::Rgb paper, rt::Rgb ribbon, bool shut, std::string_view tag) {
  const std::size_t from = out.size();
  const Block box{r, depth};
  block(out, v, box, paper);
  const BlockFaces f = blockFaces(v, box);
  rect(out, {r.x + r.w * 0.44f, r.y, r.w * 0.12f, r.h}, ribbon);
  const float lidH = r.h * 0.14f;
  if (shut) {
    const Block lid{{r.x - r.w * 0.02f, r.y - lidH, r.w * 1.04f, lidH}, depth * 1.02f};
    block(out, v, lid, mix(paper, kWhite, 0.08f));
    const Quad t = blockFaces(v, lid).top;
    quad(out, {onQuad(t, 0.44f, 0), onQuad(t, 0.56f, 0), onQuad(t, 0.56f, 1), onQuad(t, 0.44f, 1)}, ribbon);
    rect(out, {r.x + r.w * 0.44f, r.y - lidH, r.w * 0.12f, lidH}, ribbon);
    // The bow, on the lid's middle.
    const rt::Point c = onQuad(t, 0.5f, 0.5f);
    const float s = std::max(10.0f, r.w * 0.16f);
    for (float dx : {-1.05f, 0.05f}) ellipse(out, {c.x + s * dx, c.y - s * 0.75f, s, s * 0.8f}, ribbon, mix(ribbon, kBlack, 0.3f), 1.5f);
    ellipse(out, {c.x - s * 0.22f, c.y - s * 0.5f, s * 0.44f, s * 0.44f}, mix(ribbon, kBlack, 0.15f));
  } else {
    quad(out, f.top, mix(paper, kBlack, 0.55f));
  }
  lit(out, from, {r.x, r.y - lidH, r.w, r.h + lidH}, v);
  if (tag.empty()) return;
  // The tag hangs from the ribbon on its string, turned a little to the right.
  const float tw = std::clamp(r.w * 0.4f, 56.0f, 96.0f), th = tw * 0.38f;
  const rt::Rect t{r.x + r.w * 0.6f, r.y + r.h * 0.2f, tw, th};
  line(out, {r.x + r.w * 0.56f, r.y + r.h * 0.1f}, {t.x + 6, t.y + th / 2}, 0x8A939C, 1.5f);
  // A card tag, its end cut to a point round the hole the string goes through.
  const float tip = th * 0.42f;
  polygon(out, {{t.x, t.y + th / 2}, {t.x + tip, t.y}, {t.x + tw, t.y}, {t.x + tw, t.y + th}, {t.x + tip, t.y + th}}, 0xFFF8E4, 0xB9A77E, 1.5f);
  ellipse(out, {t.x + 3, t.y + th / 2 - 2.5f, 5, 5}, 0x8A939C);
  text(out, {t.x + 8, t.y, tw - 10, th}, tag, th * 0.62f, paper == kGiftWhite ? kNavy : paper, rt::Align::Centre, true);
}

// A small lockable box standing in `r`, reaching `depth` back: its name on a brass plate on the
// lid's edge, the four-window lock on its front.
constexpr rt::Rect lockBoxLock(rt::Rect r) { return {r.x + r.w * 0.14f, r.y + r.h * 0.5f, r.w * 0.72f, r.h * 0.34f}; }
rt::Look lockBox(const View& v, rt::Rect r, rt::Rgb colour, std::string_view name, std::string_view placed) {
  rt::Look out;
  const float lidH = r.h * 0.26f;
  block(out, v, {{r.x, r.y + lidH, r.w, r.h - lidH}, 0.12f}, colour);
  block(out, v, {{r.x - 4, r.y, r.w + 8, lidH}, 0.125f}, mix(colour, kWhite, 0.1f));
  const float pw = std::min(r.w * 0.84f, 190.0f);
  const rt::Rect plate{r.x + (r.w - pw) / 2, r.y + lidH * 0.14f, pw, lidH * 0.72f};
  roundRect(out, plate, 3, 0xD9A441, mix(0xD9A441, kBlack, 0.4f), 1);
  text(out, plate, name, std::min(plate.h * 0.75f, 22.0f), 0x4A3010, rt::Align::Centre, true);
  if (!placed.empty()) add(out, digitLock(lockBoxLock(r), placed, kSteel));
  return out;
}

// A lock's plate at its combination, laid over the lock once it is open: the entry of the
// screen shows it while the lock stands solved.
void solvedLock(rt::ScreenDef& s, std::string_view name, rt::Rect r, std::string_view combination) {
  place(s, name, r, digitLock(r, combination, kSteel), true).visible = false;
}

// The closet's two doors as `v` sees them shut, their handles held by the lock.
rt::Rect closetLock(rt::Rect r) {
  const rt::Rect d = cabinetDrawer(r, kClosetStyle, 0);
  const float w = d.w * 0.56f;
  return {d.x + d.w - w / 2 + 1, d.y + d.h * 0.42f, w, w * 0.48f};
}
rt::Look closetDoors(const View& v, rt::Rect r, std::string_view placed) {
  rt::Look out;
  for (int i = 0; i < 2; ++i) add(out, drawerFace(v, r, kClosetStyle, i, false));
  const rt::Rect d = cabinetDrawer(r, kClosetStyle, 0);
  for (float x : {d.x + d.w - 8, d.x + d.w + 6}) roundRect(out, {x, d.y + d.h * 0.36f, 4, d.h * 0.2f}, 2, 0xD9A441);
  add(out, digitLock(closetLock(r), placed, kSteel));
  return out;
}

// A wreath of fir with three red berries, hung high on a door leaf.
void wreath(rt::Look& out, rt::Rect leaf) {
  const rt::Rect w{leaf.x + leaf.w * 0.3f, leaf.y + leaf.h * 0.08f, leaf.w * 0.4f, leaf.w * 0.4f};
  outline(out, w, kPine, std::max(3.0f, w.w * 0.13f), w.w / 2);
  for (float f : {0.1f, 0.5f, 0.85f}) ellipse(out, {w.x + w.w * f - w.w * 0.05f, w.y + w.h * (f < 0.3f ? 0.7f : f) - w.w * 0.05f, w.w * 0.1f, w.w * 0.1f}, kScarf);
}

// The toys heaped in their crate, peeping over its front: a ball, bricks, a teddy's head. In
// thousandths of a square as wide as the front, standing on it from 0.3 of its width above.
constexpr Piece kToys[] = {
    {rt::PrimKind::Ellipse, 80, 40, 280, 280, 0xE0603F, blend(0xE0603F, 0x000000, 0.3f), 2},
    {rt::PrimKind::Rect, 400, 160, 140, 140, kGold, blend(kGold, 0x000000, 0.3f), 2},
    {rt::PrimKind::Rect, 500, 80, 120, 120, kScarf, kScarfEdge, 2},
    {rt::PrimKind::Ellipse, 631, -19, 91, 91, 0xA0703C},
    {rt::PrimKind::Ellipse, 838, -19, 91, 91, 0xA0703C},
    {rt::PrimKind::Ellipse, 660, 0, 240, 300, 0xB9874E, 0x7A5428, 2},
    {rt::PrimKind::Ellipse, 732, 135, 96, 90, 0xE2C49A},
    {rt::PrimKind::Ellipse, 727, 84, 24, 24, kCoal},
    {rt::PrimKind::Ellipse, 809, 84, 24, 24, kCoal},
    {rt::PrimKind::Ellipse, 763, 150, 34, 24, kCoal},
};

// The painted letter blocks on the crate's front, in thousandths of it.
constexpr Piece kLetterBlocks[] = {
    {rt::PrimKind::RoundRect, 220, 200, 160, 600, kScarf, kScarfEdge, 1, 6},
    {rt::PrimKind::RoundRect, 420, 200, 160, 600, kGold, blend(kGold, 0, 0.3f), 1, 6},
    {rt::PrimKind::RoundRect, 620, 200, 160, 600, 0x3F8F5A, blend(0x3F8F5A, 0, 0.3f), 1, 6},
};

// The toy crate, open at the top, its toys heaped in it; painted letters on its front.
rt::Look toyCrate(const View& v, rt::Rect r, float depth) {
  constexpr rt::Rgb kBlue = 0x4F7FC0;
  rt::Look out;
  const Block b{r, depth};
  block(out, v, b, kBlue);
  const Quad t = blockFaces(v, b).top;
  quad(out, {onQuad(t, 0.04f, 0.12f), onQuad(t, 0.96f, 0.12f), onQuad(t, 0.96f, 0.96f), onQuad(t, 0.04f, 0.96f)}, mix(kBlue, kBlack, 0.6f));
  pieces(out, {r.x, r.y - r.w * 0.3f, r.w, r.w}, kToys);
  pieces(out, r, kLetterBlocks);
  for (std::size_t i = 0; i < 3; ++i)
    text(out, {r.x + r.w * (0.2f + 0.2f * static_cast<float>(i)), r.y + r.h * 0.2f, r.w * 0.2f, r.h * 0.6f}, std::string_view("ABC").substr(i, 1),
         std::min(r.h * 0.42f, 48.0f), kWhite, rt::Align::Centre, true);
  return out;
}

// A large coin seen face on, with its rim.
void coinFace(rt::Look& out, rt::Rect r) {
  ellipse(out, {r.x + 4, r.y + 6, r.w, r.h}, kBlack);
  out.back().alpha = 0.2f;
  ellipse(out, r, kCoinGold, mix(kCoinGold, kBlack, 0.45f), 3);
  ellipse(out, inset(r, r.w * 0.07f), mix(kCoinGold, kWhite, 0.18f), mix(kCoinGold, kBlack, 0.3f), 2);
}

// A wardrobe's outline with its two doors, small, for the clues.
void closetIcon(rt::Look& out, rt::Rect r, rt::Rgb ink) {
  rect(out, r, 0, ink, 2);
  out.back().filled = false;
  line(out, {r.x + r.w / 2, r.y + 2}, {r.x + r.w / 2, r.y + r.h - 2}, ink, 2);
  line(out, {r.x + r.w * 0.42f, r.y + r.h * 0.42f}, {r.x + r.w * 0.42f, r.y + r.h * 0.58f}, ink, 2);
  line(out, {r.x + r.w * 0.58f, r.y + r.h * 0.42f}, {r.x + r.w * 0.58f, r.y + r.h * 0.58f}, ink, 2);
}

// Four digit cells in a row, read from left to right as the lock's wheels stand.
void digitRow(rt::Look& out, rt::Rect row, std::string_view digits, rt::Rgb cell, rt::Rgb ink, float size) {
  const float gap = 8, w = (row.w - 3 * gap) / 4;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect c{row.x + static_cast<float>(i) * (w + gap), row.y, w, row.h - 8};
    roundRect(out, c, 6, cell, ink, 1.5f);
    text(out, c, digits.substr(i, 1), size, ink, rt::Align::Centre, true);
  }
}


// ---- the screens ---------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room11Content& c) {
  const View& v = kMain;
  rt::Look bg = shell(v);
  glowAt(bg, kMainWindow.x - 80, kMainWindow.y - 70, kMainWindow.w + 160, kMainWindow.h + 140, kSnowLight, 0.6f);
  wallShadow(bg, kMainWindow, v.light);
  add(bg, window(kMainWindow, kP));
  add(bg, rug({300, 360, 250, 50}, 0x8E3B46));
  for (const Block& b : {Block{kMainCloset, kClosetStyle.depth}, Block{kMainSofa, kSofaStyle.depth}, Block{kMainDrawers, kDrawersStyle.depth}})
    footShadow(bg, v, b);
  rt::ScreenDef& s = beginMainView(stage, 315, "Living room", std::move(bg));

  rt::Look closet = cabinet(v, kMainCloset, kClosetStyle);
  add(closet, closetDoors(v, kMainCloset, c.closetPlaced));
  place(s, "closet_11", kMainCloset, std::move(closet));
  rt::Look tree;
  christmasTree(tree, v, kMainTree);
  place(s, "tree_11", kMainTree, std::move(tree));
  rt::Look sofaLook = sofa(v, kMainSofa, kSofaStyle);
  for (int i = 0; i < 2; ++i) add(sofaLook, pillow(sofaCushion(v, kMainSofa, kSofaStyle, 2 * i, 3), i ? kGold : kScarf));
  place(s, "sofa_11", kMainSofa, std::move(sofaLook));
  rt::Look drawers = cabinet(v, kMainDrawers, kDrawersStyle);
  // The poinsettia on its top.
  add(drawers, plant(kMainPoinsettia, kPoinsettia));
  place(s, "drwrs_11", {kMainDrawers.x, kMainDrawers.y - 60, kMainDrawers.w, kMainDrawers.h + 60}, std::move(drawers));
  rt::Look doorLook = door(v, kMainDoor, kDoorStyle);
  wreath(doorLook, doorOpening(kMainDoor));
  place(s, "door_11", kMainDoor, std::move(doorLook));
  rt::Look snow;
  snowman(snow, v, inset(kMainSnowman, 10));
  place(s, "iceman_11", kMainSnowman, std::move(snow));
  footShadow(s.background, v, {kMainToys, 0.1f}, 0.4f);
  place(s, "toys_11", kMainToysSpot, toyCrate(v, kMainToys, 0.1f));
}


enum class Pillow : std::uint8_t { Down, Raised };

void sofaView(rt::Stage& stage, int n, std::string_view caption, Pillow left, Pillow right, bool pieceThere) {
  const View& v = kSofaView;
  rt::Look bg = shell(v);
  add(bg, rug({150, 392, 440, 70}, 0x8E3B46));
  footShadow(bg, v, {kSofa, kSofaStyle.depth}, 0.5f);
  add(bg, sofa(v, kSofa, kSofaStyle));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  for (int i = 0; i < 2; ++i) {
    const rt::Rect seat = sofaCushion(v, kSofa, kSofaStyle, 2 * i, 3);
    const bool up = (i ? right : left) == Pillow::Raised;
    const rt::Rgb colour = i ? kGold : kScarf;
    if (up) {
      // Where the pillow sat: the dent it left, and what it hid.
      contactShadowAt(s.background, seat.x, seat.y + seat.h - 30, seat.w, 44, 0.35f);
      if (i && pieceThere) {
        placeLying(s, "gethammer2_11", onQuad(sofaSeat(v, kSofa, kSofaStyle), 0.83f, 0.45f), 160, 68, "Hammer11b", 150, 0.55f);
      }
    }
    const rt::Rect r = up ? rt::Rect{seat.x, seat.y - kPillowLift, seat.w, seat.h} : seat;
    place(s, numbered(i ? "pillowr" : "pillowl", up ? 2 : 1, "_11"), r, pillow(r, colour));
  }
}

void snowmanView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  constexpr rt::Rect kWin{600, 50, 120, 110};
  rt::Look bg = shell(kNearRight);
  glow(bg, inset(kWin, -70), kSnowLight, 0.5f);
  add(bg, window(kWin, kP));
  snowman(bg, kNearRight, kSnowman);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (paperThere) place(s, "gethint_11", kSnowmanPaper, item(kSnowmanPaper, "Hint11"));
}

void toysView(rt::Stage& stage, int n, std::string_view caption, bool keyThere) {
  const View& v = kNearLeft;
  rt::Look bg = shell(v);
  footShadow(bg, v, {kToyBox, 0.2f}, 0.5f);
  add(bg, toyCrate(v, kToyBox, 0.2f));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!keyThere) return;
  // Key 1 lies on the toys, across the ball and the bricks.
  placeLying(s, "getkey1_11", {kToyBox.x + 140, kToyBox.y - 18}, 140, 64, "Key111", 112, 0.6f);
}

void treeView(rt::Stage& stage, int n, std::string_view caption, bool pieceThere) {
  const View& v = kNearRight;
  rt::Look bg = shell(v);
  christmasTree(bg, v, kTree);
  // Presents under the tree that belong to no one.
  gift(bg, v, {130, 352, 84, 58}, 0.06f, 0x4F7FC0, kRibbonGold, true, "");
  gift(bg, v, {566, 344, 100, 66}, 0.06f, 0x3F8F5A, kScarf, true, "");
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!pieceThere) return;
  // The hammer's head hangs on a string from a branch.
  rt::Look head;
  line(head, {kTreeHammer.x + kTreeHammer.w / 2, kTreeHammer.y - 24}, {kTreeHammer.x + kTreeHammer.w / 2, kTreeHammer.y + 30}, kScarf, 2);
  add(head, item(kTreeHammer, "Hammer11"));
  place(s, "gethammer1_11", kTreeHammer, std::move(head));
}

// A drawer's front as the close-up draws it, shut or pulled out; drawer 2 has the keyhole.
rt::Look drawerFront(int k, bool out) {
  rt::Look look = drawerFace(kDrawersView, kDrawers, kDrawersStyle, k - 1, out);
  if (k == 2) {
    const rt::Rect f = out ? cabinetDrawerOut(kDrawersView, kDrawers, kDrawersStyle, 1) : cabinetDrawer(kDrawers, kDrawersStyle, 1);
    add(look, keyhole({f.x + f.w * 0.62f, f.y + f.h * 0.5f}, f.h * 0.32f, 0xD9A441, kP.woodDark));
  }
  return look;
}

// Drawer `open` (1 to 3, or 0 for none) stands pulled out, hiding the one below it; `reachable`
// has a bit for each shut drawer that can be pulled from here; `there`, the open drawer's item.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, int reachable, bool there) {
  const View& v = kDrawersView;
  rt::Look bg = shell(v);
  footShadow(bg, v, {{600, 364, 100, 6}, 0.04f}, 0.4f);
  add(bg, plant({580, 200, 140, 170}, kPoinsettia));
  footShadow(bg, v, {kDrawers, kDrawersStyle.depth});
  add(bg, cabinet(v, kDrawers, kDrawersStyle, open - 1));
  for (int k = 1; k <= 3; ++k)
    if (k != open) add(bg, drawerFront(k, false));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // Bound in the order the room binds them: 2, 3, 1.
  for (int k : {2, 3, 1})
    if (reachable >> k & 1) place(s, numbered("opendrwr", k, "_11"), cabinetDrawer(kDrawers, kDrawersStyle, k - 1), drawerFront(k, false));
  if (!open) return;
  const rt::Rect shut = cabinetDrawer(kDrawers, kDrawersStyle, open - 1), out = cabinetDrawerOut(v, kDrawers, kDrawersStyle, open - 1);
  // Drawer 2 holds the toy, drawer 3 the ink.
  if (there)
    placeLying(s, open == 2 ? "gettoy_11" : "getink_11", {shut.x + shut.w / 2, (shut.y + out.y) / 2}, 120, out.y - shut.y + 8,
               open == 2 ? "Toy11" : "Ink11", 100, 0.7f);
  place(s, "closedrwr_11", out, drawerFront(open, true));
}

// Jumpers folded on the closet's upper shelf, in thousandths of its inside.
constexpr Piece kJumpers[] = {
    {rt::PrimKind::RoundRect, 40, 270, 280, 130, 0x4F7FC0, blend(0x4F7FC0, 0, 0.3f), 1, 6},
    {rt::PrimKind::RoundRect, 360, 270, 280, 130, 0xC8453C, blend(0xC8453C, 0, 0.3f), 1, 6},
    {rt::PrimKind::RoundRect, 680, 270, 280, 130, 0x3F8F5A, blend(0x3F8F5A, 0, 0.3f), 1, 6},
};
// Snow falling in the night beyond the door, in thousandths of the doorway.
constexpr Piece kSnowflakes[] = {
    {rt::PrimKind::Ellipse, 50, 30, 24, 14, kWhite},  {rt::PrimKind::Ellipse, 300, 80, 24, 14, kWhite},  {rt::PrimKind::Ellipse, 560, 130, 24, 14, kWhite},
    {rt::PrimKind::Ellipse, 820, 180, 24, 14, kWhite}, {rt::PrimKind::Ellipse, 170, 230, 24, 14, kWhite}, {rt::PrimKind::Ellipse, 430, 280, 24, 14, kWhite},
    {rt::PrimKind::Ellipse, 690, 330, 24, 14, kWhite}, {rt::PrimKind::Ellipse, 940, 380, 24, 14, kWhite}, {rt::PrimKind::Ellipse, 110, 430, 24, 14, kWhite},
    {rt::PrimKind::Ellipse, 370, 480, 24, 14, kWhite}, {rt::PrimKind::Ellipse, 630, 530, 24, 14, kWhite}, {rt::PrimKind::Ellipse, 880, 580, 24, 14, kWhite},
};

// The closet by the tree: shut, its doors held by the lock; or open, its shelves with jumpers
// folded on the upper one and the two gifts on the lower one, the doors swung out on either
// side, the left one to shut it.
void closetView(rt::Stage& stage, int n, std::string_view caption, bool open, const Room11Content& c) {
  const View& v = kNearRight;
  rt::Look bg = shell(v);
  christmasTree(bg, v, {470, 70, 220, 340});
  footShadow(bg, v, {kCloset, kClosetStyle.depth}, 0.5f);
  add(bg, cabinet(v, kCloset, kClosetStyle));
  const rt::Rect a = cabinetDrawer(kCloset, kClosetStyle, 0), b = cabinetDrawer(kCloset, kClosetStyle, 1);
  const rt::Rect in{a.x, a.y, b.x + b.w - a.x, a.h};
  const float swing = in.w * 0.22f;
  const rt::Rgb doorEdge = mix(kClosetStyle.body, kBlack, 0.5f);
  if (open) {
    rect(bg, in, 0x3A2A1C);
    verticalFill(bg, 0x2A1C10, 0x4E3826);
    for (float y : {in.y + in.h * 0.4f, in.y + in.h * 0.92f}) block(bg, v, {{in.x, y, in.w, 8}, 0.08f}, kClosetStyle.body);
    pieces(bg, in, kJumpers);
    shapeIn(bg, {in.x + in.w, in.y - 14, swing, in.h + 28}, {0, 0.04f, 1, 0, 1, 1, 0, 0.96f}, mix(kClosetStyle.body, kWhite, 0.1f), doorEdge, 2);
  }
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!open) {
    place(s, "opencloset_11", in, closetDoors(v, kCloset, c.closetPlaced));
    solvedLock(s, "closetsolved_11", closetLock(kCloset), c.closetCombination);
    return;
  }
  const float lid = kGiftW.h * 0.14f + kGiftW.w * 0.16f;
  for (const rt::Rect& g : {kGiftW, kGiftR}) {
    const bool red = g.x == kGiftR.x;
    rt::Look look;
    gift(look, v, g, 0.05f, red ? kGiftRed : kGiftWhite, red ? kRibbonGold : kRibbonBlue, true, red ? "red" : "white");
    place(s, red ? "giftr_11" : "giftw_11", {g.x, g.y - lid, g.w, g.h + lid}, std::move(look));
  }
  rt::Look left;
  const rt::Rect leaf{in.x - swing, in.y - 14, swing, in.h + 28};
  shapeIn(left, leaf, {1, 0.04f, 1, 0.96f, 0, 1, 0, 0}, mix(kClosetStyle.body, kBlack, 0.1f), doorEdge, 2);
  place(s, "closecloset_11", leaf, std::move(left));
}

struct LockNames {
  std::string_view wheel, display, suffix;  // lockbtn<k><suffix> over locktxt<k><suffix>
};

// A lock close up at the left: the closet's steel lock across the seam of its doors, or a box
// seen close with its lock on its front; its short title and its four wheels. `behind` is what stands behind it.
void lockView(rt::Stage& stage, int n, std::string_view caption, std::string_view title, rt::Rgb plate, rt::Rgb ink,
              std::string_view backName, const LockNames& names, std::string_view placed, rt::Look&& behind, bool box) {
  const View& v = kLockView;
  rt::Look bg = shell(v);
  add(bg, behind);
  if (box) {
    // The box itself close up, its lid with its name over its front; beside it, the gift it came in.
    const bool red = plate == kGiftRed;
    gift(bg, v, {470, 240, 220, 170}, 0.12f, plate, red ? kRibbonGold : kRibbonBlue, false, red ? "red" : "white");
    footShadow(bg, v, {kLockPlate, 0.02f}, 0.5f);
    add(bg, lockBox(v, {kLockPlate.x, kLockPlate.y - 46, kLockPlate.w, kLockPlate.h + 46}, plate, title, ""));
  } else {
    roundRect(bg, kLockPlate, 16, plate, mix(plate, kBlack, 0.45f), 3);
    softShadow(bg, 12, -6, 8, 0.4f);
    outline(bg, inset(kLockPlate, 10), mix(plate, kBlack, 0.3f), 1.5f, 10);
    text(bg, {kLockPlate.x, kLockPlate.y + 22, kLockPlate.w, 36}, title, 26, ink, rt::Align::Centre, true);
  }
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), backName);
  lockWheels(s, {kWheelLeft, kWheelTop, kWheelW, kWheelH}, kWheelW + kWheelGap, placed,
             {.tail = names.suffix, .wheel = names.wheel, .display = names.display, .fontSize = 60, .ink = kNavy});
}

// A gift close up on the floor: shut, or open with its lid leaning on the floor beside it and
// the small locked box inside standing up over its rim.
void giftView(rt::Stage& stage, int n, std::string_view caption, bool red, bool open, const Room11Content& c) {
  const View& v = kAboveRight;
  const rt::Rgb paper = red ? kGiftRed : kGiftWhite, ribbon = red ? kRibbonGold : kRibbonBlue;
  rt::Look bg = shell(v);
  footShadow(bg, v, {kGift, 0.2f}, 0.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn38");
  if (!open) {
    rt::Look look;
    gift(look, v, kGift, 0.2f, paper, ribbon, true, red ? "red" : "white");
    place(s, red ? "opengift_11" : "opengiftw_11", {kGift.x - 6, kGift.y - 110, kGift.w + 12, kGift.h + 110}, std::move(look));
    return;
  }
  gift(s.background, v, kGift, 0.2f, paper, ribbon, false, red ? "red" : "white");
  place(s, red ? "openbox_11" : "openboxw_11", kInnerBox, lockBox(v, kInnerBox, paper, red ? "red box" : "white box", red ? c.redBoxPlaced : c.whiteBoxPlaced));
  rt::Look lid;
  block(lid, v, {{kGiftLidDown.x, kGiftLidDown.y + 22, kGiftLidDown.w, 26}, 0.06f}, mix(paper, kWhite, 0.08f));
  rect(lid, {kGiftLidDown.x + kGiftLidDown.w * 0.44f, kGiftLidDown.y + 22, kGiftLidDown.w * 0.12f, 26}, ribbon);
  place(s, red ? "closegift_11" : "closegiftw_11", kGiftLidDown, std::move(lid));
  // The white box never opens: only the red one stays at its combination once solved.
  if (red) solvedLock(s, "boxsolved_11", lockBoxLock(kInnerBox), c.redBoxCombination);
}

void redBoxOpenView(rt::Stage& stage, int n, std::string_view caption, bool keyThere) {
  const View& v = kAboveRight;
  rt::Look bg = shell(v);
  footShadow(bg, v, {kRedBox, kRedChest.depth}, 0.5f);
  add(bg, chest(v, kRedBox, kRedChest, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn38");
  place(s, "closebox_11", bounds(chestLid(v, kRedBox, kRedChest)));
  if (!keyThere) return;
  placeLying(s, "getkey2_11", onQuad(chestFloor(v, kRedBox, kRedChest), 0.5f, 0.5f), 160, 60, "Key211", 130, 0.55f);
}

// The door's wall with the tree beside it; open, a snowy night under the moon beyond, the
// porch light on the snow, and the way on marked by a sign with snow on its top.
void doorView(rt::Stage& stage, int n, std::string_view caption, bool open) {
  const View& v = kNearLeft;
  rt::Look bg = shell(v);
  christmasTree(bg, v, {560, 170, 130, 240});
  doorInWall(bg, v, kDoor, kDoorStyle, open);
  const rt::Rect way = doorOpening(kDoor);
  if (!open) {
    wreath(bg, way);
    rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
    place(s, "opendoor_11", way);
    return;
  }
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  rt::Look beyond;
  rect(beyond, way, 0x23395B);
  verticalFill(beyond, 0x0F1C33, 0x3A5A86);
  glow(beyond, {way.x + way.w * 0.5f, way.y + 4, way.w * 0.5f, way.w * 0.5f}, 0xFFF6D8, 0.6f);
  shapeIn(beyond, way, {0.12f, 0.5f, 0.26f, 0.74f, -0.02f, 0.74f}, 0x1B3A2E);
  shapeIn(beyond, way, {0.78f, 0.5f, 0.92f, 0.74f, 0.64f, 0.74f}, 0x1B3A2E);
  shapeIn(beyond, way, {0, 0.72f, 1, 0.68f, 1, 1, 0, 1}, kSnow);
  verticalFill(beyond, 0xB9C9DE, kSnow);
  glow(beyond, {way.x - 20, way.y + way.h * 0.6f, way.w + 40, way.h * 0.6f}, 0xFFE2A8, 0.45f);
  pieces(beyond, way, kSnowflakes);
  jambShade(beyond, way);
  nextLevelSign(beyond, way, kP);
  roundRect(beyond, {way.x + 10, way.y + way.h * 0.3f - 6, way.w - 20, 16}, 8, kSnow);
  place(s, "golevel12_11", way, std::move(beyond));
}

bool isDigit(char d) { return d >= '0' && d <= '9'; }
bool fourDigits(std::string_view s) { return s.size() == 4 && std::all_of(s.begin(), s.end(), isDigit); }

// Content the room's locks could not be opened with as drawn is a mistake in the room's
// constant: it stops the game at once, with what is wrong.
void need(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}

void checkLock(std::string_view placed, std::string_view combination) {
  need(fourDigits(placed) && fourDigits(combination), "room 11's locks have four digit wheels");
  // A wheel's wrap from 9 to 0 never opens the lock.
  for (std::size_t i = 0; i < 4; ++i) need(combination[i] >= placed[i], "room 11's lock would have to wrap a wheel to open");
  need(combination != placed, "room 11's lock would need a full turn of a wheel to open");
}

}  // namespace

void checkRoom11Content(const Room11Content& c) {
  checkLock(c.closetPlaced, c.closetCombination);
  checkLock(c.redBoxPlaced, c.redBoxCombination);
  need(fourDigits(c.whiteBoxPlaced), "room 11's white box has four digit wheels");
}

rt::Look paperClue(rt::Rect slot, const Room11Content& c) {
  checkRoom11Content(c);
  rt::Look out;
  // The ink brings out a drawing of the red box, its colour written beside it, and under it the
  // four digits in wheel order.
  const rt::Rect box{slot.x + 16, slot.y + 12, 58, 44};
  rect(out, {box.x, box.y + 10, box.w, box.h - 10}, kGiftRed, kInkBlue, 2);
  rect(out, {box.x - 3, box.y, box.w + 6, 12}, kGiftRed, kInkBlue, 2);
  text(out, {box.x + box.w + 10, box.y + 4, slot.x + slot.w - box.x - box.w - 14, 36}, "red box", 24, kGiftRed,
       rt::Align::Left, true);
  const float top = box.y + box.h + 18;
  digitRow(out, {slot.x + 12, top, slot.w - 24, std::min(96.0f, slot.y + slot.h - top - 10)}, c.redBoxCombination,
           0xF3F0FA, kInkBlue, 44);
  return out;
}

rt::Rect coinClueRect(rt::Rect view) {
  const float s = std::min(view.w, view.h) * 0.8f;
  return {view.x + (view.w - s) / 2, view.y + (view.h - s) / 2, s, s};
}

rt::Look coinClue(rt::Rect coin, const Room11Content& c) {
  checkRoom11Content(c);
  rt::Look out;
  coinFace(out, coin);
  // Engraved: the closet and its name, then its four digits in wheel order.
  const rt::Rgb engraved = 0x5A3C08;
  const float cx = coin.x + coin.w / 2;
  closetIcon(out, {cx - 20, coin.y + coin.h * 0.13f, 40, 44}, engraved);
  text(out, {coin.x, coin.y + coin.h * 0.13f + 46, coin.w, 24}, "closet", 20, engraved, rt::Align::Centre, true);
  const float rowW = coin.w * 0.7f;
  digitRow(out, {cx - rowW / 2, coin.y + coin.h * 0.47f, rowW, coin.h * 0.34f}, c.closetCombination,
           mix(kCoinGold, kWhite, 0.4f), engraved, 40);
  return out;
}



namespace {

// The closet's doors seen close, the lock across their seam.
rt::Look closetDoorsClose() { return cabinet(kLockView, {-130, -30, 660, 540}, kClosetStyle); }

// Every screen of the room: which view makes it, with what, and its caption. One table and one
// maker for all of them, rather than a maker apiece.
enum class Makes : std::uint8_t { Main, Snowman, Sofa, Toys, Tree, Drawers, Closet, Lock, Gift, RedBox, Door };
using Row = ScreenRow<Makes>;  // a, b: the view's settings, what is there and what stands open
using enum Makes;
// Drawers: which stands open, and a bit for each shut one within reach, with 16 for its item.
constexpr Row kScreens[] = {
    {315, Main, 0, 0, "Living room"},
    {316, Snowman, 1, 0, "Snowman (paper)"},
    {317, Snowman, 0, 0, "Snowman"},
    {318, Sofa, 0, 0, "Sofa"},
    {319, Sofa, 1, 0, "Sofa (left pillow up)"},
    {320, Sofa, 0, 3, "Sofa (right pillow up, handle)"},
    {321, Sofa, 0, 1, "Sofa (right pillow up)"},
    {322, Toys, 1, 0, "Toys (key)"},
    {323, Toys, 0, 0, "Toys"},
    {324, Tree, 1, 0, "Tree (hammer head)"},
    {325, Tree, 0, 0, "Tree"},
    {326, Drawers, 0, 0b1110, "Drawers"},
    {327, Drawers, 1, 0b1000, "Drawers (1 open)"},
    {328, Drawers, 2, 16 | 0b0010, "Drawers (2 open, toy)"},
    {329, Drawers, 2, 0b0010, "Drawers (2 open)"},
    {330, Drawers, 3, 16 | 0b0110, "Drawers (3 open, ink)"},
    {331, Drawers, 3, 0b0110, "Drawers (3 open)"},
    {332, Closet, 0, 0, "Closet"},
    {333, Closet, 1, 0, "Closet (open)"},
    {334, Lock, 0, 0, "Closet lock"},
    {335, Gift, 0, 0, "White gift"},
    {336, Gift, 0, 1, "White gift (open)"},
    {337, Lock, 1, 0, "White box lock"},
    {338, Gift, 1, 0, "Red gift"},
    {339, Gift, 1, 1, "Red gift (open)"},
    {340, Lock, 2, 0, "Red box lock"},
    {341, RedBox, 1, 0, "Red box (open, key)"},
    {342, RedBox, 0, 0, "Red box (open)"},
    {343, Door, 0, 0, "Door"},
    {344, Door, 1, 0, "Door (open)"},
};

void makeScreen(rt::Stage& stage, const Row& r, const Room11Content& c) {
  switch (r.view) {
    case Main: mainView(stage, c); break;
    case Snowman: snowmanView(stage, r.n, r.caption, r.a); break;
    case Toys: toysView(stage, r.n, r.caption, r.a); break;
    case Tree: treeView(stage, r.n, r.caption, r.a); break;
    case Sofa: sofaView(stage, r.n, r.caption, static_cast<Pillow>(r.a), static_cast<Pillow>(r.b & 1), r.b & 2); break;
    case Drawers: drawersView(stage, r.n, r.caption, r.a, r.b & 15, r.b & 16); break;
    case Closet: closetView(stage, r.n, r.caption, r.a, c); break;
    case Lock:
      if (r.a == 0)
        lockView(stage, r.n, r.caption, "Closet", kSteel, kWhite, "back_btn37", {"lockbtn", "locktxt", "_11"}, c.closetPlaced, closetDoorsClose(),
                 false);
      else if (r.a == 1)
        lockView(stage, r.n, r.caption, "white box", kGiftWhite, kNavy, "back_btn39", {"lockbtnbox", "locktxtbox", "_11"}, c.whiteBoxPlaced, {}, true);
      else
        lockView(stage, r.n, r.caption, "red box", kGiftRed, kWhite, "back_btn40", {"lockbtnbox", "locktxtbox", "b_11"}, c.redBoxPlaced, {}, true);
      break;
    case Gift: giftView(stage, r.n, r.caption, r.a, r.b, c); break;
    case RedBox: redBoxOpenView(stage, r.n, r.caption, r.a); break;
    case Door: doorView(stage, r.n, r.caption, r.a); break;
  }
}

}  // namespace

void room11(rt::Stage& stage, const Room11Content& c) {
  checkRoom11Content(c);
  laterEach(stage, kScreens, [&stage, &c](const Row& r) { makeScreen(stage, r, c); });
}

}  // namespace art
