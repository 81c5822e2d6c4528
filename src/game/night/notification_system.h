#pragma once

#include "engine/audio/audio_source.h"
#include "engine/graphics/texture.h"
#include "engine/scene/singleton.h"

#include <deque>

class Group;
class Image;
class RectTransform;
class Text;

namespace Hollenby {

class GameManager;
class HousesManager;
class NPCDoorController;
class TaskManager;
class TutorialManager;

/// Shows short messages, one at a time, and starts each night's chores a little after the title card.
/// It does neither until the tutorial is over.
class NotificationSystem final : public Singleton<NotificationSystem> {
public:
    struct NotificationData {
        std::string message;
        TexturePtr icon;
        /// `popupDisplayDuration` unless it is above 0.
        float duration = -1;
        Callback<> onComplete;
    };

    Ref<RectTransform> popupRect;
    Ref<Text> popupText;
    Ref<Image> popupIcon;
    float popupDisplayDuration = 3.5f;
    float popupAnimInDuration = 0.4f;
    float popupAnimOutDuration = 0.3f;
    float neighborHintDelay = 6;
    /// A term.
    std::string neighborHintMessage = "Seems like there are neighbors home...";
    float taskDelayAfterNPC = 6;
    Ref<AudioSource> notificationAudioSource;
    ClipPtr popupSound;
    Ref<TaskManager> tasks;
    Ref<GameManager> gameManager;
    Ref<HousesManager> housesManager;
    Ref<TutorialManager> tutorialManager;

    /// During the tutorial nothing is shown and `onComplete` is called at once. It is never called for an empty
    /// message, nor for a popup that a title card cuts short.
    void ShowNotification(std::string message, TexturePtr icon, float duration, Callback<> onComplete);
    void ShowMessage(std::string message) { ShowMessageTimed(std::move(message), -1); }
    void ShowMessageTimed(std::string message, float duration) {
        ShowNotification(std::move(message), nullptr, duration, {});
    }

    /// The term itself when it has no translation.
    static std::string GetCurrentTranslation(std::string_view translationCode);

    void OnNightPanelShow();
    void OnNightPanelHide();
    void OnTutorialComplete();

    static void ActivateLocator(NPCDoorController* doorController);
    static void DeactivateLocator(NPCDoorController* doorController);

private:
    void OnCreate() override { ClaimInstanceOrDestroyObject(); }
    void OnStart() override;
    void OnDestroy() override;

    bool AreNoticesAllowed() const;
    Sequence Popup(NotificationData data);
    Sequence SlidePopupIn();
    Sequence SlidePopupOut();
    void HidePopupImmediate();

    Sequence NeighborHint();
    void TriggerTasks() const;
    std::vector<NPCDoorController*> NeighbourDoors() const;

    Ref<Group> popupCanvasGroup;
    Vec2 popupStartPos;
    std::deque<NotificationData> notificationQueue;
    SequenceHandle activePopupRoutine;
    SequenceHandle neighborHintRoutine;
    bool isShowingPopup = false;
};

} // namespace Hollenby
