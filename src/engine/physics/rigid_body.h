#pragma once

#include "engine/scene/component.h"

#include <optional>

/// Makes the colliders on and under its object one body, which falls and is pushed about or, when kinematic, goes
/// only where it is told. A body that falls pushes no character, and none stands in its way.
///
/// Bodies move in fixed steps, and their objects are shown between the last two, so that they look smooth at any frame
/// rate. Writing the object's pose puts the body there at once.
class RigidBody final : public Component {
public:
    /// Kilograms.
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;

    /// As of the last physics step, and so a little ahead of the object's.
    Vec3 Position() const { return PoseNow().position; }
    Quat Rotation() const { return PoseNow().rotation; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(const Vec3& metresPerSecond);
    /// Radians per second about each of the world's axes.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(const Vec3& radiansPerSecond);
    Vec3 PointVelocity(const Vec3& worldPoint) const;

    // These act in the next physics step, and not on a kinematic body.
    void AddForce(const Vec3& force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint);
    void AddImpulse(const Vec3& impulse) { AddForce(impulse / Clock::FixedStep); }

    // A kinematic body gets there in the next physics step, with the velocity that this takes.
    void MovePosition(const Vec3& position) { targetPosition = position; }
    void MoveRotation(const Quat& rotation) { targetRotation = rotation; }

private:
    friend class SimulatedBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMove() override;

    Transform PoseNow() const { return wasPlaced ? Object().Pose() : stepped; }
    Vec3 FromCentreOfMass(const Vec3& worldPoint) const;

    Transform stepped;
    Vec3 localCentreOfMass;
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 pendingForce;
    Vec3 pendingTorque;
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    /// Somebody other than the simulation has written the object's pose since the last step.
    bool wasPlaced = true;
    bool wasPushed = false;
};
