#include "rooms/rooms.h"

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
}

}  // namespace rooms
