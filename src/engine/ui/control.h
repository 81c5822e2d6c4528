#pragma once

#include "engine/ui/element.h"

#include <vector>

class Control;
class Modal;

/// A finger, or the mouse with its button down, as the control that it belongs to sees it.
struct Grip {
    Vec2 pixel;
    /// Since the control last heard of it.
    Vec2 movedPixels;
    /// In the control's own units, about its pivot.
    Vec2 point;
    /// The control's rectangle, in the same units.
    Rect area;
    /// The control lies in a layout that runs from the right.
    bool isMirrored = false;
};

/// Everything that can be touched now, back to front.
struct TouchTargets {
    struct Target {
        Ref<Control> control;
        ScreenPlace place;
    };

    std::vector<Target> controls;
    Ref<Modal> topModal;
};

/// A rectangle that takes one finger at a time, and keeps it until it lifts or the control is hidden or covered.
/// As it is, it only keeps touches from what lies under it.
class Control : public Element {
public:
    bool IsHeld() const { return isHeld; }
    /// The free mouse points at it.
    bool IsHovered() const { return isHovered; }

protected:
    enum class Release : std::uint8_t { Inside, Outside, Cancelled };

    virtual void OnPress(const Grip& /*grip*/) {}
    virtual void OnDrag(const Grip& /*grip*/) {}
    /// Follows every press exactly once.
    virtual void OnRelease(Release /*release*/) {}
    virtual void OnHoverChange() {}
    /// A finger that wanders is handed to the scrolling list that the control lies in.
    virtual bool YieldsToScrolling() const { return true; }

    void OnDisable() override;

private:
    friend class PointerRouter;

    void Offer(TouchTargets& targets, const ScreenPlace& place) override;
    void Press(const Grip& grip);
    void LetGo(Release release);
    void SetIsHovered(bool hovered);

    bool isHeld = false;
    bool isHovered = false;
};
