// The rate prompt between levels 4 and 5, and the end screen after level 14.
#include "art/prompts.h"
#include "rooms/kit/kit.h"
#include "rooms/rooms.h"
#include "shell/build_settings.h"

namespace rooms {

using shell::on;

void buildPrompts(shell::GameRoot& root) {
  const std::string gamePage = shell::storePageAddress("/store/apps/details", settings::kGameStoreId);
  const std::string promotedPage = shell::storePageAddress("/store/apps/details", settings::kPromotedGameStoreId);

  root.handler("rate1", [&root, gamePage](rt::Node&) {
    root.openPage(gamePage);
    root.showScreen(115);
  });
  root.handler("later1", [&root](rt::Node&) { root.showScreen(115); });
  rt::ScreenDef& rate = root.stoppingScreen(113, {on("rate_btn", "rate1"), on("later_btn", "later1")});
  root.stage().screenArt(113, [&rate, &root] { art::ratePrompt(rate, root.classNamed("rating_mc_468")); });

  root.handler("feedback", [&root, gamePage](rt::Node&) {
    root.openPage(gamePage);
    root.showScreen(shell::kMainMenu);
  });
  root.handler("tallowLink_fnc", [&root, promotedPage](rt::Node&) { root.openPage(promotedPage); });
  rt::ScreenDef& end = root.stoppingScreen(310, {on("feedback_btn", "feedback"), on("tallowLink", "tallowLink_fnc"),
                                         on("menu_btn", "menu"), on("menu_btn", "resetGame")});
  root.stage().screenArt(310, [&end] { art::endScreen(end); });
}

}  // namespace rooms
