/*
 * Tests how key presses, mouse moves and touches become what the game asks of Input. Events are
 * handed in between frames, and Step turns them into the state of the next frame, so most
 * questions are asked after a Step. The question about touch is answered at once, without one.
 */
#include "engine/input/input.h"

#include "support/scene_test.h"

namespace {

class Keys : public SceneTest {
protected:
    Input& input = runtime.Get<Input>();
};

TEST_F(Keys, APressThatIsOverBeforeTheFrameStillCountsOnce) {
    input.TapKey(Key::Space);
    Step();
    EXPECT_TRUE(input.WasButtonPressed("Jump"));
    EXPECT_TRUE(input.WasButtonReleased("Jump"));
    EXPECT_FALSE(input.IsButtonHeld("Jump"));

    Step();
    EXPECT_FALSE(input.WasButtonPressed("Jump"));
}

TEST_F(Keys, AKeyThatRepeatsIsPressedOnceAndLetGoAtOnce) {
    input.PressKey(Key::W);
    Step();
    // A second press with no release between them is what a held key sends when it repeats.
    input.PressKey(Key::W);
    Step();
    EXPECT_FALSE(input.WasKeyPressed(Key::W));
    EXPECT_EQ(input.RawAxis("Vertical"), 1);
    EXPECT_THAT(input.SmoothedAxis("Vertical"), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    input.ReleaseKey(Key::W);
    Step();
    EXPECT_EQ(input.RawAxis("Vertical"), 0);
}

TEST_F(Keys, NothingStaysDownThroughTheBackground) {
    input.PressKey(Key::D);
    Step();
    // No frame follows before the pause, so this press is still waiting when the background comes,
    // while D is already held.
    input.PressKey(Key::E);

    runtime.SetIsPaused(true);
    runtime.SetIsPaused(false);
    Step();

    EXPECT_EQ(input.RawAxis("Horizontal"), 0);
    EXPECT_FALSE(input.WasKeyPressed(Key::E));
}

TEST_F(Keys, TheMouseTurnsTheViewOnlyWhileItIsCapturedAndTabFreesIt) {
    const auto turn = [&] {
        input.MoveMouse({10, 10}, {100, 40});
        Step();
        return Vec2(input.RawAxis("Mouse X"), input.RawAxis("Mouse Y"));
    };
    EXPECT_EQ(turn(), Vec2());

    input.SetIsCursorLocked(true);
    // The mouse counts downwards and the axis upwards, so 40 down becomes -40. The first pair, the
    // pointer's place, has no part in it.
    EXPECT_EQ(turn(), Vec2(100, -40) * Input::LookPerMouseCount);

    input.PressKey(Key::Tab);
    Step();
    EXPECT_EQ(turn(), Vec2());
}

TEST_F(Keys, TheBackKeyLeavesTheTouchControlsUpButAnotherKeyDoesNot) {
    input.Tap({5, 5});
    input.TapKey(Key::Escape);
    EXPECT_TRUE(input.LastInputWasTouch());

    input.TapKey(Key::W);
    EXPECT_FALSE(input.LastInputWasTouch());
}

} // namespace
