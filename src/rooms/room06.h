// Room 6's content, for the tests that check the clues against the locks.
#pragma once

#include "rooms/room06_content.h"

namespace rooms {

const Room6Content& room6Content();

}  // namespace rooms
