#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/graphics/mesh.h"

namespace Content::Anatomy {

MeshPtr MakeEvilEyes();
/// Shuts and opens the animator's own object.
AnimatorControllerPtr MakeBlink();

} // namespace Content::Anatomy
