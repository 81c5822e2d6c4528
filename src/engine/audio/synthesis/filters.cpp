#include "engine/audio/synthesis/signal.h"

#include "engine/core/maths.h"

#include <utility>

namespace {

/// A filter follows its contour in steps of this many samples.
constexpr std::size_t TuningStep = 32;
constexpr float HighestHertz = SamplesPerSecond * 0.45f;
constexpr float SpeedOfSound = 343;

/// A state-variable filter, which stays stable however fast it is swept. `pick` makes the result from the input, the
/// band and the low part.
void Filter(std::span<float> samples, const Contour& hertz, float resonance, const auto& pick) {
    const float damping = 1 / resonance;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t start = 0; start < samples.size(); start += TuningStep) {
        const float cutoff = std::min(hertz.At(static_cast<float>(start) / SamplesPerSecond), HighestHertz);
        const float tuning = std::tan(Pi * cutoff / SamplesPerSecond);
        const float keep = 1 / (1 + tuning * (tuning + damping));
        const float take = tuning * keep;
        for (float& sample : samples.subspan(start, std::min(TuningStep, samples.size() - start))) {
            const float band = keep * bandState + take * (sample + Hush - lowState);
            const float low = lowState + tuning * band;
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            sample = pick(sample, band * damping, low);
        }
    }
}

/// Answers an impulse with a dying sine.
class Resonator {
public:
    explicit Resonator(const Mode& mode) {
        const float angle = 2 * Pi * std::min(mode.hertz, HighestHertz) / SamplesPerSecond;
        const float radius = DecayPerSample(mode.decaySeconds);
        inputGain = mode.gain * std::sin(angle);
        lastGain = 2 * radius * std::cos(angle);
        earlierGain = radius * radius;
    }

    float Next(float input) {
        earlier = std::exchange(last, input * inputGain + last * lastGain - earlier * earlierGain);
        return last;
    }

private:
    float inputGain;
    float lastGain;
    float earlierGain;
    float last = 0;
    float earlier = 0;
};

/// One way across a space, at the end of which the sound is weaker and duller.
class EchoPath {
public:
    EchoPath(float metres, const Space& space)
        : line(SamplesIn(metres / SpeedOfSound) | 1),
          loss(std::pow(DecayPerSample(space.decaySeconds), static_cast<float>(line.size()))),
          brightness(1 - std::exp(-2 * Pi * space.brightHertz / SamplesPerSecond)) {}

    float Arrive() {
        arriving += (line[cursor] * loss - arriving) * brightness;
        return arriving;
    }

    /// Sends on what has just arrived, with `added`.
    void Leave(float added) {
        line[cursor] = arriving + added;
        cursor = cursor + 1 < line.size() ? cursor + 1 : 0;
    }

private:
    std::vector<float> line;
    float loss;
    float brightness;
    float arriving = 0;
    std::size_t cursor = 0;
};

/// Smears each click over time, and leaves its colour as it is.
void Diffuse(std::span<float> samples, std::size_t delay) {
    constexpr float smear = 0.65f;
    std::vector<float> line(delay);
    std::size_t cursor = 0;
    for (float& sample : samples) {
        const float delayed = line[cursor];
        line[cursor] = sample + Hush + delayed * smear;
        sample = delayed - line[cursor] * smear;
        cursor = cursor + 1 < delay ? cursor + 1 : 0;
    }
}

} // namespace

Signal& Signal::LowPass(const Contour& hertz, float resonance) {
    Filter(samples, hertz, resonance, [](float /*input*/, float /*band*/, float low) { return low; });
    return *this;
}

Signal& Signal::HighPass(const Contour& hertz, float resonance) {
    Filter(samples, hertz, resonance, [](float input, float band, float low) { return input - band - low; });
    return *this;
}

Signal& Signal::BandPass(const Contour& hertz, float resonance) {
    Filter(samples, hertz, resonance, [](float /*input*/, float band, float /*low*/) { return band; });
    return *this;
}

Signal& Signal::Resonate(std::span<const Mode> modes) {
    std::vector<Resonator> resonators(modes.begin(), modes.end());
    samples.resize(samples.size() + SamplesIn(std::ranges::max(modes, {}, &Mode::decaySeconds).decaySeconds));
    for (float& sample : samples) {
        const float input = sample + Hush;
        float sum = 0;
        for (Resonator& resonator : resonators) {
            sum += resonator.Next(input);
        }
        sample = sum;
    }
    return *this;
}

// A network of delays that feed each other, of lengths with nothing in common so that the echoes never line up.
Signal& Signal::Reverb(const Space& space) {
    constexpr std::array shares{1.0f, 1.187f, 1.423f, 1.669f, 1.931f, 2.273f, 2.657f, 3.109f};
    std::vector<EchoPath> paths;
    paths.reserve(shares.size());
    for (const float share : shares) {
        paths.emplace_back(space.metres * share, space);
    }

    Signal echoes = *this;
    echoes.samples.resize(samples.size() + SamplesIn(space.decaySeconds));
    for (const std::size_t delay : {53, 149, 337}) {
        Diffuse(echoes.samples, delay);
    }
    for (float& sample : echoes.samples) {
        float arrived = 0;
        for (EchoPath& path : paths) {
            arrived += path.Arrive();
        }
        // Taking this from every path scatters each into all the others, and neither adds energy nor loses any.
        const float scattered = arrived * (2.0f / shares.size());
        float input = sample + Hush;
        for (EchoPath& path : paths) {
            path.Leave(input - scattered);
            input = -input;
        }
        sample = arrived;
    }
    return Add(echoes, 0, echoes.GainFor(space.decibels) * Loudness());
}
