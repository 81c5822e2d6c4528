/*
 * Ties the physics to the runtime's phases and answers the game's questions about space. The
 * physics phase steps the bodies and then the contacts; the animation phase shows the bodies
 * between their last two steps. Questions go to the shared index, which narrows them down by
 * bounds before the exact geometry decides.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/collider_index.h"
#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/simulation.h"

namespace {

bool IsOn(LayerMask layers, const Collider& collider) {
    return (layers & MaskOf(collider.Object().layer)) != 0;
}

} // namespace

// The simulation and the contacts keep references to the index, so it has to be declared ahead of
// both.
Physics::Physics(Runtime& runtime)
    : index(std::make_unique<ColliderIndex>()), simulation(std::make_unique<Simulation>(*this, *index)),
      contacts(std::make_unique<Contacts>(*this, *index)) {
    runtime.On(Phase::Physics).Add(lifetime, [this] { Step(); });
    runtime.On(Phase::Animation).Add(lifetime, [this, &clock = runtime.GetClock()] {
        simulation->Show(clock.FixedStepFraction());
    });
}

Physics::~Physics() = default;

void Physics::Step() {
    simulation->Step();
    contacts->Step();
}

std::optional<CastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                           LayerMask layers) const {
    // The direction may have any length but zero, as it is normalized: (0, -2, 0) with a distance
    // of 5 reaches 5 down, not 10.
    const Sweep sweep{{origin, origin, radius}, Normalized(direction), std::min(distance, Unlimited)};
    if (sweep.direction == Vec3{} || distance < 0) {
        return std::nullopt;
    }
    const auto hit = index->FirstHit(sweep, [&](const Collider& collider, Sweep&) { return IsOn(layers, collider); });
    if (!hit) {
        return std::nullopt;
    }
    return CastHit{hit->collider, hit->point, hit->normal, hit->distance, hit->triangleIndex};
}

std::vector<Collider*> Physics::OverlapCapsule(const Capsule& capsule, LayerMask layers) const {
    std::vector<Collider*> overlapping;
    index->ForEachNear(BoundsOf(capsule), {}, [&](Collider& collider) {
        // Overlapping bounds do not prove a hit; only a capsule that would have to move to get out
        // counts.
        if (!collider.isTrigger && IsOn(layers, collider) && WayOut(capsule, ColliderIndex::RecordOf(collider).shape)) {
            overlapping.push_back(&collider);
        }
    });
    return overlapping;
}

bool Physics::IsCharacterIn(const Collider& collider) const {
    // Wider than any character's skin.
    constexpr float Reach = 0.1f;
    // Asks the collider itself for its shape, while the characters' shapes come from their
    // records.
    const Shape shape = collider.WorldShape();
    bool isIn = false;
    index->ForEachNear(BoundsOf(shape).Padded(Reach), {}, [&](Collider& other) {
        const ColliderRecord& record = ColliderIndex::RecordOf(other);
        if (record.isCharacter && &other != &collider) {
            // The cast rests on isCharacter being set for character controllers alone. The skin is
            // the margin, so a character held off by just its skin still counts as in.
            const float skin = static_cast<const CharacterController&>(other).skinWidth;
            isIn = isIn || AreTouching(record.shape, shape, skin);
        }
    });
    return isIn;
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    // Keeps the table symmetric: for layers 2 and 5, entry 2 changes its bit for 5 and entry 5 its
    // bit for 2. The same layer twice merely repeats the change.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        LayerMask& ignored = ignoredLayers.at(layer);
        ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
    }
}
