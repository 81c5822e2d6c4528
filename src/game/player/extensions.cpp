/*
 * Works out the spheres and side lines of a wire capsule.
 */
#include "game/player/extensions.h"

namespace Pacewright::Extensions {

WireCapsule GizmosDrawCapsule(const Vec3& center, float height, float radius, float visualRadius) {
    // A height of 2 and a radius of 0.5 put the centres 0.5 above and below the middle. A height
    // under two radii puts both at the middle.
    const Vec3 half = Axis::Up * (std::max(height - 2 * radius, 0.0f) / 2);
    const auto lineOn = [&](const Vec3& side) {
        const Vec3 middle = center + side * visualRadius;
        return WireCapsule::Line{middle + half, middle - half};
    };
    return {
        .sphereCentres = {center + half, center - half},
        .sphereRadius = visualRadius,
        .lines = {lineOn(Axis::Left), lineOn(Axis::Forward), lineOn(Axis::Right), lineOn(Axis::Back)},
    };
}

} // namespace Pacewright::Extensions
