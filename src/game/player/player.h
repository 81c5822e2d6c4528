#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/player/extensions.h"
#include "game/player/footstep_asset.h"
#include "game/player/player_settings.h"

#include <ranges>

namespace Pacewright {

class PlayerModule;

/// The first-person controller. Its object also carries a `CharacterController` and the player's modules, and the
/// object's position is that of the feet.
class Player : public Component, public PlayerSettings {
public:
    using OnAiredHandler = Event<>;
    /// With the velocity just before the landing.
    using OnLandedHandler = Event<Vec3>;
    /// With the clip, the stance's volume and the pitch.
    using OnFootstepHandler = Event<const ClipPtr&, float, float>;
    /// Both with `FinalMovement`.
    using BeforeFinalMovementHandler = Event<Vec3>;
    using AfterFinalMovementHandler = Event<Vec3>;
    using CollisionDetectedHandler = Event<const ControllerHit&>;

    /// A hit that may be kept past the end of its frame, because it knows when its collider has gone.
    struct Contact {
        Ref<Collider> collider;
        Vec3 point;
        Vec3 normal;
    };

    /// Metres a second below which nothing counts as moving.
    static constexpr float MovementDetectionThreshold = 0.001f;

    /// Only the hiding spots write this.
    bool isHidden = false;

    /// Yaw and pitch in degrees, up positive. The view follows them in every frame, even while it is locked.
    Vec2 LookAngles;
    /// What look input moves. Write both to hold the view somewhere.
    Vec2 TargetLookAngles;
    /// The velocity of this frame's move. A listener to `BeforeFinalMovement` may replace it.
    Vec3 FinalMovement;
    /// Seconds of walking at full speed until the next step is heard.
    float FootstepTimer = 0;

    OnAiredHandler OnAired;
    OnLandedHandler OnLanded;
    /// For a step; not for a jump or a landing.
    OnFootstepHandler OnFootstep;
    /// The contacts and the collision flags are still those of the last frame's move.
    BeforeFinalMovementHandler BeforeFinalMovement;
    AfterFinalMovementHandler AfterFinalMovement;
    /// Once for each collider that is touched between one frame's move and the next.
    CollisionDetectedHandler CollisionDetected;

    Player() : PlayerSettings(*this) {}

    // These two act in the next frame's move.
    void AddForce(const Vec3& force) { forceBuffer += force; }
    void AddImpulse(const Vec3& impulse) { impulseBuffer += impulse; }
    void TeleportTo(const Vec3& position, bool resetVelocity);

    /// In the order in which they were added.
    std::vector<PlayerModule*> Modules() const;

    // Input: 0 or false while the controls are off.
    float GetAxis(std::string_view axisName) const;
    float GetAxisRaw(std::string_view axisName) const;
    float GetCurrentAxis(std::string_view axisName) const;
    bool GetButton(std::string_view buttonName) const;
    bool GetButtonDown(std::string_view buttonName) const;
    bool GetButtonUp(std::string_view buttonName) const;

    // The capsule

    ::CharacterController& CharacterController() const;
    float Radius() const { return CharacterController().radius; }
    void SetRadius(float radius) const { CharacterController().radius = radius; }
    float SkinWidth() const { return CharacterController().skinWidth; }
    void SetSkinWidth(float width) const { CharacterController().skinWidth = width; }
    float SlopeLimit() const { return CharacterController().slopeLimit; }
    void SetSlopeLimit(float degrees) const { CharacterController().slopeLimit = degrees; }
    float StepOffset() const { return CharacterController().stepOffset; }
    void SetStepOffset(float height) const { CharacterController().stepOffset = height; }
    float MinMoveDistance() const { return CharacterController().minMoveDistance; }
    void SetMinMoveDistance(float distance) const { CharacterController().minMoveDistance = distance; }
    float RadiusWithSkinWidth() const { return Radius() + SkinWidth(); }
    float SlopeRadiusMultiplier() const { return std::sin(glm::radians(SlopeLimit())); }
    /// The layers that the player collides with, as they were when this was first asked.
    LayerMask CollisionLayers() const;

    // What the last move did

    Vec3 Velocity() const { return CharacterController().Velocity(); }
    Vec3 PlanarVelocity() const { return Flat(Velocity()); }
    /// With that of whatever carries him.
    Vec3 TotalVelocity() const { return totalVelocity; }
    bool IsMoving() const { return Length(Velocity()) > MovementDetectionThreshold; }
    bool IsAscending() const { return Velocity().y > MovementDetectionThreshold; }
    bool IsDescending() const { return Velocity().y < -MovementDetectionThreshold; }
    bool IsGrounded() const { return CharacterController().IsGrounded(); }
    bool IsFalling() const { return !IsGrounded(); }
    bool JustLanded() const { return IsGrounded() && !oldIsGrounded; }
    bool JustAired() const { return !IsGrounded() && oldIsGrounded; }
    bool IsStepOffsetting() const { return isStepOffsetting; }
    Vec2 LookAnglesDelta() const { return lookAnglesDelta; }
    Vec3 KinematicMovement() const { return kinematicMovement; }
    /// Radians a second.
    Vec3 KinematicAngles() const { return kinematicAngles; }
    /// The first hit on each collider, in the order in which they came.
    std::span<const Contact> ColliderHits() const { return colliderHits; }
    auto CollidingColliders() const { return ColliderHits() | std::views::transform(&Contact::collider); }

    // What the move before it did

    Vec3 OldVelocity() const { return oldVelocity; }
    Vec3 OldKinematicMovement() const { return oldKinematicMovement; }
    bool OldIsGrounded() const { return oldIsGrounded; }
    bool OldIsStepOffsetting() const { return oldIsStepOffsetting; }

    // What he is trying to do

    /// The walking input, smoothed: X to his right and Z ahead, no longer than 1.
    Vec3 NormalizedDesiredMovement() const { return normalizedDesiredMovement; }
    Vec3 NormalizedDesiredWorldMovement() const { return Object().Pose().Vector(normalizedDesiredMovement); }
    Vec3 DesiredMovement() const { return desiredMovement; }
    Vec3 DesiredWorldMovement() const { return Object().Pose().Vector(desiredMovement); }
    bool WantsToMove() const { return SquaredLength(desiredMovement) > MovementDetectionThreshold; }
    Vec3 ForceBuffer() const { return forceBuffer; }
    Vec3 ImpulseBuffer() const { return impulseBuffer; }

    bool IsSprinting() const { return Movement.Sprint.AllowSprint && GetButton(Controls.SprintButton); }
    /// By his own wish, or because a ceiling keeps him down.
    bool IsCrouching() const;
    bool CrouchToggled() const { return crouchToggle; }
    /// The button asks for a jump, and there is room and footing for one. Asking notes the press in `Jumped`.
    bool IsJumping();
    bool Jumped() const { return jumped; }
    /// The full speed of his present stance.
    float TargetSpeed() const;

    float CurrentHeight() const { return currentHeight; }
    float CurrentCameraHeight() const { return currentCameraHeight; }
    float CurrentSpeedMultiplier() const { return currentSpeedMultiplier; }
    float CurrentSlopeSpeedMultiplier() const { return currentSlopeSpeedMultiplier; }

    /// The acceleration of steering in the air: strongest across the flight, and none along it.
    Vec3 AirAccelerate(const Vec3& wishDir, const Vec3& velocity, float accelerate) const;

    // Footsteps. Emitting one throws when the asset knows no surface for the ground, not even a default one.

    /// The surface under his feet.
    virtual const FootstepAsset::Data* CurrentFootstepData() const;
    void EmitFootstepSound() const;
    void EmitJumpSound() const;
    void EmitLandSound(float landingSpeed) const;
    bool AreFootstepsAudible() const { return Footstep.Asset && Footstep.GlobalVolume > 0; }
    /// Plays a sound of his feet as the footstep settings say, and returns the pitch that it drew from `surface`.
    float PlayFootSound(const FootstepAsset::Data& surface, const ClipPtr& clip, float volume) const;

    // For tools

    /// Finds a missing camera, and brings capsule and camera to the standing heights.
    void Validate();
    WireCapsule DrawGizmos() const;

protected:
    /// The two passes over the enabled modules.
    virtual void BeforeUpdate();
    virtual void AfterUpdate();

private:
    enum class Admit : std::uint8_t { EnabledModules, AllModules };

    void OnStart() override;
    void OnUpdate() override;
    void RunModules(void (PlayerModule::*operation)(), Admit admit);

    void DoMouse();
    void Look();
    void UpdateHeight();
    void DoMisc();
    void DoFootsteps();

    void DoMovement();
    void Walk();
    void FollowWalkingInput();
    void FollowStance();
    void FollowSlope();
    void SnapToGround();
    void Fly();
    void SteerInAir();
    void ChangeHeight();
    void RidePlatform();
    void TellOfMovement();
    void FeelForContacts();
    void MakeFinalMove();
    void OnControllerColliderHit(const ControllerHit& hit);

    bool WishesToCrouch() const;
    bool HasCeilingWithin(float distance) const;
    std::optional<CastHit> CastDown(float radius, float distance) const;
    /// Moves `value` towards `target` by `rate` times the way in a second.
    template <class T> void Approach(T& value, const T& target, float rate) const {
        value = Lerp(value, target, DeltaTime() * rate);
    }

    mutable Ref<::CharacterController> controller;
    mutable std::optional<LayerMask> collisionLayers;
    /// Kept from pass to pass, so that a frame allocates nothing.
    std::vector<PlayerModule*> modulesOfPass;
    std::vector<Contact> colliderHits;

    Vec2 lookAnglesDelta;
    Vec3 normalizedDesiredMovement;
    Vec3 desiredMovement;
    Vec3 totalVelocity;
    Vec3 oldVelocity;
    Vec3 forceBuffer;
    Vec3 impulseBuffer;
    Vec3 kinematicMovement;
    Vec3 oldKinematicMovement;
    Vec3 kinematicAngles;

    float currentHeight = 0;
    float currentCameraHeight = 0;
    float currentSpeedMultiplier = 1;
    float currentSlopeSpeedMultiplier = 0;

    bool isStepOffsetting = false;
    bool oldIsStepOffsetting = false;
    bool oldIsGrounded = false;
    bool jumped = false;
    bool crouchToggle = false;
};

} // namespace Pacewright
