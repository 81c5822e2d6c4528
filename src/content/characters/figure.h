#pragma once

#include "content/characters/skeleton.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/mesh.h"

namespace Content::Anatomy {

/// All that is shared by every showing of one character.
struct Figure {
    Skeleton skeleton{Physique{}};
    MeshPtr mesh;
    AnimatorControllerPtr moves;
    /// How far the head leans over while it follows somebody.
    float tilt = 0;
};

} // namespace Content::Anatomy
