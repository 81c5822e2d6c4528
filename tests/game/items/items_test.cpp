/*
 * Checks how a carried item behaves when taken up, thrown, swapped, sent home and swayed in the
 * hand. The fixture puts a mug on a shelf and lets one second pass before a test starts. Tests
 * pick the mug up by key or by calling Interaction directly, run simulated time, then compare
 * positions. Sway is measured against itemHoldOffset, so it means something only while the mug is
 * in the hand.
 */
#include "game/player/player_test.h"

namespace {

class Items : public PlayerTest {
protected:
    static constexpr Vec3 Shelf{0, 1.5f, 2};

    Items() {
        inventory.dropButton = scene.Create("Drop Button");
        mug.itemHoldOffset = {0.1f, 0, 0};
        Run(1s);
    }

    Vec3 Sway() const { return mug.Object().LocalPosition() - mug.itemHoldOffset; }

    /// How far the mug strays from its place in the hand.
    float WidestSwayWithin(Duration duration) {
        float widest = 0;
        // The condition never holds, so RunUntil spends the whole duration and serves to sample
        // the sway.
        RunUntil(
            [&] {
                widest = std::max(widest, Length(Sway()));
                return false;
            },
            duration);
        return widest;
    }

    ItemObject& mug = Item("mug", Shelf);
};

TEST_F(Items, AUsedItemComesToTheHandAndTheDropKeyThrowsIt) {
    EXPECT_FALSE(inventory.dropButton->IsActive());
    Tap(Key::E);
    Run(0.6s);
    EXPECT_TRUE(inventory.HasItemCode("mug"));
    EXPECT_TRUE(inventory.dropButton->IsActive());
    EXPECT_THAT(mug.Object().Position(), IsNear({0.1f, 1.37f, 0.6f}, 0.01f));

    // The drop key has to work even with the player's controls switched off.
    player.Controls.ControlsEnabled = false;
    Tap(Key::G);
    Run(2s);
    EXPECT_FALSE(inventory.HasItem());
    EXPECT_FALSE(inventory.dropButton->IsActive());
    EXPECT_THAT(mug.Object().Position(), IsNear({0, 0.1f, 1.9f}, 0.7f));
    EXPECT_THAT(Feet(), IsNear({0, 0.02f, 0}, 0.15f));
}

TEST_F(Items, ASecondItemTakesTheFirstOnesPlaceEvenBeforeThatHasArrived) {
    ItemObject& blank = Item("");
    mug.Interaction();
    // Three steps leave the mug still on its way to the hand when the second item is taken.
    Step(3);
    blank.Interaction();
    Run(2s);

    EXPECT_EQ(inventory.CurrentItem(), &blank);
    EXPECT_FALSE(inventory.HasItemCode(""));
    EXPECT_FALSE(mug.IsHeld());
    EXPECT_NEAR(mug.Object().Position().y, 0.1f, 0.02f);
}

TEST_F(Items, AnItemDroppedFacingAWallStaysOnThisSideOfIt) {
    // The hand carries the mug at about z = 0.6 and the wall spans 0.33 to 0.43, so a mug let go
    // where it is held would come down on the far side.
    Box({{-5, 0, 0.33f}, {5, 3, 0.43f}});
    mug.Interaction();
    Run(1s);
    Tap(Key::G);
    Run(2s);

    EXPECT_LT(mug.Object().Position().z, 0.33f);
    EXPECT_NEAR(mug.Object().Position().y, 0.1f, 0.02f);
}

TEST_F(Items, TheNightSendsHeldAndDroppedItemsHomeButNotPlacedOnes) {
    mug.Interaction();
    Run(1s);
    inventory.ResetHeldItem();
    Run(1s);
    EXPECT_THAT(mug.Object().Position(), IsNear(Shelf));

    mug.Interaction();
    mug.Interaction();
    Run(0.2s);
    mug.ResetItem();
    Run(1s);
    EXPECT_THAT(mug.Object().Position(), IsNear(Shelf));
    EXPECT_EQ(use.Target(), &mug.Object());

    mug.Interaction();
    inventory.ClearItem();
    mug.PlaceAt(&scene.Create("Table", {{3, 1, 3}}));
    mug.ResetItem();
    Run(1s);
    EXPECT_THAT(mug.Object().Position(), IsNear({3, 1, 3}));
}

TEST_F(Items, AHeldItemBreathesAtRestSwingsAtARunAndTrailsATurn) {
    mug.Interaction();
    Run(2s);
    EXPECT_THAT(WidestSwayWithin(5s), testing::AllOf(testing::Gt(0.002f), testing::Lt(0.004f)));

    input.PressKey(Key::LeftShift);
    input.PressKey(Key::W);
    // The sway is a distance, so its limit is the length of the offset vector, not one of its
    // components.
    EXPECT_THAT(WidestSwayWithin(2s),
                testing::AllOf(testing::Gt(0.08f), testing::Lt(Length(mug.heldMaxPositionOffset))));
    input.ReleaseAll();
    Run(3s);

    for (int frame = 0; frame < 20; ++frame) {
        player.TargetLookAngles.x += 2;
        Step();
    }
    EXPECT_LT(Sway().x, -0.02f);

    mug.heldMotionEnabled = false;
    Step();
    EXPECT_THAT(Sway(), IsNear({}, 1e-6f));
}

} // namespace
