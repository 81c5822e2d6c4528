#pragma once

#include "engine/input/input.h"
#include "engine/ui/control.h"

/// Gives each finger to the control that it first touched, and tells that control what the finger does.
class PointerRouter {
public:
    /// The topmost control at `pixel`.
    static const TouchTargets::Target* TargetAt(const TouchTargets& targets, const Vec2& pixel);

    /// Takes the fingers away from controls that are no longer among `targets`.
    void DropUnreachable(const TouchTargets& targets);
    void Route(const PointerEvent& event, const TouchTargets& targets);
    void Hover(std::optional<Vec2> pixel, float wheelNotches, const TouchTargets& targets);

private:
    struct Hold {
        std::int64_t pointer = 0;
        TouchTargets::Target target;
        Vec2 firstPixel;
        Vec2 lastPixel;
    };

    static Grip GripOf(const Hold& hold, const Vec2& pixel);
    static void Drag(Hold& hold, const Vec2& pixel, const TouchTargets& targets);
    static void HandToScrollView(Hold& hold, const TouchTargets& targets);
    void Continue(const PointerEvent& event, const TouchTargets& targets);
    void Begin(const PointerEvent& event, const TouchTargets& targets);

    std::vector<Hold> holds;
    Ref<Control> hovered;
};
