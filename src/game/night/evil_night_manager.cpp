/*
 * Switches the sky, fog and eyes between a normal and an evil night. Both looks go through
 * ApplyLook, which works on a runtime copy of the night sky if one is assigned, and OnDestroy
 * takes that copy out of the environment again.
 */
#include "game/night/evil_night_manager.h"

#include "engine/graphics/environment.h"
#include "engine/input/input.h"

namespace Hollenby {

bool EvilNightManager::IsNightEvil(int nightNumber) const {
    // Zero and negative numbers are not evil even if the list holds them.
    return nightNumber > 0 && std::ranges::find(evilNights, nightNumber) != evilNights.end();
}

void EvilNightManager::ApplyLook(bool fog, float exposure) {
    auto& environment = Service<Environment>();
    environment.fog = fog;
    SetActive(EvilEyes, !fog);

    if (skyNightMaterial) {
        // The copy is made once and then reused, so later changes of look just set its exposure.
        if (!runtimeSkyboxMaterial) {
            runtimeSkyboxMaterial = std::make_shared<SkyMaterial>(*skyNightMaterial);
            runtimeSkyboxMaterial->name += " (Runtime)";
        }
        environment.sky = runtimeSkyboxMaterial;
    }
    if (environment.sky) {
        environment.sky->exposure = exposure;
        environment.RefreshLighting();
    }
}

void EvilNightManager::OnUpdate() {
    if (!debugMode) {
        return;
    }
    const auto& input = Service<Input>();
    if (input.WasKeyPressed(Key::Digit1)) {
        DefaultNight();
    }
    if (input.WasKeyPressed(Key::Digit2)) {
        MakeNightEvil();
    }
}

void EvilNightManager::OnDestroy() {
    // A sky that something else has set in the meantime is left alone.
    if (runtimeSkyboxMaterial && Service<Environment>().sky == runtimeSkyboxMaterial) {
        Service<Environment>().sky = skyNightMaterial;
    }
}

} // namespace Hollenby
