// Room 12's content, for the tests that check the clues against the locks.
#pragma once

#include "art/room12.h"

namespace rooms {

const art::Room12Content& room12Content();

}  // namespace rooms
