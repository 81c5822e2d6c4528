#pragma once

#include "game/player/player_module.h"

class RigidBody;

namespace Pacewright::Modules {

/// Carries a light, loose body in front of the camera, from one press of a button to the next.
class PickUpModule final : public PlayerModule {
public:
    /// How far he reaches, and how far ahead the body floats.
    float MaxPickupDistance = 2;
    float MaxPickupMass = 5;
    /// Metres a second for each metre by which the body is out of place.
    float MoveForce = 5;
    std::string PickUpButton = "Pick Up";

    RigidBody* Target() const { return target; }
    /// What a press of the button would take.
    RigidBody* BodyInReach() const;

    void AfterUpdate() override;

private:
    void Carry(RigidBody& body) const;

    Ref<RigidBody> target;
    Quat originalRotation;
};

} // namespace Pacewright::Modules
