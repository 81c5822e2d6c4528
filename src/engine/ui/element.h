#pragma once

#include "engine/ui/rect_transform.h"

class QuadWriter;
struct TouchTargets;

/// A rectangle of the interface as it comes out on the screen, with all that its parents do to it.
struct ScreenPlace {
    /// In its own units, about its pivot.
    Rect area;
    /// The pixel of the pivot, and the pixels of one unit to the right and one up.
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, -1};
    /// The pixels that the masks leave.
    Rect clip;
    float alpha = 1;
    /// The layout runs from the right, for a language that is read that way: each child's anchors, pivot and offset,
    /// and the sides that text keeps to, are mirrored across its parent. What is drawn is not.
    bool isMirrored = false;

    Vec2 ToPixel(const Vec2& point) const { return origin + right * point.x + up * point.y; }
    Vec2 FromPixel(const Vec2& pixel) const;
    bool Covers(const Vec2& pixel) const { return clip.Contains(pixel) && area.Contains(FromPixel(pixel)); }
    /// The pixels around `area`.
    Rect Bounds() const;
    /// The place of a child, before its own elements have had their say.
    ScreenPlace Inner(const GameObject& child) const;
};

/// A component that the interface meets on its walk down a canvas, for as long as it is running.
class Element : public Component {
public:
    /// The object's rectangle, which it is given if it has none.
    RectTransform& GetRect() const { return Object().GetOrAdd<RectTransform>(); }

private:
    friend class Interface;

    /// Changes how the object and everything inside it come out.
    virtual void Affect(ScreenPlace& /*place*/) const {}
    virtual void Paint(QuadWriter& /*quads*/) {}
    virtual void Offer(TouchTargets& /*targets*/, const ScreenPlace& /*place*/) {}
    /// The object is drawn in its own turn, and not in its parent's.
    virtual bool IsCanvas() const { return false; }
};
