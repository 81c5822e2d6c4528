#pragma once

#include "engine/scene/component.h"

struct SkyMaterial;

namespace Hollenby {

/// Knows which nights are evil, and changes the street's look between the two kinds.
class EvilNightManager final : public Component {
public:
    std::vector<int> evilNights;
    Ref<GameObject> EvilEyes;
    /// The keys 1 and 2 show the two looks.
    bool debugMode = false;
    /// Never changed: a copy of it is. Without it the scene's own sky is changed.
    std::shared_ptr<SkyMaterial> skyNightMaterial;
    float defaultNightSkyExposure = 0.2f;
    float evilNightSkyExposure = 0;

    bool IsNightEvil(int nightNumber) const;
    /// Clear black air, and eyes.
    void MakeNightEvil() { ApplyLook(false, evilNightSkyExposure); }
    void DefaultNight() { ApplyLook(true, defaultNightSkyExposure); }

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void ApplyLook(bool fog, float exposure);

    std::shared_ptr<SkyMaterial> runtimeSkyboxMaterial;
};

} // namespace Hollenby
