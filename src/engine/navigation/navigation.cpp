/*
 * Runs the scene's navigation in the Animation phase: obstacles update their holes, at most one
 * outdated tile is rebaked, and then the agents walk, so that they see this frame's mesh. Agents
 * and obstacles enter and leave its lists themselves, while a surface loads and unloads the mesh.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/detail/tiled_mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"

void NavSurface::OnEnable() {
    Service<Navigation>().Load(mesh);
}

void NavSurface::OnDisable() {
    // Another surface may have loaded its own mesh since, and that one has to stay.
    if (auto& navigation = Service<Navigation>(); navigation.mesh->Source() == mesh) {
        navigation.Load(nullptr);
    }
}

Navigation::Navigation(Runtime& owner) : runtime(owner), mesh(std::make_unique<TiledMesh>()) {
    runtime.On(Phase::Animation).Add(lifetime, [this] { Advance(); });
}

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::SamplePosition(const Vec3& position, float radius) const {
    const std::optional<Vec3> nearest = mesh->Nearest(position, Vec3(radius));
    // Nearest tests a box. With radius 1, a point that is off by 0.9 in both x and z lies inside
    // it but 1.27 away, and is refused.
    return nearest && Distance(*nearest, position) <= radius ? nearest : std::nullopt;
}

NavPath Navigation::FindPath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    mesh->FindPath(from, to, path);
    return path;
}

void Navigation::Load(NavMeshPtr baked) {
    for (NavObstacle* obstacle : obstacles) {
        // The old mesh goes, so no tile of it needs healing. With its hole forgotten, a carving
        // obstacle cuts it again into the new mesh at its next Refresh.
        obstacle->hole.reset();
    }
    mesh->Load(std::move(baked));
}

void Navigation::Advance() {
    Carve();
    if (const float delta = runtime.GetClock().Delta(); delta > 0) {
        for (NavAgent* agent : agents) {
            agent->Advance(delta);
        }
    }
}

void Navigation::Carve() {
    std::ranges::for_each(obstacles, &NavObstacle::Refresh);
    if (mesh->IsUpToDate()) {
        return;
    }
    NavGeometry holes;
    for (const NavObstacle* obstacle : obstacles) {
        if (obstacle->hole) {
            holes.Add(*obstacle->hole);
        }
    }
    mesh->RebakeOneTile(holes);
}
