#pragma once

#include "engine/core/bounds.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"

#include <array>

struct View;

/// Bloom, and the light that lamps and the flashlight leave in the fog, at a quarter of the picture's size.
class GlowPass {
public:
    static constexpr std::size_t MostHalos = 5;

    /// What of a view the glow needs, so that a picture can be finished after its view has gone.
    struct Plan {
        std::array<Vec4, MostHalos> haloPositions{};
        std::array<Vec4, MostHalos> haloDirections{};
        std::array<Vec4, MostHalos> haloColors{};
        int haloCount = 0;
        Bounds shelter;
        float beamHaze = 0;
    };

    explicit GlowPass(const std::filesystem::path& shaderFolder);

    static Plan PlanFor(const View& view);
    /// The first of its two passes: what blooms, shrunk.
    void DrawBright(const RenderTarget& picture);
    /// Leaves the result bound to `TextureUnit::Glow`. The `Frame` block must be that of the picture's view.
    void DrawGlow(const RenderTarget& picture, const Plan& plan);
    /// Tells a shader that reads the glow where its rows lie.
    void DescribeTo(Shader& reader) const;

private:
    Shader brightShader;
    Shader glowShader;
    RenderTarget bright{{}, RenderTarget::Holds::Color};
    /// The glow's rows, cut into strips laid side by side: the device shares a target among its threads by squares of
    /// it, and a low, wide one gives more of them a share of the halos.
    RenderTarget glow{{}, RenderTarget::Holds::Color};
    int strips = 1;
    int stripRows = 1;
};
