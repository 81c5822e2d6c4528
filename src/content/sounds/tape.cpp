// The sounds of the video recorder, and of the tape's own titles.

#include "content/sounds/foley.h"
#include "content/sounds/orders.h"
#include "content/sounds/voices.h"

namespace Content {
namespace {

Signal KeyClick(Random& dice) {
    Signal click = Strike(dice, Stuffs::Plastic).Level(0).Layer(Thump(140, 0.04f), -9);
    return click.Layer(Strike(dice, Stuffs::Brass), -9, 0.045f);
}

Signal Motor(Random& dice, float seconds, float hertz) {
    const Contour speed{{0, hertz * 0.4f}, {seconds * 0.2f, hertz}, {seconds, hertz * 0.92f}};
    Signal motor =
        Saw(seconds, speed * Contour::Wandering(dice, seconds, 12, 0.98f, 1.02f)).BandPass(1100, 1.5f).Level(0);
    return motor.Layer(Scrape(dice, Stuffs::Plastic, seconds), -3).Fade(0.05f, 0.1f);
}

Signal TapeHiss(Random& dice, float seconds) {
    return Noise(dice, seconds).BandPass(4000, 0.5f).Shape(Contour::Wandering(dice, seconds, 5, 0.7f, 1));
}

/// The cassette is pushed, drawn in, lowered, and laced round the head.
Signal TapeIn(Random& dice) {
    Signal sound = Scrape(dice, Stuffs::Plastic, 0.3f).Level(-6).Layer(KeyClick(dice), 0, 0.28f);
    sound.Layer(Motor(dice, 0.8f, 130), -6, 0.38f).Layer(Strike(dice, Stuffs::Plywood, 3000), 0, 1.15f);
    sound.Layer(Motor(dice, 1.1f, 210), -8, 1.3f).Layer(Rattle(dice, Stuffs::Plastic, 0.2f, 18), -3, 2.35f);
    sound.Layer(TapeHiss(dice, 2.2f).Swell(0.15f), -12, 2.5f).Layer(Hum(dice, 2.2f, 50, 16).Swell(0.15f), -14, 2.5f);
    return sound.Reverb(Spaces::Room);
}

/// A lullaby on a neglected piano. It never finds its last note.
Signal Theme(Random& dice) {
    struct Played {
        float beat = 0;
        float note = 0;
    };
    constexpr float beat = 0.8f;
    constexpr float seconds = 24 * beat;
    constexpr std::array<Played, 17> tune{{{0, -24},
                                           {0, 7},
                                           {1, 3},
                                           {2, 0},
                                           {3, 8},
                                           {5, 7},
                                           {6, -28},
                                           {7, 3},
                                           {8, 0},
                                           {9, -1},
                                           {12, -24},
                                           {12, 7},
                                           {13, 3},
                                           {14, 0},
                                           {15, 6},
                                           {18, -23},
                                           {19, 1}}};
    Signal music;
    for (const Played& played : tune) {
        const Signal note = PianoNote(dice, Note(played.note), played.note < -12 ? 6 : 4.5f);
        music.Layer(note, dice.Range(-4.0f, 0.0f), played.beat * beat);
    }
    music.LowPass(2200).Reverb(Spaces::Void).Wrap(seconds).Level(0);

    Signal under = Strings(dice, seconds + 1, 55, 2, 0.3f).LowPass(260).Level(0);
    return music.Layer(under.Layer(TapeHiss(dice, seconds + 1), -13).CrossFade(seconds), -15);
}

/// An old set comes to life: the switch, the coil, and the charge creeping over the glass. The hum and the charge come
/// up with the click rather than after it, settle, and hang on under the bell that follows, dying only as it rings.
Signal TurnOn(Random& dice) {
    constexpr float seconds = 1.4f;
    const Contour settling{{0, 0}, {0.012f, 1}, {0.3f, 0.4f}, {0.7f, 0.3f}, {seconds, 0}};
    Signal sound = KeyClick(dice).Level(0).Layer(Hum(dice, seconds, 50, 18).Shape(settling), -2, 0.008f);
    sound.Layer(Noise(dice, seconds).BandPass(3000, 0.6f).Shape(settling), -5, 0.012f);
    return sound.Layer(Rustle(dice, 0.9f, 5500, 200), -14, 0.1f);
}

constexpr int NightStartTakes = 3;

/// Midnight is struck, a long way down, and each night by a bell that hangs a little otherwise.
Signal NightStart(Random& dice) {
    const float key = static_cast<float>(dice.Range(-3, 3));
    const float interval = static_cast<float>(dice.Range(5, 8));
    Signal sound = Drum(dice, dice.Range(38.0f, 46.0f), 1.8f).Level(-5).Layer(Bell(Note(key - 7), 5), 0);
    sound.Layer(Bell(Note(key - 7 + interval), 4), dice.Range(-8.0f, -4.0f), dice.Range(0.0f, 0.3f));
    sound.Layer(PianoNote(dice, Note(key - 31), 5), -2);
    sound.Layer(Strings(dice, 3.2f, 1170 * dice.Range(0.85f, 1.15f), 3, 1.5f).Swell(0.6f), -15, dice.Range(0.2f, 0.6f));
    // Struck with something soft, so that it comes in over a moment rather than at once.
    return sound.Fade(dice.Range(0.012f, 0.018f), 0).Reverb(Spaces::Void);
}

Signal Popup(Random& dice) {
    Signal sound = KeyClick(dice).Level(-6).Layer(Bell(Note(7), 0.5f), 0, 0.02f).Layer(Bell(Note(4), 0.8f), -1, 0.14f);
    return sound.LowPass(3000).Reverb(Spaces::Room);
}

/// Quillmere's bell, across the water.
Signal DrownedBell(Random& dice) {
    const Signal toll = Bell(Note(-5), 3.5f).Add(Bell(Note(-2), 2.5f), 0, 0.5f).Add(Bell(Note(-17), 3.5f), 0, 0.6f);
    Signal sound = Signal(toll).Add(toll, 2.1f, 0.8f).LowPass(2000).Level(0);
    return sound.Layer(Bubbles(dice, 4.5f, 14, 200, 700), -15).Reverb(Spaces::Street);
}

} // namespace

void OrderTitles(Recording& recording, Sounds& sounds) {
    recording.Takes(sounds.night.start, NightStartTakes, "Night starts", -18, NightStart);
    recording.OneShot(sounds.night.turnOn, "Set turns on", -23, TurnOn);
    recording.OneShot(sounds.night.popup, "Popup", -28, Popup);
}

void OrderMenu(Recording& recording, MenuSounds& sounds) {
    recording.WideLoop(sounds.theme, "Theme", -22, Theme);
    recording.OneShot(sounds.tapeIn, "Tape goes in", -23, TapeIn);
}

void OrderInterface(Recording& recording, InterfaceSounds& sounds) {
    recording.OneShot(sounds.advert, "Drowned bell", -21, DrownedBell);
    recording.OneShot(sounds.click, "Click", -27, KeyClick);
}

} // namespace Content
