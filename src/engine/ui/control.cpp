/*
 * Tracks whether a control is held or hovered and tells its hooks; disabling it ends both.
 */
#include "engine/ui/control.h"

void Control::OnDisable() {
    LetGo(Release::Cancelled);
    SetIsHovered(false);
}

void Control::Offer(TouchTargets& targets, const ScreenPlace& place) {
    targets.controls.push_back({this, place});
}

void Control::Press(const Grip& grip) {
    isHeld = true;
    Contained([&] { OnPress(grip); });
}

void Control::LetGo(Release release) {
    // The flag falls first, so a hook that disables the control does not release it twice.
    if (std::exchange(isHeld, false)) {
        Contained([&] { OnRelease(release); });
    }
}

void Control::SetIsHovered(bool hovered) {
    if (std::exchange(isHovered, hovered) != hovered) {
        OnHoverChange();
    }
}
