// Room 11's content, for the tests that check the clues against the closet and the red box.
#pragma once

#include "art/room11.h"

namespace rooms {

const art::Room11Content& room11Content();

}  // namespace rooms
