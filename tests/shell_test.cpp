// Start-up, the progress store, the menus, resume, the sound toggle, the walkthroughs and the
// rating widget, played through real taps on the headless host.
#include <algorithm>
#include <functional>
#include <set>

#include "art/layout.h"
#include "sounds/sound_bank.h"
#include "game_fixture.h"
#include "screen_art.h"
#include "shell/build_settings.h"

namespace {

using namespace shell;
using enum shell::Flag;
using testing_support::GameTest;
using testing_support::reachOf;

// Keeps the recorded order. An empty result is how the tests below show that a kind of call was
// not made.
std::vector<std::string> callsStartingWith(const std::vector<std::string>& calls, std::string_view prefix) {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.starts_with(prefix)) out.push_back(c);
  return out;
}

class ShellTest : public GameTest {};

TEST_F(ShellTest, StartUpMakesItsPlatformCallsInOrderAndStopsOnTheMainMenu) {
  launch();
  EXPECT_EQ(screen(), 5);
  const auto& calls = rec().calls();
  // Guards the indexing below: 4 calls, then 39 effects, then 2 store calls make 45, so the
  // highest index read is 44. Going on with a shorter list would read past its end.
  ASSERT_GE(calls.size(), 4u + 39u + 2u);
  EXPECT_EQ(calls[0], "interstitial.instance");
  EXPECT_EQ(calls[1], "banner.init " + std::string(settings::kBannerUnitId));
  EXPECT_EQ(calls[2], "banner.show bottom-centre");
  EXPECT_EQ(calls[3], "interstitial.start " + std::string(settings::kInterstitialAppId) + " signature(40 chars)");
  // Each effect's length is told at creation, before anything has synthesised its samples.
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const std::string_view asset = soundAsset(static_cast<Sound>(i));
    // The recorder notes the length given at creation. It must equal the number of samples that
    // synthesis really yields, or a player would expect the wrong length.
    EXPECT_EQ(calls[4 + i], "sound.create " + std::string(asset) + " " +
                                std::to_string(sounds::synthesize(asset).samples.size()) + " samples");
  }
  // The effects take indexes 4 to 42, so the store opens at 43. A new sound moves this and the
  // next lines, and the 39 has to follow.
  EXPECT_EQ(calls[4 + 39], "store.open myStuff");
  EXPECT_EQ(calls[5 + 39], "store.size 0");
  // Exactly 45 calls: after a size of 0 no key is asked for. Screen changes are not in this list;
  // the script player's trace shows them among the calls.
  EXPECT_EQ(calls.size(), 6u + 39u) << "an empty store is not read";
  EXPECT_EQ(rec().volume(), 1.0) << "full volume at launch without any call";
  EXPECT_TRUE(callsStartingWith(calls, "sound.volume").empty());
  EXPECT_TRUE(callsStartingWith(calls, "interstitial.show").empty());
}

TEST_F(ShellTest, StartUpSynthesisesNoSoundAndAnEffectsSamplesAreMadeOnceWhenAskedFor) {
  // The bank is shared by the whole process and earlier tests may have used it, so start-up is
  // measured against the count found here and not against zero.
  const std::size_t before = sounds::soundBank().synthesised();
  launch();
  EXPECT_EQ(sounds::soundBank().synthesised(), before) << "start-up synthesised a sound";

  ASSERT_EQ(rec().effectCount(), kSoundCount);
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const platform::SoundAsset& a = rec().effect(i);
    SCOPED_TRACE(std::string(a.name));
    const auto samples = a.samples();
    EXPECT_EQ(a.sampleRate, 22050);
    EXPECT_EQ(samples.size(), a.sampleCount);
    EXPECT_TRUE(std::ranges::equal(samples, sounds::synthesize(a.name).samples));
    // Asking twice must give the same address, which means the samples are kept. A second
    // synthesis would give equal values in another place.
    EXPECT_EQ(a.samples().data(), samples.data()) << "made again";
  }
  // Holds whatever ran before, because each effect is made at most once. The direct calls to
  // synthesize above do not add to the bank's count.
  EXPECT_EQ(sounds::soundBank().synthesised(), kSoundCount);
}

// launch already runs on to screen 5, so the passing screens cannot be seen from outside. The test
// goes back to screen 1 and advances one frame at a time.
TEST_F(ShellTest, StartUpShowsScreensOneToFourForOneRefreshEach) {
  game = std::make_unique<headless::HeadlessGame>(dir.path(), errors);
  // launch() settles; count the refreshes it took.
  game->launch();
  EXPECT_EQ(screen(), 5);
  auto& stage = root().stage();
  stage.showScreen(1);
  // Starts with screen 1, noted before any frame. Four frames then give 2, 3, 4 and 5; a screen
  // that stayed for two frames would appear twice.
  std::vector<int> seen{stage.currentScreen()};
  // Ends when the stage reports that it has stopped, which the main menu brings about.
  while (!stage.stopped()) {
    root().frame();
    seen.push_back(stage.currentScreen());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ShellTest, AtTheFirstMainMenuOnlyTheSoundAndGridFlagsAreSet) {
  launch();
  for (std::size_t i = 0; i < kFlagCount; ++i) {
    auto f = static_cast<Flag>(i);
    // These four are the whole start state. A flag that should start out set has to be added here,
    // since every other one is expected to be false.
    const bool expected = f == isound || f == boxTest || f == boxTest8 || f == boxTest13;
    EXPECT_EQ(flag(f), expected) << flagName(f);
  }
}

TEST_F(ShellTest, FlagListHoldsEveryFamilyWithItsCount) {
  std::map<FlagFamily, int> counts;
  // A missing map entry starts at 0, so a family without flags is counted correctly as none.
  for (std::size_t i = 0; i < kFlagCount; ++i) ++counts[flagFamily(static_cast<Flag>(i))];
  EXPECT_EQ(kFlagCount, 298u);
  EXPECT_EQ(counts[FlagFamily::FOUND], 97);
  EXPECT_EQ(counts[FlagFamily::FOCUS], 69);
  EXPECT_EQ(counts[FlagFamily::USED], 70);
  EXPECT_EQ(counts[FlagFamily::SOLVED], 26);
  // The four families above make 97 + 69 + 70 + 26 = 262, so the sum of 265 leaves 3 for the grid.
  // The remaining 33 of the 298 flags belong to families outside this sum.
  EXPECT_EQ(counts[FlagFamily::GRID] + counts[FlagFamily::FOUND] + counts[FlagFamily::FOCUS] +
                counts[FlagFamily::USED] + counts[FlagFamily::SOLVED],
            265);
  EXPECT_EQ(flagByName("ikey1_1"), ikey1_1);
  EXPECT_EQ(flagByName("ikey1_x"), std::nullopt);
}

struct StoreCase {
  const char* name;
  // Null means that no store file is written at all, which differs from a file with unusable
  // lines.
  const char* contents;
  // The levels expected to be open after launch; the test expects every other level from 2 to 14
  // to be locked.
  std::vector<int> unlocked;
  // Makes a failure show the case's name instead of the raw bytes of the struct.
  friend void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }
};

class StoreCases : public GameTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreCases, UnlockFlagsComeFromTheStoreKeyByKey) {
  const StoreCase& c = GetParam();
  if (c.contents) writeStore(c.contents);
  launch();
  // Starts at 2 because level 1 needs no key: its button works in the tests below without one.
  for (int level = 2; level <= 14; ++level) {
    const bool want = std::find(c.unlocked.begin(), c.unlocked.end(), level) != c.unlocked.end();
    EXPECT_EQ(flag(unlockFlag(level)), want) << "level " << level;
  }
  EXPECT_EQ(screen(), 5);
}

// Each key stands alone: level5 opens without 2 to 4. Only the exact text "true" counts, so TRUE,
// 1 and "true " with a trailing space stay locked. In the damaged case level7 is still read
// between a garbage line and a cut-off level8=tr, and unknown keys such as level99 do no harm.
INSTANTIATE_TEST_SUITE_P(
    Store, StoreCases,
    ::testing::Values(StoreCase{"empty", nullptr, {}}, StoreCase{"two", "level2=true\nlevel3=true\n", {2, 3}},
                      StoreCase{"gap", "level5=true\n", {5}},
                      StoreCase{"falseIsLocked", "level2=false\nlevel3=true\n", {3}},
                      StoreCase{"onlyExactTrue", "level2=TRUE\nlevel3=1\nlevel4=true \nlevel6=true\n", {6}},
                      StoreCase{"damaged", "\x01\x02garbage\nlevel7=true\nlevel8=tr", {7}},
                      StoreCase{"foreignKeys", "volume=true\nlevel9=true\nlevel99=true\n", {9}}),
    [](const auto& info) { return std::string(info.param.name); });

// A locked level's button still exists under its overlay. What blocks it is that the visible
// overlay is reached first, so the overlay's visibility decides whether the level can be entered.
TEST_F(ShellTest, LockOverlaysSwallowTapsUntilTheirLevelIsUnlocked) {
  writeStore("level3=true\n");
  launch();
  tap("levelselect_btn");
  ASSERT_EQ(screen(), 6);
  EXPECT_TRUE(thing("xlevel2_btn").visible);
  EXPECT_FALSE(thing("xlevel3_btn").visible);
  tap("lvl2_btn");  // its overlay takes the tap
  EXPECT_EQ(screen(), 6);
  // The swallowed tap must not start a game either, or the main menu would offer to resume one.
  EXPECT_FALSE(flag(iplayed));
  tap("lvl3_btn");
  EXPECT_EQ(screen(), 55);
  EXPECT_TRUE(flag(iplayed));
}

TEST_F(ShellTest, EveryLevelButtonLeadsToItsMainViewOnceUnlocked) {
  std::string all;
  for (int level = 2; level <= 14; ++level) all += "level" + std::to_string(level) + "=true\n";
  writeStore(all);
  launch();
  for (int level = 1; level <= 14; ++level) {
    tap("levelselect_btn");
    tap("lvl" + std::to_string(level) + "_btn");
    EXPECT_EQ(screen(), root().level(level).mainView) << "level " << level;
    // Goes back to the main menu directly, because the next pass starts with the level select
    // button there.
    root().showScreen(5);
  }
  EXPECT_TRUE(callsStartingWith(rec().calls(), "interstitial.show").empty()) << "only level ends show adverts";
}

// Resume hangs on a started game, not on a level having been reached. The test sets a reached flag
// alone and expects the button to stay dead, then starts a game and expects it to come alive.
TEST_F(ShellTest, ResumeIsDimmedAndDeadUntilAGameIsStarted) {
  writeStore("level4=true\n");
  launch();
  EXPECT_EQ(thing("resume_mc").opacity, 0.4);
  root().set(ilvl4);  // as if a main view had been entered without a new game
  tap("resume_btn");
  EXPECT_EQ(screen(), 5);
  // Leaving the menu and coming back runs its entry again, which must not light the button while
  // no game has been started.
  tap("options_btn");
  tap("menu2_btn");
  EXPECT_EQ(thing("resume_mc").opacity, 0.4);
  tap("play_btn");
  EXPECT_EQ(screen(), 10);
  root().showScreen(5);
  EXPECT_EQ(thing("resume_mc").opacity, 1.0);
  EXPECT_TRUE(thing("resume_btn").tapEnabled);
}

TEST_F(ShellTest, ResumeShowsTheMainViewOfTheLevelEnteredLast) {
  launch();
  // Starts a game first, since resume does nothing before that.
  tap("play_btn");
  for (int level = 1; level <= 14; ++level) {
    root().showScreen(5);
    // Leaves exactly one reached flag set in each pass, so the main view shown can come only from
    // that level.
    for (int l = 1; l <= 14; ++l) root().set(reachedFlag(l), l == level);
    tap("resume_btn");
    EXPECT_EQ(screen(), root().level(level).mainView) << "level " << level;
  }
  // None reached: nothing happens.
  root().showScreen(5);
  for (int l = 1; l <= 14; ++l) root().clear(reachedFlag(l));
  tap("resume_btn");
  EXPECT_EQ(screen(), 5);
}

TEST_F(ShellTest, ResetGameClearsRoomFlagsAndKeepsWhatBelongsToThePlayer) {
  writeStore("level2=true\n");
  launch();
  // Sets every flag so that each one the reset clears can be seen to change.
  for (std::size_t i = 0; i < kFlagCount; ++i) root().set(static_cast<Flag>(i), true);
  // These two are cleared again to show the opposite direction: a reset that switched the sound on
  // would be noticed, and boxTest8 must come back set with the rest of the grid.
  root().clear(isound);
  root().clear(boxTest8);
  const Flags before = root().flags();
  root().resetGame();
  const Flags once = root().flags();
  root().resetGame();
  // Compared as a whole, so a reset that toggled a flag instead of setting a fixed value would
  // fail here.
  EXPECT_EQ(root().flags(), once) << "a second reset changes nothing more";
  for (std::size_t i = 0; i < kFlagCount; ++i) {
    auto f = static_cast<Flag>(i);
    // Found, focus, used and solved flags end up false and grid flags true. Of the option flags
    // only iplayed is left set. Flags of any other family must keep the value they had before the
    // reset.
    switch (flagFamily(f)) {
      case FlagFamily::FOUND:
      case FlagFamily::FOCUS:
      case FlagFamily::USED:
      case FlagFamily::SOLVED: EXPECT_FALSE(flag(f)) << flagName(f); break;
      case FlagFamily::GRID: EXPECT_TRUE(flag(f)) << flagName(f); break;
      case FlagFamily::OPTION: EXPECT_EQ(flag(f), f == iplayed) << flagName(f); break;
      default: EXPECT_EQ(flag(f), before.test(i)) << flagName(f) << " is not the reset's"; break;
    }
  }
  // A new game must not touch saved progress.
  EXPECT_TRUE(callsStartingWith(rec().calls(), "store.write").empty());
}

TEST_F(ShellTest, SoundToggleHoldsAcrossScreensAndNewGamesButNotARestart) {
  launch();
  tap("options_btn");
  // State 1 shows the sound as on, state 2 as off. The flag, the volume and this state have to
  // change together, so the test reads all three.
  EXPECT_EQ(thing("soundfx_mc").state, 1);
  tap("soundfxoff_btn");
  EXPECT_FALSE(flag(isound));
  EXPECT_EQ(rec().volume(), 0.0);
  EXPECT_EQ(thing("soundfx_mc").state, 2);
  tap("menu2_btn");
  tap("play_btn");  // a new game leaves the setting alone
  root().showScreen(5);
  tap("options_btn");
  EXPECT_EQ(thing("soundfx_mc").state, 2);
  EXPECT_FALSE(flag(isound));
  tap("soundfxon_btn");
  EXPECT_TRUE(flag(isound));
  EXPECT_EQ(rec().volume(), 1.0);
  EXPECT_EQ(thing("soundfx_mc").state, 1);
  tap("soundfxoff_btn");
  // The sound is off at this point, so finding it on afterwards proves that the setting is not
  // carried into the next launch, unlike the unlocked levels.
  restart();
  EXPECT_TRUE(flag(isound));
  EXPECT_EQ(rec().volume(), 1.0);
  tap("options_btn");
  EXPECT_EQ(thing("soundfx_mc").state, 1);
}

TEST_F(ShellTest, HowToPlayPanelOpensClosesAndIsHiddenOnEveryEntry) {
  launch();
  tap("options_btn");
  EXPECT_FALSE(thing("howtoplay_mc").visible);
  tap("howtoplay_btn");
  EXPECT_TRUE(thing("howtoplay_mc").visible);
  tap("closehtp_btn");
  EXPECT_FALSE(thing("howtoplay_mc").visible);
  // Leaves the panel open on purpose: only then does the next visit show that entering the screen
  // hides it.
  tap("howtoplay_btn");
  root().showScreen(5);  // the panel lies over the menu button: leave as a handler would
  tap("options_btn");
  EXPECT_FALSE(thing("howtoplay_mc").visible);
}

TEST_F(ShellTest, DeveloperPageOpensInTheBrowserAndTheScreenStays) {
  launch();
  tap("options_btn");
  // Switches the sound off first, so that the last check can tell an untouched options screen from
  // one put back to its starting state.
  tap("soundfxoff_btn");
  tap("othergames_btn");
  // Stops here if nothing was opened, since the next line reads the first entry.
  ASSERT_EQ(rec().opened().size(), 1u);
  EXPECT_EQ(rec().opened()[0].second, "https://" + std::string(settings::kStoreHost) +
                                          "/store/apps/developer?id=" + std::string(settings::kDeveloperId));
  EXPECT_EQ(screen(), 7);
  EXPECT_EQ(thing("soundfx_mc").state, 2);
}

// press puts the finger down without lifting it, while tap does both. The video has to open on the
// press alone; the menu button must ignore it.
TEST_F(ShellTest, VideoButtonsActOnThePressAndTheMenuButtonOnTheTap) {
  launch();
  tap("walkthroughs_btn");
  ASSERT_EQ(screen(), 9);
  EXPECT_FALSE(rec().webViewRect());
  EXPECT_FALSE(thing("close_button").visible);
  press("menuw_btn");
  EXPECT_EQ(screen(), 9) << "the menu button waits for the finger to come up";
  press("wth1_btn");  // finger still down
  ASSERT_TRUE(rec().webViewRect());
  EXPECT_EQ(*rec().webViewRect(), kVideoRect);
  // The list of ids starts at 0, so level 1 uses entry 0 and level 3 entry 2.
  EXPECT_EQ(rec().webViewAddress(), "https://" + std::string(settings::kVideoHost) + "/embed/" +
                                        std::string(settings::kVideoIds[0]));
  EXPECT_TRUE(thing("close_button").visible);
  EXPECT_TRUE(thing("close_button").tapEnabled);
  press("close_button");
  EXPECT_FALSE(rec().webViewRect());
  EXPECT_FALSE(thing("close_button").visible);
  // Hiding is not enough: the button has to stop taking taps as well.
  EXPECT_FALSE(thing("close_button").tapEnabled);
}

// In the browser the video's frame lies over its rectangle and takes every touch there: each
// button of the screen stands off it, off the item bar and the banner, and is a finger tall.
TEST_F(ShellTest, EveryWalkthroughButtonStandsOffTheVideoTheBarAndTheBanner) {
  launch();
  tap("walkthroughs_btn");
  // The close button is included although it is hidden on entry, because it is needed exactly
  // while the video lies on the screen.
  std::vector<std::string> names{"close_button", "menuw_btn"};
  for (int level = 1; level <= 14; ++level) names.push_back("wth" + std::to_string(level) + "_btn");
  for (const auto& name : names) {
    // The touch rectangle, not the drawn look; what is drawn is measured in a later test.
    const rt::Rect r = thing(name).def->rect;
    EXPECT_FALSE(overlaps(r, kVideoRect)) << name;
    EXPECT_FALSE(overlaps(r, art::kItemBar)) << name;
    EXPECT_FALSE(overlaps(r, art::kBannerArea)) << name;
    EXPECT_TRUE(r.inside(rt::kStage)) << name;
    EXPECT_GE(r.h, 44) << name;
  }
}

TEST_F(ShellTest, LevelsElevenToFourteenLoadTheEmbedPageWithoutAnId) {
  launch();
  tap("walkthroughs_btn");
  // For these levels the address ends right after /embed/, and the page and the close button still
  // appear.
  for (int level : {11, 12, 13, 14}) {
    press("wth" + std::to_string(level) + "_btn");
    EXPECT_EQ(rec().webViewAddress(), "https://" + std::string(settings::kVideoHost) + "/embed/");
    EXPECT_TRUE(thing("close_button").visible);
  }
  // Pressed while another page is open, without closing it first. The address must change and the
  // rectangle must stay the same.
  press("wth3_btn");  // another level's page into the same place
  EXPECT_TRUE(rec().webViewAddress().ends_with(std::string(settings::kVideoIds[2])));
  EXPECT_EQ(*rec().webViewRect(), kVideoRect);
}

TEST_F(ShellTest, LeavingTheWalkthroughsTakesTheVideoAwayAndComingBackShowsNone) {
  launch();
  tap("walkthroughs_btn");
  press("wth2_btn");
  // Leaves with the video still open, so the page has to be taken away by leaving the screen and
  // not by the close button.
  tap("menuw_btn");
  EXPECT_EQ(screen(), 5);
  EXPECT_FALSE(rec().webViewRect());
  tap("walkthroughs_btn");
  EXPECT_FALSE(rec().webViewRect());
  EXPECT_TRUE(rec().webViewAddress().empty()) << "no page of an earlier visit on show";
  EXPECT_FALSE(thing("close_button").visible);
}

// The rating widget is placed by the rate prompt; here on a screen of its own.
void ratingScreen(GameRoot& root) {
  // Does nothing if the game already has a screen 113, so that one is neither replaced nor given a
  // second widget.
  if (root.stage().screenDef(113)) return;
  rt::ScreenDef& s = root.stoppingScreen(113);
  // The thing is called rating_mc while its class is rating_mc_468; the test below searches by the
  // class name.
  s.things.push_back(rt::widgetNode("rating_mc", {40, 200, 320, 64}, root.classNamed("rating_mc_468")));
}

TEST_F(ShellTest, RatingStarsShowTheirStateAndALowerStarLowersTheChoice) {
  launch({ratingScreen});
  root().showScreen(113);
  rt::Node* widget = nullptr;
  // Searches by class, so the name of the thing that carries the widget does not matter.
  for (auto& n : root().stage().screenThings())
    if (n.def->widget && n.def->widget->name == "rating_mc_468") widget = &n;
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->state, 1);
  // The state is the star's number plus one: star5 gives 6, star1 gives 2, and 1 means nothing
  // chosen. star2 comes twice to show that a repeated tap keeps the choice and does not undo it.
  struct Step {
    const char* star;
    int state;
  } steps[] = {{"star5_btn", 6}, {"star2_btn", 3}, {"star2_btn", 3}, {"star1_btn", 2}, {"star4_btn", 5}};
  for (auto s : steps) {
    tap(s.star);
    EXPECT_EQ(widget->state, s.state) << s.star;
  }
  EXPECT_TRUE(callsStartingWith(rec().calls(), "sound.play").empty()) << "stars are silent";
}


// The walkthroughs' fourteen video buttons look one size and stand on one grid round the
// video's corner (1 to 7 along the top, 8 to 14 down the side under 1), every one drawn clear
// of the stage's edges, as every button and panel of the menus is.
TEST_F(ShellTest, VideoButtonsAreOneSizeOnOneGridAndTheMenusKeepOffTheEdges) {
  launch();
  tap("walkthroughs_btn");
  std::vector<rt::Rect> drawn;
  // Faint shapes are left out, so shadows and glows do not count towards a button's size. Index 0
  // is level 1, which is why the messages below print k + 1.
  for (int level = 1; level <= 14; ++level) drawn.push_back(reachOf(thing("wth" + std::to_string(level) + "_btn").def->look.get(), 0, SIZE_MAX, false));
  for (int k = 1; k < 14; ++k) {
    EXPECT_NEAR(drawn[k].w, drawn[0].w, 0.01) << "level " << k + 1;
    EXPECT_NEAR(drawn[k].h, drawn[0].h, 0.01) << "level " << k + 1;
  }
  for (int k = 1; k < 7; ++k) {
    EXPECT_NEAR(drawn[k].y, drawn[0].y, 0.01) << "level " << k + 1;
    // Every step along the top must equal the one between levels 1 and 2.
    EXPECT_NEAR(drawn[k].x - drawn[k - 1].x, drawn[1].x - drawn[0].x, 0.01) << "level " << k + 1;
  }
  for (int k = 7; k < 14; ++k) {
    EXPECT_NEAR(drawn[k].x, drawn[0].x, 0.01) << "level " << k + 1;
    EXPECT_GT(drawn[k].y, drawn[k - 1].y + drawn[k - 1].h) << "level " << k + 1;
    // Level 8 starts the column, and the entry before it, level 7, stands at the far end of the
    // top row. The spacing is therefore compared from level 9 on, against the step between 8 and
    // 9.
    if (k > 7) {
      EXPECT_NEAR(drawn[k].y - drawn[k - 1].y, drawn[8].y - drawn[7].y, 0.01) << "level " << k + 1;
    }
  }

  constexpr float kMargin = 4;
  const rt::Rect inside{kMargin, kMargin, rt::kStageWidth - 2 * kMargin, rt::kStageHeight - 2 * kMargin};
  // Launched again with the rating screen added, because the loop at the end looks up screen 113
  // and uses it without a null check.
  launch({ratingScreen});
  auto& stage = root().stage();
  // Looks are made on demand, so all are made before any is measured.
  stage.ensureAll();
  // A std::function and not a plain lambda, since it calls itself for the parts inside widgets.
  std::function<void(int, const rt::NodeDef&)> offTheEdges = [&](int n, const rt::NodeDef& d) {
    // Skips things that draw nothing. For an empty look reachOf would return its starting values,
    // a rectangle at 1e9 with a width of -2e9, which says nothing about the edges.
    if (!d.look.get().empty()) {
      EXPECT_TRUE(reachOf(d.look.get(), 0, SIZE_MAX, false).inside(inside)) << "screen " << n << " " << d.name;
    }
    if (!d.widget) return;
    // Makes the class before its states are read. Parts are held against the same stage rectangle
    // as the widget that carries them.
    stage.ensureClass(*d.widget);
    for (const rt::StateDef& st : d.widget->states)
      for (const rt::NodeDef& part : st.parts) offTheEdges(n, part);
  };
  for (int n : {5, 6, 7, 9, 113, 310})
    for (const rt::NodeDef& d : stage.screenDef(n)->things) offTheEdges(n, d);
}

// Every hotspot that any entry script binds lies inside the stage; the menus' buttons keep
// clear of the item bar, the overlays and the banner.
TEST_F(ShellTest, EveryBoundHotspotLiesOnTheStageClearOfTheBarAndTheBanner) {
  launch({ratingScreen});
  auto& stage = root().stage();
  stage.ensureAll();
  // Takes a screen's things or a widget's parts with the bindings that go with them, so one check
  // serves both.
  auto check = [&](const std::vector<rt::NodeDef>& defs, const std::vector<rt::Binding>& bindings,
                   const std::string& where, bool menu) {
    for (const auto& b : bindings) {
      const rt::NodeDef* def = nullptr;
      for (const auto& d : defs)
        if (d.id == b.thing) def = &d;
      // Ends this call of the check only: the failure is recorded and the loops below go on with
      // the next screen or state.
      ASSERT_NE(def, nullptr) << where << " " << rt::nameOf(b.thing);
      EXPECT_TRUE(def->rect.inside(rt::kStage)) << where << " " << def->name;
      // The banner lies over every screen; the item bar over every screen but the start-up.
      EXPECT_FALSE(overlaps(def->rect, art::kBannerArea)) << where << " " << def->name << " under the banner";
      EXPECT_FALSE(overlaps(def->rect, art::kItemBar)) << where << " " << def->name << " under the item bar";
      if (menu) {
        for (const rt::Rect& r : {art::kOverlayArea})
          EXPECT_FALSE(overlaps(def->rect, r)) << where << " " << def->name;
      }
    }
  };
  for (int n = 1; n <= rt::Stage::kScreens; ++n) {
    const rt::ScreenDef* s = stage.screenDef(n);
    // Not every number up to kScreens has a screen.
    if (!s) continue;
    const bool menu = n == 5 || n == 6 || n == 7 || n == 9 || n == 113 || n == 310;
    check(s->things, s->bindings, "screen " + std::to_string(n), menu);
    for (const auto& d : s->things) {
      if (!d.widget) continue;
      for (const auto& st : d.widget->states) {
        // A state's bindings may name parts that belong to the state or parts common to all
        // states, so both lists are joined in a copy before the search by id.
        std::vector<rt::NodeDef> all = st.parts;
        all.insert(all.end(), d.widget->common.begin(), d.widget->common.end());
        check(all, st.bindings, "screen " + std::to_string(n) + " " + d.widget->name, menu);
      }
    }
  }
}

// On every room screen, the rate prompt and the end screen, what a screen binds is what a
// finger at its centre reaches (the menus' lock overlays cover their buttons on purpose).
TEST_F(ShellTest, EveryBoundHotspotOfEveryRoomScreenIsReachedByAFinger) {
  launch();
  // Starts at 10 to leave out the menus, where a locked level's button is meant to be covered.
  expectBoundHotspotsReachable(10, rt::Stage::kScreens);
}

// Every screen with a role is in the game with its entry script; the numbers without a role
// (and 414, which room 14's screens skip) are not.
TEST_F(ShellTest, EveryScreenWithARoleHasItsEntryScript) {
  launch();
  const std::set<int> none = {8,   29,  30,  52,  53,  54,  74,  114, 140, 149, 181, 182, 183, 184, 209, 235,
                              236, 237, 238, 239, 278, 279, 311, 312, 313, 314, 374, 406, 407, 408, 409, 414};
  for (int n = 1; n <= rt::Stage::kScreens; ++n) {
    // Asks for the screen to be made and gets null for a number that has none.
    const rt::ScreenDef* s = root().stage().ensureScreenMade(n);
    if (none.count(n)) {
      EXPECT_EQ(s, nullptr) << n;
    } else {
      ASSERT_NE(s, nullptr) << n;
      EXPECT_EQ(s->hasScript, n != 2 && n != 3) << n;
      // True from screen 5 on. Screens 2 and 3 have no script, and 1 and 4 have one that does not
      // stop, so all four give false.
      EXPECT_EQ(s->hasScript && s->stops, n > 4) << n << ": only the start-up screens move on by themselves";
      if (n >= 5) {
        EXPECT_FALSE(s->caption.empty()) << n << " has no caption";
      }
    }
  }
}

TEST_F(ShellTest, AddressesAreBuiltFromTheSettingsAsTheyStand) {
  EXPECT_EQ(storePageAddress("/store/apps/details", "a.b"), "https://" + std::string(settings::kStoreHost) +
                                                                "/store/apps/details?id=a.b");
  // An empty id is allowed and gives the bare embed page, which the levels without a video rely
  // on.
  EXPECT_EQ(videoAddress(""), "https://" + std::string(settings::kVideoHost) + "/embed/");
  // Checked while compiling, so a loosened rule breaks the build. An & or = inside a value would
  // start another query parameter, and ../ would lead out of the intended path.
  static_assert(!settings::isQuerySafe("a&b=c"));
  static_assert(!settings::isPathSafe("../x"));
  static_assert(!settings::isBannerUnit("ca-app-pub-123/1"));
}

// The whole text must be digits: an empty string, a trailing letter or a leading space gives no
// value rather than 0 or a part of the number. A number too large for the type is refused too, not
// wrapped round.
TEST(ParseNumber, ReadsPlainNumbersAndNothingElse) {
  EXPECT_EQ(parseNumber("4"), 4);
  EXPECT_EQ(parseNumber("0"), 0);
  EXPECT_EQ(parseNumber(""), std::nullopt);
  EXPECT_EQ(parseNumber("4a"), std::nullopt);
  EXPECT_EQ(parseNumber(" 4"), std::nullopt);
  EXPECT_EQ(parseNumber("99999999999999999999999"), std::nullopt);
}

}  // namespace
