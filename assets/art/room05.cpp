/*
 * Draws the fifth room, a kitchen, and registers its screens by number, giving each a caption, a
 * background look and the things that lie over it. Rectangles fixed at compile time say where
 * objects stand; small builders turn a rectangle into primitives, and the view functions put the
 * result either into the background, as plain picture, or into a hotspot. Each state of a fridge,
 * drawer or oven is a screen of its own, so views take flags and keep no state. A view paints its
 * background, hands it to begin, and then works on the screen begin returns. Both entry points,
 * room5 and chocolateClue, check the lock's digits before they build anything.
 */
#include "assets/art/room05.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/props.h"

namespace art {

namespace {

// Shades of single objects, used beside the palette by builders and views alike. kBlack doubles as
// the paint of the shadows, which get their faintness from an alpha and not from a grey.
constexpr rt::Rgb kWhite = 0xFFFFFF;
constexpr rt::Rgb kBlack = 0x000000;
constexpr rt::Rgb kSteel = 0xC9D1D8;
constexpr rt::Rgb kSteelDark = 0x7D8892;
constexpr rt::Rgb kEnamel = 0xF4F6F3;
constexpr rt::Rgb kGold = 0xE8B93A;
constexpr rt::Rgb kGoldDark = 0xA97A16;
constexpr rt::Rgb kChoc = 0x6B3E22;
constexpr rt::Rgb kChocDark = 0x3E2211;
constexpr rt::Rgb kChocLight = 0x9A6440;
constexpr rt::Rgb kCardBlue = 0x2F6DB5;
constexpr rt::Rgb kOvenGlass = 0x2A2A30;
constexpr rt::Rgb kCream = 0xFFF3DC;
constexpr rt::Rgb kCakePink = 0xF1A7B8;
constexpr rt::Rgb kSponge = 0xE9C98F;
constexpr rt::Rgb kClothRed = 0xC8433A;

// A bright kitchen: mint walls over a white tiled splash-back, a chequered floor, pine units.
const Palette& roomPalette() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid and views may hold on to it. The designated initialisers must keep the order in which
  // Palette declares its fields, or the file stops compiling.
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
// Rectangles are x, y, width, height. What stands on the floor must end at kMainFloorY: 60 + 290
// for the fridge, 96 + 254 for the closet and 66 + 284 for the door all give 350. Change a top and
// the height has to change with it.
constexpr rt::Rect kMainFridge{18, 60, 104, 290};
constexpr rt::Rect kMainCloset{130, 96, 96, 254};
constexpr rt::Rect kMainCounter{234, 206, 366, 144};
// Oven, middle unit and drawers share one row in the counter, 6 apart: 240 to 352, 358 to 474, 480
// to 596. They start at 222, just under the counter's 16-high top, which begins at 206.
constexpr rt::Rect kMainOven{240, 222, 112, 124};
constexpr rt::Rect kMainUnder{358, 222, 116, 124};
constexpr rt::Rect kMainDrawers{480, 222, 116, 124};
// Ends at 214, 8 below the counter's upper edge at 206, so the bowl looks let into the top. The
// rack above ends at 142, which keeps the two tap areas apart.
constexpr rt::Rect kMainSink{364, 152, 104, 62};
constexpr rt::Rect kMainRack{364, 66, 104, 76};
constexpr rt::Rect kMainPortrait{256, 54, 86, 112};
constexpr rt::Rect kMainDoor{612, 66, 110, 284};
constexpr rt::Rect kMainTable{286, 358, 236, 70};

// Close-ups.
constexpr rt::Rect kFridge{250, 20, 230, 400};
// Lies in the stretch between the two fridge shelves that fridgeOpenBody leaves bare, so it has to
// move with kFridge.
constexpr rt::Rect kFridgeChoc{300, 222, 130, 56};
constexpr rt::Rect kPortrait{240, 24, 250, 330};
constexpr rt::Rect kPortraitCoin{333, 372, 64, 50};
constexpr rt::Rect kTable{120, 250, 340, 170};
constexpr rt::Rect kCakePlate{215, 166, 150, 86};
constexpr rt::Rect kChairIn{470, 170, 130, 250};
// The pulled-out chair begins at x 590, exactly where the cloth ends (478 + 112). The cloth lies
// where the chair stood before, within 470 to 600.
constexpr rt::Rect kChairOut{590, 190, 130, 236};
constexpr rt::Rect kCloth{478, 370, 112, 52};
constexpr rt::Rect kCake{190, 110, 360, 250};
// Fits the cut that cake() makes in kCake. With kCake at x 190 and 360 wide, the wedge runs from
// about 306.6 to 439.1, and the key from 310 to 438. Moving the cake or changing the wedge's
// fractions means moving the key too.
constexpr rt::Rect kCakeKey{310, 262, 128, 48};
constexpr rt::Rect kCloset{250, 20, 260, 400};
constexpr rt::Rect kClosetChoc{315, 206, 130, 56};
constexpr rt::Rect kChest{200, 60, 330, 262};
constexpr rt::Rect kDrawer1{220, 80, 290, 100};
constexpr rt::Rect kDrawer2{220, 196, 290, 100};
// Where a drawer's front stands once pulled out: 10 wider on either side and 10 higher than the
// shut front, so it seems nearer. The upper one, at 184 to 294, lies over the shut lower drawer at
// 196 to 296.
constexpr rt::Rect kDrawer1Out{210, 184, 310, 110};
constexpr rt::Rect kDrawer2Out{210, 300, 310, 110};
constexpr rt::Rect kKnife{290, 222, 150, 50};
constexpr rt::Rect kCard{310, 100, 110, 64};
constexpr float kWheelTop = 130, kWheelW = 130, kWheelH = 200, kWheelGap = 24;
constexpr rt::Rect kOven{220, 40, 300, 380};
constexpr rt::Rect kOvenDoor{240, 120, 260, 220};
// Hangs below the opening: the inside ends at 328 and the open door starts at 338, so the two
// hotspots of the empty oven do not meet.
constexpr rt::Rect kOvenDoorOpen{226, 338, 288, 82};
constexpr rt::Rect kOvenInside{252, 128, 236, 200};
constexpr rt::Rect kOvenChoc{290, 226, 160, 62};
constexpr rt::Rect kRack{170, 50, 400, 280};
constexpr rt::Rect kRackCoin{452, 226, 64, 56};
constexpr rt::Rect kBasin{230, 250, 290, 130};
// Must fall within the bowl that sinkLook draws in sinkView. The bowl reaches from about 182 to
// 368 there, and the coin's area from 300 to 356.
constexpr rt::Rect kSinkCoin{380, 300, 64, 56};
constexpr rt::Rect kDoor{250, 20, 240, 410};
constexpr rt::Rect kSlotPanel{180, 30, 380, 390};
constexpr rt::Rect kCardSlot{230, 110, 280, 110};
constexpr rt::Rect kCoinSlot{290, 270, 160, 110};

// Strict comparisons, so rectangles that just share an edge do not overlap. The cloth ends at x
// 590 and the pulled-out chair starts there: 590 < 590 is false, and the pair counts as apart.
constexpr bool overlaps(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
// True when a rectangle lies on the stage and keeps off the item bar, the banner and the back
// button. Being constexpr, it lets the checks below stop the build as soon as somebody moves a
// thing into one of those areas.
constexpr bool clear(const rt::Rect& r) {
  return !overlaps(r, kItemBar) && !overlaps(r, kBannerArea) && !overlaps(r, kBackButton) && r.inside(rt::kStage);
}
static_assert(clear(kMainDoor) && clear(kMainTable) && clear(kMainFridge) && clear(kMainDrawers));
static_assert(clear(kPortraitCoin) && clear(kChairOut) && clear(kCloth) && clear(kDrawer2Out) && clear(kOvenDoorOpen));
static_assert(clear(kCardSlot) && clear(kCoinSlot) && clear(kSinkCoin) && clear(kRackCoin) && clear(kCakeKey));
// Rules drawersView relies on. The upper drawer stays tappable while the lower one is out, so
// those two must not meet. The upper drawer pulled out is meant to cover the lower one, which is
// why the overlap is demanded and why that state offers no lower front.
static_assert(!overlaps(kDrawer1, kDrawer2Out) && !overlaps(kDrawer1, kDrawer2) && overlaps(kDrawer1Out, kDrawer2));

// Cuts a piece out of r by fractions of its size, so that one drawing works both small in the main
// view and large in a close-up. For {480, 222, 116, 124} the fractions 0.05, 0.05, 0.9, 0.42 give
// about {485.8, 228.2, 104.4, 52.1}. Nothing is clamped: fractions that add up to more than 1
// reach beyond r.
rt::Rect part(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

// Wall over a tiled splash-back, a chequered floor below floorY.
rt::Look roomWalls(float floorY, float splashTop = -1) {
  // Paints from back to front: wall, tiles, floor, squares, skirting. A negative splashTop means
  // no tiles; 0 is a real value, used by the rack and sink screens to tile right from the top of
  // the stage.
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, rt::kStage, p.wall);
  if (splashTop >= 0) {
    rect(out, {0, splashTop, rt::kStageWidth, floorY - splashTop}, kEnamel);
    const rt::Rgb grout = mix(kEnamel, p.ink, 0.12f);
    // Horizontal joints stop before floorY. In the main view, with tiles from 150 to 350, they
    // fall at 150, 180 and so on up to 330.
    for (float y = splashTop; y < floorY; y += 30) line(out, {0, y}, {rt::kStageWidth, y}, grout, 1);
    for (float x = 0; x < rt::kStageWidth; x += 30) line(out, {x, splashTop}, {x, floorY}, grout, 1);
  }
  rect(out, {0, floorY, rt::kStageWidth, rt::kStageHeight - floorY}, p.floor);
  const float sq = 40;
  int row = 0;
  // Odd rows start one square to the right and squares are laid two widths apart, so the floor
  // colour shows through as the other half of the chequer. The last row is cut to the height that
  // is left, so that it does not run past the bottom of the stage.
  for (float y = floorY; y < rt::kStageHeight; y += sq, ++row)
    for (float x = (row % 2) ? sq : 0; x < rt::kStageWidth; x += 2 * sq)
      rect(out, {x, y, sq, std::min(sq, rt::kStageHeight - y)}, mix(p.floor, p.ink, 0.18f));
  // Painted last, over the lower ends of the vertical joints, to give wall and floor a clean edge.
  // It takes the 8 units above floorY, not below.
  rect(out, {0, floorY - 8, rt::kStageWidth, 8}, mix(p.wood, p.woodDark, 0.3f));
  return out;
}

// ---- small things ------------------------------------------------------------------------

rt::Look coin(rt::Rect r) {
  rt::Look out;
  // The coin is a circle on the shorter side of r, centred in the longer one, so it stays round in
  // any rectangle. In a 60 by 46 rectangle it is 46 across with 7 free at either side.
  const float s = std::min(r.w, r.h);
  const rt::Rect c{r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s};
  ellipse(out, {c.x + s * 0.06f, c.y + s * 0.1f, s, s * 0.96f}, kBlack);
  // Refers to the primitive appended last, so it has to follow the shadow's ellipse directly. Any
  // shape put between the two lines would turn faint in its place.
  out.back().alpha = 0.2f;
  // The lower limits keep the rims visible on small coins: at 20 across, 6 per cent would be 1.2,
  // and 1.5 is used instead.
  ellipse(out, c, kGold, kGoldDark, std::max(1.5f, s * 0.06f));
  ellipse(out, inset(c, s * 0.2f), mix(kGold, kWhite, 0.25f), kGoldDark, std::max(1.0f, s * 0.03f));
  // A crown stamped in the middle, not a number: the only digits in the room are the lock's.
  const rt::Rect k = inset(c, s * 0.34f);
  // Runs from the lower left corner over three points, the middle one highest, to the lower right;
  // closing the outline draws the base.
  polygon(out,
          {{k.x, k.y + k.h},
           {k.x, k.y + k.h * 0.3f},
           {k.x + k.w * 0.25f, k.y + k.h * 0.6f},
           {k.x + k.w * 0.5f, k.y},
           {k.x + k.w * 0.75f, k.y + k.h * 0.6f},
           {k.x + k.w, k.y + k.h * 0.3f},
           {k.x + k.w, k.y + k.h}},
          kGoldDark);
  return out;
}

// A bar of chocolate of `squares` across by two, in its wrapper's foil at one end.
rt::Look chocolateBar(rt::Rect r, int squares, bool foil = true) {
  // Draws shadow, slab, squares and foil in that order, since the foil has to hide the squares
  // beneath it. squares must be at least 1, because the width is divided by it.
  rt::Look out;
  faint(out, rt::PrimKind::RoundRect, {r.x + 4, r.y + 5, r.w, r.h}, kBlack, 0.2f, 6);
  roundRect(out, r, std::min(r.w, r.h) * 0.12f, kChoc, kChocDark, 2);
  // Gaps lie between the squares and also along the edges, so there is one more gap than squares
  // across, and three down. A bar 76.8 by 54 with three squares has gaps of 4.32, squares (76.8 -
  // 17.28) / 3 = 19.84 wide and (54 - 12.96) / 2 = 20.52 high.
  const float gap = std::max(2.0f, r.h * 0.08f);
  const float w = (r.w - gap * static_cast<float>(squares + 1)) / static_cast<float>(squares);
  const float h = (r.h - gap * 3) / 2;
  for (int i = 0; i < squares; ++i)
    for (int j = 0; j < 2; ++j) {
      const rt::Rect q{r.x + gap + static_cast<float>(i) * (w + gap), r.y + gap + static_cast<float>(j) * (h + gap), w,
                       h};
      // Two layers make a raised square: a light one, then the bar's own colour 1.5 smaller on
      // each side, which leaves a thin bright rim.
      roundRect(out, q, std::min(w, h) * 0.15f, kChocLight);
      roundRect(out, {q.x + 1.5f, q.y + 1.5f, q.w - 3, q.h - 3}, std::min(w, h) * 0.12f, kChoc);
    }
  if (foil) {
    // Covers the right 30 per cent and stands out by 2 at the top, the bottom and the right, so it
    // looks wrapped round the bar. Callers that give the bar a tight tap area must leave room for
    // that.
    const rt::Rect f{r.x + r.w * 0.7f, r.y - 2, r.w * 0.3f + 2, r.h + 4};
    roundRect(out, f, 4, 0xD8D8D0, 0x9A9A90, 1.5f);
    rect(out, {f.x, f.y, f.w * 0.3f, f.h}, 0xC0392B);
  }
  return out;
}

// The two bars melted together into one brown puddle, the coin sunk at its edge.
rt::Look meltedChocolate(rt::Rect r) {
  // The puddle takes the left 78 per cent of r and the coin's area starts at 62 per cent, so they
  // share a strip of 16 per cent. The coin is added last and therefore lies on the puddle. One
  // rectangle holds both, so a single hotspot serves for them.
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {r.x + 4, r.y + r.h * 0.2f + 6, r.w * 0.78f, r.h * 0.8f}, kBlack, 0.2f);
  ellipse(out, {r.x, r.y + r.h * 0.2f, r.w * 0.78f, r.h * 0.8f}, kChoc, kChocDark, 2);
  ellipse(out, {r.x + r.w * 0.12f, r.y + r.h * 0.3f, r.w * 0.3f, r.h * 0.28f}, kChocLight);
  ellipse(out, {r.x + r.w * 0.4f, r.y + r.h * 0.55f, r.w * 0.26f, r.h * 0.22f}, kChocDark);
  add(out, coin({r.x + r.w * 0.62f, r.y, r.w * 0.38f, r.h * 0.85f}));
  return out;
}

// Built from fractions because it is drawn in several shapes: 110 by 64 in the drawer, 80 by 48 as
// the hint under the slot and 140 by 50 standing in it. Just the shadow's offset, the outlines and
// a few corner radii are fixed.
rt::Look card(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::RoundRect, {r.x + 3, r.y + 4, r.w, r.h}, kBlack, 0.2f, 8);
  roundRect(out, r, std::min(r.w, r.h) * 0.14f, kCardBlue, mix(kCardBlue, kBlack, 0.4f), 2);
  rect(out, part(r, 0, 0.62f, 1, 0.14f), mix(kCardBlue, kBlack, 0.45f));
  roundRect(out, part(r, 0.1f, 0.2f, 0.22f, 0.3f), 3, kGold, kGoldDark, 1);
  // The marks start at 45, 61 and 77 per cent and are 10 wide, so they end at 87 and stay inside
  // the card.
  for (int i = 0; i < 3; ++i) rect(out, part(r, 0.45f + 0.16f * static_cast<float>(i), 0.28f, 0.1f, 0.08f), kWhite);
  return out;
}

rt::Look knife(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, part(r, 0.05f, 0.6f, 0.9f, 0.35f), kBlack, 0.15f);
  // The blade's point is at the left. Its broad end reaches 60 per cent while the handle starts at
  // 58, and the handle is drawn afterwards, so the joint is hidden.
  polygon(out,
          {{r.x, r.y + r.h * 0.5f},
           {r.x + r.w * 0.58f, r.y + r.h * 0.25f},
           {r.x + r.w * 0.6f, r.y + r.h * 0.62f},
           {r.x + r.w * 0.08f, r.y + r.h * 0.6f}},
          kSteel, kSteelDark, 1.5f);
  roundRect(out, part(r, 0.58f, 0.28f, 0.42f, 0.36f), r.h * 0.12f, 0x2B2B2B);
  // Each fx is the middle of a rivet: half its width of 4 per cent is taken off before it is
  // drawn.
  for (float fx : {0.68f, 0.8f, 0.92f}) ellipse(out, part(r, fx - 0.02f, 0.41f, 0.04f, 0.1f), kSteel);
  return out;
}

rt::Look cloth(rt::Rect r) {
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {r.x, r.y + r.h * 0.55f, r.w, r.h * 0.5f}, kBlack, 0.2f);
  polygon(out,
          {{r.x + r.w * 0.05f, r.y + r.h * 0.3f},
           {r.x + r.w * 0.7f, r.y},
           {r.x + r.w, r.y + r.h * 0.5f},
           {r.x + r.w * 0.8f, r.y + r.h},
           {r.x, r.y + r.h * 0.85f}},
          kClothRed, mix(kClothRed, kBlack, 0.4f), 1.5f);
  // The stripes' upper ends rise with t to follow the slanting edge. For 0.3 a stripe starts at 27
  // per cent across and 29 down, for 0.8 at 72 across and 19 down; their lower ends stay level at
  // 92 down.
  for (float t : {0.3f, 0.55f, 0.8f})
    line(out, {r.x + r.w * t * 0.9f, r.y + r.h * (0.25f - t * 0.2f) + r.h * 0.1f},
         {r.x + r.w * (t * 0.8f), r.y + r.h * 0.92f}, kWhite, 2.5f);
  return out;
}

rt::Look bigKey(rt::Rect r) { return key(r, kGold); }

// ---- furniture ---------------------------------------------------------------------------

rt::Look handleBar(rt::Rect r) {
  rt::Look out;
  // Half the shorter side as radius gives fully rounded ends, whether the bar stands upright as on
  // the fridge or lies flat as on the oven.
  roundRect(out, r, std::min(r.w, r.h) / 2, kSteel, kSteelDark, 1.5f);
  return out;
}

// A tall fridge. Shut: its door with a long handle. Open: the lit inside with shelves, the
// door swung out to the right beyond r.
rt::Rect fridgeDoorOpen(rt::Rect r) { return {r.x + r.w + 2, r.y + 4, r.w * 0.46f, r.h - 8}; }

rt::Look fridgeShut(rt::Rect r) {
  rt::Look out;
  // The line at 30 per cent divides the upper door from the lower. The handles keep clear of it,
  // one from 8 to 24 per cent and the other from 36 to 66. Everything scales with r, so the main
  // view and the close-up use the same look.
  roundRect(out, r, r.w * 0.06f, kEnamel, kSteelDark, 2);
  line(out, {r.x + 2, r.y + r.h * 0.3f}, {r.x + r.w - 2, r.y + r.h * 0.3f}, kSteelDark, 2);
  add(out, handleBar({r.x + r.w * 0.82f, r.y + r.h * 0.08f, r.w * 0.07f, r.h * 0.16f}));
  add(out, handleBar({r.x + r.w * 0.82f, r.y + r.h * 0.36f, r.w * 0.07f, r.h * 0.3f}));
  // A fridge magnet or two.
  ellipse(out, part(r, 0.2f, 0.45f, 0.1f, 0.055f), roomPalette().accent);
  rect(out, part(r, 0.35f, 0.5f, 0.14f, 0.07f), 0xF7D154);
  return out;
}

rt::Look fridgeOpenBody(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.06f, kEnamel, kSteelDark, 2);
  // The margin comes from the width and is the same on all sides, so the tall body does not get a
  // thicker edge at top and bottom.
  const rt::Rect in = inset(r, r.w * 0.07f);
  rect(out, in, 0xEAF6FB, mix(kSteelDark, kWhite, 0.3f), 1.5f);
  faint(out, rt::PrimKind::Ellipse, part(in, 0.2f, 0, 0.6f, 0.2f), kWhite, 0.8f);
  line(out, {in.x, in.y + in.h * 0.28f}, {in.x + in.w, in.y + in.h * 0.28f}, kSteelDark, 2);
  // The carton and the orange jar end at 46 per cent, right on the first of these shelves. The
  // stretch down to the second, at 66 per cent, stays bare, because fridgeView lays the chocolate
  // there as a hotspot only while it has not been taken.
  for (float fy : {0.46f, 0.66f}) rect(out, {in.x, in.y + in.h * fy, in.w, 4}, 0xB8D4E0);
  // A milk carton and a jar, so the shelves are not bare.
  rect(out, part(in, 0.1f, 0.32f, 0.14f, 0.14f), kWhite, kSteelDark, 1);
  roundRect(out, part(in, 0.62f, 0.34f, 0.18f, 0.12f), 4, 0xE0814A, kSteelDark, 1);
  roundRect(out, part(in, 0.3f, 0.7f, 0.4f, 0.24f), 6, 0xA9D18E, kSteelDark, 1);
  return out;
}

rt::Look fridgeDoorLook(rt::Rect r) {
  // Expects the fridge's rectangle, not the door's, and works out the door itself. fridgeView
  // gives the same kFridge to fridgeDoorOpen for the tap area, so picture and tap area agree: both
  // at x 482, 105.8 wide.
  const rt::Rect d = fridgeDoorOpen(r);
  rt::Look out;
  // The edge at the hinge, on the left, has the full height and the free edge loses 5 per cent at
  // the top and bottom, which makes the door seem turned away.
  polygon(out, {{d.x, d.y}, {d.x + d.w, d.y + d.h * 0.05f}, {d.x + d.w, d.y + d.h * 0.95f}, {d.x, d.y + d.h}}, kEnamel,
          kSteelDark, 2);
  for (float fy : {0.35f, 0.6f, 0.82f})
    rect(out, {d.x + d.w * 0.12f, d.y + d.h * fy, d.w * 0.76f, d.h * 0.05f}, 0xB8D4E0, kSteelDark, 1);
  return out;
}

rt::Look closetShut(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  // The frame is 4 per cent of the width but at least 3, a limit that matters for closets narrower
  // than 75.
  const rt::Rect leaf = inset(r, std::max(3.0f, r.w * 0.04f));
  rect(out, leaf, p.wood, mix(p.wood, p.woodDark, 0.5f), 1.5f);
  const rt::Rgb panel = mix(p.wood, p.woodDark, 0.2f);
  rect(out, part(leaf, 0.14f, 0.06f, 0.72f, 0.4f), panel, mix(p.wood, p.woodDark, 0.5f), 1.5f);
  rect(out, part(leaf, 0.14f, 0.52f, 0.72f, 0.42f), panel, mix(p.wood, p.woodDark, 0.5f), 1.5f);
  // The keyhole the key from the cake opens.
  const float k = std::max(3.0f, leaf.w * 0.06f);
  const rt::Point c{leaf.x + leaf.w * 0.88f, leaf.y + leaf.h * 0.5f};
  // Plate, round hole and slit are all measured in k from the centre c. The hole ends 0.1 k above
  // c and the slit starts 0.3 k above it, so they overlap and read as one opening.
  roundRect(out, {c.x - k, c.y - k * 1.6f, k * 2, k * 3.2f}, k * 0.6f, kGold, kGoldDark, 1);
  ellipse(out, {c.x - k * 0.4f, c.y - k * 0.9f, k * 0.8f, k * 0.8f}, kBlack);
  rect(out, {c.x - k * 0.2f, c.y - k * 0.3f, k * 0.4f, k * 1.1f}, kBlack);
  return out;
}

// Swings to the left, unlike the fridge's door: it starts 36 per cent of the width outside r and
// is 34 per cent wide, leaving a gap of 2. For kCloset that is x 156.4 to 244.8, beside the body's
// edge at 250.
rt::Rect closetDoorOpen(rt::Rect r) { return {r.x - r.w * 0.36f, r.y + 4, r.w * 0.34f, r.h - 8}; }

rt::Look closetOpenBody(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, r, p.woodDark);
  const rt::Rect in = inset(r, r.w * 0.05f);
  rect(out, in, mix(p.wood, p.woodDark, 0.6f));
  // What stands here ends on a shelf: the jars at 16 + 14 = 30 per cent, the red box at 66 + 16 =
  // 82. The middle shelf gets nothing, since the chocolate belongs there and is placed by
  // closetView when it is still to be had.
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
  // The hinge is on the right here, so the shorter edge is the left one. The raised panel follows
  // the same slant, which is why its corners are given singly and not through part().
  polygon(out, {{d.x, d.y + d.h * 0.05f}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h * 0.95f}}, p.wood,
          p.woodDark, 2);
  polygon(out,
          {{d.x + d.w * 0.2f, d.y + d.h * 0.12f},
           {d.x + d.w * 0.8f, d.y + d.h * 0.08f},
           {d.x + d.w * 0.8f, d.y + d.h * 0.46f},
           {d.x + d.w * 0.2f, d.y + d.h * 0.47f}},
          mix(p.wood, p.woodDark, 0.2f));
  return out;
}

// The small three-wheel lock on the upper drawer, showing its starting digits.
rt::Look drawerLock(rt::Rect front, std::string_view digits) {
  rt::Look out;
  // Sizes follow the front: 44 per cent of its height, at least 18, and 2.4 times as wide as high.
  // A shut front 100 high in the close-up gives a lock of 105.6 by 44, with three cells of (105.6
  // - 8) / 3, about 32.5 each.
  const float h = std::max(18.0f, front.h * 0.44f), w = h * 2.4f;
  const rt::Rect panel{front.x + (front.w - w) / 2, front.y + (front.h - h) / 2, w, h};
  roundRect(out, panel, 5, 0x3A3F45, kBlack, 1.5f);
  const float cw = (w - 8) / 3;
  for (int i = 0; i < 3; ++i) {
    const rt::Rect c{panel.x + 4 + static_cast<float>(i) * cw, panel.y + 3, cw - 3, h - 6};
    roundRect(out, c, 3, kEnamel);
    // Small locks keep blank windows. In the main view the front is about 52 high and the lock
    // about 23, below the limit of 30; in the close-up it is 44 and the digits appear. Indexing a
    // string_view is unchecked, so digits must hold three characters, which checkContent has made
    // sure of by then.
    if (h >= 30)
      text(out, c, std::string(1, digits[static_cast<std::size_t>(i)]), std::min(c.h * 0.8f, 24.0f), 0x222222);
  }
  return out;
}

// A drawer's front with its knob; the upper one carries the lock.
rt::Look drawerFrontLook(rt::Rect f, bool locked, std::string_view digits) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, f, p.wood, p.woodDark, 2);
  rect(out, inset(f, std::max(3.0f, f.h * 0.08f)), mix(p.wood, kWhite, 0.08f));
  // digits are read just when locked is set; for the lower drawer they are passed along unused.
  // The lock sits in the middle and the knobs at 12 and 88 per cent, so they keep clear of it.
  if (locked) add(out, drawerLock(f, digits));
  const float k = std::max(6.0f, f.h * 0.16f);
  ellipse(out, {f.x + f.w * 0.12f - k / 2, f.y + f.h / 2 - k / 2, k, k}, kSteel, kSteelDark, 1);
  ellipse(out, {f.x + f.w * 0.88f - k / 2, f.y + f.h / 2 - k / 2, k, k}, kSteel, kSteelDark, 1);
  return out;
}

// The inside of a pulled-out drawer, seen from above, where its front stood.
rt::Look drawerInside(rt::Rect where) {
  const Palette& p = roomPalette();
  rt::Look out;
  rect(out, where, mix(p.wood, p.woodDark, 0.55f));
  rect(out, inset(where, 8), mix(p.wood, kWhite, 0.25f));
  return out;
}

rt::Look ovenBody(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, r.w * 0.04f, kSteel, kSteelDark, 2);
  // The control panel takes the top 3 to 19 per cent. Doors are laid on separately and have to
  // start below it: the main view puts its door at 22 per cent.
  const rt::Rect panel = part(r, 0.04f, 0.03f, 0.92f, 0.16f);
  rect(out, panel, 0x3A3F45);
  for (int i = 0; i < 4; ++i) {
    const float s = panel.h * 0.62f;
    // Knobs begin at 12, 32, 52 and 72 per cent of the panel. Their size comes from the panel's
    // height, so a flatter and wider panel spreads them further apart; the last must end before
    // the clock at 88.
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
  // Given the door's own rectangle, in contrast to the fridge and closet door looks. The main view
  // passes a part of the small oven, the close-up kOvenDoor.
  roundRect(out, d, d.w * 0.03f, kSteel, kSteelDark, 2);
  roundRect(out, part(d, 0.1f, 0.2f, 0.8f, 0.62f), 6, kOvenGlass, kBlack, 1.5f);
  faint(out, rt::PrimKind::RoundRect, part(d, 0.14f, 0.24f, 0.35f, 0.2f), kWhite, 0.12f, 4);
  add(out, handleBar(part(d, 0.1f, 0.05f, 0.8f, 0.08f)));
  return out;
}

rt::Look ovenInsideLook(rt::Rect in) {
  rt::Look out;
  rect(out, in, 0x2C2C2C, kBlack, 2);
  faint(out, rt::PrimKind::Rect, inset(in, 10), 0xF5A24A, 0.35f);
  // Two rails joined by rungs make the grid. The added 30 is a fixed distance that suits
  // kOvenInside: with y 128 and height 200 the rails lie at 268 and 274, where the chocolate is
  // laid across them.
  for (float fy : {0.55f, 0.58f})
    line(out, {in.x + 6, in.y + in.h * fy + 30}, {in.x + in.w - 6, in.y + in.h * fy + 30}, kSteel, 2);
  // Nine rungs, from 10 to 90 per cent. The bound of 0.95 lies half a step past the last one, so
  // the rounding that builds up in the float cannot add a rung or lose one.
  for (float fx = 0.1f; fx < 0.95f; fx += 0.1f)
    line(out, {in.x + in.w * fx, in.y + in.h * 0.55f + 30}, {in.x + in.w * fx, in.y + in.h * 0.58f + 30}, kSteel, 2);
  // The glowing element at the top.
  line(out, {in.x + 14, in.y + 14}, {in.x + in.w - 14, in.y + 14}, 0xFF6A2A, 4);
  return out;
}

rt::Look ovenDoorOpenLook(rt::Rect d) {
  rt::Look out;
  // Narrower by 14 at each end along the hinge and full width at the near edge, so the flap seems
  // to come towards the player. The handle is added last, along that near edge.
  polygon(out, {{d.x + 14, d.y}, {d.x + d.w - 14, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}}, kSteel, kSteelDark,
          2);
  polygon(
      out,
      {{d.x + 40, d.y + 10}, {d.x + d.w - 40, d.y + 10}, {d.x + d.w - 30, d.y + d.h - 16}, {d.x + 30, d.y + d.h - 16}},
      kOvenGlass);
  add(out, handleBar({d.x + d.w * 0.1f, d.y + d.h - 12, d.w * 0.8f, 10}));
  return out;
}

rt::Look plateRack(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  // Two shelves on brackets, plates standing on the upper one, cups on the lower one.
  const rt::Rect upper = part(r, 0, 0.42f, 1, 0.06f), lower = part(r, 0, 0.9f, 1, 0.06f);
  for (float fx : {0.04f, 0.92f}) rect(out, part(r, fx, 0.05f, 0.04f, 0.91f), p.woodDark);
  // Crockery ends where its shelf begins: plates at 4 + 38 = 42 per cent, cups at 68 + 22 = 90.
  // The fifth plate ends at 89 per cent, short of the bracket at 92.
  for (int i = 0; i < 5; ++i) {
    const rt::Rect pl = part(r, 0.1f + 0.16f * static_cast<float>(i), 0.04f, 0.15f, 0.38f);
    ellipse(out, pl, kEnamel, kSteelDark, 1.5f);
    ellipse(out, inset(pl, pl.w * 0.2f), i % 2 ? 0xA9D6E5 : 0xF4C6A5);
  }
  rect(out, upper, p.wood, p.woodDark, 1.5f);
  // The third cup ends at 62 per cent, which leaves the right of this shelf free. The coin in
  // rackView starts at about 70 per cent of kRack, so more cups would run into it.
  for (int i = 0; i < 3; ++i) {
    const rt::Rect cup = part(r, 0.1f + 0.2f * static_cast<float>(i), 0.68f, 0.12f, 0.22f);
    roundRect(out, cup, 4, i == 1 ? p.accent : 0x5FA8A0, kSteelDark, 1);
  }
  rect(out, lower, p.wood, p.woodDark, 1.5f);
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
  // The rim is 12 per cent of the bowl's height when small and 8 in the close-up. That makes about
  // 4.6 for a bowl 38 high and about 15 for one 186 high, where 12 per cent would look heavy.
  roundRect(out, inset(bowl, bowl.h * (closeUp ? 0.08f : 0.12f)), bowl.h * 0.16f, mix(kSteel, kSteelDark, 0.35f));
  ellipse(out, {bowl.x + bowl.w * 0.3f, bowl.y + bowl.h * 0.55f, bowl.h * 0.14f, bowl.h * 0.1f}, kSteelDark);
  return out;
}

rt::Look chefPortrait(rt::Rect r) {
  rt::Look out = pictureFrame(r, 0xF7E7C6, roomPalette());
  // Must get the same r as pictureFrame, since the figure is laid out in fractions of the canvas
  // and would otherwise slip over the frame.
  const rt::Rect c = frameCanvas(r);
  // A smiling cook in a tall white hat.
  ellipse(out, part(c, 0.14f, 0.7f, 0.72f, 0.3f), 0xFFFFFF, 0xB0B0B0, 1);
  rect(out, part(c, 0.14f, 0.85f, 0.72f, 0.15f), 0xFFFFFF);
  ellipse(out, part(c, 0.3f, 0.34f, 0.4f, 0.36f), 0xF0C8A0, 0x9A6B45, 1);
  // The hat reaches down to 36 per cent and the face starts at 34, so drawing it after the face
  // hides the top of the head. The puffed crown follows and covers the band's upper edge.
  roundRect(out, part(c, 0.3f, 0.08f, 0.4f, 0.28f), c.w * 0.06f, kWhite, 0xB0B0B0, 1);
  ellipse(out, part(c, 0.24f, 0.04f, 0.52f, 0.16f), kWhite, 0xB0B0B0, 1);
  ellipse(out, part(c, 0.39f, 0.46f, 0.05f, 0.05f), 0x2B2B2B);
  ellipse(out, part(c, 0.56f, 0.46f, 0.05f, 0.05f), 0x2B2B2B);
  line(out, {c.x + c.w * 0.42f, c.y + c.h * 0.58f}, {c.x + c.w * 0.58f, c.y + c.h * 0.58f}, 0x9A3B2B,
       std::max(1.5f, c.w * 0.02f));
  // A moustache, the cook's pride.
  ellipse(out, part(c, 0.38f, 0.53f, 0.24f, 0.04f), 0x5A3A22);
  return out;
}

rt::Look kitchenTable(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {r.x - 10, r.y + r.h - 12, r.w + 20, 20}, kBlack, 0.18f);
  // The board is the top 16 per cent of r, and legs and apron hang from its lower edge. For kTable
  // it starts at 250; the cake's plate ends at 252 and so rests on it.
  const float top = r.h * 0.16f, leg = r.w * 0.05f;
  for (float fx : {0.04f, 0.91f}) rect(out, {r.x + r.w * fx, r.y + top, leg, r.h - top}, p.woodDark);
  rect(out, {r.x + r.w * 0.08f, r.y + top, r.w * 0.84f, r.h * 0.12f}, mix(p.wood, p.woodDark, 0.4f));
  roundRect(out, {r.x, r.y, r.w, top}, 4, p.wood, p.woodDark, 2);
  // A checked cloth runner down the middle.
  rect(out, {r.x + r.w * 0.3f, r.y + 2, r.w * 0.4f, top - 4}, 0xE8E2D2);
  return out;
}

rt::Look chair(rt::Rect r) {
  const Palette& p = roomPalette();
  rt::Look out;
  faint(out, rt::PrimKind::Ellipse, {r.x, r.y + r.h - 12, r.w, 16}, kBlack, 0.18f);
  const float leg = std::max(4.0f, r.w * 0.08f);
  rect(out, {r.x + r.w * 0.08f, r.y, leg, r.h}, p.woodDark);
  // The right post comes in two pieces. The upper half goes in before the slats so that they lie
  // over it; the lower half follows the seat. Both use the same x and must be moved together.
  rect(out, {r.x + r.w * 0.84f, r.y, leg, r.h * 0.5f}, p.woodDark);
  for (float fy : {0.1f, 0.22f, 0.34f})
    rect(out, {r.x + r.w * 0.08f, r.y + r.h * fy, r.w * 0.84f, leg}, p.wood, p.woodDark, 1);
  roundRect(out, part(r, 0, 0.48f, 1, 0.08f), 3, p.wood, p.woodDark, 1.5f);
  rect(out, {r.x + r.w * 0.84f, r.y + r.h * 0.5f, leg, r.h * 0.5f}, p.woodDark);
  rect(out, {r.x + r.w * 0.3f, r.y + r.h * 0.55f, leg * 0.8f, r.h * 0.4f}, mix(p.woodDark, kBlack, 0.2f));
  rect(out, {r.x + r.w * 0.62f, r.y + r.h * 0.55f, leg * 0.8f, r.h * 0.4f}, mix(p.woodDark, kBlack, 0.2f));
  roundRect(out, part(r, 0.02f, 0.42f, 0.96f, 0.08f), 4, p.fabric);
  return out;
}

// A round cake on its plate; cut, a wedge is gone and what it hid shows in the sponge.
rt::Look cake(rt::Rect r, bool cut) {
  rt::Look out;
  // The plate is the lowest 30 per cent and the body ends at 84 per cent, so the cake stands well
  // on it. A cylinder is made of a block with an ellipse at each end, every ellipse 36 per cent of
  // the body's height.
  ellipse(out, part(r, 0, 0.7f, 1, 0.3f), kEnamel, kSteelDark, 2);
  const rt::Rect body = part(r, 0.1f, 0.22f, 0.8f, 0.62f);
  const float capH = body.h * 0.36f;
  rect(out, {body.x, body.y + capH / 2, body.w, body.h - capH}, kCakePink);
  ellipse(out, {body.x, body.y + body.h - capH, body.w, capH}, kCakePink, mix(kCakePink, kBlack, 0.2f), 1.5f);
  // Paints the block again, 1 narrower at each side, to cover the upper half of the outline that
  // the bottom ellipse has just drawn across the cake. Without it a curved line would run through
  // the icing.
  rect(out, {body.x + 1, body.y + capH / 2, body.w - 2, body.h - capH}, kCakePink);
  ellipse(out, {body.x, body.y, body.w, capH}, kCream, mix(kCakePink, kBlack, 0.2f), 1.5f);
  // Cream dots and cherries round the top.
  for (int i = 0; i < 7; ++i) {
    // Seven from 10 to 88 per cent, the odd ones 6 lower, which gives a zigzag. They are 14 across
    // whatever the size of the cake.
    const float fx = 0.1f + 0.13f * static_cast<float>(i);
    ellipse(out, {body.x + body.w * fx - 6, body.y + capH * 0.35f - 6 + (i % 2) * 6, 14, 14}, 0xD2223A);
  }
  if (cut) {
    // A wedge cut from the front, down to the plate: the cut faces in sponge and jam, and the
    // slice lying beside the cake.
    const float cx = body.x + body.w / 2, topY = body.y + capH / 2;
    // Traced for kCake: the body is {226, 165, 288, 155}, so the cut runs from x 306.6 to 439.1,
    // its front edge lies at about 218 and its bottom at about 306. The jam, halfway between, is
    // at 262, level with the top of kCakeKey. The key itself is added by cakeView.
    const float l = body.x + body.w * 0.28f, rr = body.x + body.w * 0.74f;
    const float front = body.y + capH * 0.95f, bottom = body.y + body.h - capH * 0.25f;
    const rt::Rgb crumb = mix(kSponge, kBlack, 0.3f);
    // A five-cornered shape goes down first in sponge, then its upper triangle is painted over in
    // cream. What stays sponge is the upright face between front and bottom, where the jam line
    // and later the key are laid.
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
  // In the close-up the bare plate is enough, because slotView puts the card slot and the coin
  // slot on it as separate looks. Drawing the small ones as well would show them twice.
  if (closeUp) return out;
  // In the door, small: a card slot over a coin slot.
  rect(out, part(r, 0.15f, 0.2f, 0.7f, 0.08f), kBlack);
  rect(out, part(r, 0.42f, 0.55f, 0.16f, 0.2f), kBlack);
  ellipse(out, part(r, 0.3f, 0.82f, 0.4f, 0.1f), kGold);
  return out;
}

rt::Look doorWithSlot(rt::Rect r) {
  const Palette& p = roomPalette();
  // Takes the rectangle of the whole door and finds the leaf itself; passing a leaf would shrink
  // it a second time. The frame is not drawn, so a caller has to paint it beforehand with door().
  rt::Look out = doorLeafLook(r, p);
  const rt::Rect leaf = doorLeaf(r);
  add(out, slotPanel({leaf.x + leaf.w * 0.66f, leaf.y + leaf.h * 0.4f, leaf.w * 0.26f, leaf.h * 0.22f}, false));
  return out;
}

rt::Look roomDoor(rt::Rect r) {
  // Frame and plain leaf first, then the leaf with its slot panel over the plain one. Used in the
  // main view, where frame and leaf form a single hotspot.
  rt::Look out = door(r, roomPalette());
  add(out, doorWithSlot(r));
  return out;
}

// ---- the clue ----------------------------------------------------------------------------

void checkContent(const Room5Content& c) {
  // The order of the tests matters: length and characters come first, because the loop below reads
  // three characters from both strings without any check.
  auto digits = [](std::string_view s) {
    return s.size() == 3 && std::all_of(s.begin(), s.end(), [](char d) { return d >= '0' && d <= '9'; });
  };
  if (!digits(c.lockStart) || !digits(c.lockCombination))
    throw std::invalid_argument("room 5's drawer lock has three wheels of digits: start \"" + std::string(c.lockStart) +
                                "\", combination \"" + std::string(c.lockCombination) + "\"");
  // Wheels turn upwards, so a digit can be reached without wrapping when it is no lower than its
  // start. With start 275 and combination 391, wheel 3 would have to go from 5 to 1, and the
  // exception names that wheel. Wheels are counted from 1, as in lockbtn1_5.
  for (std::size_t i = 0; i < 3; ++i)
    if (c.lockCombination[i] < c.lockStart[i])
      throw std::invalid_argument("room 5's wheel " + std::to_string(i + 1) + " would have to wrap past 9 to reach " +
                                  std::string(1, c.lockCombination[i]));
  // Single wheels may stand right from the start, as with 000 and 003, but not all three.
  if (c.lockCombination == c.lockStart) throw std::invalid_argument("room 5's lock would stand open as placed");
}

// ---- screens -----------------------------------------------------------------------------

rt::NodeDef backHotspot(std::string_view name) { return rt::hotspot(name, kBackButton, backButton(kBackButton)); }

// Gives the numbered screen its caption and background and empties its list of things, so a view
// starts from nothing even if the screen was filled before. The background is moved in: a view
// that passed std::move(bg) must add later pieces to s.background, because bg no longer holds the
// picture.
rt::ScreenDef& begin(rt::Stage& stage, int n, std::string_view caption, rt::Look background) {
  rt::ScreenDef& s = stage.screen(n);
  s.caption = caption;
  s.background = std::move(background);
  s.things.clear();
  return s;
}

void mainView(rt::Stage& stage, const Room5Content& c) {
  const Palette& p = roomPalette();
  // The scenery that no tap should reach goes in here: counter top, middle unit, clock and
  // shadows. kMainCounter is painted just as a strip 16 high, since the units below it carry their
  // own fronts.
  rt::Look bg = roomWalls(kMainFloorY, 150);
  // The counter the oven, the sink and the drawers stand in, and the clock over the drawers.
  rect(bg, {kMainCounter.x, kMainCounter.y, kMainCounter.w, 16}, 0x8C9A94, 0x56635D, 1.5f);
  rect(bg, kMainUnder, p.wood, p.woodDark, 1.5f);
  add(bg, handleBar({kMainUnder.x + kMainUnder.w * 0.4f, kMainUnder.y + 12, kMainUnder.w * 0.2f, 6}));
  ellipse(bg, {500, 64, 72, 72}, kWhite, p.ink, 3);
  // Both hands start at (536, 100), the middle of the 72-wide dial at (500, 64), and must move
  // with it.
  line(bg, {536, 100}, {536, 76}, p.ink, 3);
  line(bg, {536, 100}, {552, 108}, p.ink, 3);
  add(bg, shadow({kMainDoor.x - 6, kMainDoor.y + kMainDoor.h - 6, kMainDoor.w + 12, 14}));
  add(bg, shadow({kMainFridge.x - 4, kMainFridge.y + kMainFridge.h - 8, kMainFridge.w + 8, 14}));
  rt::ScreenDef& s = begin(stage, 115, "Kitchen", std::move(bg));

  rt::Look drawers;
  rect(drawers, kMainDrawers, p.woodDark);
  // Both fronts and the chest behind them form one look for one hotspot; the drawers are told
  // apart in the close-up. The fractions leave the dark chest visible as a frame and as a bar
  // between 47 and 53 per cent.
  add(drawers, drawerFrontLook(part(kMainDrawers, 0.05f, 0.05f, 0.9f, 0.42f), true, c.lockStart));
  add(drawers, drawerFrontLook(part(kMainDrawers, 0.05f, 0.53f, 0.9f, 0.42f), false, c.lockStart));
  rt::Look oven = ovenBody(kMainOven);
  add(oven, ovenDoorShut(part(kMainOven, 0.06f, 0.22f, 0.88f, 0.74f)));
  rt::Look door = roomDoor(kMainDoor);
  // Table, cake and chair are one hotspot and share out kMainTable: the table has the left 74 per
  // cent and starts 26 lower to make room for the cake, and the chair begins at 76 per cent with
  // the full height.
  rt::Look table = kitchenTable({kMainTable.x, kMainTable.y + 26, kMainTable.w * 0.74f, kMainTable.h - 26});
  add(table, cake({kMainTable.x + 40, kMainTable.y, 80, 36}, false));
  add(table, chair({kMainTable.x + kMainTable.w * 0.76f, kMainTable.y, kMainTable.w * 0.24f, kMainTable.h}));

  s.things = {
      rt::hotspot("rack_5", kMainRack, plateRack(kMainRack)),
      rt::hotspot("sink_5", kMainSink, sinkLook(kMainSink, false)),
      rt::hotspot("closet1_5", kMainCloset, closetShut(kMainCloset)),
      rt::hotspot("drwrs1_5", kMainDrawers, std::move(drawers)),
      rt::hotspot("oven1_5", kMainOven, std::move(oven)),
      rt::hotspot("door1_5", kMainDoor, std::move(door)),
      rt::hotspot("fridge1_5", kMainFridge, fridgeShut(kMainFridge)),
      rt::hotspot("portrait_5", kMainPortrait, chefPortrait(kMainPortrait)),
      rt::hotspot("table1_5", kMainTable, std::move(table)),
      rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)),
  };
}

void fridgeView(rt::Stage& stage, int n, std::string_view caption, bool open, bool chocThere) {
  rt::Look bg = roomWalls(400, 210);
  add(bg, shadow({kFridge.x - 10, kFridge.y + kFridge.h - 10, kFridge.w + 20, 20}));
  add(bg, pictureFrame({70, 60, 110, 90}, 0xFFE9B0, roomPalette()));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  // chocThere counts only when the fridge is open; shut, it is ignored and the whole fridge is the
  // hotspot that opens it.
  if (!open) {
    s.things.push_back(rt::hotspot("openfridge_5", kFridge, fridgeShut(kFridge)));
    return;
  }
  // The open body belongs to the background, so just the door and the chocolate answer a tap. The
  // bar is drawn a little smaller than its area, which keeps the foil that sticks out inside it.
  add(s.background, fridgeOpenBody(kFridge));
  if (chocThere) s.things.push_back(rt::hotspot("getchoc1_5", kFridgeChoc, chocolateBar(inset(kFridgeChoc, 4), 4)));
  s.things.push_back(rt::hotspot("closefridge_5", fridgeDoorOpen(kFridge), fridgeDoorLook(kFridge)));
}

void portraitView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(440);
  add(bg, chefPortrait(kPortrait));
  // The little shelf under the portrait.
  rect(bg, {kPortrait.x + 40, kPortraitCoin.y + kPortraitCoin.h - 6, kPortrait.w - 80, 10}, p.wood, p.woodDark, 1.5f);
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
  // With the chair in place nothing else at that spot can be tapped, and clothThere is not looked
  // at: a cloth on the floor does not show until the chair is moved.
  if (!chairMoved) {
    s.things.push_back(rt::hotspot("chair_5", kChairIn, chair(kChairIn)));
    return;
  }
  // While the cloth lies there the chair is mere picture, so the cloth is what can be tapped. Once
  // it is gone the same chair, in the same place, becomes a hotspot under a name of its own.
  if (clothThere) {
    s.things.push_back(rt::hotspot("getcloth_5", kCloth, cloth(inset(kCloth, 2))));
    add(s.background, chair(kChairOut));
  } else {
    s.things.push_back(rt::hotspot("chair2_5", kChairOut, chair(kChairOut)));
  }
}

void cakeView(rt::Stage& stage, int n, std::string_view caption, bool cut, bool keyThere) {
  rt::Look bg = roomWalls(470);
  // The table top fills the picture from 300 down and covers the skirting and the floor line that
  // roomWalls drew at 470.
  rect(bg, {0, 300, rt::kStageWidth, 180}, roomPalette().wood);
  line(bg, {0, 300}, {rt::kStageWidth, 300}, roomPalette().woodDark, 3);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  // Looks and lies the same as on the other close-ups; the name alone tells this button apart, and
  // the lock and slot screens have names of their own as well.
  s.things.push_back(backHotspot("back_btn13"));
  if (!cut) {
    s.things.push_back(rt::hotspot("cutcake_5", kCake, cake(kCake, false)));
    return;
  }
  add(s.background, cake(kCake, true));
  // Laid over the cut sponge and not drawn by cake(), so the same cut cake serves both with the
  // key and without it.
  if (keyThere) s.things.push_back(rt::hotspot("getkey_5", kCakeKey, bigKey(kCakeKey)));
}

void closetView(rt::Stage& stage, int n, std::string_view caption, bool open, bool chocThere) {
  rt::Look bg = roomWalls(420);
  add(bg, shadow({kCloset.x - 10, kCloset.y + kCloset.h - 10, kCloset.w + 20, 20}));
  add(bg, pottedPlant({580, 250, 100, 170}, roomPalette()));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  // Works like the fridge: shut, the whole closet opens and chocThere is ignored; open, the body
  // is background, and the swung door closes it again.
  if (!open) {
    s.things.push_back(rt::hotspot("opencloset_5", kCloset, closetShut(kCloset)));
    return;
  }
  add(s.background, closetOpenBody(kCloset));
  s.things.push_back(rt::hotspot("closecloset_5", closetDoorOpen(kCloset), closetDoorLook(kCloset)));
  if (chocThere) s.things.push_back(rt::hotspot("getchoc2_5", kClosetChoc, chocolateBar(inset(kClosetChoc, 4), 4)));
}

// The chest of drawers; `open` is 0 (both shut), 1 (the locked upper one) or 2 (the lower one).
void drawersView(rt::Stage& stage, int n, std::string_view caption, int open, bool itemThere, const Room5Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(360, 40);
  add(bg, shadow({kChest.x - 10, kChest.y + kChest.h - 10, kChest.w + 20, 20}));
  rect(bg, kChest, p.woodDark);
  rect(bg, {kChest.x - 10, kChest.y - 12, kChest.w + 20, 14}, 0x8C9A94, 0x56635D, 1.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  // Captures by reference, which is fine because it is called within this function and not kept.
  auto front = [&](rt::Rect r, bool locked) { return drawerFrontLook(r, locked, c.lockStart); };
  // The upper front is there when both drawers are shut and when the lower one is out. With the
  // upper one out, its pulled-out front covers the lower drawer, so no shut front is placed at
  // all.
  if (open != 1) s.things.push_back(rt::hotspot("opendrwr1_5", kDrawer1, front(kDrawer1, true)));
  if (open == 0) {
    s.things.push_back(rt::hotspot("opendrwr2_5", kDrawer2, front(kDrawer2, false)));
    return;
  }
  const rt::Rect shutFront = open == 1 ? kDrawer1 : kDrawer2;
  const rt::Rect out = open == 1 ? kDrawer1Out : kDrawer2Out;
  // The inside fills the height from the shut front's top to the pulled-out front's top: 184 - 80
  // = 104 for the upper drawer and 300 - 196 = 104 for the lower. Card and knife must lie within
  // that strip, 80 to 184 or 196 to 300.
  add(s.background, drawerInside({shutFront.x, shutFront.y, shutFront.w, out.y - shutFront.y}));
  s.things.push_back(rt::hotspot("closedrwr_5", out, front(out, open == 1)));
  if (!itemThere) return;
  // What a drawer holds depends on which one it is: the card in the locked upper one, the knife in
  // the lower.
  if (open == 1)
    s.things.push_back(rt::hotspot("getcard_5", kCard, card(kCard)));
  else
    s.things.push_back(rt::hotspot("getknife_5", kKnife, knife(kKnife)));
}

rt::Rect wheelRect(int k) {
  // k counts from 1 to 3. The row is 3 * 130 + 2 * 24 = 438 wide and is centred in the space left
  // of the item bar, not on the whole stage; the next wheel stands 154 further right.
  const float left = (kItemBar.x - (3 * kWheelW + 2 * kWheelGap)) / 2;
  return {left + static_cast<float>(k - 1) * (kWheelW + kWheelGap), kWheelTop, kWheelW, kWheelH};
}

void lockView(rt::Stage& stage, const Room5Content& c) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470);
  // The upper drawer's front, close up, with the lock's plate.
  rect(bg, {60, 40, 610, 380}, p.wood, p.woodDark, 3);
  // Worked out from the first and third wheel so that it follows them: 26 beyond the row on either
  // side, 438 + 52 = 490 wide. It starts 40 above the wheels, for the heading, and ends 30 below
  // them.
  const rt::Rect plate{wheelRect(1).x - 26, kWheelTop - 40, wheelRect(3).x + kWheelW + 26 - (wheelRect(1).x - 26),
                       kWheelH + 70};
  roundRect(bg, plate, 18, 0x3A3F45, kBlack, 3);
  text(bg, {plate.x, plate.y + 4, plate.w, 30}, "Drawer lock", 22, kEnamel, rt::Align::Centre, true);
  rt::ScreenDef& s = begin(stage, 135, "Drawer lock", std::move(bg));
  s.things.push_back(backHotspot("back_btn14"));
  const rt::TextStyle digits{.fontSize = 72, .ink = 0x222222, .align = rt::Align::Centre, .bold = true};
  for (int k = 1; k <= 3; ++k) {
    const rt::Rect w = wheelRect(k);
    rt::Look wheel;
    roundRect(wheel, w, 14, kSteel, kSteelDark, 2);
    // The window for the digit, 106 by 120. The display below is given the same rectangle, and the
    // two must stay alike or the digit leaves its window.
    roundRect(wheel, {w.x + 12, w.y + 40, w.w - 24, w.h - 80}, 10, kEnamel, kSteelDark, 2);
    // The step arrow: each tap turns the wheel one digit on.
    polygon(wheel, {{w.x + w.w / 2, w.y + 8}, {w.x + w.w / 2 + 18, w.y + 30}, {w.x + w.w / 2 - 18, w.y + 30}},
            0x3A3F45);
    for (float dy : {w.h - 30.0f, w.h - 22.0f, w.h - 14.0f})
      line(wheel, {w.x + 24, w.y + dy}, {w.x + w.w - 24, w.y + dy}, kSteelDark, 2);
    // The whole wheel takes the tap, arrow and window included. Wheel numbers in the names count
    // from 1, while the digit is taken from position k - 1 of lockStart.
    s.things.push_back(rt::hotspot("lockbtn" + std::to_string(k) + "_5", w, std::move(wheel)));
    // Over the wheel, so it shows; a display takes no tap of its own, so the wheel gets it.
    s.things.push_back(rt::textDisplay("locktxt" + std::to_string(k) + "_5", {w.x + 12, w.y + 40, w.w - 24, w.h - 80},
                                       std::string(1, c.lockStart[static_cast<std::size_t>(k - 1)]), digits));
  }
}

// The oven: shut, or open with nothing, the two bars, or the melted chocolate and its coin.
enum class InOven { Shut, Empty, Bars, Melted };

void ovenView(rt::Stage& stage, int n, std::string_view caption, InOven what) {
  rt::Look bg = roomWalls(420, 20);
  // Worktop and side units close up round the oven: the worktop ends at 40, where the oven begins,
  // and the units end at 220 and start at 520, its left and right edges.
  rect(bg, {0, 26, rt::kStageWidth, 14}, 0x8C9A94, 0x56635D, 1.5f);
  rect(bg, {40, 40, 180, 380}, roomPalette().wood, roomPalette().woodDark, 2);
  rect(bg, {520, 40, 190, 380}, roomPalette().wood, roomPalette().woodDark, 2);
  add(bg, ovenBody(kOven));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (what == InOven::Shut) {
    s.things.push_back(rt::hotspot("openoven_5", kOvenDoor, ovenDoorShut(kOvenDoor)));
    return;
  }
  // Empty makes the whole inside a hotspot. With bars or melted chocolate the inside goes into the
  // background, and the chocolate's own rectangle takes the tap. The door that closes the oven is
  // there in all open states.
  rt::Look inside = ovenInsideLook(kOvenInside);
  if (what == InOven::Empty)
    s.things.push_back(rt::hotspot("oven2_5", kOvenInside, std::move(inside)));
  else
    add(s.background, inside);
  s.things.push_back(rt::hotspot("closeoven_5", kOvenDoorOpen, ovenDoorOpenLook(kOvenDoorOpen)));
  if (what == InOven::Bars) {
    // Each bar takes 48 per cent of the width, leaving 4 between them: 76.8 + 6.4 + 76.8 = 160.
    // They go into one look, so both are tapped as one, and they are drawn without foil.
    rt::Look bars = chocolateBar({kOvenChoc.x, kOvenChoc.y + 4, kOvenChoc.w * 0.48f, kOvenChoc.h - 8}, 3, false);
    add(bars, chocolateBar({kOvenChoc.x + kOvenChoc.w * 0.52f, kOvenChoc.y + 4, kOvenChoc.w * 0.48f, kOvenChoc.h - 8},
                           3, false));
    s.things.push_back(rt::hotspot("oven3_5", kOvenChoc, std::move(bars)));
  } else if (what == InOven::Melted) {
    s.things.push_back(rt::hotspot("oven4_5", kOvenChoc, meltedChocolate(kOvenChoc)));
  }
}

void rackView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  rt::Look bg = roomWalls(440, 0);
  add(bg, plateRack(kRack));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (coinThere) s.things.push_back(rt::hotspot("getcoin1_5", kRackCoin, coin(inset(kRackCoin, 6))));
}

void sinkView(rt::Stage& stage, int n, std::string_view caption, bool coinThere) {
  rt::Look bg = roomWalls(470, 0);
  rect(bg, {0, 230, rt::kStageWidth, 250}, 0x8C9A94, 0x56635D, 2);
  // kBasin is stretched upwards by 170 to make room for the tap, which gives {230, 80, 290, 300}.
  // The bowl takes 34 to 96 per cent of that height. It goes on after the worktop, which starts at
  // 230 and would otherwise cover most of it.
  add(bg, sinkLook({kBasin.x, kBasin.y - 170, kBasin.w, kBasin.h + 170}, true));
  // A sponge and a bottle of washing-up liquid by the sink.
  roundRect(bg, {560, 250, 80, 40}, 8, 0xF2D04A, 0x9A8420, 1.5f);
  roundRect(bg, {150, 150, 50, 110}, 10, 0x5FB85F, 0x2E6B2E, 1.5f);
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn12"));
  if (coinThere) s.things.push_back(rt::hotspot("getcoin2_5", kSinkCoin, coin(inset(kSinkCoin, 6))));
}

void doorView(rt::Stage& stage) {
  rt::Look bg = roomWalls(400);
  add(bg, shadow({kDoor.x - 10, kDoor.y + kDoor.h - 8, kDoor.w + 20, 16}));
  // The frame is background and the leaf a hotspot over it. Both start from kDoor, so the leaf
  // lands exactly in its frame.
  add(bg, door(kDoor, roomPalette()));
  add(bg, pictureFrame({60, 90, 110, 140}, 0xCFE6F2, roomPalette()));
  rt::ScreenDef& s = begin(stage, 145, "Door", std::move(bg));
  s.things = {backHotspot("back_btn12"), rt::hotspot("opendoor_5", doorLeaf(kDoor), doorWithSlot(kDoor))};
}

rt::Look coinSlotLook(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 10, 0x3A3F45, kBlack, 2);
  // Ends 44 above the lower edge. The coins start 40 above that edge, so 4 stay free between slot
  // and coins.
  roundRect(out, {r.x + r.w / 2 - 10, r.y + 14, 20, r.h - 58}, 6, kBlack);
  // Four coins drawn under the slot: it takes all four at once.
  for (int i = 0; i < 4; ++i)
    add(out, coin({r.x + 10 + static_cast<float>(i) * (r.w - 20) / 4, r.y + r.h - 40, (r.w - 20) / 4, 34}));
  return out;
}

rt::Look cardSlotLook(rt::Rect r) {
  rt::Look out;
  roundRect(out, r, 10, 0x3A3F45, kBlack, 2);
  rect(out, {r.x + 30, r.y + 24, r.w - 60, 14}, kBlack);
  // A small card below the slot shows what goes in.
  add(out, card({r.x + r.w / 2 - 40, r.y + 50, 80, 48}));
  return out;
}

void slotView(rt::Stage& stage, int n, std::string_view caption, bool cardIn) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(470);
  rect(bg, {120, 0, 500, 470}, p.wood, p.woodDark, 3);
  add(bg, slotPanel(kSlotPanel, true));
  rt::ScreenDef& s = begin(stage, n, caption, std::move(bg));
  s.things.push_back(backHotspot("back_btn15"));
  // With the card in, the slot moves into the background, so no second card can be offered. The
  // coin slot below stays a hotspot in both states.
  if (cardIn) {
    rt::Look slot;
    roundRect(slot, kCardSlot, 10, 0x3A3F45, kBlack, 2);
    rect(slot, {kCardSlot.x + 30, kCardSlot.y + 24, kCardSlot.w - 60, 14}, kBlack);
    // The card stands half in the slot.
    add(slot, card({kCardSlot.x + 70, kCardSlot.y - 20, kCardSlot.w - 140, 50}));
    // Paints the slot again over the card. The card reaches from 90 to 140 and the slot starts at
    // 134, so its lowest 6 units vanish and it seems to stick in the slot.
    rect(slot, {kCardSlot.x + 30, kCardSlot.y + 24, kCardSlot.w - 60, 14}, kBlack);
    ellipse(slot, {kCardSlot.x + kCardSlot.w - 40, kCardSlot.y + 60, 22, 22}, 0x4CD16A);
    add(s.background, slot);
  } else {
    s.things.push_back(rt::hotspot("insertcard_5", kCardSlot, cardSlotLook(kCardSlot)));
  }
  s.things.push_back(rt::hotspot("insertcoins_5", kCoinSlot, coinSlotLook(kCoinSlot)));
}

void doorOpenView(rt::Stage& stage) {
  const Palette& p = roomPalette();
  rt::Look bg = roomWalls(400);
  add(bg, pictureFrame({60, 90, 110, 140}, 0xCFE6F2, p));
  rect(bg, kDoor, p.woodDark);
  // The opening is the rectangle the leaf filled when shut, so this screen and the closed door's
  // line up when one follows the other.
  const rt::Rect way = doorLeaf(kDoor);
  rt::ScreenDef& s = begin(stage, 148, "Door (open)", std::move(bg));

  rt::Look beyond;
  rect(beyond, way, 0xFFF1CF);
  polygon(beyond,
          {{way.x, way.y + way.h * 0.72f},
           {way.x + way.w, way.y + way.h * 0.72f},
           {way.x + way.w, way.y + way.h},
           {way.x, way.y + way.h}},
          0xE9CFA0);
  faint(beyond, rt::PrimKind::Ellipse, inset(way, 6), kWhite, 0.25f);
  // Goes on after the pale glow, so that the glow does not wash it out.
  nextLevelSign(beyond, way, p);

  // The leaf swung into the room, its slot panel with it.
  const float nearX = way.x - 90;
  polygon(s.background, {{way.x, way.y}, {way.x, way.y + way.h}, {nearX, way.y + way.h}, {nearX, kDoor.y + 4}}, p.wood,
          mix(p.wood, p.woodDark, 0.55f), 2);
  polygon(s.background,
          {{way.x - 20, way.y + way.h * 0.4f},
           {way.x - 20, way.y + way.h * 0.6f},
           {nearX + 30, way.y + way.h * 0.62f},
           {nearX + 30, way.y + way.h * 0.38f}},
          0x4A5058);
  s.things = {backHotspot("back_btn12"), rt::hotspot("golevel6_5", way, std::move(beyond))};
}

}  // namespace

// Adds the clue to a state owned by the caller. The digits are checked at once, before the picture
// is added, so bad content throws here and not when the picture is made. The builder keeps sq as a
// copy but c as a reference: c must still exist whenever the builder runs, so do not pass a
// temporary.
void chocolateClue(rt::StateDef& cleanState, rt::Rect panel, const Room5Content& c) {
  checkContent(c);
  // Over the wiped bar of the close-up: the three digits pressed into it in wheel order, and a
  // small picture of the drawer's lock above them to say where they go.
  const rt::Rect view{panel.x + 16, panel.y + 44, panel.w - 32, panel.h - 58};
  const float side = std::min(view.w, view.h);
  const rt::Rect sq{view.x + (view.w - side) / 2, view.y + (view.h - side) / 2, side, side};
  cleanState.parts.push_back(
      rt::picture("chocclue_5", sq, rt::LookSource::later([sq, &c] {
                    // The digits take the middle of the square, from 30 to 80 per cent down, in
                    // three equal cells with 8 free at each side of a digit. They come from
                    // lockCombination, whereas the lock itself shows lockStart.
                    const rt::Rect bar = part(sq, 0.1f, 0.3f, 0.8f, 0.5f);
                    rt::Look look;
                    const float cell = bar.w / 3;
                    for (int i = 0; i < 3; ++i) {
                      const rt::Rect d{bar.x + static_cast<float>(i) * cell + 8, bar.y + 10, cell - 16, bar.h - 20};
                      roundRect(look, d, 10, kChocLight, kChocDark, 2);
                      text(look, d, std::string(1, c.lockCombination[static_cast<std::size_t>(i)]),
                           std::min(d.h * 0.8f, 64.0f), kCream, rt::Align::Centre, true);
                    }
                    // The lock's picture: a dark plate of three white windows.
                    const rt::Rect lock{sq.x + sq.w * 0.06f, sq.y + sq.h * 0.06f, 96, 40};
                    roundRect(look, lock, 6, 0x3A3F45, kBlack, 1.5f);
                    for (int i = 0; i < 3; ++i)
                      roundRect(look, {lock.x + 6 + static_cast<float>(i) * 29, lock.y + 6, 25, 28}, 3, kEnamel);
                    // The shaft runs 2 into the arrow's head, which starts at 38, so no gap shows
                    // between them.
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
  // Comes before the first screen is handed over, so wrong digits stop the room before any part of
  // it is registered.
  checkContent(c);
  // Pairs a screen number with the function that fills it. Where a view takes the number as an
  // argument it appears twice in a line, and the two must match; the main, lock and door views
  // carry theirs inside. The builders refer to stage and c, which must be alive when they run.
  later(stage, 115, [&] { mainView(stage, c); });
  // One function draws all states of a thing, one screen for each: shut, open with the item, open
  // without it. The flag for the item is false for the shut state, where it has no effect.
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
  // The number before the flag says which drawer is out: 0 for none, 2 for the lower with the
  // knife, 1 for the upper with the card. c goes along because the upper front shows the lock's
  // starting digits.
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
