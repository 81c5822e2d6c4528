#pragma once

#include "engine/scene/tween.h"

class Group;
class RectTransform;

// How pieces of the interface come and go, on scaled time.

/// Clear, and its object inactive. Does nothing without a group.
void Hide(Group* group);

/// At an even pace, beginning in this frame. Without a group it is over at once.
Sequence Fade(Ref<Group> group, float from, float to, float seconds);

Tween TweenAlpha(Group& group, float to, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float seconds);
