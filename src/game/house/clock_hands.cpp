/*
 * Turns the night's progress into hours and sets both hands from it in each late update, leaving
 * out a hand that is unset.
 */
#include "game/house/clock_hands.h"

#include "game/night/game_manager.h"

namespace Hollenby {
namespace {

/// Seen from the front, which looks along -Z, clockwise.
Quat Showing(float turns) {
    return Euler(0, 0, 360 * turns);
}

} // namespace

void ClockHands::OnStart() {
    if (!gameManager) {
        gameManager = GameManager::Instance();
    }
}

void ClockHands::OnLateUpdate() {
    if (!gameManager) {
        return;
    }
    // With 6 hours and progress 0.25 this is 1.5: the hour hand turns 45 degrees and the minute
    // hand 180.
    const float hours = nightHours * gameManager->NightProgress01();
    if (hourHand) {
        hourHand->SetLocalRotation(Showing(hours / 12));
    }
    if (minuteHand) {
        minuteHand->SetLocalRotation(Showing(hours - std::floor(hours)));
    }
}

} // namespace Hollenby
