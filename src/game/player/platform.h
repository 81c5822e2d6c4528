#pragma once

#include "engine/scene/component.h"

class RigidBody;

namespace Pacewright {

/// Swings and spins the kinematic body on its object, which carries whoever stands on it.
class Platform final : public Component {
public:
    /// It travels about nine tenths of this, there and back.
    Vec3 Movement;
    /// One way, so many times a second.
    float Frequency = 1;
    /// Degrees a second.
    Vec3 Rotation;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<RigidBody> rigidbody;
};

} // namespace Pacewright
