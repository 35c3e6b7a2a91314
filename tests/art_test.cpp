// Art is made when it is first wanted. What a player meets must be exactly what building all of
// it at once makes, in whatever order the screens come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/items.h"
#include "art/layout.h"
#include "art/props.h"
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

// ---- the room shell and things in perspective ---------------------------------------------------

constexpr art::View kView{.horizon = 300, .eye = {400, 160}, .ceiling = 20, .left = 40, .right = 760};

rt::Rect boundsOf(const rt::Look& look, std::size_t from = 0) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  auto take = [&](float x, float y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (std::size_t i = from; i < look.size(); ++i) {
    const rt::Prim& p = look[i];
    if (p.kind == rt::PrimKind::Polygon) {
      for (const rt::Point& q : look.corners(p)) take(q.x, q.y);
    } else {
      take(p.box.x, p.box.y);
      take(p.box.x + p.box.w, p.box.y + p.box.h);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A thing shows its top only where it stands below the eye, and the one side turned towards it.
TEST(Perspective, ABlockShowsItsTopBelowTheEyeAndTheSideTurnedToTheEye) {
  struct Case {
    rt::Rect front;
    bool top, side;
    art::Face face;
  } cases[] = {
      {{100, 200, 80, 100}, true, true, art::Face::Right},   // low, left of the eye
      {{560, 200, 80, 100}, true, true, art::Face::Left},    // low, right of it
      {{360, 200, 80, 100}, true, false, art::Face::Right},  // straight ahead
      {{600, 60, 100, 240}, false, true, art::Face::Left},   // tall, its top above the eye
  };
  for (const Case& c : cases) {
    const art::BlockFaces f = art::blockFaces(kView, {c.front, 0.2f});
    EXPECT_EQ(f.topShows, c.top) << c.front.x;
    EXPECT_EQ(f.sideShows, c.side) << c.front.x;
    if (c.side) {
      EXPECT_EQ(f.sideFace, c.face) << c.front.x;
    }
    // Its back edges are nearer the eye than its front ones, on the lines that run to it.
    for (int i : {0, 1}) {
      const rt::Point front = f.top[static_cast<std::size_t>(3 - i)], back = f.top[static_cast<std::size_t>(i)];
      const float cross = (back.x - front.x) * (kView.eye.y - front.y) - (back.y - front.y) * (kView.eye.x - front.x);
      EXPECT_NEAR(cross, 0, 0.5f) << c.front.x;
    }
  }
}

// Whatever its wall and floor, the shell reaches every edge of the bleed, and the boards or
// tiles running into the room all run to the eye.
TEST(RoomShell, ReachesTheBleedAndItsFloorRunsToTheEye) {
  using art::FloorKind;
  using art::WallKind;
  for (WallKind wall : {WallKind::Plain, WallKind::Stripes, WallKind::Diamonds, WallKind::Dots, WallKind::Panelled,
                        WallKind::Tiled, WallKind::Blocks})
    for (FloorKind floor : {FloorKind::Boards, FloorKind::Planks, FloorKind::Tiles, FloorKind::Carpet, FloorKind::Concrete}) {
      const art::RoomStyle room{.palette = {}, .wall = wall, .floor = floor};
      const rt::Look shell = art::roomShell(room, kView);
      EXPECT_TRUE(testing_support::sceneryFillsTheBleed(shell)) << static_cast<int>(wall) << " " << static_cast<int>(floor);
      int running = 0;
      for (const rt::Prim& p : shell)
        if (p.kind == rt::PrimKind::Line && p.box.y == kView.horizon && p.box.h > 0 && p.box.x > kView.left &&
            p.box.x < kView.right) {
          ++running;
          const float cross = p.box.w * (kView.eye.y - p.box.y) - p.box.h * (kView.eye.x - p.box.x);
          EXPECT_NEAR(cross / std::hypot(p.box.w, p.box.h), 0, 0.5f);
        }
      EXPECT_EQ(running > 0, floor != FloorKind::Carpet) << static_cast<int>(floor);
    }
}

// A drawer pulled out far enough shows the part of its floor between its slot's foot and its
// front's top, inside its width; pulled out less than its own height, none.
TEST(Perspective, AnOpenDrawerShowsItsFloorOnlyWhenPulledFarEnough) {
  const art::View above{.horizon = 300, .eye = {380, -120}};
  const rt::Rect table{215, 176, 300, 244};
  for (float pulled : {0.1f, 0.34f}) {
    const art::CabinetStyle s{.rows = 1, .pulled = pulled, .legHeight = 0.62f};
    const rt::Rect shut = art::cabinetDrawer(table, s, 0), out = art::cabinetDrawerOut(above, table, s, 0);
    const art::Quad floor = art::cabinetDrawerFloor(above, table, s, 0);
    const rt::Rect b = art::bounds(floor);
    EXPECT_NEAR(b.y, shut.y + shut.h, 0.01f) << pulled;
    EXPECT_TRUE(b.x >= out.x && b.x + b.w <= out.x + out.w) << pulled;
    EXPECT_EQ(b.h > 1, pulled > 0.3f) << pulled;
    if (b.h > 1) {
      EXPECT_LE(b.y + b.h, out.y + 0.01f) << pulled;
    }
  }
}

// An item lying on a surface is the bar's icon laid flat: as wide, `flat` of its height, on
// its spot.
TEST(ItemsLying, AreTheBarsIconLaidFlatOnTheirSpot) {
  const rt::Rect spot{300, 200, 160, 60};
  const float side = 120;
  const rt::Look upright = art::item(art::square(spot, side), "Key2");
  const rt::Look lying = art::itemLying(spot, "Key2", side, 0.5f);
  const rt::Rect a = boundsOf(upright), b = boundsOf(lying, lying.size() - upright.size());
  EXPECT_NEAR(b.w, a.w, 0.01f);
  EXPECT_NEAR(b.h, a.h * 0.5f, 0.01f);
  EXPECT_NEAR(b.y + b.h / 2 - spot.centre().y, (a.y + a.h / 2 - spot.centre().y) * 0.5f, 0.01f);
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

// Where a primitive shows: a text as far as its letters run (at most 0.7 of its size each, set
// in its box as aligned), a shape with its outline.
rt::Rect shownAt(const rt::Prim& p, std::size_t letters) {
  if (p.kind == rt::PrimKind::Text) {
    const float w = std::min(p.box.w, 0.7f * p.fontSize * static_cast<float>(letters));
    const float x = p.align == rt::Align::Left    ? p.box.x
                    : p.align == rt::Align::Right ? p.box.x + p.box.w - w
                                                  : p.box.x + (p.box.w - w) / 2;
    return {x, p.box.y + (p.box.h - p.fontSize) / 2, w, p.fontSize};
  }
  return testing_support::shapeReach(p);
}

// Nothing a player needs lies under the item bar or the banner's place, on any screen. What a
// player needs is what a screen places (the things to tap with their pictures, the pictures of
// clues and of items lying where they can be taken, the puzzles in every state) and every text
// it draws, the background's digits and words too; the scenery behind may run under both.
// Shadows and glows are left out, and a drawing may touch the banner's edge (a door standing on
// the floor).
TEST_F(GameArt, WhatAPlayerNeedsStandsClearOfTheBarAndTheBanner) {
  launch();
  auto& stage = root().stage();
  stage.ensureAll();
  constexpr float kTouch = 2;
  const rt::Rect bar = art::kItemBar, banner{art::kBannerArea.x, art::kBannerArea.y + kTouch, art::kBannerArea.w,
                                              art::kBannerArea.h};
  std::vector<std::string> under;
  const auto check = [&](int n, const std::string& what, const rt::Look& look, bool textsOnly) {
    for (const rt::Prim& p : look) {
      if (testing_support::isFaint(look, p)) continue;
      if ((textsOnly || p.kind == rt::PrimKind::Text) && (p.kind != rt::PrimKind::Text || look.text(p).empty())) continue;
      const rt::Rect r = shownAt(p, look.text(p).size());
      for (const auto& [area, name] : {std::pair{bar, "the bar"}, std::pair{banner, "the banner"}})
        if (overlaps(r, area))
          under.push_back("screen " + std::to_string(n) + ": " + what + (p.kind == rt::PrimKind::Text ? " '" + std::string(look.text(p)) + "'" : "") +
                          " under " + name);
    }
  };
  std::function<void(int, const rt::NodeDef&)> placed = [&](int n, const rt::NodeDef& d) {
    check(n, d.name, d.look.get(), false);
    if (d.kind == rt::NodeKind::Text && !d.text.empty()) {
      rt::Look shown;
      shown.pushText({.kind = rt::PrimKind::Text, .align = d.textStyle.align, .box = d.rect, .fontSize = d.textStyle.fontSize},
                     d.text);
      check(n, d.name, shown, true);
    }
    if (!d.widget) return;
    stage.ensureClass(*d.widget);
    for (const rt::NodeDef& c : d.widget->common) placed(n, c);
    for (const rt::StateDef& st : d.widget->states)
      for (const rt::NodeDef& part : st.parts) placed(n, part);
  };
  for (int n = 1; n <= rt::Stage::kScreens; ++n) {
    const rt::ScreenDef* s = stage.screenDef(n);
    if (!s) continue;
    check(n, "the background", s->background, true);
    for (const rt::NodeDef& d : s->things) placed(n, d);
  }
  EXPECT_EQ(under, std::vector<std::string>{});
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
  stage.showScreen(root().level(12).mainView);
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
  for (const shell::Level& l : root().levels()) EXPECT_TRUE(stage.artMade(l.mainView)) << l.mainView;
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
