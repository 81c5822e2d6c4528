#pragma once

#include "engine/core/bounds.h"

#include <variant>

class CollisionMesh;

// What colliders are made of, in world space.

/// Everything within `radius` of a line: a sphere when the ends are the same, and a point without a radius too.
struct Capsule {
    Vec3 from;
    Vec3 to;
    float radius = 0;

    Capsule Shifted(const Vec3& offset) const { return {from + offset, to + offset, radius}; }
};

struct OrientedBox {
    Vec3 centre;
    glm::mat3 axes{1};
    Vec3 halfSize;
};

struct PlacedMesh {
    /// Nothing to touch when unset.
    const CollisionMesh* mesh = nullptr;
    Transform pose;
};

using Shape = std::variant<Capsule, OrientedBox, PlacedMesh>;

Bounds BoundsOf(const Shape& shape);
