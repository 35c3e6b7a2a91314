// The screen machine on its own: a small stage with a few screens, no game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/stage.h"

namespace {

using rt::EventKind;
using rt::Node;
using rt::Stage;

// Binds by name, not by pointer, so a binding can be written before its thing or handler exists;
// Stage::finalize is what reports names that lead nowhere.
rt::Binding bindTo(std::string_view thing, std::string handler, EventKind kind = EventKind::Tap) {
  return rt::Binding{rt::intern(thing), rt::intern(handler), kind};
}

// The tests build in one order: add the handlers, define the screens, finalize, show a screen,
// then tap. Handlers write to log, so an assertion on log checks which handlers ran, on what and
// in which order.
class StageTest : public ::testing::Test {
 protected:
  Stage stage;
  std::vector<std::string> log;

  // The handler keeps its own copy of name, because it runs at a later tap, when the caller's
  // string may be gone. An entry reads "handler@thing", as in "above@above_btn".
  rt::HandlerId logging(const std::string& name) {
    return stage.addHandler(name, [this, name](Node& n) { log.push_back(name + "@" + std::string(n.name())); });
  }
  // Later entries in things lie on top of earlier ones. Calling this again with the same number
  // replaces the things and bindings of that screen.
  rt::ScreenDef& screen(int n, std::vector<rt::NodeDef> things, std::vector<rt::Binding> bindings) {
    rt::ScreenDef& s = stage.ensureScreen(n);
    s.hasScript = true;
    s.things = std::move(things);
    s.bindings = std::move(bindings);
    return s;
  }
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // text of the problems found.
  void finalize() { ASSERT_EQ(stage.finalize(), std::vector<std::string>{}); }
  // An item in the bar at r: a persistent widget of one state whose part key_foc, over all of
  // it, is bound to "item".
  Node& keyItem(rt::Rect r) {
    // This fills the fixture's single cls, which a second call in the same test would overwrite.
    cls.name = "Key_1_1";
    rt::StateDef st;
    st.parts = {rt::hotspot("key_foc", r)};
    st.bindings = {bindTo("key_foc", "item")};
    cls.states = {st};
    return stage.addPersistent(rt::widgetNode("Key_1", r, cls));
  }
  rt::WidgetClass cls;
};

// The range runs from -180, excluded, to 180, included, so a half turn has one value whichever way
// it is reached: -180 + 360 and 540 - 360 both give 180. Past the half turn the sign flips: 210 -
// 360 = -150.
TEST(Rotation, NormalisedIntoHalfOpenRange) {
  struct Case {
    int in, out;
  } cases[] = {{0, 0}, {180, 180}, {-180, 180}, {210, -150}, {150 + 30, 180}, {90 + 180, -90},
               {360, 0}, {-90, -90}, {540, 180}, {-450, -90}, {720 + 45, 45}};
  for (auto c : cases) EXPECT_EQ(rt::normaliseRotation(c.in), c.out) << c.in;
}

// Both buttons cover the same square and above_btn comes second, so it is on top. Full
// transparency does not let a tap through; being hidden or having taps disabled does.
TEST_F(StageTest, TapGoesToTopmostVisibleEnabledThingWhateverItsOpacity) {
  logging("below");
  logging("above");
  auto below = rt::hotspot("below_btn", {100, 100, 100, 100});
  auto above = rt::hotspot("above_btn", {100, 100, 100, 100});
  above.opacity = 0;
  screen(5, {below, above}, {bindTo("below_btn", "below"), bindTo("above_btn", "above")});
  finalize();
  stage.showScreen(5);

  stage.tapAt(150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"above@above_btn"}));

  log.clear();
  stage.find("above_btn")->visible = false;
  stage.tapAt(150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"below@below_btn"}));

  log.clear();
  stage.find("above_btn")->visible = true;
  stage.find("above_btn")->tapEnabled = false;
  stage.tapAt(150, 150);
  EXPECT_EQ(log, (std::vector<std::string>{"below@below_btn"}));

  log.clear();
  stage.tapAt(10, 10);  // nothing there
  EXPECT_TRUE(log.empty());
}

// One rule says what takes a tap, for hit-testing and the scene alike: a hotspot always;
// a text, picture or widget only when it blocks taps or is bound. A blocking text over a button
// takes the tap and does nothing, and the scene shows it as tappable.
TEST_F(StageTest, WhatTakesATapIsWhatTheSceneShowsAsTappable) {
  logging("below");
  logging("above");
  rt::WidgetClass cls;
  // States count from 1, so the widget needs at least this one, empty, state to stand in.
  cls.states.resize(1);
  // Nothing means that the upper thing stops the tap without running a handler, which differs from
  // Below, where the tap passes through to the button.
  enum Takes { Below, Nothing, Above };
  struct Case {
    const char* what;
    rt::NodeDef above;
    bool blocks, bound;
    Takes takes;
  } cases[] = {
      {"text", rt::textDisplay("above", {0, 0, 50, 50}, "7"), false, false, Below},
      {"blocking text", rt::textDisplay("above", {0, 0, 50, 50}, "7"), true, false, Nothing},
      {"bound text", rt::textDisplay("above", {0, 0, 50, 50}, "7"), false, true, Above},
      {"picture", rt::picture("above", {0, 0, 50, 50}, rt::Look{}), false, false, Below},
      {"blocking picture", rt::picture("above", {0, 0, 50, 50}, rt::Look{}), true, false, Nothing},
      {"bound picture", rt::picture("above", {0, 0, 50, 50}, rt::Look{}), false, true, Above},
      {"widget", rt::widgetNode("above", {0, 0, 50, 50}, cls), false, false, Below},
      {"blocking widget", rt::widgetNode("above", {0, 0, 50, 50}, cls), true, false, Nothing},
      {"unbound hotspot", rt::hotspot("above", {0, 0, 50, 50}), false, false, Nothing},
  };
  // Each case gets a screen of its own, numbered from 10, and all of them are defined before the
  // one finalize call. The second loop counts through the same numbers, so both loops must walk
  // cases in the same order.
  int n = 10;
  for (auto& c : cases) {
    c.above.blocksTaps = c.blocks;
    std::vector<rt::Binding> bindings{bindTo("below_btn", "below")};
    if (c.bound) bindings.push_back(bindTo("above", "above"));
    screen(n, {rt::hotspot("below_btn", {0, 0, 50, 50}), c.above}, bindings);
    ++n;
  }
  finalize();
  n = 10;
  for (const auto& c : cases) {
    log.clear();
    stage.showScreen(n++);
    stage.tapAt(25, 25);
    const std::vector<std::string> expected = c.takes == Below   ? std::vector<std::string>{"below@below_btn"}
                                              : c.takes == Above ? std::vector<std::string>{"above@above"}
                                                                 : std::vector<std::string>{};
    EXPECT_EQ(log, expected) << c.what;
    rt::Scene scene;
    stage.buildScene(scene);
    ASSERT_EQ(scene.things.size(), 2u) << c.what;
    // Index 1 is the upper thing, since the scene lists things from back to front. It counts as
    // tappable for Nothing as well as for Above: what matters is that the tap ends there, not that
    // a handler answers.
    EXPECT_EQ(scene.things[1].tappable, c.takes != Below) << c.what;
  }
}

// The upper hotspot has no binding, and a hotspot stops a tap even so. This is how a locked
// level's cover keeps the level button beneath it from being reached.
TEST_F(StageTest, UnboundHotspotSwallowsTheTapMeantForWhatLiesBelow) {
  logging("level");
  screen(6, {rt::hotspot("lvl2_btn", {0, 0, 50, 50}), rt::hotspot("xlevel2_btn", {0, 0, 50, 50})},
         {bindTo("lvl2_btn", "level")});
  finalize();
  stage.showScreen(6);
  stage.tapAt(25, 25);
  EXPECT_TRUE(log.empty());
}

// The first handler leaves screen 5 in the middle of the tap. The second must still run, with the
// same node as its argument, while currentScreen already gives 6.
TEST_F(StageTest, EveryHandlerRunsInBindingOrderEvenAfterTheScreenChanged) {
  stage.addHandler("leave", [this](Node& n) {
    log.push_back("leave@" + std::string(n.name()));
    stage.showScreen(6);
  });
  stage.addHandler("after", [this](Node& n) {
    // The tapped thing has left with its screen, yet is still there to be read.
    log.push_back("after@" + std::string(n.name()) + " on " + std::to_string(stage.currentScreen()));
  });
  screen(5, {rt::hotspot("go_btn", {0, 0, 50, 50})}, {bindTo("go_btn", "leave"), bindTo("go_btn", "after")});
  screen(6, {rt::hotspot("other_btn", {0, 0, 50, 50})}, {});
  finalize();
  stage.showScreen(5);
  stage.tapAt(25, 25);
  EXPECT_EQ(log, (std::vector<std::string>{"leave@go_btn", "after@go_btn on 6"}));
}

TEST_F(StageTest, TheSameHandlerBoundTwiceRunsOnce) {
  logging("once");
  screen(5, {rt::hotspot("a_btn", {0, 0, 50, 50})}, {bindTo("a_btn", "once"), bindTo("a_btn", "once")});
  finalize();
  stage.showScreen(5);
  stage.tapAt(1, 1);
  EXPECT_EQ(log.size(), 1u);
}

// The list of handlers to run is fixed before the first one runs. Binding from inside a handler
// therefore cannot lengthen the tap in progress: the first tap logs only "binder", the second
// "binder" and then "late".
TEST_F(StageTest, HandlersTakenAsTheyStoodWhenTheTapArrived) {
  logging("late");
  auto late = *stage.findHandler("late");
  stage.addHandler("binder", [this, late](Node& n) {
    log.push_back("binder");
    stage.bind(n, late);  // takes effect from the next tap on
  });
  screen(5, {rt::hotspot("a_btn", {0, 0, 50, 50})}, {bindTo("a_btn", "binder")});
  finalize();
  stage.showScreen(5);
  stage.tapAt(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"binder"}));
  stage.tapAt(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"binder", "binder", "late@a_btn"}));
}

// A press handler runs at pointerDown, a tap handler at pointerUp, and the tap counts only if both
// land on the same thing. b_btn has a tap handler too, so sliding onto it would show up in log if
// the up alone were enough.
TEST_F(StageTest, PressActsOnTheWayDownAndATapNeedsTheFingerUpOverTheSameThing) {
  logging("pressed");
  logging("tapped");
  screen(9, {rt::hotspot("a_btn", {0, 0, 50, 50}), rt::hotspot("b_btn", {100, 0, 50, 50})},
         {bindTo("a_btn", "pressed", EventKind::Press), bindTo("a_btn", "tapped"), bindTo("b_btn", "tapped")});
  finalize();
  stage.showScreen(9);

  stage.pointerDown(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed@a_btn"}));
  stage.pointerUp(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"pressed@a_btn", "tapped@a_btn"}));

  log.clear();
  stage.pointerDown(10, 10);
  stage.pointerUp(120, 10);  // slid off onto another button: no tap at all
  EXPECT_EQ(log, (std::vector<std::string>{"pressed@a_btn"}));

  log.clear();
  stage.pointerUp(120, 10);  // an up without a down
  EXPECT_TRUE(log.empty());
}

// Changes made to a screen's things last only until the screen is entered again, when they are
// made anew from their definitions. A single entry in onTap shows that the second entry did not
// add its binding to that of the first.
TEST_F(StageTest, EnteringAScreenAgainPlacesEverythingAsPlacedAndBindsAfresh) {
  stage.addHandler("dim", [](Node& n) {
    n.opacity = 0.5;
    n.setRotation(90);
    n.text = "7";
  });
  screen(5, {rt::hotspot("a_btn", {0, 0, 50, 50}), rt::textDisplay("locktxt1_1", {60, 0, 40, 40}, "0")},
         {bindTo("a_btn", "dim")});
  screen(6, {}, {});
  finalize();
  stage.showScreen(5);
  stage.tapAt(1, 1);
  EXPECT_EQ(stage.find("a_btn")->opacity, 0.5);
  stage.showScreen(6);
  stage.showScreen(5);
  Node* a = stage.find("a_btn");
  EXPECT_EQ(a->opacity, 1.0);
  EXPECT_EQ(a->rotation, 0);
  EXPECT_EQ(a->onTap.size(), 1u);
  EXPECT_EQ(stage.find("locktxt1_1")->text, "0");
}

TEST_F(StageTest, StartUpPassesThroughScreensThatDoNotStopOneRefreshEach) {
  std::vector<int> entered;
  for (int n = 1; n <= 5; ++n) {
    rt::ScreenDef& s = stage.ensureScreen(n);
    // Screens 2 and 3 are given a script below but marked as having none, so they are passed
    // through without running it. That is why entered holds 1, 4 and 5 only.
    s.hasScript = n != 2 && n != 3;
    s.stops = n == 5;
    s.script = [&entered, n] { entered.push_back(n); };
  }
  finalize();
  stage.showScreen(1);
  // showScreen enters 1 itself, then each frame moves on by one screen. The second 5 is a further
  // frame on the screen that stops, which must stay where it is.
  for (int expected : {2, 3, 4, 5, 5}) {
    stage.frame();
    EXPECT_EQ(stage.currentScreen(), expected);
  }
  EXPECT_TRUE(stage.stopped());
  EXPECT_EQ(entered, (std::vector<int>{1, 4, 5}));
}

// Each binding is wrong in one way only: the first has a real thing and an unknown handler, the
// second a real handler and an unplaced thing. That gives one problem each, in binding order.
TEST_F(StageTest, FinalizeNamesUnknownHandlersAndThingsThatAreNotPlaced) {
  logging("known");
  screen(5, {rt::hotspot("a_btn", {0, 0, 10, 10})}, {bindTo("a_btn", "nosuch"), bindTo("ghost_btn", "known")});
  auto problems = stage.finalize();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("nosuch"), std::string::npos);
  EXPECT_NE(problems[1].find("ghost_btn"), std::string::npos);
}

// A widget of three states: a counter in every state keeps its text, each state's own
// button is bound by its state's entry script.
class WidgetTest : public StageTest {
 protected:
  // Hides the member of the same name in StageTest; keyItem would still fill the other one.
  rt::WidgetClass cls;
  int entries = 0;

  void SetUp() override {
    cls.name = "dial_mc_1";
    cls.common = {rt::textDisplay("count_txt", {0, 0, 20, 20}, "0")};
    for (int k = 1; k <= 3; ++k) {
      rt::StateDef st;
      // The button has the same name and place in every state, so a tap at (10, 40) finds it
      // whichever state is showing. The counter above it ends at y = 20 and is not touched.
      st.parts = {rt::hotspot("step_btn", {0, 30, 50, 50})};
      st.bindings = {bindTo("step_btn", "step")};
      st.script = [this](Node&) { ++entries; };
      cls.states.push_back(std::move(st));
    }
    // The handler is given the button, not the widget, and reaches the widget through parent. The
    // counter is a common part, so its text outlives the change of state that follows.
    stage.addHandler("step", [this](Node& button) {
      Node& w = *button.parent;
      w.child(rt::intern("count_txt"))->text += "+";
      // State 3 is the last, so a tap there only adds to the counter.
      if (w.state < 3) stage.showNextState(w);
    });
    screen(5, {rt::widgetNode("dial_mc", {0, 0, 100, 100}, cls)}, {});
    finalize();
    stage.showScreen(5);
  }
};

// The state script runs once per state entered: once when the screen is shown and once for each of
// the two taps, making 3. Asking for the current state adds none, and a state past the last one
// throws.
TEST_F(WidgetTest, StatesBindTheirOwnButtonsAndCommonPartsKeepTheirValues) {
  Node& w = *stage.find("dial_mc");
  EXPECT_EQ(w.state, 1);
  EXPECT_EQ(entries, 1);
  stage.tapAt(10, 40);
  EXPECT_EQ(w.state, 2);  // one step per tap, though every state binds the same handler
  stage.tapAt(10, 40);
  EXPECT_EQ(w.state, 3);
  EXPECT_EQ(w.child(rt::intern("count_txt"))->text, "0++");
  stage.showState(w, 3);  // already there: nothing runs again
  EXPECT_EQ(entries, 3);
  EXPECT_THROW(stage.showState(w, 4), std::logic_error);
}

// The button's own visible flag is left alone; hiding the widget is enough to put its parts out of
// reach.
TEST_F(WidgetTest, AHiddenWidgetTakesNoTapsAndNeitherDoItsParts) {
  Node& w = *stage.find("dial_mc");
  w.visible = false;
  stage.tapAt(10, 40);
  EXPECT_EQ(w.state, 1);
}

// The snapshot is taken after one step, at state 2 with "0+". A further step and a change of
// screen then move everything away from it, so each check after restore would fail if that part
// were not brought back.
TEST_F(WidgetTest, ARestoredSnapshotPlaysOnAsTheStageDidWhenItWasTaken) {
  screen(6, {}, {});
  stage.tapAt(10, 40);
  const Stage::Snapshot saved = stage.snapshot();
  stage.tapAt(10, 40);
  stage.showScreen(6);
  stage.restore(saved);
  EXPECT_EQ(stage.currentScreen(), 5);
  // The dial is looked up again after the restore instead of being kept from before it.
  Node& w = *stage.find("dial_mc");
  EXPECT_EQ(w.state, 2);
  EXPECT_EQ(w.child(rt::intern("count_txt"))->text, "0+");
  // Its button is bound again and knows its widget: the tap steps the restored dial.
  stage.tapAt(10, 40);
  EXPECT_EQ(w.state, 3);
  EXPECT_EQ(w.child(rt::intern("count_txt"))->text, "0++");
}

TEST_F(StageTest, PersistentThingsLieAboveTheScreenAndStayAcrossScreens) {
  logging("room");
  logging("item");
  screen(10, {rt::hotspot("sofa_btn", {0, 0, 100, 100})}, {bindTo("sofa_btn", "room")});
  screen(11, {}, {});
  Node& key = keyItem({0, 0, 50, 50});
  finalize();
  stage.showScreen(10);
  stage.tapAt(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"item@key_foc"}));
  // Unlike the things of a screen, which are placed anew at each entry, a persistent thing keeps
  // its changes. With the key still hidden on the return to screen 10, the tap reaches the sofa
  // under it.
  key.visible = false;
  stage.showScreen(11);
  stage.showScreen(10);
  EXPECT_FALSE(key.visible);
  stage.tapAt(10, 10);
  EXPECT_EQ(log.back(), "room@sofa_btn");
}

// The item bar closes up: a layout moves a widget, and its parts are hit and drawn where it
// moved them; the layout runs once the tap is done.
TEST_F(StageTest, AMovedWidgetTakesTapsWhereItNowStandsAndTheLayoutRunsAfterTheTap) {
  logging("item");
  screen(10, {}, {});
  Node& key = keyItem({0, 100, 50, 50});
  int layouts = 0;
  // The callback sets the offset instead of adding to it, so running it after every tap leaves the
  // key in the same place: y = 100 - 100 = 0.
  stage.onSettle([&] {
    ++layouts;
    key.offset = {0, -100};
  });
  finalize();
  stage.showScreen(10);
  stage.tapAt(10, 110);  // where it is placed: nothing moved it yet
  EXPECT_EQ(log, (std::vector<std::string>{"item@key_foc"}));
  EXPECT_EQ(layouts, 1);
  stage.tapAt(10, 110);
  EXPECT_EQ(log.size(), 1u) << "the key left that place";
  stage.tapAt(10, 10);
  EXPECT_EQ(log.size(), 2u);
  // The part was defined at y = 100 and its own offset is untouched; rect() includes the shift of
  // the widget it belongs to.
  EXPECT_EQ(key.parts[0].rect(), (rt::Rect{0, 0, 50, 50}));
  rt::Scene scene;
  stage.buildScene(scene);
  EXPECT_EQ(scene.things.back().offset, (rt::Point{0, -100}));
}

// Unrotated, the box spans x 100 to 200 and y 100 to 120; turned about its centre it spans x 140
// to 160 and y 60 to 160. So (190, 110) lies only in the first and (150, 150) only in the second.
TEST_F(StageTest, RotatedThingIsHitInItsOwnFrame) {
  logging("tile");
  auto tile = rt::hotspot("tile_btn", {100, 100, 100, 20});
  tile.rotation = 90;  // now stands upright: 20 wide, 100 tall about (150, 110)
  screen(5, {tile}, {bindTo("tile_btn", "tile")});
  finalize();
  stage.showScreen(5);
  stage.tapAt(190, 110);  // inside the unrotated box, outside the rotated one
  EXPECT_TRUE(log.empty());
  stage.tapAt(150, 150);
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
