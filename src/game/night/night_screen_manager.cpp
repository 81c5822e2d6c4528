/*
 * Shows the night's title card and tells the caller when it has gone. ShowNight stores the
 * callback and starts CardSequence, which fades the panel in, holds it, fades it out and then
 * calls back.
 */
#include "game/night/night_screen_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/motion.h"
#include "engine/ui/text.h"
#include "game/night/notification_system.h"
#include "services/localisation.h"

using Hollenby::NotificationSystem;

void NightScreenManager::Initialize() {
    if (initialized) {
        return;
    }
    if (!nightPanel) {
        Log::Error("NightScreenManager: Night Panel is not assigned!");
        return;
    }
    canvasGroup = nightPanel->GetOrAdd<Group>();
    audioSource = Object().Get<AudioSource>();
    Hide(canvasGroup);
    Hide(flashOverlay);
    initialized = true;
}

void NightScreenManager::ShowNight(int nightNumber, Callback<> onComplete) {
    // Needed here as well, since a card may be asked for before OnStart has run.
    Initialize();
    if (!initialized) {
        // The caller may be waiting for this call, so a missing panel still answers.
        onComplete();
        return;
    }
    pendingOnComplete = std::move(onComplete);
    StartSequence(CardSequence(nightNumber));
}

Sequence NightScreenManager::CardSequence(int nightNumber) {
    SetText(nightText,
            Service<Localisation>().TranslateWith("NightCard", "NIGHT {night}", fmt::arg("night", nightNumber)));
    SetActive(nightPanel, true);
    if (auto* notifications = NotificationSystem::Instance()) {
        notifications->OnNightPanelShow();
    }
    PlayOneShot(audioSource, turnOnClip);

    if (nightNumber != 1) {
        // The flash is not awaited and runs alongside the fade. Night 1 skips both and its card
        // appears at full strength.
        StartSequence(Flash());
        co_await Fade(canvasGroup, 0, 1, fadeInDuration);
    }
    SetAlpha(canvasGroup, 1);
    PlayOneShot(audioSource, nightStartClip);
    co_await Seconds(displayDuration);
    co_await Fade(canvasGroup, 1, 0, fadeOutDuration);

    Hide(canvasGroup);
    if (auto* notifications = NotificationSystem::Instance()) {
        notifications->OnNightPanelHide();
    }
    // The slot is emptied before the call, so the callback can ask for another card without its
    // own callback being lost.
    std::exchange(pendingOnComplete, {})();
}

Sequence NightScreenManager::Flash() {
    SetActive(ObjectOf(flashOverlay), true);
    co_await Fade(flashOverlay, 1, 0, flashDuration);
    Hide(flashOverlay);
}
