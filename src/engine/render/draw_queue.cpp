/*
 * Gathers the batches to draw for one view, solid and blended apart. `Begin` must come first,
 * since the other steps read the view it keeps and visibility tests read the occluders it draws.
 * `Sort` comes after the last `Add`, and `KeepShare` after that if the shares are to be runs of
 * the drawing order.
 */
#include "engine/render/draw_queue.h"

void DrawQueue::Begin(const View& seenFrom) {
    view = &seenFrom;
    solid.clear();
    blended.clear();
    triangleCount = 0;
    occlusion.Draw(view->frustum, view->lightField ? view->lightField->Blockers() : std::span<const Blocker>());
}

bool DrawQueue::CanSee(const Bounds& bounds, float viewDistance) const {
    return view->frustum.DistanceTo(bounds) < viewDistance && view->frustum.Touches(bounds) && !occlusion.Hides(bounds);
}

DrawQueue::Lighting DrawQueue::LightingOf(const Bounds& bounds) const {
    // The highest level is tested first because it includes the beam.
    if (view->IsNearPointLight(bounds)) {
        return Lighting::Points;
    }
    return view->IsInBeam(bounds) ? Lighting::Beam : Lighting::Steady;
}

void DrawQueue::Add(const Placement& placement) {
    for (const Batch& batch : placement.mesh->Batches()) {
        Add(placement, batch, LightingOf(placement.bounds), view->frustum.DistanceTo(placement.bounds));
    }
}

void DrawQueue::Add(const Placement& placement, const Batch& batch, Lighting lighting, float distance) {
    if (batch.indexCount == 0) {
        return;
    }
    triangleCount += batch.indexCount / 3;
    if (batch.style.IsBlended()) {
        // Blended items are sorted by their centres, replacing the distance passed in.
        blended.push_back({placement, batch, lighting, Distance(view->frustum.Origin(), placement.bounds.Centre())});
    } else {
        solid.push_back({placement, batch, lighting, distance});
    }
}

void DrawQueue::Sort() {
    std::ranges::sort(solid, std::less(), &Item::distance);
    std::ranges::sort(blended, std::greater(), &Item::distance);
}

void DrawQueue::KeepShare(std::size_t part, std::size_t parts) {
    for (std::vector<Item>* items : {&solid, &blended}) {
        const std::size_t count = items->size();
        // The tail goes first, while positions still count from the full list. Of 10 items in 3
        // parts, part 1 keeps 3 to 5, and neighbouring parts neither overlap nor leave gaps.
        items->erase(items->begin() + static_cast<std::ptrdiff_t>(count * (part + 1) / parts), items->end());
        items->erase(items->begin(), items->begin() + static_cast<std::ptrdiff_t>(count * part / parts));
    }
}
