#pragma once

#include "content/street/kit/model.h"

// These stand against a wall unless they say otherwise. Sizes are width (X) by depth (Z).

namespace Content {

inline constexpr float WorkbenchHeight = 0.9f;

/// On a pedestal, under a mirror: 0.58 by 0.46.
Model Washbasin();
/// 0.65 wide, on the wall.
Model TowelRail(const Finish& towel);
/// 0.9 by 0.14; fits under a window.
Model Radiator();
/// 0.66 by 0.66.
Model Dryer();
/// Free-standing, 1.3 by 0.4.
Model IroningBoard();
/// 0.55 by 0.6, with pipes up to 2.6.
Model WaterHeater();
/// 0.9 wide at a height of 1.5, with packets and bottles.
Model SupplyShelf(std::uint64_t seed);
/// 1.8 by 0.65, under a board of tools. The +X half of its top is clear.
Model Workbench();
/// 1.2 by 0.45, 1.85 high, full of tins and cartons.
Model SteelShelves(std::uint64_t seed);
/// Free-standing, about 1 by 0.6.
Model CartonStack(std::uint64_t seed);
/// Free-standing, 0.65 across.
Model TyreStack();
/// A broom, a spade and a rake that lean on the wall: 0.7 wide.
Model LeaningTools();

} // namespace Content
