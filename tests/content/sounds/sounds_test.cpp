#include "content/sounds/sounds.h"

#include "engine/audio/synthesis/signal.h"

#include <gtest/gtest.h>

namespace Content {
namespace {

const Sounds& TheSounds() {
    static const Sounds sounds;
    return sounds;
}

const std::vector<ClipPtr>& EveryClip() {
    static const std::vector<ClipPtr> clips = [] {
        std::vector<ClipPtr> all = MenuSounds().all;
        all.insert(all.end(), TheSounds().all.begin(), TheSounds().all.end());
        return all;
    }();
    return clips;
}

Signal FirstChannel(const ClipPtr& clip) {
    Signal signal;
    for (std::size_t i = 0; i < clip->samples.size(); i += clip->channels) {
        signal.samples.push_back(static_cast<float>(clip->samples[i]) / 32768);
    }
    return signal;
}

float Loudness(const ClipPtr& clip) {
    return FirstChannel(clip).Loudness();
}

/// How sharply the wave bends at a sample, with its end leading into its start.
float BendAt(const std::vector<float>& wave, std::size_t i) {
    const std::size_t count = wave.size();
    return std::abs(wave[(i + count - 1) % count] - 2 * wave[i % count] + wave[(i + 1) % count]);
}

TEST(Clips, AreHeardNeverClipAndEndWithoutAClick) {
    for (const ClipPtr& clip : EveryClip()) {
        SCOPED_TRACE(clip->name);
        const Signal signal = FirstChannel(clip);
        EXPECT_GT(signal.Loudness(), GainOf(-45));
        EXPECT_LT(signal.Peak(), 0.93f);
        if (!clip->name.ends_with(" loop")) {
            EXPECT_NEAR(signal.samples.back(), 0, 1e-3f);
            continue;
        }

        // At the seam it bends no more sharply than it does nearby.
        const std::vector<float>& wave = signal.samples;
        float nearby = 0;
        for (std::size_t away = 2; away < SamplesIn(0.02f); ++away) {
            nearby = std::max({nearby, BendAt(wave, away), BendAt(wave, wave.size() - away)});
        }
        EXPECT_LE(BendAt(wave, 0), nearby * 1.2f);
    }
}

TEST(Clips, TheChaseDrownsStepsAndTheJumpscareDrownsEverything) {
    const Sounds& sounds = TheSounds();
    for (const ClipPtr& step : sounds.footsteps.wood.steps) {
        EXPECT_GT(Loudness(sounds.stalker.chaseLoop), 2 * Loudness(step));
        EXPECT_GT(Loudness(step), Loudness(sounds.ambience.inside->layers.front()));
    }
    const float jumpscare = Loudness(sounds.stalker.jumpscare);
    for (const ClipPtr& clip : EveryClip()) {
        EXPECT_TRUE(clip == sounds.stalker.jumpscare || jumpscare > 1.5f * Loudness(clip)) << clip->name;
    }
}

} // namespace
} // namespace Content
