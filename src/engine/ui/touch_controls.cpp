/*
 * On-screen controls turn a finger's press, drag and release into `Input` state: a walking stick,
 * looking around, and a held key. Press and release come as a pair, since the release undoes what
 * the press set.
 */
#include "engine/ui/touch_controls.h"

#include "engine/graphics/display.h"
#include "engine/input/input.h"

namespace {

void Look(Runtime& runtime, const Grip& grip) {
    const auto screenHeight = static_cast<float>(runtime.Get<Display>().size.y);
    // Y is flipped. Dividing both axes by the height makes 108 pixels on a 1080 screen a drag of
    // 0.1.
    runtime.Get<Input>().AddLookDrag(Vec2(grip.movedPixels.x, -grip.movedPixels.y) / screenHeight);
}

} // namespace

void TouchStick::OnPress(const Grip& grip) {
    centre = grip.point;
    if (base) {
        restingPlace = base->anchoredPosition;
        base->anchoredPosition = centre - grip.area.At(base->anchorMin) + (base->pivot - 0.5f) * base->sizeDelta;
    }
}

void TouchStick::OnDrag(const Grip& grip) {
    Tilt(grip.point - centre);
}

void TouchStick::OnRelease(Release /*release*/) {
    Tilt({});
    if (base) {
        base->anchoredPosition = restingPlace;
    }
}

void TouchStick::Tilt(const Vec2& offset) {
    const float distance = glm::length(offset);
    // A thumb that has not moved has no direction, and dividing by 0 would spoil the axes.
    const Vec2 direction = distance > 0 ? offset / distance : Vec2();
    // With the default radius and dead zone, tilt starts at 8.4 units and is half at 39.2.
    Service<Input>().SetStick(direction * InverseLerp(deadZone * radius, radius, distance));
    if (knob) {
        knob->anchoredPosition = direction * std::min(distance, radius);
    }
}

void LookArea::OnDrag(const Grip& grip) {
    Look(GetRuntime(), grip);
}

void TouchButton::OnPress(const Grip& /*grip*/) {
    Service<Input>().HoldKey(key);
    SetActive(highlight, true);
}

void TouchButton::OnDrag(const Grip& grip) {
    if (alsoLooks) {
        Look(GetRuntime(), grip);
    }
}

void TouchButton::OnRelease(Release /*release*/) {
    Service<Input>().LetGoOfKey(key);
    SetActive(highlight, false);
}
