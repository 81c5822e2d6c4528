#include "content/street/layout.h"

#include "content/street/homes/homes.h"
#include "content/street/land/ground.h"
#include "content/street/land/road.h"
#include "content/street/land/woods.h"

//    bungalow    playground    OUR HOUSE    ruin
//   |===========================================(  )  end house
//        brick house      yellow house    ranch house

namespace Content {
namespace {

/// Nothing solid is where a body would be.
bool HasStandingRoom(const Vec3& feet, std::span<const Solid> solids) {
    constexpr float Radius = 0.3f;
    constexpr std::array Heights{0.6f, 1.1f, 1.6f, 2.1f};
    return std::ranges::none_of(solids, [&](const Solid& solid) {
        if (!solid.StopsBodies() ||
            Distance(feet, solid.pose.position) > Length(solid.size) / 2 + Heights.back() + Radius) {
            return false;
        }
        const Bounds reach = Bounds::Around({}, solid.size).Padded(Radius);
        return std::ranges::any_of(
            Heights, [&](float height) { return reach.Contains(solid.pose.InversePoint(feet + Axis::Up * height)); });
    });
}

/// Out of doors, and clear of the holes in the ground.
bool IsOpenGround(const Vec3& feet, const Site& site) {
    const auto isAbout = [&](const Bounds& box) { return box.Padded(0.5f).Contains(feet); };
    return std::ranges::none_of(site.pits, isAbout) && std::ranges::none_of(site.places.interiors, isAbout);
}

Vec3 OnGround(const Vec2& point) {
    return {point.x, GroundHeight(point), point.y};
}

/// Where a haunt of the grid goes: at its point or, where a tree or a shed stands there, on the nearest open ground
/// around it, so that no stretch of the street is left without one.
std::optional<Vec3> RoomAround(const Vec2& point, const Site& site, std::span<const Solid> solids) {
    constexpr std::array Shifts{0.0f, 1.2f, 2.4f};
    constexpr int Bearings = 8;
    const Area ground = World.Padded(-0.5f);
    for (const float shift : Shifts) {
        for (int bearing = 0; bearing < (shift > 0 ? Bearings : 1); ++bearing) {
            const float angle = glm::two_pi<float>() * static_cast<float>(bearing) / Bearings;
            const Vec2 shifted = point + shift * Vec2{std::cos(angle), std::sin(angle)};
            const Vec3 feet = OnGround(shifted);
            if (ground.Contains(shifted) && IsOpenGround(feet, site) && HasStandingRoom(feet, solids)) {
                return feet;
            }
        }
    }
    return std::nullopt;
}

/// Drops the chosen haunts where there is no room, and fills the gaps between them so that one is never far off.
void SpreadHaunts(Site& site) {
    constexpr float Spacing = 6;
    const std::vector<Solid> solids = site.Solids();
    std::erase_if(site.places.haunts, [&](const Haunt& haunt) { return !HasStandingRoom(haunt.position, solids); });

    const Area ground = World.Padded(-1.5f);
    const glm::ivec2 gaps(ground.Size() / Spacing);
    for (int row = 0; row <= gaps.y; ++row) {
        for (int column = 0; column <= gaps.x; ++column) {
            const Vec2 point = ground.min + ground.Size() * Vec2(column, row) / Vec2(gaps);
            if (!IsOpenGround(OnGround(point), site)) {
                continue;
            }
            if (const auto feet = RoomAround(point, site, solids)) {
                site.places.haunts.push_back({*feet});
            }
        }
    }
}

} // namespace

Site LayOutStreet() {
    constexpr float BuildingLine = RoadsideDistance + FrontGarden;
    Site site;
    LayOutOurHouse(site, Ground(-8, BuildingLine));

    // None is within 35 m of our bedroom. Their doors are locked only once the night's title card has gone, and the
    // player must not be able to run inside before then.
    LayOutBungalow(site, Ground(-58, BuildingLine));
    LayOutBrickHouse(site, Ground(-36, -BuildingLine, 180));
    LayOutYellowHouse(site, Ground(-2, -BuildingLine, 180));
    LayOutRanchHouse(site, Ground(30, -BuildingLine, 180));
    LayOutEndHouse(site, Ground(TurningCircleX + TurningCircleRadius + FrontGarden, 6.2f, 90));
    LayOutRuin(site, Ground(22, BuildingLine));

    LayOutRoad(site);
    LayOutCommons(site);
    LayOutWoods(site);
    SpreadHaunts(site);
    return site;
}

} // namespace Content
