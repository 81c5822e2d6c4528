#pragma once

#include "content/street/kit/model.h"

// Sizes are width (X) by depth (Z).

namespace Content {

inline constexpr float SeatHeight = 0.46f;

/// Against a wall, 0.92 deep: 2.2 wide with three seats, 1.6 with two.
Model Sofa(const Finish& fabric, int seats = 3);
/// Against a wall, 1 by 0.92.
Model Armchair(const Finish& fabric);
/// Free-standing, 0.44 square.
Model Chair(const Finish& wood);
/// Free-standing, 0.55 by 0.9.
Model RockingChair(const Finish& wood);
/// A chair that has been knocked over: 0.44 by 1.
Model FallenChair(const Finish& wood);
/// An armchair under a dust sheet. Against a wall, 1 by 0.9.
Model ShroudedChair();

} // namespace Content
