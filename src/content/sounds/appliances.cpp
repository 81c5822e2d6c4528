/*
 * Makes the sounds of the household's machines from noise, hums and struck materials, and orders
 * each from the recording under a name and a level in decibels. One-shots and short loops are made
 * whole, and a loop's tail is wrapped or crossfaded into its beginning. Endless sounds are made
 * passage by passage. What must run on unbroken across passages, as the fridge's motor and the
 * lamp's hum do, is worked out from a fixed seed and the time into the sound, so neighbouring
 * passages agree at the join.
 */
#include "content/sounds/foley.h"
#include "content/sounds/orders.h"
#include "content/sounds/voices.h"

namespace Content {
namespace {

constexpr float MainsHertz = 50;
constexpr float CookingSeconds = 7;

Signal Switch(Random& dice) {
    return Strike(dice, Stuffs::Plastic).Level(0).Layer(Strike(dice, Stuffs::Brass), -6, 0.015f);
}

/// Snow, and for a moment somebody in it.
Signal TvStatic(Random& dice, float seconds) {
    // The signal it has lost comes and goes.
    const Contour reception =
        Contour::Wandering(dice, seconds, 9, 0.8f, 1) * Contour::Wandering(dice, seconds, 0.15f, 0.25f, 1);
    Signal snow = Noise(dice, seconds).Shape(reception).Tremolo(MainsHertz, 0.3f);
    snow.Level(0).Layer(Crackle(dice, seconds, 25), -7);
    // Now and then a voice nearly comes through.
    Signal voices;
    // No voice starts in the last 2 seconds, and the longest lasts 1.8, so none is cut off: in 10
    // seconds the latest starts before 8 and is over by 9.8.
    for (float time = dice.Range(1.0f, 6.0f); time < seconds - 2; time += dice.Range(5.0f, 11.0f)) {
        voices.Add(Murmur(dice, dice.Range(0.8f, 1.8f), dice.Chance(0.6f) ? 72 : 130), time, dice.Range(0.5f, 1.0f));
    }
    snow.Layer(voices, -9);
    // The hum is laid on after the filters, since the high pass at 300 Hz would take away its
    // lowest partials at 50 Hz.
    return snow.HighPass(300).LowPass(6000).Layer(Hum(dice, seconds, MainsHertz, 24), -15);
}

/// It is thumped, and thinks better of it.
Signal TvFixed(Random& dice) {
    Signal sound = Strike(dice, Stuffs::Plywood, Blow::Knuckle).Level(0).Layer(Thump(85, 0.15f), -4);
    sound.Layer(Sparks(dice, 0.25f).Fade(0, 0.1f), -7, 0.04f);
    sound.Layer(Hum(dice, 0.9f, MainsHertz, 14).Decay(0.02f), -4, 0.2f);
    return sound.Reverb(Spaces::Room);
}

/// A man and a woman take turns, late at night.
Passage TvTalk(Random& dice) {
    // No sentence starts after this, but the last one and its pause still run out, so a passage
    // can last up to about 15.3 seconds (12 + 2.6 + 0.7). That is why the time reached is returned
    // as its length. It ends in a pause, so the next passage needs no crossfade.
    constexpr float seconds = 12;
    Signal talk;
    float time = 0;
    while (time < seconds) {
        const float sentence = dice.Range(1.2f, 2.6f);
        talk.Layer(Murmur(dice, sentence, dice.Chance(0.6f) ? 112 : 195), dice.Range(-3.0f, 0.0f), time);
        time += sentence + dice.Range(0.25f, 0.7f);
    }
    return {talk.HighPass(260).LowPass(2200, 1.2f).Reverb(Spaces::Room), time};
}

/// What the set gives out whatever it shows.
Signal TvHum(Random& dice, float seconds) {
    return Hum(dice, seconds, MainsHertz, 16);
}

Signal Cooking(Random& dice) {
    constexpr float seconds = CookingSeconds;
    Signal sound = Hum(dice, seconds, 2 * MainsHertz, 12).Tremolo(0.45f, 0.25f).Level(0);
    sound.Layer(Noise(dice, seconds).BandPass({{0, 200}, {0.7f, 800}}, 0.8f).LowPass(2500), -3);
    sound.Layer(Crackle(dice, seconds, 14).Resonate(ModesOf(dice, Stuffs::Ceramic)).Wrap(seconds), -15);
    // The switch comes after the fade, which would otherwise swallow its click in the quarter
    // second of fading in.
    return sound.Fade(0.25f, 0.1f).Layer(Switch(dice), 1);
}

Signal Ding(Random& dice) {
    return Switch(dice).Level(-7).Layer(Bell(2090, 1.8f), 0, 0.03f).Reverb(Spaces::Room);
}

Signal Popping(Random& dice) {
    constexpr float seconds = 3;
    Signal sound;
    for (int left = 32; left > 0; --left) {
        const float hertz = dice.Range(350.0f, 900.0f);
        const Signal pop = Strike(dice, {hertz, hertz * 5, 5, 0.035f, -4}, 3000);
        const float time = dice.Range(0.0f, seconds);
        sound.Layer(pop, dice.Range(-14.0f, 0.0f), time);
    }
    // A pop may fall right at the end and ring past it. The reverb goes first, so that its tail
    // too is wrapped round to the beginning and the loop has no seam.
    return sound.Reverb(Spaces::Room).Wrap(seconds);
}

Signal Arcing(Random& dice) {
    // The 0.2 seconds beyond the loop's length are what the crossfade hides the join with.
    return Sparks(dice, 2.7f).CrossFade(2.5f);
}

// The brightness falls in proportion to the length: a blast of 1.1 seconds is down to 1500 Hz
// after 0.07 and to 260 Hz after 0.55, one of 3.8 seconds after 0.23 and 1.9. It is levelled again
// after the drive, so callers can lay their debris under a known loudness.
Signal Blast(Random& dice, float seconds) {
    Signal blast = Noise(dice, seconds).LowPass({{0, 9000}, {seconds * 0.06f, 1500}, {seconds * 0.5f, 260}}).Decay();
    blast.Shape(Contour::Wandering(dice, seconds, 28, 0.5f, 1)).Level(0).Layer(Thump(46, seconds * 0.6f), -4);
    return blast.Drive(4).Level(0);
}

Signal Explosion(Random& dice) {
    Signal sound = Blast(dice, 1.1f).Layer(Strike(dice, Stuffs::SheetSteel), -4, 0.01f);
    sound.Layer(Rattle(dice, Stuffs::Glass, 0.9f, 16), -15, 0.15f);
    return sound.Layer(Rattle(dice, Stuffs::Plastic, 0.7f, 12), -16, 0.3f).Reverb(Spaces::Room);
}

/// It leaves the ears ringing.
Signal BigExplosion(Random& dice) {
    Signal sound = Blast(dice, 3.8f).Layer(Rattle(dice, Stuffs::Glass, 1.8f, 30), -13, 0.2f);
    sound.Layer(Rattle(dice, Stuffs::Door, 2, 9), -13, 0.7f).Reverb(Spaces::Street);
    // Laid on after the reverb, the ringing stays dry: it is in the ears, not in the street.
    return sound.Layer(Sine(4.5f, 3700).Swell(0.2f), -27, 0.4f);
}

Signal WasherStarts(Random& dice) {
    Signal sound = Strike(dice, Stuffs::SheetSteel, 800).Level(0).Layer(Switch(dice), -4);
    sound.Layer(Rattle(dice, Stuffs::Plastic, 0.2f, 35), -8, 0.2f);
    return sound.Layer(Spray(dice, 1.3f).LowPass(3000).Swell(0.3f), -6, 0.35f).Reverb(Spaces::Room);
}

/// Something heavy goes round with the clothes.
Signal Washing(Random& dice) {
    constexpr int turns = 5;
    constexpr float turn = 0.8f;
    constexpr float seconds = turns * turn;
    Signal sound;
    for (int i = 0; i < turns; ++i) {
        const float time = turn * static_cast<float>(i);
        sound.Layer(Splash(dice, 0.8f).LowPass(1500), dice.Range(-4.0f, 0.0f), time);
        sound.Layer(Strike(dice, Stuffs::SheetSteel, 260), dice.Range(-5.0f, -1.0f), time + 0.45f);
    }
    // The last thud comes at 3.65 of 4 seconds and rings on, so it is wrapped, reverb and all,
    // before the steady layers join. Those already fit the loop: the hum swells 1.25 times a
    // second, five whole swells in 4 seconds, and the noise is crossfaded to length.
    sound.Reverb(Spaces::Room).Wrap(seconds).Level(0);
    sound.Layer(Hum(dice, seconds, 80, 14).Tremolo(1 / turn, 0.5f), -6);
    return sound.Layer(Noise(dice, seconds + 0.3f).BandPass(220).CrossFade(seconds), -9);
}

Signal WasherStops(Random& dice) {
    // It winds down from 80 Hz, the pitch of the hum in the running loop, so it seems to be the
    // same motor.
    Signal sound = Saw(1.3f, {{0, 80}, {1.3f, 18}}).LowPass({{0, 1000}, {1.3f, 200}}).Fade(0.02f, 1).Level(-3);
    sound.Layer(Bubbles(dice, 1, 30, 150, 600).Swell(), -5, 0.2f).Layer(Switch(dice), -2, 1.1f);
    return sound.Layer(Bell(1400, 1.2f), -3, 1.2f).Reverb(Spaces::Room);
}

Signal Beep(float hertz, float seconds) {
    // The short fades keep the tone from clicking where it is cut on and off.
    return Sine(seconds, hertz).Drive(2.5f).Fade(0.004f, 0.012f);
}

Signal Granted(Random& dice) {
    // The second note starts 0.02 seconds after the first has ended and is over at 0.31, so the
    // bolt at 0.4 stands clear of both.
    Signal sound = Beep(1320, 0.09f).Add(Beep(1760, 0.2f), 0.11f).Level(0);
    return sound.Layer(Strike(dice, Stuffs::Pipe, 2500), -1, 0.4f).Reverb(Spaces::Room);
}

Signal Refused(Random& /*dice*/) {
    // The two tones lie 14 Hz apart and so beat 14 times a second; driving them together, not
    // singly, roughens the buzz.
    const Signal buzz = Beep(233, 0.17f).Add(Beep(247, 0.17f)).Drive(3);
    return Signal(buzz).Add(buzz, 0.23f).Reverb(Spaces::Room);
}

/// Its pallets are its own, and strike alike in every room and every night; each tick lands a little otherwise.
Passage Ticking(Random& dice) {
    // One tick falls on each second, so this is the passage's length too. Keep it even: the
    // pallets take turns, and tick 11 on the second must be followed by the first in the next
    // passage.
    constexpr int ticks = 12;
    Random pallet(0x71c4);
    const std::array pallets{ModesOf(pallet, {900, 5200, 10, 0.06f, -3}), ModesOf(pallet, {620, 3800, 10, 0.07f, -5})};
    Signal sound;
    for (std::size_t tick = 0; tick < ticks; ++tick) {
        Signal click = Strike(dice, Stuffs::Brass).Level(-14);
        click.Layer(Noise(dice, 0.002f).Resonate(pallets.at(tick % 2)), 0, 0.03f);
        click.Layer(Strike(dice, Stuffs::Plywood, 700), -7, 0.03f);
        sound.Add(click, static_cast<float>(tick), dice.Range(0.85f, 1.0f));
    }
    return {sound.Reverb(Spaces::Room), ticks};
}

// Its motor runs for a while and stops, shuddering, and the coolant still trickles; then it starts again, as its
// thermostat has it, the same in every kitchen.

constexpr float FridgePassage = 8;
// Seeds both the motor's rounds and its hum, so that every passage is cut from the same motor.
constexpr std::uint64_t FridgeCharacter = 0x5f1d;

/// One round of the motor, in seconds into the fridge's sound: on from `start`, off from `stops` until the next.
struct Round {
    double start = 0;
    double stops = 0;
    double next = 0;
};

// Finds the round that holds `time` by counting rounds from the fridge's beginning, each with a
// seed of its own, so the answer depends on the time alone. The first round stops between 28 and
// 38 seconds and gives way to the second between 40 and 56. A time equal to `next` belongs to the
// round after.
Round RoundAt(double time) {
    Round round;
    for (std::uint64_t count = 0;; ++count) {
        Random dice(FridgeCharacter + count);
        round.stops = round.start + dice.Range(28.0f, 38.0f);
        round.next = round.stops + dice.Range(12.0f, 18.0f);
        if (time < round.next) {
            return round;
        }
        round.start = round.next;
    }
}

/// The motor's share of its speed: it winds down over a moment and up again over less.
float Running(double time) {
    constexpr float idle = 0.04f;
    const Round round = RoundAt(time);
    // Halfway through winding down, 0.75 seconds after the stop, the share is 0.52; from 1.5
    // seconds on it stays at 0.04, never quite nothing.
    if (time >= round.stops) {
        return Lerp(1.0f, idle, std::min(1.0f, static_cast<float>(time - round.stops) / 1.5f));
    }
    // The first round has no start to wind up from: at time 0 the fridge is already running at
    // full speed.
    const bool isStarting = round.start > 0 && time < round.start + 0.8;
    return isStarting ? Lerp(idle, 1.0f, static_cast<float>(time - round.start) / 0.8f) : 1;
}

// `from` must be the time the sound itself was made for, or its loudness would jump at the joins.
Signal ShapedByTheMotor(Signal sound, float from) {
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] *= Running(from + static_cast<double>(i) / SamplesPerSecond);
    }
    return sound;
}

/// The motor's hum, and the shudder of the case as it stops and starts.
Passage FridgeMotor(Random& dice, float from) {
    // Measured once and kept, so the gain is the same on both sides of every join. It is taken
    // before the motor shapes the hum, and so doesn't depend on whether the motor rests.
    static const float loudness = SteadyHum(FridgeCharacter, 0, 2, MainsHertz, 14).Loudness();
    Signal hum = SteadyHum(FridgeCharacter, from, FridgePassage, MainsHertz, 14).Gain(1 / loudness);
    for (std::size_t i = 0; i < hum.samples.size(); ++i) {
        const double time = from + static_cast<double>(i) / SamplesPerSecond;
        hum.samples[i] *= static_cast<float>(1 + 0.2 * std::sin(2 * Pi * 0.5 * time));
    }
    // Only the hum is shaped, before the shudders are laid on: the one at the start would
    // otherwise begin at 0.04 of its loudness.
    Signal motor = ShapedByTheMotor(std::move(hum), from);
    for (const Round round : {RoundAt(from), RoundAt(from + FridgePassage)}) {
        if (round.stops >= from && round.stops < from + FridgePassage) {
            motor.Layer(Rattle(dice, Stuffs::SheetSteel, 0.5f, 18), -10, static_cast<float>(round.stops - from) + 0.2f);
        }
        if (round.start > 0 && round.start >= from && round.start < from + FridgePassage) {
            motor.Layer(Rattle(dice, Stuffs::SheetSteel, 0.4f, 14), -12, static_cast<float>(round.start - from));
        }
    }
    return {motor, FridgePassage};
}

Signal FridgeWhirr(Random& dice, float seconds, float from) {
    return ShapedByTheMotor(Noise(dice, seconds).BandPass(420, 2), from);
}

Signal Coolant(Random& dice, float seconds) {
    return Bubbles(dice, seconds, 4, 500, 1200);
}

constexpr float LampPassage = 8;

/// Its coil hums the same in every room, and so is a hum of its own.
Passage LampHum(Random& /*dice*/, float from) {
    return {SteadyHum(0x1a3b, from, LampPassage, 2 * MainsHertz, 40), LampPassage};
}

Signal LampBuzz(Random& dice, float seconds) {
    return CoilBuzz(dice, seconds, 2 * MainsHertz);
}

} // namespace

// The level after a name is for the whole sound, and those inside an endless one set its strands
// against each other. The figures after a strand's level let it wander: the static sinks as low as
// 0.7, about 0.05 times a second, which is slower than one passage could hold.
void OrderAppliances(Recording& recording, Sounds& sounds) {
    recording.Endless(sounds.tv.workingLoop, "Television", -27,
                      {{TvTalk, 0}, {CrossFaded(TvHum, 10, 1.5f), -21, 0.7f, 0.05f}});
    recording.Endless(sounds.tv.staticLoop, "Static", -29, {{CrossFaded(TvStatic, 10, 1.5f), 0, 0.7f, 0.05f}});
    recording.OneShot(sounds.tv.fix, "Television fixed", -21, TvFixed);

    recording.OneShot(sounds.microwave.cooking, "Cooking", -26, Cooking);
    recording.OneShot(sounds.microwave.done, "Ding", -23, Ding);
    recording.Loop(sounds.microwave.popcornLoop, "Popcorn", -23, Popping);
    recording.Loop(sounds.microwave.sparksLoop, "Sparks", -23, Arcing);
    recording.OneShot(sounds.microwave.explosion, "Explosion", -14, Explosion);
    // Under the jumpscare, which nothing may stand near.
    recording.OneShot(sounds.microwave.bigExplosion, "Big explosion", -14, BigExplosion);

    recording.OneShot(sounds.laundry.start, "Washer starts", -22, WasherStarts);
    recording.Loop(sounds.laundry.runningLoop, "Washer", -23, Washing);
    recording.OneShot(sounds.laundry.complete, "Washer stops", -23, WasherStops);

    recording.OneShot(sounds.keypad.granted, "Keypad grants", -24, Granted);
    recording.OneShot(sounds.keypad.wrong, "Keypad refuses", -23, Refused);

    recording.Endless(sounds.fixtures.clockLoop, "Clock", -31, {{Ticking, 0}});
    // The motor joins up by itself. The whirr is fresh noise in each passage and needs the
    // crossfade, but follows the motor and so must be told its time; the coolant needs only the
    // crossfade.
    recording.Endless(sounds.fixtures.fridgeLoop, "Fridge", -37,
                      {{FridgeMotor, 0},
                       {CrossFadedInTime(FridgeWhirr, FridgePassage, 0.3f), -7},
                       {CrossFaded(Coolant, FridgePassage, 0.5f), -12}});
    // The filament is going, and sputters worse and then better again.
    recording.Endless(sounds.fixtures.lampLoop, "Lamp", -38,
                      {{LampHum, 0, 0.5f, 0.1f},
                       {CrossFaded(LampBuzz, LampPassage, 0.25f), -20, 0.5f, 0.1f},
                       {CrossFaded(Sparks, LampPassage, 0.2f), -11, 0.1f, 0.15f, 2}});
}

} // namespace Content
