/*
 * Poses a skeleton by keeping an offset from rest for each bone. PoseOf multiplies these up
 * through the parents, and Orient and Bend use it to turn a direction wanted in body space into a
 * bone's local rotation. They see the parents as they stand at that call, and nothing is solved
 * again later. Record samples such poses into a clip.
 */
#include "content/characters/posture.h"

namespace Content::Anatomy {

void Posture::PutHips(const Vec3& position) {
    offsets.front().position = position - skeleton.At(Bone::Hips);
}

void Posture::Turn(Joint joint, const Vec3& degrees) {
    offsets.at(joint.index).rotation *= Euler(degrees);
}

// A mirror image keeps turns about X and reverses those about Y and Z, so {10, 0, 20} becomes {10,
// 0, -20} on the left.
void Posture::Turn(Bone bone, Side side, const Vec3& degrees) {
    Turn({bone, side}, degrees * Vec3(1, SignOf(side), SignOf(side)));
}

void Posture::Aim(Joint joint, const Vec3& degrees) {
    Orient(joint.index, Euler(degrees));
}

void Posture::Step(Side side, const Vec3& place, const Vec3& knee) {
    Bend({Bone::Thigh, side}, place, knee, 1);
}

void Posture::Reach(Side side, const Vec3& place, const Vec3& elbow) {
    Bend({Bone::UpperArm, side}, place, elbow, -1);
}

void Posture::Curl(Side side, float degrees) {
    Turn({Bone::Fingers, side}, {degrees * 0.7f, 0, 0});
    Turn({Bone::Fingertips, side}, {degrees, 0, 0});
}

Transform Posture::PoseOf(std::size_t bone) const {
    const Transform local = Transform{skeleton.OffsetOf(bone)} * offsets.at(bone);
    return bone == 0 ? local : PoseOf(Skeleton::ParentOf(bone)) * local;
}

void Posture::Orient(std::size_t bone, const Quat& rotation) {
    const Quat parent = bone == 0 ? Quat{} : PoseOf(Skeleton::ParentOf(bone)).rotation;
    offsets.at(bone).rotation = glm::conjugate(parent) * rotation;
}

// Solves the triangle of two bones and the distance to reach. The next two joints must follow root
// in index, as shin and foot follow thigh.
void Posture::Bend(Joint root, const Vec3& place, const Vec3& bulge, float frontSign) {
    const float upper = Length(skeleton.OffsetOf(root.index + 1));
    const float lower = Length(skeleton.OffsetOf(root.index + 2));
    const Vec3 start = PoseOf(root).position;
    const Vec3 along = Normalized(place - start);
    const Vec3 aside = Normalized(bulge - along * glm::dot(bulge, along));
    // The lower limit guards the division below, and the upper one keeps the limb from locking
    // quite straight.
    const float span = std::clamp(Distance(start, place), 0.1f, (upper + lower) * 0.999f);

    // By the law of cosines: bones of 0.3 and 0.26 over a span of 0.4 put the middle joint 0.228
    // along and 0.195 aside.
    const float run = (span * span + upper * upper - lower * lower) / (2 * span);
    const Vec3 toMiddle = along * run + aside * std::sqrt(std::max(upper * upper - run * run, 0.0f));
    const Vec3 hinge = glm::cross(aside * frontSign, along);
    const auto hanging = [&](const Vec3& down) { return LookRotation(glm::cross(down, hinge), -down); };
    Orient(root.index, hanging(toMiddle));
    // The root has to be turned before this, because Orient reads the parent's new pose.
    Orient(root.index + 1, hanging(along * span - toMiddle));
}

AnimationClip Posture::Record(const Skeleton& bones, float seconds, bool loops,
                              const std::function<void(Posture&, float)>& pose) {
    std::vector<std::string> names;
    for (std::size_t bone = 0; bone < BoneCount; ++bone) {
        names.push_back(Skeleton::NameOf(bone));
    }
    AnimationClip clip{.seconds = seconds, .loops = loops};
    clip.Record(names, [&](float progress) {
        Posture posture(bones);
        pose(posture, progress);
        return posture.offsets;
    });
    clip.tracks.erase(clip.tracks.begin() + Joint(Bone::Gaze).index);
    return clip;
}

float Wave(float progress, float cycles, float phase) {
    return std::sin((progress * cycles + phase) * 2 * Pi);
}

// From 0.2 to 0.6, it is up by 0.229, holds until 0.4 and then sinks.
float Twitch(float progress, float start, float end) {
    const float t = InverseLerp(start, end, progress);
    return SmoothStep(t * 14) * SmoothStep((1 - t) * 2);
}

} // namespace Content::Anatomy
