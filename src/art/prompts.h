// Art of the rate prompt (screen 113) and the end screen (screen 310).
#pragma once

#include "runtime/stage.h"

namespace art {

// The rate prompt's card, and the rating widget's place on it: the row of stars centred
// across the card, clear of its edges.
inline constexpr rt::Rect kPromptCard{20, 12, 340, 400};  // clear of the banner below it
inline constexpr rt::Rect kRatingArea{36, 200, 308, 64};

// rate_btn, later_btn and the rating widget (of class `rating`, placed without an instance
// name of the game's: "rating_mc") at kRatingArea.
void ratePrompt(rt::ScreenDef& screen, const rt::WidgetClass& rating);
// feedback_btn, tallowLink (the promoted game) and menu_btn.
void endScreen(rt::ScreenDef& screen);

}  // namespace art
