/*
 * Works out the height, the dirt and the holes of the terrain from functions of a point on the
 * plan. Wildness tells lawn from woods, and both GroundHeight and DirtAt lean on it. ShapeTerrain
 * samples heights at cell corners and dirt at cell middles, and cuts out the cells that
 * IsBuiltOver picks.
 */
#include "content/street/land/ground.h"

#include "content/materials/materials.h"
#include "content/street/land/road.h"
#include "engine/core/random.h"

namespace Content {
namespace {

// Dirt's place in the list of layers that ShapeTerrain hands to Level.
constexpr std::size_t DirtLayer = 1;
constexpr float CellSize = 2;

bool IsBuiltOver(const Site& site, const Vec2& cell) {
    // A cell reaches this far from its middle.
    constexpr float Reach = 0.71f * CellSize;
    const auto areaOf = [](const Bounds& box) { return Area{OnPlan(box.min), OnPlan(box.max)}; };
    // Road and house cells go only when they lie wholly inside, so no gap opens at the edge; a pit
    // also takes cells whose middle is up to 0.45 outside it.
    return DistanceFromRoad(cell) < -Reach ||
           std::ranges::any_of(site.pits,
                               [&](const Bounds& pit) { return areaOf(pit).Padded(0.45f).Contains(cell); }) ||
           std::ranges::any_of(site.places.interiors,
                               [&](const Bounds& house) { return areaOf(house).Padded(-CellSize / 2).Contains(cell); });
}

/// Lawns have a few bald patches, and little grows under the pines.
float DirtAt(const Vec2& point) {
    const float patches = PerlinNoise(point.x / 6.3f, point.y / 6.3f);
    return InverseLerp(0.74f, 0.86f, patches + 0.36f * Wildness(point));
}

} // namespace

float Wildness(const Vec2& point) {
    constexpr Area Gardens{{-68, -41}, {77, 46}};
    constexpr float Margin = 4;
    const float outside = glm::distance(point, glm::clamp(point, Gardens.min, Gardens.max));
    // A point 3 beyond the gardens and 3.5 from the road gives min(3, 2) / 4 = 0.5.
    return Clamp01(std::min(outside, DistanceFromRoad(point) - 1.5f) / Margin);
}

float GroundHeight(const Vec2& point) {
    constexpr float Hummocks = 1.1f;
    constexpr float BankSlope = 0.55f;
    const Vec2 toFence = glm::min(point - World.min, World.max - point);
    const float inside = std::min(toFence.x, toFence.y);
    // The ground is level under the fence, and a bank beyond it hides the horizon.
    const float hummocks = Hummocks * PerlinNoise(point.x / 7.7f, point.y / 7.7f) * Clamp01((inside - CellSize) / 4);
    // The bank starts one cell beyond the fence, so 12 beyond it is 5.5 high in full woods;
    // Wildness flattens it where the road runs out.
    return (hummocks + BankSlope * std::max(-inside - CellSize, 0.0f)) * SmoothStep(Wildness(point));
}

TerrainData ShapeTerrain(const Site& site, const Materials& materials) {
    const auto layer = [&](const char* name, Surface surface) {
        return TerrainLayer{name, materials.TextureOf(surface), TileSizeOf(surface)};
    };
    const glm::ivec2 size(Land.Size() / CellSize);
    TerrainData terrain =
        TerrainData::Level(size.x, size.y, CellSize, {layer("Grass", Surface::Grass), layer("Dirt", Surface::Dirt)});
    // There is one more corner than cells each way: 93 by 73 corners for 92 by 72 cells.
    for (int z = 0; z <= size.y; ++z) {
        for (int x = 0; x <= size.x; ++x) {
            terrain.SetCornerHeight(x, z, GroundHeight(Land.min + Vec2(x, z) * CellSize));
        }
    }
    for (int z = 0; z < size.y; ++z) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 middle = Land.min + (Vec2(x, z) + 0.5f) * CellSize;
            terrain.Paint({x, z}, DirtLayer, DirtAt(middle));
            if (IsBuiltOver(site, middle)) {
                terrain.CutHole({x, z});
            }
        }
    }
    return terrain;
}

} // namespace Content
