#pragma once

#include "engine/graphics/scenery.h"

/// Lit triangles of one style that face the same room and are drawn from equally far off.
struct SceneryPatch {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    Style style;
    int room = 0;
    float viewDistance = 0;
    BakedScenery::Form form = BakedScenery::Form::Both;
    /// Whose form it is, for a near or a far one.
    std::uint32_t piece = 0;
};

/// Gives the scenery its vertices, its triangles and its chunks.
void CutIntoChunks(std::vector<SceneryPatch> patches, BakedScenery& scenery);
