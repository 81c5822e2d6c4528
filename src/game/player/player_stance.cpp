/*
 * Decides from input, settings and sphere casts whether he crouches or jumps, and eases his height
 * to match. The ceiling test starts from currentHeight, which ChangeHeight alters, so an answer
 * can differ before and after it within a frame.
 */
#include "game/player/player.h"

// What the player's body is doing, and what it has room for.

namespace Pacewright {

LayerMask Player::CollisionLayers() const {
    if (!collisionLayers) {
        // Looked up while no mask is held and then kept; a new layer on the object does not by
        // itself refresh it.
        collisionLayers = Service<Physics>().CollisionMaskOf(Object().layer);
    }
    return *collisionLayers;
}

bool Player::HasCeilingWithin(float distance) const {
    const Vec3 head = Object().Position() + Axis::Up * (currentHeight - Radius());
    return distance > 0 && Service<Physics>().SphereCast(head, Radius(), Axis::Up, distance, CollisionLayers());
}

/// Drops a sphere that rests where the feet are.
std::optional<CastHit> Player::CastDown(float radius, float distance) const {
    const Vec3 centre = Object().Position() + Axis::Up * radius;
    return Service<Physics>().SphereCast(centre, radius, Axis::Down, distance, CollisionLayers());
}

bool Player::WishesToCrouch() const {
    using enum MovementSettings::CrouchSettings::CrouchToggleOption;
    switch (Movement.Crouch.CrouchToggle) {
    case CrouchHoldOnly:
        return GetButton(Controls.CrouchButton);
    case CrouchToggleOnly:
        return crouchToggle;
    case Both:
        // If one button serves both, holding it must not count, or he would stay down while
        // pressing it to stand up.
        return crouchToggle ||
               (Controls.CrouchButton != Controls.CrouchToggleButton && GetButton(Controls.CrouchButton));
    }
    return false;
}

bool Player::IsCrouching() const {
    const auto& crouch = Movement.Crouch;
    if (!crouch.AllowCrouch || !(crouch.AllowCrouchJump || IsGrounded())) {
        return false;
    }
    // Under a low ceiling he stays down after letting go: at 0.8 m of 1.7 he needs 0.9 m of room.
    // At full height the distance is 0 and nothing is cast.
    return (Movement.AllowMovement && WishesToCrouch()) || HasCeilingWithin(Main.Height - currentHeight);
}

bool Player::IsJumping() {
    const auto& jump = Movement.Jump;
    if (!jump.AllowJump || !(jump.AutoJump ? GetButton(Controls.JumpButton) : GetButtonDown(Controls.JumpButton))) {
        return false;
    }
    // Set by the press itself, even if the slope or a ceiling then refuses the jump. Walk clears
    // it and Fly reads it.
    jumped = true;

    const auto ground = CastDown(Radius(), Physics::Unlimited);
    const float slope = ground ? AngleBetween(Axis::Up, ground->normal) : 0;
    return Movement.AllowMovement && slope < SlopeLimit() && !HasCeilingWithin(Radius() / 2);
}

float Player::TargetSpeed() const {
    if (IsCrouching()) {
        return Movement.Speed * Movement.Crouch.SpeedMultiplier;
    }
    return Movement.Speed * (IsSprinting() ? Movement.Sprint.SpeedMultiplier : 1);
}

void Player::ChangeHeight() {
    const auto& crouch = Movement.Crouch;
    // Asked once, before the heights change, so that body and camera head for the same stance.
    const bool isCrouching = IsCrouching();
    const float cameraBefore = currentCameraHeight;
    Approach(currentHeight, isCrouching ? crouch.CrouchHeight : Main.Height, crouch.CrouchingSpeed);
    Approach(currentCameraHeight, isCrouching ? crouch.CrouchCameraHeight : Main.CameraHeight, crouch.CrouchingSpeed);

    // In the air the head stays where it is and the feet move, though never into the ground.
    const float lift = cameraBefore - currentCameraHeight;
    // A camera sinking from 1.5 to 1.4 gives a lift of 0.1, which raises the feet by as much.
    // Standing up gives a negative lift, dropped if the ground is nearer than that.
    if (crouch.AllowCrouchJump && !IsGrounded() && (lift > 0 || (lift < 0 && !CastDown(0, -lift)))) {
        Object().SetPosition(Object().Position() + Axis::Up * lift);
    }
}

} // namespace Pacewright
