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

void DrawQueue::Add(const Placement& placement) {
    const Bounds& bounds = placement.bounds;
    Lighting lighting = view->IsInBeam(bounds) ? Lighting::Beam : Lighting::Steady;
    if (view->IsNearPointLight(bounds)) {
        lighting = Lighting::Points;
    }

    const float toCentre = Distance(view->frustum.Origin(), bounds.Centre());
    // Of the boxes that hold the eye, the small ones hide the large ones.
    const float toFront = view->frustum.DistanceTo(bounds) + Length(bounds.Size()) / 10;
    for (const PackedMesh::Batch& batch : placement.mesh->Batches()) {
        triangleCount += batch.indexCount / 3;
        if (batch.style.IsBlended()) {
            blended.push_back({placement, &batch, lighting, toCentre});
        } else {
            solid.push_back({placement, &batch, lighting, toFront});
        }
    }
}

void DrawQueue::Sort() {
    std::ranges::sort(solid, std::less(), &Item::distance);
    std::ranges::sort(blended, std::greater(), &Item::distance);
}
