/*
 * Checks the modelling kit by measuring what it builds: solids by their volume, a bent tube by its
 * normals, and a model by where its parts lie once it is added to another. VolumeOf has
 * expectations of its own, so a triangle that faces inwards is reported under the name of the case
 * being tried.
 */
#include "content/street/kit/model.h"

#include "support/scene_test.h"

namespace Content {
namespace {

/// Right only for a shape that is closed and whose triangles all face outwards. Also checks the normals against them.
float VolumeOf(const Shape& shape) {
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron between it and one fixed point; over
    // a closed shape, what lies outside the solid cancels out.
    for (std::size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto corner = [&](std::size_t index) { return shape.corners[shape.indices[first + index]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // Strict, so a triangle without any area fails as well.
        EXPECT_GT(glm::dot(facing, corner(0).normal + corner(1).normal + corner(2).normal), 0);
        // Measured from an odd place, so that no missing face goes unnoticed.
        volume += glm::dot(corner(0).position - Vec3{3, 5, 7}, facing) / 6;
    }
    return volume;
}

TEST(ModellingKit, SolidsAreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        Shape shape;
        float volume;
    };
    // A square of 2 by 2 less a corner of 1 by 1: an area of 3, and 6 when extruded by 2,
    // whichever way round the outline is listed.
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Case> cases{
        {"box", Box({1, 2, 3}), 6},
        {"bevelled", Bevelled({1, 2, 3}, 0.1f), 5.885f},
        {"padded", Padded({1, 2, 3}, 0.1f), 5.885f},
        {"tapered", Tapered({2, 2}, {1, 1}, 3), 7},
        {"tray", Tray({3, 2, 3}, 1), 17},
        {"frame", Frame({3, 3}, 1, 2), 16},
        {"cylinder", Cylinder(1, 2, 6), 5.196f},
        {"cone", Lathe({{0, 0}, {1, 0}, {0, 3}}, 4), 2},
        {"ball", Ball({1, 2, 1}, 48), 8.318f},
        {"upright beam", Beam({}, {0, 2, 0}, {1, 2}), 4},
        {"concave extrusion", Extrusion(ell, 2), 6},
        {"the same the other way round", Extrusion({ell.rbegin(), ell.rend()}, 2), 6},
        {"mirrored", Box({1, 1, 1}).At(2, 0, 2).Fourfold(), 4},
        {"warped", Box({1, 1, 1}).Warped([](const Vec3& at) {
             return Vec3{at.x + at.y, 2 * at.y, at.z};
         }),
         2},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        EXPECT_NEAR(VolumeOf(tried.shape), tried.volume, 0.01f);
    }
}

TEST(ModellingKit, ATubeKeepsItsWidthThroughABendAndFacesOutwards) {
    constexpr float Bend = 2;
    constexpr float Radius = 0.1f;
    for (const Shape::Corner& corner : Tube(Arc(Bend, 0, 350, 36), {.radius = Radius}).corners) {
        // Takes away the nearest point of the bend's centre line; what is left has to be one
        // radius long and run along the normal.
        const Vec3 out = corner.position - Normalized({corner.position.x, corner.position.y, 0}) * Bend;
        EXPECT_THAT(out / Radius, IsNear(corner.normal, 0.1f));
    }
}

TEST(ModellingKit, AModelTakesItsSolidsAndLampsWithIt) {
    Model part;
    part.AddSolid(Surface::Tile, Box({1, 2, 3}).At(0, 0, 1))
        .Add(Lamp{.position = {0, 1, 1}, .direction = Axis::Forward});

    Model whole;
    // The turn takes (x, y, z) to (z, y, -x) before the move: the lamp at (0, 1, 1) goes to (1, 1,
    // 0) and ends at (11, 1, 0).
    whole.Add(part, {10, 0, 0}, 90);

    EXPECT_THAT(whole.Extent().Centre(), IsNear({11, 1, 0}));
    EXPECT_THAT(whole.solids.at(0).pose.Point(whole.solids.at(0).size / 2.0f), IsNear({12.5f, 2, -0.5f}));
    EXPECT_EQ(whole.solids.at(0).footing, Footing::Tile);
    EXPECT_THAT(whole.lamps.at(0).position, IsNear({11, 1, 0}));
    EXPECT_THAT(whole.lamps.at(0).direction, IsNear(Axis::Right));
}

} // namespace
} // namespace Content
