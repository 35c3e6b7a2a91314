// The item bar's art: a small icon for every look an item has, on a tile with its label. The
// plain tile is a quiet card; the highlighted one glows, so the selected item reads at a glance.
#pragma once

#include <array>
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
// The bar's frame behind its slots (going on into the margin of a wider phone).
rt::Look itemBarFrame(rt::Rect bar);
// Where a slot of the bar puts its parts: the card; the icon's box, the same on every card of a
// slot's size whatever the label; the label in one or two lines below it, each inside the card
// by a margin, in the size it fits at (the full size where it can).
inline constexpr float kLabelSize = 14;
inline constexpr float kLabelLegible = 13.6f;  // 11 CSS pixels on a phone of 844 x 390
inline constexpr float kTileMargin = 4;
inline constexpr float kTileLine = 14.5f;
struct TileLayout {
  rt::Rect card, icon;
  std::array<rt::Rect, 2> lines{};
  std::array<std::string_view, 2> text{};
  int lineCount = 0;
  float fontSize = 0;
};
TileLayout tileLayout(rt::Rect slot, std::string_view label);
// A slot of the bar: the card, the icon fitted in its box and the label; `highlighted` draws
// the selected look.
rt::Look itemTile(rt::Rect slot, ItemIcon icon, rt::Rgb colour, std::string_view label, bool highlighted);

// How each stage of each item looks, by the prefix of its bar button ("Card5", "Key16"): the
// bar, the close-ups and the rooms all draw an item from this one entry, so it looks the same
// wherever it is.
struct ItemLook {
  ItemIcon icon;
  rt::Rgb colour;
  std::string_view label;
};
// Throws for a prefix without a look.
const ItemLook& itemLook(std::string_view prefix);
// The item of that stage as the bar draws it, fitted inside `box`: for a room to draw the
// thing where it lies.
rt::Look item(rt::Rect box, std::string_view prefix);

}  // namespace art
