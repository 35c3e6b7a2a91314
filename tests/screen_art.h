// What the current screen draws, as a test reads it: the background and the looks of the
// screen's things that show (the bar and the close-ups above them left out).
#pragma once

#include <algorithm>
#include <array>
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

// Whether an opaque rectangle of the background covers each point of the bleed on both sides
// of the stage, top, middle and bottom: no empty bar on a wide phone.
inline bool sceneryFillsTheBleed(const rt::Look& background) {
  constexpr float kIn = 4;
  const rt::Rect& b = rt::kBledStage;
  for (float x : {b.x + kIn, -kIn, rt::kStageWidth + kIn, b.x + b.w - kIn})
    for (float y : {kIn, b.h / 2, b.h - kIn}) {
      const bool covered = std::any_of(background.begin(), background.end(), [&](const rt::Prim& p) {
        return p.filled && p.alpha >= 1 && (p.kind == rt::PrimKind::Rect || p.kind == rt::PrimKind::RoundRect) &&
               p.box.contains(x, y);
      });
      if (!covered) return false;
    }
  return true;
}

}  // namespace testing_support
