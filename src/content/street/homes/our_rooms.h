#pragma once

#include "content/street/building/room.h"

// Each of these cuts the room's windows and the doors that open into it, and furnishes it.

namespace Content {

void FurnishHall(const Room& room);
void FurnishDiningRoom(const Room& room);
void FurnishLivingRoom(const Room& room);
void FurnishKitchen(const Room& room);
void FurnishToilet(const Room& room);
void FurnishLaundry(const Room& room);
void FurnishGarage(const Room& room);

void FurnishLanding(const Room& room);
/// Returns where the player wakes.
Transform FurnishBedroom(const Room& room);
void FurnishSpareRoom(const Room& room);
void FurnishBathroom(const Room& room);

/// The front garden and the yard, measured from the house at `at`.
void LayOutOurGarden(Site& site, const Transform& at);

} // namespace Content
