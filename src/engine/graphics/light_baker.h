#pragma once

#include "engine/graphics/scenery.h"

/// Works out lamp light, moonlight and the dark of corners for every vertex, adding vertices where the light changes.
/// It uses all cores, may be called on any thread, and always gives the same result for the same plan. Each piece's
/// mesh is let go of as soon as it is baked, so that a plan that is handed over holds no more than it must while the
/// rest are.
SceneryPtr BakeScenery(SceneryPlan plan);
