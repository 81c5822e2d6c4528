/*
 * Paints the surfaces a house is built from as textures that tile. Each painter takes its `Canvas`
 * by value, but the copy still refers to the same texture. `Fill` has to come first, since it
 * replaces every pixel, while the dirt, cracks and grain after it work on what they find.
 * Patterned surfaces ask `Course` where a pixel lies in its board, brick or tile and take their
 * shading from the answer.
 */
#include "content/materials/painters.h"

namespace Content::Painters {

void Siding(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Course board(place, {1, 14}, 0.37f);
        // Darkens the top of each board, where the one above laps over it: full brightness up to
        // 0.78 of its height, 0.4 from 0.97 on.
        const float overlap = 1 - 0.6f * Fade(0.78f, 0.97f, board.inside.y);
        const float butt = board.inside.x < 0.004f ? 0.7f : 1;
        const float peeled = Fade(0.62f, 0.7f, Noise(place, 16, 64, 1) * 0.55f + Noise(place, 4, 4, 2) * 0.55f);
        const float paint = 0.92f - 0.07f * board.inside.y + 0.03f * board.luck + 0.03f * Noise(place, 4, 128);
        return Lerp(Grey(paint), Ink(0x8a7c68), peeled * 0.7f) * Grey(overlap * butt);
    });
    canvas.Streak(0.16f);
    canvas.Mottle(0.08f);
}

void Brick(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Course brick(place, {8, 22}, 0.5f);
        const Color clay = Lerp(Ink(0x6e3a2e), Ink(0xa8664a), 0.55f + 0.5f * brick.luck);
        // `toJoint` is in the texture's measure, so at 256 pixels mortar gives way to clay between
        // about 0.5 and 1.5 pixels from the joint. The noise frays that edge.
        const float face = Fade(0.002f, 0.006f, brick.toJoint + 0.0015f * Noise(place, 64, 64));
        return Lerp(Ink(0x8e867a), clay * Grey(0.9f + 0.2f * brick.inside.y), face);
    });
    canvas.Grain(0.1f);
    canvas.Mottle(0.2f);
    canvas.Streak(0.2f);
}

void Stucco(Canvas canvas) {
    canvas.Fill([](Vec2 place) { return Grey(0.88f + 0.06f * Noise(place, 64, 64)); });
    canvas.Grain(0.04f);
    canvas.Mottle(0.1f);
    canvas.Streak(0.12f);
}

void Stone(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        // Bending the place before `Course` sees it makes the joints wavy. The noise tiles, so the
        // bend is the same on opposite edges.
        const Course block(place + Vec2{Noise(place, 8, 8), Noise(place, 8, 4, 1)} * 0.018f, {5, 8}, 0.375f);
        const Color rock = Lerp(Ink(0x6c6a66), Ink(0x9c9484), 0.5f + 0.5f * block.luck);
        return Lerp(Ink(0x3c3a36), rock * Grey(0.85f + 0.25f * block.inside.y), Fade(0.002f, 0.016f, block.toJoint));
    });
    canvas.Mottle(0.25f, 16);
    canvas.Grain(0.07f);
}

void Shingles(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Course tab(place, {8, 14}, 0.5f);
        const float gap = tab.inside.x < 0.06f ? 0.55f : 1;
        return Ink(0x74706e) * Grey((1 + 0.2f * tab.luck) * gap * (1.1f - 0.65f * Fade(0.5f, 1, tab.inside.y)));
    });
    canvas.Blot(Ink(0x46542e, 0.4f), 3);
    canvas.Grain(0.14f);
    canvas.Streak(0.2f);
}

void Asphalt(Canvas canvas) {
    canvas.Fill(Ink(0x56565a));
    canvas.Mottle(0.16f);
    canvas.Blot(Ink(0x303034, 0.3f), 8);
    canvas.Crack({0.1f, 0.2f}, 40, 0.7f, Ink(0x202022, 0.8f));
    canvas.Crack({0.35f, 0.4f}, 130, 0.3f, Ink(0x202022, 0.7f));
    canvas.Crack({0.8f, 0.6f}, 85, 0.45f, Ink(0x202022, 0.6f));
    canvas.Grain(0.2f);
}

void Concrete(Canvas canvas) {
    canvas.Fill(Ink(0x9c9a92));
    canvas.Mottle(0.15f);
    canvas.Blot(Ink(0x4c4840, 0.25f), 5);
    canvas.Crack({0.6f, 0.1f}, 110, 0.6f, Ink(0x484640, 0.55f));
    canvas.Grain(0.07f);
}

void Paving(Canvas canvas) {
    // Has to run before the slabs' shading and moss, as its `Fill` would wipe them out.
    Concrete(canvas);
    canvas.Shade([](Vec2 place) { return 1.04f + 0.08f * Course(place, {3, 3}).luck; });
    canvas.Wash([](Vec2 place) {
        const float moss = 0.004f * std::max(Noise(place, 16, 16, 4), 0.0f);
        // The larger bound comes first, so this fades outwards: full at 0.001 from the joint, gone
        // at 0.006, or at about 0.01 where the noise is highest.
        return Ink(0x34382a, 0.85f * Fade(0.006f + moss, 0.001f, Course(place, {3, 3}).toJoint));
    });
}

void Tile(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        const Course tile(place, {8, 8});
        const Color grout = Lerp(Ink(0x9c988c), Ink(0x4c4c3c), 0.4f + Noise(place, 4, 4));
        return Lerp(grout, Grey(0.92f + 0.035f * tile.luck), Fade(0.001f, 0.006f, tile.toJoint));
    });
    canvas.Crack({0.38f, 0.52f}, 35, 0.17f, Ink(0x504c44, 0.7f));
    canvas.Blot(Ink(0x907840, 0.12f), 11);
    canvas.Streak(0.08f);
}

void Linoleum(Canvas canvas) {
    canvas.Fill([](Vec2 place) {
        // Six squares a side is even, so the checks still alternate across the texture's edge. At
        // {0.2, 0.4} the square is {1, 2}, an odd sum: the dark colour.
        const glm::ivec2 square = place * 6.0f;
        const Color colour = (square.x + square.y) % 2 == 0 ? Ink(0xcec6ac) : Ink(0x4e5a52);
        return colour * Grey(1 + 0.06f * Noise(place, 64, 32) + 0.04f * Course(place, {6, 6}).luck);
    });
    Canvas::Scatter(30, [&](Vec2 place, Random& random) {
        canvas.Line(place, place + Towards(random.Value() * 360, 0.05f), 0.004f, Ink(0x302820, 0.25f));
    });
    canvas.Blot(Ink(0x604820, 0.2f), 14);
    canvas.Mottle(0.12f);
}

void Plaster(Canvas canvas) {
    canvas.Fill(Grey(0.92f));
    canvas.Mottle(0.06f);
    canvas.Blot(Ink(0x8c7040, 0.13f), 20);
    canvas.Crack({0.2f, 0.7f}, 320, 0.35f, Ink(0x605848, 0.25f));
    canvas.Grain(0.03f);
}

} // namespace Content::Painters
