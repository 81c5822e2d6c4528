#include "engine/render/model_cache.h"

namespace {

/// A thing is drawn from this many times its size away, which is about where it shrinks to six pixels.
constexpr float DistancePerSize = 50;
/// Bones and blend shapes are taken to keep a mesh within this share of its size from where it was modelled.
constexpr float Bend = 0.6f;
/// The cubes on which a bending mesh's far forms gather its corners, from the smallest. Each is drawn where its
/// diagonal spans at most half a pixel, or more in the fog (`View::FogLoosening`). In the street's fog at the default
/// quality, the first is drawn from about 21 m, where a figure has more triangles than pixels, and the others from
/// about 33, 42 and 51 m. Where cubes span a whole pixel, a hand under a lamp is seen to shrink. Whatever bends is
/// deformed and sent to the device again in every picture, so this saves the main thread those corners too.
constexpr std::array FarCubes{0.02f, 0.04f, 0.08f, 0.16f};
constexpr float FarCubePixels = 0.5f;

std::unique_ptr<Job<std::vector<Mesh>>> MakeFarForms(const MeshPtr& mesh) {
    return InBackground<std::vector<Mesh>>([mesh] {
        std::vector<Mesh> forms;
        for (const float cube : FarCubes) {
            forms.push_back(FarForm(*mesh, cube));
        }
        return forms;
    });
}

} // namespace

void ModelCache::Queue(Runtime& runtime, const View& view, DrawQueue& queue) {
    models.ForgetTheDead();
    for (const MeshRenderer* renderer : Running<MeshRenderer>(runtime)) {
        if (renderer->mesh && !renderer->mesh->vertices.empty()) {
            Queue(runtime, *renderer, view, queue);
        }
    }
}

void ModelCache::Queue(const Runtime& runtime, const MeshRenderer& renderer, const View& view, DrawQueue& queue) {
    Model& model = models.Of(renderer);
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    Refresh(model, renderer, skinned != nullptr);

    const Transform& pose = renderer.Object().Pose();
    Bounds bounds = model.bounds.Transformed(pose);
    const float size = Length(bounds.Size());
    const float viewDistance = model.glows ? view.farClip : std::min(size * DistancePerSize * view.detail, view.sight);
    if (!queue.CanSee(skinned ? bounds.Padded(size * Bend) : bounds, viewDistance)) {
        return;
    }

    if (skinned) {
        const float distance = view.frustum.DistanceTo(bounds);
        // Indoors or out as it was last lit, which a far form hardly changes.
        const float loosening = view.FogLoosening(distance, model.light.IsIndoors());
        const Mesh& form = FormAt(runtime, model, distance * view.pixelSpread * loosening);
        skinned->Deform(form, deformed);
        Upload(model, deformed, form.subMeshes);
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

void ModelCache::Refresh(Model& model, const MeshRenderer& renderer, bool bends) {
    bool isStale = false;
    model.materials.resize(renderer.MaterialCount());
    for (std::size_t i = 0; i < model.materials.size(); ++i) {
        if (model.materials[i] != renderer.GetMaterial(i)) {
            model.materials[i] = renderer.GetMaterial(i);
            isStale = true;
        }
    }
    if (model.mesh != renderer.mesh) {
        model.mesh = renderer.mesh;
        model.bounds = model.mesh->GetBounds();
        // Of the mesh alone: they are drawn with the renderer's materials, as it is.
        model.farForms.clear();
        model.farFormsToCome = bends ? MakeFarForms(model.mesh) : nullptr;
        isStale = true;
    }
    if (isStale) {
        model.glows = std::ranges::all_of(model.materials, [](const MaterialPtr& material) {
            return material && (material->isUnlit || material->emission > 0);
        });
        Upload(model, model.mesh->vertices, model.mesh->subMeshes);
    }
}

const Mesh& ModelCache::FormAt(const Runtime& runtime, Model& model, float spread) {
    const auto level =
        std::ranges::count_if(FarCubes, [&](float cube) { return cube * std::sqrt(3.0f) <= FarCubePixels * spread; });
    if (level > 0 && model.farFormsToCome && runtime.IsReady(*model.farFormsToCome)) {
        model.farForms = model.farFormsToCome->Collect();
        model.farFormsToCome.reset();
    }
    return level == 0 || model.farForms.empty() ? *model.mesh : model.farForms[level - 1];
}

void ModelCache::Upload(Model& model, std::span<const Vertex> vertices, std::span<const SubMesh> subMeshes) {
    model.uploaded.Upload(packer.Pack({.vertices = vertices, .subMeshes = subMeshes, .materials = model.materials}));
}
