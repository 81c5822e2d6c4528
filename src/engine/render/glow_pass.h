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
    /// The side of the least square target that holds the glow of a picture of this size, and no less than `least`.
    static int SideFor(glm::ivec2 pictureSize, int least);

    /// The first of its two passes: what blooms, shrunk.
    void DrawBright(const RenderTarget& picture);
    /// Into the colour of `target`, which is at least `SideFor` the picture on a side and may hold the next picture's
    /// shadows in its depth, so that the device draws both as one pass. Leaves the result bound to
    /// `TextureUnit::Glow`. The `Frame` block must be that of the picture's view.
    void DrawGlow(const RenderTarget& picture, const Plan& plan, const RenderTarget& target);
    /// Tells a shader that reads the glow where its rows lie.
    void DescribeTo(Shader& reader) const;

private:
    /// The glow's rows are cut into strips, a few side by side on each line of the device's squares: it shares a
    /// target among its threads by squares of it, and low, wide ones give more of them a share of the halos.
    struct Strips {
        int count = 1;
        int rows = 1;
        int sideBySide = 1;

        Strips(glm::ivec2 glowSize, int targetWidth);
        /// Of the target, from the first row of the first line to the last row of the last.
        int Height() const;
    };

    Shader brightShader;
    Shader glowShader;
    RenderTarget bright{{}, RenderTarget::Holds::Color};
    Strips strips{{1, 1}, 1};
    glm::ivec2 targetSize{1};
};
