#include "engine/render/model_cache.h"

namespace {

/// A thing is drawn from this many times its size away, which is about where it shrinks to six pixels.
constexpr float DistancePerSize = 50;
/// Bones and blend shapes are taken to keep a mesh within this share of its size from where it was modelled.
constexpr float Bend = 0.6f;

} // namespace

void ModelCache::Queue(Runtime& runtime, const View& view, DrawQueue& queue) {
    models.ForgetTheDead();
    for (const MeshRenderer* renderer : Running<MeshRenderer>(runtime)) {
        if (renderer->mesh && !renderer->mesh->vertices.empty()) {
            Queue(*renderer, view, queue);
        }
    }
}

void ModelCache::Queue(const MeshRenderer& renderer, const View& view, DrawQueue& queue) {
    Model& model = models.Of(renderer);
    Refresh(model, renderer);

    const Transform& pose = renderer.Object().Pose();
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    Bounds bounds = model.bounds.Transformed(pose);
    const float size = Length(bounds.Size());
    const float viewDistance = model.glows ? view.farClip : std::min(size * DistancePerSize * view.detail, view.sight);
    if (!queue.CanSee(skinned ? bounds.Padded(size * Bend) : bounds, viewDistance)) {
        return;
    }

    if (skinned) {
        skinned->Deform(deformed);
        Upload(model, deformed);
        bounds = BoundsOf(deformed).Transformed(pose);
    }
    model.light.Follow(view.lightField, bounds.Centre(), pose.rotation);
    queue.Add({.mesh = &model.uploaded,
               .bounds = bounds,
               .model = pose.Matrix(),
               .tint = renderer.tint,
               .light = &model.light.Cube(),
               .isIndoors = model.light.IsIndoors(),
               .castsShadow = renderer.castsShadow});
}

void ModelCache::Refresh(Model& model, const MeshRenderer& renderer) {
    bool isStale = model.mesh != renderer.mesh;
    model.materials.resize(renderer.MaterialCount());
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        if (model.materials[i] != renderer.GetMaterial(i)) {
            model.materials[i] = renderer.GetMaterial(i);
            isStale = true;
        }
    }
    if (isStale) {
        model.mesh = renderer.mesh;
        model.bounds = model.mesh->GetBounds();
        model.glows = std::ranges::all_of(model.materials, [](const MaterialPtr& material) {
            return material && (material->isUnlit || material->emission > 0);
        });
        Upload(model, model.mesh->vertices);
    }
}

void ModelCache::Upload(Model& model, std::span<const Vertex> vertices) {
    model.uploaded.Upload(
        packer.Pack({.vertices = vertices, .subMeshes = model.mesh->subMeshes, .materials = model.materials}));
}
