/*
 * Stands props in a scene and tries them as a player would: with a thin cast from eye height at
 * what is to be used, a wide one through a doorway, and an explosion that is run until it is
 * spent. Put moves a shared origin along before it places a prop, and the doorway casts start from
 * that origin, so they test the prop placed last. Earlier props stay in the scene and their
 * handles can still be aimed at.
 */
#include "content/materials/materials.h"
#include "content/street/furniture/kitchen.h"
#include "content/street/props/doors.h"
#include "content/street/street_props.h"
#include "engine/core/job.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace Content {
namespace {

class Props : public SceneTest {
protected:
    static constexpr float EyeHeight = 1.6f;

    /// Each prop stands well away from the last, with its body's solids in place.
    template <class Handles> Handles Put(const Prop<Handles>& prop, float height = 0) {
        // Moved before placing, so that afterwards it still marks the last prop. The height goes
        // to the root alone and leaves the origin on the floor.
        origin += Axis::Right * 20.0f;
        GameObject& root = scene.Create("Prop", {origin + Axis::Up * height});
        // These are what could come between the eye and the thing to be used, so without them the
        // aiming tests would prove little.
        for (const Solid& solid : prop.body.solids) {
            if (solid.StopsBodies()) {
                root.Add<BoxCollider>(solid.pose.position, solid.size, solid.pose.rotation);
            }
        }
        return prop.assemble(Rig(root, *materials));
    }

    /// What someone who stands in front of the last prop would use by looking at `target`.
    GameObject* AimAt(const Vec3& target, float distance = 1.2f) {
        constexpr float AimRadius = 0.05f;
        const Vec3 eye{target.x, EyeHeight, target.z + distance};
        const auto hit = runtime.Get<Physics>().SphereCast(eye, AimRadius, target - eye);
        // Null when nothing is hit, which fails a comparison with the expected object instead of
        // ending the test.
        return hit ? &hit->collider->Object() : nullptr;
    }

    static Vec3 MiddleOf(const Collider& collider) { return collider.WorldBounds().Centre(); }

    static void Open(const Leaf& leaf) {
        // Replaces the local pose at once, with no movement in between, so the very next cast
        // meets the leaf where it stands open.
        leaf.object->SetLocalPose({leaf.opening.slide, Euler(0, leaf.opening.turn, 0)});
    }

    std::shared_ptr<const Materials> materials = Shared<Materials>();
    Vec3 origin;
};

TEST_F(Props, NoPropsOwnBodyGetsInTheWayOfUsingIt) {
    // Braced initialisers run in order: the first prop stands at x = 20 and the seventeenth at
    // 340, so the x in a failure message helps to tell which one it was.
    const std::vector<UseSpot> spots{Put(Television()).use,
                                     Put(Fireplace(2.6f)).use,
                                     Put(KitchenTable()).use,
                                     Put(WashingMachineUnit()).use,
                                     Put(ClothingBasket()).use,
                                     Put(Shower()),
                                     Put(Toilet()).use,
                                     Put(KeypadBox()),
                                     Put(Trapdoor()),
                                     Put(Pool()).use,
                                     Put(Mailbox()).use,
                                     Put(Bin()),
                                     Put(Wardrobe(Wood::Oak)).use,
                                     Put(HidingBed(Wood::Oak, Fabric::Linen)).use,
                                     Put(Locker()).use,
                                     Put(Shed()).use,
                                     Put(HidingHedge()).use};
    for (const UseSpot& spot : spots) {
        EXPECT_EQ(AimAt(MiddleOf(*spot.collider), 1.6f), spot.object.Get())
            << spot.object->name << " " << spot.object->Position().x;
    }
}

TEST_F(Props, TheMicrowavesPartsCanBeToldApartAndEveryItemTakenOutAgain) {
    const MicrowaveProp microwave = Put(Microwave(), CounterHeight);
    const Vec3 plate = microwave.plate->Position();
    // While it is shut, the door has to catch a look at the plate; once open, it must let the same
    // look through to the slot and still be within reach itself, to be shut again.
    EXPECT_EQ(AimAt(plate + Axis::Up * 0.05f), microwave.door.object.Get());
    EXPECT_EQ(AimAt(MiddleOf(*microwave.button.collider)), microwave.button.object.Get());

    Open(microwave.door);
    EXPECT_EQ(AimAt(plate), microwave.slot.object.Get());
    EXPECT_EQ(AimAt(MiddleOf(*microwave.door.collider)), microwave.door.object.Get());

    for (const ItemKind kind : {ItemKind::Lasagne, ItemKind::Popcorn, ItemKind::Fork, ItemKind::Mug, ItemKind::Can,
                                ItemKind::BigBomb, ItemKind::Key}) {
        GameObject& item = MakeItem(Rig(scene.Create("Item", {plate}), *materials), kind);
        EXPECT_EQ(AimAt(plate + Axis::Up * 0.04f), &item) << static_cast<int>(kind);
        // Out of the way of the next item, which is made on the same plate.
        item.SetActive(false);
    }
}

TEST_F(Props, AnOpenDoorLeavesItsPassageClear) {
    const auto isClear = [&](float x) {
        // From 2 in front of the origin to 2 behind it, at a height of 1 and with a radius of
        // 0.38.
        return !runtime.Get<Physics>().SphereCast(origin + Vec3{x, 1, -2}, 0.38f, Axis::Forward, 4);
    };
    const auto check = [&](const Leaves& leaves, float x) {
        // Blocked at first, which shows that the cast does cross the door; otherwise a cast that
        // missed it would pass as a clear passage.
        EXPECT_FALSE(isClear(x));
        std::ranges::for_each(leaves, Open);
        EXPECT_TRUE(isClear(x));
    };
    // Put runs before the body of check, so the origin is already that of the new door.
    check({Put(RoomDoor(Painted::White))}, 0);
    check({Put(FrontDoor(Painted::Red, Hinge::Right))}, 0);
    check(Put(DoubleDoors(Painted::White)), 0);
    // A quarter of the width off centre, in the middle of one half, since the other half need not
    // clear.
    check({Put(SlidingDoor())}, SlidingDoorSize.x / 4);
}

TEST_F(Props, AnExplosionDiesAwayAndGoesOffAgain) {
    GameObject& explosion = *Put(Microwave()).explosion;
    // The second round shows that a spent explosion can be set off again by switching it off and
    // on.
    for (int time = 0; time < 2; ++time) {
        explosion.SetActive(false);
        explosion.SetActive(true);
        Step(2);
        EXPECT_FALSE(explosion.Get<ParticleSystem>()->Particles().empty());
        // Counts the lights of the whole runtime, so it holds only while no other light is running
        // in the scene.
        EXPECT_EQ(Running<Light>(runtime).size(), 1);

        Run(6s);
        EXPECT_TRUE(explosion.Get<ParticleSystem>()->Particles().empty());
        EXPECT_TRUE(Running<Light>(runtime).empty());
    }
}

} // namespace
} // namespace Content
