#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

#include <optional>

class NavAgent;
class NavObstacle;
class TiledMesh;

enum class PathStatus : std::uint8_t {
    Complete,
    /// It ends as near to the goal as it can get.
    Partial,
    /// One of its ends is nowhere near the mesh.
    Invalid,
};

struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end, on the ground.
    std::vector<Vec3> corners;
};

/// Makes its mesh the one that the scene's agents walk, for as long as it runs.
class NavSurface final : public Component {
public:
    NavMeshPtr mesh;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Finds the way on the scene's mesh, as its obstacles have carved it: `Service<Navigation>()`.
/// Without a `NavSurface` it finds nothing.
class Navigation {
public:
    explicit Navigation(Runtime& owner);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;
    ~Navigation();

    /// The nearest point of the mesh within `radius`.
    std::optional<Vec3> SamplePosition(const Vec3& position, float radius) const;
    NavPath FindPath(const Vec3& from, const Vec3& to) const;

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavSurface;

    void Load(NavMeshPtr baked);
    void Advance();
    void Carve();

    Runtime& runtime;
    std::unique_ptr<TiledMesh> mesh;
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;
    Lifetime lifetime;
};
