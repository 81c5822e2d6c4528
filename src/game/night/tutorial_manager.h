#pragma once

#include "engine/scene/singleton.h"

namespace Lanecrest {
class SimpleOpenClose;
}

namespace Pacewright {
class Player;
class PlayerInventory;
} // namespace Pacewright

namespace Hollenby {

class GameManager;
class NotificationSystem;

/// Five hints, on the very first play. Each step hands the player just the controls that it teaches.
class TutorialManager final : public Singleton<TutorialManager> {
public:
    enum class TutorialStep : std::uint8_t {
        None,
        MoveCamera,
        MoveCharacter,
        OpenDoor,
        PickUpItem,
        Flashlight,
        Completed
    };

    Ref<Pacewright::Player> player;
    Ref<Pacewright::PlayerInventory> playerInventory;
    Ref<Lanecrest::SimpleOpenClose> tutorialDoor;
    Ref<GameManager> gameManager;
    Ref<NotificationSystem> notificationSystem;
    Ref<GameObject> doorLocator;
    Ref<GameObject> itemLocator;
    Ref<GameObject> tutorialPanel1;
    Ref<GameObject> tutorialPanel2;
    Ref<GameObject> tutorialPanel3;
    Ref<GameObject> tutorialPanel4;
    Ref<GameObject> tutorialPanel5;
    bool autoStart = true;
    /// In degrees.
    float requiredLookDelta = 10;
    float requiredMoveDuration = 0.5f;
    float finalHintDuration = 6;

    TutorialStep CurrentStep() const { return currentStep; }
    /// Now, or at any time before.
    bool IsTutorialComplete() const;
    bool IsTutorialActive() const { return tutorialStarted && currentStep != TutorialStep::Completed; }

    /// For a scene without `autoStart`. Only the first call counts.
    void BeginTutorial();

private:
    struct Controls {
        bool allowMovement = true;
        bool allowMouseMove = true;
        bool controlsEnabled = true;
    };

    void OnCreate() override { ClaimInstanceOrDestroyObject(); }
    void OnStart() override;
    void OnUpdate() override;

    /// True when the present step has been passed.
    bool FollowStep();
    void SwitchTo(TutorialStep step);
    void ShowHintsOf(TutorialStep step);
    void Grant(const Controls& controls);
    void Finish();

    TutorialStep currentStep = TutorialStep::None;
    Controls original;
    Vec2 initialLookAngles;
    float moveTimer = 0;
    float finalHintTimer = 0;
    bool tutorialStarted = false;
    bool nightPausedForTutorial = false;
};

} // namespace Hollenby
