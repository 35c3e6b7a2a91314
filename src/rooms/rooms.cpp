#include "rooms/rooms.h"

#include "assets/art/unbuilt.h"
#include "rooms/kit/kit.h"

namespace rooms {

void build(shell::GameRoot& root) {
  kit::addSharedHandlers(root);
  kit::addLevelEnds(root);
  buildRoom1(root);
  buildRoom2(root);
  buildRoom3(root);
  buildRoom4(root);
  buildRoom5(root);
  buildRoom6(root);
  buildRoom7(root);
  buildRoom7b(root);
  buildRoom8(root);
  buildRoom10(root);
  buildRoom11(root);
  buildRoom12(root);
  buildRoom13(root);
  buildRoom14(root);
  buildPrompts(root);

  // A level whose room is not in the game yet still has a main view to arrive at: resume,
  // the level select and the previous level's door lead there, and its menu button back.
  for (int level = 1; level <= 14; ++level) {
    const int n = shell::kMainViews[static_cast<std::size_t>(level - 1)];
    if (root.stage().screenDef(n)) continue;
    kit::Room room(root, level);
    art::unbuiltRoom(room.mainView(n, {}), level);
  }
}

}  // namespace rooms
