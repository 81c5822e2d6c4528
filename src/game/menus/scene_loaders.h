#pragma once

#include "engine/scene/component.h"

/// Loads the scene in the background. It ends with the scene that it runs in, or when the load has failed.
Sequence LoadSceneInBackground(SceneLoader* loader, std::string sceneName);
/// The same, but first frees what earlier scenes have left and lets a frame pass.
Sequence LoadSceneIntoFreedMemory(SceneLoader* loader, std::string sceneName);

/// Leaves the boot screen up for a while, then brings the menu.
class LoadMenu final : public Component {
private:
    void OnStart() override { StartSequence(SceneLoad()); }
    Sequence SceneLoad();
};

/// Enabling it ends the intro: the game counts as played, and the first night is loaded.
class LoadGameplay final : public Component {
private:
    void OnEnable() override;
    Sequence LoadGameRoutine();
};
