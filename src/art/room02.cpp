#include "art/room02.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kRubber = 0x2A2B2E;
constexpr rt::Rgb kChrome = 0xC9CED4;
constexpr rt::Rgb kCarBody = 0x2F6E9E;
constexpr rt::Rgb kGlass = 0x9FC4D8;
constexpr rt::Rgb kPlate = 0xF7F4E8;
constexpr rt::Rgb kPlateBand = 0x2C4FA3;
constexpr rt::Rgb kCardboard = 0xC89B63;
constexpr rt::Rgb kTape = 0xE8D9A8;
constexpr rt::Rgb kSteel = 0x7E8A94;
constexpr rt::Rgb kSafe = 0x4E5A63;
constexpr rt::Rgb kExtinguisher = 0xD23A30;
constexpr rt::Rgb kChalk = 0xF4F1E6;
constexpr rt::Rgb kLockFace = 0xF2EEE0;
constexpr rt::Rgb kDoorPaint = 0x5F7F99;
constexpr rt::Rgb kDoorFrame = 0x646C73;
// The strip light's cold white.
constexpr rt::Rgb kTubeLight = 0xF2F7FF;
constexpr float kLeft = -rt::kBleed, kRight = rt::kStageWidth + rt::kBleed, kBledW = kRight - kLeft;


// A garage: grey block walls, a concrete floor, wood and metal for the fittings.
const Palette& roomPalette() {
  static const Palette p{
      .wall = 0xC9CCC8,
      .floor = 0x8D8F8C,
      .wood = 0x9A6B40,
      .woodDark = 0x4F3623,
      .metal = 0xB9C0C6,
      .fabric = 0x5E6B76,
      .accent = 0x3F6F94,
      .ink = 0x2A2D30,
      .paper = 0xFBF7EC,
  };
  return p;
}

// The four dials, left to right, each with its colour and the colour's name.
struct DialColour {
  rt::Rgb colour;
  std::string_view name;
};
constexpr std::array<DialColour, 4> kDials{
    {{0xD2453A, "RED"}, {0x3C6FD1, "BLUE"}, {0x3E9B4F, "GREEN"}, {0xE0B21E, "YELLOW"}}};
constexpr int kDialStep = 72;

// ---- where things stand ------------------------------------------------------------------

constexpr float kMainFloorY = 300;
constexpr rt::Rect kMainExtinguisher{52, 110, 52, 116};
constexpr rt::Rect kMainTyre{22, 296, 124, 124};
constexpr rt::Rect kMainCar{172, 132, 276, 206};
constexpr rt::Rect kMainPlate{266, 268, 88, 44};
constexpr rt::Rect kMainSafe{480, 168, 108, 132};
constexpr rt::Rect kMainBox{468, 318, 132, 102};
constexpr rt::Rect kMainDoor{614, 58, 108, 262};

constexpr rt::Rect kTyreBig{50, 70, 330, 330};
constexpr rt::Rect kTyreTag{420, 96, 290, 228};
constexpr rt::Rect kExtBody{220, 70, 280, 346};
constexpr rt::Rect kCarSide{48, 120, 640, 226};
constexpr rt::Rect kCarRearWheel{120, 252, 136, 136};
constexpr rt::Rect kCarFrontWheel{500, 252, 136, 136};
constexpr rt::Rect kScissors{250, 130, 90, 62};
constexpr rt::Rect kWheelBig{150, 40, 370, 370};
constexpr rt::Rect kPlateBig{110, 150, 520, 170};
constexpr rt::Rect kBox{190, 186, 360, 226};
constexpr rt::Rect kInner{180, 150, 380, 250};
constexpr rt::Rect kSafeBig{220, 60, 300, 350};
constexpr rt::Rect kDoor{250, 20, 240, 408};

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

// The strip light on the ceiling, above the middle of every view: things are lit from above.
constexpr float kTubeX = 370;
constexpr rt::Point kLight{kTubeX, -80};

// The block wall and concrete floor every view of the garage stands in, the floor darker at
// the back, lit by the strip light and falling off from it.
rt::Look garageWalls(float floorY) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, rt::kBledStage, p.wall);
  const rt::Rgb joint = mix(p.wall, p.ink, 0.14f);
  int row = 0;
  for (float y = 36; y < floorY; y += 36, ++row) {
    line(out, {kLeft, y}, {kRight, y}, joint, 1.5f);
    for (float x = (row % 2 ? -120.0f : -160.0f); x < kRight; x += 80) line(out, {x, y - 36}, {x, y}, joint, 1.5f);
  }
  rect(out, {kLeft, floorY, kBledW, kBledBottom - floorY}, p.floor);
  verticalFill(out, mix(p.floor, p.ink, 0.4f), mix(p.floor, kWhite, 0.08f));
  const rt::Rgb crack = mix(p.floor, p.ink, 0.18f);
  for (float x = -420; x < kRight; x += 220) line(out, {x + 200, floorY}, {x, rt::kStageHeight}, crack, 1.5f);
  rect(out, {kLeft, floorY - 8, kBledW, 8}, mix(p.wall, p.ink, 0.3f));
  roomLight(out, kTubeX, 0, 700, 520, kTubeLight, 0.4f, 0.4f);
  roundRect(out, {kTubeX - 120, 0, 240, 9}, 4, 0xFBFCF4, mix(p.ink, kWhite, 0.4f), 1);
  return out;
}

rt::NodeDef backHotspot(std::string_view name = "back_btn3") {
  return rt::hotspot(name, kBackButton, backButton(kBackButton));
}

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look&& background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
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
    line(out, towards(c, R * 0.86f, a), towards(c, R * 0.98f, a + 4), mix(kRubber, kWhite, 0.18f),
         std::max(1.5f, R * 0.04f));
  }
  ellipse(out, around(c, R * 0.62f), kChrome, mix(kChrome, kBlack, 0.4f), std::max(1.0f, R * 0.03f));
  if (spokes) {
    for (int i = 0; i < 5; ++i) {
      const float a = static_cast<float>(i) * 72.0f;
      polygon(out,
           {towards(c, R * 0.16f, a - 14), towards(c, R * 0.58f, a - 8), towards(c, R * 0.58f, a + 8),
            towards(c, R * 0.16f, a + 14)},
           mix(kChrome, kWhite, 0.4f), mix(kChrome, kBlack, 0.35f), 1);
    }
  }
  ellipse(out, around(c, R * 0.18f), mix(kChrome, kBlack, 0.25f));
  for (int i = 0; i < 5; ++i)
    ellipse(out, around(towards(c, R * 0.1f, static_cast<float>(i) * 72.0f), R * 0.025f + 1), kRubber);
  return out;
}

// A red fire extinguisher standing on its foot; its label area is labelRect(r).
rt::Rect extinguisherLabel(rt::Rect r) { return {r.x + r.w * 0.04f, r.y + r.h * 0.3f, r.w * 0.92f, r.h * 0.56f}; }

rt::Look extinguisher(rt::Rect r) {
  rt::Look out;
  const float neck = r.w * 0.22f;
  rect(out, {r.x + (r.w - neck) / 2, r.y + r.h * 0.04f, neck, r.h * 0.12f}, 0x2B2B2B);
  // Handle and hose.
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.06f}, {r.x + r.w * 0.95f, r.y + r.h * 0.02f}, 0x2B2B2B,
       std::max(2.0f, r.w * 0.05f));
  line(out, {r.x + r.w * 0.62f, r.y + r.h * 0.1f}, {r.x + r.w * 0.98f, r.y + r.h * 0.3f}, 0x2B2B2B,
       std::max(2.0f, r.w * 0.06f));
  roundRect(out, {r.x, r.y + r.h * 0.14f, r.w, r.h * 0.86f}, r.w * 0.35f, kExtinguisher,
            mix(kExtinguisher, kBlack, 0.4f), 1.5f);
  rect(out, {r.x + r.w * 0.12f, r.y + r.h * 0.18f, r.w * 0.1f, r.h * 0.7f}, mix(kExtinguisher, kWhite, 0.25f));
  return out;
}

// A car seen from behind: body, rear window, lights, bumper, the tyres under it. The plate
// is drawn over it at plateRect.
rt::Look carRear(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  contactShadowAt(out, r.x - 12, r.y + r.h - 24, r.w + 24, 40, 0.5f);
  rect(out, {r.x + r.w * 0.06f, r.y + r.h * 0.78f, r.w * 0.18f, r.h * 0.22f}, kRubber);
  rect(out, {r.x + r.w * 0.76f, r.y + r.h * 0.78f, r.w * 0.18f, r.h * 0.22f}, kRubber);
  polygon(out,
       {{r.x + r.w * 0.18f, r.y + r.h * 0.4f},
        {r.x + r.w * 0.26f, r.y},
        {r.x + r.w * 0.74f, r.y},
        {r.x + r.w * 0.82f, r.y + r.h * 0.4f}},
       kCarBody, mix(kCarBody, kBlack, 0.4f), 1.5f);
  polygon(out,
       {{r.x + r.w * 0.23f, r.y + r.h * 0.36f},
        {r.x + r.w * 0.29f, r.y + r.h * 0.06f},
        {r.x + r.w * 0.71f, r.y + r.h * 0.06f},
        {r.x + r.w * 0.77f, r.y + r.h * 0.36f}},
       kGlass);
  roundRect(out, {r.x, r.y + r.h * 0.38f, r.w, r.h * 0.44f}, 14, kCarBody, mix(kCarBody, kBlack, 0.4f), 1.5f);
  roundRect(out, {r.x + r.w * 0.04f, r.y + r.h * 0.46f, r.w * 0.16f, r.h * 0.1f}, 4, 0xE23B2E);
  roundRect(out, {r.x + r.w * 0.8f, r.y + r.h * 0.46f, r.w * 0.16f, r.h * 0.1f}, 4, 0xE23B2E);
  roundRect(out, {r.x - 4, r.y + r.h * 0.78f, r.w + 8, r.h * 0.08f}, 5, mix(p.ink, kChrome, 0.3f));
  return out;
}

// A car seen from its side, facing right, with the back seat showing through the windows.
rt::Look carSide(rt::Rect r) {
  rt::Look out;
  contactShadowAt(out, r.x - 6, r.y + r.h - 22, r.w + 12, 40, 0.5f);
  polygon(out,
       {{r.x + r.w * 0.22f, r.y + r.h * 0.36f},
        {r.x + r.w * 0.32f, r.y},
        {r.x + r.w * 0.66f, r.y},
        {r.x + r.w * 0.8f, r.y + r.h * 0.36f}},
       kCarBody, mix(kCarBody, kBlack, 0.4f), 1.5f);
  polygon(out,
       {{r.x + r.w * 0.27f, r.y + r.h * 0.33f},
        {r.x + r.w * 0.345f, r.y + r.h * 0.06f},
        {r.x + r.w * 0.49f, r.y + r.h * 0.06f},
        {r.x + r.w * 0.49f, r.y + r.h * 0.33f}},
       kGlass);
  polygon(out,
       {{r.x + r.w * 0.51f, r.y + r.h * 0.33f},
        {r.x + r.w * 0.51f, r.y + r.h * 0.06f},
        {r.x + r.w * 0.65f, r.y + r.h * 0.06f},
        {r.x + r.w * 0.75f, r.y + r.h * 0.33f}},
       kGlass);
  // The back seat behind the rear window.
  roundRect(out, {r.x + r.w * 0.29f, r.y + r.h * 0.2f, r.w * 0.19f, r.h * 0.13f}, 6, 0x6B5B4E);
  roundRect(out, {r.x, r.y + r.h * 0.34f, r.w, r.h * 0.46f}, 22, kCarBody, mix(kCarBody, kBlack, 0.4f), 1.5f);
  line(out, {r.x + r.w * 0.5f, r.y + r.h * 0.36f}, {r.x + r.w * 0.5f, r.y + r.h * 0.76f}, mix(kCarBody, kBlack, 0.35f),
       2);
  rect(out, {r.x + r.w * 0.4f, r.y + r.h * 0.44f, r.w * 0.06f, r.h * 0.03f}, kChrome);
  rect(out, {r.x + r.w * 0.6f, r.y + r.h * 0.44f, r.w * 0.06f, r.h * 0.03f}, kChrome);
  roundRect(out, {r.x + r.w * 0.94f, r.y + r.h * 0.42f, r.w * 0.05f, r.h * 0.1f}, 4, 0xFFF1B0);
  roundRect(out, {r.x + r.w * 0.01f, r.y + r.h * 0.42f, r.w * 0.04f, r.h * 0.1f}, 4, 0xE23B2E);
  return out;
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
  rect(out, box, kCardboard, mix(kCardboard, kBlack, 0.45f), std::max(1.0f, s * 0.05f));
  rect(out, {box.x + box.w * 0.42f, box.y, box.w * 0.16f, box.h}, kTape);
  const rt::Rect field{band.x + band.w, r.y, r.x + r.w - band.x - band.w, r.h};
  std::string spaced;
  for (char d : digits) {
    if (!spaced.empty()) spaced += ' ';
    spaced += d;
  }
  if (digits.empty()) {
    // Seen from afar the characters are only dark strokes; the close-up reads them.
    for (int i = 0; i < 4; ++i)
      rect(out,
           {field.x + field.w * (0.12f + 0.2f * static_cast<float>(i)), field.y + field.h * 0.25f, field.w * 0.12f,
            field.h * 0.5f},
           mix(kBlack, kPlate, 0.3f));
  } else {
    text(out, field, spaced, size, kBlack, rt::Align::Centre, true);
  }
  return out;
}

// A cardboard box seen from the front and a little above: front face and top. Taped shut,
// cut (the tape split, flaps down) or open (flaps folded out, the inner box showing).
enum class BoxState { Taped, Cut, Open };

rt::Rect boxTop(rt::Rect r) { return {r.x, r.y, r.w, r.h * 0.26f}; }
rt::Rect boxFront(rt::Rect r) { return {r.x, r.y + r.h * 0.26f, r.w, r.h * 0.74f}; }
rt::Rect innerBoxInBox(rt::Rect r) { return {r.x + r.w * 0.26f, r.y - r.h * 0.1f, r.w * 0.48f, r.h * 0.36f}; }

rt::Look boxFrontLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect f = boxFront(r);
  rect(out, f, kCardboard, mix(kCardboard, kBlack, 0.45f), 1.5f);
  // The print on its side, where the box is big enough to read it.
  if (f.w >= 200)
    text(out, {f.x, f.y + f.h * 0.55f, f.w, f.h * 0.3f}, "THIS SIDE UP", std::max(16.0f, f.h * 0.14f),
         mix(kCardboard, kBlack, 0.45f), rt::Align::Centre, true);
  return out;
}

rt::Look boxTopLook(rt::Rect r, BoxState state) {
  rt::Look out;
  const rt::Rect t = boxTop(r);
  const rt::Rgb top = mix(kCardboard, kWhite, 0.15f), edge = mix(kCardboard, kBlack, 0.45f);
  if (state == BoxState::Open) {
    // The opening, with the flaps folded out to the sides and back.
    rect(out, t, mix(kCardboard, kBlack, 0.55f), edge, 1.5f);
    polygon(out,
         {{t.x, t.y + t.h}, {t.x, t.y}, {t.x - t.w * 0.1f, t.y - t.h * 0.9f}, {t.x - t.w * 0.12f, t.y + t.h * 0.2f}},
         top, edge, 1.5f);
    polygon(out,
         {{t.x + t.w, t.y + t.h},
          {t.x + t.w, t.y},
          {t.x + t.w * 1.1f, t.y - t.h * 0.9f},
          {t.x + t.w * 1.12f, t.y + t.h * 0.2f}},
         top, edge, 1.5f);
    polygon(out,
         {{t.x, t.y}, {t.x + t.w, t.y}, {t.x + t.w * 0.9f, t.y - t.h * 0.7f}, {t.x + t.w * 0.1f, t.y - t.h * 0.7f}},
         mix(top, kBlack, 0.1f), edge, 1.5f);
    return out;
  }
  // Two flaps meet along the middle, front to back; the tape runs along that seam and down
  // the front.
  const float cx = t.x + t.w / 2;
  polygon(out, {{t.x, t.y + t.h}, {t.x + t.w * 0.05f, t.y}, {t.x + t.w * 0.95f, t.y}, {t.x + t.w, t.y + t.h}}, top, edge,
       1.5f);
  const float tw = t.w * 0.12f, drop = r.h * 0.2f;
  if (state == BoxState::Taped) {
    polygon(out,
         {{cx - tw / 2, t.y + t.h + drop},
          {cx - tw * 0.45f, t.y},
          {cx + tw * 0.45f, t.y},
          {cx + tw / 2, t.y + t.h + drop}},
         kTape, mix(kTape, kBlack, 0.3f), 1);
  } else {
    // Cut along the seam: the tape's halves lie apart, the seam shows dark between them.
    for (float side : {-1.0f, 1.0f}) {
      const float a = cx + side * tw * 0.12f, b = cx + side * tw * 0.5f;
      polygon(out, {{a, t.y + t.h + drop}, {a, t.y}, {b, t.y}, {b, t.y + t.h + drop}}, kTape, mix(kTape, kBlack, 0.3f), 1);
    }
    line(out, {cx, t.y + 2}, {cx, t.y + t.h}, kBlack, 3);
  }
  return out;
}

// The small steel box that stands in the cardboard one: seen from the front, its lid closed,
// with a four-digit lock on its front, or its lid raised.
rt::Rect innerLid(rt::Rect r) { return {r.x, r.y, r.w, r.h * 0.3f}; }
rt::Rect innerRaisedLid(rt::Rect r) { return {r.x, r.y - r.h * 0.42f, r.w, r.h * 0.46f}; }
rt::Rect innerLock(rt::Rect r) { return {r.x + r.w * 0.3f, r.y + r.h * 0.42f, r.w * 0.4f, r.h * 0.3f}; }

rt::Look innerBody(rt::Rect r, bool open) {
  rt::Look out;
  const rt::Rgb edge = mix(kSteel, kBlack, 0.45f);
  rect(out, {r.x, r.y + r.h * 0.3f, r.w, r.h * 0.7f}, kSteel, edge, 2);
  for (float x : {r.x + r.w * 0.04f, r.x + r.w * 0.92f})
    rect(out, {x, r.y + r.h * 0.34f, r.w * 0.04f, r.h * 0.62f}, mix(kSteel, kWhite, 0.2f));
  if (open) {
    // Seen a little from above: the inside, dark, between the raised lid and the front.
    polygon(out,
         {{r.x, r.y + r.h * 0.3f},
          {r.x + r.w * 0.04f, r.y + r.h * 0.04f},
          {r.x + r.w * 0.96f, r.y + r.h * 0.04f},
          {r.x + r.w, r.y + r.h * 0.3f}},
         mix(kSteel, kBlack, 0.6f), mix(kSteel, kBlack, 0.45f), 2);
  }
  return out;
}

rt::Look innerLidLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect lid = innerLid(r);
  roundRect(out, lid, 6, mix(kSteel, kWhite, 0.12f), mix(kSteel, kBlack, 0.45f), 2);
  rect(out, {lid.x + lid.w * 0.35f, lid.y + lid.h * 0.55f, lid.w * 0.3f, lid.h * 0.25f}, mix(kSteel, kBlack, 0.3f));
  return out;
}

rt::Look innerRaisedLidLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect lid = innerRaisedLid(r);
  polygon(out,
       {{lid.x, lid.y + lid.h},
        {lid.x + lid.w * 0.06f, lid.y},
        {lid.x + lid.w * 0.94f, lid.y},
        {lid.x + lid.w, lid.y + lid.h}},
       mix(kSteel, kWhite, 0.12f), mix(kSteel, kBlack, 0.45f), 2);
  rect(out, {lid.x + lid.w * 0.1f, lid.y + lid.h * 0.15f, lid.w * 0.8f, lid.h * 0.7f}, mix(kSteel, kBlack, 0.15f));
  return out;
}

// The lock on the inner box's front: four digit windows; open, its shackle swung aside.
rt::Look innerLockLook(rt::Rect lock, std::string_view digits, bool open) {
  rt::Look out;
  const rt::Rgb brass = 0xC9A13B;
  if (open) {
    line(out, {lock.x + lock.w * 0.5f, lock.y}, {lock.x + lock.w * 0.95f, lock.y - lock.h * 0.5f}, kChrome, 7);
  } else {
    ring(out, {lock.x + lock.w * 0.3f, lock.y - lock.h * 0.45f, lock.w * 0.4f, lock.h * 0.9f}, kChrome, 7);
  }
  roundRect(out, lock, 8, brass, mix(brass, kBlack, 0.45f), 2);
  const float w = lock.w / 4.6f;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect win{lock.x + w * 0.32f + static_cast<float>(i) * (w * 1.07f), lock.y + lock.h * 0.22f, w,
                       lock.h * 0.56f};
    rect(out, win, kLockFace, mix(brass, kBlack, 0.5f), 1);
    text(out, win, std::string(1, digits[static_cast<std::size_t>(i)]), std::min(win.h * 0.8f, win.w * 1.2f), kBlack,
         rt::Align::Centre, true);
  }
  return out;
}

// The safe: a steel cabinet; its door carries the four dials, small. Open, the door stands
// swung out to the left and the inside shows a shelf.
rt::Rect safeDoor(rt::Rect r) { return {r.x + r.w * 0.08f, r.y + r.h * 0.07f, r.w * 0.84f, r.h * 0.8f}; }
rt::Rect safeOpenDoor(rt::Rect r) {
  const rt::Rect d = safeDoor(r);
  return {d.x - d.w * 0.48f, d.y - 8, d.w * 0.48f, d.h + 16};
}

rt::Look safeBody(rt::Rect r, bool open) {
  rt::Look out;
  contactShadowAt(out, r.x - 12, r.y + r.h - 14, r.w + 24, 28, 0.5f);
  rect(out, {r.x + r.w * 0.06f, r.y + r.h * 0.94f, r.w * 0.14f, r.h * 0.06f}, kRubber);
  rect(out, {r.x + r.w * 0.8f, r.y + r.h * 0.94f, r.w * 0.14f, r.h * 0.06f}, kRubber);
  roundRect(out, {r.x, r.y, r.w, r.h * 0.94f}, 8, kSafe, mix(kSafe, kBlack, 0.45f), 2);
  if (open) {
    const rt::Rect d = safeDoor(r);
    rect(out, d, 0x23282C);
    rect(out, {d.x, d.y + d.h * 0.55f, d.w, d.h * 0.05f}, mix(kSafe, kWhite, 0.2f));
  }
  return out;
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
  rect(out, d, mix(kSafe, kWhite, 0.1f), mix(kSafe, kBlack, 0.5f), 2);
  const float s = d.w / 5.4f;
  for (int i = 0; i < 4; ++i) {
    const rt::Rect k{d.x + s * 0.28f + static_cast<float>(i) * s * 1.3f, d.y + d.h * 0.22f, s, s};
    add(out, dialKnob(k, kDials[static_cast<std::size_t>(i)].colour, dials[static_cast<std::size_t>(i)]));
  }
  rect(out, {d.x + d.w * 0.42f, d.y + d.h * 0.6f, d.w * 0.16f, d.h * 0.16f}, mix(kSafe, kBlack, 0.3f));
  return out;
}

// Once the dials have opened the safe they stand where they opened it whenever the shut safe
// is seen again: this picture of the door shows over it (an entry setting of the room).
rt::NodeDef solvedDials(rt::Rect r, const Room2Content& c) {
  rt::NodeDef d = rt::picture("safesolved_2", safeDoor(r), safeDoorLook(r, c.dialTargets));
  d.visible = false;
  return d;
}

rt::Look safeOpenDoorLook(rt::Rect r) {
  rt::Look out;
  const rt::Rect o = safeOpenDoor(r);
  polygon(out, {{o.x + o.w, o.y + 8}, {o.x + o.w, o.y + o.h - 8}, {o.x, o.y + o.h}, {o.x, o.y}}, mix(kSafe, kWhite, 0.1f),
       mix(kSafe, kBlack, 0.5f), 2);
  rect(out, {o.x + o.w * 0.3f, o.y + o.h * 0.3f, o.w * 0.4f, o.h * 0.4f}, mix(kSafe, kBlack, 0.25f));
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
    ellipse(out, around(towards(c, radius, static_cast<float>(a)), on ? mark * 1.6f : mark),
            on ? kWhite : mix(kSafe, kWhite, 0.55f), kBlack, on ? 2.0f : 1.0f);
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

// A card with the named dials drawn on it as they must stand.
rt::Look dialCard(rt::Rect card, const Room2Content& c, std::initializer_list<int> dials, std::string_view title) {
  rt::Look out;
  roundRect(out, card, 10, kChalk, mix(kChalk, kBlack, 0.4f), 2);
  text(out, {card.x, card.y + 8, card.w, 30}, title, 24, kBlack, rt::Align::Centre, true);
  const float slot = card.w / static_cast<float>(dials.size());
  float x = card.x;
  for (int k : dials) {
    add(out, dialClue({x + slot * 0.14f, card.y + 46, slot * 0.72f, card.h - 52}, k,
                      c.dialTargets[static_cast<std::size_t>(k)]));
    x += slot;
  }
  return out;
}

// The garage's door in its steel frame: a leaf painted blue-grey, with a glass pane,
// a kick plate, a lever handle and the keyhole the key opens.
rt::Look garageLeaf(rt::Rect frame) {
  const rt::Rect l = doorLeaf(frame);
  const rt::Rgb edge = mix(kDoorPaint, kBlack, 0.45f);
  rt::Look out;
  rect(out, l, kDoorPaint, edge, 2);
  const rt::Rect pane{l.x + l.w * 0.24f, l.y + l.h * 0.08f, l.w * 0.52f, l.h * 0.22f};
  rect(out, pane, kGlass, edge, 3);
  rect(out, {l.x + 3, l.y + l.h * 0.85f, l.w - 6, l.h * 0.12f}, kChrome, edge, 1);
  roundRect(out, {l.x + l.w * 0.62f, l.y + l.h * 0.5f, l.w * 0.3f, l.h * 0.035f}, 3, kChrome, edge, 1);
  add(out, keyhole({l.x + l.w * 0.8f, l.y + l.h * 0.6f}, l.w * 0.1f, kChrome, 0x23282C));
  return out;
}

// A shelf on the wall at x, y with two tins of paint on it: what stands round the safe and the box.
void tinShelf(rt::Look& out, float x, float y) {
  const std::size_t from = out.size();
  contactShadowAt(out, x - 6, y + 4, 172, 18, 0.35f);
  rect(out, {x, y, 160, 10}, roomPalette().wood, roomPalette().woodDark, 1.5f);
  roundRect(out, {x + 14, y - 54, 48, 54}, 5, kCarBody, mix(kCarBody, kBlack, 0.45f), 1.5f);
  roundRect(out, {x + 84, y - 40, 44, 40}, 5, kExtinguisher, mix(kExtinguisher, kBlack, 0.45f), 1.5f);
  sideLightOver(out, from, x, y - 54, 160, 64, kLight.x, kLight.y);
}

rt::Look garageDoor(rt::Rect frame) {
  rt::Look out;
  rect(out, frame, kDoorFrame);
  add(out, garageLeaf(frame));
  return out;
}

// ---- screens ---------------------------------------------------------------------------

// Where the things of the main view stand on the floor: tyre, box, safe, door.
constexpr std::array<rt::Rect, 4> kMainFeet{{{10, 404, 150, 26}, {458, 406, 170, 26}, {470, 290, 130, 22}, {604, 310, 128, 20}}};

void mainView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = garageWalls(kMainFloorY);
  for (const rt::Rect& r : kMainFeet) contactShadowAt(bg, r.x, r.y, r.w, r.h, 0.45f);
  rt::ScreenDef& s = begin(stage, 31, "Garage", std::move(bg));

  rt::Look safe = safeBody(kMainSafe, false);
  add(safe, safeDoorLook(kMainSafe, c.dialStarts));
  rt::Look box = boxFrontLook(inset(kMainBox, 8));
  add(box, boxTopLook(inset(kMainBox, 8), BoxState::Taped));
  s.things = {
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
      rt::hotspot("tire_2", kMainTyre, tyre(kMainTyre, false)),
      rt::hotspot("firex_2", kMainExtinguisher, extinguisher(inset(kMainExtinguisher, 4))),
      rt::hotspot("carzoom_2", kMainCar, carRear(kMainCar)),
      rt::hotspot("carplate_2", kMainPlate, plate({kMainPlate.x, kMainPlate.y + 8, kMainPlate.w, 28}, {}, 16)),
      rt::hotspot("boxzoom_2", kMainBox, std::move(box)),
      rt::hotspot("safezoom_2", kMainSafe, std::move(safe)),
      rt::hotspot("doorzoom_2", kMainDoor, garageDoor(kMainDoor)),
      solvedDials(kMainSafe, c),
  };
  lightPlaced(s.things, kLight.x, kLight.y, 1);
}

void tyreView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = garageWalls(390);
  contactShadowAt(bg, kTyreBig.x - 10, kTyreBig.y + kTyreBig.h - 24, kTyreBig.w + 20, 44, 0.55f);
  // An oil stain on the concrete beside it.
  contactShadowAt(bg, 430, 410, 220, 40, 0.3f);
  const std::size_t from = bg.size();
  add(bg, tyre(kTyreBig, false));
  sideLightOver(bg, from, kTyreBig.x, kTyreBig.y, kTyreBig.w, kTyreBig.h, kLight.x, kLight.y);
  // The tag hangs from the tyre on a string.
  line(bg, {kTyreBig.x + kTyreBig.w * 0.85f, kTyreBig.y + kTyreBig.h * 0.25f}, {kTyreTag.x + 30, kTyreTag.y + 10},
       0x8A7A5A, 3);
  add(bg, dialCard(kTyreTag, c, {0, 1}, "SAFE DIALS"));
  rt::ScreenDef& s = begin(stage, 32, "Spare tyre", std::move(bg));
  s.things = {backHotspot()};
}

void extinguisherView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = garageWalls(416);
  // A wall bracket holds it; it casts its shadow on the blocks.
  contactShadowAt(bg, kExtBody.x + 10, kExtBody.y + 40, kExtBody.w + 20, kExtBody.h, 0.35f);
  const std::size_t from = bg.size();
  rect(bg, {kExtBody.x + kExtBody.w * 0.3f, kExtBody.y + 30, kExtBody.w * 0.4f, 22}, 0x3A3A3A);
  add(bg, extinguisher(kExtBody));
  sideLightOver(bg, from, kExtBody.x, kExtBody.y, kExtBody.w, kExtBody.h, kLight.x, kLight.y);
  const rt::Rect label = extinguisherLabel(kExtBody);
  add(bg, dialCard(label, c, {2, 3}, "SAFE DIALS"));
  rt::ScreenDef& s = begin(stage, 33, "Extinguisher", std::move(bg));
  s.things = {backHotspot()};
}

void carView(rt::Stage& stage, int n, std::string_view caption, bool scissorsThere) {
  rt::Look bg = garageWalls(300);
  const std::size_t from = bg.size();
  add(bg, carSide(kCarSide));
  add(bg, tyre(kCarFrontWheel, true));
  sideLightAt(bg, from, 0, kCarSide.y, 0, kCarSide.y + kCarSide.h);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  s.things.push_back(rt::hotspot("wheel_2", kCarRearWheel, tyre(kCarRearWheel, true)));
  lightPlaced(s.things, kLight.x, kLight.y, 1);
  if (scissorsThere) s.things.push_back(rt::hotspot("getscissors_2", kScissors, item(kScissors, "Scissors2")));
}

void wheelView(rt::Stage& stage) {
  rt::Look bg = garageWalls(400);
  // The wheel arch of the car's body around the wheel, and a sticker on it.
  rect(bg, {kLeft, 0, kBledW, 220}, kCarBody);
  verticalFill(bg, mix(kCarBody, kWhite, 0.15f), mix(kCarBody, kBlack, 0.25f));
  ellipse(bg, inset(kWheelBig, -26), mix(kCarBody, kBlack, 0.55f));
  rect(bg, {kLeft, 216, kBledW, 8}, mix(kCarBody, kBlack, 0.3f));
  add(bg, tyre(kWheelBig, true));
  const rt::Rect sticker{540, 50, 170, 150};
  roundRect(bg, sticker, 12, kChalk, mix(kChalk, kBlack, 0.4f), 2);
  add(bg, item({sticker.x + 10, sticker.y + 10, 80, 60}, "Tool2"));
  add(bg, dialKnob({sticker.x + 104, sticker.y + 14, 52, 52}, kDials[0].colour));
  text(bg, {sticker.x, sticker.y + 78, sticker.w, 28}, "TURN DIALS", 24, kBlack, rt::Align::Centre, true);
  text(bg, {sticker.x, sticker.y + 110, sticker.w, 28}, "WITH TOOL", 24, kBlack, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 36, "Car wheel", std::move(bg));
  s.things = {backHotspot("back_btn4")};
}

void plateView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = garageWalls(420);
  // The car's back seen close: body, lights at the edges, bumper below the plate.
  roundRect(bg, {kLeft - 20, 40, kBledW + 40, 330}, 30, kCarBody, mix(kCarBody, kBlack, 0.4f), 2);
  verticalFill(bg, mix(kCarBody, kWhite, 0.15f), mix(kCarBody, kBlack, 0.25f));
  roundRect(bg, {20, 80, 120, 50}, 8, 0xE23B2E);
  roundRect(bg, {kItemBar.x - 140, 80, 120, 50}, 8, 0xE23B2E);
  roundRect(bg, {kLeft - 10, 340, kBledW + 20, 50}, 14, mix(roomPalette().ink, kChrome, 0.3f));
  rect(bg, inset(kPlateBig, -10), mix(kCarBody, kBlack, 0.35f));
  add(bg, plate(kPlateBig, c.boxCombination, 88));
  rt::ScreenDef& s = begin(stage, 37, "Number plate", std::move(bg));
  s.things = {backHotspot()};
}

void boxView(rt::Stage& stage, int n, std::string_view caption, BoxState state) {
  rt::Look bg = garageWalls(300);
  tinShelf(bg, 570, 150);
  contactShadowAt(bg, kBox.x - 20, kBox.y + kBox.h - 22, kBox.w + 40, 44, 0.5f);
  add(bg, lit(boxFrontLook(kBox), kBox, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  rt::Look top = boxTopLook(kBox, state);
  switch (state) {
    case BoxState::Taped: {
      // The tape is what the scissors cut: the whole box takes the tap.
      rt::Look whole = boxFrontLook(kBox);
      add(whole, top);
      s.things.push_back(rt::hotspot("openbox1_2", kBox, std::move(whole)));
      break;
    }
    case BoxState::Cut: {
      const rt::Rect t = boxTop(kBox);
      s.things.push_back(rt::hotspot("openbox2_2", {t.x, t.y - 10, t.w, t.h + 50}, std::move(top)));
      break;
    }
    case BoxState::Open: {
      add(s.background, lit(std::move(top), kBox, kLight));
      const rt::Rect inner = innerBoxInBox(kBox);
      rt::Look look = innerBody(inner, false);
      add(look, innerLidLook(inner));
      s.things.push_back(rt::hotspot("openbox3_2", inner, std::move(look)));
      break;
    }
  }
  lightPlaced(s.things, kLight.x, kLight.y, 1);
}

// The inner box: locked (lock closed, the lock takes the tap), unlocked (lock open, the lid
// takes the tap) or open (the raised lid closes it), with or without the tool inside.
enum class InnerState { Locked, Unlocked, Open };

void innerView(rt::Stage& stage, int n, std::string_view caption, InnerState state, bool toolThere,
               const Room2Content& c) {
  rt::Look bg = garageWalls(330);
  // It stands in the opened cardboard box.
  const bool open = state == InnerState::Open;
  const std::size_t from = bg.size();
  add(bg, innerBody(kInner, open));
  rect(bg, {kInner.x - 60, kInner.y + kInner.h * 0.8f, kInner.w + 120, 480}, kCardboard, mix(kCardboard, kBlack, 0.45f),
       2);
  sideLightAt(bg, from, 0, kInner.y, 0, 480);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn5"));
  const rt::Rect lock = innerLock(kInner);
  const std::string_view shown = state == InnerState::Locked ? c.boxStart : c.boxCombination;
  switch (state) {
    case InnerState::Locked:
      add(s.background, innerLidLook(kInner));
      s.things.push_back(rt::hotspot("openboxb1_2", inset(lock, -10), innerLockLook(lock, shown, false)));
      break;
    case InnerState::Unlocked: {
      rt::Look lid = innerLidLook(kInner);
      add(lid, innerLockLook(lock, shown, true));
      s.things.push_back(rt::hotspot("openboxb2_2", kInner, std::move(lid)));
      break;
    }
    case InnerState::Open: {
      add(s.background, innerLockLook(lock, shown, true));
      s.things.push_back(rt::hotspot("closeboxb_2", innerRaisedLid(kInner), innerRaisedLidLook(kInner)));
      break;
    }
  }
  lightPlaced(s.things, kLight.x, kLight.y, 1);
  if (toolThere) {
    const rt::Rect tool{kInner.x + kInner.w * 0.2f, kInner.y + kInner.h * 0.07f, kInner.w * 0.6f, kInner.h * 0.2f};
    s.things.push_back(rt::hotspot("gettool_2", tool, item(square(tool, tool.w * 0.66f), "Tool2")));
  }
}

void safeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool keyThere, const Room2Content& c) {
  rt::Look bg = garageWalls(380);
  tinShelf(bg, 556, 170);
  add(bg, lit(safeBody(kSafeBig, open), kSafeBig, kLight));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  s.things.push_back(open ? rt::hotspot("closesafe_2", safeOpenDoor(kSafeBig), safeOpenDoorLook(kSafeBig))
                          : rt::hotspot("opensafe_2", safeDoor(kSafeBig), safeDoorLook(kSafeBig, c.dialStarts)));
  if (!open) s.things.push_back(solvedDials(kSafeBig, c));
  lightPlaced(s.things, kLight.x, kLight.y, 1);
  if (keyThere) {
    const rt::Rect d = safeDoor(kSafeBig);
    const rt::Rect k{d.x + d.w * 0.2f, d.y + d.h * 0.55f - 60, d.w * 0.6f, 60};
    s.things.push_back(rt::hotspot("getkey_2", k, item(square(k, k.w - 20), "Key2g")));
  }
}

rt::Rect dialRect(int k) { return {kDialLeft + static_cast<float>(k) * kDialPitch, kDialTop, kDialSize, kDialSize}; }

void dialsView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = garageWalls(450);
  // The safe's door fills the view.
  const rt::Rect panel{30, 40, 680, 370};
  const std::size_t from = bg.size();
  rect(bg, panel, mix(kSafe, kWhite, 0.1f), mix(kSafe, kBlack, 0.5f), 3);
  rect(bg, inset(panel, 14), kSafe);
  sideLightAt(bg, from, 0, 40, 0, 410);
  for (int k = 0; k < 4; ++k) {
    const rt::Rect r = dialRect(k);
    const rt::Point ctr = r.centre();
    ellipse(bg, around(ctr, kDialSize * 0.66f), mix(kSafe, kBlack, 0.35f));
    add(bg, dialMarks(ctr, kDialSize * 0.6f, 5, std::nullopt));
    text(bg, {r.x - 20, r.y + r.h + 48, r.w + 40, 30}, kDials[static_cast<std::size_t>(k)].name, 26, kWhite,
         rt::Align::Centre, true);
  }
  rt::ScreenDef& s = begin(stage, 48, "Safe dials", std::move(bg));
  s.things.push_back(backHotspot());
  for (int k = 0; k < 4; ++k) {
    const rt::Rect r = dialRect(k);
    rt::NodeDef d = rt::hotspot(numbered("safecom", k + 1, "_2"), r,
                                dialKnob(r, kDials[static_cast<std::size_t>(k)].colour));
    d.rotation = c.dialStarts[static_cast<std::size_t>(k)];
    s.things.push_back(std::move(d));
  }
}

rt::Rect wheelRect(int k) { return {kWheelLeft + static_cast<float>(k) * kWheelPitch, kWheelTop, kWheelW, kWheelH}; }

void lockView(rt::Stage& stage, const Room2Content& c) {
  rt::Look bg = garageWalls(450);
  // The inner box's lock seen close, on the box's steel front: a brass body with four wheels.
  const rt::Rect body{kWheelLeft - 40, kWheelTop - 60, 3 * kWheelPitch + kWheelW + 80, kWheelH + 120};
  const rt::Rgb brass = 0xC9A13B;
  const std::size_t from = bg.size();
  rect(bg, {kLeft, 40, kBledW, 440}, kSteel, mix(kSteel, kBlack, 0.45f), 3);
  ring(bg, {body.x + body.w * 0.25f, body.y - 80, body.w * 0.5f, 200}, kChrome, 22);
  contactShadowAt(bg, body.x - 20, body.y, body.w + 40, body.h + 30, 0.5f);
  roundRect(bg, body, 24, brass, mix(brass, kBlack, 0.45f), 3);
  sideLightAt(bg, from, 0, 40, 0, 480);
  rt::ScreenDef& s = begin(stage, 50, "Box lock", std::move(bg));
  s.things.push_back(backHotspot());
  const rt::TextStyle digits{.fontSize = 72, .ink = kBlack, .align = rt::Align::Centre, .bold = true};
  for (int k = 0; k < 4; ++k) {
    const rt::Rect r = wheelRect(k);
    rt::Look wheel;
    roundRect(wheel, r, 10, kLockFace, mix(brass, kBlack, 0.55f), 3);
    for (float f : {0.12f, 0.88f})
      line(wheel, {r.x + 8, r.y + r.h * f}, {r.x + r.w - 8, r.y + r.h * f}, mix(kLockFace, kBlack, 0.25f), 2);
    s.things.push_back(rt::textDisplay(numbered("locktxt", k + 1, "_2"), r, std::string(1, c.boxStart[static_cast<std::size_t>(k)]),
                                       digits, std::move(wheel)));
    // The wheel itself takes the tap; a small arrow below says which way it turns.
    rt::Look arrow;
    polygon(arrow,
         {{r.x + r.w / 2 - 12, r.y + r.h + 10}, {r.x + r.w / 2 + 12, r.y + r.h + 10}, {r.x + r.w / 2, r.y + r.h + 26}},
         mix(brass, kBlack, 0.6f));
    s.things.push_back(rt::hotspot(numbered("lockbtn", k + 1, "_2"), {r.x, r.y, r.w, r.h + 30}, std::move(arrow)));
  }
}

void doorClosedView(rt::Stage& stage) {
  rt::Look bg = garageWalls(420);
  contactShadowAt(bg, kDoor.x - 30, kDoor.y + kDoor.h - 20, kDoor.w + 60, 40, 0.45f);
  rect(bg, kDoor, kDoorFrame);
  rt::ScreenDef& s = begin(stage, 49, "Door", std::move(bg));
  s.things = {backHotspot(), rt::hotspot("opendoor_2", doorLeaf(kDoor), garageLeaf(kDoor))};
  lightPlaced(s.things, kLight.x, kLight.y, 1);
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = garageWalls(420);
  rect(bg, kDoor, kDoorFrame);
  const rt::Rect way = doorLeaf(kDoor);
  // The leaf, swung into the garage on its hinges at the left of the frame.
  const float nearX = way.x - 90;
  polygon(bg, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h + 8}, {nearX, kDoor.y - 6}}, kDoorPaint,
          mix(kDoorPaint, kBlack, 0.45f), 2);
  sideLightAt(bg, bg.size() - 1, nearX, 0, way.x, 0);
  rt::ScreenDef& s = begin(stage, 51, "Door (open)", std::move(bg));

  // Beyond, the laundry room of the next level: pale wall over white tiles, a grey floor, and
  // the way on marked by an enamel sign.
  rt::Look beyond;
  doorwayBeyond(beyond, way, 0xD6E3E8, 0x9AA6AE, 0.76f);
  const float fy = way.y + way.h * 0.76f;
  rect(beyond, {way.x, fy - 90, way.w, 90}, 0xF3F6F7);
  for (float y = fy - 90; y < fy; y += 30) line(beyond, {way.x, y}, {way.x + way.w, y}, 0xC9D3D8, 1.5f);
  jambShade(beyond, way);
  Palette sign = p;
  sign.accent = kPlateBand;
  sign.paper = kWhite;
  nextLevelSign(beyond, way, sign);
  outline(beyond, {way.x + 19, way.y + way.h * 0.3f + 5, way.w - 38, 100}, kWhite, 2, 10);
  s.things = {backHotspot(), rt::hotspot("golevel3_2", way, std::move(beyond))};
}

bool isDialPosition(int a) { return a == rt::normaliseRotation(a) && a % kDialStep == 0; }

void checkContent(const Room2Content& c) {
  auto digits = [](std::string_view s) {
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
  };
  if (!digits(c.boxCombination))
    throw std::invalid_argument("room 2's box combination must be four digits, not \"" + std::string(c.boxCombination) +
                                "\"");
  if (!digits(c.boxStart))
    throw std::invalid_argument("room 2's lock must start on four digits, not \"" + std::string(c.boxStart) + "\"");
  for (std::size_t i = 0; i < 4; ++i)
    for (int a : {c.dialStarts[i], c.dialTargets[i]})
      if (!isDialPosition(a))
        throw std::invalid_argument("room 2's dial " + std::to_string(i + 1) + " cannot stand at " + std::to_string(a) +
                                    " degrees: it turns in fifths from upright");
}

}  // namespace

void room2(rt::Stage& stage, const Room2Content& content) {
  checkContent(content);
  later(stage, 31, [&] { mainView(stage, content); });
  later(stage, 32, [&] { tyreView(stage, content); });
  later(stage, 33, [&] { extinguisherView(stage, content); });
  later(stage, 34, [&] { carView(stage, 34, "Car (scissors)", true); });
  later(stage, 35, [&] { carView(stage, 35, "Car", false); });
  later(stage, 36, [&] { wheelView(stage); });
  later(stage, 37, [&] { plateView(stage, content); });
  later(stage, 38, [&] { boxView(stage, 38, "Box", BoxState::Taped); });
  later(stage, 39, [&] { boxView(stage, 39, "Box (cut open)", BoxState::Cut); });
  later(stage, 40, [&] { boxView(stage, 40, "Box (open)", BoxState::Open); });
  later(stage, 41, [&] { innerView(stage, 41, "Inner box (locked)", InnerState::Locked, false, content); });
  later(stage, 42, [&] { innerView(stage, 42, "Inner box", InnerState::Unlocked, false, content); });
  later(stage, 43, [&] { innerView(stage, 43, "Inner box (open, tool)", InnerState::Open, true, content); });
  later(stage, 44, [&] { innerView(stage, 44, "Inner box (open)", InnerState::Open, false, content); });
  later(stage, 45, [&] { safeView(stage, 45, "Safe", false, false, content); });
  later(stage, 46, [&] { safeView(stage, 46, "Safe (open, key)", true, true, content); });
  later(stage, 47, [&] { safeView(stage, 47, "Safe (open)", true, false, content); });
  later(stage, 48, [&] { dialsView(stage, content); });
  later(stage, 49, [&] { doorClosedView(stage); });
  later(stage, 50, [&] { lockView(stage, content); });
  later(stage, 51, [&] { doorOpenView(stage); });
}

}  // namespace art
