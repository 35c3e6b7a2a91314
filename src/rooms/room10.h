// Room 10's content, for the tests that check the clues against the closet lock and the box.
#pragma once

#include "rooms/room10_content.h"

namespace rooms {

const Room10Content& room10Content();

}  // namespace rooms
