/*
 * When a chase starts, this shows the panel and the warning, plays the sound and runs a sequence
 * that fades the border in, holds it, fades it out and then hides the warning. The panel stays
 * until the chase ends. With the default times the border takes 0.5 + 2 + 0.5 = 3 seconds.
 */
#include "game/stalker/chase_ui_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Hollenby {
namespace {

// Keeps the fade's length above zero when the duration is set to zero or less.
constexpr float ShortestFade = 0.01f;

} // namespace

void ChaseUIManager::OnCreate() {
    if (!audioSource) {
        audioSource = Object().Get<AudioSource>();
    }
    ResetVisuals();
}

void ChaseUIManager::OnChaseStarted() {
    // An earlier sequence would go on writing the same alpha and would hide the new warning too
    // soon.
    borderRoutine.Stop();
    SetActive(chasePanel, true);
    SetWarningVisible(true);
    PlayOneShot(audioSource, chaseStartSound);
    borderRoutine = StartSequence(BorderSequence());
}

void ChaseUIManager::OnChaseEnded() {
    borderRoutine.Stop();
    ResetVisuals();
}

void ChaseUIManager::ResetVisuals() const {
    SetWarningVisible(false);
    SetActive(chasePanel, false);
}

Sequence ChaseUIManager::BorderSequence() {
    if (screenborderEffect) {
        co_await FadeBorder(0, 1);
        co_await Seconds(borderVisibleDuration);
        co_await FadeBorder(1, 0);
    }
    SetWarningVisible(false);
}

Sequence ChaseUIManager::FadeBorder(float from, float to) {
    for (Ramp fade(std::max(borderFadeDuration, ShortestFade)); fade.Advance(DeltaTime());) {
        SetAlpha(screenborderEffect, Lerp(from, to, fade.Progress()));
        co_await NextFrame();
    }
}

void ChaseUIManager::SetWarningVisible(bool visible) const {
    // Zero even when showing, because the fade in starts from nothing.
    SetAlpha(screenborderEffect, 0);
    SetActive(ObjectOf(screenborderEffect), visible);
    SetActive(ObjectOf(comingText), visible);
}

} // namespace Hollenby
