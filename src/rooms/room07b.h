// Room 7b's content, for the tests that check the clues against the lock and the pad.
#pragma once

#include "art/room07b.h"

namespace rooms {

const art::Room7bContent& room7bContent();

}  // namespace rooms
