// The PCM of every sound asset, synthesised the first time it is asked for and kept for the
// rest of the process: the recipes never change, so a second launch need not pay again.
#pragma once

#include <string_view>

#include "assets/sounds/sounds.h"

namespace assets {

class SoundBank {
 public:
  SoundBank();
  // The asset's PCM; an unknown name gives an empty sound.
  [[nodiscard]] const Pcm& pcm(std::string_view name) const;

 private:
  std::vector<std::pair<std::string_view, Pcm>> sounds_;
  Pcm empty_;
};

const SoundBank& soundBank();

}  // namespace assets
