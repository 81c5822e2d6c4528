#pragma once

#include "engine/scene/component.h"

namespace Hollenby {

/// For debugging: the button on its object stops game time, without a pause request. No shipped scene has one.
class PauseTester final : public Component {
public:
    void Pause() { SetTimeScale(0); }
    void Resume() { SetTimeScale(1); }
    void TogglePause() { SetTimeScale(GetClock().TimeScale() == 0 ? 1 : 0); }

private:
    void OnCreate() override;

    void SetTimeScale(float scale);
};

} // namespace Hollenby
