#pragma once

#include "engine/ui/control.h"

/// Lays its active children out in rows from the top, left to right, at the end of every frame.
class GridLayout final : public Element {
public:
    /// The columns share the rectangle's width. One column makes a list.
    int columns = 1;
    float rowHeight = 60;
    Vec2 spacing;
    /// The rectangle, whose anchors must lie on one level, becomes as high as its rows.
    bool fitsHeight = false;

    void Arrange();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A window on a higher rectangle, which a finger drags and flings up and down. Give it a `ClipMask` too.
class ScrollView final : public Control {
public:
    /// A child that hangs from the top edge by its own top edge.
    Ref<RectTransform> content;
    /// Is anchored, along its parent's height, over the part that shows. It is hidden when everything does.
    Ref<RectTransform> thumb;

    /// Brings a descendant of `content` as near to the middle as it can come.
    void Reveal(const GameObject& item);
    void TurnWheel(float notches);
    /// It is still moving fast from a fling, so a finger only stops it.
    bool IsCoasting() const;

private:
    void OnPress(const Grip& grip) override;
    void OnDrag(const Grip& grip) override;
    void OnRelease(Release release) override;
    void OnLateUpdate() override;
    void ScrollBy(float distance);

    float fingerHeight = 0;
    float draggedThisFrame = 0;
    float velocity = 0;
};
