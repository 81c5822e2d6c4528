#pragma once

#include "engine/graphics/light_field.h"

/// The scenery's light on one thing that moves. It is only worked out again when the thing has moved, and then eased
/// to, so that walking through the edge of a shadow does not flicker.
class MovingLight {
public:
    void Follow(const LightField* field, const Vec3& centre, const Quat& rotation);

    const LightCube& Cube() const { return shown; }
    bool IsIndoors() const { return isIndoors; }

private:
    const LightField* sampledField = nullptr;
    std::optional<Transform> sampledAt;
    LightCube sampled;
    LightCube shown;
    bool isIndoors = false;
};
