/*
 * Keeps a `Hold` for each press that lands on a free control, and sends the finger's later events
 * there even when it has left the rectangle. A finger that wanders can pass to the scroll view
 * around its control. Letting go does not erase a hold; `DropUnreachable` does, and it also renews
 * the places. It must therefore run before `Route`, which relies on the controls in `holds` being
 * alive.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/lists.h"

#include <ranges>

namespace {

/// A finger may wander this many interface units and still be tapping.
constexpr float TapSlop = 12;

const TouchTargets::Target* TargetOf(const TouchTargets& targets, const Control* control) {
    const auto found =
        std::ranges::find_if(targets.controls, [=](const auto& target) { return target.control == control; });
    // A null control finds nothing, even if a target's own reference is empty.
    return control && found != targets.controls.end() ? &*found : nullptr;
}

ScrollView* ScrollViewAround(const Control& control) {
    return control.Object().GetInParents<ScrollView>();
}

} // namespace

const TouchTargets::Target* PointerRouter::TargetAt(const TouchTargets& targets, const Vec2& pixel) {
    // Later targets lie on top of earlier ones, so the search runs from the back.
    for (const TouchTargets::Target& target : std::views::reverse(targets.controls)) {
        if (target.place.Covers(pixel)) {
            return &target;
        }
    }
    return nullptr;
}

void PointerRouter::DropUnreachable(const TouchTargets& targets) {
    for (Hold& hold : holds) {
        if (const auto* target = TargetOf(targets, hold.target.control)) {
            // The control may have moved or changed size since the last call.
            hold.target.place = target->place;
        } else if (hold.target.control) {
            hold.target.control->LetGo(Control::Release::Cancelled);
        }
    }
    std::erase_if(holds, [](const Hold& hold) { return !hold.target.control || !hold.target.control->IsHeld(); });
}

void PointerRouter::Route(const PointerEvent& event, const TouchTargets& targets) {
    if (event.kind == PointerEvent::Kind::Down) {
        Begin(event, targets);
    } else {
        Continue(event, targets);
    }
}

void PointerRouter::Hover(std::optional<Vec2> pixel, float wheelNotches, const TouchTargets& targets) {
    const auto* target = pixel ? TargetAt(targets, *pixel) : nullptr;
    Control* control = target ? target->control.Get() : nullptr;
    // Without a pixel or a target `control` is null, so the old control loses its hover here as
    // well.
    if (hovered && hovered != control) {
        hovered->SetIsHovered(false);
    }
    hovered = control;
    if (!control) {
        return;
    }
    control->SetIsHovered(true);
    if (ScrollView* view = wheelNotches != 0 ? ScrollViewAround(*control) : nullptr) {
        view->TurnWheel(wheelNotches);
    }
}

Grip PointerRouter::GripOf(const Hold& hold, const Vec2& pixel) {
    const ScreenPlace& place = hold.target.place;
    return {pixel, pixel - hold.lastPixel, place.FromPixel(pixel), place.area, place.isMirrored};
}

void PointerRouter::Drag(Hold& hold, const Vec2& pixel, const TouchTargets& targets) {
    const ScreenPlace& place = hold.target.place;
    // Measured in interface units from the first touch, so the slop feels the same at every
    // resolution.
    if (glm::distance(place.FromPixel(pixel), place.FromPixel(hold.firstPixel)) > TapSlop) {
        HandToScrollView(hold, targets);
    }
    hold.target.control->OnDrag(GripOf(hold, pixel));
    // Set after the drag, because `GripOf` takes the movement from it.
    hold.lastPixel = pixel;
}

void PointerRouter::HandToScrollView(Hold& hold, const TouchTargets& targets) {
    Control& control = *hold.target.control;
    const auto* view = control.YieldsToScrolling() ? TargetOf(targets, ScrollViewAround(control)) : nullptr;
    // The view must itself be among the targets, and one that is already held keeps the finger it
    // has.
    if (view && !view->control->IsHeld()) {
        control.LetGo(Control::Release::Cancelled);
        hold.target = *view;
        // Pressed at the last pixel, not the current one, so the drag that follows carries just
        // the newest movement. If the finger was 8 units away and is now 15, the view scrolls by
        // 7.
        hold.target.control->Press(GripOf(hold, hold.lastPixel));
    }
}

void PointerRouter::Continue(const PointerEvent& event, const TouchTargets& targets) {
    const auto hold = std::ranges::find(holds, event.pointer, &Hold::pointer);
    // A control that was let go in some other way ignores the rest of its finger's events.
    if (hold == holds.end() || !hold->target.control->IsHeld()) {
        return;
    }
    if (event.kind == PointerEvent::Kind::Move) {
        Drag(*hold, event.pixel, targets);
    } else if (event.kind == PointerEvent::Kind::Cancel) {
        hold->target.control->LetGo(Control::Release::Cancelled);
    } else {
        const bool isInside = hold->target.place.Covers(event.pixel);
        hold->target.control->LetGo(isInside ? Control::Release::Inside : Control::Release::Outside);
    }
}

void PointerRouter::Begin(const PointerEvent& event, const TouchTargets& targets) {
    const auto* target = TargetAt(targets, event.pixel);
    if (!target) {
        if (targets.topModal) {
            targets.topModal->pressedOutside.Raise();
        }
        return;
    }
    // A second finger on a held control gets no hold, so its later events find nothing.
    if (target->control->IsHeld()) {
        return;
    }
    Hold& hold = holds.emplace_back(Hold{event.pointer, *target, event.pixel, event.pixel});
    const ScrollView* view = ScrollViewAround(*target->control);
    // Asked before the press, because `ScrollView::OnPress` clears the speed that this reads.
    const bool stopsFling = view && view->IsCoasting();
    hold.target.control->Press(GripOf(hold, event.pixel));
    if (stopsFling) {
        // The control is cancelled as soon as it is pressed, so stopping a fling does not tap what
        // lies under the finger.
        HandToScrollView(hold, targets);
    }
}
