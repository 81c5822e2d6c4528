#pragma once

#include "engine/core/transform.h"

namespace Content {

/// A part of a model that sounds all night.
struct Noisemaker {
    enum class Kind : std::uint8_t { Clock, Fridge, Lamp };

    Kind kind = Kind::Clock;
    Vec3 position;

    Noisemaker Placed(const Transform& pose) const { return {kind, pose.Point(position)}; }
};

} // namespace Content
