/*
 * Keeps the running colliders in a tree of bounding volumes, along with lists of those that move
 * and those that are listened to. `Note` only queues a collider; `Refresh` then measures, places
 * and classifies the queued ones, and every search begins with it. Searches share one node stack,
 * so a visitor must not start another search.
 */
#include "engine/physics/detail/collider_index.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/native.h"
#include "engine/physics/rigid_body.h"

namespace {

/// A collider that has moved once gets this much room, so that small moves leave the tree alone.
constexpr float Slack = 0.1f;
/// So many new colliders at once are a new scene, and worth a freshly balanced tree.
constexpr int NewcomersToRebalance = 100;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToNative(bounds.min), ToNative(bounds.max));
}

void SetMembership(std::vector<Collider*>& list, Collider& collider, bool& isMember, bool shouldBe) {
    // Flag and list change together, so a collider is never listed twice, and the list is searched
    // only when one really leaves.
    if (std::exchange(isMember, shouldBe) == shouldBe) {
        return;
    }
    if (shouldBe) {
        list.push_back(&collider);
    } else {
        std::erase(list, &collider);
    }
}

class Visitor final : public btDbvt::ICollide {
public:
    explicit Visitor(const std::function<void(Collider&)>& function) : visit(function) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

private:
    const std::function<void(Collider&)>& visit;
};

} // namespace

struct ColliderIndex::Tree {
    btDbvt volumes;
    btNodeStack stack;

    void Follow(const Bounds& box, const Vec3& motion, Visitor& visitor) {
        const float length = Length(motion);
        btVector3 inverse;
        std::array<unsigned, 3> isBackwards{};
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = motion[axis] == 0 ? BT_LARGE_FLOAT : length / motion[axis];
            isBackwards.at(axis) = inverse[axis] < 0 ? 1 : 0;
        }
        const btVector3 reach = ToNative(box.Size() / 2.0f);
        volumes.rayTestInternal(volumes.m_root, ToNative(box.Centre()), ToNative(box.Centre() + motion), inverse,
                                isBackwards.data(), length, -reach, reach, stack, visitor);
    }
};

ColliderIndex::ColliderIndex() : tree(std::make_unique<Tree>()) {}

ColliderIndex::~ColliderIndex() = default;

bool ColliderIndex::IsLoose(const Collider& collider) {
    return collider.record.body && !collider.record.body->isKinematic;
}

void ColliderIndex::Note(Collider& collider) {
    SetMembership(stale, collider, collider.record.isStale, true);
}

void ColliderIndex::Remove(Collider& collider) {
    ColliderRecord& record = collider.record;
    // The queue holds plain pointers, so a collider that goes before the next refresh has to leave
    // it too. The record is cleared last, because the flags and the leaf are needed until then.
    SetMembership(stale, collider, record.isStale, false);
    SetMembership(movers, collider, record.isMover, false);
    SetMembership(listened, collider, record.hasListener, false);
    if (record.leaf) {
        tree->volumes.remove(record.leaf);
    }
    record = {};
}

void ColliderIndex::Refresh() {
    const int leavesBefore = tree->volumes.m_leaves;
    const Collider* previous = nullptr;
    for (Collider* collider : stale) {
        collider->record.isStale = false;
        Place(*collider);
        // Only the collider just before it in the queue can serve as sibling: it has been
        // classified in this same pass, so its answers are fresh.
        Classify(*collider, previous && &previous->Object() == &collider->Object() ? previous : nullptr);
        previous = collider;
    }
    stale.clear();
    if (tree->volumes.m_leaves - leavesBefore > NewcomersToRebalance) {
        constexpr int SmallestSplit = 4;
        // This rebuilds the branches but keeps the leaves, so the `leaf` pointers in the records
        // stay good.
        tree->volumes.optimizeTopDown(SmallestSplit);
    }
}

void ColliderIndex::Place(Collider& collider) {
    ColliderRecord& record = collider.record;
    record.shape = collider.WorldShape();
    record.bounds = BoundsOf(record.shape);
    btDbvtVolume volume = VolumeOf(record.bounds);
    if (record.leaf) {
        // Does nothing while the new volume fits in the leaf's old one. A box from 0 to 1 that
        // moves by 0.05 gets a leaf from -0.05 to 1.15, and a second such move leaves the tree
        // untouched.
        tree->volumes.update(record.leaf, volume, Slack);
    } else {
        record.leaf = tree->volumes.insert(volume, &collider);
        record.isCharacter = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    }
}

/// One object may carry hundreds of colliders, and what holds for one `sibling` holds for them all.
void ColliderIndex::Classify(Collider& collider, const Collider* sibling) {
    ColliderRecord& record = collider.record;
    const GameObject& object = collider.Object();
    // Set before the movers are sorted out, since that test reads it.
    record.body = sibling ? sibling->record.body : collider.AttachedBody();
    SetMembership(movers, collider, record.isMover,
                  sibling ? sibling->record.isMover : record.body || object.GetInParents<CharacterController>());
    SetMembership(listened, collider, record.hasListener,
                  sibling ? sibling->record.hasListener : object.Get<ContactListener>() != nullptr);
}

void ColliderIndex::Search(const Bounds& box, const Vec3& motion, const std::function<void(Collider&)>& visit) {
    Refresh();
    Visitor visitor(visit);
    // Shapes count as touching a little before they meet, so the search must reach slightly beyond
    // the box.
    const Bounds padded = box.Padded(2 * TouchTolerance);
    if (Length(motion) <= ShortMotion) {
        tree->volumes.collideTVNoStackAlloc(tree->volumes.m_root, VolumeOf(Swept(padded, motion)), tree->stack,
                                            visitor);
    } else {
        tree->Follow(padded, motion, visitor);
    }
}
