#pragma once

#include "content/characters/brush.h"
#include "engine/graphics/material.h"

namespace Content::Anatomy {

struct Fabric {
    enum class Pattern : std::uint8_t { Plain, Ribbed, Checked, Striped, Flowered };

    std::uint32_t colour = 0x808080;
    Pattern pattern = Pattern::Plain;
    std::uint32_t accent = 0;
};

/// One piece of a garment, `size` metres round and long, creased and a little dirty. `trim` paints on top of the
/// pattern, mirrored, from the middle of the upper edge.
MaterialPtr MakeCloth(const Fabric& fabric, Vec2 size, const std::function<void(Brush&)>& trim = {});

} // namespace Content::Anatomy
