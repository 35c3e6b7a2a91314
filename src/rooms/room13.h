// Room 13's content, for the tests that check the clues against the lamp, the lock and the grid.
#pragma once

#include "rooms/room13_content.h"

namespace rooms {

const Room13Content& room13Content();

}  // namespace rooms
