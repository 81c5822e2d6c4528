/*
 * Chooses among the running cameras and projects points of the world onto the picture.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/display.h"

Camera* Camera::Main(const Scene& scene) {
    const auto cameras = Running<Camera>(scene.GetRuntime());
    const auto found = std::ranges::find_if(cameras, &Camera::isMain);
    return found != cameras.end() ? *found : nullptr;
}

Camera* Camera::Shown(const Scene& scene) {
    Camera* shown = nullptr;
    for (Camera* camera : Running<Camera>(scene.GetRuntime())) {
        if (!shown || camera->priority >= shown->priority) {
            shown = camera;
        }
    }
    return shown;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 seen = Object().Pose().InverseDirection(point - Object().Position());
    // Level with the camera, the division below would fail.
    if (seen.z == 0) {
        return {};
    }
    // With a 90 degree view, a point 2 up and 4 ahead gets Y = 2 / 4 / 2 + 0.5 = 0.75.
    return {Vec2(seen) / (Spread() * seen.z) / 2.0f + 0.5f, seen.z};
}

Vec2 Camera::Spread() const {
    return Vec2(Service<Display>().Aspect(), 1) * std::tan(glm::radians(fieldOfView) / 2);
}
