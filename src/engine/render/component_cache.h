#pragma once

#include "engine/core/ref.h"

#include <unordered_map>

/// What the renderer remembers about each component of one kind, for as long as that lives.
template <class Owner, class Memory> class ComponentCache {
public:
    /// Call it before each picture, or a new component could be taken for a dead one that lay at its address.
    void ForgetTheDead() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.owner; });
    }

    Memory& Of(const Owner& owner) {
        Entry& entry = entries[&owner];
        if (!entry.owner) {
            entry.owner = owner;
        }
        return entry.memory;
    }

private:
    struct Entry {
        Ref<const Owner> owner;
        Memory memory;
    };

    std::unordered_map<const Owner*, Entry> entries;
};
