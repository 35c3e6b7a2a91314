#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace sounds {

inline constexpr int kSoundRate = 22050;

struct Pcm {
    int sampleRate = kSoundRate;
    std::vector<std::int16_t> samples;
};

// Every sound effect's asset name, in the order the game creates its effects.
std::span<const std::string_view> soundAssetNames();

// Renders one effect from its recipe; an unknown name gives an empty Pcm.
// The same name always gives the same samples (noise comes from a fixed-seed generator).
Pcm synthesize(std::string_view assetName);

// How many samples synthesize gives for the asset, read off its recipe without rendering it;
// 0 for an unknown name.
std::size_t soundLength(std::string_view assetName);

// Writes a canonical 44-byte-header RIFF/WAVE file: PCM, mono, 16-bit little-endian.
void writeWav(std::ostream& out, const Pcm& pcm);

}  // namespace sounds
