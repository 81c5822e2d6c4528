/*
 * Builds the scene behind the main menu: the menu itself, and an object whose theme starts with it
 * and loops. The sounds are fetched when the blueprint is made, so Build only hands them on.
 */
#include "content/scenes/menu_scene.h"

#include "content/interface/main_menu.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/job.h"

namespace Content {

namespace {

class MenuScene final : public SceneBlueprint {
public:
    void Build(Runtime& runtime) const override {
        Scene& scene = runtime.GetScene();
        AddMainMenu(scene, sounds->click);

        auto& theme = scene.Create("Theme").Add<AudioSource>();
        theme.clip = sounds->themeLoop;
        theme.loop = true;
        theme.playOnEnable = true;
    }

private:
    std::shared_ptr<const MenuSounds> sounds = Shared<MenuSounds>();
};

} // namespace

SceneLoader::Blueprint DrawMenuScene() {
    return std::make_shared<MenuScene>();
}

} // namespace Content
