#pragma once

#include "content/sounds/sounds.h"
#include "content/street/props/leaf.h"
#include "game/house/simple_open_close.h"
#include "game/house/tweened_door.h"

namespace Content {

/// Lets the player open and close `leaf`. Every night begins with it shut.
Lanecrest::SimpleOpenClose& AnimateLeaf(const Leaf& leaf, const DoorSounds& sounds);

/// Makes `door`, which is on the leaf's object, move as the leaf is meant to.
void FitTweenedDoor(TweenedDoor& door, const Leaf& leaf, const DoorSounds& sounds);

} // namespace Content
