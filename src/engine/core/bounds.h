/*
 * Grows boxes around points and other boxes, tests them for overlap and carries them through
 * transforms. The point versions of the tests and of the growing pass a box of no size to the box
 * versions, so both follow one rule.
 */
#pragma once

#include "engine/core/transform.h"

#include <limits>

/// A box along the axes. It starts empty; touching counts as overlapping.
struct Bounds {
    // The corners start inside out, so the first thing included replaces both.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vec3& centre, const Vec3& size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// 0 for X, 1 for Y, 2 for Z.
    int LongestAxis() const {
        const Vec3 size = Size();
        if (size.x >= size.y && size.x >= size.z) {
            return 0;
        }
        return size.y >= size.z ? 1 : 2;
    }

    bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    Vec3 NearestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Bounds Padded(float margin) const { return {min - margin, max + margin}; }

    /// The smallest box along the outer axes that holds this one.
    Bounds Transformed(const Transform& transform) const {
        // An empty box's size overflows to minus infinity, which the absolute value below would
        // turn into a huge box.
        if (IsEmpty()) {
            return {};
        }
        const glm::mat3 axes = glm::mat3_cast(transform.rotation);
        // A negative scale mirrors the box, but its size must stay positive or min and max would
        // swap.
        const Vec3 size = glm::abs(Size() * transform.scale);
        // Each turned edge adds its reach along every outer axis: 4 by 2 by 2, turned a quarter
        // about Z, becomes 2 by 4 by 2.
        return Around(transform.Point(Centre()),
                      glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z);
    }
};
