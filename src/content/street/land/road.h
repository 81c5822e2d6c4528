#pragma once

#include "content/street/site.h"

// The road runs along X at Z = 0, from the closed west end to a turning circle.

namespace Content {

/// From the middle of the road to the far edge of the pavement.
inline constexpr float RoadsideDistance = 6;
inline constexpr float TurningCircleX = 44;
/// To the far edge of the pavement.
inline constexpr float TurningCircleRadius = 12;

/// How far a point on the plan is outside road and pavement; negative on them.
float DistanceFromRoad(const Vec2& point);

/// The road with its kerbs, pavements, lamps, poles and parked cars.
void LayOutRoad(Site& site);

} // namespace Content
