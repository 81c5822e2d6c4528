#pragma once

#include "engine/render/render_target.h"
#include "engine/render/shader.h"

struct View;

/// Bloom, and the light that lamps and the flashlight leave in the fog, at a quarter of the picture's size.
class GlowPass {
public:
    explicit GlowPass(const std::filesystem::path& shaderFolder);

    /// Leaves the result bound to `TextureUnit::Glow`.
    void Draw(const RenderTarget& picture, const View& view);

private:
    void SetHalos(const View& view);

    Shader brightShader;
    Shader glowShader;
    RenderTarget bright{{}, RenderTarget::Holds::Color};
    RenderTarget glow{{}, RenderTarget::Holds::Color};
};
