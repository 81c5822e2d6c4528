#pragma once

#include "engine/scene/scene_loader.h"

namespace Content {

/// The main menu, over a porch light in the fog.
SceneLoader::Blueprint DrawMenuScene();

} // namespace Content
