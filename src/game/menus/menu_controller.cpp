/*
 * Drives the main menu from the values in the store. It loads the play time on creation; on start
 * it fills in the labels, reports the menu and begins the two delayed prompts. Each update adds to
 * the play time, which goes back to the store on a pause, on disabling and when Play is pressed.
 * Play records the press first, and that step also decides which scene is loaded.
 */
#include "game/menus/menu_controller.h"

#include "game/menus/menu_conventions.h"
#include "game/menus/scene_loaders.h"
#include "game/telemetry/telemetry.h"
#include "services/build_settings.h"
#include "services/links.h"
#include "services/localisation.h"
#include "services/review_prompt.h"
#include "services/store.h"

#include <limits>

namespace Hollenby::UI {

namespace {

// Both delays are in seconds, counted from the start of the menu.
constexpr double ReviewPromptDelay = 6;
constexpr double GamePopupDelay = 3;

} // namespace

void MenuController::PlayGame() {
    // A second press during the load is dropped, so it is not counted as another play.
    if (!IsLoading()) {
        loading = StartSequence(LoadGameRoutine());
    }
}

void MenuController::JoinDiscord() const {
    Service<Links>().Open(ThisBuild().communityUrl);
}

void MenuController::MoreGames() const {
    Service<Links>().Open(ThisBuild().moreGamesUrl);
}

void MenuController::OpenHollenbyChannel() const {
    Service<Links>().Open(ThisBuild().channelUrl);
}

void MenuController::OpenHollenbyPatreon() const {
    Service<Links>().Open(ThisBuild().membershipUrl);
}

void MenuController::QuillmerePopup() const {
    // Tested again here, since the flag may have been cleared while the delay ran.
    if (shouldShowGamePopup) {
        SetActive(quillmerePopupPanel, true);
    }
}

void MenuController::ClickQuillmere() const {
    CloseQuillmerePopup();
    Service<Links>().Open(ThisBuild().otherGameUrl);
}

void MenuController::UpdateUI() const {
    SetText(versionText, fmt::format("v{}", ThisBuild().version));
    UpdateNightText();
    UpdateVHSLabel();
}

void MenuController::UpdateNightText() const {
    SetText(nightText, NightCaption(GetRuntime(), StoredNight()));
}

void MenuController::UpdateVHSLabel() const {
    SetText(vhsCounterText, currentPlayTime.Formatted());
}

void MenuController::UpdateDifficultyOpenButtonVisibility() const {
    SetActive(difficultyOpenButton, StoredPlayCount() > 0);
}

void MenuController::SavePlayTime() const {
    currentPlayTime.Save(Service<Store>());
}

void MenuController::OnCreate() {
    // Before the start, so that a menu which goes away at once does not save a total of nothing.
    currentPlayTime.Load(Service<Store>());
    // The night caption holds a translated word, so it is rebuilt when the language changes.
    Service<Localisation>().changed.Add(*this, &MenuController::UpdateNightText);
}

void MenuController::OnStart() {
    UpdateUI();
    CloseCredits();
    CloseQuillmerePopup();
    UpdateDifficultyOpenButtonVisibility();

    FirebaseTelemetry::SetGameContext(StoredNight(), DifficultySettings::Current());
    FirebaseTelemetry::LogMenuOpened(StoredNight(), StoredMaxNight(), StoredPlayCount());

    StartSequence(ShowRateGameAfterDelay());
    if (shouldShowGamePopup) {
        StartSequence(ShowQuillmerePopupAfterDelay());
    }
}

void MenuController::OnUpdate() {
    currentPlayTime.Add(DeltaTime());
    const double second = std::floor(currentPlayTime.Total());
    // The label is rewritten only when the whole second changes. Going from 61.98 to 62.01 moves
    // the floor from 61 to 62 and redraws it; further frames below 63 do not.
    if (std::exchange(lastSecond, second) != second) {
        UpdateVHSLabel();
    }
}

void MenuController::OnApplicationPause(bool paused) {
    // A phone may end the game in the background without another word.
    if (paused) {
        SavePlayTime();
    }
}

Sequence MenuController::LoadGameRoutine() {
    // Not a coroutine itself: RecordPlay runs as the argument is worked out, so the press is
    // recorded before the loading sequence is made.
    return LoadSceneIntoFreedMemory(&GetRuntime().GetLoader(), RecordPlay());
}

Sequence MenuController::ShowRateGameAfterDelay() {
    co_await Seconds(ReviewPromptDelay);
    Service<ReviewPrompt>().Request();
}

Sequence MenuController::ShowQuillmerePopupAfterDelay() {
    co_await Seconds(GamePopupDelay);
    QuillmerePopup();
}

std::string MenuController::RecordPlay() const {
    auto& store = Service<Store>();
    // Read before the flag is set below, because it chooses the scene and tells the report whether
    // this is the first play.
    const bool hasPlayed = store.GetInt(HAS_PLAYED_KEY) == 1;
    const std::string& sceneToLoad = hasPlayed ? gameplaySceneName : introSceneName;
    // A store with the played flag but no count is taken to hold one earlier play, so this press
    // becomes the second. With neither, it is the first.
    const int earlierPlays = store.GetInt(GAME_PLAY_COUNT_KEY, hasPlayed ? 1 : 0);
    // Capped before the addition, so a count already at the largest int stays there instead of
    // overflowing.
    const int playCount = std::min(earlierPlays, std::numeric_limits<int>::max() - 1) + 1;

    store.SetInt(HAS_PLAYED_KEY, 1);
    store.SetInt(GAME_PLAY_COUNT_KEY, playCount);
    SavePlayTime();
    FirebaseTelemetry::LogMenuPlay(StoredNight(), StoredMaxNight(), playCount, !hasPlayed, sceneToLoad);
    return sceneToLoad;
}

int MenuController::StoredNight() const {
    return Service<Store>().GetInt(StoreKey::CurrentNight, 1);
}

int MenuController::StoredMaxNight() const {
    // Without a saved maximum, the current night stands in for it.
    return Service<Store>().GetInt(StoreKey::SavedMaxNight, StoredNight());
}

int MenuController::StoredPlayCount() const {
    const auto& store = Service<Store>();
    // Falls back on the played flag, so a store without a count still gives 1 once the game has
    // been played.
    return store.GetInt(GAME_PLAY_COUNT_KEY, store.GetInt(HAS_PLAYED_KEY));
}

} // namespace Hollenby::UI
