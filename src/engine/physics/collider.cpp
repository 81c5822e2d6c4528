/*
 * Tells physics when a collider appears, moves, changes its measures or goes, and works out the
 * world-space shape of each kind from its object's pose. Reshape is for changed measures: it has
 * the body rebuilt, and then does what a move does.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/collider_index.h"
#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

RigidBody* Collider::AttachedBody() const {
    auto* body = Object().GetInParents<RigidBody>();
    return body && body->IsRunning() ? body : nullptr;
}

void Collider::Reshape() {
    if (IsRunning()) {
        Service<Physics>().simulation->Rebuild(record.body);
        OnMove();
    }
}

void Collider::OnEnable() {
    Service<Physics>().index->Note(*this);
}

void Collider::OnDisable() {
    const auto& physics = Service<Physics>();
    physics.simulation->Rebuild(record.body);
    physics.simulation->Forget(*this);
    physics.index->Remove(*this);
    physics.contacts->EndAllOf(*this);
}

void Collider::OnMove() {
    const auto& physics = Service<Physics>();
    physics.simulation->Forget(*this);
    physics.index->Note(*this);
}

Shape BoxCollider::WorldShape() const {
    return OrientedBox::Of(Object().Pose(), centre, size, rotation);
}

Shape SphereCollider::WorldShape() const {
    const Transform& pose = Object().Pose();
    const Vec3 scale = glm::abs(pose.scale);
    // A sphere is a capsule with both ends in one place. It cannot stretch, so the largest scale
    // counts, whatever its sign: radius 0.5 at scale (1, -3, 2) becomes 1.5.
    return Capsule{pose.Point(centre), pose.Point(centre), radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& pose = Object().Pose();
    const Vec3 scale = glm::abs(pose.scale);
    // Scale (2, 3, 1) turns radius 0.5 and height 2 into 1 and 6.
    return Capsule::Around(pose.Point(centre), Object().Up(), radius * std::max(scale.x, scale.z), height * scale.y);
}

Shape MeshCollider::WorldShape() const {
    // The shape only borrows the mesh and must not outlive it. Without a mesh the pointer is null,
    // which readers have to check.
    return PlacedMesh{mesh.get(), Object().Pose()};
}
