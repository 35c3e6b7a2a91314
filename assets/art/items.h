// The item bar's art: a small icon for every look an item has, on a tile with its label. The
// plain tile is a quiet card; the highlighted one glows, so the selected item reads at a glance.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/look.h"

namespace art {

enum class ItemIcon : std::uint8_t {
  Key,
  Cd,
  Scissors,
  Screwdriver,
  Cloth,         // dirty
  ClothWashed,   // clean, with the clue showing through
  Screw,
  Screws,        // two of them
  Wire,
  Battery,
  Batteries,
  Card,
  Hammer,
  HammerHead,
  HammerHandle,
  Pencil,
  ChocolatePiece,
  ChocolateBar,
  ChocolateBaked,
  ChocolateClean,
  Coins,
  Knife,
  MemoryStick,
  MemoryCard,
  StickAndCard,
  Ink,
  Paper,
  PaperHalfLeft,
  PaperHalfRight,
  Tablet,
  TabletWithCard,
  Cube,
  CubeCut,
  CubeEmpty,
  Spray,
  Magnet,
  WireCoil,
  MagnetOnWire,
  CutterBlade,
  CutterGrip,
  Cutter,
  PliersJaw,
  PliersGrip,
  Pliers,
  Notebook,
  Coin,
  Toy,
  Eraser,
  ClockHand,
  ClockHands,
  Lamp,
  Flower,
  Stick,
  Unlocker,
};

// The icon alone, fitted inside `box`, in its main colour.
rt::Look itemIcon(rt::Rect box, ItemIcon icon, rt::Rgb colour);
// A slot of the bar: tile, icon and label; `highlighted` draws the selected look.
rt::Look itemTile(rt::Rect slot, ItemIcon icon, rt::Rgb colour, std::string_view label, bool highlighted);

}  // namespace art
