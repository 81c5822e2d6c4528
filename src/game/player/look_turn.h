#pragma once

#include "engine/scene/tween.h"

namespace Pacewright {
class Player;
}

/// Turns the player's view, the shorter way round, until it runs along `direction`: usually a point less the camera's
/// position. The tween is empty, and the view left alone, when `direction` is too short to aim along.
Tween TurnViewAlong(Pacewright::Player& player, const Vec3& direction, float seconds);
