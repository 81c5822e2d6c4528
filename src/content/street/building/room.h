#pragma once

#include "content/street/building/joinery.h"
#include "content/street/props/doors.h"
#include "content/street/site.h"

namespace Content {

struct WindowPlan {
    Vec2 size{1.2f, 1.25f};
    /// Above the floor.
    float sill = 0.9f;
    Pane pane = Pane::Clear;
    std::optional<Finish> curtains;
};

/// A doorway without a door.
inline constexpr Vec2 Archway{1.4f, DoorSize.y};

/// Over a sink or a basin.
inline constexpr WindowPlan HighWindow{.size = {1.0f, 0.85f}, .sill = 1.3f};
inline constexpr WindowPlan DarkWindow{.pane = Pane::Dark};
inline constexpr WindowPlan LitWindow{.pane = Pane::Lit};

/// One room of a house that is being laid out. It finds places in itself, as poses in the world, and puts things there.
///
/// `along` counts from the middle of a wall, eastwards or northwards.
class Room {
public:
    Room(Site& ground, const Transform& housePose, FloorPlan& housePlan, RoomPlan& roomPlan)
        : site(ground), house(housePose), floorPlan(housePlan), plan(roomPlan) {}

    /// On the floor, east and north of the middle.
    Transform Centre(float east = 0, float north = 0, float yaw = 0) const;
    Transform Ceiling(float east = 0, float north = 0, float yaw = 0) const;
    /// On the floor `out` from a wall, with its back to it.
    Transform Against(Wall wall, float along = 0, float out = 0) const;
    /// On the floor `out` from two walls, facing away from both.
    Transform Corner(Wall first, Wall second, float out = 0.4f) const;
    /// On the ground `out` from the other side of a wall, with its back to it.
    Transform Outside(Wall wall, float along = 0, float out = 0) const;

    /// Cuts and frames an opening. The pose is that of a door in it that opens into this room.
    Transform Doorway(Wall wall, float along, const Vec2& size = DoorSize) const;
    /// The same for a door without glass. It is mostly shut, so the lamps on one side do not light the other.
    Transform ShutDoorway(Wall wall, float along) const;
    /// A doorway with a door that opens into this room, towards the nearer corner.
    template <class Slot = Leaves>
    void Door(Wall wall, float along, Slot StreetProps::*slot = &StreetProps::leaves,
              const Finish& finish = Painted::White) const {
        site.Put(RoomDoor(finish, HingeAt(wall, along)), ShutDoorway(wall, along), slot);
    }
    /// The side of an opening that is nearer to a corner.
    static Hinge HingeAt(Wall wall, float along);
    void Window(Wall wall, float along, const WindowPlan& window = {}) const;
    /// A flight along the east wall that rises northwards from `along`, through the floor of `above`.
    void Staircase(float along, const Room& above, const Finish& runner) const;

    /// Returns `pose`, to put more things on or beside the first.
    Transform Put(Model model, const Transform& pose) const;
    template <class Handles, class Slot>
    Transform Put(Prop<Handles> prop, const Transform& pose, Slot StreetProps::*slot) const {
        const float viewDistance = ViewDistanceOf(prop.body);
        site.Put(std::move(prop), pose, slot, viewDistance);
        return pose;
    }
    /// With doors and drawers that open.
    Transform Put(Cabinet cabinet, const Transform& pose) const;
    /// Across the corner, under the ceiling, at the right-hand end of `wall` as one faces it.
    void HangCobweb(Wall wall) const;

    void Mark(std::string name, const Transform& from, const Transform& towards) const;
    /// Makes `place` one where a trash bag may lie.
    void LeaveTrash(const Transform& place) const { site.places.trash.push_back(place.position); }

private:
    static float ViewDistanceOf(const Model& model);

    /// In the house's space: on the floor in the middle of a wall, facing into the room.
    Transform InWall(Wall wall, float along) const;
    void Cut(Wall wall, float along, const Vec2& size, float sill) const;

    Site& site;
    Transform house;
    FloorPlan& floorPlan;
    RoomPlan& plan;
};

/// `model` with a weaker bulb, which throws a smaller pool of light, and a coloured one if a colour is given.
Model Dimmed(Model model, float share, std::optional<std::uint32_t> colour = {});

} // namespace Content
