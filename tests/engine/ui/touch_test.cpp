/*
 * Feeds fingers, taps, mouse and keys into the input, steps the runtime, and checks what the touch
 * controls, buttons, slider and list make of them. Several events may be given before one Step, so
 * a press and its release can fall into the same frame. Finger positions are screen pixels with y
 * downwards, while boxes are placed from the bottom left.
 */
#include "engine/ui/button.h"
#include "engine/ui/lists.h"
#include "engine/ui/slider.h"
#include "engine/ui/touch_controls.h"
#include "ui_test.h"

namespace {

class Touches : public UiTest {
protected:
    Touches() {
        controls.Add<Group>().shownFor = Group::ShownFor::Touch;
        sprint.key = Key::LeftShift;
    }

    Button& AddCountingButton(GameObject& object) {
        auto& button = object.Add<Button>();
        button.clicked.Add(button, [this] { ++clicks; });
        return button;
    }

    void WalkAndSprint() {
        input.PressFinger(0, CentreOf(stick));
        // Up on the screen is minus y, and 200 is half the stick's width, enough for a full
        // deflection of 1. Both fingers are still down when this returns.
        input.MoveFinger(0, CentreOf(stick) + Vec2(0, -200));
        input.PressFinger(1, CentreOf(sprint));
        Step();
    }

    GameObject& controls = canvas.AddChild("Controls");
    TouchStick& stick = Box(controls, {}, {400, 400}).Add<TouchStick>();
    LookArea& look = Box(controls, {500, 0}, {780, 720}).Add<LookArea>();
    // Lies over the look area and is added after it; a finger that lands here presses the button
    // rather than turning the view.
    TouchButton& sprint = Box(controls, {1100, 40}, {100, 100}).Add<TouchButton>();
    int clicks = 0;
};

TEST_F(Touches, ThreeFingersWalkLookAndPressAtOnceAndEachKeepsItsControl) {
    WalkAndSprint();
    input.PressFinger(2, {800, 300});
    input.MoveFinger(2, {872, 300});
    // Finger 1 slides off the button into the look area, yet keeps holding sprint and adds nothing
    // to the look. Finger 2 moves 72 pixels, a tenth of the 720 high screen.
    input.MoveFinger(1, {900, 200});
    Step();

    EXPECT_FLOAT_EQ(input.RawAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input.RawAxis("Mouse X"), Input::LookPerScreenHeight / 10);
    EXPECT_EQ(input.RawAxis("Mouse Y"), 0);
    EXPECT_TRUE(input.IsButtonHeld("Sprint"));

    input.LiftFinger(0);
    Step();
    EXPECT_EQ(input.RawAxis("Vertical"), 0);
    EXPECT_EQ(input.RawAxis("Mouse X"), 0);
    EXPECT_TRUE(input.IsButtonHeld("Sprint"));
}

TEST_F(Touches, TheSameShareOfTheScreenTurnsAsFarAtAnySizeAndFrameRate) {
    for (const auto& [scale, frames] : {std::pair{1, 1}, {3, 20}}) {
        display.size = glm::ivec2(1280, 720) * scale;
        input.PressFinger(0, Vec2(800, 600) * Vec2(scale));
        float turned = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            // Moves up half the screen's height in one frame or in twenty; the turns of the single
            // frames must add up to the same amount.
            input.MoveFinger(0, Vec2(800, 600 - 360 * frame / frames) * Vec2(scale));
            Step();
            turned += input.RawAxis("Mouse Y");
        }
        input.LiftFinger(0);
        EXPECT_NEAR(turned, Input::LookPerScreenHeight / 2, 1e-3);
    }
}

TEST_F(Touches, ControlsLetGoWhenTheyAreHiddenCoveredOrLeftForTheBackground) {
    GameObject& modal = canvas.AddChild("Modal");
    modal.Add<Modal>();
    modal.SetActive(false);
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { controls.SetActive(!on); },
        [&](bool on) { modal.SetActive(on); },
        [&](bool on) { runtime.SetIsPaused(on); },
    };
    for (const auto& interrupt : interruptions) {
        WalkAndSprint();
        ASSERT_TRUE(input.IsButtonHeld("Sprint"));
        interrupt(true);
        Step();
        // The fingers are still down here, so the checks also show that a control does not take
        // them up again once the interruption is over.
        interrupt(false);
        Step();

        EXPECT_EQ(input.RawAxis("Vertical"), 0);
        EXPECT_FALSE(input.IsButtonHeld("Sprint"));
        // Lifts the fingers so that the next interruption begins with fresh presses.
        input.ReleaseAll();
    }
}

TEST_F(Touches, AButtonClicksOnlyForAFingerThatLiftsOnIt) {
    Button& button = AddCountingButton(Box(canvas, {600, 300}, {100, 100}));
    input.PressFinger(0, CentreOf(button));
    input.MoveFinger(0, {0, 0});
    input.LiftFinger(0);
    input.PressFinger(1, CentreOf(button));
    Step();
    // Releasing everything is not a lift on the button, so the finger held there gives no click.
    input.ReleaseAll();
    Step();
    EXPECT_EQ(clicks, 0);

    input.Tap(CentreOf(button));
    input.MoveMouse(CentreOf(button));
    input.PressMouse();
    input.ReleaseMouse();
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, AButtonLooksPressedForAMomentAfterATapThatCameAndWentInOneFrame) {
    Button& button = AddCountingButton(Box(canvas, {600, 300}, {100, 100}));
    auto& ground = button.Object().Add<Image>();
    button.targetGraphic = ground;
    button.highlight = Box(button.Object(), {}, {100, 100});
    const ButtonColors colors{.pressed = Colors::Black};
    button.SetColors(colors);
    const Duration mostOfTheWhile(Button::PressLingers * 0.7);

    input.Tap(CentreOf(button));
    Step();
    EXPECT_EQ(ground.tint, colors.pressed);
    EXPECT_TRUE(button.highlight->IsActive());
    Run(mostOfTheWhile);
    input.Tap(CentreOf(button));
    // Two stretches of 0.7 put 1.4 whiles behind the first tap but 0.7 behind the second, so the
    // look holds. A third stretch brings the second tap to 1.4 and ends it.
    Run(mostOfTheWhile);
    EXPECT_EQ(ground.tint, colors.pressed) << "a second tap keeps the look for its own while";

    Run(mostOfTheWhile);
    EXPECT_EQ(ground.tint, colors.normal);
    EXPECT_FALSE(button.highlight->IsActive());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touches, AModalTakesEverythingAndTheKeyThatClosesItGoesNoFurther) {
    Button& button = AddCountingButton(Box(canvas, {600, 300}, {100, 100}));
    auto& modal = canvas.AddChild("Modal").Add<Modal>();
    modal.passesBackKey = true;
    input.Tap(CentreOf(button));
    input.PressKey(Key::W);
    input.TapKey(Key::Escape);
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.RawAxis("Vertical"), 0);
    EXPECT_TRUE(input.WasKeyPressed(Key::Escape));

    modal.passesBackKey = false;
    modal.backPressed.Add(modal, [&] { modal.Object().SetActive(false); });
    // With passesBackKey off the modal handles Escape itself, and the input does not report the
    // key even though the modal closes in that frame.
    input.TapKey(Key::Escape);
    Step();
    EXPECT_FALSE(modal.IsRunning());
    EXPECT_FALSE(input.WasKeyPressed(Key::Escape));
}

TEST_F(Touches, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    auto& slider = Box(canvas, {600, 300}, {400, 90}).Add<Slider>();
    input.PressFinger(0, {700, 380});
    Step();
    // The slider spans 600..1000, so (700 - 600) / 400 = 0.25. Once mirrored it spans 280..680 and
    // counts from its right end: (680 - 580) / 400.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);

    // Far outside the slider, which keeps the finger that was pressed on it and clamps the value
    // to 1.
    input.MoveFinger(0, {1270, 10});
    Step();
    EXPECT_EQ(slider.Value(), 1);
    input.ReleaseAll();

    interface.SetIsMirrored(true);
    input.PressFinger(0, {580, 380});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f) << "a mirrored slider grows to the left";
}

TEST_F(Touches, DraggingARowScrollsAndFlingsItsListWithoutClicking) {
    GameObject& window = Box(canvas, {500, 200}, {300, 300});
    window.Add<ClipMask>();
    auto& view = window.Add<ScrollView>();
    GameObject& rows = window.AddChild("Rows");
    view.content = rows.Add<RectTransform>(Anchoring{{0, 1}, {1, 1}, {0, 1}});
    rows.Add<GridLayout>().fitsHeight = true;
    for (int row = 0; row < 100; ++row) {
        AddCountingButton(rows.AddChild("Row"));
    }
    Step();
    // Below the window, whose screen y runs from 220 to 520: rows that reach down here are masked,
    // so the tap must not click.
    input.Tap({600, 600});
    input.PressFinger(0, {600, 500});
    for (int frame = 1; frame <= 10; ++frame) {
        input.MoveFinger(0, {600, 500 - 20 * frame});
        Step();
        EXPECT_NEAR(view.content->anchoredPosition.y, 20 * frame, 0.01);
    }
    input.LiftFinger(0);
    Run(0.2s);
    EXPECT_GT(view.content->anchoredPosition.y, 300);

    // Stops the coasting list and is used up by that; the same tap clicks once the list is at
    // rest.
    input.Tap({600, 400});
    Step();
    EXPECT_FALSE(view.IsCoasting());
    EXPECT_EQ(clicks, 0);

    input.Tap({600, 400});
    Step();
    EXPECT_EQ(clicks, 1);
}

} // namespace
