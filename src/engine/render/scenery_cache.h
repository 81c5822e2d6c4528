#pragma once

#include "engine/render/draw_queue.h"

#include <map>

/// Keeps baked scenery on the graphics device for as long as it exists, so that reloading a scene uploads nothing.
class SceneryCache {
public:
    explicit SceneryCache(MeshPacker& meshPacker) : packer(meshPacker) {}

    /// Adds the chunks that can be seen.
    void Queue(Runtime& runtime, const View& view, DrawQueue& queue);

private:
    std::span<const GpuMesh> MeshesOf(const SceneryPtr& scenery);

    MeshPacker& packer;
    /// One mesh for each chunk.
    std::map<std::weak_ptr<const BakedScenery>, std::vector<GpuMesh>, std::owner_less<>> uploaded;
};
