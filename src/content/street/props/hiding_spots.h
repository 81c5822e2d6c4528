#pragma once

#include "content/street/kit/prop.h"

// Sizes are width (X) by depth (Z) by height.

namespace Content {

struct HidingSpot {
    UseSpot use;
    /// An empty object inside, looking out: the hide camera goes here, with a near plane of 0.05 or less.
    Ref<GameObject> eye;
};

/// Against a wall, 1.2 by 0.65 by 2.05, with louvred doors.
Prop<HidingSpot> Wardrobe(const Finish& wood);
/// The same size, painted and full of coats.
Prop<HidingSpot> HallCloset();
/// Head against a wall, 1.5 by 2.1. The view from under it is towards +Z.
Prop<HidingSpot> HidingBed(const Finish& wood, const Finish& cover);
/// Against a wall, 0.9 by 0.55 by 1.95.
Prop<HidingSpot> Locker();
/// Free-standing, 2.6 by 2.2 by 2.7, with its door towards +Z.
Prop<HidingSpot> Shed();
/// Free-standing, 2.4 by 1.5 by 1.8, hollow, with the view towards +Z.
Prop<HidingSpot> HidingHedge();

} // namespace Content
