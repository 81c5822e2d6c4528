#pragma once

#include "content/street/kit/prop.h"

namespace Content {

enum class LeafKind : std::uint8_t { Door, SlidingDoor, Cupboard, Drawer };

/// How a leaf gets from shut, which is the identity as a local pose, to open. One of the two is zero.
struct Opening {
    LeafKind kind = LeafKind::Door;
    /// Degrees about its own Y axis, which is the hinge.
    float turn = 0;
    /// In its parent's space.
    Vec3 slide;
};

/// A door leaf or a drawer in the scene.
struct Leaf {
    /// On the interaction layer, with the renderer and the collider.
    Ref<GameObject> object;
    Ref<Collider> collider;
    Opening opening;
};

using Leaves = std::vector<Leaf>;

/// A leaf before it is in a scene. The model is measured from the hinge, which stands at `mount`; its first solid
/// is the collider, or else its whole extent.
struct LeafPlan {
    Model model;
    Transform mount;
    Opening opening;
    /// Moves with the model, and is seen only when the leaf is open.
    Model inside;
};

Leaf Hang(const Rig& rig, const LeafPlan& plan);

/// Furniture with doors or drawers. Put it in a room either `Working` or `Shut`.
struct Cabinet {
    Model body;
    std::vector<LeafPlan> leaves;
    /// What stands behind the doors.
    Model contents;
};

Prop<Leaves> Working(Cabinet cabinet);
/// With leaves that never open, and cost nothing.
Model Shut(const Cabinet& cabinet);

} // namespace Content
