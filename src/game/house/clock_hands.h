#pragma once

#include "engine/scene/component.h"

namespace Hollenby {

class GameManager;

/// The hands of a clock in a house, which tell the night's time as the clock on the screen does: midnight as a night
/// begins, six when it ends. They turn about their object's Z axis, which points out of the face, and start at 12.
class ClockHands final : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<GameObject> hourHand;
    Ref<GameObject> minuteHand;
    float nightHours = 6;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace Hollenby
