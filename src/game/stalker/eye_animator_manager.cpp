/*
 * Keeps one due time for each animator, at the same index, and triggers a blink when that time has
 * passed.
 */
#include "game/stalker/eye_animator_manager.h"

namespace Hollenby {
namespace {

constexpr float LeastDelay = 0.05f;

} // namespace

void EyeAnimatorManager::RefreshBlinkSchedule(bool forceReset) {
    if (!forceReset && nextBlinkTimes.size() == eyeAnimators.size()) {
        return;
    }
    nextBlinkTimes.resize(eyeAnimators.size());
    // The first delay may be as short as zero, so eyes enabled together do not start in step.
    for (double& due : nextBlinkTimes) {
        due = Now() + DecorDice().Range(0.0f, LongestDelay());
    }
}

void EyeAnimatorManager::OnUpdate() {
    RefreshBlinkSchedule(false);
    for (std::size_t index = 0; index < eyeAnimators.size(); ++index) {
        Animator* eyes = eyeAnimators[index];
        if (!eyes || Now() < nextBlinkTimes[index]) {
            continue;
        }
        if (eyes->IsRunning()) {
            eyes->SetTrigger(BlinkId);
        }
        // Drawn again even when the animator was not running, so a missed blink is skipped rather
        // than saved up.
        nextBlinkTimes[index] = Now() + DecorDice().Range(ShortestDelay(), LongestDelay());
    }
}

float EyeAnimatorManager::ShortestDelay() const {
    // The two settings may be given in either order: 5 and 1.5 still mean 1.5 to 5.
    return std::max(std::min(minBlinkDelay, maxBlinkDelay), LeastDelay);
}

float EyeAnimatorManager::LongestDelay() const {
    return std::max({minBlinkDelay, maxBlinkDelay, LeastDelay});
}

} // namespace Hollenby
