/*
 * Tests the baking of light into scenery, from a SceneryPlan to the chunks, triangles and vertices
 * that come out of BakeScenery. The first tests look at the light itself, in two rooms and through
 * LightField alone; the next at how the surface is divided, and at the near and far forms it is
 * kept in. The last ones hand patches made here straight to CutIntoChunks, and check how triangles
 * are gathered, how vertices are shared or copied, and which chunks count as lying by a light.
 */
#include "engine/graphics/chunking.h"
#include "engine/graphics/light_baker.h"
#include "engine/graphics/light_field.h"

#include <glm/gtc/packing.hpp>
#include <gmock/gmock.h>
#include <map>
#include <set>

namespace {

// Leaves out the fourth part, which is not lamp light: the test of corners and furniture reads
// that one by itself.
float LampLight(const Vec4& light) {
    return light.r + light.g + light.b;
}

/// Two closed rooms, 4 m square, on either side of a wall at X = 0. A lamp stands in the west one, close to that wall.
class TwoRooms : public testing::Test {
protected:
    TwoRooms() {
        // These three come first, so that the wall between the rooms is the second in plan.walls.
        // The test of the shut door takes it out by that place.
        for (const float x : {-4.2f, 0.0f, 4.2f}) {
            AddWall({x, 1.25f, 0}, {0.2f, 2.5f, 4});
        }
        for (const float side : {-1.0f, 1.0f}) {
            AddWall({side * 2.15f, 1.25f, -2.1f}, {4.3f, 2.5f, 0.2f});
            AddWall({side * 2.15f, 1.25f, 2.1f}, {4.3f, 2.5f, 0.2f});
            AddWall({side * 2.15f, -0.1f, 0}, {4.3f, 0.2f, 4.4f});
            AddWall({side * 2.15f, 2.6f, 0}, {4.3f, 0.2f, 4.4f});
            // A room is the space between the inner faces: from 0.1 to 4.1 m on either side of X =
            // 0, and from the floor at 0 to the ceiling at 2.5.
            plan.rooms.push_back(Bounds::Around({side * 2.1f, 1.25f, 0}, {4, 2.5f, 4}));
        }
        // Only 0.1 m from the face of the wall between the rooms, where light that leaks through
        // would be strong.
        plan.lamps = {{.position = {-0.2f, 1.5f, 0}}};
    }

    // Enters one box twice, as a mesh among the pieces and as a plain box among the walls. The two
    // lists are separate, so a test can change one and leave the other.
    void AddWall(const Vec3& centre, const Vec3& size) {
        plan.pieces.push_back({MakeMesh(BoxMesh(size, plaster)), {centre}});
        plan.walls.push_back({centre, {}, size});
    }

    MaterialPtr plaster = MakeMaterial({});
    SceneryPlan plan;
};

TEST_F(TwoRooms, ALampLightsItsOwnRoomAndNothingBeyondTheWalls) {
    const SceneryPtr baked = BakeScenery(plan);

    float west = 0;
    float east = 0;
    float outside = 0;
    for (const BakedScenery::Chunk& chunk : baked->chunks) {
        // A chunk's centre tells which room it faces, but that counts only indoors. Outer faces of
        // both rooms go into one figure.
        float& indoors = chunk.bounds.Centre().x < 0 ? west : east;
        float& brightest = chunk.isIndoors ? indoors : outside;
        for (const BakedScenery::Triangle& triangle : baked->TrianglesOf(chunk)) {
            for (const std::uint32_t corner : BakedScenery::CornersOf(chunk, triangle)) {
                brightest = std::max(brightest, LampLight(glm::unpackHalf(baked->vertices[corner].light)));
            }
        }
    }
    EXPECT_GT(west, 1);
    // Exactly nothing, not merely little: any light that came through or round a wall would show
    // here.
    EXPECT_EQ(east, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(TwoRooms, CornersAndTheFloorUnderFurnitureAreDarkerButNotBlack) {
    // A box over the floor from X 2.5 to 3.5 and Z 0.5 to 1.5, with its underside 0.15 m up. The
    // point (3, 1) lies beneath its middle, and (0.1, 2) is the corner of the east room.
    plan.shades.push_back({{3, 0.5f, 1}, {}, {1, 0.7f, 1}});
    const LightField field(plan);
    const auto onFloor = [&](float x, float z) { return field.OnSurface({x, 0, z}, Axis::Up, 1).a; };

    const float open = onFloor(1.5f, -0.5f);
    for (const float shaded : {onFloor(0.1f, 2), onFloor(3, 1)}) {
        EXPECT_LT(shaded, open * 0.7f);
        EXPECT_GT(shaded, 0);
    }
}

TEST_F(TwoRooms, AShutDoorHasEachRoomsLightOnItsOwnSide) {
    // Takes the wall between the rooms out of the walls, but leaves plan.rooms as it is, so the
    // two rooms now meet with no box between them.
    plan.walls.erase(plan.walls.begin() + 1);
    plan.lamps.front().position = {-2, 1.5f, 0};

    // The turn by 90 degrees points the door's own Z axis along X. Face 5 then looks west to the
    // lamp, and face 4 looks east, into the room without one.
    const LightCube door = LightField(plan).Around({0, 1, 0}, Euler(0, 90, 0));

    EXPECT_GT(LampLight(door[5]), 0.5f);
    EXPECT_EQ(LampLight(door[4]), 0);
}

TEST(LightBaker, AddsVerticesOnlyWhereTheLightChangesAndKeepsTheSurfaceWhole) {
    Mesh ground;
    const auto corner = [](float x, float z) { return Vertex{{x, 0, z}, Axis::Up}; };
    // The corners go round so that the cross product of the sides points up. The sum of the areas
    // below relies on that sign.
    ground.AddQuad(MakeMaterial({}), {corner(-40, -20), corner(-40, 20), corner(40, 20), corner(40, -20)});
    const SceneryPlan plan{.pieces = {{MakeMesh(ground)}}, .lamps = {{.position = {-21, 2, 3}, .intensity = 2}}};

    const SceneryPtr baked = BakeScenery(plan);

    const auto verticesAbout = [&](const Vec3& place) {
        return std::ranges::count_if(baked->vertices,
                                     [&](const PackedVertex& vertex) { return Distance(vertex.position, place) < 8; });
    };
    // The second place mirrors the first through the middle of the ground. Both are equally far
    // from the edges, so the lamp alone makes the difference.
    EXPECT_GT(verticesAbout({-21, 0, 3}), 2 * verticesAbout({21, 0, -3}));

    // Each form covers all of it.
    using Form = BakedScenery::Form;
    std::map<Form, float> areas;
    for (const BakedScenery::Chunk& chunk : baked->chunks) {
        for (const BakedScenery::Triangle& triangle : baked->TrianglesOf(chunk)) {
            // A triangle's normal is as long as its area, so on level ground the Y parts add up to
            // the surface covered. A gap would make the sum too small and an overlap too large.
            areas[chunk.form] += triangle.Normal().y;
        }
    }
    EXPECT_NEAR(areas[Form::Both] + areas[Form::Near], 80 * 40, 0.1f);
    EXPECT_NEAR(areas[Form::Both] + areas[Form::Far], 80 * 40, 0.1f);
}

/// Ground 30 m square, with a shed on it that keeps some of the sky off what is about it.
SceneryPtr BakeAYard() {
    Mesh ground;
    const auto corner = [](float x, float z) { return Vertex{{x, 0, z}, Axis::Up}; };
    ground.AddQuad(MakeMaterial({}), {corner(0, 0), corner(0, 30), corner(30, 30), corner(30, 0)});
    return BakeScenery({.pieces = {{MakeMesh(ground)}}, .shades = {{{15, 1.25f, 15}, {}, {3, 2.5f, 3}}}});
}

TEST(LightBaker, TheFarFormLeavesTheSkysShadeOnFewerTrianglesButALampsPoolAsItIs) {
    using Form = BakedScenery::Form;
    const auto count = [](const BakedScenery& baked, Form form) {
        std::size_t triangles = 0;
        for (const BakedScenery::Chunk& chunk : baked.chunks) {
            // What is drawn in a form is its own chunks together with those that serve both. The
            // condition takes in the whole of the "or", since the question mark binds more
            // loosely.
            triangles += chunk.form == form || chunk.form == Form::Both ? chunk.triangleCount : 0;
        }
        return triangles;
    };
    const SceneryPtr yard = BakeAYard();
    // Fewer than two thirds, kept in whole numbers: with 600 triangles near by, the far form must
    // have fewer than 400.
    EXPECT_LT(count(*yard, Form::Far) * 3, count(*yard, Form::Near) * 2);

    Mesh ground;
    const auto corner = [](float x, float z) { return Vertex{{x, 0, z}, Axis::Up}; };
    ground.AddQuad(MakeMaterial({}), {corner(0, 0), corner(0, 30), corner(30, 30), corner(30, 0)});
    const SceneryPtr pool =
        BakeScenery({.pieces = {{MakeMesh(ground)}}, .lamps = {{.position = {15, 2, 15}, .intensity = 2}}});
    // More than nine tenths must remain, since the edge of a pool of lamp light is still seen from
    // afar.
    EXPECT_GT(count(*pool, Form::Far) * 10, count(*pool, Form::Near) * 9);
}

TEST(LightBaker, APieceIsSeenWhollyInOneFormAndInTheFarOneOnlyFromFarOff) {
    const SceneryPtr baked = BakeAYard();
    ASSERT_GT(baked->chunks.size(), 2);

    constexpr float farFrom = BakedScenery::FarFormFrom;
    for (const float away : {0.0f, farFrom - 1, farFrom + 1, 2 * farFrom}) {
        // The ground begins at X = 0, so the eye is this far from its edge. At 1 m short of the
        // limit most of the ground is already beyond it, yet no chunk may change to the far form
        // by itself.
        const Vec3 eye{-away, 1.6f, 15};
        std::set<BakedScenery::Form> shown;
        for (const BakedScenery::Chunk& chunk : baked->chunks) {
            if (baked->IsShownFrom(chunk, eye, farFrom)) {
                shown.insert(chunk.form);
            }
        }
        // Chunks that serve both forms may be shown as well, so the set is searched and not
        // compared as a whole.
        EXPECT_THAT(shown, testing::Contains(away < farFrom ? BakedScenery::Form::Near : BakedScenery::Form::Far))
            << away;
        EXPECT_EQ(shown.count(away < farFrom ? BakedScenery::Form::Far : BakedScenery::Form::Near), 0) << away;
    }
}

} // namespace

namespace {

// The third corner leans in Z as well as rising in Y, so the bounds have some depth along each
// axis.
SceneryPatch TriangleAt(const Vec3& corner, float size = 0.1f) {
    SceneryPatch patch{.indices = {0, 1, 2}};
    for (const Vec3& offset : {Vec3{}, Vec3{size, 0, 0}, Vec3{0, size, size / 2}}) {
        patch.vertices.push_back({.position = corner + offset});
    }
    return patch;
}

/// Each triangle's corners, counted from its chunk's first vertex, are those that it was made with.
void ExpectTrianglesKeepTheirCorners(const BakedScenery& scenery) {
    for (const BakedScenery::Chunk& chunk : scenery.chunks) {
        for (const BakedScenery::Triangle& triangle : scenery.TrianglesOf(chunk)) {
            const auto corners = BakedScenery::CornersOf(chunk, triangle);
            // Comes before the positions are read, since a corner counted wrongly could point past
            // the end of the vertices.
            ASSERT_LT(*std::ranges::max_element(corners), scenery.vertices.size());
            const auto corner = [&](int index) { return scenery.vertices[corners.at(index)].position; };
            const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
            // The allowance grows with the triangle, so a small one is held to the same standard
            // as a large one. Corners in the opposite order would turn the normal round and fail
            // too.
            ASSERT_NEAR(Distance(normal, triangle.Normal()), 0, 1e-4f * glm::length(normal));
        }
    }
}

} // namespace

TEST(Chunking, AChunkCountsItsCornersFromItsFirstVertexHoweverFarApartThePatchesPutThem) {
    // Two small triangles side by side, in one style, with a patch of another style between them in the vertices
    // that no triangle uses.
    std::vector<SceneryPatch> patches;
    patches.push_back(TriangleAt({}));
    patches.push_back(
        {.vertices = std::vector<PackedVertex>(BakedScenery::MostVerticesInAChunk), .style = {.ripple = 1}});
    patches.push_back(TriangleAt({0.2f, 0, 0}));

    BakedScenery scenery;
    CutIntoChunks(std::move(patches), scenery);

    ExpectTrianglesKeepTheirCorners(scenery);
    EXPECT_EQ(scenery.chunks.size(), 1);
    // Only the three corners of each triangle are kept. The vertices in between, which no index
    // names, are dropped, and that is what brings the second triangle within reach of the chunk's
    // first vertex.
    EXPECT_EQ(scenery.vertices.size(), 6);
}

TEST(Chunking, AChunkThatLiesAgainstOneThatGlowsIsByALightAndOneApartIsNot) {
    SceneryPatch lamp = TriangleAt({});
    lamp.style = {.ripple = 1};
    for (PackedVertex& vertex : lamp.vertices) {
        // This marks the triangle as glowing. Its style, unlike that of the other two, keeps it in
        // a chunk of its own.
        vertex.finish.x = 16;
    }
    SceneryPatch apart = TriangleAt({3, 0, 0});
    // The style is that of the middle triangle, so the view distance is what keeps the two in
    // separate chunks.
    apart.viewDistance = 50;
    std::vector<SceneryPatch> patches;
    patches.push_back(std::move(lamp));
    // Begins 0.1 m beyond the lamp in Z and overlaps it in X and Y, so it need not touch the lamp
    // to be by a light.
    patches.push_back(TriangleAt({0.05f, 0.05f, 0.15f}));
    patches.push_back(std::move(apart));

    BakedScenery scenery;
    CutIntoChunks(std::move(patches), scenery);

    ASSERT_EQ(scenery.chunks.size(), 3);
    for (const BakedScenery::Chunk& chunk : scenery.chunks) {
        // The least X tells the chunks apart in whatever order they come: 0 is the lamp, 0.05 its
        // neighbour and 3 the one apart. The lamp does not count as being by its own light.
        const float x = chunk.bounds.min.x;
        EXPECT_EQ(chunk.glows, x == 0) << x;
        EXPECT_EQ(chunk.isByALight, x > 0 && x < 1) << x;
    }
}

TEST(Chunking, AVertexThatAChunkSharesWithOneMadeLongBeforeIsCopied) {
    // A triangle at the origin, and another far beyond more triangles than a chunk can count past, that shares its
    // first vertex.
    SceneryPatch patch = TriangleAt({});
    // One triangle more than a third of the limit, so that their vertices together are more than
    // one chunk can count.
    constexpr int between = BakedScenery::MostVerticesInAChunk / 3 + 1;
    for (int index = 0; index < between; ++index) {
        // Rows of 150, half a metre apart, in seven sizes. Index 152 is the third in the second
        // row: at X = 1001 and Y = 0.5, with a size of 0.105.
        const SceneryPatch more =
            TriangleAt({1000 + 0.5f * static_cast<float>(index % 150), 0.5f * static_cast<float>(index / 150), 0},
                       0.1f + 0.001f * static_cast<float>(index % 7));
        for (const std::uint32_t corner : more.indices) {
            // Counted from the vertices that are there before this triangle's own are added, so
            // the indices must go in first.
            patch.indices.push_back(static_cast<std::uint32_t>(patch.vertices.size()) + corner);
        }
        patch.vertices.insert(patch.vertices.end(), more.vertices.begin(), more.vertices.end());
    }
    const auto last = static_cast<std::uint32_t>(patch.vertices.size());
    // Names two vertices that do not exist yet. The two lines after it add them, in this order.
    patch.indices.insert(patch.indices.end(), {0, last, last + 1});
    patch.vertices.push_back({.position = {2000, 0, 0}});
    patch.vertices.push_back({.position = {2000, 1, 0}});
    // Taken before the patch is moved away.
    const std::size_t vertexCount = patch.vertices.size();

    BakedScenery scenery;
    CutIntoChunks({std::move(patch)}, scenery);

    ExpectTrianglesKeepTheirCorners(scenery);
    // Vertex 0 is the only one used at both ends of the patch, so exactly one copy is added.
    EXPECT_EQ(scenery.vertices.size(), vertexCount + 1);
}
