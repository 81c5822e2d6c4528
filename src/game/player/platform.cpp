/*
 * Moves the body by a sine-shaped velocity and turns it at a steady rate, once per physics step.
 */
#include "game/player/platform.h"

#include "engine/physics/rigid_body.h"

namespace Pacewright {

void Platform::OnStart() {
    rigidbody = Object().Get<RigidBody>();
}

void Platform::OnPhysicsStep() {
    // One half-wave lasts 1 / Frequency seconds and adds up to 2 * sqrt(2) / pi, about 0.9 of
    // Movement, whatever the frequency.
    const double swing = std::sin(Now() * Frequency * std::numbers::pi) * Frequency * std::numbers::sqrt2;
    rigidbody->MovePosition(rigidbody->Position() + Movement * static_cast<float>(swing) * Clock::FixedStep);
    rigidbody->MoveRotation(Euler(EulerAngles(rigidbody->Rotation()) + Rotation * Clock::FixedStep));
}

} // namespace Pacewright
