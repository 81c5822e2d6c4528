/*
 * Canvases enter the interface's list when enabled and leave it when disabled; the other elements
 * change the place or the targets that a walk hands them.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/interface.h"

void Canvas::OnEnable() {
    Service<Interface>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Service<Interface>().canvases, this);
}

void Group::Affect(ScreenPlace& place) const {
    const ShownFor last = Service<Input>().LastInputWasTouch() ? ShownFor::Touch : ShownFor::KeysAndMouse;
    place.alpha *= shownFor == ShownFor::Anything || shownFor == last ? Clamp01(alpha) : 0;
}

void ClipMask::Affect(ScreenPlace& place) const {
    const Rect bounds = place.Bounds();
    place.clip = place.clip.Overlap({glm::round(bounds.min), glm::round(bounds.max)});
}

void Modal::Offer(TouchTargets& targets, const ScreenPlace& /*place*/) {
    // The walk offers back to front, so what is dropped here lies under this modal, and controls
    // offered later stay.
    targets.controls.clear();
    targets.topModal = this;
}
