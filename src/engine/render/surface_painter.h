#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/shader.h"

/// Draws a queue's items, each with the cheapest shader that does it justice.
class SurfacePainter {
public:
    SurfacePainter(std::filesystem::path shaderFolder, bool withShadows, MeshPacker& packer);

    /// Into the bound shadow map.
    void DrawShadows(std::span<const DrawQueue::Item> items, const View& view);
    void Draw(std::span<const DrawQueue::Item> items, const View& view);

    /// A driver finishes a shader when it is first drawn with, which takes long enough to be felt. Each call has one
    /// more finished ahead of its need, until there are none left.
    void WarmUp(const View& view);
    /// The same for the shadows' shader, into the bound shadow map, which a driver finishes for the target too.
    void WarmUpShadows();
    /// Once every shader has been drawn with.
    bool IsWarm() const { return warmed == VariantCount; }

private:
    /// A cut-out surface is a plain one, told where it is not there: a shader of its own would take as much memory as
    /// any other, and save next to nothing.
    enum class Surface : std::uint8_t { Plain, Rich, Blended };

    static constexpr std::size_t SurfaceCount = 3;
    static constexpr std::size_t VariantCount = SurfaceCount * 3;

    static Surface SurfaceOf(const Style& style);
    void DrawShadow(const Placement& placement, const Batch& batch);
    Shader& ShaderFor(Surface surface, DrawQueue::Lighting lighting);

    std::filesystem::path folder;
    bool hasShadows;
    Shader shadowShader;
    std::array<std::optional<Shader>, VariantCount> variants;
    /// A triangle without area in the style of each `Surface`, and of a cut-out.
    GpuMesh samples;
    std::size_t warmed = 0;
};
