#include "content/scenes/boot_scene.h"

#include "content/interface/boot_screen.h"
#include "content/scenes/lasting_services.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/job.h"
#include "game/menus/scene_loaders.h"

namespace Content {

namespace {

class BootScene final : public SceneBlueprint {
public:
    void Build(Runtime& runtime) const override {
        AddLastingServices(runtime);
        AddBootScreen(runtime.GetScene());

        GameObject& recorder = runtime.GetScene().Create("Recorder");
        recorder.Add<LoadMenu>();
        auto& mechanism = recorder.Add<AudioSource>();
        mechanism.clip = sounds->tapeIn;
        mechanism.playOnEnable = true;
    }

private:
    std::shared_ptr<const MenuSounds> sounds = Shared<MenuSounds>();
};

} // namespace

SceneLoader::Blueprint DrawBootScene() {
    return std::make_shared<BootScene>();
}

} // namespace Content
