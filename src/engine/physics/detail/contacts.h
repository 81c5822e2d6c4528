#pragma once

#include <vector>

class Collider;
class ColliderIndex;
class Physics;

/// Tells the `ContactListener`s what has begun and ceased to touch their colliders.
class Contacts {
public:
    Contacts(const Physics& owner, ColliderIndex& colliders) : physics(owner), index(colliders) {}

    void Step();
    void EndAllOf(const Collider& collider);

private:
    struct Contact {
        /// Its object hears of the contact.
        Collider* own = nullptr;
        Collider* other = nullptr;
        bool isTrigger = false;

        bool operator==(const Contact&) const = default;
    };

    void Look(Collider& own, Collider& other);
    void EndWhere(const auto& hasEnded);

    const Physics& physics;
    ColliderIndex& index;
    /// Those whose beginning has been told, and their end not yet.
    std::vector<Contact> lasting;
    std::vector<Contact> found;
};
