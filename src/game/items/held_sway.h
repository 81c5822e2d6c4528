#pragma once

#include "engine/core/transform.h"
#include "game/items/sway_settings.h"

#include <optional>

/// The motion of an item in the hand: it breathes, bobs with the gait, trails behind turns and dips on landing.
/// It knows no objects: it is told how the carrier moves, and answers with an offset from the hold pose.
class HeldSway {
public:
    /// Metres and degrees, along the anchor's axes.
    struct Offset {
        Vec3 position;
        Vec3 rotation;
    };

    /// Metres a second.
    struct Speeds {
        float walking = 3.5f;
        float sprinting = 7;
    };

    /// Whoever holds the item, in one frame.
    struct Carrier {
        Transform anchor;
        /// In the world.
        Vec3 velocity;
        bool isGrounded = true;
        Speeds speeds;
    };

    static constexpr Vec3 AnchorMotionClamp{10, 10, 10};
    static constexpr Vec3 AccelerationClamp{28, 28, 28};

    explicit HeldSway(const SwaySettings& tuning) : settings(tuning) {}

    /// Back to rest. Only the breath goes on from where it was.
    void ResetHeldMotionState() { state = {}; }
    /// The next step measures the carrier's motion from here.
    void StoreHeldFrame(const Carrier& carrier) { state.previous = carrier; }
    /// The small shudder with which an item arrives in the hand.
    void AddPickupSettleImpulse();

    /// `step` is above 0.
    Offset Advance(const Carrier& carrier, float step);

    /// Along the anchor's axes.
    Vec3 SmoothedAnchorVelocity() const { return state.smoothedAnchorVelocity; }

private:
    /// A damped spring, solved implicitly so that no step is too long for it.
    template <class T> struct Spring {
        T value{};
        T velocity{};

        void Follow(const T& target, float frequency, float damping, float step);
    };

    struct MotionSample {
        Vec3 AnchorVelocityLocal;
        Vec3 AngularVelocityLocal;
        Vec3 PlayerVelocityWorld;
        Vec3 VelocityLocal;
        Vec3 AccelerationLocal;
        float Speed01 = 0;
        float Sprint01 = 0;
        float GaitWeight = 0;
        bool IsGrounded = true;
    };

    struct State {
        std::optional<Carrier> previous;
        Spring<Vec3> heldPosition;
        Spring<Vec3> heldRotation;
        Spring<float> landingSpring;
        Spring<float> jumpSpring;
        Vec3 smoothedAnchorVelocity;
        Vec3 smoothedAnchorAngularVelocity;
        float heldMotionBlend = 0;
        float gaitPhase = 0;
        float gaitWeight = 0;
    };

    MotionSample BuildMotionSample(const Carrier& carrier, float step);
    void AddIdleMotion(Offset& target, float movingWeight, float step);
    void AddGaitMotion(Offset& target, const MotionSample& sample, float step);
    void AddLookLag(Offset& target, const Vec3& turning) const;
    void AddMovementLag(Offset& target, const MotionSample& sample) const;
    void AddAirAndImpactMotion(Offset& target, const MotionSample& sample, float step);

    const SwaySettings& settings;
    State state;
    /// Never wrapped, since the breath is made of waves that do not repeat together.
    double idlePhase = 0;
};
