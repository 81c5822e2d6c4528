/*
 * Collects solids as world-space triangles and bakes them into a grid of square tiles. The order
 * matters: the bounds of all triangles fix the grid, then each triangle is listed in the tiles
 * that it affects, and only then are the tiles baked in parallel. TilesAround serves this listing,
 * and later finds the tiles that an obstacle touches.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/job.h"
#include "engine/navigation/detail/tile_baker.h"

void NavGeometry::AddBox(const Transform& pose, const Vec3& size) {
    Add(OrientedBox::Of(pose, {}, size));
}

void NavGeometry::AddMesh(const CollisionMesh& mesh, const Transform& pose) {
    for (int i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = mesh.TriangleAt(i);
        triangles.push_back({pose.Point(a), pose.Point(b), pose.Point(c)});
    }
}

void NavGeometry::Add(const Shape& shape) {
    // Each face lists its corners around the rim: neighbours, as in 0, 1, 3, 2, differ in one bit.
    // This relies on corners numbered so that each bit picks a side along one axis. The cut from a
    // to c gives 0, 1, 3 and 0, 3, 2.
    constexpr std::array<std::array<std::size_t, 4>, 6> Faces{
        {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}};

    if (const auto* box = std::get_if<OrientedBox>(&shape)) {
        const std::array<Vec3, 8> corners = box->Corners();
        for (const auto& [a, b, c, d] : Faces) {
            triangles.push_back({corners[a], corners[b], corners[c]});
            triangles.push_back({corners[a], corners[c], corners[d]});
        }
    } else if (const auto* placed = std::get_if<PlacedMesh>(&shape)) {
        if (placed->mesh) {
            AddMesh(*placed->mesh, placed->pose);
        }
    } else {
        const Bounds bounds = BoundsOf(shape);
        AddBox({bounds.Centre()}, bounds.Size());
    }
}

NavMesh::NavMesh(NavGeometry solids, const NavSettings& agent) : geometry(std::move(solids)), settings(agent) {
    const std::span<const Triangle> triangles = geometry.Triangles();
    if (triangles.empty()) {
        return;
    }
    const auto boundsOf = [](const Triangle& triangle) {
        const auto& [a, b, c] = triangle;
        return Bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    };
    bounds = {};
    for (const Triangle& triangle : triangles) {
        bounds.Include(boundsOf(triangle));
    }
    bounds = bounds.Padded(settings.agentHeight);
    // Rounded up, so that the last tile may reach past the bounds: a padded length of 13.2 over
    // tiles of 4.8 is 2.75, which makes 3 columns.
    columns = static_cast<int>(std::ceil(bounds.Size().x / TileSize()));
    rows = static_cast<int>(std::ceil(bounds.Size().z / TileSize()));

    tiles.resize(static_cast<std::size_t>(columns) * rows);
    for (int i = 0; i < std::ssize(triangles); ++i) {
        for (const int tile : TilesAround(boundsOf(triangles[i]))) {
            tiles[tile].triangles.push_back(i);
        }
    }
    // Each job writes only its own tile's data, and the vector keeps its size meanwhile.
    ParallelFor(tiles.size(),
                [this](std::size_t i) { tiles[i].data = TileBaker(*this, static_cast<int>(i)).Bake({}); });
}

float NavMesh::TileSize() const {
    return TileBaker::CellsPerTile * settings.cellSize;
}

float NavMesh::TileBorder() const {
    return static_cast<float>(TileBaker::BorderCells(settings)) * settings.cellSize;
}

std::vector<int> NavMesh::TilesAround(const Bounds& area) const {
    const Bounds padded = area.Padded(TileBorder());
    // Floor, not truncation: an area that ends at -0.5 tiles gets -1 as its last column and finds
    // nothing, where truncation would name column 0.
    const glm::ivec3 first(glm::floor((padded.min - bounds.min) / TileSize()));
    const glm::ivec3 last(glm::floor((padded.max - bounds.min) / TileSize()));
    std::vector<int> found;
    for (int row = std::max(first.z, 0); row <= std::min(last.z, rows - 1); ++row) {
        for (int column = std::max(first.x, 0); column <= std::min(last.x, columns - 1); ++column) {
            found.push_back(row * columns + column);
        }
    }
    return found;
}
