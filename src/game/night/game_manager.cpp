/*
 * Drives the endless run of nights and keeps the play time. OnCreate reads the stored night and
 * difficulty, and OnStart launches a sequence that waits for the task manager and then starts
 * NightLoop. Each round of the loop sets the night up, runs its clock and records the result,
 * which also moves currentNight on. Other code steers the clock through pause requests and
 * CompleteNight and never ends the loop itself.
 */
#include "game/night/game_manager.h"

#include "engine/ui/button.h"
#include "game/chores/task_manager.h"
#include "game/night/look_sensitivity.h"
#include "game/stalker/hide_manager.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"
#include "game/telemetry/telemetry.h"

#include <limits>

namespace Hollenby {
namespace {

int StoredNight(const Store& store) {
    // A stored 0 or negative number counts as night 1.
    return std::max(store.GetInt(StoreKey::CurrentNight, 1), 1);
}

} // namespace

int NightOf(const GameManager* manager) {
    return manager ? manager->CurrentNight() : StoredNight(Runtime::Current().Get<Store>());
}

GameDifficulty DifficultyOf(const GameManager* manager) {
    return manager ? manager->CurrentDifficulty() : DifficultySettings::Current();
}

void GameManager::OnCreate() {
    if (!ClaimInstance()) {
        Log::Warning("[GameManager] Multiple GameManager instances found. Only one will be used.");
        return;
    }
    currentNight = StoredNight(Service<Store>());
    totalPlayTime.Load(Service<Store>());
    currentDifficulty = DifficultySettings::Current();
    FirebaseTelemetry::SetGameContext(currentNight, currentDifficulty);
}

void GameManager::OnStart() {
    // A surplus manager stops here, so that it starts no second night loop.
    if (!IsInstance()) {
        return;
    }
    stalkerAI = StalkerAIResolver::Resolve(this, stalkerAI);
    FindIfUnset(hideManager);
    SetUpLeaveHideButton();
    StartSequence(SafeInitializationSequence());
    ApplySensitivitySlider(ComponentOf<Pacewright::Player>(player), StoredSensitivitySlider(Service<Store>()));
}

void GameManager::OnUpdate() {
    if (!IsPaused()) {
        totalPlayTime.Add(DeltaTime());
    }
}

void GameManager::OnDisable() {
    SavePlayTime();
}

void GameManager::OnApplicationPause(bool paused) {
    // A phone ends an application that is in the background without another word.
    if (paused) {
        SavePlayTime();
    }
}

void GameManager::SavePlayTime() {
    if (IsInstance()) {
        totalPlayTime.Save(Service<Store>());
    }
}

float GameManager::NightProgress01() const {
    const float duration = currentNightDurationSeconds > 0 ? currentNightDurationSeconds : nightDurationSeconds;
    if (DifficultySettings::IsGhost(currentDifficulty) || duration <= 0) {
        return 0;
    }
    // With 180 s in the night and 45 left this is 1 - 45 / 180 = 0.75.
    return Clamp01(1 - static_cast<float>(nightTimeRemaining) / duration);
}

void GameManager::CompleteNight() {
    // Ignored during the set-up and the title card. In a running night it empties the clock, and
    // RunNightClock leaves its loop at the next check.
    if (isNightRunning) {
        Log::Info("[GameManager] Night completed! All tasks done.");
        nightTimeRemaining = 0;
    }
}

void GameManager::SetUpLeaveHideButton() {
    if (!leaveHideButtonObject) {
        return;
    }
    leaveHideButton = leaveHideButtonObject->GetInChildren<Button>();
    if (leaveHideButton) {
        leaveHideButton->clicked.Add(*this, &GameManager::LeaveHide);
    }
    SetLeaveHideButtonVisible(false);
}

void GameManager::LeaveHide() {
    FindIfUnset(hideManager);
    if (hideManager) {
        hideManager->ExitHideInternal(true);
    }
}

Sequence GameManager::SafeInitializationSequence() {
    constexpr float timeOut = 5;

    Log::Info("[GameManager] Starting safe initialization sequence...");
    co_await Seconds(0.1);

    float elapsed = 0;
    // Without a task manager there is nothing to wait for. One that never gets ready delays the
    // first night by about five seconds but does not prevent it.
    while (taskManager && !taskManager->IsReady() && elapsed < timeOut) {
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    if (elapsed >= timeOut) {
        Log::Warning("[GameManager] Timeout waiting for managers - proceeding anyway");
    } else {
        Log::Info("[GameManager] All managers ready after {:.2f}s", elapsed);
    }

    co_await NextFrame();
    nightLoopRoutine = StartSequence(NightLoop());
}

Sequence GameManager::NightLoop() {
    for (;;) {
        co_await BeginNightSequence();
        co_await RunNightClock();
        // This raises currentNight, so the next round sets up the following night.
        RecordCompletedNight();
    }
}

Sequence GameManager::RunNightClock() {
    isNightRunning = true;
    // No night may begin under the pause panel, which would then give back the controls of the night before.
    while (nightTimeRemaining > 0 || GetClock().TimeScale() == 0) {
        // On Ghost the time never runs down, so such a night ends through CompleteNight alone.
        if (!IsPaused() && !DifficultySettings::IsGhost(currentDifficulty)) {
            nightTimeRemaining -= DeltaTime();
        }
        co_await NextFrame();
    }
    isNightRunning = false;
}

void GameManager::RecordCompletedNight() {
    // Read before the next set-up resets the chores. It tells a night that was finished from one
    // that ran out.
    const bool areChoresDone = taskManager && taskManager->AreAllSelectedTasksComplete();
    FirebaseTelemetry::LogNightCompleted(
        currentNight, currentDifficulty, areChoresDone ? "tasks_complete" : "timer_elapsed",
        taskManager ? taskManager->CompletedTaskCount() : 0, taskManager ? taskManager->SelectedTaskCount() : 0);

    DifficultySettings::RecordCompletedNight(currentNight);
    // The highest int is kept as it is, because adding 1 to it would overflow.
    if (currentNight < std::numeric_limits<int>::max()) {
        ++currentNight;
    }

    auto& store = Service<Store>();
    store.SetInt(StoreKey::CurrentNight, currentNight);
    // The highest night reached never goes down: with 12 stored and night 5 next, 12 stays.
    store.SetInt(SAVED_MAX_NIGHT_KEY, std::max(store.GetInt(SAVED_MAX_NIGHT_KEY, 1), currentNight));
    // This also writes out the completed night, which DifficultySettings leaves unsaved.
    store.Save();
}

} // namespace Hollenby
