/*
 * Clamps the quality level and stores it before telling listeners of a change.
 */
#include "engine/graphics/display.h"

void Display::SetQualityLevel(int level) {
    level = std::clamp(level, 0, static_cast<int>(QualityNames.size()) - 1);
    if (level != std::exchange(qualityLevel, level)) {
        qualityChanged.Raise(level);
    }
}
