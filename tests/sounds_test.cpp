/*
 * Checks a set of synthesized sound effects and the WAV writer that stores them. The sounds are
 * rendered once into a shared table that runs parallel to the list of names, so an index found in
 * one is used in the other. Some tests judge the samples themselves, by peak, clipping, length and
 * a volume-free fingerprint that has to set similar-length effects apart. Others pin length and
 * hash for each name, and ask the same of a bank that hands out one kept copy per effect. The last
 * ones read the WAV bytes back by hand.
 */
#include "sounds/sounds.h"

#include <gtest/gtest.h>

#include "sounds/sound_bank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sounds::Pcm;

// Rendered on the first call and kept for the rest of the run, in the order of soundAssetNames().
// The tests rely on that order when they pair allSounds()[i] with names[i].
const std::vector<Pcm>& allSounds() {
    static const std::vector<Pcm> sounds = [] {
        std::vector<Pcm> out;
        for (std::string_view name : sounds::soundAssetNames()) out.push_back(sounds::synthesize(name));
        return out;
    }();
    return sounds;
}

// An unknown name is reported by the EXPECT, which does not stop the function. The index is then
// one past the end, and at() throws instead of reading outside the table.
const Pcm& sound(std::string_view name) {
    const auto names = sounds::soundAssetNames();
    const auto it = std::find(names.begin(), names.end(), name);
    EXPECT_NE(it, names.end()) << name;
    return allSounds().at(static_cast<std::size_t>(it - names.begin()));
}

// A loudness-free fingerprint of a sound: its shape in time (RMS of equal slices, scaled to
// the loudest slice) and its balance across the spectrum (share of the energy that passes
// one-pole low-passes an octave apart).
struct Fingerprint {
    // The loudest slice is 1 and the others are fractions of it; silence leaves all of them 0.
    std::array<double, 32> envelope{};
    // The shares are cumulative: each filter also passes what the lower ones pass, so they do not
    // add up to 1.
    std::array<double, 7> spectrum{};
};

Fingerprint fingerprint(const std::vector<double>& x, int sampleRate) {
    Fingerprint f;
    const std::size_t n = x.size(), slices = f.envelope.size();
    double loudest = 0;
    for (std::size_t s = 0; s < slices; ++s) {
        // Integer bounds spread the remainder over the slices: 441 samples give 0 to 13, then 13
        // to 27, and the last slice ends exactly at 441. With fewer than 32 samples some slices
        // would be empty, so each is made at least one long, which also keeps the divisor below
        // from being zero.
        const std::size_t from = s * n / slices, to = std::max(from + 1, (s + 1) * n / slices);
        double sum = 0;
        // The test against n matters for empty input, where the first slice still claims one
        // sample.
        for (std::size_t i = from; i < to && i < n; ++i) sum += x[i] * x[i];
        f.envelope[s] = std::sqrt(sum / static_cast<double>(to - from));
        loudest = std::max(loudest, f.envelope[s]);
    }
    for (double& e : f.envelope) e = loudest > 0 ? e / loudest : 0;

    double total = 0;
    for (double v : x) total += v * v;
    // Doubling seven times over gives cutoffs from 125 to 8000 Hz, all under half of the 22050 Hz
    // rate the effects use.
    double cutoff = 125;
    for (double& band : f.spectrum) {
        // Smoothing factor of a one-pole low-pass: about 0.035 for 125 Hz at 22050 Hz, and nearer
        // to 1 as the cutoff rises.
        const double a = 1.0 - std::exp(-2.0 * 3.141592653589793 * cutoff / sampleRate);
        double y = 0, passed = 0;
        for (double v : x) {
            y += a * (v - y);
            passed += y * y;
        }
        // Both energies grow with the square of the volume, so the ratio cancels it. Silence gives
        // 0 instead of a division by zero.
        band = total > 0 ? passed / total : 0;
        cutoff *= 2;
    }
    return f;
}

Fingerprint fingerprint(const Pcm& pcm) {
    return fingerprint(std::vector<double>(pcm.samples.begin(), pcm.samples.end()), pcm.sampleRate);
}

// 0 for the same sound at any volume; each term is a mean absolute difference in [0, 1].
double distance(const Fingerprint& a, const Fingerprint& b) {
    double env = 0, bands = 0;
    for (std::size_t i = 0; i < a.envelope.size(); ++i) env += std::abs(a.envelope[i] - b.envelope[i]);
    for (std::size_t i = 0; i < a.spectrum.size(); ++i) bands += std::abs(a.spectrum[i] - b.spectrum[i]);
    return env / static_cast<double>(a.envelope.size()) + bands / static_cast<double>(a.spectrum.size());
}

// Same-length effects must be at least this far apart. The closest distinct pair sits near
// 0.19; a copied recipe, even at another volume, scores 0.
constexpr double kAudiblyDifferent = 0.1;

// True when the longer is over 10% longer than the shorter, in either argument order. 2205 against
// 1985 differs, as the limit is 2183.5; 4410 against 4190 does not, as the limit is 4609.
bool lengthsDiffer(std::size_t a, std::size_t b) {
    return static_cast<double>(std::max(a, b)) > 1.1 * static_cast<double>(std::min(a, b));
}

TEST(Sounds, NamesAreInTheOrderTheGameCreatesThem) {
    const std::vector<std::string_view> expected = {
        "sndturntv",     "sndeject",        "sndmagnet",     "sndclosecover",  "sndopencover",
        "sndspray",      "sndpaperflip",    "sndpliers",     "sndclosewardrobe", "sndopenwardrobe",
        "sndpaper",      "sndcoin",         "sndcloseoven",  "sndopenoven",    "sndknife",
        "sndmovechair",  "sndclosefridge",  "sndopenfridge", "sndpencil",      "sndclosebook",
        "sndopenbook",   "sndmoveball",     "sndclean",      "sndvalve",       "sndclosebox",
        "sndopenbox",    "sndscissors",     "sndopendoor",   "sndclosed",      "sndclosecloset",
        "sndopencloset", "sndlock",         "sndbeep1",      "sndbeepok",      "sndbeepreset",
        "sndinsertcd",   "sndclosedrwr1",   "sndopendrwr1",  "sndgetitem"};
    const auto names = sounds::soundAssetNames();
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), expected);
}

TEST(Sounds, EveryEffectIsShortAudibleAndUnclipped) {
    const auto names = sounds::soundAssetNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(std::string(names[i]));
        const Pcm& pcm = allSounds()[i];
        EXPECT_EQ(pcm.sampleRate, 22050);
        // Fatal, because back() below needs at least one sample.
        ASSERT_FALSE(pcm.samples.empty());
        // As many samples as the rate would be one full second.
        EXPECT_LT(pcm.samples.size(), static_cast<std::size_t>(pcm.sampleRate));

        int peak = 0;
        std::size_t clipped = 0;
        for (std::int16_t s : pcm.samples) {
            // Widened to int first, since 32768, the magnitude of the lowest sample, does not fit
            // in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            if (s == 32767 || s == -32768) ++clipped;
        }
        EXPECT_GT(peak, 3000) << "quieter than -20 dBFS";
        // Multiplying avoids the rounding of an integer division: of 441 samples, 4 clipped ones
        // pass (400) and 5 fail (500).
        EXPECT_LT(clipped * 100, pcm.samples.size()) << "more than 1% of samples clipped";
        // A loud final sample is heard as a click when the effect stops.
        EXPECT_LT(std::abs(static_cast<int>(pcm.samples.back())), 1000);
    }
}

TEST(Sounds, DistanceSeesShapeButNotVolume) {
    const Pcm& door = sound("sndopendoor");  // a latch click, then a long creak
    Pcm quieter = door, reversed = door;
    // The division drops fractions, so the quieter copy is not an exact scaling and the distance
    // is only expected to be near 0.
    for (std::int16_t& s : quieter.samples) s = static_cast<std::int16_t>(s / 3);
    // Reversal keeps the overall energy and mirrors the envelope, so this checks that the order in
    // time counts.
    std::reverse(reversed.samples.begin(), reversed.samples.end());
    EXPECT_LT(distance(fingerprint(door), fingerprint(quieter)), 0.01);
    EXPECT_GT(distance(fingerprint(door), fingerprint(reversed)), kAudiblyDifferent);
}

TEST(Sounds, EveryPairIsAudiblyDifferent) {
    const auto names = sounds::soundAssetNames();
    std::vector<Fingerprint> prints;
    for (const Pcm& pcm : allSounds()) prints.push_back(fingerprint(pcm));
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            // A clear difference in length is taken as enough to tell two effects apart; only the
            // remaining pairs are compared by fingerprint.
            if (lengthsDiffer(allSounds()[i].samples.size(), allSounds()[j].samples.size())) continue;
            EXPECT_GT(distance(prints[i], prints[j]), kAudiblyDifferent) << names[i] << " vs " << names[j];
        }
    }
}

TEST(Sounds, UnknownNamesGiveNothing) {
    // Near misses: wrong case, a cut-off name, a trailing space and a missing prefix. Lookup has
    // to match the whole name exactly.
    for (std::string_view name : {"", "sndBeep1", "sndbeep", "sndbeep1 ", "beep1"}) {
        EXPECT_TRUE(sounds::synthesize(name).samples.empty()) << '"' << name << '"';
        EXPECT_EQ(sounds::soundLength(name), 0u) << '"' << name << '"';
        EXPECT_TRUE(sounds::soundBank().pcm(name).samples.empty()) << '"' << name << '"';
    }
}

// 64-bit FNV-1a over the samples, low byte first whatever the host's byte order, so the stored
// hashes hold on any machine. The multiplication is meant to wrap.
std::uint64_t fnv1a(const std::vector<std::int16_t>& samples) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::int16_t s : samples) {
        const auto u = static_cast<std::uint16_t>(s);
        for (int byte = 0; byte < 2; ++byte) {
            h ^= (u >> (8 * byte)) & 0xFFu;
            h *= 0x100000001b3ull;
        }
    }
    return h;
}

// Every effect as players have heard it since the recipes were tuned: its length and a hash of
// its samples. Synthesis moved from start-up to an effect's first play; not one sample may
// change with it. A deliberate change to a recipe updates its line.
struct Heard {
    std::string_view name;
    std::size_t samples;
    std::uint64_t hash;
};
// Rows stand in the order of soundAssetNames(), since the test below pairs them by index. A new
// effect needs its row at the same place.
constexpr Heard kHeard[] = {
    {"sndturntv", 8158, 0x9F599EA57CAF45B6ull},
    {"sndeject", 12348, 0x19298CF24B97CE94ull},
    {"sndmagnet", 7827, 0x337D501A69D6F82Bull},
    {"sndclosecover", 2646, 0x27F606FB5AD4C812ull},
    {"sndopencover", 4190, 0x89E5E7F495F62B8Full},
    {"sndspray", 13230, 0xB208E1187FA16776ull},
    {"sndpaperflip", 7277, 0xAA98F93502BAC6CDull},
    {"sndpliers", 6175, 0x06C2F30664408B72ull},
    {"sndclosewardrobe", 7717, 0x6F501D28B23F8BF9ull},
    {"sndopenwardrobe", 15435, 0x18E78FBDFF37C65Eull},
    {"sndpaper", 6615, 0x233C28E9F1EDFA4Eull},
    {"sndcoin", 8820, 0x8FAD93CDCD715307ull},
    {"sndcloseoven", 6615, 0xD01CF3DFB97F54F5ull},
    {"sndopenoven", 9923, 0x593D11652E6B1193ull},
    {"sndknife", 4410, 0xD49A13658647230Cull},
    {"sndmovechair", 9923, 0x89B1219EF4DAB624ull},
    {"sndclosefridge", 5733, 0x72CFA23969F68800ull},
    {"sndopenfridge", 12128, 0x229E33B9EAA2A720ull},
    {"sndpencil", 11025, 0x650287126320DD85ull},
    {"sndclosebook", 1985, 0xF4301E80FD30B5F1ull},
    {"sndopenbook", 6836, 0xAFC702436A5A1B3Bull},
    {"sndmoveball", 7056, 0x49CE3C003E267690ull},
    {"sndclean", 10364, 0x7D3F50AA000C9EE1ull},
    {"sndvalve", 7277, 0x28CE6E9A781CD20Dull},
    {"sndclosebox", 3308, 0x5A6C6BB2E57E5B0Dull},
    {"sndopenbox", 4410, 0xFCA5696D46C92ABBull},
    {"sndscissors", 3529, 0x2A291EB83D0B8DD1ull},
    {"sndopendoor", 14553, 0xB840C584EA0AA41Aull},
    {"sndclosed", 5733, 0x381CA3D4432F427Full},
    {"sndclosecloset", 4851, 0xF8493E04B2A142B5ull},
    {"sndopencloset", 7717, 0x45885519599A02DCull},
    {"sndlock", 441, 0x9591CDFD9B1C0720ull},
    {"sndbeep1", 2205, 0xB3A556DBCAD51742ull},
    {"sndbeepok", 4631, 0x134CE548F915ACD2ull},
    {"sndbeepreset", 8820, 0x3F0C7B5C5F648683ull},
    {"sndinsertcd", 6836, 0xD34E07D7F3669ECFull},
    {"sndclosedrwr1", 8159, 0xCEE996F8D9CA2151ull},
    {"sndopendrwr1", 6615, 0x0368A0F9094F3151ull},
    {"sndgetitem", 9262, 0xE936C49837E81A39ull},
};

TEST(Sounds, EveryEffectIsMadeSampleForSampleAsBefore) {
    const auto names = sounds::soundAssetNames();
    // Fatal, because names is indexed by row below.
    ASSERT_EQ(names.size(), std::size(kHeard));
    // The bank is asked last to first, an order no start-up ever made them in.
    for (std::size_t i = std::size(kHeard); i-- > 0;) {
        const Heard& h = kHeard[i];
        SCOPED_TRACE(std::string(h.name));
        EXPECT_EQ(names[i], h.name);
        // Asked before the samples of this effect are requested from the bank, so the length has
        // to be right without them.
        EXPECT_EQ(sounds::soundLength(h.name), h.samples) << "the length told before synthesis";
        const Pcm& banked = sounds::soundBank().pcm(h.name);
        EXPECT_EQ(banked.samples.size(), h.samples);
        EXPECT_EQ(fnv1a(banked.samples), h.hash);
        // Compares addresses, not contents: a second request must return the same object.
        EXPECT_EQ(&sounds::soundBank().pcm(h.name), &banked) << "the bank made it again";
        EXPECT_EQ(fnv1a(allSounds()[i].samples), h.hash);
    }
    // Each effect was requested twice in the loop but may be counted only once.
    EXPECT_EQ(sounds::soundBank().synthesised(), names.size());
}

TEST(Sounds, SynthesisIsRepeatable) {
    // Rendered again after every other effect, so no state may leak from one to the next.
    const auto names = sounds::soundAssetNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(sounds::synthesize(names[i]).samples, allSounds()[i].samples) << names[i];
    }
}

// Reads width bytes, at most 4, from the most significant down: 34 12 becomes 0x12, then 0x1234.
// The unsigned cast stops bytes from 0x80 up from being sign-extended over the rest.
std::uint32_t le(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t v = 0;
    for (int k = width - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return v;
}

void expectHeader(const std::string& wav, const Pcm& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    // Guards the fixed offsets read below. A failure here leaves only this helper, and the calling
    // test goes on.
    ASSERT_EQ(wav.size(), 44 + dataBytes);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 6 samples make a 56-byte file and a size
    // of 48.
    EXPECT_EQ(le(wav, 4, 4), 36 + dataBytes);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(wav, 16, 4), 16u);        // fmt chunk size
    EXPECT_EQ(le(wav, 20, 2), 1u);         // PCM
    EXPECT_EQ(le(wav, 22, 2), 1u);         // mono
    EXPECT_EQ(le(wav, 24, 4), rate);
    EXPECT_EQ(le(wav, 28, 4), rate * 2);   // bytes per second
    EXPECT_EQ(le(wav, 32, 2), 2u);         // bytes per frame
    EXPECT_EQ(le(wav, 34, 2), 16u);        // bits per sample
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(le(wav, 40, 4), dataBytes);
}

TEST(Sounds, WavHasCanonicalHeaderThenLittleEndianSamples) {
    // The extremes, both signs and a value with two different bytes, so swapped bytes or a lost
    // sign would show.
    const Pcm pcm{8000, {0, 1, -1, 32767, -32768, 0x1234}};
    std::ostringstream out;
    sounds::writeWav(out, pcm);
    const std::string wav = out.str();
    expectHeader(wav, pcm);
    ASSERT_EQ(wav.size(), 56u);
    const std::string data = wav.substr(44);
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // the string at once.
    EXPECT_EQ(data, std::string("\x00\x00\x01\x00\xFF\xFF\xFF\x7F\x00\x80\x34\x12", 12));
}

TEST(Sounds, WavOfEmptyAndRealEffects) {
    // The empty sound must still produce a complete header with a data size of 0.
    for (const Pcm& pcm : {Pcm{}, sound("sndbeep1")}) {
        std::ostringstream out;
        sounds::writeWav(out, pcm);
        const std::string wav = out.str();
        expectHeader(wav, pcm);
        for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
            // The cast restores the sign: bytes FF FF read as 65535 and become -1.
            ASSERT_EQ(static_cast<std::int16_t>(le(wav, 44 + 2 * i, 2)), pcm.samples[i]) << "sample " << i;
        }
    }
}

}  // namespace
