/*
 * Measures the built characters as they are posed, not as they were modelled. The stalker's tests
 * set his animator's parameters, let frames pass and then look at his deformed skin, his skull and
 * his animator's state. The neighbours are measured as built, in each pairing of person and
 * stance. The cast is built once and shared between the tests, while bodies are added anew to each
 * test's scene.
 */
#include "content/characters/characters.h"
#include "content/characters/stalker.h"
#include "engine/core/job.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/stalker/stalker_ai.h"
#include "support/scene_test.h"

namespace Content {
namespace {

namespace Parameter = Hollenby::StalkerParameter;
namespace State = Anatomy::StalkerState;

class Bodies : public SceneTest {
protected:
    static const Characters& Cast() {
        static const auto characters = Shared<Characters>();
        return *characters;
    }

    // Deforms the skin by its present pose and takes each vertex into the world, so the result
    // follows the animation frame by frame.
    static Bounds ExtentOf(const GameObject& character) {
        const auto& skin = *character.GetInChildren<SkinnedMeshRenderer>();
        std::vector<Vertex> vertices;
        skin.Deform(vertices);
        Bounds extent;
        for (const Vertex& vertex : vertices) {
            extent.Include(skin.Object().Pose().Point(vertex.position));
        }
        return extent;
    }

    StalkerBody AddStalker() {
        StalkerBody body;
        scene.Build([&] { body = Cast().AddStalker(root); });
        return body;
    }

    GameObject& root = scene.Create("Stalker", {Axis::Up * StalkerBody::ChestHeight});
};

TEST_F(Bodies, TheStalkerIsTallerThanADoorButRunsUnderItsLintelAndNeverOnTheSpot) {
    const StalkerBody body = AddStalker();
    Step();
    EXPECT_GT(ExtentOf(root).max.y, 2.2f);

    body.animator->SetBool(Parameter::Chase, true);
    // The root is moved by hand, 0.08 a frame, because the run depends on real movement. The first
    // 31 frames, 0 to 30, are left for him to stoop from his standing height before the lintel
    // counts.
    for (int frame = 0; frame < 80; ++frame) {
        root.SetPosition(root.Position() + Axis::Forward * 0.08f);
        Step();
        if (frame > 30) {
            ASSERT_LT(ExtentOf(root).max.y, 2.05f);
        }
    }
    EXPECT_TRUE(body.animator->IsInState(State::Run));

    // Chase is still set, but the root has stopped, so he must peer and not run on the spot.
    Run(0.5s);
    EXPECT_TRUE(body.animator->IsInState(State::Peer));
}

TEST_F(Bodies, HisLungeEndsInTheLensFromAnySideAndTheResetUndoesIt) {
    const StalkerBody body = AddStalker();
    auto& camera = Spawn<Camera>();
    const GameObject& skull = *root.GetInChildren<LookAnimator>()->head;
    // The three eyes are before him, low to one side and high to the other. Each lunge starts from
    // the pose that the last reset left.
    for (const Vec3& eye : {Vec3{0, 1.5f, 0.6f}, Vec3{0.5f, 0.6f, -0.3f}, Vec3{-0.6f, 2.4f, 0}}) {
        camera.Object().SetPositionAndRotation(eye, LookRotation(body.lookTo->Position() - eye));
        body.animator->SetTrigger(Parameter::Jumpscare);
        Run(1s);
        // The skull must end near the middle of the view, 0.5 by 0.5, at a depth of about 0.4, and
        // the next check has it face the lens.
        EXPECT_THAT(camera.WorldToViewportPoint(skull.Position()), IsNear({0.5f, 0.5f, 0.4f}, 0.2f));
        EXPECT_LT(AngleBetween(skull.Forward(), -camera.Object().Forward()), 25);

        body.animator->SetTrigger(Parameter::Reset);
        Run(1s);
        EXPECT_FALSE(body.animator->IsInState(State::Lunge));
        EXPECT_NEAR(ExtentOf(root).min.y, 0, 0.03f);
    }
}

TEST_F(Bodies, EveryNeighbourKeepsAboveTheFloorAndOutOfTheWall) {
    for (std::size_t person = 0; person < PersonCount; ++person) {
        for (const Stance stance : {Stance::Standing, Stance::Sitting, Stance::Lying}) {
            SCOPED_TRACE(fmt::format("person {}, stance {}", person, static_cast<int>(stance)));
            GameObject& object = scene.Create("Neighbour");
            NeighbourBody body;
            scene.Build([&] { body = Cast().AddNeighbour(object, static_cast<Person>(person), stance); });

            EXPECT_GT(ExtentOf(object).min.y, -0.06f);
            EXPECT_GT(ExtentOf(object).min.z, -0.33f);
            EXPECT_TRUE(body.bounds.Contains(body.face->Position()));
        }
    }
}

} // namespace
} // namespace Content
