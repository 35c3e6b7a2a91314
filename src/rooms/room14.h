// Room 14's content, for the tests that check the clues against drawer 3's lock and the box's
// colour tiles.
#pragma once

#include "art/room14.h"

namespace rooms {

const art::Room14Content& room14Content();

}  // namespace rooms
