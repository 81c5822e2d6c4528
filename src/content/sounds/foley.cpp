#include "content/sounds/foley.h"

#include "engine/core/maths.h"

#include <functional>
#include <numbers>

namespace Content {
namespace {

constexpr float SoftestCrackHertz = 11000;

/// Pitch is heard in ratios, so `share` 0.5 lies as many octaves from one end as from the other.
float PitchBetween(float lowestHertz, float highestHertz, float share) {
    return lowestHertz * std::pow(highestHertz / lowestHertz, share);
}

float MiddleOf(const Stuff& stuff) {
    return PitchBetween(stuff.lowestHertz, stuff.highestHertz, 0.6f);
}

/// The mains in a coil from `from` seconds on, its pitch drifting and each harmonic swelling and fading by itself, as
/// what is plugged in somewhere changes. `periodOf` gives each sway a period between the two, in seconds.
Signal MainsHum(Random& dice, double from, float seconds, double hertz, int harmonics,
                const std::function<double(float, float)>& periodOf) {
    struct Sway {
        double period = 1;
        double depth = 0;
        double phase = 0;

        double At(double time) const { return depth * std::sin(2 * std::numbers::pi * time / period + phase); }
    };
    const auto sway = [&](float shortest, float longest, float lowest, float highest) {
        const double period = periodOf(shortest, longest);
        // A drift of this many hertz, as turns that come and go.
        const double depth = dice.Range(lowest, highest) * period / (2 * std::numbers::pi);
        return Sway{period, depth, dice.Range(0.0f, 2 * Pi)};
    };
    // The mains is never quite on its pitch: a slow drift of a few tenths of a hertz, and a faster waver on it.
    const std::array drifts{sway(15, 40, 0.12f, 0.3f), sway(3, 8, 0.04f, 0.1f)};
    struct Harmonic {
        float cosine;
        float sine;
        Sway swell;
    };
    std::vector<Harmonic> overtones;
    float heaviest = 0;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const float phase = dice.Range(0.0f, 2 * Pi);
        const float gain = dice.Signed() / static_cast<float>(harmonic);
        heaviest += std::abs(gain);
        overtones.push_back({gain * std::cos(phase),
                             gain * std::sin(phase),
                             {periodOf(1.5f, 7), dice.Range(0.15f, 0.5f), dice.Range(0.0f, 2 * Pi)}});
    }
    constexpr std::size_t swellEvery = 32;
    std::vector<float> swells(overtones.size());
    Signal hum(seconds);
    for (std::size_t i = 0; i < hum.samples.size(); ++i) {
        const double time = from + static_cast<double>(i) / SamplesPerSecond;
        double turns = hertz * time;
        for (const Sway& drift : drifts) {
            turns += drift.At(time);
        }
        if (i % swellEvery == 0) {
            for (std::size_t h = 0; h < overtones.size(); ++h) {
                swells[h] = static_cast<float>(1 + overtones[h].swell.At(time));
            }
        }
        // Each harmonic from the one below, by turning it once more.
        const double angle = 2 * std::numbers::pi * (turns - std::floor(turns));
        const auto cosine = static_cast<float>(std::cos(angle));
        const auto sine = static_cast<float>(std::sin(angle));
        float real = 1;
        float imaginary = 0;
        float sum = 0;
        for (std::size_t h = 0; h < overtones.size(); ++h) {
            const float turned = real * cosine - imaginary * sine;
            imaginary = imaginary * cosine + real * sine;
            real = turned;
            sum += (imaginary * overtones[h].cosine + real * overtones[h].sine) * swells[h];
        }
        hum.samples[i] = sum / heaviest;
    }
    return hum;
}

} // namespace

std::vector<Mode> ModesOf(Random& dice, const Stuff& stuff) {
    std::vector<Mode> modes;
    for (int i = 0; i < stuff.modeCount; ++i) {
        const float share = (static_cast<float>(i) + dice.Value()) / static_cast<float>(stuff.modeCount);
        const float hertz = PitchBetween(stuff.lowestHertz, stuff.highestHertz, share);
        const float decay = stuff.decaySeconds * std::pow(stuff.lowestHertz / hertz, 0.4f) * dice.Range(0.7f, 1.2f);
        const float gain = GainOf(stuff.tiltDecibels * share) * dice.Range(0.5f, 1.0f);
        modes.push_back({hertz, decay, dice.Chance(0.5f) ? gain : -gain});
    }
    return modes;
}

Signal Strike(Random& dice, const Stuff& stuff, float blow, float rise) {
    Signal ring = Noise(dice, 0.006f + rise).Decay(rise);
    ring.Resonate(ModesOf(dice, stuff)).Level(0);
    // The countless modes that are left out, without which everything would be a xylophone.
    const float rest = std::min(stuff.decaySeconds * 0.7f, 0.15f);
    ring.Layer(Noise(dice, rest + rise).BandPass(MiddleOf(stuff), 0.5f).Decay(rise), -6);
    return ring.LowPass(blow, 0.5f);
}

Signal Rattle(Random& dice, const Stuff& stuff, float seconds, float knocksPerSecond) {
    return Pulses(dice, seconds, knocksPerSecond, 0.6f)
        .Shape({{0, 1}, {seconds, 0.15f}})
        .Resonate(ModesOf(dice, stuff));
}

Signal Creak(Random& dice, const Stuff& stuff, float seconds, const Contour& slipsPerSecond) {
    Signal slips = Pulses(dice, seconds, slipsPerSecond * Contour::Wandering(dice, seconds, 10, 0.93f, 1.07f), 0.012f);
    slips.Shape(Contour::Wandering(dice, seconds, 9, 0.3f, 1)).Fade(seconds * 0.2f, seconds * 0.3f);
    return slips.HighPass(MiddleOf(stuff) * 0.7f).Resonate(ModesOf(dice, stuff));
}

Signal Scrape(Random& dice, const Stuff& stuff, float seconds) {
    Signal rubbing = Crackle(dice, seconds, 2500).Shape(Contour::Wandering(dice, seconds, 25, 0.4f, 1)).Swell(0.6f);
    Signal body = rubbing;
    return body.Resonate(ModesOf(dice, stuff)).Level(0).Layer(rubbing.BandPass(MiddleOf(stuff) * 2), -4);
}

Signal Thump(float hertz, float seconds) {
    return Sine(seconds, {{0, hertz * 2.2f}, {seconds * 0.1f, hertz * 1.15f}, {seconds, hertz * 0.75f}}).Decay(0.003f);
}

Signal Swish(Random& dice, float seconds, float fromHertz, float toHertz) {
    const Contour pitch{{0, fromHertz}, {seconds, toHertz}};
    return Noise(dice, seconds).BandPass(pitch).LowPass(pitch * 3).Swell();
}

Signal Rustle(Random& dice, float seconds, float hertz, float cracksPerSecond) {
    const Contour handling = Contour::Wandering(dice, seconds, 22, 0.1f, 1);
    Signal cracks = Crackle(dice, seconds, handling * cracksPerSecond).Add(Noise(dice, seconds), 0, 0.025f);
    // Each crack spreads over a few samples, as a real one does: a crack one sample long is heard as a fault.
    return cracks.Shape(handling)
        .BandPass(Contour::Wandering(dice, seconds, 30, 0.6f, 1.5f) * hertz, 1.2f)
        .LowPass(std::min(hertz * 4, SoftestCrackHertz))
        .Swell(0.25f);
}

Signal Hum(Random& dice, float seconds, float hertz, int harmonics) {
    if (SamplesIn(seconds) == 0) {
        return Signal();
    }
    // Whole cycles, and drifts and swells that come round whole too, so that it loops at any length.
    const double length = static_cast<double>(SamplesIn(seconds)) / SamplesPerSecond;
    const double cycles = std::max(1.0, std::round(length * hertz));
    const auto wholeTurns = [&](float shortest, float longest) {
        return length / std::max(1.0, std::round(length / dice.Range(shortest, longest)));
    };
    Signal hum = MainsHum(dice, 0, seconds, cycles / length, harmonics, wholeTurns);
    // And the coil buzzes a little, as loud as the current runs.
    constexpr float overlap = 0.25f;
    return hum.Level(0).Layer(CoilBuzz(dice, seconds + overlap, hertz).CrossFade(seconds), -20);
}

Signal CoilBuzz(Random& dice, float seconds, float hertz) {
    return Noise(dice, seconds).BandPass(hertz * 5, 0.6f).Tremolo(hertz * 2, 0.9f);
}

Signal SteadyHum(std::uint64_t character, double from, float seconds, float hertz, int harmonics) {
    Random dice(character);
    // Drifts and swells in time rather than in turns of a loop, so that any stretch of it is where the last one left.
    return MainsHum(dice, from, seconds, hertz, harmonics, [&dice](float shortest, float longest) {
        return static_cast<double>(dice.Range(shortest, longest));
    });
}

Signal Sparks(Random& dice, float seconds) {
    const Contour flicker = Contour::Wandering(dice, seconds, 18, 0, 1);
    Signal arc = Pulses(dice, seconds, 100, 0.05f).Layer(Noise(dice, seconds).Tremolo(100, 1), -28);
    arc.Shape(flicker * flicker * flicker).Level(0).Layer(Crackle(dice, seconds, 90), -3);
    return arc.BandPass(2800, 0.6f).Drive(4);
}

Signal Bell(float hertz, float seconds) {
    // The twin of the lowest mode makes it waver; the others are those of a bar.
    const std::array modes{Mode{hertz, seconds, 1}, Mode{hertz + 2.3f, seconds, 0.4f},
                           Mode{hertz * 2.76f, seconds * 0.45f, 0.4f}, Mode{hertz * 5.4f, seconds * 0.15f, 0.25f}};
    return Impulse().Resonate(modes);
}

Signal Bubbles(Random& dice, float seconds, float perSecond, float lowestHertz, float highestHertz) {
    Signal water(seconds);
    for (int left = static_cast<int>(seconds * perSecond); left > 0; --left) {
        // A large bubble is low and lasts, and every one rises in pitch as it nears the surface.
        const float hertz = PitchBetween(lowestHertz, highestHertz, dice.Value());
        const float life = 0.012f + 22 / hertz;
        const Signal bubble = Sine(life, {{0, hertz}, {life, hertz * dice.Range(1.1f, 1.8f)}}).Decay();
        const float size = dice.Value();
        water.Add(bubble, dice.Range(0.0f, seconds), size * size * size);
    }
    return water;
}

Signal Splash(Random& dice, float seconds) {
    Signal water = Rustle(dice, seconds * 0.7f, 2400, 5000).Level(0);
    water.Layer(Swish(dice, seconds * 0.5f, 350, 900), -3);
    return water.Layer(Bubbles(dice, seconds, 90, 350, 2800).Swell(0.2f), -1, seconds * 0.1f);
}

Signal Drops(Random& dice, float seconds, const Contour& perSecond, float lowestHertz, float highestHertz,
             float longest) {
    constexpr float rise = 0.0003f;
    Signal drops(seconds + longest);
    const std::size_t rising = SamplesIn(rise);
    for (float time = 0;;) {
        // Each falls when it falls, not in step with the others.
        time += -std::log(1 - dice.Value() * 0.999f) / std::max(perSecond.At(time), 1.0f);
        if (time >= seconds) {
            break;
        }
        const float hertz = PitchBetween(lowestHertz, highestHertz, dice.Value());
        const float life = longest * dice.Range(0.2f, 1.0f);
        // Mostly a fine spray, and now and then a fat drop.
        const float size = dice.Value();
        float gain = size * size * (dice.Chance(0.5f) ? 1 : -1);
        const float decay = DecayPerSample(life);
        const float turn = 2 * Pi * hertz / SamplesPerSecond;
        const float phase = dice.Range(0.0f, 2 * Pi);
        const std::size_t start = SamplesIn(time);
        const std::size_t count = std::min(SamplesIn(life), drops.samples.size() - start);
        for (std::size_t i = 0; i < count; ++i) {
            const float onset = i < rising ? static_cast<float>(i) / static_cast<float>(rising) : 1;
            drops.samples[start + i] += gain * onset * std::sin(phase + turn * static_cast<float>(i));
            gain *= decay;
        }
    }
    return drops;
}

Signal Spray(Random& dice, float seconds) {
    Signal water = Noise(dice, seconds).BandPass(4200, 0.6f).Shape(Contour::Wandering(dice, seconds, 12, 0.75f, 1));
    return water.Level(0).Layer(Crackle(dice, seconds, 900).BandPass(1700, 0.9f), -1);
}

} // namespace Content
