#include "content/sounds/foley.h"
#include "content/sounds/orders.h"
#include "content/sounds/voices.h"

namespace Content {
namespace {

constexpr float OutsideSeconds = 18;
constexpr float InsideSeconds = 12;
/// What a bed's noise needs beyond its length, to fade into its start.
constexpr float Overlap = 1.5f;

/// It rises in pitch as it blows harder, and only the gusts reach the leaves.
Signal Wind(Random& dice, float seconds) {
    const Contour gusts = Contour::Wandering(dice, seconds, 0.45f, 0.35f, 1);
    const Signal air = Noise(dice, seconds).Shape(gusts);
    Signal wind = Signal(air).LowPass(gusts * 520, 1.1f).Level(0);
    wind.Layer(Signal(air).BandPass(gusts * 950, 16), -10);
    const Contour leaves = gusts * gusts * Contour::Wandering(dice, seconds, 11, 0.6f, 1);
    return wind.Layer(Signal(air).BandPass(3400, 0.9f).Shape(leaves), -12);
}

/// Each chirp is a few strokes of the wing. Now and then it stops, as if something had come near.
Signal Cricket(Random& dice, float seconds) {
    const float hertz = dice.Range(3900.0f, 4900.0f);
    const Signal stroke = Sine(0.02f, {{0, hertz * 1.02f}, {0.02f, hertz * 0.97f}}).Swell(0.3f);
    const Signal chirp = Signal(stroke).Wrap(0.032f).Repeat(0.032f * static_cast<float>(dice.Range(3, 5)));
    const float beat = dice.Range(0.38f, 0.62f);
    Signal song;
    for (float time = dice.Value(); time < seconds - beat;) {
        song.Add(chirp, time, dice.Range(0.7f, 1.0f));
        time += dice.Chance(0.07f) ? dice.Range(1.5f, 4.0f) : beat * dice.Range(0.96f, 1.04f);
    }
    return song;
}

Signal Outside(Random& dice) {
    constexpr float seconds = OutsideSeconds;
    Signal night = Wind(dice, seconds + Overlap).Level(0);
    night.Layer(Noise(dice, seconds + Overlap).BandPass(4400, 18).Tremolo(31, 0.6f), -19).CrossFade(seconds);
    for (const float decibels : {-8.0f, -14.0f}) {
        night.Layer(Cricket(dice, seconds), decibels);
    }
    return night.Wrap(seconds);
}

/// The air of a shut house, its wiring, the wind at a window, and two notes too close together to be restful.
Signal Inside(Random& dice) {
    constexpr float seconds = InsideSeconds;
    constexpr float longer = seconds + Overlap;
    Signal room = Noise(dice, longer).LowPass(210).Level(0);
    const Contour draught = Contour::Wandering(dice, longer, 0.4f, 0.55f, 1);
    room.Layer(Noise(dice, longer).BandPass(draught * 620, 14).Shape(draught * draught * draught), -3);
    room.Layer(Noise(dice, longer).BandPass(2500, 0.5f), -20).CrossFade(seconds);
    room.Layer(Hum(dice, seconds, 50, 8), -7);
    return room.Layer(Sine(seconds, 146.75f).Add(Sine(seconds, 155.5f)).Tremolo(1 / seconds, 1), -7);
}

Signal ThroughWalls(Signal sound) {
    return sound.LowPass(1500).Reverb(Spaces::House);
}

Signal FarOff(Signal sound) {
    return sound.HighPass(180).LowPass(1900).Reverb({19, 2.2f, 2200, -3});
}

Signal TimberSettles(Random& dice) {
    const float seconds = dice.Range(0.7f, 1.5f);
    const float slips = dice.Range(25.0f, 90.0f);
    return ThroughWalls(Creak(dice, Stuffs::Plywood, seconds, {{0, 9}, {seconds * 0.6f, slips}, {seconds, 14}}));
}

Signal PipesKnock(Random& dice) {
    return ThroughWalls(Rattle(dice, Stuffs::Pipe, 1.8f, 3.5f));
}

/// Nobody else is at home.
Signal StepsOverhead(Random& dice) {
    Signal steps;
    for (const float time : {0.0f, 0.85f, 1.65f, 2.9f}) {
        steps.Layer(Strike(dice, Stuffs::Floorboard, Blow::Padded), dice.Range(-4.0f, 0.0f), time);
    }
    return ThroughWalls(steps.Layer(Creak(dice, Stuffs::Plywood, 0.6f, {{0, 30}, {0.6f, 110}}), -7, 3));
}

Signal TapOnGlass(Random& dice) {
    const Signal tap = Strike(dice, {500, 3800, 10, 0.12f, -4});
    return ThroughWalls(Signal(tap).Add(tap, 0.42f, 0.8f).Add(tap, 0.83f));
}

Signal ScratchInWall(Random& dice) {
    Signal scratching;
    for (const float time : {0.0f, 0.5f, 0.85f}) {
        scratching.Layer(Scrape(dice, Stuffs::Plastic, 0.3f + time * 0.6f), 0, time);
    }
    return ThroughWalls(scratching);
}

Signal Whispering(Random& dice) {
    return Whisper(dice, 1.7f).Reverb(Spaces::House);
}

Signal SlowBreath(Random& dice) {
    return BreathIn(dice, 1.2f).Level(-4).Layer(BreathOut(dice, 1.7f), 0, 1.4f).Reverb(Spaces::Room);
}

Signal Owl(Random& dice) {
    const auto hoot = [&dice](float seconds) {
        const Contour pitch{{0, 350}, {seconds * 0.3f, 405}, {seconds, 360}};
        return Sine(seconds, pitch)
            .Drive(1.2f)
            .Level(0)
            .Layer(Noise(dice, seconds).BandPass(pitch, 8), -12)
            .Swell(0.3f);
    };
    Signal call = hoot(0.45f);
    call.Add(hoot(0.14f), 1.1f, 0.6f);
    return FarOff(call.Add(hoot(0.85f).Tremolo(12, 0.5f), 1.35f));
}

/// It has noticed something.
Signal Dog(Random& dice) {
    Signal barking;
    for (const float time : {0.0f, 0.36f, 1.25f, 1.58f, 1.9f}) {
        const float hertz = dice.Range(330.0f, 390.0f);
        Signal throat = Saw(0.17f, {{0, hertz * 0.8f}, {0.04f, hertz * 1.25f}, {0.17f, hertz * 0.6f}});
        barking.Add(Mouthed(throat.Add(Noise(dice, 0.17f), 0, 0.8f), Vowels::Ah, Vowels::Oo).Swell(0.15f), time);
    }
    return FarOff(barking);
}

/// On a line that is a long way from here.
Signal Train(Random& dice) {
    Signal horn;
    for (const float hertz : {311.0f, 370.0f, 466.0f}) {
        horn.Add(Strings(dice, 2.4f, {{0, hertz * 0.97f}, {0.2f, hertz}, {2.4f, hertz * 0.985f}}, 1, 0.1f));
    }
    return FarOff(horn.LowPass(800).Fade(0.4f, 1));
}

Signal TwigSnaps(Random& dice) {
    Signal sound = Rustle(dice, 0.7f, 3000, 1500).Level(-7).Layer(Rattle(dice, Stuffs::Stone, 0.05f, 70), 0, 0.35f);
    return sound.Layer(Rustle(dice, 0.5f, 2600, 1200), -10, 1.3f).Reverb(Spaces::Street);
}

Signal GateSwings(Random& dice) {
    Signal sound = Creak(dice, Stuffs::Pipe, 0.8f, {{0, 520}, {0.8f, 830}}).Level(0);
    return FarOff(sound.Layer(Creak(dice, Stuffs::Pipe, 0.7f, {{0, 700}, {0.7f, 430}}), -3, 1.2f));
}

struct Incident {
    std::string name;
    float decibels = 0;
    Recipe recipe;
};

void OrderIncidents(Recording& recording, AmbienceProfile& profile, const std::vector<Incident>& incidents) {
    profile.incidents.resize(incidents.size());
    for (std::size_t i = 0; i < incidents.size(); ++i) {
        recording.OneShot(profile.incidents[i], incidents[i].name, incidents[i].decibels, incidents[i].recipe);
    }
}

} // namespace

void OrderAmbience(Recording& recording, Sounds& sounds) {
    const auto outside = std::make_shared<AmbienceProfile>(AmbienceProfile{.shortestLull = 10, .longestLull = 28});
    const auto inside = std::make_shared<AmbienceProfile>(AmbienceProfile{.shortestLull = 14, .longestLull = 40});
    sounds.ambience = {inside, outside};

    recording.WideLoop(outside->bed, "Outside", -34, Outside);
    recording.WideLoop(inside->bed, "Inside", -39, Inside);
    OrderIncidents(recording, *outside,
                   {{"Owl", -30, Owl},
                    {"Dog", -30, Dog},
                    {"Train", -32, Train},
                    {"Twig", -28, TwigSnaps},
                    {"Gate", -32, GateSwings}});
    // Mostly it is only the house.
    OrderIncidents(recording, *inside,
                   {{"Joist settles", -30, TimberSettles},
                    {"Rafter settles", -31, TimberSettles},
                    {"Stair settles", -29, TimberSettles},
                    {"Pipes", -32, PipesKnock},
                    {"Steps overhead", -28, StepsOverhead},
                    {"Tap on glass", -29, TapOnGlass},
                    {"Scratching", -33, ScratchInWall},
                    {"Whisper", -35, Whispering},
                    {"Breath", -34, SlowBreath}});
}

} // namespace Content
