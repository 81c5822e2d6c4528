#pragma once

#include "engine/core/maths.h"
#include "engine/scene/layers.h"

#include <array>

namespace Pacewright {

/// A capsule as a tool would draw it: two wire spheres and four lines between them.
struct WireCapsule {
    using Line = std::array<Vec3, 2>;

    std::array<Vec3, 2> sphereCentres;
    float sphereRadius = 0;
    std::array<Line, 4> lines;
    Color color = Colors::White;
};

namespace Extensions {

constexpr bool Contains(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

constexpr bool IsNullOrWhitespace(std::string_view s) {
    return s.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

/// The normal is that of a wall.
inline bool IsUpright(const Vec3& normal) {
    return std::abs(normal.y) <= 0.01f;
}

/// So that a diagonal is no faster than straight ahead.
inline Vec3 AtMostUnit(const Vec3& input) {
    return SquaredLength(input) > 1 ? Normalized(input) : input;
}

/// `radius` places the two spheres, and `visualRadius` is what they are drawn with.
WireCapsule GizmosDrawCapsule(const Vec3& center, float height, float radius, float visualRadius);

} // namespace Extensions

} // namespace Pacewright
