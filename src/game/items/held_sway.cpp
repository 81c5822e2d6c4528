/*
 * Turns the carrier's motion from frame to frame into a small offset of the held item. `Advance`
 * measures that motion against the stored frame, lets each `Add` method contribute to one target
 * offset, and has two springs chase the clamped target. The stored frame is replaced last, because
 * both the measuring and the detection of jumps and landings compare against it. A reset clears
 * springs, phases and stored frame together, but not the breath.
 */
#include "game/items/held_sway.h"

#include <cmath>

namespace {

constexpr float FullTurn = 2 * Pi;
// The floor for blend speeds and spring frequencies. At zero a value would never reach its target,
// and a negative blend speed would drive it away.
constexpr float SlowestRate = 0.01f;

float ExponentialBlend(float speed, float step) {
    // The share of the gap closed in one step. It does not depend on how time is cut up: two half
    // steps leave the same gap as one whole. A speed of 13 over 0.05 s gives 1 - exp(-0.65), about
    // 0.48.
    return 1 - std::exp(-std::max(speed, SlowestRate) * step);
}

template <class T> T Damp(const T& current, const T& target, float speed, float step) {
    return Lerp(current, target, ExponentialBlend(speed, step));
}

Vec3 ClampComponents(const Vec3& value, const Vec3& limits) {
    // A negative limit counts by its size, which also keeps the lower bound from rising above the
    // upper.
    return glm::clamp(value, -glm::abs(limits), glm::abs(limits));
}

/// Degrees a second about the anchor's own axes.
Vec3 GetAngularVelocityLocal(const Transform& anchor, const Quat& previousRotation, float step) {
    // The turn from the previous rotation to this one, still about world axes; the next line
    // brings it into the anchor's. Three degrees in 0.05 s make 60 degrees a second.
    const Turn turn = ShortestTurn(anchor.rotation * glm::conjugate(previousRotation));
    return anchor.InverseDirection(turn.axis * turn.degrees / step);
}

} // namespace

template <class T> void HeldSway::Spring<T>::Follow(const T& target, float frequency, float damping, float step) {
    const float omega = FullTurn * std::max(frequency, SlowestRate);
    const float drag = 1 + 2 * step * std::max(damping, 0.0f) * omega;
    const float pull = omega * omega * step;
    // Solves for the velocity at the end of the step, not at its start. The divisor is at least 1,
    // so a long step slows the approach instead of blowing it up. From rest at 0 towards 1, with
    // frequency 2, damping 1 and step 0.05, it is about 2.65, which gives a velocity of 2.98 and a
    // value of 0.149.
    const float divisor = drag + pull * step;

    // The velocity below needs the value from before the step.
    const T from = value;
    value = (drag * from + step * velocity + pull * step * target) / divisor;
    velocity = (velocity + pull * (target - from)) / divisor;
}

void HeldSway::AddPickupSettleImpulse() {
    // Only velocities are pushed, so the item does not jump: the shudder unfolds as the springs
    // are advanced. A reset after this call would erase it.
    state.landingSpring.velocity -= 0.032f;
    state.heldRotation.velocity += Vec3{-0.65f, 0.32f, -0.52f};
}

HeldSway::Offset HeldSway::Advance(const Carrier& carrier, float step) {
    // Starts at 0 after a reset and scales the result, so the sway fades in from the plain hold
    // pose.
    state.heldMotionBlend = Damp(state.heldMotionBlend, 1.0f, settings.heldBlendInSpeed, step);
    const MotionSample sample = BuildMotionSample(carrier, step);

    Offset target;
    AddIdleMotion(target, sample.GaitWeight, step);
    AddGaitMotion(target, sample, step);
    AddLookLag(target, sample.AngularVelocityLocal);
    AddMovementLag(target, sample);
    AddAirAndImpactMotion(target, sample, step);

    const float intensity = settings.heldMotionIntensity;
    // Intensity is applied before the limits, so raising it cannot pull the target past them. The
    // limits bind the target only; a spring with damping below 1 may still swing beyond.
    state.heldPosition.Follow(ClampComponents(target.position * intensity, settings.heldMaxPositionOffset),
                              settings.heldPositionSpringFrequency, settings.heldPositionSpringDamping, step);
    state.heldRotation.Follow(ClampComponents(target.rotation * intensity, settings.heldMaxRotationOffset),
                              settings.heldRotationSpringFrequency, settings.heldRotationSpringDamping, step);

    StoreHeldFrame(carrier);
    return {state.heldPosition.value * state.heldMotionBlend, state.heldRotation.value * state.heldMotionBlend};
}

HeldSway::MotionSample HeldSway::BuildMotionSample(const Carrier& carrier, float step) {
    constexpr float anchorSmoothing = 13;
    constexpr float turnSmoothing = 18;
    constexpr float standstill = 0.08f;
    constexpr float gaitRise = 12;
    constexpr float gaitFall = 7;

    const Transform& anchor = carrier.anchor;
    // With no stored frame the carrier is compared with itself, so the first step measures no
    // motion instead of a spike.
    const Carrier& before = state.previous ? *state.previous : carrier;
    const Vec3 anchorVelocity = anchor.InverseDirection(anchor.position - before.anchor.position) / step;
    const Vec3 turning = GetAngularVelocityLocal(anchor, before.anchor.rotation, step);
    const Vec3 acceleration = anchor.InverseDirection(carrier.velocity - before.velocity) / step;
    state.smoothedAnchorVelocity = Damp(state.smoothedAnchorVelocity, anchorVelocity, anchorSmoothing, step);
    state.smoothedAnchorAngularVelocity = Damp(state.smoothedAnchorAngularVelocity, turning, turnSmoothing, step);

    const float speed = Length(Flat(carrier.velocity));
    const auto [walking, sprinting] = carrier.speeds;
    const float speed01 = InverseLerp(standstill, std::max(walking, sprinting), speed);
    // At the default speeds, walking at 3.5 gives a `speed01` of 3.42 / 6.92, about 0.49. In the
    // air the gait aims for 0, and the bob dies away.
    const float gait = carrier.isGrounded ? SmoothStep(speed01) : 0;
    state.gaitWeight = Damp(state.gaitWeight, gait, gait > state.gaitWeight ? gaitRise : gaitFall, step);

    // `Sprint01` starts a little above walking speed, so plain walking has no share of it. With
    // the defaults it runs from 3.78 to 6.44, and a speed of 5.11 lies halfway.
    return {
        .AnchorVelocityLocal = state.smoothedAnchorVelocity,
        .AngularVelocityLocal = ClampComponents(state.smoothedAnchorAngularVelocity, settings.maxAngularVelocity),
        .PlayerVelocityWorld = carrier.velocity,
        .VelocityLocal = anchor.InverseDirection(carrier.velocity),
        .AccelerationLocal = ClampComponents(acceleration, AccelerationClamp),
        .Speed01 = speed01,
        .Sprint01 = InverseLerp(1.08f * walking, std::max(walking + 0.01f, 0.92f * sprinting), speed),
        .GaitWeight = state.gaitWeight,
        .IsGrounded = carrier.isGrounded,
    };
}

void HeldSway::AddIdleMotion(Offset& target, float movingWeight, float step) {
    // Advances even while the gait hides the breath, which therefore returns in mid-course rather
    // than from its beginning.
    idlePhase += FullTurn * settings.idleBreathFrequency * step;
    const double phase = idlePhase;
    const float weight = 1 - Clamp01(movingWeight);

    const Vec3 drift{std::sin(0.47 * phase), std::sin(phase), std::cos(0.73 * phase)};
    const Vec3 tilt{std::sin(0.84 * phase), std::cos(0.51 * phase), std::sin(0.62 * phase)};
    target.position += weight * settings.idleBreathPosition * drift;
    target.rotation += weight * settings.idleBreathRotation * tilt;
}

void HeldSway::AddGaitMotion(Offset& target, const MotionSample& sample, float step) {
    constexpr float faintest = 0.001f;
    if (sample.GaitWeight <= faintest) {
        // The phase is left as it is, so the next steps take up the cycle where it stopped.
        return;
    }

    const float frequency = Lerp(settings.walkGaitFrequency, settings.sprintGaitFrequency, sample.Sprint01);
    const float cadence = Lerp(0.72f, 1.18f, sample.Speed01);
    // Wrapping goes unseen because the waves below use the phase once or twice, which fits a full
    // turn exactly. A term with a fractional multiple would jump here.
    state.gaitPhase = Repeat(state.gaitPhase + FullTurn * frequency * cadence * step, FullTurn);

    // One cycle is two steps: the item swings from side to side once, and takes two footfalls.
    const float phase = state.gaitPhase;
    const float swing = std::sin(phase);
    const float bounce = std::sin(2 * phase - 0.35f);
    // The high power makes a short thud of each step: 1 at phase 0 and at half a turn, but only
    // 0.03 at 60 degrees.
    const float footfall = std::pow(std::abs(std::cos(phase)), 5.0f);

    const Vec3 bob{swing, 0.55f * (bounce - footfall) + 0.28f, std::cos(2 * phase + 0.3f)};
    // The 0.25 is about the mean of `0.75f * footfall`, so the pitch swings around level instead
    // of leaning one way.
    const Vec3 roll{0.75f * footfall - 0.3f * bounce - 0.25f, swing, -swing};
    target.position +=
        sample.GaitWeight * Lerp(settings.walkBobPosition, settings.sprintBobPosition, sample.Sprint01) * bob;
    target.rotation +=
        sample.GaitWeight * Lerp(settings.walkBobRotation, settings.sprintBobRotation, sample.Sprint01) * roll;
}

void HeldSway::AddLookLag(Offset& target, const Vec3& turning) const {
    // Without a sign, so that turning either way moves the item along -Z. A yaw of -100 and a
    // pitch of 40 make 100 + 26 = 126.
    const float haste = std::abs(turning.y) + 0.65f * std::abs(turning.x);
    target.position += settings.lookPositionLag * Vec3{-turning.y, turning.x, -haste};
    target.rotation += settings.lookRotationLag * Vec3{turning.x, -turning.y, -turning.y};
}

void HeldSway::AddMovementLag(Offset& target, const MotionSample& sample) const {
    // Motion along Z becomes pitch, motion along X yaw and roll, and Y is left out: (1, 0, 2)
    // gives (-2, 1, -1).
    const auto leanAgainst = [](const Vec3& motion) { return Vec3{-motion.z, motion.x, -motion.x}; };

    target.position -= sample.VelocityLocal * settings.movementVelocityLag;
    target.position -= sample.AccelerationLocal * settings.movementAccelerationLag;
    target.rotation += leanAgainst(sample.VelocityLocal) * settings.movementVelocityRotation;
    target.rotation += leanAgainst(sample.AccelerationLocal) * settings.movementAccelerationRotation;

    // What the anchor does that the body does not: the head's bob, and the arc of a turn.
    const Vec3 relative = ClampComponents(sample.AnchorVelocityLocal - sample.VelocityLocal, AnchorMotionClamp);
    target.position -= 0.55f * relative * settings.movementVelocityLag;
    target.rotation += Vec3{0.56f * relative.y, -0.16f * relative.x, 0.38f * relative.x};
}

void HeldSway::AddAirAndImpactMotion(Offset& target, const MotionSample& sample, float step) {
    constexpr float hardestFall = 12;
    constexpr float faintestJump = 0.2f;
    constexpr float hardestJump = 8;

    // Only a change of footing gives an impulse, and the first step after a reset has nothing to
    // compare with.
    if (state.previous && state.previous->isGrounded != sample.IsGrounded) {
        const float rise = sample.PlayerVelocityWorld.y;
        if (sample.IsGrounded) {
            // Taken from the frame before, since the velocity on landing may already have lost the
            // fall. A fall at 20 counts as 12.
            const float fall = std::clamp(-state.previous->velocity.y, 0.0f, hardestFall);
            state.landingSpring.velocity -= fall * settings.landingImpulse;
        } else if (rise > faintestJump) {
            state.jumpSpring.velocity -= std::min(rise, hardestJump) * settings.jumpImpulse;
        }
    }
    // Both springs run in every step, not only on impact, since this is also what brings them back
    // to 0.
    state.landingSpring.Follow(0, settings.impactSpringFrequency, settings.impactSpringDamping, step);
    state.jumpSpring.Follow(0, settings.impactSpringFrequency, settings.impactSpringDamping, step);

    float height = state.landingSpring.value + state.jumpSpring.value;
    if (!sample.IsGrounded) {
        height -= sample.VelocityLocal.y * settings.verticalVelocityLag;
    }
    // A dip and a lift both move the item along -Z: a height of -0.05 gives -0.008.
    target.position += Vec3{0, height, -0.16f * std::abs(height)};
    target.rotation.x += height * settings.impactPitchRotation;
}
