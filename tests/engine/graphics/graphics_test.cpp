/*
 * Tests what decides the picture: which camera is shown and where a point falls in its view, how a
 * skinned mesh bends, how particles come and go, how the sky lights a scene, and how a terrain
 * becomes a mesh. The Graphics tests put objects into the fixture's scene, and let it run where
 * the outcome depends on time. The terrain test needs no scene and works on plain data.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/terrain.h"
#include "support/scene_test.h"

namespace {

using Graphics = SceneTest;

TEST_F(Graphics, ACameraThatStandsInIsShownUntilItIsSwitchedOff) {
    Camera& player = Spawn<Camera>();
    Camera& hideout = Spawn<Camera>();
    // Giving up isMain does not hide the camera: it is shown in the main one's place, while Main
    // still answers with the player's.
    hideout.isMain = false;
    EXPECT_EQ(Camera::Shown(scene), &hideout);
    EXPECT_EQ(Camera::Main(scene), &player);

    hideout.Object().SetActive(false);
    EXPECT_EQ(Camera::Shown(scene), &player);

    player.Object().Destroy();
    Step();
    EXPECT_EQ(Camera::Shown(scene), nullptr);
}

TEST_F(Graphics, TheViewportRunsFromTheLowerLeftAndKnowsWhatIsBehind) {
    Camera& camera = Spawn<Camera>({1, 2, 3});
    camera.fieldOfView = 90;
    camera.Object().SetForward(Axis::Right);

    // A field of view of 90 degrees reaches as far up as the point is ahead. From (1, 2, 3),
    // facing along X, the point (10, 11, -13) is 9 ahead, 9 up and 16 to the right, which is the
    // upper right corner of a 16:9 picture.
    EXPECT_THAT(camera.WorldToViewportPoint({10, 2, 3}), IsNear({0.5f, 0.5f, 9}));
    EXPECT_THAT(camera.WorldToViewportPoint({10, 11, -13}), IsNear({1, 1, 9}));
    EXPECT_LT(camera.WorldToViewportPoint({0, 2, 3}).z, 0);
}

TEST_F(Graphics, AMeshTakesOnItsBlendShapeAndThenBendsWithItsBones) {
    auto& body = Spawn<SkinnedMeshRenderer>({5, 0, 0});
    GameObject& elbow = body.Object().AddChild("Elbow", {{0, 1, 0}});
    body.mesh = MakeMesh({.vertices = {{{0, 2, 0}, Axis::Up}, {{0, 2, 0}, Axis::Up}},
                          .boneWeights = {{.bone = 1}, {.bone = 1, .secondBone = 0, .secondShare = 0.5f}},
                          .restPoses = {{}, elbow.LocalPose()},
                          .blendShapes = {{"Long", {{0, 2, 0}, {}}}}});
    // A null bone leaves its share of a vertex where the mesh has it, as the second vertex shows.
    body.bones = {nullptr, elbow};

    body.SetBlendShapeWeight(0, 50);
    body.SetBlendShapeWeight(7, 50);
    elbow.SetLocalRotation(Euler(90, 0, 0));
    std::vector<Vertex> bent;
    body.Deform(bent);

    // Half of the blend shape lifts the first vertex from 2 to 3, which is 2 above the elbow, and
    // the quarter turn lays those 2 along Z. The second has no offset in the shape: its mean of
    // (0, 2, 0) and (0, 1, 1) is (0, 1.5, 0.5).
    EXPECT_THAT(bent[0].position, IsNear({0, 1, 2}));
    EXPECT_THAT(bent[0].normal, IsNear(Axis::Forward));
    EXPECT_THAT(bent[1].position, IsNear({0, 1.5f, 0.5f}));
    EXPECT_EQ(body.GetBlendShapeWeight(7), 0);
}

TEST_F(Graphics, ParticlesComeAtTheirRateStandStillInAPauseAndOutliveAStop) {
    auto& steam = scene.Create("Steam").Add<ParticleSystem>(ParticleSettings{.rate = 25, .lifetime = 2, .variety = 0});
    Run(1s);
    EXPECT_NEAR(steam.Particles().size(), 25, 1);

    clock.SetTimeScale(0);
    const Vec3 before = steam.Particles().front().position;
    // Longer than a lifetime of 2 s, so particles that aged during the pause would be gone.
    Run(3s);
    EXPECT_THAT(steam.Particles().front().position, IsNear(before));

    clock.SetTimeScale(1);
    steam.Stop();
    Run(0.5s);
    // The oldest is now about 1.5 s old, so none has died yet.
    EXPECT_NEAR(steam.Particles().size(), 25, 1);
    Run(2s);
    EXPECT_TRUE(steam.Particles().empty());
}

TEST_F(Graphics, AnEvilSkyDoesNotFollowThePlayerIntoTheNextScene) {
    auto& environment = runtime.Get<Environment>();
    const Vec3 ordinary = environment.SkyLight();
    environment.fog = false;
    environment.sky->exposure = 0;
    environment.RefreshLighting();
    EXPECT_THAT(environment.SkyLight().b, testing::AllOf(testing::Gt(0), testing::Lt(ordinary.b / 2)));

    runtime.GetLoader().unloading.Raise();

    EXPECT_TRUE(environment.fog);
    EXPECT_EQ(environment.SkyLight(), ordinary);
}

TEST(Terrain, ItsMeshFollowsItsHeightsAndLeavesOutItsHoles) {
    TerrainData ground = TerrainData::Level(9, 6, 2, {{"Grass"}, {"Dirt"}});
    ground.SetCornerHeight(7, 5, 1);
    ground.Paint({8, 1}, 1, 0.75f);
    ground.CutHole({5, 0});
    // X = 99 lies beyond the ground and counts as the last column, so this is the painted cell (8,
    // 1).
    EXPECT_THAT(ground.WeightsOf(ground.CellAt({99, 0, 3})), testing::ElementsAre(0.25f, 0.75f));

    const Mesh mesh = ground.ToMesh();

    float area = 0;
    for (const SubMesh& subMesh : mesh.subMeshes) {
        for (std::size_t i = 0; i < subMesh.indices.size(); i += 3) {
            const auto at = [&](std::size_t offset) { return mesh.vertices[subMesh.indices[i + offset]].position; };
            const Vec3 centre = (at(0) + at(1) + at(2)) / 3.0f;
            // The height at a triangle's centre agrees only if HeightAt splits a cell along the
            // same diagonal as the mesh.
            EXPECT_NEAR(centre.y, ground.HeightAt(centre), 1e-4f);
            // The Y part of the cross product is the area seen from above, so the raised corner
            // adds nothing to it. A triangle wound the wrong way would take away from the sum.
            area += glm::cross(at(1) - at(0), at(2) - at(0)).y / 2;
        }
    }
    EXPECT_FLOAT_EQ(area, 18 * 12 - 4);
}

} // namespace
