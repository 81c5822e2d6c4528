#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"

#include <memory>
#include <string>

class Runtime;

/// A night sky with a moon, stars and thin cloud.
struct SkyMaterial {
    /// The exposure at which the colours are as given.
    static constexpr float OrdinaryExposure = 0.2f;

    std::string name = "Night Sky";
    /// At 0 the sky is black.
    float exposure = OrdinaryExposure;
    Color zenith{0.06f, 0.09f, 0.15f, 1};
    Color horizon{0.13f, 0.18f, 0.24f, 1};
    /// The light of moon and sky together, on ground that lies open to both.
    Color light{0.33f, 0.42f, 0.56f, 1};
};

/// The air and the sky. Every scene starts with these values.
struct Atmosphere {
    bool fog = true;
    /// Brighter than unlit things, so that they stand against it.
    Color fogColor{0.135f, 0.185f, 0.235f, 1};
    /// About two thirds of a thing's light is lost over the inverse of this, in metres.
    float fogDensity = 0.03f;
    /// Black without one.
    std::shared_ptr<SkyMaterial> sky = std::make_shared<SkyMaterial>();
};

/// The present scene's atmosphere. A service of the runtime.
class Environment : public Atmosphere {
public:
    explicit Environment(Runtime& runtime);

    /// Makes the light that falls from the sky follow the sky's exposure. A black sky leaves enough to see by.
    void RefreshLighting();
    /// Linear.
    Vec3 SkyLight() const { return skyLight; }

private:
    void Reset();

    Vec3 skyLight;
    Lifetime lifetime;
};
