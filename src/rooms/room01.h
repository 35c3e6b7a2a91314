// Room 1's content, for the tests that check the clues against the locks.
#pragma once

#include "rooms/room01_content.h"

namespace rooms {

const Room1Content& room1Content();

}  // namespace rooms
