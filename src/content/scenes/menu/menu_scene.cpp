/*
 * Makes everything the menu needs while the blueprint is constructed, so that Build only has to
 * place it in the scene. The house and garden come from the porch set, planned and baked once and
 * then assembled under one root. The theme is the exception: its maker is handed to a component
 * that runs it after the scene has started. The camera, the porch light and the watcher are wired
 * to a Vigil, which moves them from then on.
 */
#include "content/scenes/menu/menu_scene.h"

#include "content/characters/characters.h"
#include "content/interface/main_menu.h"
#include "content/interface/widgets.h"
#include "content/materials/materials.h"
#include "content/scenes/menu/porch_set.h"
#include "content/scenes/menu/vigil.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/job.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light_baker.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/runtime.h"

namespace Content {

namespace {

// In degrees, and the least the picture is given: Vigil widens it on a narrow screen.
constexpr float FieldOfView = 44;

// Seven a second, each lasting 0.7 seconds, keep about five in the air. They leave in all
// directions from a small box around the lantern, and fade rather than vanish.
const ParticleSettings Moths{.blend = Blend::Additive,
                             .emission = 1.5f,
                             .rate = 7,
                             .area = Vec3(0.6f),
                             .spread = 180,
                             .speed = 0.5f,
                             .lifetime = 0.7f,
                             .startSize = 0.035f,
                             .endSize = 0.03f,
                             .startColor = {1, 0.85f, 0.6f, 1},
                             .endColor = {1, 0.85f, 0.6f, 0.3f}};

/// A blacker night than the street's, so that the porch light and the lettering are all there is.
void Darken(Environment& environment) {
    environment.fogColor = {0.075f, 0.11f, 0.15f, 1};
    environment.fogDensity = 0.04f;
    environment.sky->zenith = {0.025f, 0.04f, 0.07f, 1};
    // The same colour as the fog, so that the distance melts into the sky without an edge.
    environment.sky->horizon = environment.fogColor;
    environment.sky->light = {0.17f, 0.23f, 0.32f, 1};
    // Comes last, so that it works from the sky's new colours.
    environment.RefreshLighting();
}

/// Makes the theme on another thread as the menu opens, and loops it from then on: it begins a moment after the menu.
class ThemeMaker final : public Component {
public:
    // Must be set before the component starts, as OnStart hands it straight to the job.
    ClipMaker make;

private:
    void OnStart() override { making = InBackground(make); }

    void OnUpdate() override {
        // Asked each frame rather than waited for, so the menu never stalls on the theme. Dropping
        // the job afterwards makes sure that it is collected just once.
        if (making && GetRuntime().IsReady(*making)) {
            PlayLoop(Object().Get<AudioSource>(), making->Collect());
            making.reset();
        }
    }

    std::unique_ptr<Job<ClipPtr>> making;
};

class MenuScene final : public SceneBlueprint {
public:
    MenuScene() {
        // The characters are made as a job of their own while the materials and the scenery are
        // made here, and are collected at the end. The scenery has to follow the materials, which
        // its plan uses; the porch set is already laid out, being a member with an initialiser.
        Job<std::shared_ptr<const Characters>> cast(Shared<Characters>);
        materials = Shared<Materials>();
        scenery = BakeScenery(set.site.PlanScenery(*materials));
        PaintInterfaceAhead();
        characters = cast.Collect();
    }

    void Build(Runtime& runtime) const override {
        Scene& scene = runtime.GetScene();
        Darken(runtime.Get<Environment>());
        AddHouse(scene.Create("Porch"));
        AddVigil(scene);
        AddMainMenu(scene, interfaceSounds->click);

        GameObject& theme = scene.Create("Theme");
        theme.Add<AudioSource>();
        theme.Add<ThemeMaker>().make = sounds->theme;
    }

private:
    void AddHouse(GameObject& root) const {
        root.Add<Scenery>(scenery);
        // The assemblies ask for somewhere to record the props that they make. The menu plays with
        // none of them, so the record is dropped.
        StreetProps unused;
        for (const Site::Assembly& assemble : set.site.assemblies) {
            assemble(Rig(root, *materials), unused);
        }
    }

    void AddVigil(Scene& scene) const {
        GameObject& camera = scene.Create("Camera", set.eye);
        auto& lens = camera.Add<Camera>();
        lens.fieldOfView = FieldOfView;
        auto& vigil = camera.Add<Vigil>();
        vigil.camera = lens;
        // Vigil writes the lens anew each frame from this value, so a change to the lens alone
        // would not last.
        vigil.fieldOfView = FieldOfView;
        vigil.tape = camera.Add<TapeVolume>();

        GameObject& lantern = scene.Create("Porch light", {set.lantern});
        lantern.Add<ParticleSystem>(Moths);
        vigil.porchLight = lantern.Add<Light>();
        vigil.porchLight->color = {1, 0.78f, 0.5f, 1};
        // Vigil takes this as the steady level when it starts and returns to it after every
        // flicker, so it has to be set by then.
        vigil.porchLight->intensity = 1.3f;
        vigil.porchLight->range = 5;

        vigil.watcher = scene.Create("Watcher");
        characters->AddStalker(*vigil.watcher);
        vigil.watcher->SetActive(false);
        for (const Vec3& haunt : set.haunts) {
            // The haunts lie on the ground, but his origin is at his chest. He is lifted here
            // once, and Vigil uses the places as they are.
            vigil.haunts.push_back(haunt + Axis::Up * StalkerBody::ChestHeight);
        }
    }

    PorchSet set = LayOutPorchSet();
    std::shared_ptr<const MenuSounds> sounds = Shared<MenuSounds>();
    std::shared_ptr<const InterfaceSounds> interfaceSounds = Shared<InterfaceSounds>();
    std::shared_ptr<const Materials> materials;
    std::shared_ptr<const Characters> characters;
    SceneryPtr scenery;
};

} // namespace

SceneLoader::Blueprint DrawMenuScene() {
    return Shared<MenuScene>();
}

} // namespace Content
