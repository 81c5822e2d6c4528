#pragma once

#include "engine/scene/singleton.h"
#include "game/names.h"
#include "game/night/difficulty.h"
#include "game/night/play_time.h"

class Button;
class ItemObject;
class NightScreenManager;

namespace Hollenby {

class DoorManager;
class EvilNightManager;
class HideManager;
class HousesManager;
class StalkerAI;
class TaskManager;

/// The spine of the game: night after night, it sets the house up, runs the clock and records the result.
/// It is also where everybody finds the player, the stalker, the night's number and its difficulty.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr std::string_view SAVED_MAX_NIGHT_KEY = StoreKey::SavedMaxNight;

    /// Before the difficulty's multiplier.
    float nightDurationSeconds = 180;
    bool shouldTask = true;
    Ref<NightScreenManager> nightScreen;
    Ref<GameObject> leaveHideButtonObject;
    Ref<GameObject> player;
    Ref<GameObject> playerSpawnPoint;
    Ref<StalkerAI> stalkerAI;
    Ref<TaskManager> taskManager;
    Ref<DoorManager> doorManager;
    Ref<HousesManager> housesManager;
    Ref<EvilNightManager> evilNightManager;
    Ref<HideManager> hideManager;

    int CurrentNight() const { return currentNight; }
    GameDifficulty CurrentDifficulty() const { return currentDifficulty; }
    /// The set-up and the title card are over, and the night has not ended.
    bool IsNightRunning() const { return isNightRunning; }
    bool IsPaused() const { return pauseRequestCount > 0; }
    bool ShouldTask() const { return shouldTask; }
    GameObject* Player() const { return player; }
    StalkerAI* Stalker() const { return stalkerAI; }
    /// Always 0 on Ghost.
    float NightProgress01() const;

    /// Takes a pause request. Requests are anonymous, and every night start drops them all.
    void pauseNight() { ++pauseRequestCount; }
    /// Gives any one request back.
    void ResumeNight() { pauseRequestCount = std::max(pauseRequestCount - 1, 0); }
    /// Ends a running night at the clock's next check.
    void CompleteNight();

    void SetLeaveHideButtonVisible(bool visible) { SetActive(leaveHideButtonObject, visible); }
    void LeaveHide();

    void SavePlayTime();
    std::string GetFormattedVHS_Time() const { return totalPlayTime.Formatted(); }

    /// Registered items are put back every night. They may register before there is a manager.
    static void RegisterItemObject(ItemObject* item);
    static void UnregisterItemObject(ItemObject* item);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void SetUpLeaveHideButton();
    Sequence SafeInitializationSequence();
    Sequence NightLoop();
    Sequence BeginNightSequence();
    Sequence RunNightClock();
    void RecordCompletedNight();

    void ResetWorldBehindTitleCard();
    void ApplyNightVisualState();
    void EnsurePlayerAtSpawn();
    void ShowTitleCard();
    void ResetTrackedItems();
    void ResetStalker();
    bool IsTonightEvil() const;

    int currentNight = 1;
    double nightTimeRemaining = 0;
    bool isNightRunning = false;
    int pauseRequestCount = 0;
    SequenceHandle nightLoopRoutine;
    GameDifficulty currentDifficulty = GameDifficulty::Normal;
    float currentNightDurationSeconds = 0;
    bool isFirstNight = true;
    bool hasAppliedNightVisualState = false;
    bool lastAppliedNightWasEvil = false;
    Ref<Button> leaveHideButton;
    bool nightPanelDone = false;
    PlayTime totalPlayTime;
};

/// Does nothing without a manager.
inline void PauseNight(GameManager* manager) {
    if (manager) {
        manager->pauseNight();
    }
}

/// Does nothing without a manager.
inline void ResumeNight(GameManager* manager) {
    if (manager) {
        manager->ResumeNight();
    }
}

/// The manager's player object; none without a manager.
inline GameObject* PlayerOf(const GameManager* manager) {
    return manager ? manager->Player() : nullptr;
}

/// The manager's night, or else the stored one.
int NightOf(const GameManager* manager);

/// The manager's difficulty, or else the stored one.
GameDifficulty DifficultyOf(const GameManager* manager);

} // namespace Hollenby
