#pragma once

#include "engine/core/job.h"
#include "engine/graphics/far_form.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/component_cache.h"
#include "engine/render/draw_queue.h"
#include "engine/render/moving_light.h"

/// Keeps each mesh renderer's mesh on the graphics device, as it is now dressed and bent.
class ModelCache {
public:
    explicit ModelCache(MeshPacker& meshPacker) : packer(meshPacker) {}

    /// Adds the renderers that can be seen.
    void Queue(Runtime& runtime, const View& view, DrawQueue& queue);

private:
    struct Model {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;
        /// Measured from the object.
        Bounds bounds;
        bool glows = false;
        /// For a mesh that bends, one for each of `FarCubes`, made on another thread as soon as it is dressed: all of
        /// them take a few milliseconds, which a picture cannot spare, and one in which it is first seen far off would
        /// draw it whole. It is drawn as it is until they are made.
        std::vector<Mesh> farForms;
        std::unique_ptr<Job<std::vector<Mesh>>> farFormsToCome;
        GpuMesh uploaded;
        MovingLight light;
    };

    void Queue(const Runtime& runtime, const MeshRenderer& renderer, const View& view, DrawQueue& queue);
    void Refresh(Model& model, const MeshRenderer& renderer, bool bends);
    /// The form of a bending mesh to draw where a pixel spans `spread` metres, or seems to in the fog.
    static const Mesh& FormAt(const Runtime& runtime, Model& model, float spread);
    void Upload(Model& model, std::span<const Vertex> vertices, std::span<const SubMesh> subMeshes);

    MeshPacker& packer;
    ComponentCache<MeshRenderer, Model> models;
    std::vector<Vertex> deformed;
};
