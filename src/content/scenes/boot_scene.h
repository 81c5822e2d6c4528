#pragma once

#include "engine/scene/scene_loader.h"

namespace Content {

/// The first scene: the makers' name, and the services that outlive it. Meanwhile it calls `drawNext` on another thread
/// and holds on to the result, so that the next scene is ready when its turn comes.
SceneLoader::Blueprint DrawBootScene(std::function<SceneLoader::Blueprint()> drawNext);

} // namespace Content
