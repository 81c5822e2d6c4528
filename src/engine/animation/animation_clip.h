#pragma once

#include "engine/core/ease.h"
#include "engine/core/transform.h"

#include <functional>
#include <string>
#include <vector>

/// A movement of some objects. Every pose is measured from the pose that its object was built in, so one clip serves
/// every door, and an object without a track stays as it was built.
struct AnimationClip {
    struct Track {
        /// The name of a descendant of the animator's object; empty for that object itself.
        std::string target;
        /// Evenly spaced from the clip's start to its end; at least one.
        std::vector<Transform> frames;

        /// `progress` runs from 0 to 1.
        Transform At(float progress) const;
    };

    float seconds = 1;
    bool loops = false;
    std::vector<Track> tracks;

    /// Adds a track for each of `targets`, from the poses that `posesAt` gives them for a progress from 0 to 1.
    void Record(const std::vector<std::string>& targets, const std::function<std::vector<Transform>(float)>& posesAt);

    /// One object going from one pose to another, as a door or a drawer does.
    static AnimationClip Between(const Transform& from, const Transform& to, float seconds, Ease ease = Ease::InOutQuad,
                                 std::string target = {});
};

/// The pose `t` of the way from one to the other.
Transform Mix(const Transform& from, const Transform& to, float t);
