#pragma once

#include "engine/navigation/navigation.h"

/// Walks its object over the navigation mesh, after the frame's updates. It never turns the object. A path is found
/// within the call that asks for it, so none is ever pending, and is found again when an obstacle changes the mesh.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 30;
    float stoppingDistance = 0;
    /// How far the object is above the ground.
    float baseOffset = 0;
    /// A stopped agent brakes, and keeps its path.
    bool isStopped = false;

    /// Running, with the mesh under its feet. A position written to the object is honoured.
    bool IsOnNavMesh() const;
    /// Puts the object at the place of the mesh under `position`, which is where the *object* should be: `baseOffset`
    /// is taken off first. A point on the ground is found too. False, and nothing changes, with no mesh near.
    /// The path is dropped.
    bool Warp(const Vec3& position);
    /// Slides along the mesh's edges. Nothing happens off the mesh.
    void Move(const Vec3& displacement);

    /// `target` is on the ground. False, and the agent has no path, when it or the target is off the mesh.
    bool SetDestination(const Vec3& target);
    void ResetPath();
    /// It keeps its path when it has arrived.
    bool HasPath() const { return path.status != PathStatus::Invalid; }
    PathStatus GetPathStatus() const { return path.status; }
    /// The mesh has changed since the path was found.
    bool IsPathStale() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(const Vec3& metresPerSecond) { velocity = metresPerSecond; }
    /// Level, towards the path's next corner. Zero when stopped, arrived or without a path.
    Vec3 DesiredVelocity() const;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    const TiledMesh& Ground() const;
    void FindPath();
    bool HasStrayed() const;
    void Advance(float delta);
    void FollowPath(float distance);
    void StandAt(const Vec3& ground);
    Vec3 Feet() const { return Object().Position() - Axis::Up * baseOffset; }

    Vec3 destination;
    Vec3 velocity;
    NavPath path;
    std::size_t nextCorner = 1;
    /// Where the path was last followed to.
    Vec3 placeOnPath;
    std::uint32_t meshRevision = 0;
};
