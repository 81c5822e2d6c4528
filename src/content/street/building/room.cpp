/*
 * Turns places in a room, given by wall and distance, into poses in the world, and puts models and
 * props there through the site. Openings and stairwells are also recorded in the shared floor
 * plan, as gaps in walls and holes in floors and ceilings. The methods are const, yet they change
 * that plan and the site through references. Whatever is built from the plan must therefore come
 * after the doorways, windows and stairs.
 */
#include "content/street/building/room.h"

#include "content/street/building/stairs.h"
#include "content/street/furniture/decor.h"
#include "content/street/furniture/marks.h"

namespace Content {

Transform Room::Centre(float east, float north, float yaw) const {
    const Vec2 point = plan.area.Centre() + Vec2(east, north);
    return Shifted(house, {point.x, FloorLevel(plan.storey), point.y}, yaw);
}

Transform Room::Ceiling(float east, float north, float yaw) const {
    return On(Centre(east, north, yaw), CeilingHeight);
}

// WallLine takes a coordinate of the house, not a distance from the wall's middle, so the room's
// centre on that axis is added to `along`.
Transform Room::InWall(Wall wall, float along) const {
    const WallLine line = WallLine::Of(plan.area, wall);
    return {line.Point({plan.area.Centre()[line.axis] + along, FloorLevel(plan.storey)}), Euler(0, YawFrom(wall), 0)};
}

Transform Room::Against(Wall wall, float along, float out) const {
    return Shifted(house * InWall(wall, along), {0, 0, HalfWall + out});
}

// The walls must be adjacent. Inward directions of +X and +Z add up to a yaw of 45 degrees; two
// opposite walls would cancel out and give the middle of the room.
Transform Room::Corner(Wall first, Wall second, float out) const {
    const Vec3 away = Inwards(first) + Inwards(second);
    const Vec2 offset = -OnPlan(away) * (plan.area.Size() / 2.0f - HalfWall - out);
    return Centre(offset.x, offset.y, glm::degrees(std::atan2(away.x, away.z)));
}

// Taking the floor level off again puts the pose on the ground, whatever the storey.
Transform Room::Outside(Wall wall, float along, float out) const {
    return Shifted(house * InWall(wall, along), {0, -FloorLevel(plan.storey), -HalfWall - out}, 180);
}

// The gap is stored by wall line, in house heights, so it opens the wall for the rooms on both
// sides of it.
void Room::Cut(Wall wall, float along, const Vec2& size, float sill) const {
    const WallLine line = WallLine::Of(plan.area, wall);
    const Vec2 corner{plan.area.Centre()[line.axis] + along - size.x / 2, FloorLevel(plan.storey) + sill};
    floorPlan.gaps.push_back({line, {corner, corner + size}});
}

Transform Room::Doorway(Wall wall, float along, const Vec2& size) const {
    Cut(wall, along, size, 0);
    Transform pose = house * InWall(wall, along);
    site.Put(DoorFrame(size, plan.decor ? plan.decor->trim : floorPlan.facade.trim), pose, SeenAcrossTheRoad);
    return pose;
}

Transform Room::ShutDoorway(Wall wall, float along) const {
    const Vec3 size{DoorSize, HalfWall};
    return Put(Model().Block(Bounds::Around({0, size.y / 2, 0}, size), Blocks::Light), Doorway(wall, along));
}

// `along` grows to the right of someone who faces into the room from the south or east wall, and
// to the left from the other two. So 1 on the south wall gives Right, and 1 on the north wall
// gives Left.
Hinge Room::HingeAt(Wall wall, float along) {
    const bool countsRightwards = wall == Wall::South || wall == Wall::East;
    return (along > 0) == countsRightwards ? Hinge::Right : Hinge::Left;
}

void Room::Window(Wall wall, float along, const WindowPlan& window) const {

    const Transform pose = On(house * InWall(wall, along), window.sill);
    site.Put(Casement(window.size, window.pane, floorPlan.facade), pose, SeenFromAnywhere);
    site.Put(Sashes(window.size, window.pane, floorPlan.facade.trim), pose, SeenAcrossTheRoad);
    if (window.curtains) {
        site.Put(Curtains(*window.curtains, window.size.x), Against(wall, along), SeenNearby);
    }
    // A clear pane cuts the wall, while a dark or a lit one leaves it whole behind the glass. With
    // the default size and sill the eyes are 0.9 + 1.25 * 0.72 = 1.8 above the floor.
    if (window.pane == Pane::Dark) {
        site.places.eyes.push_back(On(pose, window.size.y * 0.72f, 0, -WallThickness, 180) *
                                   Transform{.scale = Vec3(2.2f)});
    } else if (window.pane == Pane::Clear) {
        Cut(wall, along, window.size, window.sill);
        if (plan.storey == 0) {
            site.places.haunts.push_back({Outside(wall, along, 1.1f).position});
        }
    }
}

void Room::Staircase(float along, const Room& above, const Finish& runner) const {
    const Vec2 corner{plan.area.max.x - HalfWall - StairwellSize.x, plan.area.Centre().y + along};
    const Area well{corner, corner + StairwellSize};
    // Both rooms need the same hole: this one for its ceiling, the one above for its floor and the
    // slab beneath it.
    plan.ceilingHoles.push_back(well);
    above.plan.floorHoles.push_back(well);
    site.Put(Stairs(runner), Shifted(house, {well.Centre().x, FloorLevel(plan.storey), corner.y}), SeenCloseUp);
}

float Room::ViewDistanceOf(const Model& model) {
    // From further off furniture is a few pixels behind a window, and only a lamp is missed.
    return model.lamps.empty() ? SeenCloseUp : SeenAcrossTheRoad;
}

Transform Room::Put(Model model, const Transform& pose) const {
    // This has to be read before the model is moved from.
    const float viewDistance = ViewDistanceOf(model);
    site.Put(std::move(model), pose, viewDistance);
    return pose;
}

Transform Room::Put(Cabinet cabinet, const Transform& pose) const {
    return Put(Working(std::move(cabinet)), pose, &StreetProps::leaves);
}

void Room::HangCobweb(Wall wall) const {
    const float halfLength = plan.area.Size()[WallLine::Of(plan.area, wall).axis] / 2 - HalfWall;
    // The pose faces into the room, so its negative X is on the right of someone who looks at the
    // wall.
    Put(Cobweb(), On(Against(wall), CeilingHeight, -halfLength));
}

void Room::Mark(std::string name, const Transform& from, const Transform& towards) const {
    site.Mark(std::move(name), from, towards);
}

// The three values fall at different rates. A share of 0.25 quarters the intensity, halves the
// glow and leaves about 0.66 of the range. `share` must not be negative, because of the square
// root.
Model Dimmed(Model model, float share, std::optional<std::uint32_t> colour) {
    for (Lamp& lamp : model.lamps) {
        lamp.intensity *= share;
        lamp.range *= Lerp(0.55f, 1.0f, share);
        lamp.color = colour ? Color(Rgb(*colour), 1) : lamp.color;
    }
    for (Model::Piece& piece : model.pieces) {
        if (piece.finish.glow > 0) {
            piece.finish.glow *= std::sqrt(share);
            piece.finish.tint = colour ? Rgb(*colour) : piece.finish.tint;
        }
    }
    return model;
}

} // namespace Content
