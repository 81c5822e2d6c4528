/*
 * Tests sound from the playing of a source to the samples that come out, and the synthesis that
 * makes the clips. Tests on `Sources` need no device: they step the scene and ask the sources and
 * the mixer what plays. Those on `Hearing` and `SceneChanges` render into memory and measure the
 * samples for loudness, pitch or likeness between the ears. The `Listen` helpers move game time
 * and rendered time on together, while `Run` moves the game alone, so how much of each has passed
 * decides what a measurement sees.
 */
#include "engine/audio/ambience_player.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/synthesis/endless.h"
#include "engine/audio/synthesis/generators.h"
#include "engine/audio/synthesis/storage.h"
#include "engine/graphics/camera.h"
#include "support/scene_test.h"
#include "support/silent_clip.h"

#include <map>
#include <mutex>
#include <set>

namespace {

ClipPtr Tone(float hertz, float seconds = 1) {
    // At a whole number of hertz a second ends on a whole cycle, so the clip loops without a jump
    // at its seam and its zero crossings can be counted.
    return MakeClip("Tone", std::array{Sine(seconds, hertz).Gain(0.5f)});
}

using Sources = SceneTest;

TEST_F(Sources, PlayForTheLengthOfTheirClipWithNoDeviceAndAtTimeScaleZero) {
    clock.SetTimeScale(0);
    auto& source = Spawn<AudioSource>();
    // Two seconds at twice the pitch last one. So it still plays at 0.9 s, the 5 s pause uses up
    // none of the rest, and 0.2 s after resuming it is past its end.
    source.pitch = 2;
    Play(&source, SilentClip("Clip", 2));

    Run(0.9s);
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    Run(5s);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Step();
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, KeepTheirOneShotsWhenTheirClipIsReplacedButNotWhenStopped) {
    auto& source = Spawn<AudioSource>();
    // The shot lasts 1 s and the clips a tenth of that, so what still plays at 0.5 s can only be
    // the shot, and at 1.1 s that is over too.
    PlayLoop(&source, SilentClip("Old", 0.1f));
    source.PlayOneShot(SilentClip("Shot", 1));
    Play(&source, SilentClip("New", 0.1f));

    Run(0.5s);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.6s);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(SilentClip("Shot", 1));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, FallSilentWhenSwitchedOffAndLeaveNothingBehind) {
    auto& source = Spawn<AudioSource>();
    PlayLoop(&source, SilentClip("Hum", 1));
    source.Object().SetActive(false);
    // On an object that is switched off this does not start it; `playOnEnable` is what sets the
    // loop going again below.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    source.playOnEnable = true;
    source.Object().SetActive(true);
    Run(3s);
    EXPECT_TRUE(source.IsPlaying());

    source.Object().Destroy();
    // The thud has to clear up after itself: no object may be left when they are counted, neither
    // one of its own nor the source destroyed above.
    PlayClipAtPoint(scene, SilentClip("Thud", 0.2f), {});
    Run(0.3s);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_TRUE(runtime.Get<AudioMixer>().Voices().empty());
}

/// What really comes out of the device.
class Hearing : public SceneTest {
protected:
    struct Ears {
        Signal left;
        Signal right;
    };

    AudioSource& Place(const Vec3& position) {
        auto& source = Spawn<AudioSource>(position);
        source.spatialBlend = 1;
        PlayLoop(&source, Tone(1000));
        return source;
    }

    /// Every frequency at once: how the head and the ears colour a sound shows only on such a one.
    AudioSource& PlaceNoise(const Vec3& position) {
        Random dice(3);
        auto& source = Spawn<AudioSource>(position);
        source.spatialBlend = 1;
        PlayLoop(&source, MakeClip("Noise", std::array{Noise(dice, 1).Gain(0.3f)}));
        return source;
    }

    /// A tenth of a second, once the device has settled, while the game runs at its pace.
    Ears Listen() {
        // Each step of the game is followed by rendering just as much sound. The first three
        // frames are thrown away, which carries quick fades past, and the six after them make the
        // tenth of a second. Rendered samples alternate left and right, so they are dealt out in
        // pairs.
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            output.Render(frameLength);
        }
        Ears ears;
        std::vector<float> samples;
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            const std::vector<float> more = output.Render(frameLength);
            samples.insert(samples.end(), more.begin(), more.end());
        }
        for (std::size_t i = 0; i < samples.size(); i += 2) {
            ears.left.samples.push_back(samples[i]);
            ears.right.samples.push_back(samples[i + 1]);
        }
        return ears;
    }

    float Hertz() {
        // Counts rises through zero: 1000 Hz rises 100 times in a tenth of a second, and ten times
        // that is the pitch. One rise more or less is 10 Hz, so the tests allow 15.
        const std::vector<float> samples = Listen().left.samples;
        float rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
        }
        return rises * 10;
    }

    // Renders to memory when asked, so a test decides itself how much is heard and when.
    AudioOutput output{runtime, AudioOutput::Target::Memory};
    GameObject& head = Spawn<Camera>().Object();
};

TEST_F(Hearing, ASoundIsOnItsOwnSideOfTheCamera) {
    PlaceNoise({0, 0, 5});
    // Turned to face -X, the camera has the sound at +Z on its right.
    head.SetRotation(Euler(0, -90, 0));
    Ears ears = Listen();
    EXPECT_GT(ears.right.Loudness(), 3 * ears.left.Loudness());

    head.SetRotation(Euler(0, 90, 0));
    ears = Listen();
    EXPECT_GT(ears.left.Loudness(), 3 * ears.right.Loudness());
}

TEST_F(Hearing, ASoundBehindIsHeardOtherwiseThanOneInFront) {
    PlaceNoise({0, 0, 5});
    // How much of the sound is in its highs, where the outer ear tells front from back.
    const auto brightness = [&] {
        const Ears ears = Listen();
        double rises = 0;
        double whole = 0;
        for (const Signal* ear : {&ears.left, &ears.right}) {
            for (std::size_t i = 1; i < ear->samples.size(); ++i) {
                // The energy of the steps between samples against that of the samples themselves.
                // High tones change faster from one sample to the next, and as both sums grow
                // alike with loudness, it cancels out.
                rises += std::pow(ear->samples[i] - ear->samples[i - 1], 2.0f);
                whole += std::pow(ear->samples[i], 2.0f);
            }
        }
        return rises / whole;
    };

    const double front = brightness();
    head.SetRotation(Euler(0, 180, 0));
    const double behind = brightness();
    // The logarithm makes it the same whether front or back is the brighter; 0.2 is a difference
    // of about 22 per cent.
    EXPECT_GT(std::abs(std::log(front / behind)), 0.2);
}

TEST_F(Hearing, ASoundStraightAheadIsHeardApartByTheEarsOnlyWhenTheRoomGivesItBack) {
    const auto correlation = [](const Ears& ears) {
        double both = 0;
        double left = 0;
        double right = 0;
        for (std::size_t i = 0; i < ears.left.samples.size(); ++i) {
            // Comes to 1 when both ears get the same wave, however loud in each, and nears 0 when
            // the two have nothing in common.
            both += ears.left.samples[i] * ears.right.samples[i];
            left += ears.left.samples[i] * ears.left.samples[i];
            right += ears.right.samples[i] * ears.right.samples[i];
        }
        return both / std::sqrt(left * right);
    };
    // So near that it is all round the head, as he is when he stands over a hiding place.
    for (const float distance : {0.5f, 3.0f}) {
        SCOPED_TRACE(distance);
        AudioSource& source = PlaceNoise({0, 0, distance});
        EXPECT_GT(correlation(Listen()), 0.95);
        source.roomSend = 1;
        // Heard and thrown away, to give the room's answer time to build up before it is measured.
        Listen();
        EXPECT_LT(correlation(Listen()), 0.8);
        source.Object().Destroy();
        Listen();
    }
}

TEST_F(Hearing, ASoundFadesWithDistanceAndIsGoneBeyondItsReach) {
    AudioSource& source = Place({0, 0, 21});
    source.maxDistance = 21;
    const auto levelAt = [&](float distance) {
        // The source stays at Z = 21 and the head moves, so a distance of 22 puts the head at Z =
        // -1, just out of reach.
        head.SetPosition({0, 0, 21 - distance});
        // Once it has had time to fall.
        Run(1s);
        return Listen().left.Peak();
    };

    EXPECT_NEAR(levelAt(6) / levelAt(3), 0.47f, 0.03f);
    EXPECT_LT(levelAt(22), 1e-4f);
    source.rolloff = Rolloff::Linear;
    // Linear falls to nothing at 21, so 16 against 11 is (21 - 16) / (21 - 11) = 0.5, wherever
    // nearer than 11 the fall begins.
    EXPECT_NEAR(levelAt(16) / levelAt(11), 0.5f, 0.03f);
    EXPECT_LT(levelAt(22), 1e-4f);
    source.spatialBlend = 0;
    EXPECT_GT(levelAt(22), 0.2f);
}

TEST_F(Hearing, ASoundCarriedOffInAMomentFadesRatherThanBeingCut) {
    AudioSource& source = Place({0, 0, 2});
    const float before = Listen().left.Peak();
    source.Object().SetPosition({0, 0, 80});
    EXPECT_GT(Listen().left.Peak(), before / 10);
    Run(1s);
    EXPECT_LT(Listen().left.Peak(), 1e-4f);
    // Coming near again is heard at once.
    source.Object().SetPosition({0, 0, 2});
    EXPECT_GT(Listen().left.Peak(), before * 0.9f);
}

TEST_F(Hearing, PitchPauseAndStopReachTheDevice) {
    AudioSource& source = Place({});
    EXPECT_NEAR(Hertz(), 1000, 15);
    source.pitch = 1.5f;
    EXPECT_NEAR(Hertz(), 1500, 15);

    source.Pause();
    EXPECT_LT(Listen().left.Peak(), 1e-4f);
    source.Resume();
    EXPECT_GT(Listen().left.Peak(), 0.2f);
    source.Stop();
    EXPECT_LT(Listen().left.Peak(), 1e-4f);
}

TEST_F(Hearing, APausedOrStoppedVoiceIsTurnedDownNotCutOff) {
    for (const auto turnOff : {&AudioSource::Pause, &AudioSource::Stop}) {
        AudioSource& source = Place({});
        const float before = Listen().left.Peak();
        (source.*turnOff)();
        Step();
        // One millisecond is a whole cycle of the 1000 Hz tone, so its peak is in there whatever
        // the phase. Only the left samples are looked at.
        const std::vector<float> next = output.Render(0.001);
        float first = 0;
        for (std::size_t i = 0; i < next.size(); i += 2) {
            first = std::max(first, std::abs(next[i]));
        }
        EXPECT_GT(first, before / 2);
        EXPECT_LT(Listen().left.Peak(), 1e-4f);
        source.Object().Destroy();
    }
}

TEST_F(Hearing, AStoppedSourceCanDieAwayOverItsOwnTailButACutOneIsSilentAtOnce) {
    AudioSource& source = Place({});
    source.stopSeconds = 2;
    const float before = Listen().left.Peak();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // A tenth of a second in, it has hardly begun to fall; half way it is well down, and at its end it is gone.
    EXPECT_GT(Listen().left.Peak(), before * 0.5f);
    // Listen has rendered 9 frames since the stop, and 45 more with the next 3 that it drops come
    // to 57, so the six measured run from 0.95 s to 1.05 s, round the middle of the 2 s tail.
    // After 60 more the measuring begins at 2.1 s, past its end.
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        output.Render(frameLength);
    }
    const float halfWay = Listen().left.Peak();
    EXPECT_LT(halfWay, before * 0.1f);
    EXPECT_GT(halfWay, before * 0.001f);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        output.Render(frameLength);
    }
    EXPECT_LT(Listen().left.Peak(), 1e-4f);

    // Played again, and cut: its tail is not waited for.
    source.Play();
    EXPECT_GT(Listen().left.Peak(), before * 0.5f);
    source.Cut();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen().left.Peak(), before * 0.001f);
}

TEST_F(Hearing, APlayedSourceSwellsInOverItsOwnRise) {
    for (const float rise : {0.0f, 0.25f}) {
        SCOPED_TRACE(rise);
        auto& source = Spawn<AudioSource>({});
        source.startSeconds = rise;
        PlayLoop(&source, Tone(1000));
        // Its first 50 ms, beside what it settles at.
        float first = 0;
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            for (const float sample : output.Render(frameLength)) {
                first = std::max(first, std::abs(sample));
            }
        }
        // With these nine frames and three more that the next call drops, the settled level is
        // measured from 0.25 s on, when the slower rise is over.
        Listen();
        const float settled = Listen().left.Peak();
        EXPECT_GT(settled, 0.2f);
        // One check for both rises: the sound has passed half its level within 50 ms if, and only
        // if, it was given no rise.
        EXPECT_EQ(first > settled / 2, rise == 0) << first << " against " << settled;
        source.Object().Destroy();
        Listen();
    }
}

TEST_F(Hearing, VoicesOfOneClipShareItAndTheNextClipIsHeardAsItself) {
    ClipPtr tone = Tone(1000);
    auto& first = Spawn<AudioSource>();
    auto& second = Spawn<AudioSource>();
    PlayLoop(&first, tone);
    PlayLoop(&second, tone);
    EXPECT_NEAR(Hertz(), 1000, 15);
    // The first voice's channel goes, and the other still has the clip to play.
    first.Object().Destroy();
    Run(0.5s);
    EXPECT_GT(Listen().left.Peak(), 0.2f);
    EXPECT_NEAR(Hertz(), 1000, 15);

    // Once nothing plays it the clip is let go, and the next clip is likely to be made where it was.
    second.Object().Destroy();
    Run(0.5s);
    // The test's own hold goes after the device has had time to drop its one. A channel that still
    // took the new clip for the old would be heard at 1000 Hz.
    tone.reset();
    PlayLoop(&Spawn<AudioSource>(), Tone(500));
    EXPECT_NEAR(Hertz(), 500, 15);
}

TEST_F(Hearing, ALoopOfPhrasesStartsAtAnyButTheLastAndAOneShotAtItsStart) {
    const std::array hertz{500.0f, 1000.0f, 1500.0f};
    Signal phrases;
    for (std::size_t phrase = 0; phrase < hertz.size(); ++phrase) {
        // Phrase 0 begins at 0 s, 1 at 1 s and 2 at 2 s, each at its own pitch, so the pitch heard
        // at the start of a play tells which phrase it began with.
        phrases.Add(Sine(1, hertz[phrase]).Gain(0.5f), static_cast<float>(phrase));
    }
    const auto loop = std::make_shared<const AudioClip>(
        "Phrases", std::vector<ClipPtr>{MakeClip("Phrases", std::array{phrases})}, 1.0f);
    auto& source = Spawn<AudioSource>();
    std::vector<int> starts;
    for (int play = 0; play < 12; ++play) {
        PlayLoop(&source, loop);
        const float heard = Hertz();
        const auto nearest = std::ranges::min_element(hertz, {}, [heard](float h) { return std::abs(h - heard); });
        EXPECT_NEAR(heard, *nearest, 15);
        starts.push_back(static_cast<int>(nearest - hertz.begin()));
    }
    EXPECT_EQ(std::ranges::adjacent_find(starts), starts.end());
    EXPECT_EQ(std::set(starts.begin(), starts.end()).size(), 3);

    for (int play = 0; play < 4; ++play) {
        Play(&source, loop);
        EXPECT_NEAR(Hertz(), 500, 15);
    }
}

TEST_F(Hearing, AClipIsKeptOnlyOnTheDeviceOnceHeardAndSoundsAsItsSamplesSay) {
    Random dice(7);
    const ClipPtr hiss = StoreClip("Hiss", {Noise(dice, 1).Gain(0.3f)}, Storage::Compact);
    ASSERT_EQ(hiss->GetEncoding(), AudioClip::Encoding::MuLaw);
    // Its samples are taken before the first clip is played, as `GetStored` is null once that has
    // been heard. Both are then heard from a new source over the same frames, so their samples can
    // be compared one by one.
    const ClipPtr same = std::make_shared<const AudioClip>("Same", 1, hiss->Samples());
    const auto hear = [&](const ClipPtr& clip) {
        auto& source = Spawn<AudioSource>();
        PlayLoop(&source, clip);
        const Signal heard = Listen().left;
        source.Object().Destroy();
        Run(0.5s);
        return heard;
    };

    const Signal fromMuLaw = hear(hiss);
    EXPECT_EQ(hiss->GetStored(), nullptr);
    const Signal fromSamples = hear(same);
    ASSERT_EQ(fromMuLaw.samples.size(), fromSamples.samples.size());
    float difference = 0;
    for (std::size_t i = 0; i < fromMuLaw.samples.size(); ++i) {
        difference = std::max(difference, std::abs(fromMuLaw.samples[i] - fromSamples.samples[i]));
    }
    EXPECT_GT(fromSamples.Peak(), 0.1f);
    EXPECT_LT(difference, fromSamples.Peak() * 1e-3f);
    // What the device keeps is still played.
    EXPECT_GT(hear(hiss).Peak(), 0.1f);
}

TEST_F(Hearing, AClickShorterThanAFrameIsStillHeard) {
    Spawn<AudioSource>().PlayOneShot(Tone(1000, 0.005f));
    // Three frames are 50 ms, ten times the click, so for the game it is over before anything is
    // rendered.
    Step(3);
    EXPECT_GT(std::ranges::max(output.Render(0.05)), 0.1f);
}

/// Scenes with a steady tone of their own, or silent ones.
class SceneChanges : public SceneTest {
protected:
    struct Blueprint final : SceneBlueprint {
        explicit Blueprint(float tone) : hertz(tone) {}
        void Build(Runtime& runtime) const override {
            if (hertz > 0) {
                PlayLoop(&runtime.GetScene().Create("Radio").Add<AudioSource>(), Tone(hertz));
            }
        }
        float hertz;
    };

    SceneChanges() {
        for (const auto& [name, hertz] : {std::pair{"old", 300.0f}, std::pair{"quiet", 0.0f}, {"new", 2000.0f}}) {
            runtime.GetLoader().Register(name, [hertz] { return std::make_shared<Blueprint>(hertz); });
        }
        runtime.GetLoader().Load("old");
    }

    /// The loudness of each tenth of a second, in dB of full scale, while the game runs at its pace.
    std::vector<float> Listen(double seconds) {
        std::vector<float> tenths;
        std::vector<float> samples;
        for (int frame = 0; frame < std::lround(seconds / frameLength); ++frame) {
            Step();
            const std::vector<float> more = output.Render(frameLength);
            samples.insert(samples.end(), more.begin(), more.end());
        }
        // Twice the rate, as each moment has a left and a right sample. What is left over at the
        // end and falls short of a tenth is dropped.
        const std::size_t tenth = 2 * AudioMixer::OutputSampleRate / 10;
        for (std::size_t start = 0; start + tenth <= samples.size(); start += tenth) {
            float sum = 0;
            for (std::size_t i = start; i < start + tenth; ++i) {
                sum += samples[i] * samples[i];
            }
            // The added 1e-12 keeps complete silence at -120 dB, where the logarithm of zero would
            // give no finite level.
            tenths.push_back(10 * std::log10(sum / tenth + 1e-12f));
        }
        return tenths;
    }

    AudioOutput output{runtime, AudioOutput::Target::Memory};
};

TEST_F(SceneChanges, FadeTheOldSceneOutAndTheNewOneInWithoutACut) {
    const float steady = Listen(1).back();
    runtime.GetLoader().Load("quiet");
    const std::vector<float> going = Listen(2);
    // No tenth of a second falls by 30 dB from the one before, down to where it is as good as silent.
    const auto heard = [&](float decibels) { return std::max(decibels, steady - 60); };
    for (std::size_t i = 1; i < going.size(); ++i) {
        // Levels under `steady - 60` count as `steady - 60`, so a last drop from there into full
        // silence is not taken for a cut.
        EXPECT_LT(heard(going[i - 1]) - heard(going[i]), 30) << i;
    }
    EXPECT_LT(going.back(), steady - 60);

    runtime.GetLoader().Load("new");
    const std::vector<float> coming = Listen(1);
    EXPECT_LT(coming.front(), steady - 10);
    EXPECT_NEAR(coming.back(), steady, 1);
}

TEST_F(Hearing, AnEndlessClipPlaysOnWithoutAGapFromBlocksMadeAsItIsHeard) {
    const auto noise = [](Random& dice, float seconds) { return Noise(dice, seconds); };
    const ClipPtr hiss = EndlessClip("Hiss", {.strands = {{CrossFaded(noise, 1, 0.2f)}}, .decibels = -20});
    auto& source = Spawn<AudioSource>();
    PlayLoop(&source, hiss);
    // Far longer than the blocks that wait on the device.
    float quietest = 1;
    // Each turn renders 0.15 s, so this goes on for 12 s.
    for (int i = 0; i < 80; ++i) {
        quietest = std::min(quietest, Listen().left.Peak());
    }
    EXPECT_GT(quietest, 0.05f);
    source.Pause();
    Run(0.2s);
    EXPECT_LT(Listen().left.Peak(), 1e-3f);
    source.Resume();
    Run(0.2s);
    EXPECT_GT(Listen().left.Peak(), 0.05f);
}

TEST_F(Hearing, AnEndlessClipOutOfEarshotIsNotMadeUntilItIsHeardAgain) {
    // Atomic, as passages may be made on another thread, and shared, so the recipe can still count
    // if it outlives the test.
    auto passages = std::make_shared<std::atomic<int>>(0);
    const PassageRecipe counted = [passages](Random& dice) {
        ++*passages;
        return Passage{Noise(dice, 0.5f), 0.5f};
    };
    // Made once as it is ordered, to find its level.
    const ClipPtr hiss = EndlessClip("Hiss", {.strands = {{counted}}, .decibels = -20});
    auto& source = Spawn<AudioSource>(Vec3{0, 0, 50});
    source.spatialBlend = 1;
    source.maxDistance = 20;
    PlayLoop(&source, hiss);
    // Read once the clip has been measured and its play begun; while the source is 50 away and
    // reaches only 20, the count may not move. The 20 turns below render 3 s, enough for six
    // passages of half a second.
    const int measured = passages->load();
    for (int i = 0; i < 20; ++i) {
        EXPECT_LT(Listen().left.Peak(), 1e-3f);
    }
    EXPECT_EQ(passages->load(), measured);

    source.Object().SetPosition({0, 0, 2});
    Listen();
    EXPECT_GT(Listen().left.Peak(), 0.02f);
    EXPECT_GT(passages->load(), measured);
}

TEST_F(Hearing, OneAmbienceGivesWayToTheNextWithoutAGap) {
    const auto inside = std::make_shared<AmbienceProfile>(AmbienceProfile{.layers = {Tone(200)}});
    const auto outside = std::make_shared<AmbienceProfile>(AmbienceProfile{.layers = {Tone(3000)}});
    auto& player = Spawn<AmbiencePlayer>();
    player.SetActiveProfile(inside);
    Run(2s);
    EXPECT_NEAR(Hertz(), 200, 15);
    const float steady = Listen().left.Peak();

    player.SetActiveProfile(outside);
    // Eight rounds of 0.35 s follow the change for 2.8 s, and in none may the level dip to nine
    // tenths of what it was.
    for (int i = 0; i < 8; ++i) {
        Run(0.2s);
        EXPECT_GT(Listen().left.Peak(), steady * 0.9f);
    }
    EXPECT_NEAR(Hertz(), 3000, 15);
    EXPECT_EQ(runtime.Get<AudioMixer>().Voices().size(), 1);
}

TEST_F(Sources, AClipOfTakesPlaysEachOfThemInTurnAndNeverOneTwiceRunning) {
    Lifetime listening;
    std::vector<std::string> heard;
    runtime.Get<AudioMixer>().started.Add(
        listening, [&](const AudioSource& /*source*/, const AudioClip& clip) { heard.push_back(clip.name); });
    const auto sting = std::make_shared<const AudioClip>(
        "Sting",
        std::vector<ClipPtr>{SilentClip("Sting 1", 0.5f), SilentClip("Sting 2", 1.5f), SilentClip("Sting 3", 1)});
    // A clip made of takes is as long as its longest one and has no samples of its own to give.
    EXPECT_FLOAT_EQ(sting->Length(), 1.5f);
    EXPECT_THROW((void)sting->Samples(), std::logic_error);

    auto& source = Spawn<AudioSource>();
    for (int play = 0; play < 30; ++play) {
        play % 2 == 0 ? source.PlayOneShot(sting) : Play(&source, sting);
        Step();
    }

    // Has to hold before the rounds are walked: stepping by three meets `end()` exactly only when
    // the count divides by three.
    ASSERT_EQ(heard.size(), 30);
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    // Each round of three plays all three.
    for (auto round = heard.begin(); round != heard.end(); round += 3) {
        EXPECT_EQ(std::set(round, round + 3).size(), 3);
    }
}

TEST_F(Sources, AnAmbiencesIncidentsComeEachInTurnAndNeverTwiceRunning) {
    Lifetime listening;
    std::vector<std::string> heard;
    runtime.Get<AudioMixer>().started.Add(
        listening, [&](const AudioSource& /*source*/, const AudioClip& clip) { heard.push_back(clip.name); });
    const AmbienceProfile house{.incidents = {{.takes = {SilentClipMaker("Creak", 1)}},
                                              {.takes = {SilentClipMaker("Tap", 1)}},
                                              {.takes = {SilentClipMaker("Step", 1)}}},
                                .shortestLull = 1,
                                .longestLull = 2};
    Spawn<AmbiencePlayer>().SetActiveProfile(std::make_shared<AmbienceProfile>(house));

    Run(40s);

    // With 1 to 2 s from one incident to the next, 40 s holds 20 at the slowest, less one for the
    // edges, and 40 at the fastest.
    EXPECT_GE(heard.size(), 19);
    EXPECT_LE(heard.size(), 40);
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    for (auto round = heard.begin(); round + 3 <= heard.end(); round += 3) {
        EXPECT_EQ(std::set(round, round + 3).size(), 3);
    }
}

TEST_F(Sources, AnAmbiencesLayersSoundTogetherAndEachIncidentComesFromItsOwnPlace) {
    Lifetime listening;
    std::map<std::string, std::vector<Vec3>> places;
    // Notes where the source was as each clip started, under the clip's name, so a layer that
    // loops appears once.
    runtime.Get<AudioMixer>().started.Add(listening, [&](const AudioSource& source, const AudioClip& clip) {
        places[clip.name].push_back(source.Object().Position());
    });
    const AmbienceProfile house{
        .layers = {SilentClip("Air", 7), SilentClip("Wires", 5)},
        .incidents = {{.takes = {SilentClipMaker("Upstairs", 1), SilentClipMaker("Upstairs again", 1)},
                       .elevation = 60},
                      {.takes = {SilentClipMaker("Under the floor", 1)}, .elevation = -30},
                      {.takes = {SilentClipMaker("Train", 1)}, .bearing = 90}},
        .shortestLull = 1,
        .longestLull = 2};
    Spawn<AmbiencePlayer>().SetActiveProfile(std::make_shared<AmbienceProfile>(house));

    Run(40s);

    EXPECT_EQ(places["Air"].size(), 1);
    EXPECT_EQ(places["Wires"].size(), 1);
    EXPECT_GE(places["Upstairs"].size(), 2);
    EXPECT_GE(places["Upstairs again"].size(), 2);
    EXPECT_GE(places["Train"].size(), 2);
    for (const Vec3& place : places["Upstairs"]) {
        EXPECT_GT(place.y, 4);
    }
    for (const Vec3& place : places["Under the floor"]) {
        // A height of -3 at 30 degrees down means 6 away, as the sine of 30 degrees is 0.5. At 60
        // degrees up the same distance gives 5.2, over the 4 asked for above.
        EXPECT_NEAR(place.y, -3, 0.1f);
    }
    // Always off to the world's right.
    for (const Vec3& place : places["Train"]) {
        EXPECT_GT(place.x, 5);
    }
}

TEST_F(Sources, AnIncidentIsMadeOnlyInTheLullBeforeItAndLetGoOfOnceHeard) {
    // Shared with the making, which may still be under way when the test ends.
    struct Made {
        std::mutex mutex;
        // Weak, so that the list does not itself keep alive the takes that it is there to count.
        std::vector<std::weak_ptr<const AudioClip>> takes;
    };
    const auto made = std::make_shared<Made>();
    const ClipMaker creak = [made] {
        ClipPtr take = SilentClip("Creak", 1);
        const std::scoped_lock lock(made->mutex);
        made->takes.emplace_back(take);
        return take;
    };
    Spawn<AmbiencePlayer>().SetActiveProfile(std::make_shared<AmbienceProfile>(
        AmbienceProfile{.incidents = {{.takes = {creak}}}, .shortestLull = 2, .longestLull = 3}));

    std::ptrdiff_t mostHeld = 0;
    std::size_t madeCount = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step();
        const std::scoped_lock lock(made->mutex);
        mostHeld =
            std::max(mostHeld, std::ranges::count_if(made->takes, [](const auto& take) { return !take.expired(); }));
        madeCount = made->takes.size();
    }
    // In 30 s, with at most 3 s from one to the next, there is time for ten, less one for the
    // edges.
    EXPECT_GE(madeCount, 9);
    // The one that rings and the one that comes next, not every one that has been heard.
    EXPECT_LE(mostHeld, 2);
}

TEST_F(Sources, AnIncidentThatStillRingsStaysWhereItWasWhenTheNextComes) {
    // Each rings for 2.5 s and the next comes after 1 to 1.2 s, so two or three ring at a time.
    const AmbienceProfile house{
        .incidents = {{.takes = {SilentClipMaker("Creak", 2.5f)}}, {.takes = {SilentClipMaker("Tap", 2.5f)}}},
        .shortestLull = 1,
        .longestLull = 1.2f};
    Spawn<AmbiencePlayer>().SetActiveProfile(std::make_shared<AmbienceProfile>(house));

    std::map<std::uint64_t, Vec3> startedAt;
    int overlaps = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        int ringing = 0;
        for (const Voice& voice : runtime.Get<AudioMixer>().Voices()) {
            if (voice.isOneShot && !voice.IsOver()) {
                const Vec3 here = voice.source->Object().Position();
                // The first frame of a voice stores its place and compares it with itself; on
                // later frames `try_emplace` changes nothing and gives back the stored one. Going
                // by `id`, a source used again for another voice gets an entry of its own.
                EXPECT_THAT(here, IsNear(startedAt.try_emplace(voice.id, here).first->second));
                ++ringing;
            }
        }
        overlaps += ringing > 1 ? 1 : 0;
    }
    EXPECT_GT(overlaps, 0);
}

TEST(Synthesis, FiltersPassTheirOwnBandOnly) {
    const auto share = [](float hertz, const auto& filter) {
        // Each call makes its own tone, as the filter changes the one it is given; what comes back
        // is the peak that is left of it.
        Signal tone = Sine(0.3f, hertz).Swell();
        return filter(tone).Peak();
    };
    const auto low = [](Signal& tone) { return tone.LowPass(1000); };
    const auto high = [](Signal& tone) { return tone.HighPass(1000); };
    const auto band = [](Signal& tone) { return tone.BandPass(1000, 8); };

    for (const float passed : {share(100, low), share(7000, high), share(1000, band)}) {
        EXPECT_NEAR(passed, 1, 0.05f);
    }
    for (const float stopped : {share(7000, low), share(100, high), share(200, band), share(5000, band)}) {
        EXPECT_LT(stopped, 0.05f);
    }
}

TEST(Synthesis, ModesAndEchoesDieAwayInTheirOwnTime) {
    const Signal ring = Impulse().Resonate(std::array{Mode{440, 1}});
    const Signal echo = Sine(0.1f, 300).Swell().Reverb({5, 1, 12000, 0});
    for (const Signal& sound : {ring, echo}) {
        // Works on a copy, as `Shape` changes the signal, and silences what comes before
        // `seconds`, so the loudness is that of the rest.
        const auto from = [&](float seconds) { return Signal(sound).Shape({{seconds, 0}, {seconds, 1}}).Loudness(); };
        // Half a second lies between the two, and a decay of 60 dB in 1 s loses 30 of them in that
        // time.
        EXPECT_NEAR(20 * std::log10(from(0.7f) / from(0.2f)), -30, 5);
    }
}

} // namespace
