#pragma once

#include "content/street/building/floor_plan.h"

namespace Content {

/// Across the flight, and from its first riser to its last.
inline constexpr Vec2 StairwellSize{1.2f, 3.92f};

/// A straight flight up one storey, which rises towards +Z from the middle of its first riser. It has a wall at +X, and
/// at -X a banister that goes on round the well above. Underfoot it is a ramp.
Model Stairs(const Finish& runner);

/// A handrail on balusters, `from` and `to` being on the floor. Not solid.
Model Balustrade(const Vec3& from, const Vec3& to, const Finish& rail);

} // namespace Content
