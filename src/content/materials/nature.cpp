/*
 * Builds the textures of ground, water and plants from a flat or noise-made base, with strokes,
 * dots and leaves strewn over it. The painters take the canvas by value and return nothing, so
 * their work lives in the pixels that the copy draws on. Later marks cover earlier ones, which
 * makes the order of calls part of the picture. Leaves, Needles, Twigs and Weeds keep transparent
 * holes round the plant, while the others cover the whole canvas. Y grows upward, so a root near 0
 * stands at the bottom.
 */
#include "content/materials/painters.h"

namespace Content::Painters {
namespace {

/// From the shade inside a plant at 0 to its lit tips at 1.
Color Greenery(float light) {
    return Lerp(Ink(0x22361e), Ink(0x6c8c48), light);
}

/// Holes keep the colour of what surrounds them, so that filtering leaves no fringe.
void ClearTo(Canvas& canvas, const Color& colour) {
    canvas.Fill({Vec3(colour), 0});
}

// Draws one limb, then two shorter ones, turned to either side, that start 0.6 to 1.3 of the way
// along it. `forks` counts down to 0, which ends the recursion: 6 gives 127 limbs, thinning from
// 0.023 to 0.011. The generator is shared by reference, so one more draw changes the limbs that
// follow.
void Branch(Canvas& canvas, Random& random, Vec2 from, float degrees, float length, int forks) {
    const Vec2 to = from + Towards(degrees, length);
    canvas.Line(from, to, 0.011f + 0.002f * static_cast<float>(forks), Ink(0x544a40));
    if (forks > 0) {
        for (const float side : {-1.0f, 1.0f}) {
            const float turn = side * random.Range(10.0f, 36.0f);
            const Vec2 fork = Lerp(from, to, random.Range(0.6f, 1.3f));
            Branch(canvas, random, fork, degrees + turn, length * 0.76f, forks - 1);
        }
    }
}

} // namespace

void Grass(Canvas canvas) {
    canvas.Fill(Ink(0x3c5230));
    Canvas::Scatter(5000, [&](Vec2 place, Random& random) {
        const Color blade = random.Chance(0.1f) ? Ink(0x8c8850) : Greenery(random.Range(0.2f, 1.0f));
        canvas.Stroke(place, place + Towards(random.Range(30.0f, 150.0f), 0.025f), 0.005f, 0.002f, blade);
    });
    canvas.Mottle(0.25f);
}

void Dirt(Canvas canvas) {
    canvas.Fill(Ink(0x705c46));
    canvas.Mottle(0.3f, 8);
    Canvas::Scatter(260, [&](Vec2 place, Random& random) {
        const float radius = random.Range(0.003f, 0.009f);
        // The shadow goes down first, half a radius to the left and below, so that the pebble
        // covers all but a rim of it.
        canvas.Dot(place - radius / 2, radius, Ink(0x302418, 0.6f));
        canvas.Dot(place, radius, Lerp(Ink(0x64584c), Ink(0x948874), random.Value()));
    });
    canvas.Grain(0.12f);
}

void Water(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        // Noise passes through 0 along thin winding lines. The smaller of two scales keeps the
        // lines of both, bright at 0 and gone by 0.22, and the square below narrows them.
        const float caustic = Fade(0.22f, 0, std::min(std::abs(Noise(place, 4, 4)), std::abs(Noise(place, 8, 8, 3))));
        return Lerp(Ink(0x3090b8, 0.45f), Ink(0x70c0d8, 0.52f), caustic * caustic);
    });
}

void Scum(Canvas canvas) {
    canvas.Fill(
        [](Vec2 place) { return Lerp(Ink(0x24381c, 0.8f), Ink(0x647c2c), Fade(-0.2f, 0.4f, Clouds(place, 4, 60))); });
    Canvas::Scatter(90, [&](Vec2 place, Random& random) {
        const Color dead = Lerp(Ink(0x4c3418), Ink(0xa07830), random.Value());
        canvas.Leaf(place, place + Towards(random.Value() * 360, 0.04f), 0.018f, dead);
    });
    canvas.Grain(0.08f);
}

void Bark(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float ridge = Fade(0, 0.45f, std::abs(Noise(place, 16, 2) + 0.3f * Noise(place, 32, 16, 1)));
        return Lerp(Ink(0x342a22), Ink(0x7c6c5a), ridge);
    });
    canvas.Blot(Ink(0x68784c, 0.3f), 63);
    canvas.Grain(0.1f);
}

void Hedge(Canvas canvas) {
    canvas.Fill(Ink(0x121c10));
    Canvas::Scatter(2400, [&](Vec2 place, Random& random) {
        const Color leaf = Greenery(random.Value() * 0.7f + 0.45f * Noise(place, 8, 8));
        canvas.Leaf(place, place + Towards(random.Value() * 360, 0.045f), 0.02f, leaf);
    });
}

void Leaves(Canvas canvas) {
    ClearTo(canvas, Greenery(0.35f));
    Canvas::Scatter(1100, [&](Vec2 place, Random& random) {
        if (glm::distance(place, Vec2(0.5f)) < 0.35f + 0.13f * Noise(place, 8, 8, 2)) {
            const Color leaf = Greenery(random.Value() * 0.6f + 0.5f * (place.y - 0.3f));
            canvas.Leaf(place, place + Towards(random.Value() * 360, 0.06f), 0.028f, leaf);
        }
    });
}

void Needles(Canvas canvas) {
    // A skirt of boughs that hangs from the top edge, to wrap round a cone.
    canvas.Fill([](Vec2 place) { return Ink(0x1a2c20, place.y > 0.45f && place.y < 0.99f ? 1.0f : 0.0f); });
    Canvas::Scatter(46, [&](Vec2 place, Random& random) {
        // Squaring the height crowds the tips towards the ragged hem: 0.5 gives 0.1875, where an
        // even spread would give 0.325. The twelve sprigs then climb from the tip and widen as
        // they go.
        const Vec2 tip{place.x, 0.05f + 0.55f * place.y * place.y};
        const Color colour = Lerp(Ink(0x24402c), Ink(0x4a6c48), random.Value());
        for (int sprig = 0; sprig < 12; ++sprig) {
            const Vec2 root = tip + Vec2{0, 0.03f * static_cast<float>(sprig)};
            const float length = 0.025f + 0.006f * static_cast<float>(sprig);
            canvas.Stroke(root, root + Towards(random.Range(215.0f, 255.0f), length), 0.02f, 0.004f, colour);
            canvas.Stroke(root, root + Towards(random.Range(285.0f, 325.0f), length), 0.02f, 0.004f, colour);
        }
    });
}

void Twigs(Canvas canvas) {
    ClearTo(canvas, Ink(0x544a40));
    Random random(5);
    Branch(canvas, random, {0.5f, 0.02f}, 90, 0.27f, 6);
}

void Weeds(Canvas canvas) {
    ClearTo(canvas, Greenery(0.6f));
    Canvas::Scatter(44, [&](Vec2 place, Random& random) {
        const Vec2 root{0.3f + 0.4f * place.x, 0.03f};
        // Stems lean away from the middle, and higher places make taller ones. For places within 0
        // to 1 the highest tip is 0.03 + 0.5 + 0.4 = 0.93, clear of the top edge.
        const Vec2 bend = root + Vec2{(place.x - 0.5f) * 0.15f, 0.15f + 0.35f * place.y};
        const Color blade = Lerp(Greenery(0.4f), Ink(0x9c9860), random.Value());
        canvas.Line(root, bend, 0.02f, blade);
        canvas.Stroke(bend, bend + Towards(90 + 35 * random.Signed(), 0.2f + 0.2f * place.y), 0.02f, 0.006f, blade);
    });
}

} // namespace Content::Painters
