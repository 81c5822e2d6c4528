/*
 * Paints wallpapers, rugs and woven or sewn stuffs from repeating formulas. A fill works out the
 * ground from the place alone, motifs are laid over it, and wear comes last so that it lies on the
 * pattern too. Places run from 0 to 1, and Zigzag is given whole numbers of repeats across that
 * span, so its pattern meets itself at opposite edges. Keep those counts whole when changing a
 * scale.
 */
#include "content/materials/painters.h"

#include <array>

namespace Content::Painters {
namespace {

/// Calls `draw` at each repeat of a pattern in which every other column drops by a half.
void HalfDrop(int columns, int rows, const std::function<void(Vec2)>& draw) {
    // With 6 columns and 5 rows the first centre is (0.5, 0.25) / (6, 5), about (0.083, 0.05), and
    // its neighbour is (0.25, 0.15), half a row off. The number of columns must be even, or two
    // alike would meet where the texture repeats.
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            draw((Vec2(column, row) + Vec2{0.5f, column % 2 == 0 ? 0.25f : 0.75f}) / Vec2(columns, rows));
        }
    }
}

// Petals run from the rim to the centre, the first at the top. Their width shrinks as their number
// grows: 7 at radius 0.04 are about 0.023 wide. With no petals the loop never runs, so nothing is
// divided by 0.
void Rosette(Canvas& canvas, Vec2 centre, float radius, int petals, const Color& colour) {
    for (int petal = 0; petal < petals; ++petal) {
        const float angle = 90 + 360 * static_cast<float>(petal) / static_cast<float>(petals);
        canvas.Leaf(centre + Towards(angle, radius), centre, radius * 4 / static_cast<float>(petals), colour);
    }
}

/// What years do to wallpaper.
void Age(Canvas& canvas, int variant) {
    canvas.Line({0, 0}, {0, 1}, 0.003f, Ink(0x403828, 0.25f));
    canvas.Blot(Ink(0x806030, 0.11f), variant);
    canvas.Streak(0.1f);
    canvas.Mottle(0.07f);
    canvas.Grain(0.025f);
}

/// From 0 on whole numbers to 1 half way between.
float Zigzag(float value) {
    return 2 * std::abs(value - std::round(value));
}

} // namespace

void StripedPaper(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float across = Zigzag(place.x * 8);
        const float band = Fade(0.42f, 0.36f, across);
        const float pinstripe = Fade(0.07f, 0.02f, std::abs(across - 0.55f));
        // The band has faded out by 0.42 and the pinstripe starts at 0.48, so the two never add up
        // past 1. Each band gets a pinstripe on either side, because Zigzag mirrors.
        return Lerp(Ink(0xf4f0e0), Ink(0xb0b4a4), band + pinstripe * 0.8f);
    });
    HalfDrop(8, 8, [&](Vec2 centre) { Rosette(canvas, centre, 0.014f, 4, Ink(0xa08868, 0.7f)); });
    Age(canvas, 21);
}

void FloralPaper(Canvas canvas) {
    canvas.Fill(Ink(0xf0ead8));
    HalfDrop(6, 5, [&](Vec2 centre) {
        const float lean = 40 * Speck(centre * 6.0f);
        canvas.Line(centre, centre + Towards(260 + lean, 0.07f), 0.005f, Ink(0x7c8860));
        for (const float angle : {40.0f, 205.0f, 310.0f}) {
            canvas.Leaf(centre, centre + Towards(angle + lean, 0.06f), 0.02f, Ink(0x94a078));
        }
        Rosette(canvas, centre, 0.04f, 7, Ink(0xcc9c94));
        canvas.Oval(centre, Vec2(0.036f), Ink(0xd0a49c), 0.35f);
        canvas.Dot(centre, 0.009f, Ink(0x8c4c50));
        Rosette(canvas, centre + Vec2{0, 0.1f}, 0.011f, 5, Ink(0xb0a070));
    });
    Age(canvas, 24);
}

void DamaskPaper(Canvas canvas) {
    constexpr Color Flock = Ink(0xb2b0a6);
    canvas.Fill(Ink(0xe8e6dc));
    canvas.Wash([&](Vec2 place) {
        const float ogee = std::abs(std::cos(place.x * 6 * Pi) - 0.8f * std::sin(place.y * 6 * Pi));
        return Color{Vec3(Flock), Fade(0.16f, 0.08f, ogee)};
    });
    HalfDrop(6, 3, [&](Vec2 place) {
        // Half a column to the left puts the centres on multiples of 1/6, where the cosine above
        // is 1 or -1. The sine there has the same sign, so `ogee` is 0.2 and the motif's centre
        // stays clear of the lines, which end at 0.16.
        const Vec2 centre = place - Vec2{1.0f / 12, 0};
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](float x, float y) { return centre + Vec2{x * side, y}; };
            canvas.Stroke(at(0, 0.02f), at(0, 0.085f), 0.04f, 0, Flock);
            canvas.Stroke(at(0.048f, 0.008f), at(0.008f, -0.03f), 0.034f, 0.006f, Flock);
            canvas.Stroke(at(0.026f, -0.058f), at(0, -0.03f), 0.02f, 0.006f, Flock);
            canvas.Dot(at(0.062f, -0.018f), 0.009f, Flock);
        }
    });
    Age(canvas, 27);
}

void DiamondPaper(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const float out = Zigzag(place.x * 8) + Zigzag(place.y * 5);
        // `out` runs from 0 to 2. It is 1 along the slanting lines of the trellis, and near 0 or 2
        // in the small diamonds that the next line fills.
        const Color trellis = Lerp(Ink(0xeeeadc), Ink(0xb8b0a0), Fade(0.13f, 0.05f, std::abs(out - 1)));
        return Lerp(trellis, Ink(0xa89478), Fade(0.72f, 0.8f, std::abs(out - 1)));
    });
    Age(canvas, 30);
}

void Carpet(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(0.84f + 0.08f * Noise(place, 64, 64)); });
    canvas.Grain(0.1f);
    canvas.Mottle(0.12f);
    canvas.Blot(Ink(0x504028, 0.2f), 33);
}

void Weave(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(0.9f + 0.045f * (Noise(place, 64, 8) + Noise(place, 8, 64, 1))); });
    canvas.Grain(0.05f);
    canvas.Mottle(0.16f, 2);
}

void Plaid(Canvas canvas) {
    const auto thread = [](float along) {
        const float across = Zigzag(along * 2);
        return across < 0.4f ? 0.52f : std::abs(across - 0.8f) < 0.05f ? 0.62f : 1.0f;
    };
    canvas.Fill([&](Vec2 place) { return Grey((thread(place.x) + thread(place.y)) / 2); });
    canvas.Grain(0.08f);
}

void Quilt(Canvas canvas) {
    static constexpr std::array Scraps{Ink(0xa85850), Ink(0xdcd0b0), Ink(0x60788c), Ink(0xc0a058),
                                       Ink(0x74845c), Ink(0xd0b8a8), Ink(0x7c5060)};
    canvas.Fill([](Vec2 place) {
        const Course patch(place, {6, 6});
        const bool isUpper = patch.luck > 0 && patch.inside.y > patch.inside.x;
        // Luck of 0.5 gives 75, which is scrap 5 of the seven, and 78 for the upper triangle,
        // which is scrap 1. A step of 3 is no multiple of 7, so the two halves of a cut patch
        // always differ. Luck must not fall below -1, as a negative number has no place in an
        // unsigned index.
        const auto scrap = static_cast<std::size_t>((patch.luck + 1) * 50) + (isUpper ? 3 : 0);
        const float print = Zigzag(place.x * 36) + Zigzag(place.y * 36) < 0.5f ? 1.15f : 1;
        return Scraps[scrap % Scraps.size()] * Grey(print * (0.65f + 0.35f * Fade(-0.005f, 0.025f, patch.toJoint)));
    });
    canvas.Wash([](Vec2) { return Ink(0x887860, 0.3f); });
    canvas.Grain(0.05f);
}

void Wicker(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Course cane(place, {2, 10}, 0.5f);
        const Vec2 bulge = glm::sin(cane.inside * Pi);
        // Rounding can leave the sine of Pi just under 0, and the root of a negative number is not
        // a number, hence the absolute value.
        return Grey(0.35f + 0.62f * std::sqrt(std::abs(bulge.x * bulge.y)) + 0.06f * cane.luck);
    });
}

void Rug(Canvas canvas) {
    constexpr Color Madder = Ink(0x743830);
    constexpr Color Indigo = Ink(0x383c44);
    constexpr Color Ivory = Ink(0xa08c6c);
    canvas.Fill([&](Vec2 place) {
        const Vec2 out = glm::abs(place - 0.5f);
        const float edge = 0.5f - std::max(out.x, out.y);
        const float lozenge = Zigzag(place.x * 24) + Zigzag(place.y * 24);
        if (edge < 0.12f) {
            // Measured from the middle of the border, so one test draws both ivory lines: an
            // `edge` of 0.02 and one of 0.105 both give 0.0425. Indigo lies between the lines and
            // madder outside them.
            const float band = std::abs(edge - 0.0625f);
            const bool isLine = std::abs(band - 0.042f) < 0.005f;
            return isLine ? Ivory : Lerp(band > 0.042f ? Madder : Indigo, Ivory, lozenge < 0.55f ? 0.6f : 0);
        }
        // The same tendrils curl in all four quarters.
        const float tendril = Fade(0.14f, 0.05f, std::abs(Noise(out, 32, 32, 1)));
        const float fromField = std::abs(out.x + out.y + 0.015f * Zigzag(out.x * 32) - 0.39f);
        // Indigo fills the medallion, where the sum is under 0.21, and the corners, where it is
        // over 0.57. Madder lies between.
        const Color ground = fromField > 0.18f ? Indigo : Madder;
        return Lerp(ground, Ivory, 0.45f * tendril + Fade(0.01f, 0.004f, std::abs(fromField - 0.18f)));
    });
    Rosette(canvas, Vec2(0.5f), 0.1f, 12, Ivory);
    Rosette(canvas, Vec2(0.5f), 0.06f, 8, Madder);
    canvas.Wash([&](Vec2 place) { return Ink(0x6c5c4c, 0.6f * Fade(-0.5f, 0.9f, Clouds(place, 4))); });
    canvas.Grain(0.1f);
}

void Braid(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        constexpr float Cords = 20;
        const float luck = Speck({0, place.y * Cords}, 2);
        const Color rag =
            luck < 0 ? Lerp(Ink(0x8c8068), Ink(0x48545c), -luck) : Lerp(Ink(0x8c8068), Ink(0x74443c), luck);
        const float across = Zigzag(place.y * Cords);
        // Adding half of `across` shifts the strands by half a repeat from a cord's edge to its
        // middle, which bends them into the chevrons of a plait.
        return rag * Grey(0.65f + 0.3f * across + 0.2f * Zigzag(place.x * 24 + across / 2));
    });
    canvas.Mottle(0.15f);
}

} // namespace Content::Painters
