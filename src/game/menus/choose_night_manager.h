#pragma once

#include "engine/audio/audio_source.h"
#include "game/menus/menu_conventions.h"
#include "game/names.h"

namespace Hollenby::UI {

class ChooseNightButton;
class MenuController;

/// Lets the player choose any night that he has reached. The choice reaches the game through the store.
class ChooseNightManager final : public Component {
public:
    static constexpr std::string_view SAVED_MAX_NIGHT_KEY = StoreKey::SavedMaxNight;
    static constexpr std::string_view CURRENT_NIGHT_KEY = StoreKey::CurrentNight;
    /// No more are listed, whatever the store says.
    static constexpr int MostNightsListed = 9999;

    Ref<GameObject> chooseNightPanel;
    /// If it lies in a `ScrollView`, the chooser opens on the chosen night.
    Ref<GameObject> nightButtonsContainer;
    /// Carries a `ChooseNightButton`.
    Prefab chooseNightButtonPrefab;
    Color unselectedColor = EntryColor::Unselected;
    Color selectedColor = EntryColor::Selected;
    Ref<AudioSource> audioSource;
    ClipPtr buttonClickSound;
    Ref<MenuController> menuController;

    static int GetSavedMaxNight();
    /// Only ever raises it.
    static void SaveMaxNightReached(int nightNumber);

    void OpenChooseNight();
    void CloseChooseNight();
    /// The panel stays open.
    void SelectNight(int nightNumber);

private:
    void OnStart() override { SetActive(chooseNightPanel, false); }
    void OnDestroy() override { ClearSpawnedButtons(); }

    void SpawnNightButtons();
    void UpdateSelection() const;
    void RevealSelection() const;
    void ClearSpawnedButtons();

    /// In the order of their nights.
    std::vector<Ref<ChooseNightButton>> spawnedButtons;
    int maxSavedNight = 1;
    int selectedNight = 1;
};

} // namespace Hollenby::UI
