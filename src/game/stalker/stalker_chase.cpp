#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/stalker/chase_ui_manager.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/stalker_ai.h"

namespace Hollenby {
namespace {

constexpr float SecondsPerRoll = 1;
constexpr float ShortestGrace = 0.01f;
constexpr float RunningSharpness = 10;
/// A way shorter than this, or a speed below it, has no direction worth following.
constexpr float Negligible = 0.01f;
/// Without an agent he stops this near to his target.
constexpr float ArrivalDistance = 0.1f;
/// An agent that wants to go slower than this is not moving by itself.
constexpr float SlowestRun = 0.1f;
/// Waiting for a hidden player, he stands this far across the ground from where the player hid: out of his touch, so
/// that a player who waits until he gives up can come out, and near enough that one who comes out sooner is caught.
constexpr float HiddenStandOff = 1.2f;
/// Where he tries to stand when the nearest place on the mesh is out of reach, as behind a wall beside a counter.
constexpr std::array ReachRadii{0.7f, 1.2f, 1.8f};
constexpr int ReachBearings = 12;
/// Of a player's chest over his feet, crouching.
constexpr float ChestOverFeet = 0.5f;

} // namespace

void StalkerAI::UpdateChase() {
    if (IsChasing()) {
        UpdateActiveChase();
    } else if (IsPlayerHidden()) {
        chaseCheckTimer = 0;
        if (pendingTeleportNode) {
            CancelPendingTeleport();
        }
    } else if (chaseState == ChaseState::Idle && anger >= chaseAngerThreshold) {
        RollForChase();
    }
}

void StalkerAI::RollForChase() {
    chaseCheckTimer += DeltaTime();
    if (chaseCheckTimer < SecondsPerRoll) {
        return;
    }
    chaseCheckTimer = 0;
    if (Dice().Chance(chaseChancePerSecond)) {
        RequestChaseStartTeleport();
    }
}

void StalkerAI::StartChase() {
    chaseState = ChaseState::Active;
    pendingTeleportNode = nullptr;
    chaseTimer = chaseDurationSeconds;
    chaseRepathTimer = 0;
    recovery.Restart(Object().Position());

    if (agent) {
        agent->speed = chaseSpeed;
    }
    TrySetAgentStopped(false);
    UpdateChaseDestination();

    SetBool(enemyAnimator, StalkerParameter::Chase, true);
    if (chaseUIManager) {
        chaseUIManager->OnChaseStarted();
    }
    if (hideManager) {
        hideManager->OnChaseStarted();
    }
    PlayLoop(audioSource, chaseSound);
}

void StalkerAI::StopChase() {
    chaseState = ChaseState::Idle;
    anger = RestingAnger;
    hiddenPursuit.reset();
    recovery.ForgetPathFailures();
    EndChaseEffects();
    ScheduleNextTeleport();
}

void StalkerAI::EndChaseEffects() {
    TryResetAgentPath();
    TrySetAgentStopped(true);
    SetBool(enemyAnimator, StalkerParameter::Chase, false);
    if (chaseUIManager) {
        chaseUIManager->OnChaseEnded();
    }
    if (hideManager) {
        hideManager->OnChaseEnded();
    }
    Stop(audioSource);
}

void StalkerAI::UpdateActiveChase() {
    if (IsPlayerHidden()) {
        BeginHiddenPlayerGrace();
    } else {
        OnPlayerExitedHide();
    }
    ChaseMove();

    float& secondsLeft = hiddenPursuit ? hiddenPursuit->secondsLeft : chaseTimer;
    secondsLeft -= DeltaTime();
    if (secondsLeft <= 0) {
        StopChase();
    }
}

void StalkerAI::OnPlayerEnteredHide() {
    if (chaseState == ChaseState::WaitingForTeleport) {
        CancelPendingTeleport();
    } else if (IsChasing()) {
        BeginHiddenPlayerGrace();
    }
}

void StalkerAI::OnPlayerExitedHide() {
    if (hiddenPursuit) {
        hiddenPursuit.reset();
        UpdateChaseDestination();
    }
}

void StalkerAI::BeginHiddenPlayerGrace() {
    if (hiddenPursuit) {
        return;
    }
    hiddenPursuit = {.position = GetCurrentChaseTargetPosition(), .secondsLeft = GetHiddenChaseCancelSeconds()};
    chaseRepathTimer = 0;
    UpdateChaseDestination();
}

float StalkerAI::GetHiddenChaseCancelSeconds() const {
    const float shortest = std::max(hiddenChaseCancelMinSeconds, ShortestGrace);
    return Dice().Range(shortest, std::max(hiddenChaseCancelMaxSeconds, shortest));
}

Vec3 StalkerAI::GetCurrentChaseTargetPosition() const {
    if (hiddenPursuit) {
        return hiddenPursuit->position;
    }
    return player ? player->Position() : Object().Position();
}

Vec3 StalkerAI::FlatWayToTarget() const {
    return Flat(GetCurrentChaseTargetPosition() - Object().Position());
}

bool StalkerAI::UpdateChaseDestination() {
    if (!player || !IsAgentUsable()) {
        return false;
    }
    const Vec3 target = GetCurrentChaseTargetPosition();
    return agent->SetDestination(SampleWithinReach(target).value_or(target));
}

std::optional<Vec3> StalkerAI::SampleWithinReach(const Vec3& target) const {
    const std::optional<Vec3> nearest = SampleNavMesh(target, navMeshSampleRadius);
    if (!nearest || CanReachFrom(*nearest, target)) {
        return nearest;
    }
    for (const float radius : ReachRadii) {
        std::optional<Vec3> best;
        for (int bearing = 0; bearing < ReachBearings; ++bearing) {
            const Vec3 way = Euler(0, 360.0f * static_cast<float>(bearing) / ReachBearings, 0) * Axis::Forward;
            const std::optional<Vec3> floor = SampleNavMesh(target + way * radius, navMeshSampleRadius);
            if (floor && CanReachFrom(*floor, target) &&
                (!best || Distance(*floor, target) < Distance(*best, target))) {
                best = floor;
            }
        }
        if (best) {
            return best;
        }
    }
    return nearest;
}

bool StalkerAI::CanReachFrom(const Vec3& floor, const Vec3& target) const {
    // From the player's side, whose own body the cast then leaves out.
    const Vec3 body = target + Axis::Up * ChestOverFeet;
    const Vec3 way = floor + Axis::Up * agent->baseOffset - body;
    return !Service<Physics>().Raycast(body, way, Length(way), reachObstructionMask);
}

void StalkerAI::ChaseMove() {
    if (agent && agent->IsEnabled()) {
        UpdateNavMeshChase();
        return;
    }
    const Vec3 way = FlatWayToTarget();
    if (Length(way) >= (hiddenPursuit ? HiddenStandOff : ArrivalDistance)) {
        Object().SetPosition(Object().Position() + Normalized(way) * chaseSpeed * DeltaTime());
        Object().SetForward(way);
    }
}

void StalkerAI::UpdateNavMeshChase() {
    if (!IsAgentActive()) {
        return;
    }
    if (!agent->IsOnNavMesh()) {
        UpdateOffMeshRecovery();
        return;
    }
    agent->isStopped = hiddenPursuit && Length(FlatWayToTarget()) <= HiddenStandOff;
    if (agent->isStopped) {
        agent->SetVelocity({});
        return;
    }
    chaseRepathTimer -= DeltaTime();
    if (chaseRepathTimer <= 0 || agent->IsPathStale()) {
        chaseRepathTimer = chaseRepathInterval;
        UpdateChaseDestination();
    }
    UpdatePathFailureRecovery();
    TryDirectChaseFallback();
    UpdateAgentRotation();
    UpdateStuckDetection();
}

void StalkerAI::TryDirectChaseFallback() {
    const bool movesByItself =
        agent->GetPathStatus() == PathStatus::Complete && Length(agent->DesiredVelocity()) > SlowestRun;
    const Vec3 way = FlatWayToTarget();
    const bool isInReach = Length(way) > Negligible && Length(way) <= directChaseFallbackDistance;
    if (movesByItself || !isInReach) {
        return;
    }
    // Never past the target, or he would shiver about the place where a hidden player stood.
    const Vec3 step = Normalized(way) * std::min(chaseSpeed * DeltaTime(), Length(way));
    if (agent->IsOnNavMesh()) {
        agent->Move(step);
    } else {
        Object().SetPosition(Object().Position() + step);
    }
    TurnTowards(Normalized(way), RunningSharpness);
}

void StalkerAI::UpdateAgentRotation() {
    if (!IsAgentUsable()) {
        return;
    }
    const Vec3 velocity = agent->DesiredVelocity();
    const Vec3 heading = Length(velocity) < Negligible ? FlatWayToTarget() : Flat(velocity);
    if (Length(heading) > Negligible) {
        TurnTowards(Normalized(heading), RunningSharpness);
    }
}

} // namespace Hollenby
