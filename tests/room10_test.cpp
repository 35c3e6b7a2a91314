// Room 10, the living room with the aquarium: its content against the note, the notebook and
// the television, and the sofa, box, piece and level-end cases that the level-10 walkthrough
// does not play.
#include "rooms/room10.h"

#include <algorithm>

#include "art/room10.h"
#include "game_fixture.h"
#include "inventory/inventory.h"
#include "rooms/kit/kit.h"

namespace {

using enum shell::Flag;
using enum inventory::Item;
using inventory::Overlay;
using testing_support::GameTest;
using testing_support::DrawnText;
using testing_support::isOneDigit;
using testing_support::textsOf;
using Sounds = std::vector<std::string>;

class Room10Test : public GameTest {
 protected:
  void SetUp() override {
    writeStore("level10=true\n");
    launch();
    tap("levelselect_btn");
    tap("lvl10_btn");
    ASSERT_EQ(screen(), 240);
  }
  void take(int onScreen, std::string_view hotspot) {
    root().showScreen(onScreen);
    tap(hotspot);
  }
  // Taps each wheel of the closet lock from what it shows up to the combination's digit.
  void dialCombination() {
    const auto& c = rooms::room10Content();
    root().showScreen(275);
    for (int k = 1; k <= 4; ++k) {
      const std::string display = "locktxt" + std::to_string(k) + "_10";
      while (screen() == 275 && thing(display).text[0] != c.lockCombination[static_cast<std::size_t>(k - 1)])
        tap("lockbtn" + std::to_string(k) + "_10");
    }
  }
  // Taps each colour tile as often as its target lies along the cycle from untinted.
  int tintToTargets() {
    const auto& c = rooms::room10Content();
    int taps = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string tile = "boxbtn" + std::to_string(i + 1) + "_mc";
      while (screen() == 274 && thing(tile).tintRgb() != c.tileTargets[i] && taps < 40) {
        tap(tile);
        ++taps;
      }
    }
    return taps;
  }
};

// The large text of a clue picture, in reading order: the digits and the "?" of the unknown ones.
std::string clueCells(shell::GameRoot& root, Overlay o, std::string_view part) {
  std::vector<DrawnText> cells;
  for (auto& def : inventory::overlayState(root, o, 1).parts)
    if (def.name == part)
      for (const auto& t : textsOf(def.look))
        if (t.text.size() == 1) cells.push_back(t);
  std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
  std::string out;
  for (const auto& t : cells) {
    EXPECT_GE(t.fontSize, 24) << "a clue digit must read at phone size";
    out += t.text;
  }
  return out;
}

TEST_F(Room10Test, TheNoteAndTheNotebookTogetherGiveTheCombination) {
  const std::string combo(rooms::room10Content().lockCombination);
  EXPECT_EQ(clueCells(root(), Overlay::exHint_10, "noteclue_10"), combo.substr(0, 2) + "??");
  EXPECT_EQ(clueCells(root(), Overlay::exNotebook_10, "nbclue_10"), "??" + combo.substr(2));
}

// Each of the television's pictures shows one tile's target, filled in, with the colour's name.
TEST_F(Room10Test, EachTelevisionPictureShowsItsTilesColourAndName) {
  const auto& c = rooms::room10Content();
  const rt::WidgetClass& tv = root().stage().ensureClass(root().classNamed("tv10_mc_619"));
  ASSERT_EQ(tv.states.size(), 5u);
  for (std::size_t tile = 0; tile < 4; ++tile) {
    const rt::Rgb target = c.tileTargets[tile];
    EXPECT_NE(std::find(kit::kTintCycle.begin(), kit::kTintCycle.end(), target), kit::kTintCycle.end())
        << "tile " << tile + 1 << "'s target is not on the cycle";
    bool swatch = false, name = false, number = false;
    for (const auto& part : tv.states[tile + 1].parts)
      for (const auto& prim : part.look) {
        const std::string_view text = part.look.get().text(prim);
        if (prim.kind != rt::PrimKind::Text && prim.filled && prim.fill == target) swatch = true;
        if (prim.kind == rt::PrimKind::Text && text == art::tintName(target) && prim.fontSize >= 20) name = true;
        if (prim.kind == rt::PrimKind::Text && text == std::to_string(tile + 1) && prim.fontSize >= 24) number = true;
      }
    EXPECT_TRUE(swatch && name && number) << "picture of tile " << tile + 1;
  }
}

// The colour lock is a brass panel on the box: a one-word title, the four tiles, and the colours
// a tile takes tap by tap engraved in their order, each named for a player who cannot tell them
// apart; no sentence of instructions.
TEST_F(Room10Test, TheColourLockIsAPanelWithATitleAndTheColoursNamedInTheOrderTheyCome) {
  root().showScreen(274);
  std::vector<std::string> names;
  for (const auto& t : textsOf(root().stage().screenDef(274)->background)) {
    EXPECT_EQ(t.text.find(' ') == std::string::npos || t.text.starts_with("light "), true) << t.text;
    if (t.text != "Box") names.push_back(t.text);
  }
  std::vector<std::string> cycle;
  for (std::size_t i = 1; i <= kit::kTintCycle.size(); ++i)
    cycle.emplace_back(art::tintName(kit::kTintCycle[i % kit::kTintCycle.size()]));
  EXPECT_EQ(names, cycle) << "from an untinted tile's first tap round to black";
}

// What the hat hid lies on the shelf it stood on, not in the air under the lifted hat.
TEST_F(Room10Test, TheWireLiesOnTheShelfWhereTheHatStood) {
  root().showScreen(242);
  const rt::Rect wire = thing("getwire_10").rect(), hat = thing("hat2_10").rect();
  root().showScreen(241);
  const rt::Rect down = thing("hat1_10").rect();
  EXPECT_TRUE(overlaps(wire, down)) << "under the hat's place";
  EXPECT_GT(wire.y, hat.y + hat.h) << "below the lifted hat, not hanging from it";
  EXPECT_LT(wire.y + wire.h, down.y + down.h + 10) << "on the shelf, not below it";
}

// The tiles stand untinted; stepping each to its target opens the box on the last step, with
// the lock's click and then the box's sound, onto the box with or without the CD beside it.
TEST_F(Room10Test, TheTargetTintsOpenTheBoxOntoTheScreenTheCdChooses) {
  for (bool cdTaken : {false, true}) {
    SCOPED_TRACE(cdTaken ? "CD taken" : "CD there");
    root().set(icode_10, false);
    root().set(iCD_10, cdTaken);
    root().showScreen(274);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(thing("boxbtn" + std::to_string(k) + "_mc").tint.has_value());
    const auto& c = rooms::room10Content();
    // Every tile but the last one reached, then its final step.
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string tile = "boxbtn" + std::to_string(i + 1) + "_mc";
      const rt::Rgb target = c.tileTargets[i];
      while (thing(tile).tintRgb() != target && kit::nextTint(thing(tile).tintRgb()) != target) tap(tile);
      if (i < 3) tap(tile);
    }
    EXPECT_EQ(screen(), 274);
    EXPECT_FALSE(flag(icode_10));
    EXPECT_EQ(tapped("boxbtn4_mc"), (Sounds{"sndLock", "sndOpenbox"}));
    EXPECT_EQ(screen(), cdTaken ? 272 : 269);
    EXPECT_TRUE(flag(icode_10));
  }
}

TEST_F(Room10Test, LeavingTheColourLockPutsTheTilesBackUntinted) {
  root().showScreen(274);
  tap("boxbtn1_mc");
  EXPECT_EQ(thing("boxbtn1_mc").tintRgb(), 0xFF0000u);
  tap("back_btn30");
  EXPECT_EQ(screen(), 268);
  tap("openbox1_10");
  ASSERT_EQ(screen(), 274);
  EXPECT_FALSE(thing("boxbtn1_mc").tint.has_value());
  EXPECT_GT(tintToTargets(), 0);
  EXPECT_EQ(screen(), 269);
}

// The box's two opening hotspots: the lock until solved, then each with its own sound.
TEST_F(Room10Test, TheBoxOpensWithTheSoundOfTheScreenItIsOpenedFrom) {
  struct Case {
    int from;
    const char* hotspot;
    bool solved, keyTaken;
    int to;
    Sounds sounds;
  };
  const Case cases[] = {
      {268, "openbox1_10", false, false, 274, {}},
      {273, "openbox2_10", false, false, 274, {}},
      {268, "openbox1_10", true, false, 269, {"sndOpencloset"}},
      {268, "openbox1_10", true, true, 270, {"sndOpencloset"}},
      {273, "openbox2_10", true, false, 272, {"sndOpenbox"}},
      {273, "openbox2_10", true, true, 271, {"sndOpenbox"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hotspot) + (c.solved ? " solved" : "") + (c.keyTaken ? " key taken" : ""));
    root().set(icode_10, c.solved);
    root().set(iKey2_10, c.keyTaken);
    root().showScreen(c.from);
    EXPECT_EQ(tapped(c.hotspot), c.sounds);
    EXPECT_EQ(screen(), c.to);
  }
}

// Every move of the sofa table, each pillow move with its sound.
TEST_F(Room10Test, TheSofaShowsOnePillowUpAtATimeWithTheNoteAndMagnetAsTaken) {
  struct Move {
    int from;
    bool hint, magnet;
    const char* hotspot;
    int to;
  };
  const Move moves[] = {
      {244, false, false, "pillowl1_10", 246}, {244, false, false, "pillowr1_10", 248},
      {244, false, true, "pillowr1_10", 250},  {245, true, false, "pillowl2_10", 247},
      {245, true, false, "pillowr2_10", 249},  {245, true, true, "pillowr2_10", 251},
      {246, false, false, "pillowr1_10", 248}, {246, false, true, "pillowr1_10", 250},
      {246, false, false, "pillowl3_10", 244}, {247, true, false, "pillowr2_10", 249},
      {247, true, true, "pillowr2_10", 251},   {247, true, false, "pillowl4_10", 245},
      {248, false, false, "pillowl1_10", 246}, {248, false, false, "pillowr3_10", 244},
      {249, true, false, "pillowl2_10", 247},  {249, true, false, "pillowr4_10", 245},
      {250, false, true, "pillowl1_10", 246},  {250, false, true, "pillowr3_10", 244},
      {251, true, true, "pillowl2_10", 247},   {251, true, true, "pillowr3_10", 245},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE("screen " + std::to_string(m.from) + " " + m.hotspot);
    root().set(iHint_10, m.hint);
    root().set(iMagnet_10, m.magnet);
    root().showScreen(m.from);
    EXPECT_EQ(tapped(m.hotspot), Sounds{"sndMoveball"});
    EXPECT_EQ(screen(), m.to);
  }
}

TEST_F(Room10Test, TheNoteCanBeTakenWithEitherPillowUpOrNone) {
  struct Take {
    int from;
    const char* hotspot;
    int to;
  };
  for (const Take& t : {Take{244, "gethint1_10", 245}, Take{246, "gethint2_10", 247}, Take{248, "gethint3_10", 249},
                        Take{250, "gethint4_10", 251}}) {
    SCOPED_TRACE(t.hotspot);
    root().set(iHint_10, false);
    inventory::hideItem(root(), Hint_10);
    root().showScreen(t.from);
    EXPECT_EQ(tapped(t.hotspot), Sounds{"sndGetitem"});
    EXPECT_EQ(screen(), t.to);
    EXPECT_TRUE(flag(iHint_10));
    EXPECT_TRUE(inventory::item(root(), Hint_10).visible);
  }
  // Both taken: the window's back and the sofa's own hotspot show the pillows down, note gone.
  root().showScreen(252);
  tap("back_btn28");
  EXPECT_EQ(screen(), 245);
}

// The pieces in the other order than the walkthrough: the magnet before the wire, the aquarium's
// screw piece before the speaker's.
TEST_F(Room10Test, EitherPieceOfTheMagnetAndOfTheScrewCanComeFirst) {
  take(248, "getmagneta_10");
  EXPECT_EQ(thing("Magnet_10").state, 1);
  tap("Magnet10a_foc");
  EXPECT_FALSE(flag(focusMagnet_10)) << "the magnet alone only highlights";
  take(242, "getwire_10");
  EXPECT_EQ(thing("Magnet_10").state, 5);

  tap("Magnet10c_foc");
  root().showScreen(255);
  tap("usemag_10");
  ASSERT_EQ(screen(), 256);
  tap("getscrew2_10");
  EXPECT_EQ(thing("Screw_10").state, 3);
  EXPECT_FALSE(inventory::item(root(), Magnet_10).visible);
  take(261, "getscrew1_10");
  EXPECT_EQ(thing("Screw_10").state, 5);
}

// Opening the closet hides both clues; a clue found only afterwards still comes into the bar.
TEST_F(Room10Test, TheLockHidesItsCluesAndAClueFoundLaterStillShows) {
  take(244, "gethint1_10");
  ASSERT_TRUE(inventory::item(root(), Hint_10).visible);
  dialCombination();
  ASSERT_EQ(screen(), 268);
  EXPECT_FALSE(inventory::item(root(), Hint_10).visible);
  EXPECT_FALSE(inventory::item(root(), Notebook_10).visible);
  root().set(testKey1_10);
  root().showScreen(263);
  tap("opendrwr1_10");
  ASSERT_EQ(screen(), 264);
  tap("getnb_10");
  EXPECT_TRUE(inventory::item(root(), Notebook_10).visible);
}

// A colour tile is its tint all over: every part of its look takes the tint, and none has an
// outline, which would keep its own colour.
TEST_F(Room10Test, EveryPartOfAColourTileTakesItsTint) {
  root().showScreen(274);
  for (int k = 1; k <= 4; ++k) {
    const rt::Look& look = thing("boxbtn" + std::to_string(k) + "_mc").def->look.get();
    ASSERT_FALSE(look.empty());
    for (const rt::Prim& p : look) {
      EXPECT_TRUE(p.tintable) << "tile " << k;
      EXPECT_EQ(p.strokeWidth, 0) << "tile " << k;
      EXPECT_NE(p.kind, rt::PrimKind::Line) << "tile " << k;
      EXPECT_NE(p.kind, rt::PrimKind::Text) << "tile " << k;
    }
  }
}

TEST_F(Room10Test, TheDoorSavesBeforeGoingOnAndTheInterstitialFollowsScreen315) {
  root().set(testKey2_10);
  root().showScreen(276);
  tap("opendoor_10");
  ASSERT_EQ(screen(), 277);
  const int before = rec().interstitialsShown();
  tap("endlevel_10");
  EXPECT_EQ(screen(), 315);
  EXPECT_EQ(rec().interstitialsShown() - before, 1);
  EXPECT_TRUE(flag(testLevel11));

  // Level 11 chosen from the level select shows no advert.
  restart();
  tap("levelselect_btn");
  tap("lvl11_btn");
  EXPECT_EQ(screen(), 315);
  EXPECT_EQ(rec().interstitialsShown(), 0);
}

}  // namespace
