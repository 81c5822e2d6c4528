#pragma once

#include "engine/ui/rect_transform.h"

/// Nudges an element of the interface about the place where it started, on scaled time.
class VHSJitter final : public Component {
public:
    /// The furthest it goes up or down. It goes a fifth of that to the sides.
    float jitterAmount = 5;
    /// The seconds between two steps.
    float jitterSpeed = 0.1f;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<RectTransform> rectTransform;
    Vec2 originalPos;
    float timer = 0;
};
