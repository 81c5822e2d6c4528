#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"

#include <array>
#include <string_view>

/// The screen and how well it is drawn. A service of the runtime, also when there is no window.
class Display {
public:
    static constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};
    static constexpr int DefaultQuality = 1;

    /// In pixels. The application keeps it up to date.
    glm::ivec2 size{1280, 720};
    /// 0 switches vertical sync off. While it is on, it sets the pace and not `targetFrameRate`.
    int vSyncCount = 0;
    /// Frames a second; 0 or less is as many as there can be.
    int targetFrameRate = 60;

    Event<int> qualityChanged;

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    /// An index of `QualityNames`. The application remembers it from launch to launch.
    int QualityLevel() const { return qualityLevel; }
    /// A level that does not exist gives the nearest that does.
    void SetQualityLevel(int level);

private:
    int qualityLevel = DefaultQuality;
};
