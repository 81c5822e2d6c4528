/*
 * Runs the microwave through whole, stopped and interrupted cycles and checks the door, the
 * night's pause, the sounds and the fate of the item inside. ItemWith() builds an item with chosen
 * effects and Cook() takes an item through one full cycle, which lasts about four seconds. The
 * tests tell the phases apart by how far they run time: up to about 3 s the cycle is still going,
 * at 4.1 s it is over. The item stays inside afterwards, so a test either takes it out or cooks it
 * again.
 */
#include "engine/graphics/mesh_renderer.h"
#include "game/chores/chore_test.h"
#include "game/chores/microwave_effect.h"
#include "game/stalker/stalker_ai.h"
#include "support/silent_clip.h"

namespace Hollenby {
namespace {

class Microwave : public ChoreTest {
protected:
    using Flag = bool MicrowaveEffect::*;

    // The prefab captures the flags by reference, which holds because it is instantiated before
    // this method returns.
    ItemObject& ItemWith(const std::vector<Flag>& flags) {
        const Prefab prefab = [&](GameObject& object) {
            MakeItem(object);
            auto& popping = object.Add<AudioSource>();
            popping.clip = SilentClip("popping", 1);
            // A looping sound does not end by itself, so silence later on proves that something
            // stopped it.
            popping.loop = true;
            auto& effect = object.Add<MicrowaveEffect>();
            for (const Flag flag : flags) {
                effect.*flag = true;
            }
        };
        return *scene.Instantiate(prefab, {{20, 1, 20}}).Get<ItemObject>();
    }

    void Cook(ItemObject& item) {
        // An explosion leaves the door open, and the microwave will not start like that, so a
        // repeated cook has to shut it first.
        microwave.doorSystem->CloseDoor();
        PutInMicrowave(item);
        microwave.Interaction();
        Run(4.1s);
    }
};

TEST_F(Microwave, OnlyAWholeCycleBehindAShutDoorCooksTheLasagne) {
    board.StartTasks();
    Select("lasagne");
    PutInMicrowave(Item("lasagne"));
    EXPECT_THAT(ShownMarkers(), testing::ElementsAre("microwave"));

    microwave.doorSystem->OpenDoor();
    microwave.Interaction();
    EXPECT_FALSE(microwave.IsMicrowaving());

    microwave.doorSystem->CloseDoor();
    microwave.Interaction();
    Run(2s);
    EXPECT_TRUE(night.IsPaused());
    EXPECT_TRUE(microwave.doorSystem->locked);
    // 100 degrees after 2 s means that the plate turns at 50 degrees per second.
    EXPECT_NEAR(EulerAngles(microwave.microwavingPosition->Rotation()).y, 100, 2);

    // Using it while it runs stops the cycle. The 5 s that follow would have been enough to finish
    // the dish, yet the row must not turn green.
    microwave.Interaction();
    Run(5s);
    EXPECT_FALSE(night.IsPaused());
    EXPECT_FALSE(microwave.doorSystem->locked);
    EXPECT_FALSE(IsGreen("lasagne"));

    microwave.Interaction();
    Run(4.1s);
    EXPECT_TRUE(IsGreen("lasagne"));
    EXPECT_FALSE(night.IsPaused());
    // One ping for the stopped cycle and one for the full one.
    EXPECT_EQ(TimesHeard("ping"), 2);
}

TEST_F(Microwave, ACycleOutlastsTheNightAndItsItemStays) {
    ItemObject& dish = Item("lasagne");
    PutInMicrowave(dish);
    microwave.Interaction();
    Run(1s);
    night.CompleteNight();
    Run(4s);

    EXPECT_EQ(TimesHeard("ping"), 1);
    EXPECT_FALSE(night.IsPaused());
    EXPECT_EQ(microwave.CurrentItem(), &dish);
    EXPECT_THAT(dish.Object().Position(), IsNear(microwave.microwavingPosition->Position()));
}

TEST_F(Microwave, EachEffectMovesTheStalkersAnger) {
    auto& stalker = Spawn<StalkerAI>({50, 0, 50});
    // Disabled so that he does not act during the cycles. His anger has to change all the same.
    stalker.SetIsEnabled(false);
    // Far enough off that the explosions do not move the player, which the last line checks.
    Stand({0, 0, -60});

    for (const auto& [flag, change, survives] :
         {std::tuple{&MicrowaveEffect::isExplode, 20, false}, std::tuple{&MicrowaveEffect::isHeat, -20, true},
          std::tuple{&MicrowaveEffect::isShock, -20, true}, std::tuple{&MicrowaveEffect::isPopcorn, -20, true},
          std::tuple{&MicrowaveEffect::isABigBomb, -60, false}}) {
        // Set afresh for each effect so that the changes do not add up. The results are 90, 50,
        // 50, 50 and 10.
        stalker.anger = 70;
        // A Ref and not a plain reference, since the two explosive items are destroyed and the Ref
        // then compares equal to null.
        const Ref<ItemObject> item = ItemWith({flag});
        Cook(*item);

        EXPECT_EQ(stalker.anger, 70 + change);
        EXPECT_EQ(item != nullptr, survives);
        EXPECT_EQ(microwave.doorSystem->isOpen, !survives);
        EXPECT_FALSE(microwave.sparks->IsActive());
        microwave.TakeOut();
    }
    EXPECT_THAT(Feet(), IsNear({0, 0.02f, -60}));
}

TEST_F(Microwave, PopcornSwellsAndPopsOnlyOnce) {
    ItemObject& popcorn = ItemWith({&MicrowaveEffect::isPopcorn});
    auto& bag = popcorn.Object().Add<SkinnedMeshRenderer>(MakeMesh({.blendShapes = {{"Flat"}}}));
    // Starts at full weight, so that the fall to 0 during the cycle can be seen.
    bag.SetBlendShapeWeight(0, 100);

    Cook(popcorn);
    EXPECT_EQ(bag.GetBlendShapeWeight(0), 0);
    microwave.Interaction();
    Run(3s);

    EXPECT_EQ(TimesHeard("popping"), 1);
    EXPECT_FALSE(popcorn.Object().Get<AudioSource>()->IsPlaying());
}

TEST_F(Microwave, AnItemTakenOutInMidCycleStopsSparkingAndPopping) {
    ItemObject& item = ItemWith({&MicrowaveEffect::isShock, &MicrowaveEffect::isPopcorn});
    PutInMicrowave(item);
    microwave.Interaction();
    Run(1s);
    ASSERT_TRUE(microwave.sparks->IsActive());

    slot.Interaction();
    // Now 3.1 s into the cycle, which runs on empty, so the sparks and the popping ended because
    // the item left and not because time ran out.
    Run(2.1s);

    EXPECT_TRUE(item.IsHeld());
    EXPECT_TRUE(microwave.IsMicrowaving());
    EXPECT_FALSE(microwave.sparks->IsActive());
    EXPECT_FALSE(item.Object().Get<AudioSource>()->IsPlaying());
}

TEST_F(Microwave, AnExplosionShovesHimAndTwoAtOnceAddUp) {
    Cook(ItemWith({&MicrowaveEffect::isExplode}));
    Run(3s);
    EXPECT_LT(Feet().z, -9);

    // Only the two together reach the wall, which is thin.
    floor = Box({{-9, -1, -300}, {9, 0, 0}});
    // The wall is 0.1 thick with its near face at z = -246. He must end 0.32 in front of that
    // face, at -245.68, and not be carried through it by the speed of the shove.
    Box({{-9, 0, -246.1f}, {9, 9, -246}});
    player.SetIsEnabled(false);
    Stand({});
    Cook(ItemWith({&MicrowaveEffect::isExplode, &MicrowaveEffect::isABigBomb}));
    Run(1s);
    EXPECT_NEAR(Feet().z, -245.68f, 0.01f);
}

} // namespace
} // namespace Hollenby
