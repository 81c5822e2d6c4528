#pragma once

#include "content/street/kit/model.h"

// A lit lamp glows and carries its `Lamp`, which the caller may still dim or recolour.

namespace Content {

enum class Power : std::uint8_t { Off, On };

/// The part of a lamp that shines: with the power off it is dull, and lights nothing.
Model Luminous(const Finish& glowing, const Shape& shape, const Lamp& lamp, Power power);

/// Free-standing, 1.65 high.
Model FloorLamp(Power power = Power::On);
/// To stand on something, 0.5 high.
Model TableLamp(Power power = Power::On);

// These have their origin on the ceiling.

/// A shallow glass dome.
Model CeilingLamp(Power power = Power::On);
/// A shade on a 0.5 flex, for over a table.
Model PendantLamp(Power power = Power::On);
Model BareBulb(Power power = Power::On);
/// Cold and greenish, 1.2 long in X.
Model StripLight(Power power = Power::On);

// These hang on a wall, 1.9 up.

Model Sconce(Power power = Power::On);
Model PorchLantern(Power power = Power::On);

} // namespace Content
