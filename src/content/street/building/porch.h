#pragma once

#include "content/street/building/floor_plan.h"

// These stand on the ground against an outside wall, before a door, and face away from it.

namespace Content {

/// A deck with a step, rails, posts and a gabled roof.
Model Porch(const Vec2& size, const Facade& facade);

/// A platform that is level with the ground floor, with a step along its front.
Model Stoop(const Vec2& size, const Finish& finish);

/// A concrete slope from the ground up to a garage's floor.
Model Apron(float width);

/// A gilt figure from 0 to 9 on a dark plate, at eye level above the origin.
Model HouseNumber(int number);

} // namespace Content
