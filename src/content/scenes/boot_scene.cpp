/*
 * Builds the first scene and uses its running time to prepare the next. The blueprint carries
 * `drawNext` until `Build` copies it into a `HeadStart` on the recorder, which waits briefly and
 * then gives it to a `Job`.
 */
#include "content/scenes/boot_scene.h"

#include "content/interface/boot_screen.h"
#include "content/scenes/lasting_services.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/job.h"
#include "game/menus/scene_loaders.h"

namespace Content {

namespace {

using Drawing = std::function<SceneLoader::Blueprint()>;

/// Long enough for the first picture to have had the processor to itself.
constexpr double HeadStartDelay = 0.5;

class HeadStart final : public Component {
public:
    Drawing draw;

private:
    void OnStart() override { StartSequence(Begin()); }

    Sequence Begin() {
        co_await Seconds(HeadStartDelay);
        job.emplace(draw);
    }

    // Empty until the delay is over. From then on it owns the job, which goes when this component
    // does.
    std::optional<Job<SceneLoader::Blueprint>> job;
};

class BootScene final : public SceneBlueprint {
public:
    explicit BootScene(Drawing next) : drawNext(std::move(next)) {}

    void Build(Runtime& runtime) const override {
        AddLastingServices(runtime);
        AddBootScreen(runtime.GetScene());

        GameObject& recorder = runtime.GetScene().Create("Recorder");
        recorder.Add<LoadMenu>();
        // Copied, not moved, because `Build` is const and the blueprint keeps its own.
        recorder.Add<HeadStart>().draw = drawNext;
        auto& mechanism = recorder.Add<AudioSource>();
        mechanism.clip = sounds->tapeIn;
        mechanism.playOnEnable = true;
    }

private:
    Drawing drawNext;
    // Fetched when the blueprint is made, ahead of `Build`, and held for as long as the blueprint
    // lasts.
    std::shared_ptr<const MenuSounds> sounds = Shared<MenuSounds>();
    /// For the screens that last from here on, made here rather than as they are.
    std::shared_ptr<const InterfaceSounds> interfaceSounds = Shared<InterfaceSounds>();
};

} // namespace

SceneLoader::Blueprint DrawBootScene(std::function<SceneLoader::Blueprint()> drawNext) {
    return std::make_shared<BootScene>(std::move(drawNext));
}

} // namespace Content
