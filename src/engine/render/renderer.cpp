#include "engine/render/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/tape_volume.h"
#include "engine/ui/interface.h"

#include <GLES3/gl3.h>

Renderer::Renderer(Runtime& shown)
    : runtime(shown), display(shown.Get<Display>()), shaderFolder(shown.Settings().assetFolder / "shaders") {
    runtime.GetLoader().loaded.Add(lifetime, [this](const std::string&) { isSceneNew = true; });
}

void Renderer::DrawToWindow() {
    const bool hasWorld = DrawWorld();
    RenderTarget::DrawIntoWindow(display.size);
    Compose(hasWorld);
}

Texture Renderer::Photograph() {
    const bool hasWorld = DrawWorld();
    const RenderTarget film(display.size, RenderTarget::Holds::Color);
    film.DrawInto();
    Compose(hasWorld);
    return film.Read();
}

bool Renderer::DrawWorld() {
    const Camera* camera = Camera::Shown(runtime.GetScene());
    if (!camera) {
        return false;
    }
    if (std::exchange(isSceneNew, false)) {
        ExpectTextures();
    }
    const View view(*camera, Qualities.at(display.QualityLevel()));
    queue.Begin(view);
    scenery.Queue(runtime, view, queue);
    models.Queue(runtime, view, queue);
    particles.Queue(runtime, view, queue);
    queue.Sort();

    if (!pipeline || !pipeline->IsFor(view.quality)) {
        pipeline = std::make_unique<WorldPipeline>(shaderFolder, view.quality, packer);
    }
    layers.Bind();
    pipeline->Draw(queue, view, display.size, TapeDamage());
    return true;
}

void Renderer::ExpectTextures() {
    for (const MeshRenderer* renderer : runtime.GetScene().FindAll<MeshRenderer>(Search::IncludeInactive)) {
        for (std::size_t i = 0; i < renderer->MaterialCount(); ++i) {
            if (const MaterialPtr material = renderer->GetMaterial(i)) {
                layers.Expect(material->texture);
                layers.Expect(material->overlay);
            }
        }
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
