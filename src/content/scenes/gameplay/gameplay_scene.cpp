/*
 * Assembles the playable night: managers first, then the street and the HUD, then each group of
 * things that happen there. A `Stage` gathers all of these and is passed to every set-up function.
 * It is a local, so nothing that outlives `Build` may refer to it.
 */
#include "content/scenes/gameplay/gameplay_scene.h"

#include "content/interface/widgets.h"
#include "content/scenes/gameplay/stage.h"

namespace Content {
namespace {

HudLayers AddHudLayers(Scene& scene) {
    int order = 0;
    const auto add = [&](std::string name) -> GameObject& { return AddCanvas(scene, std::move(name), order++); };
    // Braces evaluate from left to right, so this list is also the stacking order, from "World" at
    // 0 to "Death" at 6.
    return {add("World"), add("Controls"), add("Status"), add("Curtain"), add("Panels"), add("Front"), add("Death")};
}

} // namespace

void GameplayScene::Build(Runtime& runtime) const {
    const auto& [street, sounds, characters] = assets;
    Scene& scene = runtime.GetScene();
    // The managers come first, because a search of the scene begins with its oldest objects.
    auto& gameManager = scene.Create("Game Manager").Add<Hollenby::GameManager>();
    auto& notifications = scene.Create("Notifications").Add<Hollenby::NotificationSystem>();
    const Stage stage{scene,       *street,      *sounds, *characters, street->Build(scene), AddHudLayers(scene),
                      gameManager, notifications};

    SetUpPlayer(stage);
    SetUpHouse(stage);
    SetUpStalker(stage);
    SetUpNeighbours(stage);
    SetUpChores(stage);
    SetUpNight(stage);
}

} // namespace Content
