/*
 * Checks the coarse form of a mesh that is made by merging nearby corners, on a tube whose shape,
 * seam and bones are known exactly. The first test looks at the merged mesh itself: its size,
 * seam, normals and the way its triangles face. The second deforms the full and the coarse mesh
 * with the same bones and blend shape, and expects the coarse corners to land on full ones.
 */
#include "engine/graphics/far_form.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/scene_test.h"

namespace {

using FarForms = SceneTest;

/// A tube of `rows` rings of radius 0.1 m, 1 cm apart, whose texture is wrapped round once, so that the first and
/// last corners of each ring stand at the same place on either side of the seam. Each ring bends with its own bone.
Mesh Tube(int rows, int sides) {
    Mesh tube{.name = "Tube"};
    const MaterialPtr skin = MakeMaterial({.name = "Skin"});
    tube.subMeshes.push_back({.material = skin});
    // Has no triangles, to show that an empty part keeps its place in the list.
    tube.subMeshes.push_back({.material = MakeMaterial({.name = "Unused"})});
    for (int row = 0; row < rows; ++row) {
        tube.restPoses.push_back({{0, row * 0.01f, 0}});
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            tube.vertices.push_back({.position = out * 0.1f + Vec3(0, row * 0.01f, 0),
                                     .normal = out,
                                     .uv = {static_cast<float>(side) / static_cast<float>(sides), row * 0.01f},
                                     .tint = side == sides / 2 ? Colors::Black : Colors::White});
            // The bone is the row number in a single byte, so a tube can have at most 256 rows.
            tube.boneWeights.push_back({.bone = static_cast<std::uint8_t>(row)});
            // Each ring holds one corner more than it has sides, for the seam: with 48 sides, row
            // 1 begins at index 49.
            const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (sides + 1) + s); };
            if (row > 0 && side > 0) {
                tube.subMeshes[0].indices.insert(tube.subMeshes[0].indices.end(),
                                                 {at(row, side - 1), at(row - 1, side), at(row, side),
                                                  at(row, side - 1), at(row - 1, side - 1), at(row - 1, side)});
            }
        }
    }
    return tube;
}

TEST(FarForm, GathersCornersOnCubesWithoutCrossingASeamOrOpeningACrack) {
    const Mesh near = Tube(20, 48);
    const Mesh far = FarForm(near, 0.03f);
    ASSERT_EQ(far.subMeshes.size(), 2);
    EXPECT_TRUE(far.subMeshes[1].indices.empty());
    // The near tube has 19 * 48 * 2 = 1824 triangles, so fewer than 456 may be left.
    EXPECT_LT(far.TriangleCount(), near.TriangleCount() / 4);
    EXPECT_GT(far.TriangleCount(), 0);
    EXPECT_EQ(far.boneWeights.size(), far.vertices.size());

    // Corners at one place are one corner of the surface, whichever side of the seam their triangles lie.
    std::map<std::tuple<float, float, float>, int> places;
    for (const Vertex& vertex : far.vertices) {
        // The key is the exact position, so corners on the two sides of the seam count as one
        // place only if their floats are equal to the last bit.
        ++places[{vertex.position.x, vertex.position.y, vertex.position.z}];
        EXPECT_NEAR(Length(vertex.normal), 1, 1e-4f);
        EXPECT_NEAR(glm::dot(vertex.normal, Normalized(Vec3(vertex.position.x, 0, vertex.position.z))), 1, 0.05f);
        EXPECT_GT(vertex.tint.r, 0.4f) << "a black corner is averaged with its neighbours";
    }
    // Somewhere two corners still share a place, as the seam needs one for each end of the
    // texture.
    EXPECT_TRUE(std::ranges::any_of(places, [](const auto& place) { return place.second == 2; }));

    for (std::size_t i = 0; i < far.subMeshes[0].indices.size(); i += 3) {
        const auto uvOf = [&](std::size_t corner) { return far.vertices[far.subMeshes[0].indices[i + corner]].uv; };
        // A triangle across the seam would jump from a u near 1 to one near 0. Two differences are
        // enough, since the third cannot exceed their sum.
        EXPECT_LT(std::abs(uvOf(0).x - uvOf(1).x) + std::abs(uvOf(1).x - uvOf(2).x), 0.5f) << "across the seam";
        const Vec3 a = far.vertices[far.subMeshes[0].indices[i]].position;
        const Vec3 b = far.vertices[far.subMeshes[0].indices[i + 1]].position;
        const Vec3 c = far.vertices[far.subMeshes[0].indices[i + 2]].position;
        // The axis of the tube runs through the origin, so the position of a corner points
        // outwards. A triangle without area gives 0 and fails as well.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a), 0) << "facing out";
    }

    // The whole tube is only 0.2 m wide and 0.19 m high, so in cubes of 1 m no triangle keeps
    // three separate corners.
    EXPECT_EQ(FarForm(near, 1).TriangleCount(), 0);
}

TEST_F(FarForms, BendsAsTheCornersThatItKeeps) {
    Mesh tube = Tube(4, 12);
    tube.blendShapes.push_back({"Wide", std::vector<Vec3>(tube.vertices.size(), Vec3(0, 0, 0.05f))});
    auto& body = Spawn<SkinnedMeshRenderer>();
    body.mesh = MakeMesh(std::move(tube));
    for (int row = 0; row < 4; ++row) {
        body.bones.push_back(body.Object().AddChild("Ring", {{0, row * 0.01f, 0}}));
    }
    // With every bone at rest, a corner bound to the wrong one would go unnoticed. A quarter turn
    // is also three of the 30 degree steps of a ring, so without the blend shape, which shifts the
    // ring off its axis, the turned corners would fall on each other's old places.
    body.bones[3]->SetLocalRotation(Euler(0, 90, 0));
    body.SetBlendShapeWeight(0, 50);

    std::vector<Vertex> near;
    std::vector<Vertex> far;
    body.Deform(near);
    body.Deform(FarForm(*body.mesh, 0.02f), far);
    // Without any corners the loop below would pass without checking anything.
    ASSERT_FALSE(far.empty());
    for (const Vertex& corner : far) {
        EXPECT_TRUE(std::ranges::any_of(
            near, [&](const Vertex& kept) { return Distance(kept.position, corner.position) < 1e-5f; }))
            << corner.position.x << " " << corner.position.y << " " << corner.position.z;
    }
}

} // namespace
