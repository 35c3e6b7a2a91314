// What a lock shows on the screen as drawn now: the digits of the topmost visible thing that
// draws digits there, so a picture laid over a lock's wheels is what the player reads.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "runtime/stage.h"

namespace testing_support {

// The room's own part of the screen: the item bar at the right is left out.
inline constexpr rt::Rect kRoomPart{0, 0, 730, 480};

inline std::string shownDigits(shell::GameRoot& root, rt::Rect where = kRoomPart) {
  rt::Scene scene;
  root.stage().buildScene(scene);
  std::string shown;
  for (const rt::SceneThing& t : scene.things) {
    if (!t.visible) continue;
    std::vector<DrawnText> cells;
    for (const DrawnText& d : textsOf(root.stage().ensureLook(*t.node)))
      if (isOneDigit(d) && where.contains(d.box.centre().x, d.box.centre().y)) cells.push_back(d);
    if (t.def->kind == rt::NodeKind::Text && t.node->text.size() == 1 &&
        where.contains(t.def->rect.centre().x, t.def->rect.centre().y))
      cells.push_back({t.node->text, t.def->rect, t.def->textStyle.fontSize});
    if (cells.empty()) continue;
    std::sort(cells.begin(), cells.end(), [](const DrawnText& a, const DrawnText& b) { return a.box.x < b.box.x; });
    // Text displays stand one per wheel: gather them; a picture's digits lie over what is beneath.
    if (t.def->kind != rt::NodeKind::Text) shown.clear();
    for (const DrawnText& d : cells) shown += d.text;
  }
  return shown;
}

}  // namespace testing_support
