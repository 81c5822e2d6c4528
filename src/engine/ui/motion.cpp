/*
 * Changes a group's alpha or a rectangle's position, at once or over time.
 */
#include "engine/ui/motion.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void Hide(Group* group) {
    SetAlpha(group, 0);
    SetActive(ObjectOf(group), false);
}

Sequence Fade(Ref<Group> group, float from, float to, float seconds) {
    if (!group) {
        co_return;
    }
    // Fetched once, so the loop does not need the group to reach the clock.
    const Clock& clock = group->Object().GetRuntime().GetClock();
    for (Ramp fade(seconds); fade.Advance(clock.Delta());) {
        SetAlpha(group, Lerp(from, to, fade.Progress()));
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact end value is set here.
    SetAlpha(group, to);
}

Tween TweenAlpha(Group& group, float to, float seconds) {
    // The setter keeps a plain reference, so the group must outlive its calls.
    return TweenValue(group.Object(), group.alpha, to, seconds, [&group](float alpha) { group.alpha = alpha; });
}

Tween TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float seconds) {
    return TweenValue(rect.Object(), rect.anchoredPosition, to, seconds,
                      [&rect](const Vec2& position) { rect.anchoredPosition = position; });
}
