// Art of the rate prompt (screen 113) and the end screen (screen 310).
#pragma once

#include "runtime/stage.h"

namespace art {

// rate_btn, later_btn and the rating widget (of class `rating`, placed without an instance
// name of the game's: "rating_mc") inside {40, 200, 320, 64}.
void ratePrompt(rt::ScreenDef& screen, const rt::WidgetClass& rating);
// feedback_btn, tallowLink (the promoted game) and menu_btn.
void endScreen(rt::ScreenDef& screen);

}  // namespace art
