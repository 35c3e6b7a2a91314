// Room 14's content, for the tests that check the clues against drawer 3's lock and the box's
// colour tiles.
#pragma once

#include "rooms/room14_content.h"

namespace rooms {

const Room14Content& room14Content();

}  // namespace rooms
