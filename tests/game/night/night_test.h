#pragma once

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "game/items/player_inventory.h"
#include "game/night/game_manager.h"
#include "game/player/player.h"
#include "services/store.h"
#include "support/scene_test.h"

namespace Hollenby {

/// A player on a bare floor, with a night manager.
class NightTest : public SceneTest {
protected:
    /// `more` adds the test's own components while the scene is being built.
    void Build(const std::function<void()>& more = [] {}) {
        scene.Build([&] {
            scene.Create("Floor").Add<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{200, 1, 200});
            GameObject& body = scene.Create("Player", {{0, 0.05f, 0}});
            body.tag = Tag::Player;
            body.Add<CharacterController>();
            player = body.Add<Pacewright::Player>();
            player->Main.Camera = body.AddChild("Camera").Add<Camera>();
            body.Add<Pacewright::PlayerInventory>();

            manager = Spawn<GameManager>();
            manager->player = body;
            more();
        });
    }

    void AwaitNight(int night) {
        ASSERT_TRUE(RunUntil([&] { return manager->CurrentNight() == night && manager->IsNightRunning(); }, 500s));
    }

    /// What a new launch would find.
    int Saved(std::string_view key) const { return Store(saveFolder.Path()).GetInt(key); }

    bool CanWalk() const { return player->Controls.ControlsEnabled && player->Movement.AllowMovement; }

    Store& store = runtime.Get<Store>();
    Input& input = runtime.Get<Input>();
    Ref<GameManager> manager;
    Ref<Pacewright::Player> player;
};

} // namespace Hollenby
