/*
 * Hands a scene's name to the loader and then looks once a frame until the loading has stopped,
 * either straight away or after unused assets have been released. Two components start these
 * sequences, one after a fixed wait and the other as soon as it is enabled.
 */
#include "game/menus/scene_loaders.h"

#include "game/names.h"
#include "services/store.h"

namespace {

constexpr double BootScreenSeconds = 5;

} // namespace

Sequence LoadSceneInBackground(SceneLoader* loader, std::string sceneName) {
    loader->LoadInBackground(sceneName);
    while (loader->IsLoading()) {
        co_await NextFrame();
    }
}

Sequence LoadSceneIntoFreedMemory(SceneLoader* loader, std::string sceneName) {
    loader->ReleaseUnusedAssets();
    co_await NextFrame();
    const Sequence load = LoadSceneInBackground(loader, std::move(sceneName));
    co_await load;
}

Sequence LoadMenu::SceneLoad() {
    co_await Seconds(BootScreenSeconds);
    const Sequence load = LoadSceneInBackground(&GetRuntime().GetLoader(), std::string(SceneName::Menu));
    co_await load;
}

void LoadGameplay::OnEnable() {
    auto& store = Service<Store>();
    // Written and saved before the load is started, so the mark does not depend on how the load
    // ends.
    store.SetInt(StoreKey::HasPlayed, 1);
    store.Save();
    StartSequence(LoadGameRoutine());
}

Sequence LoadGameplay::LoadGameRoutine() {
    return LoadSceneIntoFreedMemory(&GetRuntime().GetLoader(), std::string(SceneName::Gameplay));
}
