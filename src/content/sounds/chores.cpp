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

Signal Burning(Random& dice) {
    return Flames(dice, 46.5f).CrossFade(46);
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

/// With his eyes shut under the water, he cannot be sure that he heard the door.
Signal Showering(Random& dice) {
    Signal sound = Creak(dice, Stuffs::Pipe, 0.25f, {{0, 700}, {0.25f, 1100}}).Level(-5);
    sound.Layer(Spray(dice, 4.8f).Fade(0.35f, 0.5f), 0, 0.15f);
    sound.Layer(Bubbles(dice, 4.4f, 50, 500, 2200), -8, 0.5f);
    sound.Layer(Creak(dice, Stuffs::Plywood, 1.1f, {{0, 30}, {0.6f, 150}, {1.1f, 70}}), -7, 2.3f);
    sound.Layer(Creak(dice, Stuffs::Pipe, 0.2f, {{0, 1000}, {0.2f, 650}}), -6, 4.4f);
    return sound.Reverb(Spaces::Bathroom);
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
    recording.OneShot(sounds.shower.running, "Shower", -22, Showering);
    recording.OneShot(sounds.pool.cleaning, "Pool cleaning", -23, PoolCleaning);
    recording.OneShot(sounds.pool.cleaned, "Pool cleaned", -22, PoolCleaned);
    recording.OneShot(sounds.fireplace.ignite, "Fire ignites", -22, Ignite);
    recording.Loop(sounds.fireplace.burningLoop, "Fire", -29, Burning);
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
