// A launched game with helpers that put items in the bar as a pick-up would and tap their
// buttons through the real hit-testing. No room screen is needed: the bar and the close-ups
// stand over the main menu as over every other screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "inventory/inventory.h"

namespace testing_support {

class InventoryTest : public GameTest {
 protected:
  void SetUp() override { launch(); }

  rt::Node& node(inventory::Item i) { return inventory::item(root(), i); }
  rt::Node& node(inventory::Overlay o) { return inventory::overlay(root(), o); }
  int state(inventory::Item i) { return node(i).state; }
  int state(inventory::Overlay o) { return node(o).state; }
  bool shown(inventory::Item i) { return node(i).visible; }
  bool shown(inventory::Overlay o) { return node(o).visible; }

  // As a pick-up does: the given found flags set, then the widget shown at its stage.
  void give(inventory::Item i, std::initializer_list<shell::Flag> found) {
    for (shell::Flag f : found) root().set(f);
    inventory::showPickedUp(root(), i);
  }
  // Every piece of the item.
  void give(inventory::Item i) {
    for (shell::Flag f : inventory::foundFlags(i)) root().set(f);
    inventory::showPickedUp(root(), i);
  }
  // The one button that the item's current state shows (its focus or its defocus button).
  std::string button(inventory::Item i) {
    const rt::Node& n = node(i);
    if (n.parts.size() != 1) ADD_FAILURE() << inventory::itemName(i) << " shows " << n.parts.size() << " buttons";
    return n.parts.empty() ? std::string() : std::string(n.parts[0].name());
  }
  // A tap on the item in the bar, whichever of its buttons it shows.
  void tapItem(inventory::Item i) { tap(button(i)); }

  // The sound effects played since the mark.
  void mark() { mark_ = rec().plays().size(); }
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (std::size_t k = mark_; k < rec().plays().size(); ++k) out.push_back(rec().plays()[k].effect);
    return out;
  }

 private:
  std::size_t mark_ = 0;
};

inline std::vector<std::string> sounds(std::initializer_list<const char*> names) {
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace testing_support
