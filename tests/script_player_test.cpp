// The script player's own contract: bad lines stop with status 2 and their line number,
// failed expectations with status 1 and what was found.
#include <sstream>

#include "game_fixture.h"

namespace {

using testing_support::GameTest;

// The game itself comes from the base fixture. Scripts run one after another in a test therefore
// meet the same game until the test resets or relaunches it.
class ScriptPlayerTest : public GameTest {
 protected:
  // Collects what trace and dump print. It is not cleared between scripts, so a test that wants
  // one step's output has to note the length beforehand.
  std::ostringstream out;

  // Launches only when there is no game yet, so a second call goes on from the state the first one
  // left. Each call makes its own player and line numbers start again at 1. The name "test.txt" is
  // just the label that the messages carry.
  headless::ScriptResult run(const std::string& script) {
    if (!game) launch();
    headless::ScriptPlayer player(*game, out);
    std::istringstream in(script);
    return player.play(in, "test.txt");
  }
};

TEST_F(ScriptPlayerTest, BadLinesStopWithTheirLineNumberAndStatusTwo) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"expect screen 5\nwiggle\n", "test.txt:2: unknown command 'wiggle'"},
      {"tap\n", "test.txt:1: 'tap' needs a name"},
      {"tap no_such_btn\n", "test.txt:1: no thing in the game is named no_such_btn"},
      {"expect flag ikey9_9 true\n", "test.txt:1: no flag named 'ikey9_9'"},
      {"expect flag isound maybe\n", "test.txt:1: 'expect flag' needs true or false"},
      {"tapat 10\n", "test.txt:1: 'tapat' needs two numbers X Y"},
      {"expect sound sndNothing\n", "test.txt:1: no sound effect named 'sndNothing'"},
      {"expect store level2 yes\n", "test.txt:1: 'expect store' needs KEY true|absent"},
  };
  // The game is kept from case to case, as these scripts leave it on the main menu.
  for (const auto& c : cases) {
    auto r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_EQ(r.message, c.message);
  }
}

TEST_F(ScriptPlayerTest, FailedExpectationsSayWhatWasExpectedAndFound) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"# comment\n\nexpect screen 6\n", "test.txt:3: expected screen 6, found screen 5"},
      {"expect flag isound false\n", "test.txt:1: expected flag isound false, found true"},
      {"expect opacity resume_mc 1\n", "test.txt:1: expected opacity of resume_mc 1, found 0.4"},
      {"tap lvl1_btn\n", "test.txt:1: lvl1_btn is not placed on screen 5"},
      {"tap options_btn\nexpect sound sndBeep\n", "test.txt:2: expected sound sndBeep from the last tap, found none"},
      {"expect store level2 true\n", "test.txt:1: expected store level2 true, found absent"},
  };
  for (const auto& c : cases) {
    // Dropping the game makes run launch a new one. Without this, the case that taps options_btn
    // would leave the next script on the options screen.
    game.reset();
    auto r = run(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_EQ(r.message, c.message);
  }
}

// The state is broken directly through the root, behind the player's back. The script's own tap is
// harmless; it only gives the player the moment at which it checks the rules.
TEST_F(ScriptPlayerTest, ATapAfterWhichAnInvariantIsBrokenFailsAndSaysWhich) {
  using shell::Flag;
  struct Case {
    void (*breakIt)(shell::GameRoot&);
    const char* message;
  } cases[] = {
      {[](shell::GameRoot& r) {
         r.set(Flag::focusKey1_1);
         r.set(Flag::focusCD_1);
       },
       "test.txt:1: after tap: two items of room 1 selected at once: focusKey1_1 and focusCD_1"},
      {[](shell::GameRoot& r) { inventory::showItem(r, inventory::Item::Key_2); },
       "test.txt:1: after tap: Key_2 of room 2 is in the bar while room 1 is played"},
  };
  // Each case needs three steps in this order: enter room 1, break a rule, tap again. The second
  // run must find the same game, which it does because run launches only when none exists.
  for (const auto& c : cases) {
    game.reset();
    ASSERT_EQ(run("tap play_btn\n").status, 0);
    c.breakIt(root());
    auto r = run("tap picsbtn_1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, c.message);
  }
}

// The same flag is read three times: before the seed, after it and after the restart. It stays
// false in the running game although the store already holds level3, because unlocks are read from
// the store at launch.
TEST_F(ScriptPlayerTest, SeedWritesTheStoreThatTheNextLaunchReads) {
  auto r = run("expect flag testLevel3 false\nseed level3 true\nexpect store level3 true\nexpect flag testLevel3 false\n"
               "restart\nexpect flag testLevel3 true\n");
  EXPECT_EQ(r.status, 0) << r.message;
}

TEST_F(ScriptPlayerTest, TintsAreValuesAndCommentsNeedTheirSpace) {
  // The lock overlays carry no tint; a #RRGGBB value is not taken for a comment.
  auto r = run("#a comment at the start\ntap levelselect_btn # and one at the end\nexpect tint xlevel2_btn none\n"
               "expect tint xlevel2_btn #000000\n");
  EXPECT_EQ(r.status, 1) << r.message;
  EXPECT_EQ(r.message, "test.txt:4: expected tint of xlevel2_btn #000000, found NONE");
}

TEST_F(ScriptPlayerTest, TracePrintsThePlatformCallsSinceTheLastTrace) {
  // The first trace prints everything since launch, the second only what the two taps caused. The
  // text therefore starts with start-up and ends with the options screen and the volume call.
  auto r = run("trace\ntap options_btn\ntap soundfxoff_btn\ntrace\n");
  ASSERT_EQ(r.status, 0) << r.message;
  const std::string text = out.str();
  // Start-up: screen 1 asks for the platform's services, then the game moves on by itself.
  EXPECT_EQ(text.find("screen 1\ninterstitial.instance\n"), 0u) << text;
  // Looked for as one unbroken run, so any extra call between opening the empty store and reaching
  // the main menu fails the test.
  EXPECT_NE(text.find("store.open myStuff\nstore.size 0\nscreen 2\nscreen 3\nscreen 4\nscreen 5\n"),
            std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("screen 5\nscreen 7\nsound.volume 0\n")) << text;
}

// Each screen change stands where it happened among the platform calls of the tap.
TEST_F(ScriptPlayerTest, TraceShowsEachScreenChangeInOrder) {
  struct Case {
    const char* what;
    int from;           // the screen the script starts on (0: the main menu)
    const char* setup;  // the moves before the tap
    const char* tap;
    const char* trace;  // what the tap alone traces
  } cases[] = {
      {"a sound, then its screen", 0, "tap play_btn\ntap sofabtn_1\n", "tap pillow2btn_1",
       "sound.play sndMoveball\nscreen 15\n"},
      {"the store write, then the next level's screen, then the advert", 148, "", "tap golevel6_5",
       "store.write level6 true\nstore.flush\nscreen 150\ninterstitial.show\n"},
      {"level 1 goes first and saves after", 28, "", "tap golevel2_1", "screen 31\nstore.write level2 true\nstore.flush\n"},
      {"a silent step: the screen alone", 0, "tap play_btn\ntap sofabtn_1\ntap pillow3btn_1\n", "tap pillow3btn_1b",
       "screen 12\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Launches anew for every case, unlike run, so moves and flags of one case do not reach the
    // next.
    launch();
    // Jumps straight to the screen, so a level's end can be tested without playing the level.
    if (c.from) root().showScreen(c.from);
    headless::ScriptPlayer player(*game, out);
    // The closing trace prints the calls made so far, so that they do not show up in the trace
    // after the tap.
    std::istringstream setup(std::string(c.setup) + "trace\n");
    ASSERT_EQ(player.play(setup, "setup").status, 0);
    // Everything beyond this length was printed by the second script. The comparison below is
    // exact, so an extra, missing or reordered line fails it.
    const std::size_t mark = out.str().size();
    std::istringstream tap(std::string(c.tap) + "\ntrace\n");
    auto r = player.play(tap, "tap");
    ASSERT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(out.str().substr(mark), c.trace);
  }
}

TEST_F(ScriptPlayerTest, DumpListsTheScreenAndItsThings) {
  // Only fragments of the listing are matched, so its other lines and the numbers in the brackets
  // are free to change.
  auto r = run("dump\n");
  ASSERT_EQ(r.status, 0) << r.message;
  EXPECT_NE(out.str().find("screen 5 "), std::string::npos);
  EXPECT_NE(out.str().find("hotspot play_btn ["), std::string::npos);
  EXPECT_NE(out.str().find("tap:resetGame,play1"), std::string::npos);
}

}  // namespace
