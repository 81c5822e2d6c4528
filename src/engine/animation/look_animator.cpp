/*
 * Turns a joint towards an object by easing stored angles late in the frame, and sets both angles
 * and joint straight when disabled, so that they agree on the next start.
 */
#include "engine/animation/look_animator.h"

namespace {

/// In degrees: nearer than this to where it should be, the head is left alone.
constexpr float Settled = 0.01f;

} // namespace

void LookAnimator::OnLateUpdate() {
    if (!head || !head->Parent()) {
        return;
    }
    const Vec3 wanted = WantedAngles();
    if (Distance(angles, wanted) > Settled) {
        // For a still target the frame rate makes no difference: at sharpness 5, 0.1 seconds cover
        // 1 - exp(-0.5), about 0.39 of the way left.
        angles = Lerp(angles, wanted, 1 - std::exp(-sharpness * DeltaTime()));
        head->SetLocalRotation(Euler(angles));
    }
}

void LookAnimator::OnDisable() {
    angles = {};
    if (head) {
        head->SetLocalRotation({});
    }
}

Vec3 LookAnimator::WantedAngles() const {
    if (!objectToFollow) {
        return {};
    }
    const Vec3 towards = head->Parent()->Pose().InverseDirection(objectToFollow->Position() - head->Position());
    const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
    const float pitch = -glm::degrees(std::atan2(towards.y, Length(Flat(towards))));
    return {std::clamp(pitch, -maxPitch, maxPitch), std::clamp(yaw, -maxYaw, maxYaw), tilt};
}
