/*
 * Runs the difficulty popup: it opens and closes it, takes the choice of level, and paints the
 * buttons and the description to match. Choices go through SelectDifficulty, which accepts a level
 * only if it is unlocked and repaints the buttons either way. Opening and closing are sequences
 * that scale the popup; they share one handle, which is stopped before the other begins. Opening
 * shows the stored level again without saving or reporting it.
 */
#include "game/menus/difficulty_manager.h"

#include "game/telemetry/telemetry.h"
#include "services/localisation.h"

namespace Hollenby::UI {

namespace {

/// The part of the opening in which the popup grows past its size. In the rest it settles.
constexpr float GrowingShare = 0.75f;
/// A scale whose square is below this is none.
constexpr float VanishingScale = 1e-10f;

} // namespace

std::string_view DifficultyManager::GetDescriptionTerm(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::Ghost:
        return "GhostDescription";
    case GameDifficulty::Easy:
        return "EasyDescription";
    // Leaves the switch for the shared return below, which also serves a value outside the
    // enumeration.
    case GameDifficulty::Normal:
        break;
    case GameDifficulty::Hard:
        return "HardDescription";
    case GameDifficulty::Madness:
        return "MadnessDescription";
    case GameDifficulty::Impossible:
        return "ImpossibleDescription";
    }
    return "NormalDescription";
}

void DifficultyManager::ToggleDifficultyPanel() {
    if (IsShowing()) {
        CloseDifficultyPanel();
    } else {
        OpenDifficultyPanel();
    }
}

void DifficultyManager::OpenDifficultyPanel() {
    // The panel may be opened before OnStart, and the full scale has to be read before the
    // animation changes it.
    CachePopupScale();
    SelectDifficulty(DifficultySettings::Current(), false);
    isOpen = true;
    // A closing still under way would otherwise go on shrinking the popup and hide the panel at
    // its end.
    popupAnimationRoutine.Stop();
    SetActive(difficultyPanel, true);
    if (difficultyPopup) {
        popupAnimationRoutine = StartSequence(AnimatePopupOpen());
    }
}

void DifficultyManager::CloseDifficultyPanel() {
    if (!IsShowing()) {
        return;
    }
    isOpen = false;
    popupAnimationRoutine.Stop();
    if (difficultyPopup) {
        popupAnimationRoutine = StartSequence(AnimatePopupClose());
    } else {
        HidePanelImmediate();
    }
}

void DifficultyManager::OnEnable() {
    Service<Localisation>().changed.Add(*this, &DifficultyManager::RefreshDescription);
}

void DifficultyManager::OnStart() {
    CachePopupScale();
    AddButtonListeners();
    SelectDifficulty(DifficultySettings::Current(), false);
    // A panel that was opened before the start stays open.
    if (hidePanelOnStart && !isOpen) {
        HidePanelImmediate();
    }
}

void DifficultyManager::OnDisable() {
    Service<Localisation>().changed.Remove(*this);
}

// The one table that ties each button to its level and its handler. Both the listeners and the
// painting walk it, so a new level needs an entry here and a larger array size.
std::array<DifficultyManager::Entry, 6> DifficultyManager::Entries() const {
    return {{
        {ghostButton, GameDifficulty::Ghost, &DifficultyManager::SelectGhost},
        {easyButton, GameDifficulty::Easy, &DifficultyManager::SelectEasy},
        {normalButton, GameDifficulty::Normal, &DifficultyManager::SelectNormal},
        {hardButton, GameDifficulty::Hard, &DifficultyManager::SelectHard},
        {madnessButton, GameDifficulty::Madness, &DifficultyManager::SelectMadness},
        {impossibleButton, GameDifficulty::Impossible, &DifficultyManager::SelectImpossible},
    }};
}

void DifficultyManager::AddButtonListeners() {
    for (const Entry& entry : Entries()) {
        if (entry.button) {
            entry.button->clicked.Add(*this, entry.select);
        }
    }
}

void DifficultyManager::SelectDifficulty(GameDifficulty difficulty, bool save) {
    // A locked level leaves the selection, the stored value and the description as they were.
    if (DifficultySettings::IsUnlocked(difficulty)) {
        selectedDifficulty = difficulty;
        if (save) {
            DifficultySettings::Save(difficulty);
            FirebaseTelemetry::LogDifficultySelected(difficulty, DifficultySettings::GetMaxCompletedNight());
        }
        RefreshDescription();
    }
    RefreshButtons();
}

void DifficultyManager::RefreshButtons() const {
    for (const Entry& entry : Entries()) {
        ApplyButtonState(entry.button, entry.level);
    }
}

void DifficultyManager::ApplyButtonState(Button* button, GameDifficulty level) const {
    if (!button) {
        return;
    }
    const bool isUnlocked = DifficultySettings::IsUnlocked(level);
    const Color unlockedColor = level == selectedDifficulty ? selectedButtonColor : unselectedButtonColor;
    const Color color = isUnlocked ? unlockedColor : lockedButtonColor;

    button->SetIsInteractable(isUnlocked);
    // All the enabled states get the same colour, so hovering or pressing does not hide which
    // level is selected. The multiplier is carried over from the button's present colours.
    button->SetColors({.normal = color,
                       .highlighted = color,
                       .pressed = color,
                       .disabled = lockedButtonColor,
                       .multiplier = button->GetColors().multiplier});
    if (button->targetGraphic) {
        button->targetGraphic->color = color;
    }
}

void DifficultyManager::RefreshDescription() const {
    SetText(difficultyDescriptionText, Service<Localisation>().Translate(GetDescriptionTerm(selectedDifficulty)));
}

void DifficultyManager::CachePopupScale() {
    // The flag is set on the first call, so the scale is read only once. A later call may come
    // while the popup is shrunk, and would take that for its full size. A scale of almost zero is
    // replaced by 1, because opening to it would show nothing.
    if (!std::exchange(hasCachedPopupScale, true) && difficultyPopup) {
        const Vec3 scale = difficultyPopup->Object().LocalScale();
        popupVisibleScale = SquaredLength(scale) < VanishingScale ? Vec3(1) : scale;
    }
}

void DifficultyManager::SetPopupScale(const Vec3& scale) const {
    if (difficultyPopup) {
        difficultyPopup->Object().SetLocalScale(scale);
    }
}

// The popup is left at zero scale because OpenDifficultyPanel activates the panel before it starts
// the animation; at full size it could show for a moment first.
void DifficultyManager::HidePanelImmediate() {
    isOpen = false;
    SetPopupScale({});
    SetActive(difficultyPanel, false);
}

Sequence DifficultyManager::AnimatePopupOpen() {
    const Vec3 overshoot = popupVisibleScale * std::max(openOvershootScale, 1.0f);
    for (Ramp opening(popupAnimationSeconds); opening.Advance(GetClock().UnscaledDelta());) {
        // With a full scale of 1 and an overshoot of 1.08, the popup reaches 1.08 at three
        // quarters of the time. At 0.875 it is halfway through settling, at 1.04, and at the end
        // it is back at 1.
        const float grown = SmoothStep(opening.Progress() / GrowingShare);
        const float settled = SmoothStep(InverseLerp(GrowingShare, 1, opening.Progress()));
        SetPopupScale(Lerp(overshoot * grown, popupVisibleScale, settled));
        co_await NextFrame();
    }
    // Lands on the exact size, whatever progress the last frame had reached.
    SetPopupScale(popupVisibleScale);
}

Sequence DifficultyManager::AnimatePopupClose() {
    // Starts from the present scale, so closing in the middle of the opening does not make the
    // popup jump.
    const Vec3 start = difficultyPopup->Object().LocalScale();
    for (Ramp closing(popupAnimationSeconds); closing.Advance(GetClock().UnscaledDelta());) {
        SetPopupScale(start * (1 - SmoothStep(closing.Progress())));
        co_await NextFrame();
    }
    // The panel goes inactive only after the shrinking, or the animation would not be seen.
    HidePanelImmediate();
}

} // namespace Hollenby::UI
