// Room 7b: built in its own file; until then its main view stands as "not built yet".
#include "rooms/rooms.h"

namespace rooms {

void buildRoom7b(shell::GameRoot&) {}

}  // namespace rooms
