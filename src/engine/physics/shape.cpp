/*
 * Builds world-space boxes and finds the axis-aligned bounds of each kind of shape. `BoundsOf`
 * picks the matching `Around` by the variant's type, so a new kind of shape needs its own overload
 * to compile.
 */
#include "engine/physics/shape.h"

#include "engine/physics/collision_mesh.h"

namespace {

Bounds Around(const Capsule& capsule) {
    return Bounds{glm::min(capsule.from, capsule.to), glm::max(capsule.from, capsule.to)}.Padded(capsule.radius);
}

Bounds Around(const OrientedBox& box) {
    // Absolute axes add up the furthest reach on each world axis: half sizes of 1 and 1, turned 45
    // degrees, reach 1.41.
    const Vec3 reach = glm::mat3(glm::abs(box.axes[0]), glm::abs(box.axes[1]), glm::abs(box.axes[2])) * box.halfSize;
    return {box.centre - reach, box.centre + reach};
}

Bounds Around(const PlacedMesh& placed) {
    if (!placed.mesh || placed.mesh->TriangleCount() == 0) {
        return {placed.pose.position, placed.pose.position};
    }
    return placed.mesh->LocalBounds().Transformed(placed.pose);
}

} // namespace

OrientedBox OrientedBox::Of(const Transform& pose, const Vec3& centre, const Vec3& size, const Quat& rotation) {
    // Where the box is turned inside an object that is stretched, it stays a box.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // With scale (2, 1, 1) and a quarter turn about Z, the box's Y side is doubled and its X side
    // kept.
    const Vec3 stretch{Length(pose.scale * turn[0]), Length(pose.scale * turn[1]), Length(pose.scale * turn[2])};
    return {pose.Point(centre), glm::mat3_cast(pose.rotation * rotation), glm::abs(size) * stretch / 2.0f};
}

std::array<Vec3, 8> OrientedBox::Corners() const {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Index 5 is binary 101: +X, -Y, +Z.
        const Vec3 side{(i & 1) != 0 ? 1 : -1, (i & 2) != 0 ? 1 : -1, (i & 4) != 0 ? 1 : -1};
        corners.at(i) = centre + axes * (side * halfSize);
    }
    return corners;
}

Bounds BoundsOf(const Shape& shape) {
    return std::visit([](const auto& kind) { return Around(kind); }, shape);
}
