/*
 * Builds the list of nights that have been reached and writes the chosen one to the store. Opening
 * reads the current night, raises the saved maximum to it if needed, spawns the buttons, then
 * marks and reveals the choice. A click comes back through SelectNight, which saves, reports and
 * recolours without rebuilding the list. Closing destroys the buttons, so each opening starts
 * again from the store.
 */
#include "game/menus/choose_night_manager.h"

#include "engine/ui/lists.h"
#include "game/menus/choose_night_button.h"
#include "game/menus/menu_controller.h"
#include "game/telemetry/telemetry.h"
#include "services/store.h"

namespace Hollenby::UI {

int ChooseNightManager::GetSavedMaxNight() {
    return Runtime::Current().Get<Store>().GetInt(SAVED_MAX_NIGHT_KEY, 1);
}

void ChooseNightManager::SaveMaxNightReached(int nightNumber) {
    if (GetSavedMaxNight() < nightNumber) {
        auto& store = Runtime::Current().Get<Store>();
        store.SetInt(SAVED_MAX_NIGHT_KEY, nightNumber);
        store.Save();
    }
}

void ChooseNightManager::OpenChooseNight() {
    if (!chooseNightPanel) {
        Log::Error("[ChooseNightManager] Choose Night Panel is not assigned!");
        return;
    }
    selectedNight = Service<Store>().GetInt(CURRENT_NIGHT_KEY, 1);
    // Must come before the maximum is read. With 5 stored as the current night and 3 as the
    // maximum, the maximum becomes 5 and the current night is in the list.
    SaveMaxNightReached(selectedNight);
    maxSavedNight = GetSavedMaxNight();

    SpawnNightButtons();
    UpdateSelection();
    chooseNightPanel->SetActive(true);
    RevealSelection();
}

void ChooseNightManager::CloseChooseNight() {
    SetActive(chooseNightPanel, false);
    ClearSpawnedButtons();
}

void ChooseNightManager::SelectNight(int nightNumber) {
    PlayOneShot(audioSource, buttonClickSound);
    Log::Info("[ChooseNightManager] Night {} selected!", nightNumber);

    selectedNight = nightNumber;
    auto& store = Service<Store>();
    store.SetInt(CURRENT_NIGHT_KEY, nightNumber);
    store.Save();
    FirebaseTelemetry::LogNightSelected(selectedNight, maxSavedNight);

    UpdateSelection();
    if (menuController) {
        menuController->UpdateNightText();
    }
}

void ChooseNightManager::SpawnNightButtons() {
    // Opening twice without closing would otherwise list the nights twice.
    ClearSpawnedButtons();
    if (!chooseNightButtonPrefab || !nightButtonsContainer) {
        Log::Warning("[ChooseNightManager] ChooseNightButtonPrefab or NightButtonsContainer is not assigned!");
        return;
    }
    // A stored maximum of 0 or less still lists night 1.
    for (int night = 1; night <= std::clamp(maxSavedNight, 1, MostNightsListed); ++night) {
        const GameObject& object = GetScene().Instantiate(chooseNightButtonPrefab, {}, nightButtonsContainer);
        if (auto* button = object.Get<ChooseNightButton>()) {
            button->Initialize(this, night, unselectedColor, selectedColor);
            spawnedButtons.emplace_back(button);
        } else {
            Log::Warning("[ChooseNightManager] ChooseNightButtonPrefab is missing ChooseNightButton component!");
        }
    }
}

void ChooseNightManager::UpdateSelection() const {
    int night = 0;
    for (ChooseNightButton* button : spawnedButtons) {
        // The position in the list gives the night, so an empty reference is counted too and later
        // buttons keep their numbers.
        ++night;
        if (button) {
            button->SetSelected(night == selectedNight);
        }
    }
}

void ChooseNightManager::RevealSelection() const {
    if (spawnedButtons.empty()) {
        return;
    }
    if (auto* view = nightButtonsContainer->GetInParents<ScrollView>()) {
        // The stored night may lie outside the list. With three buttons, night 7 reveals the third
        // and night 0 the first.
        const int listedNight = std::clamp(selectedNight, 1, static_cast<int>(spawnedButtons.size()));
        view->Reveal(spawnedButtons[listedNight - 1]->Object());
    }
}

void ChooseNightManager::ClearSpawnedButtons() {
    for (const ChooseNightButton* button : spawnedButtons) {
        Destroy(ObjectOf(button));
    }
    spawnedButtons.clear();
}

} // namespace Hollenby::UI
