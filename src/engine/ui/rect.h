/*
 * Plain rectangle arithmetic, in whatever unit the corners are given.
 */
#pragma once

#include "engine/core/maths.h"

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(const Vec2& share) const { return min + Size() * share; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The far edges are left out, so a point on the border of two neighbours belongs to one of
    // them.
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    // Sharing an edge is enough, though the overlap is then empty.
    bool Touches(const Rect& other) const {
        return min.x <= other.max.x && min.y <= other.max.y && max.x >= other.min.x && max.y >= other.min.y;
    }
    // Rectangles that lie apart give `max` below `min`, which `IsEmpty` reports.
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

inline constexpr Rect UnitRect{{0, 0}, {1, 1}};
