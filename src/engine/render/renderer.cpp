#include "engine/render/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/tape_volume.h"
#include "engine/ui/interface.h"

#include <GLES3/gl3.h>

Renderer::Renderer(Runtime& shown)
    : runtime(shown), display(shown.Get<Display>()), shaderFolder(shown.Settings().assetFolder / "shaders") {
    runtime.GetLoader().loaded.Add(lifetime, [this](const std::string&) { isSceneNew = true; });
    WarmUp(true);
}

namespace {

constexpr std::size_t TexturesAPicture = 12;
constexpr std::size_t WarmUpShares = 8;
constexpr std::size_t RestingPictures = 1;

} // namespace

void Renderer::DrawToWindow(std::function<void()> show) {
    showLast = std::move(show);
    const bool hasWorld = DrawWorld(false);
    ShowLast();
    RenderTarget::DrawIntoWindow(display.size);
    Compose(hasWorld);
    // So that the device draws it while the next frame is worked out.
    glFlush();
}

void Renderer::ShowLast() {
    if (showLast) {
        std::exchange(showLast, {})();
    }
}

Texture Renderer::Photograph() {
    const bool hasWorld = DrawWorld(true);
    const RenderTarget film(display.size, RenderTarget::Holds::Color);
    film.DrawInto();
    Compose(hasWorld);
    return film.Read();
}

bool Renderer::DrawWorld(bool isHurried) {
    // What was drawn of another scene, or before a pause in drawing, is not to be shown.
    const bool wasDrawing = std::exchange(isDrawing, false);
    const Camera* camera = Camera::Shown(runtime.GetScene());
    if (!camera) {
        if (!isHurried) {
            WarmUp(false);
        }
        return false;
    }
    if (std::exchange(isSceneNew, false)) {
        ExpectTextures();
        isUploading = true;
        picturesToRest = RestingPictures;
        sharesToDraw = WarmUpShares;
        // The picture in which a scene is made is long enough already.
        if (!isHurried) {
            return false;
        }
    }
    if (!Ready(isHurried)) {
        return false;
    }
    const Quality& quality = Qualities.at(display.QualityLevel());
    MakePipeline(quality);
    sharesToDraw = isHurried ? 0 : sharesToDraw;
    const bool isWarmingUp = sharesToDraw > 0;
    // A window shows the picture before this one, so that drawing this one never waits for it to be finished.
    const bool isBehind = wasDrawing && !isHurried && !isWarmingUp && pipeline->HasPicture();

    const View view(*camera, quality);
    queue.Begin(view);
    models.Queue(runtime, view, queue);
    particles.Queue(runtime, view, queue);
    // Last, since what the fog dims is left out only where nothing that may glow lies behind it.
    scenery.Queue(runtime, view, queue);
    queue.Sort();
    // While the queue is made, the device draws the last picture's last share and what the window was last given; the
    // picture is shown before more is handed over, which it would wait for.
    ShowLast();
    if (isWarmingUp) {
        queue.KeepShare(WarmUpShares - sharesToDraw, WarmUpShares);
        --sharesToDraw;
    }

    layers.Bind();
    if (isBehind) {
        pipeline->DrawBehind(queue, view, display.size, TapeDamage());
    } else {
        pipeline->Draw(queue, view, display.size, TapeDamage());
    }
    isDrawing = !isWarmingUp;
    return !isWarmingUp;
}

bool Renderer::MakePipeline(const Quality& quality) {
    if (pipeline && pipeline->IsFor(quality)) {
        return false;
    }
    pipeline = std::make_unique<WorldPipeline>(shaderFolder, quality, packer);
    return true;
}

void Renderer::WarmUp(bool wholly) {
    const Quality& quality = Qualities.at(display.QualityLevel());
    // Making the pipeline's shaders is a picture's work of its own.
    if (MakePipeline(quality) && !wholly) {
        return;
    }
    while (!pipeline->IsWarm()) {
        const View view(runtime, quality);
        queue.Begin(view);
        layers.Bind();
        pipeline->Draw(queue, view, display.size, 0);
        if (pipeline->IsWarm()) {
            // Into the window too, which the next picture covers before it is shown.
            RenderTarget::DrawIntoWindow(display.size);
            pipeline->Enlarge(display.size);
        }
        if (!wholly) {
            return;
        }
    }
}

bool Renderer::Ready(bool isHurried) {
    // The scene's components start in its first pictures, which are long enough already.
    if (picturesToRest > 0 && !isHurried) {
        --picturesToRest;
        return false;
    }
    if (isUploading) {
        const std::size_t textures = isHurried ? std::numeric_limits<std::size_t>::max() : TexturesAPicture;
        // Textures first, because the scenery's vertices name their layers.
        isUploading = !layers.Prepare(textures) || !scenery.Prepare(runtime, isHurried);
    }
    return !isUploading || isHurried;
}

void Renderer::ExpectTextures() {
    for (const Scenery* shown : Running<Scenery>(runtime)) {
        for (const auto& [texture, shelf] : shown->baked->textures) {
            layers.Expect(texture, shelf);
        }
    }
    const auto expect = [this](const MaterialPtr& material) {
        if (material) {
            const Style style = StyleOf(*material);
            layers.Expect(material->texture, style.textureShelf);
            layers.Expect(material->overlay, style.overlayShelf);
        }
    };
    for (const MeshRenderer* renderer : runtime.GetScene().FindAll<MeshRenderer>(Search::IncludeInactive)) {
        for (std::size_t i = 0; i < renderer->MaterialCount(); ++i) {
            expect(renderer->GetMaterial(i));
        }
        std::ranges::for_each(renderer->spareMaterials, expect);
    }
}

float Renderer::TapeDamage() const {
    float damage = 0;
    for (const TapeVolume* volume : Running<TapeVolume>(runtime)) {
        damage = std::max(damage, Clamp01(volume->weight));
    }
    return damage;
}

void Renderer::Compose(bool hasWorld) {
    if (hasWorld) {
        pipeline->Enlarge(display.size);
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    interface.Draw(runtime.Get<Interface>().Draw(), display.size);
}
