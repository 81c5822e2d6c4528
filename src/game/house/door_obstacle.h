#pragma once

#include "engine/navigation/nav_obstacle.h"

// Both kinds of door keep the stalker's way by one rule.

/// A door's obstacle starts or stops carving this long after its leaf starts to move, once the leaf has all but come to
/// rest where the mesh will follow it.
inline constexpr float DoorCarvingDelay = 1.5f;

/// A locked door's obstacle is left carving, so that he finds no way through it whatever its leaf does.
inline void SetDoorCarving(NavObstacle* obstacle, bool isLocked, bool carving) {
    if (obstacle && !isLocked) {
        obstacle->carving = carving;
    }
}
