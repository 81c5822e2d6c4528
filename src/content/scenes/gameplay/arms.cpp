/*
 * Eases the flashlight and the hand towards goals that are worked out afresh each frame from
 * raycasts out of the camera.
 */
#include "content/scenes/gameplay/arms.h"

#include "engine/physics/physics.h"

namespace Content {

namespace {

// Without a least distance, a wall at the lens would turn the flashlight almost sideways.
constexpr float NearestAim = 0.5f;
constexpr float FarthestAim = 8;
/// The hand is drawn right back with the least room, and outstretched with the most.
constexpr float LeastRoom = 0.35f;
constexpr float MostRoom = 0.8f;
constexpr Vec3 DrawnBack{0.17f, -0.26f, 0.17f};

} // namespace

void Arms::OnStart() {
    aim = Object().Rotation();
    outstretched = hand->LocalPosition();
}

void Arms::OnLateUpdate() {
    const Transform& eye = Object().Pose();
    const float depth = std::max(RoomAlong(Object().Forward(), FarthestAim), NearestAim);
    // Aims from the flashlight, not the eye, so the beam meets the line of sight at `depth`.
    const Quat wanted = eye.rotation * LookRotation(Axis::Forward * depth - flashlight->LocalPosition());
    aim = glm::normalize(glm::slerp(aim, wanted, Pace()));
    flashlight->SetRotation(aim);

    // A room of 0.575 gives a reach of one half.
    const float reach = InverseLerp(LeastRoom, MostRoom, RoomAlong(eye.Direction(outstretched), MostRoom));
    hand->SetLocalPosition(Lerp(hand->LocalPosition(), Lerp(DrawnBack, outstretched, reach), Pace()));
}

float Arms::RoomAlong(const Vec3& direction, float farthest) const {
    const auto hit = Service<Physics>().Raycast(Object().Position(), direction, farthest);
    return hit ? hit->distance : farthest;
}

float Arms::Pace() const {
    // The exponential makes the pace independent of frame rate: two frames at 120 a second cover
    // the same 23% as one at 60.
    constexpr float rate = 16;
    return 1 - std::exp(-rate * DeltaTime());
}

} // namespace Content
