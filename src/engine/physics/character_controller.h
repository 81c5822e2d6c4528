#pragma once

#include "engine/physics/collider.h"

/// Where the last move met something.
struct CollisionFlags {
    bool sides = false;
    bool above = false;
    /// Something to stand on.
    bool below = false;
};

/// Good until the end of the frame.
struct ControllerHit {
    Collider* collider = nullptr;
    /// The collider's body, if it has one.
    RigidBody* body = nullptr;
    Vec3 point;
    Vec3 normal;
    /// Of the part of the move that met the collider: sideways, up or down. A unit vector.
    Vec3 moveDirection;
};

/// An upright capsule that slides along what it meets, walks up steps and slopes, and passes through nothing at any
/// speed. It moves only when told to, from wherever its object is, and takes no notice of the object's scale.
class CharacterController final : public Collider {
public:
    // These may change at any time.
    Vec3 centre{0, 0.85f, 0};
    float radius = 0.3f;
    float height = 1.7f;
    /// The gap that it keeps to everything, the floor too.
    float skinWidth = 0.02f;
    /// Degrees. Steeper ground is a wall, and it slides down it.
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    /// A shorter move goes nowhere.
    float minMoveDistance = 0;
    /// A move first leaves whatever the capsule is stuck in.
    bool enableOverlapRecovery = true;

    /// For each contact of a move, in order, once the object stands in its new place.
    Event<const ControllerHit&> onHit;

    /// Does nothing while disabled.
    CollisionFlags Move(const Vec3& motion);
    /// Tells `onHit` what a move would meet, and changes nothing.
    void Probe(const Vec3& motion);

    CollisionFlags Flags() const { return flags; }
    bool IsGrounded() const { return flags.below; }
    /// What the last move really covered, over the frame's length. A frame of no length leaves it as it was.
    Vec3 Velocity() const { return velocity; }

    Shape WorldShape() const override;

private:
    friend class CharacterMove;

    /// Kept by the frame, because a game makes many small moves in one, of which only some end on the ground.
    struct Footing {
        std::uint64_t frame = 0;
        bool hasStood = false;
        bool stoodInLastFrame = false;
    };

    Capsule CapsuleAt(const Vec3& position) const;
    void RaiseHits();

    CollisionFlags flags;
    Vec3 velocity;
    Footing footing;
    std::vector<ControllerHit> hits;
};
