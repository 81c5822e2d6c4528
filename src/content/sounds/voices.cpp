/*
 * Builds voices and instruments out of raw sources: noise, saws, pulses and struck resonances.
 * Anything with a mouth goes through a bank of three moving band-pass filters, either gliding once
 * between two vowels or cut into random syllables. Overtones come from the source and the vowel
 * from the filters, so one mouth serves breath, scream and whisper alike. The `dice` are drawn
 * from as the sounds are built, so adding or moving a draw changes the sounds made after it.
 */
#include "content/sounds/voices.h"

#include "content/sounds/foley.h"
#include "engine/core/maths.h"

namespace Content {
namespace {

using Mouth = std::array<std::vector<Contour::Point>, std::tuple_size_v<Vowel>>;

// Adds one point to each resonance's curve. It only appends, so both callers add their vowels in
// order of time.
void Form(Mouth& mouth, float seconds, const Vowel& vowel) {
    for (std::size_t i = 0; i < vowel.size(); ++i) {
        mouth.at(i).push_back({seconds, vowel.at(i)});
    }
}

// The bands work side by side: each filters its own copy of `source`, because filtering in a row
// would leave next to nothing. The higher ones are sharper and quieter.
Signal Through(const Mouth& mouth, const Signal& source) {
    constexpr std::array sharpness{5.0f, 8.0f, 10.0f};
    constexpr std::array decibels{0.0f, -3.0f, -9.0f};
    Signal voice;
    for (std::size_t i = 0; i < mouth.size(); ++i) {
        voice.Layer(Signal(source).BandPass(Contour(mouth.at(i)), sharpness.at(i)), decibels.at(i));
    }
    return voice;
}

/// Cuts a steady `source` into syllables, some of which begin with a hiss.
Signal Spoken(Random& dice, const Signal& source, float hissDecibels) {
    constexpr std::array vowels{Vowels::Ah, Vowels::Eh, Vowels::Ee, Vowels::Oh, Vowels::Oo};
    Mouth mouth;
    std::vector<Contour::Point> stress{{0, 0}};
    Signal hisses;
    for (float time = 0; time < source.Seconds();) {
        const float length = dice.Range(0.12f, 0.3f);
        const float weight = dice.Range(0.45f, 1.0f);
        // The vowel is reached in mid-syllable, so the mouth is always on its way between two. A
        // syllable of 0.2 s at 1 s peaks at 1.06, has its vowel at 1.1, is down to 80% at 1.14 and
        // ends at 1.2.
        Form(mouth, time + length * 0.5f, dice.Pick(vowels));
        stress.push_back({time + length * 0.3f, weight});
        stress.push_back({time + length * 0.7f, weight * 0.8f});
        // Half of the syllables end in silence, and the others run on into the next.
        stress.push_back({time + length, dice.Chance(0.5f) ? 0 : 0.3f});
        if (dice.Chance(0.3f)) {
            hisses.Add(Noise(dice, 0.11f).BandPass(dice.Range(3200.0f, 6000.0f), 3).Swell(), time - 0.06f);
        }
        time += length;
    }
    // The hisses join last, because the mouth would colour them and the stress would mute them
    // between syllables.
    return Through(mouth, source).Shape(Contour(stress)).Fade(0, 0.15f).Level(0).Layer(hisses, hissDecibels);
}

// 12 semitones give 2, and -12 give 0.5.
float Ratio(float semitones) {
    return std::exp2(semitones / 12);
}

} // namespace

Signal Mouthed(const Signal& source, const Vowel& from, const Vowel& to) {
    Mouth mouth;
    Form(mouth, 0, from);
    Form(mouth, source.Seconds(), to);
    return Through(mouth, source);
}

Vowel Between(Random& dice, const Vowel& one, const Vowel& other) {
    constexpr float off = 0.07f;
    const float share = dice.Value();
    Vowel vowel{};
    for (std::size_t i = 0; i < vowel.size(); ++i) {
        // One share moves all three resonances together, and then each strays by up to 7% on its
        // own. Half way from Oh to Ah the first is 640 Hz, which ends up between 595 and 685.
        vowel.at(i) = Lerp(one.at(i), other.at(i), share) * dice.Range(1 - off, 1 + off);
    }
    return vowel;
}

Signal BreathIn(Random& dice, float seconds) {
    const Vowel from = Between(dice, Vowels::Oh, Vowels::Ah);
    return Mouthed(Noise(dice, seconds), from, Between(dice, Vowels::Eh, Vowels::Ee)).HighPass(600).Swell(0.75f);
}

Signal BreathOut(Random& dice, float seconds) {
    // Something is loose in the throat.
    Signal air = Noise(dice, seconds).Level(0).Layer(Pulses(dice, seconds, {{0, 62}, {seconds, 34}}, 0.25f), -1);
    const Vowel from = Between(dice, Vowels::Ah, Vowels::Eh);
    return Mouthed(air, from, Between(dice, Vowels::Oh, Vowels::Oo)).Swell(0.2f);
}

Signal Scream(Random& dice, float seconds, const Contour& hertz) {
    const Contour pitch = hertz * Contour::Wandering(dice, seconds, 45, 0.95f, 1.05f);
    // A flutter too fast to count and too slow to be a pitch is what makes a scream alarm.
    Signal throat = Saw(seconds, pitch).Tremolo(Contour::Wandering(dice, seconds, 8, 45, 110), 0.85f).Level(0);
    // An octave below, coming and going, as a voice does when it cracks.
    throat.Layer(Saw(seconds, pitch * 0.5f).Shape(Contour::Wandering(dice, seconds, 6, 0, 1)), -6);
    throat.Layer(Noise(dice, seconds), -7);
    return Mouthed(throat, {980, 1750, 3300}, {840, 1300, 2900}).Drive(4);
}

Signal Murmur(Random& dice, float seconds, float hertz) {
    const Contour falling{{0, hertz * 1.15f}, {seconds, hertz * 0.85f}};
    return Spoken(dice, Saw(seconds, falling * Contour::Wandering(dice, seconds, 6, 0.88f, 1.14f)), -14);
}

Signal Whisper(Random& dice, float seconds) {
    return Spoken(dice, Noise(dice, seconds), -3).HighPass(700);
}

Signal Strings(Random& dice, float seconds, const Contour& hertz, int players, float semitones) {
    Signal section;
    for (int player = 0; player < players; ++player) {
        // Each player draws from a slice of the spread, so they cannot all bunch together: of four
        // over 2 semitones, the first lies within 0 to 0.5 and the last within 1.5 to 2.
        const float own = Ratio(semitones * (static_cast<float>(player) + dice.Value()) / static_cast<float>(players));
        section.Add(Saw(seconds, hertz * Contour::Wandering(dice, seconds, 9, own * 0.992f, own * 1.008f)));
    }
    return section.LowPass(3600, 1.3f);
}

Signal PianoNote(Random& dice, float hertz, float seconds) {
    constexpr int partials = 9;
    std::vector<Mode> modes;
    for (int partial = 1; partial <= partials; ++partial) {
        // A stiff string's partials lie sharp, and the two strings of a note beat against each other.
        const auto times = static_cast<float>(partial);
        // At 100 Hz the ninth partial lies at 936 Hz instead of 900, and dies away in a third of
        // the time.
        const Mode mode{hertz * times * (1 + 0.0005f * times * times), seconds / std::sqrt(times),
                        dice.Range(0.5f, 1.0f) / std::pow(times, 0.7f)};
        modes.push_back(mode);
        // At 440 Hz the first partials beat about one to three times a second.
        modes.push_back({mode.hertz * dice.Range(1.002f, 1.007f), mode.decaySeconds, mode.gain});
    }
    return Impulse().Resonate(modes).Level(0).Layer(Strike(dice, Stuffs::Plywood, Blow::Padded), -16);
}

Signal Drum(Random& dice, float hertz, float seconds) {
    const Stuff skin{hertz * 1.6f, hertz * 14, 10, seconds * 0.6f, -3};
    return Thump(hertz, seconds).Level(-4).Layer(Strike(dice, skin, 4000), 0).Drive(2);
}

Signal Heartbeat() {
    // Driven, so that it has overtones that a phone can play.
    return Thump(58, 0.22f).Add(Thump(70, 0.16f), 0.15f, 0.7f).Drive(3).LowPass(420);
}

// 0 gives 440 Hz, and -12 gives 220.
float Note(float semitones) {
    return 440 * Ratio(semitones);
}

} // namespace Content
