/*
 * Draws one entry of the night list and hands a click on it to the manager. The references are
 * gathered on creation or on first use, whichever comes first. A click changes no colour here; the
 * manager answers it by calling SetSelected on its buttons.
 */
#include "game/menus/choose_night_button.h"

#include "game/menus/choose_night_manager.h"

namespace Hollenby::UI {

namespace {

constexpr float SelectedBrightness = 1.3f;

} // namespace

void ChooseNightButton::Initialize(ChooseNightManager* chooseNightManager, int night, const Color& unselected,
                                   const Color& selected) {
    EnsureReferences();
    manager = chooseNightManager;
    nightNumber = night;
    unselectedColor = unselected;
    selectedColor = selected;
    SetText(nightText, NightCaption(GetRuntime(), night));
}

void ChooseNightButton::SetSelected(bool isSelected) {
    EnsureReferences();
    if (nightText) {
        nightText->color = isSelected ? selectedColor : unselectedColor;
    }
    if (buttonImage) {
        // Worked out from the colour first found, so selecting twice does not brighten twice. A
        // channel of 0.5 becomes 0.65, while 0.8 would give 1.04 and stops at 1.
        const Color brighter{glm::min(Vec3(originalButtonColor) * SelectedBrightness, 1.0f), originalButtonColor.a};
        buttonImage->color = isSelected ? brighter : originalButtonColor;
    }
}

void ChooseNightButton::EnsureReferences() {
    if (!button) {
        button = Object().Get<Button>();
        if (button) {
            // Added only when the button is first found, so repeated calls do not make one click
            // count twice.
            button->clicked.Add(*this, &ChooseNightButton::OnButtonClicked);
        }
    }
    if (!buttonImage) {
        buttonImage = Object().Get<Image>();
        if (buttonImage) {
            originalButtonColor = buttonImage->color;
        }
    }
}

void ChooseNightButton::OnButtonClicked() const {
    if (manager) {
        manager->SelectNight(nightNumber);
    }
}

} // namespace Hollenby::UI
