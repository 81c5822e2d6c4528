#pragma once

#include "engine/scene/component.h"

namespace Content {

/// Sits on the player's camera and moves his unseen arms: the left points the flashlight at whatever he looks at, a
/// moment after he does, and the right draws what it holds back from a wall.
class Arms final : public Component {
public:
    /// Both are children of this object.
    Ref<GameObject> flashlight;
    Ref<GameObject> hand;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float RoomAlong(const Vec3& direction, float farthest) const;
    /// The share of the way to its goal that an arm covers in this frame.
    float Pace() const;

    /// In the world.
    Quat aim;
    Vec3 outstretched;
};

} // namespace Content
