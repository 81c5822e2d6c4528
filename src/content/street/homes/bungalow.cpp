/*
 * Lays out a house on one floor, an L of two blocks under two roofs, and its garden. MoveIn takes
 * the finished hall and returns the Household; the parlour then sets where it sits and the bedroom
 * where it lies. The rooms are added and furnished one by one, the roofs follow, and Raise is the
 * last call on the house before the garden is laid out in the same coordinates.
 */
#include "content/street/homes/neighbour.h"

// An old woman's: flowers on every wall, and carton upon carton of spare bulbs.

namespace Content {
namespace {

using enum Wall;

void FurnishParlour(const Room& room, Household& household) {
    room.Doorway(East, -0.6f, Archway);
    room.Window(South, 0, {.size = {1.9f, 1.25f}, .curtains = Fabric::Rose});
    room.Window(West, -0.9f, {.curtains = Fabric::Rose});

    room.Put(OvalRug(3, 2.6f, 0xf0d0d0), room.Centre());
    // The inner Put runs first and returns the sofa's place, so the pictures hang over the sofa
    // wherever it is moved.
    room.Put(PictureGroup(2), room.Put(Sofa(Fabric::Chintz), room.Against(North, 0.6f)));
    room.Put(CoffeeTable(Wood::Cherry), room.Centre(0.6f, 0.6f));
    PutReadingLamp(room, room.Against(North, 2.1f, 0.35f));
    const Transform piano = room.Put(Piano(), room.Against(West, 1.3f));
    // Placed from the piano, and 0.25 higher than a picture would otherwise hang.
    room.Put(Picture(Subject::Child), On(piano, 0.25f));
    room.Put(PottedPlant(), room.Corner(South, West));
    room.Put(CartonStack(38), room.Against(North, -1.3f, 0.35f));
    room.Put(Dimmed(FloorLamp(), 0.3f), room.Corner(South, East));
    household.sitting = PutSeat(room, Wood::Cherry, room.Centre(-1.2f, -1.3f, 70));
    room.Mark("bungalow parlour", room.Centre(2, -1.4f), room.Against(North, -1.2f));
}

void FurnishHall(const Room& room) {
    room.Put(Runner(3), room.Centre(-0.3f, 0.3f));
    room.Put(GrandfatherClock(Wood::Cherry), room.Against(East, 1.6f));
    room.Put(Picture(Subject::Mother), room.Against(West, 1.4f));
    room.Put(CartonStack(37), room.Against(West, 1.2f, 0.35f));
    room.Put(Dimmed(Sconce(), 0.5f), room.Against(West, 2));
}

void FurnishBedroom(const Room& room, Household& household) {
    room.Doorway(West, -0.2f);
    room.Window(South, 0, {.curtains = Fabric::Linen});

    // The same nesting as in the parlour: the bed is put down first, and the picture takes its
    // place on the wall above.
    room.Put(Picture(Subject::Father), room.Put(Bed(Wood::Cherry, Fabric::Patchwork), room.Against(East, 0.9f)));
    const Transform nightstand = room.Put(Shut(Nightstand(Wood::Cherry)), room.Against(East, -0.2f));
    // On top of the nightstand and 0.2 out from the wall, half of its depth of 0.4.
    room.Put(Dimmed(TableLamp(), 0.5f), On(nightstand, NightstandHeight, 0, 0.2f));
    room.Put(Shut(Dresser(Wood::Cherry)), room.Against(North, -1.2f));
    room.Put(Dummy(), room.Corner(South, West, 0.5f));
    household.lying = Slumped(room, East, -1.5f);
}

void FurnishKitchen(const Room& room) {
    // Leads to the hall: the kitchen's middle is at 4.2, and 4.2 + 1.9 = 6.1 falls between the
    // hall's sides at 5.4 and 8.4.
    room.Doorway(South, 1.9f);
    room.Window(West, 0);
    FitKitchen(room, North, 1, Painted::Cream, Glazed::White);
    room.Put(DiningSet(Wood::Pine, Fabric::Chintz), room.Centre(-2.4f, -0.2f));
    // Uses the same offsets as the dining set, so that the lamp hangs over the table. Change both
    // together.
    room.Put(Dimmed(PendantLamp(), 0.6f), room.Ceiling(-2.4f, -0.2f));
    room.Put(WallClock(), room.Against(South, -0.5f));
}

void LayOutGarden(const Plot& plot) {
    // The opening between the two fences runs from 5.4 to 7.6, with its middle at 6.5. That is the
    // hall's middle, 6.9, moved by the -0.4 given to MoveIn as `along`.
    plot.Line(PicketFence, {{-4, 14}, {-4, -9.4f}, {5.4f, -9.4f}});
    plot.Line(PicketFence, {{7.6f, -9.4f}, {17, -9.4f}, {17, 14}});
    // The first point has to name Vec2, since the type of the list is deduced from it; with bare
    // braces throughout, the loop would not compile.
    for (const Vec2& point : {Vec2(2, -4), {3.4f, -6.2f}, {10.5f, -3.6f}, {12, -6}, {0.4f, -7}}) {
        plot.Put(Gnome(), point.x, point.y, 90);
    }
    for (const float x : {0.5f, 4.0f, 9.4f, 12.2f}) {
        plot.Plant(Bush, x, -1);
    }
    plot.PlantWatchingTree(LeafyTree, 15, -4.5f);
    plot.PlantWatchingTree(BareTree, 1, 18);
    plot.Put(WashingLine(), 8, 14);
    plot.Put(Shed().body, 14, 19, 200);
    plot.Put(GardenBench(), 11, 6.2f);
}

} // namespace

void LayOutBungalow(Site& site, const Transform& at) {
    constexpr Finish Carpet{Surface::Carpet, 0xa08078};
    House house(site, at, {.walls = {Surface::Siding, 0xd8b8b4}, .shutters = Finish(Surface::Siding, 0xe8e4d8)});
    const Room hall =
        house.AddRoom({{5.4f, 0}, {8.4f, 5}}, {{Surface::StripedPaper, 0xd8c0b0}, {Surface::Floorboards}});
    Household& household = MoveIn(site, house, hall, "bungalow", {.along = -0.4f, .number = 4, .paint = Painted::Blue});
    FurnishHall(hall);
    // The parlour, the hall and the bedroom stand side by side and together make up the front
    // block, 13 by 5, that the first roof covers.
    FurnishParlour(house.AddRoom({{0, 0}, {5.4f, 5}}, {{Surface::FloralPaper, 0xe0c8b8}, Carpet}), household);
    FurnishBedroom(house.AddRoom({{8.4f, 0}, {13, 5}}, {{Surface::FloralPaper, 0xb8c4d0}, Carpet}), household);
    FurnishKitchen(house.AddRoom({{0, 5}, {8.4f, 9}}, {{Surface::Plaster, 0xd8d0b0}, {Surface::Linoleum}}));

    house.AddRoof({.area = {{0, 0}, {13, 5}}, .pitch = 0.62f, .isHipped = true});
    // Covers the kitchen block behind, which is only 8.4 wide. `abuts` names its south side, where
    // it meets the front roof along the line at 5.
    house.AddRoof({.area = {{0, 5}, {8.4f, 9}}, .pitch = 0.5f, .isHipped = true, .abuts = South});
    // Begins 3.4 above the ground and within the front block, so it rises from the roof and not
    // from the ground beside a wall.
    site.Put(Chimney(2.2f), house.At({3.5f, 3.4f, 2.9f}));
    house.Raise();
    LayOutGarden({site, at});
}

} // namespace Content
