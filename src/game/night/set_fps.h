#pragma once

#include "engine/graphics/display.h"
#include "engine/scene/component.h"

namespace Hollenby {

/// Asks for a frame rate when the scene comes up.
class SetFPS final : public Component {
public:
    int targetFPS = 60;
    bool disableVSync = true;

private:
    void OnCreate() override {
        auto& display = Service<Display>();
        if (disableVSync) {
            display.vSyncCount = 0;
        }
        display.targetFrameRate = targetFPS;
    }
};

} // namespace Hollenby
