#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"

/// A camera with a flashlight that is shown in place of the game's own, for as long as its scene lasts.
class FreeCamera {
public:
    static constexpr float EyeHeight = 1.65f;

    explicit FreeCamera(Scene& home) : scene(home) {}

    void Place(const Vec3& eye, const Vec3& target, float fieldOfView = 60);
    /// It is off at first.
    void SetFlashlight(bool on);
    /// Gives the picture back to the game's cameras.
    void PutAway();

private:
    void MakeIfGone();

    Scene& scene;
    Ref<Camera> camera;
    Ref<Light> flashlight;
};
