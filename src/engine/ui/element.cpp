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
    const Vec2 reach = glm::abs(right) * half.x + glm::abs(up) * half.y;
    return {centre - reach, centre + reach};
}

ScreenPlace ScreenPlace::Inner(const GameObject& child) const {
    static constexpr Anchoring Filling;
    const RectTransform* own = child.Get<RectTransform>();
    const Anchoring& anchoring = own ? *own : Filling;

    const Rect anchors{area.At(anchoring.anchorMin), area.At(anchoring.anchorMax)};
    const Vec2 size = anchors.Size() + anchoring.sizeDelta;
    const Vec3 childRight = child.LocalPose().Vector(Axis::Right);
    const Vec3 childUp = child.LocalPose().Vector(Axis::Up);
    return {
        .area = {-size * anchoring.pivot, size * (1.0f - anchoring.pivot)},
        .origin = ToPixel(anchors.At(anchoring.pivot) + anchoring.anchoredPosition),
        .right = right * childRight.x + up * childRight.y,
        .up = right * childUp.x + up * childUp.y,
        .clip = clip,
        .alpha = alpha,
    };
}
