#pragma once

#include "content/street/building/floor_plan.h"

namespace Content {

enum class Ridge : std::uint8_t { EastWest, NorthSouth };

struct RoofPlan {
    /// What it covers, between the middles of the walls.
    Area area;
    int storeys = 1;
    Ridge ridge = Ridge::EastWest;
    /// Rise over run.
    float pitch = 0.6f;
    /// It slopes at the ends too, instead of having gables.
    bool isHipped = false;
    /// On this side it meets a higher wall, and has no eaves.
    std::optional<Wall> abuts;
};

/// In the house's space.
Model Roof(const RoofPlan& plan, const Facade& facade);

/// A roof with boxed eaves, `size` overall, that stands on the origin with its ridge along X.
Model GabledRoof(const Vec2& size, float pitch, const Finish& gables, const Facade& facade);

/// A brick stack with two pots, standing on the origin.
Model Chimney(float height);

/// A television aerial on a mast, standing on the origin.
Model Aerial();

} // namespace Content
