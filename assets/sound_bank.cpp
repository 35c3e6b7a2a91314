/*
 * Synthesises every named sound in the constructor, then finds them by linear search.
 */
#include "assets/sound_bank.h"

namespace assets {

SoundBank::SoundBank() {
  for (std::string_view name : soundAssetNames()) sounds_.emplace_back(name, synthesize(name));
}

const Pcm& SoundBank::pcm(std::string_view name) const {
  for (const auto& [n, p] : sounds_)
    if (n == name) return p;
  // A member, so the returned reference outlives this call.
  return empty_;
}

const SoundBank& soundBank() {
  static const SoundBank bank;
  return bank;
}

}  // namespace assets
