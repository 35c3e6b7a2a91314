// The services the game asks of the device it runs on. Each host (headless for tests and the
// terminal, web for the browser) implements them; the game never includes a host header.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/look.h"

namespace platform {

// Mono 16-bit PCM that the game makes from a sound recipe. How long it is, is known at once;
// the samples themselves are synthesised only when first asked for (at most a couple of
// milliseconds for any one effect), so creating every effect at start-up costs next to nothing.
struct SoundAsset {
  std::string_view name;
  int sampleRate = 22050;
  std::size_t sampleCount = 0;
  // Gives the samples of the asset named; the game keeps what it made, so only the first call
  // for an asset synthesises, and every call gives the same samples, alive for the whole run.
  std::span<const std::int16_t> (*render)(std::string_view name) = nullptr;

  [[nodiscard]] std::span<const std::int16_t> samples() const {
    return render ? render(name) : std::span<const std::int16_t>{};
  }
};

using EffectId = int;

class SoundService {
 public:
  virtual ~SoundService() = default;
  // The platform asks for the asset's samples when it needs them: when the effect is first
  // played, or earlier when it has time to spare.
  virtual EffectId createEffect(const SoundAsset& asset) = 0;
  // A new playback from the start, overlapping whatever is still playing.
  virtual void play(EffectId effect) = 0;
  // The global volume every playback is heard at; 1 at launch.
  virtual void setVolume(double volume) = 0;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // Size of the stored data; 0 while nothing has ever been written.
  virtual std::size_t size() = 0;
  // The stored boolean, or nothing for an absent key (or one that holds no boolean).
  virtual std::optional<bool> read(std::string_view key) = 0;
  virtual void write(std::string_view key, bool value) = 0;
  // The outcome is not reported: the game keeps going with what it has in memory.
  virtual void flush() = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  virtual std::unique_ptr<KeyValueStore> open(std::string_view name) = 0;
};

class WebView {
 public:
  virtual ~WebView() = default;
  // Ready for a visit: no page of an earlier visit on show.
  virtual void ready() = 0;
  virtual void attach() = 0;
  // Over a rectangle of the stage, or none (then it shows nothing).
  virtual void place(std::optional<rt::Rect> rect) = 0;
  virtual void load(std::string_view address) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // The game neither waits nor reads a result.
  virtual void openPage(std::string_view address) = 0;
};

class BannerService {
 public:
  virtual ~BannerService() = default;
  virtual void init(std::string_view unitId) = 0;
  // A banner centred horizontally at the bottom of the screen, for the whole run.
  virtual void showBottomCentre() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void startSession(std::string_view appId, std::string_view signature) = 0;
  virtual void show() = 0;
};

class InterstitialService {
 public:
  virtual ~InterstitialService() = default;
  virtual Interstitial& instance() = 0;
};

// Everything a host lends the game, for the whole run.
struct Platform {
  SoundService& sound;
  StoreService& store;
  WebView& webView;
  Browser& browser;
  BannerService& banner;
  InterstitialService& interstitial;
};

}  // namespace platform
