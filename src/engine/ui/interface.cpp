/*
 * Walks the canvases back to front, works out where each object comes out on the screen, and lets
 * the running elements either paint or offer themselves for touch. Because both go through the
 * same walk, touch follows the order, fading and clipping of the picture. Input is taken in one
 * phase of the runtime and lists are arranged in another, while `Draw` is called from outside. The
 * touch targets are a snapshot, so they are found again after whatever may have opened or closed
 * something.
 */
#include "engine/ui/interface.h"

#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/lists.h"

#include <ranges>

namespace {

Element* AsRunningElement(Component& component) {
    return component.IsRunning() ? dynamic_cast<Element*>(&component) : nullptr;
}

/// Keeps the order of equals, and unlike `std::stable_sort` takes no memory.
void SortByOrder(std::vector<Canvas*>& canvases) {
    for (auto next = canvases.begin(); next != canvases.end(); ++next) {
        // All before `next` is in order already. The upper bound lies behind its equals, and the
        // rotation moves the rest along by one.
        const auto place =
            std::ranges::upper_bound(canvases.begin(), next, (*next)->sortingOrder, {}, &Canvas::sortingOrder);
        std::rotate(place, next, next + 1);
    }
}

} // namespace

template <class Visit> void Interface::WalkCanvases(const Visit& visit) {
    SortByOrder(canvases);
    for (const Canvas* canvas : canvases) {
        // The place is worked out from the root, so a canvas inside another keeps the fade and
        // clip of its parents although it is drawn in its own turn.
        Walk(canvas->Object(), PlaceOf(canvas->Object()), visit);
    }
}

template <class Visit> void Interface::Walk(const GameObject& object, const ScreenPlace& place, const Visit& visit) {
    // Ends the walk for everything inside as well: a `Group` can only lower the alpha, and a
    // `ClipMask` only narrow the clip.
    if (place.alpha <= 0 || place.clip.IsEmpty()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (Element* element = AsRunningElement(*component)) {
            visit(*element, place);
        }
    }
    // Under a mask a child is judged by its own rectangle, and what is inside it is skipped along
    // with it. Without a mask all active children are looked into, even those off the screen.
    const bool isMasked = place.clip.Size() != Vec2(display.size);
    for (const GameObject* child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        ScreenPlace inner = place.Inner(*child);
        // A long list costs little more than the rows that show.
        const bool isOutOfSight = isMasked && !inner.Bounds().Touches(place.clip);
        if (!isOutOfSight && ApplyElements(*child, inner)) {
            Walk(*child, inner, visit);
        }
    }
}

Interface::Interface(Runtime& owner) : runtime(owner), input(owner.Get<Input>()), display(owner.Get<Display>()) {
    runtime.On(Phase::Interface).Add(*this, &Interface::TakeInput);
    runtime.On(Phase::Present).Add(*this, &Interface::ArrangeLists);
}

float Interface::PixelsPerUnit() const {
    // The tighter direction sets the scale, so `LeastSize` fits both ways. A window without a size
    // counts as one pixel, which keeps the scale above 0.
    const Vec2 room = Vec2(glm::max(display.size, 1)) / LeastSize;
    return std::min(room.x, room.y);
}

ScreenPlace Interface::PlaceOf(const GameObject& object) const {
    // Climbs to the root first, then applies each level's elements on the way back down.
    ScreenPlace place = (object.Parent() ? PlaceOf(*object.Parent()) : WholeScreen()).Inner(object);
    ApplyElements(object, place);
    return place;
}

const DrawList& Interface::Draw() {
    const float scale = PixelsPerUnit();
    // Glyphs are drawn for exact pixel heights, so a new scale makes the kept ones useless. The
    // exchange stands before the test of `fonts`, so the scale is recorded without them too.
    if (auto* fonts = runtime.Find<Fonts>(); std::exchange(drawnPixelsPerUnit, scale) != scale && fonts) {
        fonts->ForgetPictures();
    }
    drawList.vertices.clear();
    drawList.batches.clear();
    WalkCanvases([this](Element& element, const ScreenPlace& place) {
        // Axes that have collapsed cover no pixels, and a border divides by the length of one.
        if (glm::determinant(glm::mat2(place.right, place.up)) != 0) {
            QuadWriter quads(drawList, place);
            element.Paint(quads);
        }
    });
    return drawList;
}

Control* Interface::ControlAt(const Vec2& pixel) {
    FindTargets();
    const auto* target = PointerRouter::TargetAt(targets, pixel);
    return target ? target->control.Get() : nullptr;
}

Control* Interface::FindControl(std::string_view objectName) {
    FindTargets();
    // Targets are kept back to front, so the topmost of that name is found first.
    for (const TouchTargets::Target& target : std::views::reverse(targets.controls)) {
        if (target.control->Object().name == objectName) {
            return target.control;
        }
    }
    return nullptr;
}

ScreenPlace Interface::WholeScreen() const {
    const Vec2 pixels(display.size);
    const float scale = PixelsPerUnit();
    return {.area = {{}, Size()},
            .origin = {0, pixels.y},
            .right = {scale, 0},
            .up = {0, -scale},
            .clip = {{}, pixels},
            .isMirrored = isMirrored};
}

void Interface::TakeInput() {
    const auto catchUp = [this] {
        FindTargets();
        router.DropUnreachable(targets);
    };
    catchUp();
    FilterKeys();
    // Read past the filter, which was set just above and may keep this key from the game.
    if (targets.topModal && input.WasKeyPressedUnfiltered(Key::Escape)) {
        targets.topModal->backPressed.Raise();
        catchUp();
    }
    for (const PointerEvent& event : input.PointerEvents()) {
        router.Route(event, targets);
        // A press or a click may have opened or closed anything.
        if (event.kind != PointerEvent::Kind::Move) {
            catchUp();
        }
    }
    router.Hover(input.HoverPixel(), input.WheelNotches(), targets);
}

/// Once a frame, so that the key that closes one screen is not heard by the next.
void Interface::FilterKeys() {
    if (!targets.topModal) {
        input.SetKeyFilter(KeyFilter::Everything);
    } else {
        input.SetKeyFilter(targets.topModal->passesBackKey ? KeyFilter::BackKeyOnly : KeyFilter::Nothing);
    }
}

void Interface::FindTargets() {
    targets.controls.clear();
    targets.topModal = nullptr;
    WalkCanvases([this](Element& element, const ScreenPlace& place) { element.Offer(targets, place); });
}

void Interface::ArrangeLists() {
    for (GridLayout* list : lists) {
        list->Arrange();
    }
}

/// False when the object is a canvas, which a walk through its parent leaves out.
bool Interface::ApplyElements(const GameObject& object, ScreenPlace& place) {
    bool isCanvas = false;
    for (const auto& component : object.Components()) {
        if (const Element* element = AsRunningElement(*component)) {
            element->Affect(place);
            // The loop goes on after a canvas is found, because `PlaceOf` needs the effect of
            // every element.
            isCanvas = isCanvas || element->IsCanvas();
        }
    }
    return !isCanvas;
}
