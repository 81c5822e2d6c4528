/*
 * Registers itself with the manager and, on the interaction message, asks that manager to put the
 * player inside.
 */
#include "game/stalker/hide_object.h"

#include "engine/graphics/camera.h"
#include "game/names.h"
#include "game/stalker/hide_manager.h"

namespace Hollenby {

HideObject::HideObject() {
    Listen(Message::Interaction, &HideObject::Interaction);
}

void HideObject::SetHideCameraActive(bool active) const {
    SetActive(ObjectOf(hideCamera), active);
}

void HideObject::SetLocatorActiveFromHideManager(bool active) const {
    SetActive(hideLocator, active);
}

void HideObject::OnStart() {
    // The manager also collects spots when it starts, and it ignores one that it has registered,
    // so either may start first.
    if (HideManager* manager = FindManager()) {
        manager->RegisterHideObject(this);
    }
    SetHideCameraActive(false);
    SetLocatorActiveFromHideManager(false);
}

void HideObject::OnDestroy() {
    // Uses the manager already found instead of `FindManager`, so destruction starts no search of
    // the scene.
    if (hideManager) {
        hideManager->UnregisterHideObject(this);
    }
}

void HideObject::Interaction() {
    if (HideManager* manager = FindManager()) {
        manager->EnterHide(this);
    }
}

HideManager* HideObject::FindManager() {
    if (!hideManager) {
        hideManager = HideManager::Instance();
    }
    FindIfUnset(hideManager);
    return hideManager;
}

} // namespace Hollenby
