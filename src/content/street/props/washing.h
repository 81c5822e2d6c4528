#pragma once

#include "content/street/kit/prop.h"

class ParticleSystem;

namespace Content {

struct WashingMachineProp {
    UseSpot use;
    /// Turns about its own Z axis.
    Ref<GameObject> drum;
    /// Stopped until it is played.
    Ref<ParticleSystem> steam;
};

/// Against a wall, 0.66 by 0.66, 0.92 high.
Prop<WashingMachineProp> WashingMachineUnit();

struct BasketProp {
    UseSpot use;
    /// Above the rim, where clothing appears.
    Ref<GameObject> spawnPoint;
};

/// Free-standing, 0.5 across.
Prop<BasketProp> ClothingBasket();

/// A bath with a shower and a half-drawn curtain, its long side against a wall: 1.7 by 0.78. The taps are at -X.
Prop<UseSpot> Shower();

struct ToiletProp {
    UseSpot use;
    /// What has come up through the bowl. Starts inactive.
    Ref<GameObject> filth;
};

/// Against a wall, 0.5 by 0.72.
Prop<ToiletProp> Toilet();

} // namespace Content
