/*
 * Paints wooden surfaces from one grain function, `Figure`. `Boards` cuts that grain into nailed
 * planks for three of the painters, which differ in count, colours, gap and wear, while
 * `Panelling` cuts its own boards with a groove.
 */
#include "content/materials/painters.h"

namespace Content::Painters {
namespace {

/// The brightness of grain that runs along Y.
float Figure(Vec2 place) {
    // A sawtooth: squared below, each ring darkens slowly and then jumps back to bright.
    const float rings = glm::fract(place.x * 12 + 1.4f * Noise(place, 4, 2, 1));
    return 0.95f - 0.12f * rings * rings + 0.07f * Noise(place, 64, 4, 2) + 0.05f * Noise(place, 8, 2, 3);
}

/// `count` boards side by side, which run along Y and are nailed at their ends.
void Boards(Canvas& canvas, float count, const Color& dark, const Color& light, float gap) {
    canvas.Fill([&](Vec2 place) {
        // The coordinates are swapped, so `inside.x` runs along a board and `inside.y` across it.
        const Course board({place.y, place.x}, {1, count}, 0.382f);
        // Folding the width about its middle lets one distance serve two nails, a quarter of the
        // way in from each side. Dividing by `count` keeps them round: with 8 boards they lie
        // 0.031 from the middle.
        const float nail =
            glm::distance(Vec2{board.inside.x, std::abs(board.inside.y - 0.5f) / count}, Vec2{0.02f, 0.25f / count});
        const float joints = Lerp(0.3f, 1.0f, Fade(0, gap, board.toJoint) * Fade(0.001f, 0.005f, nail));
        // Luck from -1 to 1 picks a colour from dark to light, and also shifts the grain so that
        // neighbouring boards do not match.
        return Lerp(dark, light, 0.5f + 0.5f * board.luck) * Grey(Figure(place + board.luck + 1.0f) * joints);
    });
}

} // namespace

void Wood(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(Figure(place)); });
    Canvas::Scatter(7, [&](Vec2 place, Random& random) {
        canvas.Line(place, place + Towards(random.Value() * 360, 0.1f), 0.005f, Grey(1, 0.3f));
    });
}

void Planks(Canvas canvas) {
    Boards(canvas, 7, Grey(0.74f), Grey(1), 0.011f);
    canvas.Streak(0.25f);
    canvas.Grain(0.05f);
}

void Decking(Canvas canvas) {
    Boards(canvas, 8, Ink(0x766652), Ink(0x9c8c76), 0.012f);
    canvas.Blot(Ink(0x38402c, 0.25f), 6);
}

void Floorboards(Canvas canvas) {
    Boards(canvas, 14, Ink(0x805834), Ink(0xac7e4e), 0.0045f);
    canvas.Blot(Ink(0x302014, 0.16f), 9);
    canvas.Mottle(0.12f);
}

void Panelling(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Course board(place, {8, 1});
        // The first 6% of each board's width is the dark groove.
        const float groove = board.inside.x < 0.06f ? 0.4f : 1;
        return Ink(0x96683e) * Grey(Figure(place + board.luck + 1.0f) * groove * (1 + 0.1f * board.luck));
    });
}

} // namespace Content::Painters
