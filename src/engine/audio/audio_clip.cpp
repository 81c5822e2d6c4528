/*
 * Builds clips from samples, from takes or from a stream maker, picks the take and the phrase that
 * a play begins with, and converts between 16-bit samples and mu-law. Stored samples sit behind an
 * atomic shared pointer that HandOver empties, so a reader loads it once and works on what it got.
 * Clips of takes and endless clips leave that pointer null from the start.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

/// The codes are stored inverted, so that silence is all ones.
constexpr std::uint8_t Inversion = 0xFF;
constexpr std::uint8_t SignBit = 0x80;
/// Added to a magnitude before its logarithm is taken, so that the smallest steps are even.
constexpr int Bias = 0x84;
// 8 segments of 16 steps, with a sign, make the 256 codes. Decode uses both counts less 1 as
// masks, so they must be powers of two.
constexpr int Segments = 8;
constexpr int StepsInASegment = 16;

/// For every 16-bit sample, the code nearest to it.
class Encoder {
public:
    Encoder() {
        // From the most negative level to the most positive, each sample goes to whichever is nearer of the two
        // levels around it.
        std::array<std::pair<int, std::uint8_t>, 256> levels{};
        for (int code = 0; code < 256; ++code) {
            levels.at(code) = {MuLaw::Decode(static_cast<std::uint8_t>(code)), static_cast<std::uint8_t>(code)};
        }
        std::ranges::sort(levels);
        std::size_t above = 0;
        // An int, because a 16-bit counter could never pass 32767 and end the loop.
        for (int sample = std::numeric_limits<std::int16_t>::min(); sample <= std::numeric_limits<std::int16_t>::max();
             ++sample) {
            while (above + 1 < levels.size() && levels.at(above).first < sample) {
                ++above;
            }
            // For sample 5 the levels around it are 0 and 8, and 8 is nearer; a tie, as at 4, goes
            // to the upper one. Samples beyond the outermost levels, -32124 and 32124, get those.
            const std::size_t below = above == 0 ? 0 : above - 1;
            const bool isBelowNearer =
                std::abs(sample - levels.at(below).first) < std::abs(levels.at(above).first - sample);
            codes.at(Index(sample)) = levels.at(isBelowNearer ? below : above).second;
        }
    }

    std::uint8_t operator()(std::int16_t sample) const { return codes.at(Index(sample)); }

private:
    static std::size_t Index(int sample) {
        return static_cast<std::size_t>(sample - std::numeric_limits<std::int16_t>::min());
    }

    std::array<std::uint8_t, 1 << 16> codes{};
};

// Filled during static initialisation and only read afterwards. The order between source files is
// not fixed, so no static initialiser elsewhere may count on Encode.
const Encoder encoder;

} // namespace

AudioClip::AudioClip(std::string clipName, int channelCount, std::vector<std::int16_t> samples)
    : AudioClip(std::move(clipName), channelCount, SampleRate, std::move(samples)) {}

AudioClip::AudioClip(std::string clipName, int channelCount, int sampleRate, std::vector<std::int16_t> samples)
    : AudioClip(std::move(clipName), channelCount, sampleRate, Stored{.linear = std::move(samples)}) {}

AudioClip::AudioClip(std::string clipName, int channelCount, int sampleRate, std::vector<std::uint8_t> muLawCodes)
    : AudioClip(std::move(clipName), channelCount, sampleRate, Stored{.muLaw = std::move(muLawCodes)}) {}

// Members are initialised in the order of their declaration, so encoding and frames are worked out
// before `stored` moves the samples away. At least one of the two vectors is empty: 64000 stereo
// samples make 32000 frames.
AudioClip::AudioClip(std::string clipName, int channelCount, int sampleRate, Stored samples)
    : name(std::move(clipName)), channels(channelCount), rate(sampleRate),
      encoding(samples.muLaw.empty() ? Encoding::Linear16 : Encoding::MuLaw),
      frames((samples.linear.size() + samples.muLaw.size()) / static_cast<std::size_t>(channels)),
      stored(std::make_shared<const Stored>(std::move(samples))) {}

AudioClip::AudioClip(std::string clipName, std::vector<ClipPtr> clipTakes, float phraseSeconds)
    : name(std::move(clipName)), takes(std::move(clipTakes)), phrase(phraseSeconds) {
    if (takes.empty()) {
        throw std::invalid_argument(name + " has no takes");
    }
    // Only the first take is asked for its form, so the others must share it.
    channels = takes.front()->Channels();
    rate = takes.front()->Rate();
    encoding = takes.front()->GetEncoding();
    const auto longest = std::ranges::max(takes, {}, [](const ClipPtr& take) { return take->Length(); });
    frames = static_cast<std::size_t>(std::ceil(longest->Length() * static_cast<float>(rate)));
}

AudioClip::AudioClip(std::string clipName, int channelCount, int sampleRate, StreamMaker streamMaker)
    : name(std::move(clipName)), channels(channelCount), rate(sampleRate), maker(std::move(streamMaker)) {
    if (!maker) {
        throw std::invalid_argument(name + " has nothing to make its sound");
    }
}

float AudioClip::Length() const {
    return IsEndless() ? std::numeric_limits<float>::infinity() : static_cast<float>(frames) / static_cast<float>(rate);
}

std::unique_ptr<ClipStream> AudioClip::Stream(std::uint64_t seed) const {
    if (!IsEndless()) {
        throw std::logic_error(name + " is no endless sound");
    }
    return maker(seed);
}

ClipPtr PickTake(const ClipPtr& clip, Random& dice) {
    if (!clip || clip->takes.empty()) {
        return clip;
    }
    // The deal is kept in the clip itself, so all who play it draw from one shuffle.
    const int take = clip->takesDealt.Deal(static_cast<int>(clip->takes.size()), dice);
    return clip->takes.at(static_cast<std::size_t>(take));
}

double PickStart(const AudioClip& clip, Random& dice) {
    // The 0.01 makes up for rounding: a quotient of 3.9999 still counts as 4 phrases, while half a
    // phrase left over is dropped.
    const int phrases = clip.phrase > 0 ? static_cast<int>(clip.Length() / clip.phrase + 0.01f) : 0;
    return phrases > 1 ? clip.phrasesDealt.Deal(phrases, dice) * static_cast<double>(clip.phrase) : 0;
}

std::size_t AudioClip::StoredBytes() const {
    const auto samples = GetStored();
    return samples ? samples->Bytes() : 0;
}

std::vector<std::int16_t> AudioClip::Samples() const {
    // Loaded once, so that a HandOver on another thread cannot take the samples away halfway.
    const auto samples = GetStored();
    if (!takes.empty()) {
        throw std::logic_error(name + " is only its takes, each with samples of its own");
    }
    if (IsEndless()) {
        throw std::logic_error(name + " is endless: its samples are made as each voice plays");
    }
    // The two kinds of clip above have no stored samples either, so this test has to come after
    // theirs.
    if (!samples) {
        throw std::logic_error("The samples of " + name + " are on a sound device, and only there");
    }
    if (encoding == Encoding::Linear16) {
        return samples->linear;
    }
    std::vector<std::int16_t> decoded(samples->muLaw.size());
    std::ranges::transform(samples->muLaw, decoded.begin(), MuLaw::Decode);
    return decoded;
}

namespace MuLaw {

std::int16_t Decode(std::uint8_t code) {
    const int bits = code ^ Inversion;
    const int segment = (bits >> 4) & (Segments - 1);
    const int step = bits & (StepsInASegment - 1);
    // Code 0xEF gives bits 0x10, so segment 1 and step 0: (132 << 1) - 132 = 132, the next level
    // after 120, where segment 0 ends.
    const int magnitude = (((step << 3) + Bias) << segment) - Bias;
    return static_cast<std::int16_t>((bits & SignBit) != 0 ? -magnitude : magnitude);
}

std::uint8_t Encode(std::int16_t sample) {
    return encoder(sample);
}

} // namespace MuLaw
