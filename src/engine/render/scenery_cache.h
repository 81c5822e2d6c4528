#pragma once

#include "engine/render/draw_queue.h"
#include "engine/ui/rect.h"

#include <map>

class TextureLayers;

/// Keeps baked scenery's vertices on the graphics device for as long as it exists, so that reloading a scene uploads
/// nothing, and picks for each picture the triangles that can be seen.
class SceneryCache {
public:
    explicit SceneryCache(TextureLayers& textureLayers) : layers(textureLayers) {}

    void Queue(Runtime& runtime, const View& view, DrawQueue& queue);
    /// Uploads some of the vertices of scenery that is new, and is true once none are left, so that a scene's first
    /// picture need not wait for them all.
    bool Prepare(Runtime& runtime, bool isHurried);

private:
    struct Upload {
        GpuMesh mesh;
        /// The vertices before this are on the device.
        std::size_t written = 0;
        bool isWhole = false;
    };

    /// A chunk that is in view.
    struct Sighting {
        const BakedScenery::Chunk* chunk = nullptr;
        float distance = 0;
        DrawQueue::Lighting lighting = DrawQueue::Lighting::Steady;
        /// Neighbours in the sorted list that have the same number and style are drawn in one call.
        int call = 0;
    };

    /// What may glow and lies far off enough to be behind what the fog dims, and the furthest that any of it lies.
    struct FarLight {
        Rect seen;
        float farthest = 0;
    };

    GpuMesh& MeshOf(const SceneryPtr& scenery);
    /// False while some vertices are still to go up.
    bool Send(const BakedScenery& scenery, Upload& upload, std::size_t most);
    void FindChunks(const BakedScenery& scenery, const View& view, const DrawQueue& queue);
    void NoteLight(const Bounds& bounds, const View& view);
    void PickTriangles(const BakedScenery& scenery, const Sighting& sighting, const View& view);
    void QueueChunks(const BakedScenery& scenery, GpuMesh& mesh, const View& view, DrawQueue& queue);

    TextureLayers& layers;
    std::map<std::weak_ptr<const BakedScenery>, Upload, std::owner_less<>> uploaded;
    std::vector<Sighting> sightings;
    /// What neither glows nor is lit, and lies where the fog leaves only a tenth of its light.
    std::vector<Sighting> dimmed;
    std::vector<FarLight> farLights;
    std::vector<std::uint32_t> indices;
};
