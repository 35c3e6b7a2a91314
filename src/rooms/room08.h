// Room 8's content, for the tests that check the clues against drawer 3's lock and the safe.
#pragma once

#include "rooms/room08_content.h"

namespace rooms {

const Room8Content& room8Content();

}  // namespace rooms
