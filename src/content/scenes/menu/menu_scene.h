#pragma once

#include "engine/scene/scene_loader.h"

namespace Content {

/// The main menu, over a porch light in the fog. All who ask at the same time get the same one.
SceneLoader::Blueprint DrawMenuScene();

} // namespace Content
