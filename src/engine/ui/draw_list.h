#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/rect.h"

#include <array>
#include <vector>

/// One frame of the interface, back to front, to be blended over the picture by its alpha (not premultiplied).
/// Colours and texels are as the screen shows them: no tone curve, no conversion.
struct DrawList {
    struct Vertex {
        /// From the window's top left corner.
        Vec2 pixel;
        /// (0, 0) is the corner of the texture's first texel.
        Vec2 uv;
        std::array<std::uint8_t, 4> color{};
    };

    /// A run of `vertices` that is drawn in one go.
    struct Batch {
        /// Multiplies the colour; none for plain colour.
        TexturePtr texture;
        /// Whole pixels within the window, from its top left corner.
        Rect scissor;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Every three are a triangle, which may face either way.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};
