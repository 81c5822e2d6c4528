/*
 * Turns the bot's wishes into fingers on the screen, each aimed at where its control lies in that
 * frame. Stick, view and sprint go through Touch with a finger of their own, so one frame can hold
 * all three; taps go straight to the input.
 */
#include "playtest/bot/thumbs.h"

#include "content/interface/player_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_controls.h"

using namespace Content;

Thumbs::Thumbs(Runtime& runtime) : input(runtime.Get<Input>()), interface(runtime.Get<Interface>()) {}

void Thumbs::LetGo() {
    for (const Finger finger : {LeftThumb, RightThumb, RightIndex}) {
        input.LiftFinger(finger);
    }
}

void Thumbs::PushStick(const Vec2& tilt) {
    // A tilt of (0, 1) ends as a drag of (0, -fullTilt) in interface units, scaled to pixels:
    // forward is towards smaller y.
    static const float fullTilt = TouchStick().radius;
    Touch(LeftThumb, ControlName::Stick, Vec2(tilt.x, -tilt.y) * fullTilt * interface.PixelsPerUnit());
}

void Thumbs::DragView(const Vec2& amount) {
    const float screenHeight = interface.Size().y * interface.PixelsPerUnit();
    // An amount equal to LookPerScreenHeight drags over one whole screen height, whatever the
    // resolution.
    Touch(RightThumb, ControlName::Look, Vec2(amount.x, -amount.y) / Input::LookPerScreenHeight * screenHeight);
}

void Thumbs::HoldSprint() {
    Touch(RightIndex, ControlName::Sprint);
}

bool Thumbs::Tap(std::string_view controlName) {
    const Control* control = interface.FindControl(controlName);
    if (control) {
        Tap(control->Object());
    }
    return control != nullptr;
}

void Thumbs::Tap(const GameObject& object) {
    input.Tap(PointOn(object));
}

void Thumbs::Touch(Finger finger, std::string_view controlName, const Vec2& drag) {
    const Control* control = interface.FindControl(controlName);
    if (!control) {
        // The touch controls come back with the first touch.
        if (!input.LastInputWasTouch()) {
            input.Tap({});
        }
        return;
    }
    const Vec2 centre = PointOn(control->Object());
    input.PressFinger(finger, centre);
    input.MoveFinger(finger, centre + drag);
}

Vec2 Thumbs::PointOn(const GameObject& object) {
    const Vec2 centre = ScreenRectOf(object).Centre();
    const Control* reached = interface.ControlAt(centre);
    // A control inside the object counts as the object itself. A mismatch is only logged, and the
    // point is used all the same.
    if (reached && !reached->Object().IsInside(object)) {
        Log::Error("A thumb on {} touches {} instead", object.name, reached->Object().name);
    }
    return centre;
}
