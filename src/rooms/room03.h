// Room 3's content, for the tests that check the clue against the lock.
#pragma once

#include "rooms/room03_content.h"

namespace rooms {

const Room3Content& room3Content();

}  // namespace rooms
