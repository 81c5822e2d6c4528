#pragma once

#include "engine/navigation/navigation.h"

/// A scene's own copy of a baked mesh, which obstacles may carve, and the searches on it.
class TiledMesh {
public:
    TiledMesh();
    TiledMesh(const TiledMesh&) = delete;
    TiledMesh& operator=(const TiledMesh&) = delete;
    ~TiledMesh();

    /// Without a mesh every search finds nothing.
    void Load(NavMeshPtr mesh);
    const NavMeshPtr& Source() const { return source; }
    /// Changes whenever the polygons do.
    std::uint32_t Revision() const { return revision; }

    /// An obstacle has come to or gone from `area`.
    void Invalidate(const Bounds& area);
    bool IsUpToDate() const { return invalidTiles.empty(); }
    /// A tile takes some milliseconds, so a frame does one.
    void RebakeOneTile(const NavGeometry& obstacles);

    /// The nearest point within `reach` of `position` along each axis.
    std::optional<Vec3> Nearest(const Vec3& position, const Vec3& reach) const;
    /// Where a straight walk ends that slides along the edges.
    std::optional<Vec3> Slide(const Vec3& from, const Vec3& displacement) const;
    void FindPath(const Vec3& from, const Vec3& to, NavPath& path) const;

private:
    struct Native;

    void AddTile(int index, NavMesh::TileData data);

    NavMeshPtr source;
    std::unique_ptr<Native> native;
    std::vector<int> invalidTiles;
    std::uint32_t revision = 0;
};
