/*
 * Checks the audio measures in `Figures` against signals whose answer is known beforehand. The
 * tests build their samples from seeded white noise, silence and sine waves, join or mix them in
 * memory, and compare a figure with what the levels and times imply. Levels are decibels of full
 * scale, so an expected difference can be read off the arguments: noise at -20 followed by noise
 * at -35 is a fall of 15.
 */
#include "playtest/listen/figures.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <random>

namespace {

constexpr int Rate = 8000;

// The engine runs on from call to call, so two takes from one object are unrelated even at equal
// length and level, yet every run of a test gets the same samples. An extra `Make` in the middle
// of a test changes the takes after it.
class Noise {
public:
    /// `seconds` of white noise at `decibels` of full scale.
    std::vector<float> Make(double seconds, double decibels) {
        // The standard deviation, which for noise around zero is its RMS level: -20 dB gives 0.1,
        // -40 dB gives 0.01.
        const double amplitude = std::pow(10.0, decibels / 20);
        std::normal_distribution<double> normal(0, amplitude);
        std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
        for (float& sample : samples) {
            sample = static_cast<float>(normal(engine));
        }
        return samples;
    }

private:
    std::mt19937 engine{17};
};

void Add(std::vector<float>& to, const std::vector<float>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// `right` must be at least as long as `left`, whose length sets the number of frames.
std::vector<float> Interleave(const std::vector<float>& left, const std::vector<float>& right) {
    std::vector<float> stereo;
    for (std::size_t i = 0; i < left.size(); ++i) {
        stereo.push_back(left[i]);
        stereo.push_back(right[i]);
    }
    return stereo;
}

TEST(Figures, ALoopIsFoundAtItsLengthAndNoiseOrAHumIsNoLoop) {
    Noise noise;
    const std::vector<float> take = noise.Make(12, -30);
    std::vector<float> loop;
    for (int i = 0; i < 8; ++i) {
        Add(loop, take);
    }
    // Under a quieter layer that never repeats, as a bed under the house's noises.
    const std::vector<float> layer = noise.Make(static_cast<double>(loop.size()) / Rate, -40);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        loop[i] += layer[i];
    }
    for (const auto measure : {&Figures::WaveformRepeat, &Figures::EnvelopeRepeat}) {
        const Figures::Repeat found = measure(loop, Rate, 2, 45);
        // The layer has a tenth of the loop's power, so even a perfect match reaches only about 1
        // / 1.1 = 0.91.
        EXPECT_GT(found.correlation, 0.8);
        // Lags of 12, 24 and 36 s match equally well, so the remainder is checked and not the lag
        // itself.
        EXPECT_NEAR(std::fmod(found.lag, 12), 0, 0.02);
    }

    // A take that comes round once in the window, the wrong way up: heard as the same.
    const std::vector<float> longTake = noise.Make(49, -30);
    std::vector<float> once = longTake;
    // At a lag of 49 s these 46 s are the exact negative of the start, a correlation of -1, so the
    // measure has to disregard the sign.
    for (std::size_t i = 0; i < static_cast<std::size_t>(46 * Rate); ++i) {
        once.push_back(-longTake[i]);
    }
    const Figures::Repeat found = Figures::WaveformRepeat(once, Rate, 2, 65);
    EXPECT_GT(found.correlation, 0.8);
    EXPECT_NEAR(found.lag, 49, 0.02);

    const std::vector<float> fresh = noise.Make(90, -30);
    std::vector<float> hum = noise.Make(90, -50);
    for (std::size_t i = 0; i < hum.size(); ++i) {
        // A 60 Hz wave matches itself after each whole cycle: at a lag of 2 s, 120 cycles, the raw
        // samples alone would correlate almost fully.
        hum[i] += 0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * 60 * static_cast<double>(i) / Rate));
    }
    for (const std::vector<float>* unlooped : std::array<const std::vector<float>*, 2>{&fresh, &hum}) {
        EXPECT_LT(Figures::WaveformRepeat(*unlooped, Rate, 2, 45).correlation, 0.1);
        EXPECT_LT(Figures::EnvelopeRepeat(*unlooped, Rate, 2, 45).correlation, 0.1);
    }
}

TEST(Figures, AFallInLevelIsNoLoopButALoopThatFallsIsOne) {
    Noise noise;
    // A chase, and then the quiet of a hiding place: nothing in it comes back.
    std::vector<float> fall = noise.Make(15, -18);
    Add(fall, noise.Make(40, -30));
    EXPECT_LT(Figures::EnvelopeRepeat(fall, Rate, 2, 27).correlation, 0.2);

    // A bar of knocks, over and over, that falls as far: the same bar.
    std::vector<float> bar = noise.Make(3.1, -45);
    for (const double knock : {0.0, 0.5, 0.9, 1.7, 2.2}) {
        const std::vector<float> hit = noise.Make(0.08, -15);
        std::copy(hit.begin(), hit.end(), bar.begin() + static_cast<std::ptrdiff_t>(knock * Rate));
    }
    std::vector<float> bars;
    for (int i = 0; i < 18; ++i) {
        std::vector<float> played = bar;
        for (float& sample : played) {
            // A gain of 0.25 is -12 dB, the same drop as from -18 to -30 above, and it comes after
            // five bars, 15.5 s.
            sample *= i < 5 ? 1.0f : 0.25f;
        }
        Add(bars, played);
    }
    const Figures::Repeat found = Figures::EnvelopeRepeat(bars, Rate, 2, 27);
    EXPECT_GT(found.correlation, 0.8);
    // Adding 0.05 keeps a lag just short of a whole number of bars from wrapping: 3.09 gives 0.04,
    // where the bare remainder would be 3.09.
    EXPECT_NEAR(std::fmod(found.lag + 0.05, 3.1), 0.05, 0.03);
}

TEST(Figures, AStirIsCountedOnceAndASteadySoundHasNoneAndLittleRange) {
    Noise noise;
    const std::vector<float> steady = noise.Make(60, -40);
    EXPECT_EQ(Figures::StirsPerMinute(steady, Rate), 0);
    EXPECT_LT(Figures::LoudnessRange(steady, Rate), 0.5);

    // Every 10 s a knock 12 dB over the house, of 300 ms: longer than a block.
    std::vector<float> knocks;
    for (int i = 0; i < 6; ++i) {
        Add(knocks, noise.Make(9.7, -40));
        Add(knocks, noise.Make(0.3, -28));
    }
    // About 6.5 a minute; counting each knock twice would give about 13.
    EXPECT_NEAR(Figures::StirsPerMinute(knocks, Rate), 6 * 60 / 55.0, 0.5);

    std::vector<float> swell;
    for (int i = 0; i < 6; ++i) {
        Add(swell, noise.Make(5, i % 2 ? -30 : -40));
    }
    EXPECT_NEAR(Figures::LoudnessRange(swell, Rate), 10, 0.5);
}

TEST(Figures, EarsThatHearTheSameCorrelate) {
    Noise noise;
    const std::vector<float> left = noise.Make(5, -20);
    const std::vector<float> right = noise.Make(5, -20);
    EXPECT_NEAR(Figures::LeftRightCorrelation(Interleave(left, left)), 1, 1e-6);
    EXPECT_NEAR(Figures::LeftRightCorrelation(Interleave(left, right)), 0, 0.05);

    std::vector<float> mixed(left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        mixed[i] = left[i] + right[i];
    }
    // The mix has twice the power of `left` and shares half of it, hence 1 / sqrt(2) = 0.71.
    EXPECT_NEAR(Figures::LeftRightCorrelation(Interleave(left, mixed)), std::sqrt(0.5), 0.05);
}

TEST(Figures, FallsAreMeasuredFromTheLeadAndAFadeIsNoCut) {
    Noise noise;
    std::vector<float> chase = noise.Make(2, -20);
    Add(chase, noise.Make(3, -35));
    Add(chase, noise.Make(3, -22));
    EXPECT_NEAR(Figures::LargestFallBelowLead(chase, Rate, 2), 15, 0.5);

    std::vector<float> cut = noise.Make(1, -20);
    Add(cut, std::vector<float>(Rate));
    // Zeros have no finite level in decibels; the expected 40 amounts to placing them at -60.
    EXPECT_NEAR(Figures::LargestSuddenFall(cut, Rate), 40, 0.5);

    // Over a quiet house: coming in at once rises all the way within 20 ms; over a quarter of a second, hardly.
    const std::vector<float> house = noise.Make(1.5, -45);
    std::vector<float> click = noise.Make(1, -20);
    // Half a second of silence before the second of noise brings this to the 1.5 s of `house`,
    // whose length bounds the mixing loop below.
    click.insert(click.begin(), Rate / 2, 0.0f);
    std::vector<float> swell = click;
    for (std::size_t i = 0; i < static_cast<std::size_t>(Rate / 4); ++i) {
        swell[Rate / 2 + i] *= static_cast<float>(i) / (Rate / 4.0f);
    }
    for (std::size_t i = 0; i < house.size(); ++i) {
        click[i] += house[i];
        swell[i] += house[i];
    }
    EXPECT_NEAR(Figures::LargestSuddenRise(click, Rate, 0.01, 0.02), 25, 1);
    EXPECT_LT(Figures::LargestSuddenRise(swell, Rate, 0.01, 0.02), 10);

    std::vector<float> faded = noise.Make(2, -20);
    for (std::size_t i = faded.size() / 2; i < faded.size(); ++i) {
        const double gone = static_cast<double>(i - faded.size() / 2) / (faded.size() / 2.0);
        faded[i] *= static_cast<float>(std::cos(gone * std::numbers::pi / 2));
    }
    Add(faded, std::vector<float>(Rate));
    EXPECT_LT(Figures::LargestSuddenFall(faded, Rate), 30);
}

TEST(Figures, WhatStandsOutOverTheBedIsCentredWhereItIs) {
    Noise noise;
    const std::vector<float> bed = noise.Make(2, -30);
    std::vector<float> tone = noise.Make(2, -30);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] += 0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * 1500 * static_cast<double>(i) / Rate));
    }
    const std::vector<double> quiet = Figures::PowerSpectrum(bed, 1024);
    // The tone has a power of 0.005 and the noise under it 0.001. Unless the bed is taken off, its
    // centre at 2000 Hz would pull the result to about 1583.
    EXPECT_NEAR(Figures::CentreOver(Figures::PowerSpectrum(tone, 1024), quiet, Rate), 1500, 30);
    // White noise alone is centred halfway up.
    EXPECT_NEAR(Figures::CentreOver(quiet, {}, Rate), Rate / 4.0, 100);
}

} // namespace
