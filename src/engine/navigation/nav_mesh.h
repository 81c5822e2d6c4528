#pragma once

#include "engine/physics/collision_mesh.h"
#include "engine/physics/shape.h"

#include <span>

/// What can be walked on or into, in world space. Leave out doors and whatever else moves.
class NavGeometry {
public:
    /// A box of `size` around `pose`.
    void AddBox(const Transform& pose, const Vec3& size);
    /// Its triangles may face either way.
    void AddMesh(const CollisionMesh& mesh, const Transform& pose = {});
    /// A collider's `WorldShape()`. A capsule counts as the box around it.
    void Add(const Shape& shape);

    std::span<const Triangle> Triangles() const { return triangles; }

private:
    std::vector<Triangle> triangles;
};

/// The measures of whoever is to walk a mesh.
struct NavSettings {
    float agentRadius = 0.2f;
    float agentHeight = 1.6f;
    float stepHeight = 0.35f;
    /// Degrees.
    float maxSlope = 46;
    /// Coarser cells close doorways.
    float cellSize = 0.1f;
};

/// Everywhere that an agent can stand, in square tiles. It is costly to bake, which uses all cores, and never changes:
/// make it on any thread, and keep it. A `NavSurface` puts it into a scene.
class NavMesh {
public:
    explicit NavMesh(NavGeometry solids, const NavSettings& agent = {});

private:
    friend class TiledMesh;
    friend class TileBaker;

    using TileData = std::vector<unsigned char>;

    struct Tile {
        /// Those of `geometry` that reach into the tile or its border.
        std::vector<int> triangles;
        /// Empty where nobody can stand.
        TileData data;
    };

    float TileSize() const;
    /// How far beyond its edges things affect a tile.
    float TileBorder() const;
    /// The indices of the tiles that something within `area` affects.
    std::vector<int> TilesAround(const Bounds& area) const;

    NavGeometry geometry;
    NavSettings settings;
    Bounds bounds{{}, {}};
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;
};

using NavMeshPtr = std::shared_ptr<const NavMesh>;
