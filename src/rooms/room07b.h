// Room 7b's content, for the tests that check the clues against the lock and the pad.
#pragma once

#include "rooms/room07b_content.h"

namespace rooms {

const Room7bContent& room7bContent();

}  // namespace rooms
