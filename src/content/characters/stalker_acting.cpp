/*
 * Fits the animated stalker to the shown camera late in each frame. It works out from the parent's
 * movement and distance which animator bools to set, eases the body's turn, and writes the local
 * pose afresh. During the lunge a second step moves that fresh pose until the face is before the
 * lens, so the pose has to be reset first.
 */
#include "content/characters/stalker_acting.h"

#include "content/characters/stalker.h"
#include "engine/graphics/camera.h"

namespace Content::Anatomy {
namespace {

constexpr float SlowestRun = 0.6f;
constexpr float SecondsToHalt = 0.15f;

constexpr float ArmsLength = 2;
constexpr float SlowTurn = 1.2f;
constexpr float QuickTurn = 12;

constexpr float LeapSeconds = 0.2f;
constexpr float CreepSeconds = 2;
// From the lens to his face: where the leap lands, and where he has crept to in the end.
constexpr float LeapDistance = 0.26f;
constexpr float LastDistance = 0.18f;

} // namespace

void StalkerActing::OnCreate() {
    restPosition = Object().LocalPosition();
}

void StalkerActing::OnLateUpdate() {
    GameObject* viewer = ObjectOf(Camera::Shown(GetScene()));
    look->objectToFollow = viewer;
    // This comes before the early return, so lastPosition stays current even while no camera is
    // shown.
    NoticeHalts();
    if (!viewer) {
        return;
    }
    const Vec3 eye = viewer->Position();
    animator->SetBool(StalkerApproached, Distance(eye, Object().Parent()->Position()) < ArmsLength);
    TurnToPeer(eye);
    // Starting from the rest position each frame keeps the lunge's displacement from piling up,
    // and puts him back once it ends.
    Object().SetLocalPose({restPosition, turn});

    const bool isLunging = animator->IsInState(StalkerState::Lunge);
    lungeSeconds = isLunging ? lungeSeconds + DeltaTime() : 0;
    glare->SetActive(isLunging);
    if (isLunging) {
        ThrowFaceAt(eye);
    }
}

void StalkerActing::TurnToPeer(const Vec3& eye) {
    const bool isPeering = animator->IsInState(StalkerState::Peer);
    const Quat wanted = isPeering ? LookRotation(Flat(Object().Parent()->Pose().InversePoint(eye))) : Quat{};
    const float sharpness = animator->IsInState(StalkerState::Run) ? QuickTurn : SlowTurn;
    // The exponential makes the easing independent of frame rate: at sharpness 12, speed 1 and
    // 1/60 s, it covers about 18% of what is left.
    turn = glm::slerp(turn, wanted, 1 - std::exp(-sharpness * DeltaTime() * animator->speed));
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
    // Rotation comes first, because it moves the face whose position is measured below.
    Object().SetRotation(glm::slerp(Object().Rotation(), LookRotation(-Flat(view)), leap));

    const Vec3 mark = eye + view * Lerp(LeapDistance, LastDistance, lungeSeconds / CreepSeconds);
    Object().SetPosition(Object().Position() + (mark - face->Position()) * leap);
}

} // namespace Content::Anatomy
