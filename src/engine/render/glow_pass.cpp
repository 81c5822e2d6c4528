#include "engine/render/glow_pass.h"

#include "engine/graphics/color_space.h"
#include "engine/render/view.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace {

/// The downsample factor of the glow's picture, in each direction.
constexpr int Shrinking = 4;
constexpr std::size_t MostHalos = GlowPass::MostHalos;
constexpr float HaloStrength = 0.085f;
/// A halo is drawn out to this share of its lamp's range.
constexpr float HaloReach = 0.75f;
/// Even clear air has some dust in it.
constexpr float ClearAirShare = 0.12f;
constexpr float BeamHaze = 0.0045f;
constexpr float IndoorBeamShare = 0.35f;
/// Of the glow in each strip, the last also the next strip's first, so that any point between two rows can be read
/// from one strip with one filtered tap.
constexpr int StripRows = 16;
/// The side of the squares by which the device shares a target among its threads.
constexpr int DeviceSquare = 64;

struct Halo {
    const Lamp* lamp = nullptr;
    float strength = 0;
    /// Roughly how much it adds to the picture.
    float weight = 0;
};

float AirShare(const View& view) {
    return view.environment.fog ? 1 : ClearAirShare;
}

/// The heaviest first, and one more than can be drawn.
std::array<Halo, MostHalos + 1> HeaviestHalos(const View& view) {
    std::array<Halo, MostHalos + 1> halos;
    for (const Lamp& lamp : view.lightField ? view.lightField->Lamps() : std::span<const Lamp>()) {
        if (lamp.halo <= 0 || !view.frustum.Touches(Bounds::Around(lamp.position, Vec3(lamp.range * HaloReach * 2)))) {
            continue;
        }
        const float distance = Distance(view.frustum.Origin(), lamp.position);
        const float strength = lamp.halo * Clamp01(1 - distance / (view.sight * 1.1f)) * AirShare(view);
        if (const float weight = strength * lamp.range / (distance + lamp.range); weight > halos.back().weight) {
            halos.back() = {&lamp, strength, weight};
            std::ranges::sort(halos, std::greater(), &Halo::weight);
        }
    }
    return halos;
}

} // namespace

GlowPass::GlowPass(const std::filesystem::path& shaderFolder)
    : brightShader(shaderFolder, {"bright"}),
      glowShader(shaderFolder, {.fragment = "glow", .defines = {fmt::format("HALOS {}", MostHalos)}}) {}

GlowPass::Strips::Strips(glm::ivec2 glowSize, int targetWidth)
    : rows(std::min(StripRows, glowSize.y)), sideBySide(std::max(targetWidth / glowSize.x, 1)) {
    count = rows > 1 ? (glowSize.y - 2) / (rows - 1) + 1 : 1;
}

int GlowPass::Strips::Height() const {
    return (count - 1) / sideBySide * DeviceSquare + rows;
}

int GlowPass::SideFor(glm::ivec2 pictureSize, int least) {
    const glm::ivec2 glowSize = glm::max(pictureSize / Shrinking, 1);
    int side = std::max(least, glowSize.x);
    while (Strips(glowSize, side).Height() > side) {
        side += DeviceSquare;
    }
    return side;
}

GlowPass::Plan GlowPass::PlanFor(const View& view) {
    Plan plan{.shelter = view.shelter.value_or(Bounds{view.frustum.Origin(), view.frustum.Origin()}),
              .beamHaze = BeamHaze * (view.shelter ? IndoorBeamShare : AirShare(view))};
    const auto halos = HeaviestHalos(view);
    std::size_t count = 0;
    for (; count < MostHalos && halos.at(count).lamp; ++count) {
        const auto& [lamp, strength, weight] = halos.at(count);
        // A halo fades as the one that is left out gains on it, so that none is seen to switch.
        const float lead = SmoothStep((1 - halos.back().weight / weight) * 3);
        // Without a direction every way lies near the middle of this cone.
        const float cosine = lamp->direction == Vec3() ? -2 : std::cos(glm::radians(lamp->coneAngle) / 2);
        plan.haloPositions.at(count) = {lamp->position, lamp->range * HaloReach};
        plan.haloDirections.at(count) = {lamp->direction, cosine};
        plan.haloColors.at(count) = {Linear(lamp->color) * strength * lead * HaloStrength * std::sqrt(lamp->intensity),
                                     0};
    }
    plan.haloCount = static_cast<int>(count);
    return plan;
}

void GlowPass::DrawBright(const RenderTarget& picture) {
    bright.Resize(picture.Size() / Shrinking);
    bright.DrawInto();
    picture.BindColor(TextureUnit::Picture);
    brightShader.Use();
    brightShader.Set("pixelSize", picture.PixelSize());
    DrawOverScreen();
}

void GlowPass::DrawGlow(const RenderTarget& picture, const Plan& plan, const RenderTarget& target) {
    const glm::ivec2 size = bright.Size();
    targetSize = target.Size();
    strips = Strips(size, targetSize.x);
    target.DrawInto();
    bright.BindColor(TextureUnit::Bright);
    picture.BindDepth(TextureUnit::Depth);
    glowShader.Use();
    glowShader.Set("pixelSize", bright.PixelSize());
    DescribeTo(glowShader);
    glowShader.Set("shelterMin", plan.shelter.min);
    glowShader.Set("shelterMax", plan.shelter.max);
    glowShader.Set("beamHaze", plan.beamHaze);
    glowShader.Set("haloCount", plan.haloCount);
    glowShader.Set("haloPositions", plan.haloPositions);
    glowShader.Set("haloDirections", plan.haloDirections);
    glowShader.Set("haloColors", plan.haloColors);
    for (int first = 0; first < strips.count; first += strips.sideBySide) {
        const int line = std::min(strips.sideBySide, strips.count - first);
        glViewport(0, first / strips.sideBySide * DeviceSquare, line * size.x, strips.rows);
        DrawOverScreen();
    }

    target.BindColor(TextureUnit::Glow);
}

void GlowPass::DescribeTo(Shader& reader) const {
    reader.Set("glowSize", Vec2(bright.Size()));
    reader.Set("glowStrips", Vec4(strips.count, strips.rows, strips.sideBySide, DeviceSquare));
    reader.Set("glowTarget", Vec2(targetSize));
}
