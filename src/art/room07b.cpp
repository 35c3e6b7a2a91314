#include "art/room07b.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kInk = 0x263238;
constexpr rt::Rgb kBoneColour = 0xEFE7D2;
constexpr rt::Rgb kBoneEdge = 0xA89E84;
constexpr rt::Rgb kGlass = 0xCFE3EA;
constexpr rt::Rgb kTabletBody = 0x333A44;
constexpr rt::Rgb kTabletGlass = 0x5C7CA8;
constexpr rt::Rgb kPadButton = 0xDCE8F6;
// The bar's own colours of the items, so a thing in the room looks as it will in the bar.
constexpr rt::Rgb kKey1Brass = 0xE2B13C;
constexpr rt::Rgb kKey2Steel = 0xB8C2CC;
constexpr rt::Rgb kNotePaper = 0xFFF8E7;

// A school lab: pale mint walls over a band of white tiles, a grey tiled floor.
const Palette& labPalette() {
  static const Palette p{
      .wall = 0xDCE9E4,
      .floor = 0x8E9FA6,
      .wood = 0xB9814F,
      .woodDark = 0x6B4427,
      .metal = 0xA9B4BC,
      .fabric = 0x4F7FA8,
      .accent = 0x2F8F83,
      .ink = kInk,
      .paper = 0xFFF9EF,
  };
  return p;
}

// The liquids of the tubes in the cabinet, in the order they are pressed.
constexpr std::array<rt::Rgb, 5> kLiquids{0xE0574F, 0xF2A93B, 0x5DBB63, 0x4A90D9, 0x9B6BCF};

// ---- where things stand ------------------------------------------------------------------

// Main view.
constexpr float kMainFloorY = 340;
constexpr rt::Rect kMainSkeleton{22, 86, 104, 300};
constexpr rt::Rect kMainCabinet{146, 64, 112, 112};
constexpr rt::Rect kMainBoard{278, 58, 150, 104};
constexpr rt::Rect kMainBench{140, 232, 140, 118};
constexpr rt::Rect kMainDrawers{300, 244, 134, 110};
constexpr rt::Rect kMainCloset{452, 78, 122, 272};
constexpr rt::Rect kMainDoor{596, 88, 116, 262};

// Tube cabinet.
constexpr rt::Rect kCabinet{210, 36, 320, 370};
constexpr float kCabinetLeaf = 70;

// Pin board.
constexpr rt::Rect kBoard{130, 40, 470, 340};
constexpr rt::Rect kBoardKey{180, 178, 170, 56};
constexpr rt::Rect kBoardNote{400, 100, 140, 180};

// Closet.
constexpr rt::Rect kCloset{230, 24, 280, 390};
constexpr float kClosetLeaf = 64;
constexpr rt::Rect kClosetPliers{290, 300, 160, 70};
constexpr rt::Rect kClosetNote{318, 70, 110, 150};

// Drawer unit: drawers 1 and 2 stacked on the left, the tall locked drawer 3 on the right.
// An open drawer stands pulled out towards the viewer: its front drops by one drawer and a
// gap, so drawer 1 open hides drawer 2's front, and its inside shows where its front was.
constexpr rt::Rect kUnit{176, 96, 392, 236};
constexpr rt::Rect kDrawer1{196, 126, 168, 84};
constexpr rt::Rect kDrawer2{196, 222, 168, 84};
constexpr rt::Rect kDrawer3{376, 126, 172, 180};
constexpr float kDrawerDrop = 96;
constexpr rt::Rect kCardInDrawer{236, 150, 88, 52};
constexpr rt::Rect kTabletInDrawer{404, 136, 116, 76};

// Lock.
constexpr float kWheelW = 84, kWheelGap = 20, kWheelTop = 150, kWheelH = 170;
constexpr float kWheelsLeft = (730 - (4 * kWheelW + 3 * kWheelGap)) / 2;

// Skeleton and its bone.
constexpr rt::Rect kBone{390, 176, 250, 84};
constexpr float kBoneLift = 74;
constexpr rt::Rect kBoneKey{440, 190, 150, 50};

// Door.
constexpr rt::Rect kDoor{250, 20, 240, 404};

static_assert(!overlaps(kMainDoor, kItemBar) && !overlaps(kMainCloset, kMainDoor));
static_assert(kDrawer2.y + kDrawerDrop + kDrawer2.h + 4 <= kBannerArea.y);
static_assert(kDrawer3.y + kDrawerDrop + kDrawer3.h + 4 <= kBannerArea.y);
static_assert(kDrawer1.y + kDrawerDrop == kDrawer2.y, "drawer 1 open lies over drawer 2");
static_assert(kCabinet.x + kCabinet.w + kCabinetLeaf <= kItemBar.x && kCabinet.y + kCabinet.h <= kBannerArea.y);
static_assert(kWheelTop + kWheelH <= kBannerArea.y && kDoor.y + kDoor.h <= kBannerArea.y);
static_assert(kBone.x + kBone.w <= kItemBar.x && kBone.y - kBoneLift >= 0);

// A bone-coloured stroke with a darker rim: a line drawn twice.
void boneLine(rt::Look& out, rt::Point a, rt::Point b, float width) {
  line(out, a, b, kBoneEdge, width + 3);
  line(out, a, b, kBoneColour, width);
}

// The walls and floor every view of the room stands in, lit by the ceiling's tube light: the
// wall brightest under the lamp at lightX, the floor darkest along the wall at the back.
rt::Look labWalls(float floorY, float lightX = 400) {
  const Palette& p = labPalette();
  const rt::Rect& b = rt::kBledStage;
  rt::Look out;
  litWalls(out, floorY, p.wall, p.floor, {lightX, -30});
  const float band = std::min(70.0f, floorY * 0.25f);
  rect(out, {b.x, floorY - band, b.w, band}, 0xF4F7F6);
  const rt::Rgb grout = mix(0xF4F7F6, p.metal, 0.5f);
  for (float x = b.x + 6; x < b.x + b.w; x += 34) line(out, {x, floorY - band}, {x, floorY}, grout, 1);
  line(out, {b.x, floorY - band / 2}, {b.x + b.w, floorY - band / 2}, grout, 1);
  rect(out, {b.x, floorY - band - 6, b.w, 6}, p.accent);
  const rt::Rgb seam = mix(p.floor, kBlack, 0.22f);
  for (float y = floorY + 20; y < kBledBottom; y += 24 + (y - floorY) * 0.25f)
    line(out, {b.x, y}, {b.x + b.w, y}, seam, 1.5f);
  for (int i = -9; i <= 9; ++i) {
    const float x = 400 + static_cast<float>(i) * 90;
    line(out, {x, floorY}, {400 + static_cast<float>(i) * 200, rt::kStageHeight}, seam, 1.5f);
  }
  return out;
}

// The tube light on the ceiling, centred at x: the room's light.
void ceilingLamp(rt::Look& out, float x, float w) {
  glowAt(out, x - w, -w * 0.45f, 2 * w, w, kWhite, 0.6f);
  roundRect(out, {x - w / 2, 0, w, 14}, 4, 0xC9D2D8, 0x8A969E, 1.5f);
  roundRect(out, {x - w / 2 + 10, 11, w - 20, 8}, 4, 0xF6FCFF);
}

// ---- props of the room ---------------------------------------------------------------------

rt::Look testTube(rt::Rect r, std::optional<rt::Rgb> liquid) {
  rt::Look out;
  const float rim = std::max(2.0f, r.w * 0.12f);
  // An open glass tube with a round bottom.
  ellipse(out, {r.x, r.y + r.h - r.w, r.w, r.w}, kGlass, 0x7E97A3, 1.5f);
  rect(out, {r.x, r.y + rim, r.w, r.h - rim - r.w / 2}, kGlass, 0x7E97A3, 1.5f);
  rect(out, {r.x + 1.5f, r.y + r.h - r.w, r.w - 3, r.w / 2}, kGlass);
  if (liquid) {
    ellipse(out, {r.x + 2, r.y + r.h - r.w + 2, r.w - 4, r.w - 4}, *liquid);
    rect(out, {r.x + 2, r.y + r.h * 0.42f, r.w - 4, r.h * 0.58f - r.w / 2}, *liquid);
  }
  rect(out, {r.x - rim * 0.6f, r.y, r.w + rim * 1.2f, rim * 1.4f}, 0xB8CBD3, 0x7E97A3, 1);
  faint(out, rt::PrimKind::Rect, {r.x + r.w * 0.2f, r.y + rim * 2, r.w * 0.16f, r.h * 0.5f}, kWhite, 0.6f);
  return out;
}

// A wall cabinet of glass tubes. Closed, two glazed doors; open, the doors stand out to the
// sides and the rack shows: three rows of three tubes, laid out as the tablet's pad, the
// tubes of the pad's order filled and tagged with their turn.
rt::Rect cabinetRack(rt::Rect r) { return {r.x + r.w * 0.06f, r.y + r.h * 0.16f, r.w * 0.88f, r.h * 0.8f}; }

rt::Look cabinetClosed(rt::Rect r) {
  const Palette& p = labPalette();
  rt::Look out;
  dropShadow(out, r, 0, r.h * 0.05f);
  rect(out, r, p.woodDark);
  const float f = std::max(4.0f, r.w * 0.04f);
  const float half = (r.w - 3 * f) / 2;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect door{r.x + f + static_cast<float>(i) * (half + f), r.y + f, half, r.h - 2 * f};
    rect(out, door, p.wood, mix(p.wood, p.woodDark, 0.5f), 1.5f);
    const rt::Rect pane = inset(door, std::max(4.0f, door.w * 0.12f));
    rect(out, pane, mix(kGlass, p.woodDark, 0.25f));
    polygon(out, {{pane.x, pane.y + pane.h * 0.5f}, {pane.x + pane.w * 0.5f, pane.y}, {pane.x + pane.w * 0.75f, pane.y},
                  {pane.x, pane.y + pane.h * 0.75f}},
            kWhite);
    out.back().alpha = 0.35f;  // a glint on the glass
    // The tube ends just showing through the glass.
    for (int t = 0; t < 3; ++t)
      rect(out, {pane.x + pane.w * (0.15f + 0.3f * static_cast<float>(t)), pane.y + pane.h * 0.2f, pane.w * 0.12f, pane.h * 0.6f},
           mix(kGlass, p.woodDark, 0.4f));
    const float k = std::max(3.0f, door.w * 0.06f);
    const float kx = i == 0 ? door.x + door.w - k * 2.2f : door.x + k * 1.2f;
    roundRect(out, {kx, door.y + door.h * 0.42f, k, door.h * 0.16f}, k / 2, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  }
  return out;
}

rt::Rect cabinetRightLeaf(rt::Rect r) { return {r.x + r.w, r.y + 6, kCabinetLeaf, r.h - 12}; }

rt::Look cabinetLeaf(rt::Rect r, bool right) {
  const Palette& p = labPalette();
  rt::Look out;
  const float x0 = right ? r.x + r.w : r.x, x1 = right ? r.x + r.w + kCabinetLeaf : r.x - kCabinetLeaf;
  polygon(out, {{x0, r.y}, {x1, r.y + 16}, {x1, r.y + r.h - 16}, {x0, r.y + r.h}}, p.wood, mix(p.wood, p.woodDark, 0.55f), 2);
  const float g0 = x0 + (x1 - x0) * 0.2f, g1 = x0 + (x1 - x0) * 0.8f;
  polygon(out, {{g0, r.y + 30}, {g1, r.y + 40}, {g1, r.y + r.h - 40}, {g0, r.y + r.h - 30}}, mix(kGlass, p.woodDark, 0.2f));
  return out;
}

rt::Look cabinetOpen(rt::Rect r, const Room7bContent& c) {
  const Palette& p = labPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  rect(out, inset(r, 8), mix(p.wall, kBlack, 0.25f));
  verticalFill(out, mix(p.wall, kBlack, 0.5f), mix(p.wall, kBlack, 0.18f));
  // The head board: what the rack is for, a small tablet beside the words.
  const rt::Rect head{r.x + 8, r.y + 8, r.w - 16, r.h * 0.16f - 12};
  rect(out, head, p.paper, mix(p.paper, p.woodDark, 0.4f), 1.5f);
  add(out, item({head.x + 10, head.y + 4, 52, head.h - 8}, "Ipad7b2"));
  text(out, {head.x + 66, head.y, head.w - 72, head.h}, "press 1 to 5", 24, kInk, rt::Align::Left, true);
  const rt::Rect rack = cabinetRack(r);
  const float cellW = rack.w / 3, cellH = rack.h / 3;
  for (int row = 0; row < 3; ++row) {
    const float shelfY = rack.y + cellH * static_cast<float>(row + 1) - 10;
    shadeBelow(out, {rack.x - 4, shelfY + 8, rack.w + 8, 26});
    rect(out, {rack.x - 4, shelfY, rack.w + 8, 8}, p.wood, mix(p.wood, p.woodDark, 0.5f), 1);
    for (int col = 0; col < 3; ++col) {
      const int button = row * 3 + col + 1;
      const auto at = std::find(c.padOrder.begin(), c.padOrder.end(), button);
      const bool inOrder = at != c.padOrder.end();
      const int turn = inOrder ? static_cast<int>(at - c.padOrder.begin()) + 1 : 0;
      const float cx = rack.x + cellW * (static_cast<float>(col) + 0.5f);
      const rt::Rect tube{cx - 14, shelfY - cellH * 0.82f, 28, cellH * 0.82f};
      add(out, testTube(tube, inOrder ? std::optional<rt::Rgb>(kLiquids[static_cast<std::size_t>(turn - 1)]) : std::nullopt));
      if (!inOrder) continue;
      // The tube's turn on a round white tag hung beside it.
      const rt::Rect tag{cx + 8, shelfY - cellH * 0.62f, 40, 40};
      line(out, {cx + 4, tube.y + 10}, {tag.x + 20, tag.y}, kInk, 1.5f);
      ellipse(out, tag, kWhite, kInk, 2);
      text(out, {tag.x, tag.y + 4, tag.w, tag.h - 8}, std::to_string(turn), 30, kInk, rt::Align::Centre, true);
    }
  }
  return out;
}

// A cork pin board in a wooden frame, with key 1 on a hook and the note's first half pinned.
rt::Look pinBoard(rt::Rect r) {
  const Palette& p = labPalette();
  rt::Look out;
  dropShadow(out, r, 0, r.h * 0.05f);
  rect(out, r, p.woodDark);
  const rt::Rect cork = inset(r, std::max(4.0f, r.w * 0.035f));
  rect(out, cork, 0xC9A36B);
  for (int i = 0; i < 40; ++i) {
    const float fx = static_cast<float>((i * 37) % 100) / 100.0f, fy = static_cast<float>((i * 61) % 100) / 100.0f;
    ellipse(out, {cork.x + cork.w * fx, cork.y + cork.h * fy, cork.w * 0.012f + 1, cork.w * 0.012f + 1}, 0xA98352);
  }
  return out;
}

rt::Look tornHalf(rt::Rect r, bool leftHalf) {
  rt::Look out;
  const float jag = r.w * 0.08f;
  if (leftHalf) {
    polygon(out, {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w - jag, r.y + r.h * 0.3f}, {r.x + r.w, r.y + r.h * 0.6f},
                  {r.x + r.w - jag, r.y + r.h}, {r.x, r.y + r.h}},
            kNotePaper, kInk, 1.5f);
  } else {
    polygon(out, {{r.x + jag, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}, {r.x + jag, r.y + r.h * 0.6f},
                  {r.x, r.y + r.h * 0.3f}},
            kNotePaper, kInk, 1.5f);
  }
  // Scribbles too small to read from here: the note is read in its close-up.
  for (int i = 0; i < 4; ++i) {
    const float y = r.y + r.h * (0.22f + 0.16f * static_cast<float>(i));
    line(out, {r.x + r.w * 0.2f, y}, {r.x + r.w * 0.72f, y}, 0x9A927E, std::max(1.0f, r.h * 0.02f));
  }
  return out;
}

rt::Look pin(rt::Point at, float s) {
  rt::Look out;
  ellipse(out, {at.x - s / 2, at.y - s / 2, s, s}, 0xD0413A, 0x7A211C, 1);
  return out;
}

// A key as the bar draws it, filling r.
rt::Rect keySquare(rt::Rect r) { return iconSquare(r, 0.05f, 0.3f, 0.86f, 0.43f); }

rt::Look hookedKey(rt::Rect r) {
  rt::Look out;
  const rt::Rect sq = keySquare(r);
  const float hx = sq.x + sq.w * 0.25f;
  line(out, {hx, r.y - r.h * 0.35f}, {hx, sq.y + sq.h * 0.36f}, 0x7C858C, std::max(2.0f, r.h * 0.08f));
  add(out, item(sq, "Key17b"));
  return out;
}

rt::Look notePinned(rt::Rect r, bool leftHalf) {
  rt::Look out = tornHalf(r, leftHalf);
  add(out, pin({r.x + r.w / 2, r.y + r.h * 0.08f}, std::max(6.0f, r.w * 0.1f)));
  return out;
}

// A lab bench with a rack of test tubes and a flask: the tubes here hide nothing.
rt::Look bench(rt::Rect r, bool closeUp) {
  const Palette& p = labPalette();
  rt::Look out;
  const float topY = r.y + r.h * 0.45f, topH = r.h * 0.08f;
  contactShadowAt(out, r.x - r.w * 0.04f, r.y + r.h * 0.94f, r.w * 1.08f, r.h * 0.1f, 0.45f);
  for (float lx : {r.x + r.w * 0.05f, r.x + r.w * 0.89f}) rect(out, {lx, topY + topH, r.w * 0.06f, r.y + r.h - topY - topH}, p.woodDark);
  rect(out, {r.x + r.w * 0.08f, topY + topH, r.w * 0.84f, r.h * 0.28f}, mix(p.wood, p.woodDark, 0.3f));
  roundRect(out, {r.x, topY, r.w, topH}, 2, 0x3E4A4F);
  // The rack and its tubes.
  const rt::Rect rack{r.x + r.w * 0.08f, topY - r.h * 0.12f, r.w * 0.5f, r.h * 0.12f};
  const std::array<rt::Rgb, 5> liquids{0x9FD3C7, 0xE9C46A, 0xA7C4E8, 0xF2B5C4, 0xC7E59B};
  for (int i = 0; i < 5; ++i) {
    const float tw = rack.w / 8;
    const float tx = rack.x + rack.w * (0.06f + 0.19f * static_cast<float>(i));
    add(out, testTube({tx, topY - r.h * 0.4f, tw, r.h * 0.38f}, liquids[static_cast<std::size_t>(i)]));
  }
  rect(out, rack, p.wood, mix(p.wood, p.woodDark, 0.5f), 1.5f);
  // A round-bottomed flask on a stand to the right.
  const float fx = r.x + r.w * 0.72f, fw = r.w * 0.2f;
  rect(out, {fx + fw * 0.38f, topY - r.h * 0.4f, fw * 0.24f, r.h * 0.16f}, kGlass, 0x7E97A3, 1);
  ellipse(out, {fx, topY - r.h * 0.27f, fw, fw}, kGlass, 0x7E97A3, 1.5f);
  ellipse(out, {fx + fw * 0.12f, topY - r.h * 0.27f + fw * 0.45f, fw * 0.76f, fw * 0.45f}, 0x9FD3C7);
  if (closeUp) {
    // A closed notebook lying on the bench.
    const rt::Rect book{r.x + r.w * 0.6f, topY - 6, r.w * 0.14f, 10};
    rect(out, book, 0x4F7FA8);
  }
  return out;
}

// A tall closet with two doors; open, its doors stand out to the sides and two shelves show.
rt::Look closetShut(rt::Rect r) {
  const Palette& p = labPalette();
  rt::Look out;
  dropShadow(out, r, 0, r.h * 0.05f);
  rect(out, r, p.woodDark);
  const float f = std::max(4.0f, r.w * 0.035f);
  const float half = (r.w - 3 * f) / 2;
  for (int i = 0; i < 2; ++i) {
    const rt::Rect d{r.x + f + static_cast<float>(i) * (half + f), r.y + f, half, r.h - 2 * f};
    rect(out, d, p.wood, mix(p.wood, p.woodDark, 0.5f), 1.5f);
    const rt::Rgb panel = mix(p.wood, p.woodDark, 0.22f);
    rect(out, {d.x + d.w * 0.14f, d.y + d.h * 0.06f, d.w * 0.72f, d.h * 0.4f}, panel, mix(p.wood, p.woodDark, 0.5f), 1);
    rect(out, {d.x + d.w * 0.14f, d.y + d.h * 0.52f, d.w * 0.72f, d.h * 0.4f}, panel, mix(p.wood, p.woodDark, 0.5f), 1);
    const float k = std::max(3.0f, d.w * 0.07f);
    const float kx = i == 0 ? d.x + d.w - k * 1.6f : d.x + k * 0.6f;
    ellipse(out, {kx, d.y + d.h * 0.47f, k, k}, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  }
  // The keyhole under the right door's knob: key 1 opens it.
  const float k = std::max(3.0f, r.w * 0.025f);
  const float cx = r.x + r.w / 2 + f + k * 1.2f, ky = r.y + r.h * 0.55f;
  roundRect(out, {cx - k * 1.1f, ky - k * 1.1f, k * 2.2f, k * 3.2f}, k * 0.6f, kKey1Brass, mix(kKey1Brass, kBlack, 0.4f), 1);
  ellipse(out, {cx - k / 2, ky - k / 2, k, k}, p.woodDark);
  rect(out, {cx - k * 0.22f, ky, k * 0.44f, k * 1.4f}, p.woodDark);
  return out;
}

rt::Look closetInside(rt::Rect r) {
  const Palette& p = labPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  const rt::Rect in = inset(r, std::max(4.0f, r.w * 0.035f));
  rect(out, in, mix(p.wood, kBlack, 0.45f));
  verticalFill(out, mix(p.wood, kBlack, 0.7f), mix(p.wood, kBlack, 0.4f));
  for (float t : {0.42f, 0.75f}) {
    rect(out, {in.x, in.y + in.h * t, in.w, 10}, p.wood, mix(p.wood, p.woodDark, 0.5f), 1);
  }
  // A lab coat on a hanger beside the shelves.
  const float cx = in.x + in.w * 0.8f;
  line(out, {in.x + in.w * 0.62f, in.y + 16}, {in.x + in.w - 6, in.y + 16}, p.metal, 4);
  polygon(out, {{cx - 22, in.y + 24}, {cx + 22, in.y + 24}, {cx + 30, in.y + in.h * 0.4f}, {cx - 30, in.y + in.h * 0.4f}}, 0xF4F6F6,
          0xAEB7BC, 1.5f);
  return out;
}

rt::Rect closetRightLeaf(rt::Rect r) { return {r.x + r.w, r.y + 8, kClosetLeaf, r.h - 16}; }

rt::Look closetLeaf(rt::Rect r, bool right) {
  const Palette& p = labPalette();
  rt::Look out;
  const float x0 = right ? r.x + r.w : r.x, x1 = right ? r.x + r.w + kClosetLeaf : r.x - kClosetLeaf;
  polygon(out, {{x0, r.y}, {x1, r.y + 20}, {x1, r.y + r.h - 20}, {x0, r.y + r.h}}, p.wood, mix(p.wood, p.woodDark, 0.55f), 2);
  const float g0 = x0 + (x1 - x0) * 0.2f, g1 = x0 + (x1 - x0) * 0.8f;
  const rt::Rgb panel = mix(p.wood, p.woodDark, 0.22f);
  polygon(out, {{g0, r.y + 34}, {g1, r.y + 44}, {g1, r.y + r.h * 0.46f}, {g0, r.y + r.h * 0.46f}}, panel);
  polygon(out, {{g0, r.y + r.h * 0.54f}, {g1, r.y + r.h * 0.54f}, {g1, r.y + r.h - 44}, {g0, r.y + r.h - 34}}, panel);
  return out;
}

// The drawer unit. `open` is the open drawer (0: none).
rt::Rect openFront(rt::Rect shut) { return {shut.x - 6, shut.y + kDrawerDrop, shut.w + 12, shut.h + 4}; }

// Drawer 3's four-wheel lock plate on a front f, and its windows.
rt::Rect lockPlate(rt::Rect f) { return {f.x + f.w * 0.16f, f.y + f.h * 0.42f, f.w * 0.68f, f.h * 0.3f}; }
rt::Rect lockWindow(rt::Rect plate, int i) {
  return {plate.x + plate.w * (0.06f + 0.235f * static_cast<float>(i)), plate.y + plate.h * 0.22f, plate.w * 0.17f,
          plate.h * 0.56f};
}

rt::Look drawerFace(rt::Rect f, bool locked) {
  const Palette& p = labPalette();
  rt::Look out;
  rect(out, f, mix(p.wood, kWhite, 0.08f), mix(p.wood, p.woodDark, 0.55f), 2);
  const float hw = f.w * 0.36f, hh = std::max(6.0f, f.h * 0.1f);
  const float hy = locked ? f.y + f.h * 0.18f : f.y + f.h * 0.4f;
  roundRect(out, {f.x + (f.w - hw) / 2, hy, hw, hh}, hh / 2, p.metal, mix(p.metal, kBlack, 0.4f), 1);
  if (locked) {
    // The four-wheel lock plate; seen close, its windows, too small to read from here.
    const rt::Rect plate = lockPlate(f);
    roundRect(out, plate, 6, 0x8F9AA3, 0x4E5860, 1.5f);
    if (f.h > 100)
      for (int i = 0; i < 4; ++i) rect(out, lockWindow(plate, i), 0xF4F6F6, 0x4E5860, 1);
  }
  return out;
}

// The plate's windows once the lock is open, showing the digits that opened it.
rt::Look openLockWindows(rt::Rect f, std::string_view digits) {
  rt::Look out;
  const rt::Rect plate = lockPlate(f);
  for (int i = 0; i < 4; ++i) {
    const rt::Rect w = lockWindow(plate, i);
    rect(out, w, 0xF4F6F6, 0x4E5860, 1);
    text(out, w, digits.substr(static_cast<std::size_t>(i), 1), w.h * 0.8f, kInk, rt::Align::Centre, true);
  }
  return out;
}

rt::Look drawerUnitBody(rt::Rect u) {
  const Palette& p = labPalette();
  rt::Look out;
  const float s = u.w / kUnit.w;
  for (float lx : {u.x + 10 * s, u.x + u.w - 24 * s}) rect(out, {lx, u.y + u.h - 4, 14 * s, 22 * s}, p.woodDark);
  rect(out, {u.x, u.y + 14 * s, u.w, u.h - 14 * s}, p.wood, mix(p.wood, p.woodDark, 0.55f), 2);
  roundRect(out, {u.x - 6 * s, u.y, u.w + 12 * s, 16 * s}, 3, mix(p.wood, p.woodDark, 0.3f), mix(p.wood, p.woodDark, 0.55f), 2);
  return out;
}

rt::Look drawerHollow(rt::Rect shut) {
  const Palette& p = labPalette();
  rt::Look out;
  const rt::Rect front = openFront(shut);
  rect(out, shut, mix(p.woodDark, kBlack, 0.45f));
  polygon(out, {{shut.x, shut.y + 6}, {shut.x + shut.w, shut.y + 6}, {front.x + front.w, front.y}, {front.x, front.y}}, p.woodDark);
  polygon(out, {{shut.x + 8, shut.y + 14}, {shut.x + shut.w - 8, shut.y + 14}, {front.x + front.w - 10, front.y}, {front.x + 10, front.y}},
          mix(p.wood, p.paper, 0.45f));
  verticalFill(out, mix(p.wood, kBlack, 0.35f), mix(p.wood, p.paper, 0.5f));  // deep in the unit, in shade
  return out;
}

// Scaled copies of the close-up's drawers, for the main view.
rt::Rect scaled(rt::Rect r, rt::Rect from, rt::Rect to) {
  const float sx = to.w / from.w, sy = to.h / from.h;
  return {to.x + (r.x - from.x) * sx, to.y + (r.y - from.y) * sy, r.w * sx, r.h * sy};
}

rt::Look drawerUnitSmall(rt::Rect u) {
  rt::Look out = drawerUnitBody(u);
  add(out, drawerFace(scaled(kDrawer1, kUnit, u), false));
  add(out, drawerFace(scaled(kDrawer2, kUnit, u), false));
  add(out, drawerFace(scaled(kDrawer3, kUnit, u), true));
  return out;
}

// A cartoon bone: a shaft with two knobs at each end. Open, its upper half is lifted off and
// the hollow inside shows.
rt::Look boneShape(rt::Rect r) {
  rt::Look out;
  const float k = r.h * 0.56f;
  rect(out, {r.x + k * 0.5f, r.y + r.h * 0.22f, r.w - k, r.h * 0.56f}, kBoneColour, kBoneEdge, 2);
  for (float x : {r.x, r.x + r.w - k})
    for (float y : {r.y, r.y + r.h - k}) ellipse(out, {x, y, k, k}, kBoneColour, kBoneEdge, 2);
  rect(out, {r.x + k * 0.5f, r.y + r.h * 0.22f + 2, r.w - k, r.h * 0.56f - 4}, kBoneColour);
  return out;
}

rt::Look boneClosed(rt::Rect r) {
  rt::Look out = boneShape(r);
  const float mid = r.y + r.h / 2;
  line(out, {r.x + r.h * 0.5f, mid}, {r.x + r.w - r.h * 0.5f, mid}, kBoneEdge, 2);
  // Two pins hold the halves together: the pliers pull them.
  for (float t : {0.35f, 0.65f}) ellipse(out, {r.x + r.w * t - 6, mid - 6, 12, 12}, 0x8F9AA3, 0x4E5860, 1.5f);
  return out;
}

rt::Look boneOpen(rt::Rect r) {
  rt::Look out;
  // The lifted half above, then the lower half with its hollow.
  const rt::Rect top{r.x, r.y - kBoneLift, r.w, r.h * 0.5f};
  const float k = r.h * 0.56f;
  rect(out, {top.x + k * 0.5f, top.y + r.h * 0.22f, top.w - k, r.h * 0.28f}, kBoneColour, kBoneEdge, 2);
  for (float x : {top.x, top.x + top.w - k}) ellipse(out, {x, top.y, k, k * 0.8f}, kBoneColour, kBoneEdge, 2);
  const rt::Rect low{r.x, r.y + r.h * 0.3f, r.w, r.h * 0.7f};
  rect(out, {low.x + k * 0.5f, low.y + 4, low.w - k, low.h * 0.55f}, kBoneColour, kBoneEdge, 2);
  for (float x : {low.x, low.x + low.w - k}) ellipse(out, {x, low.y + low.h - k, k, k}, kBoneColour, kBoneEdge, 2);
  ellipse(out, {low.x + k * 0.6f, low.y - 4, low.w - k * 1.2f, 22}, 0x5A4A3A, kBoneEdge, 2);
  return out;
}

// The skeleton on its stand, one hand held out to the right; the bone it holds is drawn apart.
rt::Look skeleton(rt::Rect r, bool holdsOut) {
  rt::Look out;
  const float s = r.h / 400.0f;
  const float cx = r.x + r.w * (holdsOut ? 0.2f : 0.5f);
  const auto P = [&](float dx, float dy) { return rt::Point{cx + dx * s, r.y + dy * s}; };
  // Stand.
  line(out, P(0, 330), P(0, 392), 0x4E5860, 6 * s);
  rect(out, {cx - 60 * s, r.y + 390 * s, 120 * s, 10 * s}, 0x4E5860);
  // Legs and pelvis.
  boneLine(out, P(-20, 258), P(-28, 385), 9 * s);
  boneLine(out, P(20, 258), P(28, 385), 9 * s);
  ellipse(out, {cx - 42 * s, r.y + 236 * s, 84 * s, 40 * s}, kBoneColour, kBoneEdge, 2);
  // Spine and ribs.
  boneLine(out, P(0, 100), P(0, 240), 8 * s);
  for (int i = 0; i < 4; ++i) {
    rt::Prim rib;
    rib.kind = rt::PrimKind::Ellipse;
    const float w = (92 - 10 * static_cast<float>(i)) * s, h = 34 * s;
    rib.box = {cx - w / 2, r.y + (116 + 24 * static_cast<float>(i)) * s, w, h};
    rib.filled = false;
    rib.stroke = kBoneEdge;
    rib.strokeWidth = 6 * s;
    out.push(rib);
    rib.stroke = kBoneColour;
    rib.strokeWidth = 4 * s;
    out.push(rib);
  }
  // Arms: the left hangs, the right reaches out (or hangs too, in the main view).
  boneLine(out, P(-46, 112), P(-62, 180), 8 * s);
  boneLine(out, P(-62, 180), P(-60, 250), 7 * s);
  if (holdsOut) {
    // The hand reaches the bone's near end, at its middle.
    boneLine(out, P(46, 112), P(120, 176), 8 * s);
    boneLine(out, P(120, 176), P(236, 198), 7 * s);
  } else {
    boneLine(out, P(46, 112), P(62, 180), 8 * s);
    boneLine(out, P(62, 180), P(60, 250), 7 * s);
    add(out, boneShape({cx + 36 * s, r.y + 248 * s, 60 * s, 22 * s}));  // the bone it holds
  }
  line(out, P(-46, 108), P(46, 108), kBoneColour, 8 * s);
  // Skull: cranium, jaw, the eyes and the nose.
  ellipse(out, {cx - 36 * s, r.y, 72 * s, 76 * s}, kBoneColour, kBoneEdge, 2);
  roundRect(out, {cx - 22 * s, r.y + 62 * s, 44 * s, 30 * s}, 8 * s, kBoneColour, kBoneEdge, 2);
  for (float dx : {-16.0f, 16.0f}) ellipse(out, {cx + (dx - 10) * s, r.y + 30 * s, 20 * s, 20 * s}, 0x3A3A3A);
  polygon(out, {P(0, 52), P(-5, 62), P(5, 62)}, 0x3A3A3A);
  for (float dx : {-12.0f, -4.0f, 4.0f, 12.0f}) line(out, P(dx, 74), P(dx, 88), kBoneEdge, 1.5f);
  return out;
}

// The leaf of the closed door, with the steel keyhole key 2 opens.
rt::Look closedLeaf(rt::Rect r) {
  const Palette& p = labPalette();
  rt::Look out = doorLeafLook(r, p);
  const rt::Rect leaf = doorLeaf(r);
  const float k = std::max(4.0f, leaf.w * 0.09f);
  add(out, keyhole({leaf.x + leaf.w - leaf.w * 0.07f - k * 0.25f, leaf.y + leaf.h * 0.52f + k * 2.2f}, k * 1.1f, kKey2Steel,
                   p.woodDark));
  // A lab door: a wired-glass pane over the panels, the corridor's light behind it.
  const rt::Rect g{leaf.x + leaf.w * 0.3f, leaf.y + leaf.h * 0.08f, leaf.w * 0.4f, leaf.h * 0.34f};
  rect(out, g, 0xE4F1F4, 0x5E6A72, 2);
  verticalFill(out, 0xFBFDFD, 0xB5CDD4);
  return out;
}

// The door's frame is painted steel.
constexpr rt::Rgb kDoorFrame = 0x6F7C84;

rt::Look closedDoor(rt::Rect r) {
  Palette p = labPalette();
  p.woodDark = kDoorFrame;
  rt::Look out = door(r, p);
  add(out, closedLeaf(r));
  return out;
}

// A sign over the doorway saying what this room is.
rt::Look labSign(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 6, labPalette().accent, mix(labPalette().accent, kBlack, 0.4f), 1.5f);
  text(out, inset(r, 3), "LAB", std::min(24.0f, r.h - 6), kWhite, rt::Align::Centre, true);
  return out;
}

// ---- screens -------------------------------------------------------------------------------

void checkContent(const Room7bContent& c) {
  auto digits = [](std::string_view s) {
    return s.size() == 4 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
  };
  if (!digits(c.lockCombination))
    throw std::invalid_argument("room 7b's lock takes four digits, not \"" + std::string(c.lockCombination) + "\"");
  if (!digits(c.lockStart))
    throw std::invalid_argument("room 7b's lock shows four digits, not \"" + std::string(c.lockStart) + "\"");
  for (std::size_t i = 0; i < c.padOrder.size(); ++i) {
    const int b = c.padOrder[i];
    if (b < 1 || b > 9) throw std::invalid_argument("room 7b's pad has buttons 1 to 9, not " + std::to_string(b));
    // One tube per button: a button pressed twice could not be tagged with both turns.
    for (std::size_t j = 0; j < i; ++j)
      if (c.padOrder[j] == b) throw std::invalid_argument("room 7b's pad button " + std::to_string(b) + " is given twice");
  }
}

rt::NodeDef backHotspot(std::string_view name = "back_btn25") { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

// The pin board as the main view shows it: only what stays pinned for good shows from afar.
rt::Look boardFromAfar(rt::Rect r) {
  rt::Look out = pinBoard(r);
  const rt::Rect sheet{r.x + r.w * 0.08f, r.y + r.h * 0.12f, r.w * 0.4f, r.h * 0.3f};
  rect(out, sheet, 0xF4F6F6, 0x9AA5A8, 1);
  for (int i = 0; i < 6; ++i)
    rect(out, {sheet.x + 3 + static_cast<float>(i) * sheet.w / 6.2f, sheet.y + sheet.h * 0.25f, sheet.w / 8, sheet.h * 0.5f},
         i % 2 ? 0xBFDDE8 : 0xF3D9A4);
  for (int i = 0; i < 3; ++i) {
    const rt::Rect note{r.x + r.w * (0.56f + 0.12f * static_cast<float>(i)), r.y + r.h * (0.2f + 0.1f * static_cast<float>(i % 2)),
                        r.w * 0.1f, r.h * 0.3f};
    rect(out, note, i == 1 ? 0xF7E58C : 0xF4F6F6, 0x9AA5A8, 1);
  }
  return out;
}

void mainView(rt::Stage& stage) {
  rt::Look bg = labWalls(kMainFloorY);
  ceilingLamp(bg, 400, 240);
  for (const rt::Rect& r : {kMainDoor, kMainCloset, kMainDrawers, kMainSkeleton})
    contactShadowAt(bg, r.x - 8, r.y + r.h - 10, r.w + 16, 20, 0.45f);
  add(bg, labSign({kMainDoor.x + 28, kMainDoor.y - 34, 60, 28}));
  rt::ScreenDef& s = begin(stage, 210, "Lab", std::move(bg));
  s.things = {
      rt::hotspot("tubeboard_7b", kMainCabinet, cabinetClosed(kMainCabinet)),
      rt::hotspot("board_7b", kMainBoard, boardFromAfar(kMainBoard)),
      rt::hotspot("tubes_7b", kMainBench, bench(kMainBench, false)),
      rt::hotspot("closet_7b", kMainCloset, closetShut(kMainCloset)),
      rt::hotspot("drwrs_7b", kMainDrawers, drawerUnitSmall(kMainDrawers)),
      rt::hotspot("skeleton_7b", kMainSkeleton, skeleton(kMainSkeleton, false)),
      rt::hotspot("door_7b", kMainDoor, closedDoor(kMainDoor)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
  lightScreen(s, 400, 0);
}

void cabinetView(rt::Stage& stage, int n, bool open, const Room7bContent& c) {
  rt::Look bg = labWalls(440, 560);
  add(bg, pinBoard({660, 56, 300, 220}));  // beside it
  rt::ScreenDef& s = begin(stage, n, open ? "Tube cabinet (open)" : "Tube cabinet", std::move(bg));
  s.things.push_back(backHotspot());
  if (!open) {
    place(s, "opentubeboard_7b", kCabinet, cabinetClosed(kCabinet));
  } else {
    add(s.background, cabinetOpen(kCabinet, c));
    add(s.background, cabinetLeaf(kCabinet, false));
    place(s, "closetubeboard_7b", cabinetRightLeaf(kCabinet), cabinetLeaf(kCabinet, true));
  }
  lightScreen(s, 560, -40);
}

void boardView(rt::Stage& stage, int n, std::string_view caption, bool keyThere, bool noteThere) {
  rt::Look bg = labWalls(440, 450);
  add(bg, cabinetClosed({-150, 70, 230, 230}));  // beside the tube cabinet
  add(bg, pinBoard(kBoard));
  // A timetable and a periodic-table poster, pinned for good.
  rect(bg, {160, 72, 180, 80}, 0xF4F6F6, 0x9AA5A8, 1.5f);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j)
      rect(bg, {168 + static_cast<float>(i) * 28, 82 + static_cast<float>(j) * 22, 22, 16}, i % 2 ? 0xBFDDE8 : 0xF3D9A4);
  add(bg, pin({250, 76}, 10));
  const rt::Rect sq = keySquare(kBoardKey);
  ellipse(bg, {sq.x + sq.w * 0.25f - 5, kBoardKey.y - 26, 10, 10}, 0x7C858C);  // the key's hook stays when the key goes
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (keyThere) place(s, n == 213 ? "getkey1_7b1" : "getkey1_7b2", kBoardKey, hookedKey(kBoardKey));
  if (noteThere)
    place(s, n == 213 ? "gethint1_7b1" : "gethint1_7b2", kBoardNote, notePinned(kBoardNote, true));
  lightScreen(s, 450, -40);
}

void benchView(rt::Stage& stage) {
  rt::Look bg = labWalls(300, 560);
  ceilingLamp(bg, 560, 200);
  add(bg, cabinetClosed({150, -150, 300, 230}));  // hung over it
  add(bg, bench({60, 80, 600, 380}, true));
  rt::ScreenDef& s = begin(stage, 217, "Test tubes", std::move(bg));
  s.things = {backHotspot()};
  lightScreen(s, 560, 0);
}

void closetView(rt::Stage& stage, int n, std::string_view caption, bool open, bool pliersThere, bool noteThere) {
  rt::Look bg = labWalls(420, 250);
  add(bg, closedDoor({660, 36, 250, 390}));  // beside it
  contactShadowAt(bg, kCloset.x - 16, kCloset.y + kCloset.h - 12, kCloset.w + 32, 26, 0.45f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  if (!open) {
    place(s, "opencloset_7b", kCloset, closetShut(kCloset));
    lightScreen(s, 250, -40);
    return;
  }
  add(s.background, closetInside(kCloset));
  add(s.background, closetLeaf(kCloset, false));
  place(s, "closecloset_7b", closetRightLeaf(kCloset), closetLeaf(kCloset, true));
  if (pliersThere)
    place(s, n == 219 ? "getpliers_7b1" : "getpliers_7b2", kClosetPliers,
          item(iconSquare(kClosetPliers, 0.1f, 0.2f, 0.82f, 0.6f), "Pliers7b"));
  if (noteThere)
    place(s, n == 219 ? "gethint2_7b1" : "gethint2_7b2", kClosetNote, notePinned(kClosetNote, false));
  lightScreen(s, 250, -40);
}

// The drawer unit with drawer `open` pulled out (0: all shut) and what lies in it.
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room7bContent& c) {
  rt::Look bg = labWalls(300);
  add(bg, pinBoard({190, -150, 420, 230}));  // under the pin board
  contactShadowAt(bg, kUnit.x - 16, kUnit.y + kUnit.h + 4, kUnit.w + 32, 28, 0.45f);
  add(bg, drawerUnitBody(kUnit));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  const rt::Rect shut[] = {kDrawer1, kDrawer2, kDrawer3};
  const char* openName[] = {"opendrwr1_7b", "opendrwr2_7b", "opendrwr3_7b"};
  for (int d = 1; d <= 3; ++d) {
    if (d == open) continue;
    if (open == 1 && d == 2) continue;  // behind drawer 1's front
    place(s, openName[d - 1], shut[d - 1], drawerFace(shut[d - 1], d == 3));
    if (d == 3) {
      // Once the lock is open the room shows the digits that opened it over the plate.
      place(s, "lockopen_7b", lockPlate(kDrawer3), openLockWindows(kDrawer3, c.lockCombination), true).visible = false;
    }
  }
  if (open != 0) {
    const rt::Rect from = shut[open - 1];
    add(s.background, drawerHollow(from));
    if (itemThere && open == 1)
      place(s, "getsd_7b", kCardInDrawer, item(iconSquare(kCardInDrawer, 0.1f, 0.25f, 0.8f, 0.5f), "Sd7b"));
    if (itemThere && open == 3)
      place(s, "getipad_7b", kTabletInDrawer,
            item(iconSquare(kTabletInDrawer, 0.18f, 0.08f, 0.64f, 0.84f), "Ipad7b2"));
    rt::Look front = drawerFace(openFront(from), open == 3);
    if (open == 3) add(front, openLockWindows(openFront(from), c.lockCombination));  // open only once solved
    place(s, "closedrwr_7b", openFront(from), std::move(front));
  }
  lightScreen(s, 400, -60);
}

rt::Rect wheelRect(int k) {
  return {kWheelsLeft + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}
rt::Rect digitRect(int k) {
  const rt::Rect w = wheelRect(k);
  return {w.x + 8, w.y + w.h * 0.34f, w.w - 16, w.h * 0.34f};
}

void lockView(rt::Stage& stage, const Room7bContent& c) {
  const Palette& p = labPalette();
  // Drawer 3's veneered front up close, lit from the ceiling, under the unit's rail.
  rt::Look bg;
  rect(bg, rt::kBledStage, mix(p.wood, kWhite, 0.08f));
  verticalFill(bg, mix(p.wood, kWhite, 0.22f), mix(p.wood, p.woodDark, 0.25f));
  grain(bg, rt::kBledStage, p.woodDark, false);
  rect(bg, {-160, 0, 1120, 30}, mix(p.wood, p.woodDark, 0.4f));
  const rt::Rect plate{kWheelsLeft - 40, kWheelTop - 70, 4 * kWheelW + 3 * kWheelGap + 80, kWheelH + 110};
  roundRect(bg, plate, 18, 0x8F9AA3, 0x4E5860, 3);
  verticalFill(bg, 0xB4BDC4, 0x78838C);
  text(bg, {plate.x, plate.y + 14, plate.w, 36}, "Drawer 3", 26, 0x263238, rt::Align::Centre, true);
  for (int k = 1; k <= 4; ++k) roundRect(bg, wheelRect(k), 10, 0x5E6870);
  rt::ScreenDef& s = begin(stage, 229, "Drawer 3 lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn26"));
  const rt::TextStyle digitStyle{.fontSize = 48, .ink = 0x1E2A30, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 4; ++k) {
    rt::Look window;
    roundRect(window, digitRect(k), 6, 0xF4F6F6, 0x263238, 2);
    s.things.push_back(rt::textDisplay(numbered("locktxt", k, "_7b"), digitRect(k),
                                       std::string(1, c.lockStart[static_cast<std::size_t>(k - 1)]), digitStyle, window));
  }
  // The wheels lie over their windows: an arrow above each, ridges below; the digit shows
  // between them.
  for (int k = 1; k <= 4; ++k) {
    const rt::Rect w = wheelRect(k);
    rt::Look look;
    const float cx = w.x + w.w / 2;
    polygon(look, {{cx, w.y + 12}, {cx + 22, w.y + 40}, {cx - 22, w.y + 40}}, 0xF4F6F6);
    for (int i = 0; i < 4; ++i) {
      const float y = w.y + w.h * 0.76f + static_cast<float>(i) * 9;
      line(look, {w.x + 14, y}, {w.x + w.w - 14, y}, 0x9AA5A8, 3);
    }
    place(s, numbered("lockbtn", k, "_7b"), w, std::move(look));
  }
}

void skeletonView(rt::Stage& stage, int n, std::string_view caption, int boneState) {
  rt::Look bg = labWalls(400, 700);
  add(bg, cabinetClosed({560, -170, 230, 230}));  // by the tube cabinet
  contactShadowAt(bg, 130, 392, 260, 30, 0.45f);
  add(bg, skeleton({110, 20, 300, 400}, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot());
  const rt::Rect openArea{kBone.x, kBone.y - kBoneLift, kBone.w, kBone.h + kBoneLift};
  if (boneState == 0) {
    place(s, "bone_7b", kBone, boneClosed(kBone));
  } else if (boneState == 1) {
    add(s.background, boneOpen(kBone));
    place(s, "getkey2_7b", kBoneKey, item(keySquare(kBoneKey), "Key27b"));
  } else {
    place(s, "bone2_7b", openArea, boneOpen(kBone));
  }
  lightScreen(s, 700, -40);
}

// The door, lit from the lamp up to its left, with the closet beside it; open, the school's
// corridor beyond and a green sign over the way on.
void doorView(rt::Stage& stage, int n) {
  Palette p = labPalette();
  rt::Look bg = labWalls(410, 150);
  add(bg, closetShut({-70, 40, 250, 372}));  // beside it
  contactShadowAt(bg, kDoor.x - 14, kDoor.y + kDoor.h - 10, kDoor.w + 28, 22, 0.4f);
  add(bg, labSign({560, 60, 90, 36}));
  p.woodDark = kDoorFrame;
  rect(bg, kDoor, p.woodDark);
  const rt::Rect way = doorLeaf(kDoor);
  rt::ScreenDef& s = begin(stage, n, n == 233 ? "Door" : "Door (open)", std::move(bg));
  if (n == 233) {
    s.things = {backHotspot(), rt::hotspot("opendoor_7b", way, closedLeaf(kDoor))};
  } else {
    swungLeaf(s.background, kDoor, way, p);
    rt::Look beyond;
    corridorBeyond(beyond, way, p.wall, 0xA9B6BC, 0xF6FCFF);
    p.accent = 0x17995A;
    glowAt(beyond, way.x - 16, way.y + way.h * 0.3f - 34, way.w + 32, 178, 0x8CFFC0, 0.5f);
    nextLevelSign(beyond, way, p);
    s.things = {backHotspot(), rt::hotspot("golevel8_7b", way, std::move(beyond))};
  }
  lightScreen(s, 150, -40);
}

// The pad's buttons, row by row over the tablet's glass.
rt::Rect padGlass(rt::Rect view) { return {view.x + 8, view.y + 6, view.w - 16, view.h - 12}; }
rt::Rect padButtonRect(rt::Rect view, int b) {
  const rt::Rect g = padGlass(view);
  constexpr float kGap = 8, kMargin = 4;
  const float w = (g.w - 2 * kMargin - 2 * kGap) / 3, h = (g.h - 2 * kMargin - 2 * kGap) / 3;
  const int row = (b - 1) / 3, col = (b - 1) % 3;
  return {g.x + kMargin + static_cast<float>(col) * (w + kGap), g.y + kMargin + static_cast<float>(row) * (h + kGap), w, h};
}

}  // namespace

void tabletPad(rt::WidgetClass& cls, rt::Rect view) {
  if (cls.name.empty()) cls.name = "ipad_mc_9";
  if (cls.states.empty()) cls.states.resize(5);
  cls.common.clear();
  for (int b = 1; b <= 9; ++b) {
    const rt::Rect r = padButtonRect(view, b);
    rt::Look look;
    roundRect(look, r, 10, kPadButton, 0x2A4466, 2);
    const float d = std::min(r.w, r.h) * 0.4f;
    ellipse(look, {r.x + (r.w - d) / 2, r.y + (r.h - d) / 2, d, d}, 0x8FB0D6, 0x2A4466, 1.5f);
    cls.common.push_back(rt::hotspot(numbered("ipadbtn", b, "_7b"), r, std::move(look)));
  }
}

rt::Look tabletPadLook(rt::Rect view) {
  rt::Look out;
  roundRect(out, view, 14, kTabletBody, 0x2B2B2B, 2);
  rect(out, padGlass(view), kTabletGlass);
  return out;
}

rt::Look noteClue(rt::Rect slot, int state, const Room7bContent& c) {
  if (state < 1 || state > 3) throw std::invalid_argument("the note has states 1 to 3, not " + std::to_string(state));
  rt::Look out;
  const std::string_view code = c.lockCombination;
  const float half = slot.w / 2;
  // Each half keeps clear of the torn edge in the middle.
  if (state != 2) text(out, {slot.x, slot.y, half - 10, slot.h}, code.substr(0, 2), 44, kInk, rt::Align::Centre, true);
  if (state != 1) text(out, {slot.x + half + 10, slot.y, half - 10, slot.h}, code.substr(2, 2), 44, kInk, rt::Align::Centre, true);
  return out;
}

void room7b(rt::Stage& stage, const Room7bContent& content) {
  checkContent(content);
  later(stage, 210, [&] { mainView(stage); });
  later(stage, 211, [&] { cabinetView(stage, 211, false, content); });
  later(stage, 212, [&] { cabinetView(stage, 212, true, content); });
  later(stage, 213, [&] { boardView(stage, 213, "Pin board", true, true); });
  later(stage, 214, [&] { boardView(stage, 214, "Pin board (key taken)", false, true); });
  later(stage, 215, [&] { boardView(stage, 215, "Pin board (note taken)", true, false); });
  later(stage, 216, [&] { boardView(stage, 216, "Pin board (empty)", false, false); });
  later(stage, 217, [&] { benchView(stage); });
  later(stage, 218, [&] { closetView(stage, 218, "Closet", false, false, false); });
  later(stage, 219, [&] { closetView(stage, 219, "Closet (open, pliers and note)", true, true, true); });
  later(stage, 220, [&] { closetView(stage, 220, "Closet (open, note)", true, false, true); });
  later(stage, 221, [&] { closetView(stage, 221, "Closet (open, pliers)", true, true, false); });
  later(stage, 222, [&] { closetView(stage, 222, "Closet (open)", true, false, false); });
  later(stage, 223, [&] { drawersView(stage, 223, "Drawers", 0, false, content); });
  later(stage, 224, [&] { drawersView(stage, 224, "Drawer 1 (open, SD card)", 1, true, content); });
  later(stage, 225, [&] { drawersView(stage, 225, "Drawer 1 (open)", 1, false, content); });
  later(stage, 226, [&] { drawersView(stage, 226, "Drawer 2 (open)", 2, false, content); });
  later(stage, 227, [&] { drawersView(stage, 227, "Drawer 3 (open, tablet)", 3, true, content); });
  later(stage, 228, [&] { drawersView(stage, 228, "Drawer 3 (open)", 3, false, content); });
  later(stage, 229, [&] { lockView(stage, content); });
  later(stage, 230, [&] { skeletonView(stage, 230, "Skeleton", 0); });
  later(stage, 231, [&] { skeletonView(stage, 231, "Skeleton (bone open, key)", 1); });
  later(stage, 232, [&] { skeletonView(stage, 232, "Skeleton (bone open)", 2); });
  later(stage, 233, [&] { doorView(stage, 233); });
  later(stage, 234, [&] { doorView(stage, 234); });
}

}  // namespace art
