#pragma once

#include "content/street/building/roof.h"
#include "content/street/building/room.h"

namespace Content {

struct EntrancePlan {
    /// Where the door is in the south wall of the hall.
    float along = 0;
    int number = 0;
    Finish paint;
    /// Width by depth.
    Vec2 porch{3.2f, 2};
};

struct Entrance {
    /// On the threshold, facing indoors.
    Transform door;
    Vec3 lantern;
};

/// A house that is being laid out: add its rooms, cut their doors and windows, and `Raise` it.
class House {
public:
    /// `at` may turn by quarters only.
    House(Site& ground, const Transform& at, const Facade& facade) : site(ground), pose(at), plan{facade} {}

    Room AddRoom(const Area& area, const Decor& decor, int storey = 0);
    /// A part that is only seen from outside.
    Room AddClosedPart(const Area& area, int storey);
    void AddRoof(const RoofPlan& roof);
    /// A front door in the south wall of `hall`, with a porch and its light.
    Entrance AddEntrance(const Room& hall, const EntrancePlan& entrance, Leaves StreetProps::*slot);
    /// A door that stays shut in the south wall of `garage`.
    void AddGarageDoor(const Room& garage, float width, const Finish& paint);

    /// A pose in the world from a point in the house's space.
    Transform At(const Vec3& point, float yaw = 0) const { return Shifted(pose, point, yaw); }

    /// Builds the walls, floors and ceilings.
    void Raise();

private:
    void AddAir(const RoomPlan& room);

    Site& site;
    Transform pose;
    FloorPlan plan;
};

} // namespace Content
