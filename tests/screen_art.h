// What the current screen draws, as a test reads it: the background and the looks of the
// screen's things that show (the bar and the close-ups above them left out).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace testing_support {

inline std::vector<const rt::Look*> drawnLooks(shell::GameRoot& root) {
  auto& stage = root.stage();
  std::vector<const rt::Look*> out{&stage.screenDef(root.currentScreen())->background};
  for (const rt::Node& n : stage.screenThings())
    if (n.visible && n.opacity > 0) out.push_back(&stage.ensureLook(n));
  return out;
}

// The single digits drawn on the screen, left to right.
inline std::string digitsDrawn(shell::GameRoot& root) {
  std::vector<DrawnText> digits;
  for (const rt::Look* look : drawnLooks(root))
    for (const DrawnText& t : textsOf(*look))
      if (isOneDigit(t)) digits.push_back(t);
  std::sort(digits.begin(), digits.end(), [](const DrawnText& a, const DrawnText& b) { return a.box.x < b.box.x; });
  std::string out;
  for (const DrawnText& t : digits) out += t.text;
  return out;
}

// How many shapes of the screen are filled with `fill`.
inline int shapesFilled(shell::GameRoot& root, rt::Rgb fill) {
  int n = 0;
  for (const rt::Look* look : drawnLooks(root))
    n += static_cast<int>(std::count_if(look->begin(), look->end(), [fill](const rt::Prim& p) {
      return p.filled && p.kind != rt::PrimKind::Text && p.fill == fill;
    }));
  return n;
}

// Where a shape shows, its outline (or a line's width) included.
inline rt::Rect shapeReach(const rt::Prim& p) {
  const float h = p.strokeWidth / 2;
  return {std::min(p.box.x, p.box.x + p.box.w) - h, std::min(p.box.y, p.box.y + p.box.h) - h, std::abs(p.box.w) + 2 * h,
          std::abs(p.box.h) + 2 * h};
}
// A shadow, a glow: a shape drawn faint.
inline bool isFaint(const rt::Look& look, const rt::Prim& p) {
  const rt::Gradient* g = look.gradientOf(p);
  return p.alpha < 0.5f || (g && g->fromAlpha < 0.5f && g->toAlpha < 0.5f);
}
// Where the shapes of a look reach, from primitive `from` up to `to`; its faint ones too if
// `faint` says so.
inline rt::Rect reachOf(const rt::Look& look, std::size_t from = 0, std::size_t to = SIZE_MAX, bool faint = true) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (std::size_t k = from; k < std::min(to, look.size()); ++k) {
    if (!faint && isFaint(look, look[k])) continue;
    const rt::Rect r = shapeReach(look[k]);
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w);
    y1 = std::max(y1, r.y + r.h);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether an opaque rectangle of the background covers each point of the bleed on every side
// of the stage, at its corners and midway along each edge: no empty bar on a wide phone or on a
// tablet.
inline bool sceneryFillsTheBleed(const rt::Look& background) {
  constexpr float kIn = 4;
  const rt::Rect& b = rt::kBledStage;
  const float xs[] = {b.x + kIn, -kIn, rt::kStageWidth / 2, rt::kStageWidth + kIn, b.x + b.w - kIn};
  const float ys[] = {b.y + kIn, -kIn, rt::kStageHeight / 2, rt::kStageHeight + kIn, b.y + b.h - kIn};
  for (float x : xs)
    for (float y : ys) {
      const bool inStage = x > 0 && x < rt::kStageWidth && y > 0 && y < rt::kStageHeight;
      if (inStage) continue;
      const bool covered = std::any_of(background.begin(), background.end(), [&](const rt::Prim& p) {
        const rt::Gradient* g = background.gradientOf(p);
        const bool opaque = p.alpha >= 1 && (!g || (g->fromAlpha >= 1 && g->toAlpha >= 1));
        return p.filled && opaque && (p.kind == rt::PrimKind::Rect || p.kind == rt::PrimKind::RoundRect) &&
               p.box.contains(x, y);
      });
      if (!covered) return false;
    }
  return true;
}

}  // namespace testing_support
