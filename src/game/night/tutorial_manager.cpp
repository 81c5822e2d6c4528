/*
 * Walks the player through a fixed run of steps, each with its own panels and control flags.
 * Beginning pauses the night and records the player's flags; every update then tests the current
 * step and moves on when it is passed. All changes of step go through `SwitchTo`, which skips
 * steps whose object is absent and resets the measurements. Completion restores the flags, resumes
 * the night, stores the fact and tells the notification system.
 */
#include "game/night/tutorial_manager.h"

#include "game/house/simple_open_close.h"
#include "game/items/player_inventory.h"
#include "game/night/game_manager.h"
#include "game/night/notification_system.h"
#include "game/player/player.h"
#include "services/store.h"

namespace Hollenby {

using enum TutorialManager::TutorialStep;

void TutorialManager::OnStart() {
    if (!player) {
        Log::Error("[TutorialManager] Player reference not set in Inspector!");
        SetIsEnabled(false);
        return;
    }
    if (!playerInventory) {
        Log::Warning("[TutorialManager] PlayerInventory not set in Inspector, trying to get from Player");
        playerInventory = player->Object().Get<Pacewright::PlayerInventory>();
    }
    if (!gameManager) {
        Log::Error("[TutorialManager] GameManager reference not set in Inspector!");
    }

    if (IsTutorialComplete()) {
        ShowHintsOf(None);
        SetIsEnabled(false);
    } else if (autoStart) {
        BeginTutorial();
    }
}

bool TutorialManager::IsTutorialComplete() const {
    // The step is already `Completed` when `Finish` runs, so this holds even before the stored
    // flag is written.
    return currentStep == Completed || Service<Store>().GetInt(StoreKey::DidTutorial) == 1;
}

void TutorialManager::BeginTutorial() {
    if (tutorialStarted) {
        return;
    }
    if (!player) {
        Log::Warning("[TutorialManager] No Player found, tutorial disabled.");
        SetIsEnabled(false);
        return;
    }
    tutorialStarted = true;
    nightPausedForTutorial = gameManager != nullptr;
    PauseNight(gameManager);
    // Must come before the first `SwitchTo`, which overwrites these flags. `Finish` writes them
    // back.
    original = {player->Movement.AllowMovement, player->Movement.AllowMouseMove, player->Controls.ControlsEnabled};
    SwitchTo(MoveCamera);
}

void TutorialManager::OnUpdate() {
    // No step switches the controls off, so it is a death, a hiding spot, a conversation or a panel that holds them.
    // A new step would free the player too soon, and what the holder gives back afterwards would undo that step.
    if (IsTutorialActive() && player->Controls.ControlsEnabled && FollowStep()) {
        // Relies on the enum being declared in playing order, with `Completed` straight after
        // `Flashlight`.
        SwitchTo(static_cast<TutorialStep>(static_cast<int>(currentStep) + 1));
    }
}

bool TutorialManager::FollowStep() {
    switch (currentStep) {
    case MoveCamera:
        // Both angles count together: 6 degrees on one and 8 on the other make exactly 10, which
        // passes by default.
        return glm::distance(player->LookAngles, initialLookAngles) >= requiredLookDelta;
    case MoveCharacter:
        // Standing still resets the timer, so the movement has to be continuous: 0.3 seconds, a
        // stop and another 0.3 do not add up to 0.5.
        moveTimer = player->IsMoving() ? moveTimer + DeltaTime() : 0;
        return player->IsMoving() && moveTimer >= requiredMoveDuration;
    case OpenDoor:
        return tutorialDoor->objectOpen || tutorialDoor->objectOpenAdditional;
    case PickUpItem:
        return playerInventory->HasItem();
    case Flashlight:
        finalHintTimer -= DeltaTime();
        return finalHintTimer <= 0;
    default:
        return false;
    }
}

void TutorialManager::SwitchTo(TutorialStep step) {
    // The order of these two checks matters: a skipped door step becomes `PickUpItem`, which the
    // second check may skip in turn. `FollowStep` can therefore use the door and the inventory
    // without testing them.
    if (step == OpenDoor && !tutorialDoor) {
        Log::Warning("[TutorialManager] Tutorial door not assigned, skipping door step.");
        step = PickUpItem;
    }
    if (step == PickUpItem && !playerInventory) {
        Log::Warning("[TutorialManager] PlayerInventory not found, skipping pickup step.");
        step = Flashlight;
    }

    currentStep = step;
    ShowHintsOf(step);
    if (step == Completed) {
        Finish();
        return;
    }
    // Looking around stays allowed in every step, and only the first one holds back movement.
    Grant({.allowMovement = step != MoveCamera});
    initialLookAngles = player->LookAngles;
    moveTimer = 0;
    finalHintTimer = finalHintDuration;
}

// Switches every hint on or off by comparison, so `None` and `Completed` clear them all.
void TutorialManager::ShowHintsOf(TutorialStep step) {
    SetActive(tutorialPanel1, step == MoveCamera);
    SetActive(tutorialPanel2, step == MoveCharacter);
    SetActive(tutorialPanel3, step == OpenDoor);
    SetActive(doorLocator, step == OpenDoor);
    SetActive(tutorialPanel4, step == PickUpItem);
    SetActive(itemLocator, step == PickUpItem);
    SetActive(tutorialPanel5, step == Flashlight);
}

void TutorialManager::Grant(const Controls& controls) {
    player->Movement.AllowMovement = controls.allowMovement;
    player->Movement.AllowMouseMove = controls.allowMouseMove;
    player->Controls.ControlsEnabled = controls.controlsEnabled;
}

void TutorialManager::Finish() {
    Grant(original);
    // Clears the mark as it reads it, so the night is resumed only if this tutorial paused it, and
    // only once.
    if (std::exchange(nightPausedForTutorial, false)) {
        ResumeNight(gameManager);
    }
    Service<Store>().SetInt(StoreKey::DidTutorial, 1);
    Service<Store>().Save();

    if (notificationSystem) {
        notificationSystem->OnTutorialComplete();
    } else {
        Log::Warning("[TutorialManager] NotificationSystem not set in Inspector, cannot trigger OnTutorialComplete");
    }
}

} // namespace Hollenby
