#pragma once

#include "engine/scene/component.h"
#include "game/names.h"
#include "game/player/control_lock.h"

class Slider;

namespace Hollenby {

class DeathManager;
class GameManager;
class StalkerAI;

/// The pause panel, which the back key opens and closes. While it is open it holds game time, the night, the stalker
/// and the player's controls.
class ConfigurationPanelManager final : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<DeathManager> deathManager;
    Ref<Pacewright::Player> player;
    Ref<GameObject> configurationPanel;
    /// Shown only while the night runs, so that it lies over no title card. The back key opens the panel at any time.
    Ref<GameObject> pauseButton;
    Ref<StalkerAI> stalkerAI;
    Ref<Slider> sensitivitySlider;
    std::string menuSceneName{SceneName::Menu};

    bool IsOpen() const { return isOpen; }

    /// Not while the player is dead.
    void OpenConfigurationPanel();
    void ResumeGame();
    void OnResumeButtonPressed() { ResumeGame(); }
    void OnReturnToMenuButtonPressed();
    void OnSensitivitySliderChanged(float value);
    /// Sets the time scale, which closing the panel will then leave alone.
    void ForceGameTime(float value);

private:
    void OnStart() override;
    void OnUpdate() override;
    /// After the night has started or ended in this frame.
    void OnLateUpdate() override;
    void OnDisable() override { ResumeGame(); }

    void PauseGameTime();
    void RestoreGameTime();
    bool ShouldPauseEnemy() const;
    void Close();

    bool isOpen = false;
    bool pausedEnemy = false;
    /// Set while the panel is what has stopped game time.
    std::optional<float> cachedTimeScale;
    ControlLock controls;
};

} // namespace Hollenby
