#pragma once

#include "engine/core/bounds.h"

#include <array>

/// What is seen from a point along its +Z: a pyramid without an end.
class Frustum {
public:
    Frustum() = default;
    /// `halfSize` is half the width and height of what is seen one metre ahead.
    Frustum(const Vec3& from, const Quat& rotation, const Vec2& halfSize)
        : origin(from), axes(glm::mat3_cast(rotation)), spread(halfSize),
          inwards{axes * Vec3(1, 0, spread.x), axes * Vec3(-1, 0, spread.x), axes * Vec3(0, 1, spread.y),
                  axes * Vec3(0, -1, spread.y), axes[2]} {}

    const Vec3& Origin() const { return origin; }
    const glm::mat3& Axes() const { return axes; }
    const Vec2& Spread() const { return spread; }

    Vec3 ToLocal(const Vec3& point) const { return (point - origin) * axes; }
    Mat4 LocalToWorld() const { return {Vec4(axes[0], 0), Vec4(axes[1], 0), Vec4(axes[2], 0), Vec4(origin, 1)}; }

    /// 0 from inside.
    float DistanceTo(const Bounds& bounds) const { return Distance(origin, bounds.NearestPoint(origin)); }

    /// Now and then true for a box that only lies near a corner.
    bool Touches(const Bounds& bounds) const {
        const Vec3 centre = bounds.Centre() - origin;
        const Vec3 halfSize = bounds.Size() / 2.0f;
        return std::ranges::all_of(inwards, [&](const Vec3& normal) {
            return glm::dot(centre, normal) + glm::dot(halfSize, glm::abs(normal)) >= 0;
        });
    }

private:
    Vec3 origin;
    glm::mat3 axes;
    Vec2 spread{1, 1};
    std::array<Vec3, 5> inwards;
};
