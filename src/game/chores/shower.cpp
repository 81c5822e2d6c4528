/*
 * Runs the shower as one sequence: it pauses the night and freezes the player, fades to black,
 * plays the sound for a set time, fades back, then releases both and reports. Interaction starts
 * that sequence and Undo can break it off midway, so whatever the sequence takes hold of must also
 * be released in Undo.
 */
#include "game/chores/shower.h"

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/chores/task_manager.h"
#include "game/chores/waypoint_object.h"

namespace Hollenby {

ShowerTaskManager::ShowerTaskManager()
    : Chore({"ShowerTaskManager", &TaskManager::CompleteShowerTask, "Shower complete!", "Task reset"}, isShowered) {
    Listen(Message::Interaction, &ShowerTaskManager::Interaction);
}

void ShowerTaskManager::Prepare() {
    SetEnabled(showerInteractCollider, true);
    Say("Task started - take a shower");
}

void ShowerTaskManager::Interaction() {
    if (!IsTaskActive()) {
        return;
    }
    SetEnabled(showerInteractCollider, false);
    Waypoint::Retire(showerWaypointFinder);
    // A restart leaves the night's pause in place; the request ignores a second Take, so a single
    // GiveBack still settles it.
    shower.Stop();
    shower = StartSequence(ShowerSequence());
}

Sequence ShowerTaskManager::ShowerSequence() {
    nightPause.Take(gameManager);
    EnablePlayerControls(gameManager, false);

    co_await FadeIn();
    Play(showerAudioSource, showerSound);
    co_await Seconds(showerDuration);
    Stop(showerAudioSource);
    co_await FadeOut();

    // Controls and night are restored before the report, since the last report makes the board end
    // the night.
    EnablePlayerControls(gameManager, true);
    nightPause.GiveBack(gameManager);
    OnShowerComplete();
}

Sequence ShowerTaskManager::FadeIn() {
    SetActive(ObjectOf(fadeCanvasGroup), true);
    SetAlpha(fadeCanvasGroup, 0);
    co_await FadeTo(1);
}

Sequence ShowerTaskManager::FadeOut() {
    co_await FadeTo(0);
    HideBlackLayer();
}

Sequence ShowerTaskManager::FadeTo(float alpha) {
    if (fadeCanvasGroup) {
        const auto setAlpha = [layer = fadeCanvasGroup](float value) { SetAlpha(layer, value); };
        fade.Kill();
        fade = TweenValue(Object(), fadeCanvasGroup->alpha, alpha, fadeDuration, setAlpha).With(Ease::InOutQuad);
        co_await fade.End();
    }
}

void ShowerTaskManager::HideBlackLayer() const {
    SetAlpha(fadeCanvasGroup, 0);
    SetActive(ObjectOf(fadeCanvasGroup), false);
}

void ShowerTaskManager::OnShowerComplete() {
    MarkDone();
    ReportDone();
}

void ShowerTaskManager::Undo() {
    // Killed before the layer is hidden, or the tween would go on writing alpha.
    fade.Kill();
    shower.Stop();
    nightPause.GiveBack(gameManager);
    SetEnabled(showerInteractCollider, false);
    Stop(showerAudioSource);
    HideBlackLayer();
    Waypoint::Reopen(showerWaypointFinder);
    EnablePlayerControls(gameManager, true);
}

} // namespace Hollenby
