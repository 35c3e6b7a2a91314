/*
 * Fills in two screens that share one layout: the menu room as background, a paper card over it
 * with its text, and a column of hotspots on the card. The rectangles are constants checked at
 * compile time, so a button moved off the card's column stops the build.
 */
#include "art/prompts.h"

#include "art/layout.h"
#include "art/menus.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rect kCard = kPromptCard;

constexpr rt::Rect kRateNow{60, 278, 260, 56};
constexpr rt::Rect kLater{60, 344, 260, 56};

constexpr rt::Rect kFeedback{60, 204, 260, 56};
constexpr rt::Rect kOtherGame{60, 272, 260, 56};
constexpr rt::Rect kEndMenu{60, 340, 260, 56};

// These checks hold the layout together. The lowest button ends at 344 + 56 = 400, which with 8 to
// spare is within the card's foot at 412; the stars have 16 free on either side.
static_assert(kRatingArea.inside(kCard) && kRateNow.inside(kMenuColumn) && kLater.inside(kMenuColumn));
static_assert(kFeedback.inside(kMenuColumn) && kOtherGame.inside(kMenuColumn) && kEndMenu.inside(kMenuColumn));
static_assert(kCard.inside(kMenuColumn) && kLater.y + kLater.h + 8 <= kCard.y + kCard.h);
static_assert(kRatingArea.x - kCard.x == kCard.x + kCard.w - kRatingArea.x - kRatingArea.w, "the stars centred");

}  // namespace

void ratePrompt(rt::ScreenDef& screen, const rt::WidgetClass& rating) {
  constexpr const Palette& p = kMenuPalette;
  screen.caption = "Enjoying the game?";
  screen.background = menuRoom(false);
  // The room has to be assigned before anything is drawn through bg, since the assignment replaces
  // the whole background.
  rt::Look& bg = screen.background;
  menuCard(bg, kCard);
  text(bg, {kCard.x, 34, kCard.w, 40}, "Enjoying the game?", 28, p.ink, rt::Align::Centre, true);
  line(bg, {70, 82}, {310, 82}, blend(p.paper, p.wood, 0.5f), 2);
  text(bg, {kCard.x, 96, kCard.w, 32}, "Rate Fourteen Rooms?", 24, p.ink, rt::Align::Centre, true);
  text(bg, {kCard.x, 134, kCard.w, 24}, "Four rooms done, ten to go.", 18, blend(p.ink, p.paper, 0.3f));
  text(bg, {kCard.x, 160, kCard.w, 24}, "Your stars help us a lot!", 18, blend(p.ink, p.paper, 0.3f));

  // The assignment replaces the whole list, so filling the same screen again leaves no doubles.
  screen.things = {
      rt::widgetNode("rating_mc", kRatingArea, rating),
      rt::hotspot("rate_btn", kRateNow, button(kRateNow, "Rate now")),
      rt::hotspot("later_btn", kLater, button(kLater, "Later")),
  };
}

void endScreen(rt::ScreenDef& screen) {
  constexpr const Palette& p = kMenuPalette;
  screen.caption = "The end";
  screen.background = menuRoom(true);
  rt::Look& bg = screen.background;
  menuCard(bg, kCard);
  text(bg, {kCard.x, 30, kCard.w, 40}, "Congratulations!", 30, p.ink, rt::Align::Centre, true);
  // The key's middle, 148 + 42 = 190, is also the card's: 20 + 170.
  add(bg, key({148, 78, 84, 28}, p.metal));
  text(bg, {kCard.x, 120, kCard.w, 30}, "You escaped all", 24, p.ink, rt::Align::Centre, true);
  text(bg, {kCard.x, 154, kCard.w, 30}, "fourteen rooms!", 24, p.ink, rt::Align::Centre, true);

  screen.things = {
      rt::hotspot("feedback_btn", kFeedback, button(kFeedback, "Rate the game")),
      rt::hotspot("tallowLink", kOtherGame, button(kOtherGame, "Our other game")),
      rt::hotspot("menu_btn", kEndMenu, button(kEndMenu, "Menu")),
  };
}

}  // namespace art
