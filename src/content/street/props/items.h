#pragma once

#include "content/street/kit/prop.h"

namespace Content {

enum class ItemKind : std::uint8_t {
    Lasagne,
    /// Has a skinned mesh whose blend shape 0 starts at 100, flat, and is fully swollen at 0.
    Popcorn,
    Fork,
    Mug,
    Can,
    BigBomb,
    Key,
    /// What the tutorial asks to be picked up.
    TeddyBear,
    TrashBag,
    Newspaper,
    Clothing,
};

/// Makes the rig's root the item: its looks, one box collider that is large enough to aim at, and the interaction
/// layer. It stands on its origin. Serves for prefabs too.
GameObject& MakeItem(const Rig& rig, ItemKind kind);

/// An item that lies somewhere from the start.
Prop<Ref<GameObject>> Item(ItemKind kind);

} // namespace Content
