/*
 * Places the cells of a grid, and moves a rectangle up and down behind a window. A drag scrolls at
 * once and is also summed up; the late update turns that sum into a speed, which carries the
 * content on after the finger has gone. Dragging, the wheel, revealing and the fling all end in
 * `ScrollBy`, which alone writes the content's offset and the thumb's anchors.
 */
#include "engine/ui/lists.h"

#include "engine/ui/interface.h"

namespace {

constexpr float UnitsPerNotch = 70;
/// How quickly the fling's speed follows the finger's, and how quickly it dies away, each per second.
constexpr float FollowRate = 30;
constexpr float Friction = 2.5f;
/// In units a second.
constexpr float RestingSpeed = 5;
constexpr float CoastingSpeed = 150;
/// Of the track, so that the thumb of a very long list can still be seen.
constexpr float LeastThumbShare = 0.08f;

} // namespace

void GridLayout::Arrange() {
    const int perRow = std::max(columns, 1);
    const float columnShare = 1.0f / static_cast<float>(perRow);
    const float rowStep = rowHeight + spacing.y;
    int count = 0;
    for (GameObject* child : Object().Children()) {
        if (!child->IsActive() || child->IsDoomed()) {
            continue;
        }
        // Only children that are laid out are counted, so a hidden one leaves no gap.
        const std::div_t cell = std::div(count++, perRow);
        const float left = static_cast<float>(cell.rem) * columnShare;
        // With 2 columns, a spacing of 10 and a width of 210, each cell is 105 - 5 = 100 wide, and
        // the second starts at 105 + 5 = 110.
        child->GetOrAdd<RectTransform>().SetAnchoring({
            .anchorMin = {left, 1},
            .anchorMax = {left + columnShare, 1},
            .pivot = {0, 1},
            .anchoredPosition = {left * spacing.x, -static_cast<float>(cell.quot) * rowStep},
            .sizeDelta = {(columnShare - 1) * spacing.x, rowHeight},
        });
    }
    if (fitsHeight) {
        // Rounds up: 5 cells in 2 columns make 3 rows. No gap follows the last row, and without
        // cells the height is 0, not negative.
        const int rows = (count + perRow - 1) / perRow;
        GetRect().sizeDelta.y = std::max(0.0f, static_cast<float>(rows) * rowStep - spacing.y);
    }
}

void GridLayout::OnEnable() {
    Service<Interface>().lists.push_back(this);
}

void GridLayout::OnDisable() {
    std::erase(Service<Interface>().lists, this);
}

void ScrollView::Reveal(const GameObject& item) {
    if (auto* grid = ComponentOf<GridLayout>(ObjectOf(content))) {
        // The item's place is read below, so the cells must be up to date by then.
        grid->Arrange();
    }
    const ScreenPlace place = Service<Interface>().PlaceOf(Object());
    velocity = 0;
    // +Y is up, so an item below the middle gives a positive distance, which raises the content.
    ScrollBy(place.area.Centre().y - place.FromPixel(ScreenRectOf(item).Centre()).y);
}

void ScrollView::TurnWheel(float notches) {
    velocity = 0;
    ScrollBy(-notches * UnitsPerNotch);
}

bool ScrollView::IsCoasting() const {
    return std::abs(velocity) > CoastingSpeed;
}

void ScrollView::OnPress(const Grip& grip) {
    fingerHeight = grip.point.y;
    velocity = 0;
}

void ScrollView::OnDrag(const Grip& grip) {
    const float distance = grip.point.y - std::exchange(fingerHeight, grip.point.y);
    draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnRelease(Release release) {
    if (release == Release::Cancelled) {
        velocity = 0;
    }
}

void ScrollView::OnLateUpdate() {
    const float delta = GetClock().UnscaledDelta();
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (delta <= 0) {
        return;
    }
    if (IsHeld()) {
        // At 60 frames a second the speed goes 1 - exp(-0.5), about 39%, of the way to the
        // finger's in each frame, so a finger that rests before it lifts flings little.
        velocity = Lerp(velocity, dragged / delta, 1 - std::exp(-FollowRate * delta));
    } else {
        velocity = std::abs(velocity) < RestingSpeed ? 0 : velocity * std::exp(-Friction * delta);
        // Runs at rest too, by 0, which brings the offset back into range when the content has
        // shrunk.
        ScrollBy(velocity * delta);
    }
}

void ScrollView::ScrollBy(float distance) {
    if (!content) {
        return;
    }
    const float window = GetRect().Size().y;
    const float hidden = std::max(0.0f, content->Size().y - window);
    const float wanted = content->anchoredPosition.y + distance;
    const float offset = std::clamp(wanted, 0.0f, hidden);
    content->anchoredPosition.y = offset;
    // Running into either end stops the fling.
    velocity = offset == wanted ? velocity : 0;

    SetActive(ObjectOf(thumb), hidden > 0);
    if (thumb && hidden > 0) {
        // A window of 400 on 1000 units hides 600, so the share is 0.4. At an offset of 300 the
        // thumb reaches from 0.3 to 0.7.
        const float share = std::max(window / (window + hidden), LeastThumbShare);
        thumb->anchorMax.y = 1 - (1 - share) * offset / hidden;
        thumb->anchorMin.y = thumb->anchorMax.y - share;
    }
}
