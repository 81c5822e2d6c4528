/*
 * Lays out a burnt-down house straight onto its plot, with no House, rooms or household. The
 * helpers make plain models of walls, door frame and beams out of two shared finishes, and
 * LayOutRuin sets them round a paved floor. The gaps between the runs of wall line up with the
 * path and the door frame, so those coordinates have to change together.
 */
#include "content/street/building/porch.h"
#include "content/street/homes/neighbour.h"
#include "engine/core/random.h"

namespace Content {
namespace {

constexpr Area Footprint{{0, 0}, {10, 8}};
constexpr Finish Charred{Surface::Bark, 0x48423e};
constexpr Finish Sooty{Surface::Brick, 0x787070};

/// What stands of a wall along X: a few courses of brick, and the stumps of its studs.
Model BurntWall(float length) {
    constexpr float Spacing = 0.6f;
    // Seeded by the length, so a wall looks the same on every run, and two walls of equal length
    // get the same stumps.
    Random random(static_cast<std::uint64_t>(length * 100));
    Model wall;
    wall.AddSolid(Sooty, Box({length, 0.6f, 0.24f}), Blocks::BodiesAndLight);
    // Only whole spacings get a stud: a wall of 8 has 13, the first 0.3 from its end, and one
    // shorter than 0.6 has none.
    for (int stud = 0; stud < static_cast<int>(length / Spacing); ++stud) {
        const Vec3 foot{(static_cast<float>(stud) + 0.5f) * Spacing - length / 2, 0.6f, 0};
        // The braces fix the order of the three random draws, which keeps the result repeatable.
        const Vec3 reach{0.12f * random.Signed(), random.Range(0.3f, 2.6f), 0.15f * random.Signed()};
        wall.Add(Charred, Beam(foot, foot + reach, {0.07f, 0.12f}));
    }
    // A taller, thinner box keeps bodies from climbing over the bricks, yet lets light through
    // between the stumps.
    return wall.Block({{-length / 2, 0, -0.1f}, {length / 2, 2, 0.1f}}, Blocks::Bodies);
}

/// The frame of the front door, which no wall stands beside any more: its posts are solid of their own.
Model CharredDoorFrame() {
    constexpr float Post = 0.09f;
    Model frame = DoorFrame(DoorSize, Charred);
    const Bounds extent = frame.Extent();
    for (const float side : {-1.0f, 1.0f}) {
        // The opening stays free: for a door 1 wide the posts fill -0.59 to -0.5 and 0.5 to 0.59.
        // On the left the outer edge is the smaller one, hence the min and max.
        const float inner = side * DoorSize.x / 2;
        frame.Block({{std::min(inner, inner + side * Post), 0, extent.min.z},
                     {std::max(inner, inner + side * Post), DoorSize.y, extent.max.z}},
                    Blocks::Bodies);
    }
    return frame;
}

Model FallenBeams() {
    Model beams;
    beams.Add(Charred, Beam({0.2f, 2.4f, 7.9f}, {2.6f, 0, 6.6f}, {0.12f, 0.2f}));
    beams.Add(Charred, Beam({9.9f, 2.1f, 3}, {8.6f, 0, 5.8f}, {0.12f, 0.2f}));
    // The last two beams lie flat: 0.1 thick with their middle at 0.06, they clear the ground by
    // 0.01.
    beams.Add(Charred, Beam({1, 0.06f, 2}, {4, 0.06f, 3.4f}, {0.2f, 0.1f}));
    return beams.Add(Charred, Beam({5.5f, 0.06f, 6.5f}, {7.5f, 0.06f, 2.4f}, {0.2f, 0.1f}));
}

} // namespace

void LayOutRuin(Site& site, const Transform& at) {
    const Plot plot(site, at);
    plot.Pave(Footprint, Surface::Asphalt);
    plot.Pave({{3.8f, -FrontGarden}, {5.2f, 0}}, Surface::Paving);
    // The two runs leave 3.8 to 5.2 open at the front, centred on the door frame at 4.5, and 5.3
    // to 7.4 at the back.
    plot.Line(BurntWall, {{3.8f, 0}, {0, 0}, {0, 8}, {5.3f, 8}});
    plot.Line(BurntWall, {{7.4f, 8}, {10, 8}, {10, 0}, {5.2f, 0}});
    plot.Put(FallenBeams(), 0, 0);
    plot.Put(Chimney(7), 0.5f, 4, 90);
    plot.Put(CharredDoorFrame(), 4.5f, 0);
    plot.Put(HouseNumber(8), 5, -0.1f, 180);
    plot.Put(RockingChair(Wood::Walnut), 5, 4.5f, 190);
    plot.Put(Cot(), 3.4f, 7.7f, 180);
    plot.Put(Barricade(3), 2, -4, 172);
    plot.Put(PlainMailbox(Metal::Galvanised), 5.8f, 0.3f - FrontGarden, 170);
    plot.PlantWatchingTree(BareTree, -2.5f, 11);
    plot.PlantWatchingTree(BareTree, 12.5f, 2);
    plot.Strew(Weeds, {{-3, -9}, {3.6f, -0.5f}}, 45);
    plot.Strew(Weeds, {{5.5f, -6}, {12, -0.5f}}, 35);
    plot.Strew(Pine, {{-2, 16}, {18, 29}}, 8);

    site.places.haunts.push_back({plot.At(4.5f, 1).position});
    site.Mark("ruin", plot.At(6.5f, -8), On(plot.At(4, 4), 1));
}

} // namespace Content
