/*
 * Builds the street from a row of cuts across its north half, and tells how far a point is from
 * it. Stations lists the cuts from west to east, Stretch makes the road, kerb and pavement between
 * two neighbours, and Pave does this for both sides and lays one solid bed beneath. Lamps, poles,
 * cars and signs stand at fixed places along it. DistanceFromRoad has to match the outline that
 * Pave builds, because the holes in the terrain follow it.
 */
#include "content/street/land/road.h"

#include "content/street/land/ground.h"
#include "content/street/outdoors/roadside.h"

namespace Content {
namespace {

constexpr float PavementWidth = 2;
constexpr float KerbWidth = 0.18f;
constexpr float HalfRoad = RoadsideDistance - PavementWidth;
// Level ground is at 0, so the kerb stands 0.125 high and the pavement covers terrain that reaches
// in under it.
constexpr float RoadLevel = -0.1f;
constexpr float PavementLevel = 0.025f;
constexpr float WestEnd = Land.min.x;
constexpr Vec3 CircleCentre{TurningCircleX, 0, 0};

/// A cut across the north pavement.
struct Station {
    Vec3 kerb;
    Vec3 verge;
};

/// From the west end round to the far side of the turning circle. The south side is their mirror image.
std::vector<Station> Stations() {
    constexpr int Straights = 20;
    constexpr int Bends = 12;
    // Round the circle the pavement is wider, to cover the ragged edge of the hole in the terrain.
    constexpr float Inner = TurningCircleRadius - 3;
    // The angle at which the circle meets the line of the straight kerb, so that the bend starts
    // where the straight ends.
    const float kerbAngle = Pi - std::asin(HalfRoad / Inner);
    const float vergeAngle = Pi - std::asin(RoadsideDistance / TurningCircleRadius);
    const auto round = [](float radius, float angle) {
        return CircleCentre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    };

    std::vector<Station> stations;
    // Stops one step short, because the first bend supplies the joint; a repeated station would
    // give a stretch without a direction.
    for (int step = 0; step < Straights; ++step) {
        const float x = Lerp(WestEnd, round(Inner, kerbAngle).x, static_cast<float>(step) / Straights);
        stations.push_back({{x, 0, HalfRoad}, {x, 0, RoadsideDistance}});
    }
    // Counts down to angle 0, the far side on the centre line, where the mirrored south side joins
    // on.
    for (int step = Bends; step >= 0; --step) {
        const float share = static_cast<float>(step) / Bends;
        stations.push_back({round(Inner, kerbAngle * share), round(TurningCircleRadius, vergeAngle * share)});
    }
    return stations;
}

/// Half the road, the kerb and the pavement between two stations. `side` is 1 for the north and -1 for the south.
Model Stretch(Station from, Station to, float side) {
    for (Vec3* point : {&from.kerb, &from.verge, &to.kerb, &to.verge}) {
        point->z *= side;
    }
    constexpr Vec3 Top{0, PavementLevel, 0};
    constexpr Vec3 Bottom{0, RoadLevel, 0};
    // On the last stretch the kerb itself reaches the centre line, and the asphalt closes to a
    // triangle.
    const auto crown = [](const Station& at) { return Vec3(at.kerb.x, RoadLevel, 0); };
    const auto back = [&](const Station& at) { return at.kerb + Normalized(at.verge - at.kerb) * KerbWidth + Top; };
    const Vec3 along = to.kerb - from.kerb;
    // The cross product points north for a stretch that runs east, so the south side has to flip
    // it to point away from the road.
    const Vec3 outwards = Normalized(glm::cross(along, Axis::Up)) * side;

    Model stretch;
    stretch.Add(Finish(Surface::Asphalt),
                Face({crown(from), from.kerb + Bottom, to.kerb + Bottom, crown(to)}, Axis::Up));
    stretch.Add(Finish(Surface::Paving), Face({back(from), from.verge + Top, to.verge + Top, back(to)}, Axis::Up));
    stretch.Add(Finish(Surface::Concrete),
                Face({from.kerb + Top, back(from), back(to), to.kerb + Top}, Axis::Up) +
                    Face({from.kerb + Bottom, from.kerb + Top, to.kerb + Top, to.kerb + Bottom}, -outwards));

    constexpr float Thickness = 0.3f;
    const float width = glm::dot(to.verge - to.kerb, outwards);
    const Vec3 centre = (from.kerb + to.kerb + outwards * width) / 2.0f + Top + Axis::Down * (Thickness / 2);
    // Round the circle the verge is longer than the kerb; taking the longer of the two leaves no
    // gap between neighbouring blocks there.
    const Vec3 size{width, Thickness, std::max(Length(along), Distance(from.verge, to.verge))};
    stretch.solids.push_back({{centre, LookRotation(along)}, size, Blocks::Bodies, Footing::Concrete});
    return stretch;
}

void Pave(Site& site) {
    const std::vector<Station> stations = Stations();
    for (std::size_t next = 1; next < stations.size(); ++next) {
        for (const float side : {-1.0f, 1.0f}) {
            site.Put(Stretch(stations[next - 1], stations[next], side));
        }
    }
    // One floor for the whole road. Beside the straight it is wider than the road, and there it
    // lies 0.1 below the level ground.
    const Area bed{{WestEnd, -TurningCircleRadius}, {TurningCircleX + TurningCircleRadius, TurningCircleRadius}};
    site.Put(Model().Block(bed.Between(RoadLevel - 1, RoadLevel), Blocks::Bodies, Footing::Concrete));

    constexpr int Dashes = 20;
    // Raised a little so that the paint isn't lost in the asphalt. A dash starts every 6, and the
    // last ends at X = 24.4.
    const Shape dash = LevelFace({{0, -0.06f}, {2.4f, 0.06f}}, RoadLevel + 0.01f);
    site.Put(Model().Add(Finish(Surface::Concrete, 0xf0cc60), dash.Repeated(Dashes, {6, 0, 0})), Ground(WestEnd, 0));
}

/// On the pavement by the kerb, facing the road.
Transform Kerbside(float x, float side) {
    return On(Ground(x, side * (HalfRoad + 0.45f), side > 0 ? 180 : 0), PavementLevel);
}

void PutUpLamps(Site& site) {

    const auto putUp = [&](const Transform& place, Power power) {
        site.Put(StreetLamp(power), place, SeenFromAnywhere);
        // In front of the lamp and down on the road: 1.6 ahead, of which the first 0.45 is
        // pavement.
        site.places.haunts.push_back({Shifted(place, {0.3f, RoadLevel - PavementLevel, 1.6f}).position});
    };
    for (const float x : {-70.0f, -30.0f, 11.5f}) {
        putUp(Kerbside(x, 1), Power::On);
    }
    putUp(Kerbside(-50, -1), Power::Off);
    putUp(Kerbside(-11, -1), Power::On);
    putUp(Kerbside(29, -1), Power::On);
    // Backing away from the centre of the circle leaves the lamp facing it, 0.5 behind the kerb.
    putUp(Shifted(Ground(TurningCircleX, 0, -125), {0, PavementLevel, 2.5f - TurningCircleRadius}), Power::On);
}

void PutUpPoles(Site& site) {
    std::optional<Transform> last;
    for (const float x : {-86.0f, -62.0f, -39.0f, -17.0f, 7.0f, 31.0f}) {
        const Transform pole = Ground(x, 0.3f - RoadsideDistance);
        site.Put(UtilityPole(), pole);
        if (last) {
            // Each span starts at the pole before, so the list has to stay in order along the
            // street; six poles give five spans.
            site.Put(Wires(*last, pole));
        }
        last = pole;
    }
}

void Furnish(Site& site) {
    const auto onRoad = [](float x, float z, float yaw) { return On(Ground(x, z, yaw), RoadLevel); };
    site.Put(Car(CarBody::Pickup, 0x8c2c24), onRoad(-24, 2.9f, -90), SeenAcrossTheRoad);
    site.Put(Car(CarBody::Saloon, 0x48607c), onRoad(17, -2.9f, 90), SeenAcrossTheRoad);
    site.Put(Car(CarBody::Saloon, 0xb8b098), onRoad(-57, -2.8f, 93), SeenAcrossTheRoad);
    site.Put(Car(CarBody::Estate, 0x405844), onRoad(47, -6.2f, 62), SeenAcrossTheRoad);
    site.Put(Barricade(2 * HalfRoad - 1.6f), onRoad(-76, 0, 90));
    site.Put(DeadEndSign(), Turned(Kerbside(-66, -1), -90));
    site.Put(DeadEndSign(), Turned(Kerbside(24, -1), -90));
    site.Put(Hydrant(), Kerbside(-14, 1));
    site.Put(Hydrant(), Kerbside(-44, -1));

    site.Mark("road, looking west", onRoad(-6, 0.8f, 0), On(Ground(-40, 2), 2));
    site.Mark("road, looking east", onRoad(-19, -1, 0), On(Ground(20, 4), 2));
    site.Mark("turning circle", onRoad(36, -1, 0), On(Ground(66, 2), 2));
    site.Mark("barricade", onRoad(-64, 0.5f, 0), Ground(-76, 0));
}

} // namespace

float DistanceFromRoad(const Vec2& point) {
    // Negative within the road, pavement included. East of the circle's centre the straight no
    // longer counts; to the west it has no end.
    const float fromCircle = glm::distance(point, OnPlan(CircleCentre)) - TurningCircleRadius;
    return point.x < TurningCircleX ? std::min(fromCircle, std::abs(point.y) - RoadsideDistance) : fromCircle;
}

void LayOutRoad(Site& site) {
    Pave(site);
    PutUpLamps(site);
    PutUpPoles(site);
    Furnish(site);
}

} // namespace Content
