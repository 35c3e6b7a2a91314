// The prop library: each prop expands into primitives inside a rectangle, in a palette, so
// fourteen rooms share one look and a screen's art is a few lines of data.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/look.h"

namespace art {

struct Palette {
  rt::Rgb wall = 0xE8DCC8;
  rt::Rgb floor = 0xB08A64;
  rt::Rgb wood = 0x8B5A2B;
  rt::Rgb woodDark = 0x5E3A1A;
  rt::Rgb metal = 0x9AA3AD;
  rt::Rgb fabric = 0x5B7DB1;
  rt::Rgb accent = 0xD9534F;
  rt::Rgb ink = 0x222222;
  rt::Rgb paper = 0xFFF8E7;
};

// The menus' own palette.
const Palette& menuPalette();

// Basic shapes, appended to a look.
void rect(rt::Look& out, rt::Rect r, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
void roundRect(rt::Look& out, rt::Rect r, float radius, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
void ellipse(rt::Look& out, rt::Rect r, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
void line(rt::Look& out, rt::Point a, rt::Point b, rt::Rgb colour, float width);
void polygon(rt::Look& out, std::initializer_list<rt::Point> pts, rt::Rgb fill, rt::Rgb stroke = 0, float strokeWidth = 0);
void text(rt::Look& out, rt::Rect r, std::string_view s, float size, rt::Rgb ink, rt::Align align = rt::Align::Centre,
          bool bold = false);

// A labelled button: the look every menu button shares.
rt::Look button(rt::Rect r, std::string_view label, const Palette& p = menuPalette());
// The back and menu buttons of every room screen.
rt::Look backButton(rt::Rect r);
rt::Look menuButton(rt::Rect r);
// A padlock drawn over a locked level.
rt::Look padlock(rt::Rect r);
// A five-pointed star, lit or not. An unlit star is an outline only, so that laid over a lit
// one it leaves the lit one as it is.
rt::Look star(rt::Rect r, bool lit);

// Colour between a (t = 0) and b (t = 1).
rt::Rgb mix(rt::Rgb a, rt::Rgb b, float t);

// A button without a label that shows a cross: closes a panel, a close-up or a video.
rt::Look closeButton(rt::Rect r);
// A loudspeaker, with sound waves when on and a cross when off.
rt::Look speaker(rt::Rect r, bool on, rt::Rgb ink);
// A play triangle in a disc.
rt::Look playIcon(rt::Rect r, rt::Rgb disc, rt::Rgb triangle);
// An old bit key, lying with its bow on the left: the game's emblem.
rt::Look key(rt::Rect r, rt::Rgb colour);
// A panelled wooden door in its frame, closed.
rt::Look door(rt::Rect r, const Palette& p = menuPalette());

}  // namespace art
