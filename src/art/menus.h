// Art of the start-up screens, the menus and their panels: captions, backgrounds and every
// placed thing with its rectangle and look. The shell adds the entry scripts and bindings.
#pragma once

#include "runtime/stage.h"

namespace art {


// The room every menu and prompt stands in, from one side of the bled stage to the other:
// a papered wall over a panelled dado, lit by a lamp that hangs over the door on the right,
// and a floor of boards. The door is shut, or open onto daylight (the end of the game).
rt::Look menuRoom(bool doorOpen);
// A paper card with its soft shadow, lying over the room: behind buttons, under a panel.
void menuCard(rt::Look& out, rt::Rect r, float radius = 18);

// Screens 1 to 4: the start-up passage (each is on show for one display refresh).
void startupScreen(rt::ScreenDef& screen, int n);

// Screen 5: play_btn, levelselect_btn, options_btn, walkthroughs_btn and the resume panel
// resume_mc (a widget of class `resumePanel`).
void mainMenu(rt::ScreenDef& screen, const rt::WidgetClass& resumePanel);
// Class resume_mc_326, one state: the hotspot resume_btn.
void resumePanel(rt::WidgetClass& cls);

// Screen 6: menu2_btn, lvl1_btn ... lvl14_btn, then xlevel2_btn ... xlevel14_btn, each lock
// overlay exactly over its level's button and placed after the buttons, so it lies above.
void levelSelect(rt::ScreenDef& screen);

// Screen 7: menu2_btn, howtoplay_btn, othergames_btn, the sound toggle soundfx_mc and the
// how-to-play panel howtoplay_mc (placed last: it lies over the rest while shown).
void optionsScreen(rt::ScreenDef& screen, const rt::WidgetClass& howToPlay, const rt::WidgetClass& soundToggle);
// Class howtoplay_mc_350, one state: the how-to-play text and the hotspot closehtp_btn.
void howToPlayPanel(rt::WidgetClass& cls);
// Class soundfx_mc_347: state 1 (sound on) shows soundfxoff_btn, state 2 (off) soundfxon_btn.
void soundTogglePanel(rt::WidgetClass& cls);

// Screen 9: menuw_btn, wth1_btn ... wth14_btn and close_button, which stays clear of the
// video rectangle so it can be reached while a video is on show.
void walkthroughScreen(rt::ScreenDef& screen);

// Class rating_mc_468: star1_btn ... star5_btn common to all six states; state 1 shows no
// star chosen, state K+1 stars 1 to K lit.
void ratingWidget(rt::WidgetClass& cls);

}  // namespace art
