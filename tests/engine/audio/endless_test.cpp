#include "engine/audio/synthesis/endless.h"
#include "engine/audio/synthesis/generators.h"
#include "engine/audio/synthesis/storage.h"

#include <gtest/gtest.h>

namespace {

float Decibels(float ratio) {
    return 20 * std::log10(ratio);
}

/// The root mean square of each `seconds` of the sound.
std::vector<float> LevelsOf(const Signal& sound, float seconds) {
    std::vector<float> levels;
    const std::size_t length = SamplesIn(seconds);
    for (std::size_t start = 0; start + length <= sound.samples.size(); start += length) {
        double energy = 0;
        for (std::size_t i = start; i < start + length; ++i) {
            energy += sound.samples[i] * sound.samples[i];
        }
        levels.push_back(static_cast<float>(std::sqrt(energy / static_cast<double>(length))));
    }
    return levels;
}

ClipPtr Hiss(float passageSeconds, float overlap) {
    const auto noise = [](Random& dice, float seconds) { return Noise(dice, seconds); };
    return EndlessClip("Hiss", {.strands = {{CrossFaded(noise, passageSeconds, overlap)}}, .decibels = -20});
}

TEST(EndlessSounds, HoldTheirLevelThroughEveryCrossFadeAndAreNeverTheSameTwice) {
    // Passages of a third of a second, so that there are many joins, and half of every one is a cross-fade.
    const ClipPtr hiss = Hiss(0.3f, 0.15f);
    EXPECT_TRUE(hiss->IsEndless());
    EXPECT_EQ(hiss->StoredBytes(), 0);
    const Signal heard = ChannelOf(*hiss, 0, 30);
    // Past the first passage, which swells in from silence.
    std::vector<float> levels = LevelsOf(heard, 0.05f);
    levels.erase(levels.begin(), levels.begin() + 3);
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    // A cross-fade in straight lines would sink by 3 dB in the middle of each join.
    EXPECT_LT(Decibels(loudest / quietest), 2.5f);
    // Set to its level over a long stretch, where it is steady.
    EXPECT_NEAR(Decibels(heard.Loudness()), -20, 1);

    // Each voice from its own dice, and one voice never again what it was.
    const Signal other = ChannelOf(*hiss, 0, 30, 2);
    double same = 0;
    double later = 0;
    const std::size_t second = SamplesIn(1);
    for (std::size_t i = 0; i < second; ++i) {
        same += heard.samples[i] * other.samples[i];
        later += heard.samples[i] * heard.samples[i + 20 * second];
    }
    const double energy = std::pow(LevelsOf(heard, 1).front(), 2) * static_cast<double>(second);
    EXPECT_LT(std::abs(same) / energy, 0.05);
    EXPECT_LT(std::abs(later) / energy, 0.05);
    EXPECT_EQ(ChannelOf(*hiss, 0, 5, 2).samples,
              std::vector(other.samples.begin(), other.samples.begin() + 5 * second));
}

TEST(EndlessSounds, LayEachPassageWhereTheLastSaysAndLetItsTailRingOnUnderTheNext) {
    // A knock every 0.7 s, each ringing on for a second, over blocks that the knocks do not divide.
    constexpr float every = 0.7f;
    const PassageRecipe knocks = [](Random&) {
        Signal knock(1);
        for (std::size_t i = 0; i < knock.samples.size(); ++i) {
            knock.samples[i] = i == 0 ? 1 : 0.1f;
        }
        return Passage{knock, every};
    };
    const ClipPtr clip = EndlessClip("Knocks", {.strands = {{knocks}}, .decibels = -40});
    const Signal heard = ChannelOf(*clip, 0, 20);
    std::vector<std::size_t> onsets;
    for (std::size_t i = 1; i < heard.samples.size(); ++i) {
        if (heard.samples[i] > heard.samples[i - 1] * 1.5f) {
            onsets.push_back(i);
        }
    }
    ASSERT_GE(onsets.size(), 25);
    for (std::size_t knock = 0; knock < onsets.size(); ++knock) {
        ASSERT_EQ(onsets[knock], SamplesIn(every * static_cast<float>(knock + 1))) << knock;
    }
    // The tails of the knocks at 4.2 and 4.9 s are both heard at 5 s, and only the later one at 5.3 s.
    EXPECT_NEAR(heard.samples[SamplesIn(5)] / heard.samples[SamplesIn(5.3f)], 2, 0.02f);
}

TEST(EndlessSounds, TellARecipeThatAsksHowFarIntoItsVoiceEachPassageBegins) {
    constexpr float every = 0.7f;
    // A knock as high as the time at which it is laid.
    const PassageRecipe growing = [](Random&, float since) {
        Signal knock(0.1f);
        knock.samples.front() = since;
        return Passage{knock, every};
    };
    const Signal heard = ChannelOf(*EndlessClip("Growing", {.strands = {{growing}}, .decibels = -40}), 0, 20);
    constexpr int measure = 10;
    for (int knock = 1; knock < 28; ++knock) {
        const float ratio = heard.samples[SamplesIn(every * static_cast<float>(knock))] /
                            heard.samples[SamplesIn(every * static_cast<float>(measure))];
        EXPECT_NEAR(ratio, static_cast<float>(knock) / measure, 0.01f) << knock;
    }
}

TEST(EndlessSounds, SwellAndSinkOverTheirPassagesWhenAStrandWanders) {
    const auto noise = [](Random& dice, float seconds) { return Noise(dice, seconds); };
    const ClipPtr steady =
        EndlessClip("Steady", {.strands = {{CrossFaded(noise, 2, 0.5f), 0, 1, 0.1f}}, .decibels = -20});
    const ClipPtr wandering =
        EndlessClip("Wandering", {.strands = {{CrossFaded(noise, 2, 0.5f), 0, 0.2f, 0.1f}}, .decibels = -20});
    const auto range = [](const ClipPtr& clip) {
        const std::vector<float> levels = LevelsOf(ChannelOf(*clip, 0, 60), 1);
        const auto [quietest, loudest] = std::ranges::minmax(std::span(levels).subspan(1));
        return Decibels(loudest / quietest);
    };
    EXPECT_LT(range(steady), 1);
    EXPECT_GT(range(wandering), 8);
}

} // namespace
