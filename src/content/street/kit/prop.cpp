/*
 * Puts a prop's moving parts into the scene as children of the rig's object. A rig holds just
 * references, so the object and the materials must outlive it.
 */
#include "content/street/kit/prop.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/names.h"

namespace Content {

Rig Rig::Child(std::string name, const Transform& pose) const {
    return {Anchor(std::move(name), pose), materials};
}

GameObject& Rig::Anchor(std::string name, const Transform& pose) const {
    return root.AddChild(std::move(name), pose);
}

GameObject& Rig::Part(std::string name, const Model& model, const Transform& pose) const {
    const Rig part = Child(std::move(name), pose);
    part.Show(model);
    return part.root;
}

UseSpot Rig::Usable(std::string name, const Bounds& box) const {
    constexpr float MarkerLift = 0.1f;
    constexpr float HighestMarker = 1.5f;
    const Vec3 centre = box.Centre();
    // The marker sits 0.1 above the box but no higher than 1.5, unless the box's centre is higher
    // still. A top at 0.8 gives 0.9, a wardrobe from 0 to 2 gives 1.5, and a cupboard from 1.6 to
    // 2.2 gives 1.9.
    const float markerHeight = std::min(box.max.y + MarkerLift, std::max(HighestMarker, centre.y));

    const Rig spot = Child(std::move(name), {centre});
    spot.root.layer = Layer::Interaction;
    // The new object stands at the box's centre, so its collider is measured from zero.
    return {spot.root, spot.Collide(Bounds::Around({}, box.Size())),
            Anchor("Marker Place", {{centre.x, markerHeight, centre.z}})};
}

MeshRenderer& Rig::Show(const Model& model) const {
    return root.Add<MeshRenderer>(MakeMesh(model.ToMesh(materials)));
}

Collider& Rig::Collide(const Bounds& box) const {
    return root.Add<BoxCollider>(box);
}

} // namespace Content
