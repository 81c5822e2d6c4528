/*
 * Paints a glowing pair of eyes onto one quad, and makes the clip that blinks by squashing height.
 * HalfSize scales both the painter's millimetres and the quad's corners, so the two must keep
 * sharing it. The shape of the lids exists only in the texture's alpha.
 */
#include "content/characters/evil_eyes.h"

#include "content/characters/brush.h"
#include "game/stalker/eye_animator_manager.h"

namespace Content::Anatomy {
namespace {

/// Half the width and height of the pair, in millimetres.
constexpr Vec2 HalfSize{160, 50};

/// People's eyes, bloodshot and wide open.
Color PaintPair(Vec2 uv) {
    constexpr Vec2 Eye{92, 0};
    constexpr Vec2 Opening{60, 31};
    Brush brush((uv * 2.0f - 1.0f) * HalfSize, Rgb(0xf0dcb0));
    brush.SetIsMirrored(true);
    // Read after mirroring is on, so that one eye's centre serves both sides.
    const Vec2 from = (brush.At() - Eye) / Opening;

    // Peaks where the noise crosses 0.5, which draws thin lines: noise of 0.52 gives 0.6.
    const float vein = InverseLerp(0.05f, 0, std::abs(brush.Noise({16, 7}) - 0.5f));
    brush.Wash(0xb01808, InverseLerp(0.3f, 1, glm::length(from)) * (0.8f + vein));
    brush.Oval(Eye, Vec2(23), 0x400402);
    brush.Oval(Eye, Vec2(20), 0xe03810, 0.4f + brush.Noise({4, 4}));
    brush.Oval(Eye, Vec2(10), 0x000000);

    // The lids are two parabolas, tilted so that the outer corner sits higher. The eye's middle
    // gives 1, the edge 0.
    const float inside = 1 - from.x * from.x - std::abs(from.y - from.x * 0.14f);
    return {Vec3(brush.Result()), SmoothStep(inside * 3.5f)};
}

} // namespace

MeshPtr MakeEvilEyes() {
    const MaterialPtr glow = MakeMaterial({.name = "Evil Eyes",
                                           .texture = WorldOnly(Texture::Painted("Evil Eyes", 256, 96, PaintPair)),
                                           .blend = Blend::Additive,
                                           .emission = 6,
                                           .isUnlit = true,
                                           .isTwoSided = true});
    const auto corner = [](Vec2 uv) {
        return Vertex{Vec3((uv * 2.0f - 1.0f) * HalfSize / 1000.0f, 0), Axis::Forward, uv};
    };
    Mesh mesh{.name = "Evil Eyes"};
    mesh.AddQuad(glow, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    return MakeMesh(std::move(mesh));
}

AnimatorControllerPtr MakeBlink() {
    using enum AnimatorController::When;
    AnimationClip blink{.seconds = 0.45f};
    blink.Record({""}, [](float t) {
        // Open at t = 0, shut from 0.25 to 0.5, open again at 1. The floor of 0.01 below keeps the
        // scale off zero, which has no inverse.
        const float open = std::max(SmoothStep(1 - t * 4), SmoothStep(t * 2 - 1));
        return std::vector{Transform{.scale = {1, std::max(open, 0.01f), 1}}};
    });
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"Blink", blink}},
                           .transitions = {{{}, "Blink", Triggered, Hollenby::EyeAnimatorManager::BlinkId}},
                           .startTime = 1});
}

} // namespace Content::Anatomy
