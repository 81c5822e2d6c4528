/*
 * Paints a cloud texture once, then draws the sky with it as one triangle over the viewport, in
 * the colours of the view's environment.
 */
#include "engine/render/sky_painter.h"

#include "engine/core/random.h"
#include "engine/graphics/color_space.h"
#include "engine/render/view.h"

#include <GLES3/gl3.h>

namespace {

constexpr int CloudSize = 128;

Color Cloud(Vec2 uv) {
    float sum = 0.5f;
    float weight = 0.8f;
    // Each octave has twice the detail and 0.55 of the weight: 0.8, 0.44, 0.242, 0.133. The noise
    // repeats after as many cells as the image spans, so opposite edges meet.
    for (const int period : {4, 8, 16, 32}) {
        const Vec2 place = uv * static_cast<float>(period);
        sum += (TilingNoise(place.x, place.y, period, period, period) - 0.5f) * weight;
        weight *= 0.55f;
    }
    return Color(sum);
}

} // namespace

SkyPainter::SkyPainter(const std::filesystem::path& shaderFolder) : shader(shaderFolder, {"sky"}) {
    const TexturePtr noise = Texture::Painted("Clouds", CloudSize, CloudSize, Cloud);
    BindTexture(TextureUnit::Clouds, clouds);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, CloudSize, CloudSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise->Pixels().data());
    // Only level 0 exists, and GL's default filter expects mipmaps, without which the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void SkyPainter::Draw(const View& view) {
    static const SkyMaterial black{.exposure = 0};
    const SkyMaterial& sky = view.environment.sky ? *view.environment.sky : black;

    BindTexture(TextureUnit::Clouds, clouds);
    shader.Use();
    shader.Set("zenith", Linear(sky.zenith));
    shader.Set("horizon", Linear(sky.horizon));
    shader.Set("towardsMoon", view.lightField ? view.lightField->TowardsMoon() : Normalized(SceneryPlan().towardsMoon));
    // A negative exposure counts as 0, and the ordinary one gives 1.
    shader.Set("brightness", std::max(sky.exposure, 0.0f) / SkyMaterial::OrdinaryExposure);
    glDisable(GL_CULL_FACE);
    DrawOverScreen();
}
