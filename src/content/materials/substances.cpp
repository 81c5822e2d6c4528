/*
 * Paints what things are made of, mostly as a nearly white ground with wear laid over it in
 * layers. Later calls cover earlier ones, so their order decides which mark lies on top. Glass,
 * wire, cobweb, flame and smoke also put their shape or thickness into alpha. `Scuff` and
 * `Outwards` are shared by several of the painters.
 */
#include "content/materials/painters.h"

namespace Content::Painters {
namespace {

void Scuff(Canvas& canvas, int count, const Color& colour) {
    Canvas::Scatter(count, [&](Vec2 place, Random& random) {
        // Drawn ahead of the length, because the order in which a call's arguments are evaluated
        // is unspecified, and the marks would depend on the compiler.
        const float angle = random.Value() * 360;
        canvas.Line(place, place + Towards(angle, random.Range(0.005f, 0.05f)), 0.007f, colour);
    });
}

/// 0 in the middle, 1 at the middle of each edge.
float Outwards(Vec2 place) {
    // The corners come to about 1.41, so a fade that ends at 1 has run out before it reaches them.
    return 2 * glm::distance(place, Vec2(0.5f));
}

} // namespace

void Paint(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(0.94f + 0.025f * Noise(place, 64, 4)); });
    Scuff(canvas, 14, Ink(0x605040, 0.3f));
    canvas.Mottle(0.08f);
}

void Enamel(Canvas canvas) {
    canvas.Fill(Grey(0.96f));
    canvas.Blot(Ink(0x907040, 0.09f), 40);
    canvas.Streak(0.08f);
    Scuff(canvas, 5, Ink(0x403020, 0.3f));
}

void Metal(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(0.86f + 0.05f * Noise(place, 2, 32) + 0.14f * Noise(place, 4, 2, 1)); });
    Scuff(canvas, 12, Grey(1, 0.4f));
}

void Rust(Canvas canvas) {
    canvas.Fill(Grey(0.9f));
    canvas.Mottle(0.15f, 8);
    // Clouds below 0.25 leave the metal bare, and those above 0.65 cover it to 0.7.
    canvas.Wash([](Vec2 place) { return Ink(0x8c5430, 0.7f * Fade(0.25f, 0.65f, Clouds(place, 4, 43))); });
    canvas.Streak(0.25f);
    canvas.Grain(0.05f);
}

void Plastic(Canvas canvas) {
    canvas.Fill(Grey(0.93f));
    canvas.Mottle(0.07f, 2);
    canvas.Grain(0.025f);
}

void Cardboard(Canvas canvas) {
    // Forty half waves make 20 whole ridges, so the left and right edges meet without a seam.
    canvas.Fill([](Vec2 place) { return Grey(0.9f + 0.025f * std::sin(place.x * Pi * 40)); });
    canvas.Blot(Ink(0x504030, 0.2f), 46);
    canvas.Mottle(0.1f, 2);
}

void Skin(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Lerp(Ink(0xf8f4f0), Ink(0xdcc8c4), 0.4f + 0.6f * Clouds(place, 4)); });
    // Veins follow the lines where the noise crosses zero, and fade out by 0.06 on either side.
    canvas.Wash([](Vec2 place) { return Ink(0x8890b0, 0.2f * Fade(0.06f, 0, std::abs(Noise(place, 8, 4, 5)))); });
    canvas.Grain(0.025f);
}

void Glass(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float grime = Fade(0, 1, Clouds(place, 2, 50) + 0.4f * Noise(place, 32, 2));
        return Ink(0xa8bcc4, 0.1f + 0.1f * grime);
    });
}

void ChainLink(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        // The sum and difference of the coordinates turn the grid by 45 degrees. `fract` rounds
        // down, so the negative differences repeat properly too: -0.25 gives 0.75.
        const Vec2 wires = glm::fract(Vec2{place.x + place.y, place.x - place.y} * 4.0f);
        return Grey(0.75f, std::min(wires.x, wires.y) < 0.16f ? 1.0f : 0.0f);
    });
}

void Cobweb(Canvas canvas) {
    constexpr Vec2 Hub{0.5f, 0.97f};
    constexpr Color Silk = Grey(0.9f, 0.55f);
    // Clear, but in the silk's own grey, so that blending at a thread's edge brings in no other
    // colour.
    canvas.Fill(Grey(0.9f, 0));
    for (int spoke = 0; spoke <= 6; ++spoke) {
        const float angle = 180 + 30 * static_cast<float>(spoke);
        const auto at = [&](float degrees, float out) { return Hub + Towards(degrees, out) * Vec2{0.48f, 0.9f}; };
        canvas.Line(Hub, at(angle, 1), 0.007f, Silk);
        // The seventh spoke only closes the fan: each ring thread runs on to the next spoke, and
        // that one has none.
        for (int ring = 1; ring < 8 && spoke < 6; ++ring) {
            const float out = static_cast<float>(ring) / 8;
            // A straight thread would pass about 0.97 of the way out here. Pulling its middle in
            // to around 0.88 makes it sag towards the hub.
            const Vec2 sag = at(angle + 15, out * (0.88f + 0.05f * Speck(Vec2(spoke, ring))));
            canvas.Line(at(angle, out), sag, 0.005f, Silk);
            canvas.Line(sag, at(angle + 30, out), 0.005f, Silk);
        }
    }
}

void Lasagne(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Color topping = Lerp(Ink(0xb03c1c), Ink(0xf0cc70), Fade(-0.35f, 0.05f, Noise(place, 8, 4)));
        return Lerp(topping, Ink(0x74381c),
                    Fade(0.3f, 0.7f, Noise(place, 16, 16, 2)) + Fade(0.9f, 1.3f, Outwards(place)));
    });
    Scuff(canvas, 25, Ink(0x3c5c24));
}

void Flame(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float heat = 0.85f - Outwards(place) + 0.35f * Clouds(place, 4, 56);
        // Alpha is full from a heat of 0.4, but white is reached only at 0.625, which leaves an
        // orange rim around a pale core.
        return Color{Lerp(Rgb(0xff9860), Rgb(0xffffff), heat * 1.6f), Fade(0, 0.4f, heat)};
    });
}

void Puff(Canvas canvas) {
    // Nothing is left at a distance of 1, so the square that carries the puff does not show.
    canvas.Fill([](Vec2 place) { return Grey(1, Fade(1, 0.1f, Outwards(place)) * (0.65f + 0.4f * Clouds(place, 4))); });
}

} // namespace Content::Painters
