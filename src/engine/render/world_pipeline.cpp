#include "engine/render/world_pipeline.h"

#include <GLES3/gl3.h>

namespace {

constexpr float WideAspect = 16.0f / 9;
constexpr int ScanLines = 240;
/// Lines that are finer, or not a whole number of pixels apart, beat against the screen's own.
constexpr int LeastPixelsPerLine = 3;

glm::ivec2 PictureSize(const Quality& quality, glm::ivec2 screenSize) {
    // So that the glow's pixels each cover whole ones.
    constexpr float step = 4;
    const Vec2 screen(screenSize);
    const float scale = static_cast<float>(quality.lines) * std::sqrt(WideAspect / (screen.x * screen.y));
    return glm::max(glm::round(screen * std::min(scale, 1.0f) / step), 1.0f) * step;
}

} // namespace

WorldPipeline::WorldPipeline(const std::filesystem::path& shaderFolder, const Quality& drawnAt, MeshPacker& packer)
    : quality(drawnAt), surfaces(shaderFolder, quality.shadowMapSize > 0, packer), sky(shaderFolder),
      tapeShader(shaderFolder, {.fragment = "tape", .defines = {quality.hasGlow ? "FINE" : "COARSE"}}),
      enlargeShader(shaderFolder, {"enlarge"}),
      shadowMap(glm::ivec2(quality.shadowMapSize), RenderTarget::Holds::Shadows) {
    if (quality.hasGlow) {
        glow.emplace(shaderFolder);
    }
}

void WorldPipeline::Draw(const DrawQueue& queue, const View& view, glm::ivec2 screenSize, float damage) {
    picture.Resize(PictureSize(quality, screenSize));
    tape.Resize(picture.Size());

    uniforms.Upload(view);
    DrawScene(queue, view);
    if (glow) {
        glow->Draw(picture, view);
    }
    Record(view, damage);
}

void WorldPipeline::Enlarge(glm::ivec2 screenSize) {
    tape.BindColor(TextureUnit::Picture);
    enlargeShader.Use();
    enlargeShader.Set("linesPerPixel",
                      1.0f / static_cast<float>(std::max(screenSize.y / ScanLines, LeastPixelsPerLine)));
    DrawOverScreen();
}

void WorldPipeline::DrawScene(const DrawQueue& queue, const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);

    if (view.HasShadows()) {
        shadowMap.DrawInto();
        glClear(GL_DEPTH_BUFFER_BIT);
        surfaces.DrawShadows(queue.Solid(), view);
    }

    picture.DrawInto();
    shadowMap.BindDepth(TextureUnit::ShadowMap);
    glClear(GL_DEPTH_BUFFER_BIT);
    surfaces.WarmUp(view);
    surfaces.Draw(queue.Solid(), view);
    sky.Draw(view);
    surfaces.Draw(queue.Blended(), view);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void WorldPipeline::Record(const View& view, float damage) {
    tape.DrawInto();
    picture.BindColor(TextureUnit::Picture);
    tapeShader.Use();
    tapeShader.Set("pixelSize", picture.PixelSize());
    tapeShader.Set("seconds", view.unscaledSeconds);
    tapeShader.Set("damage", damage);
    DrawOverScreen();
}
