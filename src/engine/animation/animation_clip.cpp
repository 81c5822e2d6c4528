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
    const float place = Clamp01(progress) * static_cast<float>(frames.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= frames.size()) {
        return frames.back();
    }
    return Mix(frames[before], frames[before + 1], place - static_cast<float>(before));
}

AnimationClip& AnimationClip::Record(std::string target, const std::function<Transform(float)>& poseAt) {
    const int steps = std::max(static_cast<int>(std::ceil(seconds * FramesPerSecond)), FewestSteps);
    Track& track = tracks.emplace_back(Track{.target = std::move(target)});
    for (int step = 0; step <= steps; ++step) {
        track.frames.push_back(poseAt(static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (std::ranges::count(track.frames, track.frames.front()) > steps) {
        track.frames = {track.frames.front()};
    }
    return *this;
}

AnimationClip AnimationClip::Between(const Transform& from, const Transform& to, float seconds, Ease ease,
                                     std::string target) {
    AnimationClip clip{.seconds = seconds};
    clip.Record(std::move(target), [&](float progress) { return Mix(from, to, Eased(ease, progress)); });
    return clip;
}
