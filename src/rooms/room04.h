// Room 4's content, for the tests that check the clues against the drawer lock and the safe.
#pragma once

#include "rooms/room04_content.h"

namespace rooms {

const Room4Content& room4Content();

}  // namespace rooms
