// The screens around the rooms: the start-up cards, the main menu with the resume panel, level
// select, options with the how-to-play panel and the sound toggle, the walkthrough videos, and
// the rating widget.
#include "art/menus.h"
#include "art/props.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"

namespace shell {

namespace {

using enum Flag;
using art::numbered;

// Recurses into both child lists of a node, the common things and the parts of the state it stands
// in, so a button nested at any depth follows the panel. The loops take references because copies
// would leave the placed nodes unchanged.
void setTapEnabledAll(rt::Node& n, bool enabled) {
  n.tapEnabled = enabled;
  for (auto& c : n.common) setTapEnabledAll(c, enabled);
  for (auto& c : n.parts) setTapEnabledAll(c, enabled);
}

// The start-up passage shows its title cards, each made as it is reached.
void buildStartUp(GameRoot& root) {
  // The art callbacks run after this loop has ended, so each keeps its own copy of n; s refers to
  // the stage's screen, not to a local.
  for (int n = 1; n <= 4; ++n) {
    rt::ScreenDef& s = root.stage().screen(n);
    root.stage().screenArt(n, [&s, n] { art::startupScreen(s, n); });
  }
}

// Registers handlers the other menus bind as well: menu2 serves level select and options too, so
// renaming it here breaks their back buttons.
void buildMainMenu(GameRoot& root) {
  rt::WidgetClass& resumeCls = root.widgetClass("resume_mc_326", 1);
  art::resumePanel(resumeCls);
  resumeCls.states[0].bindings = {on("resume_btn", "resume")};

  root.handler("resume", [&root](rt::Node&) {
    // Counts down so that the furthest room wins: with levels 1, 2 and 5 flagged as reached, the
    // player lands in 5. With no flag set the tap does nothing.
    for (int level = kLevelCount; level >= 1; --level) {
      if (root.flag(reachedFlag(level))) {
        root.showScreen(root.level(level).mainView);
        return;
      }
    }
  });
  root.handler("play1", [&root](rt::Node&) { root.showScreen(root.level(1).mainView); });
  root.handler("levelselect", [&root](rt::Node&) { root.showScreen(kLevelSelect); });
  root.handler("options", [&root](rt::Node&) { root.showScreen(kOptions); });
  root.handler("walkthroughs", [&root](rt::Node&) { root.showScreen(kWalkthroughs); });
  root.handler("menu2", [&root](rt::Node&) { root.showScreen(kMainMenu); });

  const rt::NameId resumeMc = rt::intern("resume_mc");
  // The play button lists resetGame ahead of play1. The resume button is bound to no reset, so
  // resuming keeps the flags its handler reads.
  rt::ScreenDef& s = root.stoppingScreen(
      kMainMenu,
      {on("play_btn", "resetGame"), on("play_btn", "play1"), on("levelselect_btn", "levelselect"),
       on("options_btn", "options"), on("walkthroughs_btn", "walkthroughs")},
      [&root, resumeMc] {
        // Before anything has been played the panel stays in sight but dimmed, and its whole
        // subtree is shut to taps, since opacity alone would leave the button working.
        if (!root.flag(iplayed)) {
          rt::Node& panel = root.at(resumeMc);
          panel.opacity = 0.4;
          setTapEnabledAll(panel, false);
        }
      });
  art::mainMenu(s, resumeCls);
}

void buildLevelSelect(GameRoot& root) {
  std::vector<rt::Binding> bindings{on("menu2_btn", "menu2")};
  // The levels are the rooms layer's, known once the game is built: each button reads its own.
  for (int level = 1; level <= kLevelCount; ++level) {
    // Each button gets two bindings, the reset first and then the move: level 3 lists resetGame,
    // then lvl3.
    root.handler(numbered("lvl", level), [&root, level](rt::Node&) { root.showScreen(root.level(level).mainView); });
    bindings.push_back(on(numbered("lvl", level, "_btn"), "resetGame"));
    bindings.push_back(on(numbered("lvl", level, "_btn"), numbered("lvl", level)));
  }
  // Indexed by level number, so slots 0 and 1 stay unused; level 1 has no lock to hide. The names
  // are interned once here and the script keeps its own copy of the array.
  std::array<rt::NameId, kLevelCount + 1> locks{};
  for (int level = 2; level <= kLevelCount; ++level)
    locks[static_cast<std::size_t>(level)] = rt::intern(numbered("xlevel", level, "_btn"));
  rt::ScreenDef& s = root.stoppingScreen(kLevelSelect, std::move(bindings), [&root, locks] {
    for (int level = 2; level <= kLevelCount; ++level)
      if (root.flag(unlockFlag(level))) root.at(locks[static_cast<std::size_t>(level)]).visible = false;
  });
  root.stage().screenArt(kLevelSelect, [&s] { art::levelSelect(s); });
}

// States are numbered from 1 but stored from 0: showState(…, 2) brings up states[1]. State 1 means
// sound on and offers the off button, state 2 the reverse.
void buildOptions(GameRoot& root) {
  rt::WidgetClass& howCls = root.widgetClass("howtoplay_mc_350", 1);
  howCls.art = [](rt::WidgetClass& c) { art::howToPlayPanel(c); };
  howCls.states[0].bindings = {on("closehtp_btn", "closehtp")};

  rt::WidgetClass& soundCls = root.widgetClass("soundfx_mc_347", 2);
  soundCls.art = [](rt::WidgetClass& c) { art::soundTogglePanel(c); };
  soundCls.states[0].bindings = {on("soundfxoff_btn", "soundoff")};
  soundCls.states[1].bindings = {on("soundfxon_btn", "soundon")};

  const rt::NameId howMc = rt::intern("howtoplay_mc");
  const rt::NameId soundMc = rt::intern("soundfx_mc");
  root.handler("howtoplay", [&root, howMc](rt::Node&) { root.at(howMc).visible = true; });
  root.handler("closehtp", [&root, howMc](rt::Node&) { root.at(howMc).visible = false; });
  // Flag, volume and widget state change together; the screen's script later picks the state from
  // the flag alone. The button sits directly in the toggle, so its parent is the widget to switch.
  root.handler("soundoff", [&root](rt::Node& button) {
    root.clear(isound);
    root.setVolume(0);
    root.stage().showState(*button.parent, 2);
  });
  root.handler("soundon", [&root](rt::Node& button) {
    root.set(isound);
    root.setVolume(1);
    root.stage().showState(*button.parent, 1);
  });
  const std::string developerPage = storePageAddress("/store/apps/developer", settings::kDeveloperId);
  root.handler("othergames_btn_fnc", [&root, developerPage](rt::Node&) { root.openPage(developerPage); });

  rt::ScreenDef& s = root.stoppingScreen(
      kOptions, {on("menu2_btn", "menu2"), on("howtoplay_btn", "howtoplay"), on("othergames_btn", "othergames_btn_fnc")},
      [&root, howMc, soundMc] {
        root.at(howMc).visible = false;
        if (!root.flag(isound)) root.stage().showState(root.at(soundMc), 2);
      });
  root.stage().screenArt(kOptions, [&s, &howCls, &soundCls] { art::optionsScreen(s, howCls, soundCls); });
}

// Whether a video shows is kept in two places, the close button and the video view's rectangle,
// and they must change together. hideVideo is copied into two handlers that outlive this function,
// hence its captured name is held by value.
void buildWalkthroughs(GameRoot& root) {
  const rt::NameId closeButton = rt::intern("close_button");
  auto hideVideo = [&root, closeButton] {
    rt::Node& close = root.at(closeButton);
    close.visible = false;
    close.tapEnabled = false;
    root.videoView().place(std::nullopt);
  };

  std::vector<rt::Binding> bindings{on("menuw_btn", "menuw_fnc")};
  for (int level = 1; level <= kLevelCount; ++level) {
    // The ids are counted from 0, so level 1 reads entry 0. They are read at the press, not here,
    // because the screen's script is what fills them.
    const auto index = static_cast<std::size_t>(level - 1);
    root.handler(numbered("video", level, "_fnc"), [&root, closeButton, index](rt::Node&) {
      root.videoView().place(kVideoRect);
      root.videoView().load(videoAddress(root.youtubeIds()[index]));
      rt::Node& close = root.at(closeButton);
      close.visible = true;
      close.tapEnabled = true;
    });
    bindings.push_back(onPress(numbered("wth", level, "_btn"), numbered("video", level, "_fnc")));
  }
  bindings.push_back(onPress("close_button", "close_button_fnc"));
  root.handler("close_button_fnc", [hideVideo](rt::Node&) { hideVideo(); });
  // The video view is reached through the root, not placed among the screen's things, so it is put
  // away before the main menu is shown.
  root.handler("menuw_fnc", [&root, hideVideo](rt::Node&) {
    hideVideo();
    root.showScreen(kMainMenu);
  });

  rt::ScreenDef& s = root.stoppingScreen(kWalkthroughs, std::move(bindings), [&root, closeButton] {
    rt::Node& close = root.at(closeButton);
    close.visible = false;
    close.tapEnabled = false;
    root.videoView().ready();
    root.fillYoutubeIdsFromSettings();
    root.videoView().attach();
    root.videoView().place(std::nullopt);
  });
  root.stage().screenArt(kWalkthroughs, [&s] { art::walkthroughScreen(s); });
}

// State 1 is the unrated one and star k leads to state k + 1, so star 3 shows state 4 and star 5
// the sixth and last. Each state carries the same five bindings, which lets a player change a
// rating already given.
void buildRatingWidget(GameRoot& root) {
  rt::WidgetClass& cls = root.widgetClass("rating_mc_468", 6);
  cls.art = [](rt::WidgetClass& c) { art::ratingWidget(c); };
  for (int k = 1; k <= 5; ++k) {
    root.handler(numbered("star", k), [&root, k](rt::Node& star) { root.stage().showState(*star.parent, k + 1); });
  }
  for (auto& state : cls.states) {
    state.bindings.clear();
    for (int k = 5; k >= 1; --k) state.bindings.push_back(on(numbered("star", k, "_btn"), numbered("star", k)));
  }
}

}  // namespace

void buildMenus(GameRoot& root) {
  buildStartUp(root);
  buildMainMenu(root);
  buildLevelSelect(root);
  buildOptions(root);
  buildWalkthroughs(root);
  buildRatingWidget(root);
}

}  // namespace shell
