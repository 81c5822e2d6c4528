#pragma once

#include "engine/physics/shape.h"

#include <optional>

// Casts and characters ask these, and not the simulation: its general answers are good to a few millimetres, which
// the eye sees as trembling. Each follows from the nearest point of a box, a line or a triangle, which is exact.

/// Closer than this is touching.
inline constexpr float TouchTolerance = 1e-4f;

/// A capsule on a straight way.
struct Sweep {
    Capsule capsule;
    /// A unit vector.
    Vec3 direction;
    float distance = 0;
    /// Whatever the capsule starts deeper in than this is passed through.
    float allowedOverlap = 0;
};

struct Touch {
    /// Along the sweep.
    float distance = 0;
    Vec3 point;
    Vec3 normal;
    int triangleIndex = -1;
};

/// Where the sweep first runs into `shape`. What it slides along, leaves or merely brushes does not count.
std::optional<Touch> FirstTouch(const Sweep& sweep, const Shape& shape);

/// The shortest move that takes `capsule` out of `shape`, but never down through a box; nothing when they are apart.
std::optional<Vec3> WayOut(const Capsule& capsule, const Shape& shape);

/// Whether the two are within `margin` of each other. Against a mesh a box counts as the sphere inside it, and another
/// mesh as nothing.
bool AreTouching(const Shape& first, const Shape& second, float margin);
