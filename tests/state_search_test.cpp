// The state search on level 2 (a small room), with faults planted by fixture modules: the
// faults a search exists to find must be found, with a road the script player can replay.
#include <memory>
#include <sstream>

#include "game_fixture.h"
#include "headless/state_search.h"

namespace {

using headless::search::Failure;
using headless::search::Options;
using headless::search::Report;
using shell::Flag;

// The tool that turns the safe's dials can also be jammed in the door's lock: taken from the
// bar there, while the safe it is still needed for stays shut.
void toolJamsInTheDoor(shell::GameRoot& root) {
  root.handler("jamtool2", [&root](rt::Node&) {
    if (!root.flag(Flag::focusTool_2)) return;
    root.clear(Flag::focusTool_2);
    inventory::hideItem(root, inventory::Item::Tool_2);
  });
  root.stage().ensureAllTables();  // the door of room 2 is changed here, so room 2 must be made first
  root.stage().screen(49).bindings.push_back(shell::on("opendoor_2", "jamtool2"));
}

Report search(std::vector<shell::Module> extra = {}, std::size_t cap = Options{}.stateCap) {
  Options options;
  options.level = 2;
  options.stateCap = cap;
  options.extra = std::move(extra);
  return headless::search::searchLevel(options);
}

const Failure* first(const Report& r, Failure::Kind kind) {
  for (const auto& f : r.failures)
    if (f.kind == kind) return &f;
  return nullptr;
}

TEST(StateSearch, TheLevelAsBuiltCanBeFinishedFromEveryState) {
  const Report r = search();
  EXPECT_TRUE(r.passed()) << r.text();
  EXPECT_GT(r.states, 100u);
  EXPECT_GT(r.transitions, r.states);
  EXPECT_EQ(r.goal, 55);
}

TEST(StateSearch, AnItemUsedUpWhereItIsStillNeededIsCaughtWithARoadThatReplays) {
  const Report r = search({toolJamsInTheDoor});
  EXPECT_FALSE(r.passed());
  EXPECT_GT(r.stuck, 0u);
  EXPECT_EQ(r.brokenInvariants, 0u);
  EXPECT_EQ(r.keyMismatches, 0u);
  const Failure* stuck = first(r, Failure::Kind::Stuck);
  ASSERT_TRUE(stuck) << r.text();
  // The shortest such road: the tool picked up, selected and tapped on the door.
  const std::string& road = stuck->road;
  EXPECT_NE(road.find("# gettool_2"), std::string::npos) << road;
  EXPECT_NE(road.find("# Tool2_foc"), std::string::npos) << road;
  EXPECT_TRUE(road.ends_with("# opendoor_2\nexpect screen 49\n")) << road;
  EXPECT_NE(r.text().find("# opendoor_2"), std::string::npos);

  // The script player plays the road on the same game, from its launch, to the stuck state.
  testing_support::TempDir dir;
  std::ostringstream errors, out;
  headless::HeadlessGame game(dir.path(), errors, {toolJamsInTheDoor});
  game.launch();
  headless::ScriptPlayer player(game, out);
  std::istringstream script(road + "expect visible Tool_2 false\nexpect flag testTool_2 false\nexpect flag iKey_2 false\n");
  const auto played = player.play(script, "road");
  EXPECT_EQ(played.status, 0) << played.message << "\n" << road;
}

// A handler that counts its taps where no key can see: the same key then plays in two ways,
// and the roads played again say so.
TEST(StateSearch, StateKeptOutsideTheGameIsCaughtAsKeyMismatches) {
  auto taps = std::make_shared<int>(0);
  const shell::Module everySecondTap = [taps](shell::GameRoot& root) {
    // Back from the spare tire's tag, with the scissors found on every second tap.
    root.handler("flakyback", [&root, taps](rt::Node&) {
      if (++*taps % 2 == 0) {
        root.set(Flag::iScissors_2);
        inventory::showPickedUp(root, inventory::Item::Scissors_2);
      }
      root.showScreen(31);
    });
    root.stage().ensureAllTables();
    root.stage().screen(32).bindings = {shell::on("back_btn3", "flakyback")};
  };
  const Report r = search({everySecondTap});
  EXPECT_GT(r.keyMismatches, 0u);
  EXPECT_FALSE(r.passed());
  ASSERT_TRUE(first(r, Failure::Kind::Mismatch)) << r.text();
}

TEST(StateSearch, ReachingTheStateCapIsAFailure) {
  const Report r = search({}, 20);
  EXPECT_TRUE(r.capHit);
  EXPECT_EQ(r.states, 20u);
  EXPECT_FALSE(r.passed());
  EXPECT_NE(r.summary().find("STATE CAP HIT"), std::string::npos);
}

}  // namespace
