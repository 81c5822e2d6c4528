/*
 * Tests the character controller, as a game drives it over many frames and in single moves.
 * Character runs its tests at 20, 60 and 240 frames a second, and its Stride adds falling and
 * pressing to the ground, which Move leaves to its caller. OneMove calls Move directly and looks
 * at what one call does and reports. Both build their surroundings from boxes and slopes, and
 * expect the walker to rest a skin's width away from whatever it meets.
 */
#include "course.h"

namespace {

using testing::FloatNear;

constexpr float Skin = 0.02f;
// How far the middle of the walker stays from a wall: its radius of 0.3 and the skin.
constexpr float Reach = 0.3f + Skin;

/// Walks a controller as a game does, at the frame rate that is the parameter.
class Character : public Course, public testing::WithParamInterface<int> {
protected:
    Character() { frameLength = 1.0 / GetParam(); }

    Vec3 Feet() const { return walker.Object().Position(); }

    void StandAt(const Vec3& position) {
        walker.Object().SetPosition(position);
        // Lets it settle, so that it is grounded before a test begins to walk.
        Walk({}, 0.3f);
    }

    /// One frame: feels about in six directions, then moves, pressed to the ground or else falling.
    void Stride(const Vec3& velocity) {
        Step();
        const float delta = clock.Delta();
        // IsGrounded is read before the feeling about below, whose moves may change the answer.
        fallSpeed = walker.IsGrounded() ? 0 : fallSpeed + 9.81f * delta;
        // On the ground it is pressed down by a whole step, which keeps it on stairs that lead
        // down. In the air it falls by its speed.
        const float drop = walker.IsGrounded() ? walker.stepOffset : fallSpeed * delta;
        for (const Vec3& way : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
            const Vec3 start = Feet();
            walker.Move(way * (0.0002f / delta));
            // Puts it back, so that feeling about costs no ground. The real move comes last, and
            // is the one that flags and velocity tell of afterwards.
            walker.Object().SetPosition(start);
        }
        walker.Move(velocity * delta + Axis::Down * drop);
    }

    void Walk(
        const Vec3& velocity, float seconds, const std::function<void()>& check = [] {}) {
        // Ends at the first failure, which would otherwise be reported again for each frame that
        // is left.
        for (long frame = std::lround(seconds / frameLength); frame > 0 && !HasFailure(); --frame) {
            Stride(velocity);
            check();
        }
    }

    void ExpectToStayPut(const Vec3& velocity) {
        const Vec3 start = Feet();
        Walk(velocity, 1, [&] {
            EXPECT_THAT(Feet(), IsNear(start));
            EXPECT_TRUE(walker.IsGrounded());
        });
    }

    CharacterController& walker = Spawn<CharacterController>();
    float fallSpeed = 0;
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, Character, testing::Values(20, 60, 240), testing::PrintToStringParamName());

TEST_P(Character, SlidesAlongAWallOfManyBoxesOverATiledFloorWithoutCatching) {
    // Far from the origin, where rounding is at its worst.
    for (float z = 70; z < 80; z += 0.5f) {
        // Floor and wall have a seam every half metre, at the same places, where a walker could
        // catch.
        Box({69, -0.2f, z}, {72, 0, z + 0.5f});
        Box({71, 0, z}, {71.2f, 3, z + 0.5f});
    }
    StandAt({71 - Reach, 0, 71});

    // The 2 m/s towards the wall are lost and the 3 along it are kept. Two seconds lead from Z =
    // 71 to 77, short of the wall's end at 80.
    Walk({2, 0, 3}, 2, [&] { EXPECT_THAT(walker.Velocity(), IsNear({0, 0, 3}, 0.08f)); });

    EXPECT_THAT(Feet(), IsNear({71 - Reach, Skin, 77}, 0.005f));
}

TEST_P(Character, StandsStillWhenPushingIntoCorners) {
    Floor();
    Box({-5, 0, 1}, {5, 3, 1.2f});
    BoxCollider& side = Box({1, 0, -5}, {1.2f, 3, 5});
    // The walls meet at 90, 40 and 130 degrees. The push halves that angle, so it goes straight
    // into the corner.
    for (const float yaw : {0.0f, 50.0f, -40.0f}) {
        side.Object().SetRotation(Euler(0, yaw, 0));
        StandAt({-2, 0, 0});
        const Vec3 push = Euler(0, 45 + yaw / 2, 0) * Axis::Forward * 5.0f;
        Walk(push, 3);
        ExpectToStayPut(push);
    }
}

TEST_P(Character, SlipsRoundADoorFrame) {
    Floor();
    Box({-3, 0, 1}, {-0.4f, 2.5f, 1.15f});
    Box({0.4f, 0, 1}, {3, 2.5f, 1.15f});
    Box({-0.4f, 2, 1}, {0.4f, 2.5f, 1.15f});
    Box({-0.4f, 0, 1}, {0.4f, 0.03f, 1.15f});
    // The opening leaves room for a middle up to 0.4 - 0.32 = 0.08, so the frame has to turn it
    // aside by 0.17 m.
    StandAt({0.25f, 0, 0});

    Walk({0, 0, 3}, 1);

    // Of 3 m at most 0.3 may be lost on the way round the frame and over the sill.
    EXPECT_GT(Feet().z, 2.7f);
}

TEST_P(Character, RunsUpAndDownStairsWithoutSlowingOrLeavingThemAndCanStopAnywhere) {
    Floor();
    Box({0.5f, 0, 0}, {0.7f, 6, 9});
    for (float step = 0; step < 15; ++step) {
        Box({-1, 0, 1 + step * 0.26f}, {1, 0.19f * (step + 1), 9});
    }
    StandAt({0.5f - Reach, 0, 0});
    const auto expectGrounded = [&] { EXPECT_TRUE(walker.IsGrounded()); };

    Walk({1, 0, 7}, 1, expectGrounded);
    EXPECT_THAT(Feet(), IsNear({0.5f - Reach, 15 * 0.19f + Skin, 7}, 0.05f));

    Walk({0, 0, -7}, 0.5f, expectGrounded);
    // Five stops 5 cm apart cover nearly the whole depth of a step, 26 cm, so it has to rest at
    // its edge as well as in its middle.
    for (int stop = 0; stop < 5; ++stop) {
        Walk({0, 0, -1}, 0.05f, expectGrounded);
        ExpectToStayPut({});
    }
    Walk({0, 0, -3.5f}, 1, expectGrounded);
    EXPECT_NEAR(Feet().y, Skin, 1e-3f);
}

TEST_P(Character, CreepsUpAStepAsHighAsItsOffsetButNoHigher) {
    Floor();
    Box({-1, 0, 1}, {1, 0.3f, 3});
    // Stands 0.33 above the first step, just more than the 0.3 that it can climb, and so acts as a
    // wall.
    Box({-1, 0, 2}, {1, 0.63f, 3});
    StandAt({0, 0, 0.5f});

    Walk({0, 0, 0.5f}, 3);

    EXPECT_THAT(Feet(), IsNear({0, 0.3f + Skin, 2 - Reach}, 0.005f));
    EXPECT_TRUE(walker.Flags().sides);
}

TEST_P(Character, WalksUpAndRestsOnAGentleSlopeButSlidesOffASteepOne) {
    Floor();
    Slope({0, 0, 1}, 40, 6);
    Slope({10, 0, 1}, 55, 6);

    StandAt({});
    Walk({0, 0, 3}, 1);
    // The whole 3 m are covered in Z: the climb takes nothing off the speed over the ground.
    EXPECT_NEAR(Feet().z, 3, 0.01f);
    ExpectToStayPut({});

    StandAt({10, 0, 0});
    Walk({0, 0, 3}, 1);
    EXPECT_NEAR(Feet().y, Skin, 1e-3f);
    ExpectToStayPut({0, 0, 3});

    StandAt({10, 3.3f, 3});
    Walk({}, 2);
    EXPECT_NEAR(Feet().y, Skin, 1e-3f);
}

TEST_P(Character, MountsAKerbAtASlant) {
    Floor();
    Box({-9, 0, 1}, {9, 0.125f, 9});
    StandAt({});

    Walk({-0.5f, 0, 3}, 1);

    // The sideways part is kept as well, so being lifted over the edge does not turn it.
    EXPECT_THAT(Feet(), IsNear({-0.5f, 0.125f + Skin, 3}, 0.01f));
}

TEST_P(Character, IsCaughtByAnEdgeThatItHasAllButClearedAndByNoOther) {
    Floor();
    Box({-1, 0, 1}, {1, 2, 3});

    // The edge is at Z = 1, so it reaches over by 0.02 of its radius, which is enough to hold it.
    StandAt({0, 2, 0.72f});
    EXPECT_GT(Feet().y, 1.8f);
    ExpectToStayPut({});

    // Up here it loses its footing, so that it meets the edge while falling and is not still taken
    // to be grounded.
    walker.Object().SetPosition({0, 9, 0});
    Walk({}, 0.2f);
    // Now 0.318 from the edge: clear by its radius but not by its skin, and the skin alone must
    // not hold it.
    walker.Object().SetPosition({0, 2, 0.682f});
    Walk({}, 1);
    EXPECT_NEAR(Feet().y, Skin, 1e-3f);
}

class OneMove : public Course {
protected:
    // One frame has to pass first, so that the clock has a length by which a move becomes a
    // velocity.
    OneMove() { Step(); }

    Vec3 Feet() const { return walker.Object().Position(); }

    CharacterController& walker = Spawn<CharacterController>({0, Skin, 0});
};

TEST_F(OneMove, NoShoveGoesThroughAWall) {
    Floor();
    Box({-5, 2.5f, -5}, {5, 2.52f, 5});
    for (const float yaw : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}) {
        // Five walls, only 2 cm thick, form a closed ring 3 m from the middle.
        scene.Create("Wall", {{}, Euler(0, yaw, 0)}).Add<BoxCollider>(Vec3{0, 1.5f, 3}, Vec3{10, 3, 0.02f});
    }
    Box({1, 0, 0}, {2, 0.25f, 1});
    Slope({0, 0, 0.5f}, 35, 4);
    Random dice(7);

    for (int shove = 0; shove < 2000 && !HasFailure(); ++shove) {
        // More than 13 m at once, far beyond the ring, so a move that tested only its end would
        // get out.
        walker.Move(Normalized({dice.Signed(), dice.Signed(), dice.Signed()}) * 800.0f / 60.0f);

        // In a corner of the ring the middle can be (2.99 - 0.32) / cos 36° = 3.3 m out, and no
        // further.
        EXPECT_LT(Length(Flat(Feet())), 3.4f);
        EXPECT_THAT(Feet().y, FloatNear(0.4f, 0.4f));
        // Finding the walker alone means that it has not been left inside a wall, the step or the
        // slope.
        EXPECT_THAT(physics.OverlapCapsule(std::get<Capsule>(walker.WorldShape())), testing::ElementsAre(&walker));
    }
}

TEST_F(OneMove, TellsWhatItMetAndHowFarItGot) {
    Floor();
    const BoxCollider& ladder = Box({-1, 0, 1}, {1, 3, 1.1f});
    Box({-1, 2, -1}, {1, 2.1f, 1});
    std::vector<ControllerHit> hits;
    walker.onHit.Add(walker, [&](const ControllerHit& hit) { hits.push_back(hit); });

    const CollisionFlags flags = walker.Move({0, 1, 2});

    EXPECT_TRUE(flags.above && flags.sides && !flags.below);
    // Velocity is the way really covered over the time of a frame, 1/60 s, and not the way asked
    // for. The gap of 0.3 over its head gives up a skin above and one below.
    EXPECT_THAT(walker.Velocity() / 60.0f, IsNear({0, 0.3f - 2 * Skin, 1 - Reach}));
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[1].collider, &ladder);
    EXPECT_THAT(hits[1].normal, IsNear(Axis::Back, 1e-5f));
}

TEST_F(OneMove, KeepsItsStateWhileTimeStandsStillAndDoesNothingWhileDisabled) {
    Floor();
    walker.Move({0.1f, -0.1f, 0});
    clock.SetTimeScale(0);
    Step();

    // With no time passing there is no speed to work out, so the last one stays: 0.1 m in 1/60 s
    // is 6 m/s.
    walker.Move({});
    walker.SetIsEnabled(false);
    walker.Move(Axis::Right);

    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_THAT(walker.Velocity(), IsNear({6, 0, 0}, 0.01f));
    EXPECT_NEAR(Feet().x, 0.1f, 1e-4f);
}

TEST_F(OneMove, LeavesADoorThatClosesOnItWithoutGainingSpeedOrEnteringTheWall) {
    Floor();
    // The door stands across its middle, a little more to the right, so the shorter way out is to
    // the left.
    Box({-0.01f, 0, -1}, {0.04f, 2, 1});
    walker.Move(Axis::Down);
    EXPECT_THAT(Feet(), IsNear({-0.01f - Reach, Skin, 0}));
    // Being pushed out of the door is not movement, and must not carry on as speed.
    EXPECT_THAT(walker.Velocity(), IsNear({}, 0.01f));

    Box({-0.7f, 0, -1}, {-0.68f, 3, 1});
    // Between this and the wall there are 0.37 m, too few for a body 0.6 wide. It may stay in the
    // door, but not sink more than 0.01 into the wall.
    Box({-0.31f, 0, -1}, {0, 2, 1});
    walker.Move(Axis::Down);
    EXPECT_GT(Feet().x, -0.68f + 0.29f);
}

TEST_F(OneMove, PassesTriggersIgnoredLayersAndWhatWasDroppedInsideIt) {
    Floor();
    Box({-1, 0, 1}, {1, 2, 1.1f}).isTrigger = true;
    Box({-1, 0, 2}, {1, 2, 2.1f}).Object().layer = FirstFreeLayer;
    physics.SetLayersCollide(FirstFreeLayer, DefaultLayer, false);
    // Overlaps the walker from the start, so it must not hold it back. The larger body, whose face
    // is at Z = 3, is met from outside and does stop it.
    Body({0, 1, 0.25f}, Vec3(0.2f));
    Body({0, 0.5f, 3.5f}, Vec3(1));

    walker.Move({0, 0, 5});

    EXPECT_THAT(Feet(), IsNear({0, Skin, 3 - Reach}));
}

} // namespace
