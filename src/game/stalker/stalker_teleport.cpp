/*
 * Moves the stalker between house and outside nodes while the player cannot see it happen. A node
 * is first chosen and held as pending; ProcessPendingTeleport then waits until neither his place
 * nor the node is in view, moves him, and either starts the chase that was waiting or sets the
 * time of the next teleport. The chase state tells these two kinds of teleport apart, so it has to
 * be kept in step with the pending node.
 */
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {
namespace {

/// From here on he comes as close as he ever does.
constexpr float ClosestAtAnger = 50;
/// A wait between teleports is this share shorter or longer than its mean, at most.
constexpr float IntervalSpread = 0.25f;
/// The cosine above which a node lies in front of the player.
constexpr float InFront = 0.3f;
constexpr float ScoreNoise = 0.25f;
constexpr float AtTheCamera = 0.01f;

float DistanceToNearest(const StalkerAI::Nodes& nodes, const Vec3& position) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& node : nodes) {
        if (node) {
            nearest = std::min(nearest, Distance(node->Position(), position));
        }
    }
    return nearest;
}

} // namespace

void StalkerAI::ScheduleNextTeleport() {
    // Anger shortens the mean wait from the longest interval towards the shortest. A mean of 20
    // seconds then becomes 15 to 25.
    const float interval = Lerp(maxTeleportInterval, minTeleportInterval, anger / MaxAnger);
    nextTeleportTime = Now() + interval * Dice().Range(1 - IntervalSpread, 1 + IntervalSpread);
}

void StalkerAI::TryScheduleStalkTeleport() {
    if (chaseState != ChaseState::Idle || pendingTeleportNode || Now() < nextTeleportTime) {
        return;
    }
    const float boldness = anger / ClosestAtAnger;
    const float nearest = Lerp(calmMinTeleportDistance, angryMinTeleportDistance, boldness);
    const float farthest = Lerp(maxTeleportDistanceFromPlayer, closeTeleportMaxDistance, boldness);
    // Both edges of the band move with boldness: at anger 25 it is 0.5, halfway between the calm
    // and the angry distances. The far edge is the desired one, so he prefers to keep back.
    pendingTeleportNode = ChooseTeleportNode({.min = nearest, .max = farthest, .desired = farthest});
    if (!pendingTeleportNode) {
        ScheduleNextTeleport();
    }
}

void StalkerAI::RequestChaseStartTeleport() {
    GameObject* node = ChooseTeleportNode({.min = chaseStartMinDistanceFromPlayer,
                                           .max = maxTeleportDistanceFromPlayer,
                                           .desired = chaseStartMinDistanceFromPlayer});
    // The node replaces a stalking teleport that was still pending. If none fits, the state stays
    // idle and a later roll may ask again.
    if (node) {
        pendingTeleportNode = node;
        chaseState = ChaseState::WaitingForTeleport;
    }
}

void StalkerAI::ProcessPendingTeleport() {
    if (!pendingTeleportNode) {
        // The node of a chase that was about to start has been destroyed.
        if (chaseState == ChaseState::WaitingForTeleport) {
            CancelPendingTeleport();
        }
        return;
    }
    // The node stays pending while either end is in view, and is tested again on the next call.
    if (!CanTeleportNow(pendingTeleportNode->Position())) {
        return;
    }
    PlaceAt(PositionOn(*std::exchange(pendingTeleportNode, nullptr)));
    if (chaseState == ChaseState::WaitingForTeleport) {
        StartChase();
    } else {
        ScheduleNextTeleport();
    }
}

void StalkerAI::CancelPendingTeleport() {
    pendingTeleportNode = nullptr;
    if (chaseState == ChaseState::WaitingForTeleport) {
        chaseState = ChaseState::Idle;
    }
    ScheduleNextTeleport();
}

void StalkerAI::PlaceFarAway() {
    const Band farAway{
        .min = calmMinTeleportDistance, .max = maxTeleportDistanceFromPlayer, .desired = maxTeleportDistanceFromPlayer};
    if (const GameObject* node = player ? ChooseTeleportNode(farAway) : nullptr) {
        PlaceAt(PositionOn(*node));
    } else if (initialPose) {
        PlaceAt(initialPose->position);
        Object().SetRotation(initialPose->rotation);
    }
}

bool StalkerAI::CanTeleportNow(const Vec3& destination) const {
    return !IsPointVisibleToPlayer(Object().Position()) && !IsPointVisibleToPlayer(destination);
}

Vec3 StalkerAI::PositionOn(const GameObject& node) const {
    return node.Position() + Axis::Up * teleportYOffset;
}

GameObject* StalkerAI::ChooseTeleportNode(const Band& band) const {
    const Nodes& first = GetNodesForPlayerArea();
    GameObject* node = ChooseTeleportNodeFromArray(first, band);
    return node ? node : ChooseTeleportNodeFromArray(&first == &houseNodes ? outsideNodes : houseNodes, band);
}

const StalkerAI::Nodes& StalkerAI::GetNodesForPlayerArea() const {
    const Vec3 position = player->Position();
    // Equal distances count as indoors, also when neither list has a node and both are infinite.
    const bool isIndoors = DistanceToNearest(houseNodes, position) <= DistanceToNearest(outsideNodes, position);
    return isIndoors ? houseNodes : outsideNodes;
}

GameObject* StalkerAI::ChooseTeleportNodeFromArray(const Nodes& nodes, const Band& band) const {
    const Vec3 position = player->Position();
    // Without a camera the view is zero, so no node counts as in front and direction does not
    // affect the score.
    const Vec3 view = playerCamera ? playerCamera->Object().Forward() : Vec3{};
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const auto& node : nodes) {
        if (!node) {
            continue;
        }
        const Vec3 way = node->Position() - position;
        const float distance = Length(way);
        const float ahead = glm::dot(view, Normalized(way));
        if (distance < band.min || distance > band.max || ahead > InFront) {
            continue;
        }
        // Each unit away from the desired distance costs 1, and a node straight behind the player
        // gains 1. With 10 desired, a node behind at 12 scores -1 and one at the side at 10 scores
        // 0, before the noise that varies the choice between close scores.
        const float score = Dice().Signed() * ScoreNoise - std::abs(distance - band.desired) - ahead;
        if (score > bestScore) {
            best = node;
            bestScore = score;
        }
    }
    return best;
}

bool StalkerAI::IsPointVisibleToPlayer(const Vec3& point) const {
    if (!playerCamera) {
        return false;
    }
    const Vec3 seen = playerCamera->WorldToViewportPoint(point);
    if (seen.z <= 0 || seen.x <= 0 || seen.x >= 1 || seen.y <= 0 || seen.y >= 1) {
        return false;
    }
    const Vec3 eye = playerCamera->Object().Position();
    const float distance = Distance(eye, point);
    if (distance <= AtTheCamera) {
        return true;
    }
    const auto hit = Service<Physics>().Raycast(eye, point - eye, distance, visibilityObstructionMask);
    // His own collider does not hide him: a ray that ends on him means the point is seen.
    return !hit || hit->collider->Object().IsInside(Object());
}

} // namespace Hollenby
