#pragma once

#include "engine/scene/scene_loader.h"

namespace Content {

/// The first scene: the makers' name, and the services that outlive it.
SceneLoader::Blueprint DrawBootScene();

} // namespace Content
