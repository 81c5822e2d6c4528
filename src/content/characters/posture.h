#pragma once

#include "content/characters/skeleton.h"
#include "engine/animation/animation_clip.h"

namespace Content::Anatomy {

/// One moment of a movement. Pose it from the hips outwards: a limb that has reached somewhere does not stay there
/// when the trunk moves afterwards. Places are measured from between the feet.
class Posture {
public:
    explicit Posture(const Skeleton& bones) : skeleton(bones) {}

    const Physique& Measures() const { return skeleton.Measures(); }
    Transform PoseOf(Joint joint) const { return PoseOf(joint.index); }

    void PutHips(const Vec3& position);
    void Shift(Joint joint, const Vec3& offset) { offsets.at(joint.index).position += offset; }
    /// By Euler angles, from where it is. A positive X bows the trunk, and swings a limb back.
    void Turn(Joint joint, const Vec3& degrees);
    /// The same with Y and Z as they are for the right side: a positive Z lifts either limb outwards.
    void Turn(Bone bone, Side side, const Vec3& degrees);
    /// Gives the bone these angles in the body's own space, whatever its parents do.
    void Aim(Joint joint, const Vec3& degrees);

    /// Puts the ankle at `place`, or as near as the leg goes, with the knee towards `knee`.
    void Step(Side side, const Vec3& place, const Vec3& knee = Axis::Forward);
    /// Puts the wrist at `place`, with the elbow towards `elbow`.
    void Reach(Side side, const Vec3& place, const Vec3& elbow);
    void Curl(Side side, float degrees);

    /// A clip of what `pose` does to a fresh posture, for a progress from 0 to 1.
    static AnimationClip Record(const Skeleton& bones, float seconds, bool loops,
                                const std::function<void(Posture&, float)>& pose);

private:
    Transform PoseOf(std::size_t bone) const;
    void Orient(std::size_t bone, const Quat& rotation);
    void Bend(Joint root, const Vec3& place, const Vec3& bulge, float frontSign);

    const Skeleton& skeleton;
    std::vector<Transform> offsets{BoneCount};
};

/// A sine that goes round `cycles` times as `progress` runs from 0 to 1.
float Wave(float progress, float cycles = 1, float phase = 0);

/// Snaps to 1 at `start`, holds, and sinks back to 0 by `end`.
float Twitch(float progress, float start, float end);

} // namespace Content::Anatomy
