// Room 3's content, for the tests that check the clue against the lock.
#pragma once

#include "art/room03.h"

namespace rooms {

const art::Room3Content& room3Content();

}  // namespace rooms
