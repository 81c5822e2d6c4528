#pragma once

#include "content/street/building/house.h"

// Each house stands at the ground under its south-west corner, `FrontGarden` back from the pavement, and brings its own
// garden.

namespace Content {

inline constexpr float FrontGarden = 10;

void LayOutOurHouse(Site& site, const Transform& at);

void LayOutBungalow(Site& site, const Transform& at);
void LayOutBrickHouse(Site& site, const Transform& at);
void LayOutYellowHouse(Site& site, const Transform& at);
void LayOutRanchHouse(Site& site, const Transform& at);
void LayOutEndHouse(Site& site, const Transform& at);

/// What a fire left of a seventh.
void LayOutRuin(Site& site, const Transform& at);

} // namespace Content
