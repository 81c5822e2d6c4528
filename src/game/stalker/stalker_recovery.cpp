#include "engine/navigation/nav_agent.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {
namespace {

/// Within this of his stopping distance he has arrived, and is not stuck.
constexpr float ArrivalSlack = 0.1f;
constexpr float ProgressWindow = 1;
constexpr float ShortestFrame = 0.0001f;
/// How many sample radii from the player he may land when he has nowhere else to go.
constexpr float LastResortReach = 4;

} // namespace

void StalkerAI::UpdateOffMeshRecovery() {
    TryReattachToNavMesh();
    noPathTimer += DeltaTime();
    if (noPathTimer >= noPathRecoverySeconds) {
        RecoverChasePath();
        noPathTimer = 0;
    }
}

void StalkerAI::UpdatePathFailureRecovery() {
    const bool hasPath = agent->HasPath();
    const bool isComplete = agent->GetPathStatus() == PathStatus::Complete;
    if (hiddenPursuit || isComplete) {
        pathFailureTimer = 0;
        noPathTimer = 0;
        if (!hasPath) {
            UpdateChaseDestination();
        }
        return;
    }

    pathFailureTimer = hasPath ? pathFailureTimer + DeltaTime() : 0;
    noPathTimer = hasPath ? 0 : noPathTimer + DeltaTime();
    // A partial path is the dearest to find, so it is left to the ordinary timer to try again.
    const bool hasFailed = hasPath ? pathFailureTimer >= pathFailureRecoverySeconds
                                   : !UpdateChaseDestination() || noPathTimer >= noPathRecoverySeconds;
    if (hasFailed) {
        RecoverChasePath();
        pathFailureTimer = 0;
        noPathTimer = 0;
    }
}

void StalkerAI::UpdateStuckDetection() {
    if (!IsAgentUsable()) {
        return;
    }
    const float moved = Distance(lastNavMeshPosition, Object().Position());
    lastNavMeshPosition = Object().Position();
    if (hiddenPursuit) {
        return;
    }
    if (!IsTravelling()) {
        progress = {};
    } else if (IsStuckAfterMoving(moved)) {
        RecoverChasePath();
    }
}

bool StalkerAI::IsTravelling() const {
    return agent->HasPath() && agent->RemainingDistance() > agent->stoppingDistance + ArrivalSlack;
}

bool StalkerAI::IsStuckAfterMoving(float moved) {
    progress.windowTimer += DeltaTime();
    progress.windowDistance += moved;
    if (progress.windowTimer >= ProgressWindow) {
        if (progress.windowDistance < stuckDistanceThresholdPerSecond) {
            return true;
        }
        progress.windowTimer = 0;
        progress.windowDistance = 0;
    }

    const bool isSlow = moved / std::max(DeltaTime(), ShortestFrame) < stuckSpeedThreshold;
    progress.stuckTimer = isSlow ? progress.stuckTimer + DeltaTime() : 0;
    return progress.stuckTimer >= stuckTimeToWarp ||
           (progress.stuckTimer >= stuckTimeToRepath && !UpdateChaseDestination());
}

bool StalkerAI::TryWarpOntoMesh(const Vec3& near, float radius) {
    const auto ground = SampleNavMesh(near, radius);
    return ground && TryWarpAgent(*ground + Axis::Up * agent->baseOffset);
}

void StalkerAI::TryReattachToNavMesh() {
    if (TryWarpOntoMesh(Object().Position() - Axis::Up * agent->baseOffset, navMeshSampleRadius)) {
        progress.stuckTimer = 0;
        lastNavMeshPosition = Object().Position();
    }
}

void StalkerAI::RecoverChasePath() {
    if (!hiddenPursuit) {
        if (!TryTeleportToCloserNode()) {
            TryWarpNearPlayer();
        }
        progress = {};
        lastNavMeshPosition = Object().Position();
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
