#pragma once

#include "engine/scene/component.h"

/// Keeps an object active only while the main camera is near. It sets the state in every frame.
class GameobjectOptimize final : public Component {
public:
    Ref<GameObject> GameobjectToDisable;
    /// This object, unless set.
    Ref<GameObject> DistanceFromObject;
    float VisibilityDistance = 0;

    /// As measured in the last frame.
    float Distance() const { return distance; }

private:
    void OnStart() override;
    void OnUpdate() override;

    float distance = 0;
    Ref<GameObject> MainCamera;
};
