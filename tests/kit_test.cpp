// The room kit's forms, each on a small fixture of its own (screens no room uses), played
// through real taps. The rooms exercise the same forms again in their walkthroughs.
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"
#include "rooms/room01.h"
#include "rooms/rooms.h"

namespace {

using namespace kit;
using enum shell::Flag;
using enum shell::Sound;
using enum inventory::Item;
using shell::on;
using testing_support::GameTest;

// Screens the game never shows, free for fixtures.
constexpr int kA = 8, kB = 29, kC = 30, kD = 52, kE = 53;

// Spots span y 100 to 160 and digits y 200 to 260, so a lock can give a display and its button the
// same x without one covering the other.
rt::NodeDef spot(std::string_view name, float x) { return rt::hotspot(name, {x, 100, 60, 60}); }
rt::NodeDef digit(std::string_view name, float x, std::string text) {
  return rt::textDisplay(name, {x, 200, 60, 60}, std::move(text));
}

// A fixture screen: a row of hotspots, each bound to the handler named after it plus "h".
void rowOfSpots(Room& r, int screen, std::initializer_list<const char*> names) {
  // Things and bindings are built in step from the names, so "go_t" becomes a hotspot bound to the
  // handler "go_th". A fixture must register its handlers under exactly those names.
  std::vector<rt::NodeDef> things;
  std::vector<rt::Binding> bindings;
  float x = 10;
  for (const char* n : names) {
    things.push_back(spot(n, x));
    bindings.push_back(on(n, std::string(n) + "h"));
    // Spots are 60 wide, so a step of 70 leaves a gap of 10 and no tap can land on two of them.
    x += 70;
  }
  r.screen(screen, bindings).things = things;
}

class KitTest : public GameTest {
 protected:
  // Selecting is a plain tap on the item's focus button, such as "CD1_foc". The tests hold the
  // item before they call this.
  void selectItem(std::string_view focusButton) { tap(focusButton); }
};

using Sounds = std::vector<std::string>;

// ---- navigation -----------------------------------------------------------------------------

void navigationFixture(GameRoot& root) {
  // The handlers are registered after the screen whose bindings name them; the two meet by name
  // alone. The target screens are left empty, because the tests look at nothing but which screen
  // is showing.
  Room r(root, 1);
  rowOfSpots(r, kA, {"go_t", "gosnd_t", "choose_t", "choosesnd_t", "guard_t", "list_t"});
  for (int n : {kB, kC, kD, kE}) r.screen(n, {});
  r.handler("go_th", go(kB));
  r.handler("gosnd_th", goWithSound(sndClosebox, kB));
  r.handler("choose_th", choose(ikey1_1, kB, kC));
  r.handler("choosesnd_th", chooseWithSound(sndMoveball, ikey1_1, kB, kC));
  // The form goes to kB when irun_7 equals the given value, true. With the flag false the tap
  // neither moves nor sounds, as the two guard_t cases check.
  r.handler("guard_th", guardedGo(irun_7, true, kB, sndBeepok));
  // The row asking for both flags has to stand first: with both set, the two single-flag rows hold
  // as well, and the case for both expects kE. The trailing kB is the fallback when no row holds.
  r.handler("list_th", go(Target({{{{iPliers_7b, true}, {iHint2_7b, true}}, kE},
                                  {{{iPliers_7b, true}}, kC},
                                  {{{iHint2_7b, true}}, kD}},
                                 kB)));
}

// All cases share one launch, so flags set by one are still set in the next. A case therefore
// lists the flags its hotspot depends on, even those that should be false.
TEST_F(KitTest, NavigationFormsShowTheirScreenWithOrWithoutSound) {
  launch({navigationFixture});
  struct Case {
    const char* hotspot;
    std::vector<std::pair<shell::Flag, bool>> flags;
    int screen;
    Sounds sounds;
  } cases[] = {
      {"go_t", {}, kB, {}},
      {"gosnd_t", {}, kB, {"sndClosebox"}},
      {"choose_t", {{ikey1_1, false}}, kB, {}},
      {"choose_t", {{ikey1_1, true}}, kC, {}},
      {"choosesnd_t", {{ikey1_1, true}}, kC, {"sndMoveball"}},
      {"guard_t", {{irun_7, false}}, kA, {}},
      {"guard_t", {{irun_7, true}}, kB, {"sndBeepok"}},
      {"list_t", {{iPliers_7b, false}, {iHint2_7b, false}}, kB, {}},
      {"list_t", {{iPliers_7b, true}, {iHint2_7b, false}}, kC, {}},
      {"list_t", {{iPliers_7b, false}, {iHint2_7b, true}}, kD, {}},
      {"list_t", {{iPliers_7b, true}, {iHint2_7b, true}}, kE, {}},
  };
  for (const auto& c : cases) {
    // The previous case usually ended on another screen, so the fixture screen is shown again
    // before its hotspots can be tapped.
    root().showScreen(kA);
    for (auto [f, v] : c.flags) root().set(f, v);
    // The snapshot is taken after the case's own flags are set, so the comparison below sees just
    // what the tap changed. Navigation forms must leave the flags alone.
    const auto before = root().flags();
    EXPECT_EQ(tapped(c.hotspot), c.sounds) << c.hotspot;
    EXPECT_EQ(screen(), c.screen) << c.hotspot;
    EXPECT_EQ(root().flags(), before) << c.hotspot << " changed a flag";
  }
}

// ---- using items ------------------------------------------------------------------------------

void useFixture(GameRoot& root) {
  Room r(root, 1);
  rowOfSpots(r, kA, {"opener_t", "once_t", "first_t", "guarded_t", "twoway_t", "silent_t"});
  for (int n : {kB, kC, kD}) r.screen(n, {});
  // A Use ties an item to two flags: the focus flag is true while the item is selected, and the
  // test flag becomes true once it has been used.
  const Use key1{Key1_1, focusKey1_1, testKey1_1};
  const Use cd{CD_1, focusCD_1, testCD_1};
  // byFlag gives its first screen while the flag is false and its second when it is true. A held
  // CD has iCD_1 set, so the opener leads to kC rather than kB.
  r.handler("opener_th", useOpener(key1, sndOpendrwr1, byFlag(iCD_1, kB, kC)));
  r.handler("once_th", useOnce(cd, sndInsertcd, kB));
  // With soundFirst the sound plays on the tap itself, even when the CD is not selected; the rest
  // of the use still needs the selection.
  r.handler("first_th", useOnce(cd, sndPencil, kB, {.soundFirst = true, .alsoNeeds = {}}));
  // alsoNeeds adds a second condition: a selected CD does nothing here until testIpad_7b is true
  // as well.
  r.handler("guarded_th", useOnce(cd, sndPliers, kB, {.soundFirst = false, .alsoNeeds = testIpad_7b}));
  // kB is shown by the use itself. Later taps take the byFlag target instead: kC while ilap_1 is
  // false, kD once it is true.
  r.handler("twoway_th", useOnceTwoWay(cd, sndInsertcd, kB, byFlag(ilap_1, kC, kD)));
  r.handler("silent_th", useOnce(cd, std::nullopt, kB));
}

// Walks the opener through its situations in order: nothing selected, wrong item, right item, then
// a later tap. The order matters, since the use sets testKey1_1 and the locked answers can't be
// had after it.
TEST_F(KitTest, OpenerOpensWithItsKeyForGoodAndIsLockedOtherwise) {
  launch({useFixture});
  tap("play_btn");
  hold(Key1_1, ikey1_1);
  hold(CD_1, iCD_1);
  root().showScreen(kA);

  EXPECT_EQ(tapped("opener_t"), Sounds{"sndClosed"});
  EXPECT_EQ(screen(), kA);

  selectItem("CD1_foc");  // the wrong item: locked, and the CD stays selected
  EXPECT_EQ(tapped("opener_t"), Sounds{"sndClosed"});
  EXPECT_TRUE(flag(focusCD_1));
  EXPECT_EQ(screen(), kA);

  selectItem("Key1_foc");
  EXPECT_EQ(tapped("opener_t"), Sounds{"sndOpendrwr1"});
  EXPECT_EQ(screen(), kC) << "the opened variant chosen by what lies inside";
  EXPECT_TRUE(flag(testKey1_1));
  EXPECT_FALSE(flag(focusKey1_1));
  EXPECT_FALSE(thing("Key1_1").visible);
  EXPECT_EQ(thing("Key1_1").state, 2) << "a used item keeps its state";

  // focusKey1_1 was cleared and the key hidden by the use, so this second opening can't come from
  // a selection. It rests on the used flag that the first one left behind.
  root().showScreen(kA);
  EXPECT_EQ(tapped("opener_t"), Sounds{"sndOpendrwr1"}) << "unlocked once, open for good";
  EXPECT_EQ(screen(), kC);
}

// Each row sets up the selection and the extra guard, then says which sounds play and whether the
// item is used up. The remaining expectations (screen, visibility, focus) are all derived from
// that one used value.
TEST_F(KitTest, OneShotUsesActOnlyWithTheirItemSelected) {
  struct Case {
    const char* hotspot;
    bool selected;
    bool guard;
    Sounds sounds;
    bool used;
  } cases[] = {
      {"once_t", false, false, {}, false},
      {"once_t", true, false, {"sndInsertcd"}, true},
      {"silent_t", true, false, {}, true},
      {"first_t", false, false, {"sndPencil"}, false},
      {"first_t", true, false, {"sndPencil"}, true},
      {"guarded_t", true, false, {}, false},
      {"guarded_t", true, true, {"sndPliers"}, true},
  };
  launch({useFixture});
  for (const auto& c : cases) {
    // The reset undoes the previous row: otherwise testCD_1 would still be true and the CD hidden.
    // Holding the CD has to come after it.
    root().resetGame();
    hold(CD_1, iCD_1);
    root().showScreen(kA);
    // The guard is set for every row, but guarded_t is the one hotspot whose form was given this
    // flag.
    root().set(testIpad_7b, c.guard);
    if (c.selected) selectItem("CD1_foc");
    EXPECT_EQ(tapped(c.hotspot), c.sounds) << c.hotspot;
    EXPECT_EQ(flag(testCD_1), c.used) << c.hotspot;
    EXPECT_EQ(screen(), c.used ? kB : kA) << c.hotspot;
    EXPECT_EQ(thing("CD_1").visible, !c.used) << c.hotspot;
    // A refused use leaves the selection alone. In the guarded_t row without the guard the CD was
    // selected and not used, so its focus flag must still be true.
    EXPECT_EQ(flag(focusCD_1), c.selected && !c.used) << c.hotspot;
  }
}

// The same hotspot is tapped four times and answers differently as the state grows: nothing before
// the use, kB on the use, then kC or kD by ilap_1. The later taps are silent, since the sound
// belongs to the use.
TEST_F(KitTest, TwoWayUseShowsTheScreenAfterTheUseAgainOnLaterTaps) {
  launch({useFixture});
  tap("play_btn");
  hold(CD_1, iCD_1);
  root().showScreen(kA);
  EXPECT_EQ(tapped("twoway_t"), Sounds{});
  EXPECT_EQ(screen(), kA) << "before the use, nothing";
  selectItem("CD1_foc");
  EXPECT_EQ(tapped("twoway_t"), Sounds{"sndInsertcd"});
  EXPECT_EQ(screen(), kB);
  root().showScreen(kA);
  EXPECT_EQ(tapped("twoway_t"), Sounds{});
  EXPECT_EQ(screen(), kC);
  root().set(ilap_1);
  root().showScreen(kA);
  tap("twoway_t");
  EXPECT_EQ(screen(), kD);
}

// The variants that later rooms instantiate, with room 1's and room 3's items standing in.
void variantFixture(GameRoot& root) {
  Room r(root, 1);
  rowOfSpots(r, kA, {"leads_t", "leadsclear_t", "take_t", "get_t", "restage_t", "door1_t", "door2_t", "every_t"});
  for (int n : {kB, kC}) r.screen(n, {});
  const Use cd{CD_1, focusCD_1, testCD_1};
  const Use key1{Key1_1, focusKey1_1, testKey1_1};
  // The last argument says whether the selection is dropped. With false the CD stays selected on
  // the next screen; with true the focus flag is cleared. Neither form marks the CD as used.
  r.handler("leads_th", useLeadsOn(cd, sndMagnet, kB, false));
  r.handler("leadsclear_th", useLeadsOn(cd, sndMagnet, kB, true));
  r.handler("take_th", takeConsuming(Key2_1, ikey2_1, cd, true, kC));
  r.handler("get_th", useToGet(cd, sndScissors, Key2_1, ikey2_1, kC));
  // The 2 passed here is not the state the item ends in: the test expects Cloth_3 in state 3 after
  // the tap. The nullopt means the use makes no sound.
  r.handler("restage_th", useKeepRestage({Cloth_3, focusCloth_3, testCloth_3}, std::nullopt, 2,
                                          inventory::Overlay::exCloth_3));
  // The two door handlers mirror each other: each takes its own item and looks at the other item's
  // used flag to see whether it is the second. This one has no sound of its own and shows kB when
  // it goes first.
  r.handler("door1_th", useTwoItemDoor(cd, testKey1_1, std::nullopt, sndOpendoor, kC, kB));
  // This half plays sndCoin for its own item, and its nullopt screen means that going first leaves
  // the player where they are. When it goes second, sndOpendoor follows and kC is shown.
  r.handler("door2_th", useTwoItemDoor(key1, testCD_1, sndCoin, sndOpendoor, kC, std::nullopt));
  // The action gets the game and the tapped node. It neither clears focusCD_1 nor uses the CD, so
  // it can run again on the next tap.
  r.handler("every_th", whileSelected(focusCD_1, [](GameRoot& g, rt::Node& t) {
    g.play(sndValve);
    t.rotateBy(90);
  }));
}

// Follows one item through three forms. The first keeps the selection, the second drops it, and
// the last hands out the key and uses up the CD. The used flag stays false until that last step.
TEST_F(KitTest, UseThatLeadsOnKeepsTheItemUntilTheTakeConsumesIt) {
  launch({variantFixture});
  tap("play_btn");
  hold(CD_1, iCD_1);
  root().showScreen(kA);
  EXPECT_EQ(tapped("leads_t"), Sounds{}) << "not selected: nothing";
  selectItem("CD1_foc");
  EXPECT_EQ(tapped("leads_t"), Sounds{"sndMagnet"});
  EXPECT_EQ(screen(), kB);
  EXPECT_TRUE(flag(focusCD_1)) << "still selected";
  EXPECT_TRUE(thing("CD_1").visible);
  EXPECT_FALSE(flag(testCD_1));
  root().showScreen(kA);
  tap("leadsclear_t");
  EXPECT_FALSE(flag(focusCD_1));
  root().showScreen(kA);
  // The CD was deselected by the tap before, so the take does not need a selection. This is the
  // step that sets testCD_1 and hides the CD.
  EXPECT_EQ(tapped("take_t"), Sounds{"sndGetitem"});
  EXPECT_EQ(screen(), kC);
  EXPECT_TRUE(flag(ikey2_1));
  EXPECT_TRUE(thing("Key2_1").visible);
  EXPECT_TRUE(flag(testCD_1));
  EXPECT_FALSE(thing("CD_1").visible);
}

TEST_F(KitTest, UseToGetHandsOutAnItemAsAPickUpDoes) {
  launch({variantFixture});
  tap("play_btn");
  hold(CD_1, iCD_1);
  root().showScreen(kA);
  EXPECT_EQ(tapped("get_t"), Sounds{});
  selectItem("CD1_foc");
  // The use's own sound comes first, then the pick-up's. The extra parentheses are needed: braces
  // don't shield commas from the preprocessor, so without them the macro would see three
  // arguments.
  EXPECT_EQ(tapped("get_t"), (Sounds{"sndScissors", "sndGetitem"}));
  EXPECT_EQ(screen(), kC);
  EXPECT_TRUE(flag(testCD_1));
  EXPECT_FALSE(flag(focusCD_1));
  EXPECT_FALSE(thing("CD_1").visible);
  EXPECT_TRUE(flag(ikey2_1));
  EXPECT_TRUE(thing("Key2_1").visible);
}

// Unlike the one-shot uses, this form marks the item as used and drops the selection but leaves it
// visible in the inventory, in a new state and with its close-up open over the same screen.
TEST_F(KitTest, KeepAndRestageMovesTheItemToItsNextStageAndOpensItsCloseUp) {
  launch({variantFixture});
  tap("play_btn");
  hold(Cloth_3, iCloth_3);
  root().showScreen(kA);
  selectItem("Cloth3_foc");
  EXPECT_TRUE(flag(focusCloth_3));
  EXPECT_EQ(tapped("restage_t"), Sounds{});
  EXPECT_EQ(screen(), kA) << "no screen change";
  EXPECT_TRUE(flag(testCloth_3));
  EXPECT_FALSE(flag(focusCloth_3));
  EXPECT_TRUE(thing("Cloth_3").visible);
  EXPECT_EQ(thing("Cloth_3").state, 3);
  EXPECT_TRUE(inventory::overlay(root(), inventory::Overlay::exCloth_3).visible);
}

TEST_F(KitTest, TwoItemDoorOpensOnWhicheverItemGoesInSecond) {
  // The game is launched afresh for each order, since the first pass leaves both items used and
  // hidden. Both orders must end alike, which is why the final expectations stand after the
  // branches.
  for (bool cdFirst : {true, false}) {
    SCOPED_TRACE(cdFirst ? "CD first" : "key first");
    launch({variantFixture});
    tap("play_btn");
    hold(CD_1, iCD_1);
    hold(Key1_1, ikey1_1);
    root().showScreen(kA);
    if (cdFirst) {
      selectItem("CD1_foc");
      EXPECT_EQ(tapped("door1_t"), Sounds{});
      // With the CD in first the door does not open: door1_t shows its waiting screen kB, so the
      // test goes back to kA before it uses the key.
      EXPECT_EQ(screen(), kB);
      root().showScreen(kA);
      selectItem("Key1_foc");
      EXPECT_EQ(tapped("door2_t"), (Sounds{"sndCoin", "sndOpendoor"}));
    } else {
      selectItem("Key1_foc");
      EXPECT_EQ(tapped("door2_t"), Sounds{"sndCoin"});
      EXPECT_EQ(screen(), kA) << "the coins stay on their screen";
      selectItem("CD1_foc");
      EXPECT_EQ(tapped("door1_t"), Sounds{"sndOpendoor"});
    }
    EXPECT_EQ(screen(), kC);
    EXPECT_TRUE(flag(testCD_1) && flag(testKey1_1));
    EXPECT_FALSE(thing("CD_1").visible || thing("Key1_1").visible);
  }
}

TEST_F(KitTest, WhileSelectedActsOnEveryTap) {
  launch({variantFixture});
  tap("play_btn");
  hold(CD_1, iCD_1);
  root().showScreen(kA);
  EXPECT_EQ(tapped("every_t"), Sounds{});
  selectItem("CD1_foc");
  // The turns add up across taps on the same screen: 90, 180, then 270, which is reported as -90.
  // One selection serves all three taps.
  for (int turn : {90, 180, -90}) {
    EXPECT_EQ(tapped("every_t"), Sounds{"sndValve"});
    EXPECT_EQ(thing("every_t").rotation, turn);
  }
  EXPECT_TRUE(flag(focusCD_1));
}

// ---- digit locks ------------------------------------------------------------------------------

// A four-wheel lock on screen 8 that opens screen 29 on 1 2 9 0, its fourth wheel checking
// after a wrap too; a three-wheel lock on screen 30 opening on 0 0 1, whose wheels never
// check after a wrap; and a decoy on screen 52.
void lockFixture(GameRoot& root) {
  Room r(root, 1);
  // Each lock's things are named as the rooms name theirs: display k locktxt<k><tail>, over
  // button lockbtn<k><tail>.
  auto lockScreen = [&](int n, const char* tail, std::string_view start, DigitLock lock) {
    // The back hotspot sits at y 400, below both the buttons and the displays, so it can't take a
    // tap meant for a wheel.
    std::vector<rt::NodeDef> things{rt::hotspot("back_t", {0, 400, 60, 60})};
    // Names count wheels from 1 while the start string is indexed from 0, hence start[k - 1]. For
    // "1289" wheel 3 is locktxt3_ta and shows "8".
    for (std::size_t k = 1; k <= start.size(); ++k) {
      const float x = 10.0f + 70.0f * static_cast<float>(k);
      things.push_back(digit("locktxt" + std::to_string(k) + tail, x, std::string(1, start[k - 1])));
      things.push_back(spot("lockbtn" + std::to_string(k) + tail, x));
    }
    // Label, wheels and start follow from the tail and the start string, so the calls below pass
    // just what makes each lock different. The number of wheels is the length of the start string:
    // "009" makes three.
    lock.label = tail;
    lock.wheels = {static_cast<int>(start.size()), tail};
    lock.start = start;
    digitLock(r, n, on("back_t", "lockback_t"), lock);
    // Only the things are assigned here. The bindings that digitLock put on the screen must
    // survive, or the wheels' buttons would do nothing.
    root.stage().screen(n).things = things;
  };
  // Like rooms 3 and 7b, the first lock's screen sets its fourth display on every entry.
  lockScreen(kA, "_ta", "1289",
             {.combination = "1290", .solved = ilock_3, .success = sndOpenbox, .clues = {Cloth_3}, .opened = kB,
              .checksAfterWrap = 4, .zeroedOnEntry = 4});
  lockScreen(kC, "_tb", "009", {.combination = "001", .solved = ilock_5, .opened = kB});
  // An empty declaration leaves the combination and the solved flag at their defaults. The wheels
  // still turn and sound, but no run of digits opens the screen.
  lockScreen(kD, "_tc", "0000", {});
  r.screen(kB, {});
  // One handler serves the back hotspots of all three locks, so leaving any of them leads to kB.
  r.handler("lockback_t", back(kB));
}

TEST_F(KitTest, AWheelAtNineWrapsToZeroWithoutOpeningExceptTheCheckingWheel) {
  launch({lockFixture});
  tap("play_btn");
  hold(Cloth_3, iCloth_3);

  root().showScreen(kC);  // 0 0 9: the third wheel wraps to 0 0 0, then 0 0 1 opens
  EXPECT_EQ(tapped("lockbtn3_tb"), Sounds{"sndLock"});
  EXPECT_EQ(thing("locktxt3_tb").text, "0");
  EXPECT_EQ(screen(), kC);
  tap("lockbtn3_tb");
  EXPECT_EQ(screen(), kB);
  EXPECT_TRUE(flag(ilock_5));

  root().showScreen(kA);  // 1 2 8 0: the third wheel to 9 makes 1 2 9 0, the combination
  // Going from 8 to 9 is an ordinary step, not a wrap, so this wheel checks although
  // checksAfterWrap names the fourth. The fourth display was declared as 9 but zeroed on entry,
  // which is what completes 1 2 9 0.
  EXPECT_EQ(tapped("lockbtn3_ta"), (Sounds{"sndLock", "sndOpenbox"}));
  EXPECT_EQ(screen(), kB);
  EXPECT_TRUE(flag(ilock_3));
  EXPECT_FALSE(thing("Cloth_3").visible) << "the clue item is hidden";
}

TEST_F(KitTest, TheCheckingWheelOpensOnItsWrapAndAWrongWrapNever) {
  launch({lockFixture});
  root().showScreen(kA);  // 1 2 8 0
  tap("lockbtn3_ta");  // 1 2 9 0 opens at once
  ASSERT_EQ(screen(), kB);

  // The lock was opened just above, so the second half starts from a fresh game in which ilock_3
  // is unset.
  root().resetGame();
  root().showScreen(kA);
  // Nine taps take the fourth wheel from 0 to 9 without a wrap. None of 1 2 8 1 to 1 2 8 9 is the
  // combination, so the screen stays.
  for (int i = 0; i < 9; ++i) tap("lockbtn4_ta");  // 1 2 8 9
  EXPECT_EQ(thing("locktxt4_ta").text, "9");
  root().showScreen(kA);
  EXPECT_EQ(thing("locktxt4_ta").text, "0") << "set on entry";
  // The fourth wheel has to be moved before the third. With it still at 0, the next tap on the
  // third wheel would make 1 2 9 0 and open the lock before any wrap was tried.
  for (int i = 0; i < 9; ++i) tap("lockbtn4_ta");
  tap("lockbtn3_ta");  // 1 2 9 9: no match
  EXPECT_EQ(screen(), kA);
  tap("lockbtn4_ta");  // the fourth wheel wraps to 0 and checks: 1 2 9 0
  EXPECT_EQ(screen(), kB);
}

// The first part turns two wheels, leaves by the back hotspot and expects the declared start
// digits again. The second part turns the decoy's wheels at length and expects no change of
// screen.
TEST_F(KitTest, LeavingALockForgetsItsDigitsAndTheDecoyNeverOpens) {
  launch({lockFixture});
  root().showScreen(kA);
  tap("lockbtn1_ta");
  tap("lockbtn2_ta");
  EXPECT_EQ(thing("locktxt1_ta").text, "2");
  tap("back_t");
  root().showScreen(kA);
  EXPECT_EQ(thing("locktxt1_ta").text, "1");
  EXPECT_EQ(thing("locktxt2_ta").text, "2");
  EXPECT_FALSE(flag(ilock_3));

  root().showScreen(kD);
  // Taps go round the four wheels in turn. Of 25 taps wheel 1 gets seven (i = 0, 4, ... 24) and
  // the others six each, so the first display ends at 7.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(tapped("lockbtn" + std::to_string(1 + i % 4) + "_tc"), Sounds{"sndLock"});
  EXPECT_EQ(screen(), kD);
  EXPECT_EQ(thing("locktxt1_tc").text, "7");
}

// The form binds the lock's screen (its back, then each wheel's button to its own handler)
// and records the lock as declared, for the state search and the tests.
TEST_F(KitTest, TheDigitLockFormBindsItsScreenAndRecordsTheLock) {
  launch({lockFixture});
  std::vector<std::string> bound;
  // The bindings are read from the screen's definition, so the lock's screen need not be shown.
  // The handler's name is the button's name without its underscore: lockbtn1_ta is bound to
  // lockbtn1ta.
  for (const auto& b : root().stage().screenDef(kA)->bindings)
    bound.push_back(std::string(rt::nameOf(b.thing)) + ">" + std::string(rt::nameOf(b.handlerName)));
  EXPECT_EQ(bound, (std::vector<std::string>{"back_t>lockback_t", "lockbtn1_ta>lockbtn1ta", "lockbtn2_ta>lockbtn2ta",
                                             "lockbtn3_ta>lockbtn3ta", "lockbtn4_ta>lockbtn4ta"}));
  const shell::LockRecord* a = nullptr;
  for (const auto& r : root().locks())
    if (r.label == "_ta") a = &r;
  // ASSERT rather than EXPECT, because the lines below dereference the pointer; it is still null
  // if no record carries the label. The same goes for the get_if result, which is null when the
  // record holds another kind of lock.
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->level, 1);
  EXPECT_EQ(a->screen, kA);
  EXPECT_EQ(a->solved, ilock_3);
  EXPECT_EQ(a->success, sndOpenbox);
  EXPECT_EQ(a->opened, kB);
  const auto* w = std::get_if<shell::DigitWheels>(&a->kind);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->displays, (std::vector<std::string>{"locktxt1_ta", "locktxt2_ta", "locktxt3_ta", "locktxt4_ta"}));
  EXPECT_EQ(w->buttons, (std::vector<std::string>{"lockbtn1_ta", "lockbtn2_ta", "lockbtn3_ta", "lockbtn4_ta"}));
  EXPECT_EQ(w->start, "1289");
  EXPECT_EQ(w->combination, "1290");
  EXPECT_EQ(w->checksAfterWrap, 4);
  EXPECT_EQ(w->zeroedOnEntry, 4);
}

// ---- keypads and grids are played on room 1's own laptop and box -------------------------------

class Room1Puzzles : public KitTest {
 protected:
  // Launches without fixtures, so these tests run on the game's own screens. Derived fixtures must
  // call this first, as it starts the game and puts the laptop in the state that takes typing.
  void SetUp() override {
    launch();
    tap("play_btn");
    root().set(testCD_1);  // the CD is in: the laptop shows its keypad
  }
  // One tap per digit: "12" taps num1_1 and then num2_1. Digits are added to whatever the display
  // already holds.
  void typeOnLaptop(std::string_view digits) {
    for (char d : digits) tap(std::string("num") + d + "_1");
  }
};

// Room 1's content: a password its keypad can type, and designated tiles its grid has.
TEST(Room1Content, PasswordAndTilesFitTheKeypadAndTheGrid) {
  const auto& c = rooms::room1Content();
  ASSERT_EQ(c.laptopPassword.size(), 4u);
  for (char d : c.laptopPassword) EXPECT_TRUE(d >= '1' && d <= '9') << "the keypad has keys 1 to 9 only";
  std::vector<int> seen;
  for (int t : c.gridTiles) {
    EXPECT_TRUE(t >= 1 && t <= 25) << t;
    EXPECT_NE(t, 8) << "focbox8 is room 8's ordinary tile";
    EXPECT_NE(t, 13) << "focbox13 is room 13's ordinary tile";
    // A repeated tile would break more than the count: tapping a tile toggles it, so lighting the
    // list in order would turn the repeated one dark again.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), t), 0) << t << " twice";
    seen.push_back(t);
  }
}

TEST_F(Room1Puzzles, KeypadWrongThenRightWithoutResetStillFailsAndEmptyFails) {
  root().showScreen(21);
  EXPECT_EQ(thing("wp_1").opacity, 0.0);
  EXPECT_EQ(tapped("passokbtn_1"), Sounds{"sndBeepok"});
  EXPECT_EQ(thing("wp_1").opacity, 1.0) << "an empty password is wrong";
  EXPECT_EQ(screen(), 21);

  // The screen is shown anew after the empty try. The text expected below is exactly "1111" plus
  // the password, so nothing may be left in the display at this point.
  root().showScreen(21);
  typeOnLaptop("1111");
  tap("passokbtn_1");
  const std::string right(rooms::room1Content().laptopPassword);
  typeOnLaptop(right);
  EXPECT_EQ(thing("pass1_txt").text, "1111" + right);
  // OK judges the whole text, and a wrong try does not clear it. The right four digits behind four
  // wrong ones make eight and fail, so the player has to reset first.
  tap("passokbtn_1");
  EXPECT_EQ(screen(), 21);
  EXPECT_FALSE(flag(ilap_1));
  EXPECT_EQ(tapped("passresetbtn_1"), Sounds{"sndBeepreset"});
  EXPECT_EQ(thing("pass1_txt").text, "");
  typeOnLaptop(right);
  tap("passokbtn_1");
  EXPECT_EQ(screen(), 27);
  EXPECT_TRUE(flag(ilap_1));
}


// Room 1's grid: the designated tiles open it only while the ordinary tile toggled last is dark.
// After a wrong try the mark frames the display and stands beside it: nothing it fills or writes
// lies over the digits typed, so the player sees what went wrong (rooms 1, 6 and 7).
TEST_F(KitTest, TheWrongMarkLeavesTheTypedDigitsInSight) {
  launch();
  // The keypads are reached in different ways, so each case carries its own steps. The closures
  // capture the test by reference and run within this loop, while it is still alive.
  struct Case {
    const char* room;
    std::function<void()> reach;
  } cases[] = {
      {"1", [&] { root().showScreen(21); }},
      {"6", [&] { root().set(testFlash_6); root().showScreen(173); tap("lap3_6"); tap("openpuz_6"); }},
      {"7", [&] { root().showScreen(203); }},
  };
  // Moves all four sides inwards by d, so a width of 60 with d = 3 becomes 54. A negative d grows
  // the rectangle, which is used below for the outer edge of a stroke.
  const auto inset = [](const rt::Rect& r, float d) { return rt::Rect{r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("room ") + c.room);
    c.reach();
    const std::string room(c.room);
    tap("num1_" + room);
    tap("num2_" + room);
    tap("passokbtn_" + room);
    const rt::Node& mark = thing("wp_" + room);
    const rt::Node& typed = thing("pass" + room + "_txt");
    ASSERT_EQ(mark.opacity, 1.0);
    EXPECT_EQ(typed.text, "12") << "the digits stay until the player clears them";
    // Where the digits are written: the display inside its own outline.
    const rt::Rect digits = inset(typed.def->rect, 3);
    // Gathered over all the mark's shapes: one outline round the display and one non-empty text
    // are enough. The checks inside the loop, in contrast, must hold for every shape they apply
    // to.
    bool framed = false, tagged = false;
    const rt::Look& look = mark.def->look.get();
    for (const rt::Prim& p : look) {
      if (p.kind == rt::PrimKind::Text) tagged = tagged || !look.text(p).empty();
      // Text and filled shapes cover their whole box, so that box may not touch the digits.
      // Outlines are judged by their stroke instead, and plain lines are not checked. Boxes are
      // compared directly with the display's rectangle, so both have to be in the same
      // coordinates.
      if (p.kind == rt::PrimKind::Text || (p.filled && p.kind != rt::PrimKind::Line)) {
        EXPECT_FALSE(overlaps(p.box, digits)) << "a filled shape or text of the mark over the digits";
      } else if (p.kind != rt::PrimKind::Line) {
        // An outline: its band lies outside the digits.
        EXPECT_TRUE(digits.inside(inset(p.box, p.strokeWidth / 2)));
        // A stroke is taken as centred on its box, half inside and half outside. With a width of 4
        // its outer edge lies 2 beyond the box, and the display must fit within that to count as
        // framed.
        framed = framed || typed.def->rect.inside(inset(p.box, -p.strokeWidth / 2));
      }
    }
    EXPECT_TRUE(framed) << "a frame around the display";
    EXPECT_TRUE(tagged) << "a word beside it";
  }
}

class Room1Grid : public Room1Puzzles {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since it launches the game; the grid's screen can't be
    // shown before that.
    Room1Puzzles::SetUp();
    root().showScreen(25);
    for (int t : rooms::room1Content().gridTiles) designated.push_back("box1btn_" + std::to_string(t));
    // Picks the two lowest-numbered tiles that are not designated, so the tests keep working if
    // the content changes. If tiles 1 and 3 were designated, this would give 2 and 4.
    for (int n = 1; n <= 25 && ordinary.size() < 2; ++n) {
      const std::string name = "box1btn_" + std::to_string(n);
      if (std::find(designated.begin(), designated.end(), name) == designated.end()) ordinary.push_back(name);
    }
  }
  // Taps toggle, so this lights tiles only if they are dark when it is called. Calling it twice
  // would turn the first ones off again.
  void lightDesignated(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) tap(designated[i]);
  }
  std::vector<std::string> designated, ordinary;
};

TEST_F(Room1Grid, AllDesignatedLitWithNoOrdinaryTouchedOpensOnTheLast) {
  lightDesignated(4);
  EXPECT_EQ(screen(), 25);
  // Every designated tile has to be lit, and the check runs on the tap that lights the last one:
  // its beep is followed by the opening sound in the same tap.
  EXPECT_EQ(tapped(designated[4]), (Sounds{"sndBeep", "sndOpencloset"}));
  EXPECT_EQ(screen(), 23);
  EXPECT_TRUE(flag(ibox_1));
}

TEST_F(Room1Grid, AnOrdinaryTileLitLastKeepsItShutUntilADesignatedTileIsRelit) {
  tap(ordinary[0]);
  EXPECT_FALSE(flag(boxTest));
  // All five are now lit, but boxTest is still false from the ordinary tile, so the last of these
  // taps does not open the box.
  lightDesignated(5);
  EXPECT_EQ(screen(), 25);
  tap(ordinary[0]);  // dark again: the flag is true, but nothing is tested
  EXPECT_TRUE(flag(boxTest));
  EXPECT_EQ(screen(), 25);
  tap(designated[2]);  // off: the flag stays as it was
  EXPECT_EQ(thing(designated[2]).opacity, 0.0);
  EXPECT_TRUE(flag(boxTest));
  EXPECT_EQ(screen(), 25);
  // Lighting a designated tile is what triggers the test. Now all five are lit and boxTest is
  // true, so this tap opens the box.
  tap(designated[2]);
  EXPECT_EQ(screen(), 23);
}

TEST_F(Room1Grid, OnlyTheOrdinaryTileToggledLastCounts) {
  // boxTest is overwritten by each ordinary tile rather than counted: lighting either makes it
  // false, and darkening the second makes it true although the first is still lit at opacity 0.5.
  tap(ordinary[0]);
  tap(ordinary[1]);
  tap(ordinary[1]);  // the first one stays lit, yet the flag is true
  EXPECT_EQ(thing(ordinary[0]).opacity, 0.5);
  EXPECT_TRUE(flag(boxTest));
  lightDesignated(5);
  EXPECT_EQ(screen(), 23);
}

TEST_F(Room1Grid, LeavingTheGridPutsEveryTileBackAndTheFlagTrue) {
  tap(ordinary[0]);
  lightDesignated(3);
  // Leaves and returns by the game's own buttons, as a player would, so that whatever resets the
  // grid runs on that path.
  tap("back_btn2");
  EXPECT_EQ(screen(), 22);
  tap("openbox_1");
  EXPECT_EQ(screen(), 25);
  EXPECT_TRUE(flag(boxTest));
  for (int n = 1; n <= 25; ++n) EXPECT_EQ(thing("box1btn_" + std::to_string(n)).opacity, 0.0) << n;
  EXPECT_EQ(thing("box1btn_1").state, 0);
}

// ---- rotating tiles ---------------------------------------------------------------------------

void tileFixture(GameRoot& root) {
  Room r(root, 6);
  // The class has two states. The tiles go into the first, and the solved puzzle moves the widget
  // to state 2.
  rt::WidgetClass& cls = root.widgetClass("tiles_t_1", 2);
  const int start[] = {90, 180, 270};
  for (int k = 0; k < 3; ++k) {
    auto t = rt::hotspot("tile" + std::to_string(k + 1) + "_t", {10.0f + 70.0f * static_cast<float>(k), 100, 60, 60});
    t.rotation = start[k];
    cls.states[0].parts.push_back(t);
  }
  // The targets run parallel to the tested tiles, not the turned ones: tiles 1 and 2 must both
  // reach 0. Tile 3 turns too but has no target, so its rotation can't hold up the solution.
  cls.states[0].bindings = turners(r, {.label = "tiles",
                                       .turned = {"tile1_t", "tile2_t", "tile3_t"},
                                       .tested = {"tile1_t", "tile2_t"},
                                       .targets = {0, 0},
                                       .step = 90,
                                       .handler = "turn_t",
                                       .then = solvesWidget(ipuz_6, 2)});
  r.screen(kA, {}).things = {rt::widgetNode("tiles_t", {0, 0, 400, 300}, cls)};
}

TEST_F(KitTest, TilesTurnByAQuarterAndThePuzzleIsSolvedOnTheTurnThatRightsTheLastTestedTile) {
  launch({tileFixture});
  root().showScreen(kA);
  EXPECT_EQ(thing("tile3_t").rotation, -90) << "placed turns are normalised";
  // The start of 270 reads as -90; four quarter turns pass 0, 90 and 180 and come back to it.
  for (int i = 0; i < 4; ++i) tap("tile3_t");
  EXPECT_EQ(thing("tile3_t").rotation, -90) << "four turns bring a tile back";
  EXPECT_EQ(tapped("tile2_t"), Sounds{}) << "no sound";
  EXPECT_EQ(thing("tile2_t").rotation, -90);
  tap("tile2_t");
  EXPECT_EQ(thing("tile2_t").rotation, 0);
  // Tile 1 starts at 90 and needs three quarter turns to reach 0: 180, -90, 0. Two leave it one
  // short, so the flag must still be false even though tile 2 is already right.
  for (int i = 0; i < 2; ++i) tap("tile1_t");
  EXPECT_EQ(thing("tile1_t").rotation, -90);
  EXPECT_FALSE(flag(ipuz_6));
  tap("tile1_t");
  EXPECT_TRUE(flag(ipuz_6));
  EXPECT_EQ(thing("tiles_t").state, 2) << "solved although the untested tile is turned";
}

// ---- colour-tile locks --------------------------------------------------------------------------

// Four tiles: the first untinted, the second at the cycle's last tint, the third outside the
// cycle, the fourth already at its target. Targets: red, black, the odd tint, yellow.
constexpr rt::Rgb kOdd = 0x123456;

void colourFixture(GameRoot& root) {
  Room r(root, 10);
  std::vector<rt::NodeDef> things;
  std::vector<rt::Binding> bindings;
  // One starting tint per tile, in tile order. The nullopt leaves the first tile without a tint,
  // which reads as black but is kept distinct here to try the step from no tint.
  const std::optional<rt::Rgb> placed[] = {std::nullopt, 0xFBDB0C, kOdd, 0xFBDB0C};
  for (int k = 0; k < 4; ++k) {
    const std::string name = "ctile" + std::to_string(k + 1) + "_t";
    auto tile = rt::picture(name, {10.0f + 70.0f * static_cast<float>(k), 100, 60, 60}, rt::Look{});
    tile.tint = placed[k];
    things.push_back(tile);
    // All four tiles share one handler, so it has to work from the tile that was tapped. The
    // lock's targets are matched to its tiles by position.
    bindings.push_back(on(name, "ctiles_t"));
  }
  r.screen(kA, bindings).things = things;
  r.screen(kB, {});
  r.screen(kC, {});
  r.handler("ctiles_t", stepColourTile(ColourLock{.label = "tiles",
                                                  .tiles = {"ctile1_t", "ctile2_t", "ctile3_t", "ctile4_t"},
                                                  .targets = {0xFF0000, 0x000000, kOdd, 0xFBDB0C},
                                                  .everyTap = sndLock,
                                                  .solved = icode_10,
                                                  .success = sndOpenbox,
                                                  .clues = {},
                                                  .opened = byFlag(iCD_10, kB, kC),
                                                  .handler = "ctiles_t"}));
}

TEST_F(KitTest, ColourTilesStepAlongTheCycleAndOpenOnTheTargets) {
  launch({colourFixture});
  root().showScreen(kA);
  EXPECT_EQ(thing("ctile1_t").tintRgb(), 0x000000u) << "untinted reads as black";
  EXPECT_EQ(tapped("ctile3_t"), Sounds{"sndLock"}) << "a tint off the cycle stays, yet the tap compares";
  EXPECT_EQ(thing("ctile3_t").tintRgb(), kOdd);
  EXPECT_EQ(screen(), kA) << "tiles at their targets on entry do not open until compared after a step";
  // Now tiles 2, 3 and 4 are at their targets, but the first still reads black where red is
  // wanted, so this comparison fails. The next tap supplies the red.
  tap("ctile2_t");  // yellow -> black
  EXPECT_EQ(thing("ctile2_t").tintRgb(), 0x000000u);
  EXPECT_EQ(screen(), kA);
  EXPECT_EQ(tapped("ctile1_t"), (Sounds{"sndLock", "sndOpenbox"}));  // none -> red: every tile matches
  EXPECT_EQ(screen(), kB);
  EXPECT_TRUE(flag(icode_10));
}

TEST(ColourCycle, EightStepsBringAnUntintedTileToSolidBlack) {
  std::vector<rt::Rgb> seen;
  rt::Rgb t = 0;  // untinted
  // Each result is fed back in as the next input. The eighth step gives 0x000000, the same value
  // as the start, so an untinted and a black tile both step to red next.
  for (int i = 0; i < 8; ++i) seen.push_back(t = nextTint(t));
  EXPECT_EQ(seen, (std::vector<rt::Rgb>{0xFF0000, 0x4B0082, 0x87CEFA, 0xFFFFFF, 0xFF6A6A, 0x228B22, 0xFBDB0C, 0x000000}));
  EXPECT_EQ(nextTint(kOdd), kOdd);
}

// ---- level ends ---------------------------------------------------------------------------------

struct End {
  // One row per level end. The level number also picks the fixture screen and the flag to unlock,
  // so the rows must keep to levels 1 to 14.
  int level;
  const char* hotspot;
  std::vector<std::string> handlers;  // in binding order
  const char* key;                    // nullptr: nothing stored
  int next;
  bool interstitial;
};

// Handler order is part of what is tested: level 1 goes on before it saves, while levels 2 to 13
// save first. Level 14 has a single handler and stores nothing.
const End kEnds[] = {
    {1, "golevel2_1", {"golevel2", "SaveData"}, "level2", 31, false},
    {2, "golevel3_2", {"SaveData3", "golevel3"}, "level3", 55, false},
    {3, "golevel4_3", {"SaveData4", "golevel4"}, "level4", 75, false},
    {4, "golevel5_4", {"SaveData5", "golevel5"}, "level5", 113, false},
    {5, "golevel6_5", {"SaveData6", "golevel6"}, "level6", 150, true},
    {6, "golevel7_6", {"SaveData7", "golevel7"}, "level7", 210, false},
    {7, "golevel8_7b", {"SaveData8", "golevel8"}, "level8", 280, false},
    {8, "golevel9_8", {"SaveData9", "golevel9"}, "level9", 185, false},
    {9, "golevel10_7", {"SaveData10", "golevel10"}, "level10", 240, false},
    {10, "endlevel_10", {"SaveData11", "golevel11"}, "level11", 315, true},
    {11, "golevel12_11", {"SaveData12", "golevel12"}, "level12", 345, false},
    {12, "endlevel_12", {"SaveData13", "endlevel12"}, "level13", 375, false},
    {13, "golevel14_13", {"SaveData14", "fgolevel14"}, "level14", 410, false},
    {14, "endlevel_14", {"endlevel14"}, nullptr, 310, false},
};

// Screens without a role, one per level end.
constexpr int kEndScreens[] = {181, 182, 183, 184, 209, 235, 236, 237, 238, 239, 278, 279, 311, 312};

void levelEndFixture(GameRoot& root) {
  for (const auto& e : kEnds) {
    Room r(root, e.level);
    // The bindings come from the room's own level-end form; the fixture adds just the hotspot they
    // are bound to. Level 1 uses index 0 of the screen list.
    r.screen(kEndScreens[e.level - 1], r.levelEndBindings()).things = {
        rt::hotspot(e.hotspot, {10, 100, 60, 60})};
  }
}

TEST_F(KitTest, EveryLevelEndStoresUnlocksHidesItsRoomAndGoesOn) {
  launch({levelEndFixture});
  for (const auto& e : kEnds) {
    SCOPED_TRACE("level " + std::to_string(e.level));
    root().showScreen(5);
    tap("play_btn");
    // The room is looked up from the level, because the two do not run in step: the hotspot that
    // ends level 7 belongs to 7b, and the one that ends level 9 to 7.
    const std::string room(root().level(e.level).room);
    for (auto item : inventory::itemsOfRoom(room)) inventory::showItem(root(), item);
    // Items of a second room are shown too, so that the test can tell hiding this room's items
    // from hiding everything. Room 1 stands in as the other room, except for its own end.
    for (auto item : inventory::itemsOfRoom(room == "1" ? "2" : "1")) inventory::showItem(root(), item);
    for (std::size_t o = 0; o < inventory::kOverlayCount; ++o)
      inventory::showOverlay(root(), static_cast<inventory::Overlay>(o));
    root().showScreen(kEndScreens[e.level - 1]);

    // The bindings, in order, as the dump shows them.
    std::vector<std::string> bound;
    for (rt::HandlerId h : thing(e.hotspot).onTap) bound.emplace_back(root().stage().handlerName(h));
    EXPECT_EQ(bound, e.handlers);

    // The recorder keeps adding up over all the levels in this loop, so the position and the count
    // are noted before the tap and just the difference is judged.
    const std::size_t from = rec().calls().size();
    const int shownBefore = rec().interstitialsShown();
    tap(e.hotspot);
    EXPECT_EQ(screen(), e.next);
    std::vector<std::string> writes;
    for (std::size_t i = from; i < rec().calls().size(); ++i)
      if (rec().calls()[i].starts_with("store.")) writes.push_back(rec().calls()[i]);
    // The null check also guards the std::string built from the key, which must not be made from a
    // null pointer. The write has to come before the flush, and nothing else may be stored.
    if (e.key) {
      EXPECT_EQ(writes, (std::vector<std::string>{"store.write " + std::string(e.key) + " true", "store.flush"}));
      EXPECT_TRUE(flag(shell::unlockFlag(e.level + 1)));
    } else {
      EXPECT_TRUE(writes.empty());
    }
    for (auto item : inventory::itemsOfRoom(room)) EXPECT_FALSE(inventory::item(root(), item).visible);
    // Skipped for room 1, where Key1_1 is one of the finished room's own items and has just been
    // expected hidden.
    if (room != "1") {
      EXPECT_TRUE(inventory::item(root(), Key1_1).visible) << "other rooms' items are not the end's";
    }
    for (std::size_t o = 0; o < inventory::kOverlayCount; ++o) {
      const auto ov = static_cast<inventory::Overlay>(o);
      EXPECT_EQ(inventory::overlay(root(), ov).visible, inventory::roomOf(ov) != room)
          << inventory::overlayName(ov) << ": the finished room's close-ups close, the others' stay";
    }
    EXPECT_EQ(rec().interstitialsShown() - shownBefore, e.interstitial ? 1 : 0);
  }
}

}  // namespace
