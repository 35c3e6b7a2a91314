// Room 7's content, for the tests that check the clues against the keypad and the safe.
#pragma once

#include "rooms/room07_content.h"

namespace rooms {

const Room7Content& room7Content();

}  // namespace rooms
