// Room 2's content, for the tests that check the clues against the locks.
#pragma once

#include "rooms/room02_content.h"

namespace rooms {

const Room2Content& room2Content();

}  // namespace rooms
