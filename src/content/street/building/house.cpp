/*
 * Lays out a house as a plan in its own space and puts the result into the site through the
 * house's pose. Adding rooms and openings fills in the plan, while roofs, porches and doors go to
 * the site at once. The walls wait for Raise, which reads the plan as it then stands, so it has to
 * come last.
 */
#include "content/street/building/house.h"

#include "content/street/building/porch.h"
#include "content/street/building/shell.h"
#include "content/street/furniture/decor.h"
#include "content/street/furniture/lamps.h"

namespace Content {

Room House::AddRoom(const Area& area, const Decor& decor, int storey) {
    return {site, pose, plan, plan.rooms.emplace_back(RoomPlan{area, storey, decor})};
}

// Without decor, a part gets no lining, no air and no share in the interiors.
Room House::AddClosedPart(const Area& area, int storey) {
    return {site, pose, plan, plan.rooms.emplace_back(RoomPlan{area, storey})};
}

// Rooms count as indoors only if they are already in the plan, so the roof comes after the rooms
// beneath it.
void House::AddRoof(const RoofPlan& roof) {
    site.Raise(Roof(roof, plan.facade), pose);

    Bounds beneath;
    for (const RoomPlan& room : plan.rooms) {
        if (room.decor && roof.area.Contains(room.area.Centre())) {
            // One box round all the rooms under this roof, including whatever lies between them.
            beneath.Include(room.area.Between(FloorLevel(room.storey), FloorLevel(room.storey) + CeilingHeight));
        }
    }
    if (!beneath.IsEmpty()) {
        site.places.interiors.push_back(beneath.Transformed(pose));
    }
}

Entrance House::AddEntrance(const Room& hall, const EntrancePlan& entrance, Leaves StreetProps::*slot) {

    const Transform door = hall.ShutDoorway(Wall::South, entrance.along);
    site.Put(FrontDoor(entrance.paint, Room::HingeAt(Wall::South, entrance.along)), door, slot);

    const Transform ground = hall.Outside(Wall::South, entrance.along);
    site.Put(Porch(entrance.porch, plan.facade), ground);
    site.Put(Mat(Fabric::Tweed), On(ground, FloorLevel(0), 0, 0.45f));

    const Model lantern = PorchLantern();
    const Transform bracket = On(ground, FloorLevel(0), -0.85f);
    site.Put(lantern, bracket, SeenFromAnywhere);
    site.Put(HouseNumber(entrance.number), bracket, SeenNearby);
    // The lantern's middle rather than its bracket, so that a light can be placed where the lamp
    // is seen.
    return {door, bracket.Point(lantern.Extent().Centre())};
}

void House::AddGarageDoor(const Room& garage, float width, const Finish& paint) {
    const Vec2 size{width, 2.2f};
    const Transform door = Turned(garage.Doorway(Wall::South, 0, size), 180);
    site.Raise(GarageDoor(size, paint), door);
    // Reaches 0.2 m past the door on either side.
    site.Put(Apron(width + 0.4f), garage.Outside(Wall::South));
}

void House::AddAir(const RoomPlan& room) {
    const float floor = FloorLevel(room.storey);
    // Under a stairwell the air also fills the slab's thickness, so that it meets the air
    // upstairs: from 0.2 up to 3.0 on the ground floor, where storey 1 begins.
    const float height = room.ceilingHoles.empty() ? CeilingHeight : StoreyHeight;
    // Rooms are measured to the middles of their walls, so half a wall comes off each side.
    site.rooms.push_back(room.area.Padded(-HalfWall).Between(floor, floor + height).Transformed(pose));

    const Area corners = room.area.Padded(-0.75f);
    for (const Vec2& point : {corners.min, corners.max, Vec2(corners.min.x, corners.max.y),
                              Vec2(corners.max.x, corners.min.y), corners.Centre()}) {
        site.places.haunts.push_back({pose.Point({point.x, floor, point.y}), true});
    }
}

// Openings cut after this would not show in the walls. A second call would add the air of every
// room again.
void House::Raise() {
    site.Raise(Carcass(plan), pose);
    site.Put(Cladding(plan), pose);
    for (const RoomPlan& room : plan.rooms) {
        if (room.decor) {
            site.Put(Lining(plan, room, *room.decor), pose, SeenAcrossTheRoad);
            site.Put(Mouldings(plan, room, *room.decor), pose, SeenCloseUp);
            AddAir(room);
        }
    }
}

} // namespace Content
