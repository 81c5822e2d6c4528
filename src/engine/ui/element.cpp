/*
 * Works out where the rectangles of a tree come out in pixels. `Inner` derives a child's place
 * from its parent's, so places are built from the root down, and the other methods convert between
 * a place's own units and the screen.
 */
#include "engine/ui/element.h"

#include <limits>

Vec2 ScreenPlace::FromPixel(const Vec2& pixel) const {
    const glm::mat2 axes(right, up);
    // What is scaled to nothing is nowhere near any pixel.
    return glm::determinant(axes) == 0 ? Vec2(std::numeric_limits<float>::max())
                                       : glm::inverse(axes) * (pixel - origin);
}

Rect ScreenPlace::Bounds() const {
    const Vec2 centre = ToPixel(area.Centre());
    const Vec2 half = glm::abs(area.Size()) / 2.0f;
    // The half sizes of the upright box around a turned rectangle. An area of 4 by 2, turned by a
    // quarter at scale 1, reaches 1 pixel sideways and 2 up and down.
    const Vec2 reach = glm::abs(right) * half.x + glm::abs(up) * half.y;
    return {centre - reach, centre + reach};
}

namespace {

Anchoring MirroredAcross(const Anchoring& anchoring) {
    Anchoring mirrored = anchoring;
    // The two change roles as they flip, so that the smaller stays the minimum: 0 to 0.25 becomes
    // 0.75 to 1.
    mirrored.anchorMin.x = 1 - anchoring.anchorMax.x;
    mirrored.anchorMax.x = 1 - anchoring.anchorMin.x;
    mirrored.pivot.x = 1 - anchoring.pivot.x;
    mirrored.anchoredPosition.x = -anchoring.anchoredPosition.x;
    return mirrored;
}

} // namespace

ScreenPlace ScreenPlace::Inner(const GameObject& child) const {
    static constexpr Anchoring Filling;
    const RectTransform* own = child.Get<RectTransform>();
    const Anchoring& authored = own ? *own : Filling;
    const Anchoring anchoring = isMirrored ? MirroredAcross(authored) : authored;

    const Rect anchors{area.At(anchoring.anchorMin), area.At(anchoring.anchorMax)};
    // Anchors 100 units apart with a `sizeDelta` of -20 give 80. With a pivot of 0.25 the area
    // then runs from -20 to 60.
    const Vec2 size = anchors.Size() + anchoring.sizeDelta;
    Vec3 childRight = child.LocalPose().Vector(Axis::Right);
    Vec3 childUp = child.LocalPose().Vector(Axis::Up);
    if (isMirrored) {
        // A turn the other way.
        childRight.y = -childRight.y;
        childUp.x = -childUp.x;
    }
    return {
        .area = {-size * anchoring.pivot, size * (1.0f - anchoring.pivot)},
        .origin = ToPixel(anchors.At(anchoring.pivot) + anchoring.anchoredPosition),
        .right = right * childRight.x + up * childRight.y,
        .up = right * childUp.x + up * childUp.y,
        .clip = clip,
        .alpha = alpha,
        .isMirrored = isMirrored,
    };
}
