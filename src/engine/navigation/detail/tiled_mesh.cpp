/*
 * Keeps a scene's working copy of a baked mesh in Detour, rebakes the tiles that obstacles touch,
 * and answers searches on it. Load copies the tiles' data out of the shared source, which stays as
 * it was. Invalidate queues tile indices; RebakeOneTile takes one off, swaps its polygons and
 * raises the revision, by which the holder of a path can tell that it is stale. The searches first
 * snap their ends to polygons, and find nothing while there is no native mesh.
 */
#include "engine/navigation/detail/tiled_mesh.h"

#include "engine/navigation/detail/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <bit>

namespace {

/// Enough for a search that has to look at a whole street to give up.
constexpr int SearchNodes = 32768;
constexpr int MostPolygonsInPath = 1024;
constexpr int MostCorners = 256;
/// A polygon's reference has this many bits for its tile and its own number together.
constexpr int ReferenceBits = 22;
/// How far the ends of a walk may be from the mesh.
constexpr Vec3 EndReach{1, 1, 1};

struct Place {
    dtPolyRef polygon = 0;
    Vec3 point;
};

} // namespace

// The query keeps a pointer to the mesh, so both live in one heap object that stays in place. The
// tiles' bytes are declared first and so destroyed last, after the mesh that points into them.
struct TiledMesh::Native {
    /// Detour writes its links into a tile's data, and frees none of it.
    std::vector<NavMesh::TileData> tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    std::optional<Place> Find(const Vec3& position, const Vec3& reach) const {
        Place place;
        query.findNearestPoly(&position.x, &reach.x, &filter, &place.polygon, &place.point.x);
        return place.polygon != 0 ? std::optional(place) : std::nullopt;
    }

    // Takes the height from the polygon's surface. Slide needs this, because moveAlongSurface does
    // not set its result onto the ground.
    Vec3 OnPolygon(const Place& near) const {
        Vec3 point;
        query.closestPointOnPoly(near.polygon, &near.point.x, &point.x, nullptr);
        return point;
    }
};

TiledMesh::TiledMesh() = default;

TiledMesh::~TiledMesh() = default;

void TiledMesh::Load(NavMeshPtr mesh) {
    source = std::move(mesh);
    native.reset();
    invalidTiles.clear();
    ++revision;
    if (!source || source->tiles.empty()) {
        return;
    }

    // 100 tiles need 7 bits, which makes room for 128 tiles and leaves 15 bits, or 32768 polygons
    // in each. Detour wants at least 10 bits of a 32-bit reference for its salt, so more than 22
    // tile bits make init fail.
    const int tileBits = static_cast<int>(std::bit_width(source->tiles.size()));
    const Vec3 origin = source->bounds.min;
    const dtNavMeshParams layout{{origin.x, origin.y, origin.z},
                                 source->TileSize(),
                                 source->TileSize(),
                                 1 << tileBits,
                                 1 << std::max(ReferenceBits - tileBits, 0)};
    auto loaded = std::make_unique<Native>();
    if (dtStatusFailed(loaded->mesh.init(&layout)) || dtStatusFailed(loaded->query.init(&loaded->mesh, SearchNodes))) {
        throw std::runtime_error("The navigation mesh is too large");
    }
    native = std::move(loaded);
    native->tiles.resize(source->tiles.size());
    for (int i = 0; i < std::ssize(source->tiles); ++i) {
        AddTile(i, source->tiles[i].data);
    }
}

// The slot owns the bytes and Detour only points into them; flag 0 keeps it from freeing them.
// Filling a slot drops its old bytes, so the old tile must have left Detour before.
void TiledMesh::AddTile(int index, NavMesh::TileData data) {
    NavMesh::TileData& tile = native->tiles[index];
    tile = std::move(data);
    if (!tile.empty()) {
        native->mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
    }
}

void TiledMesh::Invalidate(const Bounds& area) {
    if (!native) {
        return;
    }
    for (const int tile : source->TilesAround(area)) {
        if (std::ranges::find(invalidTiles, tile) == invalidTiles.end()) {
            invalidTiles.push_back(tile);
        }
    }
}

void TiledMesh::RebakeOneTile(const NavGeometry& obstacles) {
    // Needs a queued tile, as back() on an empty vector is undefined. A queued tile also implies a
    // native mesh.
    const int index = invalidTiles.back();
    invalidTiles.pop_back();
    // Undoes row * columns + column: with 10 columns, index 37 is column 7, row 3. A tile that was
    // baked empty has no reference, and nothing is removed.
    if (const dtTileRef old = native->mesh.getTileRefAt(index % source->columns, index / source->columns, 0)) {
        native->mesh.removeTile(old, nullptr, nullptr);
    }
    AddTile(index, TileBaker(*source, index).Bake(obstacles));
    ++revision;
}

std::optional<Vec3> TiledMesh::Nearest(const Vec3& position, const Vec3& reach) const {
    // Detour also offers polygons that merely have their bounds within reach.
    const std::optional<Place> place = native ? native->Find(position, reach) : std::nullopt;
    if (!place || !Bounds::Around(position, reach * 2.0f).Contains(place->point)) {
        return std::nullopt;
    }
    return place->point;
}

std::optional<Vec3> TiledMesh::Slide(const Vec3& from, const Vec3& displacement) const {
    constexpr int MostCrossed = 32;
    const std::optional<Place> start = native ? native->Find(from, EndReach) : std::nullopt;
    if (!start) {
        return std::nullopt;
    }
    const Vec3 wanted = start->point + displacement;
    std::array<dtPolyRef, MostCrossed> crossed{};
    int count = 0;
    Vec3 end;
    native->query.moveAlongSurface(start->polygon, &start->point.x, &wanted.x, &native->filter, &end.x, crossed.data(),
                                   &count, MostCrossed);
    return count > 0 ? native->OnPolygon({crossed.at(count - 1), end}) : start->point;
}

void TiledMesh::FindPath(const Vec3& from, const Vec3& to, NavPath& path) const {
    path.status = PathStatus::Invalid;
    path.corners.clear();
    const std::optional<Place> start = native ? native->Find(from, EndReach) : std::nullopt;
    const std::optional<Place> goal = start ? native->Find(to, EndReach) : std::nullopt;
    if (!start || !goal) {
        return;
    }

    std::array<dtPolyRef, MostPolygonsInPath> corridor{};
    int length = 0;
    native->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &native->filter,
                           corridor.data(), &length, MostPolygonsInPath);
    if (length == 0) {
        return;
    }
    // When the goal cannot be reached, Detour's corridor leads to the polygon nearest to it, and
    // the walk then ends at that polygon's closest point to the goal.
    const dtPolyRef last = corridor.at(length - 1);
    const Vec3 end = native->OnPolygon({last, goal->point});

    int cornerCount = 0;
    path.corners.resize(MostCorners);
    native->query.findStraightPath(&start->point.x, &end.x, corridor.data(), length, &path.corners.front().x, nullptr,
                                   nullptr, &cornerCount, MostCorners);
    path.corners.resize(cornerCount);
    // A corridor that stopped early, also for want of room, does not end in the goal's polygon. A
    // full list of 256 corners may have been cut short, so it counts as partial too.
    path.status = last == goal->polygon && cornerCount < MostCorners ? PathStatus::Complete : PathStatus::Partial;
}
