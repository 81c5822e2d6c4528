#include "engine/ui/button.h"

void Button::SetIsInteractable(bool interactable) {
    isInteractable = interactable;
    ShowState();
}

void Button::SetColors(const ButtonColors& block) {
    colors = block;
    ShowState();
}

void Button::OnRelease(Release release) {
    ShowState();
    if (release == Release::Inside && isInteractable) {
        clicked.Raise();
    }
}

void Button::ShowState() {
    if (targetGraphic) {
        targetGraphic->tint = glm::min(StateColor() * colors.multiplier, 1.0f);
    }
    SetActive(highlight, isInteractable && (IsHeld() || IsHovered()));
    SetActive(lockMark, !isInteractable);
}

Color Button::StateColor() const {
    if (!isInteractable) {
        return colors.disabled;
    }
    if (IsHeld()) {
        return colors.pressed;
    }
    return IsHovered() ? colors.highlighted : colors.normal;
}
