#pragma once

#include "engine/scene/component.h"

class Camera;

namespace Hollenby {

class HideManager;

/// A hiding spot. Using it puts the player inside.
class HideObject final : public Component {
public:
    /// The view from inside, on an object of its own. Nobody can hide without it.
    Ref<Camera> hideCamera;
    /// The marker that shows the way here in an early night's chase.
    Ref<GameObject> hideLocator;

    HideObject();

    Camera* HideCamera() const { return hideCamera; }
    GameObject& LocatorTransform() const { return hideLocator ? *hideLocator : Object(); }

    void SetHideCameraActive(bool active) const;
    void SetLocatorActiveFromHideManager(bool active) const;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Interaction();
    HideManager* FindManager();

    Ref<HideManager> hideManager;
};

} // namespace Hollenby
