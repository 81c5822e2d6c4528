/*
 * Counts tagged colliders in the trigger, switching the target on with the first and off when the
 * count is back at zero.
 */
#include "game/house/area_optimizer.h"

namespace Tideloom {

void AreaOptimizer::Reset() {
    if (auto* collider = Object().Get<Collider>()) {
        collider->isTrigger = true;
    }
}

void AreaOptimizer::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == playerTag && ++playersInside == 1) {
        SetActive(target, true);
    }
}

void AreaOptimizer::OnTriggerExit(Collider& other) {
    if (other.Object().tag != playerTag) {
        return;
    }
    // Stopped at zero: from -1, the next entry would give 0 and not switch the target on.
    playersInside = std::max(playersInside - 1, 0);
    if (playersInside == 0) {
        SetActive(target, false);
    }
}

} // namespace Tideloom
