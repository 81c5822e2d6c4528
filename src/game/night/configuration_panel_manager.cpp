/*
 * Opens and closes the pause panel, and records on opening what closing has to put back: the time
 * scale, whether the stalker was paused, and the player's controls. Resuming and returning to the
 * menu both end in Close, but the first restores the recorded time scale and the second forces it
 * to 1. The sensitivity slider is handled apart from this and takes effect as it is moved.
 */
#include "game/night/configuration_panel_manager.h"

#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "game/night/death_manager.h"
#include "game/night/game_manager.h"
#include "game/night/look_sensitivity.h"
#include "game/stalker/stalker_ai.h"
#include "game/stalker/stalker_ai_resolver.h"

namespace Hollenby {

void ConfigurationPanelManager::OnStart() {
    FindIfUnset(gameManager);
    FindIfUnset(deathManager);
    if (!player) {
        player = ComponentOf<Pacewright::Player>(PlayerOf(gameManager));
    }
    FindIfUnset(player);
    stalkerAI = StalkerAIResolver::Resolve(gameManager, stalkerAI);

    SetActive(configurationPanel, false);
    if (sensitivitySlider) {
        // Set without notifying, since showing the stored value is not a change made by the
        // player.
        sensitivitySlider->SetValueWithoutNotify(StoredSensitivitySlider(Service<Store>()));
        sensitivitySlider->changed.Add(*this, &ConfigurationPanelManager::OnSensitivitySliderChanged);
    }
}

void ConfigurationPanelManager::OnLateUpdate() {
    SetActive(pauseButton, gameManager && gameManager->IsNightRunning());
}

void ConfigurationPanelManager::OnUpdate() {
    if (!Service<Input>().WasKeyPressed(Key::Escape)) {
        return;
    }
    if (isOpen) {
        ResumeGame();
    } else {
        OpenConfigurationPanel();
    }
}

void ConfigurationPanelManager::OpenConfigurationPanel() {
    // Over a death it would record controls that are off, and write them back after the revive.
    if (isOpen || (deathManager && deathManager->IsPlayerDead())) {
        return;
    }
    isOpen = true;
    SetActive(configurationPanel, true);
    PauseGameTime();
    PauseNight(gameManager);
    // Remembered for Close, so that it resumes the stalker only if this panel has paused him.
    pausedEnemy = ShouldPauseEnemy();
    if (pausedEnemy) {
        stalkerAI->PauseEnemy();
    }
    controls.Lock(player);
}

void ConfigurationPanelManager::ResumeGame() {
    // Disabling the component also comes here. With the panel shut, nothing may be resumed that
    // the panel did not stop.
    if (isOpen) {
        RestoreGameTime();
        Close();
    }
}

void ConfigurationPanelManager::OnReturnToMenuButtonPressed() {
    // Whatever scale was recorded is dropped, so a slowed or stopped clock is not carried into the
    // menu.
    ForceGameTime(1);
    Close();
    if (gameManager) {
        gameManager->SavePlayTime();
    }
    if (!menuSceneName.empty()) {
        GetRuntime().GetLoader().Load(menuSceneName);
    }
}

void ConfigurationPanelManager::Close() {
    isOpen = false;
    SetActive(configurationPanel, false);
    ResumeNight(gameManager);
    // The exchange runs first, so the mark is cleared even if the stalker is gone by now.
    if (std::exchange(pausedEnemy, false) && stalkerAI) {
        stalkerAI->ResumeEnemy();
    }
    controls.Unlock(player);
}

// True only if there is a stalker, which is why the caller may use him without a test of its own.
bool ConfigurationPanelManager::ShouldPauseEnemy() const {
    const bool isGhost = gameManager && DifficultySettings::IsGhost(gameManager->CurrentDifficulty());
    return stalkerAI && !isGhost && stalkerAI->Object().IsActiveInHierarchy();
}

void ConfigurationPanelManager::PauseGameTime() {
    // A second pause must not record the 0 that the first one set.
    if (!cachedTimeScale) {
        cachedTimeScale = GetClock().TimeScale();
        GetClock().SetTimeScale(0);
    }
}

// Does nothing if ForceGameTime has emptied the record in the meantime, so the forced scale stays.
// A recorded 0.5 comes back as 0.5, but a recorded 0 becomes 1, so that closing the panel does not
// leave the game frozen.
void ConfigurationPanelManager::RestoreGameTime() {
    if (cachedTimeScale) {
        ForceGameTime(*cachedTimeScale > 0 ? *cachedTimeScale : 1);
    }
}

void ConfigurationPanelManager::ForceGameTime(float value) {
    GetClock().SetTimeScale(value);
    cachedTimeScale.reset();
}

void ConfigurationPanelManager::OnSensitivitySliderChanged(float value) {
    // The same clamped value is stored and applied: 1.3 becomes 1, and -0.2 becomes 0.
    const float slider = Clamp01(value);
    Service<Store>().SetFloat(StoreKey::SensitivitySlider, slider);
    Service<Store>().Save();
    ApplySensitivitySlider(player, slider);
}

} // namespace Hollenby
