// Room 13's content, for the tests that check the clues against the lamp, the lock and the grid.
#pragma once

#include "art/room13.h"

namespace rooms {

const art::Room13Content& room13Content();

}  // namespace rooms
