/*
 * Turns touches and hovering into a look, which `ShowState` works out afresh from the current
 * flags after a change, and raises `clicked` when a press ends inside an interactable button.
 */
#include "engine/ui/button.h"

void Button::SetIsInteractable(bool interactable) {
    isInteractable = interactable;
    ShowState();
}

void Button::SetColors(const ButtonColors& block) {
    colors = block;
    ShowState();
}

void Button::OnEnable() {
    // A fade that was cut short never reaches the line that clears this.
    isFadingPress = false;
    ShowState();
}

void Button::OnRelease(Release release) {
    if (release != Release::Cancelled) {
        // Another touch restarts the delay: lifts at 0 s and 0.1 s end the pressed look at about
        // 0.25 s.
        pressFading.Stop();
        pressFading = StartSequence(LetThePressFade());
    }
    ShowState();
    if (release == Release::Inside && isInteractable) {
        clicked.Raise();
    }
}

Sequence Button::LetThePressFade() {
    isFadingPress = true;
    co_await UnscaledSeconds(PressLingers);
    isFadingPress = false;
    ShowState();
}

void Button::ShowState() {
    if (targetGraphic) {
        targetGraphic->tint = glm::min(StateColor() * colors.multiplier, 1.0f);
    }
    SetActive(highlight, isInteractable && (LooksPressed() || IsHovered()));
    SetActive(lockMark, !isInteractable);
}

Color Button::StateColor() const {
    if (!isInteractable) {
        return colors.disabled;
    }
    if (LooksPressed()) {
        return colors.pressed;
    }
    return IsHovered() ? colors.highlighted : colors.normal;
}
