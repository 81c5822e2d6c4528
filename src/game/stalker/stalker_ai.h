#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "game/stalker/path_recovery.h"

#include <optional>

class Animator;
class Camera;
class NavAgent;

namespace Pacewright {
class Player;
} // namespace Pacewright

namespace Hollenby {

class ChaseUIManager;
class DeathManager;
class GameManager;
class HideManager;

/// The names by which the stalker drives his animator.
namespace StalkerParameter {
inline constexpr std::string_view Chase = "Chase";
inline constexpr std::string_view Jumpscare = "Jumpscare";
inline constexpr std::string_view Reset = "Reset";
} // namespace StalkerParameter

/// He never patrols. He stands, turns to the player, and is somewhere else when nobody looks: the angrier, the nearer
/// and the more often. Angry enough, he runs. His touch kills.
///
/// His mood and the kill are in stalker_ai.cpp, the unseen moves in stalker_teleport.cpp, the run in
/// stalker_chase.cpp, and what he does when it goes wrong in stalker_recovery.cpp.
class StalkerAI final : public Component, public ContactListener {
public:
    enum class ChaseState : std::int32_t { Idle, WaitingForTeleport, Active };

    using Nodes = std::vector<Ref<GameObject>>;

    static constexpr float MaxAnger = 100;
    /// After every reset and every chase.
    static constexpr float RestingAnger = 10;

    Ref<GameManager> gameManager;
    Ref<DeathManager> deathManager;
    Ref<GameObject> player;
    Ref<Camera> playerCamera;
    Nodes houseNodes;
    Nodes outsideNodes;
    Ref<AudioSource> audioSource;
    ClipPtr chaseSound;
    Ref<Animator> enemyAnimator;
    Ref<NavAgent> agent;
    Ref<ChaseUIManager> chaseUIManager;
    Ref<HideManager> hideManager;
    Ref<GameObject> lookToPosition;
    LayerMask visibilityObstructionMask = AllLayers;
    /// What keeps him from a player that he stands beside, as a wall or glass does. A chase makes for a place on the
    /// floor from which nothing of it lies between his chest and the player's.
    LayerMask reachObstructionMask = AllLayers;

    float anger = RestingAnger;
    float baseAngerPerSecond = 0.12f;
    float nightAngerScale = 0.2f;
    float maxNightAngerMultiplier = 5;

    float calmMinTeleportDistance = 40;
    float angryMinTeleportDistance = 5;
    float maxTeleportDistanceFromPlayer = 80;
    float closeTeleportMaxDistance = 10;
    float minTeleportInterval = 6;
    float maxTeleportInterval = 14;
    float teleportYOffset = 0;

    float chaseSpeed = 5;
    float chaseDurationSeconds = 60;
    float hiddenChaseCancelMinSeconds = 5;
    float hiddenChaseCancelMaxSeconds = 15;
    float chaseStartMinDistanceFromPlayer = 40;
    float chaseChancePerSecond = 0.05f;
    float chaseAngerThreshold = 70;
    float chaseRepathInterval = 0.25f;

    float stuckSpeedThreshold = 0.1f;
    float stuckTimeToRepath = 1.5f;
    float stuckTimeToWarp = 3;
    float stuckDistanceThresholdPerSecond = 0.5f;
    float stuckRecoveryMinPlayerDistance = 5;
    float navMeshSampleRadius = 2;
    float pathFailureRecoverySeconds = 1.25f;
    float noPathRecoverySeconds = 0.75f;
    float directChaseFallbackDistance = 4;

    /// Others only read it.
    ChaseState chaseState = ChaseState::Idle;

    bool IsChasing() const { return chaseState == ChaseState::Active; }
    bool IsExternallyPaused() const { return externalPauseCount > 0; }
    bool IsPlayerHidden();
    /// Where the player's view is turned when he is caught.
    GameObject& LookToPosition() const { return lookToPosition ? *lookToPosition : Object(); }
    /// In the camera's picture, with nothing but the stalker himself in the way.
    bool IsPointVisibleToPlayer(const Vec3& point) const;

    /// Pauses nest. They stop his movement, his animation and his sound.
    void PauseEnemy();
    /// One without a pause still sets his animation going again.
    void ResumeEnemy();
    void AddAnger(float amount);
    /// Calms him, drops every pause and sends him far away. His animation stays frozen if it was.
    void ResetForNight(int nightNumber);
    /// Holds him, but not his animation, until the next reset.
    void BeginJumpscare();

    /// From where he stands.
    void StartChase();
    void StopChase();
    void OnPlayerEnteredHide();
    void OnPlayerExitedHide();

private:
    /// How far from the player a node may be, and how far it should be.
    struct Band {
        float min = 0;
        float max = 0;
        float desired = 0;
    };

    /// He runs to where the player hid, and gives up after a while.
    struct HiddenPursuit {
        Vec3 position;
        float secondsLeft = 0;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;

    void ResolvePlayer();
    bool IsNightPlaying() const;
    float AngerGainPerSecond() const;
    void FacePlayer();
    void TurnTowards(const Vec3& direction, float sharpness);
    void TryKillPlayerFromCollider(const Collider& collider);
    /// A touch that began while he could not kill, as when the player hid inside him, kills once he can.
    void KillOnLastingTouch();

    bool IsAgentActive() const;
    bool IsAgentUsable() const;
    void TrySetAgentStopped(bool stopped);
    void TryResetAgentPath();
    void TryZeroAgentVelocity();
    bool TryWarpAgent(const Vec3& position);
    std::optional<Vec3> SampleNavMesh(const Vec3& position, float radius) const;
    /// By a warp if he can.
    void PlaceAt(const Vec3& position);

    void ScheduleNextTeleport();
    void TryScheduleStalkTeleport();
    void RequestChaseStartTeleport();
    void ProcessPendingTeleport();
    void CancelPendingTeleport();
    void PlaceFarAway();
    bool CanTeleportNow(const Vec3& destination) const;
    Vec3 PositionOn(const GameObject& node) const;
    GameObject* ChooseTeleportNode(const Band& band) const;
    const Nodes& GetNodesForPlayerArea() const;
    GameObject* ChooseTeleportNodeFromArray(const Nodes& nodes, const Band& band) const;

    void UpdateChase();
    void RollForChase();
    void UpdateActiveChase();
    void EndChaseEffects();
    void BeginHiddenPlayerGrace();
    float GetHiddenChaseCancelSeconds() const;
    Vec3 GetCurrentChaseTargetPosition() const;
    Vec3 FlatWayToTarget() const;
    bool UpdateChaseDestination();
    /// On the mesh near `target`, from where he can reach it if there is such a place.
    std::optional<Vec3> SampleWithinReach(const Vec3& target) const;
    bool CanReachFrom(const Vec3& floor, const Vec3& target) const;
    void ChaseMove();
    void UpdateNavMeshChase();
    void TryDirectChaseFallback();
    void UpdateAgentRotation();

    PathRecovery::Limits RecoveryLimits() const;
    void UpdateOffMeshRecovery();
    void UpdatePathFailureRecovery();
    void UpdateStuckDetection();
    bool IsTravelling() const;
    bool TryWarpOntoMesh(const Vec3& near, float radius);
    void TryReattachToNavMesh();
    void RecoverChasePath();
    bool TryTeleportToCloserNode();
    GameObject* ChooseCloserNodeThanCurrent() const;
    void TryWarpNearPlayer();

    Ref<Pacewright::Player> playerController;
    /// The player's colliders that are inside one of his own triggers.
    std::vector<Ref<Collider>> touching;
    /// Known once he has started.
    std::optional<Transform> initialPose;
    int externalPauseCount = 0;

    double nextTeleportTime = 0;
    /// Where he goes at the next unseen moment. It starts a chase if the state is `WaitingForTeleport`.
    Ref<GameObject> pendingTeleportNode;

    float chaseCheckTimer = 0;
    float chaseTimer = 0;
    float chaseRepathTimer = 0;
    std::optional<HiddenPursuit> hiddenPursuit;

    PathRecovery recovery;
};

} // namespace Hollenby
