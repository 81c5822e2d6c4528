/*
 * Measures, mixes and reshapes a sound held as float samples, and packs finished channels into a
 * 16-bit clip. The editing methods change the samples in place and return the same signal, so
 * calls chain and their order counts: a level set before `Drive` is undone, as that rescales by
 * the peak. Levels rest on `Loudness`, which `GainFor` turns into the factor that `Level` and
 * `Layer` apply. Samples may pass 1 along the way, until `MakeClip` clamps them.
 */
#include "engine/audio/synthesis/signal.h"

#include "engine/audio/synthesis/generators.h"
#include "engine/core/maths.h"

#include <numeric>

namespace {

constexpr float BassHertz = 160;
constexpr float BassStep = 2 * Pi * BassHertz / SamplesPerSecond;
constexpr float LoudnessBlockSeconds = 0.02f;
constexpr std::size_t LoudnessBlocks = 5;
/// The limiter leaves alone what stays under this share of its ceiling.
constexpr float Knee = 0.7f;
constexpr float UnheardDecibels = -56;

} // namespace

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// The root mean square of the loudest 0.1 seconds, from a window of five blocks that moves on one
// block at a time. `bass` trails the slow part of the wave and is taken off first, so deep notes
// count for less.
float Signal::Loudness() const {
    const std::size_t blockLength = SamplesIn(LoudnessBlockSeconds);
    std::array<float, LoudnessBlocks> latest{};
    float bass = 0;
    float loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += blockLength) {
        float energy = 0;
        for (const float sample : std::span(samples).subspan(start, std::min(blockLength, samples.size() - start))) {
            energy += (sample - bass) * (sample - bass);
            bass = bass * (1 - BassStep) + (sample * BassStep + Hush);
        }
        latest.at(start / blockLength % LoudnessBlocks) = energy;
        loudest = std::max(loudest, std::reduce(latest.begin(), latest.end()));
    }
    // Divides by the full window even if the sound is shorter, so a brief click measures lower
    // than the same level held.
    return std::sqrt(loudest / static_cast<float>(blockLength * LoudnessBlocks));
}

float Signal::GainFor(float decibels) const {
    const float loudness = Loudness();
    // Near silence gets 0, since dividing by its loudness would give a huge or infinite gain.
    return loudness > 1000 * Hush ? GainOf(decibels) / loudness : 0;
}

Signal& Signal::Add(const Signal& other, float start, float gain) {
    const std::size_t first = SamplesIn(start);
    const std::size_t length = std::max(samples.size(), first + other.samples.size());
    if (length > samples.capacity()) {
        // A quarter more at a time, rather than twice as much: a long sound laid one event after another would
        // otherwise hold up to twice its length, and three times while it moves.
        samples.reserve(std::max(length, samples.capacity() + samples.capacity() / 4));
    }
    samples.resize(length);
    // Taken only after the resize, which may move the samples.
    float* mixed = samples.data() + first;
    for (const float sample : other.samples) {
        *mixed++ += sample * gain;
    }
    return *this;
}

Signal& Signal::Layer(const Signal& other, float decibels, float start) {
    return Add(other, start, other.GainFor(decibels));
}

Signal& Signal::Gain(float gain) {
    for (float& sample : samples) {
        sample *= gain;
    }
    return *this;
}

Signal& Signal::Level(float decibels) {
    return Gain(GainFor(decibels));
}

Signal& Signal::Shape(const Contour& gain) {
    gain.Trace(samples.size(), [this](std::size_t i, float value) { samples[i] *= value; });
    return *this;
}

Signal& Signal::Decay(float attack) {
    // The fall is timed over what remains after the attack, and starts from full gain there; the
    // closing `Fade` shapes the attack itself.
    const float decay = DecayPerSample(Seconds() - attack);
    float gain = 1;
    for (std::size_t i = SamplesIn(attack); i < samples.size(); ++i) {
        samples[i] *= gain;
        gain *= decay;
    }
    return Fade(attack, 0);
}

Signal& Signal::Swell(float height) {
    // `height` is where the top lies as a share of the length: at 0.3, ten seconds rise for three
    // and sink for seven.
    return Fade(Seconds() * height, Seconds() * (1 - height));
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    const auto fade = [this](auto sample, float seconds) {
        const std::size_t count = std::min(SamplesIn(seconds), samples.size());
        for (std::size_t i = 0; i < count; ++i) {
            *sample++ *= SmoothStep(static_cast<float>(i) / static_cast<float>(count));
        }
    };
    fade(samples.begin(), inSeconds);
    // Walking backwards turns the same rise into a fade-out that ends on 0. Where the two fades
    // overlap, both apply.
    fade(samples.rbegin(), outSeconds);
    return *this;
}

Signal& Signal::Tremolo(const Contour& hertz, float depth) {
    // A sine of the contour's pitch, as `Sine` makes it, taken a sample at a time.
    double phase = 0;
    hertz.Trace(samples.size(), [this, depth, &phase](std::size_t i, float perSecond) {
        const float step = perSecond * (1 / SamplesPerSecond);
        const float swing = std::sin(2 * Pi * static_cast<float>(phase));
        // Wraps the phase back under 1, which holds as long as `step` is below 1.
        phase += phase + step < 1 ? step : step - 1.0;
        // The gain moves between 1 - `depth` and 1, so a depth of 0.4 dips to 0.6 and never
        // boosts.
        samples[i] *= 1 + depth * (swing - 1) / 2;
    });
    return *this;
}

Signal& Signal::Drive(float amount) {
    // Scales the peak to `amount` whatever the level was; the lower bound avoids dividing by zero
    // on silence.
    const float gain = amount / std::max(Peak(), Hush);
    for (float& sample : samples) {
        const float driven = sample * gain;
        // Bends towards 1 without reaching it: a peak driven to 1 comes out near 0.71, one driven
        // to 3 near 0.95.
        sample = driven / std::sqrt(1 + driven * driven);
    }
    return *this;
}

Signal& Signal::Limit(float ceiling) {
    const float knee = ceiling * Knee;
    const float room = ceiling - knee;
    for (float& sample : samples) {
        if (const float over = std::abs(sample) - knee; over > 0) {
            // The curve leaves the knee at slope 1, so there is no corner, and nears the ceiling
            // for ever larger input. With a ceiling of 1, a sample of 1 becomes 0.7 + 0.3 * 0.3 /
            // 0.6 = 0.85.
            sample = std::copysign(knee + room * over / (room + over), sample);
        }
    }
    return *this;
}

Signal& Signal::Reverse() {
    std::ranges::reverse(samples);
    return *this;
}

Signal& Signal::Repeat(float seconds) {
    const std::size_t period = samples.size();
    samples.resize(SamplesIn(seconds));
    for (std::size_t i = period; i < samples.size(); ++i) {
        // Reads copies made earlier in this loop, so one period fills any length.
        samples[i] = samples[i - period];
    }
    return *this;
}

Signal& Signal::Wrap(float seconds) {
    const std::size_t length = SamplesIn(seconds);
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The modulo folds a tail longer than the loop round more than once.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
    return *this;
}

Signal& Signal::CrossFade(float seconds) {
    const std::size_t length = SamplesIn(seconds);
    const std::size_t overlap = samples.size() - std::min(length, samples.size());
    for (std::size_t i = 0; i < overlap; ++i) {
        const float angle = Pi / 2 * static_cast<float>(i) / static_cast<float>(overlap);
        // The first sample becomes the one that followed the new end, so the loop joins without a
        // jump.
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
    return *this;
}

Signal& Signal::Trim() {
    const float floor = Peak() * GainOf(UnheardDecibels);
    // With `<=`, a silent sound, whose floor is 0, is emptied altogether.
    while (!samples.empty() && std::abs(samples.back()) <= floor) {
        samples.pop_back();
    }
    return *this;
}

ClipPtr MakeClip(std::string name, std::span<const Signal> channels) {
    constexpr float fullScale = std::numeric_limits<std::int16_t>::max();
    // The first channel sets the length, so there must be one. A shorter channel ends in zeros; a
    // longer one makes `at` throw.
    std::vector<std::int16_t> samples(channels.size() * channels.front().samples.size());
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        const std::vector<float>& wave = channels[channel].samples;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            samples.at(i * channels.size() + channel) =
                static_cast<std::int16_t>(std::clamp(wave[i], -1.0f, 1.0f) * fullScale);
        }
    }
    return std::make_shared<const AudioClip>(std::move(name), static_cast<int>(channels.size()), std::move(samples));
}
