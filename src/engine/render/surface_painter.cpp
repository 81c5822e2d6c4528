/*
 * Draws the queue's items into the target that is bound, and the beam's shadow casters into a
 * depth pass. Each item's style and lighting choose one of several variants of the surface shader,
 * which is compiled at its first use and then kept. The warm-up methods draw small samples through
 * the same paths, so that this cost falls before real items need the shaders. The drawing methods
 * set culling, blending and depth writes per item and end by putting back those of a default
 * style.
 */
#include "engine/render/surface_painter.h"

#include "engine/core/random.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

/// A cut-out surface is not there where its paint is thinner.
constexpr float CutOff = 0.5f;

Vec2 UvShift(const Style& style, float seconds) {
    // Keeps only the fraction, since whole units make no difference to a repeating texture and
    // large ones cost precision: a scroll of 0.3 after 12 seconds is 3.6, so 0.6.
    Vec2 shift = glm::fract(style.scroll * seconds);
    if (style.jumpsPerSecond > 0) {
        // The seed changes only with each jump, so pictures between two jumps agree. At 8 jumps a
        // second, 1.30 s gives 10.4 and seed 10, which holds until 1.375 s.
        Random jump(static_cast<std::uint64_t>(seconds * style.jumpsPerSecond));
        shift += Vec2{jump.Value(), jump.Value()};
    }
    return shift;
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void Apply(const Style& style) {
    Switch(GL_CULL_FACE, !style.isTwoSided);
    Switch(GL_BLEND, style.IsBlended());
    // A blended surface is tested against depth but leaves none, so it does not hide what is drawn
    // after it. The mask also governs glClear, one reason to restore it after drawing.
    glDepthMask(style.IsBlended() ? GL_FALSE : GL_TRUE);
}

} // namespace

// The shadow shader is built from the member `folder`, because the parameter has been moved from
// by then; `folder` must therefore be declared before it in the class.
SurfacePainter::SurfacePainter(std::filesystem::path shaderFolder, bool withShadows, MeshPacker& packer)
    : folder(std::move(shaderFolder)), hasShadows(withShadows), shadowShader(folder, {"shadow", "shadow"}) {
    Mesh mesh;
    // A cut-out's texture is kept with its alpha, which a driver reads in another way than an opaque one's.
    for (const Material& material :
         {Material(), {.ripple = 1}, {.blend = Blend::Additive}, {.blend = Blend::CutOut, .isTwoSided = true}}) {
        mesh.AddTriangle(MakeMaterial(material), {});
    }
    samples.Upload(packer.Pack({.vertices = mesh.vertices, .subMeshes = mesh.subMeshes}));
}

void SurfacePainter::DrawShadows(std::span<const DrawQueue::Item> items, const View& view) {
    shadowShader.Use();
    for (const auto& [placement, batch, lighting, distance] : items) {
        // The range is measured from the beam here, whereas the scenery's castsShadow was decided
        // by distance from the eye. Cut-out and blended surfaces cast nothing.
        if (placement.castsShadow && batch.style.blend == Blend::Opaque && view.IsInBeam(placement.bounds) &&
            view.beam.DistanceTo(placement.bounds) < View::ShadowRange) {
            DrawShadow(placement, batch);
        }
    }
    Apply({});
}

void SurfacePainter::DrawShadow(const Placement& placement, const Batch& batch) {
    Apply(batch.style);
    shadowShader.Set("model", placement.model);
    placement.mesh->Draw(batch);
}

void SurfacePainter::Draw(std::span<const DrawQueue::Item> items, const View& view) {
    static constexpr LightCube noLight{};
    // Colours come multiplied by their alpha. What is seen through glass blooms less.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);

    for (const auto& [placement, batch, lighting, distance] : items) {
        const Style& style = batch.style;
        Apply(style);
        Shader& shader = ShaderFor(SurfaceOf(style), lighting);
        shader.Use();
        // Set for every item, because items with different shelves can share a program, and
        // uniforms keep their last value.
        shader.Set("layers", static_cast<int>(LayersOf(style.textureShelf)));
        shader.Set("overlays", static_cast<int>(LayersOf(style.overlayShelf)));
        shader.Set("model", placement.model);
        shader.Set("modelTint", placement.tint);
        shader.Set("lightCube", placement.light ? *placement.light : noLight);
        shader.Set("uvShift", UvShift(style, view.seconds));
        shader.Set("ripple", style.ripple);
        // Where the output alpha is 0, the blend function keeps all of what lies behind, so the
        // colour is purely added.
        shader.Set("cover", style.blend == Blend::Additive ? 0.0f : 1.0f);
        shader.Set("cutOff", style.blend == Blend::CutOut ? CutOff : 0.0f);
        shader.Set("fogDensity", view.FogDensityOf(placement.isIndoors));
        placement.mesh->Draw(batch);
    }
    Apply({});
}

// Makes one variant a call, and does nothing once all have had their turn. The counter is split as
// ShaderFor numbers its variants: with three surfaces, 7 means lighting 2 and surface 1.
void SurfacePainter::WarmUp(const View& view) {
    if (warmed < VariantCount) {
        const auto lighting = static_cast<DrawQueue::Lighting>(warmed / SurfaceCount);
        std::vector<DrawQueue::Item> items;
        for (const Batch& batch : samples.Batches()) {
            if (static_cast<std::size_t>(SurfaceOf(batch.style)) == warmed % SurfaceCount) {
                items.push_back({.placement = {.mesh = &samples}, .batch = batch, .lighting = lighting});
            }
        }
        Draw(items, view);
        if (++warmed == VariantCount) {
            // Frees what the compiler holds; a later compile is still allowed and brings it back.
            glReleaseShaderCompiler();
        }
    }
}

void SurfacePainter::WarmUpShadows() {
    shadowShader.Use();
    DrawShadow({.mesh = &samples}, samples.Batches().front());
    Apply({});
}

SurfacePainter::Surface SurfacePainter::SurfaceOf(const Style& style) {
    if (style.IsBlended()) {
        return Surface::Blended;
    }
    // What is neither blended nor opaque is Plain, even with an overlay or a ripple.
    return style.blend == Blend::Opaque && (style.hasOverlay || style.ripple != 0) ? Surface::Rich : Surface::Plain;
}

Shader& SurfacePainter::ShaderFor(Surface surface, DrawQueue::Lighting lighting) {
    constexpr std::array<const char*, SurfaceCount> surfaceNames{"PLAIN", "RICH", "BLENDED"};
    const auto surfaceIndex = static_cast<std::size_t>(surface);
    // Few pixels are blended, and the beam's light comes to nothing outside it: a shader less is a megabyte less.
    if (surface == Surface::Blended) {
        lighting = std::max(lighting, DrawQueue::Lighting::Beam);
    }

    // If building throws, the slot stays empty and the next call tries again.
    std::optional<Shader>& variant = variants.at(static_cast<std::size_t>(lighting) * SurfaceCount + surfaceIndex);
    if (variant) {
        return *variant;
    }
    ShaderSource source{"surface", "surface", {surfaceNames.at(surfaceIndex)}};
    // Lighting adds up: Points defines BEAM as well as POINTS, while SHADOW depends on the painter
    // alone.
    for (const auto& [name, isWanted] : {std::pair{"BEAM", lighting >= DrawQueue::Lighting::Beam},
                                         {"POINTS", lighting >= DrawQueue::Lighting::Points},
                                         {"SHADOW", hasShadows}}) {
        if (isWanted) {
            source.defines.emplace_back(name);
        }
    }
    return variant.emplace(folder, source);
}
