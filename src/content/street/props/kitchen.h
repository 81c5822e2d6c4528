#pragma once

#include "content/street/props/leaf.h"

namespace Content {

/// The button, the door, the slot and the plate are siblings.
struct MicrowaveProp {
    UseSpot button;
    Leaf door;
    UseSpot slot;
    /// Turns about Y; an item laid at its origin stands on it.
    Ref<GameObject> plate;
    // These start inactive, and play from the start when activated.
    Ref<GameObject> light;
    Ref<GameObject> sparks;
    Ref<GameObject> explosion;
    Ref<GameObject> finalExplosion;
};

/// Stands on a counter with its back to the wall: 0.7 wide, 0.44 deep, 0.4 high. Leave 0.6 clear above the counter.
Prop<MicrowaveProp> Microwave();

struct KitchenTableProp {
    UseSpot use;
    /// On the cloth, where the newspaper is laid.
    Ref<GameObject> placePoint;
};

/// Free-standing and laid for supper, 1.4 by 0.9; with its chairs 1.4 by 1.7.
Prop<KitchenTableProp> KitchenTable();

} // namespace Content
