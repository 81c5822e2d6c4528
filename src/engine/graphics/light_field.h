#pragma once

#include "engine/graphics/box_tree.h"
#include "engine/graphics/scenery.h"

/// The light that falls on a thing from each side: along its +X, -X, +Y, -Y, +Z and -Z.
using LightCube = std::array<Vec4, 6>;

/// Knows how much unchanging light reaches any place of a scenery. Any thread may ask.
///
/// An amount of light is the lamps' red, green and blue, linear, and then the share of the sky's light.
class LightField {
public:
    static constexpr int Outdoors = -1;

    /// A lamp counts as 1 where a white wall shows as this bright a metre or so away.
    static constexpr float LampStrength = 3;

    explicit LightField(const SceneryPlan& plan);

    /// Doorways and window reveals count to the nearest room.
    int RoomAt(const Vec3& point) const;
    const Bounds& RoomBounds(int room) const { return rooms[room]; }

    /// On a surface that faces `room`.
    Vec4 OnSurface(const Vec3& position, const Vec3& normal, int room) const;
    /// On something that is not part of the scenery.
    LightCube Around(const Vec3& centre, const Quat& rotation) const;

    std::span<const Lamp> Lamps() const { return lamps; }
    std::span<const Blocker> Blockers() const { return blockers.Blockers(); }
    bool Blocks(const Vec3& from, const Vec3& to) const { return blockers.Blocks(from, to); }
    Vec3 TowardsMoon() const { return towardsMoon; }

private:
    struct Spot {
        Vec3 position;
        Vec3 normal;
        int room = Outdoors;
        /// From 0 in a tight corner to 1 in the open.
        float openness = 1;
    };

    /// What is worked out once for each lamp.
    struct Bulb {
        Vec3 light;
        /// Rays go to all of these, which softens the shadows.
        std::array<Vec3, 4> points;
        float coneCosine = -1;
        int room = Outdoors;
    };

    Bulb BulbOf(const Lamp& lamp) const;
    Vec3 OutOfWalls(Vec3 point) const;
    float Openness(const Vec3& point, const Vec3& normal) const;
    Vec4 LightAt(const Spot& spot) const;
    float FromLamp(const Lamp& lamp, const Bulb& bulb, const Spot& spot) const;
    float FromSky(const Spot& spot) const;

    BoxTree blockers;
    std::vector<Bounds> rooms;
    std::vector<Lamp> lamps;
    std::vector<Bulb> bulbs;
    Vec3 towardsMoon;
};
