// Room 12: built in its own file; until then its main view stands as "not built yet".
#include "rooms/rooms.h"

namespace rooms {

void buildRoom12(shell::GameRoot&) {}

}  // namespace rooms
