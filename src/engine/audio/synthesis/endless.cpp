#include "engine/audio/synthesis/endless.h"

#include "engine/core/maths.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

/// What each voice gives its device at a time.
constexpr float BlockSeconds = 2;
/// The strands' levels beside each other are found from this much of each, held steady.
constexpr float StrandSeconds = 30;
/// The level of the whole from this much, as it swells and sinks: as long as the loops it stands for were, so that its
/// loudest moments are as loud as theirs.
constexpr float MeasuredSeconds = 150;
/// Its level is measured this far under full scale, so that whatever its strands give has room.
constexpr float MeasuredScale = 1.0f / 64;
/// The shortest passage: anything less is a recipe that has lost its way.
constexpr float ShortestPassage = 0.05f;

constexpr float FullScale = std::numeric_limits<std::int16_t>::max();

/// Dice of their own for each ear and strand of a voice.
std::uint64_t SeedOf(std::uint64_t voice, std::size_t ear, std::size_t strand) {
    Random dice(voice ^ (0x51ed27f3ULL * (ear + 1)) ^ (0x9b1f5a2dc3ULL * (strand + 1)));
    dice.Bits();
    return dice.Bits();
}

/// A level that wanders, about `perSecond` times a second, in straight lines between points it draws as it goes.
class Wander {
public:
    Wander(Random& parent, float lowestShare, float perSecond, int raisedTo)
        : dice(parent.Fork()), lowest(lowestShare), rate(perSecond), power(raisedTo), from(Draw()), to(Draw()) {}

    /// At each sample in turn.
    float Next() {
        if (lowest >= 1) {
            return 1;
        }
        if (++along >= length) {
            along = 0;
            from = to;
            to = Draw();
            length = std::max<std::size_t>(1, SamplesIn(dice.Range(0.5f, 1.5f) / rate));
        }
        const float level = Lerp(from, to, static_cast<float>(along) / static_cast<float>(length));
        return power == 1 ? level : std::pow(level, static_cast<float>(power));
    }

private:
    float Draw() { return lowest >= 1 ? 1 : dice.Range(lowest, 1.0f); }

    Random dice;
    float lowest = 1;
    float rate = 0;
    int power = 1;
    float from = 1;
    float to = 1;
    std::size_t along = 0;
    std::size_t length = 1;
};

/// One strand of one ear of a voice: the passages made so far, from the first sample not yet given out, at the level
/// they will be heard at and held as 16-bit samples, which take half the room.
class Thread {
public:
    Thread(const Strand& strand, std::uint64_t seed, float strandGain)
        : recipe(&strand.recipe), dice(seed), gain(strandGain),
          wander(dice, strand.lowest, strand.perSecond, strand.power) {}

    /// Adds the next `count` samples to `into`.
    void AddTo(std::span<float> into, bool wanders) {
        while (ahead < into.size()) {
            Random passageDice = dice.Fork();
            Passage passage = (*recipe)(passageDice, static_cast<float>(given + ahead) / SamplesPerSecond);
            if (passage.next < ShortestPassage) {
                throw std::logic_error("A passage of an endless sound has to lead somewhere");
            }
            made.resize(std::max(made.size(), ahead + passage.sound.samples.size()));
            for (std::size_t i = 0; i < passage.sound.samples.size(); ++i) {
                const float sum = static_cast<float>(made[ahead + i]) + passage.sound.samples[i] * gain * FullScale;
                made[ahead + i] = static_cast<std::int16_t>(std::lround(std::clamp(sum, -FullScale, FullScale)));
            }
            ahead += SamplesIn(passage.next);
        }
        const std::size_t count = into.size();
        made.resize(std::max(made.size(), count));
        for (std::size_t i = 0; i < count; ++i) {
            into[i] += static_cast<float>(made[i]) / FullScale * (wanders ? wander.Next() : 1);
        }
        made.erase(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(count));
        ahead -= count;
        given += count;
    }

private:
    const PassageRecipe* recipe;
    Random dice;
    float gain = 1;
    Wander wander;
    std::vector<std::int16_t> made;
    /// Where the next passage begins, after what has been given out.
    std::size_t ahead = 0;
    std::size_t given = 0;
};

/// What a voice has made of its strands, at `level`, before its ceiling.
class Weave {
public:
    Weave(const EndlessSound& sound, std::span<const float> strandGains, float level, std::uint64_t seed, int ears)
        : bleed(sound.bleed) {
        for (std::size_t ear = 0; ear < static_cast<std::size_t>(ears); ++ear) {
            threads.emplace_back();
            for (std::size_t strand = 0; strand < sound.strands.size(); ++strand) {
                threads.back().emplace_back(sound.strands[strand], SeedOf(seed, ear, strand),
                                            strandGains[strand] * level);
            }
        }
    }

    std::vector<Signal> Next(std::size_t count, bool wanders) {
        std::vector<Signal> ears(threads.size());
        for (std::size_t ear = 0; ear < threads.size(); ++ear) {
            ears[ear].samples.resize(count);
            for (Thread& thread : threads[ear]) {
                thread.AddTo(ears[ear].samples, wanders);
            }
        }
        if (ears.size() == 2) {
            for (std::size_t i = 0; i < count; ++i) {
                const float left = ears[0].samples[i];
                ears[0].samples[i] += ears[1].samples[i] * bleed;
                ears[1].samples[i] += left * bleed;
            }
        }
        return ears;
    }

private:
    float bleed = 0;
    std::vector<std::vector<Thread>> threads;
};

class Stream final : public ClipStream {
public:
    Stream(std::shared_ptr<const EndlessSound> endless, std::span<const float> strandGains, float level,
           std::uint64_t seed)
        : sound(std::move(endless)), weave(*sound, strandGains, level, seed, sound->channels) {}

    std::vector<std::int16_t> Next() override {
        std::vector<Signal> ears = weave.Next(SamplesIn(BlockSeconds), true);
        const std::size_t count = ears.size();
        std::vector<std::int16_t> block(count * ears.front().samples.size());
        for (std::size_t ear = 0; ear < count; ++ear) {
            ears[ear].Limit(sound->ceiling);
            for (std::size_t i = 0; i < ears[ear].samples.size(); ++i) {
                block[i * count + ear] =
                    static_cast<std::int16_t>(std::clamp(ears[ear].samples[i], -1.0f, 1.0f) * FullScale);
            }
        }
        return block;
    }

private:
    std::shared_ptr<const EndlessSound> sound;
    Weave weave;
};

/// The loudest that the first `seconds` of a voice of one ear of these strands come to.
float Loudest(const EndlessSound& sound, std::span<const float> strandGains, float seconds, bool wanders) {
    Weave weave(sound, strandGains, MeasuredScale, 0, 1);
    float loudest = 0;
    for (float time = 0; time < seconds; time += BlockSeconds) {
        loudest = std::max(loudest, weave.Next(SamplesIn(BlockSeconds), wanders).front().Loudness());
    }
    return loudest / MeasuredScale;
}

} // namespace

PassageRecipe CrossFaded(std::function<Signal(Random&, float)> recipe, float seconds, float overlap) {
    return CrossFadedInTime(
        [recipe = std::move(recipe)](Random& dice, float length, float /*from*/) { return recipe(dice, length); },
        seconds, overlap);
}

PassageRecipe CrossFadedInTime(std::function<Signal(Random&, float, float)> recipe, float seconds, float overlap) {
    return [recipe = std::move(recipe), seconds, overlap](Random& dice, float from) {
        Signal sound = recipe(dice, seconds + overlap, from);
        sound.samples.resize(SamplesIn(seconds + overlap));
        const std::size_t fade = SamplesIn(overlap);
        const std::size_t length = sound.samples.size();
        for (std::size_t i = 0; i < fade; ++i) {
            // A quarter turn of a sine in, and of a cosine out: the squares of the two always add up to one.
            const float angle = Pi / 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
            sound.samples[i] *= std::sin(angle);
            sound.samples[length - fade + i] *= std::cos(angle);
        }
        return Passage{std::move(sound), seconds};
    };
}

ClipPtr EndlessClip(std::string name, EndlessSound endless) {
    if (endless.strands.empty() || endless.channels < 1 || endless.channels > 2) {
        throw std::invalid_argument(name + " is no sound that can be made");
    }
    // Each strand to its own level, and then the whole to the sound's.
    std::vector<float> gains;
    for (const Strand& strand : endless.strands) {
        const float alone = endless.strands.size() == 1
                                ? 1
                                : Loudest(EndlessSound{.strands = {strand}}, std::array{1.0f}, StrandSeconds, false);
        gains.push_back(alone > 1000 * Hush ? GainOf(strand.decibels) / alone : 0);
    }
    const float together = Loudest(endless, gains, MeasuredSeconds, true);
    const float level = together > 1000 * Hush ? GainOf(endless.decibels) / together : 0;
    const auto sound = std::make_shared<const EndlessSound>(std::move(endless));
    return std::make_shared<const AudioClip>(
        std::move(name), sound->channels, AudioClip::SampleRate,
        [sound, gains, level](std::uint64_t seed) { return std::make_unique<Stream>(sound, gains, level, seed); });
}
