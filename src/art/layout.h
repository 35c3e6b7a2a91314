// Where the regions of the stage lie. The inventory bar and the close-up overlays stand on
// every screen from start-up on (the menus too), so the menus keep their buttons out of both,
// and nothing the player must tap lies under the banner's place. Nor does anything a player
// needs to see: a clue, or an item where it lies, is placed as a thing of its own (a picture
// at the least) or is a text, not drawn into the scenery, which may run under both.
#pragma once

#include "runtime/look.h"

namespace art {

// The item bar: a column at the right edge. Each room's items share its height in slots of one
// size (nine fit: the largest room holds nine items), and the items held stand one after
// another from the top. The bar's frame goes on into the margin of a wider phone.
inline constexpr rt::Rect kItemBar{730, 0, 70, 480};
inline constexpr float kItemBarTop = 4;
inline constexpr float kItemBarBottom = 476;
inline constexpr float kItemSlotMaxStep = 78;  // a room of few items gets no taller slots than this
inline constexpr float kItemSlotGap = 3;

// Close-up overlays open here, right of the menu column and left of the item bar, above the
// banner; each close-up takes the part of it that leaves its room's puzzle in view.
inline constexpr rt::Rect kOverlayArea{384, 0, 340, 430};

// The banner advert's place, centred at the bottom (320 x 50 at the stage's scale).
inline constexpr rt::Rect kBannerArea{240, 430, 320, 50};

// Every button of the menus, the rate prompt and the end screen lies in this column.
inline constexpr rt::Rect kMenuColumn{0, 0, 380, 430};

// Shared by every room screen.
inline constexpr rt::Rect kMenuButton{6, 6, 84, 44};
inline constexpr rt::Rect kBackButton{6, 424, 110, 50};

}  // namespace art
