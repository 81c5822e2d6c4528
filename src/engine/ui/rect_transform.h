#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

/// Where a rectangle lies in its parent's. Lengths are interface units, with +Y up; the screen is 720 of them high and
/// at least 960 wide. As it comes, it fills its parent.
struct Anchoring {
    /// Two points of the parent, from (0, 0) at its bottom left to (1, 1).
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The point of the rectangle that is placed, and about which it turns and scales.
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot, from the same point of the anchors' rectangle.
    Vec2 anchoredPosition;
    /// How much larger than the anchors' rectangle it is.
    Vec2 sizeDelta;
};

/// Makes an object a rectangle of the interface. The object's local scale, and its local rotation about Z
/// (anticlockwise), apply as well; its position does not. An object without one fills its parent.
class RectTransform final : public Component, public Anchoring {
public:
    RectTransform() = default;
    explicit RectTransform(const Anchoring& anchoring) : Anchoring(anchoring) {}

    void SetAnchoring(const Anchoring& anchoring) { static_cast<Anchoring&>(*this) = anchoring; }
    /// In interface units, before scaling.
    Vec2 Size() const;
};

/// Where the object is on the screen, shown or not, in pixels from the top left corner: where a finger would go.
/// Lists and grids place their children at the end of each frame.
Rect ScreenRectOf(const GameObject& object);
