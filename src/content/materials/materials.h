#pragma once

#include "content/materials/surface.h"
#include "engine/graphics/material.h"

#include <array>

namespace Content {

/// The material of every surface, painted on all cores when this is made. Get it with `Shared<Materials>()`.
class Materials {
public:
    Materials();

    /// Untinted. One that glows is a new material with the same texture.
    MaterialPtr Of(Surface surface, float glow = 0) const;
    const TexturePtr& TextureOf(Surface surface) const;
    /// By which a footstep knows what it has fallen on.
    std::vector<TexturePtr> TexturesOf(Footing footing) const;

private:
    std::array<MaterialPtr, SurfaceCount> materials;
};

} // namespace Content
