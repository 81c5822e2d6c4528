#pragma once

#include "content/street/kit/shape.h"

#include <span>

namespace Content {

/// A rectangle: X and Z on a plan, or along and up on a wall.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Centre() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(const Vec2& point) const {
        return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
    }
    Area Padded(float margin) const { return {min - margin, max + margin}; }

    /// As a plan, between two heights.
    Bounds Between(float bottom, float top) const { return {{min.x, bottom, min.y}, {max.x, top, max.y}}; }
};

/// Where a point is on the plan.
inline Vec2 OnPlan(const Vec3& point) {
    return {point.x, point.z};
}

/// What `holes` leave of `whole`, as a grid whose corners all meet, so that no cracks show between its cells.
std::vector<Area> Cells(const Area& whole, std::span<const Area> holes);
/// The same in few pieces: upright strips.
std::vector<Area> Strips(const Area& whole, std::span<const Area> holes);

/// A flat convex face that is seen from the side that `outwards` points to, whichever way its outline runs.
Shape Face(std::vector<Vec3> outline, const Vec3& outwards);
/// A level face over an area of the plan.
Shape LevelFace(const Area& area, float height, const Vec3& outwards = Axis::Up);

} // namespace Content
