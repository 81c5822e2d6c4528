#include "content/characters/stalker_acting.h"

#include "content/characters/stalker.h"
#include "engine/graphics/camera.h"

namespace Content::Anatomy {
namespace {

constexpr float SlowestRun = 0.6f;
constexpr float SecondsToHalt = 0.15f;

constexpr float LeapSeconds = 0.2f;
constexpr float CreepSeconds = 2;
// From the lens to his face: where the leap lands, and where he has crept to in the end.
constexpr float LeapDistance = 0.36f;
constexpr float LastDistance = 0.25f;

} // namespace

void StalkerActing::OnCreate() {
    restPose = Object().LocalPose();
}

void StalkerActing::OnLateUpdate() {
    GameObject* viewer = ObjectOf(Camera::Shown(GetScene()));
    look->objectToFollow = viewer;
    NoticeHalts();

    const bool isLunging = viewer && animator->IsInState(StalkerState::Lunge);
    if (isLunging || lungeSeconds > 0) {
        Object().SetLocalPose(restPose);
        glare->SetActive(isLunging);
        lungeSeconds = isLunging ? lungeSeconds + DeltaTime() : 0;
    }
    if (isLunging) {
        ThrowFaceAt(viewer->Position());
    }
}

void StalkerActing::NoticeHalts() {
    const float played = DeltaTime() * animator->speed;
    const Vec3 position = Object().Parent()->Position();
    if (played > 0) {
        stillSeconds = Distance(position, lastPosition) < SlowestRun * played ? stillSeconds + played : 0;
        animator->SetBool(StalkerHalted, stillSeconds > SecondsToHalt);
    }
    lastPosition = position;
}

void StalkerActing::ThrowFaceAt(const Vec3& eye) {
    const float leap = Eased(Ease::OutQuad, Clamp01(lungeSeconds / LeapSeconds));
    const Vec3 view = Normalized(lookTo->Position() - eye);
    Object().SetRotation(glm::slerp(Object().Rotation(), LookRotation(-Flat(view)), leap));

    const Vec3 mark = eye + view * Lerp(LeapDistance, LastDistance, lungeSeconds / CreepSeconds);
    Object().SetPosition(Object().Position() + (mark - face->Position()) * leap);
}

} // namespace Content::Anatomy
