// Room 7's content, for the tests that check the clues against the keypad and the safe.
#pragma once

#include "art/room07.h"

namespace rooms {

const art::Room7Content& room7Content();

}  // namespace rooms
