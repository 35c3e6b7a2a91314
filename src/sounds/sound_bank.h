// The PCM of every sound asset, synthesised the first time it is asked for and kept for the
// rest of the process: start-up pays for none of it, the first play of an effect pays for that
// effect alone, and the recipes never change, so a second play or a second launch pays nothing.
// The game runs on one thread, and so does the bank.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sounds/sounds.h"

namespace sounds {

class SoundBank {
 public:
  SoundBank();
  // The asset's PCM, synthesised now if nobody asked for it before; an unknown name gives an
  // empty sound. The reference stays good for the whole process.
  [[nodiscard]] const Pcm& pcm(std::string_view name);
  // How many of the assets have been synthesised so far.
  [[nodiscard]] std::size_t synthesised() const;

 private:
  std::vector<std::pair<std::string_view, std::optional<Pcm>>> sounds_;
  Pcm empty_;
};

SoundBank& soundBank();

}  // namespace sounds
