/*
 * Turns the flag and sound lists into lookup tables, and builds and runs the root object on top of
 * them. Construction sets up the shell's own screens, then runs the modules in the order given,
 * and ends with the stage's check of the whole. After that, launch shows screen 1, whose script
 * sets the starting flags, makes the sound effects and reads the stored unlocks. Between refreshes
 * a host may call makeAhead, which takes screens off a stack that launch fills and the current
 * room adds to.
 */
#include "shell/game_root.h"

#include <charconv>

#include "runtime/fault.h"
#include "sounds/sound_bank.h"
#include "shell/build_settings.h"

namespace shell {

namespace {

// The same list is expanded here as for the Flag enum, so entry i belongs to the flag of value i.
// A line added to or moved in flags.def shifts the enum, the names and the families together.
constexpr std::array<std::string_view, kFlagCount> kFlagNames = {
#define FLAG(name, family) #name,
#include "shell/flags.def"
#undef FLAG
};

constexpr std::array<FlagFamily, kFlagCount> kFlagFamilies = {
#define FLAG(name, family) FlagFamily::family,
#include "shell/flags.def"
#undef FLAG
};

constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
#define SOUND(name, asset) #name,
#include "shell/sounds.def"
#undef SOUND
};

constexpr std::array<std::string_view, kSoundCount> kSoundAssets = {
#define SOUND(name, asset) asset,
#include "shell/sounds.def"
#undef SOUND
};

std::span<const std::int16_t> renderSound(std::string_view asset) { return sounds::soundBank().pcm(asset).samples; }

// The asset an effect is made from: its length now, its samples when first asked for.
platform::SoundAsset soundAssetOf(std::string_view asset) {
  return platform::SoundAsset{asset, sounds::kSoundRate, sounds::soundLength(asset), &renderSound};
}

}  // namespace

std::string_view flagName(Flag f) { return kFlagNames[static_cast<std::size_t>(f)]; }
FlagFamily flagFamily(Flag f) { return kFlagFamilies[static_cast<std::size_t>(f)]; }
std::optional<Flag> flagByName(std::string_view name) {
  for (std::size_t i = 0; i < kFlagCount; ++i)
    if (kFlagNames[i] == name) return static_cast<Flag>(i);
  return std::nullopt;
}
// Counts on from ilvl1, so the reached flags must stand in flags.def in level order with nothing
// between them: level 3 gives ilvl1 + 2. The level isn't checked here.
Flag reachedFlag(int level) {
  return static_cast<Flag>(static_cast<std::size_t>(Flag::ilvl1) + static_cast<std::size_t>(level - 1));
}
// Level 2 is the first that has an unlock flag, hence the 2: level 5 gives testLevel2 + 3. Level 1
// would land on whatever flag precedes testLevel2.
Flag unlockFlag(int level) {
  return static_cast<Flag>(static_cast<std::size_t>(Flag::testLevel2) + static_cast<std::size_t>(level - 2));
}
std::string_view soundName(Sound s) { return kSoundNames[static_cast<std::size_t>(s)]; }
std::string_view soundAsset(Sound s) { return kSoundAssets[static_cast<std::size_t>(s)]; }
std::optional<Sound> soundByName(std::string_view name) {
  for (std::size_t i = 0; i < kSoundCount; ++i)
    if (kSoundNames[i] == name) return static_cast<Sound>(i);
  return std::nullopt;
}

rt::Binding on(std::string_view thing, std::string_view handler, rt::EventKind kind) {
  return rt::Binding{rt::intern(thing), rt::intern(handler), kind};
}
rt::Binding onPress(std::string_view thing, std::string_view handler) { return on(thing, handler, rt::EventKind::Press); }
// The explicit string_views select the other overload; handing on the bare pointers would call
// this one again without end.
rt::Binding on(const char* thing, const char* handler, rt::EventKind kind) {
  return on(std::string_view(thing), std::string_view(handler), kind);
}

std::optional<long> parseNumber(std::string_view text) {
  long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12a" stops at the 'a' and gives nothing, as do a leading
  // space or plus sign and a value too large for long. A minus sign is accepted, so "-5" gives -5.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string storePageAddress(std::string_view path, std::string_view id) {
  std::string a = "https://";
  a += settings::kStoreHost;
  a += path;
  a += "?id=";
  a += id;
  return a;
}

// Always the secure scheme: a cleartext page inside the game's web view could be altered on
// the way, and the secure page it would embed refuses to load into it anyway.
std::string videoAddress(std::string_view id) {
  std::string a = "https://";
  a += settings::kVideoHost;
  a += "/embed/";
  a += id;
  return a;
}

void buildMenus(GameRoot& root);  // menus.cpp

GameRoot::GameRoot(platform::Platform& platform, const std::vector<Module>& modules) : platform_(platform) {
  coinsText_ = rt::intern("coins5_txt");
  buildShell();
  for (const auto& m : modules) m(*this);
  auto problems = stage_.finalize();
  if (!problems.empty()) FR_FAULT(std::logic_error, rt::faultList("the game's tables do not hold together:", problems));
}

GameRoot::~GameRoot() = default;

// Bindings and script are assigned, not added to, so a second call for the same screen replaces
// the first call's.
rt::ScreenDef& GameRoot::stoppingScreen(int n, std::vector<rt::Binding> bindings, std::function<void()> script) {
  rt::ScreenDef& s = stage_.ensureScreen(n);
  s.hasScript = true;
  s.stops = true;
  s.bindings = std::move(bindings);
  s.script = std::move(script);
  return s;
}

rt::WidgetClass& GameRoot::widgetClass(std::string name, int states) {
  auto cls = std::make_unique<rt::WidgetClass>();
  cls->name = std::move(name);
  cls->states.resize(static_cast<std::size_t>(states));
  // Taken before the move, which empties cls. The object itself stays where it is on the heap, so
  // the reference and the pointer in classes_ hold for as long as the stage keeps the class.
  rt::WidgetClass& ref = *cls;
  stage_.keepClass(std::move(cls));
  classes_.push_back(&ref);
  return ref;
}

const rt::WidgetClass& GameRoot::classNamed(std::string_view name) const {
  for (const auto* c : classes_)
    if (c->name == name) return *c;
  FR_FAULT(std::logic_error, "no widget class " + std::string(name));
}

// Checks that level N stands at index N - 1, which level() relies on. Only the span is kept, not a
// copy of the table.
void GameRoot::setLevels(std::span<const Level> levels) {
  if (levels.size() != static_cast<std::size_t>(kLevelCount)) FR_FAULT(std::logic_error, "a level table of another length");
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].number != static_cast<int>(i) + 1) FR_FAULT(std::logic_error, "the level table stands out of its order");
  levels_ = levels;
}

const Level& GameRoot::level(int number) const {
  if (number < 1 || static_cast<std::size_t>(number) > levels_.size())
    FR_FAULT(std::out_of_range, "no level " + std::to_string(number));
  return levels_[static_cast<std::size_t>(number - 1)];
}

void GameRoot::setItemBarShift(float dx) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(dx >= 0 && dx <= rt::kBleed)) FR_FAULT(std::invalid_argument, "the item bar goes past the scenery's edge");
  itemBarShift_ = dx;
  stage_.resettle();
}

void GameRoot::fillYoutubeIdsFromSettings() {
  for (std::size_t i = 0; i < youtubeIds_.size(); ++i) youtubeIds_[i] = settings::kVideoIds[i];
}

void GameRoot::launch() {
  // Made ahead first to last: the menus, then every room's main view in level order.
  for (auto l = levels_.rbegin(); l != levels_.rend(); ++l) queueAhead(l->mainView);
  // The queue is taken from its back, so what is pushed last is made first: kLevelSelect,
  // kOptions, kWalkthroughs, then the main views from level 1 up.
  for (int n : {kWalkthroughs, kOptions, kLevelSelect}) queueAhead(n);
  stage_.showScreen(1);
}

// The bit stays set after the screen has been taken off, so later calls for the same screen do
// nothing. That lets makeAhead offer the current room's screens on each call.
void GameRoot::queueAhead(int n) {
  if (queued_.test(static_cast<std::size_t>(n))) return;
  queued_.set(static_cast<std::size_t>(n));
  ahead_.push_back(n);
}

std::optional<int> GameRoot::makeAhead() {
  // The room being played comes first: the screens its taps lead to.
  if (auto room = stage_.screensMadeWith(stage_.currentScreen()))
    for (int n = room->second; n >= room->first; --n)
      if (stage_.hasScreen(n)) queueAhead(n);
  // The room's screens were pushed last to first, so for a room of screens 20 to 23 the first
  // taken is 20. Screens whose art exists already are dropped without using up the call.
  while (!ahead_.empty()) {
    const int n = ahead_.back();
    ahead_.pop_back();
    if (stage_.artMade(n)) continue;  // shown already
    (void)stage_.ensureFirstPlaced(n);
    return n;
  }
  return std::nullopt;
}

void GameRoot::play(Sound s) {
  if (!effectsMade_) return;  // nothing plays before start-up has made the effects
  platform_.sound.play(effects_[static_cast<std::size_t>(s)]);
}

// The scripts capture this, which stays valid because a GameRoot can be neither copied nor moved.
void GameRoot::buildShell() {
  // Screen 1: start-up. It does not stop, so the next refresh moves on to screen 2.
  rt::ScreenDef& s1 = stage_.ensureScreen(1);
  s1.hasScript = true;
  s1.stops = false;
  s1.script = [this] { startUp(); };
  // Screens 2 and 3 have no script and are passed through.
  stage_.ensureScreen(2);
  stage_.ensureScreen(3);
  // Screen 4 hides the inventory and does not stop either.
  rt::ScreenDef& s4 = stage_.ensureScreen(4);
  s4.hasScript = true;
  s4.stops = false;
  s4.script = [this] { hideInventory(); };

  handler("resetGame", [this](rt::Node&) { resetGame(); });
  buildMenus(*this);
}

void GameRoot::startUp() {
  acb_ = &platform_.interstitial.instance();
  platform_.banner.init(settings::kBannerUnitId);
  platform_.banner.showBottomCentre();
  acb_->startSession(settings::kInterstitialAppId, settings::kInterstitialSignature);

  for (std::size_t i = 0; i < kFlagCount; ++i) {
    const FlagFamily fam = kFlagFamilies[i];
    if (fam == FlagFamily::DIAL) continue;  // left as they are: false since GameRoot was made
    // GRID flags start true and the rest false, the same values resetGame gives to the families it
    // touches.
    flags_.set(i, fam == FlagFamily::GRID);
  }
  set(Flag::isound);

  for (std::size_t i = 0; i < kSoundCount; ++i) effects_[i] = platform_.sound.createEffect(soundAssetOf(kSoundAssets[i]));
  effectsMade_ = true;

  savedstuff_ = platform_.store.open("myStuff");
  // With no store, or an empty one, the unlock flags keep the false set above. Otherwise keys
  // "level2" to "level14" are read, and a missing key counts as locked.
  if (savedstuff_ && savedstuff_->size() > 0) {
    for (int n = 2; n <= kLevelCount; ++n) {
      auto v = savedstuff_->read("level" + std::to_string(n));
      set(unlockFlag(n), v.value_or(false));
    }
  }
}

// Changes visibility alone; the widgets keep their states, which resetGame puts back itself.
void GameRoot::hideInventory() {
  for (rt::Node* w : items_) w->visible = false;
  for (rt::Node* w : overlays_) w->visible = false;
}

// Puts the puzzle flags and the inventory back to their start. DIAL, OPTION, REACHED and UNLOCK
// flags fall to the default case and keep their values, and the progress store isn't touched, so
// unlocked levels stay unlocked.
void GameRoot::resetGame() {
  set(Flag::iplayed);
  for (std::size_t i = 0; i < kFlagCount; ++i) {
    switch (kFlagFamilies[i]) {
      case FlagFamily::FOUND:
      case FlagFamily::FOCUS:
      case FlagFamily::USED:
      case FlagFamily::SOLVED: flags_.reset(i); break;
      case FlagFamily::GRID: flags_.set(i); break;
      default: break;
    }
  }
  hideInventory();
  // Items without a coin display have no such child and are passed over.
  for (rt::Node* w : items_)
    if (rt::Node* t = w->child(coinsText_)) t->text = "0";
  for (rt::Node* w : items_) stage_.showState(*w, 1);
  for (rt::Node* w : overlays_) stage_.showState(*w, 1);
}

}  // namespace shell
