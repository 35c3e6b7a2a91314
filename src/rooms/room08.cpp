// Room 8: built in its own file; until then its main view stands as "not built yet".
#include "rooms/rooms.h"

namespace rooms {

void buildRoom8(shell::GameRoot&) {}

}  // namespace rooms
