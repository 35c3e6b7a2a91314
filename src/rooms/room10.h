// Room 10's content, for the tests that check the clues against the closet lock and the box.
#pragma once

#include "art/room10.h"

namespace rooms {

const art::Room10Content& room10Content();

}  // namespace rooms
