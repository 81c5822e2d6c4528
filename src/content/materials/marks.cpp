/*
 * Paints a stain and a sheet of four marks, with their shapes held in the alpha. `Marks` clears
 * the sheet and hands each painter one quarter, in which places again run from 0 to 1, so none
 * reaches its neighbours. The hand, the claws and the foot lay overlapping strokes and end with
 * `Smudge`, which has to come last because it thins only what is already there.
 */
#include "content/materials/painters.h"

// White, to be tinted, on nothing.

namespace Content::Painters {
namespace {

constexpr Color Mark = Grey(1, 0.85f);

/// Thins what has been drawn, as a print of something wet is thin in places.
void Smudge(Canvas& canvas) {
    canvas.Thin([](Vec2 place) { return 0.45f + 0.55f * Fade(-0.5f, 0.3f, Clouds(place, 8)); });
}

void Damp(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float middle = Fade(0.5f, 0.1f, std::abs(place.x - 0.5f));
        // Sampled at a fixed height, so the value is the same all the way down a column and makes
        // upright runs.
        const float runs = 0.5f + 0.45f * Noise({place.x, 0}, 32, 1, 1) + 0.25f * Noise({place.x, 0}, 8, 1, 2);
        // Wettest at the top: in the middle, with all noise at 0, this is 0.675 - (1 - y), so the
        // damp ends at y = 0.325.
        const float wet = middle * (0.4f + 0.55f * runs) - (1 - place.y) + 0.08f * Clouds(place, 8);
        const float mould = Fade(0.2f, 0.7f, wet) * Fade(0, 0.6f, Noise(place, 64, 64));
        return Grey(1 - 0.75f * mould, middle * (Fade(0, 0.1f, wet) * (0.35f + 0.6f * wet) + 0.4f * mould));
    });
}

void Hand(Canvas canvas) {
    constexpr Vec2 Palm{0.5f, 0.42f};
    for (const float x : {0.42f, 0.5f, 0.57f}) {
        canvas.Stroke({x, Palm.y}, {x, 0.1f + 0.07f * Speck({x * 100, 0})}, 0.04f, 0.012f, Grey(1, 0.5f));
    }
    canvas.Oval(Palm, {0.15f, 0.14f}, Mark);
    // x is the finger's angle in degrees, y the distance of its tip from the middle of the palm.
    for (const Vec2& finger : {Vec2{62, 0.42f}, {81, 0.52f}, {98, 0.54f}, {116, 0.48f}, {163, 0.36f}}) {
        canvas.Stroke(Palm + Towards(finger.x, 0.18f), Palm + Towards(finger.x, finger.y), 0.06f, 0.04f, Mark);
    }
    Smudge(canvas);
}

void Claws(Canvas canvas) {
    for (int claw = 0; claw < 4; ++claw) {
        const float x = 0.32f + 0.13f * static_cast<float>(claw);
        const float luck = 0.06f * Speck(Vec2(claw, 3));
        const Vec2 deepest{x + 0.03f, 0.62f};
        canvas.Stroke({x + 0.02f, 0.88f + luck}, deepest, 0.005f, 0.03f, Mark);
        canvas.Stroke(deepest, {x - 0.12f, 0.12f - luck}, 0.03f, 0.005f, Mark);
    }
    Smudge(canvas);
}

void Foot(Canvas canvas) {
    canvas.Oval({0.5f, 0.16f}, {0.2f, 0.11f}, Mark);
    canvas.Line({0.4f, 0.2f}, {0.36f, 0.55f}, 0.14f, Mark);
    canvas.Oval({0.5f, 0.6f}, {0.32f, 0.11f}, Mark);
    for (const Vec3& toe : {Vec3{0.74f, 0.85f, 0.1f},
                            {0.55f, 0.85f, 0.06f},
                            {0.41f, 0.83f, 0.055f},
                            {0.28f, 0.79f, 0.05f},
                            {0.17f, 0.74f, 0.045f}}) {
        // z is half the toe's width. The height shrinks less than the width, from 0.09 for the
        // largest toe to about 0.05 for the smallest.
        canvas.Oval(toe, {toe.z, 0.7f * toe.z + 0.02f}, Mark);
    }
    Smudge(canvas);
}

} // namespace

void Stain(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float out = 2 * glm::distance(place, Vec2(0.5f));
        const float soaked = 0.6f - out + 0.45f * Clouds(place, 4, 53);
        const float splashes = Fade(0.55f, 0.7f, Noise(place, 32, 32) + 0.5f * soaked);
        const float cover = 0.25f * Fade(0, 0.04f, soaked) + 0.55f * Fade(-0.3f, 0.7f, soaked) + 0.3f * splashes;
        // Brings the cover to 0 by the sides of the texture, where `out` reaches 1, so the stain
        // has no cut edge.
        return Grey(1, cover * Fade(1, 0.8f, out));
    });
}

void Marks(Canvas canvas) {
    canvas.Fill(Grey(1, 0));
    Damp(canvas.Quarter(0));
    Hand(canvas.Quarter(1));
    Claws(canvas.Quarter(2));
    Foot(canvas.Quarter(3));
}

} // namespace Content::Painters
