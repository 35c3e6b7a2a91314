/*
 * Turns a table of recipes into 16-bit mono samples at one fixed rate. synthesize looks up a
 * recipe, sizes a buffer of doubles to the end of its latest layer, has renderLayer add every
 * layer and repeat into it, and only then clips the sum to 16 bits. One noise generator runs
 * through all the layers of an effect, so their order in the recipe is part of the sound.
 * soundLength uses the same length arithmetic as synthesize, and writeWav lays finished samples
 * out as bytes. Between calls only constant tables remain, each built on first use.
 */
#include "sounds/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

constexpr int kRate = kSoundRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Every layer fades out over its last couple of milliseconds so no layer ends on a click.
constexpr double kEndFade = 0.002;

// The four pitched waves are read off a phase in [0, 1) and stay within -1 … 1; Noise ignores the
// phase and draws its next value from the generator.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

// One voice of an effect. The pitch glides exponentially from f0 to f1 (noise ignores both);
// the level ramps up over `attack`, then falls as (1 - x)^curve over the rest, so curve 0
// holds it, 1 is a straight fade and higher values are ever more percussive.
struct Layer {
    Wave wave;
    double start;  // s from the start of the effect
    // Must be longer than `attack`, because the envelope divides by the difference, and long
    // enough to round to at least one sample.
    double dur;    // s
    // Both must be above 0 for a glide; otherwise the pitch stays at f0.
    double f0, f1;  // Hz
    // Layers that sound together add up, and whatever passes 1 in the sum is clipped, so raising
    // one layer can distort the whole effect.
    double amp;
    // 0 starts the layer at its full level.
    double attack;  // s
    double curve;
    double lowpass = 0;   // Hz, one-pole; 0 leaves it open
    double highpass = 0;  // Hz, one-pole; 0 leaves it open
    double am = 0;        // Hz of a full-depth flutter, for grainy scrapes and creaks; 0 is steady
    int repeat = 1;       // the layer plays this many times...
    double every = 0;     // ...this many seconds apart
};

// The name views a string literal, so it stays valid for the whole process and can be handed out
// by soundAssetNames.
struct Recipe {
    std::string_view name;
    std::vector<Layer> layers;
};

using enum Wave;

// The effects, in the order the game creates them. Clicks are short high-passed noise,
// thuds are falling low sines over low-passed noise, creaks are fluttering saws.
const std::vector<Recipe>& recipes() {
    // clang-format off
    static const std::vector<Recipe> table = {
        //  wave      start  dur    f0     f1     amp   attack curve  lowpass highpass am   repeat every
        {"sndturntv", {
            {Noise,    0,     .012,  0,     0,     .7,   0,     3,     0,      2000},
            {Square,   .02,   .35,   60,    60,    .15,  .02,   1,     800},
            {Sine,     .03,   .12,   900,   1800,  .3,   .005,  1.5}}},
        {"sndeject", {
            {Saw,      0,     .5,    140,   180,   .3,   .05,   .3,    1500,   0,       30},
            {Noise,    0,     .5,    0,     0,     .1,   .05,   .3,    3000,   0,       30},
            {Sine,     .5,    .06,   200,   90,    .5,   0,     3}}},
        {"sndmagnet", {
            {Noise,    0,     .01,   0,     0,     .6,   0,     3,     0,      3000},
            {Sine,     .005,  .35,   2200,  2150,  .25,  0,     3},
            {Sine,     .005,  .3,    3130,  3100,  .18,  0,     3},
            {Triangle, 0,     .25,   1200,  2400,  .15,  .01,   2}}},
        {"sndclosecover", {
            {Sine,     0,     .12,   180,   70,    .6,   0,     2},
            {Noise,    0,     .05,   0,     0,     .4,   0,     3,     1500},
            {Noise,    .06,   .01,   0,     0,     .2,   0,     3,     0,      2500}}},
        {"sndopencover", {
            {Noise,    0,     .015,  0,     0,     .35,  0,     3,     0,      2000},
            {Saw,      .01,   .18,   300,   450,   .2,   .02,   1,     2000,   0,       40}}},
        {"sndspray", {
            {Noise,    0,     .05,   0,     0,     .3,   0,     2,     2000},
            {Noise,    0,     .6,    0,     0,     .5,   .03,   .5,    9000,   3000}}},
        {"sndpaperflip", {
            {Noise,    0,     .25,   0,     0,     .4,   .12,   1,     1200},
            {Noise,    .25,   .04,   0,     0,     .6,   0,     3,     2500},
            {Sine,     .25,   .08,   150,   80,    .4,   0,     2}}},
        {"sndpliers", {
            {Noise,    0,     .02,   0,     0,     .7,   0,     4,     0,      4000},
            {Square,   .03,   .2,    1400,  1350,  .15,  0,     3,     4000},
            {Sine,     .03,   .25,   2650,  2650,  .2,   0,     3}}},
        {"sndclosewardrobe", {
            {Sine,     0,     .35,   110,   45,    .8,   0,     2.5},
            {Noise,    0,     .2,    0,     0,     .5,   0,     2,     600},
            {Noise,    .02,   .015,  0,     0,     .25,  0,     3,     0,      2500}}},
        {"sndopenwardrobe", {
            {Saw,      0,     .7,    180,   260,   .25,  .05,   .7,    1800,   0,       22},
            {Saw,      .1,    .5,    360,   330,   .12,  .05,   1,     2500,   0,       31}}},
        {"sndpaper", {
            {Noise,    0,     .3,    0,     0,     .45,  .02,   1,     6000,   1500,    25},
            {Noise,    .1,    .2,    0,     0,     .25,  .02,   1,     0,      800,     17}}},
        {"sndcoin", {
            {Noise,    0,     .005,  0,     0,     .4,   0,     2,     0,      5000},
            {Sine,     0,     .4,    4200,  4200,  .3,   0,     4},
            {Sine,     0,     .35,   6100,  6100,  .2,   0,     4},
            {Sine,     .07,   .3,    4200,  4200,  .2,   0,     4}}},
        {"sndcloseoven", {
            {Sine,     0,     .25,   140,   60,    .6,   0,     2},
            {Square,   0,     .3,    420,   400,   .12,  0,     3,     2500},
            {Sine,     0,     .3,    1250,  1230,  .15,  0,     3},
            {Noise,    0,     .06,   0,     0,     .5,   0,     3,     3000}}},
        {"sndopenoven", {
            {Triangle, 0,     .35,   700,   1100,  .2,   .03,   1,     0,      0,       18},
            {Sine,     .33,   .12,   160,   90,    .45,  0,     2},
            {Noise,    .33,   .04,   0,     0,     .35,  0,     3,     2000}}},
        {"sndknife", {
            {Noise,    0,     .15,   0,     0,     .5,   .1,    2,     0,      2500},
            {Sine,     .14,   .06,   300,   120,   .5,   0,     3},
            {Noise,    .14,   .03,   0,     0,     .4,   0,     3,     3000}}},
        {"sndmovechair", {
            {Saw,      0,     .45,   95,    110,   .3,   .03,   .5,    1200,   0,       35},
            {Noise,    0,     .45,   0,     0,     .3,   .03,   .5,    2500,   300,     35}}},
        {"sndclosefridge", {
            {Noise,    0,     .08,   0,     0,     .5,   .04,   1,     500},
            {Sine,     .06,   .2,    90,    50,    .8,   0,     2.5},
            {Sine,     .08,   .12,   1800,  1800,  .08,  0,     3}}},
        {"sndopenfridge", {
            {Sine,     0,     .05,   400,   900,   .5,   0,     2},
            {Noise,    0,     .03,   0,     0,     .4,   0,     2,     0,      1000},
            {Noise,    .04,   .3,    0,     0,     .2,   .05,   1,     2000},
            {Square,   .05,   .5,    100,   100,   .05,  .1,    .3,    400}}},
        {"sndpencil", {
            {Noise,    0,     .5,    0,     0,     .4,   .01,   .3,    8000,   2500,    8},
            {Noise,    0,     .5,    0,     0,     .2,   .01,   .3,    0,      5000,    13}}},
        {"sndclosebook", {
            {Noise,    0,     .07,   0,     0,     .7,   0,     3,     2000},
            {Sine,     0,     .09,   200,   100,   .4,   0,     2}}},
        {"sndopenbook", {
            {Noise,    0,     .3,    0,     0,     .35,  .1,    1,     4000,   500,     12},
            {Sine,     .25,   .06,   180,   120,   .25,  0,     2}}},
        {"sndmoveball", {
            {Noise,    0,     .25,   0,     0,     .5,   .04,   1,     800,    0,       10},
            {Sine,     0,     .15,   80,    60,    .5,   0,     2},
            {Sine,     .2,    .12,   90,    60,    .3,   0,     2}}},
        {"sndclean", {
            {Noise,    0,     .22,   0,     0,     .45,  .1,    1.5,   5000,   1200,    0,   2,     .25},
            {Sine,     .05,   .1,    1800,  2200,  .05,  .02,   1}}},
        {"sndvalve", {
            {Noise,    0,     .012,  0,     0,     .6,   0,     4,     0,      2000,    0,   6,     .06},
            {Sine,     0,     .03,   1600,  1500,  .2,   0,     4,     0,      0,       0,   6,     .06}}},
        {"sndclosebox", {
            {Noise,    0,     .08,   0,     0,     .6,   0,     2,     1200},
            {Sine,     0,     .1,    140,   90,    .5,   0,     2.5},
            {Triangle, 0,     .15,   220,   200,   .25,  0,     3}}},
        {"sndopenbox", {
            {Noise,    0,     .06,   0,     0,     .4,   0,     2,     3000,   400,     0,   2,     .12},
            {Triangle, 0,     .2,    250,   300,   .1,   .01,   1}}},
        {"sndscissors", {
            {Noise,    0,     .03,   0,     0,     .6,   0,     3,     0,      3500,    0,   2,     .11},
            {Sine,     0,     .05,   3000,  2600,  .2,   0,     3,     0,      0,       0,   2,     .11}}},
        {"sndopendoor", {
            {Noise,    0,     .015,  0,     0,     .6,   0,     3,     0,      2000},
            {Square,   .005,  .05,   900,   900,   .15,  0,     3,     3000},
            {Saw,      .06,   .6,    220,   330,   .25,  .05,   .8,    2000,   0,       27}}},
        {"sndclosed", {
            {Square,   0,     .08,   110,   90,    .35,  0,     2,     600,    0,       0,   3,     .09},
            {Noise,    0,     .05,   0,     0,     .4,   0,     3,     900,    0,       0,   3,     .09}}},
        {"sndclosecloset", {
            {Sine,     0,     .22,   150,   65,    .7,   0,     2.5},
            {Noise,    0,     .1,    0,     0,     .45,  0,     2.5,   1000},
            {Noise,    .005,  .01,   0,     0,     .2,   0,     3,     0,      3000}}},
        {"sndopencloset", {
            {Noise,    0,     .01,   0,     0,     .35,  0,     3,     0,      2500},
            {Saw,      0,     .35,   300,   380,   .22,  .03,   1,     2200,   0,       34}}},
        {"sndlock", {
            {Noise,    0,     .012,  0,     0,     .7,   0,     4,     0,      3000},
            {Sine,     0,     .02,   2400,  2400,  .25,  0,     3}}},
        {"sndbeep1", {
            {Sine,     0,     .1,    1000,  1000,  .5,   .005,  0}}},
        {"sndbeepok", {
            {Sine,     0,     .08,   1000,  1000,  .45,  .005,  0},
            {Sine,     .09,   .12,   1500,  1500,  .45,  .005,  .5}}},
        {"sndbeepreset", {
            {Square,   0,     .4,    1200,  400,   .2,   .005,  .5,    4000}}},
        {"sndinsertcd", {
            {Noise,    0,     .25,   0,     0,     .3,   .05,   .5,    3000,   300},
            {Saw,      .05,   .2,    150,   120,   .12,  .02,   .5,    1200,   0,       40},
            {Noise,    .26,   .015,  0,     0,     .6,   0,     3,     0,      2500},
            {Sine,     .26,   .05,   900,   900,   .2,   0,     3}}},
        {"sndclosedrwr1", {
            {Noise,    0,     .25,   0,     0,     .3,   .05,   0,     1500,   200,     40},
            {Sine,     .25,   .12,   130,   70,    .7,   0,     2.5},
            {Noise,    .25,   .05,   0,     0,     .45,  0,     3,     1200}}},
        {"sndopendrwr1", {
            {Noise,    0,     .22,   0,     0,     .3,   .02,   0,     2000,   300,     48},
            {Sine,     .22,   .08,   220,   140,   .45,  0,     3},
            {Noise,    .22,   .02,   0,     0,     .35,  0,     3,     0,      2000}}},
        {"sndgetitem", {
            {Square,   0,     .15,   1047,  1047,  .12,  .005,  1.5,   6000},
            {Square,   .09,   .15,   1319,  1319,  .12,  .005,  1.5,   6000},
            {Square,   .18,   .15,   1568,  1568,  .12,  .005,  1.5,   6000},
            {Square,   .27,   .15,   2093,  2093,  .12,  .005,  1.5,   6000},
            {Sine,     .27,   .15,   4186,  4186,  .1,   .005,  2}}},
    };
    // clang-format on
    return table;
}

// xorshift32: tiny, and the same noise on every platform.
class NoiseSource {
public:
    // The state can't become 0, where it would stick: the seed isn't 0 and each xor-shift step is
    // reversible. Dividing by 2^31 and taking off 1 maps 1 … 2^32 - 1 into the open range -1 … 1,
    // with 0x80000000 landing on 0.
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    // Changing the seed changes the samples of every effect that has a noise layer.
    std::uint32_t state_ = 0x2545F491u;
};

// Rounds to the nearest sample: 0.012 s is 264.6 samples and becomes 265. Starts and lengths both
// pass through here, so the buffer size and the rendering agree.
int toSamples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// The share of the gap to its input that a one-pole filter closes per sample. 800 Hz gives about
// 0.2, a slow follower; higher cutoffs come closer to 1, which follows at once.
double onePole(double hz) { return 1.0 - std::exp(-kTwoPi * hz / kRate); }

// Table sine over one cycle (phase in [0, 1)); libm's sin was most of the start-up cost.
double sine(double phase) {
    constexpr int kSize = 1024;
    // One entry more than the cycle has steps, so that the last step has a right-hand neighbour to
    // interpolate towards.
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(kTwoPi * i / kSize);
        return t;
    }();
    // A phase of 0.25 falls on entry 256, the peak. Just below 1 the index is 1023 and its
    // neighbour 1024, the last entry; a phase of 1 itself would read past the end, so callers must
    // wrap first.
    const double pos = phase * kSize;
    const int i = static_cast<int>(pos);
    return table[i] + (pos - i) * (table[i + 1] - table[i]);
}

// Triangle starts at its top: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1. Square is high for
// the first half of the cycle, and Saw climbs from -1 and drops back at the wrap.
double oscillate(Wave wave, double phase, NoiseSource& noise) {
    switch (wave) {
        case Sine: return sine(phase);
        case Square: return phase < 0.5 ? 1.0 : -1.0;
        case Triangle: return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Saw: return 2.0 * phase - 1.0;
        case Noise: return noise.next();
    }
    return 0.0;
}

// Takes seconds from the layer's own start. With attack 0.02, duration 0.35 and curve 1, the level
// is 0.5 at 0.01 s on the way up and 0.5 again at 0.185 s, halfway down; curve 3 would make the
// latter 0.125. An attack of 0 skips the first line and with it a division by zero.
double envelopeAt(const Layer& layer, double t) {
    if (t < layer.attack) return t / layer.attack;
    const double left = 1.0 - (t - layer.attack) / (layer.dur - layer.attack);
    // Times at or past the end give 0. The test has to come before pow(), which returns 1 for 0 to
    // the power 0 and no number for a negative base with a fractional curve.
    return left > 0 ? std::pow(left, layer.curve) : 0.0;
}

// Adds one playing of the layer to `mix` from sample `first` on. It checks no bounds: the caller
// must supply a buffer that reaches first + count, which lengthOf provides. Filters, phase and
// envelope start afresh on each call; only the noise carries on from the call before.
void renderLayer(const Layer& layer, int first, NoiseSource& noise, std::vector<double>& mix) {
    // The envelope is exact every kStep samples and straight between, which the ear cannot
    // tell apart and which keeps pow() out of the per-sample loop.
    constexpr int kStep = 32;
    const int count = toSamples(layer.dur);
    // The factor that, applied once per sample, takes f0 to f1 over the whole layer. From 900 to
    // 1800 Hz in 0.12 s it is the 2646th root of 2, about 1.00026.
    const double glide =
        layer.f0 > 0 && layer.f1 > 0 ? std::pow(layer.f1 / layer.f0, 1.0 / count) : 1.0;
    // The defaults switch a filter off without a branch in the loop: at 1 `low` equals the input,
    // and at 0 `rumble` stays 0 and takes nothing away.
    const double lowA = layer.lowpass > 0 ? onePole(layer.lowpass) : 1.0;
    const double highA = layer.highpass > 0 ? onePole(layer.highpass) : 0.0;
    const double fadeSamples = kEndFade * kRate;
    double freq = layer.f0, phase = 0.0, low = 0.0, rumble = 0.0;
    // A quarter cycle in, the sine is 1 and the flutter gain 0.5 - 0.5 * 1 is 0.
    double envFrom = 0.0, envSlope = 0.0, amPhase = 0.25;  // flutter starts from silence
    for (int i = 0; i < count; ++i) {
        // Each segment aims at the exact value kStep samples ahead, which is where the next one
        // begins, so the line has no jumps. The last target may lie past the layer's end, where
        // the envelope is 0.
        if (i % kStep == 0) {
            envFrom = envelopeAt(layer, static_cast<double>(i) / kRate);
            envSlope = (envelopeAt(layer, static_cast<double>(i + kStep) / kRate) - envFrom) / kStep;
        }
        double x = oscillate(layer.wave, phase, noise);
        // Low-pass first, then high-pass: `rumble` follows the slow part of the low-passed signal,
        // and subtracting it leaves the band between the two cutoffs.
        low += lowA * (x - low);
        rumble += highA * (low - rumble);
        x = low - rumble;

        double env = envFrom + envSlope * (i % kStep);
        // The fade spans 44.1 samples, so it touches the last 44: the first of them is scaled by
        // 44 / 44.1 and the final one by 1 / 44.1. It multiplies the envelope, whatever the curve.
        if (count - i < fadeSamples) env *= (count - i) / fadeSamples;
        // The gain swings between 0 and 1 `am` times a second; at 30 Hz one swing takes 735
        // samples.
        if (layer.am > 0) {
            env *= 0.5 - 0.5 * sine(amPhase);
            amPhase += layer.am / kRate;
            if (amPhase >= 1.0) amPhase -= 1.0;
        }
        // Added, not assigned, since overlapping layers and repeats share these samples.
        mix[first + i] += layer.amp * env * x;

        phase += freq / kRate;  // every pitch is far below the sample rate: one wrap at most
        if (phase >= 1.0) phase -= 1.0;
        freq *= glide;
    }
}

// The latest end among the layers, counting each one's last repeat. Start and duration are rounded
// separately, exactly as they are for rendering; rounding their sum could come out a sample short
// when both round up. For sndclean the second swipe starts at sample 5513 and runs 4851, which
// gives 10364.
int lengthOf(const Recipe& recipe) {
    int length = 0;
    for (const Layer& l : recipe.layers)
        length = std::max(length, toSamples(l.start + (l.repeat - 1) * l.every) + toSamples(l.dur));
    return length;
}

// The pointer leads into the static table and so stays valid; an unknown name gives null, which
// both callers test for.
const Recipe* findRecipe(std::string_view name) {
    const auto& table = recipes();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [name](const Recipe& r) { return r.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// Low byte first, taken by shifting, so the file comes out the same on any host: 0x1234 is written
// as 34 12.
void put16(std::ostream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

// The low half goes first for the same reason: 0x12345678 becomes 78 56 34 12.
void put32(std::ostream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// The list is built once and kept, so the span outlives the call, as do the names in it, which
// SoundBank stores without copying their text.
std::span<const std::string_view> soundAssetNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const Recipe& r : recipes()) out.push_back(r.name);
        return out;
    }();
    return names;
}

Pcm synthesize(std::string_view assetName) {
    Pcm pcm;
    const Recipe* recipe = findRecipe(assetName);
    if (!recipe) return pcm;

    // Summed in doubles so that layers may pass 1 on the way without losing anything before the
    // final clip.
    std::vector<double> mix(static_cast<std::size_t>(lengthOf(*recipe)), 0.0);

    // Shared by all layers and repeats, so each repeat of a click gets different noise. Reordering
    // noise layers therefore changes the samples.
    NoiseSource noise;
    // Repeat r starts r * every seconds after the first: the third click of sndvalve falls at 0.12
    // s, sample 2646.
    for (const Layer& l : recipe->layers)
        for (int r = 0; r < l.repeat; ++r) renderLayer(l, toSamples(l.start + r * l.every), noise, mix);

    pcm.sampleRate = kRate;
    pcm.samples.reserve(mix.size());
    // Clamping comes before the conversion, because a sum of 1.2 would scale to 39320, more than
    // 16 bits can hold. Full level maps to 32767 and -32767, and 0.5 to 16384.
    for (double v : mix)
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
    return pcm;
}

// Equals the size of the buffer synthesize mixes into, as both take it from lengthOf; change the
// two together.
std::size_t soundLength(std::string_view assetName) {
    const Recipe* recipe = findRecipe(assetName);
    return recipe ? static_cast<std::size_t>(lengthOf(*recipe)) : 0;
}

// The sizes are worked out before anything is written, so the stream need not be seekable. It
// should be in binary mode, as a text stream may alter newline bytes on some platforms.
void writeWav(std::ostream& out, const Pcm& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36. For 100 samples the data is 200 bytes, this field 236 and the file
    // 244.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);        // fmt chunk size
    put16(out, 1);         // PCM
    put16(out, 1);         // mono
    put32(out, rate);
    put32(out, rate * 2);  // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, 16);        // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    // The cast keeps the two's complement bits, so -2 becomes 0xFFFE and is written as FE FF.
    for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
}

}  // namespace sounds
