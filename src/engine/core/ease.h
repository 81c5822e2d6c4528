/*
 * Maps linear progress to eased progress with polynomials, without clamping `t`.
 */
#pragma once

#include <cstdint>

enum class Ease : std::uint8_t { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

/// The progress at `t`, which runs from 0 to 1. `OutBack` passes 1 on its way.
constexpr float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        // Both halves give 0.5 at the middle, so there is no jump.
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutBack:
        // At 0 this is 1 + (1.70158 - 2.70158) = 0; at 0.5 it is already about 1.09.
        return 1 + left * left * (overshoot - (overshoot + 1) * left);
    }
    return t;
}
