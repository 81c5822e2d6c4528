#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesis/contour.h"

#include <cmath>
#include <span>

inline constexpr float SamplesPerSecond = AudioClip::SampleRate;

/// Fed to whatever dies away, because sums of numbers too near zero are a hundred times slower.
inline constexpr float Hush = 1e-15f;

inline std::size_t SamplesIn(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * SamplesPerSecond)) : 0;
}

inline float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// What is left after one sample of something that takes `seconds` to die away, by 60 dB.
inline float DecayPerSample(float seconds) {
    return GainOf(-60 / (seconds * SamplesPerSecond));
}

/// One way in which a struck thing rings.
struct Mode {
    float hertz = 0;
    float decaySeconds = 0;
    float gain = 1;
};

/// A place that echoes.
struct Space {
    /// From wall to wall.
    float metres = 0;
    float decaySeconds = 0;
    /// Above this the echoes die sooner.
    float brightHertz = 0;
    /// The echoes' loudness beside the sound's own.
    float decibels = 0;
};

/// A mono sound in the making. Each step changes it in place and gives it back, so that a recipe is one chain:
///
///     Signal gust = Noise(dice, 3).BandPass({{0, 300}, {3, 900}}, 2).Swell();
///
/// Levels are decibels of `Loudness`, so that ingredients mix by how loud they seem, however they were made.
class Signal {
public:
    std::vector<float> samples;

    /// Silence.
    explicit Signal(float seconds = 0) : samples(SamplesIn(seconds)) {}

    float Seconds() const { return static_cast<float>(samples.size()) / SamplesPerSecond; }
    float Peak() const;
    /// The root mean square of the loudest tenth of a second, less the bass that a small speaker does not give.
    float Loudness() const;

    // Mixing. The signal grows to hold what is added.
    Signal& Add(const Signal& other, float start = 0, float gain = 1);
    /// Adds `other` at a loudness of `decibels`.
    Signal& Layer(const Signal& other, float decibels = 0, float start = 0);

    // Level
    Signal& Gain(float gain);
    Signal& Level(float decibels);
    Signal& Shape(const Contour& gain);
    /// Rises over `attack`, and then dies away by its end.
    Signal& Decay(float attack = 0.001f);
    /// Rises smoothly from silence to its height, at this share of its length, and sinks back.
    Signal& Swell(float height = 0.5f);
    Signal& Fade(float inSeconds, float outSeconds);
    Signal& Tremolo(const Contour& hertz, float depth);
    /// Distorts: hardly at 1, to a roar at 10.
    Signal& Drive(float amount);
    /// Rounds off whatever comes near `ceiling`, so that nothing reaches it.
    Signal& Limit(float ceiling);

    // Colour
    Signal& LowPass(const Contour& hertz, float resonance = Flat);
    Signal& HighPass(const Contour& hertz, float resonance = Flat);
    Signal& BandPass(const Contour& hertz, float resonance = 1);
    /// Becomes what a body with these modes gives out when this excites it, and grows by their ringing.
    Signal& Resonate(std::span<const Mode> modes);
    /// Grows by the echoes.
    Signal& Reverb(const Space& space);

    // Time
    Signal& Reverse();
    /// Goes on from its start, as often as it takes to be `seconds` long.
    Signal& Repeat(float seconds);
    /// A loop of separate sounds: what rings on past `seconds` is laid over the start.
    Signal& Wrap(float seconds);
    /// A loop of a steady noise: what lies past `seconds` fades into the start.
    Signal& CrossFade(float seconds);
    /// Cuts off the end that nobody would hear.
    Signal& Trim();

private:
    /// The resonance at which a filter has no peak.
    static constexpr float Flat = 0.707f;

    float GainFor(float decibels) const;
};

/// One channel for a mono clip, left and right for a stereo one, all of one length. Full scale is 1.
ClipPtr MakeClip(std::string name, std::span<const Signal> channels);
