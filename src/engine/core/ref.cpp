/*
 * Manages the pulse that a referent shares with its references: made at first need, deleted by its
 * last holder.
 */
#include "engine/core/ref.h"

#include <stdexcept>

Referent::Pulse& Referent::Share() const {
    if (!pulse) {
        pulse = new Pulse;
    }
    return *pulse;
}

void Referent::Release(Pulse* held) {
    if (--held->holders == 0) {
        delete held;
    }
}

void ThrowUnsetReference() {
    throw std::logic_error("A reference was followed that is not set, or whose target has been destroyed");
}
