/*
 * Samples movements into evenly spaced frames and blends between neighbouring frames on playback.
 * Easing is worked out while recording, so `At` needs only linear progress.
 */
#include "engine/animation/animation_clip.h"

namespace {

constexpr float FramesPerSecond = 30;
constexpr int FewestSteps = 12;

} // namespace

Transform Mix(const Transform& from, const Transform& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

Transform AnimationClip::Track::At(float progress) const {
    // With 13 frames, a progress of 0.3 gives 3.6: frame 3 mixed 0.6 of the way to frame 4. The
    // end, or a lone frame, returns the last one.
    const float place = Clamp01(progress) * static_cast<float>(frames.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= frames.size()) {
        return frames.back();
    }
    return Mix(frames[before], frames[before + 1], place - static_cast<float>(before));
}

void AnimationClip::Record(const std::vector<std::string>& targets,
                           const std::function<std::vector<Transform>(float)>& posesAt) {
    // A clip of 0.25 seconds would get 8 steps, so it is raised to 12; one second gets 30. Both
    // ends are sampled, which makes 31 frames.
    const int steps = std::max(static_cast<int>(std::ceil(seconds * FramesPerSecond)), FewestSteps);
    std::vector<std::vector<Transform>> frames(targets.size());
    for (int step = 0; step <= steps; ++step) {
        const std::vector<Transform> poses = posesAt(static_cast<float>(step) / static_cast<float>(steps));
        for (std::size_t target = 0; target < targets.size(); ++target) {
            frames[target].push_back(poses.at(target));
        }
    }
    for (std::size_t target = 0; target < targets.size(); ++target) {
        const std::vector<Transform>& own = frames[target];
        // There are `steps + 1` frames, so a count above `steps` means that all equal the first,
        // and one is enough.
        const bool isStill = std::ranges::count(own, own.front()) > steps;
        tracks.push_back({targets[target], isStill ? std::vector{own.front()} : own});
    }
}

AnimationClip AnimationClip::Between(const Transform& from, const Transform& to, float seconds, Ease ease,
                                     std::string target) {
    AnimationClip clip{.seconds = seconds};
    clip.Record({std::move(target)}, [&](float progress) { return std::vector{Mix(from, to, Eased(ease, progress))}; });
    return clip;
}
