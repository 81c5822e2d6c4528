/*
 * Runs the toilet chore from the first scrub to the finished flush. An interaction starts the
 * scrub loop; then either the fill bar or a timed sequence leads to OnCleaningComplete, which
 * starts the flush, and the flush completes the chore. isCleaning spans both stages and turns away
 * further interactions.
 */
#include "game/chores/toilet.h"

#include "engine/physics/collider.h"
#include "game/chores/task_manager.h"

namespace Hollenby {

ToiletTaskManager::ToiletTaskManager()
    : FillChore({"ToiletTaskManager", &TaskManager::CompleteToiletTask, "Task Complete!", "Task Reset"}, isComplete) {}

void ToiletTaskManager::Prepare() {
    isCleaning = false;
    SetInteractable(true);
    Say("Task started - Clean the toilet");
}

void ToiletTaskManager::OnToiletInteracted() {
    if (IsTaskActive() && !isCleaning) {
        StartCleaning();
    }
}

void ToiletTaskManager::StartCleaning() {
    isCleaning = true;
    PlayLoop(audioSource, scrubSound);
    if (fillTaskManager) {
        UseAndFill(toiletInteractCollider, toiletWaypointLocator, scrubDuration,
                   &ToiletTaskManager::OnCleaningComplete);
    } else {
        StartSequence(FallbackCleaningRoutine());
    }
}

/// Scrubbing takes its time even without a bar.
Sequence ToiletTaskManager::FallbackCleaningRoutine() {
    // The collider and the marker go before the wait, so the toilet can't be used again during the
    // scrub.
    SetInteractable(false);
    Waypoint::Retire(toiletWaypointLocator);
    co_await Seconds(scrubDuration);
    OnCleaningComplete();
}

void ToiletTaskManager::OnCleaningComplete() {
    // The scrub loop and the flush share one audio source, so the loop is ended first.
    StopAndClear(audioSource);
    StartSequence(FlushAndCompleteRoutine());
}

Sequence ToiletTaskManager::FlushAndCompleteRoutine() {
    PlayOneShot(audioSource, flushSound);
    co_await Seconds(1.5f);
    PlayOneShot(audioSource, completeSound);
    // Held until the 1.5 second flush is over, so an interaction during the flush starts no second
    // scrub.
    isCleaning = false;
    CompleteTask();
}

void ToiletTaskManager::CompleteTask() {
    MarkDone();
    SetInteractable(false);
    ReportDone();
}

void ToiletTaskManager::Undo() {
    isCleaning = false;
    PutAway(toiletInteractCollider, toiletWaypointLocator);
    StopAndClear(audioSource);
}

void ToiletTaskManager::SetInteractable(bool state) const {
    SetEnabled(toiletInteractCollider, state);
}

} // namespace Hollenby
