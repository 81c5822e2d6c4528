#pragma once

#include "engine/physics/shape.h"

#include <btBulletCollisionCommon.h>

#include <memory>

// Between our vocabulary and Bullet's. Bullet does not mind which hand space has, so nothing is mirrored.

inline btVector3 ToNative(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToNative(const Vec3& position, const Quat& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToNative(position));
}

inline Vec3 FromNative(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromNative(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

/// Up to this length it is quicker to search the box around a whole motion than to follow it.
inline constexpr float ShortMotion = 1;

inline Bounds Swept(Bounds box, const Vec3& motion) {
    box.Include(Bounds{box.min + motion, box.max + motion});
    return box;
}

struct NativeShape {
    /// Null for a mesh without triangles.
    std::unique_ptr<btCollisionShape> shape;
    /// In the world.
    btTransform pose = btTransform::getIdentity();
};

NativeShape MakeNativeShape(const Shape& shape);
