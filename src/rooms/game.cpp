#include "rooms/game.h"

namespace game {

std::vector<shell::Module> modules() { return {}; }

std::unique_ptr<shell::GameRoot> make(platform::Platform& platform) {
  return std::make_unique<shell::GameRoot>(platform, modules());
}

}  // namespace game
