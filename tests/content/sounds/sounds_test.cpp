#include "content/sounds/sounds.h"

#include "engine/audio/synthesis/storage.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Content {
namespace {

const Sounds& TheSounds() {
    static const Sounds sounds;
    return sounds;
}

const std::vector<ClipPtr>& EveryClip() {
    static const std::vector<ClipPtr> clips = [] {
        const MenuSounds menu;
        std::vector<ClipPtr> all = menu.all;
        all.push_back(menu.theme());
        for (const std::vector<ClipPtr>& more : {InterfaceSounds().all, IntroSounds().all, TheSounds().all}) {
            all.insert(all.end(), more.begin(), more.end());
        }
        // Those that are made only as they are heard, as they would be then.
        for (const AmbiencePtr& place : {TheSounds().ambience.inside, TheSounds().ambience.outside}) {
            for (const AmbienceIncident& incident : place->incidents) {
                std::ranges::transform(incident.takes, std::back_inserter(all),
                                       [](const ClipMaker& make) { return make(); });
            }
        }
        return all;
    }();
    return clips;
}

/// Of an endless clip, as long as the loop that it stands for would have been.
Signal FirstChannel(const ClipPtr& clip) {
    return ChannelOf(*clip, 0, 120);
}

float Loudness(const ClipPtr& clip) {
    return FirstChannel(clip).Loudness();
}

/// How sharply the wave bends at a sample, with its end leading into its start.
float BendAt(const std::vector<float>& wave, std::size_t i) {
    const std::size_t count = wave.size();
    return std::abs(wave[(i + count - 1) % count] - 2 * wave[i % count] + wave[(i + 1) % count]);
}

/// The root mean square of the last `seconds` of every channel.
float TailOf(const ClipPtr& clip, float seconds) {
    const std::vector<std::int16_t> samples = clip->Samples();
    const std::size_t count = std::min(
        samples.size(), static_cast<std::size_t>(seconds * static_cast<float>(clip->Rate())) * clip->Channels());
    double sum = 0;
    for (std::size_t i = samples.size() - count; i < samples.size(); ++i) {
        sum += std::pow(samples[i] / 32768.0, 2);
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(count, 1))));
}

TEST(Clips, AreHeardNeverClipAndBeginAndEndWithoutAClick) {
    for (const ClipPtr& clip : EveryClip()) {
        SCOPED_TRACE(clip->name);
        const Signal signal = FirstChannel(clip);
        EXPECT_GT(signal.Loudness(), GainOf(-45));
        EXPECT_LT(signal.Peak(), 0.93f);
        if (clip->IsEndless()) {
            continue;
        }
        if (!clip->name.ends_with(" loop")) {
            // From silence, and back to it: not cut off while still sounding.
            const std::vector<std::int16_t> samples = clip->Samples();
            for (int channel = 0; channel < clip->Channels(); ++channel) {
                EXPECT_LE(std::abs(samples.at(channel)), 1);
            }
            EXPECT_NEAR(signal.samples.back(), 0, 1e-3f);
            EXPECT_LT(TailOf(clip, 0.02f), signal.Peak() * GainOf(-40));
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

TEST(Clips, AHumThatGoesOnForEverHasNoSeamBetweenItsPassages) {
    // The lamp's hum is laid passage after passage, every 8 s, with nothing to hide a join.
    const Signal lamp = ChannelOf(*TheSounds().fixtures.lampLoop, 0, 30);
    for (const float seam : {8.0f, 16.0f, 24.0f}) {
        const std::size_t at = SamplesIn(seam);
        float nearby = 0;
        for (std::size_t away = 2; away < SamplesIn(0.02f); ++away) {
            nearby = std::max({nearby, BendAt(lamp.samples, at - away), BendAt(lamp.samples, at + away)});
        }
        EXPECT_LE(BendAt(lamp.samples, at), nearby * 1.2f) << seam;
    }
}

float Decibels(float ratio) {
    return 20 * std::log10(ratio);
}

TEST(Clips, EveryStepStandsWellOverTheQuietAndTheChaseDrownsIt) {
    const Sounds& sounds = TheSounds();
    const Sounds::Footsteps& feet = sounds.footsteps;
    float quiet = 0;
    for (const AmbiencePtr& place : {sounds.ambience.inside, sounds.ambience.outside}) {
        for (const ClipPtr& layer : place->layers) {
            quiet = std::max(quiet, Loudness(layer));
        }
    }
    for (const SurfaceSounds* surface :
         {&feet.wood, &feet.carpet, &feet.tile, &feet.concrete, &feet.grass, &feet.dirt}) {
        for (const ClipPtr& step : surface->steps) {
            SCOPED_TRACE(step->name);
            // A walk plays them a little below their full level.
            EXPECT_GT(Decibels(Loudness(step) / quiet), 12);
            EXPECT_GT(Decibels(Loudness(sounds.stalker.chaseLoop->Takes().front()) / Loudness(step)), 6);
        }
    }
}

/// The share of a clip's energy above `hertz`.
float ShareAbove(const ClipPtr& clip, float hertz) {
    const Signal whole = FirstChannel(clip);
    const auto energy = [](const Signal& signal) {
        return std::accumulate(signal.samples.begin(), signal.samples.end(), 0.0f,
                               [](float sum, float sample) { return sum + sample * sample; });
    };
    return energy(Signal(whole).HighPass(hertz)) / energy(whole);
}

TEST(Clips, AStepOnConcreteIsADullKnockAndNotAClack) {
    for (const ClipPtr& step : TheSounds().footsteps.concrete.steps) {
        SCOPED_TRACE(step->name);
        EXPECT_LT(ShareAbove(step, 6000), 0.015f);
        // The heel lands rounded, not as a spike that stands far out of the rest of the step.
        EXPECT_LT(FirstChannel(step).Peak() / Loudness(step), 7.5f);
    }
}

/// The root mean square from `from` to `to` seconds in.
float RootMeanSquare(const Signal& sound, float from, float to) {
    const std::size_t start = std::min(SamplesIn(from), sound.samples.size());
    const std::size_t end = std::min(SamplesIn(to), sound.samples.size());
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) {
        sum += sound.samples[i] * sound.samples[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(end - start, 1))));
}

/// Samples that leap from the one before by twenty times as far as the wave moves, on average, in the few milliseconds
/// around them: what is heard as a tick rather than as part of the sound.
int SpikesIn(const Signal& sound) {
    const std::vector<float>& wave = sound.samples;
    const std::size_t around = SamplesIn(0.0075f);
    std::vector<double> moved(wave.size() + 1);
    for (std::size_t i = 1; i < wave.size(); ++i) {
        moved[i + 1] = moved[i] + std::abs(wave[i] - wave[i - 1]);
    }
    int spikes = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        const std::size_t from = i > around ? i - around : 1;
        const std::size_t to = std::min(i + around, wave.size());
        const float leap = std::abs(wave[i] - wave[i - 1]);
        const double usual = (moved[to] - moved[from] - leap) / static_cast<double>(to - from - 1);
        spikes += leap > 20 * usual && leap > sound.Peak() * 0.02f ? 1 : 0;
    }
    return spikes;
}

TEST(Clips, AStepOnAHardFloorLandsOverAMomentWithNoSpikeInIt) {
    const Sounds::Footsteps& feet = TheSounds().footsteps;
    for (const SurfaceSounds* surface : {&feet.tile, &feet.concrete}) {
        for (const ClipPtr& step : surface->steps) {
            SCOPED_TRACE(step->name);
            const Signal sound = FirstChannel(step);
            // The heel stands out of the rest of the step, as a heel does, and not as a hammer would.
            EXPECT_LT(Decibels(sound.Peak() / RootMeanSquare(sound, 0, 0.35f)), 19);
            EXPECT_EQ(SpikesIn(sound), 0);
        }
    }
}

TEST(Clips, TheShowerIsFallingWaterAndNotStatic) {
    const ClipPtr& shower = TheSounds().shower.running;
    ASSERT_EQ(shower->Channels(), 2);
    const Signal left = ChannelOf(*shower, 0);
    const Signal right = ChannelOf(*shower, 1);
    // The pressure comes and goes while it runs: a steady noise holds its level within a decibel.
    std::vector<float> levels;
    for (float time = 0.7f; time < 3.7f; time += 0.25f) {
        levels.push_back(Decibels(RootMeanSquare(left, time, time + 0.25f)));
    }
    std::ranges::sort(levels);
    EXPECT_GT(levels[levels.size() * 9 / 10] - levels[levels.size() / 10], 4);
    // Each ear hears its own water.
    double both = 0;
    double leftEnergy = 0;
    double rightEnergy = 0;
    for (std::size_t i = SamplesIn(0.7f); i < SamplesIn(3.7f); ++i) {
        both += left.samples[i] * right.samples[i];
        leftEnergy += left.samples[i] * left.samples[i];
        rightEnergy += right.samples[i] * right.samples[i];
    }
    EXPECT_LT(both / std::sqrt(leftEnergy * rightEnergy), 0.85);
}

TEST(Clips, AHiddenHeartSettlesSoThatHeCanListenOut) {
    const Signal heart = ChannelOf(*TheSounds().hiding.waitingLoop, 0, 40).LowPass(150);
    EXPECT_GT(Decibels(RootMeanSquare(heart, 0, 5) / RootMeanSquare(heart, 25, 35)), 6);
}

TEST(Clips, GrassIsASoftLowStepAndNotAHiss) {
    for (const ClipPtr& step : TheSounds().footsteps.grass.steps) {
        EXPECT_LT(ShareAbove(step, 2000), 0.2f) << step->name;
    }
}

TEST(Clips, WhatIsFeltOfHimHasNoBareToneInIt) {
    // A held note puts nearly all of a wide band's energy into the narrow one at its pitch; air spreads it evenly.
    const Signal presence = FirstChannel(TheSounds().stalker.presenceLoop);
    const auto energy = [&presence](float hertz, float resonance) {
        const Signal band = Signal(presence).BandPass(hertz, resonance);
        return std::accumulate(band.samples.begin(), band.samples.end(), 0.0f,
                               [](float sum, float sample) { return sum + sample * sample; });
    };
    for (float hertz = 800; hertz < 2500; hertz *= std::exp2(1.0f / 24)) {
        EXPECT_LT(energy(hertz, 40) / energy(hertz, 3), 0.3f) << hertz << " Hz";
    }
}

TEST(Clips, TheEvilNightIsBowedLowAndNotAHumOfTheMains) {
    // A held saw puts three quarters of the energy about its low note into the narrowest band at its pitch; a section
    // whose players drift off the note and back, each in his own time, spreads it over a few hertz.
    const Signal night = ChannelOf(*TheSounds().night.evilLoop, 0, 60);
    const auto energy = [&night](float hertz, float resonance) {
        const Signal band = Signal(night).BandPass(hertz, resonance);
        return std::accumulate(band.samples.begin(), band.samples.end(), 0.0f,
                               [](float sum, float sample) { return sum + sample * sample; });
    };
    float held = 0;
    for (float hertz = 50; hertz < 62; hertz *= std::exp2(1.0f / 48)) {
        held = std::max(held, energy(hertz, 40) / energy(hertz, 3));
    }
    EXPECT_LT(held, 0.62f);
}

TEST(Clips, UnderTheEvilNightHisPresenceIsHeardComingNear) {
    // Ten metres off, where he stands before a chase, his presence is 2 dB under its own level; the floor of it, which
    // is what grows as he comes, has to stand well out of the night's strings, or nothing is heard to grow.
    const auto floorOf = [](const ClipPtr& clip) {
        const Signal floor = ChannelOf(*clip, 0, 60).HighPass(35).LowPass(70);
        return RootMeanSquare(floor, 0, floor.Seconds());
    };
    EXPECT_GT(Decibels(floorOf(TheSounds().stalker.presenceLoop) / floorOf(TheSounds().night.evilLoop)) - 2, 12);
}

TEST(Clips, HisPresenceHasABodyThatEarbudsCarry) {
    // Earbuds give little of his floor: unless the thuds' knock, his strings and his coat stand over it, nothing that
    // they give is heard to grow as he comes near.
    const Signal presence = ChannelOf(*TheSounds().stalker.presenceLoop, 0, 60);
    const Signal floor = Signal(presence).HighPass(35).LowPass(70);
    const Signal body = Signal(presence).HighPass(150).LowPass(600);
    EXPECT_GT(Decibels(RootMeanSquare(body, 0, body.Seconds()) / RootMeanSquare(floor, 0, floor.Seconds())), 3);
}

TEST(Clips, WhereHeStandsThePlaceGivesUnderHisWeight) {
    // Above his floor and his strings, a creak or a knock is a tenth of a second that stands far out of the rest.
    const Signal above = FirstChannel(TheSounds().stalker.presenceLoop).HighPass(400);
    std::vector<float> blocks;
    for (float time = 0; time + 0.1f <= above.Seconds(); time += 0.1f) {
        blocks.push_back(Decibels(RootMeanSquare(above, time, time + 0.1f)));
    }
    std::vector<float> sorted = blocks;
    std::ranges::sort(sorted);
    const float median = sorted[sorted.size() / 2];
    int gives = 0;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        gives += blocks[i] > median + 10 && blocks[i - 1] <= median + 10 ? 1 : 0;
    }
    EXPECT_GT(static_cast<float>(gives) / above.Seconds() * 60, 3);
}

TEST(Clips, TheNightsBellComesInOverAMomentOutOfTheSetsHum) {
    const Sounds::Night& night = TheSounds().night;
    // What the set gives out still hangs there when the bell is struck, half a second after it.
    const Signal set = FirstChannel(night.turnOn);
    EXPECT_GT(Decibels(RootMeanSquare(set, 0.4f, 0.5f) / set.Loudness()), -14);
    for (const ClipPtr& take : night.start->Takes()) {
        const Signal bell = FirstChannel(take);
        EXPECT_LT(Decibels(RootMeanSquare(bell, 0, 0.004f) / RootMeanSquare(bell, 0.015f, 0.03f)), -10) << take->name;
    }
}

TEST(Clips, TheDreadStandsAroundTheListenerAndItsHighNoteIsNoBareBuzz) {
    const ClipPtr dread = IntroSounds().dread;
    ASSERT_EQ(dread->Channels(), 2);
    const Signal left = ChannelOf(*dread, 0);
    const Signal right = ChannelOf(*dread, 1);
    double both = 0;
    double leftEnergy = 0;
    double rightEnergy = 0;
    for (std::size_t i = 0; i < std::min(left.samples.size(), right.samples.size()); ++i) {
        both += left.samples[i] * right.samples[i];
        leftEnergy += left.samples[i] * left.samples[i];
        rightEnergy += right.samples[i] * right.samples[i];
    }
    EXPECT_LT(both / std::sqrt(leftEnergy * rightEnergy), 0.8);

    // The high note comes in halfway, near 1.2 kHz; a bare saw puts a quarter of what lies above it into the overtones.
    Signal high;
    high.samples.assign(left.samples.begin() + static_cast<std::ptrdiff_t>(SamplesIn(11)), left.samples.end());
    const auto energy = [](const Signal& signal) {
        return std::accumulate(signal.samples.begin(), signal.samples.end(), 0.0,
                               [](double sum, float sample) { return sum + sample * sample; });
    };
    EXPECT_LT(energy(Signal(high).HighPass(2000)) / energy(Signal(high).HighPass(900)), 0.18);
}

TEST(Clips, TheHouseLetsInALittleAirAboveItsRumbleAndHum) {
    EXPECT_GT(ShareAbove(TheSounds().ambience.inside->layers.front(), 2000), 0.025f);
}

TEST(Clips, WhatSoundsForMinutesComesRoundOnlyAfterLongerThanAnyoneWaits) {
    const Sounds& sounds = TheSounds();
    // What a player hears most of while he hides, stands still or lies dead.
    std::vector<ClipPtr> heardLongest = {sounds.hiding.waitingLoop, sounds.stalker.breathingLoop};
    for (const AmbiencePtr& place : {sounds.ambience.inside, sounds.ambience.outside}) {
        heardLongest.push_back(place->layers.front());
        EXPECT_GE(place->incidents.size(), 20);
    }
    for (const ClipPtr& loop : heardLongest) {
        EXPECT_GT(loop->Length(), 120) << loop->name;
    }
    EXPECT_GT(sounds.night.evilLoop->Length(), 45);
}

TEST(Clips, TheJumpscareSwellsAndBreaksRatherThanHoldingLevel) {
    constexpr float window = 0.1f;
    for (const ClipPtr& take : TheSounds().stalker.jumpscare->Takes()) {
        const Signal sound = FirstChannel(take);
        std::vector<float> loudness;
        for (float time = 0.2f; time + window < 2; time += window) {
            Signal part;
            part.samples.assign(sound.samples.begin() + static_cast<std::ptrdiff_t>(SamplesIn(time)),
                                sound.samples.begin() + static_cast<std::ptrdiff_t>(SamplesIn(time + window)));
            loudness.push_back(part.Loudness());
        }
        const auto [quietest, loudest] = std::ranges::minmax(loudness);
        EXPECT_GT(Decibels(loudest / quietest), 4) << take->name;
    }
}

TEST(Clips, TheJumpscareBlowIsShapedAndNotFlattenedAgainstItsCeiling) {
    for (const ClipPtr& take : TheSounds().stalker.jumpscare->Takes()) {
        for (int channel = 0; channel < take->Channels(); ++channel) {
            SCOPED_TRACE(take->name + (channel == 0 ? " left" : " right"));
            const Signal sound = ChannelOf(*take, channel);
            // A wave held against a ceiling lingers at its peak; a blow passes through it.
            const float near = sound.Peak() * 0.97f;
            std::size_t longest = 0;
            std::size_t run = 0;
            for (std::size_t i = 0; i < SamplesIn(0.4f); ++i) {
                run = std::abs(sound.samples[i]) > near ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            EXPECT_LT(longest, SamplesIn(0.0005f));
        }
    }
}

TEST(Clips, TheJumpscareDrownsEverything) {
    const Sounds& sounds = TheSounds();
    const auto& takes = sounds.stalker.jumpscare->Takes();
    ASSERT_GE(takes.size(), 2);
    for (const ClipPtr& take : takes) {
        const float jumpscare = Loudness(take);
        for (const ClipPtr& clip : EveryClip()) {
            EXPECT_TRUE(std::ranges::find(takes, clip) != takes.end() || jumpscare > 1.5f * Loudness(clip))
                << clip->name;
        }
    }
}

} // namespace
} // namespace Content
