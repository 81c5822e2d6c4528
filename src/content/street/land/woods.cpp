/*
 * Fills the land around the gardens with trees and litter and shuts it in. LayOutWoods and
 * LayOutCommons both add to one Site: models on the ground, plus the eyes, haunts and marks that
 * go with them. The random steps of LayOutWoods each own a Random with a fixed seed, so the layout
 * repeats from run to run and a new draw in one step does not disturb the others. Wildness decides
 * where pines, stumps and rocks may stand.
 */
#include "content/street/land/woods.h"

#include "content/street/building/room.h"
#include "content/street/land/ground.h"
#include "content/street/land/landscaping.h"
#include "content/street/land/road.h"
#include "content/street/outdoors/garden.h"
#include "content/street/outdoors/plants.h"
#include "engine/core/random.h"

namespace Content {
namespace {

Vec3 OnGround(const Vec2& point) {
    return {point.x, GroundHeight(point), point.y};
}

void PlantPines(Site& site) {
    constexpr float Spacing = 5.2f;
    constexpr float ClearOfFence = 1.6f;
    constexpr float WatchingShare = 0.12f;
    Random random(1);
    const glm::ivec2 count(Land.Size() / Spacing);
    for (int index = 0; index < count.x * count.y; ++index) {
        // The jitter stays 0.15 of a cell away from its sides, so pines in neighbouring cells are
        // at least 0.3 * 5.2 = 1.56 apart.
        const Vec2 jitter{random.Range(0.15f, 0.85f), random.Range(0.15f, 0.85f)};
        const Vec2 point = Land.min + (Vec2(index % count.x, index / count.x) + jitter) * Spacing;
        // Points within ClearOfFence of the border, on either side, get no tree, so that no trunk
        // stands in the fence.
        const bool isInside = World.Padded(-ClearOfFence).Contains(point);
        const bool isByFence = !isInside && World.Padded(ClearOfFence).Contains(point);
        if (isByFence || !random.Chance(Wildness(point) * 0.85f)) {
            continue;
        }
        const Transform place{OnGround(point), Euler(0, random.Range(0.0f, 360.0f), 0)};
        Model tree = isInside && random.Chance(0.06f) ? BareTree(random.Bits()) : Pine(random.Bits());
        if (!isInside) {
            // Trees beyond the fence are scenery, out of a body's reach, so they need no solids to
            // bump into.
            std::erase_if(tree.solids, [](const Solid& solid) { return solid.StopsBodies(); });
        }
        site.Put(std::move(tree), place, isInside ? SeenFromAnywhere : SeenAcrossTheRoad);
        // A tree stands here with a chance of 0.85 * Wildness. Dividing by Wildness cancels that,
        // so a cell inside gets eyes about 0.85 * 0.12 = 10% of the time, in thin woods as in
        // thick, while Wildness is at least 0.12.
        if (isInside && random.Chance(WatchingShare / Wildness(point))) {
            const Transform facing{place.position, LookRotation(Flat(-place.position))};
            site.places.eyes.push_back(facing * Transform{{0, random.Range(1.6f, 5.0f), 2.4f}, {}, Vec3(4.5f)});
        }
    }
}

void StrewTheFloor(Site& site) {
    constexpr int Tries = 260;
    Random random(3);
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const Vec2 share{random.Value(), random.Value()};
        const Vec2 point = glm::mix(World.min + 3.0f, World.max - 3.0f, share);
        if (Wildness(point) > 0.5f) {
            site.Put(random.Chance(0.3f) ? Stump() : Rock(random.Bits()), {OnGround(point)}, SeenNearby);
        }
    }
}

void CloseTheWorld(Site& site) {
    // Far more than any blast can carry a body over or through.
    constexpr float Height = 60;
    constexpr float Thickness = 3;
    // The first corner is repeated at the end to close the loop.
    Plot(site, {}).Line(BoardFence,
                        {World.min, {World.max.x, World.min.y}, World.max, {World.min.x, World.max.y}, World.min});

    Model edge;
    // The strips are what Padded adds around World, so the unseen walls begin at the border and
    // take no room from the inside.
    for (const Area& strip : Strips(World.Padded(Thickness), std::array{World})) {
        edge.Block(strip.Between(-2, Height), Blocks::Bodies);
    }
    site.Put(edge);
    site.places.world = World.Between(-2, Height);
}

void HangEyesInTheSky(Site& site) {
    constexpr int Count = 14;
    constexpr float Distance = 85;
    Random random(2);
    for (int index = 0; index < Count; ++index) {
        // Steps are 360 / 14 = 25.7 degrees and the shift is at most 0.6 of one, so neighbours
        // stay over 10 degrees apart and keep their order.
        const float bearing = (static_cast<float>(index) + random.Range(0.0f, 0.6f)) * 360 / Count;
        const Vec3 direction = Euler(-random.Range(16.0f, 42.0f), bearing, 0) * Axis::Forward;
        site.places.eyes.push_back({direction * Distance, LookRotation(-direction), Vec3(random.Range(30.0f, 85.0f))});
    }
}

void LayOutPlayground(Site& site) {
    const Plot plot(site, Ground(-28, RoadsideDistance));
    plot.Pave({{-0.7f, 0}, {0.7f, 12}}, Surface::Paving);
    plot.Line(LowHedge, {{-9, 1}, {-1.4f, 1}});
    plot.Line(LowHedge, {{1.4f, 1}, {10, 1}});
    plot.Put(SwingSet(), -3.5f, 13, 20);
    plot.Put(GardenBench(), 2.2f, 9, -90);
    plot.Put(GardenLamp(), 1.4f, 12);
    plot.Put(Tricycle(), -1.8f, 9.5f, 200);
    plot.PlantWatchingTree(BareTree, 5, 16);
    plot.PlantWatchingTree(LeafyTree, -7, 7);
    plot.Strew(Pine, {{-9, 24}, {8, 38}}, 9);
    plot.Strew(Bush, {{-9, 18}, {9, 24}}, 6);
    plot.Strew(Weeds, {{-9, 2}, {10, 22}}, 70);
    site.Mark("playground", plot.At(0, 4), plot.At(-1.5f, 13));
}

} // namespace

void LayOutWoods(Site& site) {
    PlantPines(site);
    StrewTheFloor(site);
    CloseTheWorld(site);
    HangEyesInTheSky(site);
    // Nobody knows who lights this one.
    site.Put(Dimmed(GardenLamp(), 0.45f, 0xc0e8c8), {OnGround({-1.5f, 52.5f}), Euler(4, 0, -6)}, SeenFromAnywhere);
    // It is 0.85 from the lamp. SpreadHaunts runs later and drops a chosen haunt without standing
    // room, so keep solids away from it.
    site.places.haunts.push_back({OnGround({-2.3f, 52.2f})});
    site.Mark("woods", {OnGround({-3.8f, 46.5f})}, On(Ground(2, 58), 1));
}

void LayOutCommons(Site& site) {
    LayOutPlayground(site);

    const Plot land(site, {});
    // An empty placement makes these plain world coordinates. Keep them off the road and the
    // turning circle: (42, 16) is 16.1 from the circle's middle at (44, 0), whose radius is 12.
    for (const Vec2& point : {Vec2(-25, -9), {8, -10}, {-60, -11}, {42, 16}, {53, -15}}) {
        land.PlantWatchingTree(BareTree, point.x, point.y);
    }
    for (const Vec2& point : {Vec2(-23, -20), {7, -24}, {55, 15}, {-63, -22}, {40, -19}}) {
        land.PlantWatchingTree(LeafyTree, point.x, point.y);
    }
    for (const Area& copse : {Area{{44, 22}, {76, 45}}, Area{{40, -41}, {76, -22}}, Area{{-68, -41}, {-56, -26}}}) {
        // One pine for each 32 square units, rounded down: the first copse is 32 by 23, which
        // gives 23.
        land.Strew(Pine, copse, static_cast<int>(copse.Size().x * copse.Size().y / 32));
        land.Strew(Bush, copse, 6);
    }
    land.Strew(Pine, {{-28, -40}, {-20, -26}}, 4);
    land.Strew(Pine, {{4, -40}, {10, -28}}, 3);
}

} // namespace Content
