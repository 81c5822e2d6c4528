#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/collider_index.h"

/// One move of a character controller, worked out without touching its object: up, then sideways, then down.
/// It leaves the contacts, the flags and the footing in the controller.
class CharacterMove {
public:
    CharacterMove(CharacterController& character, ColliderIndex& colliders, LayerMask collidesWith);

    void LeaveOverlaps();
    void Go(const Vec3& motion);
    Vec3 Position() const { return position; }

private:
    using Hit = ColliderIndex::Hit;

    /// A sideways motion, as what it meets bends it.
    struct Slide {
        /// Level. What is left of the motion.
        Vec3 rest;
        Vec3 wish = rest;
        Vec3 ground = Axis::Up;
        Vec3 lastWall;
    };

    void Rise(float distance);
    void Walk(const Vec3& motion);
    void Fall(float distance);

    std::optional<Hit> SlideOn(Slide& slide);
    void Deflect(Slide& slide, const Hit& hit);
    bool StepUp(const Vec3& stride);

    /// Goes until something is in the way, and leaves the rest in `motion`. Whatever lies within `lookAhead` beyond the
    /// end is gone up to as well.
    std::optional<Hit> Advance(Vec3& motion, float lookAhead = 0);
    bool IsSolid(const Collider& collider) const;
    /// With its skin.
    Capsule Body() const;

    bool IsGentle(const Vec3& normal) const { return normal.y >= gentleRise; }
    float SoleHeight() const;
    void FeelForGround();
    bool IsWithinStep(const Hit& hit) const;
    bool CanStandOn(const Hit& hit) const;
    void StandOn(const Hit& hit);
    void Report(const Hit& hit, const Vec3& direction);

    CharacterController& controller;
    ColliderIndex& index;
    LayerMask layers;
    /// The least upward part of a normal that is within the slope limit.
    float gentleRise;
    Vec3 position;
    /// It is walking, not jumping or falling: only then does it take steps.
    bool hasFooting;
    /// Of what it last stood on. A step is measured from there.
    float groundHeight = 0;
    /// By sliding up slopes.
    float climbed = 0;
};
