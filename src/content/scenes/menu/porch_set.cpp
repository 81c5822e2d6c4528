#include "content/scenes/menu/porch_set.h"

#include "content/street/building/house.h"
#include "content/street/furniture/seating.h"
#include "content/street/land/landscaping.h"
#include "content/street/outdoors/garden.h"
#include "content/street/outdoors/plants.h"
#include "content/street/outdoors/roadside.h"

// The front door is at the origin, and faces south. The house fills the right of the picture, the lettering has the
// dark in the middle, and on the left a lane runs off into the fog.

namespace Content {

namespace {

constexpr Facade Weatherboard{.walls = {Surface::Siding, 0xc4c8c4}, .shutters = Finish(Surface::Siding, 0x34484c)};
/// Of the porch light. The rest is not baked, so that it can fail.
constexpr float BakedShare = 0.4f;
constexpr Area HousePlan{{-2.2f, 0}, {8, 7}};

/// Gives the place of the porch light.
Vec3 RaiseHouse(Site& site) {
    const float middle = HousePlan.Centre().x;
    House house(site, {}, Weatherboard);
    const Room downstairs = house.AddClosedPart(HousePlan, 0);
    const Room upstairs = house.AddClosedPart(HousePlan, 1);
    const Entrance entrance = house.AddEntrance(
        downstairs, {.along = -middle, .number = 6, .paint = Painted::Red, .porch = {3.6f, 2}}, &StreetProps::leaves);

    downstairs.Window(Wall::South, 3.6f - middle, DarkWindow);
    downstairs.Window(Wall::South, 6.4f - middle, DarkWindow);
    downstairs.Window(Wall::West, 0, DarkWindow);
    upstairs.Window(Wall::South, -middle, DarkWindow);
    upstairs.Window(Wall::South, 3.6f - middle, LitWindow);
    upstairs.Window(Wall::South, 6.4f - middle, DarkWindow);
    house.AddRoof({.area = HousePlan, .storeys = 2, .pitch = 0.55f});
    house.Raise();

    for (Site::Thing& thing : site.things) {
        thing.model = Dimmed(std::move(thing.model), BakedShare);
    }
    site.Put(RockingChair(Wood::Weathered), On(Ground(1.15f, -0.75f, 205), FloorLevel(0)));
    return entrance.lantern;
}

void LayOutGarden(Site& site) {
    const Plot plot(site, {});
    Model lawn;
    site.Put(std::move(lawn.Add(Finish(Surface::Grass), LevelFace({{-60, -12}, {50, 70}}, 0))));
    plot.Pave({{-0.7f, -9}, {0.7f, -2.3f}}, Surface::Paving);
    plot.Put(Tricycle(), 1.6f, -3.6f, 240);
    for (const float x : {-2.6f, 2.7f, 4.2f, 5.9f}) {
        plot.Plant(Bush, x, -0.9f);
    }
    plot.Strew(Weeds, {{-12, -4}, {-2.5f, 6}}, 50);
    plot.Line(PicketFence, {{-2.3f, 5}, {-6.6f, 5}});
    plot.Line(PicketFence, {{-8.4f, 5}, {-20, 5}});
    plot.Plant(BareTree, -11.6f, 3);
    plot.Plant(BareTree, -2.5f, 12);

    plot.Pave({{-9, 7}, {-3.5f, 70}}, Surface::Asphalt);
    plot.Put(StreetLamp(), -10.2f, 14.5f, 90);
    plot.Put(StreetLamp(), -9.6f, 38, 90);
    plot.Strew(Pine, {{-36, 12}, {-13, 40}}, 26);
    plot.Strew(Pine, {{-1, 18}, {26, 44}}, 26);
}

} // namespace

PorchSet LayOutPorchSet() {
    PorchSet set{.eye = {{-5.2f, 1.45f, -8.2f}, Euler(-5, 12, 0)},
                 .haunts = {{-8.1f, 0, 12}, {-7.3f, 0, 4.2f}, {-6.5f, 0, -1.2f}}};
    set.lantern = RaiseHouse(set.site);
    LayOutGarden(set.site);
    return set;
}

} // namespace Content
