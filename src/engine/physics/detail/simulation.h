#pragma once

#include <memory>
#include <vector>

class Collider;
class ColliderIndex;
class Physics;
class RigidBody;
class SimulatedBody;

/// Moves the rigid bodies. Of the scene's thousands of fixed colliders Bullet is given only those that a body has come
/// near, and it runs only while a body is awake.
class Simulation {
public:
    Simulation(const Physics& owner, ColliderIndex& colliders);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    /// One of the body's colliders has changed or gone. `body` is only compared, and may be null.
    void Rebuild(const RigidBody* body);
    /// The collider is no longer where it was: whatever rested on it wakes.
    void Forget(const Collider& collider);

    void Step();
    /// Puts the bodies' objects this far from the last step but one to the last.
    void Show(float fraction);

private:
    struct World;

    void AdmitAround(const SimulatedBody& body);

    const Physics& physics;
    ColliderIndex& index;
    std::unique_ptr<World> world;
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
};
