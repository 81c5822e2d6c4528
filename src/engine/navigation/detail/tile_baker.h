#pragma once

#include "engine/navigation/nav_mesh.h"

struct rcCompactHeightfield;
struct rcHeightfield;
struct rcPolyMesh;
struct rcPolyMeshDetail;

/// Turns the geometry of one tile into polygons. Carving bakes the tile again, with the obstacles in it: unlike a tile
/// cache's, such a tile keeps the true heights of its stairs.
class TileBaker {
public:
    static constexpr int CellsPerTile = 48;
    static int BorderCells(const NavSettings& settings);

    TileBaker(const NavMesh& whole, int tileIndex) : mesh(whole), settings(whole.settings), index(tileIndex) {}

    /// Empty where nobody can stand.
    std::vector<unsigned char> Bake(const NavGeometry& obstacles) const;

private:
    bool Rasterise(const NavGeometry& obstacles, rcHeightfield& solid) const;
    bool FindStandingRoom(rcHeightfield& solid, rcCompactHeightfield& room) const;
    std::vector<unsigned char> Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const;

    const NavMesh& mesh;
    const NavSettings& settings;
    int index;
};
