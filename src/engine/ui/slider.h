#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

/// A value that follows a finger from the left edge of the rectangle to the right.
class Slider final : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Is filled as far as the value.
    Ref<Image> fill;
    /// Is anchored at the value, across its parent.
    Ref<RectTransform> handle;
    Event<float> changed;

    float Value() const { return value; }
    /// Held within the range. Raises `changed` if it is a change.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

private:
    void OnEnable() override { SetValueWithoutNotify(value); }
    void OnPress(const Grip& grip) override { OnDrag(grip); }
    void OnDrag(const Grip& grip) override;
    bool YieldsToScrolling() const override { return false; }

    float value = 0;
};
