#include "art/room02.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kRubber = 0x2A2B2E;
constexpr rt::Rgb kChrome = 0xC9CED4;
constexpr rt::Rgb kCarBody = 0x2F6E9E;
constexpr rt::Rgb kCarEdge = blend(kCarBody, kBlack, 0.4f);
constexpr rt::Rgb kGlass = 0x5F8094;
constexpr rt::Rgb kPlate = 0xF7F4E8;
constexpr rt::Rgb kPlateBand = 0x2C4FA3;
constexpr rt::Rgb kCardboard = 0xC89B63;
constexpr rt::Rgb kCardEdge = blend(kCardboard, kBlack, 0.45f);
constexpr rt::Rgb kTape = 0xE8D9A8;
constexpr rt::Rgb kSteel = 0x7E8A94;
constexpr rt::Rgb kSafe = 0x4E5A63;
constexpr rt::Rgb kExtinguisher = 0xD23A30;
constexpr rt::Rgb kChalk = 0xF4F1E6;
constexpr rt::Rgb kLockFace = 0xF2EEE0;
constexpr rt::Rgb kBrass = 0xC9A13B;
constexpr rt::Rgb kRedLamp = 0xE23B2E;
// The strip light's cold white.
constexpr rt::Rgb kTube = 0xF2F7FF;

// A garage: grey blocks, a concrete floor with its joints, steel and wood for the fittings, a
// steel door with a wired pane.
constexpr RoomStyle kRoom{
    .palette = {.wall = 0xC9CCC8, .floor = 0x8D8F8C, .wood = 0x9A6B40, .woodDark = 0x4F3623, .metal = 0xB9C0C6,
                .fabric = 0x5E6B76, .accent = 0x3F6F94, .ink = 0x2A2D30, .paper = 0xFBF7EC},
    .wall = WallKind::Blocks,
    .floor = FloorKind::Concrete,
    .pattern = blend(0xC9CCC8, 0x2A2D30, 0.16f),
    .skirting = 0x9A9E9F,
    .board = 70,
};
constexpr const Palette& kP = kRoom.palette;
constexpr DoorStyle kDoorStyle{.kind = DoorKind::Glazed, .leaf = 0x5F7F99, .frame = 0x646C73, .metal = kChrome, .rows = 1,
                               .columns = 1, .lever = true, .keyhole = kChrome};
// The steel box inside the cardboard one: a strongbox with its lid hinged at the back.
constexpr ChestStyle kInnerStyle{.wood = kSteel, .bands = 0, .depth = 0.34f, .lid = 0.32f};

// ---- the views -----------------------------------------------------------------------------

// The strip light hangs from the ceiling over the middle of the garage: the main view shows it,
// every close-up is lit from it, above.
constexpr rt::Point kTubeAt{390, 64};
constexpr View kMain{.horizon = 300, .eye = {400, 170}, .light = {.at = kTubeAt, .colour = kTube, .glow = 0.3f, .dark = 0.44f},
                     .ceiling = 40, .left = 24, .right = 776};
constexpr Light kAbove{.at = {390, -110}, .colour = kTube, .glow = 0.26f, .dark = 0.34f};
constexpr View closeUp(float horizon, float eyeY, float eyeX = 400) {
  return {.horizon = horizon, .eye = {eyeX, eyeY}, .light = kAbove};
}
constexpr View kTyreView = closeUp(396, 210);
constexpr View kCarView = closeUp(300, 170);
constexpr View kBoxView = closeUp(300, 40);
constexpr View kInnerView = closeUp(330, -140);
constexpr View kSafeView = closeUp(330, -60, 640);
constexpr View kDoorView = closeUp(420, 210);
// Views filled by what they look at (the car's back, a door's lock): only their edges show the room.
constexpr View kFilled = closeUp(450, 250);

// The four dials, left to right, each with its colour and the colour's name.
struct DialColour {
  rt::Rgb colour;
  std::string_view name;
};
constexpr std::array<DialColour, 4> kDials{
    {{0xD2453A, "RED"}, {0x3C6FD1, "BLUE"}, {0x3E9B4F, "GREEN"}, {0xE0B21E, "YELLOW"}}};
constexpr int kDialStep = 72;

// ---- where things stand ------------------------------------------------------------------

constexpr rt::Rect kMainExtinguisher{52, 110, 52, 116};
constexpr rt::Rect kMainTyre{22, 296, 124, 124};
constexpr rt::Rect kMainCar{172, 132, 276, 206};
constexpr rt::Rect kMainPlate{266, 268, 88, 44};
constexpr rt::Rect kMainSafe{480, 176, 108, 132};
constexpr rt::Rect kMainBox{468, 318, 132, 102};
constexpr Block kMainCarton{{478, 346, 112, 70}, 0.14f};
constexpr rt::Rect kMainDoor{616, 70, 104, 230};

constexpr rt::Rect kTyreBig{50, 70, 330, 330};
constexpr rt::Rect kTyreTag{420, 96, 290, 228};
constexpr rt::Rect kExtBody{220, 70, 280, 346};
constexpr rt::Rect kCarSide{48, 120, 640, 226};
constexpr rt::Rect kCarRearWheel{120, 252, 136, 136};
constexpr rt::Rect kCarFrontWheel{500, 252, 136, 136};
// The scissors lie on the back seat, seen through the rear side window.
constexpr rt::Rect kScissors{246, 168, 100, 30};
constexpr rt::Rect kWheelBig{150, 40, 370, 370};
constexpr rt::Rect kPlateBig{110, 150, 520, 170};
constexpr rt::Rect kBox{190, 186, 360, 226};
constexpr Block kCarton{{190, 240, 360, 172}, 0.3f};
constexpr rt::Rect kInner{200, 190, 340, 190};
constexpr rt::Rect kInnerLock{290, 296, 160, 62};
constexpr rt::Rect kSafeBig{220, 60, 300, 350};
constexpr rt::Rect kDoor{250, 24, 240, 396};

// The dial screen: four dials in a row; a turned hotspot's corners reach no neighbour.
constexpr float kDialSize = 100, kDialPitch = 154, kDialLeft = 78, kDialTop = 150;
static_assert(kDialSize * 0.7072f < kDialPitch / 2, "turned dials must not overlap");

// The lock screen: four wheels over their digit windows.
constexpr float kWheelW = 96, kWheelH = 150, kWheelPitch = 124, kWheelLeft = 136, kWheelTop = 150;

static_assert(!overlaps(kMainDoor, kItemBar) && kMainBox.y + kMainBox.h <= kBannerArea.y);
static_assert(kMainTyre.y + kMainTyre.h <= kBannerArea.y && kDoor.y + kDoor.h <= kBannerArea.y);
static_assert(kDialLeft + 3 * kDialPitch + kDialSize <= kItemBar.x);
static_assert(kWheelLeft + 3 * kWheelPitch + kWheelW <= kItemBar.x);
static_assert(kCarRearWheel.y + kCarRearWheel.h <= kBannerArea.y && !overlaps(kCarRearWheel, kBackButton));

// ---- small helpers -------------------------------------------------------------------------

void ring(rt::Look& out, rt::Rect r, rt::Rgb colour, float width) {
  rt::Prim p;
  p.kind = rt::PrimKind::Ellipse;
  p.box = r;
  p.filled = false;
  p.stroke = colour;
  p.strokeWidth = width;
  out.push(p);
}

// The point at `radius` from c in the direction `degrees` clockwise from straight up.
rt::Point towards(rt::Point c, float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {c.x + radius * std::sin(a), c.y - radius * std::cos(a)};
}

rt::Rect around(rt::Point c, float radius) { return {c.x - radius, c.y - radius, 2 * radius, 2 * radius}; }

rt::Point off(rt::Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

// The soft shade a thing hung on the wall casts on the blocks below the light.
void hungShadow(rt::Look& out, rt::Rect r) { contactShadowAt(out, r.x - 14, r.y + 2, r.w + 28, r.h + 22, 0.32f); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background,
                     std::string_view back = "back_btn3") {
  return beginScreen(stage, n, caption, std::move(background), back);
}

// The strip light: a white reflector on two rods from the ceiling, the tube glowing in it and
// its cold light falling to the floor.
void stripLight(rt::Look& out) {
  const float x = kTubeAt.x, y = kTubeAt.y;
  polygon(out, {{x - 110, y + 8}, {x + 110, y + 8}, {x + 330, 440}, {x - 330, 440}}, kTube);
  linearFill(out, {0, y}, kTube, {0, 440}, kTube, 0.2f, 0);
  glowAt(out, x - 200, y - 64, 400, 140, kTube, 0.75f);
  for (float dx : {-84.0f, 84.0f}) lineAt(out, x + dx, 4, x + dx, y - 8, 0x6C7278, 2);
  polygon(out, {{x - 112, y - 9}, {x + 112, y - 9}, {x + 126, y + 3}, {x - 126, y + 3}}, 0xDDE1E5, 0x7E858C, 1.2f);
  roundRectAt(out, x - 110, y + 2, 220, 8, 4, kWhite, 0xCFDCEA, 1);
  for (float cx : {x - 122, x + 112}) rectAt(out, cx, y + 1, 10, 10, 0x7E858C, 0, 0);
}

// A shelf on the wall at x, y with two tins of paint on it: what stands round the safe and the box.
void tinShelf(rt::Look& out, const View& v, float x, float y) {
  hungShadow(out, {x, y - 54, 160, 64});
  const std::size_t from = out.size();
  rect(out, {x, y, 160, 10}, kP.wood, kP.woodDark, 1.5f);
  roundRect(out, {x + 14, y - 54, 48, 54}, 5, kCarBody, kCarEdge, 1.5f);
  roundRect(out, {x + 84, y - 40, 44, 40}, 5, kExtinguisher, blend(kExtinguisher, kBlack, 0.45f), 1.5f);
  shade(out, from, {x, y - 54, 160, 64}, v.light);
}

// ---- props of the garage -----------------------------------------------------------------

// A tyre seen from its side, with a steel rim; `spokes` draws a five-spoke hubcap.
rt::Look tyre(rt::Rect r, bool spokes) {
  rt::Look out;
  const rt::Point c = r.centre();
  const float R = std::min(r.w, r.h) / 2;
  ellipse(out, around(c, R), kRubber);
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 15.0f;
    line(out, towards(c, R * 0.86f, a), towards(c, R * 0.98f, a + 4), blend(kRubber, kWhite, 0.18f), std::max(1.5f, R * 0.04f));
  }
  ellipse(out, around(c, R * 0.62f), kChrome, blend(kChrome, kBlack, 0.4f), std::max(1.0f, R * 0.03f));
  if (spokes) {
    for (int i = 0; i < 5; ++i) {
      const float a = static_cast<float>(i) * 72.0f;
      polygon(out,
              {towards(c, R * 0.16f, a - 14), towards(c, R * 0.58f, a - 8), towards(c, R * 0.58f, a + 8),
               towards(c, R * 0.16f, a + 14)},
              blend(kChrome, kWhite, 0.4f), blend(kChrome, kBlack, 0.35f), 1);
    }
  }
  ellipse(out, around(c, R * 0.18f), blend(kChrome, kBlack, 0.25f));
  for (int i = 0; i < 5; ++i) ellipse(out, around(towards(c, R * 0.1f, static_cast<float>(i) * 72.0f), R * 0.025f + 1), kRubber);
  return out;
}

// A tyre standing on the floor: its tread runs back from its face towards the eye, and it
// stands on its shadow.
void standingTyre(rt::Look& out, const View& v, rt::Rect r, float depth) {
  const rt::Point c = r.centre(), b = behind(v, c, depth);
  const float R = r.w / 2, dx = b.x - c.x, dy = b.y - c.y, n = std::max(1.0f, std::hypot(dx, dy));
  const float nx = -dy / n * R, ny = dx / n * R;
  contactShadowAt(out, r.x - 10, r.y + r.h - 16, r.w + std::abs(dx) + 20, 30, 0.55f);
  const std::size_t from = out.size();
  const rt::Rgb tread = blend(kRubber, kWhite, 0.1f);
  ellipse(out, around(b, R), tread);
  polygon(out, {off(c, nx, ny), off(b, nx, ny), off(b, -nx, -ny), off(c, -nx, -ny)}, tread);
  // The tread's grooves run back round the part in sight.
  for (int i = -3; i <= 3; ++i) {
    const rt::Point p = towards(c, R, std::atan2(dx, -dy) * 180 / std::numbers::pi_v<float> + static_cast<float>(i) * 18);
    line(out, p, off(p, dx, dy), kRubber, 2);
  }
  add(out, tyre(r, false));
  shade(out, from, {r.x, r.y + dy, r.w + dx, r.h}, v.light);
}

// A red fire extinguisher standing on its foot; its label area is extinguisherLabel(r).
rt::Rect extinguisherLabel(rt::Rect r) { return {r.x + r.w * 0.04f, r.y + r.h * 0.3f, r.w * 0.92f, r.h * 0.56f}; }

// Hung on the wall on its bracket, in its shadow.
void extinguisher(rt::Look& out, const View& v, rt::Rect r) {
  hungShadow(out, r);
  const std::size_t from = out.size();
  rect(out, {r.x + r.w * 0.3f, r.y + r.h * 0.12f, r.w * 0.4f, r.h * 0.08f}, 0x3A3A3A);
  const float neck = r.w * 0.22f;
  rect(out, {r.x + (r.w - neck) / 2, r.y + r.h * 0.04f, neck, r.h * 0.12f}, 0x2B2B2B);
  // Handle and hose.
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.06f}, {r.x + r.w * 0.95f, r.y + r.h * 0.02f}, 0x2B2B2B, std::max(2.0f, r.w * 0.05f));
  line(out, {r.x + r.w * 0.62f, r.y + r.h * 0.1f}, {r.x + r.w * 0.98f, r.y + r.h * 0.3f}, 0x2B2B2B, std::max(2.0f, r.w * 0.06f));
  roundRect(out, {r.x, r.y + r.h * 0.14f, r.w, r.h * 0.86f}, r.w * 0.35f, kExtinguisher, blend(kExtinguisher, kBlack, 0.4f), 1.5f);
  horizontalFill(out, blend(kExtinguisher, kWhite, 0.2f), blend(kExtinguisher, kBlack, 0.35f));
  faint(out, rt::PrimKind::RoundRect, {r.x + r.w * 0.14f, r.y + r.h * 0.2f, r.w * 0.1f, r.h * 0.68f}, kWhite, 0.35f, r.w * 0.05f);
  shade(out, from, r, v.light);
}

// A car seen from behind, in the room's perspective: the boot lid's top running back to the
// cabin, the rear window, lights and bumper, the tyres under it. The plate is drawn over it.
rt::Look carRear(const View& v, rt::Rect r) {
  rt::Look out;
  for (float fx : {0.06f, 0.76f}) roundRect(out, {r.x + r.w * fx, r.y + r.h * 0.74f, r.w * 0.18f, r.h * 0.26f}, 8, kRubber);
  shapeIn(out, r, {0.2f, 0.42f, 0.27f, 0, 0.73f, 0, 0.8f, 0.42f}, kCarBody, kCarEdge, 1.5f);
  shapeIn(out, r, {0.245f, 0.38f, 0.295f, 0.06f, 0.705f, 0.06f, 0.755f, 0.38f}, kGlass);
  shapeIn(out, r, {0.36f, 0.38f, 0.52f, 0.06f, 0.6f, 0.06f, 0.44f, 0.38f}, kWhite);
  out.back().alpha = 0.18f;
  shapeIn(out, r, {0.01f, 0.42f, 0.07f, 0.36f, 0.93f, 0.36f, 0.99f, 0.42f}, blend(kCarBody, kWhite, 0.2f), kCarEdge, 1.2f);
  roundRect(out, {r.x, r.y + r.h * 0.4f, r.w, r.h * 0.42f}, 14, kCarBody, kCarEdge, 1.5f);
  for (float fx : {0.04f, 0.8f}) roundRect(out, {r.x + r.w * fx, r.y + r.h * 0.48f, r.w * 0.16f, r.h * 0.1f}, 4, kRedLamp);
  roundRect(out, {r.x - 4, r.y + r.h * 0.78f, r.w + 8, r.h * 0.08f}, 5, blend(kP.ink, kChrome, 0.3f));
  shade(out, 0, r, v.light);
  return out;
}

// A car seen from its side, facing right, square on: body, windows, door lines, lights.
void carSide(rt::Look& out, rt::Rect r) {
  contactShadowAt(out, r.x - 6, r.y + r.h - 22, r.w + 12, 40, 0.5f);
  shapeIn(out, r, {0.22f, 0.36f, 0.32f, 0, 0.66f, 0, 0.8f, 0.36f}, kCarBody, kCarEdge, 1.5f);
  // Inside, through the windows: the seats' backs and headrests.
  shapeIn(out, r, {0.27f, 0.33f, 0.345f, 0.06f, 0.49f, 0.06f, 0.49f, 0.33f}, 0xB9C6CE);
  shapeIn(out, r, {0.51f, 0.33f, 0.51f, 0.06f, 0.65f, 0.06f, 0.75f, 0.33f}, 0xB9C6CE);
  for (float fx : {0.36f, 0.53f}) {
    roundRect(out, {r.x + r.w * fx, r.y + r.h * 0.16f, r.w * 0.12f, r.h * 0.18f}, 6, 0x5E5046);
    roundRect(out, {r.x + r.w * (fx + 0.035f), r.y + r.h * 0.09f, r.w * 0.05f, r.h * 0.08f}, 4, 0x4C4038);
  }
  // The back seat's cushion, where the scissors lie.
  rect(out, {r.x + r.w * 0.3f, r.y + r.h * 0.27f, r.w * 0.19f, r.h * 0.07f}, 0x7A6A5C);
  roundRect(out, {r.x, r.y + r.h * 0.34f, r.w, r.h * 0.46f}, 22, kCarBody, kCarEdge, 1.5f);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.36f}, {r.x + r.w * 0.5f, r.y + r.h * 0.76f}, blend(kCarBody, kBlack, 0.35f), 2);
  for (float fx : {0.4f, 0.6f}) rect(out, {r.x + r.w * fx, r.y + r.h * 0.44f, r.w * 0.06f, r.h * 0.03f}, kChrome);
  roundRect(out, {r.x + r.w * 0.94f, r.y + r.h * 0.42f, r.w * 0.05f, r.h * 0.1f}, 4, 0xFFF1B0);
  roundRect(out, {r.x + r.w * 0.01f, r.y + r.h * 0.42f, r.w * 0.04f, r.h * 0.1f}, 4, kRedLamp);
}

// The car's side windows: tinted glass with a streak of the strip light, over what lies inside.
void carGlass(rt::Look& out, rt::Rect r) {
  shapeIn(out, r, {0.27f, 0.33f, 0.345f, 0.06f, 0.49f, 0.06f, 0.49f, 0.33f}, kGlass);
  out.back().alpha = 0.42f;
  shapeIn(out, r, {0.51f, 0.33f, 0.51f, 0.06f, 0.65f, 0.06f, 0.75f, 0.33f}, kGlass);
  out.back().alpha = 0.42f;
  for (float fx : {0.36f, 0.6f}) {
    shapeIn(out, r, {fx, 0.33f, fx + 0.05f, 0.06f, fx + 0.08f, 0.06f, fx + 0.03f, 0.33f}, kWhite);
    out.back().alpha = 0.2f;
  }
}

// A number plate: the blue band with a little box on its left, the digits on white.
rt::Look plate(rt::Rect r, std::string_view digits, float size) {
  rt::Look out;
  const float rad = r.h * 0.12f;
  roundRect(out, r, rad, kPlate, kBlack, std::max(1.5f, r.h * 0.04f));
  const rt::Rect band{r.x + r.h * 0.06f, r.y + r.h * 0.06f, r.w * 0.15f, r.h * 0.88f};
  roundRect(out, band, rad * 0.7f, kPlateBand);
  // The band's emblem: a cardboard box, for the box whose lock the digits open.
  const float s = band.w * 0.62f;
  const rt::Rect box{band.x + (band.w - s) / 2, band.y + band.h * 0.3f, s, s * 0.8f};
  rect(out, box, kCardboard, kCardEdge, std::max(1.0f, s * 0.05f));
  rect(out, {box.x + box.w * 0.42f, box.y, box.w * 0.16f, box.h}, kTape);
  const rt::Rect field{band.x + band.w, r.y, r.x + r.w - band.x - band.w, r.h};
  if (digits.empty()) {
    // Seen from afar the characters are only dark strokes; the close-up reads them.
    for (int i = 0; i < 4; ++i)
      rect(out, {field.x + field.w * (0.12f + 0.2f * static_cast<float>(i)), field.y + field.h * 0.25f, field.w * 0.12f, field.h * 0.5f},
           blend(kBlack, kPlate, 0.3f));
    return out;
  }
  std::string spaced;
  for (char d : digits) {
    if (!spaced.empty()) spaced += ' ';
    spaced += d;
  }
  text(out, field, spaced, size, kBlack, rt::Align::Centre, true);
  return out;
}

// The steel box's lid as it shows in the open cardboard box, its handle on top.
rt::Rect innerInBox(const Block& carton) {
  const rt::Rect& f = carton.front;
  return {f.x + f.w * 0.27f, f.y - 48, f.w * 0.46f, 44};
}

rt::Look innerLid(const View& v, rt::Rect r) {
  rt::Look out;
  const Quad lid{behind(v, rt::Point{r.x, r.y + r.h - 4}, 0.16f), behind(v, rt::Point{r.x + r.w, r.y + r.h - 4}, 0.16f),
                 rt::Point{r.x + r.w, r.y + r.h - 4}, rt::Point{r.x, r.y + r.h - 4}};
  quad(out, lid, faceTone(kSteel, Face::Top, v.light, r.x), blend(kSteel, kBlack, 0.45f), 1.5f);
  rect(out, {r.x, r.y + r.h - 4, r.w, 4}, blend(kSteel, kBlack, 0.2f));
  const rt::Point h = onQuad(lid, 0.5f, 0.5f);
  roundRect(out, {h.x - 24, h.y - 4, 48, 8}, 4, blend(kSteel, kBlack, 0.35f));
  return out;
}

// The shackle of the steel box's lock: a steel U from the lock's top, its legs in the body.
// Open, it stands raised, its right leg out of the body.
void shackle(rt::Look& out, rt::Rect lock, bool open) {
  const float w = lock.w * 0.42f, x0 = lock.x + (lock.w - w) / 2, lift = open ? lock.h * 0.4f : 0;
  const float top = lock.y - lock.h * 0.56f - lift, R = w / 2, bottom = lock.y + 4;
  std::array<rt::Point, 11> pts;
  pts[0] = {x0, bottom};
  for (int i = 0; i <= 8; ++i) pts[static_cast<std::size_t>(i + 1)] = towards({x0 + R, top + R}, R, -90 + 22.5f * static_cast<float>(i));
  pts[10] = {x0 + w, open ? top + R + lock.h * 0.12f : bottom};
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) line(out, pts[i], pts[i + 1], blend(kChrome, kBlack, 0.3f), 10);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) line(out, pts[i], pts[i + 1], kChrome, 6);
}

// The lock on the steel box's front: four digit windows under its shackle.
rt::Look innerLockLook(rt::Rect lock, std::string_view digits, bool open) {
  rt::Look out;
  shackle(out, lock, open);
  roundRect(out, lock, 8, kBrass, blend(kBrass, kBlack, 0.45f), 2);
  verticalFill(out, blend(kBrass, kWhite, 0.25f), blend(kBrass, kBlack, 0.2f));
  const float w = lock.w / 4.6f;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect win{lock.x + w * 0.32f + static_cast<float>(i) * (w * 1.07f), lock.y + lock.h * 0.2f, w, lock.h * 0.6f};
    rect(out, win, kLockFace, blend(kBrass, kBlack, 0.5f), 1);
    text(out, win, digits.substr(static_cast<std::size_t>(i), 1), std::min(win.h * 0.8f, win.w * 1.2f), kBlack, rt::Align::Centre, true);
  }
  return out;
}

// The safe: a steel cabinet standing on the floor; its door carries the four dials, small. Open,
// the door stands swung out to the left and the inside shows a shelf.
rt::Rect safeDoor(rt::Rect r) { return {r.x + r.w * 0.08f, r.y + r.h * 0.07f, r.w * 0.84f, r.h * 0.8f}; }
rt::Rect safeOpenDoor(rt::Rect r) {
  const rt::Rect d = safeDoor(r);
  return {d.x - d.w * 0.48f, d.y - 8, d.w * 0.48f, d.h + 16};
}

void safeBody(rt::Look& out, const View& v, rt::Rect r, bool open) {
  const Block body{{r.x, r.y, r.w, r.h * 0.94f}, depthToWall(v, r.y + r.h)};
  footShadow(out, v, {r, body.depth}, 0.5f);
  for (float fx : {0.06f, 0.8f}) rect(out, {r.x + r.w * fx, r.y + r.h * 0.93f, r.w * 0.14f, r.h * 0.07f}, kRubber);
  block(out, v, body, kSafe);
  if (open) {
    const rt::Rect d = safeDoor(r);
    rect(out, d, 0x23282C);
    shadeBelow(out, d, 0.4f);
    const float y = d.y + d.h * 0.55f;
    quad(out, {behind(v, rt::Point{d.x, y}, 0.05f), behind(v, rt::Point{d.x + d.w, y}, 0.05f), rt::Point{d.x + d.w, y}, rt::Point{d.x, y}},
         blend(kSafe, kWhite, 0.12f));
    rect(out, {d.x, y, d.w, d.h * 0.04f}, blend(kSafe, kWhite, 0.25f));
  }
}

rt::Look dialKnob(rt::Rect r, rt::Rgb colour, int angle = 0);

// A dial's white pointer from its hub towards `degrees`: the knob and its pictures share it.
rt::Look dialPointer(rt::Point c, float R, float degrees) {
  rt::Look out;
  const rt::Rgb edge = 0x333333;
  line(out, c, towards(c, R * 0.62f, degrees), kWhite, std::max(4.0f, R * 0.16f));
  polygon(out,
          {towards(c, R * 0.95f, degrees), towards(towards(c, R * 0.58f, degrees), R * 0.2f, degrees - 90),
           towards(towards(c, R * 0.58f, degrees), R * 0.2f, degrees + 90)},
          kWhite, edge, std::max(1.0f, R * 0.03f));
  ellipse(out, around(c, R * 0.24f), kWhite, edge, std::max(1.0f, R * 0.03f));
  return out;
}

// The door as it stands closed, its dials at the given rotations.
rt::Look safeDoorLook(rt::Rect r, const std::array<int, 4>& dials) {
  rt::Look out;
  const rt::Rect d = safeDoor(r);
  rect(out, d, blend(kSafe, kWhite, 0.1f), blend(kSafe, kBlack, 0.5f), 2);
  const float s = d.w / 5.4f;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect k{d.x + s * 0.28f + static_cast<float>(i) * s * 1.3f, d.y + d.h * 0.22f, s, s};
    add(out, dialKnob(k, kDials[static_cast<std::size_t>(i)].colour, dials[static_cast<std::size_t>(i)]));
  }
  rect(out, {d.x + d.w * 0.42f, d.y + d.h * 0.6f, d.w * 0.16f, d.h * 0.16f}, blend(kSafe, kBlack, 0.3f));
  return out;
}

// Once the dials have opened the safe they stand where they opened it whenever the shut safe
// is seen again: this picture of the door shows over it (an entry setting of the room).
void solvedDials(rt::ScreenDef& s, rt::Rect r, const Room2Content& c) {
  place(s, "safesolved_2", safeDoor(r), safeDoorLook(r, c.dialTargets), true).visible = false;
}

rt::Look safeOpenDoorLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect o = safeOpenDoor(r);
  polygon(out, {{o.x + o.w + 6, o.y + 8}, {o.x + o.w + 6, o.y + o.h - 8}, {o.x + 8, o.y + o.h}, {o.x + 8, o.y}}, blend(kSafe, kBlack, 0.3f));
  polygon(out, {{o.x + o.w, o.y + 8}, {o.x + o.w, o.y + o.h - 8}, {o.x, o.y + o.h}, {o.x, o.y}}, blend(kSafe, kWhite, 0.1f),
          blend(kSafe, kBlack, 0.5f), 2);
  rect(out, {o.x + o.w * 0.3f, o.y + o.h * 0.3f, o.w * 0.4f, o.h * 0.4f}, blend(kSafe, kBlack, 0.25f));
  return out;
}

// A dial as it stands upright: a coloured knob with a white pointer to the top and a slot for
// a screwdriver across it. Turned, the whole knob turns about its centre.
rt::Look dialKnob(rt::Rect r, rt::Rgb colour, int angle) {
  rt::Look out;
  const rt::Point c = r.centre();
  const float R = std::min(r.w, r.h) / 2;
  ellipse(out, around(c, R), colour, mix(colour, kBlack, 0.45f), std::max(1.0f, R * 0.06f));
  ellipse(out, around(c, R * 0.78f), mix(colour, kWhite, 0.15f));
  add(out, dialPointer(c, R, static_cast<float>(angle)));
  // The screwdriver's slot in the hub.
  rect(out, {c.x - R * 0.2f, c.y - R * 0.05f, R * 0.4f, R * 0.1f}, mix(colour, kBlack, 0.6f));
  return out;
}

// The five places a dial's pointer can stand, marked round it; `lit` (an angle) is drawn big.
rt::Look dialMarks(rt::Point c, float radius, float mark, std::optional<int> lit) {
  rt::Look out;
  for (int i = 0; i < 5; ++i) {
    const int a = rt::normaliseRotation(i * kDialStep);
    const bool on = lit && *lit == a;
    ellipse(out, around(towards(c, radius, static_cast<float>(a)), on ? mark * 1.6f : mark), on ? kWhite : blend(kSafe, kWhite, 0.55f), kBlack,
            on ? 2.0f : 1.0f);
  }
  return out;
}

// A dial drawn at the angle it must stand at, with its marks and its colour's name: the
// pictures on the tyre's tag and the extinguisher's label.
rt::Look dialClue(rt::Rect r, int dial, int angle) {
  rt::Look out;
  const DialColour& d = kDials[static_cast<std::size_t>(dial)];
  const float size = std::min(r.w, r.h - 40) * 0.78f;
  const rt::Rect disc{r.x + (r.w - size) / 2, r.y + (r.h - 40 - size) / 2, size, size};
  const rt::Point c = disc.centre();
  const float R = disc.w / 2;
  ellipse(out, inset(disc, -R * 0.28f), kSafe);
  add(out, dialMarks(c, R * 1.14f, std::max(2.5f, R * 0.07f), angle));
  ellipse(out, around(c, R * 0.88f), d.colour, mix(d.colour, kBlack, 0.45f), 1.5f);
  add(out, dialPointer(c, R * 0.88f, static_cast<float>(angle)));
  // The name may take the whole width of the dial's column on the label.
  text(out, {r.x - r.w * 0.19f, r.y + r.h - 30, r.w * 1.38f, 28}, d.name, 24, kBlack, rt::Align::Centre, true);
  return out;
}

// The named dials drawn as they must stand, on a label (the extinguisher's) or a tag (the
// tyre's, a manila tag with its punched hole on the left).
rt::Look dialCard(rt::Rect card, const Room2Content& c, std::initializer_list<int> dials, bool tag) {
  rt::Look out;
  if (tag) {
    shapeIn(out, card, {0.1f, 0, 1, 0, 1, 1, 0.1f, 1, 0, 0.82f, 0, 0.18f}, 0xEBDDB4, 0x9C8A5E, 2);
    ring(out, {card.x + 12, card.y + card.h / 2 - 9, 18, 18}, 0xC9B47E, 5);
  } else {
    roundRect(out, card, 10, kChalk, blend(kChalk, kBlack, 0.4f), 2);
  }
  text(out, {card.x, card.y + 8, card.w, 30}, "SAFE DIALS", 24, kBlack, rt::Align::Centre, true);
  const float left = card.x + (tag ? 30 : 0), slot = (card.w - (left - card.x)) / static_cast<float>(dials.size());
  float x = left;
  for (int k : dials) {
    add(out, dialClue({x + slot * 0.14f, card.y + 46, slot * 0.72f, card.h - 52}, k, c.dialTargets[static_cast<std::size_t>(k)]));
    x += slot;
  }
  return out;
}

// ---- screens ---------------------------------------------------------------------------

void mainView(rt::Stage& stage, const Room2Content& c) {
  const View& v = kMain;
  rt::Look bg = roomShell(kRoom, v);
  glowAt(bg, 120, 292, 560, 170, kTube, 0.3f);
  stripLight(bg);
  tinShelf(bg, v, 464, 128);
  // An oil stain where the car has stood, and the car's shadow.
  contactShadowAt(bg, 150, 320, 320, 40, 0.55f);
  rt::ScreenDef& s = beginMainView(stage, 31, "Garage", std::move(bg));

  rt::Look safe;
  safeBody(safe, v, kMainSafe, false);
  add(safe, safeDoorLook(kMainSafe, c.dialStarts));
  rt::Look box;
  footShadow(box, v, kMainCarton);
  cardboardBox(box, v, kMainCarton, CartonLid::Taped);
  rt::Look car = carRear(v, kMainCar);
  add(car, plate({kMainPlate.x, kMainPlate.y + 8, kMainPlate.w, 28}, {}, 16));
  rt::Look tyreLook, ext;
  standingTyre(tyreLook, v, kMainTyre, 0.06f);
  extinguisher(ext, v, inset(kMainExtinguisher, 4));
  place(s, "tire_2", kMainTyre, std::move(tyreLook));
  place(s, "firex_2", kMainExtinguisher, std::move(ext));
  place(s, "carzoom_2", kMainCar, std::move(car));
  place(s, "carplate_2", kMainPlate);
  place(s, "boxzoom_2", kMainBox, std::move(box));
  place(s, "safezoom_2", kMainSafe, std::move(safe));
  place(s, "doorzoom_2", kMainDoor, door(v, kMainDoor, kDoorStyle));
  solvedDials(s, kMainSafe, c);
}

void tyreView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = roomShell(kRoom, kTyreView);
  // An oil stain on the concrete beside it.
  contactShadowAt(bg, 430, 410, 220, 40, 0.3f);
  standingTyre(bg, kTyreView, kTyreBig, 0.16f);
  // The tag hangs from the tyre on a string.
  line(bg, {kTyreBig.x + kTyreBig.w * 0.85f, kTyreBig.y + kTyreBig.h * 0.25f}, {kTyreTag.x + 20, kTyreTag.y + kTyreTag.h / 2}, 0x8A7A5A, 3);
  hungShadow(bg, kTyreTag);
  add(bg, dialCard(kTyreTag, c, {0, 1}, true));
  begin(stage, 32, "Spare tyre", std::move(bg));
}

void extinguisherView(rt::Stage& stage, const Room2Content& c) {
  const View v = closeUp(416, 200);
  rt::Look bg = roomShell(kRoom, v);
  extinguisher(bg, v, kExtBody);
  add(bg, dialCard(extinguisherLabel(kExtBody), c, {2, 3}, false));
  begin(stage, 33, "Extinguisher", std::move(bg));
}

void carView(rt::Stage& stage, int n, std::string_view caption, bool scissorsThere) {
  rt::Look bg = roomShell(kRoom, kCarView);
  const std::size_t from = bg.size();
  carSide(bg, kCarSide);
  add(bg, tyre(kCarFrontWheel, true));
  shade(bg, from, kCarSide, kAbove);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  place(s, "wheel_2", kCarRearWheel, tyre(kCarRearWheel, true));
  // The glass lies over what is inside: with the scissors there, over them.
  rt::Look glass;
  if (scissorsThere) glass = itemLying(kScissors, "Scissors2", 74, 0.45f);
  carGlass(glass, kCarSide);
  if (scissorsThere) place(s, "getscissors_2", kScissors, std::move(glass));
  else add(s.background, glass);
}

void wheelView(rt::Stage& stage) {
  rt::Look bg = roomShell(kRoom, kFilled);
  // The wheel arch of the car's body around the wheel, and a sticker on it.
  rect(bg, {kBledLeft, kBledTop, kBledRight - kBledLeft, 300}, kCarBody);
  verticalFill(bg, blend(kCarBody, kWhite, 0.15f), blend(kCarBody, kBlack, 0.25f));
  ellipse(bg, inset(kWheelBig, -26), blend(kCarBody, kBlack, 0.55f));
  rect(bg, {kBledLeft, 216, kBledRight - kBledLeft, 8}, blend(kCarBody, kBlack, 0.3f));
  add(bg, tyre(kWheelBig, true));
  const rt::Rect sticker{540, 50, 170, 150};
  roundRect(bg, sticker, 12, kChalk, blend(kChalk, kBlack, 0.4f), 2);
  add(bg, item({sticker.x + 10, sticker.y + 10, 80, 60}, "Tool2"));
  add(bg, dialKnob({sticker.x + 104, sticker.y + 14, 52, 52}, kDials[0].colour));
  text(bg, {sticker.x, sticker.y + 78, sticker.w, 28}, "TURN DIALS", 24, kBlack, rt::Align::Centre, true);
  text(bg, {sticker.x, sticker.y + 110, sticker.w, 28}, "WITH TOOL", 24, kBlack, rt::Align::Centre, true);
  begin(stage, 36, "Car wheel", std::move(bg), "back_btn4");
}

void plateView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = roomShell(kRoom, kFilled);
  // The car's back seen close: body, lights at the edges, bumper below the plate.
  roundRect(bg, {kBledLeft - 20, 40, kBledRight - kBledLeft + 40, 330}, 30, kCarBody, kCarEdge, 2);
  verticalFill(bg, blend(kCarBody, kWhite, 0.15f), blend(kCarBody, kBlack, 0.25f));
  for (float x : {20.0f, kItemBar.x - 140}) roundRect(bg, {x, 80, 120, 50}, 8, kRedLamp);
  roundRect(bg, {kBledLeft - 10, 340, kBledRight - kBledLeft + 20, 50}, 14, blend(kP.ink, kChrome, 0.3f));
  rect(bg, inset(kPlateBig, -10), blend(kCarBody, kBlack, 0.35f));
  add(bg, plate(kPlateBig, c.boxCombination, 88));
  begin(stage, 37, "Number plate", std::move(bg));
}

void boxView(rt::Stage& stage, int n, std::string_view caption, CartonLid state) {
  const View& v = kBoxView;
  rt::Look bg = roomShell(kRoom, v);
  tinShelf(bg, v, 570, 150);
  footShadow(bg, v, kCarton, 0.55f);
  if (state != CartonLid::Taped) cardboardBox(bg, v, kCarton, state);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  switch (state) {
    case CartonLid::Taped: {
      // The tape is what the scissors cut: the whole box takes the tap.
      rt::Look box;
      cardboardBox(box, v, kCarton, state);
      place(s, "openbox1_2", kBox, std::move(box));
      break;
    }
    case CartonLid::Cut: place(s, "openbox2_2", {kBox.x, kBox.y - 10, kBox.w, 110}); break;
    case CartonLid::Open: place(s, "openbox3_2", innerInBox(kCarton), innerLid(v, innerInBox(kCarton))); break;
  }
}

// The steel box: locked (lock closed, the lock takes the tap), unlocked (lock open, the box
// takes the tap) or open (the raised lid closes it), with or without the tool inside.
enum class InnerState { Locked, Unlocked, Open };

void innerView(rt::Stage& stage, int n, std::string_view caption, InnerState state, bool toolThere, const Room2Content& c) {
  const View& v = kInnerView;
  const bool open = state == InnerState::Open;
  // It stands in the open cardboard box, whose front wall, nearest, hides its foot.
  rt::Look bg = roomShell(kRoom, v);
  constexpr rt::Rect kWall{50, 372, 640, 300};
  cardboardBox(bg, v, {kWall, 0.47f}, CartonLid::Open);
  add(bg, chest(v, kInner, kInnerStyle, open));
  add(bg, innerLockLook(kInnerLock, state == InnerState::Locked ? c.boxStart : c.boxCombination, state != InnerState::Locked));
  const std::size_t wall = bg.size();
  rect(bg, kWall, kCardboard, kCardEdge, 2);
  shade(bg, wall, kWall, v.light);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg), "back_btn5");
  switch (state) {
    case InnerState::Locked: place(s, "openboxb1_2", inset(kInnerLock, -10)); break;
    case InnerState::Unlocked: place(s, "openboxb2_2", {kInner.x, 60, kInner.w, 310}); break;
    case InnerState::Open: {
      place(s, "closeboxb_2", bounds(chestLid(v, kInner, kInnerStyle)));
      if (!toolThere) break;
      const rt::Point at = onQuad(chestFloor(v, kInner, kInnerStyle), 0.5f, 0.3f);
      const rt::Rect tool{at.x - 80, at.y - 26, 160, 44};
      place(s, "gettool_2", tool, itemLying(tool, "Tool2", 130, 0.45f));
      break;
    }
  }
}

void safeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room2Content& c) {
  const View& v = kSafeView;
  rt::Look bg = roomShell(kRoom, v);
  tinShelf(bg, v, 30, 170);
  safeBody(bg, v, kSafeBig, open);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  if (!open) {
    place(s, "opensafe_2", safeDoor(kSafeBig), safeDoorLook(kSafeBig, c.dialStarts));
    solvedDials(s, kSafeBig, c);
    return;
  }
  place(s, "closesafe_2", safeOpenDoor(kSafeBig), safeOpenDoorLook(kSafeBig));
  if (keyThere) {
    // The key lies on the shelf.
    const rt::Rect d = safeDoor(kSafeBig);
    const rt::Rect k{d.x + d.w * 0.2f, d.y + d.h * 0.55f - 36, d.w * 0.6f, 40};
    place(s, "getkey_2", k, itemLying(k, "Key2g", k.w - 30, 0.6f));
  }
}

rt::Rect dialRect(int k) { return {kDialLeft + static_cast<float>(k) * kDialPitch, kDialTop, kDialSize, kDialSize}; }

void dialsView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = roomShell(kRoom, kFilled);
  // The safe's door fills the view.
  const rt::Rect panel{30, 40, 680, 370};
  const std::size_t from = bg.size();
  rect(bg, panel, blend(kSafe, kWhite, 0.1f), blend(kSafe, kBlack, 0.5f), 3);
  rect(bg, inset(panel, 14), kSafe);
  shade(bg, from, panel, kAbove);
  for (int k = 0; k < 4; ++k) {
    const rt::Rect r = dialRect(k);
    const rt::Point ctr = r.centre();
    ellipse(bg, around(ctr, kDialSize * 0.66f), blend(kSafe, kBlack, 0.35f));
    add(bg, dialMarks(ctr, kDialSize * 0.6f, 5, std::nullopt));
    text(bg, {r.x - 20, r.y + r.h + 48, r.w + 40, 30}, kDials[static_cast<std::size_t>(k)].name, 26, kWhite, rt::Align::Centre, true);
  }
  rt::ScreenDef& s = begin(stage, 48, "Safe dials", std::move(bg));
  for (int k = 0; k < 4; ++k) {
    const rt::Rect r = dialRect(k);
    place(s, numbered("safecom", k + 1, "_2"), r, dialKnob(r, kDials[static_cast<std::size_t>(k)].colour)).rotation =
        c.dialStarts[static_cast<std::size_t>(k)];
  }
}

rt::Rect wheelRect(int k) { return {kWheelLeft + static_cast<float>(k) * kWheelPitch, kWheelTop, kWheelW, kWheelH}; }

void lockView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = roomShell(kRoom, kFilled);
  // The steel box's lock seen close, on the box's front: a brass body with four wheels.
  const rt::Rect body{kWheelLeft - 40, kWheelTop - 60, 3 * kWheelPitch + kWheelW + 80, kWheelH + 120};
  const std::size_t from = bg.size();
  rect(bg, rt::kBledStage, kSteel);
  shade(bg, from, rt::kBledStage, kAbove);
  ring(bg, {body.x + body.w * 0.25f, body.y - 80, body.w * 0.5f, 200}, kChrome, 22);
  contactShadowAt(bg, body.x - 20, body.y, body.w + 40, body.h + 30, 0.5f);
  roundRect(bg, body, 24, kBrass, blend(kBrass, kBlack, 0.45f), 3);
  verticalFill(bg, blend(kBrass, kWhite, 0.25f), blend(kBrass, kBlack, 0.25f));
  rt::ScreenDef& s = begin(stage, 50, "Box lock", std::move(bg));
  lockWheels(s, wheelRect(0), kWheelPitch, c.boxStart, {.tail = "_2", .ink = kBlack, .window = 0xFFFBF0});
}

// The door shut, or open on the laundry room of the next level: pale wall over white tiles, a
// grey floor, and the way on marked by an enamel sign.
void doorView(rt::Stage& stage, bool open) {
  rt::ScreenDef& s = doorScreen(stage, open ? 51 : 49, open ? "Door (open)" : "Door", roomShell(kRoom, kDoorView), kDoorView, kDoor,
                                kDoorStyle, "back_btn3", open);
  const rt::Rect way = doorOpening(kDoor);
  if (!open) {
    place(s, "opendoor_2", way);
    return;
  }
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xD6E3E8, 0x9AA6AE, 0.76f);
  const float fy = way.y + way.h * 0.76f;
  rect(beyond, {way.x, fy - 90, way.w, 90}, 0xF3F6F7);
  for (float y = fy - 90; y < fy; y += 30) line(beyond, {way.x, y}, {way.x + way.w, y}, 0xC9D3D8, 1.5f);
  jambShade(beyond, way);
  Palette sign = kP;
  sign.accent = kPlateBand;
  sign.paper = kWhite;
  nextLevelSign(beyond, way, sign);
  outline(beyond, {way.x + 19, way.y + way.h * 0.3f + 5, way.w - 38, 100}, kWhite, 2, 10);
  place(s, "golevel3_2", way, std::move(beyond));
}

bool isDialPosition(int a) { return a == rt::normaliseRotation(a) && a % kDialStep == 0; }

bool fourDigits(std::string_view s) {
  return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
}

void checkContent(const Room2Content& c) {
  bool ok = fourDigits(c.boxCombination) && fourDigits(c.boxStart);
  for (std::size_t i = 0; i < 4; ++i) ok = ok && isDialPosition(c.dialStarts[i]) && isDialPosition(c.dialTargets[i]);
  if (!ok) throw std::invalid_argument("room 2's lock takes four digits and its dials turn in fifths from upright");
}

// Screen n of the room, made when first wanted; the screens that show one thing in several
// states take their caption and state from a row of a table.
constexpr const char* kInnerCaptions[] = {"Inner box (locked)", "Inner box", "Inner box (open, tool)", "Inner box (open)"};
constexpr const char* kBoxCaptions[] = {"Box", "Box (cut open)", "Box (open)"};
constexpr const char* kSafeCaptions[] = {"Safe", "Safe (open, key)", "Safe (open)"};

void screen(rt::Stage& stage, int n, const Room2Content& c) {
  switch (n) {
    case 31: return mainView(stage, c);
    case 32: return tyreView(stage, c);
    case 33: return extinguisherView(stage, c);
    case 34:
    case 35: return carView(stage, n, n == 34 ? "Car (scissors)" : "Car", n == 34);
    case 36: return wheelView(stage);
    case 37: return plateView(stage, c);
    case 38:
    case 39:
    case 40: return boxView(stage, n, kBoxCaptions[n - 38], static_cast<CartonLid>(n - 38));
    case 41:
    case 42:
    case 43:
    case 44: return innerView(stage, n, kInnerCaptions[n - 41], static_cast<InnerState>(std::min(n - 41, 2)), n == 43, c);
    case 45:
    case 46:
    case 47: return safeView(stage, n, kSafeCaptions[n - 45], n != 45, n == 46, c);
    case 48: return dialsView(stage, c);
    case 49: return doorView(stage, false);
    case 50: return lockView(stage, c);
    default: return doorView(stage, true);
  }
}

}  // namespace

void room2(rt::Stage& stage, const Room2Content& content) {
  checkContent(content);
  for (int n = 31; n <= 51; ++n) later(stage, n, [&stage, &content, n] { screen(stage, n, content); });
}

}  // namespace art
