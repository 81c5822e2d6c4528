/*
 * Checks that the repeating textures show no seam, by comparing the step across their edge with
 * the steps between neighbouring lines inside.
 */
#include "content/materials/materials.h"

#include <gmock/gmock.h>

namespace Content {
namespace {

/// How much the texture changes from one line of pixels to the one before it, on average.
float StepAt(const Texture& texture, int line, bool isRow) {
    // The width serves for both directions, so the texture has to be square.
    const int size = texture.Width();
    const int before = (line + size - 1) % size;
    float sum = 0;
    for (int along = 0; along < size; ++along) {
        sum += isRow ? glm::distance(ToColor(texture.At(along, line)), ToColor(texture.At(along, before)))
                     : glm::distance(ToColor(texture.At(line, along)), ToColor(texture.At(before, along)));
    }
    return sum / static_cast<float>(size);
}

TEST(Materials, WhatCoversWallsAndGroundRepeatsWithoutASeam) {
    const Materials materials;
    for (const Surface surface :
         {Surface::Stucco, Surface::Stone, Surface::Asphalt, Surface::Concrete, Surface::Grass, Surface::Dirt,
          Surface::Carpet, Surface::Plaster, Surface::Wood, Surface::Water, Surface::Hedge, Surface::Bark}) {
        const Texture& texture = *materials.TextureOf(surface);
        for (const bool isRow : {false, true}) {
            float largestInside = 0;
            // Starts at 1 to leave the seam out of its own measure. The seam may exceed the
            // sharpest inner step by less than a fifth.
            for (int line = 1; line < texture.Width(); ++line) {
                largestInside = std::max(largestInside, StepAt(texture, line, isRow));
            }
            EXPECT_LT(StepAt(texture, 0, isRow), 1.2f * largestInside) << "surface " << static_cast<int>(surface);
        }
    }
}

} // namespace
} // namespace Content
