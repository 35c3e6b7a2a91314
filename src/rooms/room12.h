// Room 12's content, for the tests that check the clues against the locks.
#pragma once

#include "rooms/room12_content.h"

namespace rooms {

const Room12Content& room12Content();

}  // namespace rooms
