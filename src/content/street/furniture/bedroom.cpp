/*
 * Assembles bedroom furniture from simple solids: parts are shaped near the origin, moved into
 * place and added to a Model with a finish. The functions share no state and can be called in any
 * order. Bed, Cot and Dummy also set what they block, while Toys blocks nothing and comes out the
 * same on each call because its seed is fixed.
 */
#include "content/street/furniture/bedroom.h"

#include "content/street/furniture/parts.h"
#include "engine/core/random.h"

#include <array>

namespace Content {
namespace {

/// A bed's end between two posts, with an arched top.
Shape Bedstead(float width, float height) {
    // Heights follow from `height`: for 1.15 the board's shoulder is at 1.01, the arch peaks at
    // 1.15 and the posts end at 1.17, just above it.
    constexpr float Bottom = 0.32f;
    const float half = width / 2 - 0.04f;
    const float shoulder = height - 0.14f;
    const Shape board = Extrusion({{-half, Bottom},
                                   {half, Bottom},
                                   {half, shoulder},
                                   {half / 2, height - 0.04f},
                                   {0, height},
                                   {-half / 2, height - 0.04f},
                                   {-half, shoulder}},
                                  0.03f);
    const Shape post = Lathe({{0.028f, 0},
                              {0.04f, Bottom},
                              {0.04f, shoulder + 0.04f},
                              {0.018f, shoulder + 0.07f},
                              {0.042f, shoulder + 0.11f},
                              {0, shoulder + 0.16f}},
                             6);
    return board.CrossGrained() + post.At(half, 0, 0).Paired();
}

} // namespace

Model Bed(const Finish& wood, const Finish& cover, float width) {
    constexpr float Clearance = 0.3f;
    const float inner = width - 0.1f;
    // Lies on the mattress, which starts at 0.4 and is 0.17 thick, so its top is at 0.57.
    const Shape pillow = Padded({0.58f, 0.14f, 0.38f}, 0.06f).Turned(16, 4, 0).At(0, 0.57f, 0.28f);
    Model bed;
    bed.Add(wood, Bedstead(width, 1.15f).At(0, 0, 0.05f) + Bedstead(width, 0.76f).At(0, 0, 2.05f));
    bed.Add(wood.Shaded(0.6f), Box({inner, 0.1f, 1.97f}).At(0, Clearance + 0.02f, 1.05f));
    // Slats at Z 1.2, 1.44, 1.68 and 1.92. They fill the 0.02 between the clearance and the
    // underside of the base.
    bed.Add(wood.Shaded(0.8f), Box({inner, 0.02f, 0.08f}).At(0, Clearance, 1.2f).Repeated(4, {0, 0, 0.24f}));
    bed.Add(Fabric::Linen, Padded({inner - 0.02f, 0.17f, 1.94f}, 0.04f).At(0, 0.4f, 1.05f));
    // Two pillows reach 0.33 + 0.29 = 0.62 to each side, too far for a width of 1.3, whose base
    // reaches only 0.6.
    bed.Add(Fabric::Linen, width > 1.3f ? pillow.At(0.33f, 0, 0).Paired() : pillow);
    bed.Add(cover, Padded({width - 0.02f, 0.28f, 1.4f}, 0.06f).Crumpled(0.008f, 2).At(0, 0.34f, 1.32f));
    bed.Add(Fabric::Linen, Padded({width, 0.22f, 0.22f}, 0.06f).Turned(0, 2, 0).At(0, 0.42f, 0.67f));
    // Light is stopped from 0.33 up, which leaves the gap under the bed open to it. Bodies are
    // stopped from the floor.
    bed.Block({{-width / 2, Clearance + 0.03f, 0}, {width / 2, 0.6f, 2.05f}}, Blocks::Light);
    return bed.Block({{-width / 2, 0, 0}, {width / 2, 0.62f, 2.08f}}, Blocks::Bodies, Footing::Carpet);
}

Model Cot() {
    constexpr float Middle = 0.36f;
    const Shape bar = Tube({{0, 0.35f, 0}, {0, 0.92f, 0}}, {.radius = 0.011f, .sides = 3});
    // The bars run from 0.35 to 0.92, so their ends are buried in the rails at 0.32 and 0.9.
    const Shape side = bar.At(-0.5f, 0, 0).Repeated(11, {0.1f, 0, 0}) +
                       Box({1.2f, 0.04f, 0.03f}).At(0, 0.32f, 0).Repeated(2, {0, 0.58f, 0});
    const Shape end = Box({0.03f, 0.66f, 0.62f}).At(0.6f, 0.32f, 0) +
                      Box({0.05f, 1.02f, 0.05f}).At(0.6f, 0, -0.32f).Repeated(2, {0, 0, 0.64f});
    const Shape star = Tube({{0, 1.5f, 0.16f}, {0, 1.34f, 0.16f}}, {.radius = 0.003f, .sides = 3}) +
                       Ball(Vec3(0.035f), 4).At(0, 1.31f, 0.16f);
    Model cot;
    // The half turn supplies the opposite side and end. It must come before the move to Middle, or
    // the copies would swing round the wall line instead of the cot's centre.
    cot.Add(Painted::White, (side.At(0, 0, 0.32f) + end).Ringed(2).At(0, 0, Middle));
    cot.Add(Fabric::Linen, Padded({1.16f, 0.1f, 0.6f}, 0.03f).At(0, 0.35f, Middle));
    cot.Block(Blocks::Bodies);
    cot.Add(Fabric::Rose, Ball({0.3f, 0.08f, 0.22f}).Crumpled(0.02f, 3).At(-0.15f, 0.46f, Middle));
    // The pole ends at X 0.2 and 1.5 up, which is where the four arms of the mobile meet. Move
    // both together.
    cot.Add(Painted::White,
            Tube({{0.6f, 0.95f, 0}, {0.55f, 1.5f, 0}, {0.3f, 1.6f, 0}, {0.2f, 1.5f, 0}}, {.radius = 0.008f, .sides = 3})
                .At(0, 0, Middle));
    return cot.Add(
        Plastic::Yellow,
        (star + Tube({{0, 1.5f, 0}, {0, 1.5f, 0.16f}}, {.radius = 0.005f, .sides = 3})).Ringed(4).At(0.2f, 0, Middle));
}

Model Dummy() {
    const Shape torso = Lathe({{0, 0.85f},
                               {0.21f, 0.86f},
                               {0.2f, 0.98f},
                               {0.13f, 1.14f},
                               {0.19f, 1.34f},
                               {0.21f, 1.46f},
                               {0.055f, 1.53f},
                               {0.045f, 1.6f}});
    Model dummy;
    // Only the torso is flattened, from 0.21 to about 0.14 deep. The head starts at 1.575, so it
    // overlaps the neck.
    dummy.Add(Fabric::Linen.Shaded(0.85f),
              torso.Scaled({1, 1, 0.68f}) + Ball({0.085f, 0.115f, 0.095f}).Turned(0, 0, 12).At(-0.015f, 1.69f, 0));
    dummy.Add(Wood::Walnut,
              TurnedLeg(0.68f, 0.03f).At(0, 0.18f, 0) +
                  Tube({{0, 0.24f, 0}, {0, 0.14f, 0.15f}, {0, 0, 0.25f}}, {.radius = 0.018f, .sides = 4}).Ringed(3));
    return dummy.Block({{-0.17f, 0, -0.15f}, {0.17f, 1.7f, 0.15f}}, Blocks::Bodies);
}

Model Toys() {
    constexpr std::array Colours{Plastic::Red, Plastic::Yellow, Plastic::Blue, Plastic::Green};
    Random random(4);
    Model toys;
    for (std::size_t index = 0; index < 7; ++index) {
        // The first three blocks are stacked, the rest scattered. Braces evaluate in order, so X
        // is drawn before Z, and both before the turn below.
        const Vec3 place = index < 3 ? Vec3{0, 0.07f * static_cast<float>(index), 0}
                                     : Vec3{random.Signed(), 0, random.Signed()} * 0.45f;
        toys.Add(Colours[index % Colours.size()], Box(Vec3(0.07f)).Turned(0, 90 * random.Value(), 0).At(place));
    }
    return toys.Add(Plastic::Red, Ball(Vec3(0.1f)).At(0.3f, 0.1f, -0.25f));
}

} // namespace Content
