// The rate prompt between levels 4 and 5 and the end screen after level 14.
#include "art/prompts.h"
#include "game_fixture.h"
#include "shell/build_settings.h"

namespace {

using enum shell::Flag;
using testing_support::GameTest;

// The host is copied into a std::string first, since a literal and a string_view cannot be joined
// with +.
std::string detailsPage(std::string_view id) {
  return "https://" + std::string(settings::kStoreHost) + "/store/apps/details?id=" + std::string(id);
}

class PromptsTest : public GameTest {
 protected:
  void SetUp() override {
    launch();
    tap("play_btn");
  }
  // Each opened address is stored with the number of the call that opened it. A case takes
  // calls().size() just before its tap and passes it here, so addresses opened earlier in the same
  // case are left out.
  std::vector<std::string> openedSince(std::size_t from) {
    std::vector<std::string> out;
    for (const auto& [call, address] : rec().opened())
      if (call >= from) out.push_back(address);
    return out;
  }
};

TEST_F(PromptsTest, RateOpensTheGamesPageAndBothButtonsLeadToLevelFiveWhateverTheStars) {
  for (const char* button : {"rate_btn", "later_btn"}) {
    for (const char* star : {"", "star3_btn"}) {
      // An empty star stands for leaving the rating untouched, giving four rounds: each button
      // with no star and with the third.
      SCOPED_TRACE(std::string(button) + " " + star);
      // Shown afresh each round, because the button tapped in the round before led away to 115.
      root().showScreen(113);
      if (*star) tap(star);
      // Counted after the star's tap, so that only what the button itself opens is compared.
      const std::size_t from = rec().calls().size();
      tap(button);
      EXPECT_EQ(screen(), 115);
      const auto opened = openedSince(from);
      if (std::string(button) == "rate_btn") {
        EXPECT_EQ(opened, std::vector<std::string>{detailsPage(settings::kGameStoreId)});
      } else {
        EXPECT_TRUE(opened.empty());
      }
      EXPECT_EQ(rec().interstitialsShown(), 0);
    }
  }
}

TEST_F(PromptsTest, EndScreenLinksOpenPagesAndTheStoreIsNeverWritten) {
  root().showScreen(310);
  // The link leaves the end screen up, so it can be tapped again; each tap must open the page
  // exactly once.
  for (int i = 0; i < 3; ++i) {
    const std::size_t from = rec().calls().size();
    tap("tallowLink");
    EXPECT_EQ(openedSince(from), std::vector<std::string>{detailsPage(settings::kPromotedGameStoreId)});
    EXPECT_EQ(screen(), 310);
  }
  const std::size_t from = rec().calls().size();
  tap("feedback_btn");
  EXPECT_EQ(openedSince(from), std::vector<std::string>{detailsPage(settings::kGameStoreId)});
  EXPECT_EQ(screen(), 5);
  // Looks through every recorded call, not just those since `from`, so the taps on the link count
  // too.
  for (const auto& c : rec().calls()) EXPECT_FALSE(c.starts_with("store.write")) << c;
}

TEST_F(PromptsTest, FeedbackResetsNothingAndResumeFindsLevelFourteenAsLeft) {
  // Visited before the end screen so that there is a level 14 in progress for resume to return to.
  root().showScreen(410);  // level 14's main view
  root().set(iKey1_14);
  root().showScreen(310);
  tap("feedback_btn");
  tap("resume_btn");
  EXPECT_EQ(screen(), 410);
  EXPECT_TRUE(flag(iKey1_14));
}

TEST_F(PromptsTest, EndScreensMenuButtonShowsTheMenuThenResets) {
  root().showScreen(410);
  root().set(iKey1_14);
  root().showScreen(310);
  tap("menu_btn");
  EXPECT_EQ(screen(), 5);
  EXPECT_FALSE(flag(iKey1_14)) << "reset after the menu was shown";
  EXPECT_EQ(thing("resume_mc").opacity, 1.0) << "a game was started: resume stays enabled";
  // The reset clears the key picked up in the level but spares this flag, and resume still leads
  // to 410.
  EXPECT_TRUE(flag(ilvl14));
  tap("resume_btn");
  EXPECT_EQ(screen(), 410);
}

// The stars are the rating widget's hotspots: each big enough for a finger, the row centred on
// the prompt's card and clear of its edges, so no star touches the card's outline.
TEST_F(PromptsTest, TheStarsStandCentredOnTheCardEachLargeEnoughForAFinger) {
  root().showScreen(113);
  const rt::Rect card = art::kPromptCard;
  // Start values beyond any coordinate, so the first star replaces both.
  float left = 1e9f, right = -1e9f;
  rt::Rect previous{};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const rt::Rect r = thing("star" + std::to_string(k) + "_btn").rect();
    EXPECT_GE(r.w, 44);
    EXPECT_GE(r.h, 44);
    // Inset by 12 on each side, hence 24 off the width and height.
    EXPECT_TRUE(r.inside({card.x + 12, card.y + 12, card.w - 24, card.h - 24})) << "clear of the card's edges";
    if (k > 1) {
      EXPECT_GE(r.x, previous.x + previous.w + 4) << "apart from the star before";
    }
    left = std::min(left, r.x);
    right = std::max(right, r.x + r.w);
    previous = r;
  }
  // The middle of the row's outer edges: a row from 100 to 380 would need a card centred on 240,
  // within half a unit.
  EXPECT_NEAR((left + right) / 2, card.x + card.w / 2, 0.5f);
}

}  // namespace
