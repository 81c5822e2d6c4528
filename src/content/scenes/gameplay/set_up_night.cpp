/*
 * Sets up what runs a night: evil nights, notifications, tutorial, clock, title card, pause panel
 * and death screens, mostly as managers joined to their part of the HUD. SetUpNight reads what was
 * left on the stage before it: the player with his inventory, the housesManager and the animated
 * tutorial door, so it has to come after the steps that supply them. EvilNights also serves
 * SetUpNeighbours, which keeps both in agreement on which nights are evil.
 */
#include "content/interface/marker.h"
#include "content/interface/night_screens.h"
#include "content/scenes/gameplay/stage.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/tape_volume.h"
#include "engine/physics/collider.h"
#include "game/house/simple_open_close.h"
#include "game/items/player_inventory.h"
#include "game/night/configuration_panel_manager.h"
#include "game/night/death_manager.h"
#include "game/night/dialogue_night_pause.h"
#include "game/night/evil_night_manager.h"
#include "game/night/night_hud_controller.h"
#include "game/night/night_screen_manager.h"
#include "game/night/set_fps.h"
#include "game/night/tutorial_manager.h"
#include "game/player/player.h"

namespace Content {

using namespace Hollenby;

namespace {

void AddEvilNights(const Stage& stage) {
    auto& evil = stage.AddManager<EvilNightManager>("Evil Nights");
    evil.evilNights = EvilNights();
    evil.EvilEyes = AddEvilEyes(stage);
    evil.skyNightMaterial = std::make_shared<SkyMaterial>();
    stage.gameManager.evilNightManager = evil;
}

void AddNotifications(const Stage& stage) {
    NotificationSystem& notifications = stage.notifications;
    notifications.gameManager = stage.gameManager;
    notifications.tasks = stage.gameManager.taskManager;
    // Copied as it stands now: a housesManager set afterwards would not reach the notifications.
    notifications.housesManager = stage.gameManager.housesManager;
    notifications.notificationAudioSource = notifications.Object().Add<AudioSource>();
    notifications.popupSound = stage.sounds.night.popup;
    AddNotificationPopup(stage.hud.status, notifications);
}

void AddTutorial(const Stage& stage) {
    GameObject& player = *stage.gameManager.player;
    auto& tutorial = stage.AddManager<TutorialManager>("Tutorial");
    tutorial.player = player.Get<Pacewright::Player>();
    tutorial.playerInventory = player.Get<Pacewright::PlayerInventory>();
    tutorial.tutorialDoor = stage.props.tutorialDoor.object->Get<Lanecrest::SimpleOpenClose>();
    tutorial.gameManager = stage.gameManager;
    tutorial.notificationSystem = stage.notifications;
    tutorial.doorLocator = AddMarker(*stage.props.tutorialDoor.object);
    // Measured from the middle of the collider, as the door's own position need not be the middle
    // of the leaf. A centre at height 1 puts the marker at 1.5.
    tutorial.doorLocator->SetPosition(stage.props.tutorialDoor.collider->WorldBounds().Centre() + Axis::Up * 0.5f);
    tutorial.itemLocator = AddMarker(*stage.props.tutorialItem);
    tutorial.itemLocator->SetPosition(stage.props.tutorialItem->Position() + Axis::Up * 0.5f);
    AddTutorialHints(stage.hud.status, tutorial);
    stage.notifications.tutorialManager = tutorial;
}

void AddNightScreen(const Stage& stage) {
    auto& card = stage.AddManager<NightScreenManager>("Night Screen");
    card.Object().Add<AudioSource>();
    card.turnOnClip = stage.sounds.night.turnOn;
    card.nightStartClip = stage.sounds.night.start;
    AddTitleCard(stage.hud.front, card);
    stage.gameManager.nightScreen = card;
}

void AddDeath(const Stage& stage) {
    auto& death = stage.AddManager<DeathManager>("Death");
    death.jumpscareAudioSource = death.Object().Add<AudioSource>();
    death.jumpscareClip = stage.sounds.stalker.jumpscare;
    death.jumpscareVolume = death.Object().Add<TapeVolume>();
    AddDeathScreens(stage.hud.death, death, {&stage.hud.world, &stage.hud.status, &stage.hud.front},
                    *stage.gameManager.player->Get<Pacewright::PlayerInventory>()->ItemHoldPosition());
}

} // namespace

std::vector<int> EvilNights() {
    constexpr int lastNight = 9999;
    constexpr std::array gaps{7, 6, 9, 5, 8, 7, 4, 10};

    std::vector<int> nights{5};
    while (nights.back() < lastNight) {
        // The size less one is the number of gaps used so far, and the remainder starts the eight
        // gaps over: 5, 12, 18, 27, 32, 40, 47, 51, 61, then 68 by the first gap again. The limit
        // is tested before adding, so the last entry can pass it: 9995 is still below 9999 and is
        // followed by 10000.
        nights.push_back(nights.back() + gaps.at((nights.size() - 1) % gaps.size()));
    }
    return nights;
}

void SetUpNight(const Stage& stage) {
    // The same place at which SetUpPlayer creates the body, so both change together when the spawn
    // is moved.
    stage.gameManager.playerSpawnPoint = stage.scene.Create("Spawn Point", stage.props.places.spawn);
    stage.gameManager.player->Add<DialogueNightPause>();
    stage.gameManager.Object().Add<SetFPS>();

    AddEvilNights(stage);
    AddNotifications(stage);
    AddTutorial(stage);
    AddNightClock(stage.hud.status, stage.AddManager<NightHUDController>("Night Clock"));
    AddNightScreen(stage);
    AddPausePanel(stage.hud.front, stage.AddManager<ConfigurationPanelManager>("Pause"));
    AddDeath(stage);
}

} // namespace Content
