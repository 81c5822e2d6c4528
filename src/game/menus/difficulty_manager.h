/*
 * Declares the difficulty popup, with its settings, its entry points and the state of its
 * animation. The public Select methods, which also serve as click handlers, lead to
 * SelectDifficulty with saving on; the popup calls it with saving off to show the stored level.
 * The full scale is cached before the first animation and is what each opening returns to.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menus/menu_conventions.h"
#include "game/night/difficulty.h"

namespace Hollenby::UI {

/// The popup in which the player chooses how hard the nights are. It moves on unscaled time.
/// Every reference is optional.
class DifficultyManager final : public Component {
public:
    /// Dims the menu behind the popup.
    Ref<GameObject> difficultyPanel;
    // The part that the animation scales. Without it the panel appears and disappears at once.
    Ref<RectTransform> difficultyPopup;
    bool hidePanelOnStart = true;
    Ref<Button> ghostButton;
    Ref<Button> easyButton;
    Ref<Button> normalButton;
    Ref<Button> hardButton;
    Ref<Button> madnessButton;
    Ref<Button> impossibleButton;
    Ref<Text> difficultyDescriptionText;
    Color unselectedButtonColor = EntryColor::Unselected;
    Color selectedButtonColor = EntryColor::Selected;
    Color lockedButtonColor = EntryColor::Locked;
    // The length of the opening and of the closing, each.
    float popupAnimationSeconds = 0.15f;
    /// Below 1 it counts as 1.
    float openOvershootScale = 1.08f;

    static std::string_view GetDescriptionTerm(GameDifficulty difficulty);

    void ToggleDifficultyPanel();
    void OpenDifficultyPanel();
    void CloseDifficultyPanel();

    // A level that is still locked changes nothing.
    void SelectGhost() { SelectDifficulty(GameDifficulty::Ghost, true); }
    void SelectEasy() { SelectDifficulty(GameDifficulty::Easy, true); }
    void SelectNormal() { SelectDifficulty(GameDifficulty::Normal, true); }
    void SelectHard() { SelectDifficulty(GameDifficulty::Hard, true); }
    void SelectMadness() { SelectDifficulty(GameDifficulty::Madness, true); }
    void SelectImpossible() { SelectDifficulty(GameDifficulty::Impossible, true); }

private:
    // The handler is a pointer to a member, called on this manager when the button is clicked.
    struct Entry {
        Button* button;
        GameDifficulty level;
        void (DifficultyManager::*select)();
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::array<Entry, 6> Entries() const;
    void AddButtonListeners();
    // With save off, the level is shown but neither stored nor reported.
    void SelectDifficulty(GameDifficulty difficulty, bool save);
    void RefreshButtons() const;
    void ApplyButtonState(Button* button, GameDifficulty level) const;
    void RefreshDescription() const;

    // Still true while the popup shrinks, since isOpen is cleared at once but the panel stays
    // active until the end.
    bool IsShowing() const { return isOpen || (difficultyPanel && difficultyPanel->IsActive()); }
    void CachePopupScale();
    void SetPopupScale(const Vec3& scale) const;
    void HidePanelImmediate();
    Sequence AnimatePopupOpen();
    Sequence AnimatePopupClose();

    // Stays at Normal until an unlocked level has been accepted.
    GameDifficulty selectedDifficulty = GameDifficulty::Normal;
    SequenceHandle popupAnimationRoutine;
    // The popup's size as first found, or 1 if it was almost zero.
    Vec3 popupVisibleScale{1, 1, 1};
    bool hasCachedPopupScale = false;
    /// Open, or on its way there.
    bool isOpen = false;
};

} // namespace Hollenby::UI
