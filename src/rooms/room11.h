// Room 11's content, for the tests that check the clues against the closet and the red box.
#pragma once

#include "rooms/room11_content.h"

namespace rooms {

const Room11Content& room11Content();

}  // namespace rooms
