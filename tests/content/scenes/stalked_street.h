/*
 * Brings a runtime to the point where the first night is running and hands out the manager,
 * stalker, player and death manager found there. The constructor sets the night's length and turns
 * its chores off before stepping until the night runs. The references belong to the loaded scene
 * and go empty when it is replaced.
 */
#pragma once

#include "content/scenes/gameplay/gameplay_scene.h"
#include "content/scenes/scenes.h"
#include "engine/navigation/navigation.h"
#include "game/night/death_manager.h"
#include "game/night/game_manager.h"
#include "game/player/player.h"
#include "game/stalker/stalker_ai.h"
#include "services/store.h"

namespace Hollenby {

/// The real first night, past its title card and without chores.
struct StalkedStreet {
    StalkedStreet(Runtime& runtime, float nightSeconds) {
        // Keeps the street from being made again for every runtime.
        static const Content::GameplayScene assets;

        runtime.Get<Store>().SetInt(StoreKey::DidTutorial, 1);
        Content::RegisterScenes(runtime);
        runtime.GetLoader().Load(SceneName::Gameplay);
        // One step lets the load take effect, so that Instance gives this scene's manager.
        runtime.Step(0.1);

        night = GameManager::Instance();
        night->nightDurationSeconds = nightSeconds;
        night->shouldTask = false;
        while (!night->IsNightRunning()) {
            runtime.Step(0.1);
        }
        stalker = night->Stalker();
        player = night->Player()->Get<Pacewright::Player>();
        death = runtime.GetScene().Find<DeathManager>();
    }

    void Stand(const Vec3& feet, float yaw) const {
        player->TeleportTo(feet + Axis::Up * 0.1f, true);
        Face(yaw);
    }

    // Sets the current and the target angles alike, so that no turn is left to play out.
    void Face(float yaw) const { player->LookAngles = player->TargetLookAngles = {yaw, 0}; }

    Ref<GameManager> night;
    Ref<StalkerAI> stalker;
    Ref<Pacewright::Player> player;
    Ref<DeathManager> death;
};

} // namespace Hollenby
