#pragma once

#include "engine/core/bounds.h"

#include <array>
#include <variant>

class CollisionMesh;

// What colliders are made of, in world space.

/// Everything within `radius` of a line: a sphere when the ends are the same, and a point without a radius too.
struct Capsule {
    Vec3 from;
    Vec3 to;
    float radius = 0;

    /// Along `axis`, a unit vector. `height` is from tip to tip.
    static Capsule Around(const Vec3& centre, const Vec3& axis, float radius, float height) {
        const Vec3 half = axis * std::max(height / 2 - radius, 0.0f);
        return {centre - half, centre + half, radius};
    }

    Capsule Shifted(const Vec3& offset) const { return {from + offset, to + offset, radius}; }
};

struct OrientedBox {
    Vec3 centre;
    glm::mat3 axes{1};
    Vec3 halfSize;

    /// A box that is measured from `pose`.
    static OrientedBox Of(const Transform& pose, const Vec3& centre, const Vec3& size, const Quat& rotation = {});

    /// Bit 0 of a corner's index is set on the +X side, bit 1 on the +Y side and bit 2 on the +Z side.
    std::array<Vec3, 8> Corners() const;
};

struct PlacedMesh {
    /// Nothing to touch when unset.
    const CollisionMesh* mesh = nullptr;
    Transform pose;
};

using Shape = std::variant<Capsule, OrientedBox, PlacedMesh>;

Bounds BoundsOf(const Shape& shape);
