/*
 * Builds FinalMovement in Walk or Fly, then adjusts his height, carries him with his platform,
 * raises the events and moves the capsule, in the order that DoMovement sets. Contacts reported to
 * OnControllerColliderHit add up to kinematicMovement, which the next frame reads. The fields that
 * begin with "old" hold the last frame's state until TellOfMovement overwrites them, so code that
 * compares frames has to run before that.
 */
#include "game/player/player.h"

#include "engine/input/key.h"
#include "engine/physics/rigid_body.h"

// How input, gravity, forces, slopes and platforms become one move a frame.

namespace Pacewright {

namespace {

constexpr Vec3 Still{0, 0, 0};
constexpr std::array ContinuousCollisionSweepVectors{Axis::Right, Axis::Left,    Axis::Up,
                                                     Axis::Down,  Axis::Forward, Axis::Back};

/// How a kinematic body moves whoever touches it. A wall only pushes: it neither drags nor lifts.
Vec3 CarryOf(const RigidBody& body, const Vec3& position, const Vec3& normal) {
    const Vec3 velocity = body.PointVelocity(position);
    if (!Extensions::IsUpright(normal)) {
        return velocity;
    }
    // A positive product means that the wall moves along its normal, towards him; one that recedes
    // gives nothing.
    return glm::dot(Flat(velocity), normal) > 0 ? Flat(velocity) : Still;
}

} // namespace

void Player::TeleportTo(const Vec3& position, bool resetVelocity) {
    Object().SetPosition(position);
    if (resetVelocity) {
        // Forgets the platform too, or RidePlatform would carry him on at the new place.
        FinalMovement = kinematicMovement = kinematicAngles = Still;
    }
}

void Player::DoMovement() {
    isStepOffsetting = false;
    if (IsGrounded()) {
        Walk();
    } else {
        Fly();
    }
    ChangeHeight();
    RidePlatform();
    totalVelocity = Velocity() + kinematicMovement;
    // Walk or Fly has spent these by now. Clearing them before the events lets a force added in a
    // handler last until the next frame.
    forceBuffer = impulseBuffer = Still;
    TellOfMovement();

    // While time stands still he keeps his contacts, and so stays on his ladder or his platform.
    if (DeltaTime() > 0) {
        FeelForContacts();
        MakeFinalMove();
    }
    AfterFinalMovement.Raise(FinalMovement);
}

void Player::Walk() {
    jumped = false;
    FollowWalkingInput();
    FollowStance();
    FollowSlope();

    desiredMovement = normalizedDesiredMovement * Movement.Speed * currentSpeedMultiplier * currentSlopeSpeedMultiplier;
    // Rebuilt from nothing each frame, so a force counts as a speed for this one frame. Fly
    // instead adds to the current velocity and scales forces by the frame time.
    FinalMovement = DesiredWorldMovement() + forceBuffer + impulseBuffer;

    if (IsJumping()) {
        FinalMovement += Axis::Up * Movement.Jump.Power;
    } else if (kinematicMovement == Still) {
        // On a platform RidePlatform snaps instead, once it has carried him, so that the snap is
        // not added twice.
        SnapToGround();
    }
}

void Player::FollowWalkingInput() {
    const Vec3 input{GetCurrentAxis(Controls.HorizontalAxis), 0, GetCurrentAxis(Controls.VerticalAxis)};
    // Diagonal input is cut to length 1. If movement is disallowed while a key is held, he slows
    // at the Acceleration rate, since only zero input picks Deceleration.
    Approach(normalizedDesiredMovement, Movement.AllowMovement ? Extensions::AtMostUnit(input) : Still,
             input == Still ? Movement.Deceleration : Movement.Acceleration);
}

void Player::FollowStance() {
    if (IsCrouching()) {
        Approach(currentSpeedMultiplier, Movement.Crouch.SpeedMultiplier, Movement.Deceleration);
    } else {
        Approach(currentSpeedMultiplier, IsSprinting() ? Movement.Sprint.SpeedMultiplier : 1, Movement.Acceleration);
    }
}

/// Only ground that rises ahead slows him down.
void Player::FollowSlope() {
    constexpr float hair = 0.001f;
    // From just inside the capsule, which the ray then passes over.
    const Vec3 toes = Object().Position() + Axis::Up * hair;
    const bool isRising =
        Service<Physics>().Raycast(toes, NormalizedDesiredWorldMovement(), RadiusWithSkinWidth() + hair).has_value();

    const auto ground = isRising ? CastDown(Radius(), Radius()) : std::nullopt;
    // With a limit of 45 degrees, a slope of 22.5 gives 0.5, where the default curve leaves full
    // speed, and 45 gives 1, where it leaves none.
    const float steepness = ground ? InverseLerp(0, SlopeLimit(), AngleBetween(Axis::Up, ground->normal)) : 0;
    Approach(currentSlopeSpeedMultiplier, Movement.SlopeSpeedMultiplierCurve.Evaluate(steepness),
             Movement.Acceleration);
}

/// Keeps his feet on stairs and slopes that lead down.
void Player::SnapToGround() {
    if (CastDown(Radius() * SlopeRadiusMultiplier(), StepOffset() + SkinWidth())) {
        isStepOffsetting = true;
        if (DeltaTime() > 0) {
            // MakeFinalMove multiplies by the frame time again, so the drop is one StepOffset: 0.3
            // m in a frame of 0.02 s is 15 m/s here.
            FinalMovement += Axis::Down * (StepOffset() / DeltaTime());
        }
    }
}

void Player::Fly() {
    const float delta = DeltaTime();
    // So that he lands at the pace at which he flew.
    const float fullSpeed = Movement.Speed * currentSpeedMultiplier;
    // Flying at 3.5 m/s with a full speed of 3.5 gives a wish of length 1, from which Walk goes on
    // after landing. The threshold avoids dividing by a speed near zero.
    normalizedDesiredMovement =
        fullSpeed > MovementDetectionThreshold ? Object().Pose().InverseDirection(PlanarVelocity()) / fullSpeed : Still;

    // Being lifted onto a step takes one frame, and must not become the speed of a flight.
    const float fastestRise = std::max(FinalMovement.y, 0.0f);
    FinalMovement = Velocity();
    FinalMovement.y = std::min(FinalMovement.y, fastestRise);

    if (JustAired()) {
        // RidePlatform shifts his position and not his FinalMovement, so the platform's speed has
        // to be handed over when he leaves it.
        FinalMovement += oldKinematicMovement;
        // Without AutoJump, the press that Walk acted on is no longer reported a frame later, so
        // it is jumped that tells a jump from a step off an edge.
        const bool walkedOff = !IsJumping() && !jumped && kinematicMovement == Still && oldKinematicMovement == Still;
        if (walkedOff) {
            // Replaces the downward speed of the last snap, which would otherwise throw him down.
            FinalMovement.y = Physics::Gravity.y * delta;
        }
    }
    if (Movement.AllowMovement && Movement.AirControl) {
        SteerInAir();
    }
    FinalMovement += forceBuffer * delta + impulseBuffer;

    const bool wasSnappedOnPlatform = oldIsGrounded && oldKinematicMovement != Still && oldIsStepOffsetting;
    if (wasSnappedOnPlatform && delta > 0) {
        // Takes back as much of the snap as he really fell.
        FinalMovement.y += std::clamp(-Velocity().y, 0.0f, StepOffset() / delta);
    }
    FinalMovement += Physics::Gravity * delta;
}

void Player::SteerInAir() {
    const Transform& pose = Object().Pose();
    const Vec3 sideways = pose.Vector(Axis::Right * GetCurrentAxis(AxisName::Horizontal));
    const Vec3 ahead = pose.Vector(Axis::Forward * GetCurrentAxis(AxisName::Vertical));

    Vec3 steering;
    if (Movement.SmartStrafing) {
        steering += AirAccelerate(Extensions::AtMostUnit(sideways + ahead), PlanarVelocity(), Movement.AirAccelerate);
    }
    if (Movement.VerticalStrafing) {
        steering += ahead * Movement.StrafingSpeed;
    }
    if (Movement.HorizontalStrafing) {
        steering += sideways * Movement.StrafingSpeed;
    }
    FinalMovement += steering * DeltaTime();
}

Vec3 Player::AirAccelerate(const Vec3& wishDir, const Vec3& velocity, float accelerate) const {
    constexpr float forwardCreep = 0.001f;
    const Vec3 heading = Normalized(velocity);
    const Vec3 forward = Object().Forward();
    const float wishAlong = glm::dot(wishDir, heading);
    const float facingAlong = glm::dot(forward, heading);

    const Vec3 push = Lerp(wishDir, forward * (forwardCreep * accelerate), wishAlong) * accelerate;
    // Facing along his motion and steering square to it gives a factor of 1, so an accelerate of
    // 10 adds 0.2 m/s in 0.02 s. Steering straight along the motion, or facing square to it, gives
    // 0.
    return push * (1 - Clamp01(Lerp(1.0f, wishAlong, facingAlong * facingAlong * facingAlong)));
}

void Player::RidePlatform() {
    if (kinematicMovement == Still || IsJumping()) {
        return;
    }
    Object().SetPosition(Object().Position() + kinematicMovement * DeltaTime());
    if (IsGrounded()) {
        SnapToGround();
    }
    // Turns the view with the platform: 1 radian a second is about 1.15 degrees in 0.02 s.
    TargetLookAngles.x += glm::degrees(kinematicAngles.y) * DeltaTime();
}

/// Both events tell of the change that the last frame's move made.
void Player::TellOfMovement() {
    if (JustAired()) {
        OnAired.Raise();
    }
    if (JustLanded()) {
        OnLanded.Raise(oldVelocity);
    }
    BeforeFinalMovement.Raise(FinalMovement);

    oldIsGrounded = IsGrounded();
    oldVelocity = Velocity();
    oldKinematicMovement = kinematicMovement;
    oldIsStepOffsetting = isStepOffsetting;
}

void Player::FeelForContacts() {
    if (!Collisions.ContinuousCollisionDetection) {
        return;
    }
    ::CharacterController& capsule = CharacterController();
    // DeltaTime must not be 0 here, which DoMovement sees to. In a frame of two fixed steps, a
    // strength of 0.01 gives a reach of 0.005 and a carriedReach of 0.01.
    const float stepsInFrame = DeltaTime() / Clock::FixedStep;
    const float reach = Collisions.ContinuousCollisionDetectionStrength / stepsInFrame;
    const float carriedReach = std::max(stepsInFrame, 1.0f) * reach;

    for (int pass = 0; pass < Collisions.ContinuousCollisionDetectionPasses; ++pass) {
        // No real moves there and back: one that slid along a slope or a corner would not return to its start.
        for (const Vec3& direction : ContinuousCollisionSweepVectors) {
            capsule.Probe(direction * reach);
        }
        if (Flat(kinematicMovement) != Still) {
            capsule.Probe(Normalized(kinematicMovement) * SkinWidth() + kinematicMovement * carriedReach);
        }
    }
}

void Player::MakeFinalMove() {
    // FeelForContacts still needs the old kinematicMovement, so this comes after it, and before
    // Move, so that new contacts add up from zero.
    kinematicMovement = kinematicAngles = Still;
    colliderHits.clear();
    CharacterController().Move(FinalMovement * DeltaTime());
}

void Player::OnControllerColliderHit(const ControllerHit& hit) {
    // Each collider counts once: a platform at 2 m/s that was hit twice would otherwise carry him
    // at 4. Different bodies do add up.
    if (std::ranges::any_of(colliderHits, [&](const Contact& known) { return known.collider == hit.collider; })) {
        return;
    }
    colliderHits.push_back({hit.collider, hit.point, hit.normal});

    if (hit.body && hit.body->isKinematic) {
        kinematicMovement += CarryOf(*hit.body, Object().Position(), hit.normal);
        kinematicAngles += hit.body->AngularVelocity();
    }
    CollisionDetected.Raise(hit);
}

} // namespace Pacewright
