#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"

/// Finds the running colliders by where they are. A change costs only a note: it is looked at by the next search.
class ColliderIndex {
public:
    struct Hit : Touch {
        Collider* collider = nullptr;
    };

    ColliderIndex();
    ColliderIndex(const ColliderIndex&) = delete;
    ColliderIndex& operator=(const ColliderIndex&) = delete;
    ~ColliderIndex();

    /// As of the last search.
    static const ColliderRecord& RecordOf(const Collider& collider) { return collider.record; }
    /// Part of a body that falls.
    static bool IsLoose(const Collider& collider);

    /// The collider is new, or has moved or changed.
    void Note(Collider& collider);
    void Remove(Collider& collider);
    void Refresh();

    std::span<Collider* const> Movers() const { return movers; }
    std::span<Collider* const> Listened() const { return listened; }

    /// Calls `visit`, which must change no collider, with each one that `box` may meet as it moves by `motion`.
    void ForEachNear(const Bounds& box, const Vec3& motion, const std::invocable<Collider&> auto& visit) {
        Search(box, motion, std::cref(visit));
    }

    /// The first solid collider that the sweep runs into. `admit` says which ones count, and may change the sweep's
    /// allowed overlap for each.
    std::optional<Hit> FirstHit(Sweep sweep, const std::predicate<const Collider&, Sweep&> auto& admit) {
        std::optional<Hit> first;
        ForEachNear(BoundsOf(sweep.capsule), sweep.direction * sweep.distance, [&](Collider& collider) {
            if (collider.isTrigger || !admit(collider, sweep)) {
                return;
            }
            const std::optional<Touch> touch = FirstTouch(sweep, collider.record.shape);
            if (touch && (!first || touch->distance < first->distance)) {
                first = {*touch, &collider};
                sweep.distance = touch->distance;
            }
        });
        return first;
    }

private:
    struct Tree;

    void Search(const Bounds& box, const Vec3& motion, const std::function<void(Collider&)>& visit);
    void Place(Collider& collider);
    void Classify(Collider& collider, const Collider* sibling);

    std::unique_ptr<Tree> tree;
    std::vector<Collider*> stale;
    std::vector<Collider*> movers;
    std::vector<Collider*> listened;
};
