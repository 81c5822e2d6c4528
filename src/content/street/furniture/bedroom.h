#pragma once

#include "content/street/kit/model.h"

namespace Content {

/// Head against a wall, 2.1 long, with 0.3 clear beneath it.
Model Bed(const Finish& wood, const Finish& cover, float width = 1.5f);
/// Against a wall, 1.25 by 0.7, with a mobile over it.
Model Cot();
/// A dressmaker's dummy, free-standing and about as tall as a person.
Model Dummy();
/// Free-standing: building blocks and a ball, strewn over a metre of floor. Not solid.
Model Toys();

} // namespace Content
