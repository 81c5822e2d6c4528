#pragma once

#include "content/street/kit/prop.h"

#include <memory>

class Light;
struct Material;

namespace Content {

struct TelevisionProp {
    UseSpot use;
    /// Starts out showing `broken`.
    Ref<MeshRenderer> screen;
    std::shared_ptr<const Material> broken;
    std::shared_ptr<const Material> working;
};

/// On its stand against a wall, 1.1 wide and 0.55 deep.
Prop<TelevisionProp> Television();

struct FireplaceProp {
    UseSpot use;
    /// Flames, sparks and embers. Starts inactive.
    Ref<GameObject> fire;
    /// On an object of its own. Starts disabled.
    Ref<Light> light;
};

/// A brick chimney breast against a wall, 1.7 wide and 0.45 deep, with a hearth out to 0.8.
Prop<FireplaceProp> Fireplace(float ceilingHeight);

} // namespace Content
