/*
 * Fills in the rate prompt and the end screen, each in the same order: wall and door, card, words,
 * then the list of things to tap. The later layers rely on that order, since the card would cover
 * any words added before it. Both functions replace the background and the list outright, so
 * filling a screen again does not pile up parts. The places are fixed stage coordinates, checked
 * against the menu column at compile time.
 */
#include "assets/art/prompts.h"

#include "assets/art/layout.h"
#include "assets/art/props.h"

namespace art {

namespace {

// The rating widget's place; its class draws the stars there.
constexpr rt::Rect kRatingArea{40, 200, 320, 64};
constexpr rt::Rect kCard{20, 16, 340, 408};

// Buttons in a column start 68 apart, 56 of height and a gap of 12: 284 + 68 = 352.
constexpr rt::Rect kRateNow{60, 284, 260, 56};
constexpr rt::Rect kLater{60, 352, 260, 56};

constexpr rt::Rect kFeedback{60, 204, 260, 56};
constexpr rt::Rect kOtherGame{60, 272, 260, 56};
constexpr rt::Rect kEndMenu{60, 340, 260, 56};

// The rating class sets its stars by the same numbers as kRatingArea, so the two must be changed
// together. These checks prove containment only; they would not catch two buttons overlapping.
static_assert(kRatingArea.inside(kCard) && kRateNow.inside(kMenuColumn) && kLater.inside(kMenuColumn));
static_assert(kFeedback.inside(kMenuColumn) && kOtherGame.inside(kMenuColumn) && kEndMenu.inside(kMenuColumn));
static_assert(kCard.inside(kMenuColumn));

// The plain wall of the menus, with a door on the right: closed while there are rooms to go,
// open onto daylight at the end. The right half stays quiet, as the item bar may stand there.
rt::Look wallWithDoor(bool open) {
  const Palette& p = menuPalette();
  rt::Look out;
  rect(out, rt::kStage, p.wall);
  const rt::Rgb stripe = mix(p.wall, p.wood, 0.07f);
  for (float x = 20; x < rt::kStageWidth; x += 48) rect(out, {x, 0, 16, 440}, stripe);
  // The frame ends at 150 + 290 = 440, where the skirting begins, so the door stands on it.
  const rt::Rect frame{480, 150, 160, 290};
  if (open) {
    rect(out, {0, 440, rt::kStageWidth, 8}, p.wood);
    rect(out, {0, 448, rt::kStageWidth, 32}, p.floor);
    // The light goes over the floor but under the frame, and widens from 140 at the doorway to 300
    // at the stage's bottom.
    polygon(out, {{frame.x + 10, 440}, {frame.x + frame.w - 10, 440}, {frame.x + frame.w + 70, 480}, {frame.x - 70, 480}},
            0xFFF1C4);
    out.back().alpha = 0.6f;
    const rt::Rect way = doorLeaf(frame);
    rect(out, frame, p.woodDark);
    rect(out, way, 0xFFF3D2);
    rect(out, {way.x, way.y + way.h * 0.7f, way.w, way.h * 0.3f}, 0xBFDDA0);
    ellipse(out, {way.x + way.w * 0.5f, way.y + way.h * 0.12f, way.w * 0.3f, way.w * 0.3f}, 0xFFD166);
    // The upper half of this ellipse rises above the grass as a hill; the lower half merges with
    // it, being the same colour.
    ellipse(out, {way.x, way.y + way.h * 0.6f, way.w, way.h * 0.2f}, 0xBFDDA0);
    // The open leaf comes last, over the view; its far edge is shorter, which makes it look swung
    // away.
    polygon(out, {{way.x, way.y}, {way.x + 30, way.y + 14}, {way.x + 30, way.y + way.h - 8}, {way.x, way.y + way.h}}, p.wood);
  } else {
    rect(out, {0, 440, rt::kStageWidth, 8}, p.wood);
    rect(out, {0, 448, rt::kStageWidth, 32}, p.floor);
    add(out, door(frame, p));
  }
  line(out, {0, 448}, {rt::kStageWidth, 448}, p.woodDark, 1.5f);
  return out;
}

void card(rt::Look& out) {
  const Palette& p = menuPalette();
  roundRect(out, {kCard.x, kCard.y + 3, kCard.w, kCard.h}, 18, mix(p.wall, p.woodDark, 0.12f));
  roundRect(out, kCard, 18, p.paper, mix(p.wall, p.wood, 0.35f), 2);
}

}  // namespace

void ratePrompt(rt::ScreenDef& screen, const rt::WidgetClass& rating) {
  const Palette& p = menuPalette();
  screen.caption = "Enjoying the game?";
  screen.background = wallWithDoor(false);
  rt::Look& bg = screen.background;
  card(bg);
  text(bg, {kCard.x, 34, kCard.w, 40}, "Enjoying the game?", 28, p.ink, rt::Align::Centre, true);
  line(bg, {70, 82}, {310, 82}, mix(p.paper, p.wood, 0.5f), 2);
  text(bg, {kCard.x, 96, kCard.w, 32}, "Rate Fourteen Rooms?", 24, p.ink, rt::Align::Centre, true);
  // The count is fixed text, true only after the fourth of the fourteen rooms.
  text(bg, {kCard.x, 134, kCard.w, 24}, "Four rooms done, ten to go.", 18, mix(p.ink, p.paper, 0.3f));
  text(bg, {kCard.x, 160, kCard.w, 24}, "Your stars help us a lot!", 18, mix(p.ink, p.paper, 0.3f));

  screen.things = {
      rt::widgetNode("rating_mc", kRatingArea, rating),
      rt::hotspot("rate_btn", kRateNow, button(kRateNow, "Rate now")),
      rt::hotspot("later_btn", kLater, button(kLater, "Later")),
  };
}

void endScreen(rt::ScreenDef& screen) {
  const Palette& p = menuPalette();
  screen.caption = "The end";
  screen.background = wallWithDoor(true);
  rt::Look& bg = screen.background;
  card(bg);
  text(bg, {kCard.x, 30, kCard.w, 40}, "Congratulations!", 30, p.ink, rt::Align::Centre, true);
  // The box is exactly 3 to 1, the key's own proportions, and its centre, 148 + 42 = 190, is the
  // card's.
  add(bg, key({148, 78, 84, 28}, p.metal));
  text(bg, {kCard.x, 120, kCard.w, 30}, "You escaped all", 24, p.ink, rt::Align::Centre, true);
  text(bg, {kCard.x, 154, kCard.w, 30}, "fourteen rooms!", 24, p.ink, rt::Align::Centre, true);

  screen.things = {
      rt::hotspot("feedback_btn", kFeedback, button(kFeedback, "Rate the game")),
      rt::hotspot("tallowLink", kOtherGame, button(kOtherGame, "Try our other game")),
      rt::hotspot("menu_btn", kEndMenu, button(kEndMenu, "Menu")),
  };
}

}  // namespace art
