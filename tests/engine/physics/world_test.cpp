/*
 * Checks what casts and overlaps find, how rigid bodies move and come to rest, and which contact
 * events a listener hears. A test lays out colliders with the Course helpers, lets frames pass
 * with Step, Run or RunUntil, and compares the outcome with figures worked out from the layout.
 * Casts, Bodies and Contacts are one fixture type under three names, so a change to Course reaches
 * all of them.
 */
#include "course.h"

namespace {

using testing::ElementsAre;

using Casts = Course;
using Bodies = Course;
using Contacts = Course;

TEST_F(Casts, FindTheNearestSurfaceOfEveryKindOfCollider) {
    Floor();
    Spawn<SphereCollider>({10, 1, 0});
    Spawn<CapsuleCollider>({20, 1, 0}).Object().SetLocalScale({1, 2, 1});
    Slope({30, 1, -1}, 45, 4);
    // Turned by 30 degrees about its centre at y = 1, the box has its upper face 1 / cos 30 =
    // 1.1547 above that centre, which gives the height of 2.1547 below.
    Box({39, 0, -1}, {41, 2, 1}).Object().SetRotation(Euler(0, 0, 30));

    struct Case {
        float x;
        float height;
        Vec3 normal;
        int triangle;
    };
    for (const auto& [x, height, normal, triangle] :
         {Case{0, 0, Axis::Up, -1}, Case{10, 1.5f, Axis::Up, -1}, Case{20, 3, Axis::Up, -1},
          Case{32, 2, Normalized({0, 1, -1}), 0}, Case{28, 2, Normalized({0, 1, -1}), 1},
          Case{40, 2.1547f, {-0.5f, 0.866f, 0}, -1}}) {
        for (const float radius : {0.0f, 0.2f}) {
            SCOPED_TRACE(fmt::format("x {}, radius {}", x, radius));
            // The direction is three units long, yet the distance has to come back in metres and
            // not in multiples of that length.
            const auto hit = physics.SphereCast({x, 50, 0}, radius, Axis::Down * 3.0f);
            ASSERT_TRUE(hit);
            // On a slanted face a sphere touches before its centre is one radius above the
            // surface. At 45 degrees a radius of 0.2 stops it 0.2 / 0.707 = 0.283 higher, so over
            // a height of 2 the distance is 47.717.
            EXPECT_NEAR(hit->distance, 50 - height - radius / normal.y, 1e-3f);
            EXPECT_THAT(hit->normal, IsNear(normal));
            EXPECT_THAT(hit->point, IsNear(Vec3(x, 50 - hit->distance, 0) - normal * radius));
            EXPECT_EQ(hit->triangleIndex, triangle);
        }
    }
}

TEST_F(Casts, IgnoreWhatTheyStartInTriggersDisabledCollidersAndOtherLayers) {
    const auto slab = [&](float z) -> BoxCollider& { return Box({-1, -1, z}, {1, 1, z + 0.5f}); };
    // The character and the first slab both overlap a sphere of radius 0.3 at the origin, so the
    // casts start inside them and must pass on.
    Spawn<CharacterController>({0, -0.3f, 0});
    slab(0.1f);
    slab(1).isTrigger = true;
    slab(2).SetIsEnabled(false);
    slab(3).Object().layer = IgnoreRaycastLayer;
    BoxCollider& wall = slab(4);

    EXPECT_EQ(physics.SphereCast({}, 0.3f, Axis::Forward).value().collider, &wall);
    // The wall's face is at z = 4 and the sphere touches it after 3.7, just beyond this limit.
    EXPECT_FALSE(physics.SphereCast({}, 0.3f, Axis::Forward, 3.6f));
    // A direction of zero length hits nothing.
    EXPECT_FALSE(physics.Raycast({}, {}));
    // The sphere spans z from 0.9 to 3.1 and so meets the trigger, the disabled slab and the one
    // on the other layer, but neither the first slab nor the wall.
    EXPECT_THAT(physics.OverlapSphere({0, 0, 2}, 1.1f, DefaultCastLayers), ElementsAre());

    wall.Object().SetPosition({5, 0, 0});
    // No frame runs after the move, so queries have to see the new position at once.
    EXPECT_EQ(physics.Raycast({}, Axis::Right).value().collider, &wall);
    EXPECT_THAT(physics.OverlapSphere({3, 0, 0}, 1.1f), ElementsAre(&wall));
}

TEST_F(Bodies, NoKickSendsOneOverTheRoofs) {
    RigidBody& body = Body({}, Vec3(0.2f));
    Step();
    body.AddForce(Axis::Up * 7000.0f);

    // The condition is watched for the whole three seconds, so a body that shot up and fell back
    // would fail too.
    EXPECT_FALSE(RunUntil([&] { return body.Object().Position().y > 10; }, 3s));
}

TEST_F(Bodies, NothingThrownGoesThroughAThinWallOrFloorAndEverythingComesToRest) {
    // At 0 degrees the slope is a flat floor of two triangles with no thickness, which is the
    // hardest to stop a fast body with.
    Slope({0, 0, -3}, 0, 6);
    Box({-3, 2.5f, -3}, {3, 2.52f, 3});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The offset is in the collider's own space, so each yaw swings the same 3 cm thin wall
        // round to another side of the pen.
        scene.Create("Wall", {{}, Euler(0, yaw, 0)}).Add<BoxCollider>(Vec3{0, 1.25f, 2}, Vec3{5, 3, 0.03f});
    }
    Random dice(3);
    std::vector<RigidBody*> thrown;
    for (int i = 0; i < 24; ++i) {
        constexpr std::array<Vec3, 3> Sizes{{{0.02f, 0.01f, 0.18f}, {0.08f, 0.1f, 0.08f}, {0.3f, 0.04f, 0.2f}}};
        RigidBody& body = Body({dice.Signed(), 1.3f + dice.Signed(), dice.Signed()}, dice.Pick(Sizes));
        body.AddImpulse(Vec3(dice.Signed(), dice.Signed(), dice.Signed()) * dice.Range(1.0f, 40.0f));
        thrown.push_back(&body);
    }

    Run(10s);

    for (const RigidBody* body : thrown) {
        EXPECT_TRUE(Bounds({-2, 0, -2}, {2, 0.3f, 2}).Contains(body->Object().Position()))
            << testing::PrintToString(body->Object().Position());
        // Exactly zero, not nearly: a body that still creeps has not come to rest.
        EXPECT_EQ(body->Velocity(), Vec3{});
    }
}

TEST_F(Bodies, MoveEvenlyInFramesThatAreOutOfStepWithThePhysics) {
    RigidBody& body = Body({}, Vec3(1));
    body.useGravity = false;
    body.mass = 2;
    body.AddImpulse({6, 0, 0});
    // Lets the motion get under way before it is measured.
    Step(5);

    for (int frame = 0; frame < 12; ++frame) {
        const float before = body.Object().Position().x;
        Step();
        // An impulse of 6 on a mass of 2 gives 3 m/s, or 5 cm a frame. Were the object to show
        // bare physics steps, some frames would move it too far and others too little.
        EXPECT_NEAR(body.Object().Position().x - before, 3.0f / 60, 1e-3f);
    }
}

TEST_F(Bodies, AnItemCanBeCarriedOffAndDroppedAndWhatLayOnItFalls) {
    Floor();
    RigidBody& item = Body({0, 0.25f, 0}, Vec3(0.5f));
    const RigidBody& mug = Body({0, 0.6f, 0}, Vec3(0.1f));
    Run(4s);
    // The item's top is at 0.5 and the mug is 0.1 high, so its centre rests at 0.55.
    EXPECT_NEAR(mug.Position().y, 0.55f, 0.01f);

    GameObject& hand = scene.Create("Hand");
    item.isKinematic = true;
    // With its collider off the item no longer holds up the mug, which must wake and fall to the
    // floor, where its centre is at 0.05.
    item.Object().Get<Collider>()->SetIsEnabled(false);
    item.Object().SetParent(&hand);
    hand.SetPosition({5, 1, 0});
    Run(1s);
    EXPECT_NEAR(mug.Position().y, 0.05f, 0.01f);
    // The hand was at the origin when it took the item, so the item keeps its offset of 0.25 above
    // the hand.
    EXPECT_THAT(item.Object().Position(), IsNear({5, 1.25f, 0}, 0.01f));

    // Letting go leaves the item where it was in the world, and from there it drops one metre to
    // the floor at x = 5.
    item.Object().SetParent(nullptr);
    item.isKinematic = false;
    item.Object().Get<Collider>()->SetIsEnabled(true);
    Run(2s);
    EXPECT_THAT(item.Object().Position(), IsNear({5, 0.25f, 0}, 0.02f));
}

TEST_F(Bodies, ATurningKinematicBodyKnowsItsSpeedAndCarriesWhatLiesOnIt) {
    struct Spinner final : Component {
        void OnPhysicsStep() override {
            auto& body = *Object().Get<RigidBody>();
            // This runs once a physics step, so the angle is scaled by the fixed step and not by
            // the frame: 30 degrees a second, a quarter turn in three seconds. MoveRotation also
            // has to give the table the speed that PointVelocity reports.
            body.MoveRotation(Euler(0, 30 * Clock::FixedStep, 0) * body.Rotation());
        }
    };
    RigidBody& table = Body({}, {4, 0.2f, 4});
    table.isKinematic = true;
    const RigidBody& crate = Body({0, 0.2f, 1}, Vec3(0.2f));
    Run(3s);

    table.Object().Add<Spinner>();
    Run(3s);

    // One metre from the axis the speed is the angle in radians a second, 0.524 m/s.
    EXPECT_THAT(table.PointVelocity({0, 0, 1}), IsNear({glm::radians(30.0f), 0, 0}, 0.01f));
    EXPECT_THAT(table.Object().Forward(), IsNear(Axis::Right, 0.03f));
    // The crate rides the same quarter turn, from z = 1 to x = 1. The wide tolerance leaves room
    // for some slip.
    EXPECT_THAT(crate.Object().Position(), IsNear({1, 0.2f, 0}, 0.12f));
}

// Writes each event down as a word, so that one comparison of strings checks both how many came
// and in what order.
struct Ear final : Component, ContactListener {
    std::string heard;

    void OnTriggerEnter(Collider& /*other*/) override { heard += "in "; }
    void OnTriggerExit(Collider& /*other*/) override { heard += "out "; }
    void OnCollisionEnter(Collider& other) override { heard += other.Object().name + " "; }
};

TEST_F(Contacts, EveryEnterIsFollowedByOneExitHoweverItEnds) {
    using Ending = std::function<void(Collider & zone, Collider & visitor)>;
    Floor();
    for (const Ending& end : std::vector<Ending>{
             [](Collider&, Collider& visitor) {
                 visitor.Object().SetPosition({9, 0, 0});
             },
             [](Collider&, Collider& visitor) { visitor.SetIsEnabled(false); },
             [](Collider&, Collider& visitor) { visitor.Object().Destroy(); },
             [](Collider& zone, Collider&) { zone.Object().SetActive(false); },
         }) {
        BoxCollider& zone = Box(Vec3(-1), Vec3(1));
        zone.isTrigger = true;
        const Ear& ear = zone.Object().Add<Ear>();
        auto& visitor = Spawn<CharacterController>();
        Step(5);

        end(zone, visitor);
        Step(5);

        // The floor reaches into the zone as well, but must not be heard.
        EXPECT_EQ(ear.heard, "in out ");
        // Clears the ground for the next ending: the floor, whose centre lies just below 0, stays
        // on, and zones and visitors, at 0, are switched off.
        for (Collider* collider : scene.FindAll<Collider>()) {
            collider->Object().SetActive(collider->Object().Position().y < 0);
        }
    }
}

TEST_F(Contacts, AZoneHoldsACharactersOwnTriggerWhileItsCapsuleIsOff) {
    BoxCollider& zone = Box(Vec3(-1), Vec3(1));
    zone.isTrigger = true;
    const Ear& ear = zone.Object().Add<Ear>();
    auto& walker = Spawn<CharacterController>();
    walker.Object().AddChild("Feeler").Add<BoxCollider>().isTrigger = true;
    Step(3);

    walker.SetIsEnabled(false);
    Step(3);

    // The capsule and the feeler each enter. Switching off the controller takes out the capsule
    // alone, so there is one exit and the feeler stays inside.
    EXPECT_EQ(ear.heard, "in in out ");
}

TEST_F(Contacts, ASolidThingHearsOnceOfACharacterThatWalksIntoIt) {
    Floor();
    const Ear& ear = Spawn<CapsuleCollider>({0, 1, 2}).Object().Add<Ear>();
    auto& walker = scene.Create("Walker").Add<CharacterController>();

    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Sixty frames of 5 cm would carry him 3 m, past the capsule 2 m ahead, so he keeps
        // pushing against it long after the first touch, which must not be reported again.
        walker.Move({0, -0.1f, 0.05f});
    }

    EXPECT_EQ(ear.heard, "Walker ");
}

} // namespace
