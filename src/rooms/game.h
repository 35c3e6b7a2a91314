// The whole game: the shell with every layer above it added. Hosts make the game here.
#pragma once

#include <memory>

#include "shell/game_root.h"

namespace game {

// The layers above the shell, in the order they add their screens, widgets and handlers.
std::vector<shell::Module> modules();

std::unique_ptr<shell::GameRoot> make(platform::Platform& platform);

}  // namespace game
