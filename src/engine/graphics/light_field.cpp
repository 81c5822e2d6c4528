/*
 * Works out the lamp light and sky light that reach a point by casting rays against a tree of
 * boxes, the plan's walls and shades. The constructor prepares the boxes, the rooms and a `Bulb`
 * for each lamp; after that the methods only read. `OnSurface` and `Around` both move their point
 * out of walls and settle its room, then `LightAt` adds up the lamps in range and the sky. How
 * open the place is dims the light in corners.
 */
#include "engine/graphics/light_field.h"

#include "engine/graphics/color_space.h"

namespace {

/// Rays start this far off a surface, so that they miss the box on which it lies.
constexpr float Clearance = 0.03f;
/// A little over half an inner wall or a floor.
constexpr float RoomReach = 0.17f;
constexpr float BulbRadius = 0.2f;
// What stands further off than this along a ray does not shade the sky or the moon.
constexpr float SkyRayLength = 25;

/// The heights above a surface at which the room around it is measured.
constexpr std::array OpennessHeights{0.12f, 0.3f, 0.6f};
// Even the tightest corner counts as this open, so the light there does not drop to nothing.
constexpr float LeastOpenness = 0.22f;

// Shares of a lamp's light.
constexpr float RoomBounce = 0.04f;
constexpr float OutdoorBounce = 0.02f;

// Shares of the sky's light.
constexpr float MoonShare = 0.5f;
constexpr float DomeShare = 0.4f;
constexpr float GroundShare = 0.1f;
constexpr float IndoorShare = 0.24f;
/// Eyes that are used to a dark room see moonlight as brighter.
constexpr float MoonShareIndoors = 1.1f;

constexpr std::array Tetrahedron{Vec3{0.577f, 0.577f, 0.577f}, Vec3{0.577f, -0.577f, -0.577f},
                                 Vec3{-0.577f, 0.577f, -0.577f}, Vec3{-0.577f, -0.577f, 0.577f}};
// Straight up, and four directions a quarter turn apart, 30 degrees above the horizon. All are
// about one unit long, so their dot product with a normal is the cosine between them.
constexpr std::array DomeDirections{Axis::Up, Vec3{0.8f, 0.5f, 0.33f}, Vec3{-0.33f, 0.5f, 0.8f},
                                    Vec3{-0.8f, 0.5f, -0.33f}, Vec3{0.33f, 0.5f, -0.8f}};

// The flag tells walls from shades. Both stop rays, but only walls push points out, and only a
// shade is overlooked by `Openness` when the point is inside it.
std::vector<Blocker> BlockersOf(const SceneryPlan& plan) {
    std::vector<Blocker> blockers;
    blockers.reserve(plan.walls.size() + plan.shades.size());
    for (const Transform& wall : plan.walls) {
        blockers.push_back(Blocker::At(wall, true));
    }
    for (const Transform& shade : plan.shades) {
        blockers.push_back(Blocker::At(shade, false));
    }
    return blockers;
}

float Squared(float value) {
    return value * value;
}

} // namespace

LightField::LightField(const SceneryPlan& plan)
    : blockers(BlockersOf(plan)), rooms(plan.rooms), lamps(plan.lamps), towardsMoon(Normalized(plan.towardsMoon)) {
    // `BulbOf` asks the blockers and the rooms, which are filled by now. One bulb is added for
    // each lamp, in the same order, so that one index serves both lists.
    for (Lamp& lamp : lamps) {
        lamp.direction = Normalized(lamp.direction);
        bulbs.push_back(BulbOf(lamp));
    }
}

int LightField::RoomAt(const Vec3& point) const {
    int nearest = Outdoors;
    float least = Squared(RoomReach);
    // A room that holds the point is 0 away and ends the search. Otherwise the nearest within
    // `RoomReach` wins, the first of them in a tie, and a point beyond the reach of every room is
    // outdoors.
    for (int room = 0; room < std::ssize(rooms) && least > 0; ++room) {
        if (const float away = SquaredLength(rooms[room].NearestPoint(point) - point); away < least) {
            least = away;
            nearest = room;
        }
    }
    return nearest;
}

Vec4 LightField::OnSurface(const Vec3& position, const Vec3& normal, int room) const {
    Vec3 point = position + normal * Clearance;
    // A large triangle may run on past the room that its centre faces. A corner more than 0.34 m
    // outside that room is given the room where it really is.
    if (room != Outdoors && !rooms[room].Padded(2 * RoomReach).Contains(point)) {
        room = RoomAt(point);
    }
    // Indoors the point is first drawn to at least `Clearance` inside the room's box, and only
    // then out of any wall that still holds it.
    point = OutOfWalls(room == Outdoors ? point : rooms[room].Padded(-Clearance).NearestPoint(point));
    return LightAt({point, normal, room, Openness(point, normal)});
}

LightCube LightField::Around(const Vec3& centre, const Quat& rotation) const {
    constexpr std::array sides{Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back};
    // About what the scenery's own surfaces have, on the whole.
    constexpr float openness = 0.85f;

    const Vec3 start = OutOfWalls(centre);
    LightCube cube;
    std::ranges::transform(sides, cube.begin(), [&](const Vec3& side) {
        const Vec3 normal = rotation * side;
        const Vec3 ahead = start + normal * RoomReach;
        const Vec3 point = blockers.Blocks(start, ahead) ? start : ahead;
        // The room is looked up twice as far out as the point, 0.34 m from the start. If something
        // is in the way, `point` is `start`, and the room is the one around the start.
        return LightAt({point, normal, RoomAt(point + (point - start)), openness});
    });
    return cube;
}

LightField::Bulb LightField::BulbOf(const Lamp& lamp) const {
    const Vec3 centre = OutOfWalls(lamp.position);
    Bulb bulb{.light = Linear(lamp.color) * lamp.intensity * LampStrength, .room = RoomAt(centre)};
    if (lamp.direction != Vec3()) {
        // The angle is measured across the whole cone, so half of it counts from the axis: a cone
        // of 90 degrees gives cos 45, about 0.71.
        bulb.coneCosine = std::cos(glm::radians(lamp.coneAngle) / 2);
    }
    std::ranges::transform(Tetrahedron, bulb.points.begin(), [&](const Vec3& corner) {
        const Vec3 point = centre + corner * BulbRadius;
        // A corner behind a wall would shine into the next room, so the centre stands in for it.
        return blockers.Blocks(centre, point) ? centre : point;
    });
    return bulb;
}

/// Where faces run into a wall their vertices lie inside it, and would come out black.
Vec3 LightField::OutOfWalls(Vec3 point) const {
    const auto wallAround = [this](const Vec3& place) {
        const Blocker* found = nullptr;
        blockers.ForEachIn(Bounds{place, place}.Padded(Clearance / 2), [&](const Blocker& blocker) {
            found = blocker.isWall && blocker.DistanceTo(place) < Clearance / 2 ? &blocker : found;
        });
        return found;
    };
    const Blocker* wall = wallAround(point);
    if (!wall) {
        return point;
    }

    const Vec3 local = wall->ToLocal(point);
    const int room = RoomAt(point);
    Vec3 best = point;
    // A way out of 0.51 m or more is not taken. If no exit will do, the point stays where it is.
    float shortest = 3 * RoomReach;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // In a wall with a half size of 0.1, a point at 0.04 needs 0.09 to come out on the
            // near side and -0.17 on the far one, so it leaves by the near side.
            const float way = side * (wall->halfSize[axis] + Clearance) - local[axis];
            const Vec3 exit = point + wall->axes[axis] * way;
            // A point outdoors must not come out inside a room, or the light of that room would
            // show on the outer wall.
            const bool leaksIndoors = room == Outdoors && RoomAt(exit) != Outdoors;
            if (std::abs(way) < shortest && !leaksIndoors && !wallAround(exit)) {
                shortest = std::abs(way);
                best = exit;
            }
        }
    }
    return best;
}

/// Above open ground the nearest thing is the ground itself. Whatever is nearer than that closes the place in.
float LightField::Openness(const Vec3& point, const Vec3& normal) const {
    constexpr float reach = OpennessHeights.back();
    std::array room = OpennessHeights;
    blockers.ForEachIn(Bounds::Around(point + normal * reach, Vec3(2 * reach)), [&](const Blocker& blocker) {
        // A surface inside a shade's box would measure 0 at its own foot and come out dark, so
        // that shade is passed over.
        if (!blocker.isWall && blocker.DistanceTo(point) == 0) {
            return;
        }
        for (std::size_t i = 0; i < room.size(); ++i) {
            room.at(i) = std::min(room.at(i), blocker.DistanceTo(point + normal * OpennessHeights.at(i)));
        }
    });

    float sum = 0;
    for (std::size_t i = 0; i < room.size(); ++i) {
        sum += room.at(i) / OpennessHeights.at(i);
    }
    // If each height finds something at half its own distance, the mean is 0.5 and the result 0.22
    // + 0.78 × 0.5 = 0.61.
    return Lerp(LeastOpenness, 1.0f, sum / static_cast<float>(room.size()));
}

Vec4 LightField::LightAt(const Spot& spot) const {
    Vec3 light;
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // This saves the rays to far lamps, and `FromLamp` needs it: its fade is a square, which
        // would grow again beyond the range.
        if (SquaredLength(lamps[i].position - spot.position) < Squared(lamps[i].range)) {
            light += bulbs[i].light * FromLamp(lamps[i], bulbs[i], spot);
        }
    }
    return {light, FromSky(spot)};
}

float LightField::FromLamp(const Lamp& lamp, const Bulb& bulb, const Spot& spot) const {
    const float distance = Distance(lamp.position, spot.position);
    const Vec3 towardsLamp = Normalized(lamp.position - spot.position);
    // The light rises from 0 at the cone's edge and is full two thirds of the way to the axis,
    // measured in cosines. For a cone of 120 degrees that is from 0.5 to about 0.83.
    const float cone = lamp.direction == Vec3()
                           ? 1
                           : SmoothStep(InverseLerp(bulb.coneCosine, 1, -glm::dot(towardsLamp, lamp.direction)) * 1.5f);
    // A lamp is not a point, so it still lights the wall on which it hangs.
    const float facing = Clamp01(glm::dot(spot.normal, towardsLamp) * 0.85f + 0.15f);

    // The 0.6 keeps the light finite right at the lamp, where it comes to 1.67 at most.
    float direct = cone * facing / (Squared(distance) + 0.6f);
    // Rays cost the most, so they are cast only where some light could arrive. Four points give
    // shadows in steps of a quarter.
    if (direct > 0) {
        const auto seen = std::ranges::count_if(
            bulb.points, [&](const Vec3& point) { return !blockers.Blocks(spot.position, point); });
        direct *= static_cast<float>(seen) / static_cast<float>(bulb.points.size());
    }

    float bounced = 0;
    // Bounced light casts no rays, so it must stay within the lamp's own room or it would pass
    // through walls.
    if (spot.room == bulb.room) {
        bounced = spot.room == Outdoors ? OutdoorBounce / (1 + Squared(distance / 2)) * (direct > 0 ? 1.0f : 0.3f)
                                        : RoomBounce / (1 + Squared(distance / 2));
    }
    // Indoors light dies away sooner than it should, which leaves the far corners to the dark.
    const float spent = Squared(distance / lamp.range);
    // Halfway to the range, 0.56 of the light is left indoors and 0.88 outdoors; at the range both
    // reach 0.
    const float reach = Squared(1 - (spot.room == Outdoors ? Squared(spent) : spent));
    return (direct * Lerp(spot.openness, 1.0f, 0.45f) + bounced * spot.openness) * reach;
}

float LightField::FromSky(const Spot& spot) const {
    const auto fromDirection = [&](const Vec3& direction) {
        const float facing = glm::dot(spot.normal, direction);
        return facing > 0 && !blockers.Blocks(spot.position, spot.position + direction * SkyRayLength) ? facing : 0;
    };
    const float moon = fromDirection(towardsMoon);

    if (spot.room != Outdoors) {
        // No two sides of a thing get the same, so that its form reads in the dark.
        const float form = 0.8f + 0.3f * glm::dot(spot.normal, towardsMoon);
        return IndoorShare * form * spot.openness + MoonShareIndoors * moon;
    }

    // What an upward face in the open collects: 1 from straight above and 0.5 from each of the
    // four slanted directions. `dome` is then 1.
    constexpr float openDome = 3;
    float dome = 0;
    for (const Vec3& direction : DomeDirections) {
        dome += fromDirection(direction) / openDome;
    }
    return (GroundShare + DomeShare * dome) * spot.openness + MoonShare * moon;
}
