#include "content/sounds/foley.h"
#include "content/sounds/orders.h"
#include "content/sounds/voices.h"

namespace Content {
namespace {

/// 150 to the minute: a frightened pulse.
constexpr float Beat = 0.4f;
constexpr int ChaseBeats = 16;
constexpr float ChaseSeconds = Beat * ChaseBeats;
/// The loop plays its phrase this many times, each time afresh.
constexpr int ChasePasses = 3;
constexpr float ChaseLoopSeconds = ChaseSeconds * ChasePasses;
constexpr float JumpscareSeconds = 2.4f;
constexpr int ChaseStartTakes = 4;
constexpr int JumpscareTakes = 3;
constexpr int ArrivalTakes = 4;

/// His throat, which is longer than a man's.
constexpr Vowel Deep{480, 820, 1900};
constexpr Vowel Deeper{330, 640, 1700};

/// A forearm on the bottom of a piano, with a drum and a sheet of steel, never on quite the same keys.
Signal Crash(Random& dice, float seconds) {
    Signal crash = Drum(dice, dice.Range(42.0f, 54.0f), seconds * 0.5f).Level(0);
    crash.Layer(Strike(dice, Stuffs::SheetSteel), -4);
    const float shift = static_cast<float>(dice.Range(-3, 4));
    for (const float note : {-36.0f, -35.0f, -30.0f, -23.0f}) {
        crash.Layer(PianoNote(dice, Note(note + shift), seconds), dice.Range(-8.0f, -5.0f));
    }
    return crash.Level(0);
}

/// The air is sucked in, and everything lands at once: hard, but on a swell rather than out of nothing.
Signal ChaseStart(Random& dice) {
    constexpr float drawn = Sounds::Stalker::ChaseRiseSeconds;
    // Rising all the way into the hit, with no breath between.
    const Contour sucked{{0, 0}, {drawn * 0.7f, 0.25f}, {drawn, 1}};
    Signal sound = Noise(dice, drawn).BandPass({{0, 700}, {drawn, 4500}}, 1.5f).Shape(sucked).Level(-8);
    sound.Layer(Noise(dice, drawn).LowPass(900).Shape(sucked * sucked), -6);
    Signal hit = Crash(dice, 2.2f);
    // Each take bends its strings and his cry its own way.
    const float bend = dice.Range(0.8f, 1.25f);
    const float cry = dice.Range(0.8f, 1.2f);
    hit.Layer(Strings(dice, 1.5f, {{0, 700 * bend}, {1.5f, 1350 * bend * dice.Range(0.85f, 1.15f)}}, 6, 5)
                  .Tremolo(dice.Range(10.0f, 15.0f), 0.6f)
                  .Fade(0.02f, 0.9f),
              -1);
    hit.Layer(Scream(dice, 1.1f, {{0, 330 * cry}, {dice.Range(0.18f, 0.32f), 560 * cry}, {1.1f, 380 * cry}})
                  .Swell(0.2f)
                  .LowPass(2400),
              -3, dice.Range(0.06f, 0.14f));
    return sound.Layer(hit, 0, drawn).Reverb(Spaces::Void);
}

/// Mostly three, three and two, so that it is always stumbling forward, and now and then it trips another way; a fill
/// leads round to the start.
Signal ChaseDrums(Random& dice) {
    constexpr std::array<std::array<int, 3>, 4> groupings{{{3, 3, 2}, {3, 3, 2}, {3, 2, 3}, {2, 3, 3}}};
    constexpr int eighths = ChaseBeats * 2;
    Signal drums;
    for (int bar = 0; bar < eighths / 8; ++bar) {
        int eighth = bar * 8;
        for (const int group : dice.Pick(groupings)) {
            for (int stroke = 0; stroke < group; ++stroke, ++eighth) {
                const float time = static_cast<float>(eighth) * Beat / 2;
                if (stroke == 0) {
                    drums.Layer(Drum(dice, 62, 0.45f), dice.Range(-2.0f, 0.0f), time);
                } else if (!dice.Chance(0.3f)) {
                    drums.Layer(Drum(dice, 120, 0.16f), dice.Range(-12.0f, -8.0f), time);
                }
            }
        }
        drums.Layer(Strike(dice, Stuffs::Pipe), -5, static_cast<float>(eighth - 2) * Beat / 2);
    }
    for (int eighth = eighths - 4; eighth < eighths; ++eighth) {
        drums.Layer(Drum(dice, 150, 0.14f), -5, static_cast<float>(eighth) * Beat / 2 + Beat / 4);
    }
    return drums;
}

/// Two notes a semitone apart, sawn at.
Signal ChaseBass(Random& dice) {
    constexpr std::array figure{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 6.0f};
    Signal bass;
    for (std::size_t eighth = 0; eighth < std::size_t{ChaseBeats} * 2; ++eighth) {
        Signal stroke = Strings(dice, Beat / 2, Note(figure.at(eighth % figure.size()) - 29), 2, 0.3f);
        stroke.LowPass({{0, 2200}, {Beat / 2, 350}}, 2).Drive(3).Fade(0.005f, 0.08f);
        bass.Add(stroke, static_cast<float>(eighth) * Beat / 2, dice.Range(0.6f, 1.0f));
    }
    return bass;
}

/// Sections twice the phrase's length, one starting with each phrase: as one fades in an octave below, the one before
/// fades out above, and the pitch seems to climb for ever.
Signal EndlessClimb(Random& dice) {
    constexpr float seconds = ChaseSeconds * 2;
    const Contour climb = Contour::Traced(seconds, [](float time) { return 440 * std::exp2(time / ChaseSeconds); });
    Signal sections;
    for (int pass = 0; pass < ChasePasses; ++pass) {
        // Bowed in sixteenths, by players who do not quite keep time.
        const Contour bowing = Contour::Wandering(dice, seconds, 1, 3.7f / Beat, 4.3f / Beat);
        sections.Add(Strings(dice, seconds, climb, 4, 2).Tremolo(bowing, 0.7f).Swell(), ChaseSeconds * pass);
    }
    return sections;
}

Signal Phrases(Random& dice, Signal (*phrase)(Random&)) {
    Signal phrases;
    for (int pass = 0; pass < ChasePasses; ++pass) {
        phrases.Add(phrase(dice), ChaseSeconds * pass);
    }
    return phrases;
}

/// A step on each beat, the one foot landing late and hard, the other early, as if he were lame in it.
Signal Running(Random& dice) {
    Signal feet;
    for (int beat = 0; beat < ChaseBeats * ChasePasses; ++beat) {
        const bool isLame = beat % 2 == 1;
        const float time = static_cast<float>(beat) * Beat + (isLame ? dice.Range(0.04f, 0.11f) : 0);
        Signal fall = Thump(dice.Range(44.0f, 56.0f), 0.2f).Level(0);
        fall.Layer(Strike(dice, Stuffs::Floorboard, Blow::Padded), -5).Layer(Rustle(dice, 0.12f, 1700, 3000), -9);
        feet.Layer(fall, isLame ? 0 : dice.Range(-5.0f, -3.0f), time);
        // His coat, which is too big for him.
        feet.Layer(Swish(dice, dice.Range(0.2f, 0.3f), dice.Range(350.0f, 500.0f), dice.Range(900.0f, 1400.0f)), -8,
                   time + 0.05f);
    }
    return feet;
}

/// A breath on every stride: too deep, and it catches in his throat.
Signal Rasping(Random& dice) {
    Signal breath;
    for (int stride = 0; stride < ChaseBeats * ChasePasses / 2; ++stride) {
        const float time = static_cast<float>(stride) * 2 * Beat;
        const float out = Beat * dice.Range(0.9f, 1.1f);
        const Signal croak = Pulses(dice, out, {{0, dice.Range(40.0f, 55.0f)}, {out, 22}}, 0.15f);
        Signal exhale = BreathOut(dice, out).Level(0);
        exhale.Layer(Mouthed(croak, Between(dice, Deep, Vowels::Ah), Between(dice, Deeper, Deep)).Swell(0.3f), -2);
        // Now and then he holds it, listening.
        if (!dice.Chance(0.12f)) {
            breath.Layer(exhale, dice.Range(-4.0f, 0.0f), time);
            breath.Layer(BreathIn(dice, Beat * dice.Range(0.55f, 0.8f)), -4, time + out + 0.05f);
        }
    }
    return breath.LowPass(3500);
}

/// The music, and under it the man himself, heard from where he is.
Signal Chase(Random& dice) {
    Signal music = Phrases(dice, ChaseDrums).Level(0).Layer(Phrases(dice, ChaseBass), -5);
    music.Layer(EndlessClimb(dice), -6).Reverb({7, 1.1f, 4000, -10});
    Signal him = Running(dice).Level(0).Layer(Rasping(dice), -2);
    return music.Layer(him, -1).Wrap(ChaseLoopSeconds).Drive(1.5f);
}

/// How one take of the jumpscare screams, in both ears.
struct Shriek {
    /// Of its pitch.
    float pitch = 1;
    /// When the voice cracks.
    float breaks = 0;
    /// How high it climbs before it does.
    float climb = 0;
};

constexpr std::array<Shriek, 3> Shrieks{{{1, 1.05f, 1.1f}, {0.87f, 1.3f, 1.18f}, {1.14f, 0.85f, 1.06f}}};

/// After an instant in which the chase has stopped and he draws breath, a blow, and out of it a scream that swells,
/// cracks, catches and gives out as the tape is dragged to a stop.
Signal Jumpscare(Random& dice, int take) {
    constexpr float seconds = JumpscareSeconds;
    constexpr float held = 0.07f;
    const Shriek& shriek = Shrieks.at(static_cast<std::size_t>(take) % Shrieks.size());
    const float pitch = shriek.pitch;
    const float cracked = shriek.breaks;
    const Contour dragged{
        {0, 0.75f * pitch},    {0.07f, pitch}, {cracked, shriek.climb * pitch}, {cracked + 0.08f, 0.8f * pitch},
        {1.7f, 0.95f * pitch}, {seconds, 0.2f}};
    // From under the blow up to the crack, where it all but fails, and catches again before it dies.
    const Contour breaking{
        {0, 0.3f},    {cracked * 0.8f, 1}, {cracked, 1}, {cracked + 0.06f, 0.3f}, {cracked + 0.2f, 0.85f},
        {1.8f, 0.6f}, {seconds, 0.15f}};
    Signal sound = Scream(dice, seconds, dragged * 880).Level(0);
    sound.Layer(Scream(dice, seconds, dragged * 1230), -3).Layer(Scream(dice, seconds, dragged * 140), -3);
    sound.Layer(Strings(dice, seconds, dragged * 1700, 5, 6), -6).Shape(breaking);
    // The blow is a knock out of which the scream comes, not a wall: the crash and the weight stay under it, so that
    // nothing of it has to be rounded off to keep it under full scale.
    sound.Layer(Sparks(dice, seconds), -12).Layer(Crash(dice, 1.8f), -3).Layer(Noise(dice, 0.4f).Decay(), -5);
    // And a chest that roars under the scream, so that it fills the ears as the chase did and then some.
    sound.Layer(Scream(dice, seconds, dragged * 70).LowPass(400).Shape(breaking), -4).Layer(Thump(36, 1.4f), -9);
    sound.Drive(2.5f).LowPass({{1.6f, 8000}, {seconds, 500}}).Wrap(seconds).Fade(0.002f, 0.35f);
    return BreathIn(dice, held).Level(-30).Add(sound, held);
}

Signal SuddenFace(Random& dice) {
    Signal sound = Strings(dice, 1.2f, 990, 6, 7).Decay(0.008f).Level(0).Layer(Crash(dice, 1.4f), -1);
    return sound.Reverb(Spaces::Void);
}

/// The air is drawn in, and a thin note is left hanging.
Signal Glimpse(Random& dice) {
    Signal sound = Strike(dice, Stuffs::SheetSteel).Reverse().Level(-5);
    const float seen = sound.Seconds();
    sound.Layer(Drum(dice, 44, 1.3f), 0, seen).Layer(Strings(dice, 2.4f, 1850, 4, 1.5f).Decay(0.03f), -4, seen);
    return sound.Reverb(Spaces::Void);
}

/// A low drone that opens, and from halfway a high note that breathes in and out over it, as the heart nears. Each ear
/// is its own take, so that it stands around the listener rather than in the middle of the head.
Signal Dread(Random& dice) {
    constexpr float seconds = 20;
    constexpr float high = 10;
    Signal sound = Strings(dice, seconds, 55, 3, 1).LowPass({{0, 160}, {seconds, 800}}, 2).Fade(6, 2).Level(0);
    // Sung through a closed mouth and dark, with air around it, rather than bowed bare.
    const Contour rising{{0, 1100}, {high, 1300}};
    const Contour breathing = Contour::Wandering(dice, high, 0.35f, 0.25f, 1);
    Signal pad = Mouthed(Strings(dice, high, rising, 3, 0.5f).LowPass(1800), Vowels::Oo, Vowels::Oh).Level(0);
    pad.Layer(Noise(dice, high).BandPass(rising, 6), -8).Shape(breathing).Swell(0.85f);
    sound.Layer(pad, -11, high);
    for (float time = 6; time < seconds - 1.5f;) {
        const float nearness = time / seconds;
        sound.Layer(Heartbeat(), 16 * nearness - 16, time);
        time += 1.5f - nearness;
    }
    return sound;
}

/// Too slow, and with a chest too long to be a man's. No two breaths alike, and now and then he sniffs the air. It is
/// all that is heard over a death, and never comes round, however long anyone looks at one; and it slows and hurries
/// from one passage to the next, so that it never settles into a beat.
Passage Breathing(Random& dice) {
    constexpr float seconds = 12;
    const float pace = dice.Range(0.8f, 1.25f);
    Signal sound;
    float time = 0;
    while (time < seconds) {
        if (dice.Chance(0.15f)) {
            for (int sniff = dice.Range(2, 5); sniff > 0; --sniff) {
                sound.Layer(BreathIn(dice, dice.Range(0.18f, 0.3f)), dice.Range(-9.0f, -6.0f), time);
                time += dice.Range(0.25f, 0.4f);
            }
            time += dice.Range(0.3f, 0.8f);
        }
        const float in = dice.Range(1.0f, 1.6f) * pace;
        const float out = dice.Range(1.5f, 2.3f) * pace;
        const float strength = dice.Range(-4.0f, 0.0f);
        sound.Layer(BreathIn(dice, in), strength - 5, time).Layer(BreathOut(dice, out), strength, time + in + 0.1f);
        if (dice.Chance(0.7f)) {
            const float rattle = dice.Range(1.2f, 1.9f);
            const Signal croak =
                Pulses(dice, rattle, {{0, dice.Range(38.0f, 50.0f)}, {rattle, dice.Range(11.0f, 16.0f)}}, 0.12f);
            // Mostly it falls, as the breath runs out; now and then it rises, or holds.
            const Vowel from = Between(dice, Deep, Vowels::Ah);
            const Vowel to = Between(dice, Deeper, dice.Chance(0.3f) ? Vowels::Oh : Deep);
            sound.Layer(Mouthed(croak, from, to).Swell(0.3f), strength - 3, time + in + 0.3f);
        }
        time += in + out + dice.Range(0.2f, 1.4f) * pace * pace;
    }
    return {sound.LowPass(3200), time};
}

/// He is somewhere else, and nearer: his weight coming down on the ground there, the grass under it, his coat, and the
/// breath he lets go. It brings no room of its own, as he lands mostly out of doors.
Signal Arrival(Random& dice) {
    Signal sound = Thump(dice.Range(44.0f, 52.0f), 0.3f).Level(0);
    sound.Layer(Strike(dice, Stuffs::Earth, Blow::Padded, 0.008f), -2);
    sound.Layer(Rustle(dice, 0.3f, dice.Range(800.0f, 1200.0f), 900), -10, 0.01f);
    // His coat, which is too big for him, coming down after him.
    sound.Layer(Swish(dice, 0.5f, 900, 280), -7, 0.02f);
    return sound.Layer(BreathOut(dice, 0.9f).LowPass(1800), -6, 0.15f);
}

Signal Scramble(Random& dice) {
    Signal sound = Rustle(dice, 0.6f, 1400, 9000).Level(-2).Layer(Swish(dice, 0.35f, 900, 400), -2);
    sound.Layer(Strike(dice, Stuffs::Plywood, Blow::Padded), 0, 0.25f);
    return sound.Layer(BreathIn(dice, 0.35f), -2, 0.4f);
}

/// How afraid a player is who has just hidden, `seconds` after he got in: 1 as his heart races, and 0 as calm as it
/// gets. It settles over half a minute as nothing comes.
float FearInHiding(float seconds) {
    static const Contour settling{{0, 1}, {6, 0.8f}, {14, 0.45f}, {28, 0.12f}, {40, 0.08f}};
    return settling.At(seconds);
}

/// Now and then, once he has calmed, he starts at nothing, and takes a while to calm again.
Contour Starts(Random& dice, float since, float seconds) {
    if (since < 30 || !dice.Chance(0.4f)) {
        return 0;
    }
    const float start = dice.Range(0.0f, 2.0f);
    const float height = dice.Range(0.3f, 0.55f);
    return Contour{{start, 0}, {start + 1.5f, height}, {std::min(seconds, start + dice.Range(7.0f, 10.0f)), 0}};
}

/// A frightened heart, never quite steady, and no two beats alike: it races as he gets in, and settles, slower and
/// softer, so that he can listen out over it.
Passage Heart(Random& dice, float since) {
    constexpr float seconds = 12;
    const Contour unsteady = Contour::Wandering(dice, seconds, 0.12f, 0.93f, 1.07f);
    const Contour strength = Contour::Wandering(dice, seconds, 0.3f, 0.7f, 1);
    const Contour starts = Starts(dice, since, seconds);
    Signal heart;
    float time = 0;
    while (time < seconds) {
        const float afraid = std::min(1.0f, FearInHiding(since + time) + starts.At(time));
        const float hertz = dice.Range(52.0f, 64.0f);
        Signal beat = Thump(hertz, dice.Range(0.18f, 0.25f));
        beat.Add(Thump(hertz * dice.Range(1.15f, 1.25f), 0.16f), dice.Range(0.13f, 0.17f), dice.Range(0.5f, 0.8f));
        // From a race at 130 to 76 a minute, and from its full strength to 6 dB under it, softer too.
        const float gain = strength.At(time) * GainOf(-6 * (1 - afraid)) * dice.Range(0.85f, 1.0f);
        heart.Add(beat.Drive(2 + afraid).LowPass(420), time, gain);
        time += 60 / (unsteady.At(time) * (76 + 54 * afraid)) * dice.Range(0.95f, 1.05f);
    }
    return {heart, time};
}

/// He tries to breathe quietly, and it shakes; now and then he holds it, and has to gasp.
/// Quieter and slower as he calms.
Passage HeldBreath(Random& dice, float since) {
    constexpr float seconds = 12;
    Signal breath;
    float time = 0;
    while (time < seconds) {
        const float calm = 1 - FearInHiding(since + time);
        const float in = dice.Range(0.6f, 1.1f);
        const float out = dice.Range(0.8f, 1.7f);
        const float strength = dice.Range(-4.0f, 0.0f) - 4 * calm;
        breath.Layer(BreathIn(dice, in).Tremolo(dice.Range(5.0f, 8.0f), 0.6f), strength, time);
        const Vowel from = Between(dice, Vowels::Eh, Vowels::Ah);
        const Signal air = Mouthed(Noise(dice, out), from, Between(dice, Vowels::Oo, Vowels::Oh))
                               .Tremolo(dice.Range(5.0f, 7.0f), 0.6f);
        breath.Layer(Signal(air).Swell(0.3f), strength - 1, time + in + dice.Range(0.1f, 0.5f));
        time += in + out + (dice.Chance(0.15f) ? dice.Range(2.5f, 4.5f) : dice.Range(0.3f, 1.2f) + 0.8f * calm);
    }
    return {breath, time};
}

// What is felt of him before he is seen: a floor that throbs, slower than a heart and never in time, under strings
// bowed too low that swell and sink, and far above them a breath of air through a gap that now and then rises; close
// about him his coat and his chest, and the ground giving under his weight. Earbuds give little of the floor, so it is
// the thuds' knock, the strings and his coat that they hear grow as he comes. It is on him, so that it grows as his
// anger brings him nearer, and the house is the more restless the nearer he is; and it is gone when he jumps away to
// begin a chase. The floor and the air come and go in their own strands' levels, down to nothing at times, so that the
// floor is felt by its coming back rather than always there.

constexpr float PresenceSeconds = 8;
constexpr float PresenceOverlap = 1.5f;

Signal Floor(Random& dice, float seconds) {
    return Strings(dice, seconds, Note(-40), 3, 1).LowPass(260, 1.2f);
}

/// A band of air rather than a note: wide, and wandering faster than any player would, so that it is never a whistle
/// held in the ear.
Signal Gap(Random& dice, float seconds) {
    const Contour gap = Contour::Wandering(dice, seconds, 0.7f, 650, 1500);
    return Noise(dice, seconds).BandPass(gap, 3);
}

Signal LowStrings(Random& dice, float seconds) {
    return Strings(dice, seconds, Note(-17), 3, 0.7f).Tremolo(5.5f, 0.5f);
}

/// A thud is more than its weight: the ground knocks, and a thick noise about its overtones goes with it, which is what
/// a small speaker gives of it.
Signal Throb(Random& dice) {
    const float hertz = dice.Range(42.0f, 50.0f);
    const float seconds = dice.Range(0.35f, 0.6f);
    Signal throb = Thump(hertz, seconds).Drive(2.5f).LowPass(300).Level(0);
    throb.Layer(Strike(dice, Stuffs::Earth, Blow::Padded, 0.01f), -7);
    const Contour body{{0, hertz * 6}, {seconds, hertz * 3}};
    return throb.Layer(Noise(dice, seconds).BandPass(body, 1.2f).Decay(0.01f), -8);
}

Passage Throbs(Random& dice) {
    Signal throbs;
    float time = 0;
    while (time < PresenceSeconds) {
        throbs.Layer(Throb(dice), dice.Range(-6.0f, 0.0f), time);
        time += dice.Chance(0.2f) ? dice.Range(3.0f, 6.0f) : dice.Range(1.4f, 2.4f);
    }
    return {throbs, time};
}

/// Close about him, his coat and his chest: a grain of cloth and breath low in the voice, never a note.
Signal Coat(Random& dice, float seconds) {
    const Contour chest = Contour::Wandering(dice, seconds, 0.5f, 140, 340);
    return Noise(dice, seconds).BandPass(chest, 1.5f).LowPass(380);
}

/// A dead stick in the grass.
constexpr Stuff Twig{700, 3800, 6, 0.03f, -6};

/// Where he stands, the ground gives a little under a weight that shifts: the earth settling, the grass crushed, now
/// and then a twig.
Passage Weight(Random& dice) {
    const float seconds = dice.Range(0.5f, 1.3f);
    const Contour shifting{{0, 8}, {seconds * dice.Range(0.3f, 0.7f), dice.Range(25.0f, 70.0f)}, {seconds, 10}};
    Signal give = Rustle(dice, seconds, dice.Range(700.0f, 1100.0f), dice.Range(300.0f, 700.0f)).Level(0);
    give.Layer(Creak(dice, Stuffs::Earth, seconds, shifting), -3);
    if (dice.Chance(0.5f)) {
        give.Layer(Strike(dice, Twig, Blow::Knuckle), -4, seconds * dice.Range(0.2f, 0.9f));
    }
    return {give.LowPass(2200), seconds + dice.Range(2.0f, 7.0f)};
}

// All those eyes have mouths as well. They come in one by one, and never in the same order.

/// Bowed low by a section that leans on the note and eases off, and drifts from it and back: never as steady as the
/// mains, which a held saw at this pitch would be heard as.
Signal Choir(Random& dice, float seconds) {
    const Contour swelling = Contour::Wandering(dice, seconds, 0.3f, 0.3f, 1);
    const float vibrato = dice.Range(4.5f, 5.5f);
    const Contour shaking =
        Contour::Traced(seconds, [vibrato](float time) { return 1 + 0.02f * std::sin(2 * Pi * vibrato * time); });
    // Each player drifts off the note and back in his own time.
    Signal section;
    for (int player = 0; player < 4; ++player) {
        const Contour drifting = Contour::Wandering(dice, seconds, 0.2f, Note(-36.7f), Note(-35.1f)) * shaking;
        section.Add(Strings(dice, seconds, drifting, 1, 0));
    }
    // As a real section's bodies give little of a note this low, it is heard by its overtones, and the floor under
    // them is left to his presence, which would be lost under it.
    section.HighPass(110).LowPass(300).Level(0);
    // The hair on the strings.
    section.Layer(Noise(dice, seconds).BandPass(Note(-12), 1.5f).LowPass(900), -20);
    return section.Shape(swelling).Reverb(Spaces::Void);
}

Passage Voices(Random& dice) {
    constexpr float seconds = 6;
    constexpr std::array notes{-24.0f, -23.0f, -18.0f, -17.0f, -11.0f, -6.0f};
    Signal voices;
    float entry = 0;
    for (; entry < seconds; entry += dice.Range(5.0f, 11.0f)) {
        const Signal voice = Strings(dice, dice.Range(6.0f, 12.0f), Note(dice.Pick(notes)), 2, 0.7f);
        voices.Add(Mouthed(voice, dice.Chance(0.5f) ? Vowels::Oo : Vowels::Ah, Vowels::Oh).Swell(), entry,
                   GainOf(dice.Range(-4.0f, 0.0f)));
    }
    return {voices.Reverb(Spaces::Void), entry};
}

Passage Whispers(Random& dice) {
    constexpr float seconds = 6;
    Signal whispers;
    float time = 0;
    for (; time < seconds; time += dice.Range(9.0f, 18.0f)) {
        whispers.Add(Whisper(dice, dice.Range(1.5f, 2.5f)).Swell(), time);
    }
    return {whispers.Reverb(Spaces::Void), time};
}

} // namespace

void OrderFrights(Recording& recording, Sounds& sounds) {
    recording.Endless(sounds.night.evilLoop, "Evil night", -42,
                      {{CrossFaded(Choir, 8, 2), -7}, {Voices, 0}, {Whispers, -4}}, true);
    recording.PhrasedLoop(sounds.stalker.chaseLoop, "Chase", -14, ChaseSeconds, Chase);
    recording.WideTakes(sounds.stalker.jumpscare, JumpscareTakes, "Jumpscare", -10, Jumpscare);
    recording.Takes(sounds.stalker.chaseStart, ChaseStartTakes, "Chase starts", -15, ChaseStart);
    recording.OneShot(sounds.neighbours.answer, "Sudden face", -14, SuddenFace);
    recording.Takes(sounds.stalker.arrival, ArrivalTakes, "He lands", -22, Arrival);
    recording.Endless(sounds.stalker.breathingLoop, "Breathing", -21, {{Breathing, 0}});
    recording.Endless(sounds.stalker.presenceLoop, "Presence", -23,
                      {{CrossFaded(Floor, PresenceSeconds, PresenceOverlap), 0, 0, 0.08f, 3},
                       {CrossFaded(Gap, PresenceSeconds, PresenceOverlap), -8, 0, 0.05f, 3},
                       {CrossFaded(LowStrings, PresenceSeconds, PresenceOverlap), -4, 0.4f, 0.06f},
                       {Throbs, -2},
                       {CrossFaded(Coat, PresenceSeconds, PresenceOverlap), -2, 0.2f, 0.07f},
                       {Weight, 0}});
    recording.OneShot(sounds.hiding.scramble, "Scramble", -24, Scramble);
    recording.Endless(sounds.hiding.waitingLoop, "Waiting", -24, {{Heart, 0}, {HeldBreath, -6}});
}

void OrderIntro(Recording& recording, IntroSounds& sounds) {
    recording.WideShot(sounds.dread, "Dread", -31, Dread);
    recording.OneShot(sounds.glimpse, "Glimpse", -17, Glimpse);
}

} // namespace Content
