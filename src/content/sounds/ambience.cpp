#include "content/sounds/foley.h"
#include "content/sounds/orders.h"
#include "content/sounds/voices.h"

namespace Content {
namespace {

// Each place is a few sounds laid together, made as they are heard, so that none of them ever comes round again. What
// wanders slower than a passage does so in the strand's own level.
constexpr float MainsHertz = 50;
constexpr int Takes = 3;

// Where an incident is heard from, in degrees above the ears.
constexpr float Overhead = 60;
constexpr float Upstairs = 40;
constexpr float AtAWindow = 8;
constexpr float InTheWalls = 0;
constexpr float UnderTheFloor = -35;
constexpr float InTheTrees = 35;
constexpr float OnTheGround = -15;

// Where the far things of the street always lie, in degrees clockwise from the world's forward.
constexpr float TheRailway = 70;
constexpr float TheTown = 250;
constexpr float TheFarms = 160;

/// It rises and falls, about `perSecond` times a second; and within that it flutters.
Contour Gusting(Random& dice, float seconds, float lowest, float perSecond) {
    return Contour::Wandering(dice, seconds, perSecond, lowest, 1) *
           Contour::Wandering(dice, seconds, perSecond * 6, 0.45f, 1);
}

/// It rises in pitch as it blows harder, and only the gusts reach the leaves.
Signal Wind(Random& dice, float seconds) {
    const Contour gusts = Gusting(dice, seconds, 0.2f, 0.2f);
    const Signal air = Noise(dice, seconds).Shape(gusts);
    Signal wind = Signal(air).LowPass(gusts * 520, 1.1f).Level(0);
    wind.Layer(Signal(air).BandPass(gusts * 950, 16), -10);
    const Contour leaves = gusts * gusts * Contour::Wandering(dice, seconds, 11, 0.6f, 1);
    return wind.Layer(Signal(air).BandPass(3400, 0.9f).Shape(leaves), -12);
}

/// Each chirp is a few strokes of the wing, and a cricket keeps its own time.
Signal Cricket(Random& dice, float seconds, const Contour& singing) {
    const float hertz = dice.Range(3900.0f, 4900.0f);
    const Signal stroke = Sine(0.02f, {{0, hertz * 1.02f}, {0.02f, hertz * 0.97f}}).Swell(0.3f);
    const Signal chirp = Signal(stroke).Wrap(0.032f).Repeat(0.032f * static_cast<float>(dice.Range(3, 6)));
    const float beat = dice.Range(0.38f, 0.62f);
    Signal song;
    for (float time = dice.Value(); time < seconds - beat;) {
        if (singing.At(time) > 0.5f) {
            song.Add(chirp, time, dice.Range(0.6f, 1.0f));
        }
        time += dice.Chance(0.05f) ? dice.Range(1.5f, 4.0f) : beat * dice.Range(0.96f, 1.04f);
    }
    return song;
}

/// Whenever something comes near they all fall silent, and one by one they start again.
Signal Crickets(Random& dice, float seconds) {
    std::vector<Contour::Point> hush{{0, 1}};
    if (dice.Chance(0.8f)) {
        const float time = dice.Range(1.0f, seconds - 4);
        hush.push_back({time, 1});
        hush.push_back({time + 0.01f, 0});
        hush.push_back({time + dice.Range(3.0f, 7.0f), 0});
    }
    const Contour quiet(hush);
    Signal field;
    for (const float decibels : {-2.0f, -6.0f, -11.0f}) {
        // Each starts again a little after the others.
        const float late = dice.Range(0.0f, 2.5f);
        const Contour singing = Contour::Traced(seconds, [&quiet, late](float time) { return quiet.At(time - late); });
        field.Layer(Cricket(dice, seconds, singing), decibels);
    }
    return field.Layer(Noise(dice, seconds).BandPass(4400, 18).Tremolo(31, 0.6f).Shape(quiet), -14);
}

/// Roads a long way off, never quite still.
Signal Town(Random& dice, float seconds) {
    const Contour traffic = Contour::Wandering(dice, seconds, 0.1f, 0.3f, 1);
    return Noise(dice, seconds).LowPass(traffic * 320).HighPass(60).Shape(traffic);
}

/// The mains in the walls, heard as the buzz of its coils, at twice its pitch.
Signal Wiring(Random& dice, float seconds) {
    return Hum(dice, seconds, 2 * MainsHertz, 6);
}

/// The air of a shut house, and the wind at its windows.
Signal Air(Random& dice, float seconds) {
    const Contour breathing = Contour::Wandering(dice, seconds, 0.05f, 0.4f, 1);
    Signal room = Noise(dice, seconds).LowPass(240).HighPass(70).Shape(breathing).Level(0);
    const Contour draught = Gusting(dice, seconds, 0.15f, 0.07f);
    room.Layer(Noise(dice, seconds).BandPass(draught * 620, 14).Shape(draught * draught * draught), 2);
    // A little of the night outside gets in round the windows.
    room.Layer(Noise(dice, seconds).BandPass(2500, 0.5f), -19);
    return room.Layer(Noise(dice, seconds).HighPass(2200).LowPass(7000).Shape(draught), -10);
}

/// Two notes too close together to be restful, bowed and breathed rather than sounded, that come and go and never
/// quite hold their pitch.
Signal Unease(Random& dice, float seconds) {
    Signal notes(seconds);
    for (const float hertz : {146.75f, 155.5f}) {
        const Contour pitch = Contour::Wandering(dice, seconds, 0.6f, hertz * 0.99f, hertz * 1.01f);
        const Contour bowing = Contour::Wandering(dice, seconds, 0.4f, 0.3f, 1);
        Signal note = Noise(dice, seconds).BandPass(pitch, 30).Level(0);
        note.Layer(Strings(dice, seconds, pitch, 2, 0.15f).LowPass(700).Shape(bowing), -8);
        notes.Layer(note, dice.Range(-2.0f, 0.0f));
    }
    return notes.Shape(Contour::Wandering(dice, seconds, 0.3f, 0.5f, 1));
}

Signal ThroughWalls(Signal sound) {
    return sound.LowPass(1500).Reverb(Spaces::House);
}

Signal FarOff(Signal sound) {
    return sound.HighPass(180).LowPass(1900).Reverb({19, 2.2f, 2200, -3});
}

// The house

Signal Settling(Random& dice, const Stuff& stuff, float shortest, float longest) {
    const float seconds = dice.Range(shortest, longest);
    const float slips = dice.Range(25.0f, 90.0f);
    return ThroughWalls(Creak(dice, stuff, seconds, {{0, 9}, {seconds * 0.6f, slips}, {seconds, 14}}));
}

Signal JoistSettles(Random& dice) {
    return Settling(dice, Stuffs::Floorboard, 0.7f, 1.4f);
}

Signal RafterSettles(Random& dice) {
    return Settling(dice, Stuffs::Plywood, 0.9f, 1.8f);
}

Signal StairSettles(Random& dice) {
    return Settling(dice, Stuffs::Door, 0.5f, 1.0f);
}

/// One sharp crack, as the cold gets into a board.
Signal BoardPops(Random& dice) {
    Signal crack = Strike(dice, Stuffs::Floorboard, Blow::Hard).Level(0);
    return ThroughWalls(crack.Layer(Creak(dice, Stuffs::Plywood, 0.18f, {{0, 140}, {0.18f, 60}}), -8, 0.01f));
}

Signal PipesKnock(Random& dice) {
    return ThroughWalls(Rattle(dice, Stuffs::Pipe, dice.Range(1.2f, 2.2f), dice.Range(2.5f, 4.5f)));
}

/// Metal that cools, and shrinks by jerks.
Signal PipesTick(Random& dice) {
    Signal ticks;
    for (float time = 0; time < 2.4f; time += dice.Range(0.15f, 0.6f)) {
        ticks.Layer(Strike(dice, Stuffs::Pipe, Blow::Knuckle), dice.Range(-9.0f, 0.0f), time);
    }
    return ThroughWalls(ticks);
}

Signal WaterInPipes(Random& dice) {
    const float seconds = dice.Range(1.6f, 2.6f);
    Signal water = Bubbles(dice, seconds, 16, 180, 700).Swell(0.3f).Level(0);
    return ThroughWalls(water.Layer(Noise(dice, seconds).BandPass(500, 3).Swell(0.4f), -9));
}

/// A tap that was not quite turned off, in a room along the landing.
Signal TapDrips(Random& dice) {
    Signal drips;
    for (float time = 0; time < 3; time += dice.Range(0.5f, 0.9f)) {
        const float hertz = dice.Range(900.0f, 1500.0f);
        const Signal drop = Sine(0.04f, {{0, hertz}, {0.04f, hertz * 1.9f}}).Decay(0.002f);
        drips.Layer(drop, dice.Range(-5.0f, 0.0f), time);
    }
    return drips.Reverb(Spaces::Bathroom).LowPass(2800).Reverb(Spaces::House);
}

/// A gust leans on the glass, and it shifts in its frame.
Signal WindowRattles(Random& dice) {
    const float seconds = dice.Range(1.4f, 2.2f);
    Signal pane = Rattle(dice, Stuffs::Glass, seconds, dice.Range(7.0f, 14.0f)).LowPass(3500).Swell(0.4f).Level(0);
    return pane.Layer(Noise(dice, seconds + 0.6f).BandPass({{0, 500}, {seconds, 900}}, 6).Swell(0.45f), -4);
}

/// Somebody opens a door upstairs, and lets it go.
Signal DoorUpstairs(Random& dice) {
    const float seconds = dice.Range(0.9f, 1.6f);
    Signal door =
        Creak(dice, Stuffs::Door, seconds, {{0, 18}, {seconds * 0.5f, dice.Range(40.0f, 80.0f)}, {seconds, 22}});
    return ThroughWalls(door.Level(0).Layer(Strike(dice, Stuffs::Brass, Blow::Knuckle), -10, seconds));
}

Signal DoorShuts(Random& dice) {
    Signal shut = Strike(dice, Stuffs::Door, Blow::Padded).Level(0).Layer(Thump(70, 0.2f), -4);
    return ThroughWalls(shut.Layer(Strike(dice, Stuffs::Brass, Blow::Knuckle), -8, 0.03f));
}

/// Nobody else is at home.
Signal StepsOverhead(Random& dice) {
    Signal steps;
    float time = 0;
    for (int step = dice.Range(3, 6); step > 0; --step) {
        steps.Layer(Strike(dice, Stuffs::Floorboard, Blow::Padded), dice.Range(-4.0f, 0.0f), time);
        time += dice.Range(0.6f, 1.1f);
    }
    return ThroughWalls(steps.Layer(Creak(dice, Stuffs::Plywood, 0.6f, {{0, 30}, {0.6f, 110}}), -7, time));
}

Signal TapOnGlass(Random& dice) {
    const Signal tap = Strike(dice, {500, 3800, 10, 0.12f, -4});
    Signal taps;
    float time = 0;
    for (int left = dice.Range(2, 5); left > 0; --left) {
        taps.Add(tap, time, dice.Range(0.6f, 1.0f));
        time += dice.Range(0.3f, 0.5f);
    }
    return ThroughWalls(taps);
}

Signal ScratchInWall(Random& dice) {
    Signal scratching;
    for (float time = 0; time < 1.2f; time += dice.Range(0.3f, 0.55f)) {
        scratching.Layer(Scrape(dice, Stuffs::Plastic, dice.Range(0.2f, 0.5f)), dice.Range(-4.0f, 0.0f), time);
    }
    return ThroughWalls(scratching);
}

/// Small feet, above the ceiling, and gone.
Signal Scurrying(Random& dice) {
    const float seconds = dice.Range(0.8f, 1.5f);
    const Signal feet = Pulses(dice, seconds, 22, 0.4f).Shape(Contour::Wandering(dice, seconds, 6, 0.2f, 1));
    return ThroughWalls(Signal(feet).Resonate(ModesOf(dice, Stuffs::Plywood)).Swell(0.5f));
}

Signal Whispering(Random& dice) {
    return Whisper(dice, dice.Range(1.2f, 2.0f)).Reverb(Spaces::House);
}

Signal SlowBreath(Random& dice) {
    const float in = dice.Range(1.0f, 1.4f);
    return BreathIn(dice, in)
        .Level(-4)
        .Layer(BreathOut(dice, dice.Range(1.4f, 2.0f)), 0, in + 0.2f)
        .Reverb(Spaces::Room);
}

/// The wind finds the chimney, and the whole stack sounds.
Signal ChimneyMoans(Random& dice) {
    const float seconds = dice.Range(2.0f, 3.2f);
    const float hertz = dice.Range(190.0f, 260.0f);
    const Contour pitch{{0, hertz}, {seconds * 0.4f, hertz * 1.25f}, {seconds, hertz * 0.9f}};
    Signal moan =
        Noise(dice, seconds).BandPass(pitch, 24).Level(0).Layer(Noise(dice, seconds).BandPass(pitch * 2, 12), -8);
    return moan.Swell(0.4f).Reverb(Spaces::House);
}

Signal RadiatorPings(Random& dice) {
    Signal ping = Strike(dice, Stuffs::SheetSteel, Blow::Knuckle).Level(0);
    return ThroughWalls(ping.Layer(Strike(dice, Stuffs::SheetSteel, Blow::Knuckle), -6, dice.Range(0.4f, 0.9f)));
}

/// Down in the cellar it lights, and roars for a moment.
Signal BoilerFires(Random& dice) {
    Signal boiler = Thump(38, 0.5f).Level(0).Layer(Noise(dice, 2.4f).LowPass(260).Fade(0.05f, 1.6f), -5, 0.05f);
    return ThroughWalls(boiler.Layer(Strike(dice, Stuffs::SheetSteel, Blow::Padded), -9));
}

/// Something small gives up its place on a shelf.
Signal SomethingFalls(Random& dice) {
    Signal fall = Strike(dice, Stuffs::Plywood, Blow::Knuckle).Level(0).Layer(Thump(90, 0.12f), -6);
    return ThroughWalls(fall.Layer(Rattle(dice, Stuffs::Plastic, 0.5f, 14), -6, 0.05f));
}

Signal Barking(Random& dice, float lowest, float highest) {
    Signal barking;
    float time = 0;
    for (int bark = dice.Range(2, 6); bark > 0; --bark) {
        const float hertz = dice.Range(lowest, highest);
        Signal throat = Saw(0.17f, {{0, hertz * 0.8f}, {0.04f, hertz * 1.25f}, {0.17f, hertz * 0.6f}});
        barking.Add(Mouthed(throat.Add(Noise(dice, 0.17f), 0, 0.8f), Vowels::Ah, Vowels::Oo).Swell(0.15f), time);
        time += dice.Chance(0.3f) ? dice.Range(0.8f, 1.2f) : dice.Range(0.3f, 0.42f);
    }
    return barking;
}

Signal Passing(Random& dice, float seconds) {
    const Contour nearest{{0, 0}, {seconds * 0.55f, 1}, {seconds, 0}};
    const Contour pitch{{0, 420}, {seconds * 0.55f, 520}, {seconds, 300}};
    Signal car = Noise(dice, seconds).LowPass(pitch, 1.5f).Shape(nearest * nearest).Level(0);
    return car.Layer(Saw(seconds, pitch * 0.18f).LowPass(300).Shape(nearest * nearest * nearest), -10);
}

Signal DogBeyondTheWalls(Random& dice) {
    return ThroughWalls(Barking(dice, 300, 380).LowPass(900));
}

Signal CarBeyondTheWalls(Random& dice) {
    return ThroughWalls(Passing(dice, dice.Range(3.0f, 4.5f)).LowPass(600));
}

// The street

Signal Owl(Random& dice) {
    const auto hoot = [&dice](float seconds) {
        const float hertz = dice.Range(330.0f, 370.0f);
        const Contour pitch{{0, hertz}, {seconds * 0.3f, hertz * 1.15f}, {seconds, hertz * 1.02f}};
        return Sine(seconds, pitch)
            .Drive(1.2f)
            .Level(0)
            .Layer(Noise(dice, seconds).BandPass(pitch, 8), -12)
            .Swell(0.3f);
    };
    Signal call = hoot(0.45f);
    call.Add(hoot(0.14f), 1.1f, 0.6f);
    return FarOff(call.Add(hoot(dice.Range(0.7f, 1.0f)).Tremolo(12, 0.5f), 1.35f));
}

/// It has noticed something.
Signal Dog(Random& dice) {
    return FarOff(Barking(dice, 330, 390));
}

/// A bigger one, farther off, that answers.
Signal DogAnswers(Random& dice) {
    return FarOff(Barking(dice, 220, 270).LowPass(1200)).Reverb(Spaces::Street);
}

/// On a line that is a long way from here.
Signal Train(Random& dice) {
    const float seconds = dice.Range(2.0f, 3.0f);
    Signal horn;
    for (const float hertz : {311.0f, 370.0f, 466.0f}) {
        horn.Add(Strings(dice, seconds, {{0, hertz * 0.97f}, {0.2f, hertz}, {seconds, hertz * 0.985f}}, 1, 0.1f));
    }
    return FarOff(horn.LowPass(800).Fade(0.4f, 1));
}

Signal CarFarOff(Random& dice) {
    return FarOff(Passing(dice, dice.Range(4.0f, 6.0f)));
}

Signal TwigSnaps(Random& dice) {
    Signal sound = Rustle(dice, 0.7f, 3000, 1500).Level(-7).Layer(Rattle(dice, Stuffs::Stone, 0.05f, 70), 0, 0.35f);
    return sound.Layer(Rustle(dice, 0.5f, 2600, 1200), -10, 1.3f).Reverb(Spaces::Street);
}

Signal GateSwings(Random& dice) {
    Signal sound = Creak(dice, Stuffs::Pipe, 0.8f, {{0, 520}, {0.8f, 830}}).Level(0);
    return FarOff(sound.Layer(Creak(dice, Stuffs::Pipe, 0.7f, {{0, 700}, {0.7f, 430}}), -3, 1.2f));
}

/// Nobody is on it. It swings on in the wind, each time a little less.
Signal Swing(Random& dice) {
    Signal swing;
    const float period = dice.Range(1.6f, 2.1f);
    float gain = 0;
    for (int half = 0; half < 6; ++half) {
        const float slips = half % 2 == 0 ? 300.0f : 420.0f;
        swing.Layer(Creak(dice, Stuffs::Pipe, 0.5f, {{0, slips}, {0.5f, slips * 1.3f}}), gain, period / 2 * half);
        gain -= 2.5f;
    }
    return FarOff(swing);
}

Signal TreesStir(Random& dice) {
    const float seconds = dice.Range(2.5f, 4.0f);
    Signal leaves = Noise(dice, seconds).BandPass(Contour::Wandering(dice, seconds, 2, 1800, 3600), 0.8f).Swell(0.45f);
    return leaves.Level(0).Layer(Rustle(dice, seconds, 2400, 600), -6).Layer(Swish(dice, seconds, 300, 500), -3);
}

Signal BranchKnocks(Random& dice) {
    Signal knocks;
    for (float time = 0; time < 1.5f; time += dice.Range(0.35f, 0.8f)) {
        knocks.Layer(Strike(dice, Stuffs::Plywood, Blow::Padded), dice.Range(-6.0f, 0.0f), time);
    }
    return knocks.Reverb(Spaces::Street);
}

/// On a porch down the street.
Signal WindChimes(Random& dice) {
    Signal chimes;
    constexpr std::array notes{-2.0f, 1.0f, 3.0f, 6.0f, 8.0f};
    for (float time = 0; time < 2.2f; time += dice.Range(0.12f, 0.5f)) {
        chimes.Layer(Bell(Note(dice.Pick(notes) + 12), 2.5f), dice.Range(-8.0f, 0.0f), time);
    }
    return FarOff(chimes.Fade(0, 1.2f));
}

/// A fox, which sounds like someone who has been hurt.
Signal FoxScreams(Random& dice) {
    Signal scream = Scream(dice, 0.7f, {{0, 700}, {0.15f, 1050}, {0.7f, 600}}).Swell(0.2f).Level(0);
    scream.Layer(Scream(dice, 0.5f, {{0, 680}, {0.5f, 560}}).Swell(0.2f), -3, dice.Range(0.9f, 1.3f));
    return FarOff(scream.LowPass(2200));
}

Signal DoorSlamsFarOff(Random& dice) {
    Signal slam = Strike(dice, Stuffs::Door, Blow::Knuckle).Level(0).Layer(Thump(65, 0.25f), -2);
    return FarOff(slam).Reverb(Spaces::Street);
}

Signal BinLidRattles(Random& dice) {
    return FarOff(Rattle(dice, Stuffs::SheetSteel, dice.Range(0.5f, 0.9f), 16));
}

Signal LeavesSkitter(Random& dice) {
    const float seconds = dice.Range(1.0f, 1.8f);
    return Rustle(dice, seconds, 2100, 1800).Layer(Scrape(dice, Stuffs::Plastic, seconds).LowPass(2000), -8);
}

Signal ChainClinks(Random& dice) {
    return FarOff(Rattle(dice, Stuffs::Brass, dice.Range(0.6f, 1.1f), 12));
}

/// Something large takes off from a roof.
Signal Wings(Random& dice) {
    Signal wings;
    float time = 0;
    for (int beat = dice.Range(4, 8); beat > 0; --beat) {
        wings.Layer(Swish(dice, 0.11f, 500, 1400), 0, time);
        time += dice.Range(0.1f, 0.14f);
    }
    return wings.Fade(0, time * 0.6f).Reverb(Spaces::Street);
}

Signal CanRolls(Random& dice) {
    const float seconds = dice.Range(1.0f, 1.8f);
    return FarOff(Rattle(dice, {600, 5000, 9, 0.08f, -3}, seconds, 18).Swell(0.3f));
}

/// Someone is walking, somewhere out of sight.
Signal StepsOnGravel(Random& dice) {
    Signal steps;
    float time = 0;
    for (int step = dice.Range(3, 6); step > 0; --step) {
        steps.Layer(Rustle(dice, 0.16f, 1900, 2500).Layer(Thump(80, 0.08f), -6), dice.Range(-3.0f, 0.0f), time);
        time += dice.Range(0.55f, 0.7f);
    }
    return FarOff(steps);
}

Signal ScreenDoorBangs(Random& dice) {
    Signal bangs = Rattle(dice, Stuffs::Plywood, 0.25f, 30).Level(0);
    return FarOff(bangs.Layer(Rattle(dice, Stuffs::Plywood, 0.2f, 30), -5, dice.Range(0.35f, 0.5f)));
}

struct Incident {
    std::string name;
    float decibels = 0;
    Recipe recipe;
    float elevation = 0;
    std::optional<float> bearing;
};

void OrderIncidents(Recording& recording, AmbienceProfile& profile, const std::vector<Incident>& incidents) {
    profile.incidents.resize(incidents.size());
    for (std::size_t i = 0; i < incidents.size(); ++i) {
        const Incident& incident = incidents[i];
        profile.incidents[i].elevation = incident.elevation;
        profile.incidents[i].bearing = incident.bearing;
        recording.Takes(profile.incidents[i].takes, Takes, incident.name, incident.decibels, incident.recipe);
    }
}

} // namespace

void OrderAmbience(Recording& recording, Sounds& sounds) {
    const auto outside = std::make_shared<AmbienceProfile>(AmbienceProfile{.shortestLull = 3, .longestLull = 13});
    const auto inside = std::make_shared<AmbienceProfile>(AmbienceProfile{.shortestLull = 4.5f, .longestLull = 15});
    sounds.ambience = {inside, outside};

    // Passages of a few seconds, laid over each other by as much as their noise needs to hide the join, under a
    // level that wanders as slowly as the gusts of a night do.
    outside->layers.resize(3);
    recording.Endless(outside->layers[0], "Wind", -35, {{CrossFaded(Wind, 8, 1.5f), 0, 0.3f, 0.07f}}, true);
    recording.Endless(outside->layers[1], "Crickets", -40, {{CrossFaded(Crickets, 12, 1), 0, 0.7f, 0.05f}}, true);
    recording.Endless(outside->layers[2], "Town", -44, {{CrossFaded(Town, 10, 1.5f), 0, 0.6f, 0.04f}});
    inside->layers.resize(2);
    // Under the air, the wiring in the walls, which swells as something somewhere is switched on.
    recording.Endless(inside->layers[0], "House air", -41,
                      {{CrossFaded(Air, 8, 1.5f), 0, 0.35f, 0.05f}, {CrossFaded(Wiring, 8, 1.5f), -12, 0.35f, 0.05f}},
                      true);
    // Comes and goes, over half a minute or so, down to all but nothing.
    recording.Endless(inside->layers[1], "Unease", -44, {{CrossFaded(Unease, 12, 3), 0, 0.1f, 0.04f}});

    OrderIncidents(recording, *outside,
                   {{"Owl", -28, Owl, InTheTrees},
                    {"Dog", -28, Dog},
                    {"Dog answers", -31, DogAnswers, 0, TheFarms},
                    {"Train", -30, Train, 0, TheRailway},
                    {"Car far off", -31, CarFarOff, 0, TheTown},
                    {"Twig", -26, TwigSnaps, OnTheGround},
                    {"Gate", -30, GateSwings},
                    {"Swing", -30, Swing},
                    {"Trees", -28, TreesStir, InTheTrees},
                    {"Branch", -28, BranchKnocks, InTheTrees},
                    {"Chimes", -32, WindChimes, AtAWindow},
                    {"Fox", -29, FoxScreams},
                    {"Door far off", -29, DoorSlamsFarOff},
                    {"Bin lid", -30, BinLidRattles},
                    {"Leaves", -29, LeavesSkitter, OnTheGround},
                    {"Chain", -31, ChainClinks},
                    {"Wings", -28, Wings, InTheTrees},
                    {"Can", -31, CanRolls, OnTheGround},
                    {"Gravel", -29, StepsOnGravel},
                    {"Screen door", -30, ScreenDoorBangs}});
    // Mostly it is only the house.
    OrderIncidents(recording, *inside,
                   {{"Joist settles", -28, JoistSettles, UnderTheFloor},
                    {"Rafter settles", -29, RafterSettles, Overhead},
                    {"Stair settles", -27, StairSettles, Upstairs},
                    {"Board pops", -28, BoardPops, UnderTheFloor},
                    {"Pipes knock", -30, PipesKnock, InTheWalls},
                    {"Pipes tick", -30, PipesTick, InTheWalls},
                    {"Water in pipes", -30, WaterInPipes, InTheWalls},
                    {"Tap drips", -29, TapDrips, Upstairs},
                    {"Window rattles", -28, WindowRattles, AtAWindow},
                    {"Door upstairs", -28, DoorUpstairs, Upstairs},
                    {"Door shuts", -28, DoorShuts, Upstairs},
                    {"Steps overhead", -26, StepsOverhead, Overhead},
                    {"Tap on glass", -27, TapOnGlass, AtAWindow},
                    {"Scratching", -29, ScratchInWall, InTheWalls},
                    {"Scurrying", -31, Scurrying, Overhead},
                    {"Whisper", -31, Whispering},
                    {"Breath", -30, SlowBreath},
                    {"Chimney", -31, ChimneyMoans, Upstairs},
                    {"Radiator", -30, RadiatorPings, InTheWalls},
                    {"Boiler", -30, BoilerFires, UnderTheFloor},
                    {"Something falls", -29, SomethingFalls, Upstairs},
                    {"Dog beyond the walls", -30, DogBeyondTheWalls, AtAWindow},
                    {"Car beyond the walls", -31, CarBeyondTheWalls, AtAWindow}});
}

} // namespace Content
