#pragma once

#include "content/street/kit/model.h"
#include "engine/scene/game_object.h"

class Collider;
class MeshRenderer;

namespace Content {

/// Somewhere the player can aim at and use.
struct UseSpot {
    /// On the interaction layer, with the collider. The game's component goes here.
    Ref<GameObject> object;
    Ref<Collider> collider;
    /// An empty object where a guidance marker belongs.
    Ref<GameObject> marker;
};

/// Puts moving parts into the scene, under one object and measured from it.
class Rig {
public:
    Rig(GameObject& object, const Materials& palette) : root(object), materials(palette) {}

    GameObject& Root() const { return root; }
    const Materials& GetMaterials() const { return materials; }

    /// A rig for a new, empty child.
    Rig Child(std::string name, const Transform& pose = {}) const;
    /// A new, empty child.
    GameObject& Anchor(std::string name, const Transform& pose) const;
    /// A new child that shows `model`.
    GameObject& Part(std::string name, const Model& model, const Transform& pose = {}) const;
    /// A new child that makes `box` usable, with its marker just above.
    UseSpot Usable(std::string name, const Bounds& box) const;

    /// Shows `model` on the root itself. Its solids and lamps are left out.
    MeshRenderer& Show(const Model& model) const;
    /// Gives the root a box collider.
    Collider& Collide(const Bounds& box) const;

private:
    GameObject& root;
    const Materials& materials;
};

/// Something that the game brings to life. Like a model it can be made on any thread and kept across reloads.
template <class Handles> struct Prop {
    /// What never moves: merged and baked with the rest of the street.
    Model body;
    /// Adds the rest to a scene, under an object that stands where the body does, and hands it over.
    std::function<Handles(const Rig&)> assemble;
};

} // namespace Content
