/*
 * Answers an interaction with a translated notice shown for `displayDuration`, and changes no
 * state of its own; without a notification system the interaction does nothing.
 */
#pragma once

#include "game/names.h"
#include "game/night/notification_system.h"

namespace Hollenby {

/// A trapdoor that never opens, and says so.
class TrapdoorInteractable final : public Component {
public:
    Ref<NotificationSystem> notificationSystem;
    // A key rather than the text itself, looked up again at each interaction.
    std::string localizationTerm = "TrapdoorLocked";
    float displayDuration = 4;

    TrapdoorInteractable() { Listen(Message::Interaction, &TrapdoorInteractable::Interaction); }

    void Interaction() {
        if (notificationSystem) {
            notificationSystem->ShowNotification(NotificationSystem::GetCurrentTranslation(localizationTerm), nullptr,
                                                 displayDuration, {});
        }
    }
};

} // namespace Hollenby
