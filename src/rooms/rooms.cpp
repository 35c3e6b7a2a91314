#include "rooms/rooms.h"

#include "rooms/kit/kit.h"

namespace rooms {

namespace {

// The screens each room's tables make, in the order of the levels. A room is built the first
// time one of its screens is wanted, or earlier when the host has time to spare, in this
// order; its clues go into the close-ups at start-up, since the close-ups are there from then.
struct RoomTables {
  int first, last;
  void (*build)(shell::GameRoot&);
  void (*clues)(shell::GameRoot&) = nullptr;
};
constexpr RoomTables kLaterRooms[] = {
    {10, 28, buildRoom1},
    {31, 51, buildRoom2},
    {55, 73, buildRoom3, addRoom3Clues},
    {75, 112, buildRoom4},
    {115, 148, buildRoom5, addRoom5Clues},
    {150, 180, buildRoom6, addRoom6Clues},
    {280, 309, buildRoom8},
    {185, 208, buildRoom7},
    {240, 277, buildRoom10, addRoom10Clues},
    {315, 344, buildRoom11, addRoom11Clues},
    {345, 373, buildRoom12, addRoom12Clues},
    {375, 405, buildRoom13},
    {410, 444, buildRoom14, addRoom14Clues},
};

}  // namespace

void build(shell::GameRoot& root) {
  kit::addSharedHandlers(root);
  kit::addLevelEnds(root);
  // Room 7b's tablet pad is a widget of its close-up, bound to the room's own handlers, so that
  // room is built with the close-ups.
  buildRoom7b(root);
  for (const RoomTables& r : kLaterRooms) {
    if (r.clues) r.clues(root);
    root.stage().laterScreens(r.first, r.last, [&root, build = r.build] { build(root); });
  }
  buildPrompts(root);
}

}  // namespace rooms
