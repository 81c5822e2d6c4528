#pragma once

#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

struct TerrainLayer {
    std::string name;
    TexturePtr texture;
    /// The metres that the texture covers.
    float tileSize = 2;
};

/// Ground as a grid of cells that runs from its origin along +X and +Z. Lists run along X first.
/// Each cell is two triangles, parted from its lowest corner in X and Z to its highest.
struct TerrainData {
    int columns = 0;
    int rows = 0;
    float cellSize = 1;
    /// In metres, one for each corner: (columns + 1) × (rows + 1).
    std::vector<float> heights;
    /// The first is the ground; the others lie on it, and are drawn with its tile size.
    std::vector<TerrainLayer> layers;
    /// For each cell, one for each layer, adding up to 1.
    std::vector<float> weights;
    /// For each cell, or none: no ground here, because a house or a pool is.
    std::vector<bool> holes;

    /// Level at height 0, all of the first layer, and without holes.
    static TerrainData Level(int columns, int rows, float cellSize, std::vector<TerrainLayer> layers);

    /// Along X and Z.
    Vec2 Size() const { return Vec2(columns, rows) * cellSize; }
    /// The cell under a point measured from the origin; the nearest one for a point outside.
    glm::ivec2 CellAt(const Vec3& point) const;

    float CornerHeight(int x, int z) const { return heights[CornerIndex(x, z)]; }
    void SetCornerHeight(int x, int z, float height) { heights[CornerIndex(x, z)] = height; }
    float HeightAt(const Vec3& point) const;

    std::span<const float> WeightsOf(glm::ivec2 cell) const;
    /// Gives the layer this weight; the others share the rest as they did.
    void Paint(glm::ivec2 cell, std::size_t layer, float weight);

    bool IsHole(glm::ivec2 cell) const { return !holes.empty() && holes[CellIndex(cell)]; }
    void CutHole(glm::ivec2 cell);

    /// For a `SceneryPlan` to show, and for a collider. Level stretches of one layer become large triangles.
    Mesh ToMesh() const;

private:
    std::size_t CornerIndex(int x, int z) const { return static_cast<std::size_t>(z) * (columns + 1) + x; }
    std::size_t CellIndex(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * columns + cell.x; }
};

using TerrainPtr = std::shared_ptr<const TerrainData>;

/// Says that its object is ground, with the data's origin at the object's position. It draws nothing itself.
class Terrain final : public Component {
public:
    TerrainPtr data;
};
