#include "engine/navigation/nav_agent.h"

#include "engine/navigation/detail/tiled_mesh.h"

namespace {

/// Within this of the feet, the mesh is under them.
constexpr Vec3 FootReach{0.1f, 0.5f, 0.1f};
constexpr Vec3 WarpReach{1, 1, 1};
/// Within this, a point is the mesh's own.
constexpr Vec3 OnMeshReach{0.02f, 0.05f, 0.02f};
/// The ground is felt for this often, so that a long frame on the stairs does not lose it.
constexpr float LongestStride = 0.3f;
/// An agent that is put farther than this from its path finds a new one.
constexpr float StrayDistance = 0.5f;
constexpr float SamePlace = 0.01f;

float LevelDistance(const Vec3& from, const Vec3& to) {
    return Length(Flat(to - from));
}

} // namespace

void NavAgent::OnEnable() {
    Service<Navigation>().agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Service<Navigation>().agents, this);
    ResetPath();
    velocity = {};
}

const TiledMesh& NavAgent::Ground() const {
    return *Service<Navigation>().mesh;
}

bool NavAgent::IsOnNavMesh() const {
    return IsRunning() && Ground().Nearest(Feet(), FootReach);
}

bool NavAgent::Warp(const Vec3& position) {
    std::optional<Vec3> ground = Ground().Nearest(position, OnMeshReach);
    if (!ground) {
        ground = Ground().Nearest(position - Axis::Up * baseOffset, WarpReach);
    }
    if (!ground) {
        return false;
    }
    StandAt(*ground);
    ResetPath();
    velocity = {};
    return true;
}

void NavAgent::Move(const Vec3& displacement) {
    if (IsOnNavMesh()) {
        StandAt(Ground().Slide(Feet(), displacement).value_or(Feet()));
    }
}

bool NavAgent::SetDestination(const Vec3& target) {
    // Finding out that there is no way costs a search of everywhere, so it is not found out twice.
    if (HasPath() && Distance(target, destination) < SamePlace && !IsPathStale() && !HasStrayed()) {
        return true;
    }
    destination = target;
    FindPath();
    return HasPath();
}

void NavAgent::FindPath() {
    ResetPath();
    if (IsOnNavMesh()) {
        Ground().FindPath(Feet(), destination, path);
    }
    placeOnPath = Feet();
    meshRevision = Ground().Revision();
}

void NavAgent::ResetPath() {
    path.status = PathStatus::Invalid;
    path.corners.clear();
    nextCorner = 1;
}

bool NavAgent::IsPathStale() const {
    return HasPath() && meshRevision != Ground().Revision();
}

bool NavAgent::HasStrayed() const {
    return Distance(Feet(), placeOnPath) > StrayDistance;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Feet();
    for (std::size_t i = nextCorner; i < path.corners.size(); ++i) {
        distance += LevelDistance(std::exchange(from, path.corners[i]), path.corners[i]);
    }
    return distance;
}

Vec3 NavAgent::DesiredVelocity() const {
    if (isStopped || RemainingDistance() <= stoppingDistance + SamePlace) {
        return {};
    }
    return Normalized(Flat(path.corners[nextCorner] - Feet())) * speed;
}

void NavAgent::Advance(float delta) {
    if (HasPath() && (IsPathStale() || HasStrayed())) {
        FindPath();
    }
    const float pace = Length(Flat(velocity));
    const float change = acceleration * delta;
    const float newPace = std::clamp(isStopped ? 0 : speed, pace - change, pace + change);
    const float distance = std::min(newPace * delta, RemainingDistance() - stoppingDistance);
    if (distance <= 0) {
        velocity = {};
        return;
    }
    // Its full pace, although rounding a corner leaves it nearer to where it was than that.
    const Vec3 start = Feet();
    FollowPath(distance);
    velocity = Normalized(Flat(Feet() - start)) * (distance / delta);
}

void NavAgent::FollowPath(float distance) {
    Vec3 feet = Feet();
    while (distance > 0 && nextCorner < path.corners.size()) {
        const Vec3 toCorner = Flat(path.corners[nextCorner] - feet);
        const float stride = std::min({distance, LongestStride, Length(toCorner)});
        if (stride == Length(toCorner)) {
            ++nextCorner;
        }
        feet += Normalized(toCorner) * stride;
        feet = Ground().Nearest(feet, FootReach).value_or(feet);
        distance -= stride;
    }
    StandAt(feet);
    placeOnPath = feet;
}

void NavAgent::StandAt(const Vec3& ground) {
    Object().SetPosition(ground + Axis::Up * baseOffset);
}
