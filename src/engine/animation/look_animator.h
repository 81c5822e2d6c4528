#pragma once

#include "engine/scene/component.h"

/// Turns a character's head after an object, on top of whatever its animator does.
class LookAnimator final : public Component {
public:
    /// A joint that no clip moves, and that faces along its parent's +Z when it is not turned.
    Ref<GameObject> head;
    /// Unset, the head goes back to straight ahead.
    Ref<GameObject> objectToFollow;
    float maxYaw = 80;
    float maxPitch = 50;
    /// How far the head leans to one side while it follows.
    float tilt = 0;
    /// The share of the way left that it turns in a second, roughly.
    float sharpness = 5;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    Vec3 WantedAngles() const;

    Vec3 angles;
};
