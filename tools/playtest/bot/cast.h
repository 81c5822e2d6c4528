/*
 * Gives the bot and its checks one place from which to read the state of the game. The references
 * are filled when the cast is made and again after each scene load. Test `night` before using the
 * others, since it tells whether the gameplay scene is there.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "game/chores/microwave_system.h"
#include "game/chores/task_manager.h"
#include "game/house/password_box.h"
#include "game/items/item_object.h"
#include "game/items/player_inventory.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/night/configuration_panel_manager.h"
#include "game/night/death_manager.h"
#include "game/night/game_manager.h"
#include "game/night/tutorial_manager.h"
#include "game/player/player.h"
#include "game/player/simple_player_use.h"
#include "game/stalker/hide_object.h"
#include "game/stalker/stalker_ai.h"

/// Who is who in the gameplay scene, for reading only. Every reference is unset in any other scene.
struct Cast {
    /// The runtime's one cast, which follows it from scene to scene.
    explicit Cast(Runtime& runtime);

    Ref<Hollenby::GameManager> night;
    Ref<const Pacewright::Player> player;
    Ref<const Pacewright::PlayerInventory> hand;
    Ref<const Lanecrest::SimplePlayerUse> reach;
    Ref<const Hollenby::StalkerAI> stalker;
    Ref<const Hollenby::DeathManager> death;
    Ref<const Hollenby::ConfigurationPanelManager> pause;
    Ref<const Hollenby::TutorialManager> tutorial;
    Ref<const Hollenby::TaskManager> board;
    Ref<const Hollenby::PasswordBoxInteractable> keypad;
    Ref<const MicrowaveSystem> microwave;
    Ref<const PlacingMicro> microwaveSlot;
    // The item whose code the lasagne chore names.
    Ref<const ItemObject> lasagne;
    std::vector<const Hollenby::HideObject*> hidingSpots;
    std::vector<const Hollenby::NPCDoorController*> entrances;

    // Feet and Eye both go through `player`, so neither may be called outside the gameplay scene.
    Vec3 Feet() const { return player->Object().Position(); }
    Vec3 Eye() const { return player->Main.Camera->Object().Position(); }

private:
    void Find(const Scene& scene);

    // Ties the listener for loaded scenes, which holds a pointer to this cast, to the cast's own
    // life.
    Lifetime lifetime;
};
