#pragma once

#include "engine/physics/detail/native.h"
#include "engine/scene/layers.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

class Collider;
class ColliderIndex;
class RigidBody;

/// A `RigidBody` as Bullet knows it. In Bullet a body's origin is its centre of mass.
class SimulatedBody {
public:
    SimulatedBody(RigidBody& component, btDynamicsWorld& nativeWorld) : body(component), world(nativeWorld) {}
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody() { Dismantle(); }

    const RigidBody& Body() const { return body; }
    /// It falls, and has not come to rest.
    bool IsAwake() const { return native && !built.isKinematic && native->isActive(); }
    /// Everywhere that it can get to within a step.
    Bounds Reach() const;

    /// Its colliders have changed. It is put together again in the next step.
    void Dismantle();
    void WakeIfNear(const Bounds& area);

    /// Takes over whatever the game has done to the body since the last step.
    void BeginStep(const ColliderIndex& index, LayerMask collidesWith);
    /// `progress` is the share of the step that will have passed at the end of this slice.
    void BeginSlice(float progress);
    /// Takes the body back if the slice has carried its middle through anything that stands firm.
    void EndSlice(ColliderIndex& index);
    void EndStep();

    /// Puts the object this far from the last step but one to the last.
    void Show(float fraction);

private:
    /// What cannot change without putting the body together again.
    struct Build {
        float mass = 0;
        bool isKinematic = false;
        int layer = 0;
        int colliderCount = 0;

        bool operator==(const Build&) const = default;
    };

    bool IsOwn(const Collider& collider) const;
    void Assemble(const ColliderIndex& index);
    void Enter(LayerMask collidesWith);
    void MoveToTarget();
    btTransform NativePose(const Vec3& position, const Quat& rotation) const;

    RigidBody& body;
    btDynamicsWorld& world;
    Build built;
    LayerMask solidLayers = 0;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> native;
    /// The radius of a sphere that is well inside the body.
    float coreRadius = 0;

    Transform previous;
    Vec3 sliceStart;
    bool isShownAtRest = true;
};
