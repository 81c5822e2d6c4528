/*
 * Turns the triangles of one navigation tile, plus obstacles, into the block of bytes that Detour
 * loads as a tile. Bake runs the Recast steps in order: Rasterise fills a heightfield,
 * FindStandingRoom keeps the places where an agent fits and splits them into regions, then
 * outlines, polygons and height detail follow, and Pack serialises them. Each step reads the
 * result of the one before, and an empty vector stands both for a tile without walkable ground and
 * for a step that failed.
 */
#include "engine/navigation/detail/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace {

constexpr float CellHeight = 0.025f;
/// Recast rounds heights up and then adds a cell. Sinking the geometry puts the mesh on the ground.
constexpr Vec3 Sink{0, -1.5f * CellHeight, 0};

// In cells.
constexpr int SmallestIsland = 64;
// Regions smaller than this are joined to a neighbour where possible, which makes for fewer and
// larger polygons.
constexpr int MergedRegion = 400;
constexpr float OutlineError = 1.0f;
// In metres.
constexpr float HeightSampleSpacing = 0.8f;
constexpr float HeightError = 0.06f;

// Recast counts heights in whole cells: a step of 0.4 m becomes 16.
int CellsOf(float height) {
    return static_cast<int>(std::lround(height / CellHeight));
}

int RadiusCells(const NavSettings& settings) {
    // Rounded up so that the agent never gets less than its radius. The small subtraction keeps a
    // quotient that is a hair over 3 through float error from becoming 4.
    return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize - 1e-3f));
}

} // namespace

int TileBaker::BorderCells(const NavSettings& settings) {
    // The border brings in walls just beyond the tile's edge, so that they narrow the ground
    // inside it too and neighbouring tiles meet.
    return RadiusCells(settings) + 3;
}

std::vector<unsigned char> TileBaker::Bake(const NavGeometry& obstacles) const {
    rcContext context(false);
    rcHeightfield solid;
    rcCompactHeightfield room;
    rcContourSet outlines;
    rcPolyMesh polygons;
    const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                                rcFreePolyMeshDetail);
    // The chain stops at the first step that fails, so no step runs on unfinished input. Ground
    // that is all too steep or too narrow gets as far as the polygon count, which is then 0.
    const bool hasPolygons =
        !mesh.tiles[index].triangles.empty() && Rasterise(obstacles, solid) && FindStandingRoom(solid, room) &&
        rcBuildContours(&context, room, OutlineError, 0, outlines) &&
        rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0 &&
        rcBuildPolyMeshDetail(&context, polygons, room, HeightSampleSpacing, HeightError, *detail);
    return hasPolygons ? Pack(polygons, *detail) : std::vector<unsigned char>();
}

bool TileBaker::Rasterise(const NavGeometry& obstacles, rcHeightfield& solid) const {
    const int cells = CellsPerTile + 2 * BorderCells(settings);
    // Tiles are numbered along X first: with 5 columns, index 7 is column 2, row 1. The division
    // must stay in integers.
    const Vec3 corner = mesh.bounds.min + Vec3(index % mesh.columns, 0, index / mesh.columns) * mesh.TileSize();
    const Vec3 min = corner - Flat(Vec3(mesh.TileBorder()));
    const float width = static_cast<float>(cells) * settings.cellSize;
    const Vec3 max = min + Vec3(width, mesh.bounds.Size().y, width);

    rcContext context(false);
    if (!rcCreateHeightfield(&context, solid, cells, cells, &min.x, &max.x, settings.cellSize, CellHeight)) {
        return false;
    }
    const auto add = [&](const Triangle& triangle, bool isWalkable) {
        const auto [a, b, c] = Triangle{triangle[0] + Sink, triangle[1] + Sink, triangle[2] + Sink};
        // The last argument is a height in cells: where spans merge and their tops are no further
        // apart than this, the walkable mark wins.
        return rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, solid,
                                   CellsOf(settings.stepHeight));
    };
    // The Y of a unit normal is the cosine of the slope, so a limit of 45 degrees asks for at
    // least 0.707. The absolute value makes the winding irrelevant. Steeper triangles are still
    // added, as solid that cannot be stood on.
    const float leastRise = std::cos(glm::radians(settings.maxSlope));
    const auto addSolid = [&](int i) {
        const Triangle& triangle = mesh.geometry.Triangles()[i];
        const Vec3 normal = Normalized(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
        return add(triangle, std::abs(normal.y) >= leastRise);
    };
    return std::ranges::all_of(mesh.tiles[index].triangles, addSolid) &&
           std::ranges::all_of(obstacles.Triangles(), [&](const Triangle& triangle) { return add(triangle, false); });
}

bool TileBaker::FindStandingRoom(rcHeightfield& solid, rcCompactHeightfield& room) const {
    const int height = CellsOf(settings.agentHeight);
    const int climb = CellsOf(settings.stepHeight);
    rcContext context(false);
    // The order matters: this filter makes low obstacles walkable, and the ledge filter after it
    // must be able to take that back beside a drop.
    rcFilterLowHangingWalkableObstacles(&context, climb, solid);
    rcFilterLedgeSpans(&context, height, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, height, solid);
    // Erosion comes before the distance field and regions, so that they are built from ground
    // already narrowed by the agent's radius.
    return rcBuildCompactHeightfield(&context, height, climb, solid, room) &&
           rcErodeWalkableArea(&context, RadiusCells(settings), room) && rcBuildDistanceField(&context, room) &&
           rcBuildRegions(&context, room, BorderCells(settings), SmallestIsland, MergedRegion);
}

std::vector<unsigned char> TileBaker::Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
    // A search passes only polygons with some flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams tile{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .tileX = index % mesh.columns,
        .tileY = index / mesh.columns,
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.stepHeight,
        .cs = settings.cellSize,
        .ch = CellHeight,
    };
    // Recast has already taken the border off these bounds while building the outlines, so they
    // are the tile's own.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) {
        return {};
    }
    // Detour allocated the block, so dtFree must release it, even if copying it into the vector
    // throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(data, dtFree);
    return {data, data + size};
}
