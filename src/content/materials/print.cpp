/*
 * Paints printed matter in code: packets, clock and control faces, warning signs and book spines.
 * Most painters here draw one picture in coordinates from 0 to 1 and know nothing of their place
 * on the sheet. `Labels`, `Dials` and `Signs` hand each of their four a quarter of the canvas, and
 * then wear the whole sheet at once, so that the dirt lies over the print. `Books` has no quarters
 * and computes its spines directly in a single fill.
 */
#include "content/materials/painters.h"

#include <array>

namespace Content::Painters {
namespace {

constexpr Color Cream = Ink(0xece4cc);
constexpr Color Soot = Ink(0x1c1a18);
constexpr Color Scarlet = Ink(0xb82c24);

void Packet(Canvas canvas, std::string_view name, const Color& ground, const Color& contents) {
    canvas.Fill(ground);
    canvas.Rect({0, 0.62f}, {1, 0.9f}, Cream);
    canvas.Write(name, {0.5f, 0.76f}, 0.15f, ground * Grey(0.7f));
    canvas.Oval({0.5f, 0.32f}, {0.32f, 0.22f}, Cream);
    // A place in the unit square is squeezed to 0.3 to 0.7 across and 0.22 to 0.42 up, which keeps
    // the dots within the cream oval.
    Canvas::Scatter(40, [&](Vec2 place, Random& random) {
        canvas.Dot(Vec2{0.3f, 0.22f} + place * Vec2{0.4f, 0.2f}, 0.04f, contents * Grey(random.Range(0.7f, 1.1f)));
    });
}

void ClockFace(Canvas canvas) {
    constexpr Vec2 Hub{0.5f, 0.5f};
    canvas.Fill(Cream);
    for (int hour = 1; hour <= 12; ++hour) {
        // Counts clockwise from the top: hour 3 gives 0 degrees, to the right, and hour 12 gives
        // -270, which is the same as 90, straight up.
        canvas.Write(std::to_string(hour), Hub + Towards(90 - 30 * static_cast<float>(hour), 0.38f), 0.09f, Soot);
    }
    // The hands are the game's, which turn with the night.
    canvas.Rect(Hub - Vec2(0.03f), Hub + Vec2(0.03f), Soot);
}

void Keypad(Canvas canvas) {
    // One character for each of the twelve keys, so the blanks either side of the 0 must stay.
    constexpr std::string_view Keys = "123456789 0 ";
    canvas.Fill(Ink(0x34363a));
    for (int key = 0; key < 12; ++key) {
        // Integer division gives the row, counted downwards: key 10 is column 1 of row 3, at (0.5,
        // 0.14), and reads "0".
        const Vec2 centre = Vec2{0.2f, 0.86f} + Vec2(key % 3, key / 3) * Vec2{0.3f, -0.24f};
        canvas.Rect(centre - Vec2{0.12f, 0.095f}, centre + Vec2{0.12f, 0.095f}, Ink(0xc8c8c0));
        canvas.Write(Keys.substr(key, 1), centre, 0.13f, Soot);
    }
}

void Readout(Canvas canvas) {
    canvas.Fill(Grey(0.06f));
    canvas.Write("3:10", Vec2(0.5f), 0.29f, Grey(1));
}

void Grille(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(0.2f + 0.6f * Fade(0.35f, 0.65f, glm::fract(place.y * 7))); });
}

void DeadEnd(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        // The sum of both distances is constant along a diamond, so the test below draws a
        // diamond's outline, from 0.44 to 0.47 out.
        const float out = std::abs(place.x - 0.5f) + std::abs(place.y - 0.5f);
        return std::abs(out - 0.455f) < 0.015f ? Soot : Ink(0xdcb428);
    });
    canvas.Write("DEAD", {0.5f, 0.59f}, 0.14f, Soot);
    canvas.Write("END", {0.5f, 0.4f}, 0.14f, Soot);
}

void Danger(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return glm::fract((place.x + place.y) * 4) < 0.5f ? Soot : Ink(0xdcb428); });
    canvas.Rect({0.06f, 0.22f}, {0.94f, 0.78f}, Cream);
    canvas.Write("DANGER", {0.5f, 0.6f}, 0.17f, Scarlet);
    canvas.Write("KEEP OUT", {0.5f, 0.36f}, 0.11f, Soot);
}

void Chevrons(Canvas canvas) {
    // The bands lean: over the full height they shift by 0.4 of a period, a fifth of the width.
    canvas.Fill([](Vec2 place) { return glm::fract(place.x * 2 + place.y * 0.4f) < 0.5f ? Scarlet : Cream; });
}

void NumberPlate(Canvas canvas) {
    canvas.Fill(Cream);
    canvas.Write("4KT 96", Vec2(0.5f), 0.19f, Ink(0x203060));
}

} // namespace

void Labels(Canvas canvas) {
    Packet(canvas.Quarter(0), "POPCORN", Scarlet, Ink(0xf0d060));
    Packet(canvas.Quarter(1), "BEANS", Ink(0x2c8484), Ink(0xc86030));
    Packet(canvas.Quarter(2), "FLAKES", Ink(0xd09020), Ink(0xc89040));
    Packet(canvas.Quarter(3), "SUDS", Ink(0x3058b0), Ink(0x90c8e8));
    canvas.Mottle(0.12f);
}

void Dials(Canvas canvas) {
    ClockFace(canvas.Quarter(0));
    Keypad(canvas.Quarter(1));
    Readout(canvas.Quarter(2));
    Grille(canvas.Quarter(3));
    canvas.Mottle(0.1f);
}

void Signs(Canvas canvas) {
    DeadEnd(canvas.Quarter(0));
    Danger(canvas.Quarter(1));
    Chevrons(canvas.Quarter(2));
    NumberPlate(canvas.Quarter(3));
    canvas.Blot(Ink(0x604020, 0.3f), 70);
    canvas.Streak(0.25f);
}

void Books(Canvas canvas) {
    // Static, so that the lambda below can index it without a capture.
    static constexpr std::array Bindings{Ink(0x782c28), Ink(0x2c4458), Ink(0x3c5434), Ink(0xa88c58),
                                         Ink(0x503828), Ink(0xc0b8a0), Ink(0x28282c), Ink(0xa05c28)};
    // A run of eight spines to each quarter.
    canvas.Fill([](Vec2 place) {
        const Course spine(place, {16, 2});
        // Luck must not be below -1, since a negative number has no place in an unsigned index.
        // Luck 0.5 gives 145, and 145 % 8 picks the second binding.
        const Color cloth = Bindings[static_cast<std::size_t>((spine.luck + 1) * 97) % Bindings.size()];
        const float fromTitle = std::abs(spine.inside.y - 0.58f - 0.1f * spine.luck);
        // Specks break the title's block up into something like lettering.
        const bool isTitle =
            fromTitle < 0.13f && std::abs(spine.inside.x - 0.5f) < 0.2f && Speck(place * 128.0f) > -0.2f;
        // Besides the title, a thin gilt rule runs 0.22 above and below its middle.
        const bool isGilt = isTitle || std::abs(fromTitle - 0.22f) < 0.012f;
        // The sine is 0 at both edges of a spine and 1 in its middle, so brightness goes from 0.35
        // up to 1.05 and back, which makes the spine look round.
        return (isGilt ? Ink(0xc8a858) : cloth) *
               Grey(0.35f + 0.7f * std::sqrt(std::abs(std::sin(spine.inside.x * Pi))));
    });
    canvas.Grain(0.05f);
}

} // namespace Content::Painters
