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

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;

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

// Red box open.
constexpr rt::Rect kRedBox{210, 220, 340, 180};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 400};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainSnowman, kBannerArea) && !overlaps(kMainToysSpot, kBannerArea));
static_assert(kCloset.x + kCloset.w < kOverlayArea.x && kInnerBox.x + kInnerBox.w < kOverlayArea.x && !overlaps(kGiftLidDown, kBackButton));
static_assert(kWheelLeft + 4 * kWheelW + 3 * kWheelGap <= kOverlayArea.x && !overlaps(kBackButton, kOverlayArea));
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kToyBox.y + kToyBox.h <= kBannerArea.y);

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
rt::Look shell(const View& v, float garlandAt = 0) {
  rt::Look out = roomShell(kRoom, v);
  garland(out, v.left - 40, v.right, garlandAt ? garlandAt : (v.ceiling > kBledTop ? v.ceiling + 8 : 6));
  return out;
}

// Shades a thing just drawn into `out` from `from` on, standing in `body`.
void lit(rt::Look& out, std::size_t from, rt::Rect body, const View& v) { shade(out, from, body, v.light); }

// ---- the room's props ----------------------------------------------------------------------

// The snowman: three snowballs, coal eyes and buttons, a carrot nose, a red scarf, a black hat
// and two stick arms, on his own shadow. The paper, where he holds it, is the screen's.
void snowman(rt::Look& out, const View& v, rt::Rect r) {
  const std::size_t from = out.size();
  const float cx = r.x + r.w / 2;
  footShadow(out, v, {{r.x + r.w * 0.1f, r.y + r.h - 6, r.w * 0.8f, 6}, 0.05f}, 0.45f);
  const rt::Rect base{cx - r.w * 0.5f, r.y + r.h * 0.56f, r.w, r.h * 0.42f};
  const rt::Rect body{cx - r.w * 0.36f, r.y + r.h * 0.32f, r.w * 0.72f, r.h * 0.32f};
  const rt::Rect head{cx - r.w * 0.26f, r.y + r.h * 0.12f, r.w * 0.52f, r.h * 0.24f};
  // Stick arms, behind the body.
  const float armY = body.y + body.h * 0.3f, sw = std::max(2.0f, r.w * 0.025f);
  line(out, {body.x + body.w * 0.1f, armY}, {r.x - r.w * 0.25f, armY - r.h * 0.12f}, 0x6B4423, sw);
  line(out, {body.x + body.w * 0.9f, armY}, {r.x + r.w * 1.18f, armY - r.h * 0.14f}, 0x6B4423, sw);
  line(out, {r.x + r.w * 1.08f, armY - r.h * 0.12f}, {r.x + r.w * 1.14f, armY - r.h * 0.2f}, 0x6B4423, sw);
  for (const rt::Rect& ball : {base, body, head}) ellipse(out, ball, kSnow, kSnowEdge, 2);
  const float b = r.w * 0.07f, e = r.w * 0.06f;
  for (int i = 0; i < 3; ++i) ellipse(out, {cx - b / 2, body.y + body.h * (0.22f + 0.26f * static_cast<float>(i)), b, b}, 0x2B2B2B);
  for (float dx : {-0.12f, 0.12f}) ellipse(out, {cx + r.w * dx - e / 2, head.y + head.h * 0.32f, e, e}, 0x2B2B2B);
  polygon(out, {{cx, head.y + head.h * 0.5f}, {cx, head.y + head.h * 0.68f}, {cx + r.w * 0.26f, head.y + head.h * 0.62f}}, kCarrot);
  // Scarf round the neck, its end hanging down; the hat.
  const rt::Rgb scarfEdge = mix(kScarf, kBlack, 0.3f);
  roundRect(out, {cx - r.w * 0.3f, head.y + head.h * 0.9f, r.w * 0.6f, r.h * 0.05f}, r.h * 0.02f, kScarf, scarfEdge, 1.5f);
  rect(out, {cx + r.w * 0.08f, head.y + head.h * 0.95f, r.w * 0.12f, r.h * 0.14f}, kScarf, scarfEdge, 1.5f);
  rect(out, {cx - r.w * 0.3f, head.y + head.h * 0.02f, r.w * 0.6f, r.h * 0.025f}, 0x1E1E1E);
  rect(out, {cx - r.w * 0.19f, r.y, r.w * 0.38f, head.y - r.y + head.h * 0.04f}, 0x1E1E1E);
  rect(out, {cx - r.w * 0.19f, head.y - r.h * 0.03f, r.w * 0.38f, r.h * 0.02f}, kScarf);
  lit(out, from, r, v);
}

// A fir tree in three tiers on a wooden stand, hung with baubles, a gold star on top.
void christmasTree(rt::Look& out, const View& v, rt::Rect r) {
  const std::size_t from = out.size();
  const float cx = r.x + r.w / 2;
  footShadow(out, v, {{r.x + r.w * 0.2f, r.y + r.h - 6, r.w * 0.6f, 6}, 0.05f}, 0.45f);
  block(out, v, {{cx - r.w * 0.18f, r.y + r.h * 0.84f, r.w * 0.36f, r.h * 0.16f}, 0.04f}, kScarf);
  for (const auto& t : {std::array{0.08f, 0.4f, 0.3f}, std::array{0.28f, 0.62f, 0.4f}, std::array{0.48f, 0.84f, 0.5f}})
    polygon(out, {{cx, r.y + r.h * t[0]}, {cx + r.w * t[2], r.y + r.h * t[1]}, {cx - r.w * t[2], r.y + r.h * t[1]}}, kPine, kPineDark, 2);
  lit(out, from, r, v);
  const float b = std::max(5.0f, r.w * 0.07f);
  constexpr std::array<rt::Point, 8> kBaubles{{{0.44f, 0.3f}, {0.6f, 0.36f}, {0.34f, 0.52f}, {0.66f, 0.57f},
                                               {0.5f, 0.47f}, {0.24f, 0.78f}, {0.76f, 0.8f}, {0.48f, 0.74f}}};
  for (std::size_t i = 0; i < kBaubles.size(); ++i) {
    const rt::Rgb c = std::array{kScarf, kGold, kRibbonBlue}[i % 3];
    ellipse(out, {r.x + r.w * kBaubles[i].x - b / 2, r.y + r.h * kBaubles[i].y - b / 2, b, b}, c, mix(c, kBlack, 0.3f), 1);
  }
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
  const float tw = std::clamp(r.w * 0.34f, 46.0f, 90.0f), th = tw * 0.42f;
  const rt::Rect t{r.x + r.w * 0.6f, r.y + r.h * 0.2f, tw, th};
  line(out, {r.x + r.w * 0.56f, r.y + r.h * 0.1f}, {t.x + 6, t.y + th / 2}, 0x8A939C, 1.5f);
  roundRect(out, t, th * 0.25f, 0xFFF8E4, 0xB9A77E, 1.5f);
  ellipse(out, {t.x + 3, t.y + th / 2 - 2.5f, 5, 5}, 0xB9A77E);
  text(out, {t.x + 8, t.y, tw - 10, th}, tag, th * 0.62f, paper == kGiftWhite ? kNavy : paper, rt::Align::Centre, true);
}

// The little lock of four windows on a box or the closet, showing `digits` (blank when none).
rt::Look smallLock(rt::Rect r, std::string_view digits) {
  rt::Look out;
  roundRect(out, r, std::max(2.0f, r.h * 0.15f), kSteel, mix(kSteel, kBlack, 0.45f), 1.5f);
  const float cw = (r.w - r.w * 0.12f) / 4;
  for (std::size_t i = 0; i < 4; ++i) {
    const rt::Rect c{r.x + r.w * 0.06f + cw * static_cast<float>(i) + 1, r.y + r.h * 0.18f, cw - 2, r.h * 0.64f};
    rect(out, c, 0xFFFBF0);
    if (c.h >= 14 && i < digits.size()) text(out, c, std::string(1, digits[i]), c.h * 0.8f, kNavy, rt::Align::Centre, true);
  }
  return out;
}

// A small lockable box standing in `r`, reaching `depth` back: its name on a brass plate on the
// lid's edge, the four-window lock on its front.
rt::Rect lockBoxLock(rt::Rect r) { return {r.x + r.w * 0.14f, r.y + r.h * 0.5f, r.w * 0.72f, r.h * 0.34f}; }
rt::Look lockBox(const View& v, rt::Rect r, rt::Rgb colour, std::string_view name, std::string_view placed) {
  rt::Look out;
  const float lidH = r.h * 0.26f;
  block(out, v, {{r.x, r.y + lidH, r.w, r.h - lidH}, 0.12f}, colour);
  block(out, v, {{r.x - 4, r.y, r.w + 8, lidH}, 0.125f}, mix(colour, kWhite, 0.1f));
  const rt::Rect plate{r.x + r.w * 0.2f, r.y + lidH * 0.14f, r.w * 0.6f, lidH * 0.72f};
  roundRect(out, plate, 3, 0xD9A441, mix(0xD9A441, kBlack, 0.4f), 1);
  text(out, plate, name, std::min(plate.h * 0.75f, 20.0f), 0x4A3010, rt::Align::Centre, true);
  add(out, smallLock(lockBoxLock(r), placed));
  return out;
}

// A lock's plate at its combination, laid over the lock once it is open: the entry of the
// screen shows it while the lock stands solved.
void solvedLock(rt::ScreenDef& s, std::string_view name, rt::Rect r, std::string_view combination) {
  place(s, name, r, smallLock(r, combination), true).visible = false;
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
  add(out, smallLock(closetLock(r), placed));
  return out;
}

// A wreath of fir with three red berries, hung high on a door leaf.
void wreath(rt::Look& out, rt::Rect leaf) {
  const rt::Rect w{leaf.x + leaf.w * 0.3f, leaf.y + leaf.h * 0.08f, leaf.w * 0.4f, leaf.w * 0.4f};
  outline(out, w, kPine, std::max(3.0f, w.w * 0.13f), w.w / 2);
  for (float f : {0.1f, 0.5f, 0.85f}) ellipse(out, {w.x + w.w * f - w.w * 0.05f, w.y + w.h * (f < 0.3f ? 0.7f : f) - w.w * 0.05f, w.w * 0.1f, w.w * 0.1f}, kScarf);
}

// The toys heaped in their chest, peeping over its front: a ball, bricks, a teddy's head.
void toys(rt::Look& out, rt::Rect front) {
  const auto at = [&](float x, float y, float w, float h) { return rt::Rect{front.x + front.w * x, front.y + front.w * y, front.w * w, front.w * h}; };
  ellipse(out, at(0.08f, -0.26f, 0.28f, 0.28f), 0xE0603F, mix(0xE0603F, kBlack, 0.3f), 2);
  rect(out, at(0.4f, -0.14f, 0.14f, 0.14f), kGold, mix(kGold, kBlack, 0.3f), 1.5f);
  rect(out, at(0.5f, -0.22f, 0.12f, 0.12f), kScarf, mix(kScarf, kBlack, 0.3f), 1.5f);
  const rt::Rect teddy = at(0.66f, -0.3f, 0.24f, 0.3f);
  for (float dx : {-0.12f, 0.74f}) ellipse(out, {teddy.x + teddy.w * dx, teddy.y - teddy.w * 0.08f, teddy.w * 0.38f, teddy.w * 0.38f}, 0xA0703C);
  ellipse(out, teddy, 0xB9874E, 0x7A5428, 1.5f);
  ellipse(out, {teddy.x + teddy.w * 0.3f, teddy.y + teddy.h * 0.45f, teddy.w * 0.4f, teddy.h * 0.3f}, 0xE2C49A);
  for (float dx : {0.28f, 0.62f}) ellipse(out, {teddy.x + teddy.w * dx, teddy.y + teddy.h * 0.28f, teddy.w * 0.1f, teddy.w * 0.1f}, 0x2B2B2B);
  ellipse(out, {teddy.x + teddy.w * 0.43f, teddy.y + teddy.h * 0.5f, teddy.w * 0.14f, teddy.w * 0.1f}, 0x2B2B2B);
}

// The toy crate, open at the top, its toys heaped in it; painted letters on its front.
rt::Look toyCrate(const View& v, rt::Rect r, float depth) {
  constexpr rt::Rgb kBlue = 0x4F7FC0;
  rt::Look out;
  const Block b{r, depth};
  block(out, v, b, kBlue);
  const Quad t = blockFaces(v, b).top;
  quad(out, {onQuad(t, 0.04f, 0.12f), onQuad(t, 0.96f, 0.12f), onQuad(t, 0.96f, 0.96f), onQuad(t, 0.04f, 0.96f)}, mix(kBlue, kBlack, 0.6f));
  toys(out, r);
  const float cell = r.w / 5;
  for (std::size_t i = 0; i < 3; ++i) {
    const rt::Rgb c = std::array<rt::Rgb, 3>{kScarf, kGold, 0x3F8F5A}[i];
    const rt::Rect l{r.x + cell * (1 + static_cast<float>(i)) + 4, r.y + r.h * 0.2f, cell - 8, r.h * 0.6f};
    roundRect(out, l, 6, c, mix(c, kBlack, 0.3f), 1.5f);
    if (l.h >= 16) text(out, l, std::array{"A", "B", "C"}[i], std::min(l.h * 0.7f, 48.0f), kWhite, rt::Align::Centre, true);
  }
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

// Four digit cells in a row with the wheel numbers under them.
void digitRow(rt::Look& out, rt::Rect row, std::string_view digits, rt::Rgb cell, rt::Rgb ink, float size) {
  const float gap = 8, w = (row.w - 3 * gap) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect c{row.x + static_cast<float>(i) * (w + gap), row.y, w, row.h - 18};
    roundRect(out, c, 6, cell, ink, 1.5f);
    text(out, c, std::string(1, digits[static_cast<std::size_t>(i)]), size, ink, rt::Align::Centre, true);
    text(out, {c.x, c.y + c.h + 1, c.w, 16}, std::to_string(i + 1), 14, ink, rt::Align::Centre, true);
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
  // The poinsettia on the chest of drawers.
  const rt::Point pot = onQuad(tableTop(v, kMainDrawers, {.depth = kDrawersStyle.depth, .topBoard = kDrawersStyle.topBoard}), 0.5f, 0.5f);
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
  add(drawers, plant({pot.x - 24, pot.y - 58, 48, 60}, kPoinsettia));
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

void snowmanView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  constexpr rt::Rect kWin{600, 50, 120, 110};
  rt::Look bg = shell(kNearRight);
  glow(bg, inset(kWin, -70), kSnowLight, 0.5f);
  add(bg, window(kWin, kP));
  snowman(bg, kNearRight, kSnowman);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (paperThere) place(s, "gethint_11", kSnowmanPaper, item(kSnowmanPaper, "Hint11"));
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
        const rt::Point at = onQuad(sofaSeat(v, kSofa, kSofaStyle), 0.83f, 0.45f);
        const rt::Rect h{at.x - 80, at.y - 34, 160, 68};
        place(s, "gethammer2_11", h, itemLying(h, "Hammer11b", 150, 0.55f));
      }
    }
    const rt::Rect r = up ? rt::Rect{seat.x, seat.y - kPillowLift, seat.w, seat.h} : seat;
    place(s, numbered(i ? "pillowr" : "pillowl", up ? 2 : 1, "_11"), r, pillow(r, colour));
  }
}

void toysView(rt::Stage& stage, int n, std::string_view caption, bool keyThere) {
  const View& v = kNearLeft;
  rt::Look bg = shell(v);
  footShadow(bg, v, {kToyBox, 0.2f}, 0.5f);
  add(bg, toyCrate(v, kToyBox, 0.2f));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!keyThere) return;
  // Key 1 lies on the toys, across the ball and the bricks.
  const rt::Rect k{kToyBox.x + 70, kToyBox.y - 50, 140, 64};
  place(s, "getkey1_11", k, itemLying(k, "Key111", 112, 0.6f));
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
// are the shut drawers that can be pulled from here; `what` lies in the open drawer.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, std::initializer_list<int> reachable,
                 std::string_view hotspot = {}, std::string_view what = {}) {
  const View& v = kDrawersView;
  rt::Look bg = shell(v);
  footShadow(bg, v, {{600, 364, 100, 6}, 0.04f}, 0.4f);
  add(bg, plant({580, 200, 140, 170}, kPoinsettia));
  footShadow(bg, v, {kDrawers, kDrawersStyle.depth});
  add(bg, cabinet(v, kDrawers, kDrawersStyle, open - 1));
  for (int k = 1; k <= 3; ++k)
    if (k != open) add(bg, drawerFront(k, false));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  for (int k : reachable) place(s, numbered("opendrwr", k, "_11"), cabinetDrawer(kDrawers, kDrawersStyle, k - 1), drawerFront(k, false));
  if (!open) return;
  const rt::Rect shut = cabinetDrawer(kDrawers, kDrawersStyle, open - 1), out = cabinetDrawerOut(v, kDrawers, kDrawersStyle, open - 1);
  if (!what.empty()) {
    const rt::Rect r{shut.x + shut.w / 2 - 60, shut.y - 4, 120, out.y - shut.y + 8};
    place(s, hotspot, r, itemLying(r, what, 100, 0.7f));
  }
  place(s, "closedrwr_11", out, drawerFront(open, true));
}

void closetClosedView(rt::Stage& stage, const Room11Content& c) {
  const View& v = kNearRight;
  rt::Look bg = shell(v);
  christmasTree(bg, v, {470, 70, 220, 340});
  footShadow(bg, v, {kCloset, kClosetStyle.depth}, 0.5f);
  add(bg, cabinet(v, kCloset, kClosetStyle));
  rt::ScreenDef& s = begin(stage, 332, "Closet", std::move(bg));
  const rt::Rect a = cabinetDrawer(kCloset, kClosetStyle, 0), b = cabinetDrawer(kCloset, kClosetStyle, 1);
  place(s, "opencloset_11", {a.x, a.y, b.x + b.w - a.x, a.h}, closetDoors(v, kCloset, c.closetPlaced));
  solvedLock(s, "closetsolved_11", closetLock(kCloset), c.closetCombination);
}

// The closet open: its shelves, jumpers folded on the upper one, the two gifts on the lower one,
// the doors swung out on either side; the left one shuts it.
void closetOpenView(rt::Stage& stage) {
  const View& v = kNearRight;
  rt::Look bg = shell(v);
  christmasTree(bg, v, {470, 70, 220, 340});
  footShadow(bg, v, {kCloset, kClosetStyle.depth}, 0.5f);
  add(bg, cabinet(v, kCloset, kClosetStyle));
  const rt::Rect a = cabinetDrawer(kCloset, kClosetStyle, 0), b = cabinetDrawer(kCloset, kClosetStyle, 1);
  const rt::Rect in{a.x, a.y, b.x + b.w - a.x, a.h};
  rect(bg, in, 0x3A2A1C);
  verticalFill(bg, 0x2A1C10, 0x4E3826);
  for (float y : {in.y + in.h * 0.4f, in.y + in.h * 0.92f}) block(bg, v, {{in.x, y, in.w, 8}, 0.08f}, kClosetStyle.body);
  for (int i = 0; i < 3; ++i) {
    const rt::Rgb j = std::array{0x4F7FC0u, 0xC8453Cu, 0x3F8F5Au}[static_cast<std::size_t>(i)];
    roundRect(bg, {in.x + 14 + static_cast<float>(i) * (in.w - 28) / 3, in.y + in.h * 0.4f - 44, (in.w - 28) / 3 - 8, 44}, 6, j, mix(j, kBlack, 0.3f), 1.5f);
  }
  // The right door, swung out towards the tree.
  const float swing = in.w * 0.22f;
  polygon(bg, {{in.x + in.w, in.y}, {in.x + in.w + swing, in.y - 14}, {in.x + in.w + swing, in.y + in.h + 14}, {in.x + in.w, in.y + in.h}},
          mix(kClosetStyle.body, kWhite, 0.1f), mix(kClosetStyle.body, kBlack, 0.5f), 2);
  rt::ScreenDef& s = begin(stage, 333, "Closet (open)", std::move(bg));
  rt::Look giftW, giftR;
  gift(giftW, v, kGiftW, 0.05f, kGiftWhite, kRibbonBlue, true, "white");
  gift(giftR, v, kGiftR, 0.05f, kGiftRed, kRibbonGold, true, "red");
  const float lid = kGiftW.h * 0.14f + kGiftW.w * 0.16f;
  place(s, "giftw_11", {kGiftW.x, kGiftW.y - lid, kGiftW.w, kGiftW.h + lid}, std::move(giftW));
  place(s, "giftr_11", {kGiftR.x, kGiftR.y - lid, kGiftR.w, kGiftR.h + lid}, std::move(giftR));
  rt::Look left;
  const rt::Rect leaf{in.x - swing, in.y - 14, swing, in.h + 28};
  shapeIn(left, leaf, {1, 14 / leaf.h, 1, 1 - 14 / leaf.h, 0, 1, 0, 0}, mix(kClosetStyle.body, kBlack, 0.1f), mix(kClosetStyle.body, kBlack, 0.5f), 2);
  place(s, "closecloset_11", leaf, std::move(left));
}

struct LockNames {
  std::string_view wheel, display, suffix;  // lockbtn<k><suffix> over locktxt<k><suffix>
};

// A lock close up at the left: the closet's steel lock across the seam of its doors, or a box
// seen close with its lock on its front; its short title, and its four wheels, each numbered
// under it as the clues number their digits. `behind` is what stands behind and beside it.
void lockView(rt::Stage& stage, int n, std::string_view caption, std::string_view title, rt::Rgb plate, rt::Rgb ink,
              std::string_view backName, const LockNames& names, std::string_view placed, rt::Look&& behind, bool box) {
  const View& v = kLockView;
  rt::Look bg = shell(v);
  add(bg, behind);
  const rt::Rgb edge = mix(plate, kBlack, 0.45f);
  if (box) {
    // The box's lid over its front, its name on a brass plate on the lid's edge.
    footShadow(bg, v, {kLockPlate, 0.02f}, 0.5f);
    block(bg, v, {{kLockPlate.x - 8, kLockPlate.y - 46, kLockPlate.w + 16, 46}, 0.03f}, mix(plate, kWhite, 0.1f));
    const rt::Rect name{kLockPlate.x + kLockPlate.w / 2 - 84, kLockPlate.y - 40, 168, 34};
    roundRect(bg, name, 4, 0xD9A441, mix(0xD9A441, kBlack, 0.4f), 1.5f);
    text(bg, name, title, 22, 0x4A3010, rt::Align::Centre, true);
    rect(bg, kLockPlate, plate, edge, 2);
  } else {
    roundRect(bg, kLockPlate, 16, plate, edge, 3);
    softShadow(bg, 12, -6, 8, 0.4f);
    for (float x : {kLockPlate.x + 20, kLockPlate.x + kLockPlate.w - 28}) ellipse(bg, {x, kLockPlate.y + 20, 8, 8}, mix(plate, kBlack, 0.4f));
    text(bg, {kLockPlate.x, kLockPlate.y + 22, kLockPlate.w, 36}, title, 26, ink, rt::Align::Centre, true);
  }
  outline(bg, inset(kLockPlate, 10), mix(plate, kBlack, 0.3f), 1.5f, 10);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), backName);
  const rt::TextStyle digit{.fontSize = 60, .ink = kNavy, .align = rt::Align::Centre, .bold = true};
  for (int w = 1; w <= 4; ++w) {
    const rt::Rect wheel{kWheelLeft + static_cast<float>(w - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
    rect(s.background, lockWheelWindow(wheel), 0xFFFBF0, 0x1E1E1E, 2);
    s.things.push_back(rt::textDisplay(numbered(names.display, w, names.suffix), lockWheelWindow(wheel),
                                       std::string(1, placed[static_cast<std::size_t>(w - 1)]), digit));
    place(s, numbered(names.wheel, w, names.suffix), wheel, lockWheel(wheel));
    text(s.background, {wheel.x, kWheelTop + kWheelH + 6, kWheelW, 24}, std::to_string(w), 20, ink, rt::Align::Centre, true);
  }
}

// A gift close up on the floor: shut, or open with its lid leaning on the floor beside it and
// the small locked box inside standing up over its rim.
void giftView(rt::Stage& stage, int n, std::string_view caption, bool red, bool open, std::string_view placed = {},
              std::string_view solvedAs = {}) {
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
  place(s, red ? "openbox_11" : "openboxw_11", kInnerBox, lockBox(v, kInnerBox, paper, red ? "red box" : "white box", placed));
  rt::Look lid;
  block(lid, v, {{kGiftLidDown.x, kGiftLidDown.y + 22, kGiftLidDown.w, 26}, 0.06f}, mix(paper, kWhite, 0.08f));
  rect(lid, {kGiftLidDown.x + kGiftLidDown.w * 0.44f, kGiftLidDown.y + 22, kGiftLidDown.w * 0.12f, 26}, ribbon);
  place(s, red ? "closegift_11" : "closegiftw_11", kGiftLidDown, std::move(lid));
  if (!solvedAs.empty()) solvedLock(s, "boxsolved_11", lockBoxLock(kInnerBox), solvedAs);
}

void redBoxOpenView(rt::Stage& stage, int n, std::string_view caption, bool keyThere) {
  const View& v = kAboveRight;
  rt::Look bg = shell(v);
  footShadow(bg, v, {kRedBox, kRedChest.depth}, 0.5f);
  add(bg, chest(v, kRedBox, kRedChest, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn38");
  place(s, "closebox_11", bounds(chestLid(v, kRedBox, kRedChest)));
  if (!keyThere) return;
  const rt::Point k = onQuad(chestFloor(v, kRedBox, kRedChest), 0.5f, 0.5f);
  const rt::Rect spot{k.x - 80, k.y - 30, 160, 60};
  place(s, "getkey2_11", spot, itemLying(spot, "Key211", 130, 0.55f));
}

// The door's wall with the tree beside it; open, a snowy night under the moon beyond, the
// porch light on the snow, and the way on marked by a sign with snow on its top.
void doorView(rt::Stage& stage, bool open) {
  const View& v = kNearLeft;
  rt::Look bg = shell(v);
  christmasTree(bg, v, {560, 170, 130, 240});
  footShadow(bg, v, {{kDoor.x, kDoor.y + kDoor.h - 4, kDoor.w, 4}, 0.02f}, 0.3f);
  const rt::Rect way = doorOpening(kDoor);
  if (!open) {
    add(bg, door(v, kDoor, kDoorStyle));
    wreath(bg, way);
    rt::ScreenDef& s = begin(stage, 343, "Door", std::move(bg));
    place(s, "opendoor_11", way);
    return;
  }
  rect(bg, kDoor, kDoorStyle.frame, mix(kDoorStyle.frame, kBlack, 0.4f), 1.5f);
  add(bg, doorSwung(v, kDoor, kDoorStyle));
  rt::ScreenDef& s = begin(stage, 344, "Door (open)", std::move(bg));
  rt::Look beyond;
  rect(beyond, way, 0x23395B);
  verticalFill(beyond, 0x0F1C33, 0x3A5A86);
  glow(beyond, {way.x + way.w * 0.5f, way.y + 4, way.w * 0.5f, way.w * 0.5f}, 0xFFF6D8, 0.6f);
  for (float f : {0.12f, 0.78f})
    polygon(beyond, {{way.x + way.w * f, way.y + way.h * 0.5f}, {way.x + way.w * (f + 0.14f), way.y + way.h * 0.74f},
                     {way.x + way.w * (f - 0.14f), way.y + way.h * 0.74f}},
            0x1B3A2E);
  shapeIn(beyond, way, {0, 0.72f, 1, 0.68f, 1, 1, 0, 1}, kSnow);
  verticalFill(beyond, 0xB9C9DE, kSnow);
  glow(beyond, {way.x - 20, way.y + way.h * 0.6f, way.w + 40, way.h * 0.6f}, 0xFFE2A8, 0.45f);
  for (int i = 0; i < 14; ++i)
    ellipse(beyond, {way.x + 10 + static_cast<float>((i * 53) % static_cast<int>(way.w - 20)), way.y + 12 + static_cast<float>(i * 19), 5, 5}, kWhite);
  jambShade(beyond, way);
  nextLevelSign(beyond, way, kP);
  roundRect(beyond, {way.x + 10, way.y + way.h * 0.3f - 6, way.w - 20, 16}, 8, kSnow);
  place(s, "golevel12_11", way, std::move(beyond));
}

bool isDigit(char d) { return d >= '0' && d <= '9'; }

void checkLock(std::string_view name, std::string_view placed, std::string_view combination) {
  auto fourDigits = [](std::string_view s) { return s.size() == 4 && std::all_of(s.begin(), s.end(), isDigit); };
  if (!fourDigits(placed) || !fourDigits(combination))
    throw std::invalid_argument("room 11's " + std::string(name) + " has four digit wheels: combination \"" +
                                std::string(combination) + "\", placed \"" + std::string(placed) + "\"");
  for (std::size_t i = 0; i < 4; ++i)
    if (combination[i] < placed[i])
      throw std::invalid_argument("room 11's " + std::string(name) + " wheel " + std::to_string(i + 1) +
                                  " would have to wrap from 9 to reach " + std::string(1, combination[i]) +
                                  ", and a wrap never opens the lock");
  if (combination == placed)
    throw std::invalid_argument("room 11's " + std::string(name) + " would need a full turn of a wheel to open");
}

}  // namespace

void checkRoom11Content(const Room11Content& c) {
  checkLock("closet lock", c.closetPlaced, c.closetCombination);
  checkLock("red box lock", c.redBoxPlaced, c.redBoxCombination);
  if (c.whiteBoxPlaced.size() != 4 || !std::all_of(c.whiteBoxPlaced.begin(), c.whiteBoxPlaced.end(), isDigit))
    throw std::invalid_argument("room 11's white box has four digit wheels: placed \"" + std::string(c.whiteBoxPlaced) + "\"");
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



void room11(rt::Stage& stage, const Room11Content& c) {
  checkRoom11Content(c);
  using enum Pillow;
  later(stage, 315, [&] { mainView(stage, c); });
  later(stage, 316, [&] { snowmanView(stage, 316, "Snowman (paper)", true); });
  later(stage, 317, [&] { snowmanView(stage, 317, "Snowman", false); });
  later(stage, 318, [&] { sofaView(stage, 318, "Sofa", Down, Down, false); });
  later(stage, 319, [&] { sofaView(stage, 319, "Sofa (left pillow up)", Raised, Down, false); });
  later(stage, 320, [&] { sofaView(stage, 320, "Sofa (right pillow up, handle)", Down, Raised, true); });
  later(stage, 321, [&] { sofaView(stage, 321, "Sofa (right pillow up)", Down, Raised, false); });
  later(stage, 322, [&] { toysView(stage, 322, "Toys (key)", true); });
  later(stage, 323, [&] { toysView(stage, 323, "Toys", false); });
  later(stage, 324, [&] { treeView(stage, 324, "Tree (hammer head)", true); });
  later(stage, 325, [&] { treeView(stage, 325, "Tree", false); });
  later(stage, 326, [&] { drawersView(stage, 326, "Drawers", 0, {2, 3, 1}); });
  later(stage, 327, [&] { drawersView(stage, 327, "Drawers (1 open)", 1, {3}); });
  later(stage, 328, [&] { drawersView(stage, 328, "Drawers (2 open, toy)", 2, {1}, "gettoy_11", "Toy11"); });
  later(stage, 329, [&] { drawersView(stage, 329, "Drawers (2 open)", 2, {1}); });
  later(stage, 330, [&] { drawersView(stage, 330, "Drawers (3 open, ink)", 3, {1, 2}, "getink_11", "Ink11"); });
  later(stage, 331, [&] { drawersView(stage, 331, "Drawers (3 open)", 3, {1, 2}); });
  later(stage, 332, [&] { closetClosedView(stage, c); });
  later(stage, 333, [&] { closetOpenView(stage); });
  later(stage, 334, [&] {
    // The closet's doors seen close, their handles above and below the lock.
    constexpr rt::Rect kDoors{-130, -30, 660, 540};
    rt::Look doors = cabinet(kLockView, kDoors, kClosetStyle);
    for (float x : {194.0f, 206.0f})
      for (float y : {20.0f, 380.0f}) roundRect(doors, {x - 3, y, 6, 50}, 3, 0xD9A441, mix(0xD9A441, kBlack, 0.4f), 1);
    lockView(stage, 334, "Closet lock", "Closet", kSteel, kWhite, "back_btn37", {"lockbtn", "locktxt", "_11"}, c.closetPlaced,
             std::move(doors), false);
  });
  later(stage, 335, [&] { giftView(stage, 335, "White gift", false, false); });
  later(stage, 336, [&] { giftView(stage, 336, "White gift (open)", false, true, c.whiteBoxPlaced); });
  later(stage, 337, [&] {
    rt::Look beside;
    gift(beside, kLockView, {470, 240, 220, 170}, 0.12f, kGiftWhite, kRibbonBlue, false, "white");
    lockView(stage, 337, "White box lock", "white box", kGiftWhite, kNavy, "back_btn39", {"lockbtnbox", "locktxtbox", "_11"},
             c.whiteBoxPlaced, std::move(beside), true);
  });
  later(stage, 338, [&] { giftView(stage, 338, "Red gift", true, false); });
  later(stage, 339, [&] { giftView(stage, 339, "Red gift (open)", true, true, c.redBoxPlaced, c.redBoxCombination); });
  later(stage, 340, [&] {
    rt::Look beside;
    gift(beside, kLockView, {470, 240, 220, 170}, 0.12f, kGiftRed, kRibbonGold, false, "red");
    lockView(stage, 340, "Red box lock", "red box", kGiftRed, kWhite, "back_btn40", {"lockbtnbox", "locktxtbox", "b_11"},
             c.redBoxPlaced, std::move(beside), true);
  });
  later(stage, 341, [&] { redBoxOpenView(stage, 341, "Red box (open, key)", true); });
  later(stage, 342, [&] { redBoxOpenView(stage, 342, "Red box (open)", false); });
  later(stage, 343, [&] { doorView(stage, false); });
  later(stage, 344, [&] { doorView(stage, true); });
}

}  // namespace art
