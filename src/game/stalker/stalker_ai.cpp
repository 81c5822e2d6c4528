/*
 * Holds the stalker's frame update, his anger, his pauses, his killing touch and the guarded calls
 * to his navigation agent. A frame runs only with a player, without a pause and during a running
 * night: it tries lasting touches first, then adds anger, updates the chase, handles teleports and
 * turns him to the player. While the player hides, only the touch check and the chase go on.
 * Pauses are a count, which the update, the kill and the jumpscare share.
 */
#include "game/stalker/stalker_ai.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "game/names.h"
#include "game/night/death_manager.h"
#include "game/night/game_manager.h"
#include "game/player/player.h"
#include "game/stalker/chase_ui_manager.h"
#include "game/stalker/hide_manager.h"

namespace Hollenby {
namespace {

constexpr float FacingSharpness = 5;
/// Nearer than this across the ground, the player is in no direction.
constexpr float NearestFacedDistance = 0.1f;

} // namespace

void StalkerAI::OnStart() {
    // Start and night reset both do this, so whichever runs first records the pose and later calls
    // keep it.
    initialPose = initialPose.value_or(Object().Pose());
    FindIfUnset(gameManager);
    FindIfUnset(deathManager);
    FindIfUnset(chaseUIManager);
    FindIfUnset(hideManager);
    TrySetAgentStopped(true);

    ResolvePlayer();
    if (!playerCamera) {
        playerCamera = Camera::Main(GetScene());
    }
    if (!audioSource) {
        audioSource = Object().Get<AudioSource>();
    }
    ScheduleNextTeleport();
    // Otherwise the first distance would be measured from the origin.
    recovery.Follow(Object().Position());
}

// Tries the game manager's player, then the tagged object, then the main camera's object.
void StalkerAI::ResolvePlayer() {
    if (!player) {
        player = PlayerOf(gameManager);
    }
    if (!player) {
        player = GetScene().FindTagged(Tag::Player);
    }
    if (!player) {
        player = ObjectOf(Camera::Main(GetScene()));
    }
}

void StalkerAI::OnUpdate() {
    if (!player || IsExternallyPaused() || !IsNightPlaying()) {
        return;
    }
    KillOnLastingTouch();
    if (IsPlayerHidden()) {
        UpdateChase();
        return;
    }
    AddAnger(DeltaTime() * AngerGainPerSecond());
    UpdateChase();
    TryScheduleStalkTeleport();
    ProcessPendingTeleport();
    FacePlayer();
}

bool StalkerAI::IsNightPlaying() const {
    // Without a game manager the night counts as running.
    return !gameManager || (gameManager->IsNightRunning() && !gameManager->IsPaused());
}

bool StalkerAI::IsPlayerHidden() {
    // Looked up once and kept. A player without this component counts as not hidden.
    if (!playerController && player) {
        playerController = player->GetInParents<Pacewright::Player>();
    }
    return playerController && playerController->isHidden;
}

float StalkerAI::AngerGainPerSecond() const {
    // Night 1 gives a factor of 1. Night 6 gives 1 + ln(1 + 0.2 * 5), about 1.69, so about 0.2
    // anger a second before the difficulty is applied.
    const int nightsPast = gameManager ? std::max(gameManager->CurrentNight(), 1) - 1 : 0;
    const GameDifficulty level = DifficultyOf(gameManager);
    const float nightFactor = 1 + std::log1p(nightAngerScale * static_cast<float>(nightsPast));
    return std::min(nightFactor, maxNightAngerMultiplier) * baseAngerPerSecond *
           DifficultySettings::GetAngerMultiplier(level);
}

void StalkerAI::AddAnger(float amount) {
    anger = std::clamp(anger + amount, 0.0f, MaxAnger);
}

void StalkerAI::FacePlayer() {
    const Vec3 way = Flat(player->Position() - Object().Position());
    // During a chase the turning is left to the chase code. The distance test also keeps a zero
    // vector from being normalized.
    if (!IsChasing() && Length(way) >= NearestFacedDistance) {
        TurnTowards(Normalized(way), FacingSharpness);
    }
}

void StalkerAI::TurnTowards(const Vec3& direction, float sharpness) {
    // Moving straight towards the very opposite direction would never turn him, so he starts to one side.
    const bool isBehind = glm::dot(Object().Forward(), direction) < -0.999f;
    // Goes a part of the way each frame: at 0.02 seconds and a sharpness of 5, a tenth.
    Object().SetForward(Lerp(Object().Forward(), isBehind ? Object().Right() : direction, DeltaTime() * sharpness));
}

void StalkerAI::PauseEnemy() {
    // Only the first of several nested pauses acts; the others are just counted.
    if (externalPauseCount++ > 0) {
        return;
    }
    TrySetAgentStopped(true);
    TryZeroAgentVelocity();
    if (enemyAnimator) {
        enemyAnimator->speed = 0;
    }
    Pause(audioSource);
}

void StalkerAI::ResumeEnemy() {
    // Held at zero, since an extra resume would otherwise cancel out the next pause.
    externalPauseCount = std::max(externalPauseCount - 1, 0);
    if (IsExternallyPaused()) {
        return;
    }
    if (enemyAnimator) {
        enemyAnimator->speed = 1;
    }
    // Outside a chase the agent stays stopped, as he only stands and turns.
    if (IsChasing()) {
        TrySetAgentStopped(false);
        Resume(audioSource);
    }
}

void StalkerAI::ResetForNight(int /*nightNumber*/) {
    initialPose = initialPose.value_or(Object().Pose());
    externalPauseCount = 0;
    // A move still waiting from the last night must not carry him off in the new one.
    pendingTeleportNode = nullptr;
    chaseTimer = 0;
    chaseCheckTimer = 0;
    SetTrigger(enemyAnimator, StalkerParameter::Reset);
    PlaceFarAway();
    // He is far away now: a touch from before is over, though the physics has not yet had a step in which to say so.
    touching.clear();
    StopChase();
}

void StalkerAI::BeginJumpscare() {
    // Raises the count without calling `PauseEnemy`, which would freeze the animator that has to
    // play the jumpscare. The count stops his updates and any further kill.
    ++externalPauseCount;
    TryZeroAgentVelocity();
    // The catch silences the chase at once, rather than over its tail: the scream comes out of nothing.
    Cut(audioSource);
    EndChaseEffects();
    SetTrigger(enemyAnimator, StalkerParameter::Jumpscare);
}

void StalkerAI::OnTriggerEnter(Collider& other) {
    // Remembered even if he cannot kill at this moment, so that the update can try again on later
    // frames.
    if (other.Object().tag == Tag::Player) {
        touching.emplace_back(other);
    }
    TryKillPlayerFromCollider(other);
}

void StalkerAI::OnTriggerExit(Collider& other) {
    // A contact with each of his triggers ends on its own, so one of several is taken away.
    if (const auto found = std::ranges::find(touching, &other, &Ref<Collider>::Get); found != touching.end()) {
        touching.erase(found);
    }
}

void StalkerAI::KillOnLastingTouch() {
    // Colliders that no longer exist are dropped first, since the front one is dereferenced below.
    // One is enough to try, because the list holds only the player's.
    std::erase_if(touching, [](const Ref<Collider>& collider) { return !collider; });
    if (!touching.empty()) {
        TryKillPlayerFromCollider(*touching.front());
    }
}

void StalkerAI::OnCollisionEnter(Collider& other) {
    TryKillPlayerFromCollider(other);
}

void StalkerAI::TryKillPlayerFromCollider(const Collider& collider) {
    // The contact callbacks can come while the update is idle, so the pause, the hiding and the
    // night are tested here as well.
    const bool canKill = deathManager && !IsExternallyPaused() && !IsPlayerHidden() && IsNightPlaying();
    if (canKill && collider.Object().tag == Tag::Player) {
        deathManager->HandlePlayerDeath(&Object());
    }
}

bool StalkerAI::IsAgentActive() const {
    return agent && agent->IsRunning();
}

// Stopping, clearing the path and setting the velocity need an agent on the mesh, and are skipped
// without one.
bool StalkerAI::IsAgentUsable() const {
    return IsAgentActive() && agent->IsOnNavMesh();
}

void StalkerAI::TrySetAgentStopped(bool stopped) {
    if (IsAgentUsable()) {
        agent->isStopped = stopped;
    }
}

void StalkerAI::TryResetAgentPath() {
    if (IsAgentUsable()) {
        agent->ResetPath();
    }
}

void StalkerAI::TryZeroAgentVelocity() {
    if (IsAgentUsable()) {
        agent->SetVelocity({});
    }
}

bool StalkerAI::TryWarpAgent(const Vec3& position) {
    // Asks only for a running agent, not one on the mesh, since a warp is also the way back onto
    // it.
    return IsAgentActive() && agent->Warp(position);
}

std::optional<Vec3> StalkerAI::SampleNavMesh(const Vec3& position, float radius) const {
    return Service<Navigation>().SamplePosition(position, radius);
}

void StalkerAI::PlaceAt(const Vec3& position) {
    // Without a running agent, or when the warp fails, the object is moved directly.
    if (!TryWarpAgent(position)) {
        Object().SetPosition(position);
    }
}

} // namespace Hollenby
