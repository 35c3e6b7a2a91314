// Room 5's content, for the tests that check the chocolate's clue against the drawer lock.
#pragma once

#include "rooms/room05_content.h"

namespace rooms {

const Room5Content& room5Content();

}  // namespace rooms
