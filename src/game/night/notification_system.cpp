/*
 * Plays popups one at a time and runs the timed opening of a night. A notification either starts
 * the popup sequence at once or joins a queue, and each sequence that reaches its end starts the
 * next in line. Separately, hiding the night panel or finishing the tutorial starts a delayed
 * routine that announces neighbours whose doors can be answered, switches their locators on and
 * then starts the tasks. Showing the night panel stops both routines and switches the locators
 * off. The popup's group and resting position are taken at start, and the slides depend on them.
 */
#include "game/night/notification_system.h"

#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/motion.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/chores/task_manager.h"
#include "game/neighbours/houses_manager.h"
#include "game/neighbours/npc_door_controller.h"
#include "game/night/game_manager.h"
#include "game/night/tutorial_manager.h"
#include "services/localisation.h"

namespace Hollenby {
namespace {

// Both offsets are added to the resting position, so y runs from -50 through 0 to +30 and the
// popup keeps moving in one direction.
constexpr Vec2 EntersFrom{0, -50};
constexpr Vec2 LeavesFor{0, 30};
/// The popup is opaque before it has come to rest.
constexpr float FadeShareOfEntrance = 0.7f;

} // namespace

void NotificationSystem::OnStart() {
    if (!popupRect) {
        Log::Warning("[NotificationSystem] Popup RectTransform not assigned.");
        return;
    }
    popupCanvasGroup = popupRect->Object().GetOrAdd<Group>();
    // Recorded before any slide has moved the popup, since each slide and each reset is worked out
    // from this position.
    popupStartPos = popupRect->anchoredPosition;
    Hide(popupCanvasGroup);
}

void NotificationSystem::OnDestroy() {
    // The group is unset if the start stopped early for want of a popup.
    if (popupCanvasGroup) {
        KillTweens(popupCanvasGroup->Object());
    }
}

std::string NotificationSystem::GetCurrentTranslation(std::string_view translationCode) {
    return std::string(Runtime::Current().Get<Localisation>().Translate(translationCode));
}

bool NotificationSystem::AreNoticesAllowed() const {
    return !tutorialManager || tutorialManager->IsTutorialComplete();
}

void NotificationSystem::ShowNotification(std::string message, TexturePtr icon, float duration, Callback<> onComplete) {
    if (message.empty() || !popupRect) {
        return;
    }
    if (!AreNoticesAllowed()) {
        onComplete();
        return;
    }

    NotificationData data{std::move(message), std::move(icon), duration, std::move(onComplete)};
    if (isShowingPopup) {
        // The callback travels with the queued data, so it runs after its own popup and not when
        // the message is queued.
        notificationQueue.push_back(std::move(data));
    } else {
        activePopupRoutine = StartSequence(Popup(std::move(data)));
    }
}

Sequence NotificationSystem::Popup(NotificationData data) {
    isShowingPopup = true;
    SetText(popupText, data.message);
    if (popupIcon) {
        popupIcon->sprite = data.icon;
        popupIcon->Object().SetActive(data.icon != nullptr);
    }
    PlayOneShot(notificationAudioSource, popupSound);

    co_await SlidePopupIn();
    // `ShowMessage` passes -1, which gives the default of 3.5 seconds here. The slides come on top
    // of this time.
    const float stay = data.duration > 0 ? data.duration : popupDisplayDuration;
    co_await Seconds(stay);
    co_await SlidePopupOut();

    // This stops the sequence, which has no wait left to reach.
    HidePopupImmediate();
    // Called with the popup already hidden and `isShowingPopup` cleared, so a callback that shows
    // another message doesn't have to queue it.
    data.onComplete();
    // The flag is tested again because the callback may have started a popup of its own. That one
    // then takes over the queue when it ends.
    if (!isShowingPopup && !notificationQueue.empty()) {
        activePopupRoutine = StartSequence(Popup(std::move(notificationQueue.front())));
        notificationQueue.pop_front();
    }
}

Sequence NotificationSystem::SlidePopupIn() {
    // Alpha and position are set before the object is activated, so that it doesn't appear opaque
    // at its resting place first.
    SetAlpha(popupCanvasGroup, 0);
    popupRect->anchoredPosition = popupStartPos + EntersFrom;
    popupRect->Object().SetActive(true);

    // With the default 0.4 seconds the fade takes 0.28, so waiting for the slide alone covers
    // both.
    TweenAlpha(*popupCanvasGroup, 1, popupAnimInDuration * FadeShareOfEntrance);
    const Tween slide = TweenAnchoredPosition(*popupRect, popupStartPos, popupAnimInDuration).With(Ease::OutBack);
    co_await slide.End();
}

Sequence NotificationSystem::SlidePopupOut() {
    TweenAlpha(*popupCanvasGroup, 0, popupAnimOutDuration);
    const Tween slide =
        TweenAnchoredPosition(*popupRect, popupStartPos + LeavesFor, popupAnimOutDuration).With(Ease::InQuad);
    co_await slide.End();
}

void NotificationSystem::HidePopupImmediate() {
    activePopupRoutine.Stop();
    isShowingPopup = false;
    if (popupCanvasGroup) {
        // A tween left running would go on writing over the position and alpha that are reset
        // next.
        KillTweens(popupCanvasGroup->Object());
        popupRect->anchoredPosition = popupStartPos;
        Hide(popupCanvasGroup);
    }
}

void NotificationSystem::OnNightPanelShow() {
    // Stopped first, or a hint still waiting could switch locators on and start tasks behind the
    // panel.
    neighborHintRoutine.Stop();
    HidePopupImmediate();
    std::ranges::for_each(NeighbourDoors(), DeactivateLocator);
}

void NotificationSystem::OnNightPanelHide() {
    if (AreNoticesAllowed()) {
        OnTutorialComplete();
    }
}

void NotificationSystem::OnTutorialComplete() {
    // Restarts the wait, so two calls never leave two hints running: a second call after 4 seconds
    // puts the hint 6 seconds from then.
    neighborHintRoutine.Stop();
    neighborHintRoutine = StartSequence(NeighborHint());
}

Sequence NotificationSystem::NeighborHint() {
    co_await Seconds(neighborHintDelay);
    if (!AreNoticesAllowed()) {
        co_return;
    }

    std::vector<NPCDoorController*> answerable = NeighbourDoors();
    // Read after the delay, so a door counts by its state now and not when the panel closed.
    std::erase_if(answerable, [](const NPCDoorController* door) { return !door->canBeAnswered; });
    if (!answerable.empty()) {
        ShowMessage(GetCurrentTranslation(neighborHintMessage));
        std::ranges::for_each(answerable, ActivateLocator);
        // Only a hint earns this second wait. By default tasks start after 12 seconds with a
        // neighbour at home, and after 6 without.
        co_await Seconds(taskDelayAfterNPC);
    }
    if (gameManager && gameManager->ShouldTask()) {
        TriggerTasks();
    }
}

void NotificationSystem::TriggerTasks() const {
    if (!tasks) {
        Log::Warning("[NotificationSystem] TaskManager.Instance is null, cannot trigger tasks.");
        return;
    }
    tasks->StartTasks();
    Log::Info("[NotificationSystem] Tasks triggered for this night.");
}

std::vector<NPCDoorController*> NotificationSystem::NeighbourDoors() const {
    std::vector<NPCDoorController*> doors;
    if (housesManager) {
        for (const HouseController* house : housesManager->houseControllers) {
            if (house && house->doorController) {
                doors.push_back(house->doorController);
            }
        }
    }
    return doors;
}

void NotificationSystem::ActivateLocator(NPCDoorController* doorController) {
    if (doorController) {
        SetActive(doorController->locatorObject, true);
    }
}

void NotificationSystem::DeactivateLocator(NPCDoorController* doorController) {
    if (doorController) {
        SetActive(doorController->locatorObject, false);
    }
}

} // namespace Hollenby
