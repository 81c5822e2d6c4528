/*
 * Builds flat marks for floors, walls and corners, laid slightly off the surface behind them so
 * that the two do not flicker. Most take their picture from a sheet of four through Showing, and
 * none of them adds anything that blocks.
 */
#include "content/street/furniture/marks.h"

#include "content/street/furniture/parts.h"

namespace Content {
namespace {

// Showing turns these values into quarters of the sheet, so their order must match the pictures.
enum class Mark : std::uint8_t { Damp, Hand, Claws, Foot };

constexpr Finish Grime{Surface::Marks, 0x281c14};

} // namespace

Model FloorStain(float size, std::uint32_t colour) {
    // The angle follows from the size, so different sizes look different: 0.5 turns by 250
    // degrees.
    const Shape patch = Sheet(Vec2(size)).Turned(0, 500 * size, 0);
    return Model().Add(Finish(Surface::Stain, colour), patch.At(0, 1.5f * Skim, 0));
}

Model Footprints(float length) {
    constexpr float Stride = 0.85f;
    constexpr float OverRugs = 0.018f;
    const Shape right = Showing(Mark::Foot, Sheet({0.17f, 0.4f})).Turned(0, 186, 0).At(-0.12f, OverRugs, 0);
    Model trail;
    // A length of 2 gives prints at 0, 0.85 and 1.7; a length of 0 still gives one.
    for (int step = 0; static_cast<float>(step) * Stride <= length; ++step) {
        const float side = step % 2 == 0 ? 1 : -1;
        trail.Add(Grime, right.Scaled({side, 1, 1}).At(0, 0, Stride * static_cast<float>(step)));
    }
    return trail;
}

Model DampPatch(float size) {
    constexpr float Ceiling = 2.6f;
    const Shape patch = Showing(Mark::Damp, Panel({1.3f * size, size}));
    return Model().Add(Finish(Surface::Marks, 0x4c4028), patch.At(0, Ceiling - size, Skim));
}

Model Handprints() {
    const Shape hand = Showing(Mark::Hand, Panel({0.3f, 0.42f}));
    return Model().Add(Grime, hand.Turned(0, 0, 10).At(-0.2f, 1.95f, Skim) +
                                  hand.Scaled({-1, 1, 1}).Turned(0, 0, -14).At(0.22f, 1.8f, Skim));
}

Model ClawMarks(float height) {
    const Shape gouges = Showing(Mark::Claws, Panel({0.45f, 0.8f})).At(0, height - 0.4f, Skim);
    // The pale copy sits a little aside and one more Skim forward, giving the gouges a light edge.
    return Model().Add(Grime, gouges).Add(Finish(Surface::Marks, 0xd8d0c0), gouges.At(0.012f, 0, Skim));
}

Model Cobweb() {
    return Model().Add(Surface::Cobweb, Panel({0.7f, 0.5f}).At(0, -0.5f, 0).Turned(25, 45, 0).At(0.25f, 0, 0.25f));
}

} // namespace Content
