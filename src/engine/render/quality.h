#pragma once

#include "engine/graphics/display.h"

/// What one of the display's quality levels draws.
struct Quality {
    /// The world is drawn with as many pixels as a 16:9 picture of this height has, whatever the window.
    int lines = 0;
    /// 0 for no shadows.
    int shadowMapSize = 0;
    /// Bloom, lamps' light in the fog, and smoothed edges.
    bool hasGlow = false;
    /// Multiplies the distances from which small things are drawn.
    float detail = 1;
};

/// At the lowest, each line of the picture is one of the scan lines that the enlarging lays over a 720-line window.
inline constexpr std::array<Quality, Display::QualityNames.size()> Qualities{{
    {.lines = 240, .detail = 0.7f},
    {.lines = 360, .shadowMapSize = 384, .hasGlow = true},
    {.lines = 540, .shadowMapSize = 768, .hasGlow = true, .detail = 1.4f},
}};
