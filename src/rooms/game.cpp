/*
 * Puts the game together: `make` gives the shell the inventory's builder first and the rooms'
 * second.
 */
#include "rooms/game.h"

#include "inventory/inventory.h"
#include "rooms/rooms.h"

namespace game {

std::vector<shell::Module> modules() { return {inventory::build, rooms::build}; }

std::unique_ptr<shell::GameRoot> make(platform::Platform& platform) {
  return std::make_unique<shell::GameRoot>(platform, modules());
}

}  // namespace game
