#pragma once

#include "engine/core/maths.h"

/// How a held item sways. Positions are in metres and rotations in degrees, along the hold anchor's axes.
struct SwaySettings {
    bool heldMotionEnabled = true;
    /// Scales everything, before the two limits apply.
    float heldMotionIntensity = 1;
    Vec3 heldMaxPositionOffset{0.075f, 0.065f, 0.1f};
    Vec3 heldMaxRotationOffset{7, 8, 9};

    // The springs that follow the sum of the motions: hertz, and damping ratios.
    float heldPositionSpringFrequency = 9;
    float heldPositionSpringDamping = 0.72f;
    float heldRotationSpringFrequency = 8;
    float heldRotationSpringDamping = 0.66f;
    float heldBlendInSpeed = 9;

    float walkGaitFrequency = 1.45f;
    float sprintGaitFrequency = 2.45f;
    Vec3 walkBobPosition{0.014f, 0.02f, 0.01f};
    Vec3 sprintBobPosition{0.026f, 0.036f, 0.019f};
    Vec3 walkBobRotation{1.15f, 1, 1.65f};
    Vec3 sprintBobRotation{2.1f, 1.75f, 3};

    // For each unit of the player's velocity and acceleration.
    Vec3 movementVelocityLag{0.009f, 0.011f, 0.014f};
    Vec3 movementVelocityRotation{0.4f, 0.22f, 0.52f};
    Vec3 movementAccelerationLag{0.0012f, 0.001f, 0.0015f};
    Vec3 movementAccelerationRotation{0.023f, 0.015f, 0.029f};

    // For each degree a second at which the view turns.
    Vec3 lookPositionLag{0.00034f, 0.00028f, 0.00007f};
    Vec3 lookRotationLag{0.011f, 0.008f, 0.015f};
    Vec3 maxAngularVelocity{500, 700, 500};

    Vec3 idleBreathPosition{0.0012f, 0.003f, 0.001f};
    Vec3 idleBreathRotation{0.14f, 0.06f, 0.11f};
    float idleBreathFrequency = 0.2f;

    // For each metre a second of rising or falling.
    float verticalVelocityLag = 0.01f;
    float jumpImpulse = 0.01f;
    float landingImpulse = 0.016f;
    float impactSpringFrequency = 5.5f;
    float impactSpringDamping = 0.58f;
    /// Degrees of pitch for each metre by which an impact moves the item.
    float impactPitchRotation = 105;
};
