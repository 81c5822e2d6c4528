/*
 * Names the interaction layer and registers the four scenes with the loader, each as a function
 * that makes its blueprint when called.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/boot_scene.h"
#include "content/scenes/gameplay/gameplay_scene.h"
#include "content/scenes/intro/intro_scene.h"
#include "content/scenes/menu/menu_scene.h"
#include "engine/scene/runtime.h"
#include "game/names.h"

namespace Content {

void RegisterScenes(Runtime& runtime) {
    runtime.Get<LayerNames>().Define(Layer::Interaction, std::string(Layer::InteractionName));

    SceneLoader& loader = runtime.GetLoader();
    // Boot is registered first, as the game begins with scene 0; it is handed the menu's function,
    // not a finished menu.
    loader.Register(std::string(SceneName::Boot), [] { return DrawBootScene(DrawMenuScene); });
    loader.Register(std::string(SceneName::Menu), DrawMenuScene);
    loader.Register(std::string(SceneName::Intro), [] { return std::make_shared<IntroScene>(); });
    loader.Register(std::string(SceneName::Gameplay), [] { return std::make_shared<GameplayScene>(); });
}

} // namespace Content
