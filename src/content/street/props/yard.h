#pragma once

#include "content/street/kit/prop.h"

namespace Content {

/// The hole that the pool needs in the ground, and the paving that it brings to cover the hole's edge.
inline constexpr Vec3 PoolSize{7, 1.5f, 4};
inline constexpr float PoolSurround = 1.2f;

struct PoolProp {
    /// A net and a skimmer on a stand, on the paving half way along the +Z side.
    UseSpot use;
    /// The dirty water starts active, the clean inactive.
    Ref<GameObject> dirty;
    Ref<GameObject> clean;
};

/// Centred, with the ground at Y = 0. It has steps at -X, and at +X a ladder on the ladder layer.
Prop<PoolProp> Pool();

struct MailboxProp {
    UseSpot use;
    /// In the mouth of the box, where the newspaper appears.
    Ref<GameObject> spawnPoint;
};

/// On its post, open towards +Z.
Prop<MailboxProp> Mailbox();
/// Free-standing, 0.65 across.
Prop<UseSpot> Bin();
/// 3 across and 0.2 high. Hands over the deck, which turns about Y and has the colliders and a kinematic body.
Prop<Ref<GameObject>> Roundabout();

} // namespace Content
