/*
 * Adds particles and brief lights to a rig's root. An effect is one or more particle systems laid
 * over each other, such as flames with loose sparks, and sparks and explosions also get a light
 * driven by a component that fades it. The effects are set up once and then run by themselves,
 * apart from the steam, which is handed back stopped for the caller to start.
 */
#include "content/street/props/effects.h"

#include "content/materials/materials.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"

namespace Content {
namespace {

/// Lets a light die away from its peak each time that its object is activated, and again every `period` if it has one.
class Flash final : public Component {
public:
    Ref<Light> light;
    float peak = 1;
    // In seconds. It has to be above zero, since the age is divided by it.
    float duration = 1;
    // Zero means a single flash. A period longer than the duration leaves a dark gap: the sparks
    // light up for 0.25 of every 0.41 seconds.
    float period = 0;

private:
    // Starting the age again is what replays the flash when the object is activated once more.
    void OnEnable() override { age = 0; }

    void OnUpdate() override {
        // Falls from 1 to 0 over the duration. The clamp matters after the end, where a negative
        // value would become bright again once squared. With a period of 0.41 and a duration of
        // 0.25, an age of 0.5 wraps to 0.09 and leaves 0.64, so the light has 0.41 of its peak.
        const float left = 1 - Clamp01((period > 0 ? Repeat(age, period) : age) / duration);
        light->intensity = peak * left * left;
        // Only the light is switched off. This component keeps updating, so it can switch the
        // light on again for the next period.
        light->SetIsEnabled(left > 0);
        // The age moves on after the light is set, so the first update shows the full peak.
        age += DeltaTime();
    }

    float age = 0;
};

// The flash sits on the root, to follow its activation, and the light on an anchor a little in
// front. The flash is returned so that a caller can give it a period.
Flash& AddFlash(const Rig& rig, const Color& colour, float peak, float duration) {
    auto& flash = rig.Root().Add<Flash>();
    flash.light = rig.Anchor("Flash", {{0, 0.05f, 0.4f}}).Add<Light>();
    flash.light->color = colour;
    flash.peak = peak;
    flash.duration = duration;
    return flash;
}

ParticleSystem& Emit(const Rig& rig, ParticleSettings settings) {
    return rig.Root().Add<ParticleSystem>(std::move(settings));
}

const TexturePtr& TextureOf(const Rig& rig, Surface surface) {
    return rig.GetMaterials().TextureOf(surface);
}

constexpr Color Blaze{1, 0.78f, 0.36f, 0.9f};
// The alpha is 0, so particles that end in this colour fade out instead of vanishing.
constexpr Color Ember{0.9f, 0.22f, 0.04f, 0};

} // namespace

void AddFlames(const Rig& rig) {
    // The flames start slowly and speed up as they rise, shrinking on the way. At 34 a second for
    // 0.62 seconds, about 21 are alive at once.
    Emit(rig, {.texture = TextureOf(rig, Surface::Flame),
               .blend = Blend::Additive,
               .rate = 34,
               .area = {0.42f, 0.04f, 0.1f},
               .spread = 8,
               .speed = 0.25f,
               .acceleration = {0, 0.9f, 0},
               .lifetime = 0.62f,
               .startSize = 0.27f,
               .endSize = 0.07f,
               .startColor = Blaze,
               .endColor = Ember});
    Emit(rig, {.blend = Blend::Additive,
               .emission = 5,
               .rate = 6,
               .area = {0.4f, 0, 0.1f},
               .spread = 30,
               .speed = 0.6f,
               .lifetime = 0.8f,
               .startSize = 0.018f,
               .endSize = 0.008f,
               .startColor = Blaze,
               .endColor = Ember,
               .streak = 0.03f});
}

void AddSparks(const Rig& rig) {
    constexpr Color Arc{0.7f, 0.82f, 1, 1};
    Emit(rig, {.blend = Blend::Additive,
               .emission = 8,
               .rate = 90,
               .area = {0.15f, 0.02f, 0.1f},
               .spread = 100,
               .speed = 1.5f,
               .acceleration = {0, -5, 0},
               .lifetime = 0.2f,
               .variety = 0.6f,
               .startSize = 0.024f,
               .endSize = 0.014f,
               .startColor = Arc,
               .endColor = Blaze,
               .streak = 0.03f});
    // These stay where they appear and last 0.07 seconds. Nine a second fill about 0.63 of the
    // time, so they flicker instead of burning steadily.
    Emit(rig, {.texture = TextureOf(rig, Surface::Flame),
               .blend = Blend::Additive,
               .emission = 5,
               .rate = 9,
               .area = {0.2f, 0.08f, 0.1f},
               .speed = 0,
               .lifetime = 0.07f,
               .startSize = 0.2f,
               .endSize = 0.1f,
               .startColor = Arc});
    AddFlash(rig, Arc, 1.2f, 0.25f).period = 0.41f;
}

void AddExplosion(const Rig& rig, float size) {
    // Sets what the three bursts have in common, overwriting these fields in whatever it is given.
    // With a rate of 0, the particles come from the burst count alone.
    const auto burst = [&](ParticleSettings settings) {
        settings.rate = 0;
        settings.duration = 0.1f;
        settings.direction = {0, 0.3f, 1};
        settings.spread = 75;
        settings.variety = 0.6f;
        Emit(rig, std::move(settings));
    };
    // The smoke is not additive, unlike the fire and the sparks: adding colours this dark would
    // hardly show.
    burst({.texture = TextureOf(rig, Surface::Puff),
           .burst = 12,
           .speed = 1.1f * size,
           .acceleration = {0, 0.35f, 0},
           .drag = 2.5f,
           .lifetime = 3,
           .startSize = 0.6f * size,
           .endSize = 1.1f * size,
           .startColor = {0.08f, 0.07f, 0.07f, 1},
           .endColor = {0.25f, 0.25f, 0.25f, 0}});
    burst({.texture = TextureOf(rig, Surface::Flame),
           .blend = Blend::Additive,
           .emission = 2.5f,
           .burst = 16,
           .speed = 3 * size,
           .drag = 4,
           .lifetime = 0.55f,
           .startSize = 0.3f * size,
           .endSize = 0.8f * size,
           .startColor = Blaze,
           .endColor = Ember});
    // The sparks keep their size in any explosion, and their speed grows by a fixed step: 5 for a
    // size of 1, and 6 for 2.
    burst({.blend = Blend::Additive,
           .emission = 6,
           .burst = 70,
           .speed = 4 + size,
           .acceleration = {0, -7, 0},
           .drag = 1,
           .lifetime = 0.9f,
           .startSize = 0.025f,
           .endSize = 0.01f,
           .startColor = Blaze,
           .endColor = Ember,
           .streak = 0.03f});
    // A larger explosion is both brighter and longer: a size of 2 gives a peak of 8 that dies away
    // over 1 second.
    AddFlash(rig, {1, 0.75f, 0.45f, 1}, 4 * size, 0.4f + 0.3f * size);
}

ParticleSystem& AddSteam(const Rig& rig) {
    // It glows a little, or it would not show against a white machine and a pale wall.
    ParticleSystem& steam = Emit(rig, {.texture = TextureOf(rig, Surface::Puff),
                                       .blend = Blend::Additive,
                                       .emission = 0.5f,
                                       .rate = 10,
                                       .area = {0.4f, 0.05f, 0.1f},
                                       .direction = {0, 1, 0.3f},
                                       .speed = 0.55f,
                                       .lifetime = 2.2f,
                                       .startSize = 0.18f,
                                       .endSize = 0.7f,
                                       .startColor = {0.6f, 0.62f, 0.62f, 0.4f},
                                       .endColor = {0.6f, 0.62f, 0.62f, 0}});
    // The flag keeps the steam from starting when the rig is activated, and the call stops it if
    // it is already playing.
    steam.playOnEnable = false;
    steam.Stop();
    return steam;
}

} // namespace Content
