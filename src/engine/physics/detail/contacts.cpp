/*
 * Compares the pairs that touch now with those already announced, and tells listeners of the
 * difference. `Step` gathers the present pairs in `found` before it calls any listener, then
 * announces the new ones and ends the missing ones. A pair is seen from its `own` side, so two
 * listening objects hear of each other through separate contacts.
 */
#include "engine/physics/detail/contacts.h"

#include "engine/physics/detail/collider_index.h"
#include "engine/physics/physics.h"

namespace {

/// Solid things never quite meet: a character keeps its skin's width away.
constexpr float SolidMargin = 0.04f;

void Tell(const Collider& own, void (ContactListener::*news)(Collider&), Collider& other) {
    const GameObject& object = own.Object();
    // NOLINTNEXTLINE(modernize-loop-convert): a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* listener = dynamic_cast<ContactListener*>(object.Components()[i].get())) {
            Contained([&] { (listener->*news)(other); });
        }
    }
}

bool Holds(const auto& list, const auto& item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

/// A listener may end other contacts, so the search starts again after each one.
void Contacts::EndWhere(const auto& hasEnded) {
    for (auto next = std::ranges::find_if(lasting, hasEnded); next != lasting.end();
         next = std::ranges::find_if(lasting, hasEnded)) {
        const Contact ended = *next;
        // Taken off the list before the listener hears of it, so that a listener that ends more
        // contacts cannot end this one twice. Solid contacts end silently.
        lasting.erase(next);
        if (ended.isTrigger) {
            Tell(*ended.own, &ContactListener::OnTriggerExit, *ended.other);
        }
    }
}

void Contacts::Step() {
    // With nothing left stale, the searches below cannot alter the list of listened colliders
    // while it is walked.
    index.Refresh();
    found.clear();
    for (Collider* own : index.Listened()) {
        if (const ColliderRecord& record = ColliderIndex::RecordOf(*own); record.isMover) {
            index.ForEachNear(record.bounds.Padded(SolidMargin), {}, [&](Collider& other) { Look(*own, other); });
        } else {
            // A collider that stays put needs to be held only against the movers.
            std::ranges::for_each(index.Movers(), [&](Collider* mover) { Look(*own, *mover); });
        }
    }

    // Beginnings first, so that whoever crosses from one trigger into the next is never in neither.
    for (const Contact& contact : found) {
        // A listener called earlier in this loop may have stopped either collider.
        if (contact.own->IsRunning() && contact.other->IsRunning() && !Holds(lasting, contact)) {
            // Listed before it is told, so that if the listener ends the contact at once, the exit
            // still follows.
            lasting.push_back(contact);
            Tell(*contact.own,
                 contact.isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter,
                 *contact.other);
        }
    }
    EndWhere([this](const Contact& contact) { return !Holds(found, contact); });
}

void Contacts::EndAllOf(const Collider& collider) {
    EndWhere([&](const Contact& contact) { return contact.own == &collider || contact.other == &collider; });
}

void Contacts::Look(Collider& own, Collider& other) {
    const ColliderRecord& first = ColliderIndex::RecordOf(own);
    const ColliderRecord& second = ColliderIndex::RecordOf(other);
    const bool isTrigger = own.isTrigger || other.isTrigger;
    const float margin = isTrigger ? 0 : SolidMargin;
    if (first.bounds.Padded(margin).Overlaps(second.bounds) && &own.Object() != &other.Object() &&
        physics.LayersCollide(own.Object().layer, other.Object().layer) &&
        AreTouching(first.shape, second.shape, margin)) {
        // The trigger flag is part of the comparison: a collider that becomes a trigger while
        // touching ends its solid contact and enters anew.
        found.push_back({&own, &other, isTrigger});
    }
}
