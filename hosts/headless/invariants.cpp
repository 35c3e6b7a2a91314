#include "headless/invariants.h"

#include <array>
#include <optional>

#include "inventory/inventory.h"

namespace headless {

namespace {

// The level whose main view was entered last, if any.
std::optional<int> levelPlayed(const shell::GameRoot& root) {
  for (int level = 1; level <= shell::kLevelCount; ++level) {
    if (root.flag(shell::reachedFlag(level))) return level;
  }
  return std::nullopt;
}

}  // namespace

std::string brokenInvariant(shell::GameRoot& root) {
  if (!root.stage().hasScreen(root.currentScreen())) return "the current screen has no role";
  // Whatever can take a finger lies on the stage.
  rt::Scene scene;
  root.stage().buildScene(scene);
  for (const auto& t : scene.things)
    if (t.tappable && (t.node->onTap.size() || t.node->onPress.size()) && !t.node->rect().inside(rt::kStage))
      return std::string(t.node->name()) + " is bound but lies off the stage";
  // At most one selected item per room. The rooms' suffixes are few: a small table of the
  // first focus flag seen for each will do.
  std::array<std::pair<std::string_view, std::string_view>, 16> selected{};
  std::size_t rooms = 0;
  for (std::size_t i = 0; i < shell::kFlagCount; ++i) {
    auto f = static_cast<shell::Flag>(i);
    if (shell::flagFamily(f) != shell::FlagFamily::FOCUS || !root.flag(f)) continue;
    const std::string_view name = shell::flagName(f);
    const std::string_view room = name.substr(name.rfind('_') + 1);
    for (std::size_t k = 0; k < rooms; ++k)
      if (selected[k].first == room)
        return "two items of room " + std::string(room) + " selected at once: " + std::string(selected[k].second) +
               " and " + std::string(name);
    if (rooms < selected.size()) selected[rooms++] = {room, name};
  }
  // Only the room being played has items in the bar.
  const std::optional<int> level = levelPlayed(root);
  const std::string_view played = level ? root.level(*level).room : std::string_view();
  const auto& items = root.items();
  for (std::size_t i = 0; i < items.size() && i < inventory::kItemCount; ++i) {
    if (!items[i]->visible) continue;
    const auto item = static_cast<inventory::Item>(i);
    if (inventory::roomOf(item) == played) continue;
    return std::string(inventory::itemName(item)) + " of room " + std::string(inventory::roomOf(item)) +
           " is in the bar while " + (level ? "room " + std::string(played) + " is played" : "no room is played");
  }
  return {};
}

}  // namespace headless
