#pragma once

#include "content/street/building/floor_plan.h"

namespace Content {

/// What is seen of a room from within: its walls, floor and ceiling.
Model Lining(const FloorPlan& plan, const RoomPlan& room, const Decor& decor);
/// Its skirting and its dado rail.
Model Mouldings(const FloorPlan& plan, const RoomPlan& room, const Decor& decor);

/// What is seen of the walls from outside.
Model Cladding(const FloorPlan& plan);

/// The solids of all walls, floors and ceilings, and nothing to see.
Model Carcass(const FloorPlan& plan);

} // namespace Content
