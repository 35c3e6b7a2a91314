#include "art/room11.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;

// The items as the bar draws them, so what lies in the room is what arrives in the bar.
constexpr rt::Rgb kKeyBrass = 0xE2B13C;
constexpr rt::Rgb kKeySteel = 0xB8C2CC;
constexpr rt::Rgb kHammerGrey = 0x8A939C;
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

// A warm winter room: cream walls with a garland, a wooden floor.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xEFE3CC,
      .floor = 0xA9794E,
      .wood = 0x9A6232,
      .woodDark = 0x5C3719,
      .metal = 0xB8C0C7,
      .fabric = 0x3F7F6E,
      .accent = 0xC8453C,
      .ink = 0x2E2A26,
      .paper = 0xFFFDF6,
  };
  return p;
}

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 340;
constexpr rt::Rect kMainCloset{16, 60, 124, 280};
constexpr rt::Rect kMainTree{150, 74, 124, 266};
constexpr rt::Rect kMainWindow{336, 56, 120, 96};
constexpr rt::Rect kMainSofa{284, 206, 196, 134};
constexpr rt::Rect kMainDrawers{492, 196, 106, 144};
constexpr rt::Rect kMainDoor{612, 70, 110, 270};
constexpr rt::Rect kMainSnowman{112, 262, 88, 152};
constexpr rt::Rect kMainToys{396, 352, 144, 66};

// The snowman.
constexpr rt::Rect kSnowman{250, 40, 230, 370};
constexpr rt::Rect kSnowmanPaper{486, 96, 96, 116};

// Sofa.
constexpr rt::Rect kSofa{130, 120, 480, 280};
constexpr float kPillowLift = 112;

// Toys.
constexpr rt::Rect kToyBox{200, 216, 360, 190};
constexpr rt::Rect kToysKey{320, 150, 140, 56};

// Tree.
constexpr rt::Rect kTree{220, 20, 320, 396};
constexpr rt::Rect kTreeHammer{388, 200, 130, 52};

// Chest of drawers.
constexpr rt::Rect kDrawers{220, 40, 320, 300};
constexpr float kDrawerDrop = 66;

// Closet.
constexpr rt::Rect kCloset{220, 26, 320, 394};
constexpr rt::Rect kGiftW{256, 262, 116, 104};
constexpr rt::Rect kGiftR{388, 262, 116, 104};
constexpr rt::Rect kClosetDoorR{540, 26, 74, 394};

// Lock screens: the plate and its four wheels stay left of the close-ups' place, so the coin
// or the paper can stay open beside the wheels while they are turned.
constexpr rt::Rect kLockPlate{18, 62, 366, 292};
constexpr float kWheelW = 72, kWheelGap = 12, kWheelTop = 132, kWheelH = 170;
constexpr float kWheelLeft = kLockPlate.x + (kLockPlate.w - (4 * kWheelW + 3 * kWheelGap)) / 2;

// Gifts.
constexpr rt::Rect kGift{230, 180, 300, 210};
constexpr rt::Rect kGiftLid{218, 140, 324, 52};
constexpr rt::Rect kGiftLidDown{548, 330, 170, 48};
constexpr rt::Rect kInnerBox{300, 56, 160, 126};  // stands in the open gift, on its back rim

// Red box open.
constexpr rt::Rect kRedBox{210, 210, 340, 180};
constexpr rt::Rect kRedKey{300, 212, 160, 50};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 400};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainSnowman, kBannerArea) && !overlaps(kMainToys, kBannerArea));
static_assert(!overlaps(kClosetDoorR, kItemBar) && !overlaps(kGiftLidDown, kItemBar));
static_assert(kWheelLeft + 4 * kWheelW + 3 * kWheelGap <= kOverlayArea.x && !overlaps(kBackButton, kOverlayArea));
static_assert(kDoor.y + kDoor.h <= kBannerArea.y && kToyBox.y + kToyBox.h <= kBannerArea.y);
static_assert(kDrawers.y + 16 + 2 * 92 + kDrawerDrop + 82 <= kBannerArea.y);

rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

// The room's light is its window, snow-bright: every nearer view has it at the side the main
// view puts it, left of the drawers, the door and the toys, right of the closet and the tree.
constexpr rt::Point kLight{-60, 60};
constexpr rt::Point kLightRight{860, 60};

// Every view of the room: the wall with a garland along its top, the wooden floor, over the
// bled stage, lit from `light`.
rt::Look roomWalls(float floorY, rt::Point light = kLight) {
  const Palette& p = roomPalette();
  rt::Look out;
  litWalls(out, floorY, p.wall, p.floor, light);
  for (float x = -160; x < 960; x += 60) faint(out, rt::PrimKind::Rect, {x, 0, 24, floorY}, kWhite, 0.18f);
  // The garland: a green swag with red and gold baubles.
  for (float x = -200; x < 960; x += 80) {
    polygon(out, {{x, 8}, {x + 80, 8}, {x + 60, 26}, {x + 40, 32}, {x + 20, 26}}, kPine);
    ellipse(out, {x + 34, 28, 12, 12}, (static_cast<int>(x) / 80) % 2 ? kGold : kScarf);
  }
  for (float y = floorY + 28; y < kBledBottom; y += 28)
    line(out, {-160, y}, {960, y}, mix(p.floor, p.woodDark, 0.35f), 1.5f);
  rect(out, {-160, floorY - 10, 1120, 10}, p.woodDark);
  return out;
}

// A soft shadow where a thing stands on a surface, a little wider and deeper than r.
void floorShadow(rt::Look& out, rt::Rect r, float strength = 0.4f) {
  contactShadow(out, {r.x - 12, r.y - r.h * 0.4f, r.w + 24, r.h * 1.8f}, strength);
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

rt::NodeDef backHotspot(std::string_view name = "back_btn36") {
  return rt::hotspot(name, kBackButton, backButton(kBackButton));
}

// ---- the room's props ----------------------------------------------------------------------

// The snowman: three snowballs, coal eyes and buttons, a carrot nose, a red scarf, a black hat
// and two stick arms. The paper, where he holds it, is drawn by the screen.
rt::Look snowman(rt::Rect r) {
  rt::Look out;
  const float cx = r.x + r.w / 2;
  floorShadow(out, {r.x - r.w * 0.05f, r.y + r.h * 0.94f, r.w * 1.1f, r.h * 0.08f});
  const rt::Rect base{cx - r.w * 0.5f, r.y + r.h * 0.56f, r.w, r.h * 0.42f};
  const rt::Rect body{cx - r.w * 0.36f, r.y + r.h * 0.32f, r.w * 0.72f, r.h * 0.32f};
  const rt::Rect head{cx - r.w * 0.26f, r.y + r.h * 0.12f, r.w * 0.52f, r.h * 0.24f};
  // Stick arms, behind the body.
  const float armY = body.y + body.h * 0.3f, sw = std::max(2.0f, r.w * 0.025f);
  line(out, {body.x + body.w * 0.1f, armY}, {r.x - r.w * 0.25f, armY - r.h * 0.12f}, 0x6B4423, sw);
  line(out, {body.x + body.w * 0.9f, armY}, {r.x + r.w * 1.18f, armY - r.h * 0.14f}, 0x6B4423, sw);
  line(out, {r.x + r.w * 1.08f, armY - r.h * 0.12f}, {r.x + r.w * 1.14f, armY - r.h * 0.2f}, 0x6B4423, sw);
  ellipse(out, base, kSnow, kSnowEdge, 2);
  ellipse(out, body, kSnow, kSnowEdge, 2);
  for (int i = 0; i < 3; ++i) {
    const float b = r.w * 0.07f;
    ellipse(out, {cx - b / 2, body.y + body.h * (0.22f + 0.26f * static_cast<float>(i)), b, b}, 0x2B2B2B);
  }
  ellipse(out, head, kSnow, kSnowEdge, 2);
  const float e = r.w * 0.06f;
  ellipse(out, {cx - r.w * 0.12f - e / 2, head.y + head.h * 0.32f, e, e}, 0x2B2B2B);
  ellipse(out, {cx + r.w * 0.12f - e / 2, head.y + head.h * 0.32f, e, e}, 0x2B2B2B);
  polygon(out, {{cx, head.y + head.h * 0.5f}, {cx, head.y + head.h * 0.68f}, {cx + r.w * 0.26f, head.y + head.h * 0.62f}},
          kCarrot);
  // Scarf round the neck, its end hanging down.
  roundRect(out, {cx - r.w * 0.3f, head.y + head.h * 0.9f, r.w * 0.6f, r.h * 0.05f}, r.h * 0.02f, kScarf,
            mix(kScarf, kBlack, 0.3f), 1.5f);
  rect(out, {cx + r.w * 0.08f, head.y + head.h * 0.95f, r.w * 0.12f, r.h * 0.14f}, kScarf, mix(kScarf, kBlack, 0.3f), 1.5f);
  // Hat.
  rect(out, {cx - r.w * 0.3f, head.y + head.h * 0.02f, r.w * 0.6f, r.h * 0.025f}, 0x1E1E1E);
  rect(out, {cx - r.w * 0.19f, r.y, r.w * 0.38f, head.y - r.y + head.h * 0.04f}, 0x1E1E1E);
  rect(out, {cx - r.w * 0.19f, head.y - r.h * 0.03f, r.w * 0.38f, r.h * 0.02f}, kScarf);
  sideLight(out, 0, r.x, r.x + r.w, kLightRight.x, 0.18f);
  return out;
}

// A fir tree in three tiers on a wooden stand, hung with baubles, a gold star on top.
rt::Look christmasTree(rt::Rect r) {
  rt::Look out;
  const float cx = r.x + r.w / 2;
  floorShadow(out, {r.x + r.w * 0.1f, r.y + r.h * 0.94f, r.w * 0.8f, r.h * 0.07f});
  rect(out, {cx - r.w * 0.06f, r.y + r.h * 0.82f, r.w * 0.12f, r.h * 0.1f}, 0x6B4423);
  rect(out, {cx - r.w * 0.2f, r.y + r.h * 0.9f, r.w * 0.4f, r.h * 0.08f}, kScarf, mix(kScarf, kBlack, 0.3f), 1.5f);
  const float tiers[3][3] = {{0.08f, 0.4f, 0.3f}, {0.28f, 0.62f, 0.4f}, {0.48f, 0.84f, 0.5f}};
  for (const auto& t : tiers) {
    const float top = r.y + r.h * t[0], bottom = r.y + r.h * t[1], half = r.w * t[2];
    polygon(out, {{cx, top}, {cx + half, bottom}, {cx - half, bottom}}, kPine, kPineDark, 2);
  }
  const float b = std::max(5.0f, r.w * 0.07f);
  const rt::Point baubles[] = {{0.44f, 0.3f}, {0.6f, 0.36f}, {0.34f, 0.52f}, {0.66f, 0.57f},
                               {0.5f, 0.47f}, {0.24f, 0.78f}, {0.76f, 0.8f}, {0.48f, 0.74f}};
  int i = 0;
  for (const auto& q : baubles) {
    const rt::Rgb c = (i++ % 3 == 0) ? kScarf : (i % 3 == 1 ? kGold : kRibbonBlue);
    ellipse(out, {r.x + r.w * q.x - b / 2, r.y + r.h * q.y - b / 2, b, b}, c, mix(c, kBlack, 0.3f), 1);
  }
  sideLight(out, 0, r.x, r.x + r.w, kLightRight.x, 0.3f);
  const float s = r.w * 0.2f;
  add(out, star({cx - s / 2, r.y - s * 0.25f, s, s}, true));
  glow(out, {r.x - r.w * 0.2f, r.y + r.h * 0.1f, r.w * 1.4f, r.h * 0.9f}, 0xFFD98A, 0.22f);
  return out;
}

// An open wooden toy box, with a ball, bricks and a teddy's head peeping over its rim.
rt::Look toyBox(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  floorShadow(out, {r.x - 8, r.y + r.h - 10, r.w + 16, 20});
  const float rimH = r.h * 0.16f;
  ellipse(out, part(r, 0.06f, -0.22f, 0.3f, 0.42f), 0x4F7FC0, 0x2F4F80, 2);  // ball
  rect(out, part(r, 0.42f, -0.12f, 0.14f, 0.22f), kGold, mix(kGold, kBlack, 0.3f), 1.5f);
  rect(out, part(r, 0.5f, -0.2f, 0.12f, 0.2f), kScarf, mix(kScarf, kBlack, 0.3f), 1.5f);
  const rt::Rect teddy = part(r, 0.68f, -0.3f, 0.22f, 0.4f);
  ellipse(out, {teddy.x - teddy.w * 0.1f, teddy.y, teddy.w * 0.38f, teddy.w * 0.38f}, 0xA0703C);
  ellipse(out, {teddy.x + teddy.w * 0.72f, teddy.y, teddy.w * 0.38f, teddy.w * 0.38f}, 0xA0703C);
  ellipse(out, {teddy.x, teddy.y + teddy.h * 0.1f, teddy.w, teddy.h * 0.8f}, 0xB9874E, 0x7A5428, 1.5f);
  ellipse(out, {teddy.x + teddy.w * 0.3f, teddy.y + teddy.h * 0.45f, teddy.w * 0.4f, teddy.h * 0.3f}, 0xE2C49A);
  rect(out, {r.x, r.y, r.w, r.h}, p.wood, p.woodDark, 2);
  rect(out, {r.x - 4, r.y, r.w + 8, rimH}, mix(p.wood, p.woodDark, 0.3f), p.woodDark, 2);
  sideLight(out, 0, r.x, r.x + r.w, kLight.x, 0.25f);
  // Painted letters on the front.
  const char* letters[] = {"A", "B", "C"};
  const rt::Rgb colours[] = {kScarf, kGold, kRibbonBlue};
  const float cell = r.w / 5;
  for (int i = 0; i < 3; ++i) {
    const rt::Rect c{r.x + cell * (1 + static_cast<float>(i)) + 4, r.y + rimH + r.h * 0.14f, cell - 8, r.h * 0.5f};
    roundRect(out, c, 6, colours[i], mix(colours[i], kBlack, 0.3f), 1.5f);
    if (c.h >= 16) text(out, c, letters[i], std::min(c.h * 0.7f, 48.0f), kWhite, rt::Align::Centre, true);
  }
  return out;
}

// The hammer's two pieces as they lie in the room, drawn large so a finger finds them: the
// steel head hanging on its string, the wooden handle lying flat.
rt::Look hammerHead(rt::Rect r) {
  rt::Look out;
  line(out, {r.x + r.w / 2, r.y - 30}, {r.x + r.w / 2, r.y + r.h * 0.2f}, 0xC8453C, 2);
  roundRect(out, {r.x + 6, r.y + r.h * 0.2f, r.w - 12, r.h * 0.6f}, 4, kHammerGrey, 0x3A3F44, 2);
  rect(out, {r.x + r.w / 2 - 8, r.y + r.h * 0.2f + 4, 16, r.h * 0.6f - 8}, 0x3A3F44);
  faint(out, rt::PrimKind::Rect, {r.x + 10, r.y + r.h * 0.24f, r.w - 20, r.h * 0.14f}, kWhite, 0.35f);
  return out;
}
rt::Look hammerHandle(rt::Rect r) {
  rt::Look out;
  const float h = std::min(28.0f, r.h * 0.4f), y = r.y + (r.h - h) / 2;
  floorShadow(out, {r.x + 8, y + h * 0.7f, r.w - 16, h * 0.6f});
  roundRect(out, {r.x + 8, y, r.w - 16, h}, h / 2, 0x9C6B3C, 0x2B2B2B, 2);
  roundRect(out, {r.x + r.w * 0.62f, y - 2, r.w * 0.3f, h + 4}, h / 2, 0x3A3F44);
  return out;
}

// The chest of three drawers, numbered from the top. Open, a drawer stands pulled out towards
// the viewer: its inside shows where its front was, its front hangs lower over the drawer below.
rt::Rect drawerSlot(rt::Rect body, int k) {
  const float s = body.h / 300;
  return {body.x + body.w * 0.0625f, body.y + (16 + 92 * static_cast<float>(k - 1)) * s, body.w * 0.875f, 82 * s};
}
rt::Rect drawerFrontOpen(rt::Rect body, int k) {
  const rt::Rect slot = drawerSlot(body, k);
  const float s = body.h / 300;
  return {slot.x - body.w * 0.025f, slot.y + kDrawerDrop * s, slot.w + body.w * 0.05f, slot.h};
}
rt::Rect drawerInside(rt::Rect body, int k) {
  const rt::Rect slot = drawerSlot(body, k);
  return {slot.x, slot.y, slot.w, kDrawerDrop * body.h / 300};
}

rt::Look drawerFrontLook(rt::Rect f, bool keyhole) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, f, p.wood, p.woodDark, 2);
  rect(out, inset(f, std::max(3.0f, f.h * 0.1f)), mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.5f), 1.5f);
  grain(out, inset(f, f.h * 0.15f), p.woodDark, false);
  sideLight(out, 0, f.x, f.x + f.w, kLight.x, 0.2f);
  const float kw = f.w * 0.22f, kh = std::max(4.0f, f.h * 0.12f);
  roundRect(out, {f.x + (f.w - kw) / 2, f.y + f.h * 0.3f, kw, kh}, kh / 2, kKeyBrass, mix(kKeyBrass, kBlack, 0.35f), 1);
  if (keyhole) {
    const float k = std::max(4.0f, f.h * 0.16f);
    const float cx = f.x + f.w / 2, cy = f.y + f.h * 0.66f;
    ellipse(out, {cx - k * 0.7f, cy - k * 0.7f, k * 1.4f, k * 1.8f}, kKeyBrass, mix(kKeyBrass, kBlack, 0.35f), 1);
    ellipse(out, {cx - k * 0.25f, cy - k * 0.35f, k * 0.5f, k * 0.5f}, p.woodDark);
    rect(out, {cx - k * 0.1f, cy, k * 0.2f, k * 0.6f}, p.woodDark);
  }
  return out;
}

rt::Look drawersBody(rt::Rect body) {
  const Palette& p = roomPalette();
  rt::Look out;
  floorShadow(out, {body.x - 10, body.y + body.h - 8, body.w + 20, 18});
  rect(out, {body.x + body.w * 0.05f, body.y + body.h * 0.96f, body.w * 0.08f, body.h * 0.04f}, p.woodDark);
  rect(out, {body.x + body.w * 0.87f, body.y + body.h * 0.96f, body.w * 0.08f, body.h * 0.04f}, p.woodDark);
  rect(out, {body.x, body.y, body.w, body.h * 0.96f}, mix(p.wood, p.woodDark, 0.3f), p.woodDark, 2);
  rect(out, {body.x - 6, body.y - 6, body.w + 12, 10}, p.wood, p.woodDark, 2);
  sideLight(out, 0, body.x, body.x + body.w, kLight.x);
  return out;
}

// The chest as seen on the main view, every drawer shut.
rt::Look drawersClosed(rt::Rect body) {
  rt::Look out = drawersBody(body);
  for (int k = 1; k <= 3; ++k) add(out, drawerFrontLook(drawerSlot(body, k), k == 2));
  return out;
}

// A tall wardrobe with two doors. Shut, a four-wheel lock holds its handles together; open, its
// doors stand swung out to either side and two shelves show.
rt::Look wardrobeBody(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  floorShadow(out, {r.x - 8, r.y + r.h - 8, r.w + 16, 18});
  rect(out, {r.x - 6, r.y, r.w + 12, r.h * 0.05f}, p.woodDark);
  rect(out, {r.x, r.y + r.h * 0.05f, r.w, r.h * 0.92f}, p.wood, p.woodDark, 2);
  rect(out, {r.x + r.w * 0.05f, r.y + r.h * 0.97f, r.w * 0.1f, r.h * 0.03f}, p.woodDark);
  rect(out, {r.x + r.w * 0.85f, r.y + r.h * 0.97f, r.w * 0.1f, r.h * 0.03f}, p.woodDark);
  sideLight(out, 0, r.x, r.x + r.w, kLightRight.x);
  return out;
}
rt::Rect wardrobeDoors(rt::Rect r) { return {r.x + r.w * 0.05f, r.y + r.h * 0.08f, r.w * 0.9f, r.h * 0.86f}; }

// The lock's plate with four small windows, as seen from a distance.
rt::Look smallLock(rt::Rect r, rt::Rgb plate, std::string_view digits) {
  rt::Look out;
  roundRect(out, r, std::max(2.0f, r.h * 0.15f), plate, mix(plate, kBlack, 0.45f), 1.5f);
  const float cw = (r.w - r.w * 0.12f) / 4;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect c{r.x + r.w * 0.06f + cw * static_cast<float>(i) + 1, r.y + r.h * 0.18f, cw - 2, r.h * 0.64f};
    rect(out, c, 0xFFFBF0);
    if (c.h >= 14 && static_cast<std::size_t>(i) < digits.size())
      text(out, c, std::string(1, digits[static_cast<std::size_t>(i)]), c.h * 0.8f, kNavy, rt::Align::Centre, true);
  }
  return out;
}

rt::Rect wardrobeLockRect(rt::Rect r) {
  const rt::Rect d = wardrobeDoors(r);
  const float lw = d.w * 0.26f, lh = lw * 0.5f;
  return {d.x + d.w / 2 - lw / 2, d.y + d.h * 0.44f - lh / 2, lw, lh};
}

// A lock's plate at its combination, laid over the lock once it is open: the entry of the
// screen shows it while the lock stands solved.
rt::NodeDef solvedLock(std::string_view name, rt::Rect r, std::string_view combination) {
  rt::NodeDef d = rt::picture(name, r, smallLock(r, 0x4A5058, combination));
  d.visible = false;
  return d;
}

rt::Look wardrobeDoorsLook(rt::Rect r, std::string_view placed) {
  const Palette& p = roomPalette();
  rt::Look out;
  const rt::Rect d = wardrobeDoors(r);
  const float half = d.w / 2;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect leaf{d.x + half * static_cast<float>(i), d.y, half, d.h};
    rect(out, leaf, mix(p.wood, kWhite, 0.06f), p.woodDark, 2);
    rect(out, {leaf.x + leaf.w * 0.14f, leaf.y + leaf.h * 0.06f, leaf.w * 0.72f, leaf.h * 0.4f}, mix(p.wood, p.woodDark, 0.2f),
         mix(p.wood, p.woodDark, 0.55f), 1.5f);
    rect(out, {leaf.x + leaf.w * 0.14f, leaf.y + leaf.h * 0.54f, leaf.w * 0.72f, leaf.h * 0.4f}, mix(p.wood, p.woodDark, 0.2f),
         mix(p.wood, p.woodDark, 0.55f), 1.5f);
  }
  grain(out, d, p.woodDark);
  sideLight(out, 0, d.x, d.x + d.w, kLightRight.x, 0.22f);
  const float hw = std::max(3.0f, d.w * 0.02f);
  rect(out, {d.x + half - hw * 2.5f, d.y + d.h * 0.36f, hw, d.h * 0.16f}, kKeyBrass);
  rect(out, {d.x + half + hw * 1.5f, d.y + d.h * 0.36f, hw, d.h * 0.16f}, kKeyBrass);
  // The lock across both handles.
  add(out, smallLock(wardrobeLockRect(r), 0x4A5058, placed));
  return out;
}

// A gift: a box wrapped in `paper`, tied with a ribbon; its lid drawn apart by the screen.
rt::Look giftBody(rt::Rect r, rt::Rgb paper, rt::Rgb ribbon) {
  rt::Look out;
  floorShadow(out, {r.x - 8, r.y + r.h - 8, r.w + 16, 16});
  rect(out, r, paper, mix(paper, kBlack, 0.3f), 2);
  rect(out, {r.x + r.w * 0.44f, r.y, r.w * 0.12f, r.h}, ribbon);
  sideLight(out, 1, r.x, r.x + r.w, kLightRight.x, 0.18f);
  // Dots on the paper.
  for (float y = r.y + r.h * 0.2f; y < r.y + r.h - 8; y += r.h * 0.3f)
    for (float x = r.x + r.w * 0.12f; x < r.x + r.w - 8; x += r.w * 0.22f)
      if (x < r.x + r.w * 0.4f || x > r.x + r.w * 0.58f)
        ellipse(out, {x, y, std::max(3.0f, r.w * 0.04f), std::max(3.0f, r.w * 0.04f)}, mix(paper, ribbon, 0.5f));
  return out;
}
rt::Look giftLid(rt::Rect l, rt::Rgb paper, rt::Rgb ribbon, bool bow) {
  rt::Look out;
  rect(out, l, mix(paper, kWhite, 0.08f), mix(paper, kBlack, 0.3f), 2);
  rect(out, {l.x + l.w * 0.44f, l.y, l.w * 0.12f, l.h}, ribbon);
  if (bow) {
    const float cx = l.x + l.w / 2, s = l.h * 0.9f;
    ellipse(out, {cx - s * 1.1f, l.y - s * 0.7f, s, s * 0.8f}, ribbon, mix(ribbon, kBlack, 0.3f), 1.5f);
    ellipse(out, {cx + s * 0.1f, l.y - s * 0.7f, s, s * 0.8f}, ribbon, mix(ribbon, kBlack, 0.3f), 1.5f);
    ellipse(out, {cx - s * 0.22f, l.y - s * 0.45f, s * 0.44f, s * 0.44f}, mix(ribbon, kBlack, 0.15f));
  }
  return out;
}
rt::Look giftClosed(rt::Rect box, rt::Rect lid, rt::Rgb paper, rt::Rgb ribbon) {
  rt::Look out = giftBody(box, paper, ribbon);
  add(out, giftLid(lid, paper, ribbon, true));
  return out;
}
// The gift seen from the front with its lid lifted off: the dark inside over the front.
rt::Look giftOpen(rt::Rect box, rt::Rgb paper, rt::Rgb ribbon) {
  rt::Look out = giftBody(box, paper, ribbon);
  polygon(out, {{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w * 0.94f, box.y - box.h * 0.12f},
                {box.x + box.w * 0.06f, box.y - box.h * 0.12f}},
          mix(paper, kBlack, 0.55f), mix(paper, kBlack, 0.3f), 2);
  return out;
}

rt::Rect lockBoxLockRect(rt::Rect r) { return {r.x + r.w * 0.14f, r.y + r.h * 0.5f, r.w * 0.72f, r.h * 0.36f}; }

// A small lockable box with its name painted on and four digit windows on its front.
rt::Look lockBox(rt::Rect r, rt::Rgb colour, std::string_view name, std::string_view placed) {
  rt::Look out;
  const rt::Rgb edge = mix(colour, kBlack, 0.4f);
  rect(out, {r.x + 4, r.y + 5, r.w, r.h}, kBlack);
  out.back().alpha = 0.2f;
  rect(out, {r.x, r.y + r.h * 0.22f, r.w, r.h * 0.78f}, colour, edge, 2);
  rect(out, {r.x - 4, r.y, r.w + 8, r.h * 0.24f}, mix(colour, kWhite, 0.1f), edge, 2);
  text(out, {r.x, r.y + r.h * 0.26f, r.w, 26}, name, 20, colour == kGiftWhite ? kNavy : kWhite, rt::Align::Centre, true);
  add(out, smallLock(lockBoxLockRect(r), 0x4A5058, placed));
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

// A wreath of fir with three red berries, hung high on a door leaf.
void wreath(rt::Look& out, rt::Rect leaf) {
  const rt::Rect w{leaf.x + leaf.w * 0.3f, leaf.y + leaf.h * 0.08f, leaf.w * 0.4f, leaf.w * 0.4f};
  outline(out, w, kPine, 12, w.w / 2);
  outline(out, inset(w, 5), kPineDark, 3, w.w / 2 - 5);
  for (float f : {0.1f, 0.5f, 0.85f}) ellipse(out, {w.x + w.w * f - 5, w.y + w.h * (f < 0.3f ? 0.7f : f) - 5, 10, 10}, kScarf);
}

void mainView(rt::Stage& stage, const Room11Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(kMainFloorY, kMainWindow.centre());
  glow(bg, inset(kMainWindow, -80), 0xFFF8E6, 0.55f);
  add(bg, window(kMainWindow, p));
  for (const rt::Rect& r : {kMainCloset, kMainSofa, kMainDrawers, kMainDoor})
    floorShadow(bg, {r.x + 4, r.y + r.h - 6, r.w - 8, 10});
  add(bg, rug({300, 350, 260, 60}, 0x8E3B46));
  rt::ScreenDef& s = begin(stage, 315, "Living room", std::move(bg));

  rt::Look closet = wardrobeBody(kMainCloset);
  add(closet, wardrobeDoorsLook(kMainCloset, c.closetPlaced));
  rt::Look sofaLook = sofa(kMainSofa, p);
  add(sofaLook, pillow(sofaCushion(kMainSofa, 0), kScarf));
  add(sofaLook, pillow(sofaCushion(kMainSofa, 2), kGold));
  rt::Look doorLook = door(kMainDoor, p);
  sideLight(doorLook, 0, kMainDoor.x, kMainDoor.x + kMainDoor.w, kLight.x, 0.25f);
  wreath(doorLook, doorLeaf(kMainDoor));
  s.things = {
      rt::hotspot("closet_11", kMainCloset, std::move(closet)),
      rt::hotspot("tree_11", kMainTree, christmasTree(kMainTree)),
      rt::hotspot("sofa_11", kMainSofa, std::move(sofaLook)),
      rt::hotspot("drwrs_11", kMainDrawers, drawersClosed(inset(kMainDrawers, 4))),
      rt::hotspot("door_11", kMainDoor, std::move(doorLook)),
      rt::hotspot("iceman_11", kMainSnowman, snowman(inset(kMainSnowman, 10))),
      rt::hotspot("toys_11", kMainToys, toyBox({kMainToys.x + 8, kMainToys.y + 22, kMainToys.w - 16, kMainToys.h - 22})),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
}

void snowmanView(rt::Stage& stage, int n, std::string_view caption, bool paperThere) {
  constexpr rt::Rect kWin{600, 60, 120, 110};
  rt::Look bg = roomWalls(380, kWin.centre());
  glow(bg, inset(kWin, -70), 0xFFF8E6, 0.5f);
  add(bg, window(kWin, roomPalette()));
  add(bg, snowman(kSnowman));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (paperThere) s.things.push_back(rt::hotspot("gethint_11", kSnowmanPaper, item(kSnowmanPaper, "Hint11")));
}

enum class Pillow : std::uint8_t { Down, Raised };

void sofaView(rt::Stage& stage, int n, std::string_view caption, Pillow left, Pillow right, bool pieceThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360, {400, -60});
  floorShadow(bg, {kSofa.x + 10, kSofa.y + kSofa.h - 12, kSofa.w - 20, 16});
  const std::size_t at = bg.size();
  add(bg, sofa(kSofa, p));
  sideLight(bg, at, kSofa.x, kSofa.x + kSofa.w, 390, 0.2f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  const rt::Rect l = sofaCushion(kSofa, 0), r = sofaCushion(kSofa, 2);
  const rt::Rect lUp{l.x, l.y - kPillowLift, l.w, l.h}, rUp{r.x, r.y - kPillowLift, r.w, r.h};
  if (right == Pillow::Raised && pieceThere) {
    // The handle lies across the seat where the pillow stood.
    const rt::Rect at{r.x - 10, r.y + r.h * 0.5f, r.w + 20, r.h * 0.42f};
    s.things.push_back(rt::hotspot("gethammer2_11", at, hammerHandle(at)));
  }
  if (left == Pillow::Down) s.things.push_back(rt::hotspot("pillowl1_11", l, pillow(l, kScarf)));
  if (left == Pillow::Raised) s.things.push_back(rt::hotspot("pillowl2_11", lUp, pillow(lUp, kScarf)));
  if (right == Pillow::Down) s.things.push_back(rt::hotspot("pillowr1_11", r, pillow(r, kGold)));
  if (right == Pillow::Raised) s.things.push_back(rt::hotspot("pillowr2_11", rUp, pillow(rUp, kGold)));
}

void toysView(rt::Stage& stage, int n, std::string_view caption, bool keyThere) {
  rt::Look bg = roomWalls(330);
  add(bg, toyBox(kToyBox));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (keyThere) s.things.push_back(rt::hotspot("getkey1_11", kToysKey, key(inset(kToysKey, 4), itemLook("Key111").colour)));
}

void treeView(rt::Stage& stage, int n, std::string_view caption, bool pieceThere) {
  rt::Look bg = roomWalls(380, kLightRight);
  add(bg, christmasTree(kTree));
  // Presents under the tree that belong to no one.
  add(bg, giftClosed({150, 350, 80, 56}, {146, 340, 88, 14}, 0x4F7FC0, kRibbonGold));
  add(bg, giftClosed({560, 344, 96, 62}, {556, 334, 104, 14}, 0x3F8F5A, kScarf));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (pieceThere)
    s.things.push_back(rt::hotspot("gethammer1_11", kTreeHammer, hammerHead(kTreeHammer)));
}

// Drawer `open` (1 to 3, or 0 for none) stands open; `reachable` are the shut drawers that can
// be pulled from here; `item` lies in the open drawer.
struct DrawerItem {
  std::string_view hotspot;
  std::string_view prefix;  // the item's stage, drawn as the bar draws it
};

void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, std::initializer_list<int> reachable,
                 const DrawerItem* item) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360);
  floorShadow(bg, {610, 358, 90, 14});
  add(bg, pottedPlant({600, 200, 110, 170}, p));
  add(bg, drawersBody(kDrawers));
  for (int k = 1; k <= 3; ++k)
    if (k != open) add(bg, drawerFrontLook(drawerSlot(kDrawers, k), k == 2));
  if (open) {
    const rt::Rect in = drawerInside(kDrawers, open);
    rect(bg, in, 0x3A2414, p.woodDark, 2);
    rect(bg, {in.x + 10, in.y + 8, in.w - 20, in.h - 8}, 0x5A3A20);
  }
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  for (int k : reachable) {
    const rt::Rect f = drawerSlot(kDrawers, k);
    s.things.push_back(rt::hotspot(numbered("opendrwr", k, "_11"), f, drawerFrontLook(f, k == 2)));
  }
  if (!open) return;
  const rt::Rect f = drawerFrontOpen(kDrawers, open);
  s.things.push_back(rt::hotspot("closedrwr_11", f, drawerFrontLook(f, open == 2)));
  if (item) {
    const rt::Rect in = drawerInside(kDrawers, open);
    const rt::Rect r{in.x + in.w / 2 - 55, in.y + 4, 110, in.h - 6};
    s.things.push_back(rt::hotspot(item->hotspot, r, art::item(r, item->prefix)));
  }
}

void closetClosedView(rt::Stage& stage, const Room11Content& c) {
  rt::Look bg = roomWalls(400, kLightRight);
  add(bg, wardrobeBody(kCloset));
  rt::ScreenDef& s = begin(stage, 332, "Closet", std::move(bg));
  s.things = {backHotspot(), rt::hotspot("opencloset_11", wardrobeDoors(kCloset), wardrobeDoorsLook(kCloset, c.closetPlaced)),
              solvedLock("closetsolved_11", wardrobeLockRect(kCloset), c.closetCombination)};
}

void closetOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400, kLightRight);
  add(bg, wardrobeBody(kCloset));
  const rt::Rect d = wardrobeDoors(kCloset);
  rect(bg, d, 0x4A2E16, p.woodDark, 2);
  verticalFill(bg, 0x2E1C0C, 0x5A3A1E);
  // Two shelves: folded jumpers above, the gifts below.
  for (float y : {d.y + d.h * 0.32f, d.y + d.h * 0.9f}) rect(bg, {d.x, y, d.w, 8}, p.wood, p.woodDark, 1.5f);
  const rt::Rgb jumpers[] = {0x4F7FC0, 0xC8453C, 0x3F8F5A};
  for (int i = 0; i < 3; ++i)
    roundRect(bg, {d.x + 20 + static_cast<float>(i) * 92, d.y + d.h * 0.32f - 46, 80, 46}, 6, jumpers[i],
              mix(jumpers[i], kBlack, 0.3f), 1.5f);
  // The left door swung out.
  polygon(bg, {{d.x, d.y}, {d.x, d.y + d.h}, {d.x - 70, d.y + d.h + 20}, {d.x - 70, d.y - 16}}, p.wood, p.woodDark, 2);
  rt::ScreenDef& s = begin(stage, 333, "Closet (open)", std::move(bg));
  rt::Look rightDoor;
  polygon(rightDoor, {{d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {kClosetDoorR.x + kClosetDoorR.w, d.y + d.h + 20},
                      {kClosetDoorR.x + kClosetDoorR.w, d.y - 16}},
          p.wood, p.woodDark, 2);
  s.things = {
      backHotspot(),
      rt::hotspot("giftw_11", kGiftW, giftClosed({kGiftW.x, kGiftW.y + 26, kGiftW.w, kGiftW.h - 26},
                                                 {kGiftW.x - 4, kGiftW.y + 14, kGiftW.w + 8, 16}, kGiftWhite, kRibbonBlue)),
      rt::hotspot("giftr_11", kGiftR, giftClosed({kGiftR.x, kGiftR.y + 26, kGiftR.w, kGiftR.h - 26},
                                                 {kGiftR.x - 4, kGiftR.y + 14, kGiftR.w + 8, 16}, kGiftRed, kRibbonGold)),
      rt::hotspot("closecloset_11", {d.x + d.w, d.y - 16, kClosetDoorR.x + kClosetDoorR.w - d.x - d.w, d.h + 36},
                  std::move(rightDoor)),
  };
  // The colours' names on cards above the gifts, so the two are told apart by name too.
  for (const auto& [g, name, ink] : {std::tuple{kGiftW, "white", kNavy}, std::tuple{kGiftR, "red", kGiftRed}}) {
    const rt::Rect card{g.x + g.w / 2 - 40, g.y - 42, 80, 28};
    roundRect(s.background, card, 4, kWhite, 0x8A939C, 1.5f);
    text(s.background, card, name, 20, ink, rt::Align::Centre, true);
  }
}

struct LockNames {
  std::string_view wheel, display, suffix;  // lockbtn<k><suffix> over locktxt<k><suffix>
};

void lockView(rt::Stage& stage, int n, std::string_view caption, std::string_view title, rt::Rgb plate, rt::Rgb titleInk,
              std::string_view backName, const LockNames& names, std::string_view placed, rt::Look right) {
  rt::Look bg = roomWalls(400, kLightRight);
  add(bg, right);
  roundRect(bg, {kLockPlate.x + 5, kLockPlate.y + 6, kLockPlate.w, kLockPlate.h}, 16, kBlack);
  bg.back().alpha = 0.25f;
  roundRect(bg, kLockPlate, 16, plate, mix(plate, kBlack, 0.45f), 3);
  roundRect(bg, inset(kLockPlate, 10), 10, mix(plate, kWhite, 0.12f), mix(plate, kBlack, 0.3f), 1.5f);
  text(bg, {kLockPlate.x, kLockPlate.y + 16, kLockPlate.w, 30}, title, 24, titleInk, rt::Align::Centre, true);
  text(bg, {kLockPlate.x, kLockPlate.y + 44, kLockPlate.w, 22}, "Tap a wheel to turn it", 16, titleInk, rt::Align::Centre);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot(backName));
  const rt::TextStyle digit{.fontSize = 64, .ink = kNavy, .align = rt::Align::Centre, .bold = true};
  for (int w = 1; w <= 4; ++w) {
    const float x = kWheelLeft + static_cast<float>(w - 1) * (kWheelW + kWheelGap);
    const rt::Rect wheel{x, kWheelTop, kWheelW, kWheelH};
    rt::Look drum;
    roundRect(drum, wheel, 10, 0x2E3338);
    roundRect(drum, {x + 6, kWheelTop + 8, kWheelW - 12, kWheelH - 16}, 8, 0xE6E9EC);
    faint(drum, rt::PrimKind::Rect, {x + 6, kWheelTop + 8, kWheelW - 12, 26}, kBlack, 0.18f);
    faint(drum, rt::PrimKind::Rect, {x + 6, kWheelTop + kWheelH - 34, kWheelW - 12, 26}, kBlack, 0.18f);
    roundRect(drum, {x + 6, kWheelTop + 36, kWheelW - 12, kWheelH - 72}, 6, 0xFFFBF0, 0x555D63, 2);
    s.things.push_back(rt::textDisplay(numbered(names.display, w, names.suffix), wheel,
                                       std::string(1, placed[static_cast<std::size_t>(w - 1)]), digit, std::move(drum)));
    rt::Look arrow;
    const float ax = x + kWheelW / 2, ay = kWheelTop + 20;
    polygon(arrow, {{ax - 12, ay + 7}, {ax + 12, ay + 7}, {ax, ay - 7}}, 0x2E3338);
    s.things.push_back(rt::hotspot(numbered(names.wheel, w, names.suffix), wheel, std::move(arrow)));
    text(s.background, {x, kWheelTop + kWheelH + 8, kWheelW, 24}, std::to_string(w), 20, titleInk, rt::Align::Centre, true);
  }
}

void giftClosedView(rt::Stage& stage, int n, std::string_view caption, std::string_view hotspot, rt::Rgb paper,
                    rt::Rgb ribbon, std::string_view colourName) {
  rt::Look bg = roomWalls(360, kLightRight);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  const rt::Rect all{kGiftLid.x, kGiftLid.y - 50, kGiftLid.w, kGift.y + kGift.h - kGiftLid.y + 50};
  s.things = {backHotspot("back_btn38"), rt::hotspot(hotspot, all, giftClosed(kGift, kGiftLid, paper, ribbon))};
  text(s.background, {kGift.x, kGift.y + kGift.h + 8, kGift.w, 28}, colourName, 22, paper == kGiftWhite ? kNavy : paper,
       rt::Align::Centre, true);
}

void giftOpenView(rt::Stage& stage, int n, std::string_view caption, std::string_view closeHotspot,
                  std::string_view boxHotspot, rt::Rgb paper, rt::Rgb ribbon, std::string_view boxName,
                  std::string_view placed, std::string_view solvedAs) {
  rt::Look bg = roomWalls(360, kLightRight);
  add(bg, giftOpen(kGift, paper, ribbon));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things = {
      backHotspot("back_btn38"),
      rt::hotspot(boxHotspot, kInnerBox, lockBox(kInnerBox, paper, boxName, placed)),
      rt::hotspot(closeHotspot, kGiftLidDown, giftLid({kGiftLidDown.x, kGiftLidDown.y + 8, kGiftLidDown.w, kGiftLidDown.h - 8},
                                                      paper, ribbon, false)),
  };
  if (!solvedAs.empty()) s.things.push_back(solvedLock("boxsolved_11", lockBoxLockRect(kInnerBox), solvedAs));
}

void redBoxOpenView(rt::Stage& stage, int n, std::string_view caption, bool keyThere) {
  Palette red = roomPalette();
  red.wood = kGiftRed;
  red.woodDark = mix(kGiftRed, kBlack, 0.5f);
  red.metal = kGold;
  rt::Look bg = roomWalls(360, kLightRight);
  const std::size_t at = bg.size();
  add(bg, chest(kRedBox, true, red));
  sideLight(bg, at, kRedBox.x, kRedBox.x + kRedBox.w, kLightRight.x, 0.25f);
  // The red gift's wrapping, opened out flat on the floor around the box.
  add(bg, giftLid({580, 372, 140, 22}, kGiftRed, kRibbonGold, false));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn38"));
  s.things.push_back(rt::hotspot("closebox_11", chestLid(kRedBox), chestLidLook(kRedBox, red)));
  if (keyThere) s.things.push_back(rt::hotspot("getkey2_11", kRedKey, key(inset(kRedKey, 4), itemLook("Key211").colour)));
}

// The door's wall: the tree beside it and the door in its frame, a wreath on the leaf.
rt::Look doorWall(bool open) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  floorShadow(bg, {kDoor.x - 10, kDoor.y + kDoor.h - 8, kDoor.w + 20, 16});
  floorShadow(bg, {580, 384, 90, 14});
  add(bg, christmasTree({560, 170, 130, 220}));
  const std::size_t at = bg.size();
  add(bg, door(kDoor, p));
  if (open) {
    const rt::Rect way = doorLeaf(kDoor);
    swungLeaf(bg, kDoor, way, p);
  }
  sideLight(bg, at, kDoor.x - 90, kDoor.x + kDoor.w, kLight.x, 0.25f);
  return bg;
}

void doorClosedView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::ScreenDef& s = begin(stage, 343, "Door", doorWall(false));
  rt::Look leaf = doorLeafLook(kDoor, p);
  const rt::Rect l = doorLeaf(kDoor);
  sideLight(leaf, 0, l.x, l.x + l.w, kLight.x, 0.2f);
  wreath(leaf, l);
  const float k = std::max(4.0f, l.w * 0.09f);
  add(leaf, keyhole({l.x + l.w - l.w * 0.07f - k * 0.25f, l.y + l.h * 0.52f + k * 2.2f}, k * 1.1f, kKeySteel, p.woodDark));
  s.things = {backHotspot(), rt::hotspot("opendoor_11", l, std::move(leaf))};
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  const rt::Rect way = doorLeaf(kDoor);
  rt::ScreenDef& s = begin(stage, 344, "Door (open)", doorWall(true));
  // Beyond the door: a snowy night under the moon, firs in the snow, the porch light on it,
  // and the way on marked by a sign with snow on its top.
  rt::Look beyond;
  rect(beyond, way, 0x23395B);
  verticalFill(beyond, 0x0F1C33, 0x3A5A86);
  glow(beyond, {way.x + way.w * 0.5f, way.y + 4, way.w * 0.5f, way.w * 0.5f}, 0xFFF6D8, 0.6f);
  for (float f : {0.12f, 0.78f})
    polygon(beyond, {{way.x + way.w * f, way.y + way.h * 0.5f}, {way.x + way.w * (f + 0.14f), way.y + way.h * 0.74f},
                     {way.x + way.w * (f - 0.14f), way.y + way.h * 0.74f}},
            0x1B3A2E);
  polygon(beyond, {{way.x, way.y + way.h * 0.72f}, {way.x + way.w, way.y + way.h * 0.68f}, {way.x + way.w, way.y + way.h},
                   {way.x, way.y + way.h}},
          kSnow);
  verticalFill(beyond, 0xB9C9DE, kSnow);
  glow(beyond, {way.x - 20, way.y + way.h * 0.6f, way.w + 40, way.h * 0.6f}, 0xFFE2A8, 0.45f);
  for (int i = 0; i < 14; ++i)
    ellipse(beyond, {way.x + 10 + static_cast<float>((i * 53) % static_cast<int>(way.w - 20)), way.y + 12 + static_cast<float>(i * 19),
                     5, 5},
            kWhite);
  nextLevelSign(beyond, way, p);
  roundRect(beyond, {way.x + 10, way.y + way.h * 0.3f - 6, way.w - 20, 16}, 8, kSnow);
  s.things = {backHotspot(), rt::hotspot("golevel12_11", way, std::move(beyond))};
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
  later(stage, 315, [&] { mainView(stage, c); });
  later(stage, 316, [&] { snowmanView(stage, 316, "Snowman (paper)", true); });
  later(stage, 317, [&] { snowmanView(stage, 317, "Snowman", false); });
  later(stage, 318, [&] { sofaView(stage, 318, "Sofa", Pillow::Down, Pillow::Down, false); });
  later(stage, 319, [&] { sofaView(stage, 319, "Sofa (left pillow up)", Pillow::Raised, Pillow::Down, false); });
  later(stage, 320,
        [&] { sofaView(stage, 320, "Sofa (right pillow up, handle)", Pillow::Down, Pillow::Raised, true); });
  later(stage, 321, [&] { sofaView(stage, 321, "Sofa (right pillow up)", Pillow::Down, Pillow::Raised, false); });
  later(stage, 322, [&] { toysView(stage, 322, "Toys (key)", true); });
  later(stage, 323, [&] { toysView(stage, 323, "Toys", false); });
  later(stage, 324, [&] { treeView(stage, 324, "Tree (hammer head)", true); });
  later(stage, 325, [&] { treeView(stage, 325, "Tree", false); });
  const DrawerItem toy{"gettoy_11", "Toy11"};
  const DrawerItem ink{"getink_11", "Ink11"};
  later(stage, 326, [&] { drawersView(stage, 326, "Drawers", 0, {2, 3, 1}, nullptr); });
  later(stage, 327, [&] { drawersView(stage, 327, "Drawers (1 open)", 1, {3}, nullptr); });
  later(stage, 328, [&, toy] { drawersView(stage, 328, "Drawers (2 open, toy)", 2, {1}, &toy); });
  later(stage, 329, [&] { drawersView(stage, 329, "Drawers (2 open)", 2, {1}, nullptr); });
  later(stage, 330, [&, ink] { drawersView(stage, 330, "Drawers (3 open, ink)", 3, {1, 2}, &ink); });
  later(stage, 331, [&] { drawersView(stage, 331, "Drawers (3 open)", 3, {1, 2}, nullptr); });
  later(stage, 332, [&] { closetClosedView(stage, c); });
  later(stage, 333, [&] { closetOpenView(stage); });
  later(stage, 334, [&] {
    // Beside the closet's lock: the closet's doors, seen close.
    rt::Look right;
    rect(right, {420, 30, 300, 370}, roomPalette().wood, roomPalette().woodDark, 2);
    rect(right, {450, 60, 240, 150}, mix(roomPalette().wood, roomPalette().woodDark, 0.2f), roomPalette().woodDark,
         1.5f);
    rect(right, {450, 230, 240, 150}, mix(roomPalette().wood, roomPalette().woodDark, 0.2f), roomPalette().woodDark,
         1.5f);
    lockView(stage, 334, "Closet lock", "Closet lock", 0x6B737C, kWhite, "back_btn37", {"lockbtn", "locktxt", "_11"},
             c.closetPlaced, std::move(right));
  });
  later(stage, 335,
        [&] { giftClosedView(stage, 335, "White gift", "opengiftw_11", kGiftWhite, kRibbonBlue, "white"); });
  later(stage, 336, [&] {
    giftOpenView(stage, 336, "White gift (open)", "closegiftw_11", "openboxw_11", kGiftWhite, kRibbonBlue, "white box",
                 c.whiteBoxPlaced, "");
  });
  later(stage, 337, [&] {
    lockView(stage, 337, "White box lock", "White box", kGiftWhite, kNavy, "back_btn39",
             {"lockbtnbox", "locktxtbox", "_11"}, c.whiteBoxPlaced,
             giftBody({470, 180, 220, 200}, kGiftWhite, kRibbonBlue));
  });
  later(stage, 338, [&] { giftClosedView(stage, 338, "Red gift", "opengift_11", kGiftRed, kRibbonGold, "red"); });
  later(stage, 339, [&] {
    giftOpenView(stage, 339, "Red gift (open)", "closegift_11", "openbox_11", kGiftRed, kRibbonGold, "red box",
                 c.redBoxPlaced, c.redBoxCombination);
  });
  later(stage, 340, [&] {
    lockView(stage, 340, "Red box lock", "Red box", kGiftRed, kWhite, "back_btn40",
             {"lockbtnbox", "locktxtbox", "b_11"}, c.redBoxPlaced,
             giftBody({470, 180, 220, 200}, kGiftRed, kRibbonGold));
  });
  later(stage, 341, [&] { redBoxOpenView(stage, 341, "Red box (open, key)", true); });
  later(stage, 342, [&] { redBoxOpenView(stage, 342, "Red box (open)", false); });
  later(stage, 343, [&] { doorClosedView(stage); });
  later(stage, 344, [&] { doorOpenView(stage); });
}

}  // namespace art
