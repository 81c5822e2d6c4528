#pragma once

#include "engine/ui/graphic.h"

/// Level lines that roll down the rectangle, on unscaled time. The first and the last may stick out of it.
class VHSScanLines final : public Graphic {
public:
    Color lineColor{1, 1, 1, 0.4f};
    float lineThickness = 2;
    float gap = 2;
    /// Interface units a second.
    float speed = 60;

private:
    void OnEnable() override { offset = 0; }
    void OnUpdate() override;
    void Paint(QuadWriter& quads) override;
    float Period() const;

    float offset = 0;
};
