#pragma once

#include "engine/input/key.h"
#include "engine/ui/graphic.h"

namespace Pacewright {
class Player;
}

namespace Lanecrest {

/// How the player uses things. A few times a second it looks along the camera; the first thing that it meets is the
/// target if that can be used, and a use sends the target and its children a message.
class SimplePlayerUse final : public Component {
public:
    Ref<GameObject> mainCamera;
    Ref<GameObject> flashlight;
    /// The use key.
    Key OpenClose = Key::None;
    Key Flashlight = Key::None;
    float interactionRange = 4;
    float sphereCastRadius = 0.2f;
    /// Found on a parent, or else in the scene, when it is not set.
    Ref<Pacewright::Player> player;

    /// Shown while there is a target.
    Ref<GameObject> interactButton;
    Ref<Image> crosshairImage;
    Sprite crosshair;
    Sprite foundSomething;
    float raycastInterval = 0.3f;

    /// What the last look found.
    GameObject* Target() const { return objectClicked; }

    /// Does nothing while the player is hidden, frozen or without his controls.
    void TryInteract();
    void OnInteractButtonClicked() { TryInteract(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void ResolvePlayer();
    bool IsPlayerHidden();
    bool CanPlayerUseThings();

    void RaycastCheck();
    /// Empty for something that cannot be used.
    std::string_view MessageFor(const GameObject* object) const;
    void SetTarget(GameObject* target);
    void ClearTarget() { SetTarget(nullptr); }
    void SetCrosshairFound(bool found) const;

    Ref<GameObject> objectClicked;
    float raycastTimer = 0;
    int interactionLayer = -1;
};

} // namespace Lanecrest
