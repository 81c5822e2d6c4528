#pragma once

#include "engine/core/maths.h"

/// The amount of light in a colour as a screen shows it. The whole engine takes the screen's gamma to be 2.
constexpr Vec3 Linear(const Color& color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}
