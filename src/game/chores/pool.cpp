/*
 * Shows the dirty pool when the chore starts and, once a use has run its timed fill, swaps in the
 * clean one and reports to the board.
 */
#include "game/chores/pool.h"

#include "engine/physics/collider.h"
#include "game/chores/task_manager.h"

namespace Hollenby {

PoolTaskManager::PoolTaskManager()
    : FillChore({"PoolTaskManager", &TaskManager::CompletePoolTask, "Pool cleaned!", "Task reset"}, isCleaned) {
    Listen(Message::Interaction, &PoolTaskManager::Interaction);
}

void PoolTaskManager::Prepare() {
    SetEnabled(poolInteractCollider, true);
    SetPoolState(false);
    Say("Task started - pool is dirty");
}

void PoolTaskManager::Interaction() {
    if (IsTaskActive()) {
        PlayOneShot(poolAudioSource, cleaningSound);
        UseAndFill(poolInteractCollider, poolWaypointFinder, cleanDuration, &PoolTaskManager::OnCleanComplete);
    }
}

void PoolTaskManager::OnCleanComplete() {
    // The done mark precedes the report, because the board reacts to a report by asking the chores
    // which of them are still incomplete.
    MarkDone();
    SetPoolState(true);
    PlayOneShot(poolAudioSource, cleanedSound);
    ReportDone();
}

void PoolTaskManager::Undo() {
    PutAway(poolInteractCollider, poolWaypointFinder);
    Stop(poolAudioSource);
    SetPoolState(true);
}

void PoolTaskManager::SetPoolState(bool isClean) const {
    SetActive(cleanPoolObject, isClean);
    SetActive(dirtyPoolObject, !isClean);
}

} // namespace Hollenby
