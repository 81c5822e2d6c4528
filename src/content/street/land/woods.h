#pragma once

#include "content/street/site.h"

namespace Content {

/// The pines all round the gardens, and the fence that closes the world.
void LayOutWoods(Site& site);

/// The open ground between the gardens: a playground, a copse, and trees along the road.
void LayOutCommons(Site& site);

} // namespace Content
