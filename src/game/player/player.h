#pragma once

#include "engine/scene/component.h"
#include "game/player/player_settings.h"

namespace Pacewright {

/// The first-person controller. Its object also carries a `CharacterController` and the player's modules, and the
/// object's position is that of the feet.
class Player : public Component {
public:
    MainSettings Main;
    CameraSettings CameraExtras;
    ControlSettings Controls;
    CollisionSettings Collisions;
    MovementSettings Movement;
    FootstepSettings Footstep;

    /// Only the hiding spots write this.
    bool isHidden = false;

    /// Yaw and pitch in degrees, up positive. The view follows them in every frame, even while it is locked.
    Vec2 LookAngles;
    /// What look input moves. Write both to hold the view somewhere.
    Vec2 TargetLookAngles;

    ::CharacterController& CharacterController() const { return *controller; }

    Vec3 Velocity() const;
    Vec3 PlanarVelocity() const { return Flat(Velocity()); }
    bool IsMoving() const;
    bool IsGrounded() const;
    bool IsSprinting() const;
    bool IsCrouching() const;

    void TeleportTo(const Vec3& position, bool resetVelocity);

private:
    Ref<::CharacterController> controller;
};

} // namespace Pacewright
