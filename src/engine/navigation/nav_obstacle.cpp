#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/detail/tiled_mesh.h"

namespace {

constexpr double SecondsToSettle = 0.2;

} // namespace

void NavObstacle::OnEnable() {
    Service<Navigation>().obstacles.push_back(this);
}

void NavObstacle::OnDisable() {
    std::erase(Service<Navigation>().obstacles, this);
    SetHole(std::nullopt);
}

void NavObstacle::Refresh() {
    // Read in every frame, because an object tells of a move only once its last one has been read.
    const Transform& pose = Object().Pose();
    const bool shouldCarve = carving && Now() >= movedAt + SecondsToSettle;
    if (shouldCarve != hole.has_value()) {
        SetHole(shouldCarve ? std::optional(OrientedBox::Of(pose, centre, size)) : std::nullopt);
    }
}

void NavObstacle::SetHole(const std::optional<OrientedBox>& box) {
    for (const std::optional<OrientedBox>& changed : {std::exchange(hole, box), box}) {
        if (changed) {
            Service<Navigation>().mesh->Invalidate(BoundsOf(*changed));
        }
    }
}
