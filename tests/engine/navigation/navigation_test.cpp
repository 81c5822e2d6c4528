/*
 * Tests agents that walk a baked mesh: finding paths, following them, warping, sampling and being
 * shut out by an obstacle. Plot builds the solids and bakes them once, and Walking gives each test
 * a scene with that mesh and an agent in the garden. Tests compare the agent's feet with the
 * floor, since the object itself is carried baseOffset above it.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "support/scene_test.h"

namespace {

constexpr Vec3 Garden{-6, 0, 2};
constexpr Vec3 Hall{2, 0, 2};
constexpr Vec3 Landing{2, 3, 2};
constexpr Vec3 Island{30, 0, 0};

/// A garden, a house with one narrow door in its west wall and stairs to an upper floor, and an island.
struct Plot {
    Plot() {
        const auto add = [this](const Vec3& min, const Vec3& max) { solids.AddBox({(min + max) / 2.0f}, max - min); };
        add({-10, -0.2f, -4}, {10, 0, 12});
        add(Island - Vec3(2, 0.2f, 2), Island + Vec3(2, 0, 2));
        add({0, 0, 0}, {6, 6, 0.15f});
        add({0, 0, 9}, {6, 6, 9.15f});
        add({6, 0, 0}, {6.15f, 6, 9.15f});
        // This piece and the next leave a doorway from Z 6.03 to 6.83, 0.8 m wide. The third
        // closes it above 2 m.
        add({0, 0, 0}, {0.15f, 6, 6.03f});
        add({0, 0, 6.83f}, {0.15f, 6, 9});
        add({0, 2, 6}, {0.15f, 6, 7});
        add({0, 2.8f, 0}, {6, 3, 3});
        for (float step = 0; step < 15; ++step) {
            // Each step is a block that reaches back to Z = 3, so there are no gaps beneath. The
            // last is 3 m high and ends against the edge of the upper floor, level with it.
            add({5, 0, 3}, {6, 0.2f * (step + 1), 6.9f - 0.26f * step});
        }
        mesh = std::make_shared<NavMesh>(solids);
    }

    NavGeometry solids;
    NavMeshPtr mesh;
};

class Walking : public SceneTest {
protected:
    Walking() {
        static const Plot plot;
        scene.Build([&] { Spawn<NavSurface>().mesh = plot.mesh; });
        agent.baseOffset = 1.6f;
        agent.speed = 5;
        // Comes after the surface is built, as a warp needs a mesh to land on. The agent itself is
        // made earlier, with the members.
        agent.Warp(Garden);
    }

    Vec3 Feet() const { return agent.Object().Position() - Axis::Up * agent.baseOffset; }

    Navigation& navigation = runtime.Get<Navigation>();
    NavAgent& agent = Spawn<NavAgent>();
};

TEST_F(Walking, AnAgentRunsThroughTheDoorAndUpTheStairsHoweverLongTheFrames) {
    // At 5 m/s a frame of a third of a second covers 1.67 m, twice the width of the door, so a
    // step cannot simply go straight ahead.
    for (const double length : {1.0 / 60, 1.0 / 3}) {
        frameLength = length;
        ASSERT_TRUE(agent.Warp(Garden));
        ASSERT_TRUE(agent.SetDestination(Landing));
        EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
        // Half a second more than the way takes at full speed, which leaves little room for
        // detours or waiting at corners.
        const Duration limit(agent.RemainingDistance() / agent.speed + 0.5);

        EXPECT_TRUE(RunUntil([&] { return !agent.IsOnNavMesh() || agent.DesiredVelocity() == Vec3{}; }, limit));

        EXPECT_THAT(Feet(), IsNear(Landing, 0.03f));
        EXPECT_TRUE(agent.HasPath());
    }
}

TEST_F(Walking, AnAgentStopsShortWaitsWhileStoppedAndSlidesAlongWallsWhenMovedByHand) {
    agent.stoppingDistance = 1;
    agent.SetDestination({-1, 0, 2});
    agent.isStopped = true;
    Run(1s);
    EXPECT_THAT(Feet(), IsNear(Garden, 0.03f));

    agent.isStopped = false;
    Run(2s);
    // The goal is at X = -1 and the agent stops 1 m short of it. The path set while it was stopped
    // has been kept.
    EXPECT_THAT(Feet(), IsNear({-2, 0, 2}, 0.03f));
    EXPECT_EQ(agent.Velocity(), Vec3{});

    agent.Move({4, 0, 1});
    // The wall at X = 0 takes the rest of the way in X, but the whole metre in Z remains.
    EXPECT_THAT(Feet(), IsNear({-0.25f, 0, 3}, 0.12f));
}

TEST_F(Walking, AWarpFindsTheFloorThatIsMeant) {
    const Vec3 chest = Axis::Up * agent.baseOffset;
    // The nearest floor is not always the right one: Hall with the offset is at 1.6, which is 1.4
    // below the landing but 1.6 above the hall's own floor.
    for (const auto& [target, floor] :
         {std::pair(Hall + chest, Hall), {Landing + chest, Landing}, {Landing, Landing}, {Hall, Hall}}) {
        EXPECT_TRUE(agent.Warp(target));
        EXPECT_THAT(Feet(), IsNear(floor, 0.03f));
    }

    EXPECT_FALSE(agent.Warp({20, 0, 0}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    // Setting the position goes past the mesh, unlike the warp, which refused this place and left
    // the agent where it was.
    agent.Object().SetPosition({20, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(Hall));
}

TEST_F(Walking, PathsAndSamplesSayWhatCannotBeReached) {
    const NavPath toIsland = navigation.FindPath(Garden, Island);
    EXPECT_EQ(toIsland.status, PathStatus::Partial);
    // A partial path leads as near as it can, here to the east edge of the ground at X = 10.
    EXPECT_GT(toIsland.corners.back().x, 9);
    EXPECT_EQ(navigation.FindPath(Garden, {20, 0, 0}).status, PathStatus::Invalid);
    EXPECT_FALSE(navigation.SamplePosition({20, 0, 0}, 2));
    EXPECT_THAT(navigation.SamplePosition({27, 0, 0}, 2).value(), IsNear({28.3f, 0, 0}, 0.15f));
}

TEST_F(Walking, ALockedDoorShutsTheWayUntilItStopsCarving) {
    // Fills the doorway from side to side and up to its top.
    auto& door = Spawn<NavObstacle>({0.07f, 1, 6.43f});
    door.size = {0.04f, 2, 0.8f};
    agent.SetDestination(Hall);
    Run(5s);
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    EXPECT_FALSE(Bounds({0, -1, 0}, {6, 1, 9}).Contains(Feet()));

    // No new destination is set: the agent has kept the old one, and finds the way by itself once
    // it is open.
    door.carving = false;
    Run(6s);
    EXPECT_THAT(Feet(), IsNear(Hall, 0.03f));
}

} // namespace
