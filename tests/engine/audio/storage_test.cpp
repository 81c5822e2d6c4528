#include "engine/audio/synthesis/generators.h"
#include "engine/audio/synthesis/storage.h"

#include <gtest/gtest.h>

namespace {

TEST(MuLaw, EverySampleTakesTheNearestOfTheLevels) {
    std::vector<int> levels;
    for (int code = 0; code < 256; ++code) {
        levels.push_back(MuLaw::Decode(static_cast<std::uint8_t>(code)));
    }
    EXPECT_EQ(*std::ranges::min_element(levels), -*std::ranges::max_element(levels));
    for (int sample = -32768; sample < 32768; sample += 5) {
        const int kept = MuLaw::Decode(MuLaw::Encode(static_cast<std::int16_t>(sample)));
        for (const int level : levels) {
            ASSERT_LE(std::abs(kept - sample), std::abs(level - sample)) << sample;
        }
    }
}

float Decibels(float ratio) {
    return 20 * std::log10(ratio);
}

/// How far a clip, as a device plays it, strays from what it was made from.
float ErrorDecibels(const AudioClip& clip, const Signal& made) {
    const Signal heard = ChannelOf(clip, 0);
    EXPECT_EQ(heard.samples.size(), made.samples.size());
    double error = 0;
    double whole = 0;
    for (std::size_t i = 0; i < std::min(heard.samples.size(), made.samples.size()); ++i) {
        error += std::pow(heard.samples[i] - made.samples[i], 2);
        whole += std::pow(made.samples[i], 2);
    }
    return Decibels(static_cast<float>(std::sqrt(error / whole)));
}

TEST(CompactClips, AreAsSmallAsTheyCanBeWithoutBeingHeard) {
    Random dice(5);
    const Signal hiss = Noise(dice, 4).Gain(0.1f);
    const Signal hum = Signal(Sine(4, 150)).Layer(Sine(4, 225), -6).Level(-40);
    const Signal whistle = Sine(4, 7000).Level(-45);
    const struct {
        const char* name;
        const Signal& sound;
        bool loops;
        int rate;
        AudioClip::Encoding encoding;
    } cases[] = {
        // Its steps lie under it in every band.
        {"hiss", hiss, false, AudioClip::SampleRate, AudioClip::Encoding::MuLaw},
        // But they would come round with a loop as short as this.
        {"hiss loop", hiss, true, AudioClip::SampleRate, AudioClip::Encoding::Linear16},
        // A quiet tone would be heard through its steps. Nothing of this one is heard above 400 Hz, nor of this one
        // above the band of 7 kHz, which ends at 8 kHz: each keeps a rate whose edge lies a fifth over that.
        {"hum", hum, true, 1000, AudioClip::Encoding::Linear16},
        {"whistle", whistle, false, 20250, AudioClip::Encoding::Linear16},
    };
    for (const auto& [name, sound, loops, rate, encoding] : cases) {
        SCOPED_TRACE(name);
        const ClipPtr clip = StoreClip(name, {sound}, Storage::Compact, loops);
        EXPECT_EQ(clip->Rate(), rate);
        EXPECT_EQ(clip->GetEncoding(), encoding);
        EXPECT_LT(ErrorDecibels(*clip, sound), encoding == AudioClip::Encoding::MuLaw ? -30 : -45);

        const ClipPtr exact = StoreClip(name, {sound}, Storage::Exact);
        EXPECT_EQ(exact->Rate(), AudioClip::SampleRate);
        EXPECT_EQ(exact->GetEncoding(), AudioClip::Encoding::Linear16);
    }
}

TEST(CompactClips, ALoopAtALowerRateStillLeadsIntoItsStart) {
    // At its height where it comes round, where a cut would show most.
    Signal hum = Sine(2, 100).Level(-30);
    std::ranges::rotate(hum.samples, hum.samples.begin() + static_cast<std::ptrdiff_t>(SamplesIn(0.0025f)));
    const ClipPtr clip = StoreClip("Hum", {hum}, Storage::Compact, true);
    ASSERT_LT(clip->Rate(), AudioClip::SampleRate);
    const std::vector<std::int16_t> samples = clip->Samples();
    // Its ends are as whole as its middle: a period in, and a period before the end, it is the same.
    const auto period = static_cast<std::size_t>(clip->Rate() / 100);
    for (const std::size_t end : {std::size_t{0}, samples.size() - 1}) {
        const std::size_t inside = end == 0 ? period : end - period;
        EXPECT_NEAR(samples[end], samples[inside], std::abs(samples[inside]) * 0.01 + 2) << end;
    }

    // One sample longer, it would come out a fraction of a sample short at any lower rate, and so keeps its own.
    hum.samples.push_back(hum.samples.front());
    const ClipPtr odd = StoreClip("Odd hum", {hum}, Storage::Compact, true);
    EXPECT_EQ(odd->Rate(), AudioClip::SampleRate);
    EXPECT_EQ(odd->Frames(), hum.samples.size());
}

} // namespace
