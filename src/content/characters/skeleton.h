#pragma once

#include "engine/core/transform.h"

#include <array>
#include <string>

namespace Content::Anatomy {

/// Every parent comes before its children. The right side's bones follow the left's, in the same order.
enum class Bone : std::uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    /// Carries the skull. No clip moves it: it is the look-at's.
    Gaze,
    Jaw,
    UpperArm,
    Forearm,
    Hand,
    Fingers,
    Fingertips,
    Thigh,
    Shin,
    Foot,
};

/// Its value is the sign of X on that side.
enum class Side : std::int8_t { Left = -1, Right = 1 };

inline constexpr std::array BothSides{Side::Left, Side::Right};
inline constexpr std::size_t BonesPerSide = 8;
inline constexpr std::size_t BoneCount = static_cast<std::size_t>(Bone::Foot) + 1 + BonesPerSide;

constexpr float SignOf(Side side) {
    return static_cast<float>(side);
}

/// One bone of a body, by its index. The side matters only for those of the limbs.
struct Joint {
    std::uint8_t index;

    constexpr Joint(Bone bone, Side side = Side::Left)
        : index(static_cast<std::uint8_t>(static_cast<std::size_t>(bone) +
                                          (bone >= Bone::UpperArm && side == Side::Right ? BonesPerSide : 0))) {}
};

/// A body's measures, in metres. The defaults are those of a man of 1.78.
struct Physique {
    // Heights above the floor.
    float ankle = 0.08f;
    float knee = 0.5f;
    float hip = 0.93f;
    float shoulder = 1.46f;
    float skull = 1.6f;

    // From the middle to the joint.
    float shoulderWidth = 0.185f;
    float hipWidth = 0.088f;

    float upperArm = 0.3f;
    float forearm = 0.26f;
    float palm = 0.095f;
    float finger = 0.088f;

    /// Multiplies the thickness of the limbs and the depth of the trunk.
    float girth = 1;
    /// Multiplies that of the waist again.
    float belly = 1;
    Vec3 headScale{1, 1, 1};

    /// The same body at another size, but for the head.
    Physique Scaled(float factor) const;
};

/// The bones of a body as it is modelled: upright, facing +Z, the limbs hanging straight and the palms to the back.
/// No bone is turned.
class Skeleton {
public:
    explicit Skeleton(const Physique& measures);

    const Physique& Measures() const { return physique; }
    /// From between the feet.
    Vec3 At(Joint joint) const { return positions.at(joint.index); }
    Vec3 At(Bone bone, Side side) const { return At({bone, side}); }
    const std::array<Vec3, BoneCount>& Positions() const { return positions; }
    /// From its parent.
    Vec3 OffsetOf(std::size_t bone) const;
    /// Takes the sculptor's head, whose origin is in the middle of the skull and level with the eyes, onto the neck.
    Transform HeadPose() const;

    /// The hips are their own.
    static std::size_t ParentOf(std::size_t bone);
    static std::string NameOf(std::size_t bone);

private:
    Physique physique;
    std::array<Vec3, BoneCount> positions;
};

} // namespace Content::Anatomy
