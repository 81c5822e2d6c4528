#pragma once

#include "engine/graphics/environment.h"
#include "engine/graphics/light_field.h"
#include "engine/render/frustum.h"
#include "engine/render/quality.h"

class Camera;

/// A point light as the shaders take it.
struct PointLight {
    Vec3 position;
    float perSquaredRange = 0;
    Vec4 color;
    Vec4 roomMin;
    Vec4 roomMax;

    Bounds Reach() const { return {roomMin, roomMax}; }
};

/// All that one picture of the world is drawn from, but for the things in it.
struct View {
    /// The flashlight throws shadows up to here.
    static constexpr float ShadowRange = 11;

    View(const Camera& camera, const Quality& drawnAt);
    /// From the origin along +Z, in the dark but for a flashlight, with nothing of the scene: enough to draw with every
    /// pass, and so to have the shaders made before anything is seen.
    View(Runtime& runtime, const Quality& drawnAt);

    const Quality& quality;
    const Environment& environment;
    /// None without scenery.
    const LightField* lightField = nullptr;

    Frustum frustum;
    float nearClip;
    float farClip;
    /// How wide a pixel of the picture is, one metre ahead.
    float pixelSpread;
    /// Multiplies the distances from which small things are drawn. A long lens sees them from further off.
    float detail;
    /// The room that the camera is in.
    std::optional<Bounds> shelter;

    /// Clear air is drawn as a thin black fog, so that there too the far end of the street can be left out.
    float fogDensity = 0;
    /// Beyond this only what glows in clear air can be seen.
    float sight = 0;

    /// The camera's own while there is no flashlight.
    Frustum beam;
    /// Linear; zero while there is no flashlight.
    Vec3 beamColor;
    float beamRange = 1;

    /// Those that are not needed reach nowhere.
    std::array<PointLight, 2> points;

    /// Both start again every hour or so, to keep their precision.
    float seconds = 0;
    float unscaledSeconds = 0;

    /// Of the fog that a thing is seen through, which is thinner from one room of a house to another.
    float FogDensityOf(bool isIndoors) const;
    /// The share of a thing's own light that comes through the fog from `distance` off, as the surfaces' shader has
    /// it. The rest of the pixel is fog.
    float Clarity(float distance, bool isIndoors) const;
    /// How many times more can be left out of a thing, or gathered, than in clear air: as many times as the fog leaves
    /// less than half of its light, up to four.
    float FogLoosening(float distance, bool isIndoors) const;
    /// Beyond this the fog lets through less than a tenth of a thing's light, so that only what glows or is lit there
    /// can be made out.
    float DimSight(bool isIndoors) const;

    bool HasBeam() const { return beamColor != Vec3(); }
    bool HasShadows() const { return HasBeam() && quality.shadowMapSize > 0; }
    bool IsInBeam(const Bounds& bounds) const;
    bool IsNearPointLight(const Bounds& bounds) const;

private:
    View(Runtime& runtime, const Quality& drawnAt, const Frustum& seen, float near, float far);

    void FindFlashlight(Runtime& runtime);
    void FindPointLights(Runtime& runtime);
};
