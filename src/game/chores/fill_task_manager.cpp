/*
 * Runs one fill at a time as a sequence that freezes the player, pauses the night, raises the bar
 * and calls back at the end. StartFill, CancelFill and the routine itself share LetGo, which
 * undoes those holds.
 */
#include "game/chores/fill_task_manager.h"

#include "engine/ui/graphic.h"

namespace Hollenby {

void FillTaskManager::OnCreate() {
    isReady = ClaimInstanceOrDestroyObject();
}

void FillTaskManager::OnStart() {
    Log::Info("[FillTaskManager] Ready");
}

void FillTaskManager::StartFill(float duration, Callback<> onComplete) {
    // Stopping the sequence skips the rest of FillRoutine, its LetGo and the old onComplete
    // included, so the holds are released by hand here.
    fill.Stop();
    LetGo();
    fill = StartSequence(FillRoutine(duration, std::move(onComplete)));
}

void FillTaskManager::CancelFill() {
    Guarded("[FillTaskManager] CancelFill error (safe to ignore on init): ", [this] {
        fill.Stop();
        LetGo();
    });
}

Sequence FillTaskManager::FillRoutine(float duration, Callback<> onComplete) {
    EnablePlayerControls(gameManager, false);
    nightPause.Take(gameManager);

    for (Ramp filling(duration); filling.Advance(DeltaTime());) {
        SetFill(filling.Progress());
        co_await NextFrame();
    }
    SetFill(1);
    co_await Seconds(resetDelay);

    LetGo();
    onComplete();
}

void FillTaskManager::SetFill(float amount) const {
    if (fillImage) {
        fillImage->fillAmount = amount;
    }
}

void FillTaskManager::LetGo() {
    SetFill(0);
    EnablePlayerControls(gameManager, true);
    nightPause.GiveBack(gameManager);
}

} // namespace Hollenby
