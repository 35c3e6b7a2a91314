/*
 * Builds the drawings of the close-up overlays as lists of shapes: a framed panel, the picture
 * fitted inside it, and the marks that name an action. The three rectangle functions divide one
 * panel area by its PanelKind, and overlayPanel takes its sunken surface from panelView, so frame
 * and picture agree. Shapes are painted in the order they are added, and the fill, shadow and
 * alpha changes act on the shape added last, so each has to follow its shape directly. Nothing is
 * kept between calls.
 */
#include "art/overlays.h"

#include <algorithm>

#include "art/items.h"
#include "art/props.h"

namespace art {

namespace {

constexpr rt::Rgb kInk = 0x2B2B2B;
constexpr rt::Rgb kPanel = 0xFBF6EC;
constexpr rt::Rgb kFrame = 0x6B4E2E;
constexpr rt::Rgb kPaper = 0xFFF8E7;
constexpr rt::Rgb kMarkEdge = 0xE08A00;

void append(rt::Look& out, const rt::Look& more) { out.append(more); }

// The four factors are fractions of r: the offset from its corner, then the size. With 0.05, 0.04,
// 0.9, 0.92 the result keeps 5% free at each side and 4% above and below.
rt::Rect inset(rt::Rect r, float fx, float fy, float fw, float fh) {
  return {r.x + r.w * fx, r.y + r.h * fy, r.w * fw, r.h * fh};
}

// A sheet lying on the close-up's surface, lit from above.
void sheet(rt::Look& out, rt::Rect r, rt::Rgb fill) {
  // The shadow goes in first, 3 right and 4 down, so the sheet covers all but its right and lower
  // edge.
  rect(out, {r.x + 3, r.y + 4, r.w, r.h}, 0x000000);
  out.back().alpha = 0.15f;
  rect(out, r, fill, kInk, 1.5f);
  verticalFill(out, mix(fill, 0xFFFFFF, 0.5f), mix(fill, 0x8A7A5A, 0.12f));
}

// Both halves follow the same tear: 8 left of the middle at 30% of the height, 6 right of it at
// 60%, 4 left at the foot. Drawn with the same r they meet exactly.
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

// For an area 400 by 300, Titled gives a view of 368 by 242 that starts 44 down and ends 14 above
// the foot. Side leaves the switch for the last return, which keeps 68 free on the right for the
// button column.
rt::Rect panelView(rt::Rect a, PanelKind k) {
  switch (k) {
    case PanelKind::Titled: return {a.x + 16, a.y + 44, a.w - 32, a.h - 58};
    case PanelKind::Slim: return {a.x + 10, a.y + 40, a.w - 20, a.h - 48};
    case PanelKind::Side: break;
  }
  return {a.x + 10, a.y + 10, a.w - 78, a.h - 20};
}

rt::Rect panelClose(rt::Rect a, PanelKind k) {
  if (k == PanelKind::Side) return {a.x + a.w - 60, a.y + 8, 52, 44};
  return {a.x + a.w - 54, a.y + (k == PanelKind::Slim ? 3.0f : 6.0f), 48, k == PanelKind::Slim ? 34.0f : 36.0f};
}

// In a title strip the mark ends 62 before the right edge, 8 short of the close button, which
// starts at 54. In the side column it starts 60 down, below the button's foot at 52.
rt::Rect panelMark(rt::Rect a, PanelKind k) {
  if (k == PanelKind::Side) return {a.x + a.w - 62, a.y + 60, 56, 46};
  return {a.x + a.w / 2, a.y + (k == PanelKind::Slim ? 6.0f : 10.0f), a.w / 2 - 62, 28};
}

rt::Look overlayPanel(rt::Rect a, std::string_view title, PanelKind k) {
  rt::Look out;
  // A wooden frame lifted off the room by a soft shadow, a warm card inside it, and a sunken
  // surface under the thing seen up close.
  roundRect(out, a, 14, kFrame);
  softShadow(out, 14, 0, 6, 0.4f);
  verticalFill(out, mix(kFrame, 0xFFFFFF, 0.22f), mix(kFrame, 0, 0.3f));
  roundRect(out, {a.x + 6, a.y + 6, a.w - 12, a.h - 12}, 10, kPanel);
  verticalFill(out, 0xFFFDF6, 0xEFE5D2);
  const rt::Rect v = panelView(a, k);
  // The sunken surface is 4 larger than the view on each side, so a picture filling the view still
  // has a border.
  roundRect(out, {v.x - 4, v.y - 4, v.w + 8, v.h + 8}, 8, 0xE2D6BF, mix(kFrame, kPanel, 0.6f), 1);
  verticalFill(out, 0xD8CAAE, 0xF1E9DA);
  if (k != PanelKind::Side) text(out, {a.x + 16, a.y + 8, a.w - 32, v.y - a.y - 12}, title, 18, kFrame, rt::Align::Left, true);
  return out;
}

rt::Look closeUp(rt::Rect b, CloseUp what) {
  rt::Look out;
  const float s = std::min(b.w, b.h);
  // Icons are drawn for a square, so they get the largest one that fits, centred. Sheets and the
  // tablet use the whole box.
  const rt::Rect square{b.x + (b.w - s) / 2, b.y + (b.h - s) / 2, s, s};
  switch (what) {
    case CloseUp::ClothWashed: append(out, itemIcon(square, ItemIcon::ClothWashed, 0x5B7DB1)); break;
    case CloseUp::ChocolateBaked: append(out, itemIcon(square, ItemIcon::ChocolateBaked, 0x6B3E22)); break;
    case CloseUp::ChocolateClean: append(out, itemIcon(square, ItemIcon::ChocolateClean, 0x6B3E22)); break;
    case CloseUp::Paper:
    case CloseUp::HintPaper:
    case CloseUp::PaperInked:
    case CloseUp::PaperSprayed: sheet(out, inset(b, 0.02f, 0.02f, 0.96f, 0.96f), kPaper); break;
    case CloseUp::PaperBlank: sheet(out, inset(b, 0.02f, 0.02f, 0.96f, 0.96f), 0xF2EEE4); break;
    case CloseUp::HintRevealed: {
      // The note held over the candle: a scrap warmed to a deeper cream, its corners not quite
      // square, singed brown along its ragged foot where the flame came nearest.
      const rt::Rect p = inset(b, 0.02f, 0.02f, 0.96f, 0.96f);
      const float x1 = p.x + p.w, y1 = p.y + p.h;
      const rt::Point edge[] = {{p.x + 3, p.y + 5}, {x1 - 4, p.y},         {x1, p.y + p.h * 0.5f}, {x1 - 2, y1 - 4},
                                {x1 - p.w * 0.2f, y1}, {p.x + p.w * 0.55f, y1 - 5}, {p.x + p.w * 0.3f, y1}, {p.x + 4, y1 - 3},
                                {p.x, p.y + p.h * 0.45f}};
      polygon(out, edge, 0xF6E7C4, 0x9A7440, 1.5f);
      softShadow(out, 6, 2, 3, 0.25f);
      verticalFill(out, 0xFBF1DA, 0xEFD9AA);
      // The same outline again, so the singe keeps to the paper's ragged edge. Its colour goes
      // from clear, 22% of the height above the foot, to 70% strong at the foot.
      polygon(out, edge, 0x8A5A24);
      linearFill(out, {0, y1 - p.h * 0.22f}, 0x8A5A24, {0, y1}, 0x6A3E14, 0, 0.7f);
      break;
    }
    case CloseUp::HintLeftHalf: torn(out, inset(b, 0.05f, 0.05f, 0.9f, 0.9f), true); break;
    case CloseUp::HintRightHalf: torn(out, inset(b, 0.05f, 0.05f, 0.9f, 0.9f), false); break;
    case CloseUp::HintWhole:
      // The halves are shifted 4% of the box's width apart, so the tear stays visible between
      // them.
      torn(out, inset(b, 0.03f, 0.05f, 0.9f, 0.9f), true);
      torn(out, inset(b, 0.07f, 0.05f, 0.9f, 0.9f), false);
      break;
    case CloseUp::TabletNoCard:
    case CloseUp::TabletOff:
    case CloseUp::TabletOn:
    case CloseUp::TabletUnlocked: {
      const rt::Rect body = inset(b, 0.05f, 0.04f, 0.9f, 0.92f);
      roundRect(out, body, 14, 0x333A44, kInk, 2);
      const rt::Rect screen{body.x + 14, body.y + 14, body.w - 28, body.h - 44};
      // Without a card and switched off the glass is equally dark; the caption below is what tells
      // the two apart.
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
    case CloseUp::CubeCut:  // cut open, the key inside to take
      append(out, itemIcon(square, ItemIcon::CubeCut, 0xC94C4C));
      append(out, key({square.x + s * 0.3f, square.y + s * 0.42f, s * 0.4f, s * 0.16f}, 0xE2B13C));
      break;
    case CloseUp::CubeEmpty: append(out, itemIcon(square, ItemIcon::CubeEmpty, 0xC94C4C)); break;
    case CloseUp::Notebook: {
      const rt::Rect page = inset(b, 0.02f, 0.02f, 0.96f, 0.96f);
      sheet(out, page, kPaper);
      line(out, {page.x + page.w / 2, page.y}, {page.x + page.w / 2, page.y + page.h}, 0xB0A890, 2);
      break;
    }
    case CloseUp::ToyWhole: append(out, itemIcon(square, ItemIcon::Toy, 0xE58E3A)); break;
    case CloseUp::ToyBroken:
    case CloseUp::ToyEmpty: {
      append(out, itemIcon(square, ItemIcon::Toy, 0xE58E3A));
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

rt::Look actionMark(rt::Rect r, rt::Rect label, std::string_view name) {
  rt::Look out;
  // Equal rectangles are the signal for the button form: the name stands on the place itself, with
  // no ring and no tab.
  if (r == label) {
    // The tablet's power button, on its frame.
    roundRect(out, r, r.h / 2, 0x4A525C, 0x15191D, 1.5f);
    verticalFill(out, 0x6A737E, 0x2E343B);
    text(out, r, name, 13, 0xFFFFFF, rt::Align::Centre, true);
    return out;
  }
  // A ring round the place, an eighth of it out on each side (for a use: round the whole
  // picture), so that the thing in it stays as drawn.
  roundRect(out, {r.x - r.w / 8 + 3, r.y - r.h / 8 + 3, r.w * 1.25f - 6, r.h * 1.25f - 6}, 10, 0, kMarkEdge, 2);
  // The fill passed above is 0, which would paint black over the picture, so it is switched off
  // and the outline alone remains.
  out.back().filled = false;
  out.back().alpha = 0.55f;
  // The name on a tab right-aligned in its place, as wide as the name needs.
  const float w = std::min(label.w, 16 + 8 * static_cast<float>(name.size()));
  // Growing to the left keeps the tab's right end fixed. "Take" needs 16 + 4 * 8 = 48; a longer
  // name stops at the label's width.
  const rt::Rect tab{label.x + label.w - w, label.y, w, label.h};
  roundRect(out, tab, std::min(12.0f, tab.h / 2), 0xFFE3A0, kMarkEdge, 1.5f);
  verticalFill(out, 0xFFF3D2, 0xFFD27A);
  text(out, tab, name, 13, 0x6A3D00, rt::Align::Centre, true);
  return out;
}

}  // namespace art
