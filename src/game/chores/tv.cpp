/*
 * Breaks the TV for a night and restores its picture and sound once the fix bar is full.
 * Interaction is reached by message or through TVInteractable and starts the fill, which ends in
 * OnFixComplete.
 */
#include "game/chores/tv.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/chores/task_manager.h"

namespace Hollenby {

TVTaskManager::TVTaskManager()
    : FillChore({"TVTaskManager", &TaskManager::CompleteTVTask, "TV fixed!", "Task reset"}, isFixed) {
    Listen(Message::Interaction, &TVTaskManager::Interaction);
}

void TVTaskManager::Prepare() {
    SetEnabled(tvInteractCollider, true);
    SetTVState(false);
    PlayLoop(tvAudioSource, staticNoise);
    Say("Task started - TV is broken");
}

void TVTaskManager::Interaction() {
    if (IsTaskActive()) {
        UseAndFill(tvInteractCollider, tvWaypointFinder, fixDuration, &TVTaskManager::OnFixComplete);
    }
}

void TVTaskManager::OnFixComplete() {
    MarkDone();
    SetTVState(true);
    Stop(tvAudioSource);
    PlayOneShot(tvAudioSource, fixSound);
    // Must come before the new sequence starts, or the delayed working sound would be stopped
    // along with the rest.
    StopAllSequences();
    StartSequence(PlayWorkingSoundAfterDelay());
    ReportDone();
}

void TVTaskManager::Undo() {
    PutAway(tvInteractCollider, tvWaypointFinder);
    StopAndClear(tvAudioSource);
    // The TV goes back to its working picture even when it was never fixed.
    SetTVState(true);
}

void TVTaskManager::SetTVState(bool isWorking) const {
    const MaterialPtr& picture = isWorking ? workingMaterial : brokenMaterial;
    // Without a renderer or the wanted material, the screen keeps the picture it has.
    if (tvScreenRenderer && picture) {
        tvScreenRenderer->SetMaterial(picture);
    }
}

Sequence TVTaskManager::PlayWorkingSoundAfterDelay() {
    co_await Seconds(0.5f);
    PlayLoop(tvAudioSource, workingSound);
}

} // namespace Hollenby
