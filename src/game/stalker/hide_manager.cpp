/*
 * Moves the player between his own view and that of a hiding spot, and keeps his controls, his
 * hidden flag, the leave button and the stalker in line with it. Spots come from a list set by
 * hand and from those that register, and one helper walks both. Entering checks everything first
 * and only then changes state; leaving undoes the same steps. During a chase it also lights the
 * locator of the nearest spot.
 */
#include "game/stalker/hide_manager.h"

#include "engine/graphics/camera.h"
#include "game/night/game_manager.h"
#include "game/player/player.h"
#include "game/stalker/hide_object.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"

namespace Hollenby {

void HideManager::OnCreate() {
    if (!ClaimInstance()) {
        Log::Warning("[HideManager] Multiple HideManager instances found. Only one will be used.");
    }
}

void HideManager::OnStart() {
    ResolveReferences();
    for (HideObject* spot : GetScene().FindAll<HideObject>()) {
        RegisterHideObject(spot);
    }
    // Follows the registration above, so that spots found in the scene are switched off as well.
    SwitchCamerasOff();
    SwitchLocatorsOff();
    if (player) {
        player->isHidden = false;
    }
}

// Fills in what is unset, and runs again before each hide and at each chase start, so a reference
// that was missing at the start can still be found later.
void HideManager::ResolveReferences() {
    if (!gameManager) {
        gameManager = GameManager::Instance();
    }
    FindIfUnset(gameManager);
    stalkerAI = StalkerAIResolver::Resolve(gameManager, stalkerAI);
    if (!player) {
        player = ComponentOf<Pacewright::Player>(PlayerOf(gameManager));
    }
    FindIfUnset(player);
    if (!playerCamera && player) {
        playerCamera = player->Main.Camera;
    }
    if (!playerCamera) {
        playerCamera = Camera::Main(GetScene());
    }
}

void HideManager::EnterHide(HideObject* spot) {
    if (!spot) {
        return;
    }
    ResolveReferences();
    if (!player) {
        Log::Warning("[HideManager] Cannot hide because no player reference is assigned.");
        return;
    }
    if (!spot->HideCamera()) {
        Log::Warning("[HideManager] Cannot hide because the selected HideObject has no hide camera assigned.");
        return;
    }
    // Going straight from one spot to another leaves the first one properly: its camera goes off,
    // the controls are unlocked before they are locked again, and the stalker hears of the exit
    // before the new entry. The checks above come first, so a refused spot leaves the player where
    // he is.
    if (isHiding) {
        ExitHide();
    }

    activeHideObject = spot;
    isHiding = true;
    controlLock.Lock(player);
    SetIsHidden(true);
    SwitchLocatorsOff();
    SetActive(ObjectOf(playerCamera), false);
    spot->SetHideCameraActive(true);
    if (stalkerAI) {
        stalkerAI->OnPlayerEnteredHide();
    }
}

void HideManager::ExitHideInternal(bool notifyEnemy) {
    // Done before the test below, so a call while he is not hiding still clears the flag and the
    // leave button.
    SetIsHidden(false);
    // The flag falls before the rest runs, so a second call stops here and the controls are
    // unlocked once for each hide.
    if (!std::exchange(isHiding, false)) {
        return;
    }
    if (const HideObject* spot = std::exchange(activeHideObject, nullptr)) {
        spot->SetHideCameraActive(false);
    }
    SetActive(ObjectOf(playerCamera), true);
    controlLock.Unlock(player);
    // Told last, when the player already has his camera and controls back.
    if (notifyEnemy && stalkerAI) {
        stalkerAI->OnPlayerExitedHide();
    }
}

void HideManager::ForceExitHide() {
    // This switches off the active spot's camera only; the two sweeps below cover all the others.
    ExitHide();
    SwitchCamerasOff();
    SwitchLocatorsOff();
}

void HideManager::SetIsHidden(bool hidden) {
    if (player) {
        player->isHidden = hidden;
    }
    if (gameManager) {
        gameManager->SetLeaveHideButtonVisible(hidden);
    }
}

void HideManager::OnChaseStarted() {
    ResolveReferences();
    SwitchLocatorsOff();
    if (!gameManager || !player || isHiding) {
        return;
    }
    const int night = gameManager->CurrentNight();
    const HideObject* nearest = GetNearestHideObject();
    // With the defaults, night 20 still lights a locator and night 21 does not.
    if (nearest && night >= firstLocatorNight && night <= lastLocatorNight) {
        nearest->SetLocatorActiveFromHideManager(true);
    }
}

void HideManager::OnChaseEnded() {
    SwitchLocatorsOff();
}

void HideManager::RegisterHideObject(HideObject* spot) {
    // Looks for duplicates in the registered list only. A spot that is also in `hideObjects` is
    // visited twice, which changes neither the switching off nor the choice of the nearest.
    if (spot && std::ranges::count(registeredHideObjects, spot, &Ref<HideObject>::Get) == 0) {
        registeredHideObjects.emplace_back(spot);
    }
}

void HideManager::UnregisterHideObject(const HideObject* spot) {
    std::erase_if(registeredHideObjects, [&](const HideObject* registered) { return registered == spot; });
}

void HideManager::SwitchCamerasOff() {
    ForEachSpot([](const HideObject& spot) { spot.SetHideCameraActive(false); });
}

void HideManager::SwitchLocatorsOff() {
    ForEachSpot([](const HideObject& spot) { spot.SetLocatorActiveFromHideManager(false); });
}

// The player must be set, which the caller checks. Distance is measured to the locator if the spot
// has one. Inactive spots are passed over, a tie keeps the one visited first, and null means that
// no active spot exists.
HideObject* HideManager::GetNearestHideObject() const {
    HideObject* nearest = nullptr;
    float toBeat = std::numeric_limits<float>::infinity();
    ForEachSpot([&](HideObject& spot) {
        const float distance = Distance(spot.LocatorTransform().Position(), player->Object().Position());
        if (spot.Object().IsActiveInHierarchy() && distance < toBeat) {
            nearest = &spot;
            toBeat = distance;
        }
    });
    return nearest;
}

void HideManager::ForEachSpot(const std::function<void(HideObject&)>& visit) const {
    for (const auto* spots : {&hideObjects, &registeredHideObjects}) {
        for (const auto& spot : *spots) {
            if (spot) {
                visit(*spot);
            }
        }
    }
}

} // namespace Hollenby
