/*
 * Packs a view's camera, beam, fog and lights into one uniform buffer. `Upload` derives the
 * matrices and depth terms, binds the buffer and replaces its contents, while `Bind` alone selects
 * what was uploaded before.
 */
#include "engine/render/frame_uniforms.h"

#include "engine/graphics/color_space.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_inverse.hpp>

namespace {

constexpr float ShadowNearClip = 0.15f;

// Members must keep the order and layout of the shader's block. Matrices and four-part vectors
// leave no gaps between them, which is why smaller values are packed into spare components.
struct Block {
    Mat4 worldToClip;
    Mat4 worldToBeam;
    Mat4 beamToWorld;
    Mat4 screenToWorld;
    Vec4 eye;
    Vec4 eyeInBeam;
    Vec4 depthTerms;
    Vec4 fogColor;
    Vec4 skyLight;
    Vec4 beamColor;
    Vec4 beamReach;
    decltype(View::points) points;
};

/// A depth buffer holds x + y / distance, from 0 at `near` to 1 at `far`.
Vec2 DepthTerms(float near, float far) {
    // With near 1 and far 3 the terms are 1.5 and -1.5, giving 0 at distance 1 and 1 at distance
    // 3.
    return Vec2(far, -far * near) / (far - near);
}

/// The world is left-handed and so is clip space, so nothing is mirrored.
Mat4 Projection(const Vec2& spread, const Vec2& depthTerms) {
    // The last 1 of the third column copies the distance into w. Doubling the terms and taking
    // away 1 turns depths of 0 to 1 into OpenGL's -1 to 1.
    return {Vec4(1 / spread.x, 0, 0, 0), Vec4(0, 1 / spread.y, 0, 0), Vec4(0, 0, depthTerms.x * 2 - 1, 1),
            Vec4(0, 0, depthTerms.y * 2, 0)};
}

} // namespace

void FrameUniforms::Upload(const View& view) {
    const Frustum& frustum = view.frustum;
    const Vec2 depthTerms = DepthTerms(view.nearClip, view.farClip);
    Mat4 screenToWorld = frustum.LocalToWorld();
    // Scaled so that (x, y, 1) with x and y from -1 to 1, times a distance, gives the point seen
    // there.
    screenToWorld[0] *= frustum.Spread().x;
    screenToWorld[1] *= frustum.Spread().y;

    const Block block{
        .worldToClip = Projection(frustum.Spread(), depthTerms) * glm::affineInverse(frustum.LocalToWorld()),
        .worldToBeam = glm::affineInverse(view.beam.LocalToWorld()),
        .beamToWorld = view.beam.LocalToWorld(),
        .screenToWorld = screenToWorld,
        .eye = {frustum.Origin(), view.seconds},
        .eyeInBeam = {view.beam.ToLocal(frustum.Origin()), 0},
        .depthTerms = {depthTerms, DepthTerms(ShadowNearClip, View::ShadowRange)},
        .fogColor = view.environment.fog ? Vec4(Linear(view.environment.fogColor), 0) : Vec4(0, 0, 0, 1),
        .skyLight = {view.environment.SkyLight(), 0},
        .beamColor = {view.beamColor, 1 / view.beam.Spread().y},
        .beamReach = {1 / (view.beamRange * view.beamRange), View::ShadowRange, 0, 0},
        .points = view.points,
    };
    // Binding to the indexed slot also binds the general target, which the next call writes to.
    Bind();
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void FrameUniforms::Bind() const {
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::FrameBinding, buffer.Id());
}
