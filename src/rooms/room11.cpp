// Room 11: built in its own file; until then its main view stands as "not built yet".
#include "rooms/rooms.h"

namespace rooms {

void buildRoom11(shell::GameRoot&) {}

}  // namespace rooms
