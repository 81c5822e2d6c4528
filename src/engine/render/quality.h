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
    /// The scene is handed over in as many parts, so that the device draws each while the next is handed over. Each
    /// is a pass of the device's own, which costs more than it saves where the picture is small.
    std::size_t sceneShares = 3;
};

/// At the lowest, each line of the picture is one of the scan lines that the enlarging lays over a 720-line window.
inline constexpr std::array<Quality, Display::QualityNames.size()> Qualities{{
    {.lines = 240, .detail = 0.7f, .sceneShares = 2},
    {.lines = 360, .shadowMapSize = 384, .hasGlow = true},
    {.lines = 540, .shadowMapSize = 768, .hasGlow = true, .detail = 1.4f},
}};
