/*
 * Keeps one camera with a flashlight as its child, made on first use and again once the old one is
 * gone. Place and SetFlashlight both pass through MakeIfGone, so either may come first.
 */
#include "playtest/free_camera.h"

namespace {

constexpr int AboveAllOthers = 1000;
constexpr Vec3 Hand{0.22f, -0.2f, 0};

} // namespace

void FreeCamera::Place(const Vec3& eye, const Vec3& target, float fieldOfView) {
    MakeIfGone();
    camera->Object().SetActive(true);
    camera->Object().SetPositionAndRotation(eye, LookRotation(target - eye));
    camera->fieldOfView = fieldOfView;
}

void FreeCamera::SetFlashlight(bool on) {
    MakeIfGone();
    flashlight->SetIsEnabled(on);
}

void FreeCamera::PutAway() {
    // Only switches the object off: the flashlight keeps its setting, and the next Place shows
    // both again.
    SetActive(ObjectOf(camera), false);
}

void FreeCamera::MakeIfGone() {
    if (camera) {
        return;
    }
    camera = scene.Create("Free Camera").Add<Camera>();
    camera->priority = AboveAllOthers;
    camera->isMain = false;

    flashlight = camera->Object().AddChild("Flashlight", {Hand}).Add<Light>();
    flashlight->kind = Light::Kind::Flashlight;
    flashlight->color = {1, 0.97f, 0.9f, 1};
    flashlight->range = 40;
    flashlight->SetIsEnabled(false);
}
