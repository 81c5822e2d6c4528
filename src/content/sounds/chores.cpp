#include "content/sounds/foley.h"
#include "content/sounds/orders.h"
#include "content/sounds/voices.h"

namespace Content {
namespace {

Signal Flames(Random& dice, float seconds) {
    Signal fire = Noise(dice, seconds).LowPass(240).Shape(Contour::Wandering(dice, seconds, 7, 0.4f, 1)).Level(-3);
    fire.Layer(Noise(dice, seconds).BandPass(4500).Shape(Contour::Wandering(dice, seconds, 3, 0, 1)), -16);
    fire.Layer(Crackle(dice, seconds, 70).BandPass(Contour::Wandering(dice, seconds, 40, 1200, 5000), 2), -4);
    return fire.Layer(Crackle(dice, seconds, 5).Resonate(ModesOf(dice, {600, 4000, 8, 0.03f, 0})), 0);
}

/// A match, and the kindling catches.
Signal Ignite(Random& dice) {
    Signal sound =
        Rustle(dice, 0.12f, 3500, 4000).Level(-3).Layer(Noise(dice, 0.7f).BandPass(3000).Decay(0.04f), -5, 0.1f);
    sound.Layer(Noise(dice, 1.5f).LowPass({{0, 150}, {0.3f, 1100}, {1.5f, 180}}).Swell(0.2f), 0, 0.2f);
    return sound.Layer(Flames(dice, 1.6f).Swell(0.3f), -5, 0.3f);
}

/// A net is drawn through the water, lifted, and drips.
Signal PoolCleaning(Random& dice) {
    Signal sound;
    for (const float time : {0.0f, 1.5f, 3.1f, 4.6f, 6.2f}) {
        sound.Layer(Splash(dice, 0.5f), dice.Range(-6.0f, -2.0f), time);
        sound.Layer(Swish(dice, 1.1f, 280, 700), -4, time + 0.1f);
        sound.Layer(Bubbles(dice, 1, 45, 220, 900).Swell(), -2, time + 0.15f);
        sound.Layer(Bubbles(dice, 0.6f, 25, 1100, 2800), -10, time + 1);
    }
    return sound;
}

Signal PoolCleaned(Random& dice) {
    Signal sound = Splash(dice, 0.9f).Level(0).Layer(Bubbles(dice, 1.2f, 12, 900, 2400), -8, 0.5f);
    return sound.Layer(Strike(dice, Stuffs::Pipe), -4, 0.8f).Layer(Rattle(dice, Stuffs::Pipe, 0.25f, 16), -10, 0.95f);
}

Signal Scrubbing(Random& dice) {
    constexpr int strokes = 8;
    constexpr float stroke = 0.27f;
    Signal sound;
    for (int i = 0; i < strokes; ++i) {
        const float time = stroke * static_cast<float>(i);
        sound.Layer(Rustle(dice, 0.25f, i % 2 == 0 ? 3200 : 2200, 12000).Swell(), dice.Range(-3.0f, 0.0f), time);
        sound.Layer(Bubbles(dice, 0.2f, 50, 400, 1500), dice.Range(-12.0f, -5.0f), time + 0.08f);
    }
    return sound.Reverb(Spaces::Bathroom).Wrap(strokes * stroke);
}

/// The lever, the rush, the swallow, and the cistern filling.
Signal Flush(Random& dice) {
    Signal sound = Rattle(dice, Stuffs::Ceramic, 0.12f, 25).Level(-4);
    Signal rush = Noise(dice, 2.4f).BandPass({{0, 500}, {0.6f, 1300}, {2.4f, 450}});
    sound.Layer(rush.Shape(Contour::Wandering(dice, 2.4f, 16, 0.5f, 1)).Swell(0.2f), 0, 0.1f);
    sound.Layer(Bubbles(dice, 2, 130, 300, 2000).Swell(0.4f), -2, 0.2f);
    sound.Layer(Bubbles(dice, 0.8f, 26, 120, 380), -1, 1.8f);
    sound.Layer(Noise(dice, 2.4f).BandPass({{0, 2300}, {2.4f, 3400}}, 5).Swell(0.3f), -14, 2);
    return sound.Reverb(Spaces::Bathroom);
}

Signal LidDrops(Random& dice) {
    Signal sound = Strike(dice, Stuffs::Plastic).Level(0).Layer(Strike(dice, Stuffs::Ceramic), -4);
    return sound.Layer(Rattle(dice, Stuffs::Plastic, 0.1f, 28), -9, 0.07f).Reverb(Spaces::Bathroom);
}

constexpr std::uint64_t ShowerPipes = 0x5b0e;

/// Where the water falls, and how hard, as he turns under it and the pressure in the pipes comes and goes.
Signal Downpour(Random& dice, float seconds, const Contour& pressure) {
    // On him, or past him onto the tiles.
    const Contour turning = Contour::Wandering(dice, seconds, 0.4f, 0.2f, 1);
    const Contour onTile = pressure * turning;
    Signal water = Drops(dice, seconds, pressure * 2600, 1300, 8000, 0.01f).Shape(onTile).Level(0);
    // Dull splashes on skin, and the sheet of water running off him.
    const Contour onHim = Contour::Wandering(dice, seconds, 0.5f, 0.4f, 1) * pressure;
    water.Layer(Drops(dice, seconds, pressure * 500, 280, 1100, 0.02f).LowPass(1800).Shape(onHim), -4);
    water.Layer(Noise(dice, seconds).BandPass(Contour::Wandering(dice, seconds, 2, 700, 1400), 0.8f).Shape(onHim), -12);
    // Its weight in the tray, which drums under it.
    const Stuff tray{85, 700, 9, 0.09f, -9};
    Signal drumming = Crackle(dice, seconds, pressure * 900).Resonate(ModesOf(dice, tray)).LowPass(500);
    water.Layer(drumming.Shape(pressure), -11);
    // The hiss of the rose itself, far under the drops.
    water.Layer(Noise(dice, seconds).BandPass(5200, 0.7f).Shape(pressure * pressure), -17);
    return water;
}

/// What is left dripping from the rose after the tap is off, slower and slower.
Signal Dripping(Random& dice, float seconds) {
    Signal drips(seconds);
    for (float time = dice.Range(0.02f, 0.08f); time < seconds * 0.85f;
         time += dice.Range(0.06f, 0.14f) + time * 0.35f) {
        const float hertz = dice.Range(900.0f, 2400.0f);
        const float life = dice.Range(0.03f, 0.06f);
        const Signal drip = Sine(life, {{0, hertz}, {life, hertz * dice.Range(1.3f, 1.9f)}}).Decay(0.0005f);
        drips.Layer(drip, dice.Range(-9.0f, 0.0f), time);
    }
    return drips;
}

/// With his eyes shut under the water, he cannot be sure that he heard the door. The tap, the water coming through
/// and finding its pressure, and at the end the tap again, the pipe shuddering as it closes, and the drips.
/// Each ear is a take of its own, but the pipes and the taps are the same for both: they come from dice of their own.
Signal Showering(Random& dice) {
    constexpr float on = 0.15f;
    constexpr float running = 3.75f;
    constexpr float off = on + running;
    Random pipes(ShowerPipes);
    const Contour pressure = Contour::Wandering(pipes, running, 1.3f, 0.3f, 1);
    Signal sound = Creak(pipes, Stuffs::Pipe, 0.25f, {{0, 700}, {0.25f, 1100}}).Level(-5);
    sound.Layer(Downpour(dice, running, pressure).Fade(0.4f, 0.15f), 0, on);
    sound.Layer(Bubbles(dice, running - 0.4f, 40, 500, 2200), -10, on + 0.3f);
    sound.Layer(Creak(dice, Stuffs::Plywood, 1.1f, {{0, 30}, {0.6f, 150}, {1.1f, 70}}), -9, 2.1f);
    sound.Layer(Creak(pipes, Stuffs::Pipe, 0.2f, {{0, 1000}, {0.2f, 650}}), -6, off - 0.12f);
    // The water stopped short knocks the pipe in the wall.
    Signal shudder = Thump(pipes.Range(34.0f, 42.0f), 0.25f).Level(0).Layer(Rattle(pipes, Stuffs::Pipe, 0.3f, 26), -6);
    sound.Layer(shudder.LowPass(1500), -7, off + 0.03f);
    return sound.Layer(Dripping(pipes, 0.8f), -10, off + 0.05f).Reverb(Spaces::Bathroom);
}

/// The bag, the bottles in it, and the lid.
Signal IntoTheBin(Random& dice) {
    Signal sound = Rustle(dice, 0.45f, 3400, 900).Level(-4);
    sound.Layer(Strike(dice, Stuffs::SheetSteel, Blow::Padded), -1, 0.2f).Layer(Thump(75, 0.2f), -4, 0.2f);
    sound.Layer(Rattle(dice, Stuffs::Glass, 0.25f, 22), -12, 0.22f);
    sound.Layer(Strike(dice, Stuffs::SheetSteel, 3500), 0, 0.62f);
    return sound.Layer(Rattle(dice, Stuffs::SheetSteel, 0.2f, 24), -8, 0.7f).Reverb({19, 1.2f, 2600, -16});
}

Signal MailTaken(Random& dice) {
    Signal sound = Creak(dice, Stuffs::Pipe, 0.25f, {{0, 350}, {0.25f, 800}}).Level(-3);
    sound.Layer(Strike(dice, Stuffs::SheetSteel, 2500), -5, 0.22f);
    return sound.Layer(Rustle(dice, 0.5f, 2600, 1500), 0, 0.3f);
}

Signal PaperPutDown(Random& dice) {
    Signal sound = Rustle(dice, 0.2f, 2600, 1500).Level(-7).Layer(Strike(dice, Stuffs::Plywood, 900), -2, 0.12f);
    return sound.Layer(Noise(dice, 0.09f).BandPass(1400, 0.6f).Decay(), 0, 0.12f).Reverb(Spaces::Room);
}

/// Two notes that do not quite come to rest.
Signal SmallRelief(Random& dice) {
    Signal sound;
    sound.Layer(PianoNote(dice, Note(-5), 1.4f), 0, 0.3f).Layer(PianoNote(dice, Note(2), 1.8f), -2, 0.55f);
    return sound.LowPass(1800).Reverb(Spaces::House);
}

Signal ClothesTaken(Random& dice) {
    Signal sound = Rustle(dice, 0.55f, 1300, 12000).Level(0).Layer(Swish(dice, 0.4f, 500, 1400), -2, 0.15f);
    return sound.Layer(Creak(dice, Stuffs::Plastic, 0.25f, 45), -8, 0.1f).Reverb(Spaces::Room);
}

} // namespace

void OrderChores(Recording& recording, Sounds& sounds) {
    recording.WideShot(sounds.shower.running, "Shower", -22, Showering);
    recording.OneShot(sounds.pool.cleaning, "Pool cleaning", -23, PoolCleaning);
    recording.OneShot(sounds.pool.cleaned, "Pool cleaned", -22, PoolCleaned);
    recording.OneShot(sounds.fireplace.ignite, "Fire ignites", -22, Ignite);
    // It flares and dies down, and never burns the same way twice.
    recording.Endless(sounds.fireplace.burningLoop, "Fire", -29, {{CrossFaded(Flames, 10, 0.5f), 0, 0.6f, 0.1f}});
    recording.Loop(sounds.toilet.scrubLoop, "Scrubbing", -25, Scrubbing);
    recording.OneShot(sounds.toilet.flush, "Flush", -20, Flush);
    recording.OneShot(sounds.toilet.complete, "Toilet lid", -23, LidDrops);
    recording.OneShot(sounds.trash.deposit, "Into the bin", -20, IntoTheBin);
    recording.OneShot(sounds.mail.pickup, "Mail taken", -25, MailTaken);
    recording.OneShot(sounds.mail.place, "Mail put down", -25, PaperPutDown);
    recording.OneShot(sounds.mail.complete, "Mail done", -29, SmallRelief);
    recording.OneShot(sounds.laundry.pickup, "Clothes taken", -27, ClothesTaken);
}

} // namespace Content
