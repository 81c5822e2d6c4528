#pragma once

#include "engine/graphics/scenery.h"

/// Works out lamp light, moonlight and the dark of corners for every vertex, adding vertices where the light changes.
/// It uses all cores, may be called on any thread, and always gives the same result for the same plan.
SceneryPtr BakeScenery(const SceneryPlan& plan);
