/*
 * Lays out a body's joints from its measures and answers which bone hangs from which. The
 * constructor fills the positions, from which OffsetOf takes its differences, while parents and
 * names come from index arithmetic alone. Indices 0 to 14 hold the trunk and the left limbs, and
 * 15 to 22 repeat the eight limb bones for the right, so a change to the order of Bone has to be
 * followed here.
 */
#include "content/characters/skeleton.h"

namespace Content::Anatomy {
namespace {

constexpr std::array BoneNames{"Hips",    "Spine", "Chest",   "Neck",       "Head",  "Gaze", "Jaw", "UpperArm",
                               "Forearm", "Hand",  "Fingers", "Fingertips", "Thigh", "Shin", "Foot"};

// On a head of the ordinary size.
constexpr Vec3 SkullMiddleFromNeck{0, 0.055f, 0.018f};
constexpr Vec3 JawHinge{0, -0.03f, -0.015f};

Side SideOf(std::size_t bone) {
    return bone < BoneNames.size() ? Side::Left : Side::Right;
}

// Index 15 gives 7, the upper arm, so both sides share one case in the functions below.
Bone KindOf(std::size_t bone) {
    return static_cast<Bone>(SideOf(bone) == Side::Left ? bone : bone - BonesPerSide);
}

} // namespace

// Girth is scaled with the lengths because it multiplies thicknesses. Belly is left alone, since
// it works on top of girth.
Physique Physique::Scaled(float factor) const {
    Physique scaled = *this;
    for (float* measure :
         {&scaled.ankle, &scaled.knee, &scaled.hip, &scaled.shoulder, &scaled.skull, &scaled.shoulderWidth,
          &scaled.hipWidth, &scaled.upperArm, &scaled.forearm, &scaled.palm, &scaled.finger, &scaled.girth}) {
        *measure *= factor;
    }
    return scaled;
}

Skeleton::Skeleton(const Physique& measures) : physique(measures) {
    const auto put = [&](Joint joint, const Vec3& position) { return positions.at(joint.index) = position; };
    put(Bone::Hips, Axis::Up * physique.hip);
    put(Bone::Spine, Axis::Up * Lerp(physique.hip, physique.shoulder, 0.26f));
    put(Bone::Chest, Axis::Up * Lerp(physique.hip, physique.shoulder, 0.64f));
    put(Bone::Neck, Axis::Up * Lerp(physique.shoulder, physique.skull, 0.2f));
    put(Bone::Head, Axis::Up * physique.skull);
    put(Bone::Gaze, Axis::Up * physique.skull);
    put(Bone::Jaw, HeadPose().Point(JawHinge));

    for (const Side side : BothSides) {
        Vec3 arm = put({Bone::UpperArm, side}, {SignOf(side) * physique.shoulderWidth, physique.shoulder - 0.03f, 0});
        arm = put({Bone::Forearm, side}, arm + Axis::Down * physique.upperArm);
        arm = put({Bone::Hand, side}, arm + Axis::Down * physique.forearm);
        arm = put({Bone::Fingers, side}, arm + Axis::Down * physique.palm);
        put({Bone::Fingertips, side}, arm + Axis::Down * physique.finger / 2.0f);

        const float x = SignOf(side) * physique.hipWidth;
        put({Bone::Thigh, side}, {x, physique.hip, 0});
        put({Bone::Shin, side}, {x, physique.knee, 0});
        put({Bone::Foot, side}, {x, physique.ankle, 0});
    }
}

// The hips are measured from the floor: they are their own parent, and the difference would be
// zero.
Vec3 Skeleton::OffsetOf(std::size_t bone) const {
    return bone == 0 ? positions.front() : positions.at(bone) - positions.at(ParentOf(bone));
}

// The offset grows with headScale, so a larger head rises off the neck instead of sinking into it.
Transform Skeleton::HeadPose() const {
    return {Axis::Up * physique.skull + SkullMiddleFromNeck * physique.headScale, {}, physique.headScale};
}

std::size_t Skeleton::ParentOf(std::size_t bone) {
    switch (KindOf(bone)) {
    case Bone::Hips:
    case Bone::Thigh:
        return Joint(Bone::Hips).index;
    case Bone::UpperArm:
        return Joint(Bone::Chest).index;
    // Along a limb or the trunk, the parent is the bone before. Without the cases above, the left
    // upper arm would hang from the jaw and the right one from the left foot.
    default:
        return bone - 1;
    }
}

std::string Skeleton::NameOf(std::size_t bone) {
    const Bone kind = KindOf(bone);
    std::string name = BoneNames.at(static_cast<std::size_t>(kind));
    if (kind < Bone::UpperArm) {
        return name;
    }
    return (SideOf(bone) == Side::Left ? "Left" : "Right") + name;
}

} // namespace Content::Anatomy
