/*
 * Keeps the ground as grids of corner heights and of layer weights for each cell, and turns them
 * into a mesh. TerrainMesher goes over the ground in blocks, keeps a plain block as one square and
 * quarters the others down to single cells. Squares share the vertices at their corners. HeightAt
 * follows the same two triangles in a cell that the mesher draws, so heights asked for match the
 * mesh.
 */
#include "engine/graphics/terrain.h"

#include <map>

namespace {

/// The most cells across that may become one square.
constexpr int LargestSquare = 4;

// Keeps a reference to the terrain, which must outlive it. Materials stand in the order of the
// layers, so one index serves for both.
class TerrainMesher {
public:
    explicit TerrainMesher(const TerrainData& ground) : terrain(ground) {
        for (const TerrainLayer& layer : terrain.layers) {
            const TexturePtr& base = terrain.layers.front().texture;
            // The list is empty only for the first layer, which therefore has no overlay; the
            // others lie over the first layer's texture.
            materials.push_back(MakeMaterial(
                {.name = layer.name, .texture = base, .overlay = materials.empty() ? nullptr : layer.texture}));
        }
    }

    // Hands its mesh away, so it can only be called on a mesher that is being given up.
    Mesh Build() && {
        // Without layers the mesh stays empty, and nothing below asks for a first layer.
        for (int z = 0; z < terrain.rows && !materials.empty(); z += LargestSquare) {
            for (int x = 0; x < terrain.columns; x += LargestSquare) {
                Cover({x, z}, LargestSquare);
            }
        }
        return std::move(mesh);
    }

private:
    void Cover(glm::ivec2 first, int cells) {
        // Blocks may hang over the far edges: with 6 columns, the block at 4 has its quarters at 6
        // skipped here.
        if (!Has(first)) {
            return;
        }
        // A single cell may slope or blend and need only be whole; a larger block must be plain.
        if (cells == 1 ? !terrain.IsHole(first) : IsPlain(first, cells)) {
            AddSquare(first, cells);
        } else if (const int half = cells / 2; half > 0) {
            for (const glm::ivec2& quarter : {glm::ivec2{0, 0}, {half, 0}, {0, half}, {half, half}}) {
                Cover(first + quarter, half);
            }
        }
    }

    bool Has(glm::ivec2 cell) const { return cell.x < terrain.columns && cell.y < terrain.rows; }

    /// Level, whole, and of the first layer alone.
    bool IsPlain(glm::ivec2 first, int cells) const {
        if (!Has(first + cells - 1)) {
            return false;
        }
        // Goes one past the cells, since 2 cells have 3 corners a side. With the border level too,
        // smaller squares next to a merged one meet its edge without a gap. Holes belong to cells,
        // so the last row and column of corners are not asked about them.
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                const glm::ivec2 corner = first + glm::ivec2(x, z);
                if (terrain.CornerHeight(corner.x, corner.y) != terrain.CornerHeight(first.x, first.y) ||
                    CornerWeight(corner, 0) < 1 || (x < cells && z < cells && terrain.IsHole(corner))) {
                    return false;
                }
            }
        }
        return true;
    }

    void AddSquare(glm::ivec2 first, int cells) {
        // In this order the front of the square faces up.
        const std::array corners{first, first + glm::ivec2(0, cells), first + cells, first + glm::ivec2(cells, 0)};
        std::size_t overlay = 0;
        float heaviest = 0;
        // A square shows one overlay, the layer with the greatest weight at any corner. A tie
        // keeps the earlier layer, and no weight at all leaves 0, the plain base.
        for (std::size_t layer = 1; layer < materials.size(); ++layer) {
            for (const glm::ivec2& corner : corners) {
                if (const float weight = CornerWeight(corner, layer); weight > heaviest) {
                    heaviest = weight;
                    overlay = layer;
                }
            }
        }
        auto& indices = mesh.SubMeshFor(materials[overlay]).indices;
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            indices.push_back(VertexAt(corners.at(corner)));
        }
    }

    std::uint32_t VertexAt(glm::ivec2 corner) {
        // The size before the push is the new vertex's index. A corner already known keeps its
        // entry, so neighbouring squares use the same vertex.
        const auto [entry, isNew] = vertexIndices.try_emplace({corner.x, corner.y}, mesh.vertices.size());
        if (isNew) {
            const Vec2 place = Vec2(corner) * terrain.cellSize;
            const Vec3 position{place.x, terrain.CornerHeight(corner.x, corner.y), place.y};
            const auto fall = [&](const Vec3& axis) {
                const Vec3 step = axis * terrain.cellSize;
                // Positive when the ground falls along the axis, measured over two cells, hence
                // the 2 in the upward part below. Ground that rises by 1 for each cell of size 1
                // gives -2 against 2, a normal leaning back by 45 degrees.
                return axis * (terrain.HeightAt(position - step) - terrain.HeightAt(position + step));
            };
            const Vec3 normal =
                Normalized(fall(Axis::Right) + fall(Axis::Forward) + Axis::Up * 2.0f * terrain.cellSize);
            // The tint's alpha carries the first layer's weight.
            mesh.vertices.push_back(
                {position, normal, place / terrain.layers.front().tileSize, {1, 1, 1, CornerWeight(corner, 0)}});
        }
        return entry->second;
    }

    /// The mean of the four cells about the corner.
    float CornerWeight(glm::ivec2 corner, std::size_t layer) const {
        const glm::ivec2 last{terrain.columns - 1, terrain.rows - 1};
        float sum = 0;
        for (const glm::ivec2& back : {glm::ivec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            // Clamping repeats the edge cells, so the mean still has four parts: corner (0, 0)
            // reads cell (0, 0) four times. Inside, weights 1, 1, 0, 0 give 0.5.
            sum += terrain.WeightsOf(glm::clamp(corner - back, glm::ivec2(0), last))[layer];
        }
        return sum / 4;
    }

    const TerrainData& terrain;
    std::vector<MaterialPtr> materials;
    std::map<std::pair<int, int>, std::uint32_t> vertexIndices;
    Mesh mesh{.name = "Terrain"};
};

} // namespace

TerrainData TerrainData::Level(int columns, int rows, float cellSize, std::vector<TerrainLayer> layers) {
    TerrainData level{.columns = columns, .rows = rows, .cellSize = cellSize, .layers = std::move(layers)};
    level.heights.resize(level.CornerIndex(columns, rows) + 1);
    // The index of the first cell past the last row is the number of cells.
    level.weights.resize(level.CellIndex({0, rows}) * level.layers.size());
    // Steps from cell to cell and gives the first layer all the weight.
    for (std::size_t i = 0; i < level.weights.size(); i += level.layers.size()) {
        level.weights[i] = 1;
    }
    return level;
}

glm::ivec2 TerrainData::CellAt(const Vec3& point) const {
    // Points outside get the nearest edge cell. Clamping comes before the fraction is cut off, so
    // that cutting always rounds down: x = 5 with cells of 2 is 2.5, cell 2.
    return {glm::clamp(Vec2(point.x, point.z) / cellSize, Vec2(0), Vec2(columns - 1, rows - 1))};
}

float TerrainData::HeightAt(const Vec3& point) const {
    const glm::ivec2 cell = CellAt(point);
    const Vec2 share = glm::clamp(Vec2(point.x, point.z) / cellSize - Vec2(cell), 0.0f, 1.0f);
    const float first = CornerHeight(cell.x, cell.y);
    // The diagonal from the first corner to the last parts the cell, and the larger share tells
    // which side the point is on. With heights 0, 2 and 3 for first, side and last, shares (0.75,
    // 0.25) give 2 * 0.75 + 1 * 0.25 = 1.75.
    const float side = share.x > share.y ? CornerHeight(cell.x + 1, cell.y) : CornerHeight(cell.x, cell.y + 1);
    const float last = CornerHeight(cell.x + 1, cell.y + 1);
    return first + (side - first) * std::max(share.x, share.y) + (last - side) * std::min(share.x, share.y);
}

std::span<const float> TerrainData::WeightsOf(glm::ivec2 cell) const {
    return std::span(weights).subspan(CellIndex(cell) * layers.size(), layers.size());
}

void TerrainData::Paint(glm::ivec2 cell, std::size_t layer, float weight) {
    const std::span shares = std::span(weights).subspan(CellIndex(cell) * layers.size(), layers.size());
    const float rest = 1 - Clamp01(weight);
    const float formerRest = 1 - shares[layer];
    for (float& share : shares) {
        // Other layers keep their proportions and the sum stays 1: painting the first of 0.5, 0.3,
        // 0.2 to 0.8 leaves 0.12 and 0.08. If the layer had everything, there are no proportions
        // to keep, and the rest is split evenly.
        share = formerRest > 0 ? share * rest / formerRest : rest / static_cast<float>(shares.size() - 1);
    }
    // Set last, because the loop has changed this share as well.
    shares[layer] = 1 - rest;
}

void TerrainData::CutHole(glm::ivec2 cell) {
    // Makes room at the first hole; later calls find the size right and keep the holes already
    // cut.
    holes.resize(CellIndex({0, rows}));
    holes[CellIndex(cell)] = true;
}

Mesh TerrainData::ToMesh() const {
    return TerrainMesher(*this).Build();
}
