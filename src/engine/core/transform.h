#pragma once

#include "engine/core/maths.h"

/// Where something stands, how it is turned and how large it is. It scales, then turns, then moves; it never shears.
struct Transform {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    Vec3 Point(const Vec3& local) const { return position + Vector(local); }
    Vec3 Vector(const Vec3& local) const { return rotation * (scale * local); }
    Vec3 Direction(const Vec3& local) const { return rotation * local; }

    Vec3 InversePoint(const Vec3& outer) const { return InverseVector(outer - position); }
    Vec3 InverseVector(const Vec3& outer) const { return Unscale(InverseDirection(outer)); }
    Vec3 InverseDirection(const Vec3& outer) const { return glm::conjugate(rotation) * outer; }

    /// `inner`, which is measured from this, as seen from outside.
    Transform operator*(const Transform& inner) const {
        return {Point(inner.position), rotation * inner.rotation, scale * inner.scale};
    }

    /// `outer` measured from this: `*this * Localize(outer)` is `outer`.
    Transform Localize(const Transform& outer) const {
        return {InversePoint(outer.position), glm::conjugate(rotation) * outer.rotation, Unscale(outer.scale)};
    }

    Mat4 Matrix() const;

    bool operator==(const Transform&) const = default;

private:
    /// An axis that is scaled to nothing gives 0, not infinity.
    Vec3 Unscale(const Vec3& vector) const;
};
