#pragma once

#include <initializer_list>

class GameObject;
class NightScreenManager;

namespace Hollenby {
class ConfigurationPanelManager;
class DeathManager;
class NightHUDController;
class NotificationSystem;
class PasswordBoxInteractable;
class TutorialManager;
} // namespace Hollenby

// What the night cycle shows. Each function lays one piece out on `canvas`, and hands its parts to the component.

namespace Content {

void AddTitleCard(GameObject& canvas, NightScreenManager& card);
void AddNightClock(GameObject& canvas, Hollenby::NightHUDController& clock);
void AddNotificationPopup(GameObject& canvas, Hollenby::NotificationSystem& notifications);
/// Each hint names the controls that the player is using, touch or keys.
void AddTutorialHints(GameObject& canvas, Hollenby::TutorialManager& tutorial);
/// With the button that opens it.
void AddPausePanel(GameObject& canvas, Hollenby::ConfigurationPanelManager& pause);
/// From the catch until a revive, nothing of the `distractions` lies over his face, and nothing is seen in the `hand`.
void AddDeathScreens(GameObject& canvas, Hollenby::DeathManager& death, std::initializer_list<GameObject*> distractions,
                     GameObject& hand);
void AddKeypad(GameObject& canvas, Hollenby::PasswordBoxInteractable& box);

} // namespace Content
