#include "engine/audio/synthesis/generators.h"

#include "engine/core/maths.h"

namespace {

/// `sampleFor` is given the cycles, or the events, that fall to each sample in turn.
Signal Generate(float seconds, const Contour& perSecond, auto sampleFor) {
    Signal signal;
    signal.samples = perSecond.Sampled(SamplesIn(seconds));
    for (float& sample : signal.samples) {
        sample = sampleFor(sample * (1 / SamplesPerSecond));
    }
    return signal;
}

/// `wave` is given the phase, from 0 up to 1, and its step.
Signal Oscillate(float seconds, const Contour& hertz, auto wave) {
    return Generate(seconds, hertz, [wave, phase = 0.0](float step) mutable {
        const float value = wave(static_cast<float>(phase), step);
        phase += phase + step < 1 ? step : step - 1.0;
        return value;
    });
}

} // namespace

Signal Noise(Random& dice, float seconds) {
    Signal noise(seconds);
    std::ranges::generate(noise.samples, [&dice] { return dice.Signed(); });
    return noise;
}

Signal Sine(float seconds, const Contour& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float /*step*/) { return std::sin(2 * Pi * phase); });
}

Signal Saw(float seconds, const Contour& hertz) {
    return Oscillate(seconds, hertz, [](float phase, float step) {
        // The drop is rounded over a sample each way. A sheer one would add whistles that are no harmonics.
        const float after = std::max(1 - phase / step, 0.0f);
        const float before = std::max(1 - (1 - phase) / step, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    });
}

Signal Pulses(Random& dice, float seconds, const Contour& perSecond, float jitter) {
    return Generate(seconds, perSecond, [&dice, jitter, wait = 0.0f](float step) mutable {
        wait -= step;
        if (wait > 0) {
            return 0.0f;
        }
        // The longer it has stuck, the harder it slips.
        const float gap = 1 + jitter * dice.Signed();
        wait += gap;
        return gap * gap;
    });
}

Signal Crackle(Random& dice, float seconds, const Contour& perSecond) {
    return Generate(seconds, perSecond, [&dice](float chance) {
        const float size = dice.Chance(chance) ? dice.Signed() : 0;
        return size * size * size;
    });
}

Signal Impulse() {
    Signal impulse;
    impulse.samples = {1};
    return impulse;
}
