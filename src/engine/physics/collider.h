#pragma once

#include "engine/core/bounds.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class RigidBody;
struct btDbvtNode;

/// What the engine knows of a running collider. `ColliderIndex` keeps it up to date.
struct ColliderRecord { // NOLINT(bugprone-exception-escape): no shape throws when it is moved.
    Shape shape;
    Bounds bounds;
    RigidBody* body = nullptr;
    btDbvtNode* leaf = nullptr;
    bool isCharacter = false;
    bool isMover = false;
    bool hasListener = false;
    bool isStale = false;
};

/// The room that an object takes up. It follows its object's pose and scale, and an object may have any number.
class Collider : public Component {
public:
    /// Not solid and not seen by casts: it only tells `ContactListener`s what is inside it.
    bool isTrigger = false;

    /// The running body on this object or its nearest parent that has one.
    RigidBody* AttachedBody() const;
    Bounds WorldBounds() const { return BoundsOf(WorldShape()); }
    virtual Shape WorldShape() const = 0;

    /// Call this after changing the measures of a collider that is already running.
    void Reshape();

private:
    friend class ColliderIndex;

    void OnEnable() final;
    void OnDisable() final;
    void OnMove() final;

    ColliderRecord record;
};

class BoxCollider final : public Collider {
public:
    Vec3 centre;
    Vec3 size{1, 1, 1};
    /// About its centre.
    Quat rotation;

    BoxCollider() = default;
    BoxCollider(const Vec3& middle, const Vec3& measures, const Quat& turn = {})
        : centre(middle), size(measures), rotation(turn) {}
    explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Centre(), bounds.Size()) {}

    Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 centre;
    float radius = 0.5f;

    Shape WorldShape() const override;
};

/// Stands along its object's up axis.
class CapsuleCollider final : public Collider {
public:
    Vec3 centre;
    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    Shape WorldShape() const override;
};

/// Triangles, solid from both sides: a model or a terrain. Not for a body that falls.
class MeshCollider final : public Collider {
public:
    CollisionMeshPtr mesh;

    Shape WorldShape() const override;
};

/// A second base for a component that wants to know what touches the colliders of its own object. It hears, enabled
/// or not, in the physics step.
///
/// One of the two colliders must be a mover: a character controller, or on or under an object with a controller or a
/// rigid body.
class ContactListener {
public:
    /// Either collider is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Exactly once for every enter; at once when either collider is disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Both are solid.
    virtual void OnCollisionEnter(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};
