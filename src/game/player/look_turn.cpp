/*
 * Works out the look angles that match a direction and tweens the player's view to them.
 */
#include "game/player/look_turn.h"

#include "game/player/player.h"

Tween TurnViewAlong(Pacewright::Player& player, const Vec3& direction, float seconds) {
    constexpr float shortestSquared = 0.0001f;
    if (SquaredLength(direction) < shortestSquared) {
        return {};
    }

    const Vec3 aim = EulerAngles(LookRotation(direction));
    const Vec2 from = player.LookAngles;
    // Adding the signed difference keeps the turn short: from 350 towards 10 the yaw runs on to
    // 370, not back through 180. Pitch changes sign because look angles count up as positive.
    const Vec2 to{from.x + DeltaAngle(from.x, aim.y), -DeltaAngle(0, aim.x)};

    player.TargetLookAngles = from;
    return TweenValue(player.Object(), from, to, seconds, [&player](const Vec2& angles) {
        player.LookAngles = angles;
        player.TargetLookAngles = angles;
    });
}
