#pragma once

#include "content/street/furniture/all.h"
#include "content/street/homes/homes.h"
#include "content/street/land/landscaping.h"
#include "content/street/outdoors/garden.h"
#include "content/street/outdoors/plants.h"
#include "content/street/outdoors/roadside.h"

// What the neighbours' houses have in common.

namespace Content {

/// Gives a house its front door, porch, path, mailbox and bin, and returns its household with the places at the door
/// filled in. The door is at or west of the middle of the hall's south wall, with 1.5 of clear floor east of it.
Household& MoveIn(Site& site, House& house, const Room& hall, std::string name, const EntrancePlan& entrance);

/// A sink under a window, a cooker, cupboards and a fridge along 4.4 of a wall.
void FitKitchen(const Room& room, Wall wall, float along, const Finish& fronts, const Finish& enamel);

/// A chair to be sat on. Returns the place of whoever does.
Transform PutSeat(const Room& room, const Finish& wood, const Transform& place);

/// A lamp on a side table.
void PutReadingLamp(const Room& room, const Transform& place, Model lamp = TableLamp());

/// Where somebody may be slumped against a wall.
inline Transform Slumped(const Room& room, Wall wall, float along) {
    return room.Against(wall, along, 0.3f);
}

} // namespace Content
