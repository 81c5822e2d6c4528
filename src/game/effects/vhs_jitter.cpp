/*
 * Remembers the position at the start and, once per interval, sets a new random offset from it.
 */
#include "game/effects/vhs_jitter.h"

namespace {

constexpr float SidewaysShare = 0.2f;

} // namespace

void VHSJitter::OnStart() {
    rectTransform = Object().GetOrAdd<RectTransform>();
    originalPos = rectTransform->anchoredPosition;
}

void VHSJitter::OnUpdate() {
    timer += DeltaTime();
    if (timer >= jitterSpeed) {
        const Vec2 nudge{DecorDice().Signed() * SidewaysShare, DecorDice().Signed()};
        // Adding to `originalPos`, not to the current position, keeps the nudges from piling up
        // into a drift.
        rectTransform->anchoredPosition = originalPos + nudge * jitterAmount;
        timer = 0;
    }
}
