#pragma once

#include "content/street/building/area.h"
#include "content/street/kit/model.h"

#include <array>
#include <deque>
#include <optional>

// A house is planned in its own space: the ground is at Y = 0, north is +Z, and the front is to the south.
// Rooms are measured between the middles of their walls, so neighbouring rooms share an edge.

namespace Content {

inline constexpr float WallThickness = 0.16f;
inline constexpr float HalfWall = WallThickness / 2;
inline constexpr float CeilingHeight = 2.6f;
inline constexpr float SlabThickness = 0.2f;
inline constexpr float StoreyHeight = CeilingHeight + SlabThickness;

/// The ground floor is storey 0.
constexpr float FloorLevel(int storey) {
    return SlabThickness + StoreyHeight * static_cast<float>(storey);
}

enum class Wall : std::uint8_t { South, West, North, East };

inline constexpr std::array AllWalls{Wall::South, Wall::West, Wall::North, Wall::East};

/// The yaw of something that has its back to `wall`.
constexpr float YawFrom(Wall wall) {
    return 90.0f * static_cast<float>(wall);
}

/// From `wall` into its room.
constexpr Vec3 Inwards(Wall wall) {
    constexpr std::array Directions{Axis::Forward, Axis::Right, Axis::Back, Axis::Left};
    return Directions.at(static_cast<std::size_t>(wall));
}

/// The line along the middle of a wall, on the plan.
struct WallLine {
    /// The plan's axis that it runs along: 0 is X, 1 is Z.
    int axis = 0;
    /// Where it is on the other axis.
    float across = 0;

    static WallLine Of(const Area& area, Wall wall) {
        const int axis = static_cast<int>(wall) % 2;
        return {axis, (wall == Wall::South || wall == Wall::West ? area.min : area.max)[1 - axis]};
    }

    /// `onWall` is along the line and up.
    Vec3 Point(const Vec2& onWall) const {
        return axis == 0 ? Vec3(onWall.x, onWall.y, across) : Vec3(across, onWall.y, onWall.x);
    }

    bool operator==(const WallLine&) const = default;
};

/// A doorway or a window, right through a wall.
struct Gap {
    WallLine line;
    Area area;
};

struct Decor {
    Finish walls;
    Finish floor;
    /// Tiles or panelling on the lower part of the walls.
    std::optional<Finish> dado;
    Finish trim = Painted::White;
};

struct RoomPlan {
    Area area;
    int storey = 0;
    /// None for a part of the house that is only ever seen from outside.
    std::optional<Decor> decor;
    /// Where stairs come through.
    std::vector<Area> floorHoles;
    std::vector<Area> ceilingHoles;
};

struct Facade {
    Finish walls;
    /// Of the upper storey, if that differs.
    std::optional<Finish> upperWalls;
    Finish roof{Surface::Shingles};
    Finish trim = Painted::White;
    std::optional<Finish> shutters;

    const Finish& WallsOf(int storey) const { return storey > 0 && upperWalls ? *upperWalls : walls; }
};

struct FloorPlan {
    Facade facade;
    std::deque<RoomPlan> rooms;
    std::vector<Gap> gaps;

    bool HasRoomAt(const Vec2& point, int storey) const {
        return std::ranges::any_of(
            rooms, [&](const RoomPlan& room) { return room.storey == storey && room.area.Contains(point); });
    }
};

} // namespace Content
