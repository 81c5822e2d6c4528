#pragma once

#include "engine/render/frame_uniforms.h"
#include "engine/render/glow_pass.h"
#include "engine/render/sky_painter.h"
#include "engine/render/surface_painter.h"

/// The passes that turn a queue into a picture on tape, set up for one quality and one size.
class WorldPipeline {
public:
    WorldPipeline(const std::filesystem::path& shaderFolder, const Quality& drawnAt, glm::ivec2 size, MeshPacker& packer);

    /// How large the world is drawn for a screen of this size.
    static glm::ivec2 SizeFor(const Quality& quality, glm::ivec2 screenSize);
    bool IsFor(const Quality& other, glm::ivec2 size) const { return &quality == &other && picture.Size() == size; }

    /// `damage` is the tape volume's weight.
    void Draw(const DrawQueue& queue, const View& view, float damage);
    /// Stretches the last picture over the bound target.
    void Enlarge(glm::ivec2 screenSize);

private:
    void DrawScene(const DrawQueue& queue, const View& view);
    void Record(const View& view, float damage);

    const Quality& quality;
    FrameUniforms uniforms;
    SurfacePainter surfaces;
    SkyPainter sky;
    std::optional<GlowPass> glow;
    Shader tapeShader;
    Shader enlargeShader;
    RenderTarget shadowMap;
    RenderTarget picture;
    RenderTarget tape;
};
