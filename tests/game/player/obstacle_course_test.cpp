/*
 * Sends the player against walls, stairs, ramps, a ladder, a turning platform and loose boxes, and
 * compares where he ends up with positions worked out beforehand. The fixture sets the frame
 * length from the test parameter before any frame runs and counts how often he leaves the ground.
 * His feet rest 0.02 above whatever he stands on, and the exact heights expected here include
 * that.
 */
#include "game/player/modules/ladder_module.h"
#include "game/player/modules/pick_up_module.h"
#include "game/player/modules/rigidbody_push_module.h"
#include "game/player/platform.h"
#include "game/player/player_test.h"

namespace {

using namespace Pacewright;

/// Every test runs at 20, 60 and 240 frames a second, and expects the same.
class ObstacleCourse : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    ObstacleCourse() {
        frameLength = 1.0 / GetParam();
        player.OnAired.Add(lifetime, [this] { ++timesAired; });
    }

    RigidBody& LooseBox(const Vec3& position, float size, float mass) {
        // `position` is the middle of the underside, so a box of 0.4 set at height 0 has its
        // centre at 0.2.
        auto& loose = Box(Bounds::Around(position + Axis::Up * (size / 2), Vec3(size))).Add<RigidBody>();
        loose.mass = mass;
        return loose;
    }

    float HighestPointWithin(Duration duration) {
        float highest = 0;
        // The predicate never holds, so this runs for the whole duration and samples his feet as
        // it goes. The result starts at 0, so lower feet are not reported.
        RunUntil(
            [&] {
                highest = std::max(highest, Feet().y);
                return false;
            },
            duration);
        return highest;
    }

    int timesAired = 0;
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, ObstacleCourse, testing::Values(20, 60, 240),
                         testing::PrintToStringParamName());

TEST_P(ObstacleCourse, EachStanceHasItsPaceAndADiagonalIsNoFaster) {
    // Crouching is 0.75 of the walking pace: 0.75 * 3.5 = 2.625. Two seconds at 3.5 make 7, and
    // the tolerance of 0.08 times the speed allows 0.28 either way.
    for (const auto& [key, speed] : {std::pair{Key::None, 3.5f}, std::pair{Key::D, 3.5f},
                                     std::pair{Key::LeftShift, 7.0f}, std::pair{Key::LeftControl, 2.625f}}) {
        Stand({});
        input.PressKey(key);
        Hold(Key::W, 2s);
        input.ReleaseKey(key);
        Run(2s);

        EXPECT_NEAR(Length(Flat(Feet())), 2 * speed, 0.08f * speed);
        EXPECT_FALSE(player.IsMoving());
    }
    EXPECT_EQ(timesAired, 0);
}

TEST_P(ObstacleCourse, HeRestsInACornerAndSlidesAlongAWall) {
    Box({{-10, 0, 1}, {10, 3, 2}});
    Box({{4, 0, -10}, {5, 3, 10}});
    Stand({}, 45);
    input.PressKey(Key::W);
    Run(3s);

    const Vec3 corner = Feet();
    // He keeps 0.32 from each wall: 4 - 0.32 = 3.68 and 1 - 0.32 = 0.68. W stays down during the
    // second that follows, in which he may not tremble.
    EXPECT_THAT(corner, IsNear({3.68f, 0.02f, 0.68f}, 0.01f));
    EXPECT_FALSE(RunUntil([&] { return Distance(Feet(), corner) > 1e-4f; }, 1s));
}

TEST_P(ObstacleCourse, HeTakesStairsBothWaysWithoutLeavingThem) {
    for (int step = 1; step <= 14; ++step) {
        const auto count = static_cast<float>(step);
        // Each box runs on to z 30 beneath the higher ones, so together they form solid stairs.
        // The top is 14 * 0.19 = 2.66, and his feet rest at 2.68.
        Box({{-1, 0, 1 + 0.27f * count}, {1, 0.19f * count, 30}});
    }
    Stand({});
    input.PressKey(Key::W);
    EXPECT_TRUE(RunUntil([&] { return Feet().z > 5.5f; }, 3.5s)) << Feet().z;
    EXPECT_NEAR(Feet().y, 2.68f, 0.01f);

    input.ReleaseKey(Key::W);
    Hold(Key::S, 2.5s);
    EXPECT_NEAR(Feet().y, 0.02f, 0.01f);
    EXPECT_EQ(timesAired, 0);
}

TEST_P(ObstacleCourse, AJumpOnTheStairsIsNoHigherThanAnyOther) {
    Box({{-1, 0, 1}, {1, 0.25f, 30}});
    for (int start = 0; start < 12; ++start) {
        Stand({});
        input.PressKey(Key::W);
        // The jumps start from z 0.5 to 0.94, so some of them fall together with the step up. The
        // ledge's 0.25 and a jump of about 0.51 make 0.76, which stays under the limit.
        RunUntil([&] { return Feet().z > 0.5f + 0.04f * static_cast<float>(start); }, 1s);
        input.TapKey(Key::Space);

        EXPECT_LT(HighestPointWithin(1s), 0.9f);
        input.ReleaseKey(Key::W);
    }
}

TEST_P(ObstacleCourse, AGentleRampHoldsHimAndASteepOneStopsHim) {
    scene.Create("Gentle", {{0, 0, 2}, Euler(-20, 0, 0)}).Add<BoxCollider>(Bounds{{-1, -1, 0}, {1, 0, 20}});
    scene.Create("Steep", {{9, 0, 2}, Euler(-60, 0, 0)}).Add<BoxCollider>(Bounds{{-1, -1, 0}, {1, 0, 20}});

    Stand({});
    Hold(Key::W, 2s);
    Run(2s);
    const Vec3 onTheRamp = Feet();
    Run(2s);
    EXPECT_GT(onTheRamp.y, 1.4f);
    EXPECT_THAT(Feet(), IsNear(onTheRamp));

    Stand({9, 0, 0});
    input.PressKey(Key::W);
    EXPECT_LT(HighestPointWithin(3s), 0.4f);
}

TEST_P(ObstacleCourse, HeJumpsKneeHighAndLandsOnce) {
    std::vector<Vec3> landings;
    Stand({});
    // Added after Stand, so that settling on the floor does not count as a landing.
    player.OnLanded.Add(lifetime, [&](const Vec3& velocity) { landings.push_back(velocity); });

    input.TapKey(Key::Space);

    EXPECT_NEAR(HighestPointWithin(2s), 0.51f, 0.05f);
    ASSERT_EQ(landings.size(), 1);
    EXPECT_NEAR(landings[0].y, -3, 0.6f);
}

TEST_P(ObstacleCourse, ALowCeilingKeepsHimDown) {
    Box({{-2, 0.9f, 1}, {2, 2, 5}});
    Stand({});
    Hold(Key::W, 1s);
    EXPECT_LT(Feet().z, 0.7f);

    input.PressKey(Key::LeftControl);
    // Takes him about 3.4 further, still beneath the ceiling that ends at z 5. Letting go of the
    // key must then neither raise him nor allow a jump. He stands up by himself once W has brought
    // him out.
    Hold(Key::W, 1.3s);
    input.ReleaseKey(Key::LeftControl);
    Run(1s);
    input.TapKey(Key::Space);
    EXPECT_LT(HighestPointWithin(1s), 0.03f);
    EXPECT_NEAR(player.CurrentHeight(), 0.8f, 0.01f);

    Hold(Key::W, 2s);
    EXPECT_NEAR(player.Main.Camera->Object().Position().y, 1.52f, 0.02f);
}

TEST_P(ObstacleCourse, HeClimbsALadderHangsOnItAndStepsOffItsTop) {
    Box({{-3, 0, 2.1f}, {3, 3, 20}});
    Box({{-0.4f, 0, 2}, {0.4f, 3, 2.1f}}, Layer::Ladder);
    auto& ladder = body.Add<Modules::LadderModule>();
    ladder.LadderLayerMask = MaskOf(Layer::Ladder);
    Stand({});

    input.PressKey(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Feet().y > 1.5f; }, 2s));
    input.ReleaseKey(Key::W);
    Run(0.2s);
    const Vec3 halfWay = Feet();
    // Frames in which no time passes must not shake him off the ladder.
    clock.SetTimeScale(0);
    Step(3);
    clock.SetTimeScale(1);
    Run(1s);
    EXPECT_TRUE(ladder.OnLadder());
    EXPECT_THAT(Feet(), IsNear(halfWay));

    Hold(Key::W, 2s);
    EXPECT_NEAR(Feet().y, 3.02f, 0.01f);
    EXPECT_GT(Feet().z, 3);
}

TEST_P(ObstacleCourse, ATurningPlatformCarriesHimAndHisView) {
    GameObject& deck = Box({{-3, 0, 7}, {3, 0.2f, 13}});
    deck.Add<RigidBody>().isKinematic = true;
    auto& platform = deck.Add<Platform>();
    Stand({0, 0.2f, 12});

    platform.Rotation = {0, 30, 0};
    Run(3s);

    // 30 degrees a second for 3 s is a quarter turn about the deck's centre at z 10. He stood 2 in
    // front of it and ends 2 to its side, and his view turns by the same 90.
    EXPECT_THAT(Feet(), IsNear({2, 0.22f, 10}, 0.12f));
    EXPECT_NEAR(player.LookAngles.x, 90, 4);
}

TEST_P(ObstacleCourse, HeCarriesALightBoxAndOnlyPushesAHeavyOne) {
    auto& carrier = body.Add<Modules::PickUpModule>();
    body.Add<Modules::RigidbodyPushModule>().PushForce = 60;
    const RigidBody& light = LooseBox({0, 0, 1.2f}, 0.4f, 2);
    const RigidBody& heavy = LooseBox({10, 0, 1.2f}, 0.7f, 15);
    const auto reachDown = [&] {
        player.TargetLookAngles.y = -45;
        Step();
        Tap(Key::Q);
        // Looking level again brings the carried box up to eye height, 1.52, and 2 ahead.
        player.TargetLookAngles.y = 0;
    };

    Stand({});
    reachDown();
    Run(2s);
    EXPECT_THAT(light.Position(), IsNear({0, 1.52f, 2}, 0.1f));
    Tap(Key::Q);
    Run(2s);
    EXPECT_NEAR(light.Position().y, 0.2f, 0.02f);

    Stand({10, 0, 0});
    reachDown();
    EXPECT_EQ(carrier.Target(), nullptr);
    Hold(Key::W, 2s);
    EXPECT_THAT(heavy.Position().z, testing::AllOf(testing::Gt(2), testing::Lt(8)));
}

} // namespace
