// Art is made when it is first wanted. What a player meets must be exactly what building all of
// it at once makes, in whatever order the screens come.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "screen_art.h"
#include "headless/art_listing.h"
#include "runtime/stage.h"

namespace {

using testing_support::GameTest;

// ---- the runtime's own pieces -----------------------------------------------------------------

TEST(LookStores, AppendedPrimitivesKeepTheirCornersTextsAndFills) {
  rt::Look a, b;
  const rt::Point tri[] = {{0, 0}, {10, 0}, {5, 8}};
  a.pushText(rt::Prim{}, "left");
  b.pushPolygon(rt::Prim{}, tri);
  b.fillLastWith({.kind = rt::GradientKind::Radial, .a = {5, 4}, .b = {6, 6}, .from = 0xFFFFFF, .to = 0});
  b.pushText(rt::Prim{}, "right");
  b.shadowLast({.blur = 4});
  a.append(b);

  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a.text(a[0]), "left");
  ASSERT_EQ(a.corners(a[1]).size(), 3u);
  EXPECT_EQ(a.corners(a[1])[2], (rt::Point{5, 8}));
  EXPECT_EQ(a[1].box, (rt::Rect{0, 0, 10, 8}));
  ASSERT_NE(a.gradientOf(a[1]), nullptr);
  EXPECT_EQ(a.gradientOf(a[1])->from, 0xFFFFFFu);
  EXPECT_EQ(a.text(a[2]), "right");
  ASSERT_NE(a.shadowOf(a[2]), nullptr);
  EXPECT_EQ(a.shadowOf(a[2])->blur, 4);
  EXPECT_EQ(a.gradientOf(a[0]), nullptr);
  EXPECT_EQ(a.shadowOf(a[0]), nullptr);
}

TEST(LookSources, ALaterLookIsMadeOnceWhenEnsuredAndReadingMakesNothing) {
  int made = 0;
  rt::LookSource s = rt::LookSource::later([&made] {
    ++made;
    rt::Look l;
    l.push(rt::Prim{});
    return l;
  });
  EXPECT_FALSE(s.made());
  EXPECT_THROW((void)s.get(), std::logic_error);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(s.ensure().size(), 1u);
  EXPECT_EQ(s.ensure().size(), 1u);
  EXPECT_TRUE(s.made());
  EXPECT_EQ(s.get().size(), 1u);
  EXPECT_EQ(made, 1);
}

TEST(LaterTables, AreMadeWhenOneOfTheirScreensIsWantedAndMayMakeNoOtherScreen) {
  rt::Stage stage;
  int made = 0, tapped = 0;
  stage.ensureScreen(5).hasScript = true;
  stage.laterScreens(10, 12, [&] {
    ++made;
    stage.addHandler("tap11", [&](rt::Node&) { ++tapped; });
    rt::ScreenDef& s = stage.ensureScreen(11);
    s.hasScript = true;
    s.things = {rt::hotspot("spot", rt::Rect{0, 0, 100, 100}, rt::Look{})};
    s.bindings = {shell::on("spot", "tap11")};
  });
  stage.laterScreens(20, 20, [&] { stage.ensureScreen(21); });
  stage.laterScreens(30, 30, [&] {
    rt::ScreenDef& s = stage.ensureScreen(30);
    s.hasScript = true;
    s.bindings = {shell::on("spot", "nobody")};
  });
  EXPECT_THROW(stage.laterScreens(12, 14, [] {}), std::logic_error);  // screens wait once
  EXPECT_THROW(stage.ensureScreen(11), std::logic_error);             // not behind its tables' back
  ASSERT_EQ(stage.finalize(), std::vector<std::string>{});
  EXPECT_EQ(made, 0);

  EXPECT_FALSE(stage.hasScreen(11));  // only asked about: nothing is made
  EXPECT_TRUE(stage.tablesWait(11));
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(stage.ensureTables(10));  // made, and 10 has no role among them
  EXPECT_TRUE(stage.hasScreen(11));
  EXPECT_EQ(made, 1);
  stage.showScreen(11);
  stage.tapAt(50, 50);
  EXPECT_EQ(tapped, 1);  // its bindings were resolved as it was made
  EXPECT_EQ(made, 1);
  EXPECT_THROW((void)stage.ensureTables(20), std::logic_error);
  EXPECT_THROW(stage.ensureAllTables(), std::logic_error);  // a binding to no handler
}

TEST(ScreenArt, IsMadeOnFirstShowAndMayMakeNoOtherScreen) {
  rt::Stage stage;
  int made = 0;
  stage.ensureScreen(5).hasScript = true;
  stage.screenArt(5, [&stage, &made] {
    ++made;
    stage.screen(5).caption = "five";
  });
  stage.ensureScreen(6).hasScript = true;
  stage.ensureScreen(7).hasScript = true;
  stage.screenArt(6, [&stage] { stage.screen(7).caption = "seven"; });
  ASSERT_EQ(stage.finalize(), std::vector<std::string>{});
  EXPECT_FALSE(stage.artMade(5));
  EXPECT_EQ(stage.screenDef(5)->caption, "");  // only asked about: nothing is made
  EXPECT_EQ(made, 0);
  stage.showScreen(5);
  stage.showScreen(5);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(stage.screenDef(5)->caption, "five");
  EXPECT_THROW(stage.showScreen(6), std::logic_error);
}

// ---- the whole game -----------------------------------------------------------------------------

// Every primitive of everything the game can draw, one line each (as `escape-cli --list-art`).
std::vector<std::string> ArtListing(rt::Stage& stage) { return headless::artListing(stage); }

class GameArt : public GameTest {
 protected:
  void play(const std::string& script) {
    std::ifstream in(std::string(FR_SOURCE_DIR) + "/tests/walkthroughs/" + script);
    ASSERT_TRUE(in) << script;
    std::ostringstream out;
    headless::ScriptPlayer player(*game, out);
    const auto r = player.play(in, script);
    ASSERT_EQ(r.status, 0) << r.message;
  }
};

// Phones are wider than the stage: every screen's scenery runs on into the bleed on both sides,
// top to bottom, so no screen shows an empty bar.
TEST_F(GameArt, EveryScreensSceneryRunsIntoTheBleed) {
  launch();
  for (int n = 1; n <= rt::Stage::kScreens; ++n) {
    if (const rt::ScreenDef* s = root().stage().ensureScreenMade(n)) {
      EXPECT_TRUE(testing_support::sceneryFillsTheBleed(s->background)) << "screen " << n;
    }
  }
}

TEST_F(GameArt, EveryBindingNamesAThingPlacedWhereItIsBound) {
  launch();
  root().stage().ensureAll();
  EXPECT_EQ(root().stage().placementProblems(), std::vector<std::string>{});
}

TEST_F(GameArt, StartUpMakesOnlyTheArtOfTheScreensItPassesThrough) {
  launch();
  const rt::Stage& stage = root().stage();
  for (int n = 1; n <= rt::Stage::kScreens; ++n) {
    if (stage.hasScreen(n)) {
      EXPECT_EQ(stage.artMade(n), n <= 5) << "screen " << n;
    }
  }
  // The bar and the close-ups are placed, but none has drawn anything yet.
  auto unmade = [](const rt::Node& n) { return !n.def->look.made() || n.def->look.get().empty(); };
  for (const auto& p : stage.persistent()) {
    EXPECT_TRUE(unmade(*p)) << p->def->name;
    for (const rt::Node& part : p->parts) EXPECT_TRUE(unmade(part)) << part.def->name;
  }
  EXPECT_EQ(stage.tablesWaiting(), 13u) << "asking made nothing";
}

// The rooms' tables wait too: the main menu is reached with none of them made, and a room is
// made when it is entered.
TEST_F(GameArt, StartUpMakesTheTablesOfNoRoomButTheOneItsCloseUpsNeed) {
  launch();
  rt::Stage& stage = root().stage();
  EXPECT_EQ(stage.tablesWaiting(), 13u);
  stage.showScreen(shell::kMainViews[11]);
  EXPECT_EQ(stage.tablesWaiting(), 12u);
  stage.ensureAllTables();
  EXPECT_EQ(stage.tablesWaiting(), 0u);
}

// What a host makes ahead in its idle time: the menus, every room and its main view; then, once
// a room is entered, the rest of that room. Made so, everything is as made when wanted.
TEST_F(GameArt, MadeAheadAreTheMenusAndRoomsThenTheRoomBeingPlayed) {
  launch();
  const std::vector<std::string> allAtOnce = ArtListing(root().stage());

  launch();
  rt::Stage& stage = root().stage();
  int pieces = 0;
  while (root().makeAhead()) ++pieces;
  EXPECT_EQ(pieces, 3 + 14);  // every room's tables come with its main view
  EXPECT_EQ(stage.tablesWaiting(), 0u);
  for (int n : {6, 7, 9}) EXPECT_TRUE(stage.artMade(n)) << n;
  for (int n : shell::kMainViews) EXPECT_TRUE(stage.artMade(n)) << n;
  EXPECT_FALSE(stage.artMade(346));

  stage.showScreen(345);
  while (root().makeAhead()) {
  }
  for (int n = 345; n <= 373; ++n)
    if (stage.hasScreen(n)) {
      EXPECT_TRUE(stage.artMade(n)) << n;
    }
  EXPECT_FALSE(stage.artMade(316));
  EXPECT_EQ(ArtListing(stage), allAtOnce);
}

TEST_F(GameArt, LooksAndTablesMadeOnDemandAreThoseMadeAllAtOnce) {
  launch();
  const std::vector<std::string> allAtOnce = ArtListing(root().stage());

  // A level as a finger plays it (its room's tables made first of all), then every other
  // screen from the last to the first.
  launch();
  play("level12.txt");
  for (int n = rt::Stage::kScreens; n >= 1; --n) (void)root().stage().ensureScreenMade(n);
  const std::vector<std::string> onDemand = ArtListing(root().stage());

  ASSERT_GT(allAtOnce.size(), 10000u);
  ASSERT_EQ(onDemand.size(), allAtOnce.size());
  for (std::size_t i = 0; i < allAtOnce.size(); ++i) ASSERT_EQ(onDemand[i], allAtOnce[i]) << "line " << i;
}

}  // namespace
