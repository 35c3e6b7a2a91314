/*
 * Refills the given screen in place: caption, then background primitives from back to front on an
 * 800 by 480 view, then a single hotspot.
 */
#include "assets/art/unbuilt.h"

#include <string>

#include "assets/art/layout.h"
#include "assets/art/props.h"

namespace art {

void unbuiltRoom(rt::ScreenDef& screen, int level) {
  const Palette& p = menuPalette();
  screen.caption = "Level " + std::to_string(level);
  screen.background.clear();
  rect(screen.background, {0, 0, 800, 480}, p.wall);
  rect(screen.background, {0, 400, 800, 80}, p.floor);
  // The door spans y 110 to 400 (110 + 290), so its foot meets the top of the floor band.
  const rt::Look doorLook = door({420, 110, 180, 290}, p);
  screen.background.insert(screen.background.end(), doorLook.begin(), doorLook.end());
  roundRect(screen.background, {60, 150, 320, 150}, 16, p.paper, p.woodDark, 3);
  text(screen.background, {70, 170, 300, 40}, "Level " + std::to_string(level), 32, p.ink, rt::Align::Centre, true);
  text(screen.background, {70, 220, 300, 28}, "This room is not built yet.", 20, p.ink);
  text(screen.background, {70, 252, 300, 28}, "Menu takes you back.", 20, p.ink);
  // Clearing first means a repeated call does not add a second menu button.
  screen.things.clear();
  screen.things.push_back(rt::hotspot("menu_btn", kMenuButton, menuButton(kMenuButton)));
}

}  // namespace art
