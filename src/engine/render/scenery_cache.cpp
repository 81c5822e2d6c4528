#include "engine/render/scenery_cache.h"

void SceneryCache::Queue(Runtime& runtime, const View& view, DrawQueue& queue) {
    std::erase_if(uploaded, [](const auto& entry) { return entry.first.expired(); });

    for (const Scenery* scenery : Running<Scenery>(runtime)) {
        const std::span<const GpuMesh> meshes = MeshesOf(scenery->baked);
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const BakedScenery::Chunk& chunk = scenery->baked->chunks[i];
            if (queue.CanSee(chunk.bounds, std::min(chunk.viewDistance * view.quality.detail, view.sight))) {
                queue.Add({.mesh = &meshes[i], .bounds = chunk.bounds, .isIndoors = chunk.isIndoors});
            }
        }
    }
}

std::span<const GpuMesh> SceneryCache::MeshesOf(const SceneryPtr& scenery) {
    const auto [entry, isNew] = uploaded.try_emplace(scenery);
    if (isNew) {
        for (const BakedScenery::Chunk& chunk : scenery->chunks) {
            entry->second.emplace_back().Upload(
                packer.Pack({.vertices = chunk.mesh.vertices, .subMeshes = chunk.mesh.subMeshes, .light = chunk.light}));
        }
    }
    return entry->second;
}
