/*
 * Turns an engine shape into the matching Bullet shape and its pose in the world; std::visit picks
 * the Make for the kind at hand.
 */
#include "engine/physics/detail/native.h"

#include "engine/physics/collision_mesh.h"

namespace {

/// Anything thinner is thickened, or it would not lie still.
constexpr float ThinnestHalf = 0.008f;
// Lies inside the box, so it must stay below ThinnestHalf: at 0.008 a core of 0.003 is left.
constexpr float BoxMargin = 0.005f;

NativeShape Make(const Capsule& capsule) {
    const Vec3 middle = (capsule.from + capsule.to) / 2.0f;
    const Vec3 along = Normalized(capsule.to - capsule.from);
    if (along == Vec3{}) {
        return {std::make_unique<btSphereShape>(capsule.radius), ToNative(middle, {})};
    }
    // Bullet's capsule stands along Y and its height runs between the end centres: ends 1.2 apart
    // with radius 0.3 stand 1.8 tall.
    return {std::make_unique<btCapsuleShape>(capsule.radius, Distance(capsule.from, capsule.to)),
            ToNative(middle, Quat(Axis::Up, along))};
}

NativeShape Make(const OrientedBox& box) {
    auto shape = std::make_unique<btBoxShape>(ToNative(glm::max(box.halfSize, ThinnestHalf)));
    shape->setMargin(BoxMargin);
    return {std::move(shape), ToNative(box.centre, glm::quat_cast(box.axes))};
}

NativeShape Make(const PlacedMesh& placed) {
    btBvhTriangleMeshShape* triangles = placed.mesh ? placed.mesh->NativeShape() : nullptr;
    if (!triangles) {
        return {};
    }
    // Only borrows the mesh's triangles, so the mesh has to outlive this shape.
    return {std::make_unique<btScaledBvhTriangleMeshShape>(triangles, ToNative(placed.pose.scale)),
            ToNative(placed.pose.position, placed.pose.rotation)};
}

} // namespace

NativeShape MakeNativeShape(const Shape& shape) {
    return std::visit([](const auto& kind) { return Make(kind); }, shape);
}
