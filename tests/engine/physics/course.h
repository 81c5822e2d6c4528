/*
 * Lays out solid things for the physics tests: boxes given by two corners, a floor whose top lies
 * at y = 0, slopes and rigid bodies. Each helper puts its object at the centre or foot of the
 * shape and returns a reference, so that a test can go on to change it.
 */
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/scene_test.h"

/// A scene to put solid things in.
class Course : public SceneTest {
protected:
    BoxCollider& Box(const Vec3& min, const Vec3& max) {
        const Bounds bounds{min, max};
        return scene.Create("Box", {bounds.Centre()}).Add<BoxCollider>(Vec3{}, bounds.Size());
    }

    BoxCollider& Floor() { return Box({-80, -0.1f, -80}, {80, 0, 80}); }

    /// Two triangles that rise along +Z from `foot`.
    MeshCollider& Slope(const Vec3& foot, float degrees, float length) {
        const Vec3 rise = Euler(-degrees, 0, 0) * Axis::Forward * length;
        const Vec3 side{3, 0, 0};
        MeshCollider& slope = Spawn<MeshCollider>(foot);
        // The winding makes both faces look up and back towards the foot. Triangle 0 takes the
        // foot's +X corner and triangle 1 the top's -X corner, an order that the cast tests check.
        slope.mesh = std::make_shared<CollisionMesh>(std::vector{-side, side, rise + side, rise - side},
                                                     std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
        return slope;
    }

    RigidBody& Body(const Vec3& position, const Vec3& size) {
        return Box(position - size / 2.0f, position + size / 2.0f).Object().Add<RigidBody>();
    }

    Physics& physics = runtime.Get<Physics>();
};
