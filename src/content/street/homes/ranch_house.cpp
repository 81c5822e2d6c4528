/*
 * Lays out a single-storey home of kitchen, den and garage side by side, then the garden round it.
 * The two furnishing functions place things relative to the room they are given, and each fills in
 * one part of the household that MoveIn hands back: the den sets where someone sits, the kitchen
 * where someone lies. Rooms, windows and roof are all added before the house is raised. The garden
 * comes last and shares the house's origin.
 */
#include "content/street/homes/neighbour.h"

// The electrician's. He has been about to move out for years: half of it is in boxes.

namespace Content {
namespace {

using enum Wall;

void FurnishDen(const Room& room, Household& household) {
    room.Window(South, 2, {.size = {1.9f, 1.25f}, .curtains = Fabric::Tweed});
    room.Window(North, -1.6f, {.curtains = Fabric::Tweed});

    // Put returns the pose it used for the sofa, and the picture takes the same one. A hung model
    // has its origin on the floor below it, so the picture ends up above the sofa and follows when
    // the sofa is moved.
    room.Put(Picture(Subject::Woods, -6), room.Put(Sofa(Fabric::Olive), room.Against(East, -0.6f)));
    room.Put(CoffeeTable(Wood::Pine), room.Against(East, -0.6f, 1.7f));
    room.Put(Dimmed(FloorLamp(), 0.6f), room.Against(East, 1, 0.35f));
    room.Put(DeadTelevision(), room.Against(North, 0.8f));
    room.Put(ShroudedChair(), room.Against(West, 2.4f));
    room.Put(CartonStack(24), room.Against(North, 2.6f, 0.4f));
    room.Put(CartonStack(25), room.Against(West, -2.2f, 0.4f));
    room.Put(Litter(26), room.Centre(-0.6f, 0.4f));
    room.Put(CartonStack(33), room.Against(North, -0.4f, 0.45f));
    room.Put(CartonStack(34), room.Centre(-1.6f, 2, 35));
    room.Put(SteelShelves(35), room.Against(East, 2.1f));
    room.Put(Rug(2, 2.8f, 0x908070), room.Centre(1.5f, -0.6f));
    room.Put(FloorStain(1.3f), room.Centre(0.4f, 1.2f));
    // One number drives both coordinates, so the bottles don't line up: -1.7 gives 1.86, -1.9
    // gives 1.82 and 0.5 gives 2.3.
    for (const float north : {-1.7f, -1.9f, 0.5f}) {
        room.Put(Bottle(0x604020), room.Centre(2.2f + north / 5, north));
    }
    room.Put(Leftovers(), room.Centre(1.1f, -1.5f, 250));
    room.Put(DroppedShirt(Fabric::Navy), room.Centre(-0.2f, -0.9f));
    household.sitting = PutSeat(room, Wood::Pine, room.Centre(0.2f, 1.1f, 200));
    room.Mark("ranch house den", room.Centre(-1.4f, -2.4f), room.Against(East, 2));
}

void FurnishKitchen(const Room& room, Household& household) {
    room.Doorway(East, 0.2f, Archway);
    room.Window(South, 0, {.curtains = Fabric::Mustard});

    FitKitchen(room, West, 1, Wood::Pine, Glazed::Avocado);
    room.Put(Table(Wood::Pine, {1.2f, 0.8f}), room.Centre(0.2f, -2.4f, 8));
    // Repeats the table's position with a turn of its own, so moving the table means moving the
    // radio too.
    room.Put(Radio(), On(room.Centre(0.2f, -2.4f, 30), TableHeight));
    room.Put(FallenChair(Wood::Pine), room.Centre(0.9f, -1.4f, 120));
    room.Put(Notice(Paper::Calendar), room.Against(East, 1.6f));
    room.Put(Dimmed(StripLight(), 0.5f), room.Ceiling(0, 0, 90));
    household.lying = Slumped(room, North, 0.8f);
}

void LayOutGarden(const Plot& plot) {
    // The middle of the drive, (11.6 + 15.2) / 2 = 13.4, is also the middle of the garage and the
    // line on which the pickup stands.
    plot.Pave({{11.6f, -FrontGarden}, {15.2f, -1.4f}}, Surface::Concrete);
    plot.Put(Car(CarBody::Pickup, 0x5c6c70), 13.4f, -5.2f, 184);
    plot.Put(TyreStack(), 10.4f, -1);
    plot.Put(Kennel(), 9, -4.4f, 200);
    plot.Put(Barbecue(), 3, 9.5f);
    plot.Put(Car(CarBody::Saloon, 0x704830), 12, 13.5f, 70);
    plot.Strew(Weeds, {{8, 10}, {16, 17}}, 30);
    plot.Put(Lounger(), 1.4f, -4.5f, 150);
    plot.Line(BoardFence, {{-3, 0}, {-3, 17}, {9, 17}});
    plot.Line(TallHedge, {{18, -8}, {18, 14}});
    plot.PlantWatchingTree(BareTree, -1, -5);
    plot.Strew(Weeds, {{-2, -9}, {5, -1}}, 45);
    plot.Strew(Weeds, {{7, -9}, {11, -3}}, 20);
}

} // namespace

void LayOutRanchHouse(Site& site, const Transform& at) {
    House house(site, at,
                {.walls = {Surface::Stucco, 0xb8c0a8}, .roof = {Surface::Shingles, 0xe0b098}, .trim = Wood::Walnut});
    const Room den =
        house.AddRoom({{4, 0}, {11, 7.4f}}, {{Surface::Panelling}, {Surface::Carpet, 0xa87840}, {}, Wood::Walnut});
    // Held by reference, because the furnishing functions write into it; a copy would lose the
    // places they set.
    Household& household = MoveIn(site, house, den, "ranch house",
                                  {.along = -1.4f, .number = 7, .paint = Wood::Oak, .porch = {4.6f, 2.2f}});
    FurnishDen(den, household);
    FurnishKitchen(house.AddRoom({{0, 0}, {4, 7.4f}}, {{Surface::DiamondPaper, 0xd0b070}, {Surface::Linoleum}}),
                   household);

    const Room garage = house.AddClosedPart({{11, 0}, {15.8f, 7.4f}}, 0);
    garage.Window(East, 0, DarkWindow);
    house.AddGarageDoor(garage, 3, Painted::Cream);
    // One roof spans all three parts, so its far corner must match the garage's.
    house.AddRoof({.area = {{0, 0}, {15.8f, 7.4f}}, .pitch = 0.4f});
    site.Put(Aerial(), house.At({3, 4.8f, 3.7f}, 100), SeenAcrossTheRoad);
    house.Raise();
    LayOutGarden({site, at});
}

} // namespace Content
