/*
 * Runs a small Bullet world around the bodies that are awake. Each Step refreshes the index, lets
 * every body take over the game's changes, admits the fixed colliders near the awake ones, and
 * then runs Bullet in slices before the results are copied out. A fixture once admitted stays
 * until Forget drops it, and is made afresh when a body next comes near.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/detail/collider_index.h"
#include "engine/physics/detail/simulated_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <unordered_map>

namespace {

/// Things the size of a mug sink into the floor and rattle in steps as long as the game's.
constexpr int SlicesPerStep = 2;
constexpr float GroundFriction = 0.8f;

/// A collider without a body, in Bullet's world for as long as this lives.
class Fixture {
public:
    // Without a shape it stays out of the world but keeps its place in the map, so an empty mesh
    // is not tried again at every step.
    Fixture(btCollisionWorld& nativeWorld, const Collider& collider, const Physics& physics)
        : world(nativeWorld), native(MakeNativeShape(ColliderIndex::RecordOf(collider).shape)) {
        if (!native.shape) {
            return;
        }
        const int layer = collider.Object().layer;
        object.setCollisionShape(native.shape.get());
        object.setWorldTransform(native.pose);
        object.setFriction(GroundFriction);
        // Bullet skips a pair when neither side is active, so a sleeping body costs nothing here.
        object.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&object, static_cast<int>(MaskOf(layer)),
                                 static_cast<int>(physics.CollisionMaskOf(layer)));
    }
    // The world keeps the address of `object`, so a fixture must stay where it was made; the nodes
    // of an unordered_map do.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture() {
        if (native.shape) {
            world.removeCollisionObject(&object);
        }
    }

private:
    btCollisionWorld& world;
    NativeShape native;
    btCollisionObject object;
};

/// Pairs only what the layers allow, and only where one of the two falls.
class PairFilter final : public btOverlapFilterCallback {
public:
    // Replaces Bullet's own test of groups and masks. One direction is enough, since
    // Physics::SetLayersCollide changes both.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 &&
               (Falls(*first) || Falls(*second));
    }

private:
    static bool Falls(const btBroadphaseProxy& proxy) {
        return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticOrKinematicObject();
    }
};

/// Bullet's own pools are sized for thousands of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    // Not a limit: Bullet takes from the heap what the pool cannot hold.
    constexpr int PoolSize = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return pools;
}

} // namespace

// The order matters. Each member is built from those above it, and the fixtures, being last, go
// first and can still take themselves out of `dynamics`.
struct Simulation::World {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::unordered_map<const Collider*, Fixture> fixtures;
};

Simulation::Simulation(const Physics& owner, ColliderIndex& colliders)
    : physics(owner), index(colliders), world(std::make_unique<World>()) {
    world->dynamics.getPairCache()->setOverlapFilterCallback(&world->filter);
    // Without this, whatever sinks in at all is thrown out again with a bounce.
    world->dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.002f;
    world->dynamics.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

// Defaulted here, where World and SimulatedBody are complete. The bodies are declared after the
// world and so leave it before it goes.
Simulation::~Simulation() = default;

void Simulation::Add(RigidBody& body) {
    // Nothing enters Bullet yet; the next Step builds the body.
    bodies.push_back(std::make_unique<SimulatedBody>(body, world->dynamics));
}

void Simulation::Remove(const RigidBody& body) {
    std::erase_if(bodies, [&](const auto& simulated) { return &simulated->Body() == &body; });
}

void Simulation::Rebuild(const RigidBody* body) {
    if (!body) {
        return;
    }
    for (const auto& simulated : bodies) {
        if (&simulated->Body() == body) {
            simulated->Dismantle();
        }
    }
}

void Simulation::Forget(const Collider& collider) {
    constexpr float RestingDistance = 0.1f;
    const ColliderRecord& record = ColliderIndex::RecordOf(collider);
    // Comes before the early return, so that no fixture is left standing at the old place.
    world->fixtures.erase(&collider);
    // A stale record's place has been left before, and loose bodies wake each other as they move.
    if (record.isStale || record.isCharacter || collider.isTrigger ||
        (collider.IsRunning() && ColliderIndex::IsLoose(collider))) {
        return;
    }
    for (const auto& body : bodies) {
        body->WakeIfNear(record.bounds.Padded(RestingDistance));
    }
}

// The index comes first because bodies are assembled from its records. Fixtures are admitted once
// BeginStep has built or woken the body, but before Bullet runs, or the body would fall through
// them.
void Simulation::Step() {
    index.Refresh();
    for (const auto& body : bodies) {
        body->BeginStep(index, physics.CollisionMaskOf(body->Body().Object().layer));
        if (body->IsAwake()) {
            AdmitAround(*body);
        }
    }

    const bool isAnyAwake = std::ranges::any_of(bodies, &SimulatedBody::IsAwake);
    // With two slices the progress is 0.5 and then 1. When all are asleep Bullet is left out, but
    // EndStep still runs and clears the pending forces.
    for (int slice = 1; isAnyAwake && slice <= SlicesPerStep; ++slice) {
        for (const auto& body : bodies) {
            body->BeginSlice(static_cast<float>(slice) / SlicesPerStep);
        }
        // With 0 substeps Bullet takes the given time as a single step instead of cutting it into
        // its own.
        world->dynamics.stepSimulation(Clock::FixedStep / SlicesPerStep, 0);
        for (const auto& body : bodies) {
            body->EndSlice(index);
        }
    }
    std::ranges::for_each(bodies, &SimulatedBody::EndStep);
}

void Simulation::Show(float fraction) {
    for (const auto& body : bodies) {
        body->Show(fraction);
    }
}

void Simulation::AdmitAround(const SimulatedBody& body) {
    index.ForEachNear(body.Reach(), {}, [this](const Collider& collider) {
        const ColliderRecord& record = ColliderIndex::RecordOf(collider);
        if (!collider.isTrigger && !record.body && !record.isCharacter) {
            // Builds a fixture only if the collider has none, so asking again at each step is
            // cheap. Colliders that belong to a body are left to its SimulatedBody.
            world->fixtures.try_emplace(&collider, world->dynamics, collider, physics);
        }
    });
}
