#pragma once

#include "engine/render/frame_uniforms.h"
#include "engine/render/glow_pass.h"
#include "engine/render/sky_painter.h"
#include "engine/render/surface_painter.h"

/// The passes that turn a queue into a picture on tape, set up for one quality.
///
/// The device draws what it is handed in order, a target at a time, while more is handed over, and a picture is shown
/// only once all that was handed over before it is drawn. So a window's picture is put on tape while the next is
/// drawn: the passes that put it on tape are handed over around the next picture's shadows, and then the next scene in
/// shares, each drawn while the one after it is handed over.
class WorldPipeline {
public:
    WorldPipeline(const std::filesystem::path& shaderFolder, const Quality& drawnAt, MeshPacker& packer);

    bool IsFor(const Quality& other) const { return &quality == &other; }
    /// Once every pass has been drawn with each of its shaders, which takes a picture for each kind of surface.
    bool IsWarm() const { return surfaces.IsWarm(); }

    /// Draws the view and puts it on tape. `damage` is the tape volume's weight.
    void Draw(const DrawQueue& queue, const View& view, glm::ivec2 screenSize, float damage);
    /// Puts the last picture drawn on tape, and draws the view for the next call to put on tape, so that the picture on
    /// tape is one behind the game. There must be a last picture.
    void DrawBehind(const DrawQueue& queue, const View& view, glm::ivec2 screenSize, float damage);
    /// Whether a picture has been drawn that `DrawBehind` can put on tape.
    bool HasPicture() const { return hasPicture; }
    /// Stretches the picture on tape over the bound target: the upscale of the small picture to the window.
    void Enlarge(glm::ivec2 screenSize);

private:
    /// A picture, and what of its view it takes to put it on tape.
    struct Shot {
        RenderTarget picture{{}, RenderTarget::Holds::ColorAndDepth};
        FrameUniforms uniforms;
        GlowPass::Plan glow;
        float seconds = 0;
        float damage = 0;
    };

    /// Of the queue's solid items, and whether the sky and what is blended come after them.
    struct Share {
        std::size_t first = 0;
        std::size_t last = 0;
        bool isFirst = false;
        bool isLast = false;
    };

    Shot& BeginShot(const View& view, glm::ivec2 screenSize, float damage);
    void DrawShadows(const Shot& shot, const DrawQueue& queue, const View& view);
    /// Into the shot's picture.
    void DrawScene(const Shot& shot, const DrawQueue& queue, const View& view, const Share& share);
    /// The passes that put a shot on tape, in order; the last is the tape's own, of chroma bleed, scan lines, grain
    /// and tracking noise.
    void Record(const Shot& shot, std::size_t pass);
    std::size_t RecordPasses() const { return glow ? 3 : 1; }

    const Quality& quality;
    SurfacePainter surfaces;
    SkyPainter sky;
    std::optional<GlowPass> glow;
    Shader tapeShader;
    Shader enlargeShader;
    /// The next picture's shadows, in the depth of the target that the last one's glow is drawn into, if it has one.
    RenderTarget shadowMap;
    std::array<Shot, 2> shots;
    std::size_t latest = 0;
    bool hasPicture = false;
    RenderTarget tape{{}, RenderTarget::Holds::Color};
};
