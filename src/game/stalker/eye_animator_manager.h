#pragma once

#include "engine/animation/animator.h"

namespace Hollenby {

/// Makes each of its eyes blink at moments of its own.
class EyeAnimatorManager final : public Component {
public:
    static constexpr AnimatorId BlinkId{"Blink"};

    std::vector<Ref<Animator>> eyeAnimators;
    float minBlinkDelay = 1.5f;
    float maxBlinkDelay = 5;

    /// Without `forceReset`, only when the number of animators has changed.
    void RefreshBlinkSchedule(bool forceReset);

private:
    void OnEnable() override { RefreshBlinkSchedule(true); }
    void OnUpdate() override;

    float ShortestDelay() const;
    float LongestDelay() const;

    std::vector<double> nextBlinkTimes;
};

} // namespace Hollenby
