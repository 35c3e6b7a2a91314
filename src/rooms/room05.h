// Room 5's content, for the tests that check the chocolate's clue against the drawer lock.
#pragma once

#include "art/room05.h"

namespace rooms {

const art::Room5Content& room5Content();

}  // namespace rooms
