#pragma once

#include "engine/audio/synthesis/generators.h"

// The noises that things make, from which the recipes are mixed.

namespace Content {

/// How a thing rings. Its modes are drawn afresh each time, as if it were struck in another place.
struct Stuff {
    float lowestHertz = 0;
    float highestHertz = 0;
    int modeCount = 0;
    /// Of the lowest mode. Higher ones die sooner.
    float decaySeconds = 0;
    /// The highest mode beside the lowest.
    float tiltDecibels = 0;
};

namespace Stuffs {
inline constexpr Stuff Floorboard{100, 2200, 14, 0.16f, -5};
inline constexpr Stuff Door{95, 1900, 14, 0.24f, -3};
inline constexpr Stuff Plywood{170, 3000, 12, 0.12f, -7};
inline constexpr Stuff Plastic{380, 4800, 10, 0.05f, -4};
inline constexpr Stuff Stone{260, 3800, 12, 0.025f, -2};
inline constexpr Stuff Earth{70, 600, 8, 0.07f, -8};
inline constexpr Stuff Ceramic{700, 5600, 8, 0.06f, -4};
inline constexpr Stuff Glass{2100, 9000, 7, 0.35f, -6};
inline constexpr Stuff Brass{1200, 7000, 9, 0.09f, -3};
inline constexpr Stuff Pipe{330, 4600, 9, 0.45f, -8};
inline constexpr Stuff SheetSteel{110, 4200, 22, 0.9f, -6};
} // namespace Stuffs

namespace Spaces {
inline constexpr Space Room{3.2f, 0.4f, 4500, -13};
inline constexpr Space Bathroom{2.3f, 0.7f, 8000, -8};
/// Heard from another part of the house.
inline constexpr Space House{5, 1.1f, 2500, -4};
inline constexpr Space Street{19, 1.8f, 2600, -9};
/// No real place: where the music is.
inline constexpr Space Void{11, 2.8f, 4500, -5};
} // namespace Spaces

/// What a thing is struck with, as the highest pitch that the blow excites.
namespace Blow {
inline constexpr float Padded = 450;
inline constexpr float Knuckle = 1500;
inline constexpr float Hard = 9000;
} // namespace Blow

std::vector<Mode> ModesOf(Random& dice, const Stuff& stuff);

/// A blow that takes `rise` to land, as a sole does, rather than a hammer's instant.
Signal Strike(Random& dice, const Stuff& stuff, float blow = Blow::Hard, float rise = 0);
/// Loose parts knock together, less and less.
Signal Rattle(Random& dice, const Stuff& stuff, float seconds, float knocksPerSecond);
/// Sticks and slips: a few slips a second tick, dozens groan, hundreds squeal.
Signal Creak(Random& dice, const Stuff& stuff, float seconds, const Contour& slipsPerSecond);
/// Slides or rolls along.
Signal Scrape(Random& dice, const Stuff& stuff, float seconds);
/// Weight alone.
Signal Thump(float hertz, float seconds);
/// Air, or cloth moving through it.
Signal Swish(Random& dice, float seconds, float fromHertz, float toHertz);
/// Paper, plastic or leaves, about this pitch.
Signal Rustle(Random& dice, float seconds, float hertz, float cracksPerSecond);
/// The mains in a coil, never quite steady. It loops at any length.
Signal Hum(Random& dice, float seconds, float hertz, int harmonics);
/// The same hum going on for ever, without its buzz: the stretch of it that begins `from` seconds on, which joins the
/// stretch before it without a seam. `character` gives it its timbre and its drifts, the same wherever it is taken up.
Signal SteadyHum(std::uint64_t character, double from, float seconds, float hertz, int harmonics);
/// The buzz of a coil at `hertz`, as loud as the current runs.
Signal CoilBuzz(Random& dice, float seconds, float hertz);
/// An arc that comes and goes.
Signal Sparks(Random& dice, float seconds);
Signal Bell(float hertz, float seconds);

Signal Bubbles(Random& dice, float seconds, float perSecond, float lowestHertz, float highestHertz);
Signal Splash(Random& dice, float seconds);
/// Drops falling on something hard, each ringing at its own pitch between these for up to `longest`.
Signal Drops(Random& dice, float seconds, const Contour& perSecond, float lowestHertz, float highestHertz,
             float longest);
/// Water from a tap or a rose.
Signal Spray(Random& dice, float seconds);

} // namespace Content
