/*
 * Gets the stalker moving again in a chase when he has left the navigation mesh, lost his path or
 * got stuck. Three checks hand the elapsed time and the limits to one shared recovery object, and
 * a failure it reports leads to a common remedy: a jump to a node nearer the player, else a warp
 * onto the mesh, then a new destination. While the player hides, the remedy is cut down to the new
 * destination.
 */
#include "engine/navigation/nav_agent.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {
namespace {

/// Within this of his stopping distance he has arrived, and is not stuck.
constexpr float ArrivalSlack = 0.1f;
/// How many sample radii from the player he may land when he has nowhere else to go.
constexpr float LastResortReach = 4;

} // namespace

PathRecovery::Limits StalkerAI::RecoveryLimits() const {
    return {.pathFailureRecoverySeconds = pathFailureRecoverySeconds,
            .noPathRecoverySeconds = noPathRecoverySeconds,
            .stuckSpeedThreshold = stuckSpeedThreshold,
            .stuckTimeToRepath = stuckTimeToRepath,
            .stuckTimeToWarp = stuckTimeToWarp,
            .stuckDistanceThresholdPerSecond = stuckDistanceThresholdPerSecond};
}

void StalkerAI::UpdateOffMeshRecovery() {
    TryReattachToNavMesh();
    if (recovery.IsLostOffMesh(DeltaTime(), RecoveryLimits())) {
        RecoverChasePath();
    }
}

void StalkerAI::UpdatePathFailureRecovery() {
    const bool hasPath = agent->HasPath();
    const bool isComplete = agent->GetPathStatus() == PathStatus::Complete;
    // While the player hides, an incomplete path is not counted as a failure; the destination is
    // set again here just when the agent has no path at all.
    if (hiddenPursuit || isComplete) {
        recovery.ForgetPathFailures();
        if (!hasPath) {
            UpdateChaseDestination();
        }
        return;
    }
    if (recovery.IsPathLost(
            DeltaTime(), hasPath, [this] { return UpdateChaseDestination(); }, RecoveryLimits())) {
        RecoverChasePath();
    }
}

void StalkerAI::UpdateStuckDetection() {
    if (!IsAgentUsable()) {
        return;
    }
    if (hiddenPursuit) {
        recovery.Follow(Object().Position());
        return;
    }
    const auto repath = [this] { return UpdateChaseDestination(); };
    if (recovery.IsStuck(Object().Position(), DeltaTime(), IsTravelling(), repath, RecoveryLimits())) {
        RecoverChasePath();
    }
}

bool StalkerAI::IsTravelling() const {
    return agent->HasPath() && agent->RemainingDistance() > agent->stoppingDistance + ArrivalSlack;
}

bool StalkerAI::TryWarpOntoMesh(const Vec3& near, float radius) {
    const auto ground = SampleNavMesh(near, radius);
    return ground && TryWarpAgent(*ground + Axis::Up * agent->baseOffset);
}

void StalkerAI::TryReattachToNavMesh() {
    // The agent rides baseOffset above the floor, so the search starts that much lower and the
    // warp adds the offset back.
    if (TryWarpOntoMesh(Object().Position() - Axis::Up * agent->baseOffset, navMeshSampleRadius)) {
        recovery.Reattached(Object().Position());
    }
}

void StalkerAI::RecoverChasePath() {
    if (!hiddenPursuit) {
        if (!TryTeleportToCloserNode()) {
            TryWarpNearPlayer();
        }
        // Restarted after the move, with the position he has now; the destination is set last, so
        // that the path starts from there.
        recovery.Restart(Object().Position());
    }
    UpdateChaseDestination();
}

bool StalkerAI::TryTeleportToCloserNode() {
    const GameObject* node = ChooseCloserNodeThanCurrent();
    if (node) {
        PlaceAt(PositionOn(*node));
    }
    return node != nullptr;
}

GameObject* StalkerAI::ChooseCloserNodeThanCurrent() const {
    const Vec3 position = player->Position();
    GameObject* closest = nullptr;
    // His own distance is the first to beat, so a jump cannot take him farther from the player. At
    // 20 away with a minimum of 6, nodes at 15, 9 and 4 give the one at 9. An empty entry is given
    // the distance to beat and so fails the strict comparison.
    float toBeat = Distance(Object().Position(), position);
    for (const Nodes* nodes : {&houseNodes, &outsideNodes}) {
        for (const auto& node : *nodes) {
            const float distance = node ? Distance(node->Position(), position) : toBeat;
            if (distance < toBeat && distance >= stuckRecoveryMinPlayerDistance) {
                closest = node;
                toBeat = distance;
            }
        }
    }
    return closest;
}

void StalkerAI::TryWarpNearPlayer() {
    if (!TryWarpOntoMesh(player->Position(), navMeshSampleRadius * LastResortReach)) {
        TryReattachToNavMesh();
    }
}

} // namespace Hollenby
