// Room 6's content, for the tests that check the clues against the locks.
#pragma once

#include "art/room06.h"

namespace rooms {

const art::Room6Content& room6Content();

}  // namespace rooms
