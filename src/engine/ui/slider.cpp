/*
 * Turns a finger's place into a value, and the value into the fill and the handle.
 */
#include "engine/ui/slider.h"

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // Compared after clamping, so pushing past an end raises nothing.
    if (value != before) {
        changed.Raise(value);
    }
}

void Slider::SetValueWithoutNotify(float wanted) {
    // Unlike `std::clamp`, this is defined for a reversed range too, and gives `minValue`.
    value = std::max(minValue, std::min(wanted, maxValue));
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->fillAmount = share;
    }
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = share;
    }
}

void Slider::OnDrag(const Grip& grip) {
    const float share = InverseLerp(grip.area.min.x, grip.area.max.x, grip.point.x);
    // From 0 to 10, a finger a quarter of the way from the left gives 2.5, or 7.5 when mirrored.
    SetValue(Lerp(minValue, maxValue, grip.isMirrored ? 1 - share : share));
}
