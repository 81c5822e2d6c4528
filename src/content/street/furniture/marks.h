#pragma once

#include "content/street/kit/model.h"

// Signs of neglect, and of something worse. None of them is solid.

namespace Content {

/// On the floor: something has soaked in here.
Model FloorStain(float size, std::uint32_t colour = 0x40281c);
/// Wet, bare and too far apart. They start at the origin and lead towards +Z.
Model Footprints(float length);

/// Down a wall from the ceiling.
Model DampPatch(float size);
/// On a wall, higher than anyone should reach.
Model Handprints();
/// Torn into a wall.
Model ClawMarks(float height);

/// Has its origin where two walls meet the ceiling, and spans the corner between +X and +Z.
Model Cobweb();

} // namespace Content
