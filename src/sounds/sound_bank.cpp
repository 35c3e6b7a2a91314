/*
 * Finds sounds by a linear scan of a list whose entries start empty; pcm() fills one in place, and
 * as the list stops growing after construction, returned references stay valid.
 */
#include "sounds/sound_bank.h"

namespace sounds {

SoundBank::SoundBank() {
  for (std::string_view name : soundAssetNames()) sounds_.emplace_back(name, std::nullopt);
}

const Pcm& SoundBank::pcm(std::string_view name) {
  for (auto& [n, p] : sounds_) {
    if (n != name) continue;
    if (!p) p = synthesize(name);
    return *p;
  }
  return empty_;
}

std::size_t SoundBank::synthesised() const {
  std::size_t made = 0;
  for (const auto& entry : sounds_) made += entry.second.has_value() ? 1 : 0;
  return made;
}

SoundBank& soundBank() {
  static SoundBank bank;
  return bank;
}

}  // namespace sounds
