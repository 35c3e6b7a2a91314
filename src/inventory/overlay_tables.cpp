// Every hotspot of every close-up, by state. A use acts only while its guard holds; otherwise
// the tap does nothing and plays nothing. In rooms 3, 5, 6 and 7b the close button also puts
// the item back in the plain state of the stage that opened the close-up; elsewhere it only
// hides the close-up.
#include "inventory/tables.h"

namespace inventory {

namespace {

using enum Flag;
using enum Item;
using enum Overlay;
using enum Sound;

// A row gives a close-up, its class name, how many states it has, and its hotspots, each tied to
// the one state it belongs to. The cube shows the whole path: in state 1 a tap with
// focusScissors_8 set uses up the scissors, puts Cube_8 in its state 3 and moves to state 2; there
// the take sets iKey1_8, hands out Key1_8, puts Cube_8 in state 5 and moves to state 3, where just
// the close button is left. `next` counts the close-up's states, while `examined` counts the
// item's, so the two numbers differ.
constexpr OverlayTable kTables[] = {
  {exCloth_3, "exCloth_3_1", 1,
   {
       {1, "closecloth_btn", "closecloth", Close{ItemState{Cloth_3, state(3)}}},
   }},
  {exChoc_5, "exChoc_5_3", 2,
   {
       {1, "closechoc_btn", "closechoc", Close{ItemState{Choc_5, state(7)}}},
       {1, "cleanchoc_5", "cleanchoc5",
        Use{.guard = focusCloth_5, .sound = sndClean, .used = testCloth_5, .consumes = Cloth_5,
            .examined = ItemState{Choc_5, state(9)}, .next = 2}},
       {2, "closechoc2_btn", "closechoc2", Close{ItemState{Choc_5, state(9)}}},
   }},
  {exPaper_6, "exPaper_6_5", 1,
   {
       {1, "closepaper_btn", "closepaper", Close{ItemState{Paper_6, state(1)}}},
   }},
  {exHint_7b, "exHint_7b_6", 3,
   {
       {1, "closehint_btn", "closehint", Close{ItemState{Hint_7b, state(1)}}},
       {2, "closehint2_btn", "closehint2", Close{ItemState{Hint_7b, state(3)}}},
       {3, "closehint3_btn", "closehint3", Close{ItemState{Hint_7b, state(5)}}},
   }},
  {exIpad_7b, "exIpad_7b_7", 4,
   {
       {1, "closeipad1_btn", "closeipad1", Close{ItemState{Ipad_7b, state(3)}}},
       {2, "closeipad2_btn", "closeipad2", Close{ItemState{Ipad_7b, state(5)}}},
       {2, "ipad2_7b", "ipad27b", Power{sndTurntv, stateByFlag(testIpad_7b, 3, 4)}},
       {3, "closeipad2_btn", "closeipad2", Close{ItemState{Ipad_7b, state(5)}}},
       {4, "closeipad2_btn", "closeipad2", Close{ItemState{Ipad_7b, state(5)}}},
   }},
  {exSd_7b, "exSd_7b_11", 1,
   {
       {1, "getsdcard_7b", "getsdcard7b",
        Take{.found = iSdcard_7b, .handsOut = Ipad_7b, .handsOutState = stateByFlag(iIpad_7b, 1, 5),
             .examined = std::nullopt, .hidesItem = Sd_7b, .next = std::nullopt}},
   }},
  {exCube_8, "exCube_8_15", 3,
   {
       {1, "closecube8_btn", "closecube8", Close{}},
       {1, "cutcube_8", "cutcube8",
        Use{.guard = focusScissors_8, .sound = sndScissors, .used = testScissors_8, .consumes = Scissors_8,
            .examined = ItemState{Cube_8, state(3)}, .next = 2}},
       {2, "closecube8_btn", "closecube8", Close{}},
       {2, "getkey1_8", "getkey18",
        Take{.found = iKey1_8, .handsOut = Key1_8, .handsOutState = std::nullopt,
             .examined = ItemState{Cube_8, state(5)}, .next = 3}},
       {3, "closecube8_btn", "closecube8", Close{}},
   }},
  {exHint_10, "exHint_10_13", 1,
   {
       {1, "closehint10_btn", "closehint10", Close{}},
   }},
  {exNotebook_10, "exNotebook_10_14", 1,
   {
       {1, "closenb10_btn", "closenb10", Close{}},
   }},
  {exHint_11, "exHint_11_18", 2,
   {
       {1, "closehint11_btn", "closehint11", Close{}},
       {1, "useink_11", "useink11",
        Use{.guard = focusInk_11, .sound = std::nullopt, .used = testInk_11, .consumes = Ink_11,
            .examined = std::nullopt, .next = 2}},
       {2, "closehint11_btn", "closehint11", Close{}},
   }},
  {exToy_11, "exToy_11_20", 3,
   {
       {1, "closetoy11_btn", "closetoy11", Close{}},
       {1, "usehammer_11", "usehammer11",
        Use{.guard = focusHammer_11, .sound = sndCoin, .used = testHammer_11, .consumes = Hammer_11,
            .examined = std::nullopt, .next = 2}},
       {2, "closetoy11_btn", "closetoy11", Close{}},
       {2, "getcoin_11", "getcoin11",
        Take{.found = iCoin_11, .handsOut = Coin_11, .handsOutState = std::nullopt, .examined = std::nullopt,
             .hidesItem = Toy_11, .next = 3}},
       {3, "closetoy11_btn", "closetoy11", Close{}},
   }},
  {exHint_12, "exHint_12_22", 2,
   {
       {1, "closehint12_btn", "closehint12", Close{}},
       {1, "usespray_12", "usespray12",
        Use{.guard = focusSpray_12, .sound = sndSpray, .used = testSpray_12, .consumes = Spray_12,
            .examined = std::nullopt, .next = 2}},
       {2, "closehint12_btn", "closehint12", Close{}},
   }},
  {exFlower_14, "exFlower_14_24", 1,
   {
       {1, "closeflower14_btn", "closeflower14", Close{}},
   }},
  {exHint_14, "exHint_14_23", 1,
   {
       {1, "closehint14_btn", "closehint14", Close{}},
   }},
};

// Checked when the game is compiled: the close-ups are built in the order of their list, and
// the states each table gives are the list's.
constexpr bool oneTablePerCloseUpInOrder() {
  // The length is compared first, so the loop can index kTables up to kOverlayCount without
  // running past its end, and a forgotten row ends in the message of the assertion below.
  if (std::size(kTables) != kOverlayCount) return false;
  for (std::size_t i = 0; i < kOverlayCount; ++i)
    if (static_cast<std::size_t>(kTables[i].overlay) != i || kTables[i].states != kOverlayStates[i]) return false;
  // Reached only when row i names the close-up whose enum value is i and declares the number of
  // states the list gives it. The states written in the hotspots and in `next` are not compared
  // here, so they have to be kept within that number when a row is edited.
  return true;
}
// A new close-up needs its entry in the list and its row at the same position here; with one of
// them absent, or two rows swapped, the build stops at this line.
static_assert(oneTablePerCloseUpInOrder(), "the close-ups' tables stand in the order of their list, each with its states");

}  // namespace

// The span looks at constant data that lives for the whole run, so it may be kept. Thanks to the
// check above, a close-up's enum value is also its index in it.
std::span<const OverlayTable> overlayTables() { return kTables; }

}  // namespace inventory
