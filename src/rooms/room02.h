// Room 2's content, for the tests that check the clues against the locks.
#pragma once

#include "art/room02.h"

namespace rooms {

const art::Room2Content& room2Content();

}  // namespace rooms
