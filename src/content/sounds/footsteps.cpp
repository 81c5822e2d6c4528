#include "content/sounds/foley.h"
#include "content/sounds/orders.h"

namespace Content {
namespace {

constexpr int StepTakes = 6;
constexpr int LeapTakes = 2;
/// How long a heel takes to land: a sole gives under it, so that even tile is struck by something soft.
constexpr float ShortestHeel = 0.001f;
constexpr float LongestHeel = 0.002f;
/// What is underfoot cracks no sharper than this, nor stands further out of its own rustle, or a single grain is
/// heard as a fault in the sound rather than as grit.
constexpr float GritHertz = 6500;
constexpr float GritCeiling = 2.5f;

/// What lies loose on a floor, or grows on it.
struct Cover {
    float hertz = 0;
    float cracksPerSecond = 0;
    float seconds = 0;
    /// Beside the blow on the floor itself.
    float decibels = 0;
};

struct Floor {
    Stuff stuff;
    float blow = 0;
    Cover cover;
    float creakChance = 0;
    std::optional<Space> space;
    /// Of a step at a run.
    float decibels = 0;
    /// What a sole lets through of a hard floor's crack; where it is 0, the step keeps its whole edge.
    float brightestHertz = 0;
};

constexpr Floor Wood{Stuffs::Floorboard, 1900, {2600, 1500, 0.09f, -19}, 0.4f, Spaces::Room, -20.5f};
constexpr Floor Carpet{Stuffs::Floorboard, 330, {1500, 9000, 0.17f, -10}, 0.2f, Spaces::Room, -22};
/// A slipper on tile: it still rings, but from under a sole rather than a nail.
constexpr Floor Tile{Stuffs::Ceramic, 4500, {3800, 1200, 0.07f, -15}, 0, Spaces::Bathroom, -21, 8000};
/// A rubber heel on stone: a dull knock with a little grit after it, never a clack.
constexpr Floor Concrete{Stuffs::Stone, 1900, {3600, 1300, 0.1f, -13}, 0, std::nullopt, -20, 6000};
/// A soft blow on the earth, and the blades brushing the shoe: low and short, not a hiss.
constexpr Floor Grass{Stuffs::Earth, Blow::Padded, {900, 700, 0.16f, -5}, 0, std::nullopt, -21};
constexpr Floor Dirt{Stuffs::Earth, 900, {1700, 800, 0.2f, -2}, 0, std::nullopt, -21};
constexpr Floor Metal{Stuffs::Pipe, 1700, {3000, 900, 0.06f, -16}, 0, std::nullopt, -21};

Signal Tread(Random& dice, const Floor& floor) {
    const Cover& cover = floor.cover;
    // The edge of the heel lands first and the rest of it rolls down after, so that the blow is spread over a few
    // milliseconds rather than given at once.
    Signal tread;
    float landed = 0;
    for (const float decibels : {0.0f, -2.0f, -5.0f}) {
        tread.Layer(Strike(dice, floor.stuff, floor.blow, dice.Range(ShortestHeel, LongestHeel)), decibels, landed);
        landed += dice.Range(0.003f, 0.007f);
    }
    tread.Level(0);
    tread.Layer(Thump(dice.Range(70.0f, 90.0f), 0.09f), -12);
    Signal grit = Rustle(dice, cover.seconds, cover.hertz, cover.cracksPerSecond).Level(0).Limit(GritCeiling);
    return tread.Layer(grit.LowPass(GritHertz), cover.decibels);
}

Signal InPlace(Signal sound, const Floor& floor) {
    if (floor.brightestHertz > 0) {
        // The heel's first instant is rounded off, as a sole gives under it.
        sound.Level(0).Limit(4).LowPass(floor.brightestHertz);
    }
    return floor.space ? sound.Reverb(*floor.space) : sound;
}

/// The heel, and then the sole.
Signal Step(Random& dice, const Floor& floor) {
    Signal step = Tread(dice, floor).Level(0);
    step.Layer(Tread(dice, floor), dice.Range(-9.0f, -5.0f), dice.Range(0.06f, 0.1f));
    if (dice.Chance(floor.creakChance)) {
        const float slips = dice.Range(60.0f, 170.0f);
        step.Layer(Creak(dice, Stuffs::Plywood, 0.22f, {{0, slips}, {0.22f, slips * 1.6f}}), -12, 0.08f);
    }
    return InPlace(step, floor);
}

Signal Jump(Random& dice, const Floor& floor) {
    return InPlace(Tread(dice, floor).Level(0).Layer(Swish(dice, 0.25f, 700, 1800), -7, 0.02f), floor);
}

Signal Landing(Random& dice, const Floor& floor) {
    Signal landing = Tread(dice, floor).Level(0).Layer(Thump(58, 0.2f), -8);
    landing.Layer(Tread(dice, floor), -1, dice.Range(0.02f, 0.04f));
    return InPlace(landing.Layer(Swish(dice, 0.2f, 1500, 600), -12, 0.03f), floor);
}

void OrderFloor(Recording& recording, SurfaceSounds& sounds, const std::string& name, const Floor& floor) {
    const auto on = [&floor](auto move) { return [&floor, move](Random& dice) { return move(dice, floor); }; };
    recording.Takes(sounds.steps, StepTakes, name + " step", floor.decibels, on(Step));
    recording.Takes(sounds.jumps, LeapTakes, name + " jump", floor.decibels - 5, on(Jump));
    // Only a long fall plays it at its full level.
    recording.Takes(sounds.landings, LeapTakes, name + " landing", floor.decibels + 5, on(Landing));
}

} // namespace

void OrderFootsteps(Recording& recording, Sounds& sounds) {
    OrderFloor(recording, sounds.footsteps.wood, "Wood", Wood);
    OrderFloor(recording, sounds.footsteps.carpet, "Carpet", Carpet);
    OrderFloor(recording, sounds.footsteps.tile, "Tile", Tile);
    OrderFloor(recording, sounds.footsteps.concrete, "Concrete", Concrete);
    OrderFloor(recording, sounds.footsteps.grass, "Grass", Grass);
    OrderFloor(recording, sounds.footsteps.dirt, "Dirt", Dirt);
    OrderFloor(recording, sounds.footsteps.metal, "Metal", Metal);
}

} // namespace Content
