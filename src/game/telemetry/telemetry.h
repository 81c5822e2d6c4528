#pragma once

#include "engine/scene/singleton.h"
#include "game/night/difficulty.h"
#include "services/analytics.h"
#include "services/failures.h"

namespace Hollenby {

struct PendingEvent;

/// Reports what happens in the game to the analytics and crash-reporting services.
///
/// The static operations may be called at any time, also without a component, and never fail into their caller. Events
/// wait in a bounded queue until the one component, which outlives every scene, has started the services.
class FirebaseTelemetry final : public Singleton<FirebaseTelemetry> {
public:
    static constexpr std::size_t MaxQueuedEvents = 96;

    bool analyticsCollectionEnabled = true;
    /// Also the switch of crash keys, breadcrumbs and the error hooks.
    bool crashlyticsCollectionEnabled = true;
    /// For authoring tools: the running game does not read it.
    bool collectInEditor = false;
    bool reportUncaughtExceptionsAsFatal = true;
    bool forwardEngineExceptionsAsNonFatal = true;
    /// Only together with `forwardEngineExceptionsAsNonFatal`.
    bool forwardEngineErrorsAsNonFatal = false;
    bool verboseEditorLogging = false;
    float sessionTimeoutSeconds = 1800;

    static void SetGameContext(int night, GameDifficulty difficulty);

    // The menu
    static void LogMenuOpened(int currentSelectedNight, int maxReachedNight, int playCount);
    static void LogMenuPlay(int selectedNight, int maxReachedNight, int playCount, bool firstPlay,
                            std::string_view sceneToLoad);
    static void LogNightSelected(int selectedNight, int maxReachedNight);
    static void LogDifficultySelected(GameDifficulty difficulty, int maxCompletedNight);

    // A night. It stays open, through deaths and scene changes, until it is completed or another starts.
    static void LogNightStarted(int night, GameDifficulty difficulty, bool isEvilNight, float durationSeconds,
                                bool tasksEnabled);
    static void LogNightReady(int night, float setupSeconds);
    static void LogTasksAssigned(int night, GameDifficulty difficulty, int taskCount, std::string_view taskIds,
                                 std::string_view taskNames);
    static void LogTaskSelected(int night, std::string_view taskId, std::string_view taskName);
    static void LogTaskCompleted(int night, std::string_view taskId, std::string_view taskName, int completedCount,
                                 int totalCount);
    /// Before the night is recorded as completed.
    static void LogNightCompleted(int night, GameDifficulty difficulty, std::string_view completionReason,
                                  int completedTasks, int totalTasks);
    static void LogNightInterrupted(std::string_view reason);

    // Death
    static void LogPlayerDeath(int night, GameDifficulty difficulty, float progress01, std::string_view killerName,
                               int completedTasks, int totalTasks);
    static void LogDeathTryAgain(int night);
    static void LogDeathReviveOffer(int night);
    static void LogDeathReviveReward(int night);

    // Adverts
    static void LogAdRequested(std::string_view adType, std::string_view placement);
    static void LogAdSkipped(std::string_view adType, std::string_view placement, std::string_view reason);
    static void LogAdDisplayed(std::string_view adType, std::string_view placement);
    static void LogAdFailed(std::string_view adType, std::string_view placement, std::string_view stage,
                            std::string_view error);
    static void LogAdRewardEarned(std::string_view placement);
    static void LogAdImpression(std::string_view adFormat, std::string_view adNetwork, std::string_view adUnitName,
                                std::string_view placement, double revenue, std::string_view precision,
                                std::string_view country);
    static void LogAttStatus(std::string_view status, bool trackingAuthorized);

    static bool IsReady();
    /// Puts the session, the scene and the time of this moment in front of `parameters`.
    static void TrackEvent(std::string_view eventName, std::vector<AnalyticsParameter> parameters = {});
    /// Dropped unless the service is ready.
    static void SetAnalyticsUserProperty(std::string_view name, std::string_view value);

    // Dropped unless the service is ready and collects crashes.
    static void SetCrashKey(std::string_view key, std::string_view value);
    static void SetCrashKey(std::string_view key, int value);
    static void SetCrashKey(std::string_view key, float value);
    /// A template, so that a text in quotes is not taken for `true`.
    static void SetCrashKey(std::string_view key, std::same_as<bool> auto value) {
        SetCrashKey(key, std::string_view(value ? "true" : "false"));
    }

    /// The installation's id, which is drawn and saved at the first call.
    static std::string EnsureUserId();
    /// "low", "mid" or "high".
    static std::string_view GetDeviceTier();
    /// How much of the open night's length has passed in real time, pauses and the background included.
    static float GetNightProgress01();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Subscribe();
    void Unsubscribe();
    Sequence InitializeFirebaseRoutine();
    void BecomeReady() const;

    static void HandleSceneLoaded(const std::string& name);
    void HandleEngineLogMessage(const LogEntry& entry) const;
    void HandleUnhandledException(const Failure& failure) const;
    void HandleUnobservedTaskException(const std::exception_ptr& exception) const;
    /// On any thread.
    void ReportFailure(std::string_view breadcrumb, std::string_view message, std::string_view stackTrace) const;

    static void QueueEvent(PendingEvent event);
    static void SendEvent(const PendingEvent& event);
    static void FlushPendingEvents();
    static void ApplySessionContext();
    static void ApplyGameContextToAnalytics();
    static void ApplyGameContextToCrashlytics();

    std::optional<FailureWatch> failureWatch;
    bool loggedPauseForCurrentNight = false;
    double appStartRealtime = 0;
};

namespace Managers {

/// The place of a phone's question whether the player may be tracked. Nothing here tracks anybody, so it asks nothing.
class AppTrackingManager final : public Component {};

} // namespace Managers

} // namespace Hollenby
