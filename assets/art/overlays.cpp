/*
 * Builds the close-up pictures as lists of shapes, painted in the order they are added. A close-up
 * is layered from a panel, then what it shows, then any empty clue frame or action outline on top.
 * closeUp either reuses the item bar's icons at a larger size or draws paper, a tablet or a
 * notebook by hand. Nothing is kept between calls, so the same box and state give the same
 * picture. Shadows and outlines are tuned through out.back(), which has to happen before the next
 * shape is added.
 */
#include "assets/art/overlays.h"

#include <algorithm>

#include "assets/art/items.h"
#include "assets/art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kInk = 0x2B2B2B;
constexpr rt::Rgb kPanel = 0xFBF6EC;
constexpr rt::Rgb kFrame = 0x6B4E2E;
constexpr rt::Rgb kPaper = 0xFFF8E7;

void append(rt::Look& out, const rt::Look& more) { out.append(more); }

// Takes a part of r by fractions of its own size: on a box 200 wide, fx 0.05 and fw 0.9 leave a
// margin of 10 on each side of a width of 180. The result stays inside r only while fx + fw and fy
// + fh are at most 1.
rt::Rect inset(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

void sheet(rt::Look& out, rt::Rect r, rt::Rgb fill) {
  rect(out, {r.x + 4, r.y + 4, r.w, r.h}, 0x000000);
  out.back().alpha = 0.15f;
  rect(out, r, fill, kInk, 1.5f);
}

// Both halves use the same tear points around the middle, so drawn in one rectangle their edges
// meet exactly. A change to one list of offsets must be made in the other.
void torn(rt::Look& out, rt::Rect r, bool leftHalf) {
  const float mid = r.x + r.w / 2;
  if (leftHalf) {
    polygon(out, {{r.x, r.y}, {mid, r.y}, {mid - 8, r.y + r.h * 0.3f}, {mid + 6, r.y + r.h * 0.6f}, {mid - 4, r.y + r.h},
                  {r.x, r.y + r.h}},
            kPaper, kInk, 1.5f);
  } else {
    polygon(out, {{mid, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {mid - 4, r.y + r.h}, {mid + 6, r.y + r.h * 0.6f},
                  {mid - 8, r.y + r.h * 0.3f}},
            kPaper, kInk, 1.5f);
  }
}

}  // namespace

rt::Look overlayPanel(rt::Rect a, std::string_view title) {
  rt::Look out;
  rect(out, {a.x + 5, a.y + 6, a.w, a.h}, 0x000000);
  out.back().alpha = 0.25f;
  roundRect(out, a, 14, kFrame);
  roundRect(out, {a.x + 6, a.y + 6, a.w - 12, a.h - 12}, 10, kPanel);
  // The title stops 64 short of the panel's right edge, leaving that corner free.
  text(out, {a.x + 16, a.y + 10, a.w - 80, 28}, title, 18, kFrame, rt::Align::Left, true);
  return out;
}

rt::Look closeUp(rt::Rect b, CloseUp what) {
  rt::Look out;
  // Icons get the largest centred square: a box of 300 by 200 gives s = 200, set in 50 from the
  // left.
  const float s = std::min(b.w, b.h);
  const rt::Rect square{b.x + (b.w - s) / 2, b.y + (b.h - s) / 2, s, s};
  switch (what) {
    case CloseUp::ClothWashed: append(out, itemIcon(square, ItemIcon::ClothWashed, 0x5B9BD5)); break;
    case CloseUp::ChocolateBaked: append(out, itemIcon(square, ItemIcon::ChocolateBaked, 0x6B3E22)); break;
    case CloseUp::ChocolateClean: append(out, itemIcon(square, ItemIcon::ChocolateClean, 0x6B3E22)); break;
    case CloseUp::Paper:
    case CloseUp::HintPaper:
    case CloseUp::HintRevealed:
    case CloseUp::PaperInked:
    case CloseUp::PaperSprayed: sheet(out, inset(b, 0.08f, 0.04f, 0.84f, 0.92f), kPaper); break;
    case CloseUp::PaperBlank: sheet(out, inset(b, 0.08f, 0.04f, 0.84f, 0.92f), 0xF2EEE4); break;
    case CloseUp::HintLeftHalf: torn(out, inset(b, 0.05f, 0.05f, 0.9f, 0.9f), true); break;
    case CloseUp::HintRightHalf: torn(out, inset(b, 0.05f, 0.05f, 0.9f, 0.9f), false); break;
    // The halves are shifted 4% of the box width apart, so a narrow gap shows the sheet was torn.
    case CloseUp::HintWhole:
      torn(out, inset(b, 0.03f, 0.05f, 0.9f, 0.9f), true);
      torn(out, inset(b, 0.07f, 0.05f, 0.9f, 0.9f), false);
      break;
    case CloseUp::TabletNoCard:
    case CloseUp::TabletOff:
    case CloseUp::TabletOn:
    case CloseUp::TabletUnlocked: {
      const rt::Rect body = inset(b, 0.05f, 0.04f, 0.9f, 0.92f);
      roundRect(out, body, 14, 0x333A44, kInk, 2);
      // The bezel is 14 wide at the sides and top but 30 at the bottom, since 44 is 14 + 30.
      const rt::Rect screen{body.x + 14, body.y + 14, body.w - 28, body.h - 44};
      // A tablet without a card and one switched off share the dark glass; only the words tell
      // them apart.
      const rt::Rgb glass = what == CloseUp::TabletOn         ? 0x5C7CA8
                            : what == CloseUp::TabletUnlocked ? 0x6FBF73
                                                              : 0x11151A;
      rect(out, screen, glass);
      if (what == CloseUp::TabletNoCard)
        text(out, screen, "no card", 18, 0x7A828C, rt::Align::Centre, true);
      if (what == CloseUp::TabletUnlocked) text(out, screen, "unlocked", 22, 0xFFFFFF, rt::Align::Centre, true);
      break;
    }
    case CloseUp::MemoryCard: append(out, itemIcon(square, ItemIcon::MemoryCard, 0x2F6FB3)); break;
    case CloseUp::CubeWhole: append(out, itemIcon(square, ItemIcon::Cube, 0xC94C4C)); break;
    case CloseUp::CubeCut: append(out, itemIcon(square, ItemIcon::CubeCut, 0xC94C4C)); break;
    case CloseUp::CubeEmpty: append(out, itemIcon(square, ItemIcon::CubeEmpty, 0xC94C4C)); break;
    case CloseUp::Notebook: {
      const rt::Rect page = inset(b, 0.06f, 0.04f, 0.88f, 0.92f);
      sheet(out, page, kPaper);
      line(out, {page.x + page.w / 2, page.y}, {page.x + page.w / 2, page.y + page.h}, 0xB0A890, 2);
      break;
    }
    case CloseUp::ToyWhole: append(out, itemIcon(square, ItemIcon::Toy, 0xE58E3A)); break;
    case CloseUp::ToyBroken:
    case CloseUp::ToyEmpty: {
      append(out, itemIcon(square, ItemIcon::Toy, 0xE58E3A));
      // The crack is two strokes meeting at half the width and 0.7 of the height; the coin, added
      // after them, covers that corner.
      line(out, {square.x + s * 0.3f, square.y + s * 0.5f}, {square.x + s * 0.5f, square.y + s * 0.7f}, kInk, 3);
      line(out, {square.x + s * 0.5f, square.y + s * 0.7f}, {square.x + s * 0.7f, square.y + s * 0.55f}, kInk, 3);
      if (what == CloseUp::ToyBroken)  // the coin lies in the crack until it is taken
        append(out, itemIcon({square.x + s * 0.38f, square.y + s * 0.52f, s * 0.24f, s * 0.24f}, ItemIcon::Coin, 0xE2B13C));
      break;
    }
    case CloseUp::Flower: append(out, itemIcon(square, ItemIcon::Flower, 0xE0559B)); break;
  }
  return out;
}

rt::Look emptyClueSlot(rt::Rect r) {
  rt::Look out;
  rect(out, r, 0xFFFFFF, 0xB5AC9A, 1.5f);
  out.back().alpha = 0.5f;
  return out;
}

rt::Look actionMark(rt::Rect r, std::string_view label) {
  rt::Look out;
  roundRect(out, r, 8, 0xFFFFFF, 0xE08A00, 2);
  // Set before the label is added, so only the outline fades and the words keep full strength.
  out.back().filled = false;  // an outline only: the thing beneath stays as drawn
  out.back().alpha = 0.6f;
  if (!label.empty()) text(out, {r.x, r.y + r.h - 18, r.w, 16}, label, 12, 0x6A3D00, rt::Align::Centre, true);
  return out;
}

}  // namespace art
