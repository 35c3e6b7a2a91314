// The rate prompt between levels 4 and 5, and the end screen after level 14.
#include "art/prompts.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"
#include "shell/build_settings.h"

namespace rooms {

using shell::on;

// Both screens follow one pattern: handlers are registered under names, the screen binds its
// buttons to those names, and its art goes to the stage as a callback. The handlers copy the page
// addresses but hold the root by reference, so it must outlive them.
void buildPrompts(shell::GameRoot& root) {
  const std::string gamePage = shell::storePageAddress("/store/apps/details", settings::kGameStoreId);
  const std::string promotedPage = shell::storePageAddress("/store/apps/details", settings::kPromotedGameStoreId);

  // The rate prompt leads on to level 5.
  const int level5 = root.level(5).mainView;
  // The level 5 screen number is read once, while building, and copied in.
  root.handler("rate1", [&root, gamePage, level5](rt::Node&) {
    root.openPage(gamePage);
    root.showScreen(level5);
  });
  root.handler("later1", [&root, level5](rt::Node&) { root.showScreen(level5); });
  rt::ScreenDef& rate = root.stoppingScreen(kRatePrompt, {on("rate_btn", "rate1"), on("later_btn", "later1")});
  // The callback refers to the screen definition itself, so that must stay in place while the
  // callback can run.
  root.stage().screenArt(kRatePrompt, [&rate, &root] { art::ratePrompt(rate, root.classNamed("rating_mc_468")); });

  root.handler("feedback", [&root, gamePage](rt::Node&) {
    root.openPage(gamePage);
    root.showScreen(shell::kMainMenu);
  });
  root.handler("tallowLink_fnc", [&root, promotedPage](rt::Node&) { root.openPage(promotedPage); });
  // menu_btn has two bindings, menu listed before resetGame.
  rt::ScreenDef& end = root.stoppingScreen(kEndScreen, {on("feedback_btn", "feedback"), on("tallowLink", "tallowLink_fnc"),
                                                        on("menu_btn", "menu"), on("menu_btn", "resetGame")});
  root.stage().screenArt(kEndScreen, [&end] { art::endScreen(end); });
}

}  // namespace rooms
