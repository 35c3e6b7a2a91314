// Room 4's content, for the tests that check the clues against the drawer lock and the safe.
#pragma once

#include "art/room04.h"

namespace rooms {

const art::Room4Content& room4Content();

}  // namespace rooms
