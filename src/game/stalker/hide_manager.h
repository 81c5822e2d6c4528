#pragma once

#include "engine/scene/singleton.h"
#include "game/player/control_lock.h"

class Camera;

namespace Pacewright {
class Player;
} // namespace Pacewright

namespace Hollenby {

class GameManager;
class HideObject;
class StalkerAI;

/// Takes the player into hiding spots and out again. Nobody else writes his `isHidden`.
class HideManager final : public Singleton<HideManager> {
public:
    Ref<GameManager> gameManager;
    Ref<StalkerAI> stalkerAI;
    Ref<Pacewright::Player> player;
    Ref<Camera> playerCamera;
    /// Spots that register themselves come after these.
    std::vector<Ref<HideObject>> hideObjects;
    /// The nights, both included, on which a chase lights the nearest spot's locator.
    int firstLocatorNight = 1;
    int lastLocatorNight = 20;

    bool IsHiding() const { return isHiding; }

    void EnterHide(HideObject* spot);
    void ExitHide() { ExitHideInternal(true); }
    void ExitHideInternal(bool notifyEnemy);
    /// Leaves the spot, and switches every spot's camera and locator off.
    void ForceExitHide();

    void OnChaseStarted();
    void OnChaseEnded();

    void RegisterHideObject(HideObject* spot);
    void UnregisterHideObject(const HideObject* spot);

private:
    void OnCreate() override;
    void OnStart() override;

    void ResolveReferences();
    void SetIsHidden(bool hidden);
    void SwitchCamerasOff();
    void SwitchLocatorsOff();
    HideObject* GetNearestHideObject() const;
    void ForEachSpot(const std::function<void(HideObject&)>& visit) const;

    std::vector<Ref<HideObject>> registeredHideObjects;
    Ref<HideObject> activeHideObject;
    bool isHiding = false;
    ControlLock controlLock;
};

} // namespace Hollenby
