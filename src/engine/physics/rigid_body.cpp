/*
 * Stores what callers ask of a body and enters it in the simulation or takes it out. Setters and
 * forces only change fields and raise a flag. While `wasPlaced` is set, positions come from the
 * object's own pose instead of `stepped`, so lever arms follow a pose just written.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"

namespace {

/// So that they find out whose they are now.
void ReshapeColliders(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            collider->Reshape();
        }
    }
    for (const GameObject* child : object.Children()) {
        ReshapeColliders(*child);
    }
}

} // namespace

void RigidBody::SetVelocity(const Vec3& metresPerSecond) {
    velocity = metresPerSecond;
    wasPushed = true;
}

void RigidBody::SetAngularVelocity(const Vec3& radiansPerSecond) {
    angularVelocity = radiansPerSecond;
    wasPushed = true;
}

Vec3 RigidBody::PointVelocity(const Vec3& worldPoint) const {
    // Spinning at 2 about +Y, a point 3 metres along +X from the centre of mass gains (0, 0, -6).
    return velocity + glm::cross(angularVelocity, FromCentreOfMass(worldPoint));
}

void RigidBody::AddForce(const Vec3& force) {
    pendingForce += force;
    wasPushed = true;
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
    AddForce(force);
    // A force whose line runs through the centre of mass adds no torque.
    pendingTorque += glm::cross(FromCentreOfMass(worldPoint), force);
}

void RigidBody::OnEnable() {
    wasPlaced = true;
    Service<Physics>().simulation->Add(*this);
    ReshapeColliders(Object());
}

void RigidBody::OnDisable() {
    wasPlaced = true;
    ReshapeColliders(Object());
    Service<Physics>().simulation->Remove(*this);
}

void RigidBody::OnMove() {
    wasPlaced = true;
}

Vec3 RigidBody::FromCentreOfMass(const Vec3& worldPoint) const {
    // The local centre is turned but not scaled, so it must already be in world-sized units.
    return worldPoint - Position() - Rotation() * localCentreOfMass;
}
