#pragma once

#include "engine/render/interface_painter.h"
#include "engine/render/model_cache.h"
#include "engine/render/particle_cache.h"
#include "engine/render/scenery_cache.h"
#include "engine/render/texture_layers.h"
#include "engine/render/world_pipeline.h"

#include <functional>

/// Draws a runtime's scene as its camera sees it, on tape, with the interface above, at the `Display`'s size and
/// quality. It changes nothing in the game. An OpenGL ES 3.0 context must be current for as long as it lives.
class Renderer {
public:
    explicit Renderer(Runtime& shown);

    /// `showLast` shows what the window was last given, which the device finishes while the next picture's queue is
    /// made: it is called then, or before anything of the window is drawn if there is no queue to make.
    void DrawToWindow(std::function<void()> showLast = {});
    /// Drawn off screen, so it may be of another size than the window.
    Texture Photograph();

    /// How many triangles of the world the last picture sent to be drawn.
    std::size_t TriangleCount() const { return queue.TriangleCount(); }

private:
    /// False when no camera runs, or while a new scene is still being readied. `isHurried` readies it at once.
    bool DrawWorld(bool isHurried);
    /// Draws pictures of nothing with each of the world's shaders, so that they are made before a scene comes up: all
    /// at once as it starts, or else one a picture while there is nothing to show (after a change of quality).
    void WarmUp(bool wholly);
    /// True when it had to be made.
    bool MakePipeline(const Quality& quality);
    /// Sends a little more of a new scene to the device; true once all has gone.
    bool Ready(bool isHurried);
    /// Every texture that the scene could show, even on things that are hidden for now, or on materials that they may
    /// be given.
    void ExpectTextures();
    float TapeDamage() const;
    /// Once a frame, at the first call.
    void ShowLast();
    void Compose(bool hasWorld);

    Runtime& runtime;
    const Display& display;
    std::filesystem::path shaderFolder;

    TextureLayers layers;
    MeshPacker packer{std::bind_front(&TextureLayers::LayerOf, &layers)};
    SceneryCache scenery{layers};
    ModelCache models{packer};
    ParticleCache particles{packer};
    DrawQueue queue;
    std::unique_ptr<WorldPipeline> pipeline;
    InterfacePainter interface {
        shaderFolder
    };
    /// Until it is called.
    std::function<void()> showLast;
    bool isSceneNew = true;
    /// Until a new scene is ready it is uploaded a little a picture, and then drawn a share a picture, unseen, so that
    /// the shaders it needs are made over several pictures too.
    std::size_t sharesToDraw = 0;
    /// Before the uploads begin.
    std::size_t picturesToRest = 0;
    bool isUploading = false;
    /// Whether the last picture showed the world.
    bool isDrawing = false;
    Lifetime lifetime;
};
