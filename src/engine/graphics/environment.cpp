/*
 * Derives the sky's light from its material, at the start and again whenever a scene's unloading
 * resets the atmosphere.
 */
#include "engine/graphics/environment.h"

#include "engine/graphics/color_space.h"
#include "engine/scene/runtime.h"

namespace {

constexpr float LightOfBlackSky = 0.4f;

} // namespace

Environment::Environment(Runtime& runtime) {
    RefreshLighting();
    runtime.GetLoader().unloading.Add(lifetime, [this] { Reset(); });
}

void Environment::RefreshLighting() {
    const float brightness = sky ? std::max(sky->exposure, 0.0f) / SkyMaterial::OrdinaryExposure : 0;
    const Vec3 colour = Linear(sky ? sky->light : SkyMaterial().light);
    // What is left under a black sky has lost the moon's blue.
    skyLight = glm::mix(Vec3(colour.g * LightOfBlackSky), colour, brightness);
}

void Environment::Reset() {
    // Assigns the base part alone, so the lifetime survives and the light must be worked out anew.
    static_cast<Atmosphere&>(*this) = {};
    RefreshLighting();
}
