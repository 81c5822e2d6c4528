#pragma once

#include "engine/render/gpu_mesh.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/view.h"

/// Something to draw, and how it stands and is lit.
struct Placement {
    const GpuMesh* mesh = nullptr;
    Bounds bounds;
    Mat4 model;
    Color tint = Colors::White;
    /// None for what has its light baked in.
    const LightCube* light = nullptr;
    bool isIndoors = false;
    bool castsShadow = true;
};

/// What of the world is in view, in the order in which it is drawn.
class DrawQueue {
public:
    /// Each level includes those before it.
    enum class Lighting : std::uint8_t { Steady, Beam, Points };

    struct Item {
        Placement placement;
        Batch batch;
        Lighting lighting = Lighting::Steady;
        float distance = 0;
    };

    /// Empties the queue. `seenFrom` must outlive what is added.
    void Begin(const View& seenFrom);
    bool CanSee(const Bounds& bounds, float viewDistance) const;
    Lighting LightingOf(const Bounds& bounds) const;
    /// All of its mesh.
    void Add(const Placement& placement);
    /// `distance` is to the nearest of the batch's triangles, roughly.
    void Add(const Placement& placement, const Batch& batch, Lighting lighting, float distance);
    void Sort();
    /// Leaves only the `part`th of `parts` equal shares of what is solid and of what is blended.
    void KeepShare(std::size_t part, std::size_t parts);

    /// Nearest first, so that what is hidden is never shaded.
    std::span<const Item> Solid() const { return solid; }
    /// Furthest first.
    std::span<const Item> Blended() const { return blended; }
    std::size_t TriangleCount() const { return triangleCount; }

private:
    const View* view = nullptr;
    OcclusionBuffer occlusion;
    std::vector<Item> solid;
    std::vector<Item> blended;
    std::size_t triangleCount = 0;
};
