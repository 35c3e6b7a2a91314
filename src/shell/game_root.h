// GameRoot: the one root object. It owns every flag, the stage (the screens with what is placed
// on them, and the handlers of the menus and of every room) and the progress store it opens; the
// sound effects, the advert and the web view are the platform's, which it refers to.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "runtime/stage.h"
#include "shell/levels.h"
#include "shell/locks.h"

namespace shell {

enum class Flag : std::uint16_t {
#define FLAG(name, family) name,
#include "shell/flags.def"
#undef FLAG
};
inline constexpr std::size_t kFlagCount = 0
#define FLAG(name, family) +1
#include "shell/flags.def"
#undef FLAG
    ;

enum class FlagFamily : std::uint8_t { FOUND, FOCUS, USED, SOLVED, GRID, DIAL, OPTION, REACHED, UNLOCK };

enum class Sound : std::uint8_t {
#define SOUND(name, asset) name,
#include "shell/sounds.def"
#undef SOUND
};
inline constexpr std::size_t kSoundCount = 0
#define SOUND(name, asset) +1
#include "shell/sounds.def"
#undef SOUND
    ;

std::string_view flagName(Flag f);
FlagFamily flagFamily(Flag f);
std::optional<Flag> flagByName(std::string_view name);
std::string_view soundName(Sound s);
std::string_view soundAsset(Sound s);
std::optional<Sound> soundByName(std::string_view name);
// The flag that says level 1 … 14 is the one whose main view was entered last, and the one
// that unlocks level 2 … 14 on the level select.
Flag reachedFlag(int level);
Flag unlockFlag(int level);

using Flags = std::bitset<kFlagCount>;

// The shell's own screens.
inline constexpr int kMainMenu = 5;
inline constexpr int kLevelSelect = 6;
inline constexpr int kOptions = 7;
inline constexpr int kWalkthroughs = 9;

inline constexpr rt::Rect kVideoRect{70, 45, 640, 360};

// A thing-to-handler line of an entry script, as the tables write it.
rt::Binding on(std::string_view thing, std::string_view handler, rt::EventKind kind = rt::EventKind::Tap);
rt::Binding onPress(std::string_view thing, std::string_view handler);
// The same for names written out in the tables: the lengths are taken inside, which keeps each
// line of a room's table a few bytes of code in the browser build.
rt::Binding on(const char* thing, const char* handler, rt::EventKind kind = rt::EventKind::Tap);

// Digits of a display read without throwing: nothing for anything but a plain number.
std::optional<long> parseNumber(std::string_view text);

std::string storePageAddress(std::string_view path, std::string_view id);
std::string videoAddress(std::string_view id);

class GameRoot;
// Each layer above the shell adds its screens, widgets and handlers through one of these.
using Module = std::function<void(GameRoot&)>;

class GameRoot {
 public:
  GameRoot(platform::Platform& platform, const std::vector<Module>& modules = {});
  ~GameRoot();
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  // Shows screen 1; display refreshes (frame) carry the game on to the main menu.
  void launch();
  void frame() { stage_.frame(); }
  // What start-up left for when it is wanted, made one screen a call ahead of the player, for a
  // host's idle time: the next screen of a plain queue, made as its first showing would make it
  // (rt::Stage::ensureFirstPlaced). The queue holds the menus (the level select first: the
  // likeliest first tap from the main menu), then each room's main view with its tables, in
  // level order; a room entered puts its other screens at the head. Returns the screen made,
  // nothing once nothing is left for now (a room entered later has more). Made ahead or when
  // wanted, everything is the same.
  std::optional<int> makeAhead();

  // ---- the screen's shape ---------------------------------------------------------------
  // How far right of the stage's right edge the screen's usable edge stands, in stage units: a
  // phone wider than the stage shows the item bar there, at the edge under the player's thumb,
  // while every other thing keeps its stage place. 0 (the stage's own edge) unless a host says.
  void setItemBarShift(float dx);
  [[nodiscard]] float itemBarShift() const { return itemBarShift_; }

  // ---- levels ---------------------------------------------------------------------------
  // The rooms layer hands over its level table as it builds; the table outlives the root.
  void setLevels(std::span<const Level> levels);
  [[nodiscard]] std::span<const Level> levels() const { return levels_; }
  // Level 1 … 14; throws std::out_of_range for any other.
  [[nodiscard]] const Level& level(int number) const;

  // ---- flags ----------------------------------------------------------------------------
  [[nodiscard]] bool flag(Flag f) const { return flags_.test(static_cast<std::size_t>(f)); }
  void set(Flag f, bool value = true) { flags_.set(static_cast<std::size_t>(f), value); }
  void clear(Flag f) { set(f, false); }
  [[nodiscard]] const Flags& flags() const { return flags_; }

  // ---- screens, things and handlers -----------------------------------------------------
  [[nodiscard]] rt::Stage& stage() { return stage_; }
  void showScreen(int n) { stage_.showScreen(n); }
  [[nodiscard]] int currentScreen() const { return stage_.currentScreen(); }
  rt::Node& at(rt::NameId id) { return stage_.at(id); }
  rt::Node& at(std::string_view name) { return stage_.at(rt::intern(name)); }
  rt::HandlerId handler(std::string_view name, rt::Handler fn) { return stage_.addHandler(name, std::move(fn)); }
  // A screen with an entry script that stops: its script runs, then its bindings are made.
  rt::ScreenDef& stoppingScreen(int n, std::vector<rt::Binding> bindings = {}, std::function<void()> script = {});
  rt::WidgetClass& widgetClass(std::string name, int states);
  // A class made earlier (the rating widget, for the rate prompt); a missing one is a fault.
  // Its parts wait until it is first placed (rt::Stage::ensureClass).
  [[nodiscard]] const rt::WidgetClass& classNamed(std::string_view name) const;

  // The inventory's widgets: screen 4 and resetGame act on every one registered.
  void registerItem(rt::Node& item) { items_.push_back(&item); }
  void registerOverlay(rt::Node& overlay) { overlays_.push_back(&overlay); }
  [[nodiscard]] const std::vector<rt::Node*>& items() const { return items_; }
  [[nodiscard]] const std::vector<rt::Node*>& overlays() const { return overlays_; }
  // The locks of the rooms made so far, as the kit recorded them where each room declares one.
  void registerLock(LockRecord lock) { locks_.push_back(std::move(lock)); }
  [[nodiscard]] const std::vector<LockRecord>& locks() const { return locks_; }

  // ---- services -------------------------------------------------------------------------
  void play(Sound s);
  void openPage(std::string_view address) { platform_.browser.openPage(address); }
  void setVolume(double volume) { platform_.sound.setVolume(volume); }
  // The walkthrough screen fills youtubeId1 … youtubeId14 from the build settings on every entry.
  void fillYoutubeIdsFromSettings();
  // The progress store "myStuff", opened at start-up (nullptr before).
  [[nodiscard]] platform::KeyValueStore* savedstuff() { return savedstuff_.get(); }
  // The interstitial advert service's single instance, taken at start-up.
  [[nodiscard]] platform::Interstitial* acb() { return acb_; }
  [[nodiscard]] platform::WebView& videoView() { return platform_.webView; }
  [[nodiscard]] const std::array<std::string, kLevelCount>& youtubeIds() const { return youtubeIds_; }

  void resetGame();

 private:
  void buildShell();
  void startUp();  // screen 1's entry script
  void hideInventory();
  // Puts screen n at the head of what is made ahead, unless it was queued before.
  void queueAhead(int n);

  platform::Platform& platform_;
  rt::Stage stage_;
  Flags flags_;
  std::array<platform::EffectId, kSoundCount> effects_{};
  bool effectsMade_ = false;
  std::unique_ptr<platform::KeyValueStore> savedstuff_;
  platform::Interstitial* acb_ = nullptr;
  std::array<std::string, kLevelCount> youtubeIds_;
  float itemBarShift_ = 0;
  std::span<const Level> levels_;
  std::vector<const rt::WidgetClass*> classes_;
  std::vector<rt::Node*> items_;
  std::vector<rt::Node*> overlays_;
  std::vector<LockRecord> locks_;
  rt::NameId coinsText_ = 0;
  // What makeAhead makes, kept back to front: the next screen is the last. Each is queued once.
  std::vector<int> ahead_;
  std::bitset<rt::Stage::kScreens + 1> queued_;
};

}  // namespace shell
