#pragma once

#include "engine/render/frame_uniforms.h"
#include "engine/render/glow_pass.h"
#include "engine/render/sky_painter.h"
#include "engine/render/surface_painter.h"

/// The passes that turn a queue into a picture on tape, set up for one quality.
class WorldPipeline {
public:
    WorldPipeline(const std::filesystem::path& shaderFolder, const Quality& drawnAt, MeshPacker& packer);

    bool IsFor(const Quality& other) const { return &quality == &other; }
    /// Once every pass has been drawn with each of its shaders, which takes a picture for each kind of surface.
    bool IsWarm() const { return surfaces.IsWarm(); }

    /// `damage` is the tape volume's weight.
    void Draw(const DrawQueue& queue, const View& view, glm::ivec2 screenSize, float damage);
    /// Stretches the last picture over the bound target: the upscale of the small picture to the window.
    void Enlarge(glm::ivec2 screenSize);

private:
    void DrawScene(const DrawQueue& queue, const View& view);
    /// Puts the picture on tape: the post-processing pass of chroma bleed, scan lines, grain and tracking noise.
    void Record(const View& view, float damage);

    const Quality& quality;
    FrameUniforms uniforms;
    SurfacePainter surfaces;
    SkyPainter sky;
    std::optional<GlowPass> glow;
    Shader tapeShader;
    Shader enlargeShader;
    RenderTarget shadowMap;
    RenderTarget picture{{}, RenderTarget::Holds::ColorAndDepth};
    RenderTarget tape{{}, RenderTarget::Holds::Color};
};
