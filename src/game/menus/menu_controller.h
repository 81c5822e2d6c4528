#pragma once

#include "engine/ui/text.h"
#include "game/names.h"
#include "game/night/play_time.h"

namespace Hollenby::UI {

/// The main menu: it shows where the player stands, counts his time, and starts the game. Every reference is optional.
class MenuController final : public Component {
public:
    static constexpr std::string_view HAS_PLAYED_KEY = StoreKey::HasPlayed;
    static constexpr std::string_view GAME_PLAY_COUNT_KEY = StoreKey::GamePlayCount;

    Ref<Text> versionText;
    Ref<Text> nightText;
    Ref<Text> vhsCounterText;
    Ref<GameObject> creditsPanel;
    /// Shown once the game has been played.
    Ref<GameObject> difficultyOpenButton;
    bool shouldShowGamePopup = true;
    Ref<GameObject> quillmerePopupPanel;
    std::string introSceneName{SceneName::Intro};
    std::string gameplaySceneName{SceneName::Gameplay};

    /// The intro the first time, and the night from then on. Ignored while its load is under way.
    void PlayGame();
    bool IsLoading() const { return loading.IsRunning(); }
    void OpenCredits() const { SetActive(creditsPanel, true); }
    void CloseCredits() const { SetActive(creditsPanel, false); }

    void JoinDiscord() const;
    void MoreGames() const;
    void OpenHollenbyChannel() const;
    void OpenHollenbyPatreon() const;

    /// Shows the popup for the makers' other game, if it is to be shown at all.
    void QuillmerePopup() const;
    void ClickQuillmere() const;
    void CloseQuillmerePopup() const { SetActive(quillmerePopupPanel, false); }

    void UpdateUI() const;
    void UpdateNightText() const;
    void UpdateVHSLabel() const;
    void UpdateDifficultyOpenButtonVisibility() const;
    void SavePlayTime() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { SavePlayTime(); }
    void OnApplicationPause(bool paused) override;

    Sequence LoadGameRoutine();
    Sequence ShowRateGameAfterDelay();
    Sequence ShowQuillmerePopupAfterDelay();
    /// Counts and reports a press of Play, and gives the scene that it leads to.
    std::string RecordPlay() const;

    int StoredNight() const;
    int StoredMaxNight() const;
    int StoredPlayCount() const;

    PlayTime currentPlayTime;
    double lastSecond = 0;
    SequenceHandle loading;
};

} // namespace Hollenby::UI
