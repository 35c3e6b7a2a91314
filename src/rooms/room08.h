// Room 8's content, for the tests that check the clues against drawer 3's lock and the safe.
#pragma once

#include "art/room08.h"

namespace rooms {

const art::Room8Content& room8Content();

}  // namespace rooms
