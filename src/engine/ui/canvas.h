#pragma once

#include "engine/ui/element.h"

/// The root of a tree of rectangles, in which later siblings lie on top of earlier ones. Without a parent it is the
/// whole screen. Inside another canvas it keeps its place, but is drawn in its own turn.
class Canvas final : public Element {
public:
    /// Higher lies on top.
    int sortingOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsCanvas() const override { return true; }
};

/// Fades the object and everything inside it. What cannot be seen at all cannot be touched.
class Group final : public Element {
public:
    /// By what the player used last.
    enum class ShownFor : std::uint8_t { Anything, Touch, KeysAndMouse };

    float alpha = 1;
    ShownFor shownFor = ShownFor::Anything;

private:
    void Affect(ScreenPlace& place) const override;
};

/// Does nothing without a group.
inline void SetAlpha(Group* group, float alpha) {
    if (group) {
        group->alpha = alpha;
    }
}

/// What is inside the object keeps its place in any language: it follows the player's thumbs or the world, not the
/// way he reads. The object's own rectangle is still mirrored.
class KeepsDirection final : public Element {
private:
    void Affect(ScreenPlace& place) const override { place.isMirrored = false; }
};

/// What is inside the object is seen and touched only within its rectangle.
class ClipMask final : public Element {
private:
    void Affect(ScreenPlace& place) const override;
};

/// While it is shown, nothing that lies under it takes a touch, and the game hears no key, axis or button.
/// Add it before any control on the same object.
class Modal final : public Element {
public:
    /// The game still hears the back key.
    bool passesBackKey = false;

    /// These two are raised for the topmost modal only.
    Event<> backPressed;
    /// A finger has come down on no control of this modal's.
    Event<> pressedOutside;

private:
    void Offer(TouchTargets& targets, const ScreenPlace& place) override;
};
