#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/render/component_cache.h"
#include "engine/render/draw_queue.h"
#include "engine/render/moving_light.h"

/// Makes each particle system's particles into squares that face the camera.
class ParticleCache {
public:
    explicit ParticleCache(MeshPacker& meshPacker);

    /// Adds the systems that can be seen.
    void Queue(Runtime& runtime, const View& view, DrawQueue& queue);

private:
    struct Cloud {
        MaterialPtr material;
        GpuMesh uploaded;
        MovingLight light;
    };

    void Dress(Cloud& cloud, const ParticleSettings& settings) const;
    void Shape(const ParticleSystem& system, const Frustum& frustum);

    MeshPacker& packer;
    TexturePtr softSpot;
    ComponentCache<ParticleSystem, Cloud> clouds;
    Mesh squares{.subMeshes = {SubMesh()}};
};
